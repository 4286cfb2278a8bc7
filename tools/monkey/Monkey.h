#pragma once

#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "drive/Driver.h"
#include "monkey/Ledger.h"

namespace tolmira {

// A seeded random player: it taps whatever is visible, types, slides, waits, goes away and restarts, and
// checks its ledger after each action.
class Monkey {
public:
    Monkey(Driver::Options options, std::uint64_t seed);

    // Throws when a check fails.
    void Act();

    const std::string& LastAction() const { return lastAction_; }
    // The different widgets that it has used, not counting repeated rows.
    const std::set<std::string>& Reached() const { return reached_; }

private:
    int Roll(int outcomes) { return static_cast<int>(dice_() % static_cast<unsigned>(outcomes)); }

    void Restart();
    void Check(const std::string& tapped);
    // The part of the scene to pick a widget from.
    Node ChooseArea();
    Node ChooseWidget(const Node& node);
    // Returns the path when the widget was tapped.
    std::string Use(const Node& widget);

    Driver::Options options_;
    std::mt19937_64 dice_;
    std::unique_ptr<Driver> game_;
    std::optional<Ledger> ledger_;
    std::string lastAction_;
    std::set<std::string> reached_;
};

}  // namespace tolmira
