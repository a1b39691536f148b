/*
 * Builds the palette of map tools from one table and keeps track of the tool chosen. A position in
 * kTools serves as button id, as index into buttonList_ and as the value of current_ and
 * fillWith_, so table and buttons must stay in the same order. Clicks, keys, picked terrain and
 * changed arrow or atmosphere settings all end in Choose(), which updates the state, the visible
 * options and, where needed, the icons, and then emits ToolChosen. Listeners fetch the result with
 * Tool(), which joins the table entry with the current settings. ChooseTool() goes the other way,
 * from a tool's value back to the settings.
 */
#include "TerrainPalette.h"

#include "PictureLoader.h"
#include "SheetEdits.h"
#include "basMap.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <QtCore/QSignalBlocker>

#include <algorithm>
#include <cstdlib>

namespace {

// How a tool's button is drawn.
enum class Icon { Picture, Pointer, Eraser, Bucket, Selection, Picker };

// One row of the palette. Index is the picture's place in its group when zero or more; a negative
// one is a tag with its sign turned, so -14 stands for the picture tagged "14". Group and Index
// matter only where Drawn is Icon::Picture; the other icons are drawn by hand.
struct PaletteTool {
    const char* Name;
    ToolKind Kind;
    const char* Value;   // the terrain keyword
    char Key;
    Icon Drawn;
    TerrainGroup Group;  // the picture of its button
    int Index;
};

// The tools in palette order. Woods show as the board's woods.
const PaletteTool kTools[] = {
    {QT_TRANSLATE_NOOP("TerrainPalette", "Pointer"), ToolKind::Pointer, "", 'P', Icon::Pointer, TerrainGroup::Water, 0},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Water"), ToolKind::Terrain, "water", 'W', Icon::Picture, TerrainGroup::Water,
     0},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Heavy Woods"), ToolKind::Terrain, "heavywoods", 'H', Icon::Picture,
     TerrainGroup::HeavyWoodsNormal, 0},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Light Woods"), ToolKind::Terrain, "lightwoods", 'L', Icon::Picture,
     TerrainGroup::LightWoodsNormal, 0},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Rough"), ToolKind::Terrain, "rough", 'R', Icon::Picture, TerrainGroup::Rough,
     0},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Concrete"), ToolKind::Terrain, "concrete", 'C', Icon::Picture,
     TerrainGroup::Concrete, 0},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Road"), ToolKind::Road, "", 'D', Icon::Picture, TerrainGroup::Road, -14},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Creek"), ToolKind::Creek, "", 'K', Icon::Picture, TerrainGroup::Creek, -14},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Elevation"), ToolKind::Elevation, "", 'E', Icon::Picture, TerrainGroup::Hill,
     0},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Eraser"), ToolKind::Eraser, "", 'X', Icon::Eraser, TerrainGroup::Water, 0},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Asteroid"), ToolKind::Terrain, "asteroid", 'A', Icon::Picture,
     TerrainGroup::Asteroid, 0},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Green Planet"), ToolKind::Terrain, "greenplanet", 'N', Icon::Picture,
     TerrainGroup::Planet, GreenPlanet},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Life Planet"), ToolKind::Terrain, "lifeplanet", 'F', Icon::Picture,
     TerrainGroup::Planet, LifePlanet},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Red Planet"), ToolKind::Terrain, "redplanet", 'O', Icon::Picture,
     TerrainGroup::Planet, RedPlanet},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Yellow Planet"), ToolKind::Terrain, "yellowplanet", 'Y', Icon::Picture,
     TerrainGroup::Planet, YellowPlanet},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Moon"), ToolKind::Terrain, "moon", 'M', Icon::Picture, TerrainGroup::Planet,
     Moon},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Gravity Well"), ToolKind::Arrow, "", 'G', Icon::Picture, TerrainGroup::Arrow,
     0},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Atmosphere"), ToolKind::Atmosphere, "", 'T', Icon::Picture,
     TerrainGroup::Atmosphere, 0},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Fill"), ToolKind::Fill, "", 'B', Icon::Bucket, TerrainGroup::Water, 0},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Select"), ToolKind::Select, "", 'S', Icon::Selection, TerrainGroup::Water, 0},
    {QT_TRANSLATE_NOOP("TerrainPalette", "Pick"), ToolKind::Pick, "", 'I', Icon::Picker, TerrainGroup::Water, 0},
};
// Taken from the table itself, so a new row gets its button, icon and key without a change here.
constexpr int kToolCount = static_cast<int>(sizeof kTools / sizeof kTools[0]);
constexpr int kIconSize = 48;
// The fixed width of each button, 48 + 40 = 88 pixels; WidthForColumns() counts on it.
constexpr int kButtonWidth = kIconSize + 40;  // room for the longest name under its picture
constexpr int kButtonSpacing = 2;
constexpr int kWidestColumns = 3;  // the palette's natural width

