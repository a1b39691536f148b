// skirmark --check against map files written for this test alone
// (tests/data/checkcommand/): for each file the exact lines the check prints
// and its status, worked out by hand from the rules of the map format. Then
// several files in one check, unreadable files, very long files, what the
// objects hold after a check, grids of sheets, and message capitals.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "CommandLine.h"
#include "ConsoleUserInterface.h"
#include "MapCheck.h"
#include "MapFormat.h"
#include "MapTestSupport.h"
#include "basMap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Ends in a slash, so that a file name can be appended as it stands. Messages name a sheet by its
// file name without folder and extension, such as 'Ridge.old' for Ridge.old.map. A file without an
// extension is named by its whole path, which is why the NoExtension case builds its text from
// this constant.
const std::string kDir = std::string(SKIRMARK_TEST_DATA) + "/checkcommand/";

// A fault in the header, or a sheet that does not fit its neighbour: the load ends there and the
// status is 2. The value is quoted as written, but judged after rounding to a whole number, halves
// going to the even one. Width '99.5' therefore counts as 100 and '0.5' as 0, and both are out of
// range.
std::string Stopped(const std::string& text) { return "Error: " + text + " Processing stopped."; }
// A fault in one record: reading goes on and the status is 1. It goes on two fields further, not
// at the next line, so one mistake may print several lines. In "terrain,16,1,water" on a sheet 15
// wide, column 16 is refused and reading resumes at "1", which is refused as a type. The next step
// of two passes over "water" and lands on the following record.
std::string Skipped(const std::string& text) { return "Error: " + text + " Hex skipped."; }
// A fault in an object's facing, name or color: the object is kept with a default in that place
// and the status is 1. Its other fields are still checked, so one object may give three lines, in
// the order facing, name, color.
std::string Defaulted(const std::string& text) { return "Error: " + text + " Default used."; }
// Printed when a number is too large for the type that holds it and when a file cannot be read;
// the load ends with status 2. Text that is no number, or is beyond a double such as '1e400', gets
// the ordinary message for its field instead. Both coordinates must be numbers before either is
// converted, so '(70000,abc)' is only a skipped hex.
const std::string kUnknown = "Error: Unknown error while loading map(s).";

// A path of its own in the temporary folder, so that runs side by side never
// share one.
std::filesystem::path TemporaryPath(const std::string& name) {
    // The given name goes last, so its extension is kept. The prefix becomes part of the sheet's
    // name in messages, so the tests that expect such a message take the name from path.stem() and
    // not from what they passed in.
    return std::filesystem::temp_directory_path() / ("skirmark_checkcommand_" + std::to_string(::getpid()) + "_" + name);
}

// Ends every line, the last one too, as the check prints them. No lines give an empty text, which
// is what a file without faults must print.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

struct CheckCase {
    // The name within kDir, with its extension. The test of several files looks up the lines by
    // this name, so a file listed twice would have its lines expected twice there.
    std::string File;
    // In the order printed and without line ends; empty where the file has no fault.
    std::vector<std::string> Lines;
    // The worst of the file's lines: 0 without any, 1 for skipped hexes and defaults, 2 once the
    // load stops. CoordOverflow.map prints a skipped hex before the unknown error and so has 2.
    int Status;
};

