#pragma once
// Saves the whole battlefield as a PNG image, drawn by the same painter as
// the map view: at a zoom level, with the given layers, without the hex
// cursor, at 15 twips per pixel.

#include "DisplayLayers.h"

#include <QtGui/QImage>

#include <functional>
#include <string>

// Largest image the export draws: 32767 pixels on a side. A saved image is
// drawn and written a band of rows at a time, so its size is not bounded by
// memory; an image held whole in memory stays within 1 GiB of pixels.
inline constexpr long long MaxExportSide = 32767;
inline constexpr long long MaxExportBytes = 1LL << 30;

// Why an image of the battlefield cannot be saved at this level; empty when it can.
std::string ExportImageProblem(int zoomLevel);

// The battlefield drawn into an image (a null image, with the reason in
// problem, when it cannot be made).
QImage RenderBattlefieldImage(int zoomLevel, const DisplayLayers& layers, std::string* problem = nullptr);

// Draws and saves; returns an empty text on success, else what went wrong.
// progress, when given, hears the rows written so far and the rows in all
// after each band.
std::string ExportBattlefieldImage(const std::string& path, int zoomLevel, const DisplayLayers& layers,
                                   const std::function<void(int rowsDone, int rowsInAll)>& progress = {});
