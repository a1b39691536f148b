#pragma once
// Reading map and scenario files without ever waiting on them: the file is
// opened without blocking and read only when it is a regular file of at most
// LargestMapFile bytes. A FIFO, device, socket or folder gives nothing at once.
#include "MapReader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

std::optional<std::string> ReadRegularFile(const std::string& path);
// The same for a file of at most largest bytes: a larger one gives nothing.
std::optional<std::string> ReadRegularFileUpTo(const std::string& path, std::uintmax_t largest);
// The first `bytes` bytes (all of a shorter file) of a regular file of at
// most LargestMapFile bytes, to tell what kind of file it is without reading
// all of it; nothing for anything else.
std::optional<std::string> ReadRegularFileStart(const std::string& path, std::size_t bytes);
// Asks for the memory of a large buffer not touched yet in pages of 2 MB,
// where the system has them. Only a hint; buffers under 8 MB are left as
// they are.
void AdviseLargePages(void* data, std::size_t size);
