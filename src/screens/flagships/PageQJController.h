#pragma once

#include "game/framework/BaseBehaviour.h"

namespace tolmira {

// The flagship page: a card for each flagship, on which star coins buy it and its levels, and from which it
// is deployed. `qjObject` is always the flagship's card.
class PageQJController : public BaseBehaviour {
public:
    void Initialize();
    void ShowList();
    void UpdateQJ(const std::string& code, const Node& qjObject);

    // True when the flagship was bought.
    bool Unlock(const std::string& code, const Node& qjObject);
    void QJLevel(const std::string& code, const Node& qjObject);
    // True when the deployed flagship changed.
    bool SetOn(const std::string& code, const Node& qjObject);

private:
    void OnShown() override { Initialize(); }

    Node Cards() const { return Find("列表框/视图/Viewport/Content"); }
    void AfterPurchase(const std::string& code, const Node& card);
};

}  // namespace tolmira
