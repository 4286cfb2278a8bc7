#pragma once

#include <functional>

#include "engine/Component.h"

namespace tolmira {

// An on/off switch: the controller of the Switch widget.
class SwitchControl : public Component {
public:
    // The callback runs for every change, and once now for the initial value.
    void InitSwitch(bool isOn, std::function<void(bool)> onSwitchEvent);
    void OnClick();

    bool IsOn = false;
    std::function<void(bool)> OnSwitch;

private:
    void OnFirstFrame() override;
    void SwitchChange();
};

}  // namespace tolmira
