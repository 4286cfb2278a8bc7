/*
 * Passes taps and changes of QML items on to the engine, and prepares label text for display.
 */
#include "platform/qt/Stage.h"

#include <QRegularExpression>

#include "engine/Engine.h"
#include "platform/qt/QuickScene.h"

namespace tolmira {

void Stage::tap(QQuickItem* item) {
    if (const Node hit{scene_.OwnerOf(item)}) Engine::Current().Tap(hit);
}

void Stage::changed(QQuickItem* item) {
    // Only an object that the game has looked up can have a handler.
    if (const Node node{scene_.KnownObject(item)}) Engine::Current().Changed(node);
}

QString Stage::styled(const QString& text) {
    static const QRegularExpression bold("&lt;(/?b)&gt;");
    static const QRegularExpression colour("&lt;color=(#?[0-9A-Za-z]+)&gt;");
    // Escaping comes first, so that only the tags restored below act as markup: "<b>" turns bold,
    // while "<i>" shows as typed.
    return text.toHtmlEscaped()
        .replace(bold, "<\\1>")
        .replace(colour, "<font color=\"\\1\">")
        .replace("&lt;/color&gt;", "</font>")
        .replace("  ", " &nbsp;")
        .replace('\n', "<br>");
}

}  // namespace tolmira
