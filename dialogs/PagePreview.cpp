/*
 * Turns paper settings into a page count, a scaled sketch and an offer of a layout with fewer
 * pages. PagePreview::Show() does the measuring: it derives the map size, the page grid and the
 * cell per page, writes the count, hands the same figures to the sketch and then looks for a
 * better choice. The sketch only stores what it gets and draws it in its next paint event. An
 * offer found is kept in fewer_, from which the button's click later emits FewerChosen; nothing
 * here changes the settings themselves.
 */
#include "PagePreview.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <optional>

namespace {

// Above this many pages the sketch shows the grid's outline only.
constexpr std::int64_t kSketchedPages = 2500;

}  // namespace

// One page has its own text because the plural pattern would read "1 pages"; a grid of 3 columns
// and 2 rows gives "3 x 2 = 6 pages".
QString PageGridText(const PageGrid& grid) {
    if (grid.Pages() == 1) return PagePreview::tr("1 x 1 = 1 page");
    return PagePreview::tr("%1 x %2 = %3 pages").arg(grid.Columns).arg(grid.Rows).arg(grid.Pages());
}

PageSketch::PageSketch(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picPageSketch"));
    setMinimumSize(sizeHint());
    setAccessibleName(tr("Pages over the map"));
    setAccessibleDescription(tr("A sketch of the pages, in reading order, over the battlefield"));
}

// Nothing is drawn here: update() only schedules a repaint, and paintEvent() reads the stored
// values, so all four must be set together.
void PageSketch::Show(const QSizeF& mapSize, const QSizeF& cell, double overlapMm, const PageGrid& grid) {
    mapSize_ = mapSize;
    cell_ = cell;
    overlapMm_ = overlapMm;
    grid_ = grid;
    update();
}

void PageSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // Without a grid, a cell or a map there is nothing to scale to; the sizes divide further down
    // and must not be zero.
    if (grid_.Pages() <= 0 || cell_.isEmpty() || mapSize_.isEmpty()) return;
    // Neighbouring pages share the overlap, so each starts one cell less the overlap after the
    // last. With cells 190 mm wide and an overlap of 10, three columns start at 0, 180 and 360 and
    // cover 2 * 180 + 190 = 550 mm.
    const double stepX = cell_.width() - overlapMm_, stepY = cell_.height() - overlapMm_;
    const QSizeF pages((grid_.Columns - 1) * stepX + cell_.width(), (grid_.Rows - 1) * stepY + cell_.height());
    // The larger of pages and map in each direction, so that neither is cut off in the sketch.
    const QSizeF all(std::max(pages.width(), mapSize_.width()), std::max(pages.height(), mapSize_.height()));
    // One scale for both directions keeps the proportions; the 4 pixels taken off leave a margin
    // of at least 2 on each side.
    const double scale = std::min((width() - 4) / all.width(), (height() - 4) / all.height());
    // The centring offset is in pixels and so must come before scale(); from there on all
    // coordinates are millimetres from the map's top-left corner.
    painter.translate((width() - all.width() * scale) / 2, (height() - all.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pages: white paper, the overlaps a little darker where two lie on each other.
    painter.setPen(Qt::NoPen);
    if (grid_.Pages() <= kSketchedPages) {
        painter.setBrush(QColor(255, 255, 255, 150));
        for (std::int64_t row = 0; row < grid_.Rows; ++row)
            for (std::int64_t column = 0; column < grid_.Columns; ++column)
                painter.drawRect(QRectF(column * stepX, row * stepY, cell_.width(), cell_.height()));
    } else {
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(QPointF(0, 0), pages));
    }
    // The battlefield over them, in the board's green.
    painter.setBrush(QColor(32, 128, 0, 110));
    painter.drawRect(QRectF(QPointF(0, 0), mapSize_));
    // Each page's edge.
    QPen edge(QColor(40, 40, 40));
    // A cosmetic pen keeps its width in pixels; otherwise the scale would turn it into one
    // measured in millimetres.
    edge.setCosmetic(true);
    painter.setPen(edge);
    painter.setBrush(Qt::NoBrush);
    if (grid_.Pages() <= kSketchedPages) {
        // The grid is walked a second time because the edges have to lie above the translucent map
        // drawn in between.
        for (std::int64_t row = 0; row < grid_.Rows; ++row)
            for (std::int64_t column = 0; column < grid_.Columns; ++column)
                painter.drawRect(QRectF(column * stepX, row * stepY, cell_.width(), cell_.height()));
    } else {
        painter.drawRect(QRectF(QPointF(0, 0), pages));
    }
}

