#pragma once

// What the saving tests share, core and widgets alike (plain POSIX and the core, no Qt): a folder
// with a small file system of its own, to fill up or make read-only, and the message a save
// fails with.

#include "common/errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vorneta::test {

// The folder point (created if need be) with a small tmpfs of its own mounted there, for as long
// as the object lives, where this process may mount one; elsewhere mounted() is false and the
// folder an ordinary one. The test process first takes a private mount namespace, so nothing
// shows outside it or leaks out should the process die before unmounting.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(const std::filesystem::path &point, const char *options = "size=64k,mode=0755")
        : point_(point)
    {
        std::filesystem::create_directories(point_);
#if defined(__EMSCRIPTEN__)
        (void)options;  // node's file system mounts nothing
#else
        static const bool privateNamespace =
            ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        mounted_ = privateNamespace && ::mount("tmpfs", point_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options) == 0;
#endif
    }
    ~SmallFileSystem()
    {
#if !defined(__EMSCRIPTEN__)
        if (mounted_)
            ::umount2(point_.c_str(), MNT_DETACH);
#endif
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool mounted() const
    {
        return mounted_;
    }

    // Makes the mounted file system read-only; false where it cannot.
    bool remountReadOnly() const
    {
#if defined(__EMSCRIPTEN__)
        return false;
#else
        return mounted_
            && ::mount(nullptr, point_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
#endif
    }

    // Fills the rest of it with one file, "wypelnienie".
    void fillUp() const
    {
        const int fd = ::open((point_ / "wypelnienie").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'w');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, block.data(), 1) > 0) {
        }
        ::close(fd);
    }

private:
    std::filesystem::path point_;
    bool mounted_ = false;
};

// The message of the FileError that action fails with, or "(no failure)".
inline std::string messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const FileError &error) {
        return error.message();
    }
    return "(no failure)";
}

}  // namespace vorneta::test
