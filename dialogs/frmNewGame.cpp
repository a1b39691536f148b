/*
 * Asks for the players of a new game and for the one at this keyboard. Each player is a row of a
 * name box and a colour button; the rows are kept in moving order and are never removed, so a
 * row's number stays valid for its handlers. The keyboard list mirrors the names: a change to a
 * name, or a new row, rebuilds it through Players. The constructor adds the first rows before that
 * list exists, fills it afterwards and only then selects the starting entry. The caller reads
 * Players and AtKeyboard for the result.
 */
#include "frmNewGame.h"

#include "AccessibleNames.h"
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Red is in the lowest byte, then green, then blue: 200 is a dark red, and 13107200 (200 * 65536)
// is the same strength of blue.
QColor ToQColor(std::uint32_t color) {
    return QColor(static_cast<int>(color & 255), static_cast<int>((color >> 8) & 255), static_cast<int>((color >> 16) & 255));
}

std::uint32_t FromQColor(const QColor& color) {
    return static_cast<std::uint32_t>(color.red()) + 256u * static_cast<std::uint32_t>(color.green()) +
           65536u * static_cast<std::uint32_t>(color.blue());
}

}  // namespace

std::uint32_t DefaultPlayerColor(int k) {
    static constexpr std::uint32_t kColors[] = {200, 13107200, 32768, 52428, 8388736, 32896, 4210752, 33023};
    // The table repeats after its eight colours, so player index 8 gets 200 again, like index 0.
    return kColors[static_cast<std::size_t>(k) % std::size(kColors)];
}

frmNewGame::frmNewGame(const std::vector<NewGamePlayer>& players, int atKeyboard, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("New Game"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Players, in the order they move:")));
    grid_ = new QGridLayout;
    layout->addLayout(grid_);
    for (std::size_t k = 0; k < players.size() && k < MostPlayers; ++k) AddRow(players[k]);
    // Fills up to two rows: with one player given, the second becomes "Player 2" in colour
    // 13107200.
    while (rows_.size() < 2) {
        const int k = static_cast<int>(rows_.size());
        AddRow({tr("Player %1").arg(k + 1), DefaultPlayerColor(k)});
    }
    cmdAddPlayer_ = new QPushButton(tr("Add &Player"));
    cmdAddPlayer_->setAutoDefault(false);
    layout->addWidget(cmdAddPlayer_, 0, Qt::AlignLeft);
    connect(cmdAddPlayer_, &QPushButton::clicked, this, [this] {
        const int k = static_cast<int>(rows_.size());
        AddRow({tr("Player %1").arg(k + 1), DefaultPlayerColor(k)});
        // A new name box gets its text before its change handler is connected, so adding a row
        // does not refresh the list by itself.
        RefreshKeyboardChoice();
        rows_.back().Name->setFocus();
        rows_.back().Name->selectAll();
    });

    auto* keyboard = new QHBoxLayout;
    auto* keyboardLabel = new QLabel(tr("At this &keyboard:"));
    cboAtKeyboard_ = new QComboBox;
    keyboardLabel->setBuddy(cboAtKeyboard_);
    keyboard->addWidget(keyboardLabel);
    keyboard->addWidget(cboAtKeyboard_, 1);
    layout->addLayout(keyboard);
    RefreshKeyboardChoice();
    // An index out of range is brought to the nearest row: 5 with two rows selects entry 1.
    cboAtKeyboard_->setCurrentIndex(std::clamp(atKeyboard, 0, static_cast<int>(rows_.size()) - 1));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Start"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    rows_.front().Name->setFocus();
    NameControls(*this);
}

void frmNewGame::AddRow(const NewGamePlayer& player) {
    if (rows_.size() >= MostPlayers) return;
    Row row;
    const int k = static_cast<int>(rows_.size());
    row.Name = new QLineEdit(player.Name);
    row.Name->setMaxLength(60);
    row.Color = new QPushButton;
    row.Color->setAutoDefault(false);
    row.Color->setToolTip(tr("Colour of player %1").arg(k + 1));
    row.Color->setFixedWidth(48);
    row.ColorValue = player.Color;
    auto* label = new QLabel(QStringLiteral("&%1.").arg(k + 1));
    label->setBuddy(row.Name);
    grid_->addWidget(label, k, 0);
    grid_->addWidget(row.Name, k, 1);
    grid_->addWidget(row.Color, k, 2);
    rows_.push_back(row);
    ShowColor(rows_.back());
    connect(row.Name, &QLineEdit::textChanged, this, [this] { RefreshKeyboardChoice(); });
    connect(row.Color, &QPushButton::clicked, this, [this, k] {
        // The row is looked up by number at each click. A reference taken when the row was added
        // could dangle, because adding further rows may move the vector's elements.
        Row& chosen = rows_[static_cast<std::size_t>(k)];
        const QColor color = QColorDialog::getColor(ToQColor(chosen.ColorValue), this, tr("Player Colour"));
        // Cancelling the colour choice gives an invalid colour, and the row then keeps its old
        // one.
        if (!color.isValid()) return;
        chosen.ColorValue = FromQColor(color);
        ShowColor(chosen);
    });
    if (rows_.size() >= MostPlayers && cmdAddPlayer_) cmdAddPlayer_->setEnabled(false);
    NameControls(*this);
}

void frmNewGame::ShowColor(Row& row) {
    row.Color->setStyleSheet(QStringLiteral("background-color: %1").arg(ToQColor(row.ColorValue).name()));
}

void frmNewGame::RefreshKeyboardChoice() {
    if (!cboAtKeyboard_) return;
    // Clearing the list loses its selection, so the index is kept and set again. It is -1 on the
    // first call, when the list is still empty, which the lower limit of 0 turns into the first
    // player.
    const int current = cboAtKeyboard_->currentIndex();
    const std::vector<NewGamePlayer> players = Players();
    cboAtKeyboard_->blockSignals(true);
    cboAtKeyboard_->clear();
    for (const NewGamePlayer& player : players) cboAtKeyboard_->addItem(player.Name);
    cboAtKeyboard_->setCurrentIndex(std::max(current, 0));
    cboAtKeyboard_->blockSignals(false);
}

std::vector<NewGamePlayer> frmNewGame::Players() const {
    std::vector<NewGamePlayer> players;
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        // Runs of spaces inside the name shrink to one as well, so "  Ann   Lee " gives "Ann Lee".
        QString name = rows_[k].Name->text().simplified();
        if (name.isEmpty()) name = tr("Player %1").arg(k + 1);
        players.push_back({name, rows_[k].ColorValue});
    }
    return players;
}

int frmNewGame::AtKeyboard() const { return std::max(cboAtKeyboard_->currentIndex(), 0); }
