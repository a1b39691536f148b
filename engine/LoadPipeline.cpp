#include "LoadPipeline.h"

namespace {

LoadStages& Stages() {
    static LoadStages stages;
    return stages;
}

}  // namespace

void SetLoadStages(LoadStages stages) { Stages() = std::move(stages); }
const LoadStages& CurrentLoadStages() { return Stages(); }

void OpenScenario(const std::string&) {}
bool LoadBattlefield(const std::string&) { return true; }