PagePreview::PagePreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PagePreview"));
    lblPages_ = new QLabel(this);
    lblPages_->setObjectName(QStringLiteral("lblPages"));
    lblPages_->setAccessibleName(tr("Pages"));
    sketch_ = new PageSketch(this);
    lblFewer_ = new QLabel(this);
    lblFewer_->setObjectName(QStringLiteral("lblFewerPages"));
    lblFewer_->setAccessibleName(tr("Fewer pages"));
    lblFewer_->setWordWrap(true);
    cmdUseFewer_ = new QPushButton(tr("&Use These"), this);
    cmdUseFewer_->setObjectName(QStringLiteral("cmdUseFewerPages"));
    cmdUseFewer_->setAccessibleName(tr("Use the orientation and hex size that take fewer pages"));
    // In a dialog a push button is otherwise an auto-default one, which Enter could press.
    cmdUseFewer_->setAutoDefault(false);
    cmdUseFewer_->setEnabled(false);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblPages_, 0, 0, 1, 2);
    layout->addWidget(sketch_, 1, 0, 1, 2);
    layout->addWidget(lblFewer_, 2, 0);
    layout->addWidget(cmdUseFewer_, 2, 1, Qt::AlignTop);
    layout->setColumnStretch(0, 1);
    setMinimumWidth(300);
    // fewer_ is read at the click, not here, so the signal carries the offer of the latest Show().
    connect(cmdUseFewer_, &QPushButton::clicked, this, [this] { emit FewerChosen(fewer_.Landscape, fewer_.HexSizeMm); });
}

void PagePreview::Show(const Battlefield& m, const PaperSettings& settings, const PrintableArea& printable) {
    const QSizeF mapSize = PaperMapSize(m, settings.HexSizeMm);
    const QSizeF area = printable(settings.Paper, settings.Landscape);
    const PageGrid grid = PageGridFor(mapSize, area, settings.OverlapMm);
    // What a page has left for the map: a mark band comes off at all four sides, and the info line
    // once more off the height.
    const QSizeF cell(area.width() - 2 * MarkBandMm, area.height() - 2 * MarkBandMm - InfoLineMm);
    if (grid.Pages() <= 0) {
        lblPages_->setText(tr("The paper's printable area is too small for the overlap of the pages."));
    } else if (grid.Pages() > MaxPaperPages) {
        lblPages_->setText(tr("%1: more than the %2 pages that can be printed at once")
                               .arg(PageGridText(grid))
                               .arg(MaxPaperPages));
    } else {
        lblPages_->setText(PageGridText(grid));
    }
    sketch_->Show(mapSize, cell, settings.OverlapMm, grid);
    const std::optional<PaperChoice> fewer = FewestPagesNear(m, settings, printable);
    // Without an offer fewer_ keeps its former value; the disabled button keeps that stale choice
    // from being emitted.
    cmdUseFewer_->setEnabled(fewer.has_value());
    if (fewer) {
        fewer_ = *fewer;
        lblFewer_->setText(tr("Fewer pages: %1 at %2 mm, %3.")
                               .arg(fewer->Landscape ? tr("landscape") : tr("portrait"))
                               .arg(QString::number(fewer->HexSizeMm, 'f', 1))
                               .arg(PageGridText(fewer->Grid)));
    } else {
        lblFewer_->setText(tr("No orientation or hex size down to %1 mm takes fewer pages.")
                               .arg(QString::number(SmallestSuggestedHexSize(settings.HexSizeMm), 'f', 1)));
    }
}
