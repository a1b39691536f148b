/*
 * Looks the trimmed, lower-cased name up in a short table and answers with its substitute family,
 * or with the system's general font when that family is not installed.
 */
#include "PlatformFonts.h"

#include <QtCore/QStringList>
#include <QtGui/QFontDatabase>

namespace {

struct Substitute {
    const char* Name;
    const char* Family;  // from Debian's fonts-dejavu-core and fonts-liberation2
};

// Names here must be lower case, since the wanted name is lowered before the exact comparison.
constexpr Substitute kSubstitutes[] = {
    {"small fonts", "DejaVu Sans"},
    {"ms sans serif", "DejaVu Sans"},
    {"arial", "Liberation Sans"},
    {"wingdings", "DejaVu Sans"},
};

bool Installed(const QString& family) { return QFontDatabase::families().contains(family, Qt::CaseInsensitive); }

}  // namespace

QString InstalledFontFamily(const QString& name) {
    const QString wanted = name.trimmed().toLower();
    for (const Substitute& s : kSubstitutes) {
        if (wanted == QLatin1String(s.Name)) {
            const QString family = QString::fromLatin1(s.Family);
            // Without the package the toolkit's own sans-serif serves.
            return Installed(family) ? family : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        }
    }
    // Returned as given, case and spaces included.
    return name;
}
