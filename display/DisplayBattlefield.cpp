#include "DisplayBattlefield.h"

#include "DisplayLayers.h"
#include "ElevationChanges.h"
#include "HexSides.h"
#include "ParallelWork.h"
#include "UserInterface.h"
#include "basFilenames.h"
#include "basMap.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Progress over n items, shown through the window's throttled progress bar.
// The range starts at 1 and every item adds one, so after k items the bar
// stands at 1 + k; the value is passed on in batches, which the bar shows
// just the same.
class Stepper {
public:
    Stepper(UserInterface& ui, const UserText& status, std::int64_t count) : ui_(ui), count_(count) {
        ui.SetStatusText(status);
        ui.SetProgressBarMinAndMax(1, static_cast<float>(count));
    }
    void Step() {
        if (++done_ % kBatch == 0) ui_.SetProgressBarValue(static_cast<float>(1 + done_));
    }
    // n steps at once, passed on as n calls of Step would pass them.
    void Advance(std::int64_t n) {
        const std::int64_t end = done_ + std::max<std::int64_t>(n, 0);
        for (std::int64_t next = (done_ / kBatch + 1) * kBatch; next <= end; next += kBatch)
            ui_.SetProgressBarValue(static_cast<float>(1 + next));
        done_ = end;
    }
    ~Stepper() {
        if (count_ >= 1) ui_.SetProgressBarValue(static_cast<float>(1 + count_));
    }

private:
    UserInterface& ui_;
    static constexpr std::int64_t kBatch = 4096;
    std::int64_t count_;
    std::int64_t done_ = 0;
};

}  // namespace

void FindElevationChanges(Battlefield& m, UserInterface& ui) {
    const std::int32_t W = m.TotalWidth, H = m.TotalHeight;
    const std::int64_t hexes = static_cast<std::int64_t>(std::max(W, 0)) * std::max(H, 0);
    Stepper progress(ui, UserText("Finding Elevation Changes..."), static_cast<std::int64_t>(W) * H);
    // The picture of every set of sides, looked up once.
    std::array<int, 1u << AllSides.size()> pictureOf{};
    pictureOf[0] = -1;
    for (unsigned set = 1; set < pictureOf.size(); ++set)
        pictureOf[set] = FindPictureByTag(TerrainGroup::Elevation, SideSetText(set));
    // The sides of every hex are worked out on several threads for a large
    // battlefield (they only read it), each thread taking a block of rows; the
    // pictures are then written in hex order, each block's from the number
    // its first row's picture gets.
    const int threads = static_cast<int>(
        std::clamp<std::int64_t>(std::min<std::int64_t>(WorkerThreads(), hexes / 65536), 1, 8));
    auto eachBlockOfRows = [&](auto&& work) {
        const std::int32_t rows = (H + threads - 1) / threads;
        if (H < 1) return;
        RunJobs(static_cast<std::size_t>((H + rows - 1) / rows), [&](std::size_t block) {
            const std::int32_t first = 1 + static_cast<std::int32_t>(block) * rows;
            work(first, std::min(H, first + rows - 1));
        });
    };
    std::vector<std::uint8_t> sets(static_cast<std::size_t>(hexes));
    std::vector<std::int32_t> rowFirst(static_cast<std::size_t>(std::max(H, 0)) + 1, 0);
    auto setsOfRow = [&](std::int32_t Y) {
        return sets.data() + static_cast<std::size_t>(Y - 1) * static_cast<std::size_t>(W);
    };
    eachBlockOfRows([&](std::int32_t firstY, std::int32_t lastY) {
        for (std::int32_t Y = firstY; Y <= lastY; ++Y) {
            std::uint8_t* row = setsOfRow(Y);
            DroppingSideSetsOfRow(m, Y, row);
            std::int32_t count = 0;
            for (std::int32_t X = 1; X <= W; ++X) count += pictureOf[row[X - 1]] >= 0 ? 1 : 0;
            rowFirst[static_cast<std::size_t>(Y)] = count;  // moved to its place below
        }
    });
    // rowFirst[Y - 1]: the number of row Y's first picture.
    rowFirst[0] = m.TerrainPictureCount() + 1;
    for (std::size_t y = 1; y < rowFirst.size(); ++y) rowFirst[y] += rowFirst[y - 1];
    const auto end = static_cast<std::size_t>(rowFirst.back());
    m.TerrainPictures.resize(end);
    m.TerrainImageHexes.resize(end);
    eachBlockOfRows([&](std::int32_t firstY, std::int32_t lastY) {
        for (std::int32_t Y = firstY; Y <= lastY; ++Y) {
            const std::uint8_t* row = setsOfRow(Y);
            auto k = static_cast<std::size_t>(rowFirst[static_cast<std::size_t>(Y - 1)]);
            for (std::int32_t X = 1; X <= W; ++X) {
                const int index = pictureOf[row[X - 1]];
                if (index < 0) continue;
                // As AddTerrainPicture would append it.
                m.TerrainImageHexes[k] = HexPosition{X - 1, Y - 1};
                m.TerrainPictures[k] = TerrainPicture{TerrainGroup::Elevation, static_cast<std::int16_t>(index),
                                                      static_cast<std::int8_t>(ElevationChange), 0};
                ++k;
            }
        }
    });
    progress.Advance(hexes);
}

