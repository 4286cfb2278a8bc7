#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace tolmira {

// A command line of "--name VALUE" or "--name=VALUE" options, and the flags --help and --version.
class Arguments {
public:
    // Throws on an option that is not among `known`, or that lacks its value.
    Arguments(int argc, char** argv, std::initializer_list<std::string_view> known);

    bool Has(const std::string& name) const { return values_.contains(name); }
    // Empty when it was not given.
    std::string Value(const std::string& name) const { return Has(name) ? values_.at(name) : ""; }

private:
    std::map<std::string, std::string> values_;
};

// Runs the body of a program and gives its exit status. A failure is reported in one line, and then handed to
// `afterFailure` when there is one.
int RunProgram(const char* name, const std::function<void()>& body,
               const std::function<void(const std::exception&)>& afterFailure = {});

}  // namespace tolmira
