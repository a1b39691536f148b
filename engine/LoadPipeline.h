#pragma once
// The load pipeline: every battlefield the program shows is built here.
#include <functional>
#include <string>

// Loads one map or scenario file as a one-area battlefield.
void OpenScenario(const std::string& Path);
// Reads, checks, decodes, joins and displays the areas of MapFiles.
// Returns true when the save prompt was passed (the load ran, whatever its outcome).
bool LoadBattlefield(const std::string& NewScenarioFileName = {});

struct Battlefield;

// The stages after decoding, plugged in by the display: joining the sheets
// and showing the battlefield, each handed the battlefield being loaded.
// Either may be empty (then it is skipped).
struct LoadStages {
    std::function<void(Battlefield&)> MergeMaps;
    std::function<void(Battlefield&)> DisplayBattlefield;
};
void SetLoadStages(LoadStages stages);
const LoadStages& CurrentLoadStages();
