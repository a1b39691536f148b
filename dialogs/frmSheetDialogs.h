#pragma once
// The two small dialogs of the map-sheet editor: the size and board type of a
// new map sheet, and the four neighbour types a saved sheet accepts.
#include <QtWidgets/QDialog>

#include <array>
#include <string>

class QComboBox;
class QSpinBox;

// The board types a sheet may have, in the order the dialogs offer them.
inline constexpr std::array<const char*, 5> BoardTypes{"normal", "dark", "moonscape", "snowfield", "space"};

// File > New Map Sheet: width 1 to 99 (15 at first), height 1 to 99 (17) and
// the board type (normal at first).
class frmNewMapSheet : public QDialog {
    Q_OBJECT

public:
    explicit frmNewMapSheet(QWidget* parent = nullptr);

    int SheetWidth() const;
    int SheetHeight() const;
    std::string BoardType() const;

    QSpinBox* txtWidth() const { return txtWidth_; }
    QSpinBox* txtHeight() const { return txtHeight_; }
    QComboBox* cmbBoardType() const { return cmbBoardType_; }

private:
    QSpinBox* txtWidth_ = nullptr;
    QSpinBox* txtHeight_ = nullptr;
    QComboBox* cmbBoardType_ = nullptr;
};

// Save Map Sheet As: which board types the sheet accepts above, to its right,
// below and to its left, each the board type at first, each chosen from the
// list of board types and "null" (which accepts only sheets of type null).
class frmNeighbourTypes : public QDialog {
    Q_OBJECT

public:
    explicit frmNeighbourTypes(const std::string& boardType, QWidget* parent = nullptr);

    // Above, right, below, left; lower-cased, an empty entry as the board type.
    std::array<std::string, 4> Accepts() const;
    QComboBox* Side(int k) const { return cmbSides_[static_cast<std::size_t>(k)]; }

private:
    std::string boardType_;
    std::array<QComboBox*, 4> cmbSides_{};
};
