#pragma once

#include <utility>

#include "core/BigValue.h"
#include "state/RuntimeRecords.h"

// How the simulated player sizes things up. Figures are powers of ten, so gains add up and never overflow.
namespace tolmira::Pacing {

// Minus infinity for zero.
double Log10(const BigValue& value);

// The fleet's average damage a second, runes aside.
double Damage();
// Damage, and gold for as much damage as it will buy: what the player tries to raise.
double Strength();
// How much gold counts in Strength.
double GoldWeight();
bool CanKillWithin(const MonsterModel& enemy, double seconds);

// The largest of the steps 1, 10, 100 ... whose price fits the budget; 1 when none does.
template <class PriceOf>
int StepWithin(const BigValue& budget, PriceOf priceOf) {
    constexpr int kLargestStep = 1000;
    int step = 1;
    while (step < kLargestStep && priceOf(step * 10) <= budget) step *= 10;
    return step;
}

// What `measure` gives while a part of the save holds another value. The part is put back afterwards.
template <class Part, class Measure>
auto Supposing(Part& part, Part value, Measure measure) {
    std::swap(part, value);
    auto result = measure();
    std::swap(part, value);
    return result;
}

}  // namespace tolmira::Pacing
