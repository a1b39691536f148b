#pragma once
// The pictures (or labels) of a battlefield by row of hexes, for the painter.
//
// Items are numbered from 1, each standing on one hex and belonging to one of
// a few kinds (a picture's layer class). The index keeps, for every row and
// kind, the numbers of the items standing in that row, in number order: one
// flat array of numbers (4 bytes an item) and one start per row and kind, made
// by a counting sort in two passes over the items. The hexes themselves cost
// nothing, so a battlefield of millions of hexes is indexed in a few hundred
// kilobytes beside its items, in a few milliseconds.
//
// Gather gives the items of a kind on a rectangle of hexes in number order,
// which is the order they are drawn in.
#include "MapGeometry.h"
#include "basMap.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class RowItemIndex {
public:
    // Indexes items 1..count of hexes (whose entry 0 is unused) on a width x
    // height battlefield; kindOf(k) gives item k's kind, 0 to kinds - 1, or a
    // negative number for an item that is never drawn. Items off the
    // battlefield are left out.
    template <typename KindOf>
    void Build(const std::vector<HexPosition>& hexes, std::int32_t count, std::int32_t width, std::int32_t height,
               int kinds, KindOf&& kindOf);

    // Leaves out every item but the last (the highest number) of each kind on each hex.
    void KeepLastOnEachHex(std::int32_t width);

    // Appends to out the items of kind on the hexes of range, in number order.
    void Gather(int kind, const HexRange& range, std::vector<std::int32_t>& out) const;

    // Bytes the index holds.
    std::size_t Bytes() const { return (start_.capacity() + items_.capacity()) * sizeof(std::int32_t); }

private:
    const std::vector<HexPosition>* hexes_ = nullptr;
    std::int32_t height_ = 0;
    int kinds_ = 1;
    // Items of row r and kind c are items_[start_[r * kinds_ + c] .. start_[r * kinds_ + c + 1]).
    std::vector<std::int32_t> start_;
    std::vector<std::int32_t> items_;
};

template <typename KindOf>
void RowItemIndex::Build(const std::vector<HexPosition>& hexes, std::int32_t count, std::int32_t width,
                         std::int32_t height, int kinds, KindOf&& kindOf) {
    hexes_ = &hexes;
    height_ = std::max(height, 0);
    kinds_ = std::max(kinds, 1);
    count = std::max(0, std::min<std::int32_t>(count, static_cast<std::int32_t>(hexes.size()) - 1));
    // The bucket of item k (row * kinds + kind), or -1 for an item left out.
    auto bucketOf = [&](std::int32_t k) -> std::int32_t {
        const HexPosition& at = hexes[static_cast<std::size_t>(k)];
        if (at.Column < 0 || at.Column >= width || at.Row < 0 || at.Row >= height_) return -1;
        const int kind = kindOf(k);
        if (kind < 0 || kind >= kinds_) return -1;
        return at.Row * kinds_ + kind;
    };
    start_.assign(static_cast<std::size_t>(height_) * kinds_ + 1, 0);
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::int32_t b = bucketOf(k);
        if (b >= 0) ++start_[static_cast<std::size_t>(b) + 1];
    }
    for (std::size_t i = 1; i < start_.size(); ++i) start_[i] += start_[i - 1];
    items_.assign(static_cast<std::size_t>(start_.back()), 0);
    std::vector<std::int32_t> fill(start_.begin(), start_.end() - 1);
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::int32_t b = bucketOf(k);
        if (b >= 0) items_[static_cast<std::size_t>(fill[static_cast<std::size_t>(b)]++)] = k;
    }
}
