#pragma once
// Saving a battlefield as the scenario file named by its ScenarioFileName:
// the engine's scenario text written in one atomic save. Reports success and
// failure to ui with message boxes.

struct Battlefield;
class UserInterface;

// Returns true when the scenario was written. askOverwrite: ask before an
// existing file is replaced (the command line replaces it without asking).
// A failed save leaves the old file as it was.
bool SaveScenario(Battlefield& m, UserInterface& ui, bool askOverwrite = true);
