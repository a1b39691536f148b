#include "MapDecoder.h"

#include "MapFormat.h"
#include "MapReader.h"
#include "SideRemaps.h"
#include "TerrainKeywords.h"
#include "UserInterface.h"
#include "basMap.h"

#include <array>
#include <cstddef>
#include <vector>
#include <string>
#include <string_view>
#include <vector>

namespace {

void ReportFault(const std::string& text, const char* ending) {
    MainWindow().ShowMessage("Error", text + "\r\n\r\n" + ending, MessageIcon::Exclamation, MessageButtons::Ok);
}
constexpr const char* kHexSkipped = "Hex skipped.";
constexpr const char* kDefaultUsed = "Default used.";

std::string Coordinates(std::int32_t X, std::int32_t Y) {
    return "'(" + std::to_string(X) + "," + std::to_string(Y) + ")'";
}

// The description and feature numbers a terrain keyword gives, worked out
// once per keyword (and per picture for tagged terrain).
struct WholeHexTexts {
    HexTextId Description = 0;
    HexTextId Feature = 0;
};

const WholeHexTexts& WholeHexTextsOf(std::size_t k) {
    static const std::array<WholeHexTexts, kWholeHexTerrain.size()> texts = [] {
        std::array<WholeHexTexts, kWholeHexTerrain.size()> all{};
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] = {HexTextNumber(kWholeHexTerrain[i].Description), HexTextNumber(kWholeHexTerrain[i].Keyword)};
        }
        return all;
    }();
    return texts[k];
}

const WholeHexTexts& TaggedTextsOf(const TaggedTerrain& kind, int picture) {
    static std::array<std::vector<WholeHexTexts>, kTaggedTerrain.size()> texts;
    std::vector<WholeHexTexts>& list = texts[static_cast<std::size_t>(&kind - kTaggedTerrain.data())];
    const TerrainGroupInfo& group = GroupInfo(kind.Group);
    if (list.empty()) list.resize(group.Pictures.size());
    WholeHexTexts& entry = list[static_cast<std::size_t>(picture)];
    if (entry.Feature == 0) {
        const CataloguePicture& catalogued = group.Pictures[static_cast<std::size_t>(picture)];
        std::string description;
        switch (kind.Kind) {
            case TaggedKind::Creek: description = "Water"; break;
            case TaggedKind::Road: description = "Road"; break;
            case TaggedKind::Arrow: description = "Gravity Well (Stength " + catalogued.ToolTip + ")"; break;
            case TaggedKind::Atmosphere: description = "Atmosphere"; break;
        }
        entry = {HexTextNumber(description), HexTextNumber(std::string(kind.Keyword) + catalogued.Tag)};
    }
    return entry;
}

int Variant(TerrainGroup group, std::int32_t X, std::int32_t Y) {
    return static_cast<int>((static_cast<std::int64_t>(X) + Y) % PictureCount(group));
}

class AreaDecoder {
public:
    AreaDecoder(std::int32_t c, std::int32_t r) : c_(c), r_(r), m_(basMap()) {
        a_ = (r - 1) * m_.MapAreasAcross + c;
        if (a_ < 1 || a_ >= static_cast<std::int32_t>(m_.MapFiles.size()) ||
            a_ >= static_cast<std::int32_t>(m_.AreaType.size())) {
            throw LoadFailure("area outside the battlefield's grid");
        }
        const MapFileEntry& entry = m_.MapFiles[static_cast<std::size_t>(a_)];
        flip_ = entry.Flip;
        mirror_ = entry.Mirror;
        name_ = AreaName(a_);
        snowWoods_ = m_.AreaType.size() > 1 && m_.AreaType[1] == "snowfield";
        hills_ = m_.AreaType[static_cast<std::size_t>(a_)] == "normal";
    }