// Red sits in the lowest byte and blue in the third, the reverse of Qt's own QRgb: 0x008020 gives
// red 32, green 128, blue 0.
QColor FromRgbValue(std::uint32_t value) {
    return QColor(static_cast<int>(value & 0xff), static_cast<int>((value >> 8) & 0xff),
                  static_cast<int>((value >> 16) & 0xff));
}

// A flat-topped hex filling a square of the given size.
QPainterPath HexPath(double size) {
    // The corners stay one pixel inside the square so that the outline is not cut at the image's
    // border. At size 48 the upper edge runs from x = 12 to x = 36.
    QPainterPath path;
    path.moveTo(size * 0.25, 1);
    path.lineTo(size * 0.75, 1);
    path.lineTo(size - 1, size / 2);
    path.lineTo(size * 0.75, size - 1);
    path.lineTo(size * 0.25, size - 1);
    path.lineTo(1, size / 2);
    path.closeSubpath();
    return path;
}

// The catalogue picture a tool's button shows.
void DrawToolPicture(QPainter& painter, const PaletteTool& tool, const Battlefield& m, bool snow, const SheetTool& choice) {
    // A local copy, since snow swaps the woods for their snow pictures while the table stays as it
    // is.
    TerrainGroup group = tool.Group;
    if (snow && group == TerrainGroup::HeavyWoodsNormal) group = TerrainGroup::HeavyWoodsSnow;
    if (snow && group == TerrainGroup::LightWoodsNormal) group = TerrainGroup::LightWoodsSnow;
    int index = tool.Index;
    // Resolves the tag form of Index: -14 looks up the tag "14" in the group.
    if (index < 0) index = FindPictureByTag(group, std::to_string(-index));
    // These two show the variant set in their options, whose tag the caller puts in choice.Value.
    // A negative result of the lookup becomes 0, the group's first picture.
    if (tool.Kind == ToolKind::Arrow || tool.Kind == ToolKind::Atmosphere)
        index = std::max(FindPictureByTag(group, choice.Value), 0);
    // An index outside the group draws no picture and leaves the plain hex.
    if (index >= 0 && index < PictureCount(group)) {
        const QImage picture = LoadPicture(TerrainAssetPath(group, index));
        painter.drawImage(QRect(0, 0, kIconSize, kIconSize), picture);
    }
    if (tool.Kind == ToolKind::Elevation) {
        // The number is drawn over the hill in the map's label colour, so the icon follows the
        // board's colours.
        painter.setPen(FromRgbValue(m.LabelColor));
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(14);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, kIconSize, kIconSize), Qt::AlignCenter, QStringLiteral("+1"));
    }
}

