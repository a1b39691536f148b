/*
 * Runs a three-step wizard that picks a grid of map areas, a list of map files and a file for each
 * area, then writes the result into the battlefield and loads it. The chosen size lives in the
 * preview grid, which AreasAcross and AreasDown read in the later steps. Next raises currentStep_
 * and lets EnterStep prepare what that step shows; step 4 has no frame and stands for Finish.
 * Areas are numbered from 1, left to right and top to bottom, and row i - 1 of the assignment
 * table belongs to area i. The battlefield's areas and file list stay untouched until Finish has
 * settled a file for every area.
 */
#include "frmCreateBattlefield.h"

#include "AccessibleNames.h"
#include "PlatformFonts.h"

#include "LoadPipeline.h"
#include "MapReader.h"
#include "TerrainCatalogue.h"
#include "UserInterface.h"
#include "basFilenames.h"
#include "basMap.h"
#include "basRandom.h"
#include "basResolution.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// ---- Sizes of the form, in pixels (the form's twips divided by 15) ----

constexpr int kFormWidth = 7452 / TwipsPerPixel + 1;  // 497
constexpr int kFormHeight = 4620 / TwipsPerPixel;     // 308
constexpr int kMargin = 8;
constexpr QRect kGridFrame{kMargin, kMargin, 3600 / TwipsPerPixel, 4365 / TwipsPerPixel};  // 240 x 291
// The widths add up to the form: the frame starts at 8 + 240 + 8 = 256 and ends at 489, which
// leaves the margin of 8 before the form's 497.
constexpr QRect kStepFrame{kMargin + 3600 / TwipsPerPixel + kMargin, kMargin, 3492 / TwipsPerPixel + 1,
                           3960 / TwipsPerPixel};  // 233 x 264
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 4;
constexpr int kFrameInset = 8;      // left and right inset of a step frame's contents
constexpr int kInstructionsTop = 20;
constexpr int kHeaderHeight = 18;   // the assignment table's header row
constexpr int kLabelColumn = 2;     // left of an area label in the table
constexpr int kLabelWidth = 24;
// The label column ends at 2 + 24 = 26, so two pixels stay free before the choice.
constexpr int kChoiceColumn = 28;   // left of a row's file choice
constexpr int kCheckColumnWidth = 22;

// The set of area counts offered along one side of the battlefield.
constexpr const char* kAreaCounts = "*1*2*3*4*5*6*8*10*12*15*20*25*";

// The stars on both sides make the match whole: 2 is looked up as "*2*" and cannot be found inside
// 12 or 20, while 7 gives "*7*", which is not in the list.
bool IsOfferedCount(int n) {
    std::string wanted = std::to_string(n);
    wanted.insert(wanted.begin(), '*');
    wanted += '*';
    return std::string_view(kAreaCounts).find(wanted) != std::string_view::npos;
}

// The point size of a preview font index (1 .. 18 and above).
int PreviewPoints(int k) {
    // Index 0 only fills the place before the first size, as a k below 1 is answered from
    // points[1]. The last index read here is 17.
    static constexpr int points[] = {0, 72, 48, 36, 28, 24, 20, 18, 16, 12, 11, 9, 8, 7, 6, 5, 4, 4};
    if (k < 1) return points[1];
    if (k >= 18) return 3;
    return points[k];
}

