/*
 * Turns a picture into lists of opaque runs, groups of four and single pixels, then replays them
 * onto a target. The constructor scans the picture once, row by row, and notes where the entries
 * of a row begin, so Draw can go straight to the rows inside the clip. Draw copies the runs and
 * sends the rest through the blend helpers, cutting entries only where the clip's sides cross the
 * sprite. FillPixels stands apart and shares none of this state.
 */
#include "Sprite.h"

#include <algorithm>
#include <climits>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
// Selects the SSE2 branch of BlendGroup; the plain loop there gives the same pixels without it.
#define SKIRMARK_SPRITE_SSE2 1
#endif

namespace {

// Pixels per group, equal to the four 32-bit lanes of one SSE2 register.
constexpr int kGroup = 4;
// Opaque runs at least this long are copied whole; shorter ones are blended with their neighbours.
constexpr int kCopyRun = 8;

// x * a / 255 for each of the four bytes of x, rounded (exact for a = 255).
inline std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
    // Two channels are multiplied in one word, each with 16 bits of room. The largest sum, 65025 +
    // 254 + 128 = 65407, still fits, so nothing carries into the neighbour. With a channel of 200
    // and a = 127: 25400 + 99 + 128 = 25627, and 25627 >> 8 is 100, the rounded 99.6.
    std::uint32_t t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    // The other two channels were shifted down before multiplying, so their results already stand
    // in the high byte of each half and need only the mask, no shift.
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// Source-over of one premultiplied pixel; a transparent v leaves d as it is.
inline void BlendPixel(std::uint32_t& d, std::uint32_t v) { d = v + ByteMul(d, 255 - (v >> 24)); }

// BlendPixel on four neighbouring pixels at once, with the same arithmetic.
inline void BlendGroup(std::uint32_t* d, const std::uint32_t* s) {
#ifdef SKIRMARK_SPRITE_SSE2
    // Unaligned loads, because a group may start at any pixel and so is only sure of 4-byte
    // alignment.
    const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    // 255 - alpha of each source pixel, in all four 16-bit channels of that pixel.
    __m128i inverse = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(source, 24));
    // Copies the factor into the upper half of the lane: alpha 0x40 gives 0xBF, then 0x00BF00BF.
    // Unpacking the register with itself below doubles that again, to cover the four channels of a
    // pixel.
    inverse = _mm_or_si128(inverse, _mm_slli_epi32(inverse, 16));
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    // The low 16 bits hold the whole product, since 255 * 255 is 65025.
    __m128i low = _mm_mullo_epi16(_mm_unpacklo_epi8(target, zero), _mm_unpacklo_epi32(inverse, inverse));
    __m128i high = _mm_mullo_epi16(_mm_unpackhi_epi8(target, zero), _mm_unpackhi_epi32(inverse, inverse));
    // The shifts must be logical: sums above 32767 would count as negative in an arithmetic one.
    // The results are at most 255, so the packing below does not saturate.
    low = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(low, _mm_srli_epi16(low, 8)), half), 8);
    high = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(high, _mm_srli_epi16(high, 8)), half), 8);
    // The byte addition cannot wrap for premultiplied pixels: a source channel is at most alpha,
    // and the scaled target at most 255 - alpha.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_add_epi8(_mm_packus_epi16(low, high), source));
#else
    for (int i = 0; i < kGroup; ++i) BlendPixel(d[i], s[i]);
#endif
}

}  // namespace

