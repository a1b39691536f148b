/*
 * Reads and writes two keys in the user's settings through short-lived Store objects; a written
 * value is flushed when its Store is destroyed at the end of the statement. The recent list is
 * changed by reading it whole, editing the copy and writing it back.
 */
#include "Remembered.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>

namespace {

// ~/.config/skirmark/skirmark.conf on Linux (XDG_CONFIG_HOME is honoured).
// Each use opens the file anew, so what another window or run wrote is seen.
class Store : public QSettings {
public:
    Store() : QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("skirmark"),
                        QStringLiteral("skirmark")) {}
};

const QString kFolderKey = QStringLiteral("FileDialogs/LastFolder");
const QString kRecentKey = QStringLiteral("RecentScenarios/Files");

}  // namespace

QString StartFolder() {
    // A key never written yields an empty string, which falls through to the documents folder.
    const QString remembered = Store{}.value(kFolderKey).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

void RememberFolder(const QString& folder) {
    if (folder.isEmpty()) return;
    Store{}.setValue(kFolderKey, folder);
}

QStringList RecentScenarios() {
    QStringList files = Store{}.value(kRecentKey).toStringList();
    // Blank entries go before the count is applied, so they take no place from real files.
    files.removeAll(QString());
    if (files.size() > RecentScenarioCount) files = files.mid(0, RecentScenarioCount);
    return files;
}

void AddRecentScenario(const QString& path) {
    if (path.isEmpty()) return;
    QStringList files = RecentScenarios();
    // Removing the path first moves a reopened file to the front instead of listing it twice. The
    // match is on exact text.
    files.removeAll(path);
    files.prepend(path);
    // With 8 files listed, a new path makes 9 and the last is dropped.
    Store{}.setValue(kRecentKey, files.mid(0, RecentScenarioCount));
}

void ForgetRecentScenario(const QString& path) {
    QStringList files = RecentScenarios();
    // A path that was not listed causes no write.
    if (files.removeAll(path) == 0) return;
    Store{}.setValue(kRecentKey, files);
}
