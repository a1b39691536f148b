/*
 * Keeps the state of a battlefield: finds fields in the map text, empties and sizes the lists, and
 * names hexes. ResetBattlefield empties what an earlier map left and makes room for the areas of
 * the next; SetUpBattlefield then derives the sizes, hexes and colours from the submap size, field
 * count and area texts, which must be there by then. HexLabel relies on the strides and area
 * counts set there. Pictures and labels are added afterwards, each in a pair of lists that grow
 * together.
 */
#include "basMap.h"

#include "LargeMemory.h"
#include "MapReader.h"
#include "NumberText.h"
#include "UserInterface.h"

#include <algorithm>
#include <atomic>
#include <cstring>

// Starts at the last checkpoint at or before field k and reads over the rest, so the cost does not
// grow with k. With a checkpoint every N fields, field 2N + 3 starts at Checkpoints[2] and skips
// three.
MapFieldWalk::MapFieldWalk(const MapFileText& file, std::size_t k) : text_(file.Text) {
    const std::size_t checkpoint = k / MapFileText::CheckpointEvery;
    if (checkpoint < file.Checkpoints.size()) {
        const std::uint32_t at = file.Checkpoints[checkpoint];
        // A checkpoint packs an offset and, in the InsideLine bit, whether it lies within a line;
        // the bit must be masked off before the offset is used.
        pos_ = at & ~MapFileText::InsideLine;
        inLine_ = (at & MapFileText::InsideLine) != 0;
        k -= checkpoint * MapFileText::CheckpointEvery;
    } else {
        // No checkpoint reaches this far: k stays whole and is counted from the first line.
        pos_ = file.FirstLine;
    }
    std::string_view skipped;
    for (; k > 0 && Next(skipped); --k) {
    }
}

// The text may be a chain of parts, and k counts from 0 across them. With parts of 10 and 5
// fields, field 12 is field 2 of the second part; a k past the last part gives an empty view.
std::string_view MapFileText::Field(std::size_t k) const {
    const MapFileText* part = this;
    while (part && k >= part->Fields) {
        k -= part->Fields;
        part = part->Rest.get();
    }
    if (!part) return {};
    MapFieldWalk walk(*part, k);
    std::string_view field;
    return walk.Next(field) ? field : std::string_view{};
}

Battlefield StartingBattlefield() {
    Battlefield m;
    FillZoomTables(m);
    return m;
}

void FillZoomTables(Battlefield& m) {
    // Slot 0 only pads the tables, as zoom levels run from 1 to 11. Levels 1 to 3 have font size 0
    // and an empty font name.
    static constexpr int sizes[12] = {0, 2, 3, 4, 5, 6, 8, 10, 12, 16, 20, 24};
    static constexpr int fonts[12] = {0, 0, 0, 0, 4, 5, 6, 7, 8, 10, 12, 14};
    for (int level = 1; level <= 11; ++level) {
        m.ZoomHexSizes[level] = sizes[level];
        m.ZoomFontSizes[level] = fonts[level];
        m.ZoomFontNames[level] = level < 4 ? "" : (level < 8 ? "Small Fonts" : "MS Sans Serif");
    }
}

void AddMapFile(Battlefield& m, const std::string& FileName, bool Flip, bool Mirror) {
    m.MapFiles.push_back(MapFileEntry{FileName, Flip, Mirror});
    // Slot 0 is the blank entry ClearMapFiles leaves, so the count is one less than the size and
    // is also the index of the file just added.
    m.MapFileCount = static_cast<std::int32_t>(m.MapFiles.size()) - 1;
}

void ClearMapFiles(Battlefield& m) {
    m.MapFileCount = 0;
    m.MapFiles.assign(1, MapFileEntry{});
}

namespace {

template <typename T>
void ShrinkToOneSlot(std::vector<T>& list) {
    // Swapping with a new one-element vector gives the old memory back; clear() or resize() would
    // keep the capacity.
    std::vector<T>(1).swap(list);
}

}  // namespace

