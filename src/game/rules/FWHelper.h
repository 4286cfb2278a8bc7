#pragma once

#include <optional>
#include <vector>

#include "game/rules/Calculator.h"
#include "state/RuntimeRecords.h"

namespace tolmira {

// The chances that the crit and the speed rune act on a volley.
struct FWRateModel {
    double BJRate = 0;
    double SDRate = 0;
};

// The three runes. A tier list holds the tiers bought and then the next one, as far as tiers exist.
class FWHelper : public Calculator<FWHelper> {
public:
    // A rune always has a next tier to show, so this is one short of the end of its tier table.
    static int GetHighestLevel(int runeType);
    FWRateModel GetFWRateModel() const;
    std::vector<BJModel> GetBJList(double playerBjRate) const;
    std::vector<SDModel> GetSDList(double playerSDRate) const;
    std::vector<KCModel> GetKCList() const;
    // Rolls the rune for one volley and picks among the active tiers. An empty list is built for the call.
    std::optional<BJModel> GetSBModel(double playerBjRate, const std::vector<BJModel>& list) const;
    std::optional<SDModel> GetSDModel(double playerSDRate, const std::vector<SDModel>& list) const;
    // The further mining ships of each kind.
    int GetKCModel() const;
};

}  // namespace tolmira
