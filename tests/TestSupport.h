#pragma once
// Helpers shared by the test programs: an empty battlefield of a given shape,
// whole files as bytes, and choosing a size in the Create Battlefield wizard.

#include "ScopedRecording.h"
#include "UserInterface.h"
#include "basMap.h"
#include "frmCreateBattlefield.h"

#include <QtWidgets/QListWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Resets and sets up a battlefield of across x down areas of width x height
// sheets, every hex as set-up leaves it; with a type, every area is of that type.
inline void EmptyBattlefield(Battlefield& m, int across, int down, int width, int height,
                             const std::string& type = {}) {
    m.MapAreasAcross = across;
    m.MapAreasDown = down;
    ResetBattlefield(m, TestUi());
    m.SubmapWidth = width;
    m.SubmapHeight = height;
    SetUpBattlefield(m, TestUi());
    if (!type.empty())
        for (std::size_t a = 1; a < m.AreaType.size(); ++a) m.AreaType[a] = type;
}

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteAll(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The state a wizard test starts from: one area, no map files, and the file
// dialogs' folder "/start".
inline void StartWizardFromScratch(Battlefield& m) {
    m.MapAreasAcross = 1;
    m.MapAreasDown = 1;
    ClearMapFiles(m);
    m.LastDirectory = "/start";
}

// Selects the wizard's size row "across x down".
inline void ChooseSize(frmCreateBattlefield& wizard, int across, int down) {
    const auto& choices = wizard.SizeChoices();
    for (std::size_t r = 0; r < choices.size(); ++r) {
        if (choices[r].AreasAcross == across && choices[r].AreasDown == down) {
            wizard.lstMapSizes()->setCurrentRow(static_cast<int>(r));
            return;
        }
    }
    FAIL() << "no size " << across << " x " << down;
}
