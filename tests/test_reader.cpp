// Reading map files: numbers, lines and fields, the field store and every
// header check with its message.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "MapFormat.h"
#include "MapReader.h"
#include "MapTestSupport.h"
#include "RecordingUserInterface.h"
#include "basMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Works up from the smallest step to the whole load: text to number, bytes to lines, a line to
// fields, files to the per-area field store, and last complete loads judged by the messages a
// recording user interface collected. ReaderTest resets a one-area battlefield before each of its
// tests, and its ReadFields adds a file, reads it and lists the area's fields. The header tests
// instead go through LoadOne, LoadGrid or OpenScenario and share one battlefield over their cases.
// kData ends in a slash so that fixture names can be appended directly.
const std::string kData = std::string(SKIRMARK_TEST_DATA) + "/mapfiles/";

// ---- numbers ----

struct NumberCase {
    const char* Field;
    // No value means the text must be refused; zero is a real result and must not be confused with
    // it.
    std::optional<double> Value;
};

TEST(MapNumber, RecognisesThePlainDecimalFormsOnly) {
    // Blanks and tabs around a number are allowed, inside it they are not. Too small a number
    // sinks to 0 (1e-400), while too large a one is refused (1e400). 0e999999 is still 0, so the
    // size of the exponent alone must not cause a refusal.
    const NumberCase cases[] = {
        {"1", 1},          {"1.0", 1},       {"+3", 3},         {"-2", -2},       {"1.", 1},
        {".5", 0.5},       {"-.5", -0.5},    {"  7 ", 7},       {"\t8\t", 8},     {"1e3", 1000},
        {"2.5E-1", 0.25},  {"1e+2", 100},    {"007", 7},        {"1e-400", 0},    {"0e999999", 0},
        {"", std::nullopt}, {" ", std::nullopt}, {".", std::nullopt}, {"+", std::nullopt},
        {"1e", std::nullopt}, {"e5", std::nullopt}, {"1.2.3", std::nullopt}, {"one", std::nullopt},
        {"1,0", std::nullopt}, {"&H10", std::nullopt}, {"0x10", std::nullopt}, {"1 2", std::nullopt},
        {"++1", std::nullopt}, {"1e400", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"$5", std::nullopt}, {"1_000", std::nullopt}, {"5-", std::nullopt},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(std::string("field '") + c.Field + "'");
        const auto value = MapNumber(c.Field);
        // Asserted, not just expected: the next line reads both values once one of them is known
        // to exist.
        ASSERT_EQ(value.has_value(), c.Value.has_value());
        if (value) { EXPECT_DOUBLE_EQ(*value, *c.Value); }
    }
}

TEST(MapNumber, WholeValuesRoundHalvesToEvenAndOverflowFails) {
    // A half goes to its even neighbour, so 1.5 and 2.5 both give 2, and 99.5 gives 100. The
    // header checks below depend on that last one. The -0.5 row also accepts a negative zero,
    // which compares equal to 0.
    const std::pair<double, double> rounding[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2},
                                                  {0.4, 0}, {0.6, 1}, {99.5, 100}, {-2.6, -3}, {7, 7}};
    for (auto [value, whole] : rounding) EXPECT_EQ(RoundHalfEven(value), whole) << value;
    // The range applies to the rounded value: 32767.4 is above the largest 16-bit number but
    // rounds down into range.
    EXPECT_EQ(WholeInt16(32767.4), 32767);
    EXPECT_EQ(WholeInt16(-32768.5), -32768);  // halves to even
    // The tie between 32767 and 32768 goes to the even 32768, which no longer fits in 16 bits.
    EXPECT_THROW(WholeInt16(32767.5), LoadFailure);
    EXPECT_THROW(WholeInt16(70000), LoadFailure);
    EXPECT_EQ(WholeInt32(2147483647.0), 2147483647);
    EXPECT_THROW(WholeInt32(2147483648.0), LoadFailure);
    // Neighbouring single-precision values near 1 lie about 1.2e-7 apart, so the extra 1e-8 is
    // lost.
    EXPECT_EQ(SinglePrecision(1.00000001), 1.0f);
    // The largest single-precision value is about 3.4028e38, so this one just fits and 1e39 does
    // not.
    EXPECT_NO_THROW(SinglePrecision(3.4e38));
    EXPECT_THROW(SinglePrecision(1e39), LoadFailure);
}

