// File > New Map Sheet and Save Map Sheet As.
#include "SheetCommands.h"
#include "TextArgs.h"
#include <QtCore/QCoreApplication>

#include "LoadPipeline.h"
#include "LoadStages.h"
#include "MapFormat.h"
#include "PendingLoad.h"
#include "MapView.h"
#include "SaveFile.h"
#include "ScenarioDocument.h"
#include "SheetEditor.h"
#include "UserInterface.h"
#include "basFilenames.h"
#include "basMap.h"
#include "frmMap.h"
#include "frmSheetDialogs.h"

#include <QtCore/QString>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// The name Save Map Sheet As proposes: the shown file's name as a map sheet.
std::string ProposedSheetName(const Battlefield& m) {
    std::string name = m.ScenarioFileName;
    if (name.find_first_not_of(" \t") == std::string::npos && m.MapFiles.size() > 1) name = m.MapFiles[1].FileName;
    if (name.find_first_not_of(" \t") == std::string::npos) return "New Map Sheet.map";
    const std::filesystem::path path(name);
    return path.stem().string() + ".map";
}

// The battlefield is one sheet opened from its own map file (not a scenario,
// nor one area built by the wizard while another file was open).
bool ShownFromItsOwnSheetFile(const Battlefield& m) {
    if (m.MapFiles.size() != 2 || m.MapFiles[1].FileName != m.ScenarioFileName) return false;
    return LowerCaseAscii(std::filesystem::path(m.ScenarioFileName).extension().string()) == ".map";
}

}  // namespace

bool FitsOneSheet(std::int32_t W, std::int32_t H) {
    return W >= 1 && H >= 1 && W <= LargestSheetSize && H <= LargestSheetSize;
}

bool SaveMapSheet(UserInterface& ui, const std::string& path, const MapSheet& sheet, bool askOverwrite) {
    ui.SetStatus("");
    std::error_code ec;
    if (askOverwrite && std::filesystem::exists(std::filesystem::path(path), ec)) {
        const MessageAnswer answer =
            ui.ShowMessage(QCoreApplication::translate("frmMap", "File Already Exists").toStdString(),
                           WithArgs(QCoreApplication::translate("frmMap", "Overwrite file '%1'?"), {path}),
                           MessageIcon::Question, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes) return false;
    }
    ui.SetPointer(PointerShape::Busy);
    ui.SetStatus(QCoreApplication::translate("frmMap", "Saving Map Sheet...").toStdString());
    ui.SetProgressBarMinAndMax(1, static_cast<float>(std::max(sheet.Height, 1)));
    bool saved = false;
    try {
        const std::string text = SheetText(sheet, [&](std::int32_t) { ui.IncrementProgressBarValue(); });
        std::string error;
        saved = SaveWholeFile(path, text, error);
    } catch (...) {
        saved = false;
    }
    ui.HideProgressBar();
    ui.SetStatus("");
    ui.SetPointer(PointerShape::Map);
    if (!saved) {
        ui.ShowMessage(QCoreApplication::translate("frmMap", "Save Unsuccessful").toStdString(),
                       WithArgs(QCoreApplication::translate("frmMap", "Unable to save map sheet as '%1'."), {path}),
                       MessageIcon::Exclamation, MessageButtons::Ok);
        return false;
    }
    ui.ShowMessage(QCoreApplication::translate("frmMap", "Save Successful").toStdString(),
                   WithArgs(QCoreApplication::translate("frmMap", "Map sheet saved as '%1'."), {path}),
                   MessageIcon::Information, MessageButtons::Ok);
    return true;
}

bool LoadEmptySheet(Battlefield& m, UserInterface& ui, const LoadSettings& settings, std::int32_t W, std::int32_t H,
                    const std::string& boardType) {
    if (!FitsOneSheet(W, H)) return false;
    return OpenSheetText(m, ui, "New Map Sheet", SheetText(EmptySheet(W, H, boardType)), settings);
}

