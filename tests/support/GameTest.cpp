/*
 * Builds and tears down the global state around each test. The constructor points tables,
 * settings, clock, random rolls and log at known values, LoadPlayer starts the game on the scratch
 * folder, and WriteSave and SaveOnDisk carry a player to and from the save file there.
 */
#include "support/GameTest.h"

#include <filesystem>

#include "core/Files.h"
#include "core/Random.h"
#include "engine/Resources.h"
#include "game/rules/Rules.h"
#include "state/Settings.h"

namespace tolmira {

// GoogleTest finds this by overload. 100 prints as 100E0 and 1E2 as 1E2, so a failure shows the
// precision too.
void PrintTo(const BigValue& value, std::ostream* out) {
    *out << value.Digits() << 'E' << value.Exponent();
}

std::string TestData(const std::string& name) {
    return Files::Read(TOLMIRA_TEST_DATA "/" + name);
}

GameTest::GameTest() {
    std::filesystem::create_directories(TablesFolder());
    Resources::OverrideTables(TablesFolder());
    Settings::Use(Settings::WithOverrides("{}"));
    Clock::Set(ParseDateTime(kStartTime).value());
    Random::Seed(1);
    Log::SetSink([this](Log::Level level, std::string_view message) {
        const std::scoped_lock lock(logMutex_);
        log_.append(message).append("\n");
        if (level == Log::Level::Exception) exceptions_.emplace_back(message);
    });
}

GameTest::~GameTest() {
    // The sink holds `this`, so it goes before the members do.
    Log::SetSink({});
    EXPECT_THAT(exceptions_, IsEmpty());
    Resources::OverrideTables("");
    GameGlobalContext::Reset();
}

void GameTest::UseTable(const std::string& name, const std::string& json) const {
    Files::Replace(TablesFolder() + "/" + name + ".json", json);
}

GameFileModel2& GameTest::LoadPlayer() const {
    GameGlobalContext::Reset();
    InstallRules();
    // No slash at the end: the file name is joined straight on, which gives the fileskvdo_2.txt of
    // SavePath().
    Context().PersistentDataPath = Folder() + "/files";
    Context().Initialize("");
    RefreshFightValues();
    return CurrentPlayer();
}

void GameTest::WriteSave(const std::function<void(GameFileModel2&)>& edit) const {
    edit(LoadPlayer());
    Files::Replace(SavePath(), SaveStore().CreateSaveText());
}

GameFileModel2 GameTest::SaveOnDisk() const {
    return GameSaveFile::SetFromSaveText(Files::Read(SavePath())).value();
}

std::string GameTest::LogText() {
    const std::scoped_lock lock(logMutex_);
    return log_;
}

std::vector<std::string> GameTest::TakeExceptions() {
    const std::scoped_lock lock(logMutex_);
    // Emptying the list is what lets a test with expected exceptions pass the check in the
    // destructor.
    return std::exchange(exceptions_, {});
}

}  // namespace tolmira
