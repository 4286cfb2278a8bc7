// BigValue beside a general-purpose decimal of the same precision, on the sums of a fight.
#include <benchmark/benchmark.h>

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <vector>

#include "core/BigValue.h"
#include "core/Random.h"

namespace tolmira {
namespace {

using Decimal = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<17>>;

// Each blow has one conversion from double, one product, one quotient, one sum and one comparison.
template <class Number>
void FightMix(benchmark::State& state) {
    struct Blow {
        double Factor;
        Number Attack, Armour, Hp;
    };
    Random::Seed(1);
    const auto roll = [](double scale) { return (Random::Fraction() + 0.5) * scale; };
    std::vector<Blow> blows;
    while (blows.size() < 256) blows.push_back({roll(3), roll(1e40), roll(7), roll(1e40)});

    for ([[maybe_unused]] auto iteration : state) {
        Number total = 0;
        int kills = 0;
        for (const Blow& blow : blows) {
            const Number damage = blow.Attack * Number(blow.Factor) / blow.Armour;
            total += damage;
            kills += damage >= blow.Hp ? 1 : 0;
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(kills);
    }
}

BENCHMARK(FightMix<BigValue>)->Unit(benchmark::kMicrosecond);
BENCHMARK(FightMix<Decimal>)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolmira
