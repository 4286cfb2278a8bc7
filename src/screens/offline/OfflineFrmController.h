#pragma once

#include "game/framework/PopFormController.h"
#include "screens/ads/AdController.h"
#include "state/Handles.h"

namespace tolmira {

// The offline dialog: a waiting form while an absence is simulated, then its earnings, to be claimed plainly
// or doubled by an ad. Every result that it is given is paid exactly once.
class OfflineFrmController : public Dialog<std::optional<OfflineModel>, bool>, public UnclaimedEarnings {
public:
    explicit OfflineFrmController(AdController& ad) : Ad(ad) {}

    void PayInto(GameFileModel2& copy) const override;

private:
    // A result that is still on show is first paid at the normal rate. With no model and nothing loading,
    // the dialog closes.
    void Initialize(std::optional<OfflineModel> model, bool isLoading) override;
    void OnCreated() override;
    void OnFrame(double seconds) override;

    void Draw(const OfflineModel& model);
    void DrawAdButton();
    void BindNormalOnClick();
    void BindThreeOnClick();
    void Ad_OnVedioComplateReward();
    // False when no result is waiting to be paid.
    bool Pay(bool isDoubled);

    AdController& Ad;
    std::optional<OfflineModel> offlineModel;
    int storeCount = 0;  // its gems that the bag has room for
};

}  // namespace tolmira
