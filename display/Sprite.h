#pragma once
// A small picture prepared for drawing many times into 32-bit pixels (the
// map's terrain pictures, hex outlines, objects and label glyphs).
//
// Long runs of opaque pixels are kept to be copied whole; every other pixel
// that shows is kept in groups of four neighbours of a row, blended onto the
// target four at a time (a transparent place in a group leaves its target
// pixel as it is). Transparent stretches are not kept at all, so drawing
// touches only the pixels near the ones that show. The result is exactly the
// source-over of the premultiplied picture onto the target.

#include <QtCore/QRect>
#include <QtGui/QImage>

#include <cstdint>
#include <vector>

class Sprite {
public:
    Sprite() = default;
    // From a picture of any format; a null picture gives a null sprite.
    explicit Sprite(const QImage& picture);

    // True when made from a null picture.
    bool Null() const { return null_; }
    // True when no pixel of the picture shows.
    bool Empty() const { return reach_.isEmpty(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The smallest rectangle (sprite coordinates) holding every target pixel a
    // draw reads or writes; every pixel that shows lies inside it.
    QRect Reach() const { return reach_; }

    // Draws the sprite with its top-left corner at (x, y) onto 32-bit
    // premultiplied (or opaque RGB32) pixels, changing only pixels inside clip.
    // bits and bytesPerLine describe the whole target; clip must lie inside it.
    void Draw(uchar* bits, qsizetype bytesPerLine, int x, int y, const QRect& clip) const;

private:
    // Opaque pixels from (Column, Row), copied whole; Pixel indexes opaque_.
    struct Run {
        std::int32_t Row, Column, Length, Pixel;
    };
    // Four pixels from (Column, Row); their values are groupPixels_[4 i .. 4 i + 3].
    struct Group {
        std::int32_t Row, Column;
    };
    // One pixel, for pictures narrower than a group.
    struct Single {
        std::int32_t Row, Column;
        std::uint32_t Value;
    };
    std::vector<Run> runs_;  // each list row by row
    std::vector<std::uint32_t> opaque_;
    std::vector<Group> groups_;
    std::vector<std::uint32_t> groupPixels_;
    std::vector<Single> singles_;
    // Where each row's runs, groups and single pixels begin (one entry more than rows).
    std::vector<std::int32_t> runRow_, groupRow_, singleRow_;
    QRect reach_;
    int width_ = 0, height_ = 0;
    bool null_ = true;
};

// Fills rect (clipped to clip) of 32-bit pixels with one opaque colour (0xffRRGGBB).
void FillPixels(uchar* bits, qsizetype bytesPerLine, const QRect& rect, const QRect& clip, std::uint32_t colour);
