#include "UnitPaletteDock.h"

#include "HexSides.h"
#include "MapGeometry.h"
#include "MapView.h"
#include "UnitPalette.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtGui/QAction>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QDockWidget>

UnitPaletteDock::UnitPaletteDock(frmMap& window, const Battlefield& battlefield) : QObject(&window), window_(window) {
    palette_ = new UnitPalette(battlefield);
    dock_ = new QDockWidget(tr("Units"), &window);
    dock_->setObjectName(QStringLiteral("dckUnitPalette"));
    dock_->setWidget(palette_);
    dock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                       QDockWidget::DockWidgetFloatable);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock_);
    dock_->hide();

    QAction* item = window.MenuItem(QStringLiteral("mnuBattlefieldUnitPalette"));
    item->setChecked(false);
    connect(item, &QAction::toggled, dock_, [this](bool checked) {
        if (dock_->isHidden() == checked) dock_->setVisible(checked);
    });
    // The dock's own close button, and the layout a start brings back, tick
    // or untick the item; the window's own hiding (minimised, or as the
    // program ends) leaves the dock to come back with it, ticked.
    // (The dock is told of its hiding as the window goes, too: only the item
    // and the dock are touched then.)
    connect(dock_, &QDockWidget::visibilityChanged, item, [dock = dock_, item] { item->setChecked(!dock->isHidden()); });
    connect(palette_, &UnitPalette::PlaceChosen, this, [this](std::size_t k) {
        if (const std::optional<HexCoord> hex = window_.ProposedObjectHex()) window_.PlaceUnit(k, *hex);
    });
    window.installEventFilter(this);
}

void UnitPaletteDock::FollowDock() {
    if (QAction* item = window_.MenuItem(QStringLiteral("mnuBattlefieldUnitPalette"))) item->setChecked(!dock_->isHidden());
}

void UnitPaletteDock::BattlefieldDisplayed() { palette_->BoardChanged(); }

std::optional<HexCoord> UnitPaletteDock::HexAtWindowPoint(const QPoint& at) const {
    MapView* view = window_.View();
    if (!view || !view->MapShown()) return std::nullopt;
    const QWidget* canvas = view->Canvas();
    const QPoint point = canvas->mapFrom(&window_, at);
    if (!canvas->isVisible() || !canvas->rect().contains(point)) return std::nullopt;
    const Battlefield& m = window_.Map();
    const QPointF twips = view->MapPoint(QPointF(point));
    const HexUnderPointer hex =
        HexAtMapPoint(GeometryForLevel(m, m.ZoomLevel), twips.x(), twips.y(), m.TotalWidth, m.TotalHeight);
    if (!hex.OverBattlefield) return std::nullopt;
    return HexCoord{hex.Column + 1, hex.Row + 1};
}

bool UnitPaletteDock::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Show) FollowDock();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drag = static_cast<QDropEvent*>(event);
    if (!drag->mimeData() || !DraggedUnitPicture(*drag->mimeData())) return QObject::eventFilter(watched, event);
    if (window_.Busy()) {
        drag->ignore();
        return true;
    }
    // A drag that enters is taken, so that its moves arrive; each move and the
    // drop are taken only over a hex.
    const std::optional<HexCoord> hex = HexAtWindowPoint(drag->position().toPoint());
    if (type == QEvent::DragEnter) {
        drag->acceptProposedAction();
        return true;
    }
    if (!hex) {
        drag->ignore();
        return true;
    }
    if (type == QEvent::DragMove) {
        drag->acceptProposedAction();
        // The hex cursor and the status line show where the unit would stand.
        window_.FollowPointer();
        return true;
    }
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    window_.PlaceUnit(*DraggedUnitPicture(*drag->mimeData()), *hex);
    return true;
}
