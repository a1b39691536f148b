/*
 * Works out derived facts about one map object on demand: the labels of the hexes around it, the
 * number of its picture and two forms of its notes. Nothing is cached and the object is not
 * changed; the battlefield comes in as an argument.
 */
#include "clsMapObject.h"

#include "HexSides.h"
#include "ObjectCatalogue.h"
#include "basMap.h"

std::string clsMapObject::HexNumberInDirection(const Battlefield& m, int side) const {
    const std::optional<Side> direction = SideFromDigit(side);
    // A digit that names no side gives an empty string, just as a missing neighbour does.
    if (!direction) return {};
    const std::optional<HexCoord> next = Neighbour(m, X, Y, *direction);
    return next ? HexLabel(m, next->X, next->Y) : std::string();
}

std::string clsMapObject::HexNumberInDirection1(const Battlefield& m) const { return HexNumberInDirection(m, 1); }
std::string clsMapObject::HexNumberInDirection2(const Battlefield& m) const { return HexNumberInDirection(m, 2); }
std::string clsMapObject::HexNumberInDirection3(const Battlefield& m) const { return HexNumberInDirection(m, 3); }
std::string clsMapObject::HexNumberInDirection4(const Battlefield& m) const { return HexNumberInDirection(m, 4); }
std::string clsMapObject::HexNumberInDirection5(const Battlefield& m) const { return HexNumberInDirection(m, 5); }
std::string clsMapObject::HexNumberInDirection6(const Battlefield& m) const { return HexNumberInDirection(m, 6); }

// The search starts at 1 because 0 is the answer for an ImageSet that matches no Tag; of equal
// tags the lowest number wins.
std::int16_t clsMapObject::ImageNumber() const {
    const auto& pictures = ObjectPictures();
    for (std::size_t k = 1; k < pictures.size(); ++k) {
        if (pictures[k].Tag == ImageSet) return static_cast<std::int16_t>(k);
    }
    return 0;
}

namespace {

// Both pairs are two characters long, so the text keeps its length and is rewritten in place.
// Testing i + 1 < size() also lets empty text through untouched.
std::string ReplacePairs(std::string text, char first, char second, char newFirst, char newSecond) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == first && text[i + 1] == second) {
            text[i] = newFirst;
            text[i + 1] = newSecond;
        }
    }
    return text;
}

}  // namespace

std::string clsMapObject::TextAsMultipleLines() const { return ReplacePairs(Text, '\\', 'n', '\r', '\n'); }

std::string clsMapObject::TextAsSingleLine() const { return ReplacePairs(Text, '\r', '\n', '\\', 'n'); }
