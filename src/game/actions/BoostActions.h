#pragma once

// Starting the timed boosts and running them down.
//
// Ore is collected long after it was mined, so each of these first collects what the mining boost has a
// bearing on: a second that is still uncollected was never mined under another boost than the present one.
namespace tolmira::BoostActions {

// Starts a boost of that BoostType, or makes it longer.
void Add(int type, double seconds);
// Takes a second of play off one boost. False when it has run out, and is removed.
bool CountDown(int type);
// Takes the time that follows `AccountedUntil` off every boost, and removes those that have run out.
void ShortenAll(int seconds);

}  // namespace tolmira::BoostActions
