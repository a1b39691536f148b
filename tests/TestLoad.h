#pragma once
// A test's own battlefield, and the settings the tests' loads run with: the
// display's stages and, while a test serves map files from memory, that
// source.
#include "DisplayBattlefield.h"
#include "LoadPipeline.h"
#include "LoadStages.h"
#include "MapReader.h"
#include "MapView.h"
#include "MergeMaps.h"

#include "basMap.h"

#include <utility>

// An empty battlefield with its zoom tables, as the program starts with.
inline Battlefield TestBattlefield() { return StartingBattlefield(); }

// The display's stages show the battlefield in the view made last, if any.
inline LoadSettings& TestLoadSettings() {
    static LoadSettings settings{
        LoadStages{&MergeMaps, [](Battlefield& m, UserInterface& ui) { DisplayBattlefield(m, ui, PlacementIn(ActiveMapView())); }},
        {}};
    return settings;
}
inline void SetTestMapFileSource(MapFileSource source) { TestLoadSettings().Files = std::move(source); }
inline void SetTestLoadStages(LoadStages stages) { TestLoadSettings().Stages = std::move(stages); }
// A reading of map files from the tests' source, nothing read ahead.
inline MapFileReading* TestReading() {
    static MapFileReading reading;
    reading.Source = TestLoadSettings().Files;
    reading.Ahead.clear();
    return &reading;
}
