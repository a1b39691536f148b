/*
 * Keeps the game shown in the window in step with the record a TableSeat holds, and shows the
 * table's chat, log, players and measurements. The constructor builds the dock's panel and
 * connects the seat's signals; Host or Join then starts the seat. Local changes enter through
 * LocalRecordChanged, which sends the steps beyond sent_, and the table's steps come back through
 * StepMade. Where the two records disagree, Adopt puts the seat's record in the window. Others'
 * measurements wait in rulers_, which an overlay callback reads whenever the map is painted.
 */
#include "TableLink.h"

#include "GameSession.h"
#include "HexMeasure.h"
#include "MapView.h"
#include "frmMap.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace {

// The record's first `steps` steps lead to the same check value as other's whole record.
bool Leads(const GameRecord& record, std::size_t steps, const GameRecord& other) {
    // Compared first, so that a record that cannot match is turned away before it is copied.
    if (record.Steps.size() < steps || record.StartText != other.StartText || record.Players != other.Players)
        return false;
    GameRecord prefix = record;
    // LastCheck takes a whole record, so the copy is cut to length: with 5 steps here and 3 in
    // other, steps = 3 compares the states after the third step.
    prefix.Steps.resize(steps);
    return LastCheck(prefix) == LastCheck(other);
}

// The overlay of the map the rulers of others are drawn in.
const QString kRulerOverlay = QStringLiteral("TableRulers");

// Colours for the rulers of seats without a chair (and so without a
// player's colour), told apart by the seat's name.
constexpr QRgb kWatcherColours[] = {0x2ca02c, 0x9467bd, 0x17becf, 0xe377c2, 0xbcbd22, 0x8c564b};

}  // namespace

TableLink::TableLink(frmMap& window) : QObject(&window), window_(window) {
    // The window's Table dock, in the place the remembered layout gave it.
    dock_ = window.TableDock();
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(tr("At the table:")));
    players_ = new QListWidget;
    players_->setAccessibleName(tr("Players at the table"));
    players_->setMaximumHeight(120);
    layout->addWidget(players_);
    log_ = new QPlainTextEdit;
    log_->setReadOnly(true);
    log_->setAccessibleName(tr("The table's log"));
    log_->setMaximumBlockCount(5000);
    layout->addWidget(log_, 1);
    chat_ = new QLineEdit;
    chat_->setPlaceholderText(tr("Say something to the table, then Enter"));
    chat_->setAccessibleName(tr("Chat"));
    chat_->setMaxLength(1000);
    layout->addWidget(chat_);
    showRulers_ = new QCheckBox(tr("Show my &measurements to the table"));
    showRulers_->setChecked(true);
    layout->addWidget(showRulers_);
    dock_->setWidget(panel);
    // The 260-pixel width is only for a window without a remembered layout; a restored one keeps
    // its own width.
    if (!window.LayoutRestored()) window.resizeDocks({dock_}, {260}, Qt::Horizontal);

    connect(chat_, &QLineEdit::returnPressed, this, [this] {
        // A line of blanks is not sent and stays in the box; other text goes out untrimmed.
        if (chat_->text().trimmed().isEmpty()) return;
        seat_.Say(chat_->text());
        chat_->clear();
    });
    connect(&seat_, &TableSeat::ChatReceived, this,
            [this](const QString& nick, const QString& line) { Log(nick + QStringLiteral(": ") + line); });
    connect(&seat_, &TableSeat::RulerShown, this, &TableLink::RulerShown);
    connect(&seat_, &TableSeat::Notice, this, [this](const QString& line) { Log(line); });
    connect(&seat_, &TableSeat::GameReceived, this, [this] {
        Log(tr("The table's game came: %1 steps.").arg(seat_.Record().Steps.size()));
        Adopt({});
    });
    connect(&seat_, &TableSeat::StepMade, this, [this](int number, const QString& nick) {
        GameSession* game = window_.Game();
        // number counts from 1 and includes this step. If the game shown already begins with the
        // table's record, it is left alone, so local steps still on their way survive: with 5
        // steps shown and sent, the table's third leaves sent_ at 5. Otherwise the table's game
        // replaces it.
        if (game && Leads(game->Record, static_cast<std::size_t>(number), seat_.Record()))
            sent_ = std::max(sent_, static_cast<std::size_t>(number));
        else
            Adopt({});
        // Fetched again because Adopt may have put another game in the window.
        game = window_.Game();
        const auto k = static_cast<std::size_t>(number) - 1;
        if (game && k < game->Descriptions.size())
            Log(QStringLiteral("%1: %2").arg(nick, QString::fromStdString(game->Descriptions[k])));
    });
    connect(&seat_, &TableSeat::StepRefused, this, [this](const QString& why) {
        // Adopting also drops any local steps made after the refused one, since the table's record
        // holds none of them.
        Adopt(tr("Your step was not made (%1): the table's game is shown. Make it again if it still fits.").arg(why));
    });
    connect(&seat_.Connection(), &TableConnection::StateChanged, this,
            [this](TableConnection::State state, const QString& reason) {
                switch (state) {
                case TableConnection::State::Joined: Log(tr("At the table.")); break;
                case TableConnection::State::Waiting:
                    Log(tr("Away from the table: %1 Trying again.").arg(reason));
                    window_.SetStatus(tr("Away from the table: %1").arg(reason).toStdString());
                    break;
                case TableConnection::State::Offline: Log(tr("Left the table.")); break;
                case TableConnection::State::Connecting: break;
                }
                // Rebuilt for each state, including Connecting, which adds no line to the log.
                RefreshPlayers();
            });
    connect(&seat_.Connection(), &TableConnection::OccupantsChanged, this, [this] {
        RefreshPlayers();
        RefreshRulers();
    });
    connect(&seat_, &TableSeat::ChairsChanged, this, [this] {
        RefreshPlayers();
        // Taking or leaving a chair can change the colour and name a seat's ruler is drawn with.
        RefreshRulers();
    });
    view_ = window.View();
    if (view_) {
        // The callback captures this and reads rulers_ at each painting, so a changed ruler needs
        // only a repaint, and the destructor must take the callback out again.
        view_->SetOverlay(kRulerOverlay, [this](QPainter& painter, QPoint origin, const RenderSettings& settings) {
            for (const auto& [nick, ruler] : rulers_) PaintRuler(painter, origin, settings, window_.Map(), ruler.Shown);
        });
    }
    connect(&seat_.Connection(), &TableConnection::Refused, this, [this](const QString& reason) {
        Log(tr("The table refused this seat: %1").arg(reason));
        window_.SetStatus(tr("The table refused this seat: %1").arg(reason).toStdString());
    });
}