void NameNewSheet(Battlefield& m, UserInterface& ui) {
    // A new sheet has no file yet: Save Scenario asks for a name.
    m.ScenarioFileName.clear();
    ui.SetCaption(ProgramName);
}

bool NewMapSheet(Battlefield& m, UserInterface& ui, MapView* view, std::int32_t W, std::int32_t H,
                 const std::string& boardType) {
    if (!LoadEmptySheet(m, ui, LoadSettings{DisplayLoadStages(view), {}}, W, H, boardType)) return false;
    NameNewSheet(m, ui);
    return m.TotalWidth == W && m.TotalHeight == H;
}

void frmMap::mnuFileNewMapSheet_Click() {
    try {
        frmNewMapSheet dialog(this);
        if (dialog.exec() != QDialog::Accepted) return;
        // Made in a new document, which the window shows once it is made.
        PendingLoad load(*this);
        LoadEmptySheet(load.Map(), load.Ui(), load.Settings(), dialog.SheetWidth(), dialog.SheetHeight(),
                       dialog.BoardType());
        if (load.Shown()) NameNewSheet(Map(), Ui());
    } catch (...) {
        // The load reports its own errors; the command itself ends silently.
    }
}

bool frmMap::mnuFileSaveMapSheetAs_Click() {
    try {
        Battlefield& m = Map();
        if (m.TotalWidth < 1 || m.TotalHeight < 1) {
            // A failed load leaves the item enabled: said, as Save Scenario says it.
            ShowMessage(tr("Save Map Sheet").toStdString(), tr("There is no battlefield to save.").toStdString(),
                        MessageIcon::Exclamation, MessageButtons::Ok);
            return false;
        }
        if (!FitsOneSheet(m.TotalWidth, m.TotalHeight)) {
            ShowMessage(tr("Save Unsuccessful").toStdString(),
                        WithArgs(tr("A map sheet holds at most 99 x 99 hexes; this battlefield has %1 x %2."),
                                 {std::to_string(m.TotalWidth), std::to_string(m.TotalHeight)}),
                        MessageIcon::Exclamation, MessageButtons::Ok);
            return false;
        }
        MapSheet sheet = editor_ ? editor_->SheetToSave() : SheetFromBattlefield(m);
        frmNeighbourTypes types(sheet.BoardType, this);
        if (types.exec() != QDialog::Accepted) return false;
        sheet.Accepts = types.Accepts();
        FileDialogOptions options;
        options.Save = true;
        options.Title = MapSheetDialogTitle;
        options.Filter = MapSheetDialogFilter;
        options.DefaultExtension = MapSheetDialogExtension;
        options.InitialFolder = m.LastDirectory;
        options.FileName = ProposedSheetName(m);
        const std::optional<std::string> chosen = ChooseFile(options);
        if (!chosen) return false;
        m.LastDirectory = FolderOf(*chosen);
        Document().AboutToSave(*chosen);
        if (!SaveMapSheet(Ui(), *chosen, sheet)) return false;
        // A sheet that had no file of its own (a new sheet, or one area built
        // without a scenario) is now the file it was saved as: the next save
        // and the exports propose that name. So is a sheet opened from its own
        // map file, as Save As does in any editor: it is now shown as the new
        // file, which the caption names and Save Scenario writes.
        if (m.MapFiles.size() == 2) {
            if (m.ScenarioFileName.find_first_not_of(" \t") == std::string::npos) {
                m.MapFiles[1].FileName = *chosen;
            } else if (ShownFromItsOwnSheetFile(m)) {
                m.MapFiles[1].FileName = *chosen;
                m.ScenarioFileName = *chosen;
                SetCaption(std::string(ProgramName) + " [" + BareFileName(*chosen) + "]");
            }
        }
        // The work is on disk: the stack's state now is the saved one.
        ScenarioSaved();
        // A traced picture chosen before the sheet had a file is kept with it now.
        if (editor_) editor_->SheetFileChanged();
        return true;
    } catch (...) {
        return false;
    }
}
