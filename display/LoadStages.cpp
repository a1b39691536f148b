/*
 * Supplies the load stages for running without a view, and hands the loader its file reader and
 * large-memory advice as plain function pointers.
 */
#include "LoadStages.h"

#include "DisplayBattlefield.h"
#include "LargeMemory.h"
#include "LoadPipeline.h"
#include "MapReader.h"
#include "MergeMaps.h"
#include "ReadFile.h"

LoadStages ReportedLoadStages() {
    // The lambda captures nothing, so the stages may outlive this call; its empty placement
    // function stands for having no view.
    return LoadStages{&MergeMaps, [](Battlefield& m, UserInterface& ui) { DisplayBattlefield(m, ui, {}); }};
}

void InstallFileSystemReader() {
    SetFileSystemReader(&ReadRegularFile);
    SetLargeMemoryAdvice(&AdviseLargePages);
}
