#pragma once

#include "game/framework/BaseBehaviour.h"

namespace tolmira {

// A toast. It destroys itself after a second.
class TipsController : public BaseBehaviour {
private:
    void OnFrame(double seconds) override {
        if (已存在时间 >= 1) return Self().Destroy();
        已存在时间 += seconds;
    }

    double 已存在时间 = 0;
};

}  // namespace tolmira
