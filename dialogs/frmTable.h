#pragma once
// Game > Host Table... and Game > Join Table...: the XMPP account, the chat
// room of the table and the chair to take. The password is asked here (or
// comes from the desktop's keyring); it is never written to the settings.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

struct TableChoice {
    QString Jid;           // user@server
    QString Password;
    QString Server;        // HOST or HOST:PORT; empty: the account's own
    QString CaFile;        // a certificate to trust besides the system's
    QString Room;          // name@conference.server
    QString RoomPassword;
    int Player = 0;        // the chair (from 1); 0: watch
    bool RememberPassword = true;  // in the desktop's keyring
};

class frmTable : public QDialog {
    Q_OBJECT

public:
    // hosting: the game's players name the chairs; joining offers "Watch"
    // and player numbers, since the game is not here yet.
    frmTable(bool hosting, const QStringList& players, const TableChoice& start, QWidget* parent = nullptr);

    TableChoice Choice() const;
    // What is missing or malformed, in a sentence; empty when OK may be pressed.
    QString Problem() const;

    QLineEdit* JidField() const { return txtJid_; }
    QLineEdit* PasswordField() const { return txtPassword_; }
    QLineEdit* RoomField() const { return txtRoom_; }
    QComboBox* PlayerChoice() const { return cboPlayer_; }

private:
    bool hosting_;
    QLineEdit* txtJid_;
    QLineEdit* txtPassword_;
    QLineEdit* txtServer_;
    QLineEdit* txtCaFile_;
    QLineEdit* txtRoom_;
    QLineEdit* txtRoomPassword_;
    QComboBox* cboPlayer_;
    QCheckBox* chkRemember_;
};
