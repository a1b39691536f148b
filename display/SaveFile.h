#pragma once
// One atomic save of a file: the new contents are written to a temporary file
// in the target's folder and take the target's place only when they are whole
// and on disk. Until then, and whenever anything fails, the target stays as it
// was. Plain POSIX: scenarios, images and PDFs are all saved through it.
//
//     SaveFile file(name);
//     if (!file.Open() || !file.Write(data, size) || !file.Commit()) report(file.Error());
//
// What it guarantees:
// - only a regular file or a new name is written: an existing directory, FIFO,
//   device or socket, a file that may not be written and a missing folder are
//   refused by Open() and left untouched;
// - a symbolic link is saved through: the file it names is replaced, the link stays;
// - the temporary file has no name where the file system allows (O_TMPFILE),
//   so a killed save leaves nothing behind; elsewhere it has one short name per
//   target (".skirmark-" and 16 hex digits), which the next save of the same
//   file removes;
// - the temporary file carries the target's permissions before any byte is
//   written (0600 while they are not known), and, when the program runs as
//   root, the target's owner and group;
// - the file and then its folder are flushed to disk around the replacement;
//   what is written is sent on to the disk as it comes, so the flush waits
//   only for its last part, and the file replaced is let go on a worker
//   thread after the replacement, so freeing it is no part of the save;
// - any valid file name saves, 255-byte names included.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class SaveFile {
public:
    explicit SaveFile(std::string target);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Checks the target and creates the temporary file. False (Error() set)
    // when the target may not be written.
    bool Open();
    // Appends bytes. False on failure; Error() names the system's reason,
    // such as "No space left on device". Later calls then fail too.
    bool Write(const void* data, std::size_t size);
    // Flushes the file, puts it in the target's place and flushes the folder.
    bool Commit();
    // Discards the new contents; the target stays. The destructor does this
    // for a save that was not committed.
    void Cancel();

    const std::string& Error() const { return error_; }

    // For tests: always use a named temporary file, as on a file system
    // without anonymous files.
    static void UseNamedTemporaryFiles(bool named);

private:
    bool Fail(const std::string& reason);
    bool FailErrno(int error);
    bool CreateTemporary();
    bool CreateNamedTemporary();
    bool TargetStillReplaceable();
    void CloseAll();

    std::string target_;
    std::string error_;
    std::string folder_;     // the folder of the file really written (a link resolved)
    std::string name_;       // its name in that folder
    std::string temporary_;  // the temporary file's name in the folder, when it has one
    int folderFd_ = -1;
    int fd_ = -1;
    bool anonymous_ = false;      // the temporary file has no name yet
    bool targetExisted_ = false;
    bool failed_ = false;
    bool open_ = false;
    std::uint64_t written_ = 0;     // bytes written so far
    std::uint64_t sentToDisk_ = 0;  // of which handed to the disk already
};

// Saves contents as target in one step. False with error set when it failed;
// the target is then as it was.
bool SaveWholeFile(const std::string& target, std::string_view contents, std::string& error);
