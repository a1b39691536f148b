// One load's fault messages: the first ones one box at a time, as always;
// after "Ignore the Rest" the others gathered into one list at the load's end.
#include "frmMap.h"
#include "frmMessageList.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {

// The list keeps this many messages; a file can bring millions, and a list
// of a hundred thousand is more than anyone reads.
constexpr qsizetype kListedMessages = 100000;

}  // namespace

void frmMap::BeginMessageSeries() { series_ = MessageSeries{true, false, {}, 0}; }

void frmMap::EndMessageSeries() {
    MessageSeries ended = std::move(series_);
    series_ = MessageSeries{};
    if (ended.Rest.isEmpty()) return;
    const bool wasBusy = busy_;
    if (wasBusy) QApplication::restoreOverrideCursor();
    frmMessageList list(this, tr("Error"), ended.Rest, ended.LeftOut);
    list.exec();
    if (wasBusy) QApplication::setOverrideCursor(Qt::WaitCursor);
}

bool frmMap::SetAsideInSeries(const std::string& strText, MessageButtons buttons) {
    if (!series_.Running || !series_.Ignoring || buttons != MessageButtons::Ok) return false;
    if (series_.Rest.size() < kListedMessages)
        series_.Rest << QString::fromStdString(strText);
    else
        ++series_.LeftOut;
    return true;
}

QAbstractButton* frmMap::OfferIgnoreTheRest(QMessageBox& box, MessageButtons buttons) {
    if (!series_.Running || buttons != MessageButtons::Ok) return nullptr;
    QPushButton* button = box.addButton(tr("Ignore the Rest"), QMessageBox::RejectRole);
    button->setObjectName(QStringLiteral("cmdIgnoreTheRest"));
    // Enter and Esc still mean OK, as in every other box.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    return button;
}
