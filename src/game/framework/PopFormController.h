#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/framework/BaseBehaviour.h"
#include "state/RuntimeRecords.h"
#include "state/tables/ShipRows.h"

namespace tolmira {

// Callbacks that an opener hands to a dialog. Any of them may be empty.
using Callback = std::function<void()>;
using ChoiceCallback = std::function<void(int)>;
using ShipTypeCallback = std::function<void(const ShipTypeModel&)>;

// The base of a dialog's controller. The arguments are the types of its DialogSlot.
//
// Only Open calls Initialize, and it shows the dialog first, so that no dialog can stay hidden for want of
// showing itself.
template <class... Arguments>
class Dialog : public BaseBehaviour {
public:
    void Open(Arguments... arguments) {
        Self().Show();
        Initialize(std::move(arguments)...);
    }

protected:
    // Fills the dialog. It may close it again.
    virtual void Initialize(Arguments... arguments) = 0;
};

// A dialog's object in the pop-up layer, and the types of its Initialize.
//
// Its Pop operation and the attaching of its controller both take the types from here. Were they deduced from
// the Pop call instead, a dialog that declares others (say `const std::string&` for `std::string`) would
// compile, and only a tap would show that its controller is not found.
template <class... Arguments>
struct DialogSlot {
    std::string_view Name;
};

// Gives a dialog its controller, which must be a Dialog of exactly the slot's types.
template <class Controller, class... Arguments, class... Made>
std::enable_if_t<std::derived_from<Controller, Dialog<Arguments...>>, Controller&> AttachDialog(
    const Node& layer, DialogSlot<Arguments...> slot, Made&&... made) {
    const Node dialog = layer.Find(slot.Name);
    return dialog.AddComponent<Controller>(std::forward<Made>(made)...);
}

// The pop-up layer: either hidden, or showing the one dialog that was opened last.
//
// A tap on an object whose name contains "弹出框", which is a dialog's backdrop, hides the layer. Only the
// offline dialog cannot be closed that way.
class PopFormController : public BaseBehaviour {
public:
    static constexpr DialogSlot<std::string, ShipTypeCallback> kClassGems{"宝石弹出框"};
    static constexpr DialogSlot<std::string, int, Callback> kDispatch{"采矿弹出框"};
    static constexpr DialogSlot<ChoiceCallback> kPlanetRefresh{"矿星刷新弹出框"};
    static constexpr DialogSlot<Callback> kFormation{"旗舰编队弹出框"};
    static constexpr DialogSlot<std::optional<OfflineModel>, bool> kOffline{"离线弹出框"};
    static constexpr DialogSlot<std::string, Callback> kCritRune{"神暴弹出框"};
    static constexpr DialogSlot<std::string, Callback> kSpeedRune{"神速弹出框"};
    static constexpr DialogSlot<> kRebirth{"转生弹出框"};
    static constexpr DialogSlot<> kReincarnation{"轮回弹出框"};
    static constexpr DialogSlot<> kDimensionUp{"升维弹出框"};
    static constexpr DialogSlot<Callback> kMapSwitch{"切换弹出框"};
    static constexpr DialogSlot<> kAdShop{"广告商城弹出框"};

    void PopChangeEquipmentFrm(std::string code, ShipTypeCallback update) {
        Open(kClassGems, std::move(code), std::move(update));
    }
    void PopCkShipFrm(std::string code, int index, Callback update) {
        Open(kDispatch, std::move(code), index, std::move(update));
    }
    void PopCKRefreshFrm(ChoiceCallback update) { Open(kPlanetRefresh, std::move(update)); }
    void PopShipWorkFrm(Callback update) { Open(kFormation, std::move(update)); }
    void PopOfflineFrm(std::optional<OfflineModel> model, bool isLoading) {
        Open(kOffline, std::move(model), isLoading);
    }
    void PopFWBJFrm(std::string code, Callback update) {
        Open(kCritRune, std::move(code), std::move(update));
    }
    void PopFWSDFrm(std::string code, Callback update) {
        Open(kSpeedRune, std::move(code), std::move(update));
    }
    void PopZSFrm(const Callback& /*unused*/ = {}) { Open(kRebirth); }
    void PopLHFrm() { Open(kReincarnation); }
    void PopSWFrm() { Open(kDimensionUp); }
    void PopGame2Frm(Callback update) { Open(kMapSwitch, std::move(update)); }
    void PopExchangeFrm() { Open(kAdShop); }
    void PopCKHelperFrm() { ClearFor("采矿帮助弹出框").Show(); }
    void PopHelperFrm() { ClearFor("帮助指南弹出框").Show(); }

    bool IsShowingOffline() const { return Find(kOffline.Name).IsActive(); }

private:
    void OnFirstFrame() override;
    void OnPointerClick(const Node& hit) override;

    // Shows the layer with every dialog hidden, and finds the named one.
    Node ClearFor(std::string_view name);

    // The arguments are not deduced: they convert to the slot's types here, or the Pop operation does not
    // compile.
    template <class... Arguments>
    void Open(DialogSlot<Arguments...> slot, std::type_identity_t<Arguments>... arguments) {
        const Node dialog = ClearFor(slot.Name);
        dialog.GetComponent<Dialog<Arguments...>>().Open(std::move(arguments)...);
    }
};

}  // namespace tolmira
