/*
 * Keeps the on/off state and redraws the widget from it; a tap and the initial setup both go
 * through SwitchChange, which also tells the owner.
 */
#include "game/framework/SwitchControl.h"

#include "state/GameHelperUi.h"

namespace tolmira {

void SwitchControl::OnFirstFrame() {
    GameHelper::AddListener(Self(), [this] { OnClick(); });
}

void SwitchControl::InitSwitch(bool isOn, std::function<void(bool)> onSwitchEvent) {
    // Stored before SwitchChange, so that the initial call reaches the new callback and not an
    // earlier one.
    OnSwitch = std::move(onSwitchEvent);
    IsOn = isOn;
    SwitchChange();
}

void SwitchControl::OnClick() {
    IsOn = !IsOn;
    SwitchChange();
}

void SwitchControl::SwitchChange() {
    const std::string state = IsOn ? "on" : "off";
    Find("onhandle").SetActive(IsOn);
    Find("offhandle").SetActive(!IsOn);
    Self().SetSprite("控件/switch_" + state + "_bg");
    Find(state + "handle").SetSprite("控件/switch_" + state + "_handle");
    if (OnSwitch) OnSwitch(IsOn);
}

}  // namespace tolmira
