/*
 * Keeps one seat's copy of a shared game equal to the room's. Host or Join clears the state and
 * opens the connection; joining claims a chair and posts or asks for the game. A step is not
 * applied when it is made: it goes to the room and takes effect in OnStep when the room sends it
 * back, so the room's order decides. Steps are linked by check values, each worked out from the
 * one before, with check_ as the last and chain_ as the set of those known. Whole games travel as
 * an uploaded file's address or in parts, and both ways end in TakeGame, then Adopt.
 */
#include "TableSeat.h"

#include "TableMessage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUuid>

namespace {

// Splits text into parts that fit a message, cut between UTF-8 characters.
std::vector<std::string> CutIntoParts(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at < text.size()) {
        // A cut that would land on a continuation byte moves back to the start of that character.
        // With a limit of 10 and a three-byte character at bytes 9 to 11, the part ends at 9 and
        // the next one begins with the whole character.
        std::size_t end = std::min(text.size(), at + TableMessageMaxPayload);
        while (end < text.size() && end > at && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        parts.push_back(text.substr(at, end - at));
        at = end;
    }
    // An empty text still gives one empty part, so the caller has a message to send.
    if (parts.empty()) parts.emplace_back();
    return parts;
}

// A step line and its check value: "LINE #CHECK".
bool SplitStep(const std::string& payload, std::string& line, std::string& check) {
    // The last mark is the one that counts, so a line may hold " #" itself: "a #2 #ab12" gives the
    // line "a #2" and the check "ab12".
    const std::size_t mark = payload.rfind(" #");
    if (mark == std::string::npos) return false;
    line = payload.substr(0, mark);
    check = payload.substr(mark + 2);
    return !check.empty() && check.size() <= 64;
}

QString Text(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

namespace {
// The name and type the game is uploaded under.
const QString UploadName = QStringLiteral("table-game.skg");
// Used both in asking for the slot and in the upload itself, so the two agree.
constexpr const char* UploadType = "text/plain";
constexpr qint64 PartsAgainMs = 3000;  // a seat posts the game in parts at most this often
constexpr qint64 AskAgainMs = 2000;    // and asks for it at most this often

qint64 Now() { return QDateTime::currentMSecsSinceEpoch(); }
}  // namespace

TableSeat::TableSeat(QObject* parent) : QObject(parent), map_(std::make_unique<Battlefield>()) {
    // Times only the wait for a slot: PostGame starts it, and an answer with the right id stops
    // it.
    uploadTimer_.setSingleShot(true);
    connect(&uploadTimer_, &QTimer::timeout, this, [this] {
        // With the id forgotten, a slot that comes after the timeout no longer matches and is
        // ignored, so the game is not sent both ways.
        slotId_.clear();
        UploadFailed(tr("the upload service did not answer"));
    });
    connect(&connection_, &TableConnection::SlotGiven, this, [this](const QString& id, const UploadSlot& slot) {
        if (id != slotId_) return;
        slotId_.clear();
        uploadTimer_.stop();
        QString problem = UploadUrlProblem(slot.Put, connection_.Account());
        // An address the other seats would not fetch is no use to them.
        if (problem.isEmpty()) problem = GameUrlProblem(slot.Get, connection_.Account(), connection_.Room());
        if (!problem.isEmpty()) return UploadFailed(tr("the place the server gave: %1").arg(problem));
        uploadGet_ = slot.Get;
        upload_.Upload(slot, QByteArray::fromStdString(uploadText_), UploadType);
    });
    connect(&connection_, &TableConnection::SlotRefused, this, [this](const QString& id, const QString& why) {
        if (id != slotId_) return;
        slotId_.clear();
        uploadTimer_.stop();
        UploadFailed(why);
    });
    connect(&upload_, &GameTransfer::Uploaded, this, [this] {
        // The address is kept so that PostGame can give it again without a second upload. The
        // size, step count and check posted are those noted when the slot was asked for, since the
        // record may have grown during the upload.
        uploadedUrl_ = uploadGet_.toString(QUrl::FullyEncoded);
        uploadText_.clear();
        PostGameUrl(uploadedUrl_, uploadBytes_, uploadSteps_, uploadCheck_);
    });
    connect(&upload_, &GameTransfer::Failed, this, &TableSeat::UploadFailed);
    connect(&fetch_, &GameTransfer::Fetched, this, [this](const QByteArray& bytes) {
        if (static_cast<std::uint64_t>(bytes.size()) != fetchBytes_) {
            emit Notice(tr("Passed over the game at the address from %1: its size is not the one given.").arg(fetchFrom_));
            return AskForParts();
        }
        // TakeGame returns false only for a file that does not load or is not the game announced.
        // A good game that this seat does not need returns true, so no parts are asked for.
        if (!TakeGame(fetchFrom_, bytes.toStdString(), &fetchCheck_, fetchSteps_)) AskForParts();
    });
    connect(&fetch_, &GameTransfer::Failed, this, [this](const QString& why) {
        emit Notice(tr("The game from %1 could not be fetched (%2): asking for it in parts.").arg(fetchFrom_, why));
        AskForParts();
    });
    connect(&connection_, &TableConnection::StateChanged, this, [this](TableConnection::State state) {
        if (state == TableConnection::State::Joined) OnJoined();
    });
    // The history flag is dropped: messages from before the join take the same path as new ones.
    // Steps already made are recognised in OnStep by their check values.
    connect(&connection_, &TableConnection::MessageReceived, this,
            [this](const QString& nick, const QString& body, bool) { OnMessage(nick, body); });
}

TableSeat::~TableSeat() {
    // The connection is a member and goes last: as it closes, what the room
    // still says must not reach this seat, whose other members are gone by
    // then (a game's parts went into a map already destroyed).
    connection_.disconnect(this);
    upload_.disconnect(this);
    fetch_.disconnect(this);
}

// Brings the seat back to having no game before Host or Join sets it up. The zero times matter:
// they let the first request and answer through at once, and lastPosted_ at 0 tells OnJoined that
// the game has not been posted yet.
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
    lastPosted_ = lastAsked_ = lastPartsPosted_ = lastPartsAsked_ = 0;
    upload_.Abort();
    fetch_.Abort();
    uploadTimer_.stop();
    slotId_.clear();
    uploadText_.clear();
    uploadCheck_.clear();
    uploadedUrl_.clear();
}

void TableSeat::Host(const TableAccount& account, const TableRoom& room, const GameRecord& game, int player) {
    Restart();
    // The replay goes into a map of its own, so a game that fails halfway leaves the seat's empty
    // map alone. The seat then still connects, and having no game it asks the room for one.
    auto map = std::make_unique<Battlefield>();
    std::string why;
    if (ReplayGame(game, game.Steps.size(), *map, why)) Adopt(game, std::move(map));
    else
        emit Notice(tr("The game does not replay: %1").arg(Text(why)));
    player_ = player;
    hosting_ = true;
    // Set before the connection opens, because joining can lead straight to an upload or a fetch.
    upload_.SetCaFile(account.CaFile);
    fetch_.SetCaFile(account.CaFile);
    connection_.Open(account, room);
}

void TableSeat::Join(const TableAccount& account, const TableRoom& room, int player) {
    Restart();
    player_ = player;
    upload_.SetCaFile(account.CaFile);
    fetch_.SetCaFile(account.CaFile);
    connection_.Open(account, room);
}

// Only the connection is closed; the game, its map and the chairs stay until the next Host or
// Join.
void TableSeat::Leave() { connection_.Close(); }

void TableSeat::Post(const TableMessage& message) { connection_.Send(Text(WriteTableMessage(message))); }

// Runs on each join, including those after a dropped connection. The chair is claimed again each
// time, but a host posts its game unasked only while lastPosted_ is 0. A player of 0 or less
// claims no chair, and MakeStep refuses its steps.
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
    // A request that comes too soon is dropped, not put off. Several steps heard out of turn in a
    // burst thus cause one request.
    if (now - lastAsked_ < 2000) return;
    lastAsked_ = now;
    TableMessage request;
    request.Kind = TableMessageKind::GameRequest;
    Post(request);
}

