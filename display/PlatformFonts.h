#pragma once
// Fonts by the names the program's windows ask for. The desktop has no
// "Small Fonts", "MS Sans Serif", "Arial" or "Wingdings"; each name stands
// for an installed face of the same kind: a small sans-serif for the first
// two, a metric-compatible sans for "Arial", and a face with the symbols we
// draw in place of the symbol font.
#include <QtCore/QString>

#include <string>

// The installed family that stands in for a font name (the name itself when
// it is installed and not one of the names above).
QString InstalledFontFamily(const QString& name);
inline QString InstalledFontFamily(const std::string& name) { return InstalledFontFamily(QString::fromStdString(name)); }
