// The seat's connection to a table against a real Prosody server of the
// tests' own on 127.0.0.1: joining, messages in the room's order, a late
// joiner, a server restart, a room's password and an untrusted certificate.
#include "GameBattlefield.h"
#include "HexMeasure.h"
#include "GameTransfer.h"
#include "TableConnection.h"
#include "TableSeat.h"
#include "GameSession.h"
#include "TableLink.h"
#include "frmMap.h"
#include "frmNewGame.h"
#include "frmTable.h"
#include "CommandTable.h"

#include <QFile>

#include <gtest/gtest.h>

#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <vector>

namespace {

// SKIRMARK_SOURCE_DIR is joined in at compile time, so the script is found whatever directory the
// tests are run from.
const QString Script = QStringLiteral(SKIRMARK_SOURCE_DIR "/tests/helpers/prosody_server.sh");

// Runs the helper script and remembers what it reports. One temporary directory serves every start
// and stop, so a Start after a Stop works on what the earlier run left there. The restart tests
// also rely on the script giving the same port again, because seats already hold an account filled
// in with the old one.
class Server {
public:
    // True only when the script ends with 0 and prints exactly two words, the first being the
    // port. Blocks for up to 60 seconds. On failure the script's error output is kept in error_,
    // and port_ keeps its former value.
    bool Start() {
        QProcess process;
        process.start(QStringLiteral("bash"), {Script, QStringLiteral("start"), dir_.path(), QStringLiteral("alice:alice-pw"),
                                               QStringLiteral("bob:bob-pw"), QStringLiteral("carol:carol-pw")});
        process.waitForFinished(60000);
        // The split is at spaces only, so a line end stays on the second word: "5222 x\n" gives
        // "5222" and "x\n". The port is the first word and converts cleanly.
        const QStringList words = QString::fromUtf8(process.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
        // 77 is how the script says that the tests should be skipped. It is also not 0, so Start
        // still returns false, and the fixture has to look at skipped_ to tell this from a real
        // failure.
        if (process.exitCode() == 77) skipped_ = true;
        if (process.exitCode() != 0 || words.size() != 2) {
            error_ = QString::fromUtf8(process.readAllStandardError());
            return false;
        }
        port_ = static_cast<quint16>(words[0].toUInt());
        return true;
    }
    // Waits until the script has ended, so a following Start does not overlap with it.
    void Stop() {
        QProcess::execute(QStringLiteral("bash"), {Script, QStringLiteral("stop"), dir_.path()});
    }
    // The names and passwords follow the pairs given to the script in Start: "alice" becomes
    // alice@localhost with alice-pw. Call it after a successful Start, since the port is 0 before
    // that, and the script must have left ca.crt in the directory.
    TableAccount Account(const QString& user) const {
        TableAccount account;
        account.Jid = user + QStringLiteral("@localhost");
        account.Password = user + QStringLiteral("-pw");
        account.Host = QStringLiteral("127.0.0.1");
        account.Port = port_;
        account.CaFile = dir_.filePath(QStringLiteral("ca.crt"));
        return account;
    }
    bool skipped_ = false;
    QString error_;

private:
    // Removed from disk when the Server is destroyed, so Stop has to come before the delete.
    QTemporaryDir dir_;
    quint16 port_ = 0;
};

// One server for the whole suite, made in SetUpTestSuite. Its rooms outlive a single test, which
// is why each test uses room names of its own.
Server* TheServer = nullptr;

// One seat and what it heard.
struct Seat {
    TableConnection connection;
    QStringList heard;          // "nick: body", in arrival order
    // Messages the room replays to someone who joins, flagged old by the connection. They are kept
    // apart from heard so that a test can tell live from replayed.
    QStringList history;
    QStringList refusals;
    // The handlers hold this, so a Seat must stay where it was made and cannot be copied or moved.
    explicit Seat() {
        QObject::connect(&connection, &TableConnection::MessageReceived,
                         [this](const QString& nick, const QString& body, bool old) {
                             (old ? history : heard).append(nick + QStringLiteral(": ") + body);
                         });
        QObject::connect(&connection, &TableConnection::Refused,
                         [this](const QString& reason) { refusals.append(reason); });
    }
    // Starts the join and returns; Joined() turns true later, while WaitFor runs the event loop.
    // The user name is also the nick in the room, which is why the expected lines begin with
    // "alice: " or "bob: ".
    void Join(const QString& user, const QString& room, const QString& password = {}) {
        TableAccount account = TheServer->Account(user);
        connection.Open(account, {room + QStringLiteral("@conference.localhost"), user, password});
    }
    bool Joined() const { return connection.CurrentState() == TableConnection::State::Joined; }
};

// Runs the event loop while it waits, and the seats, their sockets and their timers live on this
// same thread, so a plain sleep would stop them all. Returns as soon as done holds, or false after
// ms milliseconds.
bool WaitFor(const std::function<bool()>& done, int ms = 15000) { return QTest::qWaitFor(done, ms); }

// Tests that need the real server. The tests further down that use plain TEST need none and run
// even where Prosody is not installed.
class TableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TheServer = new Server;
        if (!TheServer->Start()) {
            // A missing server is no failure, so it is left for SetUp to skip. Anything else is
            // reported here once with the script's own error text.
            if (!TheServer->skipped_) ADD_FAILURE() << "prosody did not start: " << TheServer->error_.toStdString();
        }
    }
    static void TearDownTestSuite() {
        TheServer->Stop();
        delete TheServer;
        TheServer = nullptr;
    }
    void SetUp() override {
        // Skipping in SetUp keeps the test's body from running, so no body meets a server that was
        // never started.
        if (TheServer->skipped_) GTEST_SKIP() << "prosody is not installed";
    }
};