// Refused types and terrain features are printed in capitals, coordinates as written: '(3,abc)' is
// followed by type 'ABC'. Output is UTF-8 whatever the file's encoding, so the pound sign in
// Windows1252.map comes out as the two bytes C2 A3. A NUL byte is printed as the four characters
// \x00 and does not cut the line short, while a tab goes out as it is.
std::vector<CheckCase> FileCases() {
    // Feature and elevation of a hex are judged apart, so (1,14) in Elevations.map gives one line
    // for LAVA and one for +X. The refused elevation follows the full stop directly, as in "map.+X
    // Hex skipped." Some literals are cut in two after a hex escape: the compiler would otherwise
    // read the digit 1 after \xBF as part of the escape. One byte order mark at the start is
    // dropped, but a second one becomes part of the version text.
    return {
        // The header: field count, version, sizes, the large-total rule, line ends, encodings.
        {"HeaderEmpty.map", {Stopped("Not enough information to generate a map in 'HeaderEmpty'.")}, 2},
        {"HeaderCommentsOnly.map", {Stopped("Not enough information to generate a map in 'HeaderCommentsOnly'.")}, 2},
        {"HeaderNineFields.map", {Stopped("Not enough information to generate a map in 'HeaderNineFields'.")}, 2},
        {"HeaderTrailingComma.map", {}, 0},
        {"HeaderOneFieldPerLine.map", {}, 0},
        {"HeaderVersion11.map", {Stopped("Invalid version number '1.1' in 'HeaderVersion11' map.")}, 2},
        {"HeaderVersionWord.map", {Stopped("Invalid version number 'one' in 'HeaderVersionWord' map.")}, 2},
        {"HeaderVersionEmpty.map", {Stopped("Invalid version number '' in 'HeaderVersionEmpty' map.")}, 2},
        {"HeaderVersionHex.map", {Stopped("Invalid version number '0x1' in 'HeaderVersionHex' map.")}, 2},
        {"HeaderVersionNan.map", {Stopped("Invalid version number 'nan' in 'HeaderVersionNan' map.")}, 2},
        {"HeaderVersionInfinite.map", {Stopped("Invalid version number '1e400' in 'HeaderVersionInfinite' map.")}, 2},
        {"HeaderVersionNearOne.map", {Stopped("Invalid version number '1.0000001' in 'HeaderVersionNearOne' map.")}, 2},
        {"HeaderVersionSingle.map", {}, 0},
        {"HeaderVersionHuge.map", {kUnknown}, 2},
        {"HeaderNumberForms.map", {}, 0},
        {"HeaderWidthWord.map", {Stopped("Invalid map width 'abc' in 'HeaderWidthWord' map.")}, 2},
        {"HeaderWidthRoundsUp.map", {Stopped("Invalid map width '99.5' in 'HeaderWidthRoundsUp' map.")}, 2},
        {"HeaderWidthRoundsDown.map", {Stopped("Invalid map width '0.5' in 'HeaderWidthRoundsDown' map.")}, 2},
        {"HeaderWidthHalfEven.map",
         {
             Skipped("Invalid coordinates '(3,1)' in 'HeaderWidthHalfEven' map."),
             Skipped("Invalid type '1' in 'HeaderWidthHalfEven' map."),
             Skipped("Invalid coordinates '(1,5)' in 'HeaderWidthHalfEven' map."),
             Skipped("Invalid type '5' in 'HeaderWidthHalfEven' map.")
         },
         1},
        {"HeaderWidthExponent.map", {Stopped("Invalid map width '1e2' in 'HeaderWidthExponent' map.")}, 2},
        {"HeaderWidthSpaced.map", {Stopped("Invalid map width '1 5' in 'HeaderWidthSpaced' map.")}, 2},
        {"HeaderWidthHexDigits.map", {Stopped("Invalid map width '0x10' in 'HeaderWidthHexDigits' map.")}, 2},
        {"HeaderWidthOverflow.map", {kUnknown}, 2},
        {"HeaderWidthLargest16.map", {Stopped("Invalid map width '32767.4' in 'HeaderWidthLargest16' map.")}, 2},
        {"HeaderWidthHundred.map", {Stopped("Invalid map width '100' in 'HeaderWidthHundred' map.")}, 2},
        {"HeaderWidthSubmapWord.map", {Stopped("Invalid map width '150' in 'HeaderWidthSubmapWord' map.")}, 2},
        {"HeaderWidthMendLimit.map", {Stopped("Invalid map width '2501' in 'HeaderWidthMendLimit' map.")}, 2},
        {"HeaderWideSubmap.map", {Stopped("Invalid submaps width '2499' in 'HeaderWideSubmap' map.")}, 2},
        {"HeaderWideBlock.map",
         {
             Skipped("Invalid coordinates '(2501,2)' in 'HeaderWideBlock' map."),
             Skipped("Invalid type '2' in 'HeaderWideBlock' map.")
         },
         1},
        {"HeaderHeightBad.map", {Stopped("Invalid map height '0.4' in 'HeaderHeightBad' map.")}, 2},
        {"HeaderTallBlock.map",
         {
             Skipped("Invalid coordinates '(15,201)' in 'HeaderTallBlock' map."),
             Skipped("Invalid type '201' in 'HeaderTallBlock' map.")
         },
         1},
        {"HeaderHeightNoSubmap.map", {Stopped("Invalid map height '200' in 'HeaderHeightNoSubmap' map.")}, 2},
        {"HeaderSubmapsWidth.map", {Stopped("Invalid submaps width '99.5' in 'HeaderSubmapsWidth' map.")}, 2},
        {"HeaderSubmapsWidthNegative.map", {Stopped("Invalid submaps width '-1' in 'HeaderSubmapsWidthNegative' map.")}, 2},
        {"HeaderSubmapsHeight.map", {Stopped("Invalid submaps height 'x' in 'HeaderSubmapsHeight' map.")}, 2},
        {"HeaderSubmapsOverflow.map", {kUnknown}, 2},
        {"HeaderBom.map",
         {
             Skipped("Invalid terrain feature 'LAVA' for coordinates '(1,1)' in 'HeaderBom' map.")
         },
         1},
        {"HeaderBomTwice.map", {Stopped("Invalid version number '\xEF\xBB\xBF" "1.0' in 'HeaderBomTwice' map.")}, 2},
        {"HeaderLfComments.map", {Stopped("Not enough information to generate a map in 'HeaderLfComments'.")}, 2},
        {"HeaderLfCommas.map",
         {
             Skipped("Invalid type '1' in 'HeaderLfCommas' map."),
             Skipped("Invalid type 'WATER ' in 'HeaderLfCommas' map.")
         },
         1},
        {"HeaderCp1252.map", {Stopped("Invalid version number '\xC3\xA9" "1.0' in 'HeaderCp1252' map.")}, 2},
        {"Ridge.old.map", {Stopped("Invalid version number '2' in 'Ridge.old' map.")}, 2},
        // Records: keywords, coordinates, terrain features, elevations, objects.
        {"TypeChain.map",
         {
             Skipped("Invalid type 'XYZ' in 'TypeChain' map."),
             Skipped("Invalid type '2' in 'TypeChain' map.")
         },
         1},
        {"TypeLastField.map", {Skipped("Invalid type 'HILL' in 'TypeLastField' map.")}, 1},
        {"TypeEmptyFields.map",
         {
             Skipped("Invalid type '' in 'TypeEmptyFields' map."),
             Skipped("Invalid type '' in 'TypeEmptyFields' map.")
         },
         1},
        {"OddCase.map", {}, 0},
        {"CoordLetter.map",
         {
             Skipped("Invalid coordinates '(a,2)' in 'CoordLetter' map."),
             Skipped("Invalid type '2' in 'CoordLetter' map."),
             Skipped("Invalid coordinates '(3,abc)' in 'CoordLetter' map."),
             Skipped("Invalid type 'ABC' in 'CoordLetter' map.")
         },
         1},
        {"CoordZero.map",
         {
             Skipped("Invalid coordinates '(0,5)' in 'CoordZero' map."),
             Skipped("Invalid type '5' in 'CoordZero' map."),
             Skipped("Invalid coordinates '(-0,5)' in 'CoordZero' map."),
             Skipped("Invalid type '5' in 'CoordZero' map."),
             Skipped("Invalid coordinates '(0.5,1)' in 'CoordZero' map."),
             Skipped("Invalid type '1' in 'CoordZero' map.")
         },
         1},
        {"CoordObjectNegative.map",
         {
             Skipped("Invalid coordinates '(-1,3)' in 'CoordObjectNegative' map."),
             Skipped("Invalid type '3' in 'CoordObjectNegative' map."),
             Skipped("Invalid type 'SCOUT' in 'CoordObjectNegative' map."),
             Skipped("Invalid type '255' in 'CoordObjectNegative' map.")
         },
         1},
        {"CoordRounding.map",
         {
             Skipped("Invalid terrain feature 'LAVA' for coordinates '(2,2)' in 'CoordRounding' map."),
             Skipped("Invalid terrain feature 'LAVA' for coordinates '(4,4)' in 'CoordRounding' map."),
             Skipped("Invalid coordinates '(15.5,1)' in 'CoordRounding' map."),
             Skipped("Invalid type '1' in 'CoordRounding' map."),
             Skipped("Invalid terrain feature 'LAVA' for coordinates '(6,7)' in 'CoordRounding' map.")
         },
         1},
        {"CoordBeyond.map",
         {
             Skipped("Invalid coordinates '(16,1)' in 'CoordBeyond' map."),
             Skipped("Invalid type '1' in 'CoordBeyond' map."),
             Skipped("Invalid coordinates '(1,18)' in 'CoordBeyond' map."),
             Skipped("Invalid type '18' in 'CoordBeyond' map.")
         },
         1},
        {"CoordOverflow.map",
         {
             Skipped("Invalid terrain feature 'LAVA' for coordinates '(1,1)' in 'CoordOverflow' map."),
             kUnknown
         },
         2},
        {"CoordOverflowWithWord.map",
         {
             Skipped("Invalid coordinates '(70000,abc)' in 'CoordOverflowWithWord' map."),
             Skipped("Invalid type 'ABC' in 'CoordOverflowWithWord' map."),
             Skipped("Invalid coordinates '(1e400,1)' in 'CoordOverflowWithWord' map."),
             Skipped("Invalid type '1' in 'CoordOverflowWithWord' map."),
             Skipped("Invalid coordinates '(32767,1)' in 'CoordOverflowWithWord' map."),
             Skipped("Invalid type '1' in 'CoordOverflowWithWord' map.")
         },
         1},
        {"TerrainAllKeywords.map", {}, 0},
        {"TerrainBadTags.map",
         {
             Skipped("Invalid terrain feature 'ROAD12' for coordinates '(3,1)' in 'TerrainBadTags' map."),
             Skipped("Invalid terrain feature 'CREEK0' for coordinates '(3,2)' in 'TerrainBadTags' map."),
             Skipped("Invalid terrain feature 'CREEK1234567' for coordinates '(3,3)' in 'TerrainBadTags' map."),
             Skipped("Invalid terrain feature 'ARROW26RED1' for coordinates '(3,4)' in 'TerrainBadTags' map."),
             Skipped("Invalid terrain feature 'ATMOSPHERE7' for coordinates '(3,5)' in 'TerrainBadTags' map."),
             Skipped("Invalid terrain feature 'ROAD41' for coordinates '(3,6)' in 'TerrainBadTags' map."),
             Skipped("Invalid terrain feature 'CREEK' for coordinates '(3,7)' in 'TerrainBadTags' map."),
             Skipped("Invalid terrain feature 'ARROW13RED1' for coordinates '(3,8)' in 'TerrainBadTags' map."),
             Skipped("Invalid terrain feature 'ARROW12RED7' for coordinates '(3,9)' in 'TerrainBadTags' map."),
             Skipped("Invalid terrain feature 'ARROW12GREEN3' for coordinates '(3,10)' in 'TerrainBadTags' map."),
             Skipped("Invalid terrain feature 'ATMOSPHERE' for coordinates '(3,11)' in 'TerrainBadTags' map."),
             Skipped("Invalid terrain feature 'WATERFALL' for coordinates '(3,12)' in 'TerrainBadTags' map."),
             Skipped("Invalid terrain feature 'CREEK 14' for coordinates '(3,13)' in 'TerrainBadTags' map."),
             Skipped("Invalid terrain feature 'ROADS' for coordinates '(3,14)' in 'TerrainBadTags' map."),
             Skipped("Invalid terrain feature 'CREEK41' for coordinates '(3,15)' in 'TerrainBadTags' map."),
             Skipped("Invalid terrain feature 'ROAD' for coordinates '(3,16)' in 'TerrainBadTags' map."),
             Skipped("Invalid terrain feature 'ARROWRED3' for coordinates '(3,17)' in 'TerrainBadTags' map."),
             Skipped("Invalid terrain feature 'ATMOSPHERECORES' for coordinates '(4,1)' in 'TerrainBadTags' map.")
         },
         1},
        {"Elevations.map",
         {
             Skipped("Invalid elevation for coordinates '(1,3)' in 'Elevations' map.+10"),
             Skipped("Invalid elevation for coordinates '(1,4)' in 'Elevations' map.++1"),
             Skipped("Invalid elevation for coordinates '(1,5)' in 'Elevations' map.+A"),
             Skipped("Invalid terrain feature '5' for coordinates '(1,6)' in 'Elevations' map."),
             Skipped("Invalid elevation for coordinates '(1,7)' in 'Elevations' map.+1-2"),
             Skipped("Invalid terrain feature 'WATER-1' for coordinates '(1,8)' in 'Elevations' map."),
             Skipped("Invalid elevation for coordinates '(1,9)' in 'Elevations' map.-"),
             Skipped("Invalid elevation for coordinates '(1,10)' in 'Elevations' map.+"),
             Skipped("Invalid elevation for coordinates '(1,13)' in 'Elevations' map.+01"),
             Skipped("Invalid terrain feature 'LAVA' for coordinates '(1,14)' in 'Elevations' map."),
             Skipped("Invalid elevation for coordinates '(1,14)' in 'Elevations' map.+X"),
             Skipped("Invalid elevation for coordinates '(2,4)' in 'Elevations' map.+X")
         },
         1},
        {"ObjectFaults.map",
         {
             Defaulted("Invalid facing '7' for object at coordinates '(1,1)' in 'ObjectFaults' map."),
             Defaulted("Invalid facing '-1' for object at coordinates '(1,2)' in 'ObjectFaults' map."),
             Defaulted("Invalid facing 'x' for object at coordinates '(1,4)' in 'ObjectFaults' map."),
             Defaulted("Invalid facing '6.6' for object at coordinates '(1,6)' in 'ObjectFaults' map."),
             Defaulted("No name supplied for object at coordinates '(2,1)' in 'ObjectFaults' map."),
             Defaulted("Invalid color '16777216' for object at coordinates '(2,3)' in 'ObjectFaults' map."),
             Defaulted("Invalid color '-1' for object at coordinates '(2,4)' in 'ObjectFaults' map."),
             Defaulted("Invalid color '0x10' for object at coordinates '(2,6)' in 'ObjectFaults' map."),
             Defaulted("Invalid color '16777215.5' for object at coordinates '(2,7)' in 'ObjectFaults' map."),
             Defaulted("Invalid color '' for object at coordinates '(2,10)' in 'ObjectFaults' map.")
         },
         1},
        {"ObjectAllFaults.map",
         {
             Defaulted("Invalid facing '9' for object at coordinates '(2,2)' in 'ObjectAllFaults' map."),
             Defaulted("No name supplied for object at coordinates '(2,2)' in 'ObjectAllFaults' map."),
             Defaulted("Invalid color 'abc' for object at coordinates '(2,2)' in 'ObjectAllFaults' map.")
         },
         1},
        {"ObjectCutShort.map",
         {
             Defaulted("Invalid facing '' for object at coordinates '(4,5)' in 'ObjectCutShort' map."),
             Defaulted("No name supplied for object at coordinates '(4,5)' in 'ObjectCutShort' map."),
             Defaulted("Invalid color '' for object at coordinates '(4,5)' in 'ObjectCutShort' map.")
         },
         1},
        {"ObjectColourOverflow.map",
         {
             Defaulted("Invalid facing '9' for object at coordinates '(1,1)' in 'ObjectColourOverflow' map."),
             Defaulted("No name supplied for object at coordinates '(1,1)' in 'ObjectColourOverflow' map."),
             kUnknown
         },
         2},
        {"ObjectFacingOverflow.map", {kUnknown}, 2},
        {"TerrainCutShort.map", {}, 0},
        {"TerrainCutShortCoords.map", {Skipped("Invalid coordinates '(5,)' in 'TerrainCutShortCoords' map.")}, 1},
        {"KeywordAtEnd.map", {Skipped("Invalid coordinates '(,)' in 'KeywordAtEnd' map.")}, 1},
        {"TrailingComma.map",
         {
             Skipped("Invalid type '' in 'TrailingComma' map."),
             Skipped("Invalid type '2' in 'TrailingComma' map."),
             Skipped("Invalid type 'WATER' in 'TrailingComma' map.")
         },
         1},
        {"SplitLines.map", {}, 0},
        {"SplitTrailingCommas.map",
         {
             Skipped("Invalid coordinates '(,3)' in 'SplitTrailingCommas' map."),
             Skipped("Invalid type '3' in 'SplitTrailingCommas' map."),
             Skipped("Invalid type '4' in 'SplitTrailingCommas' map."),
             Skipped("Invalid type 'WATER' in 'SplitTrailingCommas' map.")
         },
         1},
        {"SemicolonInField.map", {Skipped("Invalid type 'WATER' in 'SemicolonInField' map.")}, 1},
        {"Tabs.map",
         {
             Skipped("Invalid type '\tTERRAIN' in 'Tabs' map."),
             Skipped("Invalid type '1' in 'Tabs' map."),
             Skipped("Invalid terrain feature 'WATER\t' for coordinates '(2,3)' in 'Tabs' map.")
         },
         1},
        {"CarriageReturns.map",
         {
             Skipped("Invalid terrain feature 'LAVA' for coordinates '(2,2)' in 'CarriageReturns' map.")
         },
         1},
        {"StrayLineFeed.map",
         {
             Skipped("Invalid terrain feature 'WA TER' for coordinates '(1,1)' in 'StrayLineFeed' map."),
             Skipped("Invalid terrain feature ' WATER ' for coordinates '(2,2)' in 'StrayLineFeed' map.")
         },
         1},
        {"Windows1252.map",
         {
             Defaulted("Invalid color '\xC2\xA3' for object at coordinates '(1,1)' in 'Windows1252' map."),
             Defaulted("Invalid color '\xE2\x82\xAC' for object at coordinates '(2,2)' in 'Windows1252' map."),
             Defaulted("Invalid color '\xC3\xA2\xE2\x80\x9A\xC2\xAC' for object at coordinates '(3,3)' in 'Windows1252' map.")
         },
         1},
        {"Submaps.map",
         {
             Skipped("Invalid coordinates '(32,1)' in 'Submaps' map."),
             Skipped("Invalid type '1' in 'Submaps' map.")
         },
         1},
        {"Scenario.scn",
         {
             Skipped("Invalid coordinates '(1,35)' in 'Scenario' map."),
             Skipped("Invalid type '35' in 'Scenario' map.")
         },
         1},
        {"Battle.SCN", {}, 0},
        {"Upper.MAP",
         {
             Skipped("Invalid terrain feature 'MARSH' for coordinates '(1,1)' in 'Upper' map.")
         },
         1},
        {"NonAsciiUpper.map",
         {
             Skipped("Invalid terrain feature 'LAV\xC3\x89' for coordinates '(1,1)' in 'NonAsciiUpper' map.")
         },
         1},
        // Number forms in facings and colours, numbers too large, more text forms.
        {"FacingForms.map",
         {
             Defaulted("Invalid facing '1e' for object at coordinates '(1,13)' in 'FacingForms' map."),
             Defaulted("Invalid facing 'e1' for object at coordinates '(1,14)' in 'FacingForms' map."),
             Defaulted("Invalid facing '+-1' for object at coordinates '(1,15)' in 'FacingForms' map."),
             Defaulted("Invalid facing '3.0.0' for object at coordinates '(1,16)' in 'FacingForms' map."),
             Defaulted("Invalid facing '\xEF\xBC\x93' for object at coordinates '(1,17)' in 'FacingForms' map."),
             Defaulted("Invalid facing '0x3' for object at coordinates '(2,1)' in 'FacingForms' map."),
             Defaulted("Invalid facing '3d0' for object at coordinates '(2,2)' in 'FacingForms' map."),
             Defaulted("Invalid facing 'nan' for object at coordinates '(2,3)' in 'FacingForms' map."),
             Defaulted("Invalid facing 'inf' for object at coordinates '(2,4)' in 'FacingForms' map."),
             Defaulted("Invalid facing 'infinity' for object at coordinates '(2,5)' in 'FacingForms' map."),
             Defaulted("Invalid facing '\\x0B3' for object at coordinates '(2,6)' in 'FacingForms' map."),
             Defaulted("Invalid facing '\xD9\xA3' for object at coordinates '(2,7)' in 'FacingForms' map."),
             Defaulted("Invalid facing '3 3' for object at coordinates '(2,8)' in 'FacingForms' map."),
             Defaulted("Invalid facing '.' for object at coordinates '(2,9)' in 'FacingForms' map."),
             Defaulted("Invalid facing '+' for object at coordinates '(2,10)' in 'FacingForms' map."),
             Defaulted("Invalid facing '-' for object at coordinates '(2,11)' in 'FacingForms' map."),
             Defaulted("Invalid facing '1e2' for object at coordinates '(2,12)' in 'FacingForms' map."),
             Defaulted("Invalid facing '1e99999999999' for object at coordinates '(2,13)' in 'FacingForms' map."),
             Defaulted("Invalid facing '1"s + std::string(400, '0') + "' for object at coordinates '(2,14)' in 'FacingForms' map."),
             Defaulted("Invalid facing '--3' for object at coordinates '(2,15)' in 'FacingForms' map."),
             Defaulted("Invalid facing '3-' for object at coordinates '(2,16)' in 'FacingForms' map."),
             Defaulted("Invalid facing '3e+' for object at coordinates '(2,17)' in 'FacingForms' map."),
             Defaulted("Invalid facing '-7' for object at coordinates '(3,1)' in 'FacingForms' map.")
         },
         1},
        {"ColourForms.map",
         {
             Defaulted("Invalid color '&HFF' for object at coordinates '(1,10)' in 'ColourForms' map."),
             Defaulted("Invalid color '2147483647' for object at coordinates '(1,11)' in 'ColourForms' map."),
             Defaulted("Invalid color '-2147483648' for object at coordinates '(1,12)' in 'ColourForms' map."),
             Defaulted("Invalid color '1e7x' for object at coordinates '(1,13)' in 'ColourForms' map."),
             Defaulted("Invalid color '#FFFFFF' for object at coordinates '(1,14)' in 'ColourForms' map."),
             Skipped("Invalid type '215' in 'ColourForms' map.")
         },
         1},
        {"ColourSigned32.map",
         {
             Defaulted("Invalid color '-1' for object at coordinates '(1,1)' in 'ColourSigned32' map."),
             kUnknown
         },
         2},
        {"FacingHuge.map", {kUnknown}, 2},
        {"CoordHugeY.map", {kUnknown}, 2},
        {"VersionTiny.map", {Stopped("Invalid version number '1e-50' in 'VersionTiny' map.")}, 2},
        {"VersionLargestSingle.map", {Stopped("Invalid version number '3.4028235e38' in 'VersionLargestSingle' map.")}, 2},
        {"VersionBeyondSingle.map", {kUnknown}, 2},
        {"VersionForms.map", {}, 0},
        {"BomOnly.map", {Stopped("Not enough information to generate a map in 'BomOnly'.")}, 2},
        {"BomWindows1252.map",
         {
             Defaulted("Invalid color '\xC2\xA3' for object at coordinates '(1,1)' in 'BomWindows1252' map.")
         },
         1},
        {"NoFinalLineEnd.map",
         {
             Skipped("Invalid terrain feature 'LAVA' for coordinates '(2,2)' in 'NoFinalLineEnd' map.")
         },
         1},
        {"NulByte.map",
         {
             Skipped("Invalid terrain feature 'WA\\x00TER' for coordinates '(1,1)' in 'NulByte' map.")
         },
         1},
        {"MoreElevations.map",
         {
             Skipped("Invalid terrain feature 'WATER-' for coordinates '(1,1)' in 'MoreElevations' map."),
             Skipped("Invalid terrain feature '-' for coordinates '(1,2)' in 'MoreElevations' map."),
             Skipped("Invalid terrain feature 'WATER ' for coordinates '(1,3)' in 'MoreElevations' map."),
             Skipped("Invalid elevation for coordinates '(1,4)' in 'MoreElevations' map.-10"),
             Skipped("Invalid elevation for coordinates '(1,5)' in 'MoreElevations' map.-A"),
             Skipped("Invalid terrain feature 'TERRAINS' for coordinates '(1,6)' in 'MoreElevations' map.")
         },
         1},
        {"ObjectDefaults.map",
         {
             Defaulted("No name supplied for object at coordinates '(1,1)' in 'ObjectDefaults' map."),
             Skipped("Invalid type 'OBJECTS' in 'ObjectDefaults' map.")
         },
         1},
        {"NoExtension", {Stopped("Invalid version number 'x' in '" + kDir + "NoExtension' map.")}, 2},
    };
}

