#include "ReadFile.h"

#include "MapReader.h"
#include "ParallelWork.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <vector>

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool Readable(const struct stat& status, std::uintmax_t largest) {
    return S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) <= largest;
}

// Opens path when it is a regular file of at most largest bytes (status then
// holds what fstat said); -1 for anything else.
int OpenRegularFile(const std::string& path, std::uintmax_t largest, struct stat& status) {
    // Looked at before it is opened: opening a device may already do something.
    if (::stat(path.c_str(), &status) != 0 || !Readable(status, largest)) return -1;
    // Whatever took its place meanwhile is opened without waiting and looked at again.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &status) != 0 || !Readable(status, largest)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads up to bytes into data, from offset when one is given (the file's
// position stays) or else from the file's position: all of them, or fewer
// when the file ends first; nothing on a read error.
std::optional<std::size_t> ReadUpTo(int fd, char* data, std::size_t bytes,
                                    std::optional<std::size_t> offset = std::nullopt) {
    std::size_t have = 0;
    while (have < bytes) {
        const ssize_t got = offset ? ::pread(fd, data + have, bytes - have, static_cast<off_t>(*offset + have))
                                   : ::read(fd, data + have, bytes - have);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    return have;
}

// A file this large is read in pieces on several threads at once: copying
// it out of the system's cache is most of its reading.
constexpr std::size_t kReadInPieces = std::size_t{16} << 20;
constexpr std::size_t kPiece = std::size_t{4} << 20;

// Reads the file's first contents.size() bytes into contents, its pieces on
// several threads. The bytes read from the start without a gap: all of them,
// or fewer when the file ended early (none when no thread could be started:
// the caller then reads it all itself); nothing on a read error.
std::optional<std::size_t> ReadInPieces(int fd, std::string& contents) {
    const std::size_t pieces = (contents.size() + kPiece - 1) / kPiece;
    std::vector<std::size_t> got(pieces, 0);
    std::atomic<bool> failed{false};
    try {
        RunJobs(pieces, [&](std::size_t k) {
            if (failed.load(std::memory_order_relaxed)) return;
            const std::size_t begin = k * kPiece;
            const std::size_t end = std::min(contents.size(), begin + kPiece);
            const std::optional<std::size_t> read = ReadUpTo(fd, contents.data() + begin, end - begin, begin);
            if (!read) {
                failed.store(true);
                return;
            }
            got[k] = *read;
        });
    } catch (...) {
        return 0;
    }
    if (failed.load()) return std::nullopt;
    std::size_t whole = 0;
    for (std::size_t k = 0; k < pieces; ++k) {
        whole += got[k];
        if (got[k] < std::min(kPiece, contents.size() - k * kPiece)) break;
    }
    return whole;
}

}  // namespace

void AdviseLargePages(void* data, std::size_t size) {
    constexpr std::uintptr_t kLargePage = std::uintptr_t{1} << 21;
    if (size < 4 * kLargePage) return;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kLargePage - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

std::optional<std::string> ReadRegularFile(const std::string& path) { return ReadRegularFileUpTo(path, LargestMapFile); }

std::optional<std::string> ReadRegularFileStart(const std::string& path, std::size_t bytes) {
    struct stat status {};
    const Descriptor file(OpenRegularFile(path, LargestMapFile, status));
    if (file.get() < 0) return std::nullopt;
    std::string start(bytes, '\0');
    const std::optional<std::size_t> have = ReadUpTo(file.get(), start.data(), bytes);
    if (!have) return std::nullopt;
    start.resize(*have);
    return start;
}

std::optional<std::string> ReadRegularFileUpTo(const std::string& path, std::uintmax_t largest) {
    struct stat status {};
    const Descriptor file(OpenRegularFile(path, largest, status));
    if (file.get() < 0) return std::nullopt;

    // The string is sized as fstat said; once it is full a small probe tells
    // whether the file ended there (the usual case, which then costs no
    // growth) or grew meanwhile, when it is read on in steps up to the limit.
    std::string contents;
    contents.reserve(static_cast<std::size_t>(status.st_size));
    AdviseLargePages(contents.data(), contents.capacity());
    contents.resize(static_cast<std::size_t>(status.st_size));
    std::size_t have = 0;
    if (contents.size() >= kReadInPieces) {
        const std::optional<std::size_t> whole = ReadInPieces(file.get(), contents);
        if (!whole || ::lseek(file.get(), static_cast<off_t>(*whole), SEEK_SET) < 0) return std::nullopt;
        have = *whole;
    }
    while (true) {
        if (have < contents.size()) {
            const std::optional<std::size_t> got = ReadUpTo(file.get(), contents.data() + have, contents.size() - have);
            if (!got) return std::nullopt;
            have += *got;
            if (have < contents.size()) break;  // the file ended
        }
        char probe[4096];
        const std::size_t room = std::min<std::size_t>(sizeof probe, largest - have + 1);
        const ssize_t more = ::read(file.get(), probe, room);
        if (more == 0) break;
        if (more < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (have + static_cast<std::size_t>(more) > largest) return std::nullopt;
        contents.append(probe, static_cast<std::size_t>(more));
        have = contents.size();
        contents.resize(std::min<std::size_t>(contents.size() + 65536, largest));
    }
    contents.resize(have);
    return contents;
}