// ---- lines and fields ----

struct FieldCase {
    const char* Line;
    std::vector<std::string> Fields;
};

TEST(MapFields, CutsLinesAtCommasAfterDroppingCommentsAndSpaces) {
    // The remark goes before the cut at commas, so a comma inside it makes no field, and a
    // semicolon ends the text even in the middle of a word. A trailing comma leaves an empty last
    // field, but a line with nothing on it gives no fields at all, not one empty field.
    const FieldCase cases[] = {
        {"terrain, 3 , 4 ,  water  ", {"terrain", "3", "4", "water"}},
        {"terrain,3,4,water ; remark, with comma", {"terrain", "3", "4", "water"}},
        {"object,3,4,2,Scout,vraxen,255,Hold;fire", {"object", "3", "4", "2", "Scout", "vraxen", "255", "Hold"}},
        {"a,", {"a", ""}},
        {",", {"", ""}},
        {"   ", {}},
        {"; all comment", {}},
        {"  ;", {}},
        {"\tx\t, y", {"\tx\t", "y"}},  // tabs stay
        {"1.0,15,17,0,0,normal,normal,normal,normal,normal",
         {"1.0", "15", "17", "0", "0", "normal", "normal", "normal", "normal", "normal"}},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.Line);
        std::vector<std::string> fields;
        // The call adds to the vector it is given, so each case needs a fresh one.
        AppendLineFields(c.Line, fields);
        EXPECT_EQ(fields, c.Fields);
    }
}

std::vector<std::string> Lines(std::string_view bytes) {
    std::vector<std::string> lines;
    // A string_view owns no text, so each line is copied before the callback returns.
    ForEachMapLine(bytes, [&](std::string_view line, std::size_t) { lines.emplace_back(line); });
    return lines;
}

TEST(MapLines, EndAtCrLfOrCrButNotAtLfAlone) {
    // CR LF counts as one end, and the last line needs none.
    EXPECT_EQ(Lines("a\r\nb\rc"), (std::vector<std::string>{"a", "b", "c"}));
    // The LF stays in the line as an ordinary character, and the CR LF at the very end starts no
    // further, empty line.
    EXPECT_EQ(Lines("a\nb\r\n"), (std::vector<std::string>{"a\nb"}));
    // One CR, then one CR LF: two empty lines, not three.
    EXPECT_EQ(Lines("\r\r\n"), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Lines(""), (std::vector<std::string>{}));
    EXPECT_EQ(Lines("\xEF\xBB\xBFx"), (std::vector<std::string>{"x"}));  // byte-order mark skipped
    EXPECT_EQ(Lines("x\xEF\xBB\xBF"), (std::vector<std::string>{"x\xEF\xBB\xBF"}));  // only at the start
}

TEST(MapLines, LinesThatAreNotUtf8AreReadAsWindows1252) {
    EXPECT_EQ(Lines("Caf\xC3\xA9"), (std::vector<std::string>{"Caf\xC3\xA9"}));
    // The single bytes E9, 80 and 9F become é, € and Ÿ, which take two, three and two bytes in
    // UTF-8.
    EXPECT_EQ(Lines("Caf\xE9 \x80\x9F"), (std::vector<std::string>{"Caf\xC3\xA9 \xE2\x82\xAC\xC5\xB8"}));
    // Each line on its own: a Windows-1252 line does not change its neighbours.
    EXPECT_EQ(Lines("\xC3\xA9\r\xE9"), (std::vector<std::string>{"\xC3\xA9", "\xC3\xA9"}));
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));      // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // surrogate
    EXPECT_FALSE(IsValidUtf8("\xE2\x82"));      // cut short
    // A well-formed four-byte sequence, for a character beyond U+FFFF, must pass.
    EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x97\xBA"));
}

// ---- the field store ----