TEST_F(TableTest, SeatsHearEveryMessageInTheRoomsOneOrderAndALateJoinerGetsTheHistory) {
    Seat alice, bob;
    // Both at once: one makes the room, the other waits until it is set up.
    alice.Join(QStringLiteral("alice"), QStringLiteral("order"));
    bob.Join(QStringLiteral("bob"), QStringLiteral("order"));
    ASSERT_TRUE(WaitFor([&] { return alice.Joined() && bob.Joined(); }));
    EXPECT_TRUE(alice.refusals.isEmpty() && bob.refusals.isEmpty());
    // Joined tells of a seat's own entry only. That the other seat is there can arrive later, so
    // it is waited for separately.
    ASSERT_TRUE(WaitFor([&] { return alice.connection.Occupants().size() == 2; }));
    // Both speak at once: the room decides one order, the same for both.
    for (int i = 0; i < 5; ++i) {
        alice.connection.Send(QStringLiteral("a%1").arg(i));
        bob.connection.Send(QStringLiteral("b%1").arg(i));
    }
    // A seat hears its own messages back from the room too: five from Alice and five from Bob make
    // ten at each. That echo is what lets both lists be compared for one order.
    ASSERT_TRUE(WaitFor([&] { return alice.heard.size() == 10 && bob.heard.size() == 10; }));
    EXPECT_EQ(alice.heard, bob.heard);
    EXPECT_EQ(alice.heard.filter(QStringLiteral("alice: ")).size(), 5);

    Seat carol;
    carol.Join(QStringLiteral("carol"), QStringLiteral("order"));
    // All ten were sent before Carol came, so they reach her as history and her heard list stays
    // out of it.
    ASSERT_TRUE(WaitFor([&] { return carol.Joined() && carol.history.size() == 10; }));
    EXPECT_EQ(carol.history, alice.heard);
    EXPECT_TRUE(WaitFor([&] { return bob.connection.Occupants().contains(QStringLiteral("carol")); }));
}

TEST_F(TableTest, AfterTheServerRestartsSeatsRejoinAndWhatWasSentMeanwhileArrivesOnce) {
    Seat alice, bob;
    alice.Join(QStringLiteral("alice"), QStringLiteral("restart"));
    ASSERT_TRUE(WaitFor([&] { return alice.Joined(); }));
    bob.Join(QStringLiteral("bob"), QStringLiteral("restart"));
    ASSERT_TRUE(WaitFor([&] { return bob.Joined(); }));
    alice.connection.Send(QStringLiteral("before"));
    // Bob must have "before" live ahead of the stop, or the last check of this test could not tell
    // a repeated message from a first delivery.
    ASSERT_TRUE(WaitFor([&] { return bob.heard.size() == 1; }));

    TheServer->Stop();
    // Both must have noticed the loss. Otherwise "meanwhile" could go out on a connection that
    // only looks alive, and the wait for Joined below could pass on the old state.
    ASSERT_TRUE(WaitFor([&] { return !alice.Joined() && !bob.Joined(); }));
    EXPECT_EQ(alice.connection.CurrentState(), TableConnection::State::Waiting);
    // Sent while there is no connection, so the seat has to keep it until it is back in the room.
    alice.connection.Send(QStringLiteral("meanwhile"));
    ASSERT_TRUE(TheServer->Start());
    // Longer than the usual 15 seconds, since the seats come back by their own retries after the
    // server is up.
    ASSERT_TRUE(WaitFor([&] { return alice.Joined() && bob.Joined(); }, 40000));
    // Which list it lands in depends on who rejoins first: live if Bob is already in the room,
    // history if Alice is. Both lists are therefore searched.
    ASSERT_TRUE(WaitFor([&] { return (bob.heard + bob.history).contains(QStringLiteral("alice: meanwhile")); }));
    // Time for a second copy to arrive. Counting at once would pass even if a duplicate were still
    // on its way.
    QTest::qWait(300);
    const QStringList all = bob.heard + bob.history;
    EXPECT_EQ(all.count(QStringLiteral("alice: meanwhile")), 1);
    // The room may replay "before" to Bob when he rejoins. He already heard it live, so the count
    // over both lists shows that the replay was not delivered again.
    EXPECT_EQ(all.count(QStringLiteral("alice: before")), 1) << all.join(u'|').toStdString();
}

TEST_F(TableTest, AWrongRoomPasswordIsRefusedAndAnUntrustedCertificateNeverConnects) {
    Seat alice, bob;
    alice.Join(QStringLiteral("alice"), QStringLiteral("locked"), QStringLiteral("secret"));
    // Alice has to be in first, because the room takes its password from the one who makes it.
    ASSERT_TRUE(WaitFor([&] { return alice.Joined(); }));
    QTest::qWait(300);  // the room's configuration is in place
    bob.Join(QStringLiteral("bob"), QStringLiteral("locked"), QStringLiteral("wrong"));
    ASSERT_TRUE(WaitFor([&] { return !bob.refusals.isEmpty(); }));
    EXPECT_EQ(bob.refusals.front(), QStringLiteral("The room's password is wrong."));
    EXPECT_FALSE(bob.Joined());

    // Without the server's certificate to trust, TLS fails and nothing is sent.
    Seat carol;
    TableAccount account = TheServer->Account(QStringLiteral("carol"));
    account.CaFile.clear();
    carol.connection.Open(account, {QStringLiteral("locked@conference.localhost"), QStringLiteral("carol"), {}});
    // A failed TLS handshake leaves the seat in the same state as a server that has gone away:
    // Waiting, not Joined.
    ASSERT_TRUE(WaitFor([&] { return carol.connection.CurrentState() == TableConnection::State::Waiting; }));
    EXPECT_FALSE(carol.Joined());
}