void ResetBattlefield(Battlefield& m, UserInterface& ui) {
    ui.SetStatusText(UserText("Resetting Map..."));

    // The old counts are taken before the lists shrink, as the progress bars below need them. Slot
    // 0 is not counted.
    const std::int32_t oldObjects = static_cast<std::int32_t>(m.ObjectControls.size()) - 1;
    const std::int32_t oldHexes = static_cast<std::int32_t>(m.Hexes.size()) - 1;
    const std::int32_t oldPictures = m.TerrainPictureCount();
    const std::int32_t oldLabels = m.ElevationLabelCount();

    m.ScenarioLoaded = false;
    m.TotalWidth = m.TotalHeight = m.SubmapWidth = m.SubmapHeight = 0;
    m.SubmapStride = 0;
    m.DisplayAreasAcross = m.DisplayAreasDown = 0;
    m.ObjectCount = 0;
    m.MapFieldCount = 0;
    ShrinkToOneSlot(m.Objects);
    ShrinkToOneSlot(m.Hexes);
    ShrinkToOneSlot(m.TerrainImageHexes);
    ShrinkToOneSlot(m.ElevationLabelHexes);

    // The area counts are not reset here: they size the lists for the areas to come. Areas count
    // from 1, hence the extra slot, and a negative product leaves just that slot.
    const std::size_t areas = static_cast<std::size_t>(std::max(0, m.MapAreasAcross * m.MapAreasDown)) + 1;
    // The old list dies with this statement, and with it this battlefield's hold on the area
    // texts.
    std::vector<std::shared_ptr<const MapFileText>>(areas).swap(m.AreaTexts);
    m.AreaFieldOffset.assign(areas, 0);
    m.AreaFieldCount.assign(areas, 0);
    for (auto* list : {&m.AreaType, &m.AreaAcceptsAbove, &m.AreaAcceptsRight, &m.AreaAcceptsBelow,
                       &m.AreaAcceptsLeft}) {
        list->assign(areas, std::string{});
    }

    ui.SetCaption(ProgramName);
    // At this call the sizes, hexes and area texts are already gone, but the object controls,
    // terrain pictures and elevation labels are still in place.
    ui.BattlefieldReset();

    ui.SetStatusText(UserText("Clearing Map Borders..."));

    ui.SetStatusText(UserText("Clearing Objects..."));
    // Each stage's bar ends one step per item beyond its start.
    ui.SetProgressBarMinAndMax(1, static_cast<float>(oldObjects));
    if (oldObjects >= 1) ui.SetProgressBarValue(static_cast<float>(1 + static_cast<std::int64_t>(oldObjects)));
    m.ObjectControls.resize(1);  // the template stays

    ui.SetStatusText(UserText("Clearing Hex Borders..."));
    ui.SetProgressBarMinAndMax(3, static_cast<float>(oldHexes + oldPictures + oldLabels));
    const std::int64_t cleared = static_cast<std::int64_t>(oldHexes) + oldPictures + oldLabels;
    if (cleared >= 1) ui.SetProgressBarValue(static_cast<float>(3 + cleared));
    ShrinkToOneSlot(m.TerrainPictures);
    ShrinkToOneSlot(m.ElevationLabels);

    ui.HideProgressBar();
    ui.SetStatus("");
}

namespace {

struct BoardColours {
    const char* Type;
    std::uint32_t Background;
    std::uint32_t Label;
};

constexpr BoardColours kBoardColours[] = {
    {"dark", RGB(112, 48, 32), RGB(224, 224, 224)},
    {"moonscape", RGB(144, 144, 144), RGB(224, 224, 224)},
    {"snowfield", RGB(240, 240, 240), RGB(0, 0, 0)},
    {"space", RGB(0, 0, 0), RGB(224, 224, 224)},
};
constexpr BoardColours kDefaultBoard = {"", RGB(32, 128, 0), RGB(224, 224, 224)};

}  // namespace

