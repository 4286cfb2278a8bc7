#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "game/actions/Outcome.h"

namespace tolmira {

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