void TableSeat::PostGame() {
    // Noted before the way of sending is chosen, so that requests arriving while an upload is
    // being set up do not start another answer.
    lastPosted_ = Now();
    std::string text = GameText();
    // A game that fits one message, or that the server takes no file of, goes in parts.
    if (text.size() <= TableMessageMaxPayload || text.size() > LargestGameBytes ||
        !connection_.OffersUpload(static_cast<qint64>(text.size())))
        return PostParts(text);
    // The last check value stands for the whole game: while it is unchanged the file already
    // uploaded is still right, and one more step makes a new upload necessary.
    const std::string check = LastCheck(record_);
    if (!uploadedUrl_.isEmpty() && uploadCheck_ == check)
        return PostGameUrl(uploadedUrl_, uploadBytes_, uploadSteps_, uploadCheck_);
    if (!slotId_.isEmpty() || upload_.Busy()) return;  // one is on its way: its address follows
    // Size, steps and check are fixed together with the text. Steps can be made before the upload
    // ends, and the address must be announced with the values of the file behind it.
    uploadBytes_ = static_cast<std::uint32_t>(text.size());
    uploadSteps_ = static_cast<std::uint32_t>(record_.Steps.size());
    uploadCheck_ = check;
    uploadText_ = std::move(text);
    uploadedUrl_.clear();
    slotId_ = connection_.RequestUploadSlot(UploadName, uploadBytes_, QString::fromLatin1(UploadType));
    if (slotId_.isEmpty()) return UploadFailed(tr("no upload service"));
    uploadTimer_.start(GameTransfer::IdleSeconds * 1000);
}

