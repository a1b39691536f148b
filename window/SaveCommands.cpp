// File > Save Scenario and Save Scenario As.
#include "SaveCommands.h"
#include "TextArgs.h"
#include <QtCore/QCoreApplication>

#include "ScenarioSave.h"
#include "UserInterface.h"
#include "MapFormat.h"
#include "basFilenames.h"
#include "basMap.h"
#include "ScenarioDocument.h"
#include "frmMap.h"

#include <QtCore/QString>

namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// After a load that failed, the chosen file's name stays and the save items
// stay enabled, but the battlefield is empty: saving it would replace the file
// that could not be read with a scenario of no hexes. Nothing is written.
bool RefusedWithoutBattlefield(const Battlefield& m, UserInterface& ui) {
    if (m.TotalWidth >= 1 && m.TotalHeight >= 1) return false;
    ui.ShowMessage(QCoreApplication::translate("frmMap", "Save Scenario").toStdString(),
                   QCoreApplication::translate("frmMap", "There is no battlefield to save.").toStdString(),
                   MessageIcon::Exclamation, MessageButtons::Ok);
    return true;
}

}  // namespace

bool IsMapSheetName(const std::string& name) {
    const std::string_view trimmed = TrimSpaces(name);
    return trimmed.size() >= 4 && LowerCaseAscii(trimmed.substr(trimmed.size() - 4)) == ".map";
}

std::string ProposedScenarioName(const std::string& current, const QDateTime& now) {
    if (IsMapSheetName(current)) {
        const std::string_view trimmed = TrimSpaces(current);
        return std::string(trimmed.substr(0, trimmed.size() - 4)) + ".scn";
    }
    if (!IsBlank(current)) return current;
    return "Custom Scenario " + now.toString(QStringLiteral("MM-dd-HH-mm")).toStdString();
}

void frmMap::mnuFileSave_Click() {
    try {
        if (RefusedWithoutBattlefield(Map(), Ui())) return;
        // A name of blanks only counts as no name, as it does for the proposal.
        // A game's file holds the game, and a map sheet's file the sheet: the
        // scenario is saved under a name of its own, never over them.
        if (!IsBlank(Map().ScenarioFileName) && !IsGameFileName(Map().ScenarioFileName) &&
            !IsMapSheetName(Map().ScenarioFileName)) {
            Document().AboutToSave(Map().ScenarioFileName);
            if (SaveScenario(Map(), Ui())) {
                ScenarioSaved();
                NoteRecentScenario(Map().ScenarioFileName);
            }
        } else {
            mnuFileSaveAs_Click();
        }
    } catch (...) {
        // The command ends silently; the writer reports its own failures.
    }
}

bool frmMap::mnuFileSaveAs_Click() {
    try {
        Battlefield& m = Map();
        if (RefusedWithoutBattlefield(m, Ui())) return false;
        FileDialogOptions options;
        options.Save = true;
        options.Title = ScenarioDialogTitle;
        options.Filter = QCoreApplication::translate("frmMap", ScenarioDialogFilter).toStdString();
        options.DefaultExtension = ScenarioDialogExtension;
        options.InitialFolder = m.LastDirectory;
        std::string current = m.ScenarioFileName;
        if (IsGameFileName(current)) current.resize(current.size() - 4);
        options.FileName = ProposedScenarioName(current, QDateTime::currentDateTime());
        const std::optional<std::string> chosen = Ui().ChooseFile(options);
        if (!chosen) return false;
        if (IsMapSheetName(*chosen)) {
            Ui().ShowMessage(
                QCoreApplication::translate("frmMap", "Save Scenario").toStdString(),
                WithArgs(QCoreApplication::translate("frmMap",
                                                     "'%1' is a map sheet name: Save Scenario writes "
                                                     "scenarios (*.scn). Save Map Sheet As... saves the "
                                                     "battlefield as a map sheet."),
                         {*chosen}),
                MessageIcon::Exclamation, MessageButtons::Ok);
            return false;
        }
        m.ScenarioFileName = *chosen;
        m.LastDirectory = FolderOf(*chosen);
        Document().AboutToSave(*chosen);
        if (!SaveScenario(m, Ui())) return false;
        ScenarioSaved();
        NoteRecentScenario(*chosen);
        return true;
    } catch (...) {
        return false;
    }
}