// Paints one button's icon in layers: the hex in the board's background colour, the tool's
// drawing, then the hex outline on top. choice gives the variant for arrow and atmosphere, and
// fillWith the terrain shown under the bucket.
QIcon ToolIcon(const PaletteTool& tool, const Battlefield& m, const SheetTool& choice, const PaletteTool& fillWith) {
    QImage image(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; the corners outside the hex would otherwise show them.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath hex = HexPath(kIconSize);
    painter.fillPath(hex, FromRgbValue(m.BackgroundColor));
    // The area type's second entry decides on snow; the size is checked first because the list may
    // be shorter.
    const bool snow = m.AreaType.size() > 1 && m.AreaType[1] == "snowfield";
    switch (tool.Drawn) {
        case Icon::Picture: DrawToolPicture(painter, tool, m, snow, choice); break;
        case Icon::Bucket: {
            // The terrain it fills with, and a bucket pouring over it.
            DrawToolPicture(painter, fillWith, m, snow, choice);
            painter.setPen(QPen(Qt::black, 1.5));
            painter.setBrush(QColor(250, 250, 250));
            QPolygonF bucket;
            bucket << QPointF(13, 18) << QPointF(31, 18) << QPointF(28, 38) << QPointF(16, 38);
            painter.drawPolygon(bucket);
            painter.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the upper half
            // circle, the bucket's handle.
            painter.drawArc(QRectF(14, 9, 16, 18), 0, 180 * 16);
            painter.setBrush(QColor(40, 110, 220));
            painter.drawEllipse(QRectF(32, 26, 6, 9));
            break;
        }
        case Icon::Selection: {
            // A dashed rectangle.
            painter.setBrush(Qt::NoBrush);
            // White goes under the black dashes and shows in their gaps, so the rectangle stands
            // out on dark and on light ground.
            painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine));
            painter.drawRect(QRectF(11, 13, 26, 22));
            painter.setPen(QPen(Qt::black, 2.5, Qt::DashLine));
            painter.drawRect(QRectF(11, 13, 26, 22));
            break;
        }
        case Icon::Picker: {
            // An eye-dropper, tip at the lower left.
            painter.translate(kIconSize / 2.0, kIconSize / 2.0);
            // The dropper is drawn upright around the origin and turned clockwise. Its tip at (0,
            // 16) lands about 11 pixels left of and 11 below the centre.
            painter.rotate(45);
            painter.setPen(QPen(Qt::black, 1.5));
            painter.setBrush(QColor(245, 245, 245));
            painter.drawRoundedRect(QRectF(-3.5, -12, 7, 22), 2, 2);
            painter.setBrush(QColor(60, 60, 60));
            painter.drawRoundedRect(QRectF(-5.5, -19, 11, 8), 3, 3);
            painter.drawLine(QPointF(0, 10), QPointF(0, 16));
            break;
        }
        case Icon::Pointer: {
            // An arrow pointer, tip at the upper left.
            QPainterPath arrow;
            arrow.moveTo(16, 10);
            arrow.lineTo(16, 36);
            arrow.lineTo(22, 30);
            arrow.lineTo(27, 40);
            arrow.lineTo(31, 38);
            arrow.lineTo(26, 28);
            arrow.lineTo(34, 28);
            arrow.closeSubpath();
            painter.fillPath(arrow, Qt::white);
            painter.setPen(QPen(Qt::black, 1.5));
            painter.drawPath(arrow);
            break;
        }
        case Icon::Eraser: {
            // A block eraser lying across the hex.
            painter.translate(kIconSize / 2.0, kIconSize / 2.0);
            painter.rotate(-35);
            painter.setPen(QPen(Qt::black, 1.5));
            painter.setBrush(QColor(230, 120, 140));
            painter.drawRoundedRect(QRectF(-16, -8, 20, 16), 2, 2);
            painter.setBrush(QColor(245, 245, 245));
            painter.drawRoundedRect(QRectF(4, -8, 12, 16), 2, 2);
            break;
        }
    }
    // Undoes the shift and turn of the picker and the eraser; the outline is given in plain image
    // coordinates.
    painter.resetTransform();
    // The hex outlined as the map outlines it: black on snow, white elsewhere.
    painter.setPen(QPen(snow ? QColor(0, 0, 0, 160) : QColor(255, 255, 255, 160), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(hex);
    // The painter has to let go of the image before it is converted into a pixmap.
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace

// Gives each tool as its key and translated name, such as "W Water", in palette order.
std::vector<QString> PaletteKeyList() {
    std::vector<QString> list;
    for (const PaletteTool& tool : kTools)
        list.push_back(QString(QLatin1Char(tool.Key)) + QLatin1Char(' ') + TerrainPalette::tr(tool.Name));
    return list;
}

// Builds the buttons, then one option box or hint per kind of tool, and connects the signals last.
// The widgets get their first values before they are connected, so filling them chooses no tool.
TerrainPalette::TerrainPalette(const Battlefield& battlefield, QWidget* parent) : QWidget(parent), map_(battlefield) {
    setObjectName(QStringLiteral("TerrainPalette"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    grid_ = new QGridLayout;
    grid_->setSpacing(kButtonSpacing);
    buttons_ = new QButtonGroup(this);
    buttons_->setExclusive(true);
    for (int k = 0; k < kToolCount; ++k) {
        const PaletteTool& tool = kTools[k];
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("cmdTool%1").arg(QLatin1Char(tool.Key)));
        button->setCheckable(true);
        // The keys stay with the map: they choose tools there.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(true);
        button->setIconSize(QSize(kIconSize, kIconSize));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setText(tr(tool.Name));
        button->setToolTip(QStringLiteral("%1 (%2)").arg(tr(tool.Name)).arg(QLatin1Char(tool.Key)));
        button->setFixedWidth(kButtonWidth);
        // The id k is what idClicked passes to Choose().
        buttons_->addButton(button, k);
        buttonList_.push_back(button);
    }
    // Needs the palette's own layout to be set already, as PlaceButtons() activates it at its end.
    PlaceButtons(kWidestColumns);
    layout->addLayout(grid_);

    // Each tool's own settings, shown only while that tool is chosen.
    arrowOptions_ = new QWidget(this);
    arrowOptions_->setObjectName(QStringLiteral("fraGravityWell"));
    auto* arrow = new QFormLayout(arrowOptions_);
    arrow->setContentsMargins(0, 0, 0, 0);
    // In a narrow palette a label goes above its field.
    arrow->setRowWrapPolicy(QFormLayout::WrapLongRows);
    spnStrength_ = new QSpinBox(arrowOptions_);
    spnStrength_->setObjectName(QStringLiteral("spnStrength"));
    // The arrows step by 2, but an odd number can still be typed; Tool() and the others that read
    // it round down to the even one.
    spnStrength_->setRange(2, 24);
    spnStrength_->setSingleStep(2);
    spnStrength_->setValue(2);
    cmbColour_ = new QComboBox(arrowOptions_);
    cmbColour_->setObjectName(QStringLiteral("cmbColour"));
    // The colour's word goes into the terrain's tag; the list shows it in the user's language.
    cmbColour_->addItem(tr("blue"), QStringLiteral("blue"));
    cmbColour_->addItem(tr("red"), QStringLiteral("red"));
    cmbSide_ = new QComboBox(arrowOptions_);
    cmbSide_->setObjectName(QStringLiteral("cmbSide"));
    // The item's text is the digit itself; it becomes the last character of the arrow's tag.
    for (Side side : AllSides) cmbSide_->addItem(QString::number(SideDigit(side)));
    arrow->addRow(new QLabel(tr("<b>Gravity well</b>"), arrowOptions_));
    arrow->addRow(tr("&Strength:"), spnStrength_);
    arrow->addRow(tr("C&olour:"), cmbColour_);
    arrow->addRow(tr("&Towards side:"), cmbSide_);
    layout->addWidget(arrowOptions_);

    atmosphereOptions_ = new QWidget(this);
    atmosphereOptions_->setObjectName(QStringLiteral("fraAtmosphere"));
    auto* atmosphere = new QFormLayout(atmosphereOptions_);
    atmosphere->setContentsMargins(0, 0, 0, 0);
    atmosphere->setRowWrapPolicy(QFormLayout::WrapLongRows);
    cmbAtmosphere_ = new QComboBox(atmosphereOptions_);
    cmbAtmosphere_->setObjectName(QStringLiteral("cmbAtmosphere"));
    // The catalogue's tags are shown untranslated, because the text chosen is used as the tool's
    // value.
    for (const CataloguePicture& picture : GroupInfo(TerrainGroup::Atmosphere).Pictures)
        cmbAtmosphere_->addItem(QString::fromStdString(picture.Tag));
    atmosphere->addRow(new QLabel(tr("<b>Atmosphere</b>"), atmosphereOptions_));
    atmosphere->addRow(tr("&Part:"), cmbAtmosphere_);
    layout->addWidget(atmosphereOptions_);
    // The choices take the keys only once clicked, so that tool keys reach the map.
    for (QWidget* choice : std::initializer_list<QWidget*>{spnStrength_, cmbColour_, cmbSide_, cmbAtmosphere_})
        choice->setFocusPolicy(Qt::ClickFocus);
    // The brush of the whole-hex tools, the eraser and elevation.
    brushOptions_ = new QWidget(this);
    brushOptions_->setObjectName(QStringLiteral("fraBrush"));
    auto* brush = new QFormLayout(brushOptions_);
    brush->setContentsMargins(0, 0, 0, 0);
    brush->setRowWrapPolicy(QFormLayout::WrapLongRows);
    spnBrushSize_ = new QSpinBox(brushOptions_);
    spnBrushSize_->setObjectName(QStringLiteral("spnBrushSize"));
    spnBrushSize_->setRange(SmallestBrush, LargestBrush);
    spnBrushSize_->setValue(SmallestBrush);
    spnBrushSize_->setToolTip(tr("Brush size: the hexes within size - 1 of the pointer ([ smaller, ] larger)"));
    spnBrushSize_->setFocusPolicy(Qt::ClickFocus);
    brush->addRow(tr("&Brush size:"), spnBrushSize_);
    layout->addWidget(brushOptions_);
    fillHint_ = new QLabel(this);
    fillHint_->setObjectName(QStringLiteral("lblFillHint"));
    fillHint_->setWordWrap(true);
    layout->addWidget(fillHint_);
    selectHint_ = new QLabel(tr("Drag a rectangle; Shift adds, Ctrl takes away. Copy, cut, paste, flip and "
                                "mirror it from the Edit menu."),
                             this);
    selectHint_->setObjectName(QStringLiteral("lblSelectHint"));
    selectHint_->setWordWrap(true);
    layout->addWidget(selectHint_);
    pickHint_ = new QLabel(tr("Click a hex to take its terrain as the tool (Alt+click with any tool)."), this);
    pickHint_->setObjectName(QStringLiteral("lblPickHint"));
    pickHint_->setWordWrap(true);
    layout->addWidget(pickHint_);
    elevationHint_ = new QLabel(tr("Left click raises, right click lowers."), this);
    elevationHint_->setObjectName(QStringLiteral("lblElevationHint"));
    elevationHint_->setWordWrap(true);
    layout->addWidget(elevationHint_);
    layout->addStretch(1);

    // idClicked comes from clicks and not from setChecked(), so Choose() can check the button
    // without being called again.
    connect(buttons_, &QButtonGroup::idClicked, this, [this](int k) { Choose(k); });
    // A new choice of arrow or atmosphere takes up its tool.
    auto chooseKind = [this](ToolKind kind) {
        // Arrow and Atmosphere each have a single row in the table, so one change of a setting
        // leads to one Choose().
        for (int k = 0; k < kToolCount; ++k) {
            if (kTools[k].Kind == kind) Choose(k);
        }
    };
    connect(spnStrength_, &QSpinBox::valueChanged, this, [chooseKind] { chooseKind(ToolKind::Arrow); });
    connect(cmbColour_, &QComboBox::currentIndexChanged, this, [chooseKind] { chooseKind(ToolKind::Arrow); });
    connect(cmbSide_, &QComboBox::currentIndexChanged, this, [chooseKind] { chooseKind(ToolKind::Arrow); });
    connect(cmbAtmosphere_, &QComboBox::currentIndexChanged, this, [chooseKind] { chooseKind(ToolKind::Atmosphere); });
    // The size leaves the chosen tool as it is; listeners are only told to read it again.
    connect(spnBrushSize_, &QSpinBox::valueChanged, this, [this] { emit ToolChosen(); });
    // Set directly and not through Choose(), so that no ToolChosen is emitted during construction.
    buttonList_[0]->setChecked(true);
    ShowToolOptions();
    BoardChanged();
}

// Shows the options and hints of the current tool and hides the rest. Must run after current_ or
// fillWith_ changes; the fill hint names the terrain, so its text is built anew each time.
void TerrainPalette::ShowToolOptions() {
    const ToolKind kind = kTools[current_].Kind;
    brushOptions_->setVisible(UsesBrush(kind));
    fillHint_->setText(tr("Fills with %1, the terrain tool chosen last: the hexes joined to the one clicked "
                          "with its terrain and elevation; with Shift every hex of its terrain.")
                           .arg(FillTerrainName()));
    fillHint_->setVisible(kind == ToolKind::Fill);
    selectHint_->setVisible(kind == ToolKind::Select);
    pickHint_->setVisible(kind == ToolKind::Pick);
    arrowOptions_->setVisible(kind == ToolKind::Arrow);
    atmosphereOptions_->setVisible(kind == ToolKind::Atmosphere);
    elevationHint_->setVisible(kind == ToolKind::Elevation);
}

// Redraws every button's icon. Needed when the map's colours or area type change, and also after a
// change of the arrow, the atmosphere or the fill terrain, since the pictures show these.
void TerrainPalette::BoardChanged() {
    for (int k = 0; k < kToolCount; ++k) {
        // Tool() describes the tool in use, not the one being drawn. The arrow and atmosphere
        // buttons therefore get their value from their own fields, so that they show their
        // settings whichever tool is chosen.
        SheetTool choice = Tool();
        if (kTools[k].Kind == ToolKind::Arrow)
            choice.Value = std::to_string(spnStrength_->value() / 2 * 2) +
                           cmbColour_->currentData().toString().toStdString() + cmbSide_->currentText().toStdString();
        if (kTools[k].Kind == ToolKind::Atmosphere) choice.Value = cmbAtmosphere_->currentText().toStdString();
        buttonList_[static_cast<std::size_t>(k)]->setIcon(ToolIcon(kTools[k], map_, choice, kTools[fillWith_]));
    }
}

// The current tool with its value complete: a terrain's keyword from the table, for Fill the
// keyword of the terrain chosen last, for an arrow or atmosphere the tag made from the fields.
SheetTool TerrainPalette::Tool() const {
    const PaletteTool& tool = kTools[current_];
    SheetTool chosen{tool.Kind, tool.Value};
    if (tool.Kind == ToolKind::Fill) chosen.Value = kTools[fillWith_].Value;
    // The tag is strength, colour and side run together, "12red3". Halving and doubling drops an
    // odd unit: 7 / 2 * 2 = 6. The colour comes from the item's data, since its text is translated
    // and would not match a tag.
    if (tool.Kind == ToolKind::Arrow)
        chosen.Value = std::to_string(spnStrength_->value() / 2 * 2) +
                       cmbColour_->currentData().toString().toStdString() + cmbSide_->currentText().toStdString();
    if (tool.Kind == ToolKind::Atmosphere) chosen.Value = cmbAtmosphere_->currentText().toStdString();
    return chosen;
}

// The tool's name for the user, with its settings in the user's language: "Gravity Well 12 red,
// side 3" or "Water, brush 3". A brush of 1 goes unmentioned.
QString TerrainPalette::ToolName() const {
    const PaletteTool& tool = kTools[current_];
    QString name = tr(tool.Name);
    if (tool.Kind == ToolKind::Arrow)
        name += tr(" %1 %2, side %3")
                    .arg(spnStrength_->value() / 2 * 2)
                    .arg(cmbColour_->currentText(), cmbSide_->currentText());
    if (tool.Kind == ToolKind::Atmosphere) name += QLatin1Char(' ') + cmbAtmosphere_->currentText();
    if (tool.Kind == ToolKind::Fill) name += tr(" with %1").arg(FillTerrainName());
    if (UsesBrush(tool.Kind) && BrushSize() > 1) name += tr(", brush %1").arg(BrushSize());
    return name;
}

// Accepts the letter in either case: 'W' is 87 and 'w' is 87 + 32 = 119. The keys in the table
// differ from each other, so the order of the search does not matter. False means that the key
// belongs to no tool and nothing changed.
bool TerrainPalette::ChooseByKey(int key) {
    for (int k = 0; k < kToolCount; ++k) {
        if (key == kTools[k].Key || key == kTools[k].Key + ('a' - 'A')) {
            Choose(k);
            return true;
        }
    }
    return false;
}

// Relies on the pointer being the first row of the table.
void TerrainPalette::ChoosePointer() { Choose(0); }

// The one place where the current tool changes. State comes first, because the options and icons
// are worked out from current_ and fillWith_; the signal comes last, so that a listener calling
// Tool() finds everything up to date. It is emitted even if the same tool is chosen again.
void TerrainPalette::Choose(int k) {
    if (k < 0 || k >= kToolCount) return;
    current_ = k;
    buttonList_[static_cast<std::size_t>(k)]->setChecked(true);
    // Icons are redrawn only when a picture may differ: an arrow or atmosphere may have new
    // settings, while most other choices leave all pictures as they were.
    bool redraw = kTools[k].Kind == ToolKind::Arrow || kTools[k].Kind == ToolKind::Atmosphere;
    if (kTools[k].Kind == ToolKind::Terrain && fillWith_ != k) {
        // Fill pours the terrain chosen last, and its button shows it.
        fillWith_ = k;
        redraw = true;
    }
    ShowToolOptions();
    if (redraw) BoardChanged();
    emit ToolChosen();
}

// The kinds for which a brush size applies; it decides both whether the field is visible and
// whether ToolName() mentions the size.
bool TerrainPalette::UsesBrush(ToolKind kind) {
    return kind == ToolKind::Terrain || kind == ToolKind::Eraser || kind == ToolKind::Elevation;
}

int TerrainPalette::BrushSize() const { return spnBrushSize_->value(); }

QString TerrainPalette::FillTerrainName() const { return tr(kTools[fillWith_].Name); }

// The spin box holds the sum within SmallestBrush and LargestBrush, so a step past either end
// leaves the size at that end. ToolChosen is emitted in that case too.
void TerrainPalette::ChangeBrushSize(int step) {
    spnBrushSize_->setValue(spnBrushSize_->value() + step);
    emit ToolChosen();
}

// Takes up a tool described by kind and value, the reverse of Tool(). Returns false when no row
// fits or an arrow or atmosphere value cannot be read; the current tool and the fields are then
// left untouched.
bool TerrainPalette::ChooseTool(const SheetTool& tool) {
    for (int k = 0; k < kToolCount; ++k) {
        const PaletteTool& entry = kTools[k];
        if (entry.Kind != tool.Kind) continue;
        // Many rows share the kind Terrain, so the keyword has to tell them apart.
        if (entry.Kind == ToolKind::Terrain && tool.Value != entry.Value) continue;
        if (entry.Kind == ToolKind::Arrow) {
            // "12red3": strength, colour, side.
            const std::string& tag = tool.Value;
            const std::size_t colour = tag.find_first_not_of("0123456789");
            // Wants at least one digit in front and at least two characters after the digits, one
            // for the colour and one for the side. "12", "red3" and "12r" are refused.
            if (colour == std::string::npos || colour == 0 || tag.size() < colour + 2) return false;
            // Everything between the digits and the last character: in "12red3" the colour starts
            // at 2 and is 6 - 2 - 1 = 3 long, "red". It is looked up in the item data, which holds
            // the untranslated word.
            const QString word = QString::fromStdString(tag.substr(colour, tag.size() - colour - 1));
            const int strength = std::atoi(tag.substr(0, colour).c_str());
            const int colourIndex = cmbColour_->findData(word);
            const int sideIndex = cmbSide_->findText(QString(QChar::fromLatin1(tag.back())));
            // Both lookups are settled before any field is set, so a refused tag cannot leave half
            // of its values behind.
            if (colourIndex < 0 || sideIndex < 0) return false;
            // Each field's change signal would run Choose() and announce an arrow with only some
            // of its new values. With the signals blocked, the Choose() below announces the
            // finished tool once.
            const QSignalBlocker a(spnStrength_), b(cmbColour_), c(cmbSide_);
            spnStrength_->setValue(strength);
            cmbColour_->setCurrentIndex(colourIndex);
            cmbSide_->setCurrentIndex(sideIndex);
        }
        if (entry.Kind == ToolKind::Atmosphere) {
            const int part = cmbAtmosphere_->findText(QString::fromStdString(tool.Value));
            if (part < 0) return false;
            // Blocked for the same reason: the Choose() below announces the tool.
            const QSignalBlocker block(cmbAtmosphere_);
            cmbAtmosphere_->setCurrentIndex(part);
        }
        Choose(k);
        return true;
    }
    return false;
}

// Null for a position outside the table.
QAbstractButton* TerrainPalette::Button(int k) const {
    return k >= 0 && k < kToolCount ? buttonList_[static_cast<std::size_t>(k)] : nullptr;
}

int TerrainPalette::ButtonCount() const { return kToolCount; }

// The width the buttons need in that many columns, with gaps between them and the margins: 3
// columns take 4 + 4 + 3 * 88 + 2 * 2 = 276 pixels. Must agree with the spacing and button width
// set in the constructor.
int TerrainPalette::WidthForColumns(int columns) const {
    const QMargins margins = layout()->contentsMargins();
    columns = std::clamp(columns, 1, kToolCount);
    return margins.left() + margins.right() + columns * kButtonWidth + (columns - 1) * kButtonSpacing;
}

// Finds the most columns that fit by counting down from one row of all tools. A width of 276 gives
// 3 columns and 275 gives 2; one column remains even if the width is too small for it.
void TerrainPalette::FitWidth(int width) {
    int columns = kToolCount;
    while (columns > 1 && WidthForColumns(columns) > width) --columns;
    PlaceButtons(columns);
}

void TerrainPalette::PlaceButtons(int columns) {
    columns = std::clamp(columns, 1, kToolCount);
    // Leaves the grid alone when the count is unchanged, which spares a new layout at each small
    // change of width.
    if (columns == columns_) return;
    columns_ = columns;
    // removeWidget() only takes a button out of the grid; it stays a child of the palette and can
    // be added again at its new place.
    for (QAbstractButton* button : buttonList_) grid_->removeWidget(button);
    // Fills row by row: with 3 columns tool 7 goes to row 7 / 3 = 2, column 7 % 3 = 1.
    for (int k = 0; k < kToolCount; ++k) grid_->addWidget(buttonList_[static_cast<std::size_t>(k)], k / columns, k % columns);
    // At once, so that whoever sizes the palette next sees its new minimum.
    layout()->activate();
}

QWidget* TerrainPalette::ElevationHint() const { return elevationHint_; }
