#include "LoadStages.h"

#include "DisplayBattlefield.h"
#include "LoadPipeline.h"
#include "MergeMaps.h"

void InstallLoadStages() { SetLoadStages(LoadStages{&MergeMaps, &DisplayBattlefield}); }
