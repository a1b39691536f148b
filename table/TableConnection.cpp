/*
 * Keeps one seat in an XMPP group chat through libstrophe and rejoins after a lost connection.
 * Open leads to Connect, and from then on a timer drives the library, so its callbacks run in this
 * object's thread. Once signed in, joining the room and asking the server about file upload go on
 * side by side; the seat counts as joined when the room is ready and the asking has ended or timed
 * out, and messages sent earlier wait in a queue. When a connection ends, it is released and a new
 * one is made after a growing pause, as long as wanted_ holds.
 */
#include "TableConnection.h"

#include <strophe.h>

#include <QFile>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <csignal>
#include <memory>

namespace {

constexpr const char* MucNs = "http://jabber.org/protocol/muc";
constexpr const char* MucUserNs = "http://jabber.org/protocol/muc#user";
constexpr const char* MucOwnerNs = "http://jabber.org/protocol/muc#owner";
constexpr const char* DataFormsNs = "jabber:x:data";
constexpr const char* DelayNs = "urn:xmpp:delay";
constexpr const char* DiscoItemsNs = "http://jabber.org/protocol/disco#items";
constexpr const char* DiscoInfoNs = "http://jabber.org/protocol/disco#info";
constexpr const char* UploadNs = "urn:xmpp:http:upload:0";
// The most services of the server asked what they offer: a server that
// lists thousands is not asked about them all.
constexpr int ServicesAsked = 32;
constexpr int DiscoveryMilliseconds = 5000;
constexpr int PollMilliseconds = 10;
constexpr int LongestPauseSeconds = 30;
// Must stay well above the 1000 history messages JoinRoom asks for: once an id is forgotten, a
// repeat of its message would be reported as new.
constexpr std::size_t SeenIdsKept = 20000;

// A stanza made here, released when it goes.
struct StanzaRelease {
    void operator()(xmpp_stanza_t* stanza) const { xmpp_stanza_release(stanza); }
};
using Stanza = std::unique_ptr<xmpp_stanza_t, StanzaRelease>;

Stanza NewChild(xmpp_ctx_t* ctx, const char* name, const char* ns = nullptr) {
    Stanza child(xmpp_stanza_new(ctx));
    xmpp_stanza_set_name(child.get(), name);
    if (ns) xmpp_stanza_set_ns(child.get(), ns);
    return child;
}

// The parent takes its own reference, so the child given up here lives on as long as the parent
// does; the caller must not use it afterwards.
void AddChild(xmpp_stanza_t* parent, Stanza child) { xmpp_stanza_add_child(parent, child.get()); }

void AddText(xmpp_ctx_t* ctx, xmpp_stanza_t* parent, const QByteArray& text) {
    Stanza node(xmpp_stanza_new(ctx));
    xmpp_stanza_set_text_with_size(node.get(), text.constData(), static_cast<size_t>(text.size()));
    AddChild(parent, std::move(node));
}

// A field of a submitted room configuration form.
void AddField(xmpp_ctx_t* ctx, xmpp_stanza_t* form, const char* var, const QByteArray& value) {
    Stanza field = NewChild(ctx, "field");
    xmpp_stanza_set_attribute(field.get(), "var", var);
    Stanza node = NewChild(ctx, "value");
    AddText(ctx, node.get(), value);
    AddChild(field.get(), std::move(node));
    AddChild(form, std::move(field));
}

// The part of a JID after the slash: the occupant's nick in a room.
QString ResourceOf(const char* jid) {
    // Cuts at the first slash, since a nick may hold one itself: "room@host/Ann/B" gives "Ann/B".
    // A null or bare address gives an empty nick.
    if (!jid) return {};
    const QString text = QString::fromUtf8(jid);
    const qsizetype slash = text.indexOf(u'/');
    return slash < 0 ? QString() : text.mid(slash + 1);
}

QString BareOf(const char* jid) {
    if (!jid) return {};
    const QString text = QString::fromUtf8(jid);
    const qsizetype slash = text.indexOf(u'/');
    return (slash < 0 ? text : text.left(slash)).toLower();
}

QString TextOf(xmpp_ctx_t* ctx, xmpp_stanza_t* stanza) {
    if (!stanza) return {};
    // The library hands out a copy that must go back through xmpp_free; at most 4096 characters of
    // it are kept.
    char* text = xmpp_stanza_get_text(stanza);
    if (!text) return {};
    const QString value = QString::fromUtf8(text).left(4096);
    xmpp_free(ctx, text);
    return value;
}

// Why an iq came back as an error: its text, else its condition's name.
QString ErrorOf(xmpp_ctx_t* ctx, xmpp_stanza_t* stanza) {
    xmpp_stanza_t* error = xmpp_stanza_get_child_by_name(stanza, "error");
    if (!error) return TableConnection::tr("no answer");
    if (xmpp_stanza_t* text = xmpp_stanza_get_child_by_name(error, "text")) {
        const QString said = TextOf(ctx, text).simplified();
        if (!said.isEmpty()) return said.left(200);
    }
    for (xmpp_stanza_t* c = xmpp_stanza_get_children(error); c; c = xmpp_stanza_get_next(c))
        if (const char* name = xmpp_stanza_get_name(c)) return QString::fromUtf8(name).left(100);
    return TableConnection::tr("an error");
}

bool IsResult(xmpp_stanza_t* stanza) {
    const char* type = xmpp_stanza_get_type(stanza);
    return type && qstrcmp(type, "result") == 0;
}

bool HasStatus(xmpp_stanza_t* x, const char* code) {
    for (xmpp_stanza_t* child = xmpp_stanza_get_children(x); child; child = xmpp_stanza_get_next(child)) {
        const char* name = xmpp_stanza_get_name(child);
        const char* value = xmpp_stanza_get_attribute(child, "code");
        if (name && value && qstrcmp(name, "status") == 0 && qstrcmp(value, code) == 0) return true;
    }
    return false;
}

}  // namespace

