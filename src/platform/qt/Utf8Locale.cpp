#include "platform/qt/Utf8Locale.h"

#include <langinfo.h>

#include <QByteArray>
#include <clocale>
#include <string>

namespace tolmira {
namespace {

// Every part of the locale that LC_ALL sets, but the characters.
constexpr const char* kOtherParts[] = {"LC_NUMERIC",   "LC_TIME",        "LC_COLLATE",       "LC_MONETARY",
                                       "LC_MESSAGES",  "LC_PAPER",       "LC_NAME",          "LC_ADDRESS",
                                       "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

// Whether the locale that the environment names has UTF-8 characters, as Qt will judge it. The process keeps
// the locale that it has.
bool NamesUtf8Characters() {
    const std::string current = std::setlocale(LC_CTYPE, nullptr);
    bool isUtf8 = false;
    if (std::setlocale(LC_CTYPE, "")) {
        const char* encoding = nl_langinfo(CODESET);
        isUtf8 = qstricmp(encoding, "UTF-8") == 0 || qstricmp(encoding, "utf8") == 0;
    }
    std::setlocale(LC_CTYPE, current.c_str());
    return isUtf8;
}

}  // namespace

void UseUtf8Characters() {
    if (NamesUtf8Characters()) return;
    // LC_ALL would override the characters, so each other part is given its value instead.
    const QByteArray all = qgetenv("LC_ALL");
    if (!all.isEmpty()) {
        for (const char* part : kOtherParts) qputenv(part, all);
        qunsetenv("LC_ALL");
    }
    qputenv("LC_CTYPE", "C.UTF-8");
}

}  // namespace tolmira