    void Run() {
        UserInterface& ui = MainWindow();
        const std::int32_t count = m_.AreaFieldCount[a_];
        ui.SetProgressBarMinAndMax(11, static_cast<float>(count));
        std::int32_t n = 11;
        const std::size_t firstPicture = m_.TerrainPictures.size();
        while (n <= count) {
            ui.SetProgressBarValue(static_cast<float>(n));
            const std::string_view keyword = Field(n);
            ++n;
            const bool terrain = EqualsNoCase(keyword, "terrain");
            if (!terrain && !EqualsNoCase(keyword, "object")) {
                ReportFault("Invalid type '" + UpperCaseText(keyword) + "' in '" + name_ + "' map.", kHexSkipped);
                ++n;
                continue;
            }
            const std::string_view xField = Field(n);
            const std::string_view yField = Field(n + 1);
            std::optional<PlacedHex> hex;
            const auto x = MapNumber(xField);
            const auto y = MapNumber(yField);
            if (x && y) {
                const std::int16_t sheetX = WholeInt16(*x);
                const std::int16_t sheetY = WholeInt16(*y);
                hex = PlaceSheetHex(c_, r_, sheetX, sheetY, flip_, mirror_);
            }
            if (!hex) {
                ReportFault("Invalid coordinates '(" + std::string(xField) + "," + std::string(yField) + ")' in '" +
                                name_ + "' map.",
                            kHexSkipped);
                ++n;
                continue;
            }
            n += 2;
            if (terrain) {
                DecodeTerrain(*hex, Field(n));
            } else {
                DecodeObject(*hex, n);
                n += 4;
            }
            ++n;
        }
        if (elevatedAgain_) DropHillsOfLoweredHexes(firstPicture);
        ui.HideProgressBar();
        ui.SetStatus("");
    }

private:
    // A hex whose elevation is given more than once got a hill picture for
    // every raise, and kept them after a later line lowered it. The pictures
    // follow the final elevation instead: the hill pictures of this area's
    // hexes that end level or lower go. (The saved scenario then has the same
    // lines the first time as every time after.)
    void DropHillsOfLoweredHexes(std::size_t firstPicture) {
        std::vector<TerrainPicture>& pictures = m_.TerrainPictures;
        std::vector<HexPosition>& places = m_.TerrainImageHexes;
        std::size_t kept = firstPicture;
        for (std::size_t k = firstPicture; k < pictures.size() && k < places.size(); ++k) {
            bool keep = true;
            if (pictures[k].Group == TerrainGroup::Hill) {
                const std::int32_t index = m_.HexIndex(places[k].Column + 1, places[k].Row + 1);
                keep = index >= 1 && static_cast<std::size_t>(index) < m_.Hexes.size() &&
                       m_.Hexes[static_cast<std::size_t>(index)].Elevation > 0;
            }
            if (!keep) continue;
            if (kept != k) {
                pictures[kept] = std::move(pictures[k]);
                places[kept] = places[k];
            }
            ++kept;
        }
        pictures.resize(kept);
        places.resize(kept);
    }

    std::string_view Field(std::int32_t n) const { return AreaField(a_, n); }

    HexTerrain& Hex(const PlacedHex& hex) {
        const auto index = static_cast<std::size_t>(m_.HexIndex(hex.X, hex.Y));
        if (index >= m_.Hexes.size()) throw LoadFailure("battlefield not set up for this hex");
        return m_.Hexes[index];
    }

    void DecodeTerrain(const PlacedHex& hex, std::string_view featureField) {
        // The feature splits at its first "+", or else at its first "-".
        std::size_t sign = featureField.find('+');
        if (sign == std::string_view::npos) sign = featureField.find('-');
        const std::string_view terrainPart = featureField.substr(0, sign);
        const std::string_view elevationPart =
            sign == std::string_view::npos ? std::string_view{} : featureField.substr(sign);

        if (!terrainPart.empty() && !DecodeTerrainPart(hex, terrainPart)) {
            ReportFault("Invalid terrain feature '" + UpperCaseText(terrainPart) + "' for coordinates " +
                            Coordinates(hex.X, hex.Y) + " in '" + name_ + "' map.",
                        kHexSkipped);
        }
        DecodeElevation(hex, elevationPart);
    }

