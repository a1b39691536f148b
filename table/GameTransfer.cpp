/*
 * Moves one file at a time over HTTP, up to or down from a server, and judges beforehand whether
 * an address may be used. Both directions go through Start, which resets the shared state and
 * connects the reply; its finished signal leads to Finished, which emits one result. reply_ marks
 * the transfer in hand: a reply that is no longer reply_ is only deleted, which is how Abort or a
 * newer transfer silences an older one. Callers must run the address checks themselves, as Upload
 * and Fetch do not.
 */
#include "GameTransfer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace {

QString DomainOf(const QString& jid) {
    const QString bare = jid.section(u'/', 0, 0);
    return bare.mid(bare.indexOf(u'@') + 1).toLower();
}

// The dot in front keeps labels whole: files.example.org is below example.org, myexample.org is
// not.
bool SameOrBelow(const QString& host, const QString& domain) {
    return !domain.isEmpty() && (host == domain || host.endsWith(u'.' + domain));
}

// Plain http is for a server on this machine only.
QString PlainHttpProblem(const QUrl& url, const TableAccount& account) {
    if (url.host() == QLatin1String("127.0.0.1") && account.Host == QLatin1String("127.0.0.1")) return {};
    return GameTransfer::tr("it is not encrypted (https)");
}

// Plain http passes here: both callers settle it next with PlainHttpProblem.
QString CommonProblem(const QUrl& url) {
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return GameTransfer::tr("it is no address");
    if (!url.userInfo().isEmpty()) return GameTransfer::tr("it carries a user name");
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))
        return GameTransfer::tr("it is not https");
    return {};
}

}  // namespace

QString GameUrlProblem(const QUrl& url, const TableAccount& account, const TableRoom& room) {
    if (const QString problem = CommonProblem(url); !problem.isEmpty()) return problem;
    if (url.scheme() == QLatin1String("http")) return PlainHttpProblem(url, account);
    // The room's service (conference.example.org) stands below its server
    // (example.org), whose upload service is another name below it.
    const QString host = url.host().toLower();
    QString roomServer = DomainOf(room.Jid);
    // Only a parent that still has a dot is taken: conference.example.org becomes example.org, but
    // example.org keeps its name rather than become org.
    const QString parent = roomServer.section(u'.', 1);
    if (parent.contains(u'.')) roomServer = parent;
    if (SameOrBelow(host, DomainOf(account.Jid)) || SameOrBelow(host, roomServer)) return {};
    return GameTransfer::tr("it is on neither this account's server nor the room's");
}

QString UploadUrlProblem(const QUrl& url, const TableAccount& account) {
    if (const QString problem = CommonProblem(url); !problem.isEmpty()) return problem;
    if (url.scheme() == QLatin1String("http")) return PlainHttpProblem(url, account);
    return {};
}

GameTransfer::GameTransfer(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this)) {
    // Cookies are the slot's to give (its headers), not a server's to keep.
    manager_->setCookieJar(nullptr);
    longest_.setSingleShot(true);
    connect(&longest_, &QTimer::timeout, this, [this] { Fail(GameTransfer::tr("it took too long")); });
}

GameTransfer::~GameTransfer() { Abort(); }

QNetworkRequest GameTransfer::Request(const QUrl& url) const {
    QNetworkRequest request(url);
    // An address is fetched as given: a redirection is a failure.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(IdleSeconds * 1000);
    // Asking for uncompressed data keeps Content-Length and the bytes counted in received_ the
    // same measure.
    request.setRawHeader("Accept-Encoding", "identity");
    if (!caFile_.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(caFile_);
        request.setSslConfiguration(tls);
    }
    return request;
}

void GameTransfer::Upload(const UploadSlot& slot, const QByteArray& bytes, const QByteArray& contentType) {
    Abort();
    QNetworkRequest request = Request(slot.Put);
    for (const auto& [name, value] : slot.Headers) request.setRawHeader(name, value);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    fetching_ = false;
    maxBytes_ = 64 * 1024;  // what the service answers besides
    Start(manager_->put(request, bytes));
}

void GameTransfer::Fetch(const QUrl& url, qint64 maxBytes) {
    Abort();
    fetching_ = true;
    maxBytes_ = maxBytes;
    QNetworkReply* reply = Start(manager_->get(Request(url)));
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes_) Fail(GameTransfer::tr("it is larger than said"));
    });
}

QNetworkReply* GameTransfer::Start(QNetworkReply* reply) {
    reply_ = reply;
    received_.clear();
    failure_.clear();
    longest_.start(LongestSeconds * 1000);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply != reply_) return;
        // Reads at most one byte past the limit, enough to tell too large from just fitting: with
        // maxBytes_ at 100, received_ stops at 101.
        received_ += reply->read(maxBytes_ + 1 - received_.size());
        if (received_.size() > maxBytes_) Fail(GameTransfer::tr("it is larger than said"));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (reply == reply_) Finished();
        reply->deleteLater();
    });
    return reply;
}

// reply_ stays set here, unlike in Abort, so that the finished signal brought on by abort()
// reaches Finished, which reports failure_.
void GameTransfer::Fail(const QString& why) {
    if (!reply_) return;
    failure_ = why;
    reply_->abort();  // finished follows, with failure_ set
}

void GameTransfer::Abort() {
    longest_.stop();
    if (QNetworkReply* reply = reply_.data()) {
        // Cleared before abort(), whose finished signal then no longer matches reply_ and emits
        // nothing.
        reply_.clear();
        reply->abort();
    }
}

void GameTransfer::Finished() {
    QNetworkReply* reply = reply_.data();
    // Cleared before any signal goes out, so a listener already sees Busy() as false.
    reply_.clear();
    longest_.stop();
    if (!failure_.isEmpty()) {
        emit Failed(failure_);
        return;
    }
    // Data may still lie unread in the reply when it finishes; it is taken under the same limit.
    if (fetching_ && received_.size() <= maxBytes_) received_ += reply->read(maxBytes_ + 1 - received_.size());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError && status == 0) {
        emit Failed(reply->errorString());
        return;
    }
    // Redirections are not followed, so a 302 ends here as a failure too.
    if (status < 200 || status > 299) {
        emit Failed(GameTransfer::tr("the server answered %1").arg(status));
        return;
    }
    if (!fetching_) {
        emit Uploaded();
        return;
    }
    if (received_.size() > maxBytes_) {
        emit Failed(GameTransfer::tr("it is larger than said"));
        return;
    }
    emit Fetched(received_);
}
