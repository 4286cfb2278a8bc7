#pragma once

#include "game/framework/BaseBehaviour.h"
#include "online/CloudSaves.h"

namespace tolmira {

// The cloud-save buttons of the settings page, and their confirm box: one upload and one download a day.
//
// The main loop pauses while the upload box is open, so that the file on the disk stays as it is, and runs
// again however the box or a transfer ends. A transfer goes on when the page is left. One that fails changes
// nothing; a download that succeeds quits the game.
class CloudTransfer : public BaseBehaviour {
public:
    enum class Direction { Upload = 1, Download = 2 };

    explicit CloudTransfer(CloudSaves& saves) : saves_(saves) {}

private:
    void OnShown() override;
    void OnHidden() override;
    void OnPause(bool paused) override;
    void OnPointerClick(const Node& hit) override;

    ConfirmBox TransferBox() const { return ConfirmBox{Find("确认弹出框")}; }
    void OpenBox(Direction direction);
    void Cancel();
    Task<> Confirm(Direction direction);
    Outcome CheckAllowed(Direction direction) const;
    // These throw when the transfer fails.
    Task<> Upload();
    Task<> Download();
    static Task<> DownloadFile(std::string downloadUrl);

    CloudSaves& saves_;
    bool isUpload = false;  // a transfer is running, in either direction
    Direction saveType = Direction::Upload;
};

}  // namespace tolmira
