/*
 * Reports what two hexes of the battlefield see of each other and shows it as three lines of text
 * above an elevation profile. MakeFireReport gathers range, labels, sight verdict and firing arcs
 * into a FireReport, which FirePanel::Show stores before it rewrites the labels and requests a
 * repaint. The profile area keeps no data: each paint reads the panel's current report and has
 * DrawElevationProfile render it at the area's present size. A report whose Shown is false stands
 * for nothing measured, and the panel then shows a hint instead of a picture.
 */
#include "FirePanel.h"

#include "AccessibleNames.h"
#include "FiringArcs.h"
#include "basMap.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The arcs' names and the nameless unit, as the panel says them.
[[maybe_unused]] const char* const kPanelWords[] = {
    QT_TRANSLATE_NOOP("FirePanel", "front"),    QT_TRANSLATE_NOOP("FirePanel", "left"),
    QT_TRANSLATE_NOOP("FirePanel", "right"),    QT_TRANSLATE_NOOP("FirePanel", "rear"),
    QT_TRANSLATE_NOOP("FirePanel", "the unit"),
};

// The arc of the uppermost unit with a facing on `at`, towards `other`.
void UnitArc(const Battlefield& m, HexCoord at, HexCoord other, std::string& unit, std::string& arc) {
    // With no such unit both strings stay as they came, empty in a new report, which ArcsText
    // takes to mean that nobody is there.
    const clsMapObject* found = FacingUnitOn(m, at);
    if (!found) return;
    unit = found->Name.empty() ? QCoreApplication::translate("FirePanel", "the unit").toStdString() : found->Name;
    // Relies on FacingUnitOn finding only units whose Facing SideFromDigit can turn into a side.
    // Without an arc towards the other hex, arc stays empty and ArcsText leaves it out; otherwise
    // it holds the untranslated word.
    if (const std::optional<FiringArc> seen = ArcTowards(at, *SideFromDigit(found->Facing), other))
        arc = ArcName(*seen);
}

// The profile's own picture area, drawn by paintEvent.
class ProfileArea : public QWidget {
public:
    explicit ProfileArea(FirePanel* panel) : QWidget(panel), panel_(panel) {
        setMinimumSize(220, 150);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (!panel_->Report().Shown) {
            painter.fillRect(rect(), palette().color(QPalette::Base));
            painter.setPen(palette().color(QPalette::PlaceholderText));
            painter.drawText(
                rect(), Qt::AlignCenter | Qt::TextWordWrap,
                QCoreApplication::translate(
                    "FirePanel", "Measure with the middle button (or Shift and the left) to see the line of sight."));
            return;
        }
        // The image carries the device pixel ratio, so it covers exactly this widget's logical
        // size and stays sharp on dense screens.
        painter.drawImage(QPoint(0, 0), DrawElevationProfile(panel_->Report().Sight, size(), devicePixelRatioF()));
    }

private:
    // The parent widget, which owns this area; not owned here.
    FirePanel* panel_;
};

}  // namespace

// Sight is judged once, from the first hex to the second, while the arcs are worked out in both
// directions by calling UnitArc again with the ends swapped.
FireReport MakeFireReport(const Battlefield& m, const GameRules& rules, HexCoord from, HexCoord to) {
    FireReport report;
    report.Shown = true;
    report.Range = HexDistance(from, to);
    report.FromLabel = HexLabel(m, from.X, from.Y);
    report.ToLabel = HexLabel(m, to.X, to.Y);
    report.Sight = JudgeSight(m, rules, from, to);
    UnitArc(m, from, to, report.FromUnit, report.FromArc);
    UnitArc(m, to, from, report.ToUnit, report.ToArc);
    return report;
}

