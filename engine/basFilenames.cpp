/*
 * Cuts and completes path texts by searching for separators and dots; the disk is never consulted.
 */
#include "basFilenames.h"

namespace {

// Position (from 0) of the last folder separator, or npos.
std::string::size_type LastSeparator(const std::string& path) {
    return path.find_last_of("\\/");
}

}  // namespace

// Outer spaces are trimmed first. An existing "/" at the end is enough, and an empty or blank path
// becomes "\".
std::string AppendBackslash(const std::string& Path) {
    const auto first = Path.find_first_not_of(' ');
    std::string trimmed = first == std::string::npos ? std::string{} : Path.substr(first, Path.find_last_not_of(' ') - first + 1);
    if (trimmed.empty() || (trimmed.back() != '\\' && trimmed.back() != '/')) trimmed += '\\';
    return trimmed;
}

std::string StripExtension(const std::string& Name) {
    const auto dot = Name.rfind('.');
    return dot == std::string::npos ? Name : Name.substr(0, dot);
}

// A path without a separator comes back whole, not empty.
std::string FolderOf(const std::string& Path) {
    const auto sep = LastSeparator(Path);
    return sep == std::string::npos ? Path : Path.substr(0, sep);
}

std::string BareFileName(const std::string& Path) {
    // p and d are 1-based positions, 0 when absent.
    const auto sep = LastSeparator(Path);
    const auto dot = Path.rfind('.');
    const long p = sep == std::string::npos ? 0 : static_cast<long>(sep) + 1;
    const long d = dot == std::string::npos ? 0 : static_cast<long>(dot) + 1;
    // For "maps/a.map", p is 5 and d is 7, which leaves one character, "a". The length is negative
    // when there is no dot after the last separator, and the path is then returned unchanged.
    const long length = d - p - 1;
    if (length < 0) return Path;
    return Path.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(length));
}
