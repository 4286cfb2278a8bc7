#pragma once

#include "core/JsonWriter.h"
#include "play/PlayTest.h"

namespace tolmira {

// The base of the tests that play on the settings page.
class SettingsPlayTest : public PlayTest {
protected:
    static std::string Control(const std::string& path) { return "系统页面/列表框/" + path; }
    static std::string PlayerJson() { return JsonWriter::Write(CurrentPlayer()); }

    // Starts the game on a save changed by `edit`, and turns to the page.
    void OpenPage(const std::function<void(GameFileModel2&)>& edit = [](GameFileModel2&) {}) {
        Play(edit);
        game->Tap("系统按钮");
        game->Toasts();
    }

    // Gives the toasts.
    std::vector<std::string> Redeem(const std::string& code) {
        game->Type(Control("兑换码/兑换码输入框"), code);
        return ToastsOfTap(Control("兑换码/兑换按钮"));
    }

    // The record of tests/data/legacy-save.bin.
    static GameFileModel2 LegacyRecord() { return GameSaveFile::ReadLegacy(TestData("legacy-save.bin")); }
};

}  // namespace tolmira
