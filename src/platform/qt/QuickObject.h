#pragma once

#include <QQuickItem>

#include "engine/SceneObject.h"

namespace tolmira {

class QuickScene;

// A named item of the Qt Quick tree, as the engine sees it. Made on first use by QuickScene.
class QuickObject : public SceneObject {
public:
    QuickObject(QuickScene& scene, QQuickItem& item) : scene_(scene), item_(item) {}

    QQuickItem& Item() const { return item_; }

    std::string Name() const override { return item_.objectName().toStdString(); }
    void SetName(std::string_view name) override;
    SceneObject* Parent() const override;
    SceneObject* Child(std::string_view name) const override;
    std::vector<SceneObject*> Children() const override;

    bool IsActive() const override { return item_.isVisible(); }
    void SetActive(bool active) override { item_.setVisible(active); }

    Value Get(const char* property) const override;
    bool Set(const char* property, const Value& value) override;

    Point Centre() const override;
    void SetCentre(Point centre) override;
    // A clip is an animation with that objectName, declared directly in the item.
    bool Play(std::string_view clip) override;

    SceneObject& Instantiate(std::string_view templatePath) override;
    void MakeAhead(std::string_view templatePath, int count) override;
    void Destroy() override;

private:
    QuickScene& scene_;
    QQuickItem& item_;
};

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tolmira
