#pragma once

#include "game/framework/BaseBehaviour.h"

namespace tolmira {

struct PlayerBufferModel2;

// The badge of one timed boost. The badge is what counts the boost down; at zero both are removed.
class Buffer : public BaseBehaviour {
public:
    void Initialize(const PlayerBufferModel2& model);
    std::string GetTypeName() const;

private:
    void CountDown();

    // The boost is found again by its type, because the record may be moved or removed at any time.
    int type_ = 0;
};

}  // namespace tolmira
