#pragma once
// The name Save Scenario As proposes.
#include <QtCore/QDateTime>
#include <QtCore/QtGlobal>

#include <string>

// The current scenario's name, or "Custom Scenario mm-dd-hh-nn" (month, day,
// hour of the 24-hour clock, minute) when there is none. A map sheet's name
// is proposed as a scenario beside it (NAME.map as NAME.scn).
std::string ProposedScenarioName(const std::string& current, const QDateTime& now);

// The name is a map sheet's (ends in .map, in any case): scenario text is
// never written there, so that a sheet keeps its neighbour types.
bool IsMapSheetName(const std::string& name);

// The settings of the scenario file dialogs.
inline constexpr const char* ScenarioDialogTitle = "Save Scenario";
// (In the user's language: QCoreApplication::translate("frmMap", ScenarioDialogFilter).)
inline constexpr const char* ScenarioDialogFilter =
    QT_TRANSLATE_NOOP("frmMap", "Skirmark Scenario Files (*.scn)|*.scn|All Files (*.*)|*.*");
inline constexpr const char* ScenarioDialogExtension = "*.scn";
