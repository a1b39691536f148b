#include "MapDecoder.h"

#include "MapFormat.h"
#include "MapReader.h"
#include "ParallelWork.h"
#include "SideRemaps.h"
#include "TerrainKeywords.h"
#include "UserInterface.h"
#include "basMap.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A record's fault: what is wrong, then what was done about it.
struct RecordFault {
    const char* Pattern;
    std::vector<std::string> Arguments;
    const UserText* Ending;
};

void ReportFault(UserInterface& ui, RecordFault fault) {
    std::vector<UserText> arguments(std::make_move_iterator(fault.Arguments.begin()),
                                    std::make_move_iterator(fault.Arguments.end()));
    ui.ShowMessageText(UserText("Error"),
                       UserText("%1\r\n\r\n%2", {UserText(fault.Pattern, std::move(arguments)), *fault.Ending}),
                       MessageIcon::Exclamation, MessageButtons::Ok);
}
const UserText kHexSkipped = UserText("Hex skipped.");
const UserText kDefaultUsed = UserText("Default used.");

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

// The 18 elevations a record may give ("+1" .. "+9", "-1" .. "-9"): their text
// numbers and the chain of that one note, made before areas are decoded on
// several threads, which then only read them.
struct ElevationText {
    HexTextId Text = 0;
    ElevationNotes Alone = 0;
};

std::size_t ElevationSlot(char sign, char digit) {
    return (sign == '+' ? 0 : 9) + static_cast<std::size_t>(digit - '1');
}

const std::array<ElevationText, 18>& ElevationTexts() {
    static const std::array<ElevationText, 18> texts = [] {
        std::array<ElevationText, 18> all{};
        for (const char sign : {'+', '-'}) {
            for (char digit = '1'; digit <= '9'; ++digit) {
                const char text[] = {sign, digit};
                ElevationText& entry = all[ElevationSlot(sign, digit)];
                entry.Text = HexTextNumber(std::string_view(text, 2));
                entry.Alone = AddElevationNote(0, entry.Text);
            }
        }
        return all;
    }();
    return texts;
}

// Every text an area's records can give a hex, numbered once, on the
// thread that loads, before any area is decoded.
void NumberDecodedTexts() {
    static const bool numbered = [] {
        for (std::size_t k = 0; k < kWholeHexTerrain.size(); ++k) WholeHexTextsOf(k);
        for (const TaggedTerrain& kind : kTaggedTerrain) {
            for (int picture = 0; picture < PictureCount(kind.Group); ++picture) TaggedTextsOf(kind, picture);
        }
        ElevationTexts();
        return true;
    }();
    (void)numbered;
}

// What an area decoded beside other areas gives, put in place after the areas
// before it: its pictures, labels and objects, its messages (shown then, in
// order), and the elevation notes it kept aside.
struct DecodedArea {
    std::vector<TerrainPicture> Pictures;
    std::vector<HexPosition> PictureHexes;
    std::vector<std::string> Labels;
    std::vector<HexPosition> LabelHexes;
    std::vector<clsMapObject> Objects;
    std::vector<ObjectControl> Controls;
    std::vector<std::size_t> NumberNamed;  // objects named by their number, which only the whole battlefield knows
    struct Fault {
        std::int32_t Record;  // the field the record starts at, for the progress
        RecordFault Text;
    };
    std::vector<Fault> Faults;
    std::int32_t LastRecord = 0;  // 0: none
    // Chains of notes kept aside: link k stands for ElevationNotesAside | k.
    struct AsideLink {
        ElevationNotes Before;
        HexTextId Text;
    };
    std::vector<AsideLink> AsideNotes;
    std::vector<std::size_t> AsideHexes;  // hexes whose notes were last set aside
    // For a stretch of a large area's records: what the records write into
    // hexes, in record order (other stretches may write the same hexes), and
    // the field after the stretch's last record.
    struct HexWrite {
        std::uint32_t Index;
        std::uint8_t Elevation;  // the slot of the elevation given, or kTerrain
        HexTextId Description;
        HexTextId Feature;
        static constexpr std::uint8_t kTerrain = 0xff;
    };
    std::vector<HexWrite> Writes;
    std::int32_t EndField = 0;
    std::exception_ptr Failure;

    // Empty again, keeping the room of its lists for the next area.
    void Clear() {
        Pictures.clear();
        PictureHexes.clear();
        Labels.clear();
        LabelHexes.clear();
        Objects.clear();
        Controls.clear();
        NumberNamed.clear();
        Faults.clear();
        LastRecord = 0;
        AsideNotes.clear();
        AsideHexes.clear();
        Writes.clear();
        EndField = 0;
        Failure = nullptr;
    }
};

