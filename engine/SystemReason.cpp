/*
 * Maps an errno value to a text for the user: fixed English words for the listed values, the C
 * library's own message for the rest.
 */
#include "SystemReason.h"

#include <cerrno>
#include <cstring>

// Works from its argument and does not read errno, so the caller should save errno right after the
// failing call, before another library call overwrites it.
UserText SystemReason(int error) {
    // The C library's English for each, byte for byte.
    switch (error) {
        // These words are the patterns the user interface translates, so a change of even one
        // letter here parts a text from its translation.
        case EPERM: return UserText("Operation not permitted");
        case ENOENT: return UserText("No such file or directory");
        case EINTR: return UserText("Interrupted system call");
        case EIO: return UserText("Input/output error");
        case ENXIO: return UserText("No such device or address");
        case EAGAIN: return UserText("Resource temporarily unavailable");
        case ENOMEM: return UserText("Cannot allocate memory");
        case EACCES: return UserText("Permission denied");
        case EBUSY: return UserText("Device or resource busy");
        case EEXIST: return UserText("File exists");
        case EXDEV: return UserText("Invalid cross-device link");
        case ENODEV: return UserText("No such device");
        case ENOTDIR: return UserText("Not a directory");
        case EISDIR: return UserText("Is a directory");
        case EINVAL: return UserText("Invalid argument");
        case ENFILE: return UserText("Too many open files in system");
        case EMFILE: return UserText("Too many open files");
        case ETXTBSY: return UserText("Text file busy");
        case EFBIG: return UserText("File too large");
        case ENOSPC: return UserText("No space left on device");
        case EROFS: return UserText("Read-only file system");
        case EMLINK: return UserText("Too many links");
        case ENAMETOOLONG: return UserText("File name too long");
        case ENOTEMPTY: return UserText("Directory not empty");
        case ELOOP: return UserText("Too many levels of symbolic links");
        case EOVERFLOW: return UserText("Value too large for defined data type");
        case ESTALE: return UserText("Stale file handle");
        case EDQUOT: return UserText("Disk quota exceeded");
        // Takes any value without a case above, such as ETIMEDOUT. strerror may reuse its buffer
        // on the next call, so the text is copied into a string at once; its language can follow
        // the program's locale.
        default: return UserText(std::string(std::strerror(error)));
    }
}
