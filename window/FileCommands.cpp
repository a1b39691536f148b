// File > Open Scenario, and a file given on the command line.
#include "frmMap.h"

void frmMap::mnuFileOpen_Click() {}

void frmMap::OpenFromCommandLine(const QString&) {}
