#pragma once
// Where File > Export Image and File > Export PDF propose to write.
#include <string>

struct Battlefield;

struct ProposedExportFile {
    std::string Folder;    // the folder the file dialog opens in
    std::string FileName;  // the name it proposes there, with its extension
};

// One rule for every export: the scenario's own folder and name (the file
// Save Scenario writes) with the export's extension; without a scenario, the
// folder a file dialog last used and the name of the one sheet shown, or
// "Battlefield". `extension` is written with its dot: ".png", ".pdf".
ProposedExportFile ProposeExportFile(const Battlefield& m, const std::string& extension);