class ReaderTest : public ::testing::Test {
protected:
    Battlefield bf = TestBattlefield();
    // Room for the one area's fields.
    void SetUp() override { ResetBattlefield(bf, TestUi()); }
    // Reads the file as the next area and returns its fields through AreaField, the same way other
    // code would fetch them. To read another file as area 1, callers must reset the battlefield
    // and clear its file list first.
    std::vector<std::string> ReadFields(const std::string& path) {
        AddMapFile(bf, path, false, false);
        // The file just added is the last one, so the count is also its area number.
        const std::int32_t a = bf.MapFileCount;
        ReadMapFile(bf, TestUi(), a, TestReading());
        std::vector<std::string> fields;
        // Fields are numbered from 1, so the count itself is a valid number.
        for (std::int32_t n = 1; n <= bf.AreaFieldCount[a]; ++n) fields.emplace_back(AreaField(bf, a, n));
        return fields;
    }
    // StoredFields goes through a file and the store, CutFields straight from the lines through
    // AppendLineFields; the two results must agree.
    std::vector<std::string> StoredFields(const std::vector<std::string>& lines, const std::string& start);
    static std::vector<std::string> CutFields(const std::vector<std::string>& lines);
    ScopedRecordingUserInterface ui;
};

TEST_F(ReaderTest, FixturesWithEveryLineEnd) {
    // Ten header fields, then one terrain record of four. All the fixtures that split into lines
    // must give this same list.
    const std::vector<std::string> expected = {"1.0",    "15",     "17",     "0",       "0", "normal", "normal",
                                               "normal", "normal", "normal", "terrain", "3", "4",      "water"};
    EXPECT_EQ(ReadFields(kData + "crlf.map"), expected);
    // The battlefield still holds the first file. Resetting it and emptying the file list lets the
    // next file be read as the only area again.
    bf.MapAreasAcross = 1;
    ResetBattlefield(bf, ui);
    ClearMapFiles(bf);
    EXPECT_EQ(ReadFields(kData + "cr.map"), expected);
    ResetBattlefield(bf, ui);
    ClearMapFiles(bf);
    // LF alone does not end a line: the first ";" drops the whole file.
    EXPECT_TRUE(ReadFields(kData + "lf.map").empty());
}

TEST_F(ReaderTest, FixtureWithSpacesCommentsAndTabs) {
    const std::vector<std::string> fields = ReadFields(kData + "trimming.map");
    // Skips the ten header fields, leaving the records alone to compare.
    const std::vector<std::string> records(fields.begin() + 10, fields.end());
    // Spaces around fields are gone but the tabs next to 5 and 6 remain, and the empty field at
    // the end is kept.
    EXPECT_EQ(records, (std::vector<std::string>{"terrain", "3", "4", "water", "terrain", "3", "4", "water", "object",
                                                 "3", "4", "2", "Scout", "vraxen", "255", "Hold", "terrain", "\t5",
                                                 "6\t", "rough", ""}));
}

TEST_F(ReaderTest, FixtureWithByteOrderMarkAndWindows1252Names) {
    const std::vector<std::string> fields = ReadFields(kData + "encoding.map");
    // Must hold before the fields are indexed below. The vector counts from 0, so fields[14] is
    // the area's field 15.
    ASSERT_EQ(fields.size(), 26u);
    // Had the byte-order mark been kept, it would be part of this field and the version would not
    // match.
    EXPECT_EQ(fields[0], "1.0");
    EXPECT_EQ(fields[14], "Caf\xC3\xA9 Ren\xC3\xA9");
    EXPECT_EQ(fields[22], "Caf\xC3\xA9 \xE2\x82\xAC");
}

TEST_F(ReaderTest, AreasFollowEachOtherInTheStoreAndFieldsPastTheEndAreEmpty) {
    MemoryMapFiles files;
    files.Files["one.map"] = "a,b\r\nc";
    files.Files["two.map"] = "d";
    // Set before the reset, because the fixture's own reset made room for one area only.
    bf.MapAreasAcross = 2;
    ResetBattlefield(bf, ui);
    AddMapFile(bf, "one.map", false, false);
    AddMapFile(bf, "two.map", false, false);
    // Taken after the reset, so that only the progress hides of the two reads are counted.
    const int hidesBefore = ui.ProgressHides;
    ReadMapFile(bf, ui, 1, TestReading());
    ReadMapFile(bf, ui, 2, TestReading());
    const Battlefield& m = bf;
    // Three fields from the first file and one from the second. An area's offset is the number of
    // fields stored before it: 0 for area 1 and 3 for area 2.
    EXPECT_EQ(m.MapFieldCount, 4);
    EXPECT_EQ(m.AreaFieldOffset[1], 0);
    EXPECT_EQ(m.AreaFieldCount[1], 3);
    EXPECT_EQ(m.AreaFieldOffset[2], 3);
    EXPECT_EQ(m.AreaFieldCount[2], 1);
    EXPECT_EQ(AreaField(bf, 1, 3), "c");
    EXPECT_EQ(AreaField(bf, 1, 4), "");  // never the next area's "d"
    EXPECT_EQ(AreaField(bf, 2, 1), "d");
    EXPECT_EQ(AreaField(bf, 2, 2), "");
    // Each read hides the progress display once.
    EXPECT_EQ(ui.ProgressHides - hidesBefore, 2);
}

