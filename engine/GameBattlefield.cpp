#include "GameBattlefield.h"

#include "LoadPipeline.h"
#include "MapReader.h"
#include "RecordingUserInterface.h"
#include "ScenarioWriter.h"
#include "basMap.h"

#include <utility>

namespace {

// The writer and the load pipeline work on the program's battlefield: for the
// time of one call, m takes its place (and the program's battlefield waits
// aside), with the reports going to a recorder and the load's display stage
// left out, so that nothing the user sees is touched.
class InPlaceOfProgramBattlefield {
public:
    explicit InPlaceOfProgramBattlefield(Battlefield& m)
        : m_(m), same_(&m == &basMap()), ui_(&MainWindow()), stages_(CurrentLoadStages()) {
        if (!same_) std::swap(m_, basMap());
        SetMainWindow(&recorder_);
        SetLoadStages({});
    }
    ~InPlaceOfProgramBattlefield() {
        SetLoadStages(stages_);
        SetMainWindow(ui_);
        if (!same_) std::swap(m_, basMap());
    }
    InPlaceOfProgramBattlefield(const InPlaceOfProgramBattlefield&) = delete;
    InPlaceOfProgramBattlefield& operator=(const InPlaceOfProgramBattlefield&) = delete;

    const RecordingUserInterface& Reports() const { return recorder_; }

private:
    Battlefield& m_;
    bool same_;
    UserInterface* ui_;
    LoadStages stages_;
    RecordingUserInterface recorder_;
};

}  // namespace

std::string BattlefieldText(Battlefield& m) {
    InPlaceOfProgramBattlefield inPlace(m);
    return ScenarioText();
}

bool LoadBattlefieldText(const std::string& text, Battlefield& into, std::vector<std::string>& messages) {
    static const std::string kName = "start.scn";
    Battlefield fresh;
    FillZoomTables(fresh);
    fresh.ZoomLevel = into.ZoomLevel;
    fresh.LastDirectory = into.LastDirectory;
    into = std::move(fresh);
    const MapFileSource files = CurrentMapFileSource();
    SetMapFileSource([&text](const std::string& path) -> std::optional<std::string> {
        if (path == kName) return text;
        return std::nullopt;
    });
    bool loaded = false;
    {
        InPlaceOfProgramBattlefield inPlace(into);
        Battlefield& m = basMap();
        ClearMapFiles(m);
        AddMapFile(m, kName, false, false);
        m.MapAreasAcross = 1;
        m.MapAreasDown = 1;
        m.ScenarioModified = false;
        LoadBattlefield(kName);
        loaded = m.TotalWidth > 0 && m.TotalHeight > 0;
        for (const RecordingUserInterface::Message& message : inPlace.Reports().Messages) messages.push_back(message.Text);
    }
    SetMapFileSource(files);
    into.ScenarioFileName.clear();
    into.ScenarioModified = false;
    return loaded;
}
