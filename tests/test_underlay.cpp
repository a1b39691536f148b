// The picture traced under the map: its calibration on two hexes at every
// zoom level, its settings read back only when sound, the dialog's clicks and
// names, and the picture kept with the sheet's file.
#include "ScopedRecording.h"
#include "MapGeometry.h"
#include "MapView.h"
#include "Remembered.h"
#include "SheetCommands.h"
#include "SheetEditor.h"
#include "Underlay.h"
#include "basMap.h"
#include "frmMap.h"
#include "frmUnderlay.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Points and hexes belong together by index: point a is to lie on the first hex, b on the second.
// The opacity 0.4 is within the range that UsableUnderlay accepts, so tests can spoil one value at
// a time.
UnderlaySetting Setting(QPointF a, QPointF b, HexCoord first, HexCoord second, const QString& image = QStringLiteral("/p.png")) {
    UnderlaySetting s;
    s.Image = image;
    s.Opacity = 0.4;
    s.ImagePoints = {a, b};
    s.Hexes = {first, second};
    return s;
}

}  // namespace

TEST(Underlay, TheTwoPointsLieOnTheirHexCentresAtEveryZoomLevel) {
    Battlefield m;
    // The zoom tables are filled first, because the geometry of each level is taken from this
    // battlefield.
    FillZoomTables(m);
    const UnderlaySetting cases[] = {
        Setting({100, 80}, {612, 410}, {3, 2}, {12, 9}),    // scaled and turned
        Setting({0, 0}, {-40, 300}, {8, 1}, {7, 11}),       // turned the other way
        Setting({10.5, 20.25}, {30.5, 20.25}, {2, 5}, {3, 5}),  // neighbours of both parities
    };
    for (const UnderlaySetting& s : cases) {
        for (std::int32_t level = 1; level <= 11; ++level) {
            const ZoomGeometry g = GeometryForLevel(m, level);
            const QTransform t = UnderlayToMap(s, g);
            for (int k = 0; k < 2; ++k) {
                const QPointF at = t.map(s.ImagePoints[static_cast<std::size_t>(k)]);
                const TwipPoint centre = HexCentre(g, s.Hexes[static_cast<std::size_t>(k)].X, s.Hexes[static_cast<std::size_t>(k)].Y);
                // The positions are in twips and must agree to a millionth of one, so what is
                // allowed is rounding in the arithmetic, not a shift that could be seen.
                EXPECT_NEAR(at.x(), static_cast<double>(centre.Left), 1e-6) << level;
                EXPECT_NEAR(at.y(), static_cast<double>(centre.Top), 1e-6) << level;
            }
            // No shearing: a picture's square stays a square.
            EXPECT_NEAR(t.m11(), t.m22(), 1e-9);
            // Scaling by s and turning by an angle a gives m11 = m22 = s cos a and m12 = -m21 = s
            // sin a. A mirrored picture would break the signs, so it is ruled out along with
            // shearing.
            EXPECT_NEAR(t.m12(), -t.m21(), 1e-9);
        }
    }
}

TEST(Underlay, SettingsAreReadBackOnlyWhenSound) {
    const UnderlaySetting good = Setting({100, 80}, {612, 410}, {3, 2}, {12, 9});
    // The starting setting has to be sound, or the refusals below would say nothing about the
    // value that was changed.
    ASSERT_TRUE(UsableUnderlay(good));
    EXPECT_EQ(UnderlayFromValues(UnderlayValues(good)), good);
    const QStringList base = UnderlayValues(good);
    // The list holds the picture at 0, the opacity at 1, the two points at 2 to 5 and the two
    // hexes at 6 to 9. A copy is changed each time, so a case has one wrong value and base stays
    // good.
    auto with = [&](int k, const QString& value) {
        QStringList values = base;
        values[k] = value;
        return values;
    };
    // The cases cover a list cut short, values that are no finite number, and numbers that parse
    // but lie outside their range: 1e300 is finite yet no place in a picture, and 99999999999 does
    // not fit in 32 bits.
    const QStringList bad[] = {
        {},
        base.mid(0, 9),
        with(0, QString()),
        with(1, QStringLiteral("nan")),
        with(1, QStringLiteral("0.01")),
        with(1, QStringLiteral("1.5")),
        with(2, QStringLiteral("inf")),
        with(3, QStringLiteral("1e300")),
        with(6, QStringLiteral("0")),
        with(7, QStringLiteral("-3")),
        with(8, QStringLiteral("three")),
        with(9, QStringLiteral("99999999999")),
    };
    for (const QStringList& values : bad) EXPECT_FALSE(UnderlayFromValues(values)) << values.join(QLatin1Char(' ')).toStdString();
    // Two equal points leave no distance to scale by and no direction to turn to, so the picture
    // could not be laid on two different hexes.
    QStringList samePoint = base;
    samePoint[4] = base[2];
    samePoint[5] = base[3];
    EXPECT_FALSE(UnderlayFromValues(samePoint));
    // With both points on one hex the scale would be zero and the picture would shrink to a single
    // spot.
    QStringList sameHex = base;
    sameHex[8] = base[6];
    sameHex[9] = base[7];
    EXPECT_FALSE(UnderlayFromValues(sameHex));
}

