#pragma once
// The pictures (or labels) of a battlefield by row of hexes, for the painter.
//
// Items are numbered from 1, each standing on one hex and belonging to one of
// a few kinds (a picture's layer class). The index keeps, for every row and
// kind, the numbers of the items standing in that row, in number order: one
// flat array of numbers (4 bytes an item) and one start per row and kind, made
// by a counting sort in two passes over the items (on several threads for
// many items). The hexes themselves cost nothing, so a battlefield of
// millions of hexes is indexed in a few hundred kilobytes beside its items.
//
// Gather gives the items of a kind on a rectangle of hexes in number order,
// which is the order they are drawn in.
#include "MapGeometry.h"
#include "WorkerPool.h"
#include "basMap.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

class RowItemIndex {
public:
    // Indexes items 1..count of hexes (whose entry 0 is unused) on a width x
    // height battlefield; kindOf(k) gives item k's kind, 0 to kinds - 1, or a
    // negative number for an item that is never drawn. Items off the
    // battlefield are left out. Many items are sorted on up to threads
    // threads (kindOf is then called on them too), in the same order.
    template <typename KindOf>
    void Build(const std::vector<HexPosition>& hexes, std::int32_t count, std::int32_t width, std::int32_t height,
               int kinds, KindOf&& kindOf, int threads = 1);

    // Leaves out every item but the last (the highest number) of each kind on each hex.
    void KeepLastOnEachHex(std::int32_t width);

    // Appends to out the items of kind on the hexes of range, in number order.
    void Gather(int kind, const HexRange& range, std::vector<std::int32_t>& out) const;

    // Bytes the index holds.
    std::size_t Bytes() const { return (start_.capacity() + itemRoom_) * sizeof(std::int32_t); }

private:
    const std::vector<HexPosition>* hexes_ = nullptr;
    std::int32_t height_ = 0;
    int kinds_ = 1;
    // Items of row r and kind c are items_[start_[r * kinds_ + c] .. start_[r * kinds_ + c + 1]).
    std::vector<std::int32_t> start_;
    // Left uninitialised when made: every place is written by the threads that
    // sort, which so also share the work of bringing its memory in.
    std::unique_ptr<std::int32_t[]> items_;
    std::size_t itemRoom_ = 0;
};

template <typename KindOf>
void RowItemIndex::Build(const std::vector<HexPosition>& hexes, std::int32_t count, std::int32_t width,
                         std::int32_t height, int kinds, KindOf&& kindOf, int threads) {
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
    // The items are cut into parts, one a thread, each counted into buckets of
    // its own; a bucket holds the items of the first part, then of the second,
    // and so on, so that it is in number order whatever the number of parts.
    constexpr std::int32_t kItemsAPart = 1 << 18;
    const int parts = std::clamp(std::min(threads, count / kItemsAPart + 1), 1, 64);
    const std::size_t buckets = static_cast<std::size_t>(height_) * static_cast<std::size_t>(kinds_);
    std::vector<std::vector<std::int32_t>> place(static_cast<std::size_t>(parts), std::vector<std::int32_t>(buckets, 0));
    auto partFirst = [&](int p) { return 1 + static_cast<std::int32_t>(static_cast<std::int64_t>(count) * p / parts); };
    auto eachPart = [&](auto&& work) {
        WorkerPool::Shared().Run(static_cast<std::size_t>(parts), parts,
                                 [&](std::size_t p) { work(static_cast<int>(p)); });
    };
    eachPart([&](int p) {
        std::vector<std::int32_t>& counts = place[static_cast<std::size_t>(p)];
        for (std::int32_t k = partFirst(p), end = partFirst(p + 1); k < end; ++k) {
            const std::int32_t b = bucketOf(k);
            if (b >= 0) ++counts[static_cast<std::size_t>(b)];
        }
    });
    start_.assign(buckets + 1, 0);
    std::int32_t placed = 0;
    for (std::size_t b = 0; b < buckets; ++b) {
        start_[b] = placed;
        for (std::vector<std::int32_t>& counts : place) {
            const std::int32_t n = counts[b];
            counts[b] = placed;  // where the part's first item of the bucket goes
            placed += n;
        }
    }
    start_[buckets] = placed;
    items_.reset(new std::int32_t[static_cast<std::size_t>(placed)]);
    itemRoom_ = static_cast<std::size_t>(placed);
    eachPart([&](int p) {
        std::vector<std::int32_t>& next = place[static_cast<std::size_t>(p)];
        for (std::int32_t k = partFirst(p), end = partFirst(p + 1); k < end; ++k) {
            const std::int32_t b = bucketOf(k);
            if (b >= 0) items_[static_cast<std::size_t>(next[static_cast<std::size_t>(b)]++)] = k;
        }
    });
}
