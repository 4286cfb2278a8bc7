#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "online/StoreAccount.h"

namespace tolmira {

// What the cloud keeps about a save beside its file.
struct CloudSaveInfo {
    std::string Name;
    std::string Summary;
    DateTime ModifiedAt;
    int ProgressValue = 0;
};

struct CloudSave {
    CloudSaveInfo Info;
    // Where a GET fetches the file; it ends in the file's name. Whoever knows it can read the save.
    std::string FileUrl;
};

// The store's cloud game saves. A call that fails throws, at once or when awaited.
class CloudSaves {
public:
    // The bag has no hard limit: this leaves room for some 25,000 gems of the best quality.
    static constexpr std::size_t kLargestFile = std::size_t{32} << 20;

    virtual ~CloudSaves() = default;

    // Adds a save with the content of a local file to the account's saves. A file that is no plain one, or is
    // larger than kLargestFile, fails.
    virtual Future<> Save(std::string accountId, CloudSaveInfo info, std::string filePath) = 0;
    // Oldest first.
    virtual Future<std::vector<CloudSave>> List(std::string accountId) = 0;
};

}  // namespace tolmira
