// skirmark: the command line, and the commands that need Qt Core alone. It
// links no library of pictures or windows; the exports and the window run
// in the executables it hands them to.
#include "CommandTable.h"

int main(int argc, char* argv[]) { return RunCommandLine(argc, argv, {}); }
