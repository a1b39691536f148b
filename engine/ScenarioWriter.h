#pragma once
// Writes the battlefield to the file named by ScenarioFileName as a scenario:
// a header that describes the whole battlefield as one sheet, the terrain of
// every hex and the objects, in the map file format. Reports success and
// failure with message boxes.
#include <string>

class clsMapObject;

// Returns true when the scenario was written. askOverwrite: ask before an
// existing file is replaced (the command line replaces it without asking).
// The file is written beside its target and moved over it only when complete,
// so a failed save leaves the old file as it was.
bool SaveScenario(bool askOverwrite = true);

// The scenario text of the current battlefield, lines ending in CR LF,
// reporting its phases on the status line and progress bar.
std::string ScenarioText();

// The object's record line, without its line end: "object,X,Y,facing,name,
// image set,colour,notes". A "," or ";" in the name or notes is written as its
// full-width form, so that the record reads back with every field in place.
std::string ObjectLine(const clsMapObject& object);
