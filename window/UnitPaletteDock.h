#pragma once
// The unit palette beside the map (Battlefield > Unit Palette): the
// catalogue's pictures in a dock, and the drops of its pictures on the map,
// each placing a unit on the hex it falls on as one step, as Add Object does.
#include <QtCore/QObject>

#include <cstddef>
#include <optional>

class QDockWidget;
class QPoint;
class UnitPalette;
class frmMap;
struct Battlefield;
struct HexCoord;

class UnitPaletteDock : public QObject {
    Q_OBJECT

public:
    UnitPaletteDock(frmMap& window, const Battlefield& battlefield);

    QDockWidget* Dock() const { return dock_; }
    UnitPalette* Palette() const { return palette_; }
    // A battlefield was shown: the pictures stand on its board's colour.
    void BattlefieldDisplayed();

protected:
    // Drags of the palette's pictures over the window: taken over the
    // battlefield (the hex cursor follows them), refused elsewhere.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The menu item ticked exactly while the dock is not hidden.
    void FollowDock();
    // The hex of the battlefield under point `at` of the window, if any.
    std::optional<HexCoord> HexAtWindowPoint(const QPoint& at) const;

    frmMap& window_;
    QDockWidget* dock_ = nullptr;
    UnitPalette* palette_ = nullptr;
};
