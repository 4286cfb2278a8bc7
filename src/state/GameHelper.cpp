/*
 * Makes the weighted pick and turns type numbers into display names and colours.
 */
#include "state/GameHelper.h"

#include <array>
#include <cmath>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/Text.h"

namespace tolmira::GameHelper {

bool IsWholeWeight(float weight) {
    // Below this bound a float holds whole numbers exactly, and NaN fails the first test.
    return std::abs(weight) < 1e7F && weight == std::trunc(weight);
}

int GetRate(std::span<const float> weights) {
    int total = 0;
    for (const float weight : weights) {
        if (!IsWholeWeight(weight))
            throw std::invalid_argument("a weight is not a whole number below 10000000");
        Increase(total, static_cast<int>(weight));
    }
    // The roll runs from 0 to the total inclusive. Weights {1, 2} give rolls 0 to 3: 0 and 1 pick
    // index 0, 2 and 3 pick index 1.
    const auto roll = static_cast<float>(Random::Range(0, SaturatingAdd(total, 1)));
    float sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (roll <= sum) return static_cast<int>(i);
    }
    return 1;
}

std::string GetLevelDifficultyName(int levelDifficultIndex) {
    std::string name =
        NameOf(std::array{"普通", "困难", "噩梦", "地狱", "绝境", "神话", "逆天", "梦幻", "远古", "绝世"},
               levelDifficultIndex);
    // An empty name marks an index outside the list, and here that is an error rather than a blank
    // label.
    if (name.empty()) throw std::out_of_range("no difficulty " + std::to_string(levelDifficultIndex));
    return name;
}

std::string GetShipTypeName(int type) {
    return NameOf(std::array{"护卫舰", "驱逐舰", "巡洋舰", "战列舰", "航母", "泰坦"}, type);
}

std::string GetHeroColor(int heroType) {
    return NameOf(std::array{"#575050", "#764FFF", "#009898", "#EA00D5", "#F30A0A"}, heroType);
}

std::optional<int> ToInt(std::string_view text) {
    if (IsBlank(text)) return std::nullopt;
    return ParseInt(text).value_or(0);
}

}  // namespace tolmira::GameHelper