TEST(CheckConformance, EachFileGivesExactlyItsLinesAndStatus) {
    // One battlefield serves the whole table, so anything left over from one file would show up in
    // the lines of the next.
    Battlefield bf = TestBattlefield();
    for (const CheckCase& c : FileCases()) {
        SCOPED_TRACE(c.File);
        std::ostringstream out;
        EXPECT_EQ(CheckMapFiles(bf, {kDir + c.File}, out, TestLoadSettings()), c.Status);
        // Compared as one text, so an additional, missing or misplaced line fails, also for files
        // that must print nothing.
        EXPECT_EQ(out.str(), Joined(c.Lines));
    }
}

TEST(CheckConformance, SeveralFilesAreLoadedAloneAndTheWorstStatusCounts) {
    Battlefield bf = TestBattlefield();
    // Where the statuses differ, the worst file stands first or in the middle, so taking the
    // status of the last file would be caught. Adding them up would be caught as well: 2 and 1
    // must give 2.
    const struct {
        std::vector<std::string> Files;
        int Status;
    } cases[] = {
        {{"OddCase.map", "Battle.SCN"}, 0},
        {{"OddCase.map", "TypeChain.map", "Battle.SCN"}, 1},
        {{"TypeChain.map", "HeaderEmpty.map", "OddCase.map"}, 2},
        {{"HeaderEmpty.map", "TypeChain.map"}, 2},
        {{"CoordOverflow.map", "Upper.MAP"}, 2},
    };
    for (const auto& c : cases) {
        std::string expected;
        std::vector<std::string> paths;
        for (const std::string& file : c.Files) {
            paths.push_back(kDir + file);
            // A file must print here just what it prints alone, in the order given and with
            // nothing in between. HeaderEmpty.map ahead of TypeChain.map shows that a load that
            // stops does not keep the next file from being checked. The table is built anew by
            // this call and lives until the loop ends.
            for (const CheckCase& single : FileCases()) {
                if (single.File == file) expected += Joined(single.Lines);
            }
        }
        SCOPED_TRACE(expected);
        std::ostringstream out;
        EXPECT_EQ(CheckMapFiles(bf, paths, out, TestLoadSettings()), c.Status);
        EXPECT_EQ(out.str(), expected);
    }

    // Nothing of one file stays for the next: a scenario with a declared
    // block, then a sheet with one object.
    std::ostringstream out;
    // The order matters: the scenario comes first, so that its declared block and its scenario
    // mark would still be there if the sheet after it were loaded on top.
    CheckMapFiles(bf, {kDir + "Scenario.scn", kDir + "OddCase.map"}, out, TestLoadSettings());
    // The battlefield holds the last file alone: the one object and the width of 15 belong to
    // OddCase.map.
    EXPECT_EQ(bf.ObjectCount, 1);
    EXPECT_EQ(bf.TotalWidth, 15);
    EXPECT_FALSE(bf.ScenarioLoaded);
}

