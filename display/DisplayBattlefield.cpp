#include "DisplayBattlefield.h"

#include "DisplayLayers.h"
#include "ElevationChanges.h"
#include "HexSides.h"
#include "MapView.h"
#include "UserInterface.h"
#include "basFilenames.h"
#include "basMap.h"

#include <string>

namespace {

// Progress over n items, shown through the window's throttled progress bar.
// The range starts at 1 and every item adds one, so after k items the bar
// stands at 1 + k; the value is passed on in batches, which the bar shows
// just the same.
class Stepper {
public:
    Stepper(const char* status, std::int64_t count) : count_(count) {
        UserInterface& ui = MainWindow();
        ui.SetStatus(status);
        ui.SetProgressBarMinAndMax(1, static_cast<float>(count));
    }
    void Step() {
        if (++done_ % 4096 == 0) MainWindow().SetProgressBarValue(static_cast<float>(1 + done_));
    }
    ~Stepper() {
        if (count_ >= 1) MainWindow().SetProgressBarValue(static_cast<float>(1 + count_));
    }

private:
    std::int64_t count_;
    std::int64_t done_ = 0;
};

}  // namespace

void FindElevationChanges(Battlefield& m) {
    const std::int32_t W = m.TotalWidth, H = m.TotalHeight;
    Stepper progress("Finding Elevation Changes...", static_cast<std::int64_t>(W) * H);
    for (std::int32_t Y = 1; Y <= H; ++Y) {
        for (std::int32_t X = 1; X <= W; ++X) {
            progress.Step();
            const std::string set = DroppingSides(m, X, Y);
            if (set.empty()) continue;
            const int index = FindPictureByTag(TerrainGroup::Elevation, set);
            if (index < 0) continue;
            AddTerrainPicture(m, X, Y, TerrainGroup::Elevation, index, ElevationChange);
        }
    }
}

void DisplayBattlefield(Battlefield& m) {
    UserInterface& ui = MainWindow();
    const DisplayLayers& layers = ShownLayers();
    const std::int64_t hexes = m.HexCount();

    FindElevationChanges(m);

    // Placement for the current zoom level; the map stays hidden until the end.
    if (MapView* view = ActiveMapView())
        view->ResizeBattlefield(false);
    else {
        ReportResizeStages(m);
        // Fitting the scroll bars ends the placement by clearing the status line.
        ui.SetStatus("");
    }

    // The layers are stacked by the painter in this order; each stage reports itself.
    struct Pass {
        const char* Status;
        int Class;
    };
    constexpr Pass passes[] = {
        {"Displaying Low Priority Terrain...", LowPriority},
        {"Displaying Medium Priority Terrain...", MediumPriority},
        {"Displaying High Priority Terrain...", HighPriority},
        {"Displaying Elevation Changes...", ElevationChange},
        {"Displaying Overlaying Terrain...", Overlay},
    };
    const std::int32_t pictures = m.TerrainPictureCount();
    for (const Pass& pass : passes) {
        Stepper progress(pass.Status, pictures);
        for (std::int32_t k = 1; k <= pictures; ++k) progress.Step();
    }
    {
        Stepper progress("Displaying Hex Borders...", hexes);
        for (std::int64_t i = 1; i <= hexes; ++i) progress.Step();
    }
    ui.HideProgressBar();
    ui.SetStatus("Displaying Map Borders...");
    {
        Stepper progress("Displaying Objects...", m.ObjectCount);
        for (std::int32_t k = 1; k <= m.ObjectCount; ++k) {
            progress.Step();
            // Hidden objects cannot be clicked either.
            if (k < static_cast<std::int32_t>(m.ObjectControls.size()))
                m.ObjectControls[static_cast<std::size_t>(k)].Enabled = layers.Objects;
        }
    }
    {
        Stepper progress("Displaying Elevation Labels...", m.ElevationLabelCount());
        for (std::int32_t k = 1; k <= m.ElevationLabelCount(); ++k) progress.Step();
    }
    {
        // Hex numbers are drawn from HexLabel as they come into view.
        Stepper progress("Displaying Hex Numbers...", hexes);
        for (std::int64_t i = 1; i <= hexes; ++i) progress.Step();
    }
    ui.HideProgressBar();
    ui.SetStatus("Finalizing Map...");

    ui.BattlefieldDisplayed();

    if (m.ScenarioLoaded && m.MapFiles.size() > 1) {
        m.ScenarioFileName = m.MapFiles[1].FileName;
        ui.SetCaption(std::string(ProgramName) + " [" + BareFileName(m.MapFiles[1].FileName) + "]");
    }
}