// Each row is scanned twice: first for opaque runs, then for the showing pixels that the runs left
// over. Returning early for a null picture keeps the default members, including an empty reach_
// that stops Draw before it uses the row indexes.
Sprite::Sprite(const QImage& picture) {
    if (picture.isNull()) return;
    null_ = false;
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    width_ = image.width();
    height_ = image.height();
    // Inverted limits, so the first call of reach replaces all four; right still being -1 at the
    // end means that no pixel shows.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    auto reach = [&](int row, int from, int to) {
        left = std::min(left, from);
        right = std::max(right, to);
        top = std::min(top, row);
        bottom = std::max(bottom, row);
    };
    // Marks the columns of the current row that a run or an earlier group has taken, and is
    // cleared for the next row.
    std::vector<char> covered(static_cast<std::size_t>(width_));
    for (int y = 0; y < height_; ++y) {
        // The list sizes before the row adds anything are the positions of its first entries. A
        // row without entries gets the same number as the row after it.
        runRow_.push_back(static_cast<std::int32_t>(runs_.size()));
        groupRow_.push_back(static_cast<std::int32_t>(groups_.size()));
        singleRow_.push_back(static_cast<std::int32_t>(singles_.size()));
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        auto alpha = [&](int x) { return line[x] >> 24; };
        std::fill(covered.begin(), covered.end(), 0);
        // The long opaque runs first.
        for (int x = 0; x < width_;) {
            if (alpha(x) != 255) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width_ && alpha(x) == 255) ++x;
            // A shorter run stays unmarked, so the second pass puts its pixels into groups.
            if (x - start < kCopyRun) continue;
            runs_.push_back({y, start, x - start, static_cast<std::int32_t>(opaque_.size())});
            opaque_.insert(opaque_.end(), line + start, line + x);
            std::fill(covered.begin() + start, covered.begin() + x, 1);
            reach(y, start, x - 1);
        }
        // Then every other pixel that shows, in groups from the first one not yet
        // taken (moved left at the picture's right edge).
        for (int x = 0; x < width_; ++x) {
            if (covered[static_cast<std::size_t>(x)] || alpha(x) == 0) continue;
            // A group would not fit into so narrow a picture, and width_ - kGroup below would be
            // negative.
            if (width_ < kGroup) {
                singles_.push_back({y, x, line[x]});
                reach(y, x, x);
                continue;
            }
            // In a row of 6 translucent pixels the first group takes columns 0 to 3. At x = 4 the
            // start becomes min(4, 2) = 2, so the second group spans columns 2 to 5.
            const int from = std::min(x, width_ - kGroup);
            groups_.push_back({y, from});
            for (int c = from; c < from + kGroup; ++c) {
                // A column already taken gets 0 here, as columns 2 and 3 do in that second group.
                // Storing its value again would blend a translucent pixel twice.
                const bool take = !covered[static_cast<std::size_t>(c)] && alpha(c) != 0;
                groupPixels_.push_back(take ? line[c] : 0);
                if (take) covered[static_cast<std::size_t>(c)] = 1;
            }
            // The whole group counts, transparent places too, because BlendGroup reads and
            // rewrites all four target pixels.
            reach(y, from, from + kGroup - 1);
        }
    }
    // The closing entry lets Draw find the end of the last row at index row + 1, as for the other
    // rows.
    runRow_.push_back(static_cast<std::int32_t>(runs_.size()));
    groupRow_.push_back(static_cast<std::int32_t>(groups_.size()));
    singleRow_.push_back(static_cast<std::int32_t>(singles_.size()));
    if (right >= 0) reach_ = QRect(QPoint(left, top), QPoint(right, bottom));
}