// The store keeps only where each field starts in the file's text; every
// field read back is the one the line's cut gives.
TEST_F(ReaderTest, StoredFieldsReadBackAsTheLinesCutThem) {
    const std::vector<std::string> utf8Lines = {
        "terrain, 3 , 4 ,  water  ", "a,   ,b", "a, ;x,y", "a,", "  ,a", "x\ny,z", "\t5,6\t", "; only a remark",
        "a;b,c", ",,", "   ", "  ;  ", "Caf\xC3\xA9 , b", "last,line,without,end",
    };
    // Adds a Windows-1252 line in the middle, with plain lines on both sides. Its é takes one byte
    // in the file but two after conversion, so positions in the file and in the converted text
    // differ.
    const std::vector<std::string> mixedLines = [&] {
        std::vector<std::string> lines = utf8Lines;
        lines.insert(lines.begin() + 5, "Caf\xE9,\xE9t\xE9 ");
        return lines;
    }();
    // Many of them, so that fields are found from checkpoints at every kind
    // of place in a line.
    const std::vector<std::string> manyLines = [&] {
        std::vector<std::string> lines;
        for (int k = 0; k < 60; ++k) {
            // Each round leaves out the first 0 to 4 lines, so the same lines fall at different
            // field numbers. The Windows-1252 line stands at index 5 and is therefore in every
            // round.
            lines.insert(lines.end(), mixedLines.begin() + k % 5, mixedLines.end());
            // k % 9 commas before the word give as many empty fields: round 2 adds ",,end2", which
            // is three fields.
            lines.push_back(std::string(static_cast<std::size_t>(k % 9), ',') + "end" + std::to_string(k));
        }
        return lines;
    }();
    // A file that is UTF-8 throughout and one with a Windows-1252 line, each
    // with and without a byte-order mark.
    for (const auto* lines : {&utf8Lines, &mixedLines, &manyLines}) {
        for (const char* start : {"", "\xEF\xBB\xBF"}) {
            // The lists are told apart by address, only to name the failing case.
            SCOPED_TRACE(std::string(lines == &utf8Lines ? "UTF-8" : (lines == &mixedLines ? "mixed" : "many")) +
                         (*start ? " with mark" : ""));
            // The expected side never sees the mark, so a mark that slipped into the first field
            // would show up here.
            EXPECT_EQ(StoredFields(*lines, start), CutFields(*lines));
        }
    }
}

// The file of the lines, ended by CR and CR LF in turn, and what it reads as.
std::vector<std::string> ReaderTest::StoredFields(const std::vector<std::string>& lines, const std::string& start) {
    std::string contents = start;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        contents += lines[k];
        if (k + 1 < lines.size()) contents += k % 2 ? "\r" : "\r\n";
    }
    // Lives until ReadFields has returned, so the file can be found during the whole read.
    MemoryMapFiles files;
    files.Files["store.map"] = contents;
    // Earlier rounds left their file in the battlefield; it has to go so that this one is area 1
    // again.
    ResetBattlefield(bf, TestUi());
    ClearMapFiles(bf);
    return ReadFields("store.map");
}

std::vector<std::string> ReaderTest::CutFields(const std::vector<std::string>& lines) {
    std::vector<std::string> fields;
    // Converted line by line, as the reader does, so that one Windows-1252 line leaves the others
    // as they are.
    for (const std::string& line : lines) AppendLineFields(LineAsUtf8(line), fields);
    return fields;
}

