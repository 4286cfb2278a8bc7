#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "game/actions/Outcome.h"

namespace tolmira {

// A box that asks before an action, and the shade that some dialogs lay behind it; every box is opened,
// closed and bound through it. Its cancel button hides it. Its confirm button only runs the action, which
// hides the box with `SetShown(false)` once it has done what was asked, so that a refusal leaves the question
// open. The box gives the paths of its buttons; a notice, which has no cancel button, gives only the confirm.
struct ConfirmBox {
    // Hides the box and binds its buttons in place of earlier handlers; cancel then calls `cancelled`.
    const ConfirmBox& Bind(std::function<void()> confirm, std::function<void()> cancelled = {}) const;
    void OpenedBy(const Node& button) const;
    // Shows or hides the box and its shade together.
    void SetShown(bool isShown) const;

    Node Box;
    Node Shade;  // absent where there is none
};

// The base of pages, dialogs, rows and screen controllers. Paths start at the component's own object.
class BaseBehaviour : public Component {
protected:
    // Shows a toast.
    static void Msg(const std::string& msg);
    // True when the action was done; else shows why not.
    static bool Succeeded(const Outcome& outcome);
    static void DestroyChild(const Node& transform);

    void SetText(std::string_view path, std::string_view text) const;
    // Makes `action` the only click handler of the button.
    void Bind(std::string_view path, std::function<void()> action) const;
    // For a dialog: hides it and the pop-up layer.
    void CloseDialog() const;
};

}  // namespace tolmira
