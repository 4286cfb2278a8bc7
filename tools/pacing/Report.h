#pragma once

#include <span>

#include "pacing/Journal.h"

// Prints runs as Markdown, one column a run.
namespace tolmira::Pacing {

// Each milestone beside its target. True when every run met every target that applies: a converted save is
// held only to a paying rebirth.
bool PrintMilestones(std::span<const Journal> runs, bool isConverted);
// For each of the loaded tables, how many rows some run bought, and the codes of the others.
void PrintPurchases(std::span<const Journal> runs);
// One run, day by day.
void PrintCurve(const Journal& run);

}  // namespace tolmira::Pacing