// A stretch of a large area's records: those that start at fields First to
// Last, decoded from the part of the area's file that field First lies in.
struct RecordStretch {
    std::shared_ptr<const MapFileText> Part;
    std::int64_t PartFirst = 0;  // the fields of the parts before Part
    std::int32_t First = 11;
    std::int32_t Last = 0;
};

class AreaDecoder {
public:
    // Without `aside` the area's results go straight into the battlefield and
    // its messages are shown on ui as they come; with it they are kept there
    // (and ui is not told anything).
    //
    // With a stretch (and `aside`), only the stretch's records are decoded,
    // and what they write into hexes is kept in the writes of `aside`.
    AreaDecoder(Battlefield& m, UserInterface& ui, std::int32_t c, std::int32_t r, DecodedArea* aside = nullptr,
                const RecordStretch* stretch = nullptr)
        : c_(c), r_(r), m_(m), ui_(ui), aside_(aside), writes_(aside && stretch ? &aside->Writes : nullptr),
          pictures_(aside ? aside->Pictures : m_.TerrainPictures),
          pictureHexes_(aside ? aside->PictureHexes : m_.TerrainImageHexes),
          labels_(aside ? aside->Labels : m_.ElevationLabels),
          labelHexes_(aside ? aside->LabelHexes : m_.ElevationLabelHexes),
          objects_(aside ? aside->Objects : m_.Objects),
          controls_(aside ? aside->Controls : m_.ObjectControls) {
        a_ = (r - 1) * m_.MapAreasAcross + c;
        if (a_ < 1 || a_ >= static_cast<std::int32_t>(m_.MapFiles.size()) ||
            a_ >= static_cast<std::int32_t>(m_.AreaType.size())) {
            throw LoadFailure("area outside the battlefield's grid");
        }
        const MapFileEntry& entry = m_.MapFiles[static_cast<std::size_t>(a_)];
        flip_ = entry.Flip;
        mirror_ = entry.Mirror;
        name_ = AreaName(m_, a_);
        // The decoding holds the area's file from here, and lets it go when
        // it ends.
        const std::int32_t count = a_ < static_cast<std::int32_t>(m_.AreaFieldCount.size()) ? m_.AreaFieldCount[a_] : 0;
        last_ = count;
        if (writes_) {
            fields_.Start(stretch->Part, count, stretch->PartFirst);
            first_ = stretch->First;
            last_ = std::min(count, stretch->Last);
        } else {
            std::shared_ptr<const MapFileText> file;
            if (a_ < static_cast<std::int32_t>(m_.AreaTexts.size())) file = std::move(m_.AreaTexts[static_cast<std::size_t>(a_)]);
            fields_.Start(std::move(file), count);
        }
        snowWoods_ = m_.AreaType.size() > 1 && m_.AreaType[1] == "snowfield";
        hills_ = m_.AreaType[static_cast<std::size_t>(a_)] == "normal";
    }