// A game of Crossing between Alice and Bob, before its first step.
GameRecord CrossingGame() {
    QFile file(QStringLiteral(SKIRMARK_SOURCE_DIR "/examples/scenarios/Crossing.scn"));
    // EXPECT and not ASSERT: a failed ASSERT returns without a value, which does not compile in a
    // function that returns a GameRecord.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    Battlefield m;
    std::vector<std::string> messages;
    EXPECT_TRUE(LoadBattlefieldText(file.readAll().toStdString(), m, messages));
    GameRecord game;
    // The start text is written anew from the loaded battlefield, not copied from the file, so it
    // has the form the program itself writes.
    game.StartText = BattlefieldText(m);
    // Colours hold red in the lowest byte and blue in the third: 255 is red, and 255 * 65536 =
    // 16711680 is blue. The window test relies on Bob's being blue.
    game.Players = {{"Alice", 255}, {"Bob", 255 * 65536}};
    return game;
}

// A move of the first object one hex down, from where it stands on seat's battlefield.
GameStep MoveDown(const TableSeat& seat) {
    // Objects are counted from 1. The position is read at the moment of the call, so make a new
    // step for each move: an object at Y 5 gives a step from 5 to 6, and the next call one from 6
    // to 7.
    const clsMapObject& object = seat.Map().Objects[1];
    return MoveStep(1, object.X, object.Y, object.X, object.Y + 1);
}

// The counterpart of Seat one layer up: it holds a TableSeat, which deals in games and steps, and
// collects what that seat reports. Its handlers hold this as well, so it must not move.
struct SeatAt {
    TableSeat seat;
    // A refusal concerns a step this seat made itself; notices tell, among other things, what it
    // passed over from others.
    QStringList refusals, notices;
    SeatAt() {
        QObject::connect(&seat, &TableSeat::StepRefused, [this](const QString& why) { refusals.append(why); });
        QObject::connect(&seat, &TableSeat::Notice, [this](const QString& line) { notices.append(line); });
    }
    TableRoom Room(const QString& user, const QString& name) const {
        return {name + QStringLiteral("@conference.localhost"), user, {}};
    }
    std::size_t Steps() const { return seat.Record().Steps.size(); }
};

TEST_F(TableTest, SeatsMakeEachOthersStepsALateWatcherGetsTheGameAndARestartLosesNoStep) {
    SeatAt alice, bob;
    // The last argument is the chair: 1 and 2 are the two players, and 0 further down sits without
    // one and only watches.
    alice.seat.Host(TheServer->Account(QStringLiteral("alice")), alice.Room(QStringLiteral("alice"), QStringLiteral("game")),
                    CrossingGame(), 1);
    // The host must be in the room before the others join, since the game they wait for comes from
    // her.
    ASSERT_TRUE(WaitFor([&] { return alice.seat.Connection().CurrentState() == TableConnection::State::Joined; }));
    bob.seat.Join(TheServer->Account(QStringLiteral("bob")), bob.Room(QStringLiteral("bob"), QStringLiteral("game")), 2);
    // Having the game is not enough. Bob's steps count only once his chair is known, so both
    // chairs are waited for.
    ASSERT_TRUE(WaitFor([&] { return bob.seat.HasGame() && bob.seat.Chairs().size() == 2; }));

    // A step at each seat appears at the other.
    ASSERT_TRUE(alice.seat.MakeStep(MoveDown(alice.seat)));
    // A step has to come back from the room before it counts as made, so even the maker's own
    // total is waited for.
    ASSERT_TRUE(WaitFor([&] { return alice.Steps() == 1 && bob.Steps() == 1; }));
    ASSERT_TRUE(bob.seat.MakeStep(RollStep("2d6", {3, 5}, 8)));
    // Made right after the roll, without waiting for that to come back, so a seat must be able to
    // have more than one step under way.
    ASSERT_TRUE(bob.seat.MakeStep(EndTurnStep()));
    ASSERT_TRUE(WaitFor([&] { return alice.Steps() == 3 && bob.Steps() == 3; }));
    // The whole game file is compared, so a difference in order, content or check values at either
    // seat would show.
    EXPECT_EQ(alice.seat.GameText(), bob.seat.GameText());
    EXPECT_EQ(alice.seat.Map().Objects[1].Y, bob.seat.Map().Objects[1].Y);

    // A watcher who comes late gets the game as it stands and cannot make steps.
    SeatAt carol;
    carol.seat.Join(TheServer->Account(QStringLiteral("carol")), carol.Room(QStringLiteral("carol"), QStringLiteral("game")), 0);
    ASSERT_TRUE(WaitFor([&] { return carol.Steps() == 3; }));
    EXPECT_EQ(carol.seat.GameText(), alice.seat.GameText());
    // The false comes straight from Carol's own seat, which knows she holds no chair. What happens
    // when a step of hers is sent all the same is the subject of the next test.
    EXPECT_FALSE(carol.seat.MakeStep(NoteStep("mine now")));

    // The server goes away; a step made meanwhile waits, and after the
    // restart every seat has it, once.
    TheServer->Stop();
    // Without this wait the step might be made before Alice's seat knows the connection is gone,
    // and the waiting case would not be tried.
    ASSERT_TRUE(WaitFor([&] { return alice.seat.Connection().CurrentState() != TableConnection::State::Joined; }));
    ASSERT_TRUE(alice.seat.MakeStep(MoveDown(alice.seat)));
    ASSERT_TRUE(TheServer->Start());
    // Three steps from before and the one made while the server was away give four at every seat,
    // the watcher's included.
    ASSERT_TRUE(WaitFor([&] { return alice.Steps() == 4 && bob.Steps() == 4 && carol.Steps() == 4; }, 45000));
    // Leaves time for the waiting step to turn up twice, which would make the texts below differ.
    QTest::qWait(500);
    EXPECT_EQ(bob.seat.GameText(), alice.seat.GameText());
    EXPECT_EQ(carol.seat.GameText(), alice.seat.GameText());
    // The step made offline still followed directly on the third, as nobody else made one
    // meanwhile, so it was not turned down.
    EXPECT_TRUE(alice.refusals.isEmpty()) << alice.refusals.join(u'|').toStdString();
}

