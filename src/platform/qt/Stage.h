#pragma once

#include <QQuickItem>

namespace tolmira {

class QuickScene;

// The object `stage` in QML: the widgets' one way to reach the game. An item stands for the nearest named
// item at or above it.
class Stage : public QObject {
    Q_OBJECT

public:
    explicit Stage(QuickScene& scene) : scene_(scene) {}

    Q_INVOKABLE void tap(QQuickItem* item);
    Q_INVOKABLE void changed(QQuickItem* item);
    // Turns a rich label's text into Qt's styled text. Only <b> and <color=…> are read as markup.
    Q_INVOKABLE static QString styled(const QString& text);

private:
    QuickScene& scene_;
};

}  // namespace tolmira
