#pragma once
// A seat's connection to a table: one multi-user chat room (XEP-0045) on
// any XMPP server, reached with libstrophe and driven from Qt's event loop.
// TLS is required and the server's certificate must verify (against the
// system's authorities, or the one certificate given for a server of one's
// own). A dropped connection is made again with growing pauses, and the
// room joined again; messages sent meanwhile wait and go out on rejoining.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <deque>
#include <optional>

struct TableAccount {
    QString Jid;       // user@server
    QString Password;
    QString Host;      // empty: the JID's domain
    quint16 Port = 0;  // 0: the usual port
    QString CaFile;    // a certificate to trust besides the system's
};

struct TableRoom {
    QString Jid;       // room@conference.server
    QString Nick;      // this seat's name in the room
    QString Password;  // empty: none
};

// A place on the server's HTTP upload service (XEP-0363) for one file: sent
// there with PUT and the headers given, fetched from Get by anyone.
struct UploadSlot {
    QUrl Put;
    QList<QPair<QByteArray, QByteArray>> Headers;
    QUrl Get;
};

// The first line of a password file; nothing when it cannot be read or is
// not a small file (a password never comes from the command line itself).
std::optional<QString> ReadPasswordFile(const QString& path);

class TableConnection : public QObject {
    Q_OBJECT
public:
    enum class State { Offline, Connecting, Joined, Waiting };

    // Messages larger than this are dropped on arrival, and not sent.
    static constexpr qsizetype MaxMessageBytes = 256 * 1024;

    explicit TableConnection(QObject* parent = nullptr);
    ~TableConnection() override;

    // Connects and joins the room; reconnects until Close().
    void Open(const TableAccount& account, const TableRoom& room);
    void Close();
    // Sends a message to the room, which reflects it to every seat, this one
    // included. Offline, it waits for the next join. False when too large.
    bool Send(const QString& body);

    State CurrentState() const { return state_; }
    // Tries in a row that ended before signing in (a wrong password, an
    // untrusted certificate, no server there).
    int FailedTries() const { return failures_; }
    QStringList Occupants() const { return occupants_; }
    QString Nick() const { return room_.Nick; }
    const TableAccount& Account() const { return account_; }
    const TableRoom& Room() const { return room_; }

    // Whether the account's server offers HTTP upload for a file of bytes
    // (found by service discovery after signing in).
    bool OffersUpload(qint64 bytes) const;
    // Asks the upload service for a slot; the answer comes as SlotGiven or
    // SlotRefused with the id returned. Empty when no service is known.
    QString RequestUploadSlot(const QString& fileName, qint64 bytes, const QString& contentType);

signals:
    void StateChanged(TableConnection::State state, const QString& reason);
    // A message of the room; history is true for one the room kept from
    // before this seat joined.
    void MessageReceived(const QString& nick, const QString& body, bool history);
    void OccupantsChanged(const QStringList& occupants);
    // The server or the room said no for good (wrong password, nick taken).
    void Refused(const QString& reason);
    void SlotGiven(const QString& id, const UploadSlot& slot);
    void SlotRefused(const QString& id, const QString& reason);

private:
    struct Library;  // libstrophe's handlers, in the source
    struct _xmpp_ctx_t* Ctx() const;
    struct _xmpp_conn_t* Conn() const;
    void Connect();
    void Release();
    void Poll();
    void ScheduleReconnect(const QString& reason);
    void SetState(State state, const QString& reason = {});
    void JoinRoom();
    void ConfigureNewRoom();
    void Seated();  // in the room: waiting messages go out
    void SendNow(const QString& body);
    void DiscoverUpload();
    void AskInfo(const QString& jid);
    void DiscoveryAnswered();

    TableAccount account_;
    TableRoom room_;
    State state_ = State::Offline;
    void* ctx_ = nullptr;   // xmpp_ctx_t
    void* conn_ = nullptr;  // xmpp_conn_t
    bool wanted_ = false;   // Open() without Close()
    bool joinedBefore_ = false;
    bool signedIn_ = false;  // this connection got past signing in
    int failures_ = 0;
    QStringList occupants_;
    std::deque<QString> waiting_;
    QSet<QString> seen_;  // ids of the messages heard, the newest kept
    std::deque<QString> seenOrder_;
    QString uploadJid_;      // the upload service found; empty: none
    qint64 uploadLimit_ = 0;  // the largest file it takes; 0: it did not say
    int infoAsked_ = 0;       // services asked what they offer, this connection
    int discoveryPending_ = 0;  // questions of service discovery not answered yet
    bool inRoom_ = false;     // the room took this seat (it is Joined once discovery is done too)
    QTimer discovery_;
    QTimer poll_;
    QTimer reconnect_;
};
