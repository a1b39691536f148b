// The hex cursor worked from the keyboard: Ctrl+arrow keys move it hex by
// hex, Space is a left click on its hex and the menu key a right click, so
// that everything the mouse does on the map can be done without it. Each
// key becomes the mouse event it stands for, at the centre of the hex, and
// goes the same way as the mouse's own.
#include "HexSides.h"
#include "HexWords.h"
#include <QtCore/QCoreApplication>
#include "MapGeometry.h"
#include "MapView.h"
#include "MeasureDrag.h"
#include "ScenarioDocument.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtGui/QKeyEvent>
#include <QtCore/QStringList>
#include <QtWidgets/QApplication>

#include <array>

namespace {

// The side a Ctrl+arrow key moves across. Left and right stay in the row:
// of the two sides on that hand, the one whose neighbour has the same row
// (columns stand half a hex apart, so it is the upper side from one column
// and the lower from the next).
std::optional<HexCoord> NextHex(const Battlefield& m, HexCoord from, int key) {
    switch (key) {
    case Qt::Key_Up: return Neighbour(m, from.X, from.Y, Side::Top);
    case Qt::Key_Down: return Neighbour(m, from.X, from.Y, Side::Bottom);
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const bool right = key == Qt::Key_Right;
        for (const Side side : right ? std::array{Side::UpperRight, Side::LowerRight}
                                     : std::array{Side::UpperLeft, Side::LowerLeft}) {
            const std::optional<HexCoord> next = Neighbour(m, from.X, from.Y, side);
            if (next && next->Y == from.Y) return next;
        }
        // The last row of a column that stands lower has no such neighbour: the upper one.
        return Neighbour(m, from.X, from.Y, right ? Side::UpperRight : Side::UpperLeft);
    }
    default: return std::nullopt;
    }
}

// The hex for assistive technology: "0402, Heavy Woods, Elevation +2. Units: Hammer".
QString HexInWords(const Battlefield& m, HexCoord hex) {
    QString text = QString::fromStdString(HexLabel(m, hex.X, hex.Y));
    const std::int32_t index = m.HexIndex(hex.X, hex.Y);
    if (index >= 1 && index < static_cast<std::int32_t>(m.Hexes.size()))
        text += QCoreApplication::translate("frmMap", ", ") + DescriptionInWords(m.Hexes[static_cast<std::size_t>(index)]);
    QStringList units;
    for (std::int32_t i = 1; i <= m.ObjectCount && i < static_cast<std::int32_t>(m.Objects.size()); ++i) {
        const clsMapObject& unit = m.Objects[static_cast<std::size_t>(i)];
        if (unit.X == hex.X && unit.Y == hex.Y) units << QString::fromStdString(unit.Name);
    }
    if (!units.isEmpty())
        text += QCoreApplication::translate("frmMap", ". Units: ") +
                units.join(QCoreApplication::translate("frmMap", ", "));
    return text;
}

bool IsArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

}  // namespace

bool frmMap::MapHasKeyboard() const {
    if (!view_ || !view_->MapShown()) return false;
    const QWidget* focus = QApplication::focusWidget();
    return !focus || focus == this || focus == view_ || view_->isAncestorOf(focus);
}

MapMouseEvent frmMap::KeyboardCursorEvent(Qt::MouseButton button, Qt::MouseButtons held,
                                          Qt::KeyboardModifiers modifiers) const {
    const Battlefield& m = Map();
    const ZoomGeometry g = GeometryForLevel(m, m.ZoomLevel);
    const TwipRect square = HexSquare(g, cursorHex_.X, cursorHex_.Y);
    MapMouseEvent event;
    event.Button = button;
    event.Buttons = held;
    event.Modifiers = modifiers;
    event.X = static_cast<double>(square.Left + square.Width / 2);
    event.Y = static_cast<double>(square.Top + square.Height / 2);
    event.Object = view_->ObjectAt(event.X, event.Y);
    return event;
}

