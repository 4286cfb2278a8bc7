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
    reserveParent_.reset(qobject_cast<QQuickItem*>(Template("widgets/RowReserve").create()));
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
    MakeSomeAhead();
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
    if (const auto found = reserves_.find(templatePath); found != reserves_.end()) {
        Reserve& reserve = found->second;
        reserve.Wanted = std::max(reserve.Wanted - 1, 0);
        if (!reserve.Made.empty()) {
            QQuickItem* item = reserve.Made.back();
            reserve.Made.pop_back();
            item->setParent(&parent);
            item->setParentItem(&parent);
            return *item;
        }
    }
    return Build(templatePath, parent);
}

QQmlComponent& QuickScene::Template(const QString& templatePath) {
    std::unique_ptr<QQmlComponent>& component = templates_[templatePath];
    if (!component)
        component = std::make_unique<QQmlComponent>(&qml_, QUrl("qrc:/Tolmira/" + templatePath + ".qml"));
    if (!component->isReady()) throw std::runtime_error(component->errorString().simplified().toStdString());
    return *component;
}

QQuickItem& QuickScene::Build(const QString& templatePath, QQuickItem& parent) {
    QQmlComponent& component = Template(templatePath);
    auto* item = qobject_cast<QQuickItem*>(component.beginCreate(qml_.rootContext()));
    if (!item) throw std::runtime_error(component.errorString().simplified().toStdString());
    item->setParent(&parent);
    item->setParentItem(&parent);
    component.completeCreate();
    return *item;
}

void QuickScene::MakeAhead(const QString& templatePath, int count) {
    Template(templatePath);  // a bad path throws here, rather than in a frame
    reserves_[templatePath].Wanted += count;
}

// Making a list's rows is most of the time that a page takes to open for the first time. Four rows at the end
// of a frame take a millisecond or two, and the frames of the start screen are enough for every list.
void QuickScene::MakeSomeAhead() {
    constexpr int kEachFrame = 4;
    int made = 0;
    bool isDone = true;
    for (auto& [templatePath, reserve] : reserves_) {
        while (made < kEachFrame && std::ssize(reserve.Made) < reserve.Wanted) {
            reserve.Made.push_back(&Build(templatePath, *reserveParent_));
            ++made;
        }
        isDone = isDone && std::ssize(reserve.Made) >= reserve.Wanted;
    }
    // Making leaves garbage, and a collection in the middle of a page's first showing costs it many
    // milliseconds more than one now, while nothing else happens.
    if (made > 0 && isDone) qml_.collectGarbage();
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