TEST(CheckConformance, FilesThatCannotBeReadFailTheLoad) {
    Battlefield bf = TestBattlefield();
    // The name ends in .map like that of a sheet, so that being a folder is what makes it
    // unreadable and not its extension.
    const std::filesystem::path folder = TemporaryPath("folder.map");
    std::filesystem::create_directories(folder);
    for (const std::string& path : {kDir + "Missing.map", folder.string(), std::string()}) {
        SCOPED_TRACE(path);
        std::ostringstream out;
        EXPECT_EQ(CheckMapFiles(bf, {path}, out, TestLoadSettings()), 2);
        // The unknown error does not name the file, so the same line is expected for each of the
        // three paths.
        EXPECT_EQ(out.str(), kUnknown + "\n");
        // A failed load leaves no hexes, neither of its own nor of a load before it.
        EXPECT_EQ(bf.HexCount(), 0);
    }
    // This removes a folder only while it is empty. The checks above are EXPECT and not ASSERT, so
    // a failed one does not end the test before the folder is gone.
    std::filesystem::remove(folder);
}

// A file name that is not valid UTF-8 (from an older Latin-1 system) still
// names its file when given on the command line, and the message names it.
TEST(CheckConformance, CommandLineNamesOutsideUtf8StillNameTheirFile) {
    Battlefield bf = TestBattlefield();
    // The byte E9 is a whole letter in Latin-1, but in UTF-8 it only begins a longer sequence. The
    // file system has to accept such a name for this test to run.
    const std::string name = "caf\xE9";
    const std::filesystem::path path = TemporaryPath(name + ".map");
    {
        // The inner block ends the stream's life, so the text is on disk before the check opens
        // the file.
        std::ofstream out(path, std::ios::binary);
        // Three fields where a header needs ten. The complaint about too little information can
        // come only after the file was found and read; a name damaged on the way would give the
        // unknown error instead.
        out << "1.0,15,17\r\n";
    }
    const std::string bytes = path.string();
    // An argv holds pointers to writable characters ended by a zero, so the bytes are copied and
    // the zero is added by hand. The vector has to outlive the call that reads argv.
    std::vector<char> argument(bytes.begin(), bytes.end());
    argument.push_back('\0');
    char program[] = "skirmark";
    char* argv[] = {program, argument.data()};
    // A QString holds UTF-16, and plain UTF-8 decoding would turn the stray byte into a
    // replacement character from which the name cannot be rebuilt. DecodeArguments has to keep the
    // byte in a form that ArgumentBytes can turn back, so the two can only be changed together.
    const QStringList arguments = DecodeArguments(2, argv);
    // ASSERT, since the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(arguments.size(), 2);
    EXPECT_EQ(ArgumentBytes(arguments[1]), bytes);
    EXPECT_EQ(ArgumentBytes(arguments[0]), "skirmark");

    std::ostringstream out;
    EXPECT_EQ(CheckMapFiles(bf, {ArgumentBytes(arguments[1])}, out, TestLoadSettings()), 2);
    // The name goes into the message with its bytes unchanged: the E9 is neither replaced nor
    // turned into UTF-8, unlike text read from inside a map file.
    EXPECT_EQ(out.str(), "Error: Not enough information to generate a map in '" + path.stem().string() + "'. Processing stopped.\n");
    std::filesystem::remove(path);
}

