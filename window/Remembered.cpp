#include "Remembered.h"

#include "SystemReason.h"
#include "UsersLanguage.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QString kFolderKey = QStringLiteral("FileDialogs/LastFolder");
const QString kRecentKey = QStringLiteral("RecentScenarios/Files");
// One key a sheet file, its path percent-encoded so that no "/" makes groups.
const QString kUnderlayGroup = QStringLiteral("Underlays");
constexpr int kMostUnderlays = 200;

QString UnderlayKey(const QString& sheetFile) {
    return kUnderlayGroup + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(sheetFile));
}
const QString kPlayersKey = QStringLiteral("Game/Players");
const QString kColorsKey = QStringLiteral("Game/Colors");
const QString kAtKeyboardKey = QStringLiteral("Game/AtKeyboard");
const QString kTableKey = QStringLiteral("Game/Table");
const QString kGeometryKey = QStringLiteral("Window/Geometry");
const QString kStateKey = QStringLiteral("Window/State");
const QString kZoomKey = QStringLiteral("Window/ZoomLevel");

// What was remembered, read once when first asked; every change goes to
// this copy and, when the file may be written, to the file.
struct RememberedValues {
    QString Folder;
    QStringList Recent;
    QMap<QString, QStringList> Underlays;  // by key
    QStringList Players;
    QList<std::uint32_t> Colors;
    QString AtKeyboard;
    QStringList Table;  // account, server, certificate, room
    WindowLayout Layout;
    bool FileWritable = true;  // false: the file was refused and is left as it is
};

// A plain file that is neither missing nor refused can be read.
enum class FileState { Missing, Usable, Refused };

struct CheckedFile {
    FileState State = FileState::Missing;
    QByteArray Bytes;  // the file's text when usable
    QString Reason;    // why it was refused
};

// Opens the settings file without waiting (a FIFO or a device would make a
// plain open block) and reads it only when it is a regular file of at most
// MaxSettingsFileBytes.
CheckedFile ReadSettingsFile(const QString& path) {
    CheckedFile checked;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return checked;
        checked.State = FileState::Refused;
        checked.Reason = QString::fromStdString(SpokenText(SystemReason(errno)));
        return checked;
    }
    struct stat status {};
    checked.State = FileState::Refused;
    if (::fstat(fd, &status) != 0) {
        checked.Reason = QString::fromStdString(SpokenText(SystemReason(errno)));
    } else if (!S_ISREG(status.st_mode)) {
        checked.Reason = QCoreApplication::translate("Remembered", "not a regular file");
    } else if (status.st_size > MaxSettingsFileBytes) {
        checked.Reason = QCoreApplication::translate("Remembered", "larger than %1 bytes").arg(MaxSettingsFileBytes);
    } else {
        // A regular file is read without waiting; it may still grow while it
        // is read, so the limit holds for what is read, not for what stat said.
        checked.Bytes.resize(static_cast<qsizetype>(MaxSettingsFileBytes) + 1);
        qsizetype got = 0;
        for (;;) {
            const ssize_t n = ::read(fd, checked.Bytes.data() + got, static_cast<size_t>(checked.Bytes.size() - got));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                checked.Reason = QString::fromStdString(SpokenText(SystemReason(errno)));
                break;
            }
            if (n == 0) {
                checked.State = FileState::Usable;
                break;
            }
            got += n;
            if (got > MaxSettingsFileBytes) {
                checked.Reason =
                    QCoreApplication::translate("Remembered", "larger than %1 bytes").arg(MaxSettingsFileBytes);
                break;
            }
        }
        checked.Bytes.resize(checked.State == FileState::Usable ? got : 0);
    }
    ::close(fd);
    return checked;
}

// The values in a settings text, parsed by QSettings from a copy in a
// folder of its own (QSettings reads only files, and the copy is known to
// be a small regular file).
RememberedValues ParseSettings(const QByteArray& bytes) {
    RememberedValues values;
    QTemporaryDir folder;
    if (!folder.isValid()) return values;
    const QString copy = folder.filePath(QStringLiteral("skirmark.conf"));
    QFile out(copy);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return values;
    out.close();
    QSettings settings(copy, QSettings::IniFormat);
    values.Folder = settings.value(kFolderKey).toString();
    values.Recent = settings.value(kRecentKey).toStringList();
    values.Recent.removeAll(QString());
    if (values.Recent.size() > RecentScenarioCount) values.Recent = values.Recent.mid(0, RecentScenarioCount);
    settings.beginGroup(kUnderlayGroup);
    const QStringList keys = settings.childKeys();
    for (const QString& key : keys.mid(0, kMostUnderlays))
        values.Underlays.insert(kUnderlayGroup + QLatin1Char('/') + key, settings.value(key).toStringList());
    settings.endGroup();
    // Players: at most as many as a game takes, each name one line of at most 60 characters.
    for (const QString& name : settings.value(kPlayersKey).toStringList()) {
        const QString simple = name.simplified().left(60);
        if (!simple.isEmpty() && values.Players.size() < RememberedPlayerCount) values.Players << simple;
    }
    for (const QString& color : settings.value(kColorsKey).toStringList()) {
        bool ok = false;
        const unsigned value = color.toUInt(&ok);
        values.Colors << (ok && value <= 0xFFFFFFu ? value : 0u);
    }
    values.AtKeyboard = settings.value(kAtKeyboardKey).toString().simplified().left(60);
    // The shared table: four short one-line texts, or none.
    for (const QString& text : settings.value(kTableKey).toStringList().mid(0, 4))
        values.Table << text.simplified().left(1024);
    // The layout's bytes go to Qt's own readers, which check them; here only their size.
    auto bytesOf = [&settings](const QString& key) {
        const QVariant value = settings.value(key);
        if (value.typeId() != QMetaType::QByteArray) return QByteArray();
        const QByteArray layout = value.toByteArray();
        return layout.size() <= MaxLayoutBytes ? layout : QByteArray();
    };
    values.Layout.Geometry = bytesOf(kGeometryKey);
    values.Layout.State = bytesOf(kStateKey);
    bool zoomOk = false;
    const int zoom = settings.value(kZoomKey).toString().toInt(&zoomOk);
    values.Layout.ZoomLevel = zoomOk && zoom >= 1 && zoom <= 11 ? zoom : 0;
    return values;
}

