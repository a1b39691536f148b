#pragma once
// Side tags of a flipped or mirrored sheet. Sides are numbered 1 to 6
// clockwise from the top; a flipped sheet is reflected across the horizontal
// axis, a mirrored one across the vertical axis, and one that is both is
// turned half round. Each remap turns the side digits of a tag into their
// images and sorts them, so a catalogue Tag stays a catalogue Tag. An arrow
// tag keeps everything up to its colour word ("12red3" -> "12red" + remapped
// "3"). A part that holds anything but side digits has no reflection and is
// kept as written, so the atmosphere tag "core" stays "core".

#include <string>
#include <string_view>

std::string RemapDirectionsFlipped(std::string_view Tag);
std::string RemapDirectionsMirrored(std::string_view Tag);
std::string RemapDirectionsFlippedMirrored(std::string_view Tag);

// The remap for a sheet's flags; the tag unchanged when neither is set.
std::string RemapDirections(std::string_view Tag, bool Flip, bool Mirror);
