// Raw deflate streams made apart and joined: the joined stream inflates to
// the parts' bytes one after the other, whatever blocks the parts were
// made of.
#include "DeflateJoin.h"

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The buffer starts at the worst-case bound for this input size, then shrinks to the byte count
// the compressor returns.
std::vector<unsigned char> Deflated(libdeflate_compressor* compressor, const std::vector<unsigned char>& raw) {
    std::vector<unsigned char> out(libdeflate_deflate_compress_bound(compressor, raw.size()));
    out.resize(libdeflate_deflate_compress(compressor, raw.data(), raw.size(), out.data(), out.size()));
    return out;
}

}  // namespace

TEST(DeflateJoin, PartsDeflatedApartInflateAsOneStream) {
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(7);
    struct Case {
        const char* Name;
        std::vector<unsigned char> Bytes;
    };
    std::vector<Case> cases = {{"empty", {}}, {"zeros", std::vector<unsigned char>(200000, 0)}};
    {
        std::vector<unsigned char> noise(300000);
        for (unsigned char& byte : noise) byte = static_cast<unsigned char>(random());
        cases.push_back({"noise", noise});  // stored blocks
        std::vector<unsigned char> rows;
        // The size is tested before a row is added, so the data ends slightly above 900000 bytes.
        for (int k = 0; rows.size() < 900000; ++k) {
            const std::string row = "terrain," + std::to_string(k % 97) + "," + std::to_string(k % 13) + ",rough\r";
            rows.insert(rows.end(), row.begin(), row.end());
            if (k % 50 == 0) rows.push_back(static_cast<unsigned char>(random()));
        }
        cases.push_back({"rows", rows});  // blocks with codes of their own
        cases.push_back({"short", {'a', 'b', 'a', 'b', 'a', 'b', 'c'}});  // fixed codes
    }
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    for (const int level : {1, 6, 12}) {
        libdeflate_compressor* compressor = libdeflate_alloc_compressor(level);
        for (const Case& c : cases) {
            std::vector<unsigned char> joined, whole;
            for (int part = 0; part < 3; ++part) {
                std::vector<unsigned char> stream = Deflated(compressor, c.Bytes);
                const std::optional<DeflateEnds> ends = FindDeflateEnds(stream.data(), stream.size());
                ASSERT_TRUE(ends) << c.Name << " at level " << level;
                // EndBit counts bits, so it is rounded up to whole bytes: 17 bits give (17 + 7) /
                // 8 = 3. The stream may have no bytes beyond that.
                EXPECT_EQ((ends->EndBit + 7) / 8, stream.size()) << c.Name << " at level " << level;
                // The last part is left alone, since the joined stream still needs one final
                // block. The call edits the stream in place, so it must come before the copy into
                // joined.
                if (part < 2) {
                    ASSERT_TRUE(LetDeflateStreamGoOn(stream)) << c.Name;
                }
                joined.insert(joined.end(), stream.begin(), stream.end());
                whole.insert(whole.end(), c.Bytes.begin(), c.Bytes.end());
            }
            // The spare byte leaves room to notice output that is too long, and keeps the buffer
            // non-empty for the empty case.
            std::vector<unsigned char> inflated(whole.size() + 1);
            std::size_t size = 0;
            ASSERT_EQ(libdeflate_deflate_decompress(inflater, joined.data(), joined.size(), inflated.data(),
                                                    inflated.size(), &size),
                      LIBDEFLATE_SUCCESS)
                << c.Name << " at level " << level;
            inflated.resize(size);
            // Success alone proves little: inflating stops at the first final block, so a part
            // still marked final would drop the later ones without an error.
            EXPECT_EQ(inflated, whole) << c.Name << " at level " << level;
        }
        libdeflate_free_compressor(compressor);
    }
    libdeflate_free_decompressor(inflater);

    // What is not a whole stream is left as it was.
    std::vector<unsigned char> cut = {0x05, 0x80};
    // 0x05 opens a final block with dynamic codes, whose header needs 3 + 14 = 17 bits before any
    // code lengths, but two bytes hold 16.
    EXPECT_FALSE(LetDeflateStreamGoOn(cut));
    EXPECT_EQ(cut, (std::vector<unsigned char>{0x05, 0x80}));
}
