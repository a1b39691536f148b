#pragma once
// The text rules of map and scenario files, shared by the reader and the
// decoder: cutting a file into lines and fields, recognising numbers, letter
// case, and the failure raised when a file cannot be loaded at all.

#include "UserText.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A load that cannot go on (file unreadable, a number too large for its
// field). The load pipeline reports it as "Unknown error while loading map(s).".
class LoadFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file of the load that could not be read, with the system's reason
// ("No such file or directory", "a FIFO, not a regular file"); the window
// shows both below the load's failure message.
class UnreadableFile : public LoadFailure {
public:
    UnreadableFile(const std::string& path, UserText reason)
        : LoadFailure("cannot read " + path), Path(path), Reason(std::move(reason)) {}
    std::string Path;
    UserText Reason;
};

// Letter case of ASCII letters only; every other byte stays as it is. Used
// wherever texts are compared without regard to case.
std::string LowerCaseAscii(std::string_view text);
// The text in capitals for messages: every letter that has a single capital
// (Latin, Greek, Cyrillic and Armenian letters, among them every letter of
// Windows-1252) becomes it, so "lavé" reads "LAVÉ". The text is UTF-8, as the
// reader makes every line; bytes that are not UTF-8 stay as they are.
std::string UpperCaseText(std::string_view text);

// Leading and trailing spaces removed (spaces only: tabs stay).
std::string_view TrimSpaces(std::string_view text);

// Calls onLine(line, rawLength) for every line of a file's bytes, without its
// line end (rawLength: the line's length in the file). A line
// ends at CR LF or at a CR alone; a LF alone stays part of the line. A UTF-8
// byte-order mark at the very start is skipped. Each line comes as UTF-8: a
// line that is not valid UTF-8 as a whole is taken as Windows-1252.
template <typename OnLine>
void ForEachMapLine(std::string_view bytes, OnLine&& onLine);

// The same cut into lines for bytes known to be UTF-8 throughout: onLine(line)
// gets every line as it stands in bytes.
template <typename OnLine>
void ForEachRawMapLine(std::string_view bytes, OnLine&& onLine);

// Appends the fields of one line: everything from the first ";" is dropped,
// the rest trimmed; an empty line gives nothing, otherwise every piece between
// commas, trimmed, is one field (a trailing comma gives an empty last field).
void AppendLineFields(std::string_view line, std::vector<std::string>& fields);
// The same cut, calling onField(field) with each field as a part of line.
template <typename OnField>
void ForEachLineField(std::string_view line, OnField&& onField);

// True when text equals lowerCaseWord with ASCII letters of either case
// (lowerCaseWord is written in small letters); no copy is made.
// Inline: the decoder asks this of every record and keyword.
inline bool EqualsNoCase(std::string_view text, std::string_view lowerCaseWord) {
    if (text.size() != lowerCaseWord.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        if (ch != lowerCaseWord[i]) return false;
    }
    return true;
}
inline bool StartsWithNoCase(std::string_view text, std::string_view lowerCaseWord) {
    return text.size() >= lowerCaseWord.size() && EqualsNoCase(text.substr(0, lowerCaseWord.size()), lowerCaseWord);
}

// The line as UTF-8: unchanged when it is valid UTF-8, else read as Windows-1252.
std::string LineAsUtf8(std::string_view line);
bool IsValidUtf8(std::string_view text);

// A numeric field: after trimming spaces and tabs, an optional sign, digits
// with an optional point and fraction (or a point and digits), and an optional
// exponent, finite as a double. Nothing when the field is not numeric.
std::optional<double> MapNumber(std::string_view field);

// Whole values, halves rounded to the even neighbour. A value outside the
// field's range raises LoadFailure.
double RoundHalfEven(double value);
std::int16_t WholeInt16(double value);
std::int32_t WholeInt32(double value);
// The value as a single-precision number; LoadFailure when it does not fit.
float SinglePrecision(double value);

// ---- implementation of the templates ----

template <typename OnField>
void ForEachLineField(std::string_view line, OnField&& onField) {
    const auto comment = line.find(';');
    if (comment != std::string_view::npos) line = line.substr(0, comment);
    line = TrimSpaces(line);
    if (line.empty()) return;
    std::size_t start = 0;
    while (true) {
        const auto comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            onField(TrimSpaces(line.substr(start)));
            return;
        }
        onField(TrimSpaces(line.substr(start, comma - start)));
        start = comma + 1;
    }
}

template <typename OnLine>
void ForEachRawMapLine(std::string_view bytes, OnLine&& onLine) {
    std::size_t pos = 0;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\r', pos);
        if (end == std::string_view::npos) end = bytes.size();
        onLine(bytes.substr(pos, end - pos));
        pos = end;
        if (pos < bytes.size()) {
            ++pos;                                             // the CR
            if (pos < bytes.size() && bytes[pos] == '\n') ++pos;  // and its LF
        }
    }
}

template <typename OnLine>
void ForEachMapLine(std::string_view bytes, OnLine&& onLine) {
    ForEachRawMapLine(bytes, [&onLine](std::string_view raw) {
        if (IsValidUtf8(raw)) {
            onLine(raw, raw.size());
        } else {
            const std::string converted = LineAsUtf8(raw);
            onLine(std::string_view(converted), raw.size());
        }
    });
}
