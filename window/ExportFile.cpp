/*
 * Starts from the folder last used and replaces it only when the scenario's file name carries a
 * folder of its own; the battlefield is only read.
 */
#include "ExportFile.h"

#include "PaperLayout.h"
#include "basFilenames.h"
#include "basMap.h"

namespace {

// An empty text counts as blank too, because the search then finds nothing.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

ProposedExportFile ProposeExportFile(const Battlefield& m, const std::string& extension) {
    ProposedExportFile proposed;
    proposed.Folder = m.LastDirectory;
    if (!IsBlank(m.ScenarioFileName)) {
        // A bare name (no folder in it) says nothing about where it lies.
        const std::string folder = FolderOf(m.ScenarioFileName);
        if (folder != m.ScenarioFileName && !IsBlank(folder)) proposed.Folder = folder;
    }
    const std::string name = PrintedName(m).toStdString();
    proposed.FileName = (name.empty() ? std::string("Battlefield") : name) + extension;
    return proposed;
}
