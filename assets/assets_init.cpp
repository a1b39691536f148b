/*
 * Registers the Qt resource collection named assets, through a file-local helper.
 */
#include "assets_init.h"

#include <QtCore/QDir>

static void InitAssetsResource() { Q_INIT_RESOURCE(assets); }

void InitAssets() { InitAssetsResource(); }