// Shows the hourglass for as long as it lives.
class BusyPointer {
public:
    // Qt keeps override cursors on a stack, so each one set needs one restore. Leaving that to the
    // destructor covers early returns and exceptions, and lets one busy pointer live inside
    // another.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time for a single set.
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// A header icon from the program's pictures; an arrow glyph when the picture is missing.
void SetHeaderIcon(QLabel* label, const char* asset, char16_t arrow) {
    const QPixmap picture(QStringLiteral(":/assets/") + QString::fromLatin1(asset));
    if (picture.isNull()) {
        label->setText(QString(QChar(arrow)));
        return;
    }
    label->setPixmap(picture.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// A free function has no translation context of its own, so the title is looked up under the
// wizard's.
void ShowError(UserInterface& ui, const QString& text) {
    ui.ShowMessage(frmCreateBattlefield::tr("Error").toStdString(), text.toStdString(), MessageIcon::Exclamation,
                   MessageButtons::Ok);
}

}  // namespace

// ---- Tables and small rules ----

std::vector<SizeChoice> BuildSizeChoices() {
    // The order matters to the callers: entry 0 is 1 x 1, which the constructor selects first, and
    // the entries are later found by their row in the size list.
    std::vector<SizeChoice> choices;
    for (int across = 1; across <= 25; ++across) {
        for (int down = 1; down <= 25; ++down) {
            if (!IsOfferedCount(across) || !IsOfferedCount(down)) continue;
            const double ratio = std::max(static_cast<double>(across) / down, static_cast<double>(down) / across);
            // Grids longer than five to one are left out whichever way they lie. 5 x 1 and 25 x 5
            // have a ratio of exactly 5 and stay; 6 x 1 and 25 x 4 (6.25) go.
            if (ratio > 5.0) continue;
            choices.push_back(SizeChoice{static_cast<std::int16_t>(across), static_cast<std::int16_t>(down)});
        }
    }
    return choices;
}

QString SizeChoiceText(const SizeChoice& choice) {
    const int areas = choice.AreasAcross * choice.AreasDown;
    const QString text =
        areas > 1 ? frmCreateBattlefield::tr("%1 x %2\t   %3 maps") : frmCreateBattlefield::tr("%1 x %2\t   %3 map");
    return text.arg(choice.AreasAcross).arg(choice.AreasDown).arg(areas);
}

// Up to 25 areas get one letter, counted row by row: with three across, row 1 and column 2 give 1
// * 3 + 2 = 5, an F. Larger grids get two letters, the row's and then the column's, so row 2,
// column 3 of a 6 x 5 grid is "CD". Rows and columns count from 0, and 25 along a side ends at Y.
QString AreaLabelText(int across, int down, int r, int c) {
    const int areas = across * down;
    if (areas == 1) return QString(QChar(OneAreaSymbol));
    if (areas <= 25) return QString(QChar('A' + r * across + c));
    return QString(QChar('A' + r)) + QChar('A' + c);
}

// The longer side sets the font index, and two-letter labels move it two places on to a smaller
// size. A 6 x 4 grid has index 6 and 20 points in Arial; 6 x 5 has 30 areas, so index 8 and 16
// points; 12 x 5 reaches index 14, Small Fonts at 6 points.
PreviewFont PreviewFontFor(int across, int down) {
    int k = std::max(across, down);
    if (across * down > 25) k += 2;
    PreviewFont font;
    font.Name = k == 1 ? QStringLiteral("Wingdings") : (k <= 12 ? QStringLiteral("Arial") : QStringLiteral("Small Fonts"));
    font.Points = PreviewPoints(k);
    return font;
}

QFont WizardFont(const QString& name, double points) {
    QFont font(InstalledFontFamily(name));
    font.setPointSizeF(points);
    // The hint steers Qt to another sans-serif face should the family not be matched.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

int RandomFileIndex(int fileCount, double r1) {
    // The draw is narrowed to single precision before the product is taken. With three files a
    // draw of 0.4 gives 1.2 - 0.5 = 0.7 and index 1, and a draw of 0.1 gives -0.2 and index 0.
    // With four files a draw that became 1 gives 3.5, which rounds to 4 and is clamped to 3. No
    // files also give 0, so the caller has to rule out an empty list.
    const float single = static_cast<float>(r1);
    const double value = static_cast<double>(static_cast<float>(fileCount) * single) - 0.5;
    // Rounds half to even (the default rounding mode).
    const int index = static_cast<int>(std::nearbyint(value));
    // A draw just below 1 can round up to 1 in single precision.
    return std::clamp(index, 0, std::max(0, fileCount - 1));
}

// ---- The preview grid ----

GridPreview::GridPreview(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

// Takes the cell size in twips and leaves the widget's own size to the caller, which has to set a
// matching geometry.
void GridPreview::SetCells(int rows, int columns, std::int32_t cellWidth, std::int32_t cellHeight,
                           const PreviewFont& font) {
    rows_ = rows;
    columns_ = columns;
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    font_ = font;
    // A new grid starts without highlights; keeping the old flags would leave them on the wrong
    // cells, or too few of them for the new size.
    highlighted_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), false);
    update();
}

// Columns go first because AreaLabelText takes the count across before the count down.
QString GridPreview::CellText(int row, int column) const { return AreaLabelText(columns_, rows_, row, column); }

void GridPreview::SetHighlighted(int row, int column, bool on) {
    // Cells outside the grid are ignored, so a highlight asked for a cell the grid does not have
    // does no harm to its neighbours. Inside it the flags lie row by row: row 1, column 2 of a
    // grid three wide is flag 5.
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
    highlighted_[static_cast<std::size_t>(row * columns_ + column)] = on;
    update();
}

bool GridPreview::IsHighlighted(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return false;
    return highlighted_[static_cast<std::size_t>(row * columns_ + column)];
}

void GridPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const int w = TwipsToPixels(cellWidth_);
    const int h = TwipsToPixels(cellHeight_);
    // The widget is marked as painting itself opaquely, so Qt does not clear it first and the
    // whole area has to be filled here.
    painter.fillRect(rect(), colours.color(QPalette::Base));
    painter.setFont(WizardFont(font_.Name, font_.Points));
    const QColor gridLine(192, 192, 192);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            // Each cell carries its grid line on its right and bottom edge.
            const QRect cell(c * w, r * h, w - 1, h - 1);
            const bool on = IsHighlighted(r, c);
            painter.fillRect(cell, colours.color(on ? QPalette::Highlight : QPalette::Base));
            painter.setPen(colours.color(on ? QPalette::HighlightedText : QPalette::Text));
            painter.drawText(cell, Qt::AlignCenter, CellText(r, c));
            painter.setPen(gridLine);
            // A 40-pixel cell fills x 0 to 38 and its line takes x 39. The lines of the last
            // column and row fall just outside the widget, which lstMapSizes_Click makes one pixel
            // smaller, so the black border closes the grid there.
            painter.drawLine(cell.right() + 1, cell.top(), cell.right() + 1, cell.bottom() + 1);
            painter.drawLine(cell.left(), cell.bottom() + 1, cell.right() + 1, cell.bottom() + 1);
        }
    }
}

// ---- The wizard ----