TableLink::~TableLink() {
    // view_ is a QPointer, so it reads as null if the map view was destroyed first.
    if (view_) view_->SetOverlay(kRulerOverlay, {});
    // Done before the panel is deleted: the seat's signals are still connected, and their handlers
    // write to log_ and players_.
    seat_.Leave();
    // The panel goes; the dock stays in the window for the next table.
    if (QWidget* panel = dock_->widget()) {
        dock_->setWidget(nullptr);
        delete panel;
    }
}

void TableLink::Host(const TableAccount& account, const TableRoom& room, const GameRecord& game, int player) {
    player_ = player;
    // Keeps what stands before the '@'. Without one, indexOf gives -1 and left(-1) returns the
    // whole text.
    room_ = room.Jid.left(room.Jid.indexOf(u'@')).toStdString();
    // The steps of a hosted game reach the table with the game itself, so LocalRecordChanged must
    // not send them one by one.
    sent_ = game.Steps.size();
    seat_.Host(account, room, game, player);
    dock_->show();
}

void TableLink::Join(const TableAccount& account, const TableRoom& room, int player) {
    player_ = player;
    room_ = room.Jid.left(room.Jid.indexOf(u'@')).toStdString();
    // Nothing is shared until the table's game arrives; Adopt then sets the count.
    sent_ = 0;
    seat_.Join(account, room, player);
    dock_->show();
}

void TableLink::LocalRecordChanged() {
    GameSession* game = window_.Game();
    // While Adopt replaces the game, a changed record is not a step made here and must not go back
    // to the table.
    if (adopting_ || !game || !seat_.HasGame()) return;
    const GameRecord& shared = seat_.Record();
    const std::size_t held = shared.Steps.size();
    if (!Leads(game->Record, held, shared)) {
        // Taken back below what the table holds, or another game altogether.
        Adopt(tr("Steps made at a table stay: the table's game is shown."));
        return;
    }
    // A player number of 0 or less is a watcher's; the extra steps vanish when the table's game is
    // adopted.
    if (player_ <= 0 && game->Record.Steps.size() > held) {
        Adopt(tr("You watch this table: only players with a chair make steps."));
        return;
    }
    // Starts after the steps already sent, even those the table has not yet returned: with held =
    // 3, sent_ = 4 and 6 steps in the game, it sends indexes 4 and 5, and sent_ becomes 6.
    for (std::size_t k = std::max(sent_, held); k < game->Record.Steps.size(); ++k) seat_.MakeStep(game->Record.Steps[k]);
    sent_ = std::max(sent_, game->Record.Steps.size());
}

void TableLink::Adopt(const QString& status) {
    adopting_ = true;
    window_.AdoptTableGame(seat_.GameText(), player_, room_);
    adopting_ = false;
    // This may lower sent_: steps sent but not in the table's record are no longer in the game
    // shown either.
    sent_ = seat_.Record().Steps.size();
    // Player names, ruler colours and hexes depend on the game, so both are refreshed after it has
    // changed.
    RefreshPlayers();
    RefreshRulers();
    if (!status.isEmpty()) {
        Log(status);
        window_.SetStatus(status.toStdString());
    }
}

