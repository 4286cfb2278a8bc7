/*
 * Gives screens short ways to set texts, bind buttons, show toasts and close dialogs, addressed by
 * path from their own object. It also wires up confirm boxes, whose handlers keep their own copy
 * of the box and so do not depend on the caller's.
 */
#include "game/framework/BaseBehaviour.h"

#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {

void BaseBehaviour::Msg(const std::string& msg) {
    Context().Msg(msg);
}

// The reason alone decides whether a toast appears, so a success that carries a text shows it too.
bool BaseBehaviour::Succeeded(const Outcome& outcome) {
    if (!outcome.Reason().empty()) Msg(outcome.Reason());
    return static_cast<bool>(outcome);
}

void BaseBehaviour::DestroyChild(const Node& transform) {
    for (const Node& child : transform.Children()) child.Destroy();
}

void BaseBehaviour::SetText(std::string_view path, std::string_view text) const {
    GameHelper::SetText(Find(path), text);
}

void BaseBehaviour::Bind(std::string_view path, std::function<void()> action) const {
    GameHelper::AddListener(Find(path), std::move(action));
}

void BaseBehaviour::CloseDialog() const {
    Self().Hide();
    Self().Parent().Hide();
}

const ConfirmBox& ConfirmBox::Bind(std::function<void()> confirm, std::function<void()> cancelled) const {
    SetShown(false);
    GameHelper::AddListener(Box.Find(Box.TextProperty("confirmPath")), std::move(confirm));
    const std::string cancelPath = Box.TextProperty("cancelPath");
    // Without a cancel path there is no button to bind, and `cancelled` is dropped.
    if (cancelPath.empty()) return *this;
    GameHelper::AddListener(Box.Find(cancelPath), [box = *this, cancelled = std::move(cancelled)] {
        // Hidden before the callback runs, so a callback that opens the box again is not undone.
        box.SetShown(false);
        if (cancelled) cancelled();
    });
    return *this;
}

void ConfirmBox::OpenedBy(const Node& button) const {
    GameHelper::AddListener(button, [box = *this] { box.SetShown(true); });
}

void ConfirmBox::SetShown(bool isShown) const {
    Shade.SetActive(isShown);
    Box.SetActive(isShown);
}

}  // namespace tolmira
