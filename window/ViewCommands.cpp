// The battlefield view inside the main window, zoom and layer toggles, image export.
#include "frmMap.h"

void frmMap::CreateMapView() {}

void frmMap::mnuFileExportImage_Click() {}