TEST(CheckConformance, FilesWithMoreThanSixteenBitsOfFields) {
    Battlefield bf = TestBattlefield();
    // 9000 records of four fields each, the last one faulty.
    std::string contents = "1.0,15,17,0,0,normal,normal,normal,normal,normal\r\n";
    // Columns run from 1 to 15 over and over, so they stay inside the sheet, and the same hexes
    // are given a "+0" hundreds of times without complaint.
    for (int k = 0; k < 9000; ++k) contents += "terrain," + std::to_string(k % 15 + 1) + ",1,+0\r\n";
    // The header and the 9000 records fill 10 + 36000 fields, so this record starts at field
    // 36011, beyond the 32767 of a signed 16-bit counter. Its message shows that reading got this
    // far and still kept its place within the records.
    contents += "terrain,3,3,lava\r\n";
    const std::filesystem::path path = TemporaryPath("Long.map");
    {
        // Binary, so that the line ends reach the disk as written; the block closes the file
        // before the check reads it.
        std::ofstream file(path, std::ios::binary);
        file << contents;
    }
    std::ostringstream out;
    EXPECT_EQ(CheckMapFiles(bf, {path.string()}, out, TestLoadSettings()), 1);
    EXPECT_EQ(out.str(), Skipped("Invalid terrain feature 'LAVA' for coordinates '(3,3)' in '" +
                                 path.stem().string() + "' map.") + "\n");
    // 9001 records of four fields and the ten of the header make 36014.
    EXPECT_EQ(bf.MapFieldCount, 10 + 9001 * 4);
    std::filesystem::remove(path);
}