std::optional<QString> ReadPasswordFile(const QString& path) {
    QFile file(path);
    // A file over 4096 bytes gives no password, while an empty file gives an empty one, which the
    // caller can tell apart from nullopt.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4096) return std::nullopt;
    QString text = QString::fromUtf8(file.read(4096));
    // Only the first line counts: "secret\r\n" becomes "secret". Spaces are kept, as they may
    // belong to the password.
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (end >= 0) text.truncate(end);
    return text;
}

// The library takes plain functions, so these are static and get the connection object back
// through data. Being nested, they reach its private members. The return value of a stanza handler
// decides its future: 1 keeps it for the next stanza, 0 removes it, so the handlers of single
// questions return 0.
struct TableConnection::Library {
    static void OnConnection(xmpp_conn_t*, xmpp_conn_event_t event, int error, xmpp_stream_error_t* streamError,
                             void* data) {
        auto* self = static_cast<TableConnection*>(data);
        if (event == XMPP_CONN_CONNECT) {
            if (!xmpp_conn_is_secured(self->Conn())) {
                // Required TLS makes this impossible; never speak in the clear.
                xmpp_disconnect(self->Conn());
                return;
            }
            // Reset only after a sign-in that worked, so a server that keeps turning the seat away
            // is asked at longer intervals, up to the longest pause.
            self->failures_ = 0;
            self->signedIn_ = true;
            // Added anew for each connection, because a reconnection starts with a fresh one, and
            // before JoinRoom, so that the room's answers find them.
            xmpp_handler_add(self->Conn(), OnMessage, nullptr, "message", nullptr, self);
            xmpp_handler_add(self->Conn(), OnPresence, nullptr, "presence", nullptr, self);
            self->JoinRoom();
            self->DiscoverUpload();
            return;
        }
        // The most exact reason wins: the server's own words, then the system's error, then a
        // guess from whether sign-in was reached.
        QString reason;
        if (streamError && streamError->text) reason = QString::fromUtf8(streamError->text);
        else if (error) reason = QString::fromUtf8(qt_error_string(error).toUtf8());
        else if (!self->signedIn_)
            reason = TableConnection::tr(
                "The server closed the connection before this seat signed in: the account, its "
                "password or the server's certificate may be wrong.");
        else
            reason = TableConnection::tr("The connection was closed.");
        // Handlers must not free the connection they run in: later, from the loop.
        QMetaObject::invokeMethod(self, [self, reason] { self->ScheduleReconnect(reason); }, Qt::QueuedConnection);
    }