void frmMap::MoveKeyboardCursor(HexCoord to) {
    cursorHex_ = to;
    keyboardCursor_ = true;
    // The map scrolls to keep the cursor in sight, with some of its neighbours.
    const ZoomGeometry g = GeometryForLevel(Map(), Map().ZoomLevel);
    view_->ScrollToShow(HexSquare(g, to.X, to.Y));
    picMap_MouseMove(KeyboardCursorEvent(Qt::NoButton, keyHeld_ ? Qt::LeftButton : Qt::NoButton, {}));
    view_->SetAccessibleHex(HexInWords(Map(), cursorHex_));
    emit KeyboardCursorMoved();
}

bool frmMap::KeyboardCursorKey(const QKeyEvent& event) {
    if (!MapHasKeyboard()) return false;
    const Battlefield& m = Map();
    if (m.TotalWidth < 1 || m.TotalHeight < 1) return false;
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (IsArrow(key) && modifiers == Qt::ControlModifier) {
        // The first move starts from the hex the cursor framed last (the
        // pointer's), else from the top-left hex.
        const bool known = cursorHex_.X >= 1 && cursorHex_.X <= m.TotalWidth && cursorHex_.Y >= 1 &&
                           cursorHex_.Y <= m.TotalHeight;
        const HexCoord from = known ? cursorHex_ : HexCoord{1, 1};
        if (!known || !keyboardCursor_) {
            MoveKeyboardCursor(from);
            if (!known) return true;
        }
        if (const std::optional<HexCoord> next = NextHex(m, from, key)) MoveKeyboardCursor(*next);
        return true;
    }
    // Space works on the hex the cursor frames, whichever moved it there.
    const bool known = cursorHex_.X >= 1 && cursorHex_.X <= m.TotalWidth && cursorHex_.Y >= 1 &&
                       cursorHex_.Y <= m.TotalHeight;
    if (!known) return false;
    // Ctrl+Space is a Ctrl+click: it adds the unit there to those selected together, or takes it out.
    if (key == Qt::Key_Space && modifiers == Qt::ControlModifier && !keyHeld_) {
        picMap_MouseDown(KeyboardCursorEvent(Qt::LeftButton, Qt::LeftButton, modifiers));
        picMap_MouseUp(KeyboardCursorEvent(Qt::LeftButton, Qt::NoButton, modifiers));
        return true;
    }
    // Esc lets go of the units selected together.
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier && !Document().SelectedUnits().empty() &&
        !Document().GroupDragging()) {
        Document().SelectUnits({});
        ShowUnitSelection();
        return true;
    }
    if (key == Qt::Key_Space && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        if (keyHeld_) {
            // The second press puts down what the first picked up (a unit, the end of a measurement).
            keyHeld_ = false;
            picMap_MouseUp(KeyboardCursorEvent(Qt::LeftButton, Qt::NoButton, modifiers));
            return true;
        }
        picMap_MouseDown(KeyboardCursorEvent(Qt::LeftButton, Qt::LeftButton, modifiers));
        if (Drag().Dragging || Document().GroupDragging() || Measure().Measuring) {
            keyHeld_ = true;
        } else {
            picMap_MouseUp(KeyboardCursorEvent(Qt::LeftButton, Qt::NoButton, modifiers));
        }
        return true;
    }
    // Once the keys moved the cursor, the menu key is a right click on its hex.
    if (key == Qt::Key_Menu && modifiers == Qt::NoModifier && keyboardCursor_) {
        // A unit's menu opens at its hex, not where the pointer happens to be.
        popupAtCursor_ = true;
        picMap_MouseDown(KeyboardCursorEvent(Qt::RightButton, Qt::RightButton, {}));
        popupAtCursor_ = false;
        picMap_MouseUp(KeyboardCursorEvent(Qt::RightButton, Qt::NoButton, {}));
        return true;
    }
    return false;
}

void frmMap::NotePointerMove(const MapMouseEvent& event) {
    // The pointer takes the cursor back (what Space picked up follows it).
    keyboardCursor_ = false;
    picMap_MouseMove(event);
}
