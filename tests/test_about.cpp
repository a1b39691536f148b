// The About box: its texts, the layout that follows the width of the name,
// Enter and Esc, the read-me viewer found on the PATH, and the viewer
// started with the read-me's path as one argument.
#include "basMap.h"
#include "frmAbout.h"
#include "frmMap.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

namespace {

void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A program folder with or without ReadMe.txt, and a PATH on which the
// desktop's opener is found (or not).
class AboutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        path_ = qgetenv("PATH");
    }
    void TearDown() override { qputenv("PATH", path_); }

    QString Folder() const { return folder_.path(); }
    void PutReadMe(const QString& folder) { WriteFile(folder + QStringLiteral("/ReadMe.txt"), "Read me.\n"); }
    // Puts an opener with content script at program (which must end in
    // /xdg-open) and makes its folder the first on the PATH; an empty program
    // leaves no opener on the PATH at all.
    void ViewerOnPath(const QString& program, const QByteArray& script = "#!/bin/sh\n") {
        if (program.isEmpty()) {
            const QString empty = Folder() + QStringLiteral("/no opener");
            QDir().mkpath(empty);
            qputenv("PATH", empty.toLocal8Bit());
            return;
        }
        ASSERT_TRUE(program.endsWith(QStringLiteral("/xdg-open")));
        const QString folder = program.left(program.size() - 9);
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile::remove(program);
        WriteFile(program, script);
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", folder.toLocal8Bit() + ":" + path_);
    }

    QTemporaryDir folder_;
    QByteArray path_;
};

template <typename T>
T* Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

TEST_F(AboutTest, TextsAndButtons) {
    frmAbout about(nullptr, Folder());
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About..."));
    EXPECT_EQ(Child<QLabel>(about, "lblProgramNameAndVersion")->text(),
              QStringLiteral("Skirmark Mapping System Beta 0.11.0"));
    EXPECT_EQ(Child<QLabel>(about, "lblProgramBuildDate")->text(), QStringLiteral("December 30, 2001"));
    EXPECT_EQ(Child<QPushButton>(about, "cmdViewReadMe")->text(), QStringLiteral("&View Readme.txt"));
    EXPECT_EQ(Child<QPushButton>(about, "cmdClose")->text(), QStringLiteral("&Close"));
    EXPECT_TRUE(Child<QPushButton>(about, "cmdClose")->isDefault());
    EXPECT_TRUE(about.isModal());
    // No buttons in the title bar.
    EXPECT_FALSE(about.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
}

TEST_F(AboutTest, TheLayoutFollowsTheWidthOfTheName) {
    frmAbout about(nullptr, Folder());
    QLabel* name = Child<QLabel>(about, "lblProgramNameAndVersion");
    QLabel* date = Child<QLabel>(about, "lblProgramBuildDate");
    QLabel* picture = Child<QLabel>(about, "imgGraphic");
    QPushButton* view = Child<QPushButton>(about, "cmdViewReadMe");
    QPushButton* close = Child<QPushButton>(about, "cmdClose");

    // W is the name sized to its text.
    const int w = name->width();
    EXPECT_EQ(w, name->sizeHint().width());
    EXPECT_GE(w, name->fontMetrics().horizontalAdvance(name->text()));
    EXPECT_EQ(name->x(), 4);  // the left margin of 60 twips

    // Outer width = left + W + 12 px; the client area is that less the 3-px frame on each side.
    EXPECT_EQ(about.width(), name->x() + w + 12 - 6);
    // As high as its contents need, never more than 4656 twips less frame and
    // caption: the texts just under the picture, the buttons just under them.
    EXPECT_LE(about.height(), 310 - 25);
    EXPECT_EQ(about.height(), close->geometry().bottom() + 1 + 8);
    EXPECT_LE(name->y() - picture->geometry().bottom(), 12);
    EXPECT_LE(close->y() - date->geometry().bottom(), 12);

    EXPECT_EQ(picture->geometry(), QRect(name->x(), 4, w, 135));
    EXPECT_EQ(date->x(), name->x());
    EXPECT_EQ(date->width(), w);
    EXPECT_GT(date->y(), name->geometry().bottom());
    EXPECT_GT(name->y(), picture->geometry().bottom());

    // Each button is W div 2 - 3 px; Close stands 8 px right of View.
    EXPECT_EQ(view->width(), w / 2 - 3);
    EXPECT_EQ(close->width(), w / 2 - 3);
    EXPECT_EQ(view->x(), name->x());
    EXPECT_EQ(close->x(), view->x() + view->width() + 8);
    EXPECT_EQ(close->y(), view->y());
    EXPECT_GT(view->y(), date->geometry().bottom());
    // Together they span about W, inside the window.
    EXPECT_LE(std::abs(close->geometry().right() + 1 - view->x() - w), 3);
    for (QWidget* child : about.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(about.rect().contains(child->geometry())) << child->objectName().toStdString();
}

TEST_F(AboutTest, ViewButtonNeedsTheReadMeAndAViewer) {
    struct Case {
        bool ReadMe;
        bool Viewer;  // the PATH lookup finds the opener
        bool Enabled;
    };
    const Case cases[] = {
        {false, true, false},
        {true, false, false},
        {false, false, false},
        {true, true, true},
    };
    const QString opener = Folder() + QStringLiteral("/bin/xdg-open");
    for (const Case& c : cases) {
        QTemporaryDir folder;
        if (c.ReadMe) PutReadMe(folder.path());
        ViewerOnPath(c.Viewer ? opener : QString());
        frmAbout about(nullptr, folder.path());
        EXPECT_EQ(Child<QPushButton>(about, "cmdViewReadMe")->isEnabled(), c.Enabled)
            << c.ReadMe << " " << c.Viewer;
        EXPECT_EQ(about.ViewerCommandLine().isEmpty(), !c.Enabled);
        if (c.Enabled) {
            EXPECT_EQ(about.ViewerCommandLine(), opener + QLatin1Char(' ') + folder.path() + QStringLiteral("/ReadMe.txt"));
        }
    }
}

TEST_F(AboutTest, AReadMeFolderIsNotAReadMe) {
    QDir(Folder()).mkdir(QStringLiteral("ReadMe.txt"));
    ViewerOnPath(Folder() + QStringLiteral("/bin/xdg-open"));
    frmAbout about(nullptr, Folder());
    EXPECT_FALSE(Child<QPushButton>(about, "cmdViewReadMe")->isEnabled());
}

TEST_F(AboutTest, APathWithSpacesAndQuotesStaysOneArgument) {
    const QString folder = Folder() + QStringLiteral("/Program Files/Skir 'mark\" x");
    ASSERT_TRUE(QDir().mkpath(folder));
    PutReadMe(folder);
    const QString opener = Folder() + QStringLiteral("/opt/viewer/xdg-open");
    ViewerOnPath(opener);
    QString program;
    QStringList arguments;
    frmAbout about(nullptr, folder, [&](const QString& p, const QStringList& a) {
        program = p;
        arguments = a;
        return false;  // a failed start is ignored
    });
    const QString readMe = folder + QStringLiteral("/ReadMe.txt");
    EXPECT_EQ(about.ViewerCommandLine(), opener + QLatin1Char(' ') + readMe);
    Child<QPushButton>(about, "cmdViewReadMe")->click();
    EXPECT_EQ(program, opener);
    EXPECT_EQ(arguments, QStringList{readMe});
}

TEST_F(AboutTest, TheViewerReallyStartsWithTheReadMePath) {
    // A stand-in viewer that writes down how many arguments it got and the first.
    const QString folder = Folder() + QStringLiteral("/my programs/it's here");
    ASSERT_TRUE(QDir().mkpath(folder));
    PutReadMe(folder);
    const QString record = Folder() + QStringLiteral("/seen.txt");
    ViewerOnPath(Folder() + QStringLiteral("/viewer/xdg-open"),
                 QStringLiteral("#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$1\" > '%1.part'\nmv '%1.part' '%1'\n")
                     .arg(record)
                     .toUtf8());

    frmAbout about(nullptr, folder);
    Child<QPushButton>(about, "cmdViewReadMe")->click();
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(record) && waited.elapsed() < 20000) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    QFile seen(record);
    ASSERT_TRUE(seen.open(QIODevice::ReadOnly)) << "the viewer did not start";
    EXPECT_EQ(QString::fromUtf8(seen.readAll()), QStringLiteral("1\n") + folder + QStringLiteral("/ReadMe.txt\n"));
}

TEST_F(AboutTest, EnterAndEscBothClose) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        frmAbout about(nullptr, Folder());
        about.show();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&about, &press);
        EXPECT_FALSE(about.isVisible()) << key;
    }
}

