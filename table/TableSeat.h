#pragma once
// A seat at a shared table: the game as this seat holds it (its record, and
// the battlefield after its last step), kept in step with the room.
//
// The room gives every message one order, the same for every seat. A step is
// made when the room reflects it, and only when it follows the step the seat
// holds last (its line names that step's check value), so every seat makes
// the same steps in the same order; a step that does not follow (another came
// first) is passed over by every seat alike, and its sender is told. A seat
// that joins asks for the game, and any seat holding it posts it: in parts,
// or, when it is larger than one message and the seat's server offers HTTP
// upload, as the address it was uploaded to (fetched by the newcomer and
// checked as the parts are; a newcomer that cannot fetch it asks for parts).
// What the room says is hostile: whatever does not read, does not follow, or
// comes from someone without a chair is passed over with a notice.

#include "GameRecord.h"
#include "GameTransfer.h"
#include "TableConnection.h"
#include "basMap.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class TableSeat : public QObject {
    Q_OBJECT
public:
    // The largest game a seat puts together from parts.
    static constexpr std::size_t LargestGameBytes = 64u << 20;

    explicit TableSeat(QObject* parent = nullptr);
    ~TableSeat() override;

    // Hosts game at the table, taking the chair of player (from 1).
    void Host(const TableAccount& account, const TableRoom& room, const GameRecord& game, int player);
    // Joins the table and asks for its game; player 0 watches without a chair.
    void Join(const TableAccount& account, const TableRoom& room, int player);
    void Leave();

    // Makes a step of this seat's: sent to the room and made when the room
    // reflects it (steps made before that wait their turn). False without a
    // game or a chair.
    bool MakeStep(const GameStep& step);
    void Say(const QString& line);
    void ShowRuler(const QString& from, const QString& to);

    bool HasGame() const { return hasGame_; }
    const GameRecord& Record() const { return record_; }
    const Battlefield& Map() const { return *map_; }
    std::string GameText() const { return GameFileText(record_); }
    // The chairs taken: player number to nick.
    QMap<int, QString> Chairs() const { return chairs_; }
    TableConnection& Connection() { return connection_; }

signals:
    void GameReceived();
    // Step number (from 1) was made, sent by nick.
    void StepMade(int number, const QString& nick);
    // A step of this seat's was passed over; why in words.
    void StepRefused(const QString& why);
    void ChatReceived(const QString& nick, const QString& line);
    void RulerShown(const QString& nick, const QString& from, const QString& to);
    // Who holds which chair changed.
    void ChairsChanged();
    // A line for the table's log: what was passed over and why.
    void Notice(const QString& line);

private:
    void OnJoined();
    void OnMessage(const QString& nick, const QString& body);
    void OnStep(const QString& nick, const std::string& previous, const std::string& payload);
    void OnGamePart(const QString& nick, const std::string& id, std::uint32_t part, std::uint32_t parts,
                    std::string payload);
    void Adopt(const GameRecord& record, std::unique_ptr<Battlefield> map);
    void PostGame();
    void SendNextStep();
    void Post(const struct TableMessage& message);
    void Restart();
    void AskForGame();
    void AskForParts();
    void PostParts(const std::string& text);
    void PostGameUrl(const QString& url, std::uint32_t bytes, std::uint32_t steps, const std::string& check);
    void UploadFailed(const QString& why);
    void OnGameUrl(const QString& nick, const struct TableMessage& message);
    // Takes a game that came from nick when it reads, its chain holds, and it
    // is the game this seat lacks or leads on from the one it holds; false
    // (with a notice) when it does not read. With `expected`, only a game
    // that ends with that check value after that many steps.
    bool TakeGame(const QString& nick, const std::string& text, const std::string* expected = nullptr,
                  std::size_t steps = 0);

    TableConnection connection_;
    GameRecord record_;
    std::unique_ptr<Battlefield> map_;
    bool hasGame_ = false;
    int player_ = 0;                 // the chair this seat takes; 0: none
    std::string check_;              // the check value of the last step made
    std::unordered_set<std::string> chain_;  // every check value of the record
    QMap<int, QString> chairs_;
    std::deque<GameStep> waiting_;   // this seat's steps not yet sent
    std::string inFlight_;           // the check value of this seat's step on its way
    struct PartialGame {
        QString From;
        std::vector<std::string> Parts;
        std::size_t Received = 0;
        std::size_t Bytes = 0;
    };
    std::map<std::string, PartialGame> partial_;
    qint64 lastPosted_ = 0;          // when this seat last posted the game (ms)
    qint64 lastAsked_ = 0;           // when this seat last asked for it
    bool hosting_ = false;
    // The game uploaded, or being uploaded, for those who ask: its text, and
    // where it was put for everyone to fetch.
    GameTransfer upload_;
    QString slotId_;
    std::string uploadText_;
    std::string uploadCheck_;
    std::uint32_t uploadSteps_ = 0;
    std::uint32_t uploadBytes_ = 0;
    QUrl uploadGet_;        // where the game being uploaded will be
    QString uploadedUrl_;   // of the game with check value uploadCheck_
    QTimer uploadTimer_;    // the service did not answer: the game goes in parts
    // The game being fetched from an address the room gave.
    GameTransfer fetch_;
    QString fetchFrom_;
    std::string fetchCheck_;
    std::size_t fetchSteps_ = 0;
    std::uint32_t fetchBytes_ = 0;
    qint64 lastPartsPosted_ = 0;
    qint64 lastPartsAsked_ = 0;
    // Steps heard while this seat has no game, or is behind the room: made
    // once a game that leads up to them comes.
    struct HeardStep {
        QString Nick;
        std::string Previous;
        std::string Payload;
    };
    std::deque<HeardStep> heard_;
    static constexpr std::size_t HeardStepsKept = 20000;
};
