#include "platform/qt/QuickScene.h"

#include <QAnimationDriver>
#include <QFont>
#include <QGuiApplication>
#include <QQmlContext>

#include "platform/qt/SerialPainting.h"
#include "platform/qt/SpriteProvider.h"

namespace tolmira {

class QuickScene::AnimationClock : public QAnimationDriver {
public:
    AnimationClock() { install(); }

    qint64 elapsed() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart_).count();
    }

    void Step(Duration step) {
        sinceStart_ += step;
        if (isRunning()) advance();
    }

private:
    void start() override {
        sinceStart_ = {};
        QAnimationDriver::start();
    }

    Duration sinceStart_{};
};

void QuickScene::Prepare() {
    // Flat shapes and text are cheap in software, and far cheaper than on an emulated GPU.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    PaintOnOneThread();
    QGuiApplication::setFont(QFont("Noto Sans CJK SC"));
}

QuickScene::QuickScene(QQuickWindow& window)
    : animationClock_(std::make_unique<AnimationClock>()), doubleClickGuard_(window) {
    qml_.addImportPath("qrc:/");
    qml_.addImageProvider("sprite", new SpriteProvider);
    qml_.rootContext()->setContextProperty("stage", &stage_);
    main_.reset(&Create("Main", *window.contentItem()));
    canvas_ = main_->findChild<QQuickItem*>("Canvas");
}

QuickScene::~QuickScene() {
    objects_.clear();
}

QQuickItem* QuickScene::ItemOf(const Node& node) {
    return node ? &static_cast<QuickObject*>(node.Object())->Item() : nullptr;
}

void QuickScene::EndFrame(Duration elapsed) {
    destroyedObjects_.clear();
    for (const QPointer<QQuickItem>& item : std::exchange(destroyedItems_, {})) delete item.data();
    animationClock_->Step(elapsed);
}

QuickObject* QuickScene::OwnerOf(QQuickItem* item) {
    while (item && item->objectName().isEmpty()) item = item->parentItem();
    if (!item) return nullptr;
    std::shared_ptr<QuickObject>& object = objects_[item];
    if (!object) {
        object = std::make_shared<QuickObject>(*this, *item);
        // For an item that QML itself removes, such as a repeater's.
        QObject::connect(item, &QObject::destroyed, &stage_, [this, item] { objects_.erase(item); });
    }
    return object.get();
}

QuickObject* QuickScene::KnownObject(QQuickItem* item) const {
    const auto found = objects_.find(item);
    return found == objects_.end() ? nullptr : found->second.get();
}

QQuickItem& QuickScene::Create(const QString& templatePath, QQuickItem& parent) {
    std::unique_ptr<QQmlComponent>& component = templates_[templatePath];
    if (!component)
        component = std::make_unique<QQmlComponent>(&qml_, QUrl("qrc:/Tolmira/" + templatePath + ".qml"));
    auto* item = component->isReady() ? qobject_cast<QQuickItem*>(component->beginCreate(qml_.rootContext()))
                                      : nullptr;
    if (!item) throw std::runtime_error(component->errorString().simplified().toStdString());
    item->setParent(&parent);
    item->setParentItem(&parent);
    component->completeCreate();
    return *item;
}

QuickObject& QuickScene::Instantiate(const QString& templatePath, QQuickItem& parent) {
    QQuickItem& item = Create(templatePath, parent);
    if (item.objectName().isEmpty()) item.setObjectName(templatePath.section('/', -1));
    return *OwnerOf(&item);
}

void QuickScene::Destroy(QQuickItem& item) {
    Forget(item);
    // Without a name, and with none below it, it is out of every lookup; its bindings keep their parent.
    item.setVisible(false);
    destroyedItems_.emplace_back(&item);
}

void QuickScene::Forget(QQuickItem& item) {
    if (const auto found = objects_.find(&item); found != objects_.end()) {
        found->second->IsDestroyed = true;
        destroyedObjects_.push_back(std::move(found->second));
        objects_.erase(found);
    }
    const QSignalBlocker quiet(item);
    item.setObjectName(QString());
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children) Forget(*child);
}

}  // namespace tolmira
