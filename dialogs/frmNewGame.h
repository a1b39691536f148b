#pragma once
// Game > New Game: the players' names, each with a colour (two to start,
// more may be added), and which of them sits at this keyboard. Filled in as
// given, so that Enter starts the game at once.
#include <QtWidgets/QDialog>

#include <cstdint>
#include <vector>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

struct NewGamePlayer {
    QString Name;
    std::uint32_t Color = 0;  // red + 256 green + 65536 blue
};

class frmNewGame : public QDialog {
    Q_OBJECT

public:
    // players: the names and colours to start with (at least two are shown);
    // atKeyboard: the one chosen at first (from 0).
    frmNewGame(const std::vector<NewGamePlayer>& players, int atKeyboard, QWidget* parent = nullptr);

    // The players as entered, names trimmed (an empty name becomes "Player N").
    std::vector<NewGamePlayer> Players() const;
    // The player at this keyboard (from 0).
    int AtKeyboard() const;

    QLineEdit* NameField(int k) const { return rows_.at(static_cast<std::size_t>(k)).Name; }
    QPushButton* AddPlayerButton() const { return cmdAddPlayer_; }
    QComboBox* KeyboardChoice() const { return cboAtKeyboard_; }

    static constexpr int MostPlayers = 16;

private:
    struct Row {
        QLineEdit* Name = nullptr;
        QPushButton* Color = nullptr;
        std::uint32_t ColorValue = 0;
    };
    void AddRow(const NewGamePlayer& player);
    void ShowColor(Row& row);
    void RefreshKeyboardChoice();

    QGridLayout* grid_ = nullptr;
    std::vector<Row> rows_;
    QPushButton* cmdAddPlayer_ = nullptr;
    QComboBox* cboAtKeyboard_ = nullptr;
};

// The colours players get when none is given: red, blue, then others.
std::uint32_t DefaultPlayerColor(int k);
