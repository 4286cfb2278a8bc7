#pragma once

#include "game/framework/BossWatcher.h"
#include "game/framework/PopFormController.h"
#include "screens/ads/AdController.h"
#include "state/tables/TechRows.h"

namespace tolmira {

// The rebirth dialog: trades the stage for tech points, and spends those on the tech tree. An ad pays a
// rebirth without its reset, or refunds a tech.
class ZSFrmController : public Dialog<>, public BossWatcher {
public:
    explicit ZSFrmController(AdController& ad) : Ad(ad) {}

private:
    void Initialize() override;
    void OnBossKilled() override { ShowData(); }

    Node ContentTransform() const { return Find("主边框/列表框/视图/Viewport/Content"); }
    ConfirmBox RebirthBox() const { return ConfirmBox{Find("确认弹出框"), Find("遮挡")}; }
    ConfirmBox ResetBox() const { return ConfirmBox{Find("重置弹出框"), Find("遮挡")}; }
    void ShowData();
    void ShowList();
    void UpdateKj(const Node& row, const KJModel& item);

    void Rebirth();
    void AskForAdRebirth();
    void LevelUp(const std::string& code);
    void AskForReset(const std::string& code);
    void Reset(const std::string& code);
    void OnTechChanged(const std::string& code);

    AdController& Ad;
    std::string refreshKJCode;  // the tech that the reset box asks about
};

}  // namespace tolmira
