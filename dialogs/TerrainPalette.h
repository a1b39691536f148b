#pragma once
// The terrain palette of the map-sheet editor: one button per tool, each
// showing the tool's picture on the board's colour. Below them stand the
// chosen tool's own settings, and only its own: strength, colour and side for
// gravity-well arrows, the part for atmosphere, how the mouse buttons work
// for elevation, the brush size of the whole-hex tools, the eraser and
// elevation, what Fill pours. Every tool has a one-key shortcut, listed in
// its tooltip.
#include "SheetTools.h"

#include <QtWidgets/QWidget>

#include <vector>

struct Battlefield;
class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QComboBox;
class QLabel;
class QSpinBox;

class TerrainPalette : public QWidget {
    Q_OBJECT

public:
    explicit TerrainPalette(const Battlefield& battlefield, QWidget* parent = nullptr);

    // The board changed (a load): the pictures are drawn again on its colour.
    void BoardChanged();

    SheetTool Tool() const;
    // The tool's name as the status line shows it: "Heavy Woods", "Gravity Well 12 red, side 3".
    QString ToolName() const;
    // Chooses the tool whose key this is (P, W, H, ...; any letter case);
    // false when no tool has it.
    bool ChooseByKey(int key);
    void ChoosePointer();
    // Chooses the tool with the settings given (a picked hex's terrain);
    // false when the palette has no such tool or setting.
    bool ChooseTool(const SheetTool& tool);

    // The brush of the whole-hex tools, the eraser and elevation (1 to 5);
    // step -1 or +1 makes it smaller or larger, within those sizes.
    int BrushSize() const;
    void ChangeBrushSize(int step);
    static bool UsesBrush(ToolKind kind);
    // The name of the terrain Fill pours ("Water").
    QString FillTerrainName() const;

    // The buttons, in palette order, for tests.
    QAbstractButton* Button(int k) const;
    int ButtonCount() const;
    QSpinBox* ArrowStrength() const { return spnStrength_; }
    QComboBox* ArrowColour() const { return cmbColour_; }
    QComboBox* ArrowSide() const { return cmbSide_; }
    QComboBox* AtmospherePart() const { return cmbAtmosphere_; }
    // The settings of the gravity well, of atmosphere and of elevation.
    QWidget* ArrowOptions() const { return arrowOptions_; }
    QWidget* AtmosphereOptions() const { return atmosphereOptions_; }
    QWidget* BrushOptions() const { return brushOptions_; }
    QSpinBox* BrushSizeBox() const { return spnBrushSize_; }
    QLabel* FillHint() const { return fillHint_; }
    QWidget* ElevationHint() const;

    // The buttons stand in as many columns as fit in width (at least one);
    // the width that many columns need, margins included.
    void FitWidth(int width);
    int WidthForColumns(int columns) const;
    int Columns() const { return columns_; }

signals:
    void ToolChosen();

private:
    void Choose(int k);
    void ShowToolOptions();
    void PlaceButtons(int columns);

    const Battlefield& map_;
    QButtonGroup* buttons_ = nullptr;
    QGridLayout* grid_ = nullptr;
    int columns_ = 0;
    std::vector<QAbstractButton*> buttonList_;
    int current_ = 0;
    QSpinBox* spnStrength_ = nullptr;
    QComboBox* cmbColour_ = nullptr;
    QComboBox* cmbSide_ = nullptr;
    QComboBox* cmbAtmosphere_ = nullptr;
    QWidget* arrowOptions_ = nullptr;
    QWidget* atmosphereOptions_ = nullptr;
    QLabel* elevationHint_ = nullptr;
    QWidget* brushOptions_ = nullptr;
    QSpinBox* spnBrushSize_ = nullptr;
    QLabel* fillHint_ = nullptr;
    QLabel* selectHint_ = nullptr;
    QLabel* pickHint_ = nullptr;
    int fillWith_ = 1;  // the terrain tool Fill pours: the one chosen last, water to start
};

// The palette's tools with their keys, as the README lists them: "P Pointer", ...
std::vector<QString> PaletteKeyList();
