#pragma once

#include <cstdint>

#include "game/framework/PopFormController.h"

namespace tolmira {

// The formation dialog: a slider for each ship kind, whose sum the flagship's command value caps. Nothing is
// stored until the player confirms.
class ShipWorkFrmController : public Dialog<Callback> {
public:
    // Builds the rows, or refreshes them in place.
    void InitXqList(bool isCreate);

private:
    // `update` runs after a confirmed change.
    void Initialize(Callback update) override;
    Node Rows() const { return Find("内容框/列表框/视图/Viewport/Content"); }
    double ChosenTotal() const;
    void DrawTitle(double total);
    void OnSlide(const Node& row);
    void Fill(const Node& row);
    void Confirm(const Callback& update);

    double allowShipNum = 100;
};

}  // namespace tolmira
