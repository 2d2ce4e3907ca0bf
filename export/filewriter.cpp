#include "export/filewriter.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Why the writer talks to the system itself instead of through QSaveFile: QSaveFile commits
// the same way (temporary file, rename), but it reports failures as a handful of its own
// categories and drops the system's error number, which the error box must show ("I/O error
// 28" for a full disk, "Too many open files" apart from "File access denied"). It also renames
// over a read-only file without a word, and its fallback for a folder that takes no new files
// writes straight into the file with no way back. The calls below are the same steps
// with every error number kept, and a way back for the write in place. (The core links no Qt
// in any case.)

namespace vorneta {

namespace {

// The folder part of a path, with its trailing "/", or "" for a bare name (the current folder).
std::string folderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

[[noreturn]] void fail(int errorNumber)
{
    throw fileErrorFor(errorNumber);
}

std::string readLink(const std::string &link, std::size_t sizeHint)
{
    std::vector<char> buffer(sizeHint + 2);
    for (;;) {
        const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (length < 0)
            fail(errno);
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        buffer.resize(buffer.size() * 2);  // the link changed under us; read it again
    }
}

// Follows symbolic links from path to the name whose file is to be replaced: the first name
// along the chain that is not a link, or that does not exist yet (a dangling link creates the
// file it points to). Replacing the link itself would cut it off from its file.
std::string resolveLinks(std::string path)
{
    constexpr int maximumLinks = 40;  // as the kernel allows when it resolves a path
    for (int links = 0;; ++links) {
        struct stat status
        {};
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return path;
            fail(errno);
        }
        if (!S_ISLNK(status.st_mode))
            return path;
        if (links == maximumLinks)
            fail(ELOOP);
        std::string target = readLink(path, static_cast<std::size_t>(status.st_size));
        if (target.empty())
            fail(ENOENT);
        path = target.front() == '/' ? target : folderOf(path) + target;
    }
}

mode_t currentUmask()
{
    // Reading the mask means setting it; no other thread of this program creates files.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Writes all of bytes to fd from where it stands, through short writes and interruptions.
void writeAll(const FileCalls &calls, int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        if (written == 0)
            fail(EIO);
        done += static_cast<std::size_t>(written);
    }
}

// Writes out everything the system still holds for the file; a full disk or a failing device
// shows itself here at the latest.
void syncAll(const FileCalls &calls, int fd)
{
    if (calls.sync(fd) != 0 && errno != EINVAL)  // EINVAL: the file system cannot sync
        fail(errno);
}

// The temporary file until it takes its name: closed and removed unless committed.
class Temporary
{
public:
    // Takes over fd, the file that makeTemporary has just created under path.
    Temporary(std::string path, int fd, const FileCalls &calls) : path_(std::move(path)), calls_(calls), fd_(fd) {}
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;

    ~Temporary()
    {
        const int saved = errno;
        if (fd_ >= 0)
            calls_.close(fd_);
        if (!committed_)
            ::unlink(path_.c_str());
        errno = saved;
    }

    int fd() const { return fd_; }
    const std::string &path() const { return path_; }

    void write(std::string_view bytes) { writeAll(calls_, fd_, bytes); }

    // Flushes the file to the disk and closes it.
    void finish()
    {
        syncAll(calls_, fd_);
        const int fd = fd_;
        fd_ = -1;  // released by close whatever it answers
        if (calls_.close(fd) != 0 && errno != EINTR)
            fail(errno);
    }

