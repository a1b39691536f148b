// The seat's connection to a table against a real Prosody server of the
// tests' own on 127.0.0.1: joining, messages in the room's order, a late
// joiner, a server restart, a room's password and an untrusted certificate.
#include "TableConnection.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

const QString Script = QStringLiteral(SKIRMARK_SOURCE_DIR "/tests/helpers/prosody_server.sh");

class Server {
public:
    bool Start() {
        QProcess process;
        process.start(QStringLiteral("bash"), {Script, QStringLiteral("start"), dir_.path(), QStringLiteral("alice:alice-pw"),
                                               QStringLiteral("bob:bob-pw"), QStringLiteral("carol:carol-pw")});
        process.waitForFinished(60000);
        const QStringList words = QString::fromUtf8(process.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
        if (process.exitCode() == 77) skipped_ = true;
        if (process.exitCode() != 0 || words.size() != 2) {
            error_ = QString::fromUtf8(process.readAllStandardError());
            return false;
        }
        port_ = static_cast<quint16>(words[0].toUInt());
        return true;
    }
    void Stop() {
        QProcess::execute(QStringLiteral("bash"), {Script, QStringLiteral("stop"), dir_.path()});
    }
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
    QTemporaryDir dir_;
    quint16 port_ = 0;
};

Server* TheServer = nullptr;

// One seat and what it heard.
struct Seat {
    TableConnection connection;
    QStringList heard;          // "nick: body", in arrival order
    QStringList history;
    QStringList refusals;
    explicit Seat() {
        QObject::connect(&connection, &TableConnection::MessageReceived,
                         [this](const QString& nick, const QString& body, bool old) {
                             (old ? history : heard).append(nick + QStringLiteral(": ") + body);
                         });
        QObject::connect(&connection, &TableConnection::Refused,
                         [this](const QString& reason) { refusals.append(reason); });
    }
    void Join(const QString& user, const QString& room, const QString& password = {}) {
        TableAccount account = TheServer->Account(user);
        connection.Open(account, {room + QStringLiteral("@conference.localhost"), user, password});
    }
    bool Joined() const { return connection.CurrentState() == TableConnection::State::Joined; }
};

bool WaitFor(const std::function<bool()>& done, int ms = 15000) { return QTest::qWaitFor(done, ms); }

class TableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TheServer = new Server;
        if (!TheServer->Start()) {
            if (!TheServer->skipped_) ADD_FAILURE() << "prosody did not start: " << TheServer->error_.toStdString();
        }
    }
    static void TearDownTestSuite() {
        TheServer->Stop();
        delete TheServer;
        TheServer = nullptr;
    }
    void SetUp() override {
        if (TheServer->skipped_) GTEST_SKIP() << "prosody is not installed";
    }
};

TEST_F(TableTest, SeatsHearEveryMessageInTheRoomsOneOrderAndALateJoinerGetsTheHistory) {
    Seat alice, bob;
    alice.Join(QStringLiteral("alice"), QStringLiteral("order"));
    ASSERT_TRUE(WaitFor([&] { return alice.Joined(); }));
    bob.Join(QStringLiteral("bob"), QStringLiteral("order"));
    ASSERT_TRUE(WaitFor([&] { return bob.Joined(); }));
    ASSERT_TRUE(WaitFor([&] { return alice.connection.Occupants().size() == 2; }));
    // Both speak at once: the room decides one order, the same for both.
    for (int i = 0; i < 5; ++i) {
        alice.connection.Send(QStringLiteral("a%1").arg(i));
        bob.connection.Send(QStringLiteral("b%1").arg(i));
    }
    ASSERT_TRUE(WaitFor([&] { return alice.heard.size() == 10 && bob.heard.size() == 10; }));
    EXPECT_EQ(alice.heard, bob.heard);
    EXPECT_EQ(alice.heard.filter(QStringLiteral("alice: ")).size(), 5);

    Seat carol;
    carol.Join(QStringLiteral("carol"), QStringLiteral("order"));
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
    ASSERT_TRUE(WaitFor([&] { return bob.heard.size() == 1; }));

    TheServer->Stop();
    ASSERT_TRUE(WaitFor([&] { return !alice.Joined() && !bob.Joined(); }));
    EXPECT_EQ(alice.connection.CurrentState(), TableConnection::State::Waiting);
    alice.connection.Send(QStringLiteral("meanwhile"));
    ASSERT_TRUE(TheServer->Start());
    ASSERT_TRUE(WaitFor([&] { return alice.Joined() && bob.Joined(); }, 40000));
    ASSERT_TRUE(WaitFor([&] { return (bob.heard + bob.history).contains(QStringLiteral("alice: meanwhile")); }));
    QTest::qWait(300);
    const QStringList all = bob.heard + bob.history;
    EXPECT_EQ(all.count(QStringLiteral("alice: meanwhile")), 1);
    EXPECT_EQ(all.count(QStringLiteral("alice: before")), 1) << all.join(u'|').toStdString();
}

TEST_F(TableTest, AWrongRoomPasswordIsRefusedAndAnUntrustedCertificateNeverConnects) {
    Seat alice, bob;
    alice.Join(QStringLiteral("alice"), QStringLiteral("locked"), QStringLiteral("secret"));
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
    ASSERT_TRUE(WaitFor([&] { return carol.connection.CurrentState() == TableConnection::State::Waiting; }));
    EXPECT_FALSE(carol.Joined());
}

}  // namespace
