#pragma once
// What the program remembers between runs, in the user's settings: the
// folder the file dialogs last used and the scenarios last opened or saved.
// Nothing else persists; zoom, layer toggles and window placement start
// afresh on every run.
#include <QtCore/QString>
#include <QtCore/QStringList>

// How many files File > Recent Scenarios lists.
inline constexpr int RecentScenarioCount = 8;

// The folder the file dialogs start in: the one last used when it still
// exists, else the user's documents folder (else the home folder).
QString StartFolder();
void RememberFolder(const QString& folder);

// The recent files, newest first, at most RecentScenarioCount.
QStringList RecentScenarios();
// Puts path first (once) and drops the oldest beyond the count.
void AddRecentScenario(const QString& path);
void ForgetRecentScenario(const QString& path);
