#pragma once
// The paper settings asked before printing or exporting a PDF: the hex size
// in millimetres, the paper, its orientation and the overlap of the pages;
// below them the pages these take, as the settings change.
#include "PaperLayout.h"

#include <QtWidgets/QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class PagePreview;

class frmPaper : public QDialog {
    Q_OBJECT

public:
    // withPaper: whether the paper and orientation are asked here (Print asks
    // them for the paper its preview starts with).
    frmPaper(const QString& title, const PaperSettings& settings, bool withPaper, QWidget* parent = nullptr);

    // The settings as entered (the layers as given).
    PaperSettings Settings() const;

    // From now on shows the pages m's battlefield takes on paper of that
    // printable area, whenever a setting changes.
    void ShowPages(const Battlefield& m, PrintableArea printable);
    PagePreview* Pages() const { return pages_; }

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
    PagePreview* pages_ = nullptr;
    const Battlefield* shown_ = nullptr;
    PrintableArea printable_;

    void UpdatePages();
};
