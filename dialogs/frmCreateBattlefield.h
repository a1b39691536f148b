#pragma once
// The Create Battlefield wizard: in three steps the user picks the number of
// map areas across and down, lists the map files to use, and assigns a file
// (or "(Random)"), a flip and a mirror to every area. Next on the last step
// writes the grid and the file list into the battlefield state and starts
// the load pipeline.

#include "LoadPipeline.h"
#include "SheetBoards.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QFont>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
struct Battlefield;

// One row of the size list: map areas across (the preview's columns) and down.
struct SizeChoice {
    std::int16_t AreasAcross = 1;
    std::int16_t AreasDown = 1;
    bool operator==(const SizeChoice&) const = default;
};

// The battlefield sizes offered, in list order (116 rows, 1 x 1 first).
std::vector<SizeChoice> BuildSizeChoices();
// The row text: "3 x 2", a tab, three spaces, "6 maps".
QString SizeChoiceText(const SizeChoice& choice);

// The glyph that stands for the whole battlefield when it has one area.
inline constexpr char16_t OneAreaSymbol = u'\u2605';

// Label of the area in area row r and area column c (both from 0).
QString AreaLabelText(int across, int down, int r, int c);

// The font a preview cell uses: its name as the form names it ("Wingdings",
// "Arial", "Small Fonts") and its size in points.
struct PreviewFont {
    QString Name;
    int Points = 0;
};
PreviewFont PreviewFontFor(int across, int down);

// An installed font for a font name of the form, at the given size.
QFont WizardFont(const QString& name, double points);

// The file a "(Random)" area gets: (F x r1 - 0.5) rounded half to even,
// r1 held in single precision; always 0 .. F - 1.
int RandomFileIndex(int fileCount, double r1);

// The preview grid: one cell per map area, 11 : 9 taller than wide, with
// light grid lines and the area labels centred. Sizes are kept in twips.
class GridPreview : public QWidget {
    Q_OBJECT

public:
    explicit GridPreview(QWidget* parent = nullptr);

    // Rebuilds the grid; cell sizes in twips (whole pixels).
    void SetCells(int rows, int columns, std::int32_t cellWidth, std::int32_t cellHeight,
                  const PreviewFont& font);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    std::int32_t CellWidth() const { return cellWidth_; }
    std::int32_t CellHeight() const { return cellHeight_; }
    const PreviewFont& CellFont() const { return font_; }
    QString CellText(int row, int column) const;
    // The focus highlight of one cell (selection colours while set).
    void SetHighlighted(int row, int column, bool on);
    bool IsHighlighted(int row, int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rows_ = 0;
    int columns_ = 0;
    std::int32_t cellWidth_ = 0;
    std::int32_t cellHeight_ = 0;
    PreviewFont font_;
    std::vector<bool> highlighted_;
};

class frmCreateBattlefield : public QDialog {
    Q_OBJECT

public:
    // Builds a battlefield into map through the load pipeline with the
    // settings given, asking and reporting through ui; map and ui must
    // outlive the wizard.
    frmCreateBattlefield(Battlefield& map, UserInterface& ui, LoadSettings settings, QWidget* owner = nullptr);
    ~frmCreateBattlefield() override;

    // One row of the assignment table.
    struct AssignmentRow {
        QLabel* lblMapLabel = nullptr;
        QComboBox* cmbMapAssignment = nullptr;
        QCheckBox* chkMapFlip = nullptr;
        QCheckBox* chkMapMirror = nullptr;
    };

    int CurrentStep() const { return currentStep_; }
    const std::vector<SizeChoice>& SizeChoices() const { return sizeChoices_; }
    // Full paths of the listed files, index for index with lstMapFiles.
    const QStringList& MapFilesFullName() const { return lstMapFilesFullName_; }
    // Rows of the assignment table (row i is AssignmentRows()[i - 1]).
    int AssignmentRowCount() const { return static_cast<int>(rows_.size()); }
    const AssignmentRow& Row(int i) const { return rows_[static_cast<std::size_t>(i - 1)]; }

    // The controls, by their form names.
    QListWidget* lstMapSizes() const { return lstMapSizes_; }
    QListWidget* lstMapFiles() const { return lstMapFiles_; }
    QPushButton* cmdAddFile() const { return cmdAddFile_; }
    QPushButton* cmdRemoveFile() const { return cmdRemoveFile_; }
    QPushButton* cmdBack() const { return cmdBack_; }
    QPushButton* cmdNext() const { return cmdNext_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    QScrollBar* vsbMapAssignments() const { return vsbMapAssignments_; }
    QGroupBox* fraStep(int step) const { return fraStep_[step]; }
    QWidget* fraMapAssignments() const { return fraMapAssignments_; }
    QWidget* fraMapAssignmentsTableHeader() const { return header_; }
    QWidget* picMapAssignments() const { return picMapAssignments_; }
    GridPreview* gridSize() const { return gridSize_; }
    QWidget* picGridBorder() const { return picGridBorder_; }
    QFrame* picGridFrame() const { return picGridFrame_; }

    // Event handlers.
    void lstMapSizes_Click();
    void cmdAddFile_Click();
    void cmdRemoveFile_Click();
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdCancel_Click();
    void cmbMapAssignment_Click(int i);
    void vsbMapAssignments_Change();

    // After a build that failed: the wizard stands on its last step again,
    // every choice as it was, ready to be shown once more.
    void ReturnToLastStep();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void LayOut();
    void CentreGridBorder();
    // The entry actions of the step now in CurrentStep (Next from its step 2 on).
    void EnterStep();
    // Gives the focus to the main control of the step shown.
    void FocusStepContents();
    // Lack of memory while changing steps: back one step and enter it again.
    void RecoverFromLackOfMemory();
    void SizeTable(int areas);
    void FillTable();
    void Finish();
    // The board of each listed file as its header gives it (nothing when it
    // cannot be read: the load will say why).
    std::vector<std::optional<SheetBoard>> ListedBoards() const;
    AssignmentRow CreateRow(int i);
    void DiscardRow(AssignmentRow& row);
    // Area number (from 1) of a row widget, 0 when it is none.
    int AreaOfRowWidget(QObject* widget) const;
    void HighlightArea(int area, bool on);
    int AreasAcross() const;
    int AreasDown() const;

    Battlefield& map_;
    UserInterface& ui_;
    LoadSettings settings_;
    int currentStep_ = 1;
    std::vector<SizeChoice> sizeChoices_;
    QStringList lstMapFilesFullName_;
    std::vector<AssignmentRow> rows_;

    QFrame* picGridFrame_ = nullptr;
    QWidget* picGridBorder_ = nullptr;
    GridPreview* gridSize_ = nullptr;
    QGroupBox* fraStep_[4] = {};
    QLabel* lblStep1Instructions_ = nullptr;
    QLabel* lblStep2Instructions_ = nullptr;
    QLabel* lblStep3Instructions_ = nullptr;
    QListWidget* lstMapSizes_ = nullptr;
    QListWidget* lstMapFiles_ = nullptr;
    QPushButton* cmdAddFile_ = nullptr;
    QPushButton* cmdRemoveFile_ = nullptr;
    QWidget* picMapAssignments_ = nullptr;
    QWidget* header_ = nullptr;
    QLabel* lblArea_ = nullptr;
    QLabel* lblFile_ = nullptr;
    QLabel* imgFlip_ = nullptr;
    QLabel* imgMirror_ = nullptr;
    QWidget* fraMapAssignments_ = nullptr;
    QScrollBar* vsbMapAssignments_ = nullptr;
    QPushButton* cmdBack_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};
