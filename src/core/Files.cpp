#include "core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tolmira::Files {
namespace {

[[noreturn]] void Fail(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), path);
}

std::string TemporaryOf(const std::string& path) {
    return path + ".new";
}

// What the game writes is its player's alone.
constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;

// Makes the folders of `path` that are missing, private, and leaves those that exist as they are.
void MakeFoldersOf(const std::string& path) {
    std::filesystem::path folder;
    for (const std::filesystem::path& part : std::filesystem::path(path).parent_path()) {
        folder /= part;
        if (mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) Fail(folder);
    }
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor_(Open(path, flags)) {
        // A data folder removed under the game is made again, so that saving goes on.
        if (descriptor_ < 0 && errno == ENOENT && (flags & O_CREAT) != 0) {
            MakeFoldersOf(path);
            descriptor_ = Open(path, flags);
        }
        if (descriptor_ < 0) Fail(path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor_); }

    int Descriptor() const { return descriptor_; }

private:
    static int Open(const std::string& path, int flags) {
        return open(path.c_str(), flags | O_CLOEXEC, kFileMode);
    }

    int descriptor_;
};

}  // namespace

std::optional<Version> VersionOf(const std::string& path) {
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return Version{status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

bool Exists(const std::string& path) {
    struct stat status = {};
    return lstat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

namespace {

// Reads to the end; more than `limit` bytes fail with EFBIG, `expected` is what to make room for.
std::string ReadAll(const std::string& path, const OpenFile& file, std::size_t limit, std::size_t expected) {
    std::string bytes;
    bytes.reserve(std::min(expected, limit));
    std::array<char, 65536> block;
    while (const ssize_t count = read(file.Descriptor(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) Fail(path);
        if (count <= 0) continue;
        if (static_cast<std::size_t>(count) > limit - bytes.size()) {
            throw std::system_error(EFBIG, std::generic_category(), path);
        }
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

}  // namespace

std::string Read(const std::string& path) {
    return ReadAll(path, OpenFile(path, O_RDONLY), std::string().max_size(), 0);
}

std::string Read(const std::string& path, std::size_t limit) {
    // Opening a pipe for reading would wait for a writer.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat status = {};
    if (fstat(file.Descriptor(), &status) != 0) Fail(path);
    if (!S_ISREG(status.st_mode))
        throw std::system_error(EINVAL, std::generic_category(), path + ": not a file");
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > limit) throw std::system_error(EFBIG, std::generic_category(), path);
    return ReadAll(path, file, limit, static_cast<std::size_t>(size));
}

void WriteAndFlush(const std::string& path, std::string_view bytes) {
    // A leftover may be a link to another file, which must not be written through.
    unlink(path.c_str());
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL);
    try {
        while (!bytes.empty()) {
            const ssize_t count = write(file.Descriptor(), bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail(path);
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        if (fsync(file.Descriptor()) != 0) Fail(path);
    } catch (const std::system_error&) {
        unlink(path.c_str());
        throw;
    }
}

void Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail(to);
    // The rename has happened; a file system that cannot flush folders does not make it a failure.
    const std::string folder = std::filesystem::absolute(to).parent_path();
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

void Replace(const std::string& path, std::string_view bytes) {
    const std::string temporary = TemporaryOf(path);
    WriteAndFlush(temporary, bytes);
    Rename(temporary, path);
}

void Duplicate(const std::string& from, const std::string& to) {
    const std::string temporary = TemporaryOf(to);
    unlink(temporary.c_str());
    if (link(from.c_str(), temporary.c_str()) != 0) return Replace(to, Read(from));
    const int error = std::rename(temporary.c_str(), to.c_str()) == 0 ? 0 : errno;
    // A rename between two names of one file succeeds and leaves both.
    unlink(temporary.c_str());
    if (error != 0) throw std::system_error(error, std::generic_category(), to);
}

}  // namespace tolmira::Files
