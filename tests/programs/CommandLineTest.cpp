/*
 * Starts the real programs as child processes, and checks their output, exit codes and the files
 * they make. Folder() gives a test its own place for settings, commands and game data. The driver
 * program reads its commands from a file, so a whole game is written down beforehand and its
 * answers are compared as text. Where a window is needed, Qt's offscreen platform takes the place
 * of a display.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/Files.h"
#include "programs/Process.h"
#include "support/GameTest.h"

namespace tolmira {
namespace {

using CommandLine = GameTest;

// What a refusal takes at most, which is far longer than any takes.
constexpr std::chrono::seconds kRefusalTime{5};

TEST_F(CommandLine, ABadStartGivesOneLineAndAFailure) {
    Files::Replace(Folder() + "/bad.json", R"({"apiUrl": 5})");
    Files::Replace(Folder() + "/link.json", R"({"groupUrl": "file:///bin/sh"})");
    // The most that a settings file may hold is 1 MiB.
    const std::string mebibyte = "{}" + std::string((std::size_t{1} << 20) - 2, ' ');
    // Two characters and 1,048,574 spaces are exactly 1 MiB, which is still accepted, so this
    // start gets as far as the missing display. The file after it is one byte longer and is
    // refused.
    Files::Replace(Folder() + "/mebibyte.json", mebibyte);
    Files::Replace(Folder() + "/huge.json", mebibyte + " ");
    // Opening a pipe that nobody writes to would block, so the program must look at the kind of
    // file before it reads.
    ASSERT_EQ(mkfifo((Folder() + "/pipe").c_str(), 0600), 0);
    const std::string here = " --data-dir " + Folder();
    // Each command with a part of the one line it must print. Where the arguments are in order,
    // "cannot open a display" shows that they were accepted.
    const std::pair<std::string, std::string> cases[] = {
        {"tolmira --fullscreen", "unknown argument --fullscreen"},
        {"tolmira --settings", "--settings needs a value"},
        {"tolmira --settings /nowhere.json" + here, "/nowhere.json"},
        {"tolmira --settings " + Folder() + "/bad.json" + here, "apiUrl"},
        {"tolmira --settings " + Folder() + "/link.json" + here, "groupUrl must be an http or https link"},
        // Neither would ever end.
        {"tolmira --settings " + Folder() + "/pipe" + here, "pipe: not a file"},
        {"tolmira --settings /dev/zero" + here, "zero: not a file"},
        {"tolmira --settings " + Folder() + "/huge.json" + here, "File too large"},
        {"tolmira --settings " + Folder() + "/mebibyte.json" + here, "cannot open a display"},
        {"tolmira --data-dir " + Folder() + "/bad.json/data", "cannot write to the data folder"},
        {"tolmira" + here, "cannot open a display"},
        {"tolmira-drive --now yesterday" + here, "--now needs a time"},
    };
    for (const auto& [command, complaint] : cases) {
        // Takes the display variables out of the environment, so no case can open a window, on a
        // desktop either.
        Process program(command, "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", kRefusalTime);
        EXPECT_THAT(program.ReadLine().value_or(""), HasSubstr(complaint));
        // Nothing may follow the first line.
        EXPECT_EQ(program.ReadRest(), "") << command;
        EXPECT_EQ(program.Wait(), 1) << command;
    }
}

TEST_F(CommandLine, ASecondGameInTheSameFolderIsTurnedAway) {
    Process first("tolmira --data-dir " + Folder(), "QT_QPA_PLATFORM=offscreen");
    // The first game has to be up before the second starts, or it would be open which of them is
    // turned away.
    ASSERT_TRUE(first.ReadUntil("First frame drawn."));
    Process second("tolmira --data-dir " + Folder(), "QT_QPA_PLATFORM=offscreen", kRefusalTime);
    EXPECT_THAT(second.ReadRest(), HasSubstr("already running"));
    EXPECT_EQ(second.Wait(), 1);
    first.Signal(SIGTERM);
    first.ReadRest();
    // A termination signal is an ordinary end, with the exit code of success.
    EXPECT_EQ(first.Wait(), 0);
}

// Qt 6.8 warns, in four lines, of a locale whose characters are not UTF-8, such as the "C" of a system on
// which none is set, or of one where a part names a locale that is not installed (xx_XX.UTF-8 is nowhere), as
// glibc then refuses the whole environment. The game, its window that says why a start failed, and the driver
// give Qt one that it takes.
TEST_F(CommandLine, ALocaleWithoutUtf8CharactersGivesNoWarning) {
    int run = 0;
    // Each entry is put before the command as changes to its environment. LC_ALL is unset where
    // another variable is to count, as it would outrank that one.
    for (const std::string locale :
         {"LC_ALL=C", "-u LC_ALL LC_CTYPE=C", "LC_ALL=xx_XX.UTF-8",
          "-u LC_ALL LANG=C.UTF-8 LC_MESSAGES=xx_XX.UTF-8", "-u LC_ALL LC_CTYPE=C LANG=xx_XX.UTF-8"}) {
        const std::string prefix = locale + " QT_QPA_PLATFORM=offscreen";
        const std::string here = " --data-dir " + Folder() + "/" + std::to_string(++run);
        // The driver gets a folder of its own, because the game still holds the other one while
        // both run.
        const std::string driven = here + "-driven";
        Process game("tolmira" + here, prefix);
        std::string said;
        // Collects what comes before the first frame. The loop also ends when the output does, so
        // a game that fails to start cannot hang it.
        for (auto line = game.ReadLine(); line && *line != "First frame drawn."; line = game.ReadLine()) {
            said += *line + "\n";
        }
        // The game still runs, so this start fails and takes the path that explains the failure.
        // The check for "already running" below proves that it did.
        said += Process("tolmira" + here, prefix, kRefusalTime).ReadRest();
        // With no commands to read the driver ends by itself, so only what it prints at its start
        // is collected.
        said += Process("tolmira-drive" + driven + " </dev/null", prefix).ReadRest();
        game.Signal(SIGTERM);
        said += game.ReadRest();
        EXPECT_EQ(game.Wait(), 0) << locale;
        EXPECT_THAT(said, HasSubstr("already running")) << locale;
        EXPECT_THAT(said, testing::Not(HasSubstr("UTF-8 locale"))) << said;
    }
}

TEST_F(CommandLine, TheDriverAnswersEachCommandWithOneLineOfJson) {
    // One game from top to bottom, so the order matters: the start button is covered until the
    // announcement has been confirmed, and after the tap on the quit button the answer is "quit".
    const std::pair<const char*, const char*> dialogue[] = {
        {"player", R"({"ok":true,"value":null})"},
        {"tap 开始游戏", R"({"ok":false,"error":"开始游戏 is covered"})"},
        {"tap 飞船按钮", R"({"ok":false,"error":"飞船按钮 is hidden"})"},
        {"text 版本/#0", R"({"ok":true,"value":"2024@2.1.11"})"},
        {"text 版本/#1", R"({"ok":false,"error":"no object 版本/#1"})"},
        {"children 版本", R"({"ok":true,"value":["文本"]})"},
        {"toasts", R"({"ok":true,"value":["【指挥官】登录成功"]})"},
        {"wait soon", R"({"ok":false,"error":"not a number: soon"})"},
        {"dance", R"({"ok":false,"error":"unknown command: dance"})"},
        {"tap 公告弹出框/确认按钮btn", R"({"ok":true,"value":null})"},
        {"shown 公告弹出框", R"({"ok":true,"value":false})"},
        {"tap 退出游戏", R"({"ok":true,"value":null})"},
        {"toasts", R"({"ok":false,"error":"quit"})"},
    };
    std::string commands;
    std::string answers;
    for (const auto& [command, answer] : dialogue) {
        commands.append(command).append("\n");
        answers.append(answer).append("\n");
    }
    Files::Replace(Folder() + "/commands", commands);
    // Standard error is dropped, as the answers on standard output are compared whole.
    Process driver("tolmira-drive --data-dir " + Folder() + " <" + Folder() + "/commands 2>/dev/null");
    EXPECT_EQ(driver.ReadRest(), answers);
    EXPECT_EQ(driver.Wait(), 0);
}

// The services folder holds what signs the account's requests. What the game makes, it makes for its user
// alone, and a damaged database is set aside as it was.
TEST_F(CommandLine, WhatTheGameMakesIsTheUsersAloneWhateverTheShellsUmask) {
    const std::string data = Folder() + "/data";
    Files::Replace(Folder() + "/commands", "tap 公告弹出框/确认按钮btn\ntap 开始游戏\nwait 10\n");
    const auto play = [&] {
        // The child inherits the umask. At 0 it takes no bits away, so a file made with the usual
        // 0666 would be open to all. The old value returns right after the start, so the test's
        // own files are not affected.
        const mode_t shells = umask(0);
        Process driver("tolmira-drive --data-dir " + data + " <" + Folder() + "/commands 2>/dev/null");
        umask(shells);
        driver.ReadRest();
        EXPECT_EQ(driver.Wait(), 0);
    };
    play();
    // Writes over the first 8192 bytes in place. Opened for reading and writing, the file is
    // neither made anew nor emptied, so it keeps the mode that the game gave it.
    std::fstream(data + "/services/services.sqlite", std::ios::in | std::ios::out | std::ios::binary)
        << std::string(8192, 'x');
    play();

    using std::filesystem::perms;
    // The folder itself is checked on its own, as the iterator lists only what is in it.
    std::vector<std::string> made = {"data"};
    EXPECT_EQ(std::filesystem::status(data).permissions() & (perms::group_all | perms::others_all),
              perms::none);
    for (const auto& file : std::filesystem::recursive_directory_iterator(data)) {
        made.push_back(file.path().filename());
        EXPECT_EQ(file.status().permissions() & (perms::group_all | perms::others_all), perms::none)
            << file.path();
    }
    // Names the files that must be among those checked, so the loop cannot pass for want of files.
    // Others may be there too.
    EXPECT_THAT(made,
                testing::IsSupersetOf({"fileskvdo_2.txt", "preferences.ini", "services", "services.sqlite",
                                       "services.lock", "services-damaged-1.sqlite"}));
}

// Another process holds the services' lock while the game must replace their damaged database.
TEST_F(CommandLine, AHeldServicesLockHoldsTheStartOnlyAWhileAndTheEndNotAtAll) {
    std::filesystem::create_directories(Folder() + "/services");
    Files::Replace(Folder() + "/services/services.sqlite", std::string(8192, 'x'));
    // A flock belongs to the open file and would be shared by a child that inherits it. O_CLOEXEC
    // closes it when a program starts, so the lock is held by the test alone.
    const int lock = open((Folder() + "/services/services.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);

    Files::Replace(Folder() + "/commands", "toasts\n");
    Process driver("tolmira-drive --data-dir " + Folder() + " <" + Folder() + "/commands 2>/dev/null");
    // The start gives up waiting and says so in a toast, and the driver still answers.
    EXPECT_EQ(driver.ReadRest(),
              R"({"ok":true,"value":["登录失败：本地服务的文件夹正被另一个程序锁定，请稍后再试"]})"
              "\n");
    EXPECT_EQ(driver.Wait(), 0);
    // The lock is still held here. The game must draw its first frame and end on the signal all
    // the same.
    Process game("tolmira --data-dir " + Folder(), "QT_QPA_PLATFORM=offscreen");
    ASSERT_TRUE(game.ReadUntil("First frame drawn."));
    game.Signal(SIGTERM);
    game.ReadRest();
    EXPECT_EQ(game.Wait(), 0);
    close(lock);
}

TEST_F(CommandLine, TheSameSeedAndTimePlayTheSameGame) {
    Files::Replace(Folder() + "/commands", "tap 公告弹出框/确认按钮btn\ntap 开始游戏\nwait 200\nplayer\n");
    const auto play = [this](const std::string& name) {
        // The name gives each run a folder of its own, so the second does not go on from the first
        // one's save. Seed and clock are the same for both.
        return Process("tolmira-drive --seed 7 --now '2025-01-01 08:00:00' --data-dir " + Folder() + name +
                       " <" + Folder() + "/commands 2>/dev/null")
            .ReadRest();
    };
    const std::string first = play("/one");
    // The game's clock follows the waiting: 200 seconds after 08:00:00 it is 08:03:20. This also
    // rules out that two empty outputs are compared below.
    EXPECT_THAT(first, HasSubstr(R"("_LastModifyTime":"2025-01-01 08:03:20")"));
    EXPECT_EQ(play("/two"), first);
}

}  // namespace
}  // namespace tolmira
