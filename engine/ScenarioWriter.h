#pragma once
// The scenario text of the battlefield: a header that describes the whole
// battlefield as one sheet, the terrain of every hex and the objects, in the
// map file format. The engine writes no file: the program saves this text.
#include <functional>
#include <string>
#include <string_view>

class clsMapObject;
struct Battlefield;
class UserInterface;

// The scenario text of a battlefield, lines ending in CR LF, reporting its
// phases on the status line and progress bar of ui.
std::string ScenarioText(const Battlefield& m, UserInterface& ui);
// The same text handed to write in pieces of at most about 1 MB, in order, so that
// a large scenario is never held whole. What write raises ends the writing.
void WriteScenarioText(const Battlefield& m, UserInterface& ui,
                       const std::function<void(std::string_view piece)>& write);

// The object's record line, without its line end: "object,X,Y,facing,name,
// image set,colour,notes". A "," or ";" in the name or notes is written as its
// full-width form, so that the record reads back with every field in place.
std::string ObjectLine(const clsMapObject& object);
