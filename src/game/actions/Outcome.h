#pragma once

#include <string>
#include <utility>

namespace tolmira {

// What a player action came to.
//
// The actions in this folder change the save record and know no screen. Each checks first and applies
// second, so that a refusal changes nothing.
class [[nodiscard]] Outcome {
public:
    static Outcome Done() { return {true, ""}; }
    // The reason is the toast to show; it is empty for a refusal that says nothing.
    static Outcome Refused(std::string reason = "") { return {false, std::move(reason)}; }

    explicit operator bool() const { return isDone_; }
    const std::string& Reason() const { return reason_; }

private:
    Outcome(bool isDone, std::string reason) : isDone_(isDone), reason_(std::move(reason)) {}

    bool isDone_;
    std::string reason_;
};

}  // namespace tolmira
