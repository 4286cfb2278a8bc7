#pragma once

#include <system_error>

#include "online/StoreAccount.h"

namespace tolmira {

// What the local services tell the player when they fail: what is held or failing, in the game's own words,
// and whether a later try may do better. The details, which are for a report, go to the log.
namespace LocalFailures {

inline constexpr const char* kFailed = "本地服务出错，请稍后再试";
inline constexpr const char* kBusy = "本地服务繁忙，请稍后再试";
inline constexpr const char* kFolderHeld = "本地服务的文件夹正被另一个程序锁定，请稍后再试";
inline constexpr const char* kDatabaseHeld = "本地服务的数据库正被另一个程序占用，请稍后再试";
inline constexpr const char* kNoSpace = "本地服务无法写入，请检查存储空间";
inline constexpr const char* kDamaged = "本地服务的数据库已损坏";

// The failure of a call to the system, whose own words are logged.
StoreError OfSystem(const std::system_error& error);

}  // namespace LocalFailures
}  // namespace tolmira