TEST_F(TableTest, TwoStepsAtOnceGiveOneOrderAndForgedStepsArePassedOver) {
    SeatAt alice, bob, carol;
    alice.seat.Host(TheServer->Account(QStringLiteral("alice")), alice.Room(QStringLiteral("alice"), QStringLiteral("race")),
                    CrossingGame(), 1);
    ASSERT_TRUE(WaitFor([&] { return alice.seat.Connection().CurrentState() == TableConnection::State::Joined; }));
    bob.seat.Join(TheServer->Account(QStringLiteral("bob")), bob.Room(QStringLiteral("bob"), QStringLiteral("race")), 2);
    carol.seat.Join(TheServer->Account(QStringLiteral("carol")), carol.Room(QStringLiteral("carol"), QStringLiteral("race")), 0);
    ASSERT_TRUE(WaitFor([&] { return bob.seat.HasGame() && carol.seat.HasGame() && bob.seat.Chairs().size() == 2; }));

    // Both make a step on the same battlefield: the room's order decides,
    // the second is passed over at every seat and its sender told.
    ASSERT_TRUE(alice.seat.MakeStep(NoteStep("Alice first")));
    // MakeStep returns true for Bob too: his seat cannot yet know that Alice's step is on its way.
    // The clash shows only when the room delivers both.
    ASSERT_TRUE(bob.seat.MakeStep(NoteStep("Bob first")));
    // Which of the two wins is left to the room, so the sum is checked: one refusal in all, at
    // either seat.
    ASSERT_TRUE(WaitFor([&] { return alice.refusals.size() + bob.refusals.size() == 1; }));
    ASSERT_TRUE(WaitFor([&] { return alice.Steps() == 1 && bob.Steps() == 1 && carol.Steps() == 1; }));
    // A second refusal or a late extra step would have to arrive within this time to be noticed
    // below.
    QTest::qWait(300);
    EXPECT_EQ(alice.seat.GameText(), bob.seat.GameText());
    EXPECT_EQ(carol.seat.GameText(), alice.seat.GameText());
    EXPECT_EQ((alice.refusals + bob.refusals).front(), QStringLiteral("another step came first"));

    // Carol holds no chair; a step she forges, or a step with a wrong check
    // value, or words that are no message, change nothing anywhere.
    const std::string check = LastCheck(alice.seat.Record());
    // A copy, so that adding the forged step leaves Alice's real record alone.
    GameRecord next = alice.seat.Record();
    next.Append(NoteStep("forged"));
    // One step has been made, so the next one is number 2.
    const std::string line = StepLine(2, next.Steps.back());
    // Everything about this message is right, its check value included. The missing chair is then
    // the only ground for passing it over. It goes through Connection(), past the seat's own test
    // in MakeStep.
    carol.seat.Connection().Send(QString::fromStdString("skirmark-table 1 step " + check + "\n" + line + " #" +
                                                        NextCheck(check, line)));
    // The same step, now from someone who does hold a chair, so that only the check value stands
    // against it.
    bob.seat.Connection().Send(QString::fromStdString("skirmark-table 1 step " + check + "\n" + line + " #0000"));
    bob.seat.Connection().Send(QStringLiteral("skirmark-table 1 step \x01"));
    // One notice for each of the three bad messages. They have to be waited for, because the
    // unchanged step counts below would also hold before anything arrived.
    ASSERT_TRUE(WaitFor([&] { return alice.notices.size() >= 3; }));
    EXPECT_TRUE(alice.notices.filter(QStringLiteral("carol holds no chair")).size() == 1) << alice.notices.join(u'|').toStdString();
    EXPECT_TRUE(alice.notices.filter(QStringLiteral("its check value is wrong")).size() == 1);
    EXPECT_EQ(alice.Steps(), 1u);
    EXPECT_EQ(bob.Steps(), 1u);
}


// A game of Crossing with notes enough to make its file about `bytes` long.
GameRecord LongGame(std::size_t bytes) {
    GameRecord game = CrossingGame();
    const std::string words(2000, 'w');
    // Grows by 50 notes of 2000 letters, about 100,000 bytes a round, so the result can pass the
    // wanted size by roughly that much. For 400 * 1024 = 409,600 bytes, five rounds are enough.
    // Adding many at once also keeps down how often the whole text is written out for measuring.
    while (GameFileText(game).size() < bytes) {
        for (int k = 0; k < 50; ++k) game.Append(NoteStep(words));
    }
    return game;
}

// Gives the kind of each table message heard. The nick counts as a word: "carol: skirmark-table 1
// step ..." splits into "carol:", "skirmark-table", "1" and "step", so the kind is word 3, counted
// from 0. Only the first line is looked at, since the rest is content.
QStringList Kinds(const QStringList& heard) {
    QStringList kinds;
    for (const QString& line : heard) kinds << line.section(u'\n', 0, 0).section(u' ', 3, 3);
    return kinds;
}

