// The start page in the map's place while nothing is open: the ways to begin,
// each doing what its menu item does, and gone once a battlefield shows.
#include "ScopedRecording.h"
#include "Remembered.h"
#include "StartPage.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <array>

namespace {

QPushButton* ButtonOf(QWidget* page, const char* name) {
    return page->findChild<QPushButton*>(QString::fromLatin1(name));
}

TEST(StartPage, OffersTheWaysToBeginUntilABattlefieldShows) {
    frmMap window;
    window.resize(700, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* page = window.StartPageWidget();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    // It fills the map's place.
    EXPECT_EQ(page->size(), page->parentWidget()->size());
    const struct {
        const char* Button;
        const char* Text;
    } begin[] = {{"cmdCreateBattlefield", "Create Battlefield..."},
                 {"cmdNewMapSheet", "New Map Sheet..."},
                 {"cmdOpenScenario", "Open Scenario"},
                 {"cmdUserGuide", "Read the User Guide (ReadMe.txt)"}};
    for (const auto& b : begin) {
        QPushButton* button = ButtonOf(page, b.Button);
        ASSERT_NE(button, nullptr) << b.Button;
        EXPECT_EQ(button->text(), QString::fromLatin1(b.Text)) << b.Button;
    }
    // The examples of the source tree, found from the test program's folder
    // (BUILD/tests, for a build folder of any name in the source tree),
    // scenarios first.
    const QStringList examples = ExampleFiles(QCoreApplication::applicationDirPath());
    ASSERT_FALSE(examples.isEmpty());
    EXPECT_TRUE(examples.front().endsWith(QStringLiteral(".scn")));
    EXPECT_TRUE(examples.back().endsWith(QStringLiteral(".map")));
}

TEST(StartPage, ItsButtonsDoWhatTheMenuDoes) {
    frmMap window;
    window.show();
    QWidget* page = window.StartPageWidget();
    // New Map Sheet opens its dialog, as the menu item does.
    QString seen;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            seen = modal->objectName();
            modal->close();
        }
    });
    ButtonOf(page, "cmdNewMapSheet")->click();
    EXPECT_EQ(seen, QStringLiteral("frmNewMapSheet"));
}

TEST(StartPage, ARecentScenarioOpensFromItAndThePageGoes) {
    ScopedRecordingUserInterface ui;
    const QString crossing = QStringLiteral(SKIRMARK_SOURCE_DIR "/examples/scenarios/Crossing.scn");
    AddRecentScenario(crossing);
    frmMap window;
    window.resize(700, 800);
    window.show();
    QWidget* page = window.StartPageWidget();
    QPushButton* recent = ButtonOf(page, "cmdRecent1");
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->text(), QStringLiteral("Crossing.scn"));
    EXPECT_EQ(recent->toolTip(), crossing);
    recent->click();
    EXPECT_GT(window.Map().HexCount(), 0);
    EXPECT_FALSE(page->isVisible());
}

}  // namespace

TEST(StartPage, FindsTheExamplesWhereTheyAreInstalled) {
    // An installed layout: the window's program in libexec/skirmark, the
    // examples in share/skirmark/examples (/usr/share/skirmark/examples for
    // the Debian package).
    QTemporaryDir prefix;
    const QString program = prefix.filePath(QStringLiteral("libexec/skirmark"));
    const QString installed = QDir::cleanPath(program + QStringLiteral("/" SKIRMARK_EXAMPLES_FROM_PROGRAM));
    EXPECT_EQ(installed, prefix.filePath(QStringLiteral("share/skirmark/examples")));
    ASSERT_TRUE(QDir().mkpath(program));
    const struct {
        const char* From;
        const char* To;
    } files[] = {{"examples/scenarios/Crossing.scn", "scenarios/Crossing.scn"},
                 {"examples/maps/Riverford.map", "maps/Riverford.map"},
                 {"examples/maps/Frostpine.map", "maps/Frostpine.map"}};
    for (const auto& f : files) {
        const QString to = installed + QLatin1Char('/') + QString::fromLatin1(f.To);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(to).path()));
        ASSERT_TRUE(QFile::copy(QStringLiteral(SKIRMARK_SOURCE_DIR "/") + QString::fromLatin1(f.From), to));
    }
    // Scenarios first, then the sheets, each by name.
    EXPECT_EQ(ExampleFiles(program), (QStringList{installed + QStringLiteral("/scenarios/Crossing.scn"),
                                                  installed + QStringLiteral("/maps/Frostpine.map"),
                                                  installed + QStringLiteral("/maps/Riverford.map")}));
}
