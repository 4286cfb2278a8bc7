#pragma once

namespace tolmira {

// The settings of the whole process that the game relies on. They are all made here, at the entry of each
// program that runs the game and before any object that relies on them, so that no object changes the
// process behind another's back. Making them again changes nothing.
//
// - Whatever the process makes from then on, folder or file, is the user's alone: the services folder holds
//   what signs the account's requests. What exists keeps its mode.
// - A write past the process's limit of the size of files fails as on a full disk, where it would kill the
//   process.
// - The process may open as many files as the system allows, so that the game is far from running out of
//   descriptors, and so out of ways to write its save. The usual soft limit is kept low for programs that
//   wait on descriptors with select(), which nothing in the game does.
// - Qt Multimedia probes no video accelerator, which sound does not need and whose missing drivers say so on
//   standard error, and does not name its back end. The user's own settings of either are kept.
namespace ProcessSettings {

enum class Signals {
    Kill,  // left as they are: by default they end the process at once
    End,   // an interrupt, a hang-up or a request to terminate asks the game to end, and to save as it does
};

void Make(Signals onSignals);

// Whether a signal has asked the game to end. Any thread.
bool IsEndRequested();

}  // namespace ProcessSettings
}  // namespace tolmira
