#pragma once
// Saves the whole battlefield as a PNG image, drawn by the same painter as
// the map view: at a zoom level, with the given layers, without the hex
// cursor, at 15 twips per pixel.

#include "DisplayLayers.h"

#include <QtGui/QImage>

#include <functional>
#include <string>

struct Battlefield;

// Largest image the export draws: 32767 pixels on a side. The image is drawn
// and written a band of rows at a time, so its size is not bounded by memory.
inline constexpr long long MaxExportSide = 32767;

// Why an image of battlefield m cannot be saved at this level; empty when it can.
std::string ExportImageProblem(const Battlefield& m, int zoomLevel);

// Draws battlefield m and saves it; returns an empty text on success, else
// what went wrong. progress, when given, hears the rows written so far and
// the rows in all after each band.
std::string ExportBattlefieldImage(const Battlefield& m, const std::string& path, int zoomLevel,
                                   const DisplayLayers& layers,
                                   const std::function<void(int rowsDone, int rowsInAll)>& progress = {});