void ReportResizeStages(const Battlefield& m, UserInterface& ui) {
    // Positions follow from the zoom level when the map is painted, so each
    // stage only reports itself: the progress jumps at once to where one step
    // per item from 1 ends.
    auto stage = [&](const UserText& status, std::int64_t count) {
        ui.SetStatusText(status);
        ui.SetProgressBarMinAndMax(1, static_cast<float>(count));
        if (count >= 1) ui.SetProgressBarValue(static_cast<float>(1 + count));
    };
    stage(UserText("Resizing Hex Borders..."), m.HexCount());
    stage(UserText("Resizing Elevation Changes..."), m.ElevationLabelCount());
    stage(UserText("Resizing Terrain..."), m.TerrainPictureCount());
    stage(UserText("Resizing Objects..."), m.ObjectCount);
    ui.HideProgressBar();
    ui.SetStatusText(UserText("Resizing Map Borders..."));
    ui.SetStatusText(UserText("Resizing Hex Cursor..."));
}

void DisplayBattlefield(Battlefield& m, UserInterface& ui, const std::function<void()>& placeInView) {
    const DisplayLayers& layers = ShownLayers();
    const std::int64_t hexes = m.HexCount();

    FindElevationChanges(m, ui);

    // Placement for the current zoom level; the map stays hidden until the end.
    if (placeInView)
        placeInView();
    else {
        ReportResizeStages(m, ui);
        // Fitting the scroll bars ends the placement by clearing the status line.
        ui.SetStatus("");
    }

    // The layers are stacked by the painter in this order; each stage reports itself.
    struct Pass {
        UserText Status;
        int Class;
    };
    const Pass passes[] = {
        {UserText("Displaying Low Priority Terrain..."), LowPriority},
        {UserText("Displaying Medium Priority Terrain..."), MediumPriority},
        {UserText("Displaying High Priority Terrain..."), HighPriority},
        {UserText("Displaying Elevation Changes..."), ElevationChange},
        {UserText("Displaying Overlaying Terrain..."), Overlay},
    };
    const std::int32_t pictures = m.TerrainPictureCount();
    for (const Pass& pass : passes) {
        Stepper progress(ui, pass.Status, pictures);
        progress.Advance(pictures);
    }
    {
        Stepper progress(ui, UserText("Displaying Hex Borders..."), hexes);
        progress.Advance(hexes);
    }
    ui.HideProgressBar();
    ui.SetStatusText(UserText("Displaying Map Borders..."));
    {
        Stepper progress(ui, UserText("Displaying Objects..."), m.ObjectCount);
        for (std::int32_t k = 1; k <= m.ObjectCount; ++k) {
            progress.Step();
            // Hidden objects cannot be clicked either.
            if (k < static_cast<std::int32_t>(m.ObjectControls.size()))
                m.ObjectControls[static_cast<std::size_t>(k)].Enabled = layers.Objects;
        }
    }
    {
        Stepper progress(ui, UserText("Displaying Elevation Labels..."), m.ElevationLabelCount());
        progress.Advance(m.ElevationLabelCount());
    }
    {
        // Hex numbers are drawn from HexLabel as they come into view.
        Stepper progress(ui, UserText("Displaying Hex Numbers..."), hexes);
        progress.Advance(hexes);
    }
    ui.HideProgressBar();
    ui.SetStatusText(UserText("Finalizing Map..."));

    ui.BattlefieldDisplayed();

    if (m.ScenarioLoaded && m.MapFiles.size() > 1) {
        m.ScenarioFileName = m.MapFiles[1].FileName;
        ui.SetCaption(std::string(ProgramName) + " [" + BareFileName(m.MapFiles[1].FileName) + "]");
    }
}
