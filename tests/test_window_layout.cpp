// The main window's layout comes back after a restart: its size and place
// (on the screen), where its docks stand and whether the palette shows, and
// the zoom. The test run keeps its settings in a folder of its own
// (XDG_CONFIG_HOME, see test_main.cpp); a settings file with nonsense in it
// changes nothing.
#include "Remembered.h"
#include "RulesTools.h"
#include "SheetCommands.h"
#include "SheetEditor.h"
#include "TableLink.h"
#include "TestSupport.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtCore/QFile>
#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QDockWidget>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

class EndingWindow : public frmMap {
protected:
    void EndProgram() override {}
};

class WindowLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove(SettingsFilePath().toStdString());
        ReadRememberedAgain();
    }
    void TearDown() override {
        SetTestUi(nullptr);
        std::filesystem::remove(SettingsFilePath().toStdString());
        ReadRememberedAgain();
    }
};

}  // namespace

TEST_F(WindowLayoutTest, GeometryDocksAndZoomComeBackAfterARestart) {
    QRect placed;
    QRect palette;
    {
        EndingWindow first;
        SetTestUi(&first.Ui());
        first.RestoreLayout();  // nothing remembered yet: the placement from the screen stays
        first.show();
        ASSERT_TRUE(NewMapSheet(first.Map(), first.Ui(), first.View(), 8, 8, "normal"));
        first.setGeometry(40, 30, 520, 430);
        first.MenuItem(QStringLiteral("mnuBattlefieldEditTerrain"))->trigger();
        first.Editor()->Dock()->setFloating(true);
        first.Editor()->Dock()->setGeometry(600, 50, 180, 400);
        first.addDockWidget(Qt::LeftDockWidgetArea, first.Rules()->FireDock());
        first.MenuItem(QStringLiteral("mnuBattlefieldZoomOut"))->trigger();
        first.MenuItem(QStringLiteral("mnuBattlefieldZoomOut"))->trigger();
        ASSERT_EQ(first.Map().ZoomLevel, 6);
        QTest::qWait(1);
        placed = first.geometry();
        palette = first.Editor()->Dock()->geometry();
        EXPECT_FALSE(first.ConfirmExit());  // the end of the program remembers the layout
        SetTestUi(nullptr);
    }
    ASSERT_TRUE(QFile::exists(SettingsFilePath()));
    // The next start reads the file anew.
    ReadRememberedAgain();
    EndingWindow second;
    SetTestUi(&second.Ui());
    second.RestoreLayout();
    second.show();
    QTest::qWait(1);
    EXPECT_EQ(second.geometry().size(), placed.size());
    EXPECT_EQ(second.geometry().topLeft(), placed.topLeft());
    // The palette stands where it was left, floating, and shows there when asked for.
    EXPECT_FALSE(second.Editor()->Shown());
    EXPECT_FALSE(second.MenuItem(QStringLiteral("mnuBattlefieldEditTerrain"))->isChecked());
    EXPECT_TRUE(second.Editor()->Dock()->isHidden());
    EXPECT_TRUE(second.Editor()->Dock()->isFloating());
    EXPECT_EQ(second.Editor()->Dock()->geometry(), palette);
    EXPECT_EQ(second.Map().ZoomLevel, 6);
    ASSERT_TRUE(NewMapSheet(second.Map(), second.Ui(), second.View(), 8, 8, "normal"));
    second.MenuItem(QStringLiteral("mnuBattlefieldEditTerrain"))->trigger();
    EXPECT_TRUE(second.Editor()->Shown());
    EXPECT_TRUE(second.Editor()->Dock()->isFloating());
    // The fire panel stands where it was left, hidden until a measurement shows in it.
    EXPECT_EQ(second.dockWidgetArea(second.Rules()->FireDock()), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(second.Rules()->FireDock()->isHidden());
    EXPECT_TRUE(second.MenuItem(QStringLiteral("mnuBattlefieldZoomIn"))->isEnabled());
}

TEST_F(WindowLayoutTest, AWindowLeftOffTheScreenComesBackOnIt) {
    {
        EndingWindow first;
        first.show();
        first.setGeometry(-20000, -20000, 500, 400);
        QTest::qWait(1);
        first.SaveLayout();
    }
    ReadRememberedAgain();
    EndingWindow second;
    second.RestoreLayout();
    second.show();
    QTest::qWait(1);
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->availableGeometry().intersects(second.frameGeometry()))
        << second.frameGeometry().x() << "," << second.frameGeometry().y();
}

TEST_F(WindowLayoutTest, NonsenseInTheSettingsFileChangesNothing) {
    const struct {
        const char* Text;
    } table[] = {
        {"[Window]\nGeometry=@ByteArray(not a geometry)\nState=@ByteArray(\\0\\x1\\x2)\nZoomLevel=99\n"},
        {"[Window]\nGeometry=plain text\nState=3\nZoomLevel=-4\n"},
        {"[Window]\nZoomLevel=eleven\n"},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.Text);
        std::filesystem::create_directories(std::filesystem::path(SettingsFilePath().toStdString()).parent_path());
        WriteAll(SettingsFilePath().toStdString(), t.Text);
        ReadRememberedAgain();
        EndingWindow fresh;
        const QRect placed = fresh.geometry();
        fresh.RestoreLayout();
        EXPECT_EQ(fresh.geometry(), placed);
        EXPECT_EQ(fresh.Map().ZoomLevel, 8);
        EXPECT_FALSE(fresh.Editor()->Shown());
        EXPECT_EQ(fresh.dockWidgetArea(fresh.Rules()->FireDock()), Qt::BottomDockWidgetArea);
    }
}

TEST_F(WindowLayoutTest, TheTableDockComesBackWhereItStood) {
    {
        EndingWindow first;
        SetTestUi(&first.Ui());
        first.RestoreLayout();
        first.show();
        ASSERT_NE(first.TableDock(), nullptr);
        EXPECT_TRUE(first.TableDock()->isHidden());  // until a table fills it
        first.addDockWidget(Qt::LeftDockWidgetArea, first.TableDock());
        first.TableDock()->show();
        QTest::qWait(1);
        EXPECT_FALSE(first.ConfirmExit());
        SetTestUi(nullptr);
    }
    ReadRememberedAgain();
    EndingWindow second;
    SetTestUi(&second.Ui());
    second.RestoreLayout();
    second.show();
    QTest::qWait(1);
    // Where it stood, hidden until the next table.
    EXPECT_TRUE(second.TableDock()->isHidden());
    EXPECT_EQ(second.dockWidgetArea(second.TableDock()), Qt::LeftDockWidgetArea);
    {
        // A table fills that dock, in its place.
        TableLink table(second);
        EXPECT_EQ(table.Dock(), second.TableDock());
        EXPECT_NE(second.TableDock()->widget(), nullptr);
        EXPECT_EQ(second.dockWidgetArea(second.TableDock()), Qt::LeftDockWidgetArea);
    }
    SetTestUi(nullptr);
}
