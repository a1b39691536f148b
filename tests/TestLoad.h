#pragma once
// The settings the tests' loads run with: the display's stages and, while a
// test serves map files from memory, that source.
#include "LoadPipeline.h"
#include "LoadStages.h"
#include "MapReader.h"

#include <utility>

inline LoadSettings& TestLoadSettings() {
    static LoadSettings settings{DisplayLoadStages(), {}};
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