    // False when the terrain part names no picture.
    bool DecodeTerrainPart(const PlacedHex& hex, std::string_view terrainPart) {
        for (std::size_t k = 0; k < kWholeHexTerrain.size(); ++k) {
            const WholeHexTerrain& kind = kWholeHexTerrain[k];
            if (!EqualsNoCase(terrainPart, kind.Keyword)) continue;
            TerrainGroup group = kind.Group;
            if (snowWoods_ && group == TerrainGroup::HeavyWoodsNormal) group = TerrainGroup::HeavyWoodsSnow;
            if (snowWoods_ && group == TerrainGroup::LightWoodsNormal) group = TerrainGroup::LightWoodsSnow;
            const int picture = kind.Picture >= 0 ? kind.Picture : Variant(group, hex.X, hex.Y);
            const WholeHexTexts& texts = WholeHexTextsOf(k);
            AddTerrainPicture(hex.X, hex.Y, group, picture, GroupInfo(group).Layer, texts.Feature);
            HexTerrain& terrain = Hex(hex);
            terrain.SetDescription(texts.Description);
            terrain.SetFeature(texts.Feature);
            if (kind.Picture == LifePlanet) {
                // A life planet sits on the core of its atmosphere.
                AddTerrainPicture(hex.X, hex.Y, TerrainGroup::Atmosphere, 0, GroupInfo(TerrainGroup::Atmosphere).Layer);
            }
            return true;
        }
        for (const TaggedTerrain& kind : kTaggedTerrain) {
            if (!StartsWithNoCase(terrainPart, kind.Keyword)) continue;
            std::string tag = RemapDirections(terrainPart.substr(kind.Keyword.size()), flip_, mirror_);
            if (kind.LowerCaseTag) tag = LowerCaseAscii(tag);
            const int picture = FindPictureByTag(kind.Group, tag);
            if (picture < 0) return false;
            const WholeHexTexts& texts = TaggedTextsOf(kind, picture);
            AddTerrainPicture(hex.X, hex.Y, kind.Group, picture, GroupInfo(kind.Group).Layer, texts.Feature);
            HexTerrain& terrain = Hex(hex);
            terrain.SetDescription(texts.Description);
            terrain.SetFeature(texts.Feature);
            return true;
        }
        return false;
    }

    void DecodeElevation(const PlacedHex& hex, std::string_view part) {
        if (part.empty() || part == "+0" || part == "-0") return;
        const bool valid = part.size() == 2 && (part[0] == '+' || part[0] == '-') && part[1] >= '1' && part[1] <= '9';
        if (!valid) {
            ReportFault("Invalid elevation for coordinates " + Coordinates(hex.X, hex.Y) + " in '" + name_ + "' map." +
                            UpperCaseText(part),
                        kHexSkipped);
            return;
        }
        const int digit = part[1] - '0';
        const bool raised = part[0] == '+';
        AddElevationLabel(hex.X, hex.Y, raised ? std::string(1, part[1]) : std::string(part));
        HexTerrain& terrain = Hex(hex);
        if (terrain.Elevation != 0) elevatedAgain_ = true;
        terrain.AddElevationToDescription(part);
        terrain.Elevation = static_cast<std::int16_t>(raised ? digit : -digit);
        if (raised && hills_) {
            AddTerrainPicture(hex.X, hex.Y, TerrainGroup::Hill, Variant(TerrainGroup::Hill, hex.X, hex.Y),
                              GroupInfo(TerrainGroup::Hill).Layer);
        }
    }

