#pragma once

#include "game/actions/FactoryActions.h"
#include "game/framework/BaseBehaviour.h"

// The part factory and the ship factory.
namespace tolmira {

// What the two share: tabs that choose which rows are listed, and a daily dismantling that asks first. Each
// showing returns to the first tab.
class FactoryPage : public BaseBehaviour {
public:
    void Initialize();
    void BindButtonEvent();
    // Rebuilds the rows of the chosen tab.
    virtual void ShowList() = 0;

protected:
    // `bodyPath` leads to the header, the tabs and the list: it is empty, or ends in "/".
    FactoryPage(FactoryActions::Product product, std::string bodyPath)
        : product_(product), bodyPath_(std::move(bodyPath)) {}

    Node Rows() const { return Find(bodyPath_ + "列表框/视图/Viewport/Content"); }
    // The part type or the ship class that the chosen tab stands for.
    int TabValue() const { return tabValue_; }
    void ChooseFirstTab() { Choose(Tabs().Child(0)); }
    virtual void OnTabChosen() { ShowList(); }
    virtual void OnDismantled() = 0;

private:
    void OnShown() override { Initialize(); }

    Node Tabs() const { return Find(bodyPath_ + "Tap"); }
    Node DismantleButton() const { return Find(bodyPath_ + "标题框/按钮框/分解按钮btn"); }
    ConfirmBox DismantleBox() const { return ConfirmBox{Find("确认弹出框")}; }
    void Choose(const Node& chosen);
    void DrawDismantleButton() const;
    void AskToDismantle() const;
    void Dismantle();

    FactoryActions::Product product_;
    std::string bodyPath_;
    int tabValue_ = 1;
};

// A tab for each part type.
class PageComponentFactoryController : public FactoryPage {
public:
    PageComponentFactoryController() : FactoryPage(FactoryActions::Product::Parts, "") {}

    void ShowList() override;
    void ComponentItem_componentItemUpdate() { ShowList(); }

private:
    void OnDismantled() override { ChooseFirstTab(); }
};

// A tab for each ship class, and a panel with the player's parts of that class.
class PageShipFactoryController : public FactoryPage {
public:
    PageShipFactoryController() : FactoryPage(FactoryActions::Product::Ships, "页面/") {}

    void UpdatePlayerComponent();
    void ShowList() override;
    void ComponentItem_shipItemUpdate() { OnTabChosen(); }

private:
    void OnTabChosen() override;
    void OnDismantled() override;
};

}  // namespace tolmira
