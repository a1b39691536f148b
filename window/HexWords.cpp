/*
 * Turns the English terrain text of a hex, and the result of a measurement, into lines in the
 * user's language. A description is looked up whole in a fixed table, then tried as a gravity
 * well, whose strength is cut out and put into the translated phrase. Elevation notes are added
 * after that, and the measurement's list of crossed terrain goes through the same lookup.
 */
#include "HexWords.h"

#include "HexMeasure.h"
#include "NumberText.h"
#include "basMap.h"

#include <QtCore/QCoreApplication>

#include <array>
#include <string_view>

namespace {

// The context has to equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing and
// returns the English text.
QString Text(const char* text) { return QCoreApplication::translate("HexWords", text); }

// Every description the program gives a hex, without elevation notes.
constexpr std::array kTerrain = {
    QT_TRANSLATE_NOOP("HexWords", "Clear"),       QT_TRANSLATE_NOOP("HexWords", "Asteroid"),
    QT_TRANSLATE_NOOP("HexWords", "Concrete"),    QT_TRANSLATE_NOOP("HexWords", "Planet"),
    QT_TRANSLATE_NOOP("HexWords", "Heavy Woods"), QT_TRANSLATE_NOOP("HexWords", "Light Woods"),
    QT_TRANSLATE_NOOP("HexWords", "Moon"),        QT_TRANSLATE_NOOP("HexWords", "Rough"),
    QT_TRANSLATE_NOOP("HexWords", "Water"),       QT_TRANSLATE_NOOP("HexWords", "Road"),
    QT_TRANSLATE_NOOP("HexWords", "Atmosphere"),
};
// A gravity well's, around its strength.
constexpr std::string_view kWellStart = "Gravity Well (Stength ";
constexpr std::string_view kWellEnd = ")";

}  // namespace

QString TerrainInWords(const std::string& description) {
    for (const char* terrain : kTerrain)
        if (description == terrain) return Text(terrain);
    const std::string_view text(description);
    // The strict size test demands at least one character of strength and keeps start and end from
    // overlapping: "Gravity Well (Stength 3)" has 24 characters, more than 22 + 1.
    if (text.size() > kWellStart.size() + kWellEnd.size() && text.substr(0, kWellStart.size()) == kWellStart &&
        text.substr(text.size() - kWellEnd.size()) == kWellEnd) {
        const std::string_view strength = text.substr(kWellStart.size(), text.size() - kWellStart.size() - kWellEnd.size());
        return Text(QT_TRANSLATE_NOOP("HexWords", "Gravity Well (Stength %1)"))
            .arg(QString::fromUtf8(strength.data(), static_cast<qsizetype>(strength.size())));
    }
    return QString::fromStdString(description);
}

QString DescriptionInWords(const HexTerrain& hex) {
    QString words = TerrainInWords(HexText(hex.DescriptionId()));
    for (const std::string& elevation : ElevationNoteTexts(hex.Notes()))
        words += Text(QT_TRANSLATE_NOOP("HexWords", ", Elevation %1")).arg(QString::fromStdString(elevation));
    return words;
}

QString MeasurementInWords(const HexMeasurement& measurement) {
    // An empty path gives blank labels, since front() and back() need an element.
    const auto label = [&](bool first) {
        if (measurement.PathLabels.empty()) return QString();
        return QString::fromStdString(first ? measurement.PathLabels.front() : measurement.PathLabels.back());
    };
    QString highest;
    if (measurement.Highest)
        highest = Text(QT_TRANSLATE_NOOP("HexWords", ", highest between %1 at %2"))
                      .arg(QString::fromStdString(SignedNumber(measurement.HighestElevation)),
                           QString::fromStdString(measurement.HighestLabel));
    QString crosses;
    for (const auto& crossed : measurement.Crosses) {
        if (!crosses.isEmpty()) crosses += Text(QT_TRANSLATE_NOOP("HexWords", ", "));
        crosses += Text(QT_TRANSLATE_NOOP("HexWords", "%1 %2"))
                       .arg(TerrainInWords(crossed.Description), QString::number(crossed.Hexes));
    }
    if (crosses.isEmpty()) crosses = Text(QT_TRANSLATE_NOOP("HexWords", "no terrain"));
    // All texts go into one arg() call, so a "%1" inside a label is not replaced in turn; %6
    // follows %5 without a space because the highest part brings its own comma or is empty.
    return Text(QT_TRANSLATE_NOOP("HexWords", "Range %1: %2 to %3 | elevation %4 to %5%6 | crosses %7"))
        .arg(QString::number(measurement.Range), label(true), label(false),
             QString::number(measurement.FromElevation), QString::number(measurement.ToElevation), highest, crosses);
}
