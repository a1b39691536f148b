#pragma once
// A game file sent to, or fetched from, an HTTP upload service (XEP-0363):
// a game too large for one room message goes there, and the room gets its
// address. An address from the room is hostile: it is fetched only when
// GameUrlProblem finds nothing wrong with it, never redirected, and the
// fetch ends past a size, after a pause without data and after a longest time.

#include "TableConnection.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Why the address of a game that came from the room is not fetched; empty
// when it may be. Only https, to the account's server or the room's (their
// own names or names below them); plain http only to 127.0.0.1, and only
// when this seat's own server is there (a server on this machine).
QString GameUrlProblem(const QUrl& url, const TableAccount& account, const TableRoom& room);
// The same for the place the account's own server gives for an upload:
// https anywhere, plain http as above.
QString UploadUrlProblem(const QUrl& url, const TableAccount& account);

class GameTransfer : public QObject {
    Q_OBJECT
public:
    // Without data for this long, or when it takes this long in all, a transfer fails.
    static constexpr int IdleSeconds = 20;
    static constexpr int LongestSeconds = 120;

    explicit GameTransfer(QObject* parent = nullptr);
    ~GameTransfer() override;

    // The certificate to trust besides the system's (a server of one's own).
    void SetCaFile(const QString& path) { caFile_ = path; }
    bool Busy() const { return !reply_.isNull(); }

    // Puts bytes at the slot; Uploaded or Failed follows.
    void Upload(const UploadSlot& slot, const QByteArray& bytes, const QByteArray& contentType);
    // Gets the file at url, at most maxBytes of it; Fetched or Failed follows.
    void Fetch(const QUrl& url, qint64 maxBytes);
    void Abort();

signals:
    void Uploaded();
    void Fetched(const QByteArray& bytes);
    void Failed(const QString& why);

private:
    QNetworkReply* Start(QNetworkReply* reply);
    void Fail(const QString& why);
    void Finished();
    class QNetworkRequest Request(const QUrl& url) const;

    QNetworkAccessManager* manager_ = nullptr;
    QPointer<QNetworkReply> reply_;
    QString caFile_;
    QByteArray received_;
    qint64 maxBytes_ = 0;
    bool fetching_ = false;
    QString failure_;  // why this side ended the transfer
    QTimer longest_;
};
