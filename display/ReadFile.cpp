#include "ReadFile.h"

#include "MapReader.h"

#include <fcntl.h>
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

}  // namespace

std::optional<std::string> ReadRegularFile(const std::string& path) { return ReadRegularFileUpTo(path, LargestMapFile); }

std::optional<std::string> ReadRegularFileUpTo(const std::string& path, std::uintmax_t largest) {
    // Looked at before it is opened: opening a device may already do something.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !Readable(status, largest)) return std::nullopt;
    // Whatever took its place meanwhile is opened without waiting and looked at again.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !Readable(status, largest)) return std::nullopt;

    // The string is sized as fstat said; once it is full a small probe tells
    // whether the file ended there (the usual case, which then costs no
    // growth) or grew meanwhile, when it is read on in steps up to the limit.
    std::string contents;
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