namespace {

class UnderlayWindow : public ::testing::Test {
protected:
    void SetUp() override {
        SetTestUi(&window.Ui());
        window.Map().ScenarioModified = false;
        window.Map().ZoomLevel = 8;
        // A failed assertion in SetUp keeps the test body from running, so the tests can count on
        // a sheet of 15 by 17 hexes and a saved picture.
        ASSERT_TRUE(NewMapSheet(window.Map(), window.Ui(), window.View(), 15, 17, "normal"));
        picture = folder.filePath(QStringLiteral("traced.png"));
        QImage image(300, 200, QImage::Format_RGB32);
        // The plain red, 200 against 30 of green, is what the drawing test looks for on the
        // canvas.
        image.fill(QColor(200, 30, 30));
        ASSERT_TRUE(image.save(picture));
    }
    // The pointer to the window's Ui is withdrawn here, while the window still exists; the members
    // are destroyed after TearDown.
    void TearDown() override { SetTestUi(nullptr); }

    // Members are destroyed in reverse order, so the window goes before the folder that holds the
    // files it has opened.
    QTemporaryDir folder;
    QString picture;
    frmMap window;
};

}  // namespace

TEST_F(UnderlayWindow, TheDialogTakesTwoClicksAndTwoNames) {
    // There is no earlier setting to start from, and the function stands in for choosing a file by
    // returning the fixture's picture.
    frmUnderlay dialog(window.Map(), std::nullopt, [&] { return picture; });
    dialog.resize(600, 500);
    dialog.show();
    // The events are handled before any click, so that the dialog has its layout and WidgetPoint
    // can work with the picker's real size.
    QApplication::processEvents();
    EXPECT_FALSE(dialog.Accept());  // no picture yet
    ASSERT_TRUE(dialog.OpenPicture(picture));
    UnderlayPicker* picker = dialog.Picker();
    // The place is given in the picture's pixels and turned into the picker's. Rounding to whole
    // widget pixels is why the points are compared below with a tolerance of 1.5.
    QTest::mouseClick(picker, Qt::LeftButton, {}, picker->WidgetPoint({30, 40}).toPoint());
    EXPECT_FALSE(dialog.Accept());  // one point only
    QTest::mouseClick(picker, Qt::LeftButton, {}, picker->WidgetPoint({270, 160}).toPoint());
    // Both ways of naming a hex are used: "0302" is column 3, row 2, and "12,9" further down is
    // column 12, row 9.
    dialog.FirstHex()->setText(QStringLiteral("0302"));
    dialog.SecondHex()->setText(QStringLiteral("0302"));
    EXPECT_FALSE(dialog.Accept());  // the same hex twice
    dialog.SecondHex()->setText(QStringLiteral("99,99"));
    EXPECT_FALSE(dialog.Accept());  // off the battlefield
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("lblProblem"))->text().contains(QStringLiteral("99,99")));
    dialog.SecondHex()->setText(QStringLiteral("12,9"));
    // The slider counts in hundredths, so 70 becomes an opacity of 0.7.
    dialog.Opacity()->setValue(70);
    ASSERT_TRUE(dialog.Accept());
    const UnderlaySetting result = *dialog.Result();
    EXPECT_EQ(result.Image, picture);
    EXPECT_DOUBLE_EQ(result.Opacity, 0.7);
    EXPECT_EQ(result.Hexes[0], (HexCoord{3, 2}));
    EXPECT_EQ(result.Hexes[1], (HexCoord{12, 9}));
    // The clicks are taken in the picture's pixels, within the rounding of the fitted picture.
    EXPECT_NEAR(result.ImagePoints[0].x(), 30, 1.5);
    EXPECT_NEAR(result.ImagePoints[1].y(), 160, 1.5);
    // The places can be typed as well.
    dialog.FirstPoint()->clear();
    // The keys arrive one by one, so the field also has to cope with unfinished texts such as
    // "12." on the way to the full point.
    QTest::keyClicks(dialog.FirstPoint(), QStringLiteral("12.5, 7"));
    ASSERT_TRUE(dialog.Picker()->Points()[0]);
    EXPECT_EQ(*dialog.Picker()->Points()[0], QPointF(12.5, 7));
    // A file that is no picture is refused with the reason.
    const QString text = folder.filePath(QStringLiteral("notes.png"));
    // The name ends in .png, so the refusal has to come from the contents.
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    EXPECT_FALSE(dialog.OpenPicture(text));
}

