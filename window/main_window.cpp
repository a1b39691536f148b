// skirmark-window: the program's window.
#include "CommandTable.h"

int main(int argc, char* argv[]) { return RunCommandLine(argc, argv, WindowCommands()); }
