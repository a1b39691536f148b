#pragma once
// The name Save Scenario As proposes.
#include <QtCore/QDateTime>

#include <string>

// The current scenario's name, or "Custom Scenario mm-dd-hh-nn" (month, day,
// hour of the 24-hour clock, minute) when there is none.
std::string ProposedScenarioName(const std::string& current, const QDateTime& now);

// The settings of the scenario file dialogs.
inline constexpr const char* ScenarioDialogTitle = "Save Scenario";
inline constexpr const char* ScenarioDialogFilter = "Skirmark Scenario Files (*.scn)|*.scn|All Files (*.*)|*.*";
inline constexpr const char* ScenarioDialogExtension = "*.scn";
