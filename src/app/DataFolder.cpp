#include "app/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <filesystem>

#include "app/StartFailure.h"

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
    std::filesystem::create_directories(path_, error);
    if (!error && access(path_.c_str(), W_OK) == 0)
        lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) {
        throw StartFailure("cannot write to the data folder " + path_ + ": " +
                               (error ? error : std::error_code(errno, std::generic_category())).message(),
                           "无法写入存档文件夹，游戏不能保存进度。\n请检查这个文件夹的权限和磁盘空间。");
    }
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock_);
        throw StartFailure("another game is already running in " + path_,
                           "这个存档文件夹里已经有一局游戏在运行。\n请回到已打开的游戏窗口。");
    }
}

DataFolder::~DataFolder() {
    close(lock_);
}

}  // namespace tolmira
