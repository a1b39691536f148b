// The program as a desktop citizen: the desktop's usual keys beside the
// program's own, the file dialogs' folder and the recent scenarios kept
// across runs, and previews for file managers.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "CommandLine.h"
#include "LoadPipeline.h"
#include "Remembered.h"
#include "basMap.h"
#include "MapTestSupport.h"
#include "TestSupport.h"
#include "frmAbout.h"
#include "frmCreateBattlefield.h"
#include "frmDice.h"
#include "frmMap.h"
#include "frmObject.h"

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ends in a slash, so a file name can be appended directly.
const std::string kMaps = std::string(SKIRMARK_SOURCE_DIR) + "/examples/maps/";

// Every test starts as a first run: nothing remembered.
class Desktop : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("skirmark"), QStringLiteral("skirmark"))
            .clear();
        // The program reads its settings once: as a new run would.
        ReadRememberedAgain();
    }
    void TearDown() override { SetUp(); }
};

// A window whose load messages are answered with OK and counted.
class QuietMap : public frmMap {
public:
    // Goes up by one for each message, so a test can tell a silent load from one that reported
    // something.
    int Messages = 0;
    // Answers at once instead of opening a box that would wait for a user and hang the test.
    MessageAnswer ShowMessage(const std::string&, const std::string&, MessageIcon, MessageButtons) override {
        ++Messages;
        return MessageAnswer::Ok;
    }
};

QStringList RecentItemTexts(const frmMap& window) {
    QStringList texts;
    for (QAction* item : window.RecentMenu()->actions()) texts << item->text();
    return texts;
}

}  // namespace

// The first key in an action's list is its primary one, the one Qt shows in the menu. Where a
// command has two keys, the program's own must therefore come first, not merely be present.
TEST_F(Desktop, StandardKeysStandBesideTheProgramsOwn) {
    frmMap window;
    const struct {
        const char* Name;
        std::vector<const char*> Keys;  // the program's own first
    } cases[] = {
        {"mnuFileExit", {"Ctrl+X", "Ctrl+Q"}},
        {"mnuFileSaveAs", {"Ctrl+A", "Ctrl+Shift+S"}},
        {"mnuBattlefieldZoomIn", {"Ctrl++"}},
        {"mnuBattlefieldZoomOut", {"Ctrl+-"}},
        {"mnuFileSave", {"Ctrl+S"}},
        {"mnuHelpContents", {"F1"}},
    };
    for (const auto& c : cases) {
        const QList<QKeySequence> shortcuts = window.MenuItem(QString::fromLatin1(c.Name))->shortcuts();
        ASSERT_FALSE(shortcuts.isEmpty()) << c.Name;
        for (std::size_t i = 0; i < c.Keys.size(); ++i)
            EXPECT_TRUE(shortcuts.contains(QKeySequence(QString::fromLatin1(c.Keys[i])))) << c.Name << " " << c.Keys[i];
        if (std::string(c.Name) == "mnuFileExit" || std::string(c.Name) == "mnuFileSaveAs") {
            EXPECT_EQ(shortcuts.front(), QKeySequence(QString::fromLatin1(c.Keys[0]))) << c.Name;
        }
    }
    // No key serves two commands.
    std::map<QKeySequence, QString> owner;
    // Goes through all menu items, not just those in the table. Qt treats a key shared by two
    // active commands as ambiguous and triggers neither, so a new shortcut has to be free.
    for (const auto& [name, action] : window.MenuItems())
        for (const QKeySequence& key : action->shortcuts()) {
            EXPECT_FALSE(owner.count(key)) << key.toString().toStdString() << ": " << name.toStdString() << " and "
                                           << owner[key].toStdString();
            owner[key] = name;
        }
}