TEST(CheckConformance, ObjectsHoldTheirDefaultsAfterTheCheck) {
    Battlefield bf = TestBattlefield();
    // What an object must hold once its faults have been reported. Without a name it is called by
    // its number, "Object 1"; a refused or missing facing becomes 0 and a refused or missing color
    // 16777215. ObjectCutShort.map shows these together for an object whose record ends after its
    // coordinates, where the image set is "unknown" and the text empty.
    struct Expected {
        std::string Name;
        int Facing;
        std::string ImageSet;
        std::uint32_t Color;
        std::string Text;
    };
    const struct {
        std::string File;
        std::vector<Expected> Objects;
    } cases[] = {
        {"ObjectDefaults.map",
         {{"Object 1", 0, "unknown", 255, ""},
          {"Box", 0, "unknown", 0, ""},
          {"Pt", 3, "vanguards1", 0, ""},
          {"Last", 0, "vraxen", 255, ""}}},
        {"ObjectAllFaults.map", {{"Object 1", 0, "vraxen", 16777215, "t"}}},
        {"ObjectCutShort.map", {{"Object 1", 0, "unknown", 16777215, ""}}},
        {"SemicolonInField.map", {{"Scout", 0, "unknown", 2, "2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        std::ostringstream out;
        CheckMapFiles(bf, {kDir + c.File}, out, TestLoadSettings());
        const Battlefield& m = bf;
        // ASSERT, since the loop below indexes one object for each expected entry.
        ASSERT_EQ(m.ObjectCount, static_cast<std::int32_t>(c.Objects.size()));
        for (std::size_t k = 0; k < c.Objects.size(); ++k) {
            // Objects are numbered from 1, while the expected entries start at 0.
            const clsMapObject& object = m.Objects[k + 1];
            EXPECT_EQ(object.Name, c.Objects[k].Name);
            EXPECT_EQ(object.Facing, c.Objects[k].Facing);
            EXPECT_EQ(object.ImageSet, c.Objects[k].ImageSet);
            EXPECT_EQ(object.Color, c.Objects[k].Color);
            EXPECT_EQ(object.Text, c.Objects[k].Text);
        }
    }

    // The facings and colours of the number forms.
    std::ostringstream out;
    CheckMapFiles(bf, {kDir + "ObjectFaults.map"}, out, TestLoadSettings());
    const Battlefield& m = bf;
    ASSERT_EQ(m.ObjectCount, 18);
    // In the order of the file. The refused facings '7', '-1', 'x' and '6.6' stand here as 0; 6 is
    // accepted, but 6.6 rounds to 7 and is not.
    const int facings[] = {0, 0, 2, 0, 6, 0, 0, 3, 0, 3, 3, 3, 3, 3, 3, 3, 3, 0};
    // The five refused colors, '16777216', '-1', '0x10', '16777215.5' and the empty one, stand
    // here as 16777215. That is also the largest value accepted: 16777215.5 rounds to 16777216,
    // one too many, while 16777214 is kept as given.
    const std::uint32_t colors[] = {255,      255,      255,      255,      255, 255,      255,     255,      255,
                                    16777215, 16777215, 1000,     16777215, 16777215, 16777214, 0,   16777215, 255};
    for (int k = 0; k < 18; ++k) {
        SCOPED_TRACE(m.Objects[k + 1].Name);
        EXPECT_EQ(m.Objects[k + 1].Facing, facings[k]);
        EXPECT_EQ(m.Objects[k + 1].Color, colors[k]);
    }
    EXPECT_EQ(m.Objects[9].ImageSet, "unknown");
    // The object keeps the two characters backslash and n as they are in the file; loading does
    // not make a line break of them. The capital N further down is kept in the same way.
    EXPECT_EQ(m.Objects[17].Text, "two\\nlines");
    EXPECT_EQ(m.Objects[18].ImageSet, "vanguards3");
    EXPECT_EQ(m.Objects[18].Text, "a\\nb\\N");
}

// Loads a grid of sheets from memory with the console's interface and gives
// the lines printed and the check's status of them.
std::pair<std::string, int> CheckGrid(Battlefield& bf, int across, int down, const std::vector<std::pair<std::string, std::string>>& sheets,
                                      const std::vector<GridArea>& turns = {}) {
    // The sheets are held here by path and are not passed to LoadGrid, which gets only the areas.
    // The object therefore has to exist until the load is over.
    MemoryMapFiles files;
    std::vector<GridArea> areas;
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        // The name becomes both the path and the sheet's name in messages. Within one case the
        // names must differ, since a second sheet of the same name would replace the text of the
        // first.
        const std::string path = "/grid/" + sheets[k].first + ".map";
        files.Files[path] = sheets[k].second;
        GridArea area{path};
        // Turns are matched to sheets by position, and only their flags are taken, not their path.
        // A list that is shorter or empty leaves the remaining sheets unturned.
        if (k < turns.size()) {
            area.Flip = turns[k].Flip;
            area.Mirror = turns[k].Mirror;
        }
        areas.push_back(area);
    }
    std::ostringstream out;
    ConsoleUserInterface console(out);
    // The console prints into out and also keeps its messages, which the status below is worked
    // out from.
    SetTestUi(&console);
    LoadGrid(bf, across, down, areas);
    // The console is a local object, so the pointer to it has to be withdrawn before this function
    // returns; a later test would otherwise write to an object that is gone.
    SetTestUi(nullptr);
    int status = CheckClean;
    // The status comes from the wording of the messages, not from LoadGrid, and the highest one
    // counts. Without a message it stays at CheckClean.
    for (const ShownMessage& message : console.Messages()) status = std::max(status, CheckStatusOfMessage(message.Text));
    return {out.str(), status};
}

TEST(CheckConformance, GridsCheckNeighboursAndKeepRecordsInTheirOwnSheet) {
    Battlefield bf = TestBattlefield();
    const std::string normal = SheetHeader();
    // A sheet's sixth field is its own board type and its tenth the type it accepts on its left.
    // Neighbours must accept each other: 'Right' is a normal board and suits 'Left', but asks for
    // dark on its left and is refused. 'R' passes although its other sides read a, b and c, as
    // only the side that touches 'L' is compared, and "NORMAL" matches "Normal" because case does
    // not count here.
    const struct {
        int Across, Down;
        std::vector<std::pair<std::string, std::string>> Sheets;
        // Messages give the hex where it ends up. The second sheet starts 16 columns further on,
        // and flipping turns the rows around: "terrain,3,1" goes to column 3 + 16 = 19 and row 18
        // - 1 = 17. In an even column row and new row add up to 17, so "terrain,2,2" goes to
        // (18,15). Mirroring turns the columns around: column 3 becomes 16 - 3 = 13, then 13 + 16
        // = 29, and the row stays 1.
        std::vector<GridArea> Turns;
        // A sheet that does not fit gives this one line and nothing else, since the load stops at
        // the first mismatch. Faults in records are listed in the order of the areas, named after
        // the sheet they stand in.
        std::vector<std::string> Lines;
        int Status;
    } cases[] = {
        {2, 1, {{"Grass", normal}, {"Snow", "1.0,15,17,0,0,snowfield,snowfield,snowfield,snowfield,normal"}}, {},
         {Stopped("'Snow' map may not be placed to the right of 'Grass' map.")}, 2},
        {1, 2, {{"Top", normal}, {"Bottom", "1.0,15,17,0,0,dark,normal,dark,dark,dark"}}, {},
         {Stopped("'Bottom' map may not be placed below 'Top' map.")}, 2},
        // The left neighbour is checked before the upper one.
        {2, 2, {{"A", normal}, {"B", normal}, {"C", normal}, {"D", "1.0,15,17,0,0,x,normal,normal,normal,normal"}}, {},
         {Stopped("'D' map may not be placed to the right of 'C' map.")}, 2},
        // Both directions must fit.
        {2, 1, {{"Left", normal}, {"Right", "1.0,15,17,0,0,normal,normal,normal,normal,dark"}}, {},
         {Stopped("'Right' map may not be placed to the right of 'Left' map.")}, 2},
        {2, 1, {{"L", "1.0,15,17,0,0,normal,normal,Normal,normal,normal"}, {"R", "1.0,15,17,0,0,NORMAL,a,b,c,normal"}}, {},
         {}, 0},
        {2, 1, {{"S1", "1.0,15,17,0,0,normal,null,null,null,null"}, {"S2", "1.0,15,17,0,0,normal,null,null,null,null"}}, {},
         {Stopped("'S2' map may not be placed to the right of 'S1' map.")}, 2},
        // A mismatch in the third area: nothing is decoded, so the first
        // area's fault is never reported.
        {3, 1, {{"One", normal + "terrain,1,1,lava"}, {"Two", normal}, {"Three", SheetHeader("snowfield")}}, {},
         {Stopped("'Three' map may not be placed to the right of 'Two' map.")}, 2},
        // A record cut short at the end of an area reads empty fields, not
        // the next file's header.
        {2, 1, {{"Cut", normal + "terrain,1,1,water\r\nobject,1,1"}, {"Next", normal}}, {},
         {Defaulted("Invalid facing '' for object at coordinates '(1,1)' in 'Cut' map."),
          Defaulted("No name supplied for object at coordinates '(1,1)' in 'Cut' map."),
          Defaulted("Invalid color '' for object at coordinates '(1,1)' in 'Cut' map.")},
         1},
        // With several areas a position belongs to its own sheet.
        {2, 1, {{"Wide", normal + "terrain,16,1,water\r\nterrain,15,17,water"}, {"Other", normal}}, {},
         {Skipped("Invalid coordinates '(16,1)' in 'Wide' map."), Skipped("Invalid type '1' in 'Wide' map.")}, 1},
        // Turned sheets: tags are remapped; "core" stays "core"; messages
        // name the placed hex and the terrain part as written.
        {2, 1,
         {{"Plain", normal},
          {"Turned", normal + "terrain,1,1,atmospherecore\r\nterrain,3,1,road12\r\nterrain,2,2,creek1234561\r\n"
                              "terrain,4,4,creek135"}},
         {{"", false, false}, {"", true, false}},
         {Skipped("Invalid terrain feature 'ROAD12' for coordinates '(19,17)' in 'Turned' map."),
          Skipped("Invalid terrain feature 'CREEK1234561' for coordinates '(18,15)' in 'Turned' map.")},
         1},
        {2, 1,
         {{"Plain", normal},
          {"Mirrored", normal + "terrain,1,1,arrow12Red3\r\nterrain,2,1,atmosphere2\r\nterrain,3,1,arrow12red7\r\n"
                                "terrain,4,1,AtmosphereCore"}},
         {{"", false, false}, {"", false, true}},
         {Skipped("Invalid terrain feature 'ARROW12RED7' for coordinates '(29,1)' in 'Mirrored' map.")}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.Lines));
        // The same battlefield is loaded again for each grid, from two sheets to four, so a case
        // also shows that nothing of the grid before it is left.
        const auto [output, status] = CheckGrid(bf, c.Across, c.Down, c.Sheets, c.Turns);
        EXPECT_EQ(output, Joined(c.Lines));
        EXPECT_EQ(status, c.Status);
    }
}

// A capital may differ from its small letter in the first byte as well as in the second: C3 BF
// becomes C5 B8, and D1 81 becomes D0 A1. Raising letters byte by byte would not do, so whole
// characters have to be decoded. Where a byte is no valid UTF-8, it is copied and the letters
// around it are still raised.
TEST(MapText, CapitalsInMessages) {
    const std::pair<std::string, std::string> cases[] = {
        {"lava", "LAVA"},
        {"lav\xC3\xA9", "LAV\xC3\x89"},                    // é
        {"\xC3\xBF\xC5\x93\xC5\xA1\xC5\xBE", "\xC5\xB8\xC5\x92\xC5\xA0\xC5\xBD"},  // ÿ œ š ž
        {"stra\xC3\x9F" "e", "STRA\xC3\x9F" "E"},          // ß has no single capital
        {"\xCE\xB1\xCF\x82", "\xCE\x91\xCE\xA3"},          // α, final sigma
        {"\xD0\xBB\xD0\xB5\xD1\x81", "\xD0\x9B\xD0\x95\xD0\xA1"},  // лес
        {"\xC3\xB7" "+1\t", "\xC3\xB7" "+1\t"},            // ÷ and signs stay
        {"\xF0\x9F\x8C\xB2x", "\xF0\x9F\x8C\xB2X"},        // four-byte characters pass through
        {"a\xE9z", "A\xE9Z"},                              // bytes that are not UTF-8 stay
    };
    // The small-letter text is added to the failure message, because the capitals alone would not
    // tell which pair went wrong.
    for (const auto& [text, capitals] : cases) EXPECT_EQ(UpperCaseText(text), capitals) << text;
}

}  // namespace
