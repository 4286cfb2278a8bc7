/*
 * Looks up fixed places in the scene and attaches the game's controllers to them, after the rules
 * are installed.
 */
#include "game/InstallGame.h"

#include "game/battle/Enemy.h"
#include "game/battle/PlayerService.h"
#include "game/framework/PageFormController.h"
#include "game/framework/PopFormController.h"
#include "game/home/HomeController.h"
#include "game/rules/Rules.h"
#include "game/start/GameRootController.h"

namespace tolmira {

void InstallGame(const Node& root, const OnlineServices& services) {
    InstallRules();
    // A path that finds nothing gives an absent node, on which AddComponent throws, so renaming
    // one of the scene objects that take a component stops the installation.
    const GameRootController::Containers containers{root.Find(kDialogsPath), root.Find(kPagesPath),
                                                    root.Find("提示框")};
    containers.PopFrmContainer.AddComponent<PopFormController>();
    containers.PageFrmContainer.AddComponent<PageFormController>();
    // The containers passed on here are the same nodes that have just received their form
    // controllers.
    root.Find("开始界面").AddComponent<GameRootController>(containers, services);

    const Node home = root.Find(kHomeScreenPath);
    home.AddComponent<HomeController>();
    home.Find("主页/战斗框/战斗区域/敌方飞船").AddComponent<Enemy>();
    home.Find("主页/战斗框/战斗区域/我方飞船").AddComponent<PlayerService>();
}

}  // namespace tolmira