    void Run() {
        if (!aside_) ui_.SetProgressBarMinAndMax(11, static_cast<float>(m_.AreaFieldCount[a_]));
        std::int32_t n = first_;
        const std::size_t firstPicture = pictures_.size();
        // The bar is passed the record reached every few thousand records
        // (it is redrawn once a second), before each message and at the end.
        constexpr int kShownEvery = 4096;
        int unshown = 0;
        while (n <= last_) {
            fields_.Forget(n);
            record_ = n;
            if (aside_) {
                aside_->LastRecord = n;
            } else if (++unshown == kShownEvery) {
                ui_.SetProgressBarValue(static_cast<float>(n));
                unshown = 0;
            }
            const std::string_view keyword = Field(n);
            ++n;
            const bool terrain = EqualsNoCase(keyword, "terrain");
            if (!terrain && !EqualsNoCase(keyword, "object")) {
                Fault("Invalid type '%1' in '%2' map.", {UpperCaseText(keyword), name_}, kHexSkipped);
                ++n;
                continue;
            }
            const std::string_view xField = Field(n);
            const std::string_view yField = Field(n + 1);
            std::optional<PlacedHex> hex;
            std::int16_t sheetX = 0, sheetY = 0;
            if (PlainCoordinate(xField, sheetX) && PlainCoordinate(yField, sheetY)) {
                hex = PlaceSheetHex(m_, c_, r_, sheetX, sheetY, flip_, mirror_);
            } else {
                const auto x = MapNumber(xField);
                const auto y = MapNumber(yField);
                if (x && y) hex = PlaceSheetHex(m_, c_, r_, WholeInt16(*x), WholeInt16(*y), flip_, mirror_);
            }
            if (!hex) {
                Fault("Invalid coordinates '(%1,%2)' in '%3' map.", {std::string(xField), std::string(yField), name_},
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
        if (aside_) aside_->EndField = n;
        if (!aside_ && record_ > 0) ui_.SetProgressBarValue(static_cast<float>(record_));
        if (elevatedAgain_) DropHillsOfLoweredHexes(m_, pictures_, pictureHexes_, firstPicture);
        if (!aside_) EndShowing(ui_);
    }

    static void EndShowing(UserInterface& ui) {
        ui.HideProgressBar();
        ui.SetStatus("");
    }

private:
    // A hex whose elevation is given more than once got a hill picture for
    // every raise, and kept them after a later line lowered it. The pictures
    // follow the final elevation instead: the hill pictures of this area's
    // hexes that end level or lower go. (The saved scenario then has the same
    // lines the first time as every time after.)
public:
    static void DropHillsOfLoweredHexes(const Battlefield& m, std::vector<TerrainPicture>& pictures,
                                        std::vector<HexPosition>& places, std::size_t firstPicture) {
        std::size_t kept = firstPicture;
        for (std::size_t k = firstPicture; k < pictures.size() && k < places.size(); ++k) {
            bool keep = true;
            if (pictures[k].Group == TerrainGroup::Hill) {
                const std::int32_t index = m.HexIndex(places[k].Column + 1, places[k].Row + 1);
                keep = index >= 1 && static_cast<std::size_t>(index) < m.Hexes.size() &&
                       m.Hexes[static_cast<std::size_t>(index)].Elevation > 0;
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

private:
    std::string_view Field(std::int32_t n) { return fields_.Get(n); }

    // One to four plain digits, the form every written file uses, read at
    // once: the value the full number rules give them. False for any other
    // form, which goes through those rules.
    static bool PlainCoordinate(std::string_view field, std::int16_t& value) {
        if (field.empty() || field.size() > 4) return false;
        std::int32_t whole = 0;
        for (const char ch : field) {
            if (ch < '0' || ch > '9') return false;
            whole = whole * 10 + (ch - '0');
        }
        value = static_cast<std::int16_t>(whole);
        return true;
    }

    // The area's fields read one after another: a record asks for the field
    // it starts at and a few after it, the next record for fields after those.
    // The cursor holds the area's file; the parts of a large file behind the
    // record being decoded are let go (their text, which they share, goes
    // with the last of them).
    class FieldCursor {
    public:
        // From the part whose first field follows partFirst fields of the file.
        void Start(std::shared_ptr<const MapFileText> file, std::int32_t count, std::int64_t partFirst = 0) {
            count_ = file ? std::min<std::int64_t>(count, partFirst + static_cast<std::int64_t>(file->FieldCount())) : 0;
            part_ = std::move(file);
            partFirst_ = partFirst;
        }
        // Field n (from 1); past the end, empty.
        std::string_view Get(std::int32_t n) {
            if (n < 1 || n > count_) return {};
            if (!walk_ || n + kKept <= next_) Seek(n);
            for (; next_ <= n; ++next_) {
                while (next_ - 1 >= partFirst_ + static_cast<std::int64_t>(part_->Fields) && part_->Rest) {
                    // On to the next part; this one stays while its fields may be in use.
                    held_.push_back({part_, partFirst_ + static_cast<std::int64_t>(part_->Fields)});
                    partFirst_ += static_cast<std::int64_t>(part_->Fields);
                    part_ = part_->Rest;
                    walk_.emplace(*part_, 0);
                }
                // Straight into its slot: a copy through a local is read back
                // in one wide load of two narrow stores, which stalls.
                std::string_view& field = recent_[static_cast<std::size_t>(next_ % kKept)];
                if (!walk_->Next(field)) field = {};
            }
            return recent_[static_cast<std::size_t>(n % kKept)];
        }
        // Fields before n are no longer asked for.
        void Forget(std::int32_t n) {
            while (!held_.empty() && held_.front().End + kKept < n) held_.pop_front();
        }

    private:
        // Starts the walk at field n from the part it lies in (back only as
        // far as parts are held: the decoder never asks further back).
        void Seek(std::int32_t n) {
            if (!part_) return;
            const std::int64_t wanted = n - 1;
            while (wanted < partFirst_ && !held_.empty()) {
                part_ = held_.back().Part;
                partFirst_ = held_.back().End - static_cast<std::int64_t>(part_->Fields);
                held_.pop_back();
            }
            while (wanted >= partFirst_ + static_cast<std::int64_t>(part_->Fields) && part_->Rest) {
                held_.push_back({part_, partFirst_ + static_cast<std::int64_t>(part_->Fields)});
                partFirst_ += static_cast<std::int64_t>(part_->Fields);
                part_ = part_->Rest;
            }
            const std::int64_t k = std::max<std::int64_t>(0, wanted - partFirst_);
            walk_.emplace(*part_, static_cast<std::size_t>(k));
            next_ = static_cast<std::int32_t>(partFirst_ + k + 1);
        }

        struct HeldPart {
            std::shared_ptr<const MapFileText> Part;
            std::int64_t End;  // the fields before it and in it
        };
        static constexpr std::int32_t kKept = 8;
        std::shared_ptr<const MapFileText> part_;
        std::int64_t partFirst_ = 0;  // the fields of the parts before part_
        std::deque<HeldPart> held_;
        std::int64_t count_ = 0;
        std::optional<MapFieldWalk> walk_;
        std::int32_t next_ = 1;  // the field the walk gives next
        std::array<std::string_view, kKept> recent_{};
    };

    void Fault(const char* pattern, std::vector<std::string> arguments, const UserText& ending) {
        RecordFault fault{pattern, std::move(arguments), &ending};
        if (aside_) {
            aside_->Faults.push_back({record_, std::move(fault)});
        } else {
            ui_.SetProgressBarValue(static_cast<float>(record_));
            ReportFault(ui_, std::move(fault));
        }
    }

    void Picture(const PlacedHex& hex, TerrainGroup group, int index, int layer, HexTextId feature = 0) {
        pictureHexes_.push_back(HexPosition{hex.X - 1, hex.Y - 1});
        pictures_.push_back(TerrainPicture{group, static_cast<std::int16_t>(index), static_cast<std::int8_t>(layer),
                                           feature});
    }

    std::size_t HexNumber(const PlacedHex& hex) const {
        const auto index = static_cast<std::size_t>(m_.HexIndex(hex.X, hex.Y));
        if (index >= m_.Hexes.size()) throw LoadFailure("battlefield not set up for this hex");
        return index;
    }

    void SetTerrain(const PlacedHex& hex, const WholeHexTexts& texts) {
        const std::size_t index = HexNumber(hex);
        if (writes_) {
            writes_->push_back({static_cast<std::uint32_t>(index), DecodedArea::HexWrite::kTerrain, texts.Description,
                                texts.Feature});
            return;
        }
        HexTerrain& terrain = m_.Hexes[index];
        terrain.SetDescription(texts.Description);
        terrain.SetFeature(texts.Feature);
    }

    void DecodeTerrain(const PlacedHex& hex, std::string_view featureField) {
        // The feature splits at its first "+", or else at its first "-".
        // One pass over the (short) field finds both.
        std::size_t sign = std::string_view::npos;
        for (std::size_t i = 0; i < featureField.size(); ++i) {
            if (featureField[i] == '+') {
                sign = i;
                break;
            }
            if (featureField[i] == '-' && sign == std::string_view::npos) sign = i;
        }
        const std::string_view terrainPart = featureField.substr(0, sign);
        const std::string_view elevationPart =
            sign == std::string_view::npos ? std::string_view{} : featureField.substr(sign);

        if (!terrainPart.empty() && !DecodeTerrainPart(hex, terrainPart)) {
            Fault("Invalid terrain feature '%1' for coordinates %2 in '%3' map.",
                  {UpperCaseText(terrainPart), Coordinates(hex.X, hex.Y), name_}, kHexSkipped);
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
            Picture(hex, group, picture, GroupInfo(group).Layer, texts.Feature);
            SetTerrain(hex, texts);
            if (kind.Picture == LifePlanet) {
                // A life planet sits on the core of its atmosphere.
                Picture(hex, TerrainGroup::Atmosphere, 0, GroupInfo(TerrainGroup::Atmosphere).Layer);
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
            Picture(hex, kind.Group, picture, GroupInfo(kind.Group).Layer, texts.Feature);
            SetTerrain(hex, texts);
            return true;
        }
        return false;
    }

    void DecodeElevation(const PlacedHex& hex, std::string_view part) {
        if (part.empty() || part == "+0" || part == "-0") return;
        const bool valid = part.size() == 2 && (part[0] == '+' || part[0] == '-') && part[1] >= '1' && part[1] <= '9';
        if (!valid) {
            Fault("Invalid elevation for coordinates %1 in '%2' map.%3",
                  {Coordinates(hex.X, hex.Y), name_, UpperCaseText(part)}, kHexSkipped);
            return;
        }
        const bool raised = part[0] == '+';
        labelHexes_.push_back(HexPosition{hex.X - 1, hex.Y - 1});
        labels_.push_back(raised ? std::string(1, part[1]) : std::string(part));
        const std::size_t index = HexNumber(hex);
        if (writes_) {
            writes_->push_back({static_cast<std::uint32_t>(index), static_cast<std::uint8_t>(ElevationSlot(part[0], part[1])),
                                0, 0});
        } else {
            SetElevation(index, part);
        }
        if (raised && hills_) {
            Picture(hex, TerrainGroup::Hill, Variant(TerrainGroup::Hill, hex.X, hex.Y), GroupInfo(TerrainGroup::Hill).Layer);
        }
    }

    void SetElevation(std::size_t index, std::string_view part) {
        const int digit = part[1] - '0';
        const bool raised = part[0] == '+';
        HexTerrain& terrain = m_.Hexes[index];
        if (terrain.Elevation != 0) elevatedAgain_ = true;
        const ElevationText& elevation = ElevationTexts()[ElevationSlot(part[0], part[1])];
        if (terrain.Notes() == 0) {
            terrain.SetNotes(elevation.Alone);
        } else if (!aside_) {
            terrain.SetNotes(AddElevationNote(terrain.Notes(), elevation.Text));
        } else {
            // A longer chain is numbered when the area is put in place, in
            // record order, as it would have been on this thread.
            aside_->AsideNotes.push_back({terrain.Notes(), elevation.Text});
            terrain.SetNotes(ElevationNotesAside | static_cast<ElevationNotes>(aside_->AsideNotes.size() - 1));
            aside_->AsideHexes.push_back(index);
        }
        terrain.Elevation = static_cast<std::int16_t>(raised ? digit : -digit);
    }

    // n is the facing field; the text field is n + 4.
    void DecodeObject(const PlacedHex& hex, std::int32_t n) {
        objects_.emplace_back();
        clsMapObject& object = objects_.back();
        if (!aside_) {
            m_.ObjectCount = static_cast<std::int32_t>(m_.Objects.size()) - 1;
            object.Name = "Object " + std::to_string(m_.ObjectCount);
        }
        object.X = hex.X;
        object.Y = hex.Y;
        const std::string where = Coordinates(hex.X, hex.Y);

        const std::string_view facingField = Field(n);
        const auto facing = MapNumber(facingField);
        const std::int16_t facingValue = facing ? WholeInt16(*facing) : std::int16_t{-1};
        if (facingValue < 0 || facingValue > 6) {
            Fault("Invalid facing '%1' for object at coordinates %2 in '%3' map.",
                  {std::string(facingField), where, name_}, kDefaultUsed);
        } else if (facingValue > 0) {
            object.Facing = facingValue;
        }

        const std::string_view nameField = Field(n + 1);
        if (!nameField.empty()) {
            object.Name = nameField;
        } else {
            if (aside_) aside_->NumberNamed.push_back(objects_.size() - 1);
            Fault("No name supplied for object at coordinates %1 in '%2' map.", {where, name_}, kDefaultUsed);
        }

        object.ImageSet = LowerCaseAscii(Field(n + 2));

        const std::string_view colorField = Field(n + 3);
        const auto color = MapNumber(colorField);
        const std::int32_t colorValue = color ? WholeInt32(*color) : -1;
        if (colorValue >= 0 && colorValue <= 16777215) {
            object.Color = static_cast<std::uint32_t>(colorValue);
        } else {
            Fault("Invalid color '%1' for object at coordinates %2 in '%3' map.",
                  {std::string(colorField), where, name_}, kDefaultUsed);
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
        if (!aside_) control.UniqueId = NextUniqueId();
        controls_.push_back(std::move(control));
    }

    std::int32_t c_, r_, a_ = 0;
    Battlefield& m_;
    UserInterface& ui_;
    DecodedArea* aside_;
    std::vector<DecodedArea::HexWrite>* writes_;  // hex writes kept, for a stretch
    std::int32_t first_ = 11, last_ = 0;           // the fields records may start at
    std::vector<TerrainPicture>& pictures_;
    std::vector<HexPosition>& pictureHexes_;
    std::vector<std::string>& labels_;
    std::vector<HexPosition>& labelHexes_;
    std::vector<clsMapObject>& objects_;
    std::vector<ObjectControl>& controls_;
    std::int32_t record_ = 0;
    FieldCursor fields_;
    bool flip_ = false, mirror_ = false, snowWoods_ = false, hills_ = false;
    bool elevatedAgain_ = false;  // some hex's elevation was given twice
    std::string name_;
};

}  // namespace

std::optional<PlacedHex> PlaceSheetHex(const Battlefield& m, std::int32_t c, std::int32_t r, std::int32_t x,
                                       std::int32_t y, bool Flip, bool Mirror) {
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

void DecodeMapArea(Battlefield& m, UserInterface& ui, std::int32_t c, std::int32_t r) {
    NumberDecodedTexts();
    AreaDecoder decoder(m, ui, c, r);
    decoder.Run();
}

namespace {

template <typename T>
void AppendAll(std::vector<T>& to, std::vector<T>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// Shows the messages of an area (or stretch) decoded aside, in order, with
// the progress at their records; raises what its decoding raised, after the
// messages that came before. The messages are handed on, not kept.
void ShowDecodedFaults(UserInterface& ui, DecodedArea& area) {
    for (DecodedArea::Fault& fault : area.Faults) {
        ui.SetProgressBarValue(static_cast<float>(fault.Record));
        ReportFault(ui, std::move(fault.Text));
    }
    if (area.Failure) std::rethrow_exception(area.Failure);
    if (area.LastRecord > 0) ui.SetProgressBarValue(static_cast<float>(area.LastRecord));
}

// Puts the pictures, labels and objects of an area (or stretch) decoded aside
// after those of the areas before it.
void AppendDecoded(Battlefield& m, DecodedArea& area) {
    AppendAll(m.TerrainPictures, area.Pictures);
    AppendAll(m.TerrainImageHexes, area.PictureHexes);
    AppendAll(m.ElevationLabels, area.Labels);
    AppendAll(m.ElevationLabelHexes, area.LabelHexes);

    std::size_t named = 0;
    for (std::size_t k = 0; k < area.Objects.size(); ++k) {
        m.Objects.push_back(std::move(area.Objects[k]));
        m.ObjectCount = static_cast<std::int32_t>(m.Objects.size()) - 1;
        ObjectControl& control = area.Controls[k];
        if (named < area.NumberNamed.size() && area.NumberNamed[named] == k) {
            ++named;
            m.Objects.back().Name = "Object " + std::to_string(m.ObjectCount);
            control.ToolTipText = m.Objects.back().Name;
        }
        control.UniqueId = NextUniqueId();
        m.ObjectControls.push_back(std::move(control));
    }
}

// Puts an area decoded aside in place, as decoding it here would have: its
// messages, then its pictures, labels, objects and elevation notes.
void PutInPlace(Battlefield& m, UserInterface& ui, std::int32_t a, DecodedArea& area) {
    ui.SetProgressBarMinAndMax(11, static_cast<float>(m.AreaFieldCount[a]));
    ShowDecodedFaults(ui, area);
    AppendDecoded(m, area);

    std::vector<ElevationNotes> numbered(area.AsideNotes.size());
    auto resolved = [&numbered](ElevationNotes notes) {
        return (notes & ElevationNotesAside) != 0 ? numbered[notes & ~ElevationNotesAside] : notes;
    };
    for (std::size_t k = 0; k < area.AsideNotes.size(); ++k) {
        numbered[k] = AddElevationNote(resolved(area.AsideNotes[k].Before), area.AsideNotes[k].Text);
    }
    for (const std::size_t index : area.AsideHexes) {
        HexTerrain& hex = m.Hexes[index];
        hex.SetNotes(resolved(hex.Notes()));
    }
    AreaDecoder::EndShowing(ui);
}

// Makes the hex writes of a stretch, in record order, as its records would
// have made them; true when a hex was given an elevation again.
bool MakeHexWrites(Battlefield& m, const DecodedArea& stretch) {
    bool again = false;
    for (const DecodedArea::HexWrite& write : stretch.Writes) {
        HexTerrain& terrain = m.Hexes[write.Index];
        if (write.Elevation == DecodedArea::HexWrite::kTerrain) {
            terrain.SetDescription(write.Description);
            terrain.SetFeature(write.Feature);
            continue;
        }
        if (terrain.Elevation != 0) again = true;
        const ElevationText& elevation = ElevationTexts()[write.Elevation];
        terrain.SetNotes(terrain.Notes() == 0 ? elevation.Alone : AddElevationNote(terrain.Notes(), elevation.Text));
        terrain.Elevation = static_cast<std::int16_t>(write.Elevation < 9 ? write.Elevation + 1 : 8 - write.Elevation);
    }
    return again;
}

// Decodes the records of one large area in stretches on worker threads, a
// stretch for each part of its file (each begins at a line start), and puts
// each in place in order on this thread. Records are read field after field
// whatever the lines, so a stretch decoded from its line start holds only
// when the stretch before it ended there; otherwise (a faulty line before)
// it is decoded again from where its first record really starts. Messages,
// numbers and order are thus those of decoding the area on one thread.
void DecodeAreaInStretches(Battlefield& m, UserInterface& ui, std::int32_t c, std::int32_t r, int threads) {
    const std::int32_t a = (r - 1) * m.MapAreasAcross + c;
    std::shared_ptr<const MapFileText> file = std::move(m.AreaTexts[static_cast<std::size_t>(a)]);
    const std::int32_t count = m.AreaFieldCount[static_cast<std::size_t>(a)];
    std::vector<RecordStretch> stretches;
    std::int64_t before = 0;
    for (std::shared_ptr<const MapFileText> part = std::move(file); part; part = part->Rest) {
        // (A stretch may be empty: a part within the header, or past the count.)
        const std::int64_t last = std::min<std::int64_t>(before + static_cast<std::int64_t>(part->Fields), count);
        stretches.push_back({part, before, static_cast<std::int32_t>(std::max<std::int64_t>(11, std::min<std::int64_t>(before + 1, count + 1))),
                             static_cast<std::int32_t>(last)});
        before += static_cast<std::int64_t>(part->Fields);
    }
    ui.SetProgressBarMinAndMax(11, static_cast<float>(count));
    const std::size_t firstPicture = m.TerrainPictures.size();
    bool elevatedAgain = false;
    std::int32_t next = 11;  // the field the next record starts at
    auto decode = [&](const RecordStretch& stretch, DecodedArea& area) {
        area.Clear();
        try {
            AreaDecoder decoder(m, NullUserInterface(), c, r, &area, &stretch);
            decoder.Run();
        } catch (...) {
            area.Failure = std::current_exception();
        }
    };
    RunJobsInOrder<DecodedArea>(
        stretches.size(), static_cast<std::size_t>(2 * threads),
        [&](std::size_t k, DecodedArea& area) { decode(stretches[k], area); },
        [&](std::size_t k, DecodedArea& area) {
            RecordStretch& stretch = stretches[k];
            if (stretch.First != next) {
                stretch.First = next;
                decode(stretch, area);
            }
            ShowDecodedFaults(ui, area);
            elevatedAgain = MakeHexWrites(m, area) || elevatedAgain;
            AppendDecoded(m, area);
            if (!area.Failure) next = area.EndField;
            stretch.Part.reset();
        },
        threads);
    if (elevatedAgain) AreaDecoder::DropHillsOfLoweredHexes(m, m.TerrainPictures, m.TerrainImageHexes, firstPicture);
    AreaDecoder::EndShowing(ui);
}

// Areas decoded on worker threads while this thread puts each in place in
// area order. Workers run at most a few areas ahead of the one put in place
// last, so the results held aside stay small. An area takes only some
// microseconds, so workers and this thread signal each other through the
// atomic flags alone (a wait wakes only who waits on that flag).
class AreaWorkers {
public:
    AreaWorkers(Battlefield& m, std::int32_t across, std::int32_t count, int threads)
        : m_(m), across_(across), count_(count), results_(static_cast<std::size_t>(count)),
          done_(new std::atomic<int>[static_cast<std::size_t>(count)]), ahead_(std::max(64, 4 * threads)) {
        for (std::int32_t k = 0; k < count; ++k) done_[static_cast<std::size_t>(k)].store(0);
        workers_ = WorkerPool::Shared().Start(static_cast<std::size_t>(threads), threads,
                                              [this](std::size_t, std::stop_token) { Work(); });
    }
    ~AreaWorkers() {
        stop_.store(true);
        taken_.store(count_ + ahead_);
        taken_.notify_all();
        workers_.RequestStop();
        workers_.Wait();
    }
    AreaWorkers(const AreaWorkers&) = delete;
    AreaWorkers& operator=(const AreaWorkers&) = delete;

    // Waits for area k (from 0) and hands its results over.
    // While it is not done yet, this thread decodes areas still untaken
    // rather than sleep: a thread woken for every area would spend more time
    // waking than decoding.
    DecodedArea Take(std::int32_t k) {
        std::atomic<int>& done = done_[static_cast<std::size_t>(k)];
        while (done.load(std::memory_order_acquire) == 0) {
            std::int32_t untaken = next_.load();
            if (untaken < count_ && next_.compare_exchange_weak(untaken, untaken + 1)) {
                Decode(untaken);
                continue;
            }
            done.wait(0, std::memory_order_acquire);
        }
        DecodedArea area = std::move(results_[static_cast<std::size_t>(k)]);
        taken_.store(k + 1);
        // Workers held at the window are woken in batches, not for every area.
        if ((k + 1) % std::max(1, ahead_ / 4) == 0) taken_.notify_all();
        return area;
    }

    // Takes back the lists of an area put in place, for an area to come:
    // areas then need no new room, and no thread frees another's.
    void Recycle(DecodedArea&& area) {
        area.Clear();
        const std::lock_guard<std::mutex> lock(spareMutex_);
        spare_.push_back(std::move(area));
    }

private:
    void Work() {
        while (!stop_.load()) {
            const std::int32_t k = next_.fetch_add(1);
            if (k >= count_) return;
            for (std::int32_t taken = taken_.load(); k >= taken + ahead_; taken = taken_.load()) taken_.wait(taken);
            if (stop_.load()) return;
            Decode(k);
        }
    }

    void Decode(std::int32_t k) {
        DecodedArea& area = results_[static_cast<std::size_t>(k)];
        {
            // The lists of an area already put in place, with their room.
            const std::lock_guard<std::mutex> lock(spareMutex_);
            if (!spare_.empty()) {
                area = std::move(spare_.back());
                spare_.pop_back();
            }
        }
        try {
            // Room for what the records will give, as for the whole battlefield.
            const auto records = static_cast<std::size_t>(m_.AreaFieldCount[static_cast<std::size_t>(k) + 1]) / 4;
            const auto hexes = static_cast<std::size_t>(m_.SubmapWidth) * static_cast<std::size_t>(m_.SubmapHeight);
            area.Pictures.reserve(records + hexes / 4);
            area.PictureHexes.reserve(records + hexes / 4);
            AreaDecoder decoder(m_, NullUserInterface(), k % across_ + 1, k / across_ + 1, &area);
            decoder.Run();
        } catch (...) {
            area.Failure = std::current_exception();
        }
        std::atomic<int>& done = done_[static_cast<std::size_t>(k)];
        done.store(1, std::memory_order_release);
        done.notify_one();
    }

    Battlefield& m_;
    std::int32_t across_;
    std::int32_t count_;
    std::vector<DecodedArea> results_;
    std::unique_ptr<std::atomic<int>[]> done_;
    std::int32_t ahead_;
    std::atomic<std::int32_t> next_{0};   // the next area a worker takes
    std::atomic<std::int32_t> taken_{0};  // areas put in place so far
    std::atomic<bool> stop_{false};
    std::mutex spareMutex_;
    std::vector<DecodedArea> spare_;
    WorkerPool::Batch workers_;  // the workers on the pool, last: stopped first
};

}  // namespace

void DecodeMapAreas(Battlefield& m, UserInterface& ui, const std::function<void(std::int32_t c, std::int32_t r)>& onArea) {
    const std::int32_t across = m.MapAreasAcross;
    const std::int32_t down = m.MapAreasDown;
    const std::int64_t count = static_cast<std::int64_t>(across) * down;
    NumberDecodedTexts();
    // A thread for every 100 000 fields or so: the 625 sheets of 15 x 17 get
    // 8 (as fast as 13 and less time of the machine), those of 99 x 99 all.
    const int threads = static_cast<int>(
        std::min<std::int64_t>(ThreadsFor(static_cast<std::size_t>(m.MapFieldCount), 100000), count));
    // One or two large areas (a scenario) are decoded in stretches of their records.
    const int recordThreads = ThreadsFor(static_cast<std::size_t>(m.MapFieldCount), 100000);
    if (count <= 2 && recordThreads > 1) {
        for (std::int32_t r = 1; r <= down; ++r) {
            for (std::int32_t c = 1; c <= across; ++c) {
                onArea(c, r);
                DecodeAreaInStretches(m, ui, c, r, recordThreads);
                ReleaseMapFile(m, (r - 1) * across + c);
            }
        }
        return;
    }
    if (threads <= 1) {
        for (std::int32_t r = 1; r <= down; ++r) {
            for (std::int32_t c = 1; c <= across; ++c) {
                onArea(c, r);
                DecodeMapArea(m, ui, c, r);
                // The area's records are all decoded: its text is no longer needed.
                ReleaseMapFile(m, (r - 1) * across + c);
            }
        }
        return;
    }
    AreaWorkers workers(m, across, static_cast<std::int32_t>(count), threads);
    for (std::int32_t k = 0; k < count; ++k) {
        const std::int32_t c = k % across + 1;
        const std::int32_t r = k / across + 1;
        onArea(c, r);
        DecodedArea area = workers.Take(k);
        PutInPlace(m, ui, k + 1, area);
        ReleaseMapFile(m, k + 1);
        workers.Recycle(std::move(area));
    }
}
