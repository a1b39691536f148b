#pragma once
// The paper settings asked before printing or exporting a PDF: the hex size
// in millimetres, the paper, its orientation and the overlap of the pages.
#include "PaperLayout.h"

#include <QtWidgets/QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;

class frmPaper : public QDialog {
    Q_OBJECT

public:
    // withPaper: whether the paper and orientation are asked here (for a PDF);
    // a printer's own dialog asks them when printing.
    frmPaper(const QString& title, const PaperSettings& settings, bool withPaper, QWidget* parent = nullptr);

    // The settings as entered (the layers as given).
    PaperSettings Settings() const;

    QDoubleSpinBox* HexSize() const { return txtHexSize_; }
    QDoubleSpinBox* Overlap() const { return txtOverlap_; }
    QComboBox* Paper() const { return cboPaper_; }
    QCheckBox* Landscape() const { return chkLandscape_; }

private:
    PaperSettings settings_;
    QDoubleSpinBox* txtHexSize_ = nullptr;
    QDoubleSpinBox* txtOverlap_ = nullptr;
    QComboBox* cboPaper_ = nullptr;
    QCheckBox* chkLandscape_ = nullptr;
};
