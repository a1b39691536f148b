#include "clsMapObject.h"

#include "ObjectCatalogue.h"
#include "basMap.h"

std::string clsMapObject::HexNumberInDirection(int side) const {
    const Battlefield& m = basMap();
    const std::int32_t W = m.TotalWidth;
    const std::int32_t H = m.TotalHeight;
    const bool odd = X % 2 != 0;
    std::int32_t nx = X;
    std::int32_t ny = Y;
    switch (side) {
        case 1:
            if (Y == 1) return {};
            ny = Y - 1;
            break;
        case 2:
            if (X == W || (odd && Y == 1)) return {};
            nx = X + 1;
            ny = odd ? Y - 1 : Y;
            break;
        case 3:
            if (X == W || (!odd && Y == H)) return {};
            nx = X + 1;
            ny = odd ? Y : Y + 1;
            break;
        case 4:
            if (Y == H) return {};
            ny = Y + 1;
            break;
        case 5:
            if (X == 1 || (!odd && Y == H)) return {};
            nx = X - 1;
            ny = odd ? Y : Y + 1;
            break;
        case 6:
            if (X == 1 || (odd && Y == 1)) return {};
            nx = X - 1;
            ny = odd ? Y - 1 : Y;
            break;
        default:
            return {};
    }
    return HexLabel(nx, ny);
}

std::string clsMapObject::HexNumberInDirection1() const { return HexNumberInDirection(1); }
std::string clsMapObject::HexNumberInDirection2() const { return HexNumberInDirection(2); }
std::string clsMapObject::HexNumberInDirection3() const { return HexNumberInDirection(3); }
std::string clsMapObject::HexNumberInDirection4() const { return HexNumberInDirection(4); }
std::string clsMapObject::HexNumberInDirection5() const { return HexNumberInDirection(5); }
std::string clsMapObject::HexNumberInDirection6() const { return HexNumberInDirection(6); }

std::int16_t clsMapObject::ImageNumber() const {
    const auto& pictures = ObjectPictures();
    for (std::size_t k = 1; k < pictures.size(); ++k) {
        if (pictures[k].Tag == ImageSet) return static_cast<std::int16_t>(k);
    }
    return 0;
}

namespace {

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
