// Game > Host Table..., Join Table... and Leave Table: the game shown played
// with players elsewhere through a chat room of an XMPP server (TableLink).
#include "GameBattlefield.h"
#include "GameRecord.h"
#include "GameSession.h"
#include "LoadPipeline.h"
#include "LoadStages.h"
#include "MapSheet.h"
#include "Remembered.h"
#include "ScenarioDocument.h"
#include "TableLink.h"
#include "PendingLoad.h"
#include "frmMap.h"
#include "frmTable.h"

#include <qt6keychain/keychain.h>

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtWidgets/QDockWidget>

namespace {

const QString kKeyringService = QStringLiteral(SKIRMARK_APP_ID);
constexpr int kKeyringWaitMs = 5000;

// Waits for a keyring job, but not for ever (a keyring that asks to be
// unlocked and is never answered).
void RunJob(QKeychain::Job& job) {
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kKeyringWaitMs, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

QString KeyringPassword(const QString& jid) {
    if (jid.isEmpty()) return {};
    QKeychain::ReadPasswordJob job(kKeyringService);
    job.setAutoDelete(false);
    job.setKey(jid);
    RunJob(job);
    return job.error() == QKeychain::NoError ? job.textData() : QString();
}

void KeepInKeyring(const QString& jid, const QString& password) {
    QKeychain::WritePasswordJob job(kKeyringService);
    job.setAutoDelete(false);
    job.setKey(jid);
    job.setTextData(password);
    RunJob(job);
}

TableAccount AccountOf(const TableChoice& choice) {
    TableAccount account;
    account.Jid = choice.Jid;
    account.Password = choice.Password;
    const qsizetype colon = choice.Server.lastIndexOf(u':');
    account.Host = colon < 0 ? choice.Server : choice.Server.left(colon);
    if (colon >= 0) account.Port = static_cast<quint16>(choice.Server.mid(colon + 1).toUInt());
    account.CaFile = choice.CaFile;
    return account;
}

TableRoom RoomOf(const TableChoice& choice) {
    // The seat's name in the room: the account's own name, the same on every
    // return, so that a player who comes back finds the chair kept.
    return {choice.Room, choice.Jid.left(choice.Jid.indexOf(u'@')), choice.RoomPassword};
}

TableChoice RememberedChoice() {
    const QStringList remembered = RememberedTable();
    TableChoice choice;
    choice.Jid = remembered.value(0);
    choice.Server = remembered.value(1);
    choice.CaFile = remembered.value(2);
    choice.Room = remembered.value(3);
    return choice;
}

}  // namespace

bool frmMap::AskTable(bool hosting, const QStringList& players, TableChoice& choice) {
    if (choice.Password.isEmpty()) choice.Password = KeyringPassword(choice.Jid);
    frmTable dialog(hosting, players, choice, this);
    if (dialog.exec() != QDialog::Accepted) return false;
    choice = dialog.Choice();
    if (choice.RememberPassword) KeepInKeyring(choice.Jid, choice.Password);
    return true;
}

void frmMap::mnuGameHostTable_Click() { HostTable(RememberedChoice(), true); }

void frmMap::mnuGameJoinTable_Click() { JoinTable(RememberedChoice()); }

void frmMap::HostTable(TableChoice choice, bool ask) {
    if (InTheMiddleOfWork() || table_) return;
    if (!Game()) mnuGameNewGame_Click();
    if (!Game()) return;
    QStringList players;
    for (const GamePlayer& player : Game()->Record.Players) players << QString::fromStdString(player.Name);
    choice.Player = Game()->Me;
    if ((ask || choice.Password.isEmpty()) && !AskTable(true, players, choice)) return;
    RememberTable({choice.Jid, choice.Server, choice.CaFile, choice.Room});
    table_ = new TableLink(*this);
    table_->Host(AccountOf(choice), RoomOf(choice), Game()->Record, choice.Player);
    Game()->Me = choice.Player;
    RefreshGameMenu();
    SetStatus(tr("Hosting the table at %1.").arg(choice.Room).toStdString());
}

void frmMap::JoinTable(TableChoice choice) {
    if (InTheMiddleOfWork() || table_) return;
    QStringList players;
    if (Game())
        for (const GamePlayer& player : Game()->Record.Players) players << QString::fromStdString(player.Name);
    // The chair is chosen here, even when the rest came from the command line.
    if (!AskTable(false, players, choice)) return;
    RememberTable({choice.Jid, choice.Server, choice.CaFile, choice.Room});
    table_ = new TableLink(*this);
    table_->Join(AccountOf(choice), RoomOf(choice), choice.Player);
    RefreshGameMenu();
    SetStatus(tr("Joining the table at %1: the game comes from the players there.").arg(choice.Room).toStdString());
}

void frmMap::SitAtTableFromCommandLine(bool hosting, const QString& room, const QString& jid, const QString& server,
                                       const QString& caFile, const QString& passwordFile) {
    TableChoice choice = RememberedChoice();
    choice.Room = room;
    choice.Jid = jid;
    choice.Server = server;
    choice.CaFile = caFile;
    if (!passwordFile.isEmpty()) {
        const std::optional<QString> password = ReadPasswordFile(passwordFile);
        if (!password) {
            ShowMessage((hosting ? tr("Host Table") : tr("Join Table")).toStdString(),
                        tr("Unable to read the password file '%1'.").arg(passwordFile).toStdString(),
                        MessageIcon::Exclamation, MessageButtons::Ok);
        } else {
            choice.Password = *password;
        }
    }
    if (choice.Password.isEmpty()) choice.Password = KeyringPassword(choice.Jid);
    if (hosting) HostTable(choice, false);
    else JoinTable(choice);
}

void frmMap::mnuGameLeaveTable_Click() {
    if (!table_) return;
    // The dock stays in the window, where it stood, for the next table; the
    // table takes its panel out of it as it goes.
    table_->Dock()->hide();
    table_->deleteLater();
    table_ = nullptr;
    RefreshGameMenu();
    SetStatus(tr("Left the table. The game stays open here.").toStdString());
}

bool frmMap::AdoptTableGame(const std::string& text, int me, const std::string& name) {
    Battlefield read;
    FillZoomTables(read);
    GameFileRead opened = ReadGameFile(text, read);
    if (!opened.StartLoaded || InTheMiddleOfWork()) return false;
    GameSession* game = Game();
    if (!game || game->Record.StartText != opened.Record.StartText || game->Record.Players != opened.Record.Players) {
        // Another game than the one shown: loaded as a game file is.
        const std::string shownText = BattlefieldText(read);
        // Built in a new document, which the window shows only when it loaded.
        PendingLoad load(*this);
        OpenSheetText(load.Map(), load.Ui(), name, shownText, load.Settings());
        if (!load.Shown() || Map().TotalWidth < 1) return false;
        auto session = std::make_unique<GameSession>(Map(), std::move(opened.Record), std::move(opened.Descriptions));
        session->Me = me > 0 ? me : 1;
        StartGame(std::move(session));
        TakeGameRules();
        ClearSteps();
        SetStatus(Game()->TurnText());
        return true;
    }
    // The same game, with the table's steps: steps made at a table are not
    // taken back, so the undo stack starts afresh.
    game->Record = std::move(opened.Record);
    game->Descriptions = std::move(opened.Descriptions);
    game->ReadOnly = false;
    ClearSteps();
    game->Shown = game->Record.Steps.size();
    ShowGameStep(game->Record.Steps.size());
    GameRecordChanged();
    return true;
}
