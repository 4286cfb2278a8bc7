/*
 * Keeps integer preferences in an INI file and hands addresses to the desktop to open.
 */
#include "platform/qt/QtPlatform.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/Log.h"
#include "platform/qt/QuickObject.h"

namespace tolmira {

QtPlatform::QtPlatform(const std::string& dataFolder)
    : preferences_(ToQString(dataFolder + "/preferences.ini"), QSettings::IniFormat) {}

int QtPlatform::GetPreference(std::string_view key, int fallback) const {
    // The fallback covers only an absent key; stored text that is not a number reads as 0.
    return preferences_.value(ToQString(key), fallback).toInt();
}

void QtPlatform::SetPreference(std::string_view key, int value) {
    preferences_.setValue(ToQString(key), value);
    // Written at once, so that a crash later cannot lose the value.
    preferences_.sync();
}

void QtPlatform::OpenUrl(std::string_view url) {
    if (!QDesktopServices::openUrl(QUrl(ToQString(url))))
        Log::Error("Nothing here opens " + std::string(url));
}

}  // namespace tolmira