// Limits the rows first, then chooses between an uncut path and one that trims entries at the
// sides. Runs and groups may overlap in columns, but a group holds 0 where a run has its pixel, so
// it leaves the copied pixel unchanged.
void Sprite::Draw(uchar* bits, qsizetype bytesPerLine, int x, int y, const QRect& clip) const {
    if (reach_.isEmpty()) return;
    // Sprite rows and columns inside the clip.
    const int firstRow = std::max(clip.top() - y, reach_.top()), lastRow = std::min(clip.bottom() - y, reach_.bottom());
    // The clip's sides in sprite columns, both inclusive: clip columns 10 to 19 with x = 8 give 2
    // to 11.
    const int left = clip.left() - x, right = clip.right() - x;
    if (firstRow > lastRow || reach_.right() < left || reach_.left() > right) return;
    auto* const pixels = reinterpret_cast<std::uint32_t*>(bits);
    const qsizetype stride = bytesPerLine / 4;
    auto at = [&](std::int32_t row, std::int32_t column) { return pixels + (y + row) * stride + x + column; };
    // Half-open index ranges covering firstRow to lastRow; they work only because the lists were
    // filled in row order.
    const auto runs = std::make_pair(runRow_[static_cast<std::size_t>(firstRow)],
                                     runRow_[static_cast<std::size_t>(lastRow) + 1]);
    const auto groups = std::make_pair(groupRow_[static_cast<std::size_t>(firstRow)],
                                       groupRow_[static_cast<std::size_t>(lastRow) + 1]);
    const auto singles = std::make_pair(singleRow_[static_cast<std::size_t>(firstRow)],
                                        singleRow_[static_cast<std::size_t>(lastRow) + 1]);

    if (reach_.left() >= left && reach_.right() <= right) {
        // Whole rows: nothing to cut at the sides.
        for (auto i = runs.first; i < runs.second; ++i) {
            const Run& run = runs_[static_cast<std::size_t>(i)];
            std::memcpy(at(run.Row, run.Column), opaque_.data() + run.Pixel, static_cast<std::size_t>(run.Length) * 4);
        }
        for (auto i = groups.first; i < groups.second; ++i) {
            const Group& group = groups_[static_cast<std::size_t>(i)];
            BlendGroup(at(group.Row, group.Column), groupPixels_.data() + static_cast<std::size_t>(i) * kGroup);
        }
        for (auto i = singles.first; i < singles.second; ++i) {
            const Single& single = singles_[static_cast<std::size_t>(i)];
            BlendPixel(*at(single.Row, single.Column), single.Value);
        }
        return;
    }
    for (auto i = runs.first; i < runs.second; ++i) {
        const Run& run = runs_[static_cast<std::size_t>(i)];
        // A run over columns 5 to 14 with limits 8 and 11 gives a = 8 and b = 11: four pixels are
        // copied, starting 3 into the run's stored pixels.
        const int a = std::max(run.Column, left), b = std::min(run.Column + run.Length - 1, right);
        if (a > b) continue;
        std::memcpy(at(run.Row, a), opaque_.data() + run.Pixel + (a - run.Column), static_cast<std::size_t>(b - a + 1) * 4);
    }
    for (auto i = groups.first; i < groups.second; ++i) {
        const Group& group = groups_[static_cast<std::size_t>(i)];
        const std::uint32_t* values = groupPixels_.data() + static_cast<std::size_t>(i) * kGroup;
        // Only a group wholly inside may be blended at once, since BlendGroup would also write the
        // pixels beyond the clip. A cut group goes pixel by pixel.
        if (group.Column >= left && group.Column + kGroup - 1 <= right) {
            BlendGroup(at(group.Row, group.Column), values);
            continue;
        }
        const int a = std::max(group.Column, left), b = std::min(group.Column + kGroup - 1, right);
        for (int c = a; c <= b; ++c) BlendPixel(*at(group.Row, c), values[c - group.Column]);
    }
    for (auto i = singles.first; i < singles.second; ++i) {
        const Single& single = singles_[static_cast<std::size_t>(i)];
        if (single.Column >= left && single.Column <= right) BlendPixel(*at(single.Row, single.Column), single.Value);
    }
}

// The clipped area must lie inside the target, as nothing here checks it against the buffer.
// QRect's bottom is inclusive, hence the <= in the row loop.
void FillPixels(uchar* bits, qsizetype bytesPerLine, const QRect& rect, const QRect& clip, std::uint32_t colour) {
    const QRect area = rect.intersected(clip);
    if (area.isEmpty()) return;
    // The first row pixel by pixel, the others copied from it.
    auto* first = reinterpret_cast<std::uint32_t*>(bits + area.top() * bytesPerLine) + area.left();
    std::fill(first, first + area.width(), colour);
    for (int row = area.top() + 1; row <= area.bottom(); ++row) {
        std::memcpy(reinterpret_cast<std::uint32_t*>(bits + row * bytesPerLine) + area.left(), first,
                    static_cast<std::size_t>(area.width()) * 4);
    }
}
