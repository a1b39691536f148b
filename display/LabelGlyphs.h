#pragma once
// The characters of the map's labels (hex numbers and elevation labels) in one
// font and colour, each drawn once with the font and kept as a sprite, so that
// the thousands of labels in view are put together from kept glyphs instead of
// being laid out and drawn as text one by one.
//
// Characters are placed at whole device pixels, one advance after another,
// as the font's metrics give them; the glyphs are drawn with full hinting at
// the device pixel size, so they stay as crisp as text drawn straight.

#include "Sprite.h"

#include <QtGui/QColor>
#include <QtGui/QFont>

#include <array>
#include <string_view>

class LabelGlyphs {
public:
    // Glyphs of font (a pixel size for the device) in colour; with a halo,
    // each glyph is ringed by one pixel of the opposite lightness, so that
    // labels on the map stay legible on every board colour and picture.
    enum class Halo { None, Contrasting };
    LabelGlyphs(const QFont& font, QRgb colour, Halo halo = Halo::None);

    const QFont& Font() const { return font_; }
    QRgb Colour() const { return colour_; }
    // Device pixels of one line of text, and of its ascent.
    int Height() const { return height_; }
    int Ascent() const { return ascent_; }

    // Width of text laid out one advance after another.
    int TextWidth(std::string_view text);
    // Draws text centred across a box of boxWidth x Height() at (boxLeft,
    // boxTop), cut off at the box and at clip.
    void Draw(uchar* bits, qsizetype bytesPerLine, const QRect& clip, std::string_view text, int boxLeft, int boxWidth,
              int boxTop);

private:
    struct Glyph {
        Sprite Picture;   // the character, drawn Margin pixels in from its left edge
        int Advance = 0;  // device pixels to the next character
        int Margin = 0;
        bool Made = false;
    };
    const Glyph& GlyphOf(char ch) {
        const auto code = static_cast<unsigned char>(ch);
        const Glyph& glyph = glyphs_[code < 128 ? code : static_cast<unsigned char>('?')];
        return glyph.Made ? glyph : MakeGlyph(ch);
    }
    const Glyph& MakeGlyph(char ch);

    QFont font_;
    QRgb colour_ = 0;
    Halo halo_ = Halo::None;
    int height_ = 0;
    int ascent_ = 0;
    std::array<Glyph, 128> glyphs_;  // by ASCII code: labels are letters, digits and signs
};
