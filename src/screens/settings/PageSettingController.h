#pragma once

#include "game/framework/BaseBehaviour.h"
#include "online/OnlineServices.h"

namespace tolmira {

// The settings page: the sound switches, the review reward and the group link. Its gift-code box and its
// cloud-save buttons have components of their own, GiftCodeBox and CloudTransfer, on the same object.
class PageSettingController : public BaseBehaviour {
public:
    explicit PageSettingController(const OnlineServices& services) : services_(services) {}

    void Initialize();
    static void OpenExternalApp(const std::string& url);

private:
    void OnCreated() override;
    void OnShown() override { Initialize(); }

    void OnReviewPressed();

    OnlineServices services_;
};

}  // namespace tolmira
