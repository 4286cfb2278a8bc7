/*
 * Draws a gem or an empty place onto an existing cell, and supplies the frame and picture drawing
 * that the compare panels share.
 */
#include "screens/gems/Equipment.h"

#include <fmt/core.h>

#include "state/GameHelperUi.h"

namespace tolmira {
namespace {

constexpr const char* kWhiteGemColor = "#FFFFFF";
constexpr const char* kEmptyCellColor = "#2E3F72";

}  // namespace

// Each part is switched on or off on every call, because a reused cell may have shown another gem
// or none before. An empty place is never drawn as selected or locked.
void Equipment::InitEquipment(const EquipmentModel2* gem, bool isSelected) {
    EquipmentModel = gem ? std::optional(*gem) : std::nullopt;
    DrawTintedFrame(cell_, gem ? gem->GetQualityTypeColor() : kEmptyCellColor);
    if (gem) {
        DrawGemPicture(cell_.Find("图片"), *gem);
        GameHelper::SetMeshText(cell_.Find("等级"), fmt::format("LV.{}", gem->Level));
        GameHelper::SetMeshText(cell_.Find("品质"), gem->GetQualityTypeName());
    }
    for (const char* part : {"图片", "等级", "品质"}) cell_.Find(part).SetActive(gem != nullptr);
    cell_.Find("锁").SetActive(gem && gem->IsLock);
    cell_.Find("背景文字").SetActive(!gem);
    SetSelected(gem && isSelected);
}

void DrawGemPicture(const Node& picture, const EquipmentModel2& gem) {
    const std::string color = gem.GetTypeColor();
    // A kind without a colour of its own gets white instead of an empty colour string.
    GameHelper::SetImageColor(picture, color.empty() ? kWhiteGemColor : color);
    picture.SetSprite("第二/宝石");
}

void DrawTintedFrame(const Node& frame, const std::string& color) {
    GameHelper::SetImageColor(frame, color);
    frame.SetSprite("装备/次品");
}

}  // namespace tolmira
