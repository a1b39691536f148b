/*
 * Builds label text from character sprites that are drawn once and then reused. The constructor
 * fixes the line height and ascent that later drawing relies on. Draw measures the text, then
 * blits one sprite after another; TextWidth and Draw both fetch glyphs through GlyphOf, which
 * calls MakeGlyph the first time a character is met. Even measuring can therefore fill the cache,
 * which is why neither method is const.
 */
#include "LabelGlyphs.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>

LabelGlyphs::LabelGlyphs(const QFont& font, QRgb colour, Halo halo) : font_(font), colour_(colour), halo_(halo) {
    const QFontMetrics metrics(font_);
    height_ = metrics.height();
    ascent_ = metrics.ascent();
}

const LabelGlyphs::Glyph& LabelGlyphs::MakeGlyph(char ch) {
    // Labels hold ASCII only; anything else shows as a question mark.
    const auto code = static_cast<unsigned char>(ch) < 128 ? static_cast<unsigned char>(ch) : '?';
    // The slot index must match GlyphOf's, or the glyph would be made again at each use.
    Glyph& glyph = glyphs_[code];
    const QFontMetrics metrics(font_);
    const QString text(QChar(static_cast<char16_t>(code)));
    glyph.Advance = metrics.horizontalAdvance(text);
    // A margin on both sides catches the glyph's overhang.
    glyph.Margin = std::max(1, height_ / 4);
    // The size is at least 1 x 1, so that even an empty glyph gives a paintable image. With height
    // 16 and advance 9 the margin is 4 and the image 17 wide.
    QImage image(std::max(1, glyph.Advance + 2 * glyph.Margin), std::max(1, height_),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the finished image is made into a sprite.
        QPainter painter(&image);
        painter.setFont(font_);
        if (halo_ == Halo::Contrasting) {
            // Light grey on the grey moonscape, or any label over a picture:
            // the ring of the opposite lightness sets the characters apart.
            const bool lightInk = qGray(colour_) >= 128;
            painter.setPen(lightInk ? QColor(0, 0, 0, 150) : QColor(255, 255, 255, 170));
            for (const QPoint offset : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
                painter.drawText(QPoint(glyph.Margin, ascent_) + offset, text);
        }
        painter.setPen(QColor::fromRgb(colour_));
        painter.drawText(QPoint(glyph.Margin, ascent_), text);
    }
    glyph.Picture = Sprite(image);
    glyph.Made = true;
    return glyph;
}

int LabelGlyphs::TextWidth(std::string_view text) {
    int width = 0;
    for (char ch : text) width += GlyphOf(ch).Advance;
    return width;
}

void LabelGlyphs::Draw(uchar* bits, qsizetype bytesPerLine, const QRect& clip, std::string_view text, int boxLeft,
                       int boxWidth, int boxTop) {
    const QRect box = QRect(boxLeft, boxTop, boxWidth, height_).intersected(clip);
    if (box.isEmpty()) return;
    // Text wider than the box starts left of it and loses about the same at both ends.
    int x = boxLeft + (boxWidth - TextWidth(text)) / 2;
    for (char ch : text) {
        const Glyph& glyph = GlyphOf(ch);
        // Stepping back by the margin puts the character's origin at x; neighbouring sprites
        // overlap by their margins.
        glyph.Picture.Draw(bits, bytesPerLine, x - glyph.Margin, boxTop, box);
        x += glyph.Advance;
    }
}