// A sheet placed in several areas is read from its file once; every area
// still has all its fields, and letting one area go leaves the others theirs.
TEST_F(ReaderTest, ASheetInSeveralAreasIsReadOnce) {
    std::map<std::string, int> reads;
    // The source refers to the local counter, so it must be taken out again before this test ends.
    SetTestMapFileSource([&reads](const std::string& path) -> std::optional<std::string> {
        ++reads[path];
        return path == "same.map" ? std::string("a, b\r\nc") : std::string("d");
    });
    bf.MapAreasAcross = 3;
    ResetBattlefield(bf, ui);
    for (const char* name : {"same.map", "other.map", "same.map"}) AddMapFile(bf, name, false, false);
    for (std::int32_t a = 1; a <= 3; ++a) ReadMapFile(bf, ui, a, TestReading());
    // One read for each name, although same.map fills areas 1 and 3.
    EXPECT_EQ(reads, (std::map<std::string, int>{{"other.map", 1}, {"same.map", 1}}));
    const Battlefield& m = bf;
    // Areas 1 and 2 hold 3 + 1 fields, so area 3 starts at 4 and counts its own three fields even
    // though its file was not read again.
    EXPECT_EQ(m.AreaFieldOffset[3], 4);
    EXPECT_EQ(m.AreaFieldCount[3], 3);
    // Areas 1 and 3 come from the same file; releasing the first must not take the text from under
    // the third.
    ReleaseMapFile(bf, 1);
    EXPECT_EQ(AreaField(bf, 1, 1), "");
    EXPECT_EQ(AreaField(bf, 3, 2), "b");
    EXPECT_EQ(AreaField(bf, 3, 3), "c");
    // Still 3 + 1 + 3: releasing an area does not lower the total, so the offsets of later areas
    // stay valid.
    EXPECT_EQ(m.MapFieldCount, 7);
    // Puts back an empty source; a later test would otherwise call a function that refers to the
    // destroyed counter.
    SetTestMapFileSource({});
}

TEST_F(ReaderTest, AFileThatCannotBeReadFails) {
    AddMapFile(bf, kData + "no such file.map", false, false);
    EXPECT_THROW(ReadMapFile(bf, ui, 1, TestReading()), LoadFailure);
    // Makes the folder area 1, the number the next read asks for.
    ClearMapFiles(bf);
    AddMapFile(bf, kData, false, false);  // a folder
    EXPECT_THROW(ReadMapFile(bf, ui, 1, TestReading()), LoadFailure);
}

// ---- header checks ----

struct HeaderCase {
    const char* Header;   // the file's text
    const char* Message;  // text before the blank line; "" when the check passes
};

