#include "LoadStages.h"

#include "DisplayBattlefield.h"
#include "LoadPipeline.h"
#include "MapReader.h"
#include "MergeMaps.h"
#include "ReadFile.h"

LoadStages DisplayLoadStages(MapView* view) {
    return LoadStages{&MergeMaps, [view](Battlefield& m, UserInterface& ui) { DisplayBattlefield(m, ui, view); }};
}

void InstallFileSystemReader() { SetFileSystemReader(&ReadRegularFile); }
