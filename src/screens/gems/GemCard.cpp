/*
 * Fills a compare panel with one gem and then shows it. The style decides the frame and how the
 * attributes are ordered and coloured, while picture, texts and lock are drawn alike for both.
 */
#include "screens/gems/GemCard.h"

#include <fmt/core.h>

#include <array>

#include "core/Lookup.h"
#include "screens/gems/Equipment.h"
#include "state/GameHelperUi.h"

namespace tolmira::GemCard {
namespace {

// By attribute type. Any other type is white.
constexpr std::array colorlist{"#44FF00", "#FFD41E", "#780064", "#12FFD4", "#ffffff"};

// Takes the attributes by value so that sorting does not touch the gem's own list. The stable sort
// keeps attributes of one type in their rolled order.
void DrawAttributes(const Node& list, std::vector<EquipmentTypeModel2> attributes, Style style) {
    if (style == Style::Tinted) std::ranges::stable_sort(attributes, {}, &EquipmentTypeModel2::Type);
    const std::vector<Node> lines = list.Children();
    // The panel has a fixed set of lines: with five lines and three attributes the last two are
    // hidden, and attributes beyond the last line are not drawn.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].SetActive(i < attributes.size());
        if (i >= attributes.size()) continue;
        GameHelper::SetMeshText(lines[i], attributes[i].GetDisplayText());
        if (style == Style::Tinted)
            GameHelper::SetMeshTextColor(lines[i], EntryOr(colorlist, attributes[i].Type, "#ffffff"));
    }
}

}  // namespace

void Show(const Node& card, const EquipmentModel2& gem, Style style) {
    if (style == Style::Tinted) {
        DrawTintedFrame(card.Find("宝石"), gem.GetQualityTypeColor());
    } else {
        card.Find("宝石").SetSprite("装备/" + gem.GetQualityTypeName());
    }
    DrawGemPicture(card.Find("宝石/图片"), gem);
    GameHelper::SetMeshText(card.Find("宝石等级/名称txt"), gem.GetTypeName());
    GameHelper::SetMeshText(card.Find("宝石等级/等级txt"), fmt::format("LV.{}", gem.Level));
    GameHelper::SetMeshText(card.Find("宝石等级/品质txt"), gem.GetQualityTypeName());
    DrawAttributes(card.Find("属性列表"), gem.EquipmentTypeList, style);
    // The worn gem's panel has no lock.
    if (const Node lock = card.TryFind("锁定")) {
        // The picture shows the present state, but the button names what a tap will do, so a
        // locked gem's button reads "解锁".
        lock.SetSprite(gem.IsLock ? "第二/锁定2" : "第二/解锁2");
        GameHelper::SetButtonText(card.Find("按钮框/锁定按钮btn"), gem.IsLock ? "解锁" : "锁定");
    }
    card.Show();
}

}  // namespace tolmira::GemCard