TEST_F(Desktop, FileDialogsStartInTheDocumentsFolderThenWhereTheLastOneEnded) {
    QString first;
    {
        frmMap window;
        first = QString::fromStdString(window.Map().LastDirectory);
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(first, QDir(documents).exists() ? documents : QDir::homePath());

    // A file chosen in a real dialog of one run...
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString chosen = folder.path() + QStringLiteral("/Ridge.scn");
    {
        frmMap window;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(chosen);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        FileDialogOptions options;
        options.Save = true;
        options.Title = "Save Scenario";
        options.Filter = "Skirmark Scenario Files (*.scn)|*.scn";
        options.InitialFolder = window.Map().LastDirectory;
        const std::optional<std::string> path = window.ChooseFile(options);
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(QString::fromStdString(*path), chosen);
    }
    // ...is where the next run's dialogs start.
    {
        frmMap window;
        EXPECT_EQ(QString::fromStdString(window.Map().LastDirectory), folder.path());
    }
    // A remembered folder that has gone falls back to the documents folder.
    RememberFolder(folder.path() + QStringLiteral("/gone"));
    EXPECT_EQ(StartFolder(), QDir(documents).exists() ? documents : QDir::homePath());
}

TEST_F(Desktop, RecentScenariosKeepTheLastEightNewestFirst) {
    const char* maps[] = {"AshenWaste", "CraterBasin", "Frostpine", "GlacierRidge", "Hillcrest",
                          "Lowmarsh",   "RedGiantReach", "Riverford", "VerdantOrbit"};
    {
        QuietMap window;
        SetTestUi(&window.Ui());
        EXPECT_FALSE(window.RecentMenu()->menuAction()->isEnabled());
        for (const char* map : maps) window.OpenFromCommandLine(QString::fromStdString(kMaps + map + ".map"));
        // Opened again: moves to the top, not listed twice.
        window.OpenFromCommandLine(QString::fromStdString(kMaps + "Frostpine.map"));
        EXPECT_EQ(window.Messages, 0);
        SetTestUi(nullptr);
    }
    // The next run lists them, newest first.
    QuietMap window;
    SetTestUi(&window.Ui());
    EXPECT_TRUE(window.RecentMenu()->menuAction()->isEnabled());
    EXPECT_EQ(window.RecentMenu()->title(), QStringLiteral("&Recent Scenarios"));
    EXPECT_EQ(RecentItemTexts(window),
              QStringList({"&1 Frostpine.map", "&2 VerdantOrbit.map", "&3 Riverford.map", "&4 RedGiantReach.map",
                           "&5 Lowmarsh.map", "&6 Hillcrest.map", "&7 GlacierRidge.map", "&8 CraterBasin.map"}));
    EXPECT_EQ(window.RecentMenu()->actions().at(2)->toolTip(), QString::fromStdString(kMaps + "Riverford.map"));

    // An item opens its file as Open Scenario would, and goes to the top.
    window.RecentMenu()->actions().at(2)->trigger();
    EXPECT_EQ(window.Map().ScenarioFileName, kMaps + "Riverford.map");
    EXPECT_GT(window.Map().HexCount(), 0);
    EXPECT_EQ(window.Map().LastDirectory, kMaps.substr(0, kMaps.size() - 1));
    EXPECT_EQ(RecentScenarios().front(), QString::fromStdString(kMaps + "Riverford.map"));

    // A listed file that has gone: the load reports it, and it leaves the list.
    QTemporaryDir folder;
    const QString gone = folder.path() + QStringLiteral("/Gone.scn");
    AddRecentScenario(gone);
    window.OpenRecentScenario(gone);
    EXPECT_GE(window.Messages, 1);
    EXPECT_FALSE(RecentScenarios().contains(gone));
    EXPECT_EQ(RecentScenarios().size(), RecentScenarioCount - 1);  // it had pushed the oldest out
    // The battlefield shown before stays, under its own name.
    EXPECT_EQ(window.Map().ScenarioFileName, kMaps + "Riverford.map");
    EXPECT_GT(window.Map().HexCount(), 0);
    SetTestUi(nullptr);
}

TEST_F(Desktop, PreviewFitsTheWholeBattlefieldIntoTheSquare) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* File;
        int Size;
    } cases[] = {
        {"examples/scenarios/Crossing.scn", 128},
        {"examples/scenarios/TwinWorlds.scn", 256},
        {"examples/maps/Riverford.map", 48},
        {"examples/maps/Riverford.map", 1000},
    };
    for (const auto& c : cases) {
        const QString out = folder.path() + QStringLiteral("/preview.png");
        const QString file = QStringLiteral(SKIRMARK_SOURCE_DIR "/") + QString::fromLatin1(c.File);
        ASSERT_EQ(RunExportThumbnail(out, c.Size, file), 0) << c.File;
        const QImage preview(out);
        ASSERT_FALSE(preview.isNull()) << c.File;
        EXPECT_EQ(std::max(preview.width(), preview.height()), c.Size) << c.File;
        EXPECT_GT(std::min(preview.width(), preview.height()), c.Size / 3) << c.File;
    }
    // A file that gives no battlefield writes nothing and says so.
    const QString out = folder.path() + QStringLiteral("/none.png");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunExportThumbnail(out, 64, folder.path() + QStringLiteral("/missing.scn")), ExitFailed);
    testing::internal::GetCapturedStdout();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no battlefield"), std::string::npos);
    EXPECT_FALSE(QFileInfo::exists(out));
}

TEST_F(Desktop, FixedDialogsAskForNoMinimiseOrMaximiseButton) {
    Battlefield bf = TestBattlefield();
    EmptyBattlefield(bf, 1, 1, 4, 4);
    frmAbout about(nullptr);
    frmDice dice;
    frmObject object(bf);
    frmCreateBattlefield wizard(bf, TestUi(), TestLoadSettings());
    for (QWidget* dialog : std::initializer_list<QWidget*>{&about, &dice, &object, &wizard}) {
        const Qt::WindowFlags flags = dialog->windowFlags();
        const std::string name = dialog->objectName().toStdString();
        EXPECT_TRUE(flags & Qt::MSWindowsFixedSizeDialogHint) << name;
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << name;
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << name;
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << name;
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << name;
    }
}

// A roll of a thousand dice makes one very long paragraph, which forces the log to wrap.
TEST_F(Desktop, TheDiceLogWrapsALongRollBetweenItsTermsInAFixedPitchFont) {
    frmDice dice;
    dice.show();
    auto* log = dice.findChild<QPlainTextEdit*>(QStringLiteral("txtResults"));
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(QFontInfo(log->font()).fixedPitch());
    const QSize before = dice.size();
    dice.RollDice(QStringLiteral("1000d100"));
    // Lets pending layout and resize events run, so that the size and the line breaks checked next
    // are final.
    QCoreApplication::processEvents();
    EXPECT_EQ(dice.size(), before);  // the window keeps its size
    const QTextBlock roll = log->document()->firstBlock();
    const QString text = roll.text();
    ASSERT_TRUE(text.startsWith(QStringLiteral("1000d100 = ")));
    QTextLayout* layout = roll.layout();
    ASSERT_GT(layout->lineCount(), 1);
    for (int i = 1; i < layout->lineCount(); ++i) {
        // Every wrapped line starts after a space, so no number is cut in two.
        const int start = layout->lineAt(i).textStart();
        EXPECT_EQ(text.at(start - 1), QLatin1Char(' ')) << "line " << i << ": " << text.mid(start, 12).toStdString();
    }
    // The total, at the end, is in view.
    EXPECT_EQ(log->textCursor().position(), dice.Log().size());
}
