#include "PlaceBeside.h"

#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace {

// The room between the window and the dialog beside it, in pixels.
constexpr int kGap = 8;

}  // namespace

QPoint PlaceBeside(const QRect& window, const QSize& dialog, const QRect& screen) {
    int left = window.right() + 1 + kGap;
    if (left + dialog.width() > screen.right() + 1) {
        left = window.left() - kGap - dialog.width();
        if (left < screen.left()) left = window.right() + 1 - kGap - dialog.width();
    }
    int top = window.top() + window.height() / 10;
    // Kept on the screen, the top-left corner first (a dialog larger than the
    // screen shows its title bar and its first fields).
    left = std::max(std::min(left, screen.right() + 1 - dialog.width()), screen.left());
    top = std::max(std::min(top, screen.bottom() + 1 - dialog.height()), screen.top());
    return {left, top};
}

void PlaceBesideWindow(QWidget& dialog, const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    const QRect frame = window.frameGeometry();
    const QSize frameExtra = frame.size() - window.geometry().size();
    dialog.move(PlaceBeside(frame, dialog.size() + frameExtra, screen->availableGeometry()));
}
