#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tolmira {

class Component;

// A place or a size in logical pixels; y grows downwards.
struct Point {
    double X = 0;
    double Y = 0;
};

// One named object of the scene, as the platform implements it. The game never holds one: it holds a Node.
//
// The platform owns each object through a shared pointer and lets go of it when the object is destroyed.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    using Value = std::variant<std::monostate, bool, double, std::string>;

    virtual ~SceneObject() = default;

    virtual std::string Name() const = 0;
    virtual void SetName(std::string_view name) = 0;
    virtual SceneObject* Parent() const = 0;
    virtual SceneObject* Child(std::string_view name) const = 0;
    virtual std::vector<SceneObject*> Children() const = 0;

    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;

    // `monostate` when the object has no such property.
    virtual Value Get(const char* property) const = 0;
    // False when the object has no such property.
    virtual bool Set(const char* property, const Value& value) = 0;

    virtual Point Centre() const = 0;
    virtual void SetCentre(Point centre) = 0;
    // False when the object has no such clip.
    virtual bool Play(std::string_view clip) = 0;

    virtual SceneObject& Instantiate(std::string_view templatePath) = 0;
    // Makes `count` objects of the template ahead of need, a few at the end of each frame, for any later
    // Instantiate of it to take. A row waits with no width, so its layout must follow a change of width.
    virtual void MakeAhead(std::string_view templatePath, int count) = 0;
    virtual void Destroy() = 0;

    bool IsDestroyed = false;
    std::function<void()> ClickHandler;
    std::function<void()> ChangeHandler;
    std::vector<std::shared_ptr<Component>> Components;
};

}  // namespace tolmira
