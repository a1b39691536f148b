#include "TableSeat.h"

#include "TableMessage.h"

#include <QDateTime>
#include <QUuid>

namespace {

// Splits text into parts that fit a message, cut between UTF-8 characters.
std::vector<std::string> CutIntoParts(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = std::min(text.size(), at + TableMessageMaxPayload);
        while (end < text.size() && end > at && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        parts.push_back(text.substr(at, end - at));
        at = end;
    }
    if (parts.empty()) parts.emplace_back();
    return parts;
}

// A step line and its check value: "LINE #CHECK".
bool SplitStep(const std::string& payload, std::string& line, std::string& check) {
    const std::size_t mark = payload.rfind(" #");
    if (mark == std::string::npos) return false;
    line = payload.substr(0, mark);
    check = payload.substr(mark + 2);
    return !check.empty() && check.size() <= 64;
}

QString Text(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

TableSeat::TableSeat(QObject* parent) : QObject(parent), map_(std::make_unique<Battlefield>()) {
    connect(&connection_, &TableConnection::StateChanged, this, [this](TableConnection::State state) {
        if (state == TableConnection::State::Joined) OnJoined();
    });
    connect(&connection_, &TableConnection::MessageReceived, this,
            [this](const QString& nick, const QString& body, bool) { OnMessage(nick, body); });
}

void TableSeat::Restart() {
    record_ = GameRecord();
    map_ = std::make_unique<Battlefield>();
    hasGame_ = false;
    check_.clear();
    chain_.clear();
    chairs_.clear();
    waiting_.clear();
    inFlight_.clear();
    partial_.clear();
    heard_.clear();
    hosting_ = false;
    lastPosted_ = lastAsked_ = 0;
}

void TableSeat::Host(const TableAccount& account, const TableRoom& room, const GameRecord& game, int player) {
    Restart();
    auto map = std::make_unique<Battlefield>();
    std::string why;
    if (ReplayGame(game, game.Steps.size(), *map, why)) Adopt(game, std::move(map));
    else
        emit Notice(tr("The game does not replay: %1").arg(Text(why)));
    player_ = player;
    hosting_ = true;
    connection_.Open(account, room);
}

void TableSeat::Join(const TableAccount& account, const TableRoom& room, int player) {
    Restart();
    player_ = player;
    connection_.Open(account, room);
}

void TableSeat::Leave() { connection_.Close(); }

void TableSeat::Post(const TableMessage& message) { connection_.Send(Text(WriteTableMessage(message))); }

void TableSeat::OnJoined() {
    if (player_ > 0) {
        TableMessage seat;
        seat.Kind = TableMessageKind::Seat;
        seat.Part = static_cast<std::uint32_t>(player_);
        Post(seat);
    }
    if (hosting_ && hasGame_ && lastPosted_ == 0) PostGame();
    if (!hasGame_) AskForGame();
}

void TableSeat::AskForGame() {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - lastAsked_ < 2000) return;
    lastAsked_ = now;
    TableMessage request;
    request.Kind = TableMessageKind::GameRequest;
    Post(request);
}

void TableSeat::PostGame() {
    lastPosted_ = QDateTime::currentMSecsSinceEpoch();
    const std::vector<std::string> parts = CutIntoParts(GameText());
    const std::string id = QUuid::createUuid().toString(QUuid::Id128).left(16).toStdString();
    for (std::size_t k = 0; k < parts.size(); ++k) {
        TableMessage message;
        message.Kind = TableMessageKind::GamePart;
        message.GameId = id;
        message.Part = static_cast<std::uint32_t>(k + 1);
        message.Parts = static_cast<std::uint32_t>(parts.size());
        message.Payload = parts[k];
        Post(message);
    }
}

bool TableSeat::MakeStep(const GameStep& step) {
    if (!hasGame_ || player_ <= 0) return false;
    waiting_.push_back(step);
    if (inFlight_.empty()) SendNextStep();
    return true;
}

// Sends the first waiting step of this seat's, after the last step made.
void TableSeat::SendNextStep() {
    if (waiting_.empty() || !inFlight_.empty()) return;
    GameRecord next = record_;
    next.Append(waiting_.front());
    waiting_.pop_front();
    const std::string line = StepLine(next.Steps.size(), next.Steps.back());
    inFlight_ = NextCheck(check_, line);
    TableMessage message;
    message.Kind = TableMessageKind::Step;
    message.Check = check_;
    message.Payload = line + " #" + inFlight_;
    Post(message);
}

void TableSeat::Say(const QString& line) {
    TableMessage message;
    message.Kind = TableMessageKind::Chat;
    message.Payload = line.simplified().toStdString();
    Post(message);
}

void TableSeat::ShowRuler(const QString& from, const QString& to) {
    TableMessage message;
    message.Kind = TableMessageKind::Ruler;
    message.From = from.toStdString();
    message.To = to.toStdString();
    Post(message);
}

void TableSeat::OnMessage(const QString& nick, const QString& body) {
    std::string reason;
    const std::optional<TableMessage> message = ReadTableMessage(body.toStdString(), &reason);
    if (!message) {
        emit Notice(tr("Passed over a message from %1: %2.").arg(nick, Text(reason)));
        return;
    }
    switch (message->Kind) {
    case TableMessageKind::Step: OnStep(nick, message->Check, message->Payload); break;
    case TableMessageKind::GamePart:
        OnGamePart(nick, message->GameId, message->Part, message->Parts, message->Payload);
        break;
    case TableMessageKind::GameRequest:
        if (nick == connection_.Nick()) break;
        // The newcomer learns who holds which chair from the seats themselves.
        if (player_ > 0 && chairs_.value(player_) == connection_.Nick()) {
            TableMessage seat;
            seat.Kind = TableMessageKind::Seat;
            seat.Part = static_cast<std::uint32_t>(player_);
            Post(seat);
        }
        // Any seat holding the game answers; not twice within a few seconds.
        if (hasGame_ && QDateTime::currentMSecsSinceEpoch() - lastPosted_ > 3000) PostGame();
        break;
    case TableMessageKind::Seat: {
        const int player = static_cast<int>(message->Part);
        if (hasGame_ && static_cast<std::size_t>(player) > record_.Players.size()) {
            emit Notice(tr("%1 asked for the chair of player %2, who is not in the game.").arg(nick).arg(player));
            break;
        }
        // The first to take a chair keeps it; a seat takes one chair.
        if (chairs_.contains(player) && chairs_.value(player) != nick) {
            emit Notice(tr("%1 asked for the chair of player %2, which %3 holds.")
                            .arg(nick)
                            .arg(player)
                            .arg(chairs_.value(player)));
            break;
        }
        for (auto it = chairs_.begin(); it != chairs_.end();)
            it = it.value() == nick ? chairs_.erase(it) : std::next(it);
        chairs_.insert(player, nick);
        emit ChairsChanged();
        break;
    }
    case TableMessageKind::Chat: emit ChatReceived(nick, Text(message->Payload)); break;
    case TableMessageKind::Ruler: emit RulerShown(nick, Text(message->From), Text(message->To)); break;
    case TableMessageKind::Refused: break;
    }
}

void TableSeat::OnStep(const QString& nick, const std::string& previous, const std::string& payload) {
    auto keep = [&] {
        heard_.push_back({nick, previous, payload});
        if (heard_.size() > HeardStepsKept) heard_.pop_front();
    };
    if (!hasGame_) return keep();  // made when a game that leads up to it comes
    std::string line, check;
    const bool mine = nick == connection_.Nick();
    auto passOver = [&](const QString& why) {
        emit Notice(tr("Passed over a step from %1: %2.").arg(nick, why));
        if (mine && check == inFlight_) {
            // The steps this seat made after it were made on top of it: they
            // go too, and the player makes them again on the table's game.
            inFlight_.clear();
            waiting_.clear();
            emit StepRefused(why);
        }
    };
    if (!SplitStep(payload, line, check)) return passOver(tr("it has no check value"));
    if (chain_.count(check)) return;  // made already (heard again on rejoining)
    if (!chairs_.values().contains(nick)) return passOver(tr("%1 holds no chair").arg(nick));
    if (previous != check_ && !chain_.count(previous)) {
        // It follows a step this seat has not heard: it is behind the room.
        keep();
        AskForGame();
        return;
    }
    if (previous != check_) return passOver(tr("another step came first"));
    if (NextCheck(check_, line) != check) return passOver(tr("its check value is wrong"));
    GameStep step;
    std::string why;
    if (!ReadNextStep(record_, line, step, why)) return passOver(Text(why));
    if (!ApplyStep(*map_, step, why)) return passOver(Text(why));
    record_.Steps.push_back(std::move(step));
    check_ = check;
    chain_.insert(check);
    emit StepMade(static_cast<int>(record_.Steps.size()), nick);
    if (mine && check == inFlight_) {
        inFlight_.clear();
        SendNextStep();
    }
}

void TableSeat::OnGamePart(const QString& nick, const std::string& id, std::uint32_t part, std::uint32_t parts,
                           std::string payload) {
    if (partial_.size() > 8 && !partial_.count(id)) partial_.erase(partial_.begin());
    PartialGame& game = partial_[id];
    if (game.Parts.empty()) {
        game.From = nick;
        game.Parts.resize(parts);
    }
    if (game.From != nick || game.Parts.size() != parts || !game.Parts[part - 1].empty()) return;
    game.Bytes += payload.size();
    if (game.Bytes > LargestGameBytes) {
        partial_.erase(id);
        emit Notice(tr("Passed over a game from %1: it is larger than %2 MB.").arg(nick).arg(LargestGameBytes >> 20));
        return;
    }
    game.Parts[part - 1] = std::move(payload);
    if (++game.Received < parts) return;
    std::string text;
    for (const std::string& piece : game.Parts) text += piece;
    partial_.erase(id);
    auto map = std::make_unique<Battlefield>();
    GameFileRead read = ReadGameFile(text, *map);
    if (!read.Problems.empty() || !read.StartLoaded) {
        emit Notice(tr("Passed over a game from %1: %2")
                        .arg(nick, read.Problems.empty() ? QString() : Text(read.Problems.front())));
        return;
    }
    // A seat without the game takes it; one with a game only a longer game
    // that holds its own last step (it caught up on steps it missed).
    if (hasGame_) {
        if (read.Record.Steps.size() <= record_.Steps.size()) return;
        GameRecord prefix = read.Record;
        prefix.Steps.resize(record_.Steps.size());
        if (LastCheck(prefix) != check_) return;
    }
    Adopt(read.Record, std::move(map));
    emit GameReceived();
    // The steps heard meanwhile, in the room's order: those the game holds
    // are known, the rest follow it.
    std::deque<HeardStep> heard;
    heard.swap(heard_);
    for (const HeardStep& step : heard) OnStep(step.Nick, step.Previous, step.Payload);
}

void TableSeat::Adopt(const GameRecord& record, std::unique_ptr<Battlefield> map) {
    record_ = record;
    map_ = std::move(map);
    hasGame_ = true;
    chain_.clear();
    GameRecord walk = record_;
    walk.Steps.clear();
    chain_.insert(LastCheck(walk));
    std::string check = LastCheck(walk);
    for (std::size_t k = 0; k < record_.Steps.size(); ++k) {
        check = NextCheck(check, StepLine(k + 1, record_.Steps[k]));
        chain_.insert(check);
    }
    check_ = check;
}
