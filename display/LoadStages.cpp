#include "LoadStages.h"

#include "DisplayBattlefield.h"
#include "LoadPipeline.h"
#include "MapReader.h"
#include "MergeMaps.h"
#include "ReadFile.h"

LoadStages DisplayLoadStages() { return LoadStages{&MergeMaps, &DisplayBattlefield}; }

void InstallFileSystemReader() { SetFileSystemReader(&ReadRegularFile); }
