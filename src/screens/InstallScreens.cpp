#include "screens/InstallScreens.h"

#include "game/InstallGame.h"
#include "screens/ads/AdController.h"
#include "screens/fleet/PageShipController.h"
#include "screens/fleet/ShipWorkFrmController.h"
#include "screens/main/PageGameController.h"
#include "screens/settings/PageSettingController.h"

namespace tolmira {

void InstallScreens(const Node& root, const OnlineServices& services) {
    [[maybe_unused]] auto& ad = root.Find(kHomeScreenPath).AddComponent<AdController>(services.Ads);

    const Node pages = root.Find(kPagesPath);
    pages.Find("主页页面").AddComponent<PageGameController>();
    pages.Find("飞船页面").AddComponent<PageShipController>();
    pages.Find("系统页面").AddComponent<PageSettingController>(services);

    const Node dialogs = root.Find(kDialogsPath);
    dialogs.Find("旗舰编队弹出框").AddComponent<ShipWorkFrmController>();
}

}  // namespace tolmira
