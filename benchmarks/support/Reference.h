#pragma once

// A fixed workload that is timed beside the figures, so that a figure can be told from the machine that it
// was measured on.
//
// The workload does what most of the game's time goes to: it makes, sorts and hashes many short strings, as
// reading a save and building the scene do, and blends rows of pixels, as the software renderer does. It uses
// none of the game's code, so that it stays the same while the code changes. A machine on which it is slower
// than on the one on which the targets were set is given targets that much wider; a faster one keeps them as
// they are.
namespace tolmira::Reference {

// The workload's time on the machine on which the targets were set, in milliseconds.
inline constexpr double kBaselineMilliseconds = 16;

// Runs the workload once.
void Run();

// The best of a few runs, in milliseconds, so that a stall of the machine is not taken for its pace.
double Milliseconds();

// How many times slower than the targets' machine one is on which the workload took that long; never below
// one.
double Slowness(double milliseconds);

}  // namespace tolmira::Reference
