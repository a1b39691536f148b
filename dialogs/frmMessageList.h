#pragma once
// The messages of a load that the user chose not to see one box at a time
// ("Ignore the Rest"), shown together in one list at the load's end. The
// list is plain text that can be selected and copied, whole with its Copy
// button.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class QPlainTextEdit;
class QPushButton;

class frmMessageList : public QDialog {
    Q_OBJECT

public:
    // messages: in the order the load reported them; left out: how many more
    // came after the last one kept (a file can bring millions).
    frmMessageList(QWidget* owner, const QString& title, const QStringList& messages, long long leftOut = 0);

    // The list as shown (and as Copy puts it on the clipboard).
    QString Text() const;
    QPushButton* CopyButton() const { return cmdCopy_; }

private:
    QPlainTextEdit* txtMessages_ = nullptr;
    QPushButton* cmdCopy_ = nullptr;
};
