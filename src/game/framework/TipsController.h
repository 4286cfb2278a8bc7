#pragma once

#include <string>

#include "game/framework/BaseBehaviour.h"

namespace tolmira {

// A toast. It destroys itself a second after it was raised, or raised again.
class TipsController : public BaseBehaviour {
public:
    explicit TipsController(std::string text) : text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    // The same text raised again shows for a whole second from now.
    void Restart() { 已存在时间 = 0; }

private:
    void OnFrame(double seconds) override {
        if (已存在时间 >= 1) return Self().Destroy();
        已存在时间 += seconds;
    }

    std::string text_;
    double 已存在时间 = 0;
};

}  // namespace tolmira
