#pragma once

#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace tolmira {

// A program of the build, run through the shell with its two output streams joined.
class Process {
public:
    // `prefix` stands before the program: assignments for `env`, or a wrapper.
    explicit Process(const std::string& command, const std::string& prefix = "")
        : output_(popen(("echo $$; exec 2>&1 env " + prefix + " '" TOLMIRA_PROGRAMS "'/" + command).c_str(),
                        "r")),
          id_(std::stoi(ReadLine().value())) {}
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (!output_) return;
        Signal(SIGKILL);
        Wait();
    }

    // Nothing at the end of the output.
    std::optional<std::string> ReadLine() {
        std::string line;
        for (int byte = 0; (byte = std::fgetc(output_)) != EOF; line += static_cast<char>(byte)) {
            if (byte == '\n') return line;
        }
        return std::nullopt;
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

    void Signal(int signal) const { kill(id_, signal); }

    // The exit status, or −1 when a signal ended it.
    int Wait() {
        const int status = pclose(std::exchange(output_, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::FILE* output_;
    pid_t id_;
};

}  // namespace tolmira
