/*
 * Carries the engine's calls on a scene object over to one Qt Quick item. Unnamed items are looked
 * through in both directions: VisitChildren goes down past them, and the scene's OwnerOf climbs up
 * past them. Positions are exchanged in the canvas's coordinates, whatever the item's parent.
 * Creating and destroying are left to the scene, which also holds the objects returned here.
 */
#include "platform/qt/QuickObject.h"

#include "platform/qt/QuickScene.h"

namespace tolmira {
namespace {

// Visits the named children, looking through unnamed items, until `visit` returns true for one.
template <class Visit>
QQuickItem* VisitChildren(const QQuickItem& parent, const Visit& visit) {
    const QList<QQuickItem*> children = parent.childItems();
    for (QQuickItem* child : children) {
        // A named child ends the descent: with a named item, an unnamed one in it and a named one
        // in that, the last counts as a child of the first, but nothing below it does.
        if (child->objectName().isEmpty()) {
            if (QQuickItem* found = VisitChildren(*child, visit)) return found;
        } else if (visit(*child)) {
            return child;
        }
    }
    return nullptr;
}

QPointF Middle(const QQuickItem& item) {
    return {item.width() / 2, item.height() / 2};
}

}  // namespace

void QuickObject::SetName(std::string_view name) {
    // An item without a name would drop out of the engine's tree.
    if (!name.empty()) item_.setObjectName(ToQString(name));
}

SceneObject* QuickObject::Parent() const {
    // The canvas is the engine's root, so the climb must not go on to items above it.
    return &item_ == &scene_.Canvas() ? nullptr : scene_.OwnerOf(item_.parentItem());
}

SceneObject* QuickObject::Child(std::string_view name) const {
    const QString wanted = ToQString(name);
    return scene_.OwnerOf(
        VisitChildren(item_, [&](const QQuickItem& child) { return child.objectName() == wanted; }));
}

std::vector<SceneObject*> QuickObject::Children() const {
    std::vector<SceneObject*> children;
    VisitChildren(item_, [&](QQuickItem& child) {
        children.push_back(scene_.OwnerOf(&child));
        // False keeps the walk going through all the named children.
        return false;
    });
    return children;
}

SceneObject::Value QuickObject::Get(const char* property) const {
    const QVariant value = item_.property(property);
    switch (value.typeId()) {
        case QMetaType::UnknownType: return {};
        case QMetaType::Bool: return value.toBool();
        // Whole numbers widen to double, so callers meet one numeric type.
        case QMetaType::Int:
        case QMetaType::Double: return value.toDouble();
        default: return value.toString().toStdString();
    }
}

bool QuickObject::Set(const char* property, const Value& value) {
    // Without this check, setProperty would attach a new dynamic property under a mistyped name.
    if (item_.metaObject()->indexOfProperty(property) < 0) return false;
    if (const auto* text = std::get_if<std::string>(&value))
        return item_.setProperty(property, ToQString(*text));
    if (const auto* number = std::get_if<double>(&value)) return item_.setProperty(property, *number);
    return item_.setProperty(property, std::get<bool>(value));
}

Point QuickObject::Centre() const {
    const QPointF centre = item_.mapToItem(&scene_.Canvas(), Middle(item_));
    return {centre.x(), centre.y()};
}

void QuickObject::SetCentre(Point centre) {
    // The item must have a parent item. With the parent's corner at (100, 50) on the canvas and no
    // scaling, centring a 40 by 20 item on (150, 90) gives (50, 40) less (20, 10), so position
    // (30, 30).
    item_.setPosition(item_.parentItem()->mapFromItem(&scene_.Canvas(), {centre.X, centre.Y}) -
                      Middle(item_));
}

bool QuickObject::Play(std::string_view clip) {
    auto* animation = item_.findChild<QObject*>(ToQString(clip), Qt::FindDirectChildrenOnly);
    // Restarting plays a clip from its beginning even while it runs.
    return animation && QMetaObject::invokeMethod(animation, "restart");
}

SceneObject& QuickObject::Instantiate(std::string_view templatePath) {
    return scene_.Instantiate(ToQString(templatePath), item_);
}

void QuickObject::MakeAhead(std::string_view templatePath, int count) {
    scene_.MakeAhead(ToQString(templatePath), count);
}

void QuickObject::Destroy() {
    // The scene deletes the item and this object in EndFrame, not here.
    scene_.Destroy(item_);
}

}  // namespace tolmira