// The common way out for a slot refused, late or unusable and for a failed transfer. The text is
// written afresh, so the parts include steps made since the upload began.
void TableSeat::UploadFailed(const QString& why) {
    uploadText_.clear();
    emit Notice(tr("The game could not be uploaded (%1): it goes in parts.").arg(why));
    PostParts(GameText());
}

void TableSeat::PostGameUrl(const QString& url, std::uint32_t bytes, std::uint32_t steps, const std::string& check) {
    TableMessage message;
    message.Kind = TableMessageKind::GameUrl;
    message.Bytes = bytes;
    message.Steps = steps;
    message.Check = check;
    message.Payload = url.toStdString();
    Post(message);
}

void TableSeat::PostParts(const std::string& text) {
    lastPartsPosted_ = Now();
    const std::vector<std::string> parts = CutIntoParts(text);
    // The id ties the parts of one posting together, so that two seats answering the same request
    // do not get their parts mixed. Parts count from 1: a text cut in three goes out as 1, 2 and 3
    // of 3.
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

// The fallback when an announced address cannot be used. It is a separate request from
// AskForGame's because holders answer it with parts directly, without trying an upload.
void TableSeat::AskForParts() {
    if (Now() - lastPartsAsked_ < AskAgainMs) return;
    lastPartsAsked_ = Now();
    TableMessage request;
    request.Kind = TableMessageKind::PartsRequest;
    Post(request);
}

void TableSeat::OnGameUrl(const QString& nick, const TableMessage& message) {
    if (nick == connection_.Nick()) return;
    // A game this seat holds already, or is fetching: nothing to do.
    if (hasGame_ && (message.Steps <= record_.Steps.size() || chain_.count(message.Check))) return;
    if (fetch_.Busy()) return;
    if (message.Bytes > LargestGameBytes) {
        emit Notice(tr("Passed over a game from %1: it is larger than %2 MB.").arg(nick).arg(LargestGameBytes >> 20));
        return AskForParts();
    }
    const QUrl url(Text(message.Payload), QUrl::StrictMode);
    const QString problem = GameUrlProblem(url, connection_.Account(), connection_.Room());
    if (!problem.isEmpty()) {
        emit Notice(tr("Passed over the address of a game from %1: %2.").arg(nick, problem));
        return AskForParts();
    }
    // The Fetched signal brings only the bytes, so what was announced is kept here for the handler
    // to compare. The Busy test above keeps a second announcement from overwriting it during a
    // fetch.
    fetchFrom_ = nick;
    fetchCheck_ = message.Check;
    fetchSteps_ = message.Steps;
    fetchBytes_ = message.Bytes;
    fetch_.Fetch(url, message.Bytes);
}

// True means the step was queued, not made: StepMade or StepRefused tells the outcome once the
// room has sent it back. Only one step is in flight at a time, because the next one's check value
// builds on it.
bool TableSeat::MakeStep(const GameStep& step) {
    if (!hasGame_ || player_ <= 0) return false;
    waiting_.push_back(step);
    if (inFlight_.empty()) SendNextStep();
    return true;
}

// Sends the first waiting step of this seat's, after the last step made.
void TableSeat::SendNextStep() {
    if (waiting_.empty() || !inFlight_.empty()) return;
    // The step is added to a copy, since record_ may change only when the room returns the step.
    // With four steps made, the new line is numbered 5.
    GameRecord next = record_;
    next.Append(waiting_.front());
    waiting_.pop_front();
    const std::string line = StepLine(next.Steps.size(), next.Steps.back());
    inFlight_ = NextCheck(check_, line);
    TableMessage message;
    message.Kind = TableMessageKind::Step;
    // The message names the check it follows, and its payload ends with the check it leads to.
    // After A, a step goes out with Check A and "LINE #B", where B is NextCheck(A, LINE);
    // inFlight_ holds B to recognise it on return.
    message.Check = check_;
    message.Payload = line + " #" + inFlight_;
    Post(message);
}

void TableSeat::Say(const QString& line) {
    TableMessage message;
    message.Kind = TableMessageKind::Chat;
    // Line breaks and runs of spaces become single spaces, so what is said stays one line.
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
        if (hasGame_ && Now() - lastPosted_ > PartsAgainMs) PostGame();
        break;
    case TableMessageKind::PartsRequest:
        if (nick != connection_.Nick() && hasGame_ && Now() - lastPartsPosted_ > PartsAgainMs) PostParts(GameText());
        break;
    case TableMessageKind::GameUrl: OnGameUrl(nick, *message); break;
    case TableMessageKind::Seat: {
        const int player = static_cast<int>(message->Part);
        // Without a game the number of players is not known yet, so claims are then taken as they
        // come.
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
        // The nick's earlier chair is freed before the new one is noted: a seat holding chair 1
        // that claims chair 2 leaves 1 open to others.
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

// Decides whether a step from the room becomes the next one. The order of the tests matters: known
// steps are dropped silently before the chair is looked at, and a step from further ahead is kept
// rather than refused. Own steps take the same path as those of others.
void TableSeat::OnStep(const QString& nick, const std::string& previous, const std::string& payload) {
    auto keep = [&] {
        heard_.push_back({nick, previous, payload});
        // The oldest step goes first when the list is full.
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
    // The step follows a known check that is no longer the last. If two seats both build on C, the
    // first to come back from the room moves check_ to D, and the second, still naming C, is
    // passed over.
    if (previous != check_) return passOver(tr("another step came first"));
    // The check is worked out again from this seat's own last one, so a line that was altered or
    // built on a different game does not get in.
    if (NextCheck(check_, line) != check) return passOver(tr("its check value is wrong"));
    GameStep step;
    std::string why;
    if (!ReadNextStep(record_, line, step, why)) return passOver(Text(why));
    if (!ApplyStep(*map_, step, why)) return passOver(Text(why));
    // Record, check and chain are all brought up to date before StepMade, so listeners see the new
    // state, and before SendNextStep, which builds on check_.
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
    // Makes room when a new game begins, so at most nine unfinished ones are held at once.
    if (partial_.size() > 8 && !partial_.count(id)) partial_.erase(partial_.begin());
    PartialGame& game = partial_[id];
    if (game.Parts.empty()) {
        game.From = nick;
        game.Parts.resize(parts);
    }
    // The sender and number of parts are set by whichever part comes first. A part that disagrees,
    // or whose place is already filled, is ignored and not counted again.
    if (game.From != nick || game.Parts.size() != parts || !game.Parts[part - 1].empty()) return;
    game.Bytes += payload.size();
    if (game.Bytes > LargestGameBytes) {
        partial_.erase(id);
        emit Notice(tr("Passed over a game from %1: it is larger than %2 MB.").arg(nick).arg(LargestGameBytes >> 20));
        return;
    }
    game.Parts[part - 1] = std::move(payload);
    if (++game.Received < parts) return;
    // Parts may arrive in a different order; joining them by place restores the text. It is built
    // before the erase, because game refers to the entry being removed.
    std::string text;
    for (const std::string& piece : game.Parts) text += piece;
    partial_.erase(id);
    TakeGame(nick, text);
}

// Loads a game received and adopts it if it helps. With expected given, the last check and the
// step count must match what was announced; a game in parts comes without them. The result says
// whether the text was good, not whether it was adopted.
bool TableSeat::TakeGame(const QString& nick, const std::string& text, const std::string* expected, std::size_t steps) {
    auto map = std::make_unique<Battlefield>();
    GameFileRead read = ReadGameFile(text, *map);
    if (!read.Problems.empty() || !read.StartLoaded) {
        const auto translated = [](const char* pattern) {
            return QCoreApplication::translate("UserText", pattern).toStdString();
        };
        emit Notice(tr("Passed over a game from %1: %2")
                        .arg(nick, read.Problems.empty() ? QString() : Text(read.Problems.front().In(translated))));
        return false;
    }
    if (expected && (LastCheck(read.Record) != *expected || read.Record.Steps.size() != steps)) {
        emit Notice(tr("Passed over a game from %1: it is not the game its address was given for.").arg(nick));
        return false;
    }
    // A seat without the game takes it; one with a game only a longer game
    // that holds its own last step (it caught up on steps it missed).
    if (hasGame_) {
        if (read.Record.Steps.size() <= record_.Steps.size()) return true;
        // The longer game is cut to this seat's length and the last checks compared. Holding 5
        // steps and offered 7, the seat takes the game only if its first 5 end in check_;
        // otherwise it is a different course of play and is left.
        GameRecord prefix = read.Record;
        prefix.Steps.resize(record_.Steps.size());
        if (LastCheck(prefix) != check_) return true;
    }
    Adopt(read.Record, std::move(map));
    emit GameReceived();
    // The steps heard meanwhile, in the room's order: those the game holds
    // are known, the rest follow it.
    std::deque<HeardStep> heard;
    // Swapped out first, because OnStep may put steps back into heard_ while this loop runs.
    heard.swap(heard_);
    for (const HeardStep& step : heard) OnStep(step.Nick, step.Previous, step.Payload);
    return true;
}

// The map must already stand at the end of the record, as nothing is replayed here. The check
// values are built again from the start.
void TableSeat::Adopt(const GameRecord& record, std::unique_ptr<Battlefield> map) {
    record_ = record;
    map_ = std::move(map);
    hasGame_ = true;
    chain_.clear();
    GameRecord walk = record_;
    walk.Steps.clear();
    // The check of the game with no steps belongs to the chain too, as the first step names it as
    // its previous one. A game of three steps thus gives four values.
    chain_.insert(LastCheck(walk));
    std::string check = LastCheck(walk);
    for (std::size_t k = 0; k < record_.Steps.size(); ++k) {
        // Steps are numbered from 1 in their lines, as in SendNextStep; a different number would
        // give a different check.
        check = NextCheck(check, StepLine(k + 1, record_.Steps[k]));
        chain_.insert(check);
    }
    check_ = check;
}
