#include "LoadPipeline.h"

#include "MapDecoder.h"
#include "MapFormat.h"
#include "MapReader.h"
#include "UserInterface.h"
#include "basFilenames.h"
#include "basMap.h"

#include <memory>
#include <optional>
#include <new>
#include <system_error>

namespace {

std::string TrimmedSpaces(const std::string& text) { return std::string(TrimSpaces(text)); }

// The letter of area (c, r) in status texts: none for one area, A .. Z up
// to 26 areas, a row letter and a column letter beyond.
std::string AreaLetter(const Battlefield& m, std::int32_t c, std::int32_t r) {
    const std::int64_t areas = static_cast<std::int64_t>(m.MapAreasAcross) * m.MapAreasDown;
    if (areas <= 1) return {};
    if (areas <= 26) return std::string(1, static_cast<char>('A' + (r - 1) * m.MapAreasAcross + c - 1));
    return {static_cast<char>('A' + r - 1), static_cast<char>('A' + c - 1)};
}

// The three phases of an area's load, in the status line: for one area
// with its sheet's name, for several with the area's letter too.
enum class AreaPhase { Reading, Checking, Decoding };

UserText AreaStatus(const Battlefield& m, AreaPhase phase, std::int32_t c, std::int32_t r) {
    const std::string name = AreaName(m, (r - 1) * m.MapAreasAcross + c);
    if (m.MapAreasAcross > 1 || m.MapAreasDown > 1) {
        const std::string letter = AreaLetter(m, c, r);
        switch (phase) {
            case AreaPhase::Reading: return UserText("Reading Map %1: '%2'...", {letter, name});
            case AreaPhase::Checking: return UserText("Checking Map %1: '%2'...", {letter, name});
            case AreaPhase::Decoding: return UserText("Decoding Map %1: '%2'...", {letter, name});
        }
    }
    switch (phase) {
        case AreaPhase::Reading: return UserText("Reading Map: '%1'...", {name});
        case AreaPhase::Checking: return UserText("Checking Map: '%1'...", {name});
        case AreaPhase::Decoding: break;
    }
    return UserText("Decoding Map: '%1'...", {name});
}

bool EndsWithScn(const std::string& path) {
    return path.size() >= 4 && LowerCaseAscii(path.substr(path.size() - 4)) == ".scn";
}

// Asks to save unsaved changes. False when the load must not go on: the user
// cancelled, or chose to save and the save did not complete.
bool PassSavePrompt(const Battlefield& m, UserInterface& ui) {
    if (!m.ScenarioModified) return true;
    const UserText text = TrimmedSpaces(m.ScenarioFileName).empty()
                              ? UserText("Save scenario?")
                              : UserText("Save scenario '%1'?", {m.ScenarioFileName});
    const MessageAnswer answer =
        ui.ShowMessageText(UserText("Save Scenario?"), text, MessageIcon::Question, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel) return false;
    if (answer == MessageAnswer::Yes) return ui.SaveScenarioAs();
    return true;
}

// Reads, checks, sizes, decodes, joins and displays. False when a header
// check stopped the load (it has shown its message).
bool RunLoad(Battlefield& m, UserInterface& ui, const LoadSettings& settings) {
    ResetBattlefield(m, ui);
    // Every file is read ahead on several threads; what a load that stops
    // early did not take is let go with the reading.
    MapFileReading reading{settings.Files, {}};
    ReadMapFilesAhead(m, reading);
    for (std::int32_t r = 1; r <= m.MapAreasDown; ++r) {
        for (std::int32_t c = 1; c <= m.MapAreasAcross; ++c) {
            const std::int32_t a = (r - 1) * m.MapAreasAcross + c;
            ui.SetStatusText(AreaStatus(m, AreaPhase::Reading, c, r));
            ReadMapFile(m, ui, a, &reading);
            ui.SetStatusText(AreaStatus(m, AreaPhase::Checking, c, r));
            if (!CheckMapHeader(m, ui, c, r)) return false;
        }
    }
    reading.Ahead.clear();
    if (m.MapAreasDown == 1 && m.MapAreasAcross == 1 && m.MapFiles.size() > 1 && EndsWithScn(m.MapFiles[1].FileName)) {
        m.ScenarioLoaded = true;
    }
    SetUpBattlefield(m, ui);
    DecodeMapAreas(m, ui,
                   [&](std::int32_t c, std::int32_t r) { ui.SetStatusText(AreaStatus(m, AreaPhase::Decoding, c, r)); });
    const LoadStages& stages = settings.Stages;
    if ((m.MapAreasAcross > 1 || m.MapAreasDown > 1) && stages.MergeMaps) stages.MergeMaps(m, ui);
    if (stages.DisplayBattlefield) stages.DisplayBattlefield(m, ui);
    return true;
}

// A load stopped by a header check leaves nothing sized: the sheet sizes the
// earlier areas recorded would describe hexes that were never set up.
void ForgetSizes(Battlefield& m) {
    m.TotalWidth = m.TotalHeight = m.SubmapWidth = m.SubmapHeight = m.SubmapStride = 0;
    m.ScenarioLoaded = false;
}

}  // namespace