    static int OnMessage(xmpp_conn_t*, xmpp_stanza_t* stanza, void* data) {
        auto* self = static_cast<TableConnection*>(data);
        const char* type = xmpp_stanza_get_type(stanza);
        if (!type || qstrcmp(type, "groupchat") != 0) return 1;
        if (BareOf(xmpp_stanza_get_from(stanza)) != self->room_.Jid.toLower()) return 1;
        xmpp_stanza_t* body = xmpp_stanza_get_child_by_name(stanza, "body");
        if (!body) return 1;
        const char* text = nullptr;
        char* owned = xmpp_stanza_get_text(body);
        text = owned;
        if (!text) return 1;
        const QByteArray bytes(text);
        xmpp_free(self->Ctx(), owned);
        if (bytes.size() > MaxMessageBytes) return 1;
        // History on rejoining may repeat what this seat heard: every
        // message carries the id its sender gave it, which the room keeps.
        if (const char* id = xmpp_stanza_get_id(stanza)) {
            const QString key = QString::fromUtf8(id);
            if (self->seen_.contains(key)) return 1;
            self->seen_.insert(key);
            self->seenOrder_.push_back(key);
            // seen_ answers the look-up and seenOrder_ remembers the age, so both must hold the
            // same ids: the 20001st pushes the oldest out of each.
            if (self->seenOrder_.size() > SeenIdsKept) {
                self->seen_.remove(self->seenOrder_.front());
                self->seenOrder_.pop_front();
            }
        }
        // The room marks replayed history with a delay element; the receiver is told so, as such a
        // message is not fresh.
        xmpp_stanza_t* delay = xmpp_stanza_get_child_by_name_and_ns(stanza, "delay", DelayNs);
        emit self->MessageReceived(ResourceOf(xmpp_stanza_get_from(stanza)), QString::fromUtf8(bytes),
                                   delay != nullptr);
        return 1;
    }

    static int OnPresence(xmpp_conn_t*, xmpp_stanza_t* stanza, void* data) {
        auto* self = static_cast<TableConnection*>(data);
        if (BareOf(xmpp_stanza_get_from(stanza)) != self->room_.Jid.toLower()) return 1;
        const QString nick = ResourceOf(xmpp_stanza_get_from(stanza));
        const char* type = xmpp_stanza_get_type(stanza);
        if (type && qstrcmp(type, "error") == 0) {
            QString reason = TableConnection::tr("The room refused this seat.");
            if (xmpp_stanza_t* error = xmpp_stanza_get_child_by_name(stanza, "error")) {
                for (xmpp_stanza_t* c = xmpp_stanza_get_children(error); c; c = xmpp_stanza_get_next(c)) {
                    const char* name = xmpp_stanza_get_name(c);
                    // The text is for people; the reason is chosen from the condition element, the
                    // first other child. A condition not listed below keeps the general sentence.
                    if (!name || qstrcmp(name, "text") == 0) continue;
                    if (qstrcmp(name, "item-not-found") == 0) {
                        // The room is still being set up by the seat that made
                        // it (it is locked until then): try again shortly.
                        QTimer::singleShot(500, self, [self] {
                            if (self->conn_ && self->state_ == State::Connecting) self->JoinRoom();
                        });
                        return 1;
                    }
                    if (qstrcmp(name, "not-authorized") == 0)
                        reason = TableConnection::tr("The room's password is wrong.");
                    else if (qstrcmp(name, "conflict") == 0)
                        reason = TableConnection::tr("That name is taken in the room.");
                    else if (qstrcmp(name, "registration-required") == 0 || qstrcmp(name, "forbidden") == 0)
                        reason = TableConnection::tr("The room does not let this account in.");
                    break;
                }
            }
            // With wanted_ false, a connection that ends later goes to Offline instead of a new
            // try. The connection itself is not closed here.
            self->wanted_ = false;
            emit self->Refused(reason);
            return 1;
        }
        xmpp_stanza_t* x = xmpp_stanza_get_child_by_name_and_ns(stanza, "x", MucUserNs);
        const bool leaving = type && qstrcmp(type, "unavailable") == 0;
        // Status 110 marks the room's presence about this seat itself, and 201 below says the room
        // was created by this join.
        const bool mine = x && HasStatus(x, "110");
        if (leaving) {
            self->occupants_.removeAll(nick);
        } else if (!nick.isEmpty() && !self->occupants_.contains(nick)) {
            // A presence also comes when someone already there changes status, so a known nick is
            // not added twice.
            self->occupants_.append(nick);
            self->occupants_.sort();
        }
        emit self->OccupantsChanged(self->occupants_);
        // Later presences about this seat, such as a status change, must not set the room up or
        // seat it again.
        if (mine && !leaving && self->state_ != State::Joined) {
            // A room this seat just made stays locked until it is configured:
            // the seat is at the table once the room says it is.
            if (HasStatus(x, "201")) self->ConfigureNewRoom();
            else self->Seated();
        }
        return 1;
    }

