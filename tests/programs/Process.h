#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

extern char** environ;

namespace tolmira {

// A program of the build, run through the shell with its two output streams joined. It has a time to live: a
// read or a wait that would go on past it kills the program and fails the test, so that a program that never
// ends cannot hold the tests.
class Process {
public:
    // Far longer than any program of the tests runs.
    static constexpr std::chrono::seconds kPatience{60};

    // `prefix` stands before the program: assignments for `env`, or a wrapper. `patience` is its time to
    // live.
    explicit Process(const std::string& command, const std::string& prefix = "",
                     std::chrono::seconds patience = kPatience)
        : command_(command), patience_(patience), deadline_(std::chrono::steady_clock::now() + patience) {
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        output_ = ends[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const std::string line = "exec 2>&1 env " + prefix + " '" TOLMIRA_PROGRAMS "'/" + command;
        const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
        const int error =
            posix_spawn(&id_, "/bin/sh", &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (error != 0) {
            close(output_);
            throw std::runtime_error("cannot start " + command);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (!status_) {
            Signal(SIGKILL);
            waitpid(id_, nullptr, 0);
        }
        close(output_);
    }

    // Nothing at the end of the output.
    std::optional<std::string> ReadLine() {
        for (;;) {
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            if (hasEnded_) return std::nullopt;
            pollfd wanted{.fd = output_, .events = POLLIN, .revents = 0};
            const int ready = poll(&wanted, 1, static_cast<int>(Remaining().count()));
            if (ready < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "poll");
            if (ready < 0) continue;
            if (ready == 0) {
                Expire();
                return std::nullopt;
            }
            std::array<char, 4096> block;
            const ssize_t count = read(output_, block.data(), block.size());
            if (count > 0) buffer_.append(block.data(), static_cast<std::size_t>(count));
            hasEnded_ = count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN);
        }
    }

    // False when the output ends without such a line.
    bool ReadUntil(const std::string& wanted) {
        while (const auto line = ReadLine()) {
            if (*line == wanted) return true;
        }
        return false;
    }

    std::string ReadRest() {
        std::string text;
        while (const auto line = ReadLine()) text += *line + "\n";
        return text;
    }

    void Signal(int signal) const {
        if (!status_) kill(id_, signal);
    }

    // The exit status, or −1 when a signal ended it.
    int Wait() {
        constexpr std::chrono::milliseconds kPollingStep{10};
        while (!status_) {
            int status = 0;
            if (waitpid(id_, &status, WNOHANG) == id_) {
                status_ = status;
            } else if (Remaining().count() == 0) {
                Expire();
            } else {
                std::this_thread::sleep_for(kPollingStep);
            }
        }
        return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
    }

private:
    std::chrono::milliseconds Remaining() const {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
        return std::max(left, std::chrono::milliseconds::zero());
    }

    // Kills it, and waits for it, which a kill does not make long.
    void Expire() {
        ADD_FAILURE() << command_ << " was still running after " << patience_.count() << " s, and was killed";
        Signal(SIGKILL);
        int status = 0;
        waitpid(id_, &status, 0);
        status_ = status;
        hasEnded_ = true;
    }

    std::string command_;
    std::chrono::seconds patience_;
    std::chrono::steady_clock::time_point deadline_;
    int output_ = -1;
    pid_t id_ = 0;
    std::string buffer_;
    bool hasEnded_ = false;
    std::optional<int> status_;
};

}  // namespace tolmira