// What the failure message of a load that ran out of memory may need.
constexpr std::size_t kMessageReserve = 1 << 20;
// Both are made before the load: a text without arguments takes no memory.
const UserText kOutOfMemory = UserText(
    "Not enough free memory to load selected map(s).\r\n\r\n"
    "Quit any running programs not in use to free up system resources.");
const UserText kUnknownError = UserText("Unknown error while loading map(s).");

void OpenScenario(Battlefield& m, UserInterface& ui, const std::string& Path, const LoadSettings& settings) {
    ClearMapFiles(m);
    AddMapFile(m, Path, false, false);
    m.MapAreasAcross = 1;
    m.MapAreasDown = 1;
    LoadBattlefield(m, ui, settings, Path);
}

bool LoadBattlefield(Battlefield& m, UserInterface& ui, const LoadSettings& settings,
                     const std::string& NewScenarioFileName) {
    if (!PassSavePrompt(m, ui)) return false;
    if (!NewScenarioFileName.empty()) m.ScenarioFileName = NewScenarioFileName;
    m.ScenarioModified = false;

    ui.SetPointer(PointerShape::Busy);
    const UserText* failure = nullptr;
    std::optional<UserText> reason;  // the system's, for a file that could not be read
    ui.BeginMessageSeries();
    // Memory set aside for the failure message: a load that ran out of memory
    // gives it back before the message is made and shown.
    std::unique_ptr<char[]> reserve(new (std::nothrow) char[kMessageReserve]);
    try {
        if (!RunLoad(m, ui, settings)) ForgetSizes(m);
    } catch (const UnreadableFile& unreadable) {
        failure = &kUnknownError;
        try {
            reason = UserText("'%1': %2", {unreadable.Path, unreadable.Reason});
        } catch (...) {
        }
    } catch (const std::bad_alloc&) {
        reserve.reset();
        failure = &kOutOfMemory;
    } catch (const std::system_error& error) {
        // A worker thread the system had no memory to start (its stack).
        reserve.reset();
        failure = error.code() == std::errc::resource_unavailable_try_again ? &kOutOfMemory : &kUnknownError;
    } catch (...) {
        failure = &kUnknownError;
    }
    ui.SetPointer(PointerShape::Map);
    // The messages set aside are read before the load's own outcome.
    ui.EndMessageSeries();
    if (failure) {
        // The read, check or decode named on the status line has stopped: it
        // no longer claims to be going on while the message is read.
        ui.SetStatus("");
        if (!reason)
            ui.ShowMessageText(UserText("Error"), *failure, MessageIcon::Exclamation, MessageButtons::Ok);
        else
            ui.ShowMessageTextWithDetails(UserText("Error"), *failure, *reason, MessageIcon::Exclamation,
                                          MessageButtons::Ok);
        // Emptying the battlefield may itself run short of memory; it must not
        // take the program down.
        try {
            ResetBattlefield(m, ui);
        } catch (...) {
        }
        return true;
    }
    ui.SetStatus("");
    return true;
}