    static int OnRoomConfigured(xmpp_conn_t*, xmpp_stanza_t* stanza, void* data) {
        auto* self = static_cast<TableConnection*>(data);
        const char* type = xmpp_stanza_get_type(stanza);
        if (type && qstrcmp(type, "result") == 0) {
            self->Seated();
        } else {
            self->wanted_ = false;
            emit self->Refused(TableConnection::tr("The server would not set up the new room."));
        }
        return 0;  // once
    }

    // A question of service discovery was answered, when this goes.
    struct Answered {
        TableConnection* Self;
        ~Answered() { Self->DiscoveryAnswered(); }
    };

    // The server's services: each is asked what it offers.
    static int OnItems(xmpp_conn_t*, xmpp_stanza_t* stanza, void* data) {
        auto* self = static_cast<TableConnection*>(data);
        // Counts this answer off when the function returns, by whatever path, and so after the
        // AskInfo calls below have raised the count. With 2 questions open and 3 services listed,
        // it goes to 5 and then 4; counting off first could reach 0 too early.
        Answered answered{self};
        xmpp_stanza_t* query = IsResult(stanza) ? xmpp_stanza_get_child_by_name_and_ns(stanza, "query", DiscoItemsNs) : nullptr;
        for (xmpp_stanza_t* item = query ? xmpp_stanza_get_children(query) : nullptr; item; item = xmpp_stanza_get_next(item)) {
            const char* name = xmpp_stanza_get_name(item);
            const char* jid = xmpp_stanza_get_attribute(item, "jid");
            // Items with a node are parts within an address rather than services of their own, so
            // they are passed over.
            if (name && jid && qstrcmp(name, "item") == 0 && !xmpp_stanza_get_attribute(item, "node"))
                self->AskInfo(QString::fromUtf8(jid));
        }
        return 0;
    }

    // A service that offers HTTP upload, and the largest file it takes.
    static int OnInfo(xmpp_conn_t*, xmpp_stanza_t* stanza, void* data) {
        auto* self = static_cast<TableConnection*>(data);
        Answered answered{self};
        // The first service found to offer upload is kept; the replies of the others still count
        // as answered.
        if (!self->uploadJid_.isEmpty() || !IsResult(stanza)) return 0;
        xmpp_stanza_t* query = xmpp_stanza_get_child_by_name_and_ns(stanza, "query", DiscoInfoNs);
        const char* from = xmpp_stanza_get_from(stanza);
        if (!query || !from) return 0;
        bool upload = false;
        // 0 means no stated limit, which is how OffersUpload reads it.
        qint64 limit = 0;
        for (xmpp_stanza_t* c = xmpp_stanza_get_children(query); c; c = xmpp_stanza_get_next(c)) {
            const char* name = xmpp_stanza_get_name(c);
            if (!name) continue;
            if (qstrcmp(name, "feature") == 0) {
                const char* var = xmpp_stanza_get_attribute(c, "var");
                upload = upload || (var && qstrcmp(var, UploadNs) == 0);
                continue;
            }
            if (qstrcmp(name, "x") != 0 || !xmpp_stanza_get_ns(c) || qstrcmp(xmpp_stanza_get_ns(c), DataFormsNs) != 0)
                continue;
            // The service's form: FORM_TYPE urn:xmpp:http:upload:0 with max-file-size.
            QString formType, maxSize;
            for (xmpp_stanza_t* f = xmpp_stanza_get_children(c); f; f = xmpp_stanza_get_next(f)) {
                const char* var = xmpp_stanza_get_attribute(f, "var");
                if (!var) continue;
                const QString value = TextOf(self->Ctx(), xmpp_stanza_get_child_by_name(f, "value")).trimmed();
                if (qstrcmp(var, "FORM_TYPE") == 0) formType = value;
                else if (qstrcmp(var, "max-file-size") == 0) maxSize = value;
            }
            // Fields may come in any order, so the form is judged only after its last one. A size
            // of "10485760" gives that many bytes; a missing or unreadable one gives 0, and a
            // negative one is raised to 0.
            if (formType == QLatin1String(UploadNs)) limit = std::max<qint64>(0, maxSize.toLongLong());
        }
        if (!upload) return 0;
        self->uploadJid_ = QString::fromUtf8(from);
        self->uploadLimit_ = limit;
        return 0;
    }

