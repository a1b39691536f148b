/*
 * Turns a message, held as a pattern with numbered places and a list of arguments, into text in
 * the language of the interface. The pattern itself is the lookup key: it goes to Qt's translator
 * under the context "UserText", and the arguments are then put in its places, each translated the
 * same way first. The table above serves the translation tools: QT_TRANSLATE_NOOP marks a literal
 * for extraction and leaves it in English at run time. A table entry must therefore match,
 * character for character, the pattern a message carries, or the translation is not found and the
 * English text is shown.
 */
#include "TranslatedText.h"

#include <QtCore/QCoreApplication>

namespace {

// The patterns of the status line and the message boxes of loading,
// checking, decoding, merging, displaying and saving a battlefield.
const char* const kPatterns[] = {
    // Status line.
    QT_TRANSLATE_NOOP("UserText", "Resetting Map..."),
    QT_TRANSLATE_NOOP("UserText", "Clearing Map Borders..."),
    QT_TRANSLATE_NOOP("UserText", "Clearing Objects..."),
    QT_TRANSLATE_NOOP("UserText", "Clearing Hex Borders..."),
    QT_TRANSLATE_NOOP("UserText", "Setting Up Map..."),
    QT_TRANSLATE_NOOP("UserText", "Allocating Memory for Terrain..."),
    QT_TRANSLATE_NOOP("UserText", "Allocating Memory for Map Borders..."),
    QT_TRANSLATE_NOOP("UserText", "Reading Map: '%1'..."),
    QT_TRANSLATE_NOOP("UserText", "Reading Map %1: '%2'..."),
    QT_TRANSLATE_NOOP("UserText", "Checking Map: '%1'..."),
    QT_TRANSLATE_NOOP("UserText", "Checking Map %1: '%2'..."),
    QT_TRANSLATE_NOOP("UserText", "Decoding Map: '%1'..."),
    QT_TRANSLATE_NOOP("UserText", "Decoding Map %1: '%2'..."),
    QT_TRANSLATE_NOOP("UserText", "Merging Maps..."),
    QT_TRANSLATE_NOOP("UserText", "Finding Elevation Changes..."),
    QT_TRANSLATE_NOOP("UserText", "Resizing Hex Borders..."),
    QT_TRANSLATE_NOOP("UserText", "Resizing Elevation Changes..."),
    QT_TRANSLATE_NOOP("UserText", "Resizing Terrain..."),
    QT_TRANSLATE_NOOP("UserText", "Resizing Objects..."),
    QT_TRANSLATE_NOOP("UserText", "Resizing Map Borders..."),
    QT_TRANSLATE_NOOP("UserText", "Resizing Hex Cursor..."),
    QT_TRANSLATE_NOOP("UserText", "Displaying Low Priority Terrain..."),
    QT_TRANSLATE_NOOP("UserText", "Displaying Medium Priority Terrain..."),
    QT_TRANSLATE_NOOP("UserText", "Displaying High Priority Terrain..."),
    QT_TRANSLATE_NOOP("UserText", "Displaying Elevation Changes..."),
    QT_TRANSLATE_NOOP("UserText", "Displaying Overlaying Terrain..."),
    QT_TRANSLATE_NOOP("UserText", "Displaying Hex Borders..."),
    QT_TRANSLATE_NOOP("UserText", "Displaying Map Borders..."),
    QT_TRANSLATE_NOOP("UserText", "Displaying Objects..."),
    QT_TRANSLATE_NOOP("UserText", "Displaying Elevation Labels..."),
    QT_TRANSLATE_NOOP("UserText", "Displaying Hex Numbers..."),
    QT_TRANSLATE_NOOP("UserText", "Finalizing Map..."),
    QT_TRANSLATE_NOOP("UserText", "Saving Map Header..."),
    QT_TRANSLATE_NOOP("UserText", "Saving Map Terrain..."),
    QT_TRANSLATE_NOOP("UserText", "Saving Map Objects..."),
    // Message boxes.
    QT_TRANSLATE_NOOP("UserText", "Error"),
    QT_TRANSLATE_NOOP("UserText", "Save Scenario?"),
    QT_TRANSLATE_NOOP("UserText", "Save scenario?"),
    QT_TRANSLATE_NOOP("UserText", "Save scenario '%1'?"),
    QT_TRANSLATE_NOOP("UserText", "Unknown error while loading map(s)."),
    QT_TRANSLATE_NOOP("UserText",
                      "Not enough free memory to load selected map(s).\r\n\r\n"
                      "Quit any running programs not in use to free up system resources."),
    QT_TRANSLATE_NOOP("UserText", "Processing stopped."),
    QT_TRANSLATE_NOOP("UserText", "Not enough information to generate a map in '%1'."),
    QT_TRANSLATE_NOOP("UserText", "Invalid version number '%1' in '%2' map."),
    QT_TRANSLATE_NOOP("UserText", "Invalid map width '%1' in '%2' map."),
    QT_TRANSLATE_NOOP("UserText", "Invalid map height '%1' in '%2' map."),
    QT_TRANSLATE_NOOP("UserText", "Invalid submaps width '%1' in '%2' map."),
    QT_TRANSLATE_NOOP("UserText", "Invalid submaps height '%1' in '%2' map."),
    QT_TRANSLATE_NOOP("UserText", "'%1' map may not be placed to the right of '%2' map."),
    QT_TRANSLATE_NOOP("UserText", "'%1' map may not be placed below '%2' map."),
    QT_TRANSLATE_NOOP("UserText", "Hex skipped."),
    QT_TRANSLATE_NOOP("UserText", "Default used."),
    QT_TRANSLATE_NOOP("UserText", "Invalid type '%1' in '%2' map."),
    QT_TRANSLATE_NOOP("UserText", "Invalid coordinates '(%1,%2)' in '%3' map."),
    QT_TRANSLATE_NOOP("UserText", "Invalid terrain feature '%1' for coordinates %2 in '%3' map."),
    QT_TRANSLATE_NOOP("UserText", "Invalid elevation for coordinates %1 in '%2' map.%3"),
    QT_TRANSLATE_NOOP("UserText", "Invalid facing '%1' for object at coordinates %2 in '%3' map."),
    QT_TRANSLATE_NOOP("UserText", "No name supplied for object at coordinates %1 in '%2' map."),
    QT_TRANSLATE_NOOP("UserText", "Invalid color '%1' for object at coordinates %2 in '%3' map."),
    QT_TRANSLATE_NOOP("UserText", "merged water"),
    // A game file's problems.
    QT_TRANSLATE_NOOP("UserText", "Line %1: %2"),
    QT_TRANSLATE_NOOP("UserText", "this game file is of version %1, which this program cannot read."),
    QT_TRANSLATE_NOOP("UserText", "this is not a Skirmark game file."),
    QT_TRANSLATE_NOOP("UserText", "the line \"start\" and the number of lines of the starting battlefield are missing."),
    QT_TRANSLATE_NOOP("UserText", "the starting battlefield ends before its %1 lines."),
    QT_TRANSLATE_NOOP("UserText", "the starting battlefield does not load."),
    QT_TRANSLATE_NOOP("UserText", "the starting battlefield does not load: %1"),
    QT_TRANSLATE_NOOP("UserText", "the starting battlefield: %1"),
    QT_TRANSLATE_NOOP("UserText", "the line is longer than %1 characters."),
    QT_TRANSLATE_NOOP("UserText", "the line has no check value."),
    QT_TRANSLATE_NOOP("UserText", "The record was changed after step %1."),
    QT_TRANSLATE_NOOP("UserText", "a game has at most %1 players."),
    QT_TRANSLATE_NOOP("UserText", "malformed player."),
    QT_TRANSLATE_NOOP("UserText", "a game needs at least two players."),
    QT_TRANSLATE_NOOP("UserText", "malformed rules: %1."),
    QT_TRANSLATE_NOOP("UserText", "malformed rules."),
    QT_TRANSLATE_NOOP("UserText", "the game has more than %1 steps; the rest is not read."),
    QT_TRANSLATE_NOOP("UserText", "malformed bookmark."),
    QT_TRANSLATE_NOOP("UserText", "malformed step."),
    QT_TRANSLATE_NOOP("UserText", "step %1 is missing."),
    QT_TRANSLATE_NOOP("UserText", "step %1 should be in turn %2 of %3."),
    QT_TRANSLATE_NOOP("UserText", "unknown step '%1'."),
    QT_TRANSLATE_NOOP("UserText", "malformed step %1."),
    QT_TRANSLATE_NOOP("UserText", "step %1 cannot be made: %2."),
    // A message on the command line: its title and its text.
    QT_TRANSLATE_NOOP("UserText", "%1: %2"),
    // The system's reasons in a message's details: a file and why it was not
    // read or written.
    QT_TRANSLATE_NOOP("UserText", "'%1': %2"),
    QT_TRANSLATE_NOOP("UserText", "a folder, not a file"),
    QT_TRANSLATE_NOOP("UserText", "a FIFO, not a regular file"),
    QT_TRANSLATE_NOOP("UserText", "a socket, not a regular file"),
    QT_TRANSLATE_NOOP("UserText", "a device, not a regular file"),
    QT_TRANSLATE_NOOP("UserText", "not a regular file"),
    QT_TRANSLATE_NOOP("UserText", "larger than %1 bytes"),
    QT_TRANSLATE_NOOP("UserText", "it could not be read to its end"),
    QT_TRANSLATE_NOOP("UserText", "Not a regular file"),
    QT_TRANSLATE_NOOP("UserText", "The file is not open"),
    QT_TRANSLATE_NOOP("UserText", "Operation not permitted"),
    QT_TRANSLATE_NOOP("UserText", "No such file or directory"),
    QT_TRANSLATE_NOOP("UserText", "Interrupted system call"),
    QT_TRANSLATE_NOOP("UserText", "Input/output error"),
    QT_TRANSLATE_NOOP("UserText", "No such device or address"),
    QT_TRANSLATE_NOOP("UserText", "Resource temporarily unavailable"),
    QT_TRANSLATE_NOOP("UserText", "Cannot allocate memory"),
    QT_TRANSLATE_NOOP("UserText", "Permission denied"),
    QT_TRANSLATE_NOOP("UserText", "Device or resource busy"),
    QT_TRANSLATE_NOOP("UserText", "File exists"),
    QT_TRANSLATE_NOOP("UserText", "Invalid cross-device link"),
    QT_TRANSLATE_NOOP("UserText", "No such device"),
    QT_TRANSLATE_NOOP("UserText", "Not a directory"),
    QT_TRANSLATE_NOOP("UserText", "Is a directory"),
    QT_TRANSLATE_NOOP("UserText", "Invalid argument"),
    QT_TRANSLATE_NOOP("UserText", "Too many open files in system"),
    QT_TRANSLATE_NOOP("UserText", "Too many open files"),
    QT_TRANSLATE_NOOP("UserText", "Text file busy"),
    QT_TRANSLATE_NOOP("UserText", "File too large"),
    QT_TRANSLATE_NOOP("UserText", "No space left on device"),
    QT_TRANSLATE_NOOP("UserText", "Read-only file system"),
    QT_TRANSLATE_NOOP("UserText", "Too many links"),
    QT_TRANSLATE_NOOP("UserText", "File name too long"),
    QT_TRANSLATE_NOOP("UserText", "Directory not empty"),
    QT_TRANSLATE_NOOP("UserText", "Too many levels of symbolic links"),
    QT_TRANSLATE_NOOP("UserText", "Value too large for defined data type"),
    QT_TRANSLATE_NOOP("UserText", "Stale file handle"),
    QT_TRANSLATE_NOOP("UserText", "Disk quota exceeded"),
};

}  // namespace

