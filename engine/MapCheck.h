#pragma once
// The map authors' check: load files one at a time exactly as Open Scenario
// would and print every message box the load shows.

#include "UserText.h"

#include <ostream>
#include <string>
#include <vector>

inline constexpr int CheckClean = 0;          // no message at all
inline constexpr int CheckRecordFaults = 1;   // only faults in records (skipped or defaulted)
inline constexpr int CheckLoadStopped = 2;    // a load stopped at a header check or failed

// Kind of one message a load showed, as it matters to the check's status.
int CheckStatusOfMessage(const std::string& text);

struct Battlefield;
struct LoadSettings;

// Loads each path alone into m with the settings given, writes one
// "TITLE: TEXT" line per message box to out, in language (English when
// empty), and returns the worst status of all loads.
int CheckMapFiles(Battlefield& m, const std::vector<std::string>& paths, std::ostream& out,
                  const LoadSettings& settings, const PatternLanguage& language = {});
