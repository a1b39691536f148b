/*
 * Flattens the given messages to one line each, joins them into one text and shows it in a
 * read-only box inside a modal dialog. The constructor does all of this once, and no later code
 * here changes the box. Text and the Copy button both read the box back, so they give what the
 * user sees, with the closing count of messages left out.
 */
#include "frmMessageList.h"

#include "AccessibleNames.h"
#include <QtGui/QClipboard>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

frmMessageList::frmMessageList(QWidget* owner, const QString& title, const QStringList& messages, long long leftOut)
    : QDialog(owner) {
    setObjectName(QStringLiteral("frmMessageList"));
    setWindowTitle(title);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("%n more message(s) of this load:", nullptr, static_cast<int>(messages.size())), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    layout->addWidget(heading);

    // One message a line, as the command line's check prints them: the lines
    // of a box (its text and its ending) joined by a space.
    QStringList shown;
    shown.reserve(messages.size());
    for (QString message : messages) {
        // The longest break is replaced first. Were the single break replaced before it, a blank
        // line between text and ending would leave two spaces: "Bad hex", blank line, "Go on"
        // becomes "Bad hex Go on" with one space.
        message.replace(QLatin1String("\r\n\r\n"), QLatin1String(" "));
        message.replace(QLatin1String("\r\n"), QLatin1String(" "));
        message.replace(QLatin1Char('\n'), QLatin1Char(' '));
        shown << message;
    }
    QString text = shown.join(QLatin1Char('\n'));
    if (leftOut > 0) text += QLatin1Char('\n') + tr("(%1 more not listed)").arg(leftOut);

    txtMessages_ = new QPlainTextEdit(this);
    txtMessages_->setObjectName(QStringLiteral("txtMessages"));
    txtMessages_->setReadOnly(true);
    txtMessages_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtMessages_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtMessages_->setPlainText(text);
    layout->addWidget(txtMessages_, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // The action role leaves the dialog open after copying, since such a button sends neither
    // accepted nor rejected.
    cmdCopy_ = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    cmdCopy_->setObjectName(QStringLiteral("cmdCopy"));
    connect(cmdCopy_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(txtMessages_->toPlainText()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    resize(640, 420);
    NameControls(*this);
}

QString frmMessageList::Text() const { return txtMessages_->toPlainText(); }
