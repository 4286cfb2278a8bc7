#pragma once

#include <optional>
#include <string>

#include "engine/Node.h"
#include "state/save/PlayerRecords.h"

namespace tolmira {

// A gem cell: draws one gem, or an empty place, on a GemCell of the scene. It is no engine component, because
// there are hundreds of cells and none needs a hook.
class Equipment {
public:
    explicit Equipment(Node cell) : cell_(std::move(cell)) {}

    // Null draws an empty place.
    void InitEquipment(const EquipmentModel2* gem, bool isSelected = false);
    void SetSelected(bool isSelected) const { cell_.Find("选中").SetActive(isSelected); }

    // A copy: the gem itself may be gone by the time that the cell is tapped.
    std::optional<EquipmentModel2> EquipmentModel;

private:
    Node cell_;
};

// Draws the gem's picture in the colour of its kind.
void DrawGemPicture(const Node& picture, const EquipmentModel2& gem);
// Draws the plain frame in that colour.
void DrawTintedFrame(const Node& frame, const std::string& color);

}  // namespace tolmira