// A large game goes by the server's HTTP upload, and the room gets its
// address; one the service refuses, or larger than it takes, goes in parts;
// an address the seat will not fetch brings a request for the parts.
TEST_F(TableTest, ALargeGameGoesByHttpUploadAndOneRefusedOrTooLargeForItInParts) {
    // The order matters. All cases use Alice's account on the one server, so the 700 KiB of the
    // second come on top of the 400 KiB she has already uploaded.
    const struct {
        const char* Room;
        std::size_t Bytes;
        bool Uploaded;
        const char* Notice;  // at the host
    } cases[] = {
        {"upload", 400 * 1024, true, nullptr},
        // Within the size the service takes, past what it takes from Alice in a day.
        {"refused", 700 * 1024, false, "The game could not be uploaded (Daily quota reached): it goes in parts."},
        {"parts", 1100 * 1024, false, nullptr},
    };
    for (const auto& c : cases) {
        SeatAt alice, bob;
        Seat listener;  // what the room carries
        const QString room = QString::fromLatin1(c.Room);
        alice.seat.Host(TheServer->Account(QStringLiteral("alice")), alice.Room(QStringLiteral("alice"), room),
                        LongGame(c.Bytes), 1);
        // Her chair is known only after the message about it has come back, which also shows that
        // she is in the room.
        ASSERT_TRUE(WaitFor([&] { return alice.seat.Chairs().size() == 1; })) << c.Room;
        listener.Join(QStringLiteral("carol"), room);
        // The listener has to be in before Bob asks for the game. What was sent earlier would
        // reach it as history, and Kinds is given only heard.
        ASSERT_TRUE(WaitFor([&] { return listener.Joined(); }));
        bob.seat.Join(TheServer->Account(QStringLiteral("bob")), bob.Room(QStringLiteral("bob"), room), 2);
        ASSERT_TRUE(WaitFor([&] { return bob.seat.HasGame(); }, 30000)) << c.Room << " " << bob.notices.join(u'|').toStdString()
                                                                        << alice.notices.join(u'|').toStdString();
        EXPECT_EQ(bob.seat.GameText(), alice.seat.GameText());
        const QStringList kinds = Kinds(listener.heard);
        // Exactly one of the two ways is expected, so both are checked: the address when uploaded
        // and no parts, or the reverse.
        EXPECT_EQ(kinds.contains(QStringLiteral("game-url")), c.Uploaded) << kinds.join(u' ').toStdString();
        EXPECT_EQ(kinds.contains(QStringLiteral("game-part")), !c.Uploaded) << kinds.join(u' ').toStdString();
        if (c.Notice) {
            EXPECT_TRUE(alice.notices.contains(QString::fromLatin1(c.Notice))) << alice.notices.join(u'|').toStdString();
        }
        // The rest sends false addresses and needs a real uploaded one to build on.
        if (!c.Uploaded) continue;
        // The address is everything after the first line of the message.
        const QString url = listener.heard.filter(QStringLiteral("game-url")).front().section(u'\n', 1);
        EXPECT_TRUE(url.startsWith(QStringLiteral("http://127.0.0.1:"))) << url.toStdString();

        // An address the seat will not fetch, or one whose game is not the
        // one said, is passed over, and the seat asks for the parts.
        const std::string text = alice.seat.GameText();
        // The start of a made-up offer: size, step count, then a check value added below. It
        // claims one step more than Alice has, so it does not describe the game Bob already holds.
        const std::string head = "skirmark-table 1 game-url " + std::to_string(text.size()) + " " +
                                 std::to_string(alice.Steps() + 1) + " ";
        // Plain http to another machine, so it is turned down by its address alone and no fetch is
        // made.
        listener.connection.Send(QString::fromStdString(head + "abcd\nhttp://198.51.100.7/table-game.skg"));
        // The real address, which Bob may fetch, but with a check value that was not worked out
        // from that game. The mismatch can be found only after the download.
        listener.connection.Send(QString::fromStdString(head + "00ff\n") + url);
        ASSERT_TRUE(WaitFor([&] { return bob.notices.size() >= 2; })) << bob.notices.join(u'|').toStdString();
        EXPECT_EQ(bob.notices.filter(QStringLiteral("Passed over the address of a game from carol: it is not encrypted (https).")).size(), 1)
            << bob.notices.join(u'|').toStdString();
        EXPECT_EQ(bob.notices.filter(QStringLiteral("Passed over a game from carol: it is not the game its address was given for.")).size(), 1)
            << bob.notices.join(u'|').toStdString();
        // The request and the parts pass through the room like any other message, so the listener
        // sees both.
        EXPECT_TRUE(WaitFor([&] { return Kinds(listener.heard).contains(QStringLiteral("game-part")); }));
        EXPECT_TRUE(Kinds(listener.heard).contains(QStringLiteral("parts-request")));
        // Neither the false offers nor the parts that followed changed the game Bob had.
        EXPECT_EQ(bob.seat.GameText(), text);
    }
}

// A web server of the test's own on 127.0.0.1 that answers each path with
// a canned answer.
class CannedServer {
public:
    // Listens on a free port chosen by the system, which Url reads back. The handlers hold this,
    // so the object must stay in place and outlive the requests made to it.
    explicit CannedServer(std::map<QByteArray, QByteArray> answers) : answers_(std::move(answers)) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so all of them are taken.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    // The request line "GET /ok HTTP/1.1" splits at spaces, and word 1 is the
                    // path. value() gives an empty array when there is no such word, which then
                    // gets the 404.
                    const QByteArray path = request.split(' ').value(1);
                    socket->write(answers_.count(path) ? answers_.at(path) : QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"));
                    // Closes after the answer has been written out. For the answer without a
                    // Content-Length, this close is what marks the end of the body.
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl Url(const char* path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QLatin1String(path))); }

private:
    QTcpServer server_;
    std::map<QByteArray, QByteArray> answers_;
};

