#include "MergeMaps.h"

#include "UserInterface.h"

void MergeMaps() {
    MainWindow().SetStatus("Merging Maps...");
    MainWindow().SetStatus("");
}
