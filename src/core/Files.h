#pragma once

#include <string>
#include <string_view>

// Whole-file reads and crash-safe writes. Every failure throws std::system_error naming the path.
namespace tolmira::Files {

// True also when the path cannot be examined, so that an unreadable file is never taken for a missing one.
bool Exists(const std::string& path);
std::string Read(const std::string& path);
// Writes the file and flushes it to the disk. A failed write leaves no file.
void WriteAndFlush(const std::string& path, std::string_view bytes);
// Renames in one step, replacing `to`, and flushes the folder.
void Rename(const std::string& from, const std::string& to);
// At every moment, a kill or power cut included, `path` holds either its old or its new content in full.
void Replace(const std::string& path, std::string_view bytes);

}  // namespace tolmira::Files
