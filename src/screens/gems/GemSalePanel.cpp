/*
 * Translates between a sale rule and the panel's toggles and text boxes. `Open` writes a rule into
 * them and `Rule` reads one back, so the controls hold the choice in between.
 */
#include "screens/gems/GemSalePanel.h"

#include "core/Lookup.h"
#include "core/Text.h"
#include "game/framework/ComponentValues.h"
#include "state/GameHelperUi.h"

namespace tolmira {
namespace {

// Each toggle carries its quality as a number in its component values; `value()` throws if that
// text is no integer.
int QualityOf(const Node& toggle) {
    return ParseInt(ComponentValues::Of(toggle).Value1).value();
}

// A threshold below 1 picks no gem, so it shows as none.
std::string ThresholdText(std::optional<int> threshold) {
    // An empty optional compares less than 0, so it is never dereferenced here. A threshold of 10
    // gives "10", while 0 gives an empty text.
    return threshold > 0 ? std::to_string(*threshold) : "";
}

}  // namespace

// Every control is overwritten, so an empty rule clears what was entered last time.
void GemSalePanel::Open(Use use, const GemSaleRule& rule) const {
    for (const Node& toggle : panel_.Find("内容").Children())
        toggle.SetChecked(Holds(rule.Qualities, QualityOf(toggle)));
    LevelBox().SetText(ThresholdText(rule.BelowLevel));
    SameAttributesBox().SetText(ThresholdText(rule.BelowSameAttributes));
    GameHelper::SetText(panel_.Find("标题/文本"), use == Use::BulkSale ? "宝石出售" : "设置自动出售");
    panel_.Find("按钮框/出售按钮").SetActive(use == Use::BulkSale);
    panel_.Find("按钮框/自动出售按钮").SetActive(use == Use::AutoSale);
    panel_.Show();
}

GemSaleRule GemSalePanel::Rule() const {
    GemSaleRule rule{{}, ParseInt(LevelBox().Text()), ParseInt(SameAttributesBox().Text())};
    for (const Node& toggle : panel_.Find("内容").Children()) {
        if (toggle.IsChecked()) rule.Qualities.push_back(QualityOf(toggle));
    }
    return rule;
}

}  // namespace tolmira
