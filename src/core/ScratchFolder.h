#pragma once

#include <filesystem>
#include <string>

#include "core/Digest.h"

namespace tolmira {

// A new temporary folder, which is removed with all that it holds when this object goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path())
        : Path(parent / ("tolmira-" + Digest::RandomToken(8))) {
        std::filesystem::create_directories(Path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }

    const std::string Path;
};

}  // namespace tolmira