void TableLink::Measured(const std::string& from, const std::string& to) {
    // The box governs only what this seat sends; others' rulers are drawn either way.
    if (!showRulers_->isChecked()) return;
    seat_.ShowRuler(QString::fromStdString(from), QString::fromStdString(to));
}

void TableLink::Log(const QString& line) { log_->appendPlainText(line); }

QString TableLink::LogText() const { return log_->toPlainText(); }

void TableLink::RefreshPlayers() {
    players_->clear();
    const QMap<int, QString> chairs = seat_.Chairs();
    for (const QString& nick : seat_.Connection().Occupants()) {
        // Chairs runs from chair to name, so this looks it up backwards; 0 means the seat has no
        // chair.
        const int chair = chairs.key(nick, 0);
        QString text = nick;
        if (chair > 0) {
            // Before the game arrives there are no names to read, so chair 2 is listed as "player
            // 2".
            const std::string name = seat_.HasGame() ? seat_.Record().PlayerName(chair) : std::string();
            text += tr(": plays %1")
                        .arg(QString::fromStdString(name.empty() ? tr("player %1").arg(chair).toStdString() : name));
        } else {
            text += tr(": watches");
        }
        players_->addItem(text);
    }
}

void TableLink::RulerShown(const QString& nick, const QString& from, const QString& to) {
    Log(tr("%1 measures from %2 to %3.").arg(nick, from, to));
    // One's own measurement was seen while it was taken.
    if (nick == seat_.Connection().Nick()) return;
    OthersRuler ruler{from, to, {}};
    // Placed in a local first, so labels that fail leave the seat's earlier ruler on the map.
    if (!PlaceRuler(nick, ruler)) {
        Log(tr("Passed over a ruler from %1: no hex of this battlefield has those labels.").arg(nick));
        return;
    }
    rulers_[nick] = std::move(ruler);  // a seat's new measurement replaces its last
    RulersChanged();
}

// The hexes, colour and name of a ruler on the battlefield shown; false
// when its labels name no hexes of it.
bool TableLink::PlaceRuler(const QString& nick, OthersRuler& ruler) const {
    const Battlefield& m = window_.Map();
    const std::optional<HexCoord> from = HexFromLabel(m, ruler.From.toStdString());
    const std::optional<HexCoord> to = HexFromLabel(m, ruler.To.toStdString());
    // Returns before Shown is touched, so a failed ruler keeps its labels and nothing else.
    if (!from || !to) return false;
    ruler.Shown.Hexes = MeasureHexes(m, *from, *to).Path;
    const int chair = seat_.Chairs().key(nick, 0);
    const GameSession* game = window_.Game();
    // Chairs count from 1 and Players from 0: chair 2 reads Players[1]. A chair beyond the list is
    // drawn like a watcher's.
    if (chair > 0 && game && static_cast<std::size_t>(chair) <= game->Record.Players.size()) {
        const GamePlayer& player = game->Record.Players[static_cast<std::size_t>(chair) - 1];
        // Color holds red in its lowest byte, then green, then blue: 0xFF8040 gives red 64, green
        // 128, blue 255.
        ruler.Shown.Colour = QColor(static_cast<int>(player.Color & 0xFF), static_cast<int>((player.Color >> 8) & 0xFF),
                                    static_cast<int>((player.Color >> 16) & 0xFF));
        ruler.Shown.Label = QString::fromStdString(player.Name.empty() ? nick.toStdString() : player.Name);
    } else {
        // The name's hash keeps a seat's colour the same at each refresh; with six colours, two
        // seats may share one.
        ruler.Shown.Colour = QColor(kWatcherColours[qHash(nick) % std::size(kWatcherColours)]);
        ruler.Shown.Label = nick;
    }
    return true;
}

void TableLink::RefreshRulers() {
    const QStringList here = seat_.Connection().Occupants();
    bool changed = false;
    for (auto it = rulers_.begin(); it != rulers_.end();) {
        // Worked out afresh from the labels, because the hexes found earlier may belong to another
        // battlefield.
        OthersRuler placed{it->second.From, it->second.To, {}};
        if (!here.contains(it->first) || !PlaceRuler(it->first, placed)) {
            // erase returns the next entry, so the loop steps forward only for rulers that stay.
            it = rulers_.erase(it);
            changed = true;
            continue;
        }
        // Compared so that the map is repainted only when something drawn has changed.
        if (placed.Shown.Hexes != it->second.Shown.Hexes || placed.Shown.Colour != it->second.Shown.Colour ||
            placed.Shown.Label != it->second.Shown.Label) {
            it->second = std::move(placed);
            changed = true;
        }
        ++it;
    }
    if (changed) RulersChanged();
}

void TableLink::RulersChanged() {
    if (view_) view_->OverlayChanged();
}
