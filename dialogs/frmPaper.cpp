/*
 * Builds a dialog from a starting PaperSettings and hands the edited values back through
 * Settings(), which lays the controls' values over the stored copy. Once ShowPages() has supplied
 * a battlefield and a printable area, each change of a control runs UpdatePages(), which passes
 * the current settings to the PagePreview. The preview can answer with FewerChosen, which writes
 * into the same controls and so comes back through the same path.
 */
#include "frmPaper.h"

#include "PagePreview.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QVBoxLayout>

#include <utility>

namespace {

// Each combo box entry carries its page size id as item data, so this list can be reordered
// without touching Settings().
constexpr QPageSize::PageSizeId kPapers[] = {QPageSize::A4, QPageSize::A3, QPageSize::Letter, QPageSize::Legal};

}  // namespace

// Without withPaper, cboPaper_ and chkLandscape_ stay null, so code that uses them must test them
// first.
frmPaper::frmPaper(const QString& title, const PaperSettings& settings, bool withPaper, QWidget* parent)
    : QDialog(parent), settings_(settings) {
    setObjectName(QStringLiteral("frmPaper"));
    setWindowTitle(title);
    auto* form = new QFormLayout;

    txtHexSize_ = new QDoubleSpinBox(this);
    txtHexSize_->setObjectName(QStringLiteral("txtHexSize"));
    // Range and decimals are set before the value because setValue() clamps and rounds to them; a
    // size with more digits comes back from Settings() rounded to a tenth.
    txtHexSize_->setRange(MinHexSizeMm, MaxHexSizeMm);
    txtHexSize_->setDecimals(1);
    txtHexSize_->setSingleStep(0.5);
    txtHexSize_->setSuffix(QStringLiteral(" mm"));
    txtHexSize_->setValue(settings.HexSizeMm);
    txtHexSize_->setToolTip(tr("Distance between two opposite flat sides of a hex on paper"));
    form->addRow(tr("&Hex size:"), txtHexSize_);

    if (withPaper) {
        cboPaper_ = new QComboBox(this);
        cboPaper_->setObjectName(QStringLiteral("cboPaper"));
        for (QPageSize::PageSizeId paper : kPapers) {
            cboPaper_->addItem(PaperName(paper), static_cast<int>(paper));
            if (paper == settings.Paper) cboPaper_->setCurrentIndex(cboPaper_->count() - 1);
        }
        form->addRow(tr("&Paper:"), cboPaper_);
        chkLandscape_ = new QCheckBox(tr("&Landscape"), this);
        chkLandscape_->setObjectName(QStringLiteral("chkLandscape"));
        chkLandscape_->setChecked(settings.Landscape);
        form->addRow(QString(), chkLandscape_);
    }

    txtOverlap_ = new QDoubleSpinBox(this);
    txtOverlap_->setObjectName(QStringLiteral("txtOverlap"));
    txtOverlap_->setRange(0, MaxOverlapMm);
    txtOverlap_->setDecimals(1);
    txtOverlap_->setSuffix(QStringLiteral(" mm"));
    txtOverlap_->setValue(settings.OverlapMm);
    txtOverlap_->setToolTip(tr("Neighbouring pages show this much of the map twice, for trimming and taping"));
    form->addRow(tr("Page &overlap:"), txtOverlap_);

    pages_ = new PagePreview(this);
    // Each setter that changes its control emits that control's own signal, so one choice can run
    // UpdatePages() twice, the first time with only the orientation changed.
    connect(pages_, &PagePreview::FewerChosen, this, [this](bool landscape, double hexSizeMm) {
        if (chkLandscape_) chkLandscape_->setChecked(landscape);
        txtHexSize_->setValue(hexSizeMm);
    });
    connect(txtHexSize_, &QDoubleSpinBox::valueChanged, this, &frmPaper::UpdatePages);
    connect(txtOverlap_, &QDoubleSpinBox::valueChanged, this, &frmPaper::UpdatePages);
    if (cboPaper_) connect(cboPaper_, &QComboBox::currentIndexChanged, this, &frmPaper::UpdatePages);
    if (chkLandscape_) connect(chkLandscape_, &QCheckBox::toggled, this, &frmPaper::UpdatePages);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog: no resizing, no maximise
    layout->addLayout(form);
    layout->addWidget(pages_);
    layout->addWidget(buttons);
}

// Only the address of m is kept and read again at later changes, so m must stay alive as long as
// the controls can change.
void frmPaper::ShowPages(const Battlefield& m, PrintableArea printable) {
    shown_ = &m;
    printable_ = std::move(printable);
    UpdatePages();
}

void frmPaper::UpdatePages() {
    if (!shown_ || !printable_) return;
    PaperSettings settings = Settings();
    if (!chkLandscape_) {
        // Without the orientation to choose, only the hex size is offered.
        const PrintableArea asked = printable_;
        const bool landscape = settings.Landscape;
        // The preview may ask for either orientation; this wrapper ignores the one asked and
        // answers for the fixed one, so turning the page never appears to help. It captures
        // copies, so it does not depend on the dialog's members.
        pages_->Show(*shown_, settings, [asked, landscape](QPageSize::PageSizeId paper, bool) { return asked(paper, landscape); });
        return;
    }
    pages_->Show(*shown_, settings, printable_);
}

// Starts from the settings given to the constructor, so whatever has no control here passes
// through unchanged, including paper and orientation when they are not asked.
PaperSettings frmPaper::Settings() const {
    PaperSettings settings = settings_;
    settings.HexSizeMm = txtHexSize_->value();
    settings.OverlapMm = txtOverlap_->value();
    if (cboPaper_) settings.Paper = static_cast<QPageSize::PageSizeId>(cboPaper_->currentData().toInt());
    if (chkLandscape_) settings.Landscape = chkLandscape_->isChecked();
    return settings;
}
