// The load's stages for a view, apart from LoadStages.cpp: the command line
// links those without pulling in the view and its widgets.
#include "DisplayBattlefield.h"
#include "LoadPipeline.h"
#include "LoadStages.h"
#include "MapView.h"
#include "MergeMaps.h"

std::function<void()> PlacementIn(MapView* view) {
    if (!view) return {};
    return [view] { view->ResizeBattlefield(false); };
}

LoadStages DisplayLoadStages(MapView* view) {
    if (!view) return ReportedLoadStages();
    return LoadStages{&MergeMaps,
                      [view](Battlefield& m, UserInterface& ui) { DisplayBattlefield(m, ui, PlacementIn(view)); }};
}