    static int OnSlot(xmpp_conn_t*, xmpp_stanza_t* stanza, void* data) {
        auto* self = static_cast<TableConnection*>(data);
        const char* stanzaId = xmpp_stanza_get_id(stanza);
        const QString id = stanzaId ? QString::fromUtf8(stanzaId) : QString();
        // Both outcomes are emitted from the event loop rather than from inside the library's
        // callback, so a listener may close the connection. The id is the one RequestUploadSlot
        // returned, which tells the caller which request was meant.
        auto refuse = [self, id](const QString& reason) {
            QMetaObject::invokeMethod(self, [self, id, reason] { emit self->SlotRefused(id, reason); }, Qt::QueuedConnection);
            return 0;
        };
        if (!IsResult(stanza)) return refuse(ErrorOf(self->Ctx(), stanza));
        xmpp_stanza_t* slot = xmpp_stanza_get_child_by_name_and_ns(stanza, "slot", UploadNs);
        xmpp_stanza_t* put = slot ? xmpp_stanza_get_child_by_name(slot, "put") : nullptr;
        xmpp_stanza_t* get = slot ? xmpp_stanza_get_child_by_name(slot, "get") : nullptr;
        const char* putUrl = put ? xmpp_stanza_get_attribute(put, "url") : nullptr;
        const char* getUrl = get ? xmpp_stanza_get_attribute(get, "url") : nullptr;
        if (!putUrl || !getUrl) return refuse(TableConnection::tr("the service's answer has no place"));
        UploadSlot given;
        given.Put = QUrl(QString::fromUtf8(putUrl), QUrl::StrictMode);
        given.Get = QUrl(QString::fromUtf8(getUrl), QUrl::StrictMode);
        if (!given.Put.isValid() || !given.Get.isValid()) return refuse(TableConnection::tr("the service's answer has no valid place"));
        // Only the headers the upload protocol allows, each on one line.
        for (xmpp_stanza_t* h = xmpp_stanza_get_children(put); h; h = xmpp_stanza_get_next(h)) {
            const char* name = xmpp_stanza_get_name(h);
            const char* header = xmpp_stanza_get_attribute(h, "name");
            if (!name || !header || qstrcmp(name, "header") != 0) continue;
            const QByteArray key = QByteArray(header).trimmed();
            if (key.compare("Authorization", Qt::CaseInsensitive) != 0 && key.compare("Cookie", Qt::CaseInsensitive) != 0 &&
                key.compare("Expires", Qt::CaseInsensitive) != 0)
                continue;
            QByteArray value = TextOf(self->Ctx(), h).toUtf8();
            value.replace('\r', ' ').replace('\n', ' ');
            given.Headers.append({key, value.trimmed()});
        }
        QMetaObject::invokeMethod(self, [self, id, given] { emit self->SlotGiven(id, given); }, Qt::QueuedConnection);
        return 0;
    }

    // A certificate that does not verify is never accepted.
    static int OnCertificateFailure(const xmpp_tlscert_t*, const char*) { return 0; }
};