// A fetch takes only a plain answer of at most the size said: a redirection,
// a larger body (said so or not) and an error status are failures.
TEST(TableGameTransfer, AFetchFollowsNoRedirectionAndStopsPastTheSizeSaid) {
    // Ten times the limit of 10 bytes that the fetches below allow, while "hello" with its 5 bytes
    // fits.
    const QByteArray hundred(100, 'x');
    CannedServer server({
        {"/ok", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"},
        {"/redirect", "HTTP/1.1 302 Found\r\nLocation: /ok\r\nContent-Length: 0\r\n\r\n"},
        {"/big", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + hundred},
        {"/big-unsaid", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + hundred},
    });
    // The two large bodies reach the limit differently: one says 100 in its header, the other
    // gives no length, so there the bytes have to be counted as they come.
    const struct {
        const char* Path;
        const char* Fetched;
        const char* Failure;
    } cases[] = {
        {"/ok", "hello", ""},
        {"/redirect", "", "the server answered 302"},
        {"/big", "", "it is larger than said"},
        {"/big-unsaid", "", "it is larger than said"},
        {"/missing", "", "the server answered 404"},
    };
    for (const auto& c : cases) {
        // A new transfer for each path, so nothing from one case can carry over to the next.
        GameTransfer transfer;
        QByteArray fetched;
        QString failure;
        bool done = false;
        // Either signal ends the wait. The value of the other stays empty, so the checks below
        // also show that a failed fetch hands over no bytes.
        QObject::connect(&transfer, &GameTransfer::Fetched, [&](const QByteArray& bytes) { fetched = bytes, done = true; });
        QObject::connect(&transfer, &GameTransfer::Failed, [&](const QString& why) { failure = why, done = true; });
        transfer.Fetch(server.Url(c.Path), 10);
        ASSERT_TRUE(WaitFor([&] { return done; })) << c.Path;
        EXPECT_EQ(fetched, QByteArray(c.Fetched)) << c.Path;
        EXPECT_EQ(failure, QString::fromLatin1(c.Failure)) << c.Path;
        // By the time the result is known the transfer must be free again.
        EXPECT_FALSE(transfer.Busy());
    }
}

// An upload is made when the service takes it, and fails when it does not.
TEST(TableGameTransfer, AnUploadSucceedsOnlyWhenTheServiceTakesIt) {
    CannedServer server({
        {"/take", "HTTP/1.1 201 Created\r\nContent-Length: 0\r\n\r\n"},
        {"/full", "HTTP/1.1 413 Payload Too Large\r\nContent-Length: 0\r\n\r\n"},
    });
    const struct {
        const char* Path;
        const char* Failure;
    } cases[] = {{"/take", ""}, {"/full", "the server answered 413"}};
    for (const auto& c : cases) {
        GameTransfer transfer;
        QString failure;
        bool done = false;
        QObject::connect(&transfer, &GameTransfer::Uploaded, [&] { done = true; });
        QObject::connect(&transfer, &GameTransfer::Failed, [&](const QString& why) { failure = why, done = true; });
        // The address to upload to, the headers to send along, and the address the file could
        // later be fetched from. Only the first decides the outcome here.
        UploadSlot slot{server.Url(c.Path), {{"Authorization", "Bearer x"}}, server.Url("/get")};
        transfer.Upload(slot, "game", "text/plain");
        ASSERT_TRUE(WaitFor([&] { return done; })) << c.Path;
        // An empty text means that Failed did not come, so for "/take" the wait was ended by
        // Uploaded.
        EXPECT_EQ(failure, QString::fromLatin1(c.Failure)) << c.Path;
    }
}

// Where an address from the room may lead.
TEST(TableGameUrl, OnlyHttpsToTheTablesServersOrPlainHttpToThisMachinesOwnServer) {
    TableAccount remote;
    remote.Jid = QStringLiteral("alice@example.org");
    // The same account, except that its server is given as this machine. That alone opens the way
    // for plain http.
    TableAccount local = remote;
    local.Host = QStringLiteral("127.0.0.1");
    // The room's service name starts with "conference.", and the part after it, chess.example.net,
    // counts as the room's server: its other hosts are accepted, but example.net above it is not.
    const TableRoom room{QStringLiteral("game@conference.chess.example.net"), QStringLiteral("alice"), {}};
    // An empty Problem means the address may be fetched. A host must equal a server's name or end
    // in a dot and that name: "upload.example.org" does, while "notexample.org" merely ends in the
    // same letters. For plain http the host must be the very one the account names, so even
    // localhost is turned down.
    const struct {
        const char* Url;
        const TableAccount* Account;
        const char* Problem;
    } cases[] = {
        {"https://upload.example.org/a/table-game.skg", &remote, ""},
        {"https://example.org:5443/a", &remote, ""},
        {"https://share.chess.example.net/x", &remote, ""},
        {"https://conference.chess.example.net/x", &remote, ""},
        {"https://evil.example.com/x", &remote, "it is on neither this account's server nor the room's"},
        {"https://example.org.evil.com/x", &remote, "it is on neither this account's server nor the room's"},
        {"https://notexample.org/x", &remote, "it is on neither this account's server nor the room's"},
        {"https://example.net/x", &remote, "it is on neither this account's server nor the room's"},
        {"http://upload.example.org/x", &remote, "it is not encrypted (https)"},
        {"http://127.0.0.1:5280/x", &remote, "it is not encrypted (https)"},
        {"http://127.0.0.1:5280/x", &local, ""},
        {"http://localhost:5280/x", &local, "it is not encrypted (https)"},
        {"http://127.0.0.2/x", &local, "it is not encrypted (https)"},
        {"file:///etc/passwd", &local, "it is no address"},
        {"ftp://example.org/x", &remote, "it is not https"},
        {"https://bob:pw@upload.example.org/x", &remote, "it carries a user name"},
        {"/relative/x", &remote, "it is no address"},
        {"https:///x", &remote, "it is no address"},
    };
    for (const auto& c : cases) {
        // Strict parsing keeps Qt from mending a malformed address into a usable one before it is
        // judged.
        EXPECT_EQ(GameUrlProblem(QUrl(QString::fromLatin1(c.Url), QUrl::StrictMode), *c.Account, room),
                  QString::fromLatin1(c.Problem))
            << c.Url;
    }
}


// The command line's watcher writes the game the seats hold, step for step;
// a wrong password or room is a failure with a message.
TEST_F(TableTest, JoinWritesTheGameTheSeatsHold) {
    SeatAt alice;
    alice.seat.Host(TheServer->Account(QStringLiteral("alice")), alice.Room(QStringLiteral("alice"), QStringLiteral("archive")),
                    CrossingGame(), 1);
    // The table must be fully set up before steps are made at it.
    ASSERT_TRUE(WaitFor([&] { return alice.seat.Chairs().size() == 1; }));
    ASSERT_TRUE(alice.seat.MakeStep(MoveDown(alice.seat)));
    ASSERT_TRUE(alice.seat.MakeStep(RollStep("1d6", {4}, 4)));
    ASSERT_TRUE(WaitFor([&] { return alice.Steps() == 2; }));

    QTemporaryDir dir;
    const TableAccount bob = TheServer->Account(QStringLiteral("bob"));
    const QString passwords = dir.filePath(QStringLiteral("password"));
    QFile file(passwords);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // With a line end, as an editor would leave it. The program has to drop that, or the login
    // would fail.
    file.write(bob.Password.toUtf8() + "\n");
    // Closing writes the buffered text out; the other process could otherwise read an empty file.
    file.close();
    const QString out = dir.filePath(QStringLiteral("G.skg"));
    // Runs the real program as Bob and gives back its exit code and error text. It uses the room
    // and password file it is given, and every run writes to the same output path.
    auto join = [&](const QString& room, const QString& passwordFile) {
        QProcess program;
        program.start(QStringLiteral(SKIRMARK_PROGRAM),
                      {QStringLiteral("--join"), room, QStringLiteral("--jid"), bob.Jid, QStringLiteral("--server"),
                       QStringLiteral("127.0.0.1:%1").arg(bob.Port), QStringLiteral("--ca-file"), bob.CaFile,
                       QStringLiteral("--password-file"), passwordFile, QStringLiteral("--seconds"), QStringLiteral("10"),
                       QStringLiteral("-o"), out});
        // The seat in this process answers the newcomer while it waits.
        EXPECT_TRUE(WaitFor([&] { return program.state() == QProcess::NotRunning; }, 30000));
        return std::make_pair(program.exitCode(), QString::fromUtf8(program.readAllStandardError()));
    };
    const auto [status, errors] = join(QStringLiteral("archive@conference.localhost"), passwords);
    EXPECT_EQ(status, 0) << errors.toStdString();
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Compared byte for byte, so the file must be just what the seat would write.
    EXPECT_EQ(written.readAll().toStdString(), alice.seat.GameText());

    QFile wrong(dir.filePath(QStringLiteral("wrong")));
    ASSERT_TRUE(wrong.open(QIODevice::WriteOnly));
    wrong.write("not-the-password\n");
    wrong.close();
    const auto [refused, why] = join(QStringLiteral("archive@conference.localhost"), wrong.fileName());
    // The program tells of a failure by its exit code as well as its message, so scripts can act
    // on it.
    EXPECT_EQ(refused, 2);
    EXPECT_TRUE(why.contains(QStringLiteral("no game came from the table"))) << why.toStdString();
}


// The window at a table: it hosts the game shown, its steps reach the other
// seat, and the other seat's steps show in it.
class TableWindow : public frmMap {
public:
    // What the table dialog is to answer. Set it before the menu command is called.
    TableChoice Choice;
    MessageAnswer ShowMessage(const std::string&, const std::string&, MessageIcon, MessageButtons) override {
        return MessageAnswer::Ok;
    }
    // Answers in place of the dialog, as do the two overrides beside it. A real one would wait for
    // a user and hang the test.
    bool AskTable(bool, const QStringList&, TableChoice& choice) override {
        choice = Choice;
        return true;
    }
    bool AskNewGame(std::vector<NewGamePlayer>& players, int& atKeyboard) override {
        // The same two players and colours as in CrossingGame.
        players = {{QStringLiteral("Alice"), 255}, {QStringLiteral("Bob"), 255 * 65536}};
        atKeyboard = 0;
        return true;
    }
};

TEST_F(TableTest, TheWindowHostsTheGameShownAndShowsTheOtherSeatsSteps) {
    TableWindow window;
    window.resize(900, 700);
    window.OpenAnyFile(SKIRMARK_SOURCE_DIR "/examples/scenarios/Crossing.scn");
    // Shows that the scenario was loaded, since the commands below need a battlefield.
    ASSERT_GT(window.Map().TotalWidth, 0);
    const TableAccount alice = TheServer->Account(QStringLiteral("alice"));
    // Filled in by position, so the values must keep the order of TableChoice's fields: account,
    // password, server, certificate, room, an empty room password, chair 1 and a flag.
    window.Choice = {alice.Jid, alice.Password, QStringLiteral("127.0.0.1:%1").arg(alice.Port), alice.CaFile,
                     QStringLiteral("window@conference.localhost"), {}, 1, false};
    // Asks for the players and for the table through the overrides above, then starts the game and
    // hosts it.
    window.mnuGameHostTable_Click();
    ASSERT_NE(window.Game(), nullptr);
    ASSERT_NE(window.Table(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return window.Table()->Seat().Chairs().size() == 1; }));

    SeatAt bob;
    bob.seat.Join(TheServer->Account(QStringLiteral("bob")), bob.Room(QStringLiteral("bob"), QStringLiteral("window")), 2);
    ASSERT_TRUE(WaitFor([&] { return bob.seat.HasGame() && bob.seat.Chairs().size() == 2; }))
        << bob.seat.HasGame() << " " << bob.seat.Chairs().size() << " " << bob.notices.join(u'|').toStdString()
        << " | " << window.Table()->LogText().toStdString();

    // A step made in the window reaches the other seat...
    window.mnuGameEndTurn_Click();
    // Checked without a wait: the window has its own step as soon as the command returns. Bob's
    // copy, which goes through the room, is waited for.
    ASSERT_EQ(window.Game()->Record.Steps.size(), 1u);
    ASSERT_TRUE(WaitFor([&] { return bob.Steps() == 1; }));
    EXPECT_EQ(bob.seat.Record().Steps[0].Kind, StepKind::EndTurn);

    // ... and the other seat's steps show in the window, its battlefield with them.
    const clsMapObject before = window.Map().Objects[1];
    ASSERT_TRUE(bob.seat.MakeStep(MoveStep(1, before.X, before.Y, before.X, before.Y + 1)));
    ASSERT_TRUE(WaitFor([&] { return window.Game()->Record.Steps.size() == 2; }));
    EXPECT_EQ(window.Map().Objects[1].Y, before.Y + 1);
    EXPECT_EQ(GameFileText(window.Game()->Record), bob.seat.GameText());
    // Steps made at a table are not taken back.
    EXPECT_FALSE(window.UndoStack()->canUndo());
    QStringList rulers;
    QObject::connect(&bob.seat, &TableSeat::RulerShown, [&](const QString& nick, const QString& from, const QString& to) {
        rulers << nick + u' ' + from + u' ' + to;
    });
    // Stands in for a measurement on the map. Bob's seat gets it with the nick, not the player's
    // name: "alice A0305 A0810".
    window.Table()->Measured("A0305", "A0810");
    ASSERT_TRUE(WaitFor([&] { return !rulers.isEmpty(); }));
    EXPECT_EQ(rulers.front(), QStringLiteral("alice A0305 A0810"));
    bob.seat.Say(QStringLiteral("Your move, Alice."));
    ASSERT_TRUE(WaitFor([&] { return window.Table()->LogText().contains(QStringLiteral("bob: Your move, Alice.")); }));

    // Bob's rulers are drawn on Alice's map in his player's colour with his
    // player's name; a new one replaces the last, labels that name no hex are
    // passed over, and his ruler goes when he leaves. Alice's own is not drawn twice.
    const auto& shown = window.Table()->OthersRulers();
    EXPECT_EQ(shown.count(QStringLiteral("alice")), 0u);
    // The second case uses small letters, which are accepted as a label. The last has one good
    // label and one that names no hex, which is enough to drop the whole ruler.
    const struct {
        const char* From;
        const char* To;
        bool Shown;
    } rulerCases[] = {{"A0101", "A0305", true}, {"A0305", "a0810", true}, {"ZZ9999", "A0101", false}};
    for (const auto& c : rulerCases) {
        bob.seat.ShowRuler(QString::fromLatin1(c.From), QString::fromLatin1(c.To));
        const QString heard = QStringLiteral("bob measures from %1 to %2.").arg(QString::fromLatin1(c.From), QString::fromLatin1(c.To));
        // The log line is the sign that the message has arrived. Without it the checks below could
        // still see the ruler of the case before.
        ASSERT_TRUE(WaitFor([&] { return window.Table()->LogText().contains(heard); })) << c.From;
        if (!c.Shown) {
            EXPECT_TRUE(window.Table()->LogText().contains(QStringLiteral("Passed over a ruler from bob")));
            continue;
        }
        // Still one after the second case, which shows that a seat's new ruler takes the place of
        // its old one.
        ASSERT_EQ(shown.size(), 1u);
        const ShownRuler& ruler = shown.at(QStringLiteral("bob")).Shown;
        // The expected path is measured anew on the window's own map. The labels are looked up
        // without a test for failure, which works because cases with a bad label have left the
        // loop by now.
        const HexMeasurement measured = MeasureHexes(window.Map(), *HexFromLabel(window.Map(), c.From), *HexFromLabel(window.Map(), c.To));
        EXPECT_EQ(ruler.Hexes, measured.Path) << c.From;
        // Bob's 255 * 65536 from the player list, read as blue.
        EXPECT_EQ(ruler.Colour, QColor(0, 0, 255));
        EXPECT_EQ(ruler.Label, QStringLiteral("Bob"));
    }
    // The last good one stays through the one passed over.
    ASSERT_EQ(shown.size(), 1u);
    // The label is kept as Bob sent it, in small letters, although it was matched to a hex.
    EXPECT_EQ(shown.at(QStringLiteral("bob")).To, QStringLiteral("a0810"));
    // With this variable set to a file name, the window is shown and saved there as a picture to
    // look at. It has no part in the checks.
    if (const QString picture = qEnvironmentVariable("SKIRMARK_TABLE_PICTURE"); !picture.isEmpty()) {
        window.show();
        QTest::qWait(300);
        window.grab().save(picture);
    }
    bob.seat.Leave();
    // Bob's going reaches the window through the room, so the ruler vanishes a moment later.
    ASSERT_TRUE(WaitFor([&] { return shown.empty(); }));
    window.mnuGameLeaveTable_Click();
    EXPECT_EQ(window.Table(), nullptr);
    // Leaving ends only the link to the table: the game stays open with both steps, Alice's and
    // Bob's.
    EXPECT_EQ(window.Game()->Record.Steps.size(), 2u);
}


