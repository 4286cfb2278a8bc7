#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and crash-safe writes. Every failure throws std::system_error naming the path.
namespace tolmira::Files {

// Tells one content of a file from another without reading it. A rename or a link leaves it as it is.
struct Version {
    std::uint64_t Node;
    std::int64_t Size;
    std::int64_t Seconds, Nanoseconds;  // of the last change

    bool operator==(const Version&) const = default;
};

// Nothing when the path cannot be examined.
std::optional<Version> VersionOf(const std::string& path);
// True also when the path cannot be examined, so that an unreadable file is never taken for a missing one.
bool Exists(const std::string& path);
std::string Read(const std::string& path);
// The same of a file that must be a regular one of at most `limit` bytes, and is refused at once, unread,
// when it is anything else: a pipe, say, which could hold the reader for ever.
std::string Read(const std::string& path, std::size_t limit);
// Writes the file and flushes it to the disk. A failed write leaves no file. The file is readable by its user
// alone, and the folders on its path that are missing are made, as private.
void WriteAndFlush(const std::string& path, std::string_view bytes);
// Renames in one step, replacing `to`, and flushes the folder.
void Rename(const std::string& from, const std::string& to);
// At every moment, a kill or power cut included, `path` holds either its old or its new content in full.
void Replace(const std::string& path, std::string_view bytes);
// Replaces `to` by the content of `from`, as safely: a second name for the same file, or a copy where the
// file system has no links. A link is on the disk once the folder is flushed, as the next Rename there does.
void Duplicate(const std::string& from, const std::string& to);

}  // namespace tolmira::Files
