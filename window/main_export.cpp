// skirmark-export: the exports and previews, which draw without a window.
#include "CommandTable.h"

int main(int argc, char* argv[]) { return RunCommandLine(argc, argv, ExportCommands()); }
