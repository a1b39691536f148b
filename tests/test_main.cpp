// Shared main of the test programs: a QApplication on the offscreen platform,
// the zoom tables filled and the embedded pictures registered. The program's
// settings go to a folder of the test run's own, never the user's, and they
// speak English.
#include "LoadStages.h"
#include "WorkerPool.h"
#include "assets_init.h"
#include "basMap.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    if (!settings.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    // English, whatever the language of whoever runs the tests (the program
    // follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG), and for the programs
    // the tests start too.
    qunsetenv("LANGUAGE");
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) qputenv(name, "C.UTF-8");
    QApplication app(argc, argv);
    InitAssets();
    InstallFileSystemReader();
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    // As the program does: no worker left running into the process's exit.
    WorkerPool::EndSharedThreads();
    return status;
}
