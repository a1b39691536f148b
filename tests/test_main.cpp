// Shared main of the test programs: a QApplication on the offscreen platform,
// the zoom tables filled and the embedded pictures registered.
#include "LoadStages.h"
#include "assets_init.h"
#include "basMap.h"

#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitAssets();
    FillZoomTables();
    InstallLoadStages();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
