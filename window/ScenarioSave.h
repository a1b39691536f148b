#pragma once
// Saving the battlefield as the scenario file named by ScenarioFileName:
// the engine's scenario text written in one atomic save. Reports success and
// failure with message boxes.

// Returns true when the scenario was written. askOverwrite: ask before an
// existing file is replaced (the command line replaces it without asking).
// A failed save leaves the old file as it was.
bool SaveScenario(bool askOverwrite = true);