TEST(CheckMapHeader, EveryCheckAndItsMessage) {
    // Shared by all the cases, so a load also has to clear away what the case before it left.
    Battlefield bf = TestBattlefield();
    // Numbers are judged after rounding but quoted as written: 99.5 rounds to 100 and is refused,
    // 0.4 rounds to 0, and 99 passes. A total of up to 2500 across is accepted when the submaps
    // are smaller, as in 2500 with 15. With 200 and 200 the submap is not smaller, so the total
    // width is refused first; with 200 and 100 the total passes and the submap width is refused.
    const HeaderCase cases[] = {
        {"1.0,15,17,0,0,normal,normal,normal,normal,normal", ""},
        {"1,15,17,0,0,a,b,c,d,e", ""},
        {"1.00,15,17,0,0,a,b,c,d,e", ""},
        {"", "Not enough information to generate a map in 'Hills'."},
        {"1.0,15,17,0,0,normal,normal,normal,normal", "Not enough information to generate a map in 'Hills'."},
        {"1.1,15,17,0,0,a,b,c,d,e", "Invalid version number '1.1' in 'Hills' map."},
        {"one,15,17,0,0,a,b,c,d,e", "Invalid version number 'one' in 'Hills' map."},
        {"1.0,99.5,17,0,0,a,b,c,d,e", "Invalid map width '99.5' in 'Hills' map."},
        {"1.0,0.4,17,0,0,a,b,c,d,e", "Invalid map width '0.4' in 'Hills' map."},
        {"1.0,wide,17,0,0,a,b,c,d,e", "Invalid map width 'wide' in 'Hills' map."},
        {"1.0,99,17,0,0,a,b,c,d,e", ""},
        {"1.0,15,100,0,0,a,b,c,d,e", "Invalid map height '100' in 'Hills' map."},
        {"1.0,15,,0,0,a,b,c,d,e", "Invalid map height '' in 'Hills' map."},
        {"1.0,15,17,-1,0,a,b,c,d,e", "Invalid submaps width '-1' in 'Hills' map."},
        {"1.0,15,17,100,0,a,b,c,d,e", "Invalid submaps width '100' in 'Hills' map."},
        {"1.0,15,17,0,x,a,b,c,d,e", "Invalid submaps height 'x' in 'Hills' map."},
        {"1.0,15,17,0,99.6,a,b,c,d,e", "Invalid submaps height '99.6' in 'Hills' map."},
        // Large totals are for files that declare smaller submaps.
        {"1.0,2500,17,15,0,a,b,c,d,e", ""},
        {"1.0,2501,17,15,0,a,b,c,d,e", "Invalid map width '2501' in 'Hills' map."},
        {"1.0,200,17,0,0,a,b,c,d,e", "Invalid map width '200' in 'Hills' map."},
        {"1.0,200,17,200,0,a,b,c,d,e", "Invalid map width '200' in 'Hills' map."},
        {"1.0,200,17,100,0,a,b,c,d,e", "Invalid submaps width '100' in 'Hills' map."},
        {"1.0,15,2475,0,17,a,b,c,d,e", ""},
        {"1.0,15,2475,0,0,a,b,c,d,e", "Invalid map height '2475' in 'Hills' map."},
        // The first failing check speaks, in order.
        {"2,0,0,-1,-1,a,b,c,d,e", "Invalid version number '2' in 'Hills' map."},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.Header);
        MemoryMapFiles files;
        ScopedRecordingUserInterface ui;
        // The messages name the map without folder or extension, so this path must come out as
        // 'Hills'.
        LoadOne(bf, files, "C:\\maps\\Hills.map", c.Header);
        if (*c.Message == 0) {
            // The text after << is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(ui.Messages.empty()) << ui.Messages.front().Text;
            EXPECT_EQ(ui.Displays, 1);
        } else {
            // Stops here if there is no message, since the lines below index the first one.
            ASSERT_EQ(ui.Messages.size(), 1u);
            EXPECT_EQ(ui.Messages[0].Title, "Error");
            EXPECT_EQ(ui.Messages[0].Icon, MessageIcon::Exclamation);
            EXPECT_EQ(ui.Messages[0].Buttons, MessageButtons::Ok);
            EXPECT_EQ(ui.Messages[0].Text, std::string(c.Message) + "\r\n\r\nProcessing stopped.");
            EXPECT_EQ(ui.Displays, 0);
            // A refused map leaves no hexes, not even those of an earlier case that loaded.
            EXPECT_EQ(bf.HexCount(), 0);
        }
    }
}

TEST(CheckMapHeader, NumbersTooLargeForTheirFieldFailTheLoad) {
    Battlefield bf = TestBattlefield();
    // These exceed what the number conversions can hold, which fails the load before any limit is
    // compared. So 70000 gets the general message, while 200 in the same place gets 'Invalid map
    // width'.
    for (const char* header : {"1.0,70000,17,0,0,a,b,c,d,e", "1e39,15,17,0,0,a,b,c,d,e", "1.0,15,17,0,1e10,a,b,c,d,e"}) {
        SCOPED_TRACE(header);
        MemoryMapFiles files;
        ScopedRecordingUserInterface ui;
        LoadOne(bf, files, "Hills.map", header);
        ASSERT_EQ(ui.Messages.size(), 1u);
        EXPECT_EQ(ui.Messages[0].Text, "Unknown error while loading map(s).");
    }
}

TEST(CheckMapHeader, SizesAndTypesOfAnArea) {
    Battlefield bf = TestBattlefield();
    MemoryMapFiles files;
    ScopedRecordingUserInterface ui;
    // Fields 6 to 10 are the area's own type and then the types it accepts above, to the right,
    // below and to the left. The mixed case shows that they are stored in lower case.
    LoadOne(bf, files, "Block.map", "1.0,47,17,15,17,Snowfield,NORMAL,Dark,space,Null\r\n");
    const Battlefield& m = bf;
    EXPECT_TRUE(ui.Messages.empty());
    EXPECT_EQ(m.AreaType[1], "snowfield");
    EXPECT_EQ(m.AreaAcceptsAbove[1], "normal");
    EXPECT_EQ(m.AreaAcceptsRight[1], "dark");
    EXPECT_EQ(m.AreaAcceptsBelow[1], "space");
    EXPECT_EQ(m.AreaAcceptsLeft[1], "null");
    EXPECT_TRUE(m.ScenarioLoaded);
    EXPECT_EQ(m.TotalWidth, 47);
    EXPECT_EQ(m.SubmapWidth, 15);
    EXPECT_EQ(m.TotalHeight, 17);  // submaps as high as the total: one row of sheets
    EXPECT_EQ(m.SubmapHeight, 17);
    // A total of 47 in submaps of 15 is shown as three areas across.
    EXPECT_EQ(m.DisplayAreasAcross, 3);
    // Board colours from field 6 as written: "Snowfield" is not "snowfield".
    EXPECT_EQ(m.BackgroundColor, RGB(32, 128, 0));
}

