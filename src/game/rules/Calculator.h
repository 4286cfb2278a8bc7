#pragma once

namespace tolmira {

// The base of the rule calculators. A calculator keeps nothing: each call works from the global state's save
// record and tables, on the main thread. Percentages are plain numbers, 15 for 15 %.
template <class Derived>
class Calculator {
public:
    static const Derived& Instance() {
        static const Derived instance{};
        return instance;
    }
};

}  // namespace tolmira
