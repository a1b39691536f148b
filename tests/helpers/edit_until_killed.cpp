// Works in a window until it is killed: the victim of the kill test of
// crash recovery.
//     edit_until_killed FOLDER STATE SEED
// Opens what the seed starts from (FOLDER/Crossing.scn, a new sheet or a
// game), keeps the journal of its changes in STATE and makes the seed's
// steps, saves and exports one after another, printing
//     ready HASH               once it has begun, with the state's hash
//     begin N                  before the Nth step
//     done N WHAT HASH         once it is made (and in the journal)
#include "LoadStages.h"
#include "RandomEdits.h"
#include "RecoveryJournal.h"
#include "assets_init.h"

#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) return 64;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitAssets();
    InstallFileSystemReader();
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10));
    KillTestWindow window;
    RecoveryJournal journal(window, QString::fromLocal8Bit(argv[2]));
    KillTestWork work(window, seed, argv[1], true);
    if (!work.Begin(seed)) return 1;
    std::printf("ready %s\n", KillTestHash(KillTestState(window)).c_str());
    std::fflush(stdout);
    for (long n = 1;; ++n) {
        std::printf("begin %ld\n", n);
        std::fflush(stdout);
        const std::string what = work.Next();
        std::printf("done %ld %s %s\n", n, what.c_str(), KillTestHash(KillTestState(window)).c_str());
        std::fflush(stdout);
    }
}
