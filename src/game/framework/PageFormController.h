#pragma once

#include "game/framework/BaseBehaviour.h"

namespace tolmira {

// The page container. The home page always stays; at most one other page lies over it.
class PageFormController : public BaseBehaviour {
public:
    static constexpr std::string_view kHomePage = "主页页面";

    void HidePage();
    // A name that no page has leaves only the home page.
    void ShowPage(std::string_view name);

private:
    void OnFirstFrame() override;
};

}  // namespace tolmira