struct NeighbourCase {
    std::string Left, Right;  // headers
    // The wording for side by side; the loop puts in the wording for one above the other.
    const char* Message;
};

TEST(CheckMapHeader, NeighboursToTheLeftAndAbove) {
    Battlefield bf = TestBattlefield();
    // A neighbour's type is matched without regard to case: this sheet accepts "Normal" on its
    // right and the next one is of type "NORMAL".
    const std::string grass = "1.0,15,17,0,0,normal,normal,Normal,normal,normal";
    const std::string loud = "1.0,15,17,0,0,NORMAL,normal,normal,normal,normal";
    const std::string snow = "1.0,15,17,0,0,snowfield,snowfield,snowfield,snowfield,snowfield";
    // Accepts null on all sides, so not even a copy of itself may be placed beside it.
    const std::string scenario = "1.0,15,17,0,0,normal,null,null,null,null";
    const NeighbourCase cases[] = {
        {grass, loud, ""},
        {grass, snow, "'Right' map may not be placed to the right of 'Left' map."},
        {snow, grass, "'Right' map may not be placed to the right of 'Left' map."},
        {scenario, scenario, "'Right' map may not be placed to the right of 'Left' map."},
    };
    for (const NeighbourCase& c : cases) {
        SCOPED_TRACE(c.Left + " | " + c.Right);
        // Each pair is laid out twice, two across and then two down. In the second layout "Left"
        // is the upper sheet.
        for (bool across : {true, false}) {
            MemoryMapFiles files;
            ScopedRecordingUserInterface ui;
            files.Files["Left.map"] = c.Left;
            files.Files["Right.map"] = c.Right;
            LoadGrid(bf, across ? 2 : 1, across ? 1 : 2, {{"Left.map"}, {"Right.map"}});
            if (*c.Message == 0) {
                EXPECT_TRUE(ui.Messages.empty());
            } else {
                std::string text = c.Message;
                if (!across) text = "'Right' map may not be placed below 'Left' map.";
                ASSERT_EQ(ui.Messages.size(), 1u);
                EXPECT_EQ(ui.Messages[0].Text, text + "\r\n\r\nProcessing stopped.");
            }
        }
    }
}

TEST(CheckMapHeader, TheLargestSheetSizesTheCells) {
    Battlefield bf = TestBattlefield();
    MemoryMapFiles files;
    ScopedRecordingUserInterface ui;
    // The first sheet is the higher one and the second the wider one, so width and height must
    // each be taken as the largest over all sheets, giving cells of 16 by 17.
    files.Files["a.map"] = SheetHeader("normal", 15, 17);
    files.Files["b.map"] = SheetHeader("normal", 16, 12);
    LoadGrid(bf, 2, 1, {{"a.map"}, {"b.map"}});
    EXPECT_EQ(bf.SubmapWidth, 16);
    EXPECT_EQ(bf.SubmapStride, 16);
    // Two cells of 16, although the first sheet is only 15 wide.
    EXPECT_EQ(bf.TotalWidth, 32);
    EXPECT_EQ(bf.SubmapHeight, 17);
    EXPECT_FALSE(bf.ScenarioLoaded);
}

TEST(CheckMapHeader, EmptyAndCommentOnlyFixtureIsRefused) {
    Battlefield bf = TestBattlefield();
    ScopedRecordingUserInterface ui;
    bf.ScenarioModified = false;
    // Opens through OpenScenario and a path with forward slashes, which must also be cut down to
    // the bare name in the message.
    OpenScenario(bf, ui, kData + "Empty.map", TestLoadSettings());
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_EQ(ui.Messages[0].Text,
              "Not enough information to generate a map in 'Empty'.\r\n\r\nProcessing stopped.");
}

}  // namespace
