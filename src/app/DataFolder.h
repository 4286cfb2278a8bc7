#pragma once

#include <string>

namespace tolmira {

// The folder that holds one player's save and preferences, kept from every other game for as long as this
// object lives, unless its file system has no locks. The system lifts the lock when the process ends, however
// it ends.
class DataFolder {
public:
    // Makes the folder when it is missing; an empty path is the user's application-data folder. Throws when
    // it cannot be written or is in use.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& Path() const { return path_; }
    // What the save's file names are appended to, with no separator; there is no folder of that name.
    std::string PersistentDataPath() const { return path_ + "/files"; }

private:
    std::string path_;
    int lock_ = -1;
};

}  // namespace tolmira
