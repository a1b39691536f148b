// skirmark --join ROOM --jid JID [--server HOST[:PORT]] [--ca-file CERT]
//          [--password-file FILE] [--seconds S] -o OUT.skg
// Joins the table at ROOM as a watcher, waits until it holds the game (or S
// seconds), writes it as a game file and leaves.
#include "CommandLine.h"
#include "CommandTable.h"
#include "SaveFile.h"
#include "TableSeat.h"
#include "Translations.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>

#include <cstdio>
#include <optional>

// Shared by both refusals of --server: a bad port and a missing host.
static const char* const kServerNeeds = QT_TRANSLATE_NOOP("CommandLine", "--server needs HOST or HOST:PORT, not %1");

// Builds the account from the arguments alone. On a refusal it fills problem and returns nothing,
// leaving the printing to RunJoin, which also adds the password later.
static std::optional<TableAccount> AccountArguments(const QString& jid, const QString& server, const QString& caFile,
                                                    std::string& problem) {
    TableAccount account;
    const qsizetype at = jid.indexOf(u'@');
    // There must be text on both sides of the @: "ann" gives -1, "@host" gives 0 and "ann@" gives
    // the last index, all refused. So is "ann@host/home", because of the slash.
    if (at <= 0 || at == jid.size() - 1 || jid.contains(u'/') || jid.contains(u' ')) {
        problem = CommandLineText(QT_TRANSLATE_NOOP("CommandLine", "--jid needs an account written user@server, not %1"),
                                  {Quoted(jid)});
        return std::nullopt;
    }
    account.Jid = jid;
    // Without --server, Host and Port keep the values a new TableAccount starts with.
    if (!server.isEmpty()) {
        // "chat:5222" is split into host "chat" and port 5222; "chat" alone leaves the port as it
        // was.
        const qsizetype colon = server.lastIndexOf(u':');
        account.Host = colon < 0 ? server : server.left(colon);
        if (colon >= 0) {
            bool ok = false;
            const uint port = server.mid(colon + 1).toUInt(&ok);
            // "chat:" fails here too, as empty text is no number. The upper bound keeps the cast
            // to quint16 from losing digits.
            if (!ok || port == 0 || port > 65535) {
                problem = CommandLineText(kServerNeeds, {Quoted(server)});
                return std::nullopt;
            }
            account.Port = static_cast<quint16>(port);
        }
        // ":5222" passes the port check but leaves no host.
        if (account.Host.isEmpty()) {
            problem = CommandLineText(kServerNeeds, {Quoted(server)});
            return std::nullopt;
        }
    }
    account.CaFile = caFile;
    return account;
}

// Checks the arguments, waits in an event loop for the game, leaves the table and only then writes
// the file. Malformed arguments give ExitUsage; a missing password, a refusal, no game or a failed
// write gives ExitFailed.
int RunJoin(const QString& room, const QString& jid, const QString& server, const QString& caFile,
            const QString& passwordFile, const QString& seconds, const QString& output) {
    // The application first: it holds the translations of the messages below.
    int argc = 1;
    // QCoreApplication keeps using argc and argv for as long as it lives, so these locals are
    // declared before it and outlive it.
    char name[] = "skirmark";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    const Translations translations;
    std::string problem;
    std::optional<TableAccount> account = AccountArguments(jid, server, caFile, problem);
    if (!account) {
        std::fprintf(stderr, "skirmark: %s\n", problem.c_str());
        return ExitUsage;
    }
    if (!room.contains(u'@') || room.startsWith(u'@') || room.endsWith(u'@')) {
        PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "--join needs a room written name@service, not %1"), {Quoted(room)});
        return ExitUsage;
    }
    bool ok = false;
    // Empty text means 30 seconds and leaves ok false, which is why the check below looks at ok
    // only when something was given.
    const int limit = seconds.isEmpty() ? 30 : seconds.toInt(&ok);
    if (!seconds.isEmpty() && (!ok || limit < 1 || limit > 3600)) {
        PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "--seconds needs a number from 1 to 3600, not %1"),
                     {Quoted(seconds)});
        return ExitUsage;
    }
    if (passwordFile.isEmpty()) {
        // The command line never carries a password; without a file there is
        // nothing to sign in with here (the window asks).
        PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "--join with -o needs --password-file FILE for %1"), {Quoted(jid)});
        return ExitFailed;
    }
    const std::optional<QString> password = ReadPasswordFile(passwordFile);
    if (!password) {
        PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "cannot read the password file %1"), {Quoted(passwordFile)});
        return ExitFailed;
    }
    account->Password = *password;

    TableSeat seat;
    // The loop ends at whichever comes first: a quiet second after the game, a refusal, the second
    // failed try or the time limit.
    QEventLoop loop;
    QString refusal, lastReason;
    QTimer quiet;  // the history the room replays after the game comes in a burst
    quiet.setSingleShot(true);
    quiet.setInterval(1000);
    // Every start sets the timer back to a full second: a game at 0.2 s followed by a step at 0.9
    // s ends the wait at 1.9 s.
    QObject::connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&seat, &TableSeat::GameReceived, &quiet, qOverload<>(&QTimer::start));
    // A step that comes before the game must not start the timer, or the wait could end with
    // nothing to write.
    QObject::connect(&seat, &TableSeat::StepMade, &quiet, [&] {
        if (seat.HasGame()) quiet.start();
    });
    QObject::connect(&seat.Connection(), &TableConnection::Refused, &loop, [&](const QString& reason) {
        refusal = reason;
        loop.quit();
    });
    QObject::connect(&seat.Connection(), &TableConnection::StateChanged, &loop,
                     [&](TableConnection::State, const QString& reason) {
                         // A state change without a reason keeps the earlier one, so the message
                         // after the loop can still name it.
                         if (!reason.isEmpty()) lastReason = reason;
                         // Signing in failed twice: it will not go better.
                         if (seat.Connection().FailedTries() >= 2) loop.quit();
                     });
    // The limit covers signing in as well as waiting. At most 3600 seconds gives 3,600,000 ms,
    // which fits an int.
    QTimer::singleShot(limit * 1000, &loop, &QEventLoop::quit);
    // "ann@host" watches as "ann (watching)".
    const QString nick = jid.left(jid.indexOf(u'@')) + QStringLiteral(" (watching)");
    // Joined only after every signal is connected, so none is missed.
    seat.Join(*account, {room, nick, {}}, 0);
    loop.exec();
    // Leaving comes before the results are looked at, so every return below has left the table.
    // The seat must keep its game through Leave, as HasGame and GameText are asked afterwards.
    seat.Leave();
    // A refusal wins even over a game that has already arrived: nothing is written then.
    if (!refusal.isEmpty()) {
        PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "the table at %1 refused: %2"), {Quoted(room), Quoted(refusal)});
        return ExitFailed;
    }
    // The time limit can also end the wait while steps are still coming in; a game held by then is
    // written all the same.
    if (!seat.HasGame()) {
        if (lastReason.isEmpty())
            PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "no game came from the table at %1 in time"), {Quoted(room)});
        else
            PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "no game came from the table at %1: %2"),
                         {Quoted(room), Quoted(lastReason)});
        return ExitFailed;
    }
    std::string error;
    if (!SaveWholeFile(ArgumentBytes(output), seat.GameText(), error)) {
        PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "cannot write %1: %2"), {Quoted(output), error});
        return ExitFailed;
    }
    return ExitSuccess;
}
