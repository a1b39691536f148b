#pragma once
// Saves the whole battlefield as a PNG image, drawn by the same painter as
// the map view: at a zoom level, with the given layers, without the hex
// cursor, at 15 twips per pixel.

#include "DisplayLayers.h"

#include <QtGui/QImage>

#include <functional>
#include <optional>
#include <string>

struct Battlefield;

// Largest image the export draws: PNG's own limit of 2^31 - 1 pixels on a
// side. The image is drawn and written a band of rows at a time, so its size
// is not bounded by memory.
inline constexpr long long MaxExportSide = 2147483647;

// The row filter of the PNG: every row is filtered the same way.
enum class PngRowFilter { None, Sub, Up };

// The filter an export uses unless told: the battlefield's pictures repeat
// byte for byte along a row, which deflate finds best unfiltered, up to
// level 9 (smaller files, and a third faster to deflate than with Up). At the
// two largest levels the pictures are scaled up so far that Up gives files a
// tenth smaller.
PngRowFilter FilterForLevel(int zoomLevel);

struct ExportOptions {
    std::optional<PngRowFilter> Filter;  // unset: FilterForLevel
    int Threads = 0;  // 0: one for every processor
};

// "Could not save 'PATH'." or "Could not save 'PATH': REASON", in the user's language.
std::string CouldNotSave(const std::string& path, const std::string& reason);
// Why an image of width x height pixels at zoomLevel cannot be saved; empty when it can.
std::string ExportSizeProblem(long long width, long long height, int zoomLevel);
// Why an image of battlefield m cannot be saved at this level; empty when it can.
std::string ExportImageProblem(const Battlefield& m, int zoomLevel);

// Draws battlefield m and saves it; returns an empty text on success, else
// what went wrong ("Could not save 'PATH': No space left on device").
// progress, when given, hears the rows written so far and the rows in all
// after each band; it is called on the calling thread.
std::string ExportBattlefieldImage(const Battlefield& m, const std::string& path, int zoomLevel,
                                   const DisplayLayers& layers,
                                   const std::function<void(int rowsDone, int rowsInAll)>& progress = {},
                                   const ExportOptions& options = {});
