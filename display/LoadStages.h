#pragma once
// The joining and display stages of a load, and the reader of files that
// never waits on them.
#include <functional>

class MapView;
struct LoadStages;

// The stages every load the program shows runs after decoding: joining the
// sheets and showing the battlefield in view (none: headless, the placement
// stages are only reported). The view must outlive the loads.
LoadStages DisplayLoadStages(MapView* view);
// The same without a view, as the command line loads.
LoadStages ReportedLoadStages();
// The display's placement of the battlefield in view (for DisplayBattlefield);
// nothing for no view.
std::function<void()> PlacementIn(MapView* view);

// Installs the program's reader of files, which opens a FIFO or a device
// without waiting on it, and its advice for large buffers (pages of 2 MB).
void InstallFileSystemReader();
