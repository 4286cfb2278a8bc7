/*
 * Parses options and flags into a map from name to value, and wraps the body of a program so that
 * a standard exception becomes a line on standard error and exit status 1.
 */
#include "core/Arguments.h"

#include <iostream>

#include "core/Lookup.h"

namespace tolmira {

Arguments::Arguments(int argc, char** argv, std::initializer_list<std::string_view> known) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.find('=');
        // Only the first "=" splits, so "--settings=a=b" gives the value "a=b".
        const std::string name = argument.substr(0, equals);
        // The entry alone makes Has true, which is all that a flag needs. An unknown name throws
        // below, so its entry is never seen.
        std::string& value = values_[name];
        if (argument == "--help" || argument == "--version") continue;
        if (!Holds(known, name))
            throw std::invalid_argument("unknown argument " + argument + " (try --help)");
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < argc) {
            value = argv[++i];
        }
        // "--settings=" and an empty next argument both end here.
        if (value.empty()) throw std::invalid_argument(name + " needs a value");
    }
}

int RunProgram(const char* name, const std::function<void()>& body,
               const std::function<void(const std::exception&)>& afterFailure) {
    try {
        body();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        if (afterFailure) afterFailure(error);
        return 1;
    }
}

}  // namespace tolmira
