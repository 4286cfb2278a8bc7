#include "app/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <filesystem>

namespace tolmira {
namespace {

std::string DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/tolmira";
}

}  // namespace

DataFolder::DataFolder(const std::string& path) : path_(path.empty() ? DefaultPath() : path) {
    // The services folder holds what signs the account's requests, so another user must not read it. Every
    // folder and file that the game makes from now on is the user's alone; what exists keeps its mode.
    umask(S_IRWXG | S_IRWXO);
    std::error_code error;
    std::filesystem::create_directories(PersistentDataPath(), error);
    if (!error && access(path_.c_str(), W_OK) == 0)
        lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) {
        throw std::system_error(error ? error : std::error_code(errno, std::generic_category()),
                                "cannot write to the data folder " + path_);
    }
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock_);
        throw std::runtime_error("another game is already running in " + path_);
    }
}

DataFolder::~DataFolder() {
    close(lock_);
}

}  // namespace tolmira
