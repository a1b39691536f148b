// The main window's layout kept from one run to the next: where the window
// stands and how large it is, where its docks stand, and the zoom.
#include "MapView.h"
#include "Remembered.h"
#include "RulesTools.h"
#include "SheetEditor.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QDockWidget>

#include <algorithm>

namespace {

// A window whose middle lies on no screen (a screen that has gone, a file
// edited by hand) is brought onto the primary screen, made to fit it.
void KeepOnScreen(QWidget& window) {
    const QRect frame = window.frameGeometry();
    if (QGuiApplication::screenAt(frame.center())) return;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QSize frameExtra = frame.size() - window.size();
    const int width = std::min(window.width(), room.width() - frameExtra.width());
    const int height = std::min(window.height(), room.height() - frameExtra.height());
    window.resize(std::max(width, 100), std::max(height, 100));
    window.move(room.topLeft());
}

}  // namespace

void frmMap::RestoreLayout() {
    const WindowLayout layout = RememberedWindowLayout();
    if (!layout.Geometry.isEmpty() && restoreGeometry(layout.Geometry)) KeepOnScreen(*this);
    if (!layout.State.isEmpty() && restoreState(layout.State)) {
        // The docks come back in their places and sizes, hidden: each shows
        // there when next asked for (Edit Terrain starts unticked, the fire
        // panel, the replay bar and the Table dock wait until they have
        // something to show).
        editor_->Dock()->hide();
        rulesTools_->FireDock()->hide();
        tableDock_->hide();
        layoutRestored_ = true;
    }
    if (layout.ZoomLevel >= 1 && layout.ZoomLevel <= 11) {
        Map().ZoomLevel = layout.ZoomLevel;
        MenuItem(QStringLiteral("mnuBattlefieldZoomIn"))->setEnabled(layout.ZoomLevel < 11);
        MenuItem(QStringLiteral("mnuBattlefieldZoomOut"))->setEnabled(layout.ZoomLevel > 1);
    }
}

void frmMap::SaveLayout() const {
    WindowLayout layout;
    layout.Geometry = saveGeometry();
    layout.State = saveState();
    layout.ZoomLevel = Map().ZoomLevel;
    RememberWindowLayout(layout);
}
