#pragma once

#include "game/framework/PopFormController.h"

namespace tolmira {

// The choice of how to pay for new planets. It neither pays nor refreshes: its opener does both.
class CKRefreshFrmController : public Dialog<ChoiceCallback> {
public:
    static int GetPlayerRefreshCount();

private:
    // `update` receives a PlanetRefresh of which today still has one left.
    void Initialize(ChoiceCallback update) override;
    void Offer(std::string_view button, int type, int used, int limit, const ChoiceCallback& update);
};

}  // namespace tolmira
