#include "platform/qt/Utf8Locale.h"

#include <langinfo.h>
#include <locale.h>

#include <QByteArray>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tolmira {
namespace {

// Every part of the locale that the environment can name, the characters first. This is the one list of them:
// the build's script takes glibc's own from locale(1).
constexpr const char* kParts[] = {"LC_CTYPE",    "LC_NUMERIC",   "LC_TIME",        "LC_COLLATE",
                                  "LC_MONETARY", "LC_MESSAGES",  "LC_PAPER",       "LC_NAME",
                                  "LC_ADDRESS",  "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

// The locale that the environment names for a part, as glibc reads it; empty for none, which is "C".
std::string NamedFor(const char* part) {
    for (const char* variable : {"LC_ALL", part, "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "";
}

// The locale of this name, or none where it is not installed. The empty name, which names none, is "C", where
// newlocale() would read the environment.
locale_t Open(const std::string& name) {
    return newlocale(LC_ALL_MASK, name.empty() ? "C" : name.c_str(), locale_t{});
}

bool IsInstalled(const std::string& name) {
    const locale_t locale = Open(name);
    if (locale == locale_t{}) return false;
    freelocale(locale);
    return true;
}

// Whether a locale has UTF-8 characters, as Qt will judge it.
bool HasUtf8Characters(const std::string& name) {
    const locale_t locale = Open(name);
    if (locale == locale_t{}) return false;
    const char* encoding = nl_langinfo_l(CODESET, locale);
    const bool isUtf8 = qstricmp(encoding, "UTF-8") == 0 || qstricmp(encoding, "utf8") == 0;
    freelocale(locale);
    return isUtf8;
}

}  // namespace

void UseUtf8Characters() {
    // The parts that the environment names otherwise, with the locale that each is given instead.
    // glibc refuses the whole environment where a part names a locale that is not installed, so such a part
    // is "C" in any case. The characters are always UTF-8.
    std::vector<std::pair<const char*, const char*>> given;
    if (!HasUtf8Characters(NamedFor(kParts[0]))) given.emplace_back(kParts[0], "C.UTF-8");
    for (const char* part : std::span(kParts).subspan(1)) {
        if (!IsInstalled(NamedFor(part))) given.emplace_back(part, "C");
    }
    if (given.empty()) return;
    // LC_ALL would override each part, so each is given its value instead.
    const QByteArray all = qgetenv("LC_ALL");
    if (!all.isEmpty()) {
        for (const char* part : kParts) qputenv(part, all);
        qunsetenv("LC_ALL");
    }
    for (const auto& [part, locale] : given) qputenv(part, locale);
}

}  // namespace tolmira
