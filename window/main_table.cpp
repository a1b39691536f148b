// skirmark-table: joining a shared table over the network.
#include "CommandTable.h"

int main(int argc, char* argv[]) { return RunCommandLine(argc, argv, TableCommands()); }
