#pragma once

#include "core/BigValue.h"

// The curves of enemies that the live battle and the offline simulation share. They read no state, so they
// are safe on any thread.
namespace tolmira::Enemies {

// The MonsterType at a position by each rule set. On the second, the last position of a stage is always 10.
int TypeAt(int position, int level);
int TypeAt2(int position, int level);

// A stage's hit points before position and type, by the first rule set.
BigValue BaseHp(int level);
// By the second rule set, hit points are divided by this and multiplied by the position's factor.
inline constexpr float kHpDivisor2 = 1.9F;
double PositionFactor2(int position);

// The factor that the gold boost and the VIP tier put on a kill's gold.
double GoldBonus(bool hasGoldBoost, double vipRate);

}  // namespace tolmira::Enemies