TableConnection::TableConnection(QObject* parent) : QObject(parent) {
    xmpp_initialize();
    // The TLS library writes to the socket without MSG_NOSIGNAL: a server
    // that went away would end the program with SIGPIPE instead of a failed
    // write that brings the reconnection.
    std::signal(SIGPIPE, SIG_IGN);
    poll_.setInterval(PollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, &TableConnection::Poll);
    reconnect_.setSingleShot(true);
    connect(&reconnect_, &QTimer::timeout, this, &TableConnection::Connect);
    discovery_.setSingleShot(true);
    connect(&discovery_, &QTimer::timeout, this, [this] {
        // Time is up: setting the count to 1 makes the next call bring it to 0, however many
        // answers are outstanding. With 7 open, a seat already in the room is let in as if all had
        // come. An upload service that answers later is still noted by OnInfo.
        discoveryPending_ = 1;
        DiscoveryAnswered();
    });
}

TableConnection::~TableConnection() { Close(); }

xmpp_ctx_t* TableConnection::Ctx() const { return static_cast<xmpp_ctx_t*>(ctx_); }
xmpp_conn_t* TableConnection::Conn() const { return static_cast<xmpp_conn_t*>(conn_); }

void TableConnection::Open(const TableAccount& account, const TableRoom& room) {
    Close();
    account_ = account;
    room_ = room;
    wanted_ = true;
    joinedBefore_ = false;
    failures_ = 0;
    Connect();
}

void TableConnection::Close() {
    wanted_ = false;
    reconnect_.stop();
    if (conn_ && state_ == State::Joined) {
        Stanza presence(xmpp_presence_new(Ctx()));
        xmpp_stanza_set_type(presence.get(), "unavailable");
        xmpp_stanza_set_to(presence.get(), (room_.Jid + u'/' + room_.Nick).toUtf8().constData());
        xmpp_send(Conn(), presence.get());
        xmpp_disconnect(Conn());
        // The goodbye still has to leave the machine, and the timer does not fire during this
        // loop. Up to 20 rounds of 5 ms, about a tenth of a second, are spent on it; then the
        // connection is released either way.
        for (int i = 0; i < 20 && xmpp_conn_is_connected(Conn()); ++i) xmpp_run_once(Ctx(), 5);
    }
    Release();
    occupants_.clear();
    if (state_ != State::Offline) SetState(State::Offline);
}

void TableConnection::Release() {
    // The timers stop first, so neither fires into a freed context, and the connection goes before
    // the context it was made from. The cleared pointers let this be called twice. Queued messages
    // and seen ids are left alone, as they outlast a connection.
    poll_.stop();
    discovery_.stop();
    discoveryPending_ = 0;
    inRoom_ = false;
    if (conn_) xmpp_conn_release(Conn());
    if (ctx_) xmpp_ctx_free(Ctx());
    conn_ = nullptr;
    ctx_ = nullptr;
}

void TableConnection::Connect() {
    if (!wanted_) return;
    Release();
    ctx_ = xmpp_ctx_new(nullptr, nullptr);
    conn_ = xmpp_conn_new(Ctx());
    // Makes the library give up rather than go on without TLS, so the password is not sent in the
    // clear.
    xmpp_conn_set_flags(Conn(), XMPP_CONN_FLAG_MANDATORY_TLS);
    xmpp_conn_set_jid(Conn(), account_.Jid.toUtf8().constData());
    xmpp_conn_set_pass(Conn(), account_.Password.toUtf8().constData());
    if (!account_.CaFile.isEmpty()) xmpp_conn_set_cafile(Conn(), account_.CaFile.toUtf8().constData());
    xmpp_conn_set_certfail_handler(Conn(), Library::OnCertificateFailure);
    xmpp_conn_set_sockopt_callback(Conn(), xmpp_sockopt_cb_keepalive);
    const QByteArray host = account_.Host.toUtf8();
    uploadJid_.clear();
    uploadLimit_ = 0;
    infoAsked_ = 0;
    discoveryPending_ = 0;
    inRoom_ = false;
    discovery_.stop();
    SetState(State::Connecting);
    signedIn_ = false;
    // Without a host the library looks the server up from the JID's domain. XMPP_EOK only means
    // the attempt has begun: success or failure comes later through OnConnection, once the timer
    // below runs.
    if (xmpp_connect_client(Conn(), host.isEmpty() ? nullptr : host.constData(), account_.Port,
                            Library::OnConnection, this) != XMPP_EOK) {
        ScheduleReconnect(TableConnection::tr("The server could not be reached."));
        return;
    }
    poll_.start();
}