RememberedValues ReadRemembered() {
    const QString path = SettingsFilePath();
    CheckedFile checked = ReadSettingsFile(path);
    if (checked.State == FileState::Missing) return {};
    if (checked.State == FileState::Refused) {
        // Said once: the program goes on with what a first run starts from.
        std::fprintf(
            stderr, "skirmark: %s\n",
            qPrintable(QCoreApplication::translate(
                           "Remembered", "the settings file %1 is ignored (%2); defaults are used and the file is kept")
                           .arg(QDir::toNativeSeparators(path), checked.Reason)));
        RememberedValues values;
        values.FileWritable = false;
        return values;
    }
    return ParseSettings(checked.Bytes);
}

RememberedValues& Remembered() {
    static RememberedValues values = ReadRemembered();
    return values;
}

// Writes one value to the file, unless the file was refused at start or has
// since become something that must not be opened.
void Store(const QString& key, const QVariant& value) {
    if (!Remembered().FileWritable) return;
    if (ReadSettingsFile(SettingsFilePath()).State == FileState::Refused) return;
    QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    if (value.isValid()) {
        settings.setValue(key, value);
    } else {
        settings.remove(key);
    }
}

}  // namespace

QString SettingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/skirmark/skirmark.conf");
}

void ReadRememberedAgain() { Remembered() = ReadRemembered(); }

QString StartFolder() {
    const QString remembered = Remembered().Folder;
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

void RememberFolder(const QString& folder) {
    if (folder.isEmpty()) return;
    Remembered().Folder = folder;
    Store(kFolderKey, folder);
}

QStringList RecentScenarios() { return Remembered().Recent; }

void AddRecentScenario(const QString& path) {
    if (path.isEmpty()) return;
    QStringList files = RecentScenarios();
    files.removeAll(path);
    files.prepend(path);
    Remembered().Recent = files.mid(0, RecentScenarioCount);
    Store(kRecentKey, Remembered().Recent);
}

void ForgetRecentScenario(const QString& path) {
    QStringList files = RecentScenarios();
    if (files.removeAll(path) == 0) return;
    Remembered().Recent = files;
    Store(kRecentKey, files);
}

QStringList RememberedUnderlay(const QString& sheetFile) {
    if (sheetFile.isEmpty()) return {};
    return Remembered().Underlays.value(UnderlayKey(sheetFile));
}

void RememberUnderlay(const QString& sheetFile, const QStringList& values) {
    if (sheetFile.isEmpty()) return;
    const QString key = UnderlayKey(sheetFile);
    if (values.isEmpty()) {
        if (Remembered().Underlays.remove(key) == 0) return;
        Store(key, QVariant());
        return;
    }
    Remembered().Underlays.insert(key, values);
    Store(key, values);
}

QStringList RememberedPlayers() { return Remembered().Players; }

QList<std::uint32_t> RememberedPlayerColors() { return Remembered().Colors; }

QString RememberedPlayerAtKeyboard() { return Remembered().AtKeyboard; }

void RememberPlayers(const QStringList& names, const QList<std::uint32_t>& colors, const QString& atKeyboard) {
    RememberedValues& values = Remembered();
    values.Players = names.mid(0, RememberedPlayerCount);
    values.Colors = colors.mid(0, RememberedPlayerCount);
    values.AtKeyboard = atKeyboard;
    QStringList colorTexts;
    for (const std::uint32_t color : values.Colors) colorTexts << QString::number(color);
    Store(kPlayersKey, values.Players);
    Store(kColorsKey, colorTexts);
    Store(kAtKeyboardKey, values.AtKeyboard);
}

void RememberPlayerAtKeyboard(const QString& name) {
    Remembered().AtKeyboard = name;
    Store(kAtKeyboardKey, name);
}

QStringList RememberedTable() { return Remembered().Table; }

void RememberTable(const QStringList& values) {
    Remembered().Table = values.mid(0, 4);
    Store(kTableKey, Remembered().Table);
}

WindowLayout RememberedWindowLayout() { return Remembered().Layout; }

void RememberWindowLayout(const WindowLayout& layout) {
    Remembered().Layout = layout;
    Store(kGeometryKey, layout.Geometry);
    Store(kStateKey, layout.State);
    Store(kZoomKey, layout.ZoomLevel);
}
