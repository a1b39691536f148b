#include "AccessibleNames.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QWidget>

namespace {

// By object name, with the row number of numbered controls (lblMapLabel3)
// standing for %1.
struct ControlName {
    const char* ObjectName;
    const char* Name;
    const char* Description;
};
constexpr ControlName kControlNames[] = {
    {"imgGraphic", "Program picture", ""},
    {"lstMapSizes", "Battlefield size", "Areas across and down"},
    {"lstMapFiles", "Map sheets to use", ""},
    {"cmbMapAssignment", "Sheet of area %1", "A map sheet, or (Random)"},
    {"chkMapFlip", "Flip area %1", "Turn the sheet upside down"},
    {"chkMapMirror", "Mirror area %1", "Mirror the sheet left to right"},
    {"imgFlip", "Flip", ""},
    {"imgMirror", "Mirror", ""},
    {"txtRoll", "Dice to roll", "For example 2d6+1"},
    {"txtResults", "Rolls so far", ""},
    {"txtMessages", "Messages", ""},
    {"picImageSet", "Picture of the object", ""},
    {"ctlImageSet", "Picture of the object", ""},
    {"picColor", "Colour of the object", ""},
    {"txtText", "Notes", ""},
    {"tblTerrainClasses", "Terrain classes", "Movement cost, sight height and sight cost of each terrain class"},
    {"txtFirstPoint", "First point", "A point of the picture and the hex it lies on"},
    {"txtSecondPoint", "Second point", "A point of the picture and the hex it lies on"},
    {"picFireProfile", "Elevation profile", ""},
};

}  // namespace

void NameControls(QWidget& root) {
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
            QString text = QString::fromUtf8(known.Name);
            if (text.contains(QLatin1String("%1"))) text = text.arg(inRow ? match.captured(2) : QString());
            control->setAccessibleName(text);
            if (*known.Description && control->accessibleDescription().isEmpty())
                control->setAccessibleDescription(QString::fromUtf8(known.Description));
            break;
        }
        // A button that shows only a picture or a colour is named by its tool tip.
        if (control->accessibleName().isEmpty() && !control->toolTip().isEmpty() &&
            (control->focusPolicy() & Qt::TabFocus))
            control->setAccessibleName(control->toolTip());
    }
}
