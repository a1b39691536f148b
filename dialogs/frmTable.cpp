/*
 * Asks for what it takes to host or join a game in an XMPP chat room and hands it back as a
 * TableChoice. The constructor fills the form from a starting choice and ties the account,
 * password, server and room fields to a refresh, which shows the first complaint from Problem and
 * enables OK only when there is none. Choice trims the same fields as Problem, so the caller gets
 * the text that was checked.
 */
#include "frmTable.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int kJoinChairs = 8;

bool LooksLikeAddress(const QString& text) {
    const qsizetype at = text.indexOf(u'@');
    return at > 0 && at < text.size() - 1 && !text.contains(u' ') && !text.contains(u'/');
}

QLineEdit* Field(const QString& text, const QString& accessibleName) {
    auto* field = new QLineEdit(text);
    field->setAccessibleName(accessibleName);
    return field;
}

}  // namespace

frmTable::frmTable(bool hosting, const QStringList& players, const TableChoice& start, QWidget* parent)
    : QDialog(parent), hosting_(hosting) {
    setWindowTitle(hosting ? tr("Host Table") : tr("Join Table"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(hosting
                                     ? tr("Play this game with players elsewhere, in a chat room of an XMPP server.")
                                     : tr("Sit down at a game held in a chat room of an XMPP server.")));
    auto* form = new QFormLayout;
    layout->addLayout(form);
    txtJid_ = Field(start.Jid, tr("Account"));
    txtJid_->setPlaceholderText(QStringLiteral("alice@example.org"));
    form->addRow(tr("&Account:"), txtJid_);
    txtPassword_ = Field(start.Password, tr("Password"));
    txtPassword_->setEchoMode(QLineEdit::Password);
    form->addRow(tr("&Password:"), txtPassword_);
    chkRemember_ = new QCheckBox(tr("R&emember the password in the desktop's keyring"));
    chkRemember_->setChecked(start.RememberPassword);
    form->addRow(QString(), chkRemember_);
    txtServer_ = Field(start.Server, tr("Server"));
    txtServer_->setPlaceholderText(tr("the account's own (or host:port)"));
    form->addRow(tr("&Server:"), txtServer_);
    auto* caRow = new QHBoxLayout;
    txtCaFile_ = Field(start.CaFile, tr("Certificate to trust"));
    txtCaFile_->setPlaceholderText(tr("only for a server with a certificate of its own"));
    auto* cmdBrowse = new QPushButton(tr("&Browse..."));
    // Push buttons in a dialog are auto-default, so without this Enter could open the file chooser
    // instead of pressing OK.
    cmdBrowse->setAutoDefault(false);
    caRow->addWidget(txtCaFile_, 1);
    caRow->addWidget(cmdBrowse);
    // addRow sets no buddy for a row that holds a layout, so the label is built by hand to let its
    // shortcut reach the field.
    auto* caLabel = new QLabel(tr("&Certificate:"));
    caLabel->setBuddy(txtCaFile_);
    form->addRow(caLabel, caRow);
    connect(cmdBrowse, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, tr("Certificate to trust"), txtCaFile_->text(),
                                                          tr("Certificates (*.crt *.pem);;All Files (*)"));
        if (!file.isEmpty()) txtCaFile_->setText(file);
    });
    txtRoom_ = Field(start.Room, tr("Room"));
    txtRoom_->setPlaceholderText(QStringLiteral("mygame@conference.example.org"));
    form->addRow(tr("&Room:"), txtRoom_);
    txtRoomPassword_ = Field(start.RoomPassword, tr("Room password"));
    txtRoomPassword_->setEchoMode(QLineEdit::Password);
    txtRoomPassword_->setPlaceholderText(tr("none"));
    form->addRow(tr("Room pass&word:"), txtRoomPassword_);
    cboPlayer_ = new QComboBox;
    cboPlayer_->setAccessibleName(tr("Chair"));
    if (hosting) {
        // The item data carries the chair number from 1 while the index starts at 0; Choice reads
        // the data, so it works for both lists.
        for (int k = 0; k < players.size(); ++k) cboPlayer_->addItem(players[k], k + 1);
    } else {
        cboPlayer_->addItem(tr("Watch"), 0);
        // Given two names, chairs 1 and 2 show them and the rest read Player 3 to Player 8.
        for (int k = 1; k <= kJoinChairs; ++k)
            cboPlayer_->addItem(k <= players.size() ? players[k - 1] : tr("Player %1").arg(k), k);
    }
    // Hosting offers no chair 0, so a start of 0 finds nothing (-1) and falls back to the first
    // player.
    const int chosen = cboPlayer_->findData(start.Player);
    cboPlayer_->setCurrentIndex(chosen >= 0 ? chosen : 0);
    form->addRow(hosting ? tr("&You play:") : tr("&Sit as:"), cboPlayer_);

    auto* problem = new QLabel;
    problem->setWordWrap(true);
    layout->addWidget(problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(hosting ? tr("&Host") : tr("&Join"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto refresh = [this, buttons, problem] {
        const QString why = Problem();
        problem->setText(why);
        buttons->button(QDialogButtonBox::Ok)->setEnabled(why.isEmpty());
    };
    for (QLineEdit* field : {txtJid_, txtPassword_, txtServer_, txtRoom_}) connect(field, &QLineEdit::textChanged, this, refresh);
    // The starting texts were set before the connections, so the first state of OK has to be
    // worked out here.
    refresh();
    (txtJid_->text().isEmpty() ? txtJid_ : txtPassword_->text().isEmpty() ? txtPassword_ : txtRoom_)->setFocus();
}

// Checks in the order of the form and stops at the first complaint, so one sentence shows at a
// time. The password is not trimmed, since a space may belong to it.
QString frmTable::Problem() const {
    if (!LooksLikeAddress(txtJid_->text().trimmed())) return tr("The account is written user@server.");
    if (txtPassword_->text().isEmpty()) return tr("The account needs its password.");
    const QString server = txtServer_->text().trimmed();
    if (!server.isEmpty()) {
        const qsizetype colon = server.lastIndexOf(u':');
        bool ok = true;
        // Without a colon the port counts as 1, just to pass the range test. example.org:5222
        // gives 5222; example.org: fails the conversion, and :5222 fails for its empty host.
        const uint port = colon < 0 ? 1 : server.mid(colon + 1).toUInt(&ok);
        if (!ok || port == 0 || port > 65535 || server.left(colon < 0 ? server.size() : colon).isEmpty())
            return tr("The server is written host or host:port.");
    }
    if (!LooksLikeAddress(txtRoom_->text().trimmed())) return tr("The room is written name@service.");
    return {};
}

TableChoice frmTable::Choice() const {
    TableChoice choice;
    choice.Jid = txtJid_->text().trimmed();
    choice.Password = txtPassword_->text();
    choice.Server = txtServer_->text().trimmed();
    choice.CaFile = txtCaFile_->text().trimmed();
    choice.Room = txtRoom_->text().trimmed();
    choice.RoomPassword = txtRoomPassword_->text();
    choice.Player = cboPlayer_->currentData().toInt();
    choice.RememberPassword = chkRemember_->isChecked();
    return choice;
}
