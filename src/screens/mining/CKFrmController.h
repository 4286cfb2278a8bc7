#pragma once

#include <string>

#include "game/actions/MiningActions.h"
#include "game/framework/PopFormController.h"

namespace tolmira {

// The dispatch dialog: the player puts a team together from the idle mining ships and sends it to one planet.
// Nothing is stored until then, and each opening starts with an empty team.
class CKFrmController : public Dialog<std::string, int, Callback> {
public:
    static constexpr int kAsManyAsFit = 99999;
    static constexpr int kAllChosen = -99999;

    // Empties the team, and builds the rows or relabels them.
    void InitCKShipList(bool isCreate);
    void AddCKShipNum(const std::string& code, double addNum);
    void ReduceCKShipNum(const std::string& code, int reduceNum);

private:
    // `update` runs after a dispatch.
    void Initialize(std::string code, int index, Callback update) override;
    Node Rows() const { return Find("派遣框/列表框/视图/Viewport/Content"); }
    void Choose(const std::string& code, int count);
    void DrawHeader(std::string_view color);

    MiningActions::Team team_;  // an entry for each row
};

}  // namespace tolmira