void SetUpBattlefield(Battlefield& m, UserInterface& ui) {
    ui.SetStatusText(UserText("Setting Up Map..."));

    // The stride from one area to the next is kept even: areas of odd width have one extra column
    // between them. Three areas of width 15 give stride 16 and total width 15 + 16 * 2 = 47; three
    // of width 16 give 48. A total that is already set is kept.
    if (m.SubmapWidth % 2 != 0) {
        m.SubmapStride = m.SubmapWidth + 1;
        if (m.TotalWidth == 0) m.TotalWidth = m.SubmapWidth + (m.SubmapWidth + 1) * (m.MapAreasAcross - 1);
    } else {
        m.SubmapStride = m.SubmapWidth;
        if (m.TotalWidth == 0) m.TotalWidth = m.SubmapWidth * m.MapAreasAcross;
    }
    if (m.TotalHeight == 0) m.TotalHeight = m.MapAreasDown * m.SubmapHeight;

    // Multiplied in 64 bits, as the product of two 32-bit sizes may not fit in 32.
    const std::int64_t hexCount = static_cast<std::int64_t>(m.TotalWidth) * m.TotalHeight;
    // Fresh hexes: Description "Clear", empty Feature, Elevation 0. The room
    // is advised as large memory before it is filled.
    std::vector<HexTerrain> fresh;
    // Reserving first gives the block its final address, so the advice covers the memory that
    // resize() then fills without moving it. The extra element is slot 0.
    fresh.reserve(static_cast<std::size_t>(hexCount) + 1);
    AdviseLargeMemory(fresh.data(), fresh.capacity() * sizeof(HexTerrain));
    fresh.resize(static_cast<std::size_t>(hexCount) + 1);
    fresh.swap(m.Hexes);
    // The swap left the old hexes in fresh; they are freed here rather than at the end of the
    // function, before the large reservations below.
    std::vector<HexTerrain>().swap(fresh);
    // Room for the pictures and labels the records will give (at most one per
    // record of four fields and its hill, and an elevation change per hex),
    // so the lists are never copied while they grow (a copy holds both for a
    // while); room never used costs no memory.
    const std::size_t expected = static_cast<std::size_t>(m.MapFieldCount) / 2 + static_cast<std::size_t>(hexCount);
    m.TerrainPictures.reserve(expected);
    m.TerrainImageHexes.reserve(expected);
    AdviseLargeMemory(m.TerrainPictures.data(), m.TerrainPictures.capacity() * sizeof(TerrainPicture));
    AdviseLargeMemory(m.TerrainImageHexes.data(), m.TerrainImageHexes.capacity() * sizeof(HexPosition));
    m.ElevationLabels.reserve(static_cast<std::size_t>(m.MapFieldCount) / 4);
    m.ElevationLabelHexes.reserve(static_cast<std::size_t>(m.MapFieldCount) / 4);

    // A loaded scenario may bring its own total size, so the areas are counted from it. Adding 0.9
    // and cutting off rounds up: 40 columns at stride 16 give 2.5 + 0.9 = 3.4, so 3. A leftover
    // below a tenth of an area adds none.
    if (m.ScenarioLoaded) {
        m.DisplayAreasAcross = static_cast<std::int32_t>(
            static_cast<double>(m.TotalWidth) / static_cast<double>(m.SubmapStride) + 0.9);
        m.DisplayAreasDown = static_cast<std::int32_t>(
            static_cast<double>(m.TotalHeight) / static_cast<double>(m.SubmapHeight) + 0.9);
    } else {
        m.DisplayAreasAcross = m.MapAreasAcross;
        m.DisplayAreasDown = m.MapAreasDown;
    }

    // Board colours come from header field 6 of the first area as written.
    const std::string_view type = AreaField(m, 1, 6);
    // The type must match a table entry exactly, case included; otherwise these default colours
    // stay.
    BoardColours colours = kDefaultBoard;
    for (const BoardColours& entry : kBoardColours) {
        if (type == entry.Type) colours = entry;
    }
    m.BackgroundColor = colours.Background;
    m.LabelColor = colours.Label;

    ui.SetStatusText(UserText("Allocating Memory for Terrain..."));
    ui.SetProgressBarMinAndMax(1, static_cast<float>(hexCount));
    if (hexCount >= 1) ui.SetProgressBarValue(static_cast<float>(1 + hexCount));
    ui.HideProgressBar();

    ui.SetStatusText(UserText("Allocating Memory for Map Borders..."));
    ui.SetStatus("");
}

