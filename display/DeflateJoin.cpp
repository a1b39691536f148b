#include "DeflateJoin.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// The stream's bits, least significant first, from a bit position on.
class BitCursor {
public:
    BitCursor(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

    // At least the next 56 bits (zeros past the end).
    std::uint64_t Peek() const {
        const std::size_t byte = bit_ >> 3;
        std::uint64_t value = 0;
        if (byte + 8 <= size_ && std::endian::native == std::endian::little) {
            std::memcpy(&value, data_ + byte, 8);
        } else {
            for (std::size_t k = size_ > byte ? std::min<std::size_t>(size_ - byte, 8) : 0; k-- > 0;)
                value = (value << 8) | data_[byte + k];
        }
        return value >> (bit_ & 7);
    }
    std::uint32_t Take(int bits) {
        const auto value = static_cast<std::uint32_t>(Peek() & ((std::uint64_t{1} << bits) - 1));
        bit_ += static_cast<std::size_t>(bits);
        return value;
    }
    void Skip(std::size_t bits) { bit_ += bits; }
    void ToByte() { bit_ = (bit_ + 7) & ~std::size_t{7}; }
    std::size_t Bit() const { return bit_; }
    bool Past() const { return bit_ > 8 * size_; }
    const unsigned char* Byte() const { return data_ + (bit_ >> 3); }

private:
    const unsigned char* data_;
    std::size_t size_;
    std::size_t bit_ = 0;
};

// A canonical prefix code: codes of up to FastBits bits read from one table,
// longer ones counted out length by length. The tables are small (a few
// kilobytes for the literals and lengths), since one is built for every
// block: filling them costs more than the rare long code counted out.
template <int FastBits>
class PrefixCode {
public:
    static constexpr int kFastBits = FastBits;

    // False for lengths that give no code (more codes of a length than fit).
    bool Build(const std::uint8_t* lengths, int n) {
        counts_.fill(0);
        for (int s = 0; s < n; ++s) ++counts_[lengths[s]];
        counts_[0] = 0;
        int left = 1;
        for (int len = 1; len <= 15; ++len) {
            left = 2 * left - counts_[static_cast<std::size_t>(len)];
            if (left < 0) return false;
        }
        std::array<std::uint16_t, 16> offsets{};
        for (int len = 1; len < 15; ++len)
            offsets[static_cast<std::size_t>(len + 1)] = static_cast<std::uint16_t>(offsets[static_cast<std::size_t>(len)] + counts_[static_cast<std::size_t>(len)]);
        for (int s = 0; s < n; ++s) {
            if (lengths[s] != 0) symbols_[offsets[lengths[s]]++] = static_cast<std::uint16_t>(s);
        }
        // Slots no short code reaches stay zero (for the longer codes, or an
        // incomplete code); a code whose short codes fill the table needs no
        // clearing first.
        unsigned reach = 0;
        for (int len = 1; len <= kFastBits; ++len)
            reach += static_cast<unsigned>(counts_[static_cast<std::size_t>(len)]) << (kFastBits - len);
        if (reach < (1u << kFastBits)) fast_.fill(0);
        // Codes in canonical order: each length's codes follow the shorter ones'.
        unsigned code = 0;
        std::size_t index = 0;
        for (int len = 1; len <= kFastBits; ++len) {
            for (int k = 0; k < counts_[static_cast<std::size_t>(len)]; ++k, ++code, ++index) {
                unsigned reversed = 0;
                for (int b = 0; b < len; ++b) reversed |= ((code >> b) & 1u) << (len - 1 - b);
                const auto entry = static_cast<std::uint16_t>((symbols_[index] << 4) | len);
                for (unsigned fill = reversed; fill < (1u << kFastBits); fill += 1u << len) fast_[fill] = entry;
            }
            code <<= 1;
        }
        return true;
    }

