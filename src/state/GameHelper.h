#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/BigValue.h"

// Number texts, the weighted pick and a few names. All are safe on any thread. The rest of GameHelper is in
// GameHelperUi.h and GameHelperJson.h.
namespace tolmira::GameHelper {

// At most two decimals, rounded, and a unit of a power of 10^4: "1.23万". From 10^52 on, "1.23E+60".
std::string FormatNumberWithUnit(double number);
// Three or four digits, never rounded up: "1.99万", "5,000". From 10^52 on, "1.234e+60".
std::string FormatNumberWithUnit(const BigValue& number);
// A big number in running text: eight digits, with units of powers of 1000: "123.45678M".
std::string ToText(const BigValue& number);

// Picks an index by weight; the first entry has one chance more than its weight, and an empty list gives 1.
// Throws unless every weight is whole.
int GetRate(std::span<const float> weights);
bool IsWholeWeight(float weight);

// Throws outside 1 to 10.
std::string GetLevelDifficultyName(int levelDifficultIndex);
std::string GetShipTypeName(int type);
std::string GetHeroColor(int heroType);
// Nothing for a blank text, and 0 for any other that is no integer.
std::optional<int> ToInt(std::string_view text);

}  // namespace tolmira::GameHelper
