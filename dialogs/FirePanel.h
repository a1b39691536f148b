#pragma once
// The fire panel: what a shot from one hex at another comes to by the game's
// rules. The range, the sight verdict, the arc in which each end's unit
// sees the other, and the elevation profile of the line: the ground and the
// terrain standing on it for every hex, the line of sight between the two
// eyes, and the hex that blocks it.

#include "LineOfSight.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <optional>
#include <string>

class QLabel;

// What the panel shows; filled from the battlefield by FireReport().
struct FireReport {
    bool Shown = false;  // false: nothing measured yet
    std::int32_t Range = 0;
    std::string FromLabel;
    std::string ToLabel;
    SightVerdict Sight;
    // "front", "left", ... of the uppermost unit with a facing on each end,
    // towards the other end; empty when there is no such unit.
    std::string FromUnit;
    std::string FromArc;
    std::string ToUnit;
    std::string ToArc;
};

// The report of a shot from `from` at `to` on the battlefield by the rules.
FireReport MakeFireReport(const Battlefield& battlefield, const GameRules& rules, HexCoord from, HexCoord to);

// The elevation profile of a verdict as a picture of `size`: a column per
// hex of the line, the ground in brown, the terrain's height above it in
// green, the line between the eyes in white (red beyond the blocking hex),
// the blocking hex marked, a level scale at the left and the labels of the
// two ends below.
QImage DrawElevationProfile(const SightVerdict& verdict, QSize size, qreal devicePixelRatio = 1.0);

class FirePanel : public QWidget {
    Q_OBJECT

public:
    explicit FirePanel(QWidget* parent = nullptr);

    void Show(const FireReport& report);
    const FireReport& Report() const { return report_; }
    // The texts as shown (for tests): range, sight, and the two arcs.
    QString RangeText() const;
    QString SightText() const;
    QString ArcsText() const;

private:
    FireReport report_;
    QLabel* lblRange_ = nullptr;
    QLabel* lblSight_ = nullptr;
    QLabel* lblArcs_ = nullptr;
    QWidget* picProfile_ = nullptr;
};
