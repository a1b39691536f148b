/*
 * Gives the widgets below a root names for assistive technology, taken from a fixed table keyed by
 * object name. A widget matches an entry either by its whole object name or, for controls in
 * numbered rows, by the name without its trailing digits, which then fill the %1 of the text.
 * Texts are translated when they are applied, and a tool tip stands in for controls reachable by
 * Tab that the table does not name. Names already present are kept, so a repeated call touches
 * only widgets still unnamed.
 */
#include "AccessibleNames.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QWidget>

namespace {

// By object name, with the row number of numbered controls (lblMapLabel3)
// standing for %1.
struct ControlName {
    const char* ObjectName;
    // English source text, looked up in the "AccessibleNames" context; the context in the table's
    // markers and in the translate calls must stay the same.
    const char* Name;
    // An empty string means no description; it must not be null, because NameControls reads its
    // first character.
    const char* Description;
};
constexpr ControlName kControlNames[] = {
    {"imgGraphic", QT_TRANSLATE_NOOP("AccessibleNames", "Program picture"), ""},
    {"lstMapSizes", QT_TRANSLATE_NOOP("AccessibleNames", "Battlefield size"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Areas across and down")},
    {"lstMapFiles", QT_TRANSLATE_NOOP("AccessibleNames", "Map sheets to use"), ""},
    {"cmbMapAssignment", QT_TRANSLATE_NOOP("AccessibleNames", "Sheet of area %1"),
     QT_TRANSLATE_NOOP("AccessibleNames", "A map sheet, or (Random)")},
    {"chkMapFlip", QT_TRANSLATE_NOOP("AccessibleNames", "Flip area %1"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Turn the sheet upside down")},
    {"chkMapMirror", QT_TRANSLATE_NOOP("AccessibleNames", "Mirror area %1"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Mirror the sheet left to right")},
    {"imgFlip", QT_TRANSLATE_NOOP("AccessibleNames", "Flip"), ""},
    {"imgMirror", QT_TRANSLATE_NOOP("AccessibleNames", "Mirror"), ""},
    {"txtRoll", QT_TRANSLATE_NOOP("AccessibleNames", "Dice to roll"),
     QT_TRANSLATE_NOOP("AccessibleNames", "For example 2d6+1")},
    {"txtResults", QT_TRANSLATE_NOOP("AccessibleNames", "Rolls so far"), ""},
    {"txtMessages", QT_TRANSLATE_NOOP("AccessibleNames", "Messages"), ""},
    {"picImageSet", QT_TRANSLATE_NOOP("AccessibleNames", "Picture of the object"), ""},
    {"ctlImageSet", QT_TRANSLATE_NOOP("AccessibleNames", "Picture of the object"), ""},
    {"picColor", QT_TRANSLATE_NOOP("AccessibleNames", "Colour of the object"), ""},
    {"txtText", QT_TRANSLATE_NOOP("AccessibleNames", "Notes"), ""},
    {"tblTerrainClasses", QT_TRANSLATE_NOOP("AccessibleNames", "Terrain classes"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Movement cost, sight height and sight cost of each terrain class")},
    {"txtFirstPoint", QT_TRANSLATE_NOOP("AccessibleNames", "First point"),
     QT_TRANSLATE_NOOP("AccessibleNames", "A point of the picture and the hex it lies on")},
    {"txtSecondPoint", QT_TRANSLATE_NOOP("AccessibleNames", "Second point"),
     QT_TRANSLATE_NOOP("AccessibleNames", "A point of the picture and the hex it lies on")},
    {"picFireProfile", QT_TRANSLATE_NOOP("AccessibleNames", "Elevation profile"), ""},
};

}  // namespace

void NameControls(QWidget& root) {
    // The lazy first group leaves all trailing digits to the second: "chkMapFlip12" splits into
    // "chkMapFlip" and "12", where a greedy one would give "chkMapFlip1" and "2".
    static const QRegularExpression numbered(QStringLiteral("^(.*?)(\\d+)$"));
    for (QWidget* control : root.findChildren<QWidget*>()) {
        if (!control->accessibleName().isEmpty()) continue;
        QString base = control->objectName();
        QString row;
        const QRegularExpressionMatch match = numbered.match(base);
        for (const ControlName& known : kControlNames) {
            const QString name = QString::fromLatin1(known.ObjectName);
            const bool exact = base == name;
            const bool inRow = match.hasMatch() && match.captured(1) == name;
            if (!exact && !inRow) continue;
            QString text = QCoreApplication::translate("AccessibleNames", known.Name);
            // QString::arg warns when there is no placeholder to fill, hence the test. A control
            // that matches without a row number gets an empty string for %1.
            if (text.contains(QLatin1String("%1"))) text = text.arg(inRow ? match.captured(2) : QString());
            control->setAccessibleName(text);
            if (*known.Description && control->accessibleDescription().isEmpty())
                control->setAccessibleDescription(QCoreApplication::translate("AccessibleNames", known.Description));
            // The first matching entry wins.
            break;
        }
        // A button that shows only a picture or a colour is named by its tool tip.
        if (control->accessibleName().isEmpty() && !control->toolTip().isEmpty() &&
            (control->focusPolicy() & Qt::TabFocus))
            control->setAccessibleName(control->toolTip());
    }
}
