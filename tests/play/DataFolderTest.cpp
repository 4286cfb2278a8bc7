#include <filesystem>

#include "app/DataFolder.h"
#include "play/PlayTest.h"

namespace tolmira {
namespace {

using DataFolders = PlayTest;

TEST_F(DataFolders, AGameKeepsInItOnlyWhatItUses) {
    Play();
    game->Wait(5);
    EXPECT_TRUE(std::filesystem::is_regular_file(SavePath()));
    EXPECT_FALSE(Files::Exists(Folder() + "/files"));
}

}  // namespace
}  // namespace tolmira
