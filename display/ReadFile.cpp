#include "ReadFile.h"

#include "MapReader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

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

// Asks for the memory of a large buffer not yet touched in pages of 2 MB
// where the system has them: a 100 MB file then costs fifty page faults, not
// twenty-five thousand. Only a hint; smaller buffers are left as they are.
void AdviseLargePages(char* data, std::size_t size) {
    constexpr std::uintptr_t kLargePage = std::uintptr_t{1} << 21;
    if (size < 4 * kLargePage) return;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kLargePage - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::string& path) { return ReadRegularFileUpTo(path, LargestMapFile); }

std::optional<std::string> ReadRegularFileStart(const std::string& path, std::size_t bytes) {
    struct stat status {};
    const Descriptor file(OpenRegularFile(path, LargestMapFile, status));
    if (file.get() < 0) return std::nullopt;
    std::string start(bytes, '\0');
    std::size_t have = 0;
    while (have < bytes) {
        const ssize_t got = ::read(file.get(), start.data() + have, bytes - have);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    start.resize(have);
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
    while (true) {
        if (have == contents.size()) {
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
            continue;
        }
        const ssize_t got = ::read(file.get(), contents.data() + have, contents.size() - have);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    contents.resize(have);
    return contents;
}