QString TranslatedText(const UserText& text) {
    // A null pattern marks text that is not to be translated, such as a number or a name. It is
    // returned as it stands, read as UTF-8, and a "%1" inside it is not treated as a place.
    if (!text.Pattern()) return QString::fromStdString(text.Plain());
    // The lookup is made anew on every call, so a translator installed later takes effect the next
    // time the message is asked for. When no translation is found, translate() returns the pattern
    // itself. The places are filled only after this step, because the key must still contain its
    // "%1"; this also lets a translation put "%2" before "%1".
    const QString pattern = QCoreApplication::translate("UserText", text.Pattern());
    const std::vector<UserText>& arguments = text.Arguments();
    // One pass, as FillPattern makes the English text.
    QString filled;
    // Only a first estimate: the string still grows when the arguments are longer than their
    // places.
    filled.reserve(pattern.size());
    // The loop walks the pattern and never the text already put in. An argument that itself
    // contains "%2", say a file name, thus stays as it is, whereas chained QString::arg() calls
    // would replace that "%2" with the next argument.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // The second condition keeps pattern[i + 1] within the string; a percent sign at the very
        // end is copied like any other character.
        if (pattern[i] == QLatin1Char('%') && i + 1 < pattern.size()) {
            // Makes the digit a zero-based index: '1' gives 0 and '9' gives 8. '0' gives -1 and a
            // letter such as 'a' gives 48, both refused below. Just one digit is read, so "%12"
            // means the first argument followed by a "2".
            const int k = pattern[i + 1].unicode() - u'1';
            // The sign is tested before the cast to an unsigned type. A place with no argument to
            // match is left visible: with two arguments, "%3" stays "%3" in the result.
            if (k >= 0 && k < 9 && static_cast<std::size_t>(k) < arguments.size()) {
                filled += TranslatedText(arguments[static_cast<std::size_t>(k)]);
                // Steps onto the digit, and the loop's own increment then steps past it. In "Line
                // %1: %2" the first place is at 5, so i becomes 6 here and the next round starts
                // with the colon at 7.
                ++i;
                // Without this the digit, where i now stands, would be copied after the argument.
                continue;
            }
        }
        // Copies ordinary characters and any percent sign that opened no place. Since only the
        // sign is taken, the character after it is still examined in its turn: "%%1" with the
        // argument "5" becomes "%5".
        filled += pattern[i];
    }
    return filled;
}

// Hands out the marked patterns in the order of the table, in English, for instance to compare
// them with a translation. An entry added to the table appears here with no other change, as the
// bounds come from the array itself.
const std::vector<const char*>& TranslatablePatterns() {
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls copy nothing. The elements point to string literals and must not be
    // freed.
    static const std::vector<const char*> patterns(std::begin(kPatterns), std::end(kPatterns));
    return patterns;
}
