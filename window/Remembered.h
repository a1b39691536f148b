#pragma once
// What the program remembers between runs, in the user's settings: the
// folder the file dialogs last used, the scenarios last opened or saved, and
// the players of the last game begun, and the main window's layout (its
// place, its docks and the zoom). Layer toggles start afresh on every run.
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QList>
#include <QtCore/QStringList>

#include <cstdint>

// How many files File > Recent Scenarios lists.
inline constexpr int RecentScenarioCount = 8;

// The settings file is read once, when first needed, and only when it is a
// regular file of at most this size; anything else (a FIFO, a device, a
// huge file) is ignored with one warning and left as it is, and the program
// starts as on a first run.
inline constexpr long long MaxSettingsFileBytes = 1 << 20;
// ~/.config/skirmark/skirmark.conf (XDG_CONFIG_HOME is honoured).
QString SettingsFilePath();
// Reads the settings file again, as at start (for a test that changed it).
void ReadRememberedAgain();

// The folder the file dialogs start in: the one last used when it still
// exists, else the user's documents folder (else the home folder).
QString StartFolder();
void RememberFolder(const QString& folder);

// The recent files, newest first, at most RecentScenarioCount.
QStringList RecentScenarios();
// Puts path first (once) and drops the oldest beyond the count.
void AddRecentScenario(const QString& path);
void ForgetRecentScenario(const QString& path);

// The picture traced under a map sheet, kept by the sheet's file: the values
// of UnderlayValues, or none. An empty list forgets it.
QStringList RememberedUnderlay(const QString& sheetFile);
void RememberUnderlay(const QString& sheetFile, const QStringList& values);

// The players of the last game begun here (Game > New Game), their colours,
// and the name of the player at this keyboard.
inline constexpr int RememberedPlayerCount = 16;
QStringList RememberedPlayers();
QList<std::uint32_t> RememberedPlayerColors();
QString RememberedPlayerAtKeyboard();
void RememberPlayers(const QStringList& names, const QList<std::uint32_t>& colors, const QString& atKeyboard);
void RememberPlayerAtKeyboard(const QString& name);

// The shared table last sat at: the account, the server, the certificate
// to trust and the room (never a password: those are in the desktop's keyring).
QStringList RememberedTable();
void RememberTable(const QStringList& values);
// The main window's layout when the program last ended: its geometry and
// the state of its docks as QMainWindow saves them, and the zoom level
// (0: none remembered). Values beyond MaxLayoutBytes or a level outside 1 to
// 11 are dropped as if never written.
inline constexpr int MaxLayoutBytes = 16 * 1024;
struct WindowLayout {
    QByteArray Geometry;
    QByteArray State;
    int ZoomLevel = 0;
};
WindowLayout RememberedWindowLayout();
void RememberWindowLayout(const WindowLayout& layout);
