/*
 * Builds two small dialogs, one for the size and type of a new sheet and one for the types a sheet
 * accepts on its four sides. Both take their type lists from BoardTypeBox() and their buttons from
 * OkCancel(). Results are read from the controls at the time of the call, so the dialog must still
 * exist when its getters are used.
 */
#include "frmSheetDialogs.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// The board types to choose from; with "null" for a neighbour, which accepts
// only sheets of type null.
QComboBox* BoardTypeBox(QWidget* parent, bool withNull) {
    // Qt selects the first entry added, so the first of BoardTypes is the choice a new sheet
    // starts with.
    auto* box = new QComboBox(parent);
    for (const char* type : BoardTypes) box->addItem(QString::fromLatin1(type));
    if (withNull) box->addItem(QStringLiteral("null"));
    return box;
}

QDialogButtonBox* OkCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

}  // namespace

frmNewMapSheet::frmNewMapSheet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmNewMapSheet"));
    setWindowTitle(tr("New Map Sheet"));
    auto* form = new QFormLayout;
    txtWidth_ = new QSpinBox(this);
    txtWidth_->setObjectName(QStringLiteral("txtWidth"));
    txtWidth_->setRange(1, 99);
    txtWidth_->setValue(15);
    txtHeight_ = new QSpinBox(this);
    txtHeight_->setObjectName(QStringLiteral("txtHeight"));
    txtHeight_->setRange(1, 99);
    txtHeight_->setValue(17);
    cmbBoardType_ = BoardTypeBox(this, false);
    cmbBoardType_->setObjectName(QStringLiteral("cmbBoardType"));
    form->addRow(tr("&Width (hexes):"), txtWidth_);
    form->addRow(tr("&Height (hexes):"), txtHeight_);
    form->addRow(tr("&Board type:"), cmbBoardType_);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog: no resizing, no maximise
    layout->addLayout(form);
    layout->addWidget(OkCancel(this));
    // Focus with the text selected lets the first typed digit replace the 15.
    txtWidth_->setFocus();
    txtWidth_->selectAll();
}

int frmNewMapSheet::SheetWidth() const { return txtWidth_->value(); }
int frmNewMapSheet::SheetHeight() const { return txtHeight_->value(); }
std::string frmNewMapSheet::BoardType() const { return cmbBoardType_->currentText().toStdString(); }

frmNeighbourTypes::frmNeighbourTypes(const std::string& boardType, QWidget* parent)
    : QDialog(parent), boardType_(boardType) {
    setObjectName(QStringLiteral("frmNeighbourTypes"));
    setWindowTitle(tr("Neighbour Types"));
    auto* form = new QFormLayout;
    // This order fixes the meaning of the indices in cmbSides_ and Accepts(): 0 above, 1 right, 2
    // below, 3 left. The captions are only marked here and translated when the row is added.
    const char* captions[] = {QT_TR_NOOP("&Above:"), QT_TR_NOOP("&Right:"), QT_TR_NOOP("&Below:"),
                              QT_TR_NOOP("&Left:")};
    for (int k = 0; k < 4; ++k) {
        QComboBox* box = BoardTypeBox(this, true);
        box->setObjectName(QStringLiteral("cmbSide%1").arg(k + 1));
        // A sheet of a type of its own (read from its file) keeps it as a choice.
        const QString own = QString::fromStdString(boardType).trimmed().toLower();
        // findText() matches exactly and with case, hence the trimming and lowering first. A type
        // " Moon " becomes "moon"; if the list lacks it, it is appended after "null", in each of
        // the four boxes.
        if (!own.isEmpty() && box->findText(own) < 0) box->addItem(own);
        // An empty type is not found and gives -1, which max() turns into the first entry.
        box->setCurrentIndex(std::max(0, box->findText(own)));
        cmbSides_[static_cast<std::size_t>(k)] = box;
        form->addRow(tr(captions[k]), box);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog: no resizing, no maximise
    layout->addWidget(new QLabel(tr("Board types this sheet accepts beside it:"), this));
    layout->addLayout(form);
    layout->addWidget(OkCancel(this));
}

// Normalises each choice as the constructor does. A blank choice falls back to the sheet's type
// exactly as given, without trimming or lowering, while "null" is returned as that word.
std::array<std::string, 4> frmNeighbourTypes::Accepts() const {
    std::array<std::string, 4> accepts;
    for (std::size_t k = 0; k < 4; ++k) {
        const QString type = cmbSides_[k]->currentText().trimmed().toLower();
        accepts[k] = type.isEmpty() ? boardType_ : type.toStdString();
    }
    return accepts;
}