TEST_F(UnderlayWindow, ThePictureIsKeptWithTheSheetsFileAndShownUnderTheHexes) {
    const QString sheetFile = folder.filePath(QStringLiteral("Traced.map"));
    QFile sheet(sheetFile);
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.write(SheetText(EmptySheet(15, 17, "normal")).c_str());
    // Closing writes the text out before the window opens the same file.
    sheet.close();
    window.OpenFromCommandLine(sheetFile);
    SheetEditor* editor = window.Editor();
    // The picture is remembered under this absolute path, so the same sheet is found again however
    // it was named on opening.
    ASSERT_EQ(editor->SheetFile(), QFileInfo(sheetFile).absoluteFilePath());
    EXPECT_FALSE(editor->Underlay());
    EXPECT_TRUE(window.MenuItem(QStringLiteral("mnuBattlefieldUnderlayImage"))->isEnabled());

    // The two points are the ends of the top edge of the 300 pixel wide picture, laid on hexes
    // (1,1) and (9,1). The edge is level, and hex (5,1) lies halfway along it.
    const UnderlaySetting setting = Setting({0, 0}, {299, 0}, {1, 1}, {9, 1}, picture);
    ASSERT_TRUE(editor->SetUnderlay(setting));
    EXPECT_EQ(RememberedUnderlay(editor->SheetFile()), UnderlayValues(setting));
    // Not in the map file.
    EXPECT_EQ(SheetText(editor->SheetToSave()), SheetText(EmptySheet(15, 17, "normal")));

    // Drawn over the terrain at its opacity: red shows through at the centre of hex (5,1).
    window.resize(800, 700);
    window.show();
    QApplication::processEvents();
    MapView* view = window.View();
    const QImage shown = view->Canvas()->grab().toImage();
    const ZoomGeometry g = GeometryForLevel(window.Map(), window.Map().ZoomLevel);
    const TwipPoint centre = HexCentre(g, 5, 1);
    // A pixel is 15 twips here, and the scrolled part of the map is taken off. The centre of hex
    // (5,1) lies right on the picture's top edge, so the point is moved 10 pixels down to be
    // inside it.
    const QPoint pixel(static_cast<int>(centre.Left / 15 - view->MapLeft() / 15),
                       static_cast<int>(centre.Top / 15 - view->MapTop() / 15) + 10);
    // The grabbed image is in device pixels: at a ratio of 2, the point (100,40) is found at
    // (200,80).
    const QColor colour = shown.pixelColor(pixel * shown.devicePixelRatio());
    // At opacity 0.4 the terrain mixes in, so the test asks for more red than green and not for
    // the picture's exact colour.
    EXPECT_GT(colour.red(), colour.green()) << colour.name().toStdString();

    // Opened again, the sheet brings its picture back; another sheet does not have it.
    ReadRememberedAgain();
    // The settings were read again just before, so what comes back later is what was stored and
    // not what was still in memory. The new sheet has not been given the picture, and the editor
    // must drop the one it had.
    ASSERT_TRUE(NewMapSheet(window.Map(), window.Ui(), window.View(), 5, 5, "dark"));
    EXPECT_FALSE(editor->Underlay());
    window.OpenFromCommandLine(sheetFile);
    ASSERT_TRUE(editor->Underlay());
    EXPECT_EQ(*editor->Underlay(), setting);
    // Removed, it is forgotten.
    ASSERT_TRUE(editor->SetUnderlay(std::nullopt));
    // Reading again shows that the removal was stored too; otherwise the picture would return at
    // the next start.
    ReadRememberedAgain();
    EXPECT_TRUE(RememberedUnderlay(editor->SheetFile()).isEmpty());
}
