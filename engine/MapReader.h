#pragma once
// Reading map files into the battlefield's field store and checking the
// header of every area before anything is decoded.

#include "UserText.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct Battlefield;
struct MapFileText;
class UserInterface;

// Where file contents come from: the file system unless replaced (tests and
// the fuzz target feed contents from memory). Nothing means unreadable.
using MapFileSource = std::function<std::optional<std::string>(const std::string& path)>;

// A file split into its kept text and fields, with the progress its reading
// ends at (characters read, line ends not counted).
struct SplitFile {
    std::shared_ptr<const MapFileText> File;
    std::int64_t CharactersRead = 0;
    bool AnyLine = false;
};

// A file read and split ahead of its area.
struct FileReadAhead {
    std::optional<SplitFile> Split;  // nothing: unreadable
    std::exception_ptr Failure;      // what reading or splitting raised
};

// How one load reads its battlefield's map files: where their contents come
// from (the file system when Source is empty) and, by path, the files read
// ahead and not yet taken by an area.
struct MapFileReading {
    MapFileSource Source;
    std::unordered_map<std::string, FileReadAhead> Ahead;
};

// Reads area a's file into the battlefield's field store (AreaTexts) and
// records its place and count (AreaFieldOffset, AreaFieldCount); a file an
// earlier area read is shared, not read again. Without a reading, from the
// file system. Raises LoadFailure when the file cannot be opened or read.
void ReadMapFile(Battlefield& m, UserInterface& ui, std::int32_t a, MapFileReading* reading = nullptr);

// Reads and splits the files of every area of the battlefield's grid ahead,
// on several threads, each file once, into reading; ReadMapFile then takes
// each area's file from there (a file that could not be read raises its
// failure only when its area comes). Files from a replaced source are not
// read ahead.
void ReadMapFilesAhead(const Battlefield& m, MapFileReading& reading);

// Checks the header of the area in area column c and row r, records its board
// type and accepted neighbour types, checks it against its left and upper
// neighbours and grows the sheet size. False after it has shown the message
// that stops the load.
bool CheckMapHeader(Battlefield& m, UserInterface& ui, std::int32_t c, std::int32_t r);

// Field n (from 1) of area a; fields past the end of the area's own fields
// read as empty text. The text stays valid until the area's file is let go.
std::string_view AreaField(const Battlefield& m, std::int32_t a, std::int32_t n);

// Lets go of area a's text and fields (its counts stay); the file's text is
// freed once no area uses it.
void ReleaseMapFile(Battlefield& m, std::int32_t a);

// The name of area a in messages and status texts: its file's bare name.
std::string AreaName(const Battlefield& m, std::int32_t a);

// Largest map or scenario file read: anything larger fails the load at once.
inline constexpr std::uintmax_t LargestMapFile = std::uintmax_t{1} << 30;

// How the file system is read: the program installs a reader that opens files
// without blocking; without one, ReadWithStandardLibrary reads them.
void SetFileSystemReader(MapFileSource reader);

// The contents of a regular file of at most LargestMapFile bytes; nothing
// for anything else (a folder, FIFO, device or socket) or on a read error.
// Through the installed reader, if any.
std::optional<std::string> ReadWholeFile(const std::string& path);
// Why path gives no contents: the system's reason for a file that cannot be
// reached, or what it is instead of a regular file of at most LargestMapFile bytes.
UserText WhyUnreadable(const std::string& path);
// The same with the standard library alone (a FIFO put in place of a checked
// file between the check and the opening could still make it wait).
std::optional<std::string> ReadWithStandardLibrary(const std::string& path);
