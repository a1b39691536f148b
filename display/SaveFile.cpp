#include "SaveFile.h"

#include "SystemReason.h"
#include "UsersLanguage.h"
#include "WorkerPool.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

namespace {

std::atomic<bool> g_namedTemporaries{false};

constexpr int kMostLinks = 40;

// The file a chain of symbolic links leads to, or path itself when it is no
// link (or does not exist yet). False with error set for a loop.
bool FollowLinks(std::string& path, int& error) {
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return true;
        std::vector<char> buffer(PATH_MAX + 1);
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0) {
            error = errno;
            return false;
        }
        if (static_cast<std::size_t>(length) >= buffer.size()) {
            error = ENAMETOOLONG;
            return false;
        }
        std::string next(buffer.data(), static_cast<std::size_t>(length));
        if (next.empty()) {
            error = ENOENT;
            return false;
        }
        if (next.front() != '/') {
            // A relative link is relative to the folder that holds it.
            const std::size_t slash = path.rfind('/');
            if (slash != std::string::npos) next = path.substr(0, slash + 1) + next;
        }
        path = std::move(next);
    }
    error = ELOOP;
    return false;
}

// The permission bits new files get: 0666 less the process's umask.
mode_t NewFileMode() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            unsigned mask = 0;
            if (std::sscanf(line.c_str() + 6, "%o", &mask) == 1) return static_cast<mode_t>(0666 & ~mask);
        }
    }
    // Without /proc the mask can only be read by setting it; 077 meanwhile
    // errs on the private side for anything another thread creates.
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// The one name of the temporary file of saves of name, where the file system
// has no anonymous files: short, so that any valid name saves, and the same on
// every save, so that the next save removes what a killed one left.
std::string TemporaryName(const std::string& name) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (unsigned char ch : name) {
        hash ^= ch;
        hash *= 1099511628211ull;
    }
    char text[40];
    std::snprintf(text, sizeof text, ".skirmark-%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace

SaveFile::SaveFile(std::string target) : target_(std::move(target)) {}

SaveFile::~SaveFile() { Cancel(); }

void SaveFile::UseNamedTemporaryFiles(bool named) { g_namedTemporaries = named; }

bool SaveFile::Fail(const std::string& reason) {
    error_ = reason;
    failed_ = true;
    Cancel();
    return false;
}

bool SaveFile::FailErrno(int error) { return Fail(SpokenText(SystemReason(error))); }

void SaveFile::CloseAll() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (folderFd_ >= 0) ::close(folderFd_);
    folderFd_ = -1;
}

void SaveFile::Cancel() {
    if (fd_ >= 0 && !temporary_.empty() && folderFd_ >= 0) ::unlinkat(folderFd_, temporary_.c_str(), 0);
    temporary_.clear();
    CloseAll();
    open_ = false;
}

