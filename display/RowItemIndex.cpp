#include "RowItemIndex.h"

void RowItemIndex::Gather(int kind, const HexRange& range, std::vector<std::int32_t>& out) const {
    if (range.Empty() || !hexes_ || kind < 0 || kind >= kinds_) return;
    const std::vector<HexPosition>& hexes = *hexes_;
    const std::int32_t first = std::max(range.FirstRow, 0), last = std::min(range.LastRow, height_ - 1);
    const std::size_t before = out.size();
    for (std::int32_t row = first; row <= last; ++row) {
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
