/*
 * Binds the scene to its logic at start-up by finding objects by path or name and adding one
 * controller component to each. The ad controller is made first, because the mining page, the shop
 * page and the offline and rebirth dialogs are all handed that one instance. The online services
 * go no further than the ad controller and the settings page. The rest of the work is preparing
 * list rows and gem cells before the screens that use them open.
 */
#include "screens/InstallScreens.h"

#include "game/InstallGame.h"
#include "screens/ads/AdController.h"
#include "screens/classes/PageGZController.h"
#include "screens/dungeons/PageFBController.h"
#include "screens/factories/FactoryPages.h"
#include "screens/flagships/PageQJController.h"
#include "screens/fleet/PageShipController.h"
#include "screens/fleet/ShipWorkFrmController.h"
#include "screens/gems/EquipmentController.h"
#include "screens/gems/EquipmentFrmController.h"
#include "screens/main/PageGameController.h"
#include "screens/mining/CKFrmController.h"
#include "screens/mining/CKRefreshFrmController.h"
#include "screens/mining/PageCKController.h"
#include "screens/offline/OfflineFrmController.h"
#include "screens/prestige/BossFrmController.h"
#include "screens/prestige/ExchangeFrmController.h"
#include "screens/prestige/Game2FrmController.h"
#include "screens/prestige/ZSFrmController.h"
#include "screens/runes/PageFWController.h"
#include "screens/runes/RuneDialogs.h"
#include "screens/settings/PageSettingController.h"
#include "screens/shop/PageProductController.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"

namespace tolmira {
namespace {

// Makes the rows of the longest lists ahead, once the tables and the save have been read: when the home
// screen first shows.
class RowsAhead : public Component {
    // Runs after installation has finished, because the counts below come from the tables and the
    // save.
    void OnCreated() override {
        const auto makeAhead = [this](std::string_view row, std::size_t count) {
            // Container sizes are std::size_t while the count is passed as int, hence the one cast
            // here.
            Self().MakeAhead(row, static_cast<int>(count));
        };
        // The ship list is counted twice because two lists show a row for each ship: 40 ships ask
        // for 40 fleet rows and 40 formation rows.
        makeAhead("fleet/ShipRow", Context().ShipList.size());
        makeAhead("fleet/FormationRow", Context().ShipList.size());
        makeAhead("mining/MiningShipRow", Context().CKShipList.size());
        makeAhead("mining/PlanetRow", CurrentPlayer().PlayerXqList.size());
    }
};

}  // namespace

void InstallScreens(const Node& root, const OnlineServices& services) {
    // The reference is kept because the pages and dialogs below that offer rewards are constructed
    // with it, so this line has to stay ahead of them.
    auto& ad = root.Find(kHomeScreenPath).AddComponent<AdController>(services.Ads);
    root.Find(kHomeScreenPath).AddComponent<RowsAhead>();

    // The pages are looked up by their object names in the scene, so renaming an object there
    // means changing its string here.
    const Node pages = root.Find(kPagesPath);
    pages.Find("主页页面").AddComponent<PageGameController>();
    pages.Find("飞船页面").AddComponent<PageShipController>();
    pages.Find("旗舰页面").AddComponent<PageQJController>();
    pages.Find("零件页面").AddComponent<PageComponentFactoryController>();
    pages.Find("组装页面").AddComponent<PageShipFactoryController>();
    pages.Find("副本页面").AddComponent<PageFBController>();
    pages.Find("符文页面").AddComponent<PageFWController>();
    pages.Find("系统页面").AddComponent<PageSettingController>(services);
    pages.Find("舰种页面").AddComponent<PageGZController>();
    pages.Find("宝石页面").AddComponent<EquipmentController>();
    pages.Find("采矿页面").AddComponent<PageCKController>(ad);
    pages.Find("商店页面").AddComponent<PageProductController>(ad);

    const Node dialogs = root.Find(kDialogsPath);
    using Pop = PopFormController;
    // Dialogs are keyed by the constants of PopFormController instead of by a name written out
    // here.
    AttachDialog<ShipWorkFrmController>(dialogs, Pop::kFormation);
    AttachDialog<OfflineFrmController>(dialogs, Pop::kOffline, ad);
    AttachDialog<ZSFrmController>(dialogs, Pop::kRebirth, ad);
    AttachDialog<LHFrmController>(dialogs, Pop::kReincarnation);
    AttachDialog<SWFrmController>(dialogs, Pop::kDimensionUp);
    AttachDialog<ExchangeFrmController>(dialogs, Pop::kAdShop);
    AttachDialog<Game2FrmController>(dialogs, Pop::kMapSwitch);
    AttachDialog<FWBJFrmController>(dialogs, Pop::kCritRune);
    AttachDialog<FWSDFrmController>(dialogs, Pop::kSpeedRune);
    AttachDialog<EquipmentFrmController>(dialogs, Pop::kClassGems);
    AttachDialog<CKFrmController>(dialogs, Pop::kDispatch);
    AttachDialog<CKRefreshFrmController>(dialogs, Pop::kPlanetRefresh);
    // The gem page and the gem dialog each give every place in the bag a cell when they first open.
    root.MakeAhead("gems/GemCell", 2 * Config::EquipmentStoreNum);
}

}  // namespace tolmira
