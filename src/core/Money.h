#pragma once

#include "core/BigValue.h"

// Balances and running totals of gold and tech points.
//
// Plain BigValue sums keep only their operands' digits, so 2000 − 5 can stay 2000. Every credit and debit
// goes through these functions, which work at no fewer than 17 digits.
namespace tolmira::Money {

inline constexpr int kDigits = 17;

inline void Credit(BigValue& balance, const BigValue& amount) {
    balance = balance.Widen(kDigits) + amount;
}

inline void Debit(BigValue& balance, const BigValue& amount) {
    balance = balance.Widen(kDigits) - amount;
}

}  // namespace tolmira::Money
