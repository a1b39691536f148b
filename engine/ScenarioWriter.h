#pragma once
// The scenario text of the battlefield: a header that describes the whole
// battlefield as one sheet, the terrain of every hex and the objects, in the
// map file format. The engine writes no file: the program saves this text.
#include <string>

// The scenario text of the current battlefield, lines ending in CR LF,
// reporting its phases on the status line and progress bar.
std::string ScenarioText();
