#pragma once
// The picture of one object on the map (ctlMapObject): a catalogue picture
// turned to one of the six hex facings, every drawn pixel ANDed with the
// object's colour, and the source's key colour left transparent.

#include <QtGui/QImage>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

// The source as the control reads it: 65 x 65 pixels, the picture at the
// top-left laid over its key colour (transparent picture pixels show the
// catalogue's background), the key colour in the last row and column.
QImage ObjectSourceArea(const QImage& picture, std::uint32_t keyColor);

// Draws an object of innerWidth x innerHeight pixels from a source area.
// The key colour is the source's pixel (0, 0). Facing 1 to 6 turns the picture
// to that hex side; any other value draws it unturned. maskColor is red +
// 256 green + 65536 blue. Undrawn pixels are fully transparent, drawn ones opaque.
QImage DrawMapObject(const QImage& sourceArea, int facing, std::uint32_t maskColor, int innerWidth, int innerHeight);

// The source area of object picture k of the catalogue (an all-key area when
// the picture is missing, so that nothing is drawn).
const QImage& ObjectPictureSource(int k);

// Drawn object pictures, kept until their source, facing, colour or size changes.
class ObjectImageCache {
public:
    const QImage& Image(int source, int facing, std::uint32_t maskColor, int size);
    // Draws the pictures of the given sources, facings and colours at size
    // that are not kept yet, on every worker thread, so that Image finds them.
    void Prepare(const std::vector<std::tuple<int, int, std::uint32_t>>& wanted, int size);
    void Clear() { images_.clear(); }
    std::size_t Count() const { return images_.size(); }

private:
    std::map<std::tuple<int, int, std::uint32_t, int>, QImage> images_;
};
