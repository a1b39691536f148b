#pragma once
// File > New Map Sheet and Save Map Sheet As: the map-sheet files of the editor.
#include "MapSheet.h"

#include <string>

class MapView;
class UserInterface;

// Writes sheet as a map file named path, reporting to ui: the overwrite
// question (when askOverwrite), the progress by rows on the status line, one
// atomic write (a failure leaves an existing file as it was) and the message
// that says how it went. True when the file was written.
bool SaveMapSheet(UserInterface& ui, const std::string& path, const MapSheet& sheet, bool askOverwrite = true);

// A map sheet holds at most 99 x 99 hexes: whether the battlefield's total size fits.
bool FitsOneSheet(std::int32_t W, std::int32_t H);

struct Battlefield;
struct LoadSettings;

// Loads an empty one-area sheet of W x H hexes of a board type into m,
// asking about unsaved changes first as Open does. True when the load ran.
bool LoadEmptySheet(Battlefield& m, UserInterface& ui, const LoadSettings& settings, std::int32_t W, std::int32_t H,
                    const std::string& boardType);
// A new sheet has no file yet: Save Scenario asks for a name.
void NameNewSheet(Battlefield& m, UserInterface& ui);

// Makes m an empty one-area battlefield of W x H hexes of a board type, shown
// in view (none: headless), asking ui about unsaved changes first as Open
// does. True when it was made.
bool NewMapSheet(Battlefield& m, UserInterface& ui, MapView* view, std::int32_t W, std::int32_t H,
                 const std::string& boardType);

// The settings of the map sheet file dialog.
inline constexpr const char* MapSheetDialogTitle = "Save Map Sheet";
inline constexpr const char* MapSheetDialogFilter = "Skirmark Map Sheets (*.map)|*.map|All Files (*.*)|*.*";
inline constexpr const char* MapSheetDialogExtension = "*.map";
