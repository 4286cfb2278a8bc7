#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Clock.h"
#include "engine/Node.h"

namespace tolmira {

// Plays the real game with no display, on a clock that moves only when told. tolmira-drive and the end-to-end
// tests are both built on it.
//
// A path starts at the first object of that name anywhere in the scene; a segment "#N" is child N. Every
// failure throws. Each acting operation ends by letting service calls and worker tasks finish, and a few
// frames of no duration run.
class Driver {
public:
    struct Options {
        std::string DataDir;
        std::string SettingsFile;
        std::string TablesDir;
        std::optional<std::uint64_t> Seed;
        std::optional<DateTime> Now;  // else the clock stops where it is
        int Width = 540;
        int Height = 960;
    };

    explicit Driver(const Options& options);
    // Closes the game as closing its window does.
    ~Driver();

    // Scrolls the object into view and clicks it with real pointer events. Throws if it is hidden or covered.
    void Tap(std::string_view path);
    void Tap(const Node& node);
    // Leaves out the settling, to catch the game in the middle of what the tap began.
    void TapWithoutSettling(const Node& node);
    // Two clicks in quick succession on one spot, whatever is there by the second. Two taps never count as
    // that.
    void DoubleClick(const Node& node);
    void Drag(const Node& node, Point by);
    void Type(std::string_view path, std::string_view text);
    void Slide(std::string_view path, double value);
    void Wait(double seconds);
    // To the background, clock forward (or back), and to the foreground again.
    void Away(double seconds);
    // One tick of the real window, late by that many seconds with the machine awake and asleep.
    void Stall(double awake, double asleep);
    void Settle();
    // One frame of no duration.
    void Frame();

    Node Root() const;
    Node Find(std::string_view path) const;
    std::string Text(std::string_view path) const;
    bool Shown(std::string_view path) const { return Find(path).IsActive(); }
    std::vector<std::string> Children(std::string_view path) const;
    // Whether a tap on it would get through. It scrolls the object into view.
    bool CanTap(const Node& node);
    bool HasQuit() const;

    // Each gives what has happened since it was last called.
    std::vector<std::string> Toasts();
    std::vector<std::string> Sounds();
    std::vector<std::string> OpenedUrls();

    // Lays the scene out and draws it; Shot also writes the picture as a PNG.
    void Draw();
    void Shot(const std::string& file);

private:
    struct Parts;

    Node FindShown(std::string_view path, const char* property) const;

    std::unique_ptr<Parts> parts_;
};

}  // namespace tolmira
