#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/framework/BaseBehaviour.h"
#include "state/RuntimeRecords.h"
#include "state/tables/ShipRows.h"

namespace tolmira {

// Callbacks that an opener hands to a dialog. Any of them may be empty.
using Callback = std::function<void()>;
using ChoiceCallback = std::function<void(int)>;
using ShipTypeCallback = std::function<void(const ShipTypeModel&)>;

// The base of a dialog's controller. The arguments are those of the Pop operation that opens it.
template <class... Arguments>
class Dialog : public BaseBehaviour {
public:
    // Shows the dialog and fills it.
    virtual void Initialize(Arguments... arguments) = 0;
};

// The pop-up layer: either hidden, or showing the one dialog that was opened last.
//
// A tap on an object whose name contains "弹出框", which is a dialog's backdrop, hides the layer. Only the
// offline dialog cannot be closed that way.
class PopFormController : public BaseBehaviour {
public:
    void PopChangeEquipmentFrm(std::string code, ShipTypeCallback update) {
        Open("宝石弹出框", code, update);
    }
    void PopCkShipFrm(std::string code, int index, Callback update) {
        Open("采矿弹出框", code, index, update);
    }
    void PopCKRefreshFrm(ChoiceCallback update) { Open("矿星刷新弹出框", update); }
    void PopShipWorkFrm(Callback update) { Open("旗舰编队弹出框", update); }
    void PopOfflineFrm(std::optional<OfflineModel> model, bool isLoading) {
        Open(kOfflineDialog, model, isLoading);
    }
    void PopFWBJFrm(std::string code, Callback update) { Open("神暴弹出框", code, update); }
    void PopFWSDFrm(std::string code, Callback update) { Open("神速弹出框", code, update); }
    void PopZSFrm(const Callback& /*unused*/ = {}) { Open("转生弹出框"); }
    void PopLHFrm() { Open("轮回弹出框"); }
    void PopSWFrm() { Open("升维弹出框"); }
    void PopGame2Frm(Callback update) { Open("切换弹出框", update); }
    void PopExchangeFrm() { Open("广告商城弹出框"); }
    void PopCKHelperFrm() { ClearFor("采矿帮助弹出框").Show(); }
    void PopHelperFrm() { ClearFor("帮助指南弹出框").Show(); }

    bool IsShowingOffline() const { return Find(kOfflineDialog).IsActive(); }

private:
    static constexpr std::string_view kOfflineDialog = "离线弹出框";

    void OnFirstFrame() override;
    void OnPointerClick(const Node& hit) override;

    // Shows the layer with every dialog hidden, and finds the named one.
    Node ClearFor(std::string_view name);

    template <class... Arguments>
    void Open(std::string_view name, Arguments&... arguments) {
        ClearFor(name).GetComponent<Dialog<Arguments...>>().Initialize(std::move(arguments)...);
    }
};

}  // namespace tolmira
