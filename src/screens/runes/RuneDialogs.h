#pragma once

#include <initializer_list>
#include <utility>

#include "game/framework/PopFormController.h"

// The two rune dialogs. Each lists a rune's tiers and sells the next one, and stays open after a sale.
//
// A tier's state is judged by the fleet's value at the moment when the dialog opened.
namespace tolmira {

// What the two share.
class RuneDialog : public Dialog<std::string, Callback> {
protected:
    // The name of a label in a tier's row, and its text.
    using Cell = std::pair<std::string_view, std::string>;

    // Runs `draw` now and after each upgrade of the rune, which `update` then follows.
    void Offer(const std::string& code, Callback draw, Callback update);
    Node Tiers() const { return Find("主边框/列表框/视图/Viewport/Content"); }
    // Adds a row with the tier's name, price and state, and with the cells of its kind of rune.
    void AddTier(std::string_view rowTemplate, const RuneTier& tier, std::initializer_list<Cell> cells) const;
};

// For the crit rune and the mining-ship rune.
class FWBJFrmController : public RuneDialog {
public:
    void Initialize(std::string code, Callback update) override;
    // Each does nothing for a rune of another type.
    void InitializeBJ(const std::string& code, const Callback& update);
    void InitializeKC(const std::string& code, const Callback& update);
    void ShowBJList(double playerBjRate);
    void ShowKCList();

private:
    void DrawHeadings(std::string_view title, std::string_view effect, std::string_view requirement);
};

// For the speed rune.
class FWSDFrmController : public RuneDialog {
public:
    void Initialize(std::string code, Callback update) override;
    void ShowList(double playerRate);
};

}  // namespace tolmira
