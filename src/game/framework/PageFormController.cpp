/*
 * Switches pages by hiding all but the home page and then showing the one asked for; on its first
 * frame it registers itself in the global context for others to use.
 */
#include "game/framework/PageFormController.h"

#include "state/GameGlobalContext.h"

namespace tolmira {

void PageFormController::OnFirstFrame() {
    Context().PageFrm = this;
}

void PageFormController::HidePage() {
    for (const Node& page : Self().Children()) {
        if (page.Name() != kHomePage) page.Hide();
    }
}

void PageFormController::ShowPage(std::string_view name) {
    HidePage();
    Self().Show();
    const Node page = Find(name);
    page.Show();
    Self().SetProperty("currentPage", std::string(page ? name : kHomePage));
}

}  // namespace tolmira
