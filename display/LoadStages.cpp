/*
 * Hands MergeMaps, DisplayBattlefield and ReadRegularFile to the load pipeline as function
 * pointers.
 */
#include "LoadStages.h"

#include "DisplayBattlefield.h"
#include "LoadPipeline.h"
#include "MapReader.h"
#include "MergeMaps.h"
#include "ReadFile.h"

void InstallLoadStages() {
    SetLoadStages(LoadStages{&MergeMaps, &DisplayBattlefield});
    SetFileSystemReader(&ReadRegularFile);
}
