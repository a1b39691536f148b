// The start page in the map's place while nothing is open: the ways to begin,
// each doing what its menu item does, and gone once a battlefield shows.
#include "ScopedRecording.h"
#include "Remembered.h"
#include "StartPage.h"
#include "basMap.h"
#include "frmMap.h"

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
