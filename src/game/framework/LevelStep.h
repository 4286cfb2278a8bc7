#pragma once

#include <string>

namespace tolmira {

// A step button runs through the powers of ten up to `largest`, and then starts again at 1.
inline int NextLevelStep(int step, int largest) {
    return step >= largest ? 1 : step * 10;
}

inline std::string LevelStepText(int step) {
    return "x" + std::to_string(step);
}

}  // namespace tolmira
