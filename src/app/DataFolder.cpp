#include "app/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <QStandardPaths>
#include <cerrno>
#include <filesystem>

#include "app/StartFailure.h"
#include "core/FileLock.h"
#include "core/Log.h"

namespace tolmira {
namespace {

std::string DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/tolmira";
}

// Keeps every other game out of the folder that `descriptor` holds open. On a file system without locks the
// game runs on, since a refusal would keep its player out of the game for good; the log says that a second
// game there would not be turned away.
void Lock(int descriptor, const std::string& path) {
    std::error_code error;
    switch (FileLock::TryExclusive(descriptor, error)) {
        case FileLock::Outcome::Taken: return;
        case FileLock::Outcome::Unsupported:
            Log::Error("the data folder " + path + " cannot be locked (" + error.message() +
                       "), so a second game in it would not be turned away");
            return;
        case FileLock::Outcome::Held:
            throw StartFailure("another game is already running in " + path,
                               "这个存档文件夹里已经有一局游戏在运行。\n请回到已打开的游戏窗口。");
        case FileLock::Outcome::Failed:
            throw StartFailure(
                "cannot lock the data folder " + path + ": " + error.message(),
                "存档文件夹无法锁定，游戏没有启动。\n请检查这个文件夹所在的磁盘，或者换一个文件夹。");
    }
}

}  // namespace

DataFolder::DataFolder(const std::string& path) : path_(path.empty() ? DefaultPath() : path) {
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (!error && access(path_.c_str(), W_OK) == 0)
        lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) {
        throw StartFailure("cannot write to the data folder " + path_ + ": " +
                               (error ? error : std::error_code(errno, std::generic_category())).message(),
                           "无法写入存档文件夹，游戏不能保存进度。\n请检查这个文件夹的权限和磁盘空间。");
    }
    try {
        Lock(lock_, path_);
    } catch (const StartFailure&) {
        close(lock_);
        throw;
    }
}

DataFolder::~DataFolder() {
    close(lock_);
}

}  // namespace tolmira
