#pragma once

#include "engine/Node.h"
#include "online/OnlineServices.h"

namespace tolmira {

// Where the scene keeps the home screen, its pages and the dialogs.
inline constexpr std::string_view kHomeScreenPath = "游戏主页";
inline constexpr std::string_view kPagesPath = "游戏主页/页面容器";
inline constexpr std::string_view kDialogsPath = "弹出层";

// Attaches the start screen, the home screen, the battle and the screen framework to the scene.
void InstallGame(const Node& root, const OnlineServices& services);

}  // namespace tolmira