    // The next symbol, or -1 for bits that are no code.
    int Decode(BitCursor& bits) const {
        int length = 0;
        const int symbol = Decode(bits.Peek(), length);
        bits.Skip(static_cast<std::size_t>(length));
        return symbol;
    }
    // The symbol whose code next (at least 15 bits) starts with, and the
    // length of its code; -1 for bits that are no code.
    int Decode(std::uint64_t next, int& length) const {
        const std::uint16_t entry = fast_[next & ((1u << kFastBits) - 1)];
        if (entry != 0) {
            length = entry & 15;
            return entry >> 4;
        }
        int code = 0, first = 0, index = 0;
        for (int len = 1; len <= 15; ++len) {
            code |= static_cast<int>((next >> (len - 1)) & 1u);
            const int count = counts_[static_cast<std::size_t>(len)];
            if (code - first < count) {
                length = len;
                return symbols_[static_cast<std::size_t>(index + code - first)];
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        length = 0;
        return -1;
    }

private:
    std::array<std::uint16_t, 16> counts_{};
    std::array<std::uint16_t, 320> symbols_{};
    std::array<std::uint16_t, 1u << kFastBits> fast_{};
};

// Literals and lengths, distances, and the code lengths of a block's codes.
using LiteralCode = PrefixCode<11>;
using DistanceCode = PrefixCode<8>;
using LengthCode = PrefixCode<7>;

constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr std::array<std::uint8_t, 19> kLengthCodeOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5,
                                                           11, 4, 12, 3, 13, 2, 14, 1, 15};

// Reads the two codes of a block with codes of its own.
bool ReadCodes(BitCursor& bits, LiteralCode& literals, DistanceCode& distances) {
    const int literalCount = static_cast<int>(bits.Take(5)) + 257;
    const int distanceCount = static_cast<int>(bits.Take(5)) + 1;
    const int lengthCodes = static_cast<int>(bits.Take(4)) + 4;
    if (literalCount > 286 || distanceCount > 30) return false;
    std::array<std::uint8_t, 19> lengthLengths{};
    for (int k = 0; k < lengthCodes; ++k) lengthLengths[kLengthCodeOrder[static_cast<std::size_t>(k)]] = static_cast<std::uint8_t>(bits.Take(3));
    LengthCode lengthCode;
    if (!lengthCode.Build(lengthLengths.data(), 19)) return false;
    std::array<std::uint8_t, 286 + 30> lengths{};
    const int total = literalCount + distanceCount;
    for (int k = 0; k < total;) {
        const int symbol = lengthCode.Decode(bits);
        if (symbol < 0) return false;
        if (symbol < 16) {
            lengths[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(symbol);
            continue;
        }
        std::uint8_t repeated = 0;
        int times = 0;
        if (symbol == 16) {
            if (k == 0) return false;
            repeated = lengths[static_cast<std::size_t>(k - 1)];
            times = 3 + static_cast<int>(bits.Take(2));
        } else if (symbol == 17) {
            times = 3 + static_cast<int>(bits.Take(3));
        } else {
            times = 11 + static_cast<int>(bits.Take(7));
        }
        if (k + times > total) return false;
        while (times-- > 0) lengths[static_cast<std::size_t>(k++)] = repeated;
    }
    if (lengths[256] == 0) return false;  // no end code
    return literals.Build(lengths.data(), literalCount) && distances.Build(lengths.data() + literalCount, distanceCount);
}

// Walks the codes of a block up to its end code. One load of the stream
// serves the codes that fit in it: runs of literals, and a length with the
// extra bits and distance after it.
bool WalkBlock(BitCursor& bits, const LiteralCode& literals, const DistanceCode& distances) {
    constexpr int kLongestCode = 15;
    constexpr int kLongestMatch = 5 + 15 + 13;  // a length's extra bits, a distance and its extra bits
    for (;;) {
        if (bits.Past()) return false;
        std::uint64_t next = bits.Peek();
        int left = 56;  // bits of next still to be read
        std::size_t used = 0;
        for (;;) {
            int length = 0;
            const int symbol = literals.Decode(next, length);
            if (symbol < 0) return false;
            next >>= length;
            left -= length;
            used += static_cast<std::size_t>(length);
            if (symbol < 256) {
                if (left >= kLongestCode) continue;
                break;
            }
            if (symbol == 256) {
                bits.Skip(used);
                return true;
            }
            if (symbol > 285) return false;
            if (left < kLongestMatch) {
                bits.Skip(used);
                next = bits.Peek();
                left = 56;
                used = 0;
            }
            const int extra = kLengthExtra[static_cast<std::size_t>(symbol - 257)];
            next >>= extra;
            const int distance = distances.Decode(next, length);
            if (distance < 0 || distance > 29) return false;
            const int distanceBits = length + kDistanceExtra[static_cast<std::size_t>(distance)];
            next >>= distanceBits;
            left -= extra + distanceBits;
            used += static_cast<std::size_t>(extra + distanceBits);
            if (left < kLongestCode) break;
        }
        bits.Skip(used);
    }
}

}  // namespace

std::optional<DeflateEnds> FindDeflateEnds(const unsigned char* data, std::size_t size) {
    BitCursor bits(data, size);
    LiteralCode literals;
    DistanceCode distances;
    struct FixedCodes {
        LiteralCode Literals;
        DistanceCode Distances;
    };
    static const FixedCodes fixed = [] {
        FixedCodes codes;
        std::array<std::uint8_t, 288> lengths{};
        for (std::size_t s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
        codes.Literals.Build(lengths.data(), 288);
        std::array<std::uint8_t, 30> distanceLengths{};
        distanceLengths.fill(5);
        codes.Distances.Build(distanceLengths.data(), 30);
        return codes;
    }();
    for (;;) {
        const std::size_t header = bits.Bit();
        const bool last = bits.Take(1) != 0;
        const std::uint32_t type = bits.Take(2);
        if (type == 0) {
            bits.ToByte();
            if (bits.Past() || bits.Bit() / 8 + 4 > size) return std::nullopt;
            const unsigned char* at = bits.Byte();
            const unsigned length = at[0] | (at[1] << 8);
            const unsigned check = at[2] | (at[3] << 8);
            if ((length ^ 0xffffu) != check) return std::nullopt;
            bits.Skip(32 + 8 * static_cast<std::size_t>(length));
        } else if (type == 1) {
            if (!WalkBlock(bits, fixed.Literals, fixed.Distances)) return std::nullopt;
        } else if (type == 2) {
            if (!ReadCodes(bits, literals, distances) || !WalkBlock(bits, literals, distances)) return std::nullopt;
        } else {
            return std::nullopt;
        }
        if (bits.Past()) return std::nullopt;
        if (last) return DeflateEnds{header, bits.Bit()};
    }
}

std::size_t LetDeflateStreamGoOn(unsigned char* stream, std::size_t size, std::size_t room) {
    const std::optional<DeflateEnds> ends = FindDeflateEnds(stream, size);
    if (!ends) return 0;
    const std::size_t end = (ends->EndBit + 3 + 7) / 8;  // the empty block's header and its padding
    if (end + 4 > room) return 0;
    stream[ends->LastBlockBit / 8] &= static_cast<unsigned char>(~(1u << (ends->LastBlockBit % 8)));
    // An empty stored block: three zero bits of header, zeros to the byte
    // boundary, then its length 0 and the length's complement.
    if (ends->EndBit % 8 != 0) stream[ends->EndBit / 8] &= static_cast<unsigned char>((1u << (ends->EndBit % 8)) - 1);
    for (std::size_t k = ends->EndBit / 8 + (ends->EndBit % 8 != 0 ? 1 : 0); k < end; ++k) stream[k] = 0;
    const unsigned char empty[4] = {0x00, 0x00, 0xff, 0xff};
    std::memcpy(stream + end, empty, sizeof empty);
    return end + 4;
}

bool LetDeflateStreamGoOn(std::vector<unsigned char>& stream) {
    const std::size_t size = stream.size();
    stream.resize(size + 5);
    const std::size_t joined = LetDeflateStreamGoOn(stream.data(), size, stream.size());
    stream.resize(joined != 0 ? joined : size);
    return joined != 0;
}
