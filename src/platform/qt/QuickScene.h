#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Clock.h"
#include "engine/Node.h"
#include "platform/qt/DoubleClickGuard.h"
#include "platform/qt/QuickObject.h"
#include "platform/qt/Stage.h"

namespace tolmira {

// The game's scene, resources/scene/Main.qml, loaded into a window. Its animations run on game time.
class QuickScene {
public:
    // Chooses the renderer and the font. Call it once, before the first window is made.
    static void Prepare();

    explicit QuickScene(QQuickWindow& window);
    ~QuickScene();

    Node Root() { return Node(OwnerOf(canvas_)); }
    QQuickItem& Canvas() const { return *canvas_; }
    static QQuickItem* ItemOf(const Node& node);

    // Moves the animations on, frees what was destroyed during the frame, and makes a few objects ahead.
    void EndFrame(Duration elapsed);

    // The object of the nearest named item at or above `item`; null when there is none.
    QuickObject* OwnerOf(QQuickItem* item);
    // The object of exactly this item, if it has been asked for before.
    QuickObject* KnownObject(QQuickItem* item) const;
    QuickObject& Instantiate(const QString& templatePath, QQuickItem& parent);
    void MakeAhead(const QString& templatePath, int count);
    void Destroy(QQuickItem& item);

private:
    class AnimationClock;

    // The objects made ahead of one template, outside the window, and how many more are to be made.
    struct Reserve {
        int Wanted = 0;
        std::vector<QQuickItem*> Made;  // owned by `reserveParent_` until taken
    };

    // An object made ahead, or else a new one.
    QQuickItem& Create(const QString& templatePath, QQuickItem& parent);
    QQuickItem& Build(const QString& templatePath, QQuickItem& parent);
    // Compiled on first use. Throws when the template is missing or broken.
    QQmlComponent& Template(const QString& templatePath);
    void MakeSomeAhead();
    void Forget(QQuickItem& item);

    std::unique_ptr<AnimationClock> animationClock_;
    DoubleClickGuard doubleClickGuard_;
    Stage stage_{*this};
    QQmlEngine qml_;
    std::map<QString, std::unique_ptr<QQmlComponent>> templates_;
    std::map<QString, Reserve> reserves_;
    std::unique_ptr<QQuickItem> reserveParent_;
    // Members go in the reverse of this order. Each item that `main_` takes with it erases itself from
    // `objects_` as it goes, so `objects_` comes first and outlasts them.
    std::unordered_map<QQuickItem*, std::shared_ptr<QuickObject>> objects_;
    std::unique_ptr<QQuickItem> main_;
    QQuickItem* canvas_ = nullptr;
    std::vector<QPointer<QQuickItem>> destroyedItems_;
    std::vector<std::shared_ptr<QuickObject>> destroyedObjects_;
};

}  // namespace tolmira
