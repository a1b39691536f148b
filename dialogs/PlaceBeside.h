#pragma once
// Where a dialog the main window opens stands: beside the window, on the
// window's own screen, so that the player's eyes need not travel across the
// desk (or to another screen) and the map stays in sight.

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>

class QWidget;

// The top-left corner of a dialog whose frame is `dialog` large, beside the
// window whose frame is `window`, within the screen's free area `screen`:
// to the right of the window when it fits there, else to its left, else
// over the window's right edge; its top a tenth of the window's height
// below the window's, moved up as far as needed to fit on the screen.
QPoint PlaceBeside(const QRect& window, const QSize& dialog, const QRect& screen);

// Moves the top-level widget `dialog` (not yet shown, or shown) beside
// `window` on the window's screen. The dialog's frame is taken to be as
// thick as the window's.
void PlaceBesideWindow(QWidget& dialog, const QWidget& window);