// Size is in logical pixels: 300 x 200 at a ratio of 2 makes an image of 600 x 400, while all
// coordinates below stay within 300 x 200.
QImage DrawElevationProfile(const SightVerdict& verdict, QSize size, qreal dpr) {
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(QColor(24, 34, 52));
    // An empty line would give a division by zero for the column width and no front hex to label,
    // so only the background is returned.
    if (verdict.Line.empty() || size.width() < 40 || size.height() < 40) return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);

    // The heights shown: every ground, every top of terrain and both eyes, with a level to spare.
    double low = std::min<double>(verdict.FromEye, verdict.ToEye), high = low;
    // Terrain may have a negative height, so ground and ground plus terrain both count for both
    // limits: elevation 1 with terrain -2 pulls low down to -1.
    for (const SightHex& hex : verdict.Line) {
        low =
            std::min({low, static_cast<double>(hex.Elevation), static_cast<double>(hex.Elevation + hex.TerrainHeight)});
        high = std::max(
            {high, static_cast<double>(hex.Elevation), static_cast<double>(hex.Elevation + hex.TerrainHeight)});
    }
    // The spare levels also keep high - low at 2 or more, so yOf never divides by zero on a flat
    // line.
    low = std::floor(low) - 1;
    high = std::ceil(high) + 1;
    // Leaves 34 pixels at the left for the level numbers, 24 below for the hex labels and 10 at
    // the top and right.
    const QRectF plot(34, 10, size.width() - 44, size.height() - 34);
    const std::size_t n = verdict.Line.size();
    const double column = plot.width() / static_cast<double>(n);
    // Screen y grows downwards, so low lies on the bottom edge and high on the top one: with low
    // -1 and high 3, level 1 falls halfway.
    auto yOf = [&](double level) { return plot.bottom() - (level - low) / (high - low) * plot.height(); };
    // The middle of column i; the first one is half a column in from the plot's left edge.
    auto xOf = [&](double i) { return plot.left() + (i + 0.5) * column; };

    // The level scale: a faint line and a number for every level (every
    // second or fifth when they stand close).
    const int step = plot.height() / (high - low) >= 14 ? 1 : plot.height() / (high - low) >= 6 ? 2 : 5;
    // The step follows the pixels per level: a plot 116 high numbers every level over a span of 4
    // (29 each), every second over 10 (11.6) and every fifth over 20 (5.8).
    for (int level = static_cast<int>(low); level <= static_cast<int>(high); ++level) {
        // Negative multiples leave no remainder either, so levels below zero keep the same rhythm
        // and level 0 is always among those drawn when in range.
        if (level % step != 0) continue;
        const double y = yOf(level);
        painter.setPen(QPen(QColor(255, 255, 255, level == 0 ? 90 : 35), 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(QColor(200, 210, 225));
        painter.drawText(QRectF(0, y - 7, plot.left() - 4, 14), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(level));
    }

    // Each hex: its ground as a brown column, the terrain standing on it in green.
    for (std::size_t i = 0; i < n; ++i) {
        const SightHex& hex = verdict.Line[i];
        // One pixel is left free on each side, which separates neighbouring hexes: a column of 20
        // starting at 34 is filled from 35 to 53.
        const double left = plot.left() + static_cast<double>(i) * column + 1, right = left + column - 2;
        const double ground = yOf(hex.Elevation);
        painter.fillRect(QRectF(QPointF(left, ground), QPointF(right, plot.bottom())), QColor(150, 110, 70));
        painter.fillRect(QRectF(QPointF(left, ground), QPointF(right, ground + 2)), QColor(190, 150, 100));
        if (hex.TerrainHeight > 0) {
            const double top = yOf(hex.Elevation + hex.TerrainHeight);
            painter.fillRect(QRectF(QPointF(left + 1, top), QPointF(right - 1, ground)), QColor(60, 150, 70));
        } else if (hex.TerrainHeight < 0) {
            // Terrain below the ground is painted over the brown in almost the background colour,
            // so it looks like a cut into the column.
            const double bottom = yOf(hex.Elevation + hex.TerrainHeight);
            painter.fillRect(QRectF(QPointF(left + 1, ground), QPointF(right - 1, bottom)), QColor(24, 34, 52, 200));
        }
        if (hex.Cost > 0) {
            // A dot per point of sight cost along the foot of the column.
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 220, 90));
            // At most six dots are drawn, so a cost of 9 looks like a cost of 6.
            const int dots = static_cast<int>(std::min<std::int64_t>(hex.Cost, 6));
            for (int d = 0; d < dots; ++d)
                painter.drawEllipse(QPointF(left + 4 + d * 5.0, plot.bottom() - 4), 1.8, 1.8);
        }
    }

    // The blocking hex, framed in red.
    if (verdict.BlockedAt) {
        // BlockedAt is an optional index into Line; the test above asks whether it is set, so
        // index 0 counts as blocked too.
        const double left = plot.left() + static_cast<double>(*verdict.BlockedAt) * column;
        painter.setPen(QPen(QColor(255, 60, 60), 2));
        painter.setBrush(QColor(255, 60, 60, 50));
        painter.drawRect(QRectF(left + 0.5, plot.top(), column - 1, plot.height()));
    }

    // The line of sight between the two eyes: white up to the blocking hex, red and broken beyond it.
    const QPointF from(xOf(0), yOf(static_cast<double>(verdict.FromEye)));
    const QPointF to(xOf(static_cast<double>(n - 1)), yOf(static_cast<double>(verdict.ToEye)));
    // Stays at the far eye when nothing blocks, which makes the white line run the whole way.
    QPointF seen = to;
    if (verdict.BlockedAt) {
        const double i = static_cast<double>(*verdict.BlockedAt);
        seen = QPointF(xOf(i), yOf(verdict.LineHeightAt(*verdict.BlockedAt)));
    }
    // A wider dark line goes down first, so the coloured ones drawn over it stand out against both
    // ground and terrain.
    painter.setPen(QPen(QColor(0, 0, 0, 160), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, seen);
    if (verdict.BlockedAt) {
        // Flat caps keep the gaps open; round ones would lengthen each dash into them.
        painter.setPen(QPen(QColor(255, 90, 90), 2, Qt::DashLine, Qt::FlatCap));
        painter.drawLine(seen, to);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // The eyes come after the lines to cover their ends; the far one turns red when the sight is
    // blocked.
    painter.drawEllipse(from, 4, 4);
    painter.setBrush(verdict.BlockedAt ? QColor(255, 90, 90) : QColor(Qt::white));
    painter.drawEllipse(to, 4, 4);

    // The labels of the two ends (and of the blocking hex) under the plot.
    painter.setPen(QColor(220, 228, 240));
    const QRectF below(plot.left(), plot.bottom() + 4, plot.width(), 16);
    painter.drawText(below, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(verdict.Line.front().Label));
    // With a single hex both ends are the same, and its label would appear twice.
    if (n > 1)
        painter.drawText(below, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(verdict.Line.back().Label));
    // A blocking hex at either end already has its label there, so only one in between gets its
    // own.
    if (verdict.BlockedAt && *verdict.BlockedAt > 0 && *verdict.BlockedAt + 1 < n) {
        painter.setPen(QColor(255, 120, 120));
        const double x = xOf(static_cast<double>(*verdict.BlockedAt));
        painter.drawText(QRectF(x - 40, plot.bottom() + 4, 80, 16), Qt::AlignCenter,
                         QString::fromStdString(verdict.Line[*verdict.BlockedAt].Label));
    }
    return image;
}

FirePanel::FirePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picFirePanel"));
    auto* layout = new QVBoxLayout(this);
    lblRange_ = new QLabel(this);
    lblRange_->setObjectName(QStringLiteral("lblFireRange"));
    lblSight_ = new QLabel(this);
    lblSight_->setObjectName(QStringLiteral("lblFireSight"));
    lblArcs_ = new QLabel(this);
    lblArcs_->setObjectName(QStringLiteral("lblFireArcs"));
    lblArcs_->setWordWrap(true);
    for (QLabel* label : {lblRange_, lblSight_, lblArcs_}) {
        // Labels and unit names come from the battlefield; as plain text, any markup characters in
        // them are shown as they are.
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    picProfile_ = new ProfileArea(this);
    picProfile_->setObjectName(QStringLiteral("picFireProfile"));
    // The stretch of 1 gives the picture the spare height, while the labels keep what they need.
    layout->addWidget(picProfile_, 1);
    // Must follow the creation of the labels and the profile area, since Show uses all four.
    Show(FireReport{});
    // Comes last because it finds only children that already exist, and by their object names:
    // picFireProfile gets its name here.
    NameControls(*this);
}

void FirePanel::Show(const FireReport& report) {
    // Stored first: the three text methods and the next paint all read report_, not the argument.
    report_ = report;
    lblRange_->setText(RangeText());
    lblSight_->setText(SightText());
    lblArcs_->setText(ArcsText());
    // Only schedules a repaint; the picture is drawn later, in paintEvent.
    picProfile_->update();
}

// Both labels go into one arg call, which fills %2 and %3 together, so a percent sign and digit
// within the first label cannot be taken for a placeholder.
QString FirePanel::RangeText() const {
    if (!report_.Shown) return tr("Range: nothing measured");
    return tr("Range %1: %2 to %3")
        .arg(report_.Range)
        .arg(QString::fromStdString(report_.FromLabel), QString::fromStdString(report_.ToLabel));
}

// The cost is given only for a clear sight; a blocked one names the hex at the BlockedAt index of
// Line instead.
QString FirePanel::SightText() const {
    if (!report_.Shown) return QString();
    const SightVerdict& sight = report_.Sight;
    // As the engine's SightText words it, in the user's language.
    const QString verdict = sight.BlockedAt
                                ? tr("blocked at %1").arg(QString::fromStdString(sight.Line[*sight.BlockedAt].Label))
                                : tr("clear, cost %1").arg(sight.Cost);
    return tr("Sight: %1").arg(verdict);
}

// One line for each end, the second with the roles swapped. Each says that no unit is there, names
// the unit without an arc, or gives the full sentence, such as "Scout on 0101 sees 0305 in its
// front arc." The arc's word is translated only here, through the entries of kPanelWords, and
// appears in English where no translation exists.
QString FirePanel::ArcsText() const {
    if (!report_.Shown) return QString();
    auto one = [](const std::string& unit, const std::string& label, const std::string& arc, const std::string& other) {
        if (unit.empty()) return tr("No unit with a facing on %1.").arg(QString::fromStdString(label));
        if (arc.empty()) return tr("%1 on %2.").arg(QString::fromStdString(unit), QString::fromStdString(label));
        return tr("%1 on %2 sees %3 in its %4 arc.")
            .arg(QString::fromStdString(unit), QString::fromStdString(label), QString::fromStdString(other),
                 QCoreApplication::translate("FirePanel", arc.c_str()));
    };
    return one(report_.FromUnit, report_.FromLabel, report_.FromArc, report_.ToLabel) + QLatin1Char('\n') +
           one(report_.ToUnit, report_.ToLabel, report_.ToArc, report_.FromLabel);
}
