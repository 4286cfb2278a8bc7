#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/Lookup.h"
#include "core/ScratchFolder.h"
#include "state/GameGlobalContext.h"

namespace tolmira {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

void PrintTo(const BigValue& value, std::ostream* out);

// A file of tests/data.
std::string TestData(const std::string& name);

// The base of tests that need the global state: a fresh one, in a folder of its own, with a stopped clock and
// seeded rolls. An exception that reaches the log fails the test unless the test takes it.
class GameTest : public testing::Test {
protected:
    static constexpr const char* kStartTime = "2025-03-10 12:00:00";

    GameTest();
    ~GameTest() override;

    const std::string& Folder() const { return folder_.Path; }
    std::string TablesFolder() const { return Folder() + "/tables"; }
    std::string SavePath() const { return Folder() + "/fileskvdo_2.txt"; }
    std::string LegacySavePath() const { return Folder() + "/fileskvdo_1.txt"; }

    // Replaces a shipped table, so that the test does not depend on its tuning.
    void UseTable(const std::string& name, const std::string& json) const;
    // Starts up with no scene, as a new process would, on whatever save is in the folder.
    GameFileModel2& LoadPlayer() const;
    // Puts a save on the disk: the one that is there, or a new player's, changed by `edit`.
    void WriteSave(const std::function<void(GameFileModel2&)>& edit) const;
    GameFileModel2 SaveOnDisk() const;

    std::string LogText();
    std::vector<std::string> TakeExceptions();

private:
    ScratchFolder folder_;
    std::mutex logMutex_;
    std::string log_;
    std::vector<std::string> exceptions_;
};

}  // namespace tolmira
