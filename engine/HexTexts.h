#pragma once
// The texts of hexes and terrain pictures, kept once for the whole program.
//
// A battlefield has millions of hexes but only a few hundred distinct
// descriptions and feature texts ("Heavy Woods", "road25", ...). Each hex and
// picture therefore holds small numbers, and the texts are worked out when
// asked for. The tables only grow, and are shared by every battlefield: any
// thread may enter and read texts and chains of notes (areas decoded beside
// others look up only numbers given before they start, and keep new chains
// of notes aside, so that the numbers come out as decoding the areas one by
// one gives them).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Number of a text in the table of texts; 0 is the empty text.
using HexTextId = std::uint16_t;

// The number of text, entering it when it is new. Raises std::length_error
// when the table is full (65535 distinct texts).
HexTextId HexTextNumber(std::string_view text);
// The text of a number given by HexTextNumber; empty for numbers never given.
const std::string& HexText(HexTextId id);
// The number of "Clear", the description of every hex that no record names,
// entered before any other text.
inline constexpr HexTextId ClearHexText = 1;

// A description is a base text followed by notes of elevation
// (", Elevation +2"), in the order they were added. Notes are kept as a chain:
// number 0 is no note, and every other number stands for the chain before it
// plus one more note.
using ElevationNotes = std::uint32_t;
// The chain of notes plus one more note with the text elevation ("+2", "-1",
// "3"); the same chain and text always give the same number.
ElevationNotes AddElevationNote(ElevationNotes notes, std::string_view elevation);
// The same with the elevation given by its number in the table of texts.
ElevationNotes AddElevationNote(ElevationNotes notes, HexTextId elevation);
// Chains are numbered below this bit; numbers with it set are free for
// chains kept aside for a while (an area decoded beside others).
inline constexpr ElevationNotes ElevationNotesAside = 0x80000000u;
// Appends ", Elevation X" for every note of the chain, oldest first.
void AppendElevationNotes(std::string& text, ElevationNotes notes);
// The elevation of every note of the chain ("+2", "-1", "3"), oldest first.
std::vector<std::string> ElevationNoteTexts(ElevationNotes notes);
