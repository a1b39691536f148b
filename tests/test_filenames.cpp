// File-name helpers, with both folder separators.
#include "basFilenames.h"

#include <gtest/gtest.h>

namespace {

// Sends paths through BareFileName, FolderOf, StripExtension and AppendBackslash in one table,
// where each row carries the function to call next to its input and expected result. The rows also
// pin what happens when there is nothing to cut: a path without an extension comes back from
// BareFileName whole, and FolderOf returns a bare name unchanged.
struct Case {
    std::string (*Function)(const std::string&);
    const char* Input;
    const char* Expected;
};

TEST(FileNames, Table) {
    const Case cases[] = {
        {BareFileName, R"(C:\maps\Desert.map)", "Desert"},
        {BareFileName, "Desert.map", "Desert"},
        {BareFileName, R"(C:\maps\Desert.old.map)", "Desert.old"},
        {BareFileName, R"(C:\maps\Desert)", R"(C:\maps\Desert)"},
        {BareFileName, R"(C:\my.maps\Desert)", R"(C:\my.maps\Desert)"},
        {BareFileName, R"(C:\maps\.map)", ""},
        {BareFileName, "/home/u/maps/Desert.map", "Desert"},
        {BareFileName, "/home/u/my.maps/Desert", "/home/u/my.maps/Desert"},
        {FolderOf, R"(C:\maps\Desert.map)", R"(C:\maps)"},
        {FolderOf, "Desert.map", "Desert.map"},
        {FolderOf, "/home/u/maps/Desert.map", "/home/u/maps"},
        {StripExtension, "ReadMe.txt", "ReadMe"},
        {StripExtension, "ReadMe", "ReadMe"},
        {AppendBackslash, R"(C:\Program )", R"(C:\Program\)"},
        {AppendBackslash, R"(C:\)", R"(C:\)"},
        {AppendBackslash, "", R"(\)"},
        {AppendBackslash, "/usr/bin/", "/usr/bin/"},
    };
    // Only the input is printed on failure, since the function pointer would say little to a
    // reader.
    for (const Case& c : cases) EXPECT_EQ(c.Function(c.Input), c.Expected) << c.Input;
}

}  // namespace