// --join with -o writes the game; without it, and --host, open the window.
TEST(TableCommandLine, JoinWritesWithOutputAndSitsInTheWindowWithout) {
    // An empty Command stands for opening the window. The first two cases differ only in -o, so
    // that option alone decides between them.
    const struct {
        QStringList Arguments;
        const char* Command;
    } cases[] = {
        {{"--join", "a@b", "--jid", "c@d", "-o", "g.skg"}, "join"},
        {{"--join", "a@b", "--jid", "c@d"}, ""},
        {{"--host", "a@b", "--jid", "c@d", "Crossing.scn"}, "host"},
    };
    for (const auto& c : cases) {
        QCommandLineParser parser;
        AddCommandOptions(parser);
        // parse() returns false on bad arguments, where process() would end the whole test
        // program. The first word is taken as the program's name, so one is put in front.
        ASSERT_TRUE(parser.parse(QStringList{QStringLiteral("skirmark")} + c.Arguments));
        const Command* command = ChosenCommand(parser);
        // Even without a command there is an entry, whose Option is empty, so the result can be
        // used without a test for null.
        ASSERT_NE(command, nullptr);
        EXPECT_STREQ(command->Option, c.Command) << c.Arguments.join(u' ').toStdString();
        EXPECT_TRUE(OptionProblem(parser).isEmpty());
    }
}

}  // namespace

