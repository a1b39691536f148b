/*
 * Reads and thins the flat, bucketed item list that Build makes. Both methods find items through
 * start_ and their columns through the hexes vector given to Build, which is held by pointer and
 * must stay alive and unchanged. Thinning rewrites the index in place, so a later Gather sees only
 * the items kept.
 */
#include "RowItemIndex.h"

void RowItemIndex::Gather(int kind, const HexRange& range, std::vector<std::int32_t>& out) const {
    if (range.Empty() || !hexes_ || kind < 0 || kind >= kinds_) return;
    const std::vector<HexPosition>& hexes = *hexes_;
    const std::int32_t first = std::max(range.FirstRow, 0), last = std::min(range.LastRow, height_ - 1);
    const std::size_t before = out.size();
    for (std::int32_t row = first; row <= last; ++row) {
        // With 3 kinds, row 2 and kind 1 give bucket 7, whose items end where bucket 8 starts.
        const std::size_t b = static_cast<std::size_t>(row) * static_cast<std::size_t>(kinds_) + static_cast<std::size_t>(kind);
        for (std::int32_t i = start_[b]; i < start_[b + 1]; ++i) {
            const std::int32_t k = items_[static_cast<std::size_t>(i)];
            const std::int32_t column = hexes[static_cast<std::size_t>(k)].Column;
            if (column >= range.FirstColumn && column <= range.LastColumn) out.push_back(k);
        }
    }
    // Each row's items are in order; rows after one another mostly are too.
    if (!std::is_sorted(out.begin() + static_cast<std::ptrdiff_t>(before), out.end())) {
        std::sort(out.begin() + static_cast<std::ptrdiff_t>(before), out.end());
    }
}

// The width must cover the indexed columns, as they index last directly.
void RowItemIndex::KeepLastOnEachHex(std::int32_t width) {
    if (!hexes_ || width <= 0) return;
    const std::vector<HexPosition>& hexes = *hexes_;
    // The last item of each column of the bucket at hand (0: none); put back to 0 after each bucket.
    std::vector<std::int32_t> last(static_cast<std::size_t>(width), 0);
    std::size_t kept = 0;
    // Carries the bucket's old start, because start_[b] is overwritten with the compacted one.
    std::int32_t from = 0;
    for (std::size_t b = 0; b + 1 < start_.size(); ++b) {
        const std::int32_t to = start_[b + 1];
        auto column = [&](std::int32_t i) {
            return static_cast<std::size_t>(hexes[static_cast<std::size_t>(items_[static_cast<std::size_t>(i)])].Column);
        };
        for (std::int32_t i = from; i < to; ++i) last[column(i)] = items_[static_cast<std::size_t>(i)];
        const std::size_t bucketStart = kept;
        for (std::int32_t i = from; i < to; ++i) {
            const std::int32_t k = items_[static_cast<std::size_t>(i)];
            // Of items 3, 5 and 9 with 3 and 9 on one hex, 5 and 9 stay. kept never passes i, so
            // no unread item is overwritten.
            if (last[column(i)] == k) items_[kept++] = k;
        }
        // Each column touched has one survivor, so clearing the survivors' columns resets last
        // without walking the full width.
        for (std::size_t i = bucketStart; i < kept; ++i)
            last[static_cast<std::size_t>(hexes[static_cast<std::size_t>(items_[i])].Column)] = 0;
        start_[b] = static_cast<std::int32_t>(bucketStart);
        from = to;
    }
    if (!start_.empty()) start_.back() = static_cast<std::int32_t>(kept);
    // The room past kept is left as it is.
}