    // The file has taken its name and stays.
    void committed() { committed_ = true; }

private:
    std::string path_;
    const FileCalls &calls_;
    int fd_ = -1;
    bool committed_ = false;
};

void syncFolder(const std::string &folder)
{
    // Makes the new name itself durable; a file system that cannot do it loses nothing by that.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Replaces target by a new file renamed over it. False, with nothing changed, where the folder
// does not allow that although the file exists: this user may not create files in it, or the
// folder has the sticky bit (as /tmp has) and the file belongs to another user.
bool replaceByRename(const std::string &target, const struct stat *existing, std::string_view bytes,
                     const FileCalls &calls)
{
    const std::string folder = folderOf(target);
    std::string pattern = folder + ".vorneta-XXXXXX";
    const int fd = calls.makeTemporary(pattern.data());
    if (fd < 0) {
        if (existing && (errno == EACCES || errno == EPERM))
            return false;
        fail(errno);
    }
    Temporary temporary(std::move(pattern), fd, calls);
    if (existing) {
        // The replacement keeps the earlier file's owner (where this user may give it) and mode.
        if (::fchown(temporary.fd(), existing->st_uid, existing->st_gid) != 0)
            (void)::fchown(temporary.fd(), static_cast<uid_t>(-1), existing->st_gid);
        (void)::fchmod(temporary.fd(), existing->st_mode & 07777);
    } else {
        // As a file newly created by open() would be; the temporary file starts as 0600.
        (void)::fchmod(temporary.fd(), 0666 & ~currentUmask());
    }
    temporary.write(bytes);
    temporary.finish();
    if (calls.rename(temporary.path().c_str(), target.c_str()) != 0) {
        // A folder that took the temporary file refuses the name with EPERM for the sticky bit
        // (or for a file marked immutable or append-only, which the write in place refuses too).
        if (existing && errno == EPERM)
            return false;
        fail(errno);
    }
    temporary.committed();
    syncFolder(folder);
    return true;
}

// What the file holds, read from where fd stands to the end.
std::string readAll(int fd)
{
    std::string content;
    std::vector<char> buffer(65536);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        if (got == 0)
            return content;
        content.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

// Puts the earlier content back after a failed write in place. Cutting the file first gives
// back the room the new bytes took past the earlier content's end. On a file system that writes
// in place (ext4, tmpfs) the earlier bytes then fit in the blocks they stood in, so a full disk
// does not stop this; one that copies on write (btrfs, ZFS, XFS with shared blocks) needs new
// blocks for every block written again, and there a full disk can stop the restore part-way,
// leaving the file with the earlier content only in part. Should it fail, there is nothing
// left to try: the caller's failure is reported all the same.
void putBack(int fd, const std::string &earlier)
{
    (void)::ftruncate(fd, static_cast<off_t>(earlier.size()));
    std::size_t done = 0;
    while (done < earlier.size()) {
        const ssize_t written = ::pwrite(fd, earlier.data() + done, earlier.size() - done, static_cast<off_t>(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        done += static_cast<std::size_t>(written);
    }
    (void)::fsync(fd);
}

// Writes bytes over the file target itself, where the folder refuses the replacement by rename.
// The earlier content is read into memory first and written back on any failure, so the file
// ends with one content or the other; a file that this user may write but not read is refused,
// as its content could not be kept.
void writeInPlace(const std::string &target, std::string_view bytes, const FileCalls &calls)
{
    struct OpenFile
    {
        const FileCalls &calls;
        int fd;
        ~OpenFile()
        {
            if (fd >= 0)
                calls.close(fd);  // the content is flushed by now (or put back): nothing waits for close
        }
    } file{calls, ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW)};
    if (file.fd < 0)
        fail(errno);
    struct stat status
    {};
    if (::fstat(file.fd, &status) != 0)
        fail(errno);
    if (!S_ISREG(status.st_mode))  // the name was given to something else since it was looked at
        fail(EACCES);

    const std::string earlier = readAll(file.fd);
    try {
        if (::lseek(file.fd, 0, SEEK_SET) != 0)
            fail(errno);
        writeAll(calls, file.fd, bytes);
        if (::ftruncate(file.fd, static_cast<off_t>(bytes.size())) != 0)
            fail(errno);
        syncAll(calls, file.fd);
    } catch (const FileError &) {
        putBack(file.fd, earlier);
        throw;
    }
}

}  // namespace

FileCalls FileCalls::system()
{
    FileCalls calls;
    calls.makeTemporary = [](char *pattern) { return ::mkostemp(pattern, O_CLOEXEC); };
    calls.write = [](int fd, const void *data, std::size_t size) { return ::write(fd, data, size); };
    calls.sync = [](int fd) { return ::fsync(fd); };
    calls.close = [](int fd) { return ::close(fd); };
    calls.rename = [](const char *from, const char *to) { return ::rename(from, to); };
    return calls;
}

namespace {

// The number of an error as Linux numbers it, which the messages "I/O error N" show: another
// C library (WebAssembly's) numbers them otherwise, and the same failure gives the same text.
int linuxNumber(int errorNumber)
{
    struct Number
    {
        int here, linux;
    };
    static constexpr Number kNumbers[] = {
        {EINTR, 4},   {EIO, 5},     {ENXIO, 6},      {EBADF, 9},      {ECHILD, 10},  {EAGAIN, 11},
        {ENOMEM, 12}, {EFAULT, 14}, {EBUSY, 16},     {EEXIST, 17},    {EXDEV, 18},   {ENODEV, 19},
        {EFBIG, 27},  {ENOSPC, 28}, {ESPIPE, 29},    {EMLINK, 31},    {EPIPE, 32},   {ETXTBSY, 26},
        {ENOLCK, 37}, {ENOSYS, 38}, {ENOTEMPTY, 39}, {EOVERFLOW, 75}, {ESTALE, 116}, {EDQUOT, 122},
    };
    for (const Number &n : kNumbers)
        if (n.here == errorNumber)
            return n.linux;
    return errorNumber;
}

}  // namespace

FileError fileErrorFor(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:   // a folder on the way does not exist
    case ENOTDIR:  // a file stands where a folder of the path should be
    case ENAMETOOLONG:
    case ELOOP:   // links that lead round in a circle
    case EINVAL:  // a name the file system does not take (such as ":" on FAT)
    case EILSEQ: return FileError(3);
    case EMFILE:
    case ENFILE: return FileError(4);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:  // a folder stands in the file's place
        return FileError(5);
    default: return FileError::ioError(linuxNumber(errorNumber));
    }
}

void writeFileReplacing(const std::string &path, std::string_view bytes, const FileCalls &calls)
{
    if (path.empty() || path.back() == '/' || path.find('\0') != std::string::npos)
        throw FileError(3);

    const std::string target = resolveLinks(path);

    struct stat existing
    {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT)
        fail(errno);
    if (exists) {
        if (S_ISDIR(existing.st_mode))
            fail(EISDIR);
        // A device, a pipe or a socket is never swapped for an ordinary file.
        if (!S_ISREG(existing.st_mode))
            fail(EACCES);
        // A file that nobody may write is read-only, for the superuser too (who the system
        // would let write anything); otherwise the system says whether this user may.
        if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            fail(EACCES);
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            fail(errno);
    }

    if (!replaceByRename(target, exists ? &existing : nullptr, bytes, calls))
        writeInPlace(target, bytes, calls);
}

}  // namespace vorneta