bool SaveFile::Open() {
    Cancel();
    error_.clear();
    failed_ = false;
    anonymous_ = false;
    targetExisted_ = false;
    written_ = sentToDisk_ = 0;

    std::string path = target_;
    if (path.empty()) return FailErrno(ENOENT);
    int error = 0;
    if (!FollowLinks(path, error)) return FailErrno(error);
    const std::size_t slash = path.rfind('/');
    folder_ = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    name_ = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name_.empty() || name_ == "." || name_ == "..") return FailErrno(EISDIR);

    folderFd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) return FailErrno(errno);

    struct stat status {};
    mode_t mode = 0600;
    if (::fstatat(folderFd_, name_.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        targetExisted_ = true;
        if (S_ISDIR(status.st_mode)) return FailErrno(EISDIR);
        if (!S_ISREG(status.st_mode)) return Fail(SpokenText(UserText("Not a regular file")));
        // A file that may not be written is not replaced either: saving over
        // it fails just as writing into it would. Opening it for writing
        // (without truncating, and without waiting should it have become a
        // FIFO meanwhile) asks the system exactly that.
        const int probe =
            ::openat(folderFd_, name_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
        if (probe < 0) return FailErrno(errno);
        const int statted = ::fstat(probe, &status);
        ::close(probe);
        if (statted != 0) return FailErrno(errno);
        if (!S_ISREG(status.st_mode)) return Fail(SpokenText(UserText("Not a regular file")));
        mode = status.st_mode & 07777;
    } else if (errno == ENOENT) {
        mode = NewFileMode();
    } else {
        return FailErrno(errno);
    }

    // What a killed save of this file left behind.
    ::unlinkat(folderFd_, TemporaryName(name_).c_str(), 0);
    if (!CreateTemporary()) return false;

    // Owner, group and permissions before the first byte is written.
    if (targetExisted_) {
        if (::geteuid() == 0) {
            if (::fchown(fd_, status.st_uid, status.st_gid) != 0) return FailErrno(errno);
        } else if (status.st_gid != ::getegid()) {
            // An ordinary user may keep a group they belong to.
            [[maybe_unused]] const int ignored = ::fchown(fd_, static_cast<uid_t>(-1), status.st_gid);
        }
    }
    if (::fchmod(fd_, mode) != 0) return FailErrno(errno);
    open_ = true;
    return true;
}

bool SaveFile::CreateTemporary() {
    if (!g_namedTemporaries) {
        fd_ = ::openat(folderFd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            anonymous_ = true;
            return true;
        }
        // Only a file system (or kernel) without anonymous files goes on to a
        // named one; any other reason is the folder's own.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return FailErrno(errno);
    }
    return CreateNamedTemporary();
}

bool SaveFile::CreateNamedTemporary() {
    const std::string name = TemporaryName(name_);
    fd_ = ::openat(folderFd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) return FailErrno(errno);
    temporary_ = name;
    return true;
}

bool SaveFile::Write(const void* data, std::size_t size) {
    if (failed_) return false;
    if (!open_) return Fail(SpokenText(UserText("The file is not open")));
    const char* bytes = static_cast<const char*>(data);
    // Written in steps of 1 MB: one write of a whole large file holds the
    // file's lock while the system finds room for every page, and measures
    // several times slower than the same bytes in steps.
    constexpr std::size_t kStep = std::size_t{1} << 20;
    while (size > 0) {
        const ssize_t wrote = ::write(fd_, bytes, std::min(size, kStep));
        if (wrote < 0) {
            if (errno == EINTR) continue;
            return FailErrno(errno);
        }
        if (wrote == 0) return FailErrno(EIO);
        bytes += wrote;
        size -= static_cast<std::size_t>(wrote);
        written_ += static_cast<std::uint64_t>(wrote);
    }
    // What is written is sent on to the disk as it comes, a step at a time,
    // so that the flush at Commit() waits only for the last of it rather than
    // for the whole file. Only a hint: a file system without it, or an error
    // (which the flush reports), changes nothing here.
    constexpr std::uint64_t kWritebackStep = std::uint64_t{1} << 20;
    if (written_ - sentToDisk_ >= kWritebackStep) {
        ::sync_file_range(fd_, static_cast<off_t>(sentToDisk_), static_cast<off_t>(written_ - sentToDisk_),
                          SYNC_FILE_RANGE_WRITE);
        sentToDisk_ = written_;
    }
    return true;
}

// The target must still be a regular file or absent: whatever took its place
// since Open() is not replaced.
bool SaveFile::TargetStillReplaceable() {
    struct stat status {};
    if (::fstatat(folderFd_, name_.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(status.st_mode)) return FailErrno(EISDIR);
        if (!S_ISREG(status.st_mode)) return Fail(SpokenText(UserText("Not a regular file")));
        return true;
    }
    if (errno == ENOENT) return true;
    return FailErrno(errno);
}

bool SaveFile::Commit() {
    if (failed_) return false;
    if (!open_) return Fail(SpokenText(UserText("The file is not open")));
    if (::fsync(fd_) != 0) return FailErrno(errno);
    if (!TargetStillReplaceable()) return false;

    if (anonymous_) {
        // Gives the anonymous file a name: directly through the descriptor
        // where the process may, else through its /proc entry.
        auto link = [this](const std::string& name) {
            if (::linkat(fd_, "", folderFd_, name.c_str(), AT_EMPTY_PATH) == 0) return true;
            if (errno != ENOENT && errno != EPERM && errno != EINVAL) return false;
            const std::string self = "/proc/self/fd/" + std::to_string(fd_);
            return ::linkat(AT_FDCWD, self.c_str(), folderFd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
        };
        // A new name is taken directly (link never replaces); an existing file
        // is replaced by renaming a linked name over it.
        bool placed = false;
        if (!targetExisted_) {
            placed = link(name_);
            if (!placed && errno != EEXIST) return FailErrno(errno);
        }
        if (!placed) {
            const std::string name = TemporaryName(name_);
            ::unlinkat(folderFd_, name.c_str(), 0);
            if (!link(name)) return FailErrno(errno);
            temporary_ = name;
        }
    }
    if (!temporary_.empty()) {
        // The file replaced is held while its name goes over to the new one,
        // and let go on a worker thread afterwards: freeing its blocks (which
        // on a file system mounted with discard waits for the device) is then
        // no part of the save. A file that cannot be held is freed by the
        // rename itself, as without.
        const int replaced = ::openat(folderFd_, name_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (::renameat(folderFd_, temporary_.c_str(), folderFd_, name_.c_str()) != 0) {
            const int error = errno;
            if (replaced >= 0) ::close(replaced);
            return FailErrno(error);
        }
        temporary_.clear();
        if (replaced >= 0) {
            try {
                WorkerPool::Shared().RunDetached([replaced] { ::close(replaced); });
            } catch (...) {
                ::close(replaced);
            }
        }
    }
    // The file is in place; its name lasts once the folder is on disk. A file
    // system that cannot flush folders has nothing more to do.
    if (::fsync(folderFd_) != 0 && errno != EINVAL && errno != EROFS) {
        const int error = errno;
        CloseAll();
        open_ = false;
        error_ = SpokenText(SystemReason(error));
        failed_ = true;
        return false;
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    const int error = errno;
    CloseAll();
    open_ = false;
    if (closed != 0 && error != EINTR) {
        error_ = SpokenText(SystemReason(error));
        failed_ = true;
        return false;
    }
    return true;
}

bool SaveWholeFile(const std::string& target, std::string_view contents, std::string& error) {
    SaveFile file(target);
    if (file.Open() && file.Write(contents.data(), contents.size()) && file.Commit()) {
        error.clear();
        return true;
    }
    error = file.Error();
    return false;
}