// X and Y count from 1. With 4 by 3 areas, stride 16 and height 17, hex (36, 20) is column 4, row
// 3 of area G, since 2 + 1 * 4 = 6 steps from A. With an odd area width, the extra column belongs
// to the area on its left.
std::string HexLabel(const Battlefield& m, std::int32_t X, std::int32_t Y) {
    std::string label;
    // Before the battlefield is set up these may be 0, and both are divisors below.
    const std::int32_t stride = m.SubmapStride > 0 ? m.SubmapStride : 1;
    const std::int32_t height = m.SubmapHeight > 0 ? m.SubmapHeight : 1;
    const std::int64_t areas = static_cast<std::int64_t>(m.DisplayAreasAcross) * m.DisplayAreasDown;
    if (m.DisplayAreasAcross <= 1 && m.DisplayAreasDown <= 1) {
        // No area prefix.
    } else if (m.DisplayAreasAcross > 26 || m.DisplayAreasDown > 26) {
        // Beyond 26 areas across or down the row and column letters would run
        // past Z: the area's number in row order is written in letters
        // instead, AAA, AAB, ... (more letters only past 17 576 areas).
        std::int64_t number = static_cast<std::int64_t>((Y - 1) / height) * m.DisplayAreasAcross + (X - 1) / stride;
        // The number is written in base 26, last letter first, so each goes in at the front. With
        // 700 areas room falls 700, 27, 2, 1 and three letters come out: number 27 gives ABB.
        std::string letters;
        for (std::int64_t room = areas; letters.size() < 3 || room > 1; room = (room + 25) / 26) {
            letters.insert(letters.begin(), static_cast<char>('A' + number % 26));
            number /= 26;
        }
        label += letters;
    } else if (areas >= 26) {
        // One letter no longer suffices, so the row letter comes first, then the column letter:
        // second row, third column is BC.
        label += static_cast<char>('A' + (Y - 1) / height);
        label += static_cast<char>('A' + (X - 1) / stride);
    } else {
        label += static_cast<char>('A' + (X - 1) / stride + ((Y - 1) / height) * m.DisplayAreasAcross);
    }
    label += TwoDigits((X - 1) % stride + 1);
    label += TwoDigits((Y - 1) % height + 1);
    return label;
}

std::int32_t AddTerrainPicture(Battlefield& m, std::int32_t X, std::int32_t Y, TerrainGroup group, int index,
                               int layer, HexTextId feature) {
    // Positions are stored from 0 while X and Y count from 1. Both lists must get their entry
    // together, as the same index joins a picture to its hex. The index must fit in 16 bits and
    // the layer in 8, or the casts below change them.
    m.TerrainImageHexes.push_back(HexPosition{X - 1, Y - 1});
    m.TerrainPictures.push_back(TerrainPicture{group, static_cast<std::int16_t>(index),
                                               static_cast<std::int8_t>(layer), feature});
    return m.TerrainPictureCount();
}

std::int32_t AddTerrainPicture(Battlefield& m, std::int32_t X, std::int32_t Y, TerrainGroup group, int index,
                               int layer, std::string_view feature) {
    return AddTerrainPicture(m, X, Y, group, index, layer, HexTextNumber(feature));
}

// The text is put together at each call from the stored description and elevation notes, so the
// caller gets a string of its own.
std::string HexTerrain::Description() const {
    std::string text = HexText(description_);
    AppendElevationNotes(text, notes_);
    return text;
}

std::int32_t AddElevationLabel(Battlefield& m, std::int32_t X, std::int32_t Y, const std::string& caption) {
    // Paired by index with ElevationLabels, in the same way as the terrain pictures and their
    // hexes.
    m.ElevationLabelHexes.push_back(HexPosition{X - 1, Y - 1});
    m.ElevationLabels.push_back(caption);
    return m.ElevationLabelCount();
}

std::int32_t NextUniqueId() {
    // Battlefields may be loaded on several threads at once.
    static std::atomic<std::int32_t> counter{0};
    // Relaxed order is enough: the addition itself is atomic, so no two threads get the same
    // number, and no other data is passed along with it. The first number is 0.
    return counter.fetch_add(1, std::memory_order_relaxed);
}
