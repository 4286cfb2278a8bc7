/*
 * Gives RunBenchmarks the table of limits and returns its verdict as the exit code.
 */
#include "support/Targets.h"

int main(int argc, char** argv) {
    // The second text must equal a benchmark's function name and arguments, or its line is judged
    // as not run. Only the first entry is a ratio, at most half the other's time; the rest are
    // milliseconds per iteration.
    return tolmira::RunBenchmarks(
        argc, argv,
        {
            {"Fight arithmetic, against cpp_dec_float<17>", "FightMix<BigValue>", 0.5, "FightMix<Decimal>"},
            {"Save text with integrity code, 100 gems", "SaveText/100", 2},
            {"Save text with integrity code, 10,000 gems", "SaveText/10000", 40},
            {"Main thread held by the real write, 100 gems", "HeldByWrite/100", 1},
            {"Main thread held by the real write, 10,000 gems", "HeldByWrite/10000", 8},
            {"Reading it back, 10,000 gems", "ReadSave/10000", 80},
            {"Fight values with every ship, 100 gems", "FightValues/100", 0.2},
            {"Fight values with every ship, 10,000 gems", "FightValues/10000", 2},
            {"Worst offline run, map 1", "Offline/1", 60},
            {"Worst offline run, map 2", "Offline/2", 60},
        });
}
