/*
 * Registers the pop-up layer in the global context, closes it on backdrop taps and clears it for
 * the next dialog.
 */
#include "game/framework/PopFormController.h"

#include "core/Text.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelperUi.h"

namespace tolmira {

void PopFormController::OnFirstFrame() {
    Context().PopFrm = this;
}

void PopFormController::OnPointerClick(const Node& hit) {
    if (!IsShowingOffline() && Contains(hit.Name(), "弹出框")) Self().Hide();
}

// The dialog comes back still hidden; the caller has to show it.
Node PopFormController::ClearFor(std::string_view name) {
    GameHelper::SetChildActive(Self(), false);
    Self().Show();
    return Find(name);
}

}  // namespace tolmira