void TableConnection::Poll() {
    // A timeout of 0 handles what is ready and returns, so the event loop does not stall. The
    // stanza handlers run inside this call or in the last rounds of Close.
    if (ctx_) xmpp_run_once(Ctx(), 0);
}

void TableConnection::ScheduleReconnect(const QString& reason) {
    Release();
    occupants_.clear();
    emit OccupantsChanged(occupants_);
    if (!wanted_) {
        SetState(State::Offline, reason);
        return;
    }
    // 1, 2, 4, ... up to 30 seconds between tries.
    const int pause = std::min(LongestPauseSeconds, 1 << std::min(failures_, 5));
    // Raised after the pause is worked out: the first failure waits 1 << 0 = 1 second, the fifth
    // 16, and the sixth 1 << 5 = 32, cut to 30. Holding the shift at 5 keeps it in range however
    // many tries fail.
    ++failures_;
    SetState(State::Waiting, reason);
    reconnect_.start(pause * 1000);
}

void TableConnection::SetState(State state, const QString& reason) {
    state_ = state;
    emit StateChanged(state, reason);
}

void TableConnection::JoinRoom() {
    // Entering a room is a presence sent to its address with the wanted nick after the slash. This
    // happens on sign-in and again while the room is still locked.
    Stanza presence(xmpp_presence_new(Ctx()));
    xmpp_stanza_set_to(presence.get(), (room_.Jid + u'/' + room_.Nick).toUtf8().constData());
    Stanza x = NewChild(Ctx(), "x", MucNs);
    if (!room_.Password.isEmpty()) {
        Stanza password = NewChild(Ctx(), "password");
        AddText(Ctx(), password.get(), room_.Password.toUtf8());
        AddChild(x.get(), std::move(password));
    }
    // What the room kept, also on rejoining (what was heard already is
    // known by its id). The room's clock is not ours, so no "since".
    Stanza history = NewChild(Ctx(), "history");
    xmpp_stanza_set_attribute(history.get(), "maxstanzas", "1000");
    AddChild(x.get(), std::move(history));
    AddChild(presence.get(), std::move(x));
    xmpp_send(Conn(), presence.get());
}

// A room this seat just made stays locked until its owner submits a
// configuration: the server's defaults, with the room's password if any.
void TableConnection::ConfigureNewRoom() {
    Stanza iq(xmpp_iq_new(Ctx(), "set", "configure-room"));
    xmpp_stanza_set_to(iq.get(), room_.Jid.toUtf8().constData());
    Stanza query = NewChild(Ctx(), "query", MucOwnerNs);
    Stanza form = NewChild(Ctx(), "x", DataFormsNs);
    xmpp_stanza_set_type(form.get(), "submit");
    AddField(Ctx(), form.get(), "FORM_TYPE", "http://jabber.org/protocol/muc#roomconfig");
    if (!room_.Password.isEmpty()) {
        AddField(Ctx(), form.get(), "muc#roomconfig_passwordprotectedroom", "1");
        AddField(Ctx(), form.get(), "muc#roomconfig_roomsecret", room_.Password.toUtf8());
    }
    // A persistent room stays when its last occupant leaves, so the seats can come back to it.
    AddField(Ctx(), form.get(), "muc#roomconfig_persistentroom", "1");
    AddChild(query.get(), std::move(form));
    AddChild(iq.get(), std::move(query));
    xmpp_id_handler_add(Conn(), Library::OnRoomConfigured, "configure-room", this);
    xmpp_send(Conn(), iq.get());
}

// In the room: the seat is at the table once it also knows what the
// server offers (a game it posts may go by HTTP upload).
void TableConnection::Seated() {
    // Remembered even when discovery is still open: the last answer then calls this again through
    // DiscoveryAnswered. So whichever ends last, room or discovery, completes the seating.
    inRoom_ = true;
    if (discoveryPending_ > 0) return;
    joinedBefore_ = true;
    SetState(State::Joined);
    // Messages held back while not joined, also during a reconnection, go out in the order they
    // were given.
    while (!waiting_.empty()) {
        SendNow(waiting_.front());
        waiting_.pop_front();
    }
}

bool TableConnection::Send(const QString& body) {
    // The limit counts UTF-8 bytes, not characters: "é" takes two. True means sent or queued, not
    // delivered.
    if (body.toUtf8().size() > MaxMessageBytes) return false;
    if (state_ == State::Joined) SendNow(body);
    else waiting_.push_back(body);
    return true;
}