    // n is the facing field; the text field is n + 4.
    void DecodeObject(const PlacedHex& hex, std::int32_t n) {
        m_.Objects.emplace_back();
        m_.ObjectCount = static_cast<std::int32_t>(m_.Objects.size()) - 1;
        clsMapObject& object = m_.Objects.back();
        object.Name = "Object " + std::to_string(m_.ObjectCount);
        object.X = hex.X;
        object.Y = hex.Y;
        const std::string where = Coordinates(hex.X, hex.Y) + " in '" + name_ + "' map.";

        const std::string_view facingField = Field(n);
        const auto facing = MapNumber(facingField);
        const std::int16_t facingValue = facing ? WholeInt16(*facing) : std::int16_t{-1};
        if (facingValue < 0 || facingValue > 6) {
            ReportFault("Invalid facing '" + std::string(facingField) + "' for object at coordinates " + where,
                        kDefaultUsed);
        } else if (facingValue > 0) {
            object.Facing = facingValue;
        }

        const std::string_view nameField = Field(n + 1);
        if (!nameField.empty()) {
            object.Name = nameField;
        } else {
            ReportFault("No name supplied for object at coordinates " + where, kDefaultUsed);
        }

        object.ImageSet = LowerCaseAscii(Field(n + 2));

        const std::string_view colorField = Field(n + 3);
        const auto color = MapNumber(colorField);
        const std::int32_t colorValue = color ? WholeInt32(*color) : -1;
        if (colorValue >= 0 && colorValue <= 16777215) {
            object.Color = static_cast<std::uint32_t>(colorValue);
        } else {
            ReportFault("Invalid color '" + std::string(colorField) + "' for object at coordinates " + where,
                        kDefaultUsed);
        }

        object.Text = Field(n + 4);

        const std::int16_t image = object.ImageNumber();
        if (image == 0) {
            object.Facing = 0;
            object.ImageSet = "unknown";
        }

        ObjectControl control;
        control.Enabled = true;
        control.Source = image;
        control.Facing = object.Facing;
        control.MaskColor = object.Color;
        control.ToolTipText = object.Name;
        control.UniqueId = NextUniqueId();
        m_.ObjectControls.push_back(std::move(control));
    }

    std::int32_t c_, r_, a_ = 0;
    Battlefield& m_;
    bool flip_ = false, mirror_ = false, snowWoods_ = false, hills_ = false;
    bool elevatedAgain_ = false;  // some hex's elevation was given twice
    std::string name_;
};

}  // namespace

std::optional<PlacedHex> PlaceSheetHex(std::int32_t c, std::int32_t r, std::int32_t x, std::int32_t y, bool Flip,
                                       bool Mirror) {
    const Battlefield& m = basMap();
    if (x < 1 || x > m.TotalWidth || y < 1 || y > m.TotalHeight) return std::nullopt;
    // With several areas a position belongs to its own sheet.
    if (m.MapAreasAcross * m.MapAreasDown > 1 && (x > m.SubmapWidth || y > m.SubmapHeight)) return std::nullopt;

    const std::int64_t X = Mirror ? static_cast<std::int64_t>(m.SubmapWidth) - x + 1 +
                                        static_cast<std::int64_t>(c - 1) * m.SubmapStride
                                  : static_cast<std::int64_t>(c - 1) * m.SubmapStride + x;
    std::int64_t Y;
    if (Flip) {
        // Even columns sit half a hex lower, so their reflected row is one less.
        std::int64_t row = static_cast<std::int64_t>(m.SubmapHeight) - y + 1;
        if (X % 2 == 0) row -= 1;
        if (row == 0) row = m.SubmapHeight;
        Y = static_cast<std::int64_t>(r - 1) * m.SubmapHeight + row;
    } else {
        Y = static_cast<std::int64_t>(r - 1) * m.SubmapHeight + y;
    }
    if (X < 1 || X > m.TotalWidth || Y < 1 || Y > m.TotalHeight) return std::nullopt;
    return PlacedHex{static_cast<std::int32_t>(X), static_cast<std::int32_t>(Y)};
}

void DecodeMapArea(std::int32_t c, std::int32_t r) {
    AreaDecoder decoder(c, r);
    decoder.Run();
}
