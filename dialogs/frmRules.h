#pragma once
// Game > Rules...: the rules the game is played by, edited in a table of
// terrain classes (what entering a hex of the class costs, whether it can be
// entered at all, how high its terrain stands and what looking through it
// costs) and the numbers that do not depend on the terrain. Load... and
// Save As... read and write rules files; OK hands the rules to the game.

#include "GameRules.h"

#include <QtWidgets/QDialog>

#include <string>
#include <vector>

class QSpinBox;
class QTableWidget;
class UserInterface;

class frmRules : public QDialog {
    Q_OBJECT

public:
    // rules: as they stand; classes: the terrain classes to list (those of
    // the battlefield), beside the program's own and those the rules name.
    // ui asks for files and tells what went wrong.
    frmRules(const GameRules& rules, const std::vector<std::string>& classes, UserInterface& ui,
             QWidget* parent = nullptr);

    // The rules as the dialog shows them.
    GameRules Rules() const;
    // Shows these rules.
    void SetRules(const GameRules& rules);

    // Reads a rules file into the dialog; the reason when it cannot (the dialog is unchanged then).
    QString LoadFrom(const std::string& path);
    // Writes the rules shown into a file; the reason when it cannot.
    QString SaveTo(const std::string& path) const;

    // The parts, for tests.
    QTableWidget* Table() const { return tblClasses_; }
    QSpinBox* Number(const char* key) const;

    // The table's columns.
    enum Column { ClassColumn, EnterColumn, ImpassableColumn, HeightColumn, CostColumn, ColumnCount };

private:
    void cmdLoad_Click();
    void cmdSave_Click();
    // Adds the row of a class unless it is there; its row.
    int AddClass(const std::string& terrainClass);
    int RowOf(const std::string& terrainClass) const;
    QSpinBox* CellSpin(int row, int column) const;

    UserInterface& ui_;
    QTableWidget* tblClasses_ = nullptr;
    struct NumberBox {
        const char* Key;
        QSpinBox* Box;
    };
    std::vector<NumberBox> numbers_;
};

// The terrain classes of a battlefield's hexes, in the order first met row by row.
std::vector<std::string> BattlefieldTerrainClasses(const struct Battlefield& battlefield);