frmCreateBattlefield::frmCreateBattlefield(Battlefield& map, UserInterface& ui, LoadSettings settings, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      map_(map), ui_(ui), settings_(std::move(settings)) {
    setObjectName(QStringLiteral("frmCreateBattlefield"));
    setWindowTitle(tr("Create Battlefield"));
    setModal(true);
    setFont(WizardFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(kFormWidth, kFormHeight);

    // The preview panel, the black frame and the grid.
    picGridFrame_ = new QFrame(this);
    picGridFrame_->setObjectName(QStringLiteral("picGridFrame"));
    picGridFrame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picGridFrame_->setLineWidth(2);
    picGridFrame_->setAutoFillBackground(true);
    QPalette workspace = picGridFrame_->palette();
    workspace.setColor(QPalette::Window, QColor(128, 128, 128));  // the application-workspace colour
    picGridFrame_->setPalette(workspace);
    picGridBorder_ = new QWidget(picGridFrame_);
    picGridBorder_->setObjectName(QStringLiteral("picGridBorder"));
    picGridBorder_->setAutoFillBackground(true);
    QPalette black = picGridBorder_->palette();
    black.setColor(QPalette::Window, Qt::black);
    picGridBorder_->setPalette(black);
    gridSize_ = new GridPreview(picGridBorder_);
    gridSize_->setObjectName(QStringLiteral("gridSize"));
    QPalette gridColours = gridSize_->palette();
    gridColours.setColor(QPalette::Base, palette().color(QPalette::Base));
    gridSize_->setPalette(gridColours);

    // The three step frames.
    const char* captions[] = {nullptr, QT_TR_NOOP("Step 1: Select Battlefield Size"),
                              QT_TR_NOOP("Step 2: Specify Map Files"),
                              QT_TR_NOOP("Step 3: Apply Map Files to Map Areas")};
    // Steps count from 1, so the empty caption at index 0 is skipped and currentStep_ can index
    // the frames directly. The captions are only marked for translation above and are translated
    // here.
    for (int step = 1; step <= 3; ++step) {
        fraStep_[step] = new QGroupBox(tr(captions[step]), this);
        fraStep_[step]->setObjectName(QStringLiteral("fraStep%1").arg(step));
        fraStep_[step]->setVisible(step == 1);
    }
    auto instructions = [](QGroupBox* frame, const char* name, const char* text) {
        auto* label = new QLabel(tr(text), frame);
        label->setObjectName(QString::fromLatin1(name));
        // Word wrap is what gives the label a height for a given width, which LayOut asks for.
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    lblStep1Instructions_ = instructions(fraStep_[1], "lblStep1Instructions",
                                         QT_TR_NOOP("Select the number of maps to use for this game's battlefield. "
                                                    "Use the image to the left as a guide."));
    lstMapSizes_ = new QListWidget(fraStep_[1]);
    lstMapSizes_->setObjectName(QStringLiteral("lstMapSizes"));
    // The rows have to stay in the order of sizeChoices_, since lstMapSizes_Click uses the row as
    // its index.
    lstMapSizes_->setSortingEnabled(false);

    lblStep2Instructions_ = instructions(
        fraStep_[2], "lblStep2Instructions",
        QT_TR_NOOP("Specify a number of files to use throughout the battlefield. The order in which you add files "
                   "is not important: the files you add here will be assigned to each area in the following step."));
    lstMapFiles_ = new QListWidget(fraStep_[2]);
    lstMapFiles_->setObjectName(QStringLiteral("lstMapFiles"));
    cmdAddFile_ = new QPushButton(tr("&Add"), fraStep_[2]);
    cmdAddFile_->setObjectName(QStringLiteral("cmdAddFile"));
    cmdRemoveFile_ = new QPushButton(tr("&Remove"), fraStep_[2]);
    cmdRemoveFile_->setObjectName(QStringLiteral("cmdRemoveFile"));
    // This button's enabled state also serves as the sign that files are listed: EnterStep copies
    // it to Next on step 2.
    cmdRemoveFile_->setEnabled(false);

    lblStep3Instructions_ = instructions(
        fraStep_[3], "lblStep3Instructions",
        QT_TR_NOOP("Assign a map file to each area or select (Random) to have the system choose one for you from the "
                   "files you specified in the previous step. You also have the option of flipping or mirroring "
                   "each map individually."));
    auto* viewportFrame = new QFrame(fraStep_[3]);
    viewportFrame->setObjectName(QStringLiteral("picMapAssignmentsFrame"));
    viewportFrame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // This widget is the window onto the table. The strip with the rows is its child, may be far
    // taller and is moved up and down behind it, so that whatever lies outside is clipped.
    picMapAssignments_ = new QWidget(viewportFrame);
    picMapAssignments_->setObjectName(QStringLiteral("picMapAssignments"));
    fraMapAssignments_ = new QWidget(picMapAssignments_);
    fraMapAssignments_->setObjectName(QStringLiteral("fraMapAssignments"));
    header_ = new QWidget(picMapAssignments_);
    header_->setObjectName(QStringLiteral("fraMapAssignmentsTableHeader"));
    header_->setAutoFillBackground(true);
    const QFont headerFont = WizardFont(QStringLiteral("Small Fonts"), 6.6);
    lblArea_ = new QLabel(tr("Area"), header_);
    lblArea_->setObjectName(QStringLiteral("lblArea"));
    lblArea_->setFont(headerFont);
    lblFile_ = new QLabel(tr("File Assignment"), header_);
    lblFile_->setObjectName(QStringLiteral("lblFile"));
    lblFile_->setFont(headerFont);
    imgFlip_ = new QLabel(header_);
    imgFlip_->setObjectName(QStringLiteral("imgFlip"));
    SetHeaderIcon(imgFlip_, FlipIconAsset, u'\u2195');
    imgFlip_->setToolTip(tr("Flip"));
    imgFlip_->setAlignment(Qt::AlignCenter);
    imgMirror_ = new QLabel(header_);
    imgMirror_->setObjectName(QStringLiteral("imgMirror"));
    SetHeaderIcon(imgMirror_, MirrorIconAsset, u'\u2194');
    imgMirror_->setToolTip(tr("Mirror"));
    imgMirror_->setAlignment(Qt::AlignCenter);
    vsbMapAssignments_ = new QScrollBar(Qt::Vertical, picMapAssignments_);
    vsbMapAssignments_->setObjectName(QStringLiteral("vsbMapAssignments"));
    vsbMapAssignments_->setEnabled(false);
    vsbMapAssignments_->setRange(0, 0);
    // The filter reads the scroll bar, so it is installed after the bar exists. Neither of these
    // two widgets carries an "area" property, so a wheel turn over them always goes to the bar.
    picMapAssignments_->installEventFilter(this);
    fraMapAssignments_->installEventFilter(this);

    // The buttons along the bottom.
    cmdBack_ = new QPushButton(tr("<<  &Back"), this);
    cmdBack_->setObjectName(QStringLiteral("cmdBack"));
    cmdBack_->setEnabled(false);
    cmdNext_ = new QPushButton(tr("&Next  >>"), this);
    cmdNext_->setObjectName(QStringLiteral("cmdNext"));
    // Enter presses Next, unless another button has the focus: then that one.
    cmdNext_->setDefault(true);
    cmdCancel_ = new QPushButton(tr("&Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));

    // Needs all the widgets above, and has to come before the first size is selected, because the
    // preview is scaled to the room inside the grid frame.
    LayOut();

    // Connected before the first row is selected below: that selection runs the handler and gives
    // the grid its first size.
    connect(lstMapSizes_, &QListWidget::currentRowChanged, this, [this] { lstMapSizes_Click(); });
    connect(cmdAddFile_, &QPushButton::clicked, this, [this] { cmdAddFile_Click(); });
    connect(cmdRemoveFile_, &QPushButton::clicked, this, [this] { cmdRemoveFile_Click(); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdBack_, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(vsbMapAssignments_, &QScrollBar::valueChanged, this, [this] { vsbMapAssignments_Change(); });

    // Row 1 of the table always exists.
    rows_.push_back(CreateRow(1));

    // The size list, with its first row selected (the 1 x 1 preview).
    {
        BusyPointer busy;
        sizeChoices_ = BuildSizeChoices();
        for (const SizeChoice& choice : sizeChoices_) lstMapSizes_->addItem(SizeChoiceText(choice));
    }
    lstMapSizes_->setCurrentRow(0);
    currentStep_ = 1;
    NameControls(*this);
}

frmCreateBattlefield::~frmCreateBattlefield() = default;

void frmCreateBattlefield::LayOut() {
    picGridFrame_->setGeometry(kGridFrame);
    for (int step = 1; step <= 3; ++step) fraStep_[step]->setGeometry(kStepFrame);

    const int inner = kStepFrame.width() - 2 * kFrameInset;
    const int frameHeight = kStepFrame.height();
    // Returns the first free y under the label; QRect's bottom is the last row inside the
    // rectangle, hence the + 1.
    auto placeInstructions = [inner](QLabel* label) {
        label->setGeometry(kFrameInset, kInstructionsTop, inner, label->heightForWidth(inner));
        return label->geometry().bottom() + 1;
    };

    // Each step's main control fills the room under its instructions and
    // sits with its bottom near the bottom of the frame.
    const int below1 = placeInstructions(lblStep1Instructions_) + 6;
    // (Never below a few rows, should a large font make the instructions tall.)
    const int sizesHeight = std::max(48, frameHeight - 10 - below1);
    // With the instructions ending at 80 the list is 264 - 10 - 80 = 174 high and starts at 80
    // again. When the minimum of 48 applies, the list keeps its place at the bottom and covers the
    // end of the instructions instead of leaving the frame.
    lstMapSizes_->setGeometry(kFrameInset, frameHeight - sizesHeight - 10, inner, sizesHeight);

    const int below2 = placeInstructions(lblStep2Instructions_) + 6;
    const int filesHeight = std::max(48, frameHeight - kButtonHeight - 18 - below2);
    lstMapFiles_->setGeometry(kFrameInset, frameHeight - filesHeight - kButtonHeight - 18, inner, filesHeight);
    const int fileButtonsTop = lstMapFiles_->geometry().bottom() + 1 + 8;
    cmdAddFile_->setGeometry(kFrameInset, fileButtonsTop, kButtonWidth, kButtonHeight);
    cmdRemoveFile_->setGeometry(kFrameInset + inner - kButtonWidth, fileButtonsTop, kButtonWidth, kButtonHeight);

    const int below3 = placeInstructions(lblStep3Instructions_) + 6;
    const int tableHeight = std::max(kHeaderHeight + 48, frameHeight - 10 - below3);
    QWidget* viewportFrame = picMapAssignments_->parentWidget();
    viewportFrame->setGeometry(kFrameInset, frameHeight - tableHeight - 10, inner, tableHeight);
    // Read after the frame has its geometry, as the room inside its border depends on it.
    const QRect contents = static_cast<QFrame*>(viewportFrame)->contentsRect();
    picMapAssignments_->setGeometry(contents);

    const int scrollWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vsbMapAssignments_);
    const int rowWidth = contents.width() - scrollWidth;
    header_->setGeometry(0, 0, contents.width(), kHeaderHeight);
    // FillTable repeats this sum for the rows, and the two must change together or the check boxes
    // drift from their icons. For a row width of 200 the choice gets 200 - 28 - 44 - 2 = 126, Flip
    // starts at 155 and Mirror at 177.
    const int choiceWidth = rowWidth - kChoiceColumn - 2 * kCheckColumnWidth - 2;
    const int flipLeft = kChoiceColumn + choiceWidth + 1;
    lblArea_->setGeometry(kLabelColumn, 0, kChoiceColumn - kLabelColumn, kHeaderHeight);
    lblFile_->setGeometry(kChoiceColumn + 2, 0, choiceWidth - 2, kHeaderHeight);
    imgFlip_->setGeometry(flipLeft, 1, kCheckColumnWidth, kHeaderHeight - 2);
    imgMirror_->setGeometry(flipLeft + kCheckColumnWidth, 1, kCheckColumnWidth, kHeaderHeight - 2);
    vsbMapAssignments_->setGeometry(rowWidth, kHeaderHeight, scrollWidth, contents.height() - kHeaderHeight);
    // Only the width counts here, as FillTable takes it for the rows; the height of 1 is replaced
    // there once the rows are placed.
    fraMapAssignments_->setGeometry(0, kHeaderHeight, rowWidth, 1);

    const int buttonsTop = kFormHeight - kMargin - kButtonHeight;
    // Three buttons and two gaps take 3 * 75 + 2 * 4 = 233 pixels, the width of the step frame, so
    // Back starts flush with its left edge at 256 and Cancel ends flush with its right.
    const int right = kStepFrame.right() + 1;
    cmdCancel_->setGeometry(right - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight);
    cmdNext_->setGeometry(right - 2 * kButtonWidth - kButtonGap, buttonsTop, kButtonWidth, kButtonHeight);
    cmdBack_->setGeometry(right - 3 * kButtonWidth - 2 * kButtonGap, buttonsTop, kButtonWidth, kButtonHeight);
}

// The preview is the one place that keeps the chosen size, so these two are valid once a row of
// the size list has been selected.
int frmCreateBattlefield::AreasAcross() const { return gridSize_->Columns(); }
int frmCreateBattlefield::AreasDown() const { return gridSize_->Rows(); }

// ---- Step 1: the size list and the preview ----

void frmCreateBattlefield::lstMapSizes_Click() {
    const int row = lstMapSizes_->currentRow();
    // The row is -1 when nothing is current; the grid then keeps its last size.
    if (row < 0 || row >= static_cast<int>(sizeChoices_.size())) return;
    BusyPointer busy;
    gridSize_->hide();
    const SizeChoice& choice = sizeChoices_[static_cast<std::size_t>(row)];
    const int across = choice.AreasAcross;
    const int down = choice.AreasDown;
    const int n = std::max(across, down);

    const std::int32_t innerWidth = PixelsToTwips(picGridFrame_->contentsRect().width());
    // The longer side decides, so a tall grid fits as well as a wide one. With 236 pixels inside
    // the frame, that is 3540 twips, a 3 x 2 grid gives 3540 * 0.953125 / 3 = 1124.7, rounded to
    // 1125.
    const double width = n == 1 ? innerWidth * 0.875 : innerWidth * 0.953125 / n;
    std::int32_t W = static_cast<std::int32_t>(std::nearbyint(width));
    // The height comes from the width before that is cut to whole pixels: 1125 * 11 / 9 = 1375
    // twips, which snaps to 1365 or 91 pixels, while 1125 is 75 pixels exactly.
    std::int32_t H = (W * 11) / 9;
    H = SnapToPixels(H);
    W = SnapToPixels(W);
    gridSize_->SetCells(down, across, W, H, PreviewFontFor(across, down));

    // The pixel taken off drops the grid line after the last column; three cells of 75 give 224.
    const int gridWidth = TwipsToPixels(across * W) - 1;
    const int gridHeight = TwipsToPixels(down * H) - 1;
    // The offset of 2 here and the 4 added to the border below leave a black edge two pixels wide
    // on every side.
    gridSize_->setGeometry(2, 2, gridWidth, gridHeight);
    picGridBorder_->resize(gridWidth + 4, gridHeight + 4);
    CentreGridBorder();
    gridSize_->show();
}

void frmCreateBattlefield::CentreGridBorder() {
    // The contents rectangle does not start at 0 inside the frame, so its left and top are added
    // to the centred offset.
    const QRect inner = picGridFrame_->contentsRect();
    picGridBorder_->move(inner.left() + (inner.width() - picGridBorder_->width()) / 2,
                         inner.top() + (inner.height() - picGridBorder_->height()) / 2);
}

// ---- Step 2: the file list ----

void frmCreateBattlefield::cmdAddFile_Click() {
    Battlefield& m = map_;
    FileDialogOptions options;
    options.Save = false;
    options.Title = tr("Add Map File").toStdString();
    options.Filter = tr("Map Files (*.map)").toStdString() + "|*map|" + tr("All Files (*.*)").toStdString() + "|*.*";
    options.InitialFolder = m.LastDirectory;
    options.MustExist = true;
    const std::optional<std::string> chosen = ui_.ChooseFile(options);
    // A cancelled dialog changes nothing, not even the remembered folder.
    if (!chosen) return;
    m.LastDirectory = FolderOf(*chosen);
    const QString path = QString::fromStdString(*chosen);
    // Duplicates are told by the full path, so files of the same name from different folders are
    // both accepted. The folder is remembered even when the file is refused.
    if (lstMapFilesFullName_.contains(path)) return;
    // The full paths and the visible names are parallel lists: index f means the same file in
    // both, for removal here and for the choices in step 3. Any change to one has to be made to
    // the other.
    lstMapFilesFullName_.append(path);
    lstMapFiles_->addItem(QString::fromStdString(BareFileName(*chosen)));
    cmdRemoveFile_->setEnabled(true);
    cmdNext_->setEnabled(true);
}

void frmCreateBattlefield::cmdRemoveFile_Click() {
    const int index = lstMapFiles_->currentRow();
    // A list can have a current row that is not selected, so both are asked before anything is
    // removed.
    if (index < 0 || !lstMapFiles_->item(index) || !lstMapFiles_->item(index)->isSelected()) return;
    // takeItem hands the item over to the caller, which has to delete it.
    delete lstMapFiles_->takeItem(index);
    lstMapFilesFullName_.removeAt(index);
    // Clearing the selection makes the user pick again before another file can be removed.
    lstMapFiles_->setCurrentRow(-1);
    lstMapFiles_->clearSelection();
    cmdAddFile_->setEnabled(true);
    cmdRemoveFile_->setEnabled(lstMapFiles_->count() > 0);
    // With the last file gone there is nothing to assign, so Next is closed along with Remove.
    cmdNext_->setEnabled(cmdRemoveFile_->isEnabled());
}

// ---- Moving between steps ----

void frmCreateBattlefield::cmdNext_Click() {
    BusyPointer busy;
    try {
        // Asked before the frame is hidden, because hiding it takes the focus away from the widget
        // inside.
        const bool focusInStep = fraStep_[currentStep_]->isAncestorOf(QApplication::focusWidget());
        fraStep_[currentStep_]->hide();
        // From step 3 this leads to 4, which has no frame. EnterStep runs Finish for it, and
        // FocusStepContents finds nothing to focus unless Finish went back to step 3.
        ++currentStep_;
        EnterStep();
        if (focusInStep) FocusStepContents();
    } catch (const std::bad_alloc&) {
        // The step was already counted up, and the recovery counts it down again.
        RecoverFromLackOfMemory();
    } catch (...) {
        ShowError(ui_, tr("Unknown error while creating battlefield."));
        hide();
        done(QDialog::Rejected);
    }
}

void frmCreateBattlefield::cmdBack_Click() {
    const bool focusInStep = fraStep_[currentStep_]->isAncestorOf(QApplication::focusWidget());
    fraStep_[currentStep_]->hide();
    --currentStep_;
    // The frame is shown as it was left, without EnterStep, so the table is neither resized nor
    // refilled on the way back. That happens when Next enters the step again.
    fraStep_[currentStep_]->show();
    cmdBack_->setEnabled(currentStep_ > 1);
    // Step 3 is reached only with files listed and step 1 always has a size, so Next can be open
    // in either.
    cmdNext_->setEnabled(true);
    if (focusInStep) FocusStepContents();
}

void frmCreateBattlefield::FocusStepContents() {
    // The focus left with the step it was in: it goes to the new step's list
    // or first choice rather than to whichever button comes next, so that
    // Enter still means Next.
    QWidget* contents = nullptr;
    if (currentStep_ == 1) contents = lstMapSizes_;
    else if (currentStep_ == 2) contents = lstMapFiles_;
    else if (currentStep_ == 3 && !rows_.empty()) contents = rows_.front().cmbMapAssignment;
    if (contents && contents->isVisibleTo(this)) contents->setFocus(Qt::OtherFocusReason);
}

// By now only the remembered folder in the battlefield may have changed, so there is nothing to
// undo.
void frmCreateBattlefield::cmdCancel_Click() {
    hide();
    done(QDialog::Rejected);
}

void frmCreateBattlefield::reject() {
    // Escape and closing the window cancel as the Cancel button does.
    if (isVisible()) hide();
    QDialog::reject();
}

// Prepares the step in currentStep_, which the caller has already set while hiding the old frame.
// It may throw std::bad_alloc, mainly while the table's widgets are made; both callers handle
// that.
void frmCreateBattlefield::EnterStep() {
    cmdBack_->setEnabled(currentStep_ != 1);
    if (currentStep_ == 2) {
        // The rows are made on entering step 2, when the size is settled, and filled only on
        // entering step 3, when the files are known too.
        SizeTable(AreasAcross() * AreasDown());
        cmdNext_->setEnabled(cmdRemoveFile_->isEnabled());
    } else {
        cmdNext_->setEnabled(true);
    }
    if (currentStep_ == 3) FillTable();
    if (currentStep_ == 4) {
        Finish();
        // Finish closes the dialog or shows step 3 by itself, and there is no fourth frame to
        // show.
        return;
    }
    fraStep_[currentStep_]->show();
}

// Gives the table's widgets back and retreats one step. A failure on entering step 2 leads to step
// 1; one on step 3 leads to step 2, where the rows are made anew, and if that fails as well the
// loop ends up at step 1, which builds no rows.
void frmCreateBattlefield::RecoverFromLackOfMemory() {
    for (;;) {
        // Row 1 is kept, as other code takes the first row without asking whether there is one.
        while (rows_.size() > 1) {
            DiscardRow(rows_.back());
            rows_.pop_back();
        }
        ShowError(ui_, tr("Not enough free memory to process this many maps."));
        --currentStep_;
        if (currentStep_ < 1) currentStep_ = 1;
        try {
            EnterStep();
            return;
        } catch (const std::bad_alloc&) {
            // Handled the same way once more.
        }
    }
}

// ---- The assignment table ----

frmCreateBattlefield::AssignmentRow frmCreateBattlefield::CreateRow(int i) {
    // The number i counts from 1 and goes into the object names, the "area" property and the
    // signal. The widgets belong to the table strip and stay hidden until FillTable places them.
    AssignmentRow row;
    row.lblMapLabel = new QLabel(fraMapAssignments_);
    row.lblMapLabel->setObjectName(QStringLiteral("lblMapLabel%1").arg(i));
    row.lblMapLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    row.lblMapLabel->hide();
    row.cmbMapAssignment = new QComboBox(fraMapAssignments_);
    row.cmbMapAssignment->setObjectName(QStringLiteral("cmbMapAssignment%1").arg(i));
    row.cmbMapAssignment->setEditable(false);
    row.cmbMapAssignment->setFocusPolicy(Qt::StrongFocus);
    row.cmbMapAssignment->hide();
    row.chkMapFlip = new QCheckBox(fraMapAssignments_);
    row.chkMapFlip->setObjectName(QStringLiteral("chkMapFlip%1").arg(i));
    row.chkMapFlip->setToolTip(tr("Flip"));
    row.chkMapFlip->hide();
    row.chkMapMirror = new QCheckBox(fraMapAssignments_);
    row.chkMapMirror->setObjectName(QStringLiteral("chkMapMirror%1").arg(i));
    row.chkMapMirror->setToolTip(tr("Mirror"));
    row.chkMapMirror->hide();
    for (QWidget* widget : {static_cast<QWidget*>(row.cmbMapAssignment), static_cast<QWidget*>(row.chkMapFlip),
                            static_cast<QWidget*>(row.chkMapMirror)}) {
        // Ties the widget to its area for eventFilter, which highlights that area in the preview
        // while the widget has the focus.
        widget->setProperty("area", i);
        widget->installEventFilter(this);
    }
    // The handler captures the row's number and not its address, since growing the table can move
    // the rows in memory.
    connect(row.cmbMapAssignment, &QComboBox::currentIndexChanged, this, [this, i] { cmbMapAssignment_Click(i); });
    return row;
}

// Deleting the widgets at once also takes them off the strip that owns them. The pointers are then
// reset, so the entry holds no dangling ones until the caller removes it.
void frmCreateBattlefield::DiscardRow(AssignmentRow& row) {
    delete row.lblMapLabel;
    delete row.cmbMapAssignment;
    delete row.chkMapFlip;
    delete row.chkMapMirror;
    row = AssignmentRow{};
}

void frmCreateBattlefield::SizeTable(int areas) {
    // With the room reserved first, push_back does not have to move the rows, so a shortage there
    // shows before any new widget is made.
    rows_.reserve(static_cast<std::size_t>(areas));
    while (static_cast<int>(rows_.size()) < areas) rows_.push_back(CreateRow(static_cast<int>(rows_.size()) + 1));
    NameControls(*this);
    // Rows are dropped from the end, so the remaining ones keep their numbers and the choices made
    // in them.
    while (static_cast<int>(rows_.size()) > areas) {
        DiscardRow(rows_.back());
        rows_.pop_back();
    }
}

// Fills and places one row for each area, and expects SizeTable to have made that many rows.
void frmCreateBattlefield::FillTable() {
    const int areas = AreasAcross() * AreasDown();
    const int rowWidth = fraMapAssignments_->width();
    const int choiceWidth = rowWidth - kChoiceColumn - 2 * kCheckColumnWidth - 2;
    const int flipLeft = kChoiceColumn + choiceWidth + 1;
    int y = 1;
    for (int i = 1; i <= areas; ++i) {
        AssignmentRow& row = rows_[static_cast<std::size_t>(i - 1)];
        // Area 5 of a grid three across lies in row 4 / 3 = 1 and column 4 % 3 = 1, counted from
        // 0.
        const int r = (i - 1) / AreasAcross();
        const int c = (i - 1) % AreasAcross();

        row.lblMapLabel->setText(gridSize_->CellText(r, c));
        const bool oneArea = areas == 1;
        row.lblMapLabel->setFont(oneArea ? WizardFont(QStringLiteral("Wingdings"), 12)
                                         : WizardFont(QStringLiteral("MS Sans Serif"), 8));

        // A previous choice survives by its display name; flip and mirror start unticked.
        QComboBox* choice = row.cmbMapAssignment;
        // Read before the list is cleared. Entry 0 is "(Random)", which is what the row falls back
        // to anyway.
        const QString remembered = choice->currentIndex() >= 1 ? choice->currentText() : QString();
        {
            // Clearing and refilling would each report a changed choice, so the signals are held
            // back and the handler is called once by hand below. With entry 0 chosen it unticks
            // and disables both boxes.
            const QSignalBlocker block(choice);
            choice->clear();
            choice->addItem(tr("(Random)"));
            choice->setCurrentIndex(0);
        }
        cmbMapAssignment_Click(i);
        for (int f = 0; f < lstMapFiles_->count(); ++f) {
            const QString name = lstMapFiles_->item(f)->text();
            choice->addItem(name);
            // File f is entry f + 1, behind "(Random)". The signals are live again here, so
            // restoring a file also enables the row's boxes.
            if (!remembered.isEmpty() && name == remembered) choice->setCurrentIndex(f + 1);
        }
        const int choiceHeight = choice->sizeHint().height();
        choice->setGeometry(kChoiceColumn, y, choiceWidth, choiceHeight);
        row.lblMapLabel->setGeometry(kLabelColumn, y + (oneArea ? 1 : 4), kLabelWidth, choiceHeight - 1);
        row.lblMapLabel->show();
        row.lblMapLabel->raise();
        choice->show();
        choice->raise();
        const int checkHeight = row.chkMapFlip->sizeHint().height();
        const int checkWidth = row.chkMapFlip->sizeHint().width();
        // Centres the box in its column: a box 16 wide in 22 pixels starts 3 pixels in.
        const int checkInset = std::max(0, (kCheckColumnWidth - checkWidth) / 2);
        const int checkTop = y + 1 + std::max(0, (choiceHeight - 2 - checkHeight) / 2);
        row.chkMapFlip->setGeometry(flipLeft + checkInset, checkTop, checkWidth, checkHeight);
        row.chkMapMirror->setGeometry(flipLeft + kCheckColumnWidth + checkInset, checkTop, checkWidth, checkHeight);
        for (QCheckBox* box : {row.chkMapFlip, row.chkMapMirror}) {
            box->show();
            box->raise();
        }
        y = y + choiceHeight + 1;
    }
    fraMapAssignments_->resize(fraMapAssignments_->width(), y);
    // The strip passes under the header when it is scrolled, so the header has to stay on top.
    header_->raise();

    if (y > vsbMapAssignments_->height()) {
        const int small = rows_.front().cmbMapAssignment->sizeHint().height() + 1;
        // The range is the part that does not fit: 20 rows of 22 pixels end at 1 + 20 * 23 = 461,
        // and with 100 visible the bar runs from 0 to 361.
        vsbMapAssignments_->setRange(0, y - vsbMapAssignments_->height());
        vsbMapAssignments_->setSingleStep(small);
        vsbMapAssignments_->setPageStep(5 * small);
        vsbMapAssignments_->setEnabled(true);
        vsbMapAssignments_->setValue(vsbMapAssignments_->minimum());
    } else {
        vsbMapAssignments_->setValue(0);
        vsbMapAssignments_->setRange(0, 0);
        vsbMapAssignments_->setEnabled(false);
    }
    // The bar reports only a changed value; called directly, the strip is put in place even when
    // the value was 0 already.
    vsbMapAssignments_Change();
}

void frmCreateBattlefield::cmbMapAssignment_Click(int i) {
    if (i < 1 || i > AssignmentRowCount()) return;
    const AssignmentRow& row = rows_[static_cast<std::size_t>(i - 1)];
    const bool file = row.cmbMapAssignment->currentIndex() >= 1;
    // For a random area Finish draws flip and mirror itself, so ticks in the boxes would have no
    // effect; they are cleared and locked.
    if (!file) {
        row.chkMapFlip->setChecked(false);
        row.chkMapMirror->setChecked(false);
    }
    row.chkMapFlip->setEnabled(file);
    row.chkMapMirror->setEnabled(file);
}

void frmCreateBattlefield::vsbMapAssignments_Change() {
    // At value 0 the strip starts right under the header. With a header of 18 pixels and a value
    // of 50 it starts at -32, which hides its first 50 pixels.
    fraMapAssignments_->move(0, header_->y() + header_->height() - vsbMapAssignments_->value());
}

int frmCreateBattlefield::AreaOfRowWidget(QObject* widget) const {
    const QVariant area = widget->property("area");
    // Areas count from 1, so 0 can stand for a widget that belongs to no row.
    return area.isValid() ? area.toInt() : 0;
}

void frmCreateBattlefield::HighlightArea(int area, bool on) {
    if (area < 1 || AreasAcross() < 1) return;
    gridSize_->SetHighlighted((area - 1) / AreasAcross(), (area - 1) % AreasAcross(), on);
}

bool frmCreateBattlefield::eventFilter(QObject* watched, QEvent* event) {
    const int area = AreaOfRowWidget(watched);
    switch (event->type()) {
        case QEvent::FocusIn:
            if (area > 0) {
                HighlightArea(area, true);
                // Keep the row with the focus in view.
                auto* widget = static_cast<QWidget*>(watched);
                // The widget's position is relative to the strip, the same scale as the bar's
                // value, so the two compare directly.
                const int top = widget->y();
                const int bottom = widget->geometry().bottom() + 1;
                const int visible = vsbMapAssignments_->height();
                if (vsbMapAssignments_->isEnabled()) {
                    // Scrolls by the least that is needed. With 100 pixels visible, a widget
                    // ending at 150 sets the value to 51; one above the view sets it to a pixel
                    // less than its top. The bar limits either to its range.
                    if (top < vsbMapAssignments_->value()) vsbMapAssignments_->setValue(top - 1);
                    else if (bottom > vsbMapAssignments_->value() + visible)
                        vsbMapAssignments_->setValue(bottom + 1 - visible);
                }
            }
            break;
        case QEvent::FocusOut:
            // Moving between the widgets of one row clears the highlight and sets it again, so the
            // area ends up lit.
            if (area > 0) HighlightArea(area, false);
            break;
        case QEvent::Wheel:
            // The wheel over the table scrolls the table; a choice list only
            // takes the wheel while it has the focus.
            if (area == 0 || !static_cast<QWidget*>(watched)->hasFocus()) {
                // The event is consumed even when the bar is disabled; otherwise a choice list
                // under the pointer would change its file by accident.
                if (vsbMapAssignments_->isEnabled()) QApplication::sendEvent(vsbMapAssignments_, event);
                return true;
            }
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Finishing ----

void frmCreateBattlefield::Finish() {
    Battlefield& m = map_;
    const int across = AreasAcross();
    const int down = AreasDown();
    const int areas = across * down;
    const int fileCount = static_cast<int>(lstMapFilesFullName_.size());
    try {
        // Each area's board as it is chosen; a "(Random)" area draws only from
        // the files that may stand beside the areas already chosen and the
        // files chosen for the areas after it.
        auto entryOf = [this, fileCount](int i) {
            // Gives the file's number counted from 1, or 0 for "(Random)". Anything outside the
            // file list also counts as random, so entry - 1 is a valid index wherever the result
            // is not 0.
            const int entry = rows_[static_cast<std::size_t>(i - 1)].cmbMapAssignment->currentIndex();
            return entry >= 1 && entry <= fileCount ? entry : 0;
        };
        bool anyRandom = false;
        for (int i = 1; i <= areas; ++i) anyRandom = anyRandom || entryOf(i) == 0;
        // The files are only read ahead of the load when there is a choice to make.
        const std::vector<std::optional<SheetBoard>> boards =
            anyRandom ? ListedBoards() : std::vector<std::optional<SheetBoard>>(static_cast<std::size_t>(fileCount));
        // One slot more than there are areas lets the area's number be the index; slot 0 stays
        // empty. Every area with a chosen file is filled in before the first draw, so a random
        // area also sees the neighbours that come after it.
        std::vector<std::optional<SheetBoard>> placed(static_cast<std::size_t>(areas) + 1);
        for (int i = 1; i <= areas; ++i)
            if (const int entry = entryOf(i)) placed[static_cast<std::size_t>(i)] = boards[static_cast<std::size_t>(entry - 1)];
        auto fits = [&](int i, const std::optional<SheetBoard>& board) {
            // A file whose board could not be told fits anywhere, and a neighbour without a known
            // board sets no condition.
            if (!board) return true;
            // The edge tests keep the neighbours inside the grid. Area 5 of a grid three across
            // and two down is in row 1, column 1: it is checked against 4, 6 and 2, and has
            // nothing below it.
            const int c = (i - 1) % across;
            const int r = (i - 1) / across;
            auto at = [&](int k) -> const std::optional<SheetBoard>& { return placed[static_cast<std::size_t>(k)]; };
            if (c > 0 && at(i - 1) && !MayStandRightOf(*at(i - 1), *board)) return false;
            if (c + 1 < across && at(i + 1) && !MayStandRightOf(*board, *at(i + 1))) return false;
            if (r > 0 && at(i - across) && !MayStandBelow(*at(i - across), *board)) return false;
            if (r + 1 < down && at(i + across) && !MayStandBelow(*board, *at(i + across))) return false;
            return true;
        };

        std::vector<MapFileEntry> files;
        for (int i = 1; i <= areas; ++i) {
            const AssignmentRow& row = rows_[static_cast<std::size_t>(i - 1)];
            MapFileEntry file;
            if (const int entry = entryOf(i)) {
                file.FileName = lstMapFilesFullName_[entry - 1].toStdString();
                file.Flip = row.chkMapFlip->isChecked();
                file.Mirror = row.chkMapMirror->isChecked();
            } else {
                // All three numbers are drawn before the candidates are known, so every random
                // area takes the same share of the random sequence however many files fit.
                const double r1 = NextRandom();
                const double r2 = NextRandom();
                const double r3 = NextRandom();
                std::vector<int> candidates;
                for (int f = 0; f < fileCount; ++f)
                    if (fits(i, boards[static_cast<std::size_t>(f)])) candidates.push_back(f);
                if (fileCount > 0 && candidates.empty()) {
                    // Said here, before the load: the wizard stays on its last step.
                    ShowError(ui_, tr("None of the listed maps may be placed in area %1 beside the maps around it.")
                                       .arg(AreaLabelText(across, down, (i - 1) / across, (i - 1) % across)));
                    ReturnToLastStep();
                    // Returns with nothing written to the battlefield yet.
                    return;
                }
                if (!candidates.empty()) {
                    const int f = candidates[static_cast<std::size_t>(
                        RandomFileIndex(static_cast<int>(candidates.size()), r1))];
                    file.FileName = lstMapFilesFullName_[f].toStdString();
                    // Recorded at once, so the random areas that follow are matched against this
                    // pick too. A pick is not taken back later.
                    placed[static_cast<std::size_t>(i)] = boards[static_cast<std::size_t>(f)];
                }
                file.Flip = r2 >= 0.5;
                file.Mirror = r3 >= 0.5;
            }
            files.push_back(std::move(file));
        }
        hide();
        m.MapAreasAcross = across;
        m.MapAreasDown = down;
        ClearMapFiles(m);
        // The files go in by area number, left to right and top to bottom, one for each area.
        for (const MapFileEntry& file : files) AddMapFile(m, file.FileName, file.Flip, file.Mirror);
    } catch (const std::bad_alloc&) {
        hide();
        ShowError(ui_, tr("Not enough free memory to process this many maps."));
        done(QDialog::Rejected);
        return;
    }
    // Stands outside the try block, so a shortage of memory during the load is not reported by the
    // handler above. The dialog ends as accepted once the load returns, whatever its outcome.
    LoadBattlefield(m, ui_, settings_);
    done(QDialog::Accepted);
}

// Gives one entry for each listed file, in the list's order, so an entry's index is also the
// file's index. A file that cannot be read keeps its place with an empty entry, and a reader in
// the settings takes the place of reading from disk.
std::vector<std::optional<SheetBoard>> frmCreateBattlefield::ListedBoards() const {
    std::vector<std::optional<SheetBoard>> boards;
    for (const QString& path : lstMapFilesFullName_) {
        const std::string name = path.toStdString();
        const std::optional<std::string> text = settings_.Files ? settings_.Files(name) : ReadWholeFile(name);
        boards.push_back(text ? SheetBoardOfText(*text) : std::nullopt);
    }
    return boards;
}

// Undoes the move to step 4: Next had already raised currentStep_ and hidden the frame. The table
// is not filled again, so the user's choices and ticks are still there to be changed.
void frmCreateBattlefield::ReturnToLastStep() {
    currentStep_ = 3;
    cmdBack_->setEnabled(true);
    cmdNext_->setEnabled(true);
    fraStep_[currentStep_]->show();
    // On the first choice, where the user goes on from.
    FocusStepContents();
}