void TableConnection::SendNow(const QString& body) {
    // A fresh id for each message lets the seats recognise a repeat, as OnMessage passes over an
    // id it has seen. The room sends this seat's own message back as well, and it is reported like
    // the others.
    const QByteArray id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    Stanza message(xmpp_message_new(Ctx(), "groupchat", room_.Jid.toUtf8().constData(), id.constData()));
    xmpp_message_set_body(message.get(), body.toUtf8().constData());
    xmpp_send(Conn(), message.get());
}

// Asks the account's server what it offers, and what its services offer:
// one of them may take files over HTTP (XEP-0363).
void TableConnection::DiscoverUpload() {
    const QString domain = account_.Jid.mid(account_.Jid.indexOf(u'@') + 1).section(u'/', 0, 0);
    // The server itself may offer upload. This question and the list of items are the first two
    // counted in discoveryPending_.
    AskInfo(domain);
    Stanza iq(xmpp_iq_new(Ctx(), "get", "disco-items"));
    xmpp_stanza_set_to(iq.get(), domain.toUtf8().constData());
    AddChild(iq.get(), NewChild(Ctx(), "query", DiscoItemsNs));
    ++discoveryPending_;
    // A server slow to answer does not keep the seat from the table for long.
    discovery_.start(DiscoveryMilliseconds);
    xmpp_id_handler_add(Conn(), Library::OnItems, "disco-items", this);
    xmpp_send(Conn(), iq.get());
}

void TableConnection::DiscoveryAnswered() {
    // Each answer takes one off, and only the one that reaches 0 goes on. With the count at 0
    // already, a late answer changes nothing here.
    if (discoveryPending_ <= 0 || --discoveryPending_ > 0) return;
    discovery_.stop();
    // If the room has not let the seat in yet, nothing happens here; Seated will find the count at
    // 0.
    if (inRoom_ && state_ != State::Joined) Seated();
}

void TableConnection::AskInfo(const QString& jid) {
    // Turned away before the count is raised, otherwise the seat would wait for an answer to a
    // question never sent. The server's own question is among the 32.
    if (infoAsked_ >= ServicesAsked || jid.isEmpty() || jid.size() > 1023) return;
    ++discoveryPending_;
    const QByteArray id = "disco-info-" + QByteArray::number(++infoAsked_);
    Stanza iq(xmpp_iq_new(Ctx(), "get", id.constData()));
    xmpp_stanza_set_to(iq.get(), jid.toUtf8().constData());
    AddChild(iq.get(), NewChild(Ctx(), "query", DiscoInfoNs));
    xmpp_id_handler_add(Conn(), Library::OnInfo, id.constData(), this);
    xmpp_send(Conn(), iq.get());
}

bool TableConnection::OffersUpload(qint64 bytes) const {
    return state_ == State::Joined && !uploadJid_.isEmpty() && (uploadLimit_ == 0 || bytes <= uploadLimit_);
}

QString TableConnection::RequestUploadSlot(const QString& fileName, qint64 bytes, const QString& contentType) {
    // An empty id tells the caller that nothing was asked, so no signal will follow.
    if (!conn_ || uploadJid_.isEmpty()) return {};
    const QString id = QStringLiteral("upload-") + QUuid::createUuid().toString(QUuid::Id128);
    const QByteArray key = id.toUtf8();
    Stanza iq(xmpp_iq_new(Ctx(), "get", key.constData()));
    xmpp_stanza_set_to(iq.get(), uploadJid_.toUtf8().constData());
    Stanza request = NewChild(Ctx(), "request", UploadNs);
    xmpp_stanza_set_attribute(request.get(), "filename", fileName.toUtf8().constData());
    xmpp_stanza_set_attribute(request.get(), "size", QByteArray::number(bytes).constData());
    xmpp_stanza_set_attribute(request.get(), "content-type", contentType.toUtf8().constData());
    AddChild(iq.get(), std::move(request));
    // Added under the request's own id, so several requests can be open at once and each gets its
    // own answer.
    xmpp_id_handler_add(Conn(), Library::OnSlot, key.constData(), this);
    xmpp_send(Conn(), iq.get());
    return id;
}
