// skirmark --join ROOM --jid JID [--server HOST[:PORT]] [--ca-file CERT]
//          [--password-file FILE] [--seconds S] -o OUT.skg
// Joins the table at ROOM as a watcher, waits until it holds the game (or S
// seconds), writes it as a game file and leaves.
#include "CommandLine.h"
#include "CommandTable.h"
#include "SaveFile.h"
#include "TableSeat.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>

#include <cstdio>
#include <optional>

static std::optional<TableAccount> AccountArguments(const QString& jid, const QString& server, const QString& caFile,
                                             QString& problem) {
    TableAccount account;
    const qsizetype at = jid.indexOf(u'@');
    if (at <= 0 || at == jid.size() - 1 || jid.contains(u'/') || jid.contains(u' ')) {
        problem = QStringLiteral("--jid needs an account written user@server, not %1").arg(QString::fromStdString(Quoted(jid)));
        return std::nullopt;
    }
    account.Jid = jid;
    if (!server.isEmpty()) {
        const qsizetype colon = server.lastIndexOf(u':');
        account.Host = colon < 0 ? server : server.left(colon);
        if (colon >= 0) {
            bool ok = false;
            const uint port = server.mid(colon + 1).toUInt(&ok);
            if (!ok || port == 0 || port > 65535) {
                problem = QStringLiteral("--server needs HOST or HOST:PORT, not %1").arg(QString::fromStdString(Quoted(server)));
                return std::nullopt;
            }
            account.Port = static_cast<quint16>(port);
        }
        if (account.Host.isEmpty()) {
            problem = QStringLiteral("--server needs HOST or HOST:PORT, not %1").arg(QString::fromStdString(Quoted(server)));
            return std::nullopt;
        }
    }
    account.CaFile = caFile;
    return account;
}

int RunJoin(const QString& room, const QString& jid, const QString& server, const QString& caFile,
            const QString& passwordFile, const QString& seconds, const QString& output) {
    QString problem;
    std::optional<TableAccount> account = AccountArguments(jid, server, caFile, problem);
    if (!account) return UsageError(problem);
    if (!room.contains(u'@') || room.startsWith(u'@') || room.endsWith(u'@')) {
        return UsageError(QStringLiteral("--join needs a room written name@service, not %1").arg(QString::fromStdString(Quoted(room))));
    }
    bool ok = false;
    const int limit = seconds.isEmpty() ? 30 : seconds.toInt(&ok);
    if (!seconds.isEmpty() && (!ok || limit < 1 || limit > 3600))
        return UsageError(QStringLiteral("--seconds needs a number from 1 to 3600, not %1").arg(QString::fromStdString(Quoted(seconds))));
    if (passwordFile.isEmpty()) {
        // The command line never carries a password; without a file there is
        // nothing to sign in with here (the window asks).
        std::fprintf(stderr, "skirmark: --join with -o needs --password-file FILE for %s\n", Quoted(jid).c_str());
        return ExitFailed;
    }
    const std::optional<QString> password = ReadPasswordFile(passwordFile);
    if (!password) {
        std::fprintf(stderr, "skirmark: cannot read the password file %s\n", Quoted(passwordFile).c_str());
        return ExitFailed;
    }
    account->Password = *password;

    int argc = 1;
    char name[] = "skirmark";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    TableSeat seat;
    QEventLoop loop;
    QString refusal, lastReason;
    QTimer quiet;  // the history the room replays after the game comes in a burst
    quiet.setSingleShot(true);
    quiet.setInterval(1000);
    QObject::connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&seat, &TableSeat::GameReceived, &quiet, qOverload<>(&QTimer::start));
    QObject::connect(&seat, &TableSeat::StepMade, &quiet, [&] {
        if (seat.HasGame()) quiet.start();
    });
    QObject::connect(&seat.Connection(), &TableConnection::Refused, &loop, [&](const QString& reason) {
        refusal = reason;
        loop.quit();
    });
    QObject::connect(&seat.Connection(), &TableConnection::StateChanged, &loop,
                     [&](TableConnection::State, const QString& reason) {
                         if (!reason.isEmpty()) lastReason = reason;
                         // Signing in failed twice: it will not go better.
                         if (seat.Connection().FailedTries() >= 2) loop.quit();
                     });
    QTimer::singleShot(limit * 1000, &loop, &QEventLoop::quit);
    const QString nick = jid.left(jid.indexOf(u'@')) + QStringLiteral(" (watching)");
    seat.Join(*account, {room, nick, {}}, 0);
    loop.exec();
    seat.Leave();
    if (!refusal.isEmpty()) {
        std::fprintf(stderr, "skirmark: the table at %s refused: %s\n", Quoted(room).c_str(), Quoted(refusal).c_str());
        return ExitFailed;
    }
    if (!seat.HasGame()) {
        std::string why = " in time";
        if (!lastReason.isEmpty()) {
            why = ": ";
            why += Quoted(lastReason);
        }
        std::fprintf(stderr, "skirmark: no game came from the table at %s%s\n", Quoted(room).c_str(), why.c_str());
        return ExitFailed;
    }
    std::string error;
    if (!SaveWholeFile(ArgumentBytes(output), seat.GameText(), error)) {
        std::fprintf(stderr, "skirmark: cannot write %s: %s\n", Quoted(output).c_str(), error.c_str());
        return ExitFailed;
    }
    return ExitSuccess;
}
