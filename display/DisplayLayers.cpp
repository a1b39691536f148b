/*
 * Keeps one shared DisplayLayers, built on the first call with every layer on.
 */
#include "DisplayLayers.h"

DisplayLayers& ShownLayers() {
    static DisplayLayers layers;
    return layers;
}
