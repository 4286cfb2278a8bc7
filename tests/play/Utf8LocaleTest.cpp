/*
 * Sets the locale variables case by case, lets UseUtf8Characters() adjust the environment, and
 * asks glibc which locale it then takes for characters, numbers and messages. NoLocaleNamed clears
 * the variables before a case and restores them after it, as environment and locale belong to the
 * whole process.
 */
#include "platform/qt/Utf8Locale.h"

#include <gmock/gmock.h>
#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern char** environ;

namespace tolmira {
namespace {

using Variables = std::vector<std::pair<std::string, std::string>>;

// Unsets the variables that name the locale, and sets them again when it ends.
class NoLocaleNamed {
public:
    // Named() returns copies, so the names outlive the changes that unsetenv makes to environ.
    NoLocaleNamed() : kept_(Named()) {
        for (const auto& [name, value] : kept_) unsetenv(name.c_str());
    }
    NoLocaleNamed(const NoLocaleNamed&) = delete;
    NoLocaleNamed& operator=(const NoLocaleNamed&) = delete;
    ~NoLocaleNamed() {
        // Looks again at what is set now, so variables that a case or the tested function has
        // added go too, before the kept ones return.
        for (const auto& [name, value] : Named()) unsetenv(name.c_str());
        for (const auto& [name, value] : kept_) setenv(name.c_str(), value.c_str(), 1);
        // The locale that a program starts with, so later tests do not inherit that of the last
        // case.
        std::setlocale(LC_ALL, "C");
    }

private:
    static Variables Named() {
        Variables named;
        for (char** entry = environ; *entry; ++entry) {
            const std::string_view variable = *entry;
            const auto equals = variable.find('=');
            const std::string_view name = variable.substr(0, equals);
            // Matches LANG exactly and all names that begin with LC_, LC_ALL included. An entry
            // without an equals sign is passed over.
            if (equals != std::string_view::npos && (name == "LANG" || name.starts_with("LC_"))) {
                named.emplace_back(name, variable.substr(equals + 1));
            }
        }
        return named;
    }

    const Variables kept_;
};

// glibc takes the whole environment that Qt is given, with UTF-8 characters, and each other part keeps the
// locale that the environment names for it where that is installed. C.UTF-8 is installed everywhere, and
// xx_XX.UTF-8 nowhere.
TEST(Utf8Locale, GlibcTakesTheEnvironmentWithUtf8Characters) {
    struct Case {
        Variables named;
        const char* numbers;
        const char* messages;
    };
    // LC_ALL outranks the single LC_ variables, and these outrank LANG. With
    // LC_MESSAGES=xx_XX.UTF-8 and LANG=C.UTF-8, numbers get C.UTF-8 from LANG, and messages fall
    // back to C as their own locale is not installed.
    const Case cases[] = {
        {{}, "C", "C"},
        {{{"LANG", "C.UTF-8"}}, "C.UTF-8", "C.UTF-8"},
        {{{"LC_ALL", "C"}, {"LC_MESSAGES", "C.UTF-8"}}, "C", "C"},
        {{{"LC_CTYPE", "C"}, {"LANG", "C.UTF-8"}}, "C.UTF-8", "C.UTF-8"},
        {{{"LANG", "xx_XX.UTF-8"}}, "C", "C"},
        {{{"LC_ALL", "xx_XX.UTF-8"}, {"LANG", "C.UTF-8"}}, "C", "C"},
        {{{"LANG", "C.UTF-8"}, {"LC_MESSAGES", "xx_XX.UTF-8"}}, "C.UTF-8", "C"},
        {{{"LC_CTYPE", "C"}, {"LC_NUMERIC", "C.UTF-8"}, {"LANG", "xx_XX.UTF-8"}}, "C.UTF-8", "C"},
    };
    for (const auto& [named, numbers, messages] : cases) {
        // Lives for one case, so its end undoes the setenv calls before the next case begins.
        const NoLocaleNamed none;
        std::string said;
        for (const auto& [name, value] : named) {
            setenv(name.c_str(), value.c_str(), 1);
            said += name + "=" + value + " ";
        }
        UseUtf8Characters();
        // An empty name means the locale of the environment. glibc returns null and changes
        // nothing if one part is not installed, so the checks below would then read an old locale.
        ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << said;
        EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8") << said;
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), numbers) << said;
        EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), messages) << said;
    }
}

}  // namespace
}  // namespace tolmira