TEST_F(AboutTest, CentredOnItsOwner) {
    QWidget owner;
    owner.setGeometry(200, 150, 600, 700);
    owner.show();
    frmAbout about(&owner, Folder());
    const QPoint aboutCentre(about.x() + (about.width() + 6) / 2, about.y() + (about.height() + 25) / 2);
    const QPoint ownerCentre = owner.frameGeometry().center();
    EXPECT_LE((aboutCentre - ownerCentre).manhattanLength(), 2);
}

TEST_F(AboutTest, TheMenuCommandOpensItModallyOverTheMainWindow) {
    frmMap window;
    window.show();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->objectName(), QStringLiteral("frmAbout"));
        EXPECT_EQ(modal->parentWidget(), &window);
        seen = true;
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(modal, &esc);
    });
    window.mnuHelpAbout_Click();
    EXPECT_TRUE(seen);
}

}  // namespace

TEST_F(AboutTest, HelpUserGuideOpensTheReadMeAsAboutsButtonDoes) {
    const QString folder = Folder() + QStringLiteral("/guide here");
    ASSERT_TRUE(QDir().mkpath(folder));
    PutReadMe(folder);
    const QString opener = Folder() + QStringLiteral("/bin/xdg-open");
    ViewerOnPath(opener);
    QString program;
    QStringList arguments;
    frmMap window;
    window.SetUserGuide(folder, [&](const QString& p, const QStringList& a) {
        program = p;
        arguments = a;
        return true;
    });
    QMenu* help = window.findChild<QMenu*>(QStringLiteral("mnuHelp"));
    ASSERT_NE(help, nullptr);
    QAction* guide = window.MenuItem(QStringLiteral("mnuHelpUserGuide"));
    ASSERT_NE(guide, nullptr);
    // Beside Contents, which keeps its state.
    EXPECT_EQ(help->actions().indexOf(guide), help->actions().indexOf(window.MenuItem(QStringLiteral("mnuHelpContents"))) + 1);
    EXPECT_FALSE(window.MenuItem(QStringLiteral("mnuHelpContents"))->isEnabled());
    emit help->aboutToShow();
    EXPECT_TRUE(guide->isEnabled());
    guide->trigger();
    const frmAbout about(nullptr, folder);
    EXPECT_EQ(program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')), about.ViewerCommandLine());
    EXPECT_EQ(arguments, QStringList{folder + QStringLiteral("/ReadMe.txt")});

    // Without a viewer on the PATH the item is off, as About's button is.
    ViewerOnPath(QString());
    emit help->aboutToShow();
    EXPECT_FALSE(guide->isEnabled());
    program.clear();
    guide->trigger();
    EXPECT_TRUE(program.isEmpty());
}
