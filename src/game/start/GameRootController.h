#pragma once

#include <optional>

#include "game/framework/BaseBehaviour.h"
#include "online/OnlineServices.h"
#include "state/Handles.h"
#include "state/RuntimeRecords.h"

namespace tolmira {

// The start screen: sign-in, the version gate, the ban checks and the way into the home screen, with deleting
// and rolling back the save beside it. It also makes the toasts, which outlast its own screen.
class GameRootController : public BaseBehaviour, public Toaster {
public:
    struct Containers {
        Node PopFrmContainer;
        Node PageFrmContainer;
        Node TipsContainer;
    };

    GameRootController(Containers containers, const OnlineServices& services)
        : containers_(std::move(containers)), services_(services) {}

    void Msg(const std::string& text) override;

private:
    void OnCreated() override;

    void ShowAnnouncement();
    Task<> StartUp();
    Task<> GameInitialized();
    // Sets up the store's service, signs in and keeps the account.
    Task<> SignIn(bool isForce);
    // A failure is shown as a toast and gives no account.
    Task<std::optional<TapTapModel>> Login(bool isForce);

    void BindButtons();
    ConfirmBox DeleteBox() const { return ConfirmBox{Find("删除确认框")}; }
    ConfirmBox RollBackBox() const { return ConfirmBox{Find("回滚确认框")}; }
    Task<> OnStartPressed();
    Task<> StartGame();
    void DeleteSave();
    void RollBack();

    Containers containers_;
    OnlineServices services_;
    bool isStarting_ = false;  // a start flow runs; deleting and rolling back do nothing meanwhile
};

}  // namespace tolmira
