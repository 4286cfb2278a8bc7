#pragma once

#include <functional>

#include "game/framework/BaseBehaviour.h"
#include "state/tables/ShipRows.h"
#include "state/tables/SimpleRows.h"

// The rows of the two factories. A row is filled once: after it has made something, its page replaces it.
namespace tolmira {

// What the two share: a slider picks a count, and the costs follow it.
class FactoryRow : public BaseBehaviour {
protected:
    // Draws the row with a count of 0.
    void Fill(const std::string& name, double owned, const std::string& icon, double most);
    Node Slider() const { return Find("数量框/数量滚动条"); }
    // Shows the cost of the chosen count, or of one while none is chosen.
    void DrawCost(const std::string& material, std::string_view separator, double costOfOne) const;
    virtual void DrawChoice();
};

// One part, built from ore. Its count can also be typed.
class ComponentItem : public FactoryRow {
public:
    void InitComponent(const ComponentModel& model);
    const ComponentModel& GetItem() const { return componentModel; }

    // Raised after a build.
    std::function<void()> componentItemUpdate;

private:
    void DrawChoice() override;
    void OnTyped();
    void Build();

    ComponentModel componentModel;
};

// One ship kind, assembled from the parts of its class.
class ZZShipItem : public FactoryRow {
public:
    void InitZZShip(const ShipModel& model);
    const ShipModel& GetItem() const { return shipModel; }

    // Raised after an assembly.
    std::function<void()> shipItemUpdate;

private:
    void DrawChoice() override;
    void Assemble();

    ShipModel shipModel;
};

}  // namespace tolmira
