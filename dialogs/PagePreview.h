#pragma once
// What the paper settings give, shown as they change: the grid of pages
// ("3 x 2 = 6 pages"), a small sketch of the pages over the map, and the
// orientation and hex size near the chosen one that take the fewest pages,
// offered with a button (the settings change only when it is pressed).
#include "PaperLayout.h"

#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;

// The sketch: every page's printable cell where it stands over the map.
class PageSketch : public QWidget {
    Q_OBJECT

public:
    explicit PageSketch(QWidget* parent = nullptr);
    // mapSize, cell and overlap in millimetres; an empty grid draws nothing.
    void Show(const QSizeF& mapSize, const QSizeF& cell, double overlapMm, const PageGrid& grid);
    QSize sizeHint() const override { return {200, 130}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF mapSize_, cell_;
    double overlapMm_ = 0;
    PageGrid grid_;
};

class PagePreview : public QWidget {
    Q_OBJECT

public:
    explicit PagePreview(QWidget* parent = nullptr);
    // Shows what settings give for m's battlefield on paper of that printable area.
    void Show(const Battlefield& m, const PaperSettings& settings, const PrintableArea& printable);

    QLabel* Pages() const { return lblPages_; }
    QLabel* Fewer() const { return lblFewer_; }
    QPushButton* UseFewer() const { return cmdUseFewer_; }
    PageSketch* Sketch() const { return sketch_; }

signals:
    // The button was pressed: the orientation and hex size it offers.
    void FewerChosen(bool landscape, double hexSizeMm);

private:
    QLabel* lblPages_ = nullptr;
    PageSketch* sketch_ = nullptr;
    QLabel* lblFewer_ = nullptr;
    QPushButton* cmdUseFewer_ = nullptr;
    PaperChoice fewer_;
};

// "3 x 2 = 6 pages", "1 x 1 = 1 page".
QString PageGridText(const PageGrid& grid);
