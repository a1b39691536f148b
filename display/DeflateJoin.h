#pragma once
// Joining raw deflate streams made one by one (on several threads) into one:
// every stream but the last is made to go on rather than end. A stream ends
// with the block marked last; that mark is cleared, and an empty stored block
// after it brings the stream to a byte boundary, so that the next stream can
// follow it byte for byte (a compressor's full flush gives the same ending).
// Finding the last block takes walking the stream's codes, without making
// its output.

#include <cstddef>
#include <optional>
#include <vector>

struct DeflateEnds {
    std::size_t LastBlockBit = 0;  // where the header of the block marked last starts
    std::size_t EndBit = 0;        // just after that block's end code
};

// Walks the complete raw deflate stream of size bytes at data: nullopt when
// it is not one (a bad code, or data running out before the last block ends).
std::optional<DeflateEnds> FindDeflateEnds(const unsigned char* data, std::size_t size);

// Makes the complete raw deflate stream in stream go on: false (leaving it
// as it was) when it is not a complete stream.
bool LetDeflateStreamGoOn(std::vector<unsigned char>& stream);
// The same in place, for the stream of size bytes at stream in a buffer of
// room bytes (at least size + 5): the stream's new size, or 0 (leaving it as
// it was) when it is not a complete stream.
std::size_t LetDeflateStreamGoOn(unsigned char* stream, std::size_t size, std::size_t room);
