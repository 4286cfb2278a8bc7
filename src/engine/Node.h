#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.h"

namespace tolmira {

// A weak handle to a named object of the scene. Unnamed items are transparent to paths, parents and indexes.
//
// A handle that found nothing, or whose object was destroyed, is absent: it converts to false, changing it
// does nothing, and reading it gives an empty value. Setting a property that a present object lacks throws.
// Asking a present object for a child or a clip that it lacks is logged as a fault, so no typo goes unseen.
class Node {
public:
    Node() = default;
    explicit Node(SceneObject* object);

    explicit operator bool() const { return Object() != nullptr; }
    bool operator==(const Node& other) const { return Object() == other.Object(); }

    std::string Name() const;
    void SetName(std::string_view name) const;
    Node Parent() const;
    // Follows a path of child names joined by "/". Hidden objects are found too.
    Node Find(std::string_view path) const;
    // The same where absence is expected: finding nothing is no fault.
    Node TryFind(std::string_view path) const;
    Node Child(int index) const;
    std::vector<Node> Children() const;

    // Whether the object and all its parents are switched on.
    bool IsActive() const;
    // The hooks of every component that this shows or hides have run when it returns.
    void SetActive(bool active) const;
    void Show() const { SetActive(true); }
    void Hide() const { SetActive(false); }

    // Makes a child from resources/scene/TEMPLATEPATH.qml. Throws when there is no such template.
    Node Instantiate(std::string_view templatePath) const;
    // See SceneObject::MakeAhead. It can be called on any node.
    void MakeAhead(std::string_view templatePath, int count) const;
    // The object and all below it are absent at once; their memory goes at the end of the frame.
    void Destroy() const;
    void DestroyAfter(double seconds) const;

    // Labels and inputs.
    std::string Text() const { return TextProperty("text"); }
    void SetText(std::string_view text) const { SetProperty("text", std::string(text)); }
    // Images: a path under resources/sprites without extension. A missing sprite draws nothing.
    void SetSprite(std::string_view path) const { SetProperty("sprite", std::string(path)); }
    // Sliders and bars. A value is kept within the range.
    double Value() const { return NumberProperty("value"); }
    void SetValue(double value) const;
    void SetRange(double minimum, double maximum) const;
    // Toggles.
    bool IsChecked() const;
    void SetChecked(bool checked) const { SetProperty("checked", checked); }

    // Each replaces the object's earlier handler. A change handler runs when a slider, toggle or input takes
    // a different value, from the player or from code.
    void OnClick(std::function<void()> handler) const;
    void OnChange(std::function<void()> handler) const;

    // The middle of the object in the scene's coordinates.
    Point Centre() const;
    void SetCentre(Point centre) const;
    // Starts an animation that the object declares.
    void Play(std::string_view clip) const;

    // Any property that the object declares in the scene.
    bool HasProperty(const char* name) const;
    std::string TextProperty(const char* name) const;
    double NumberProperty(const char* name) const;
    void SetProperty(const char* name, const SceneObject::Value& value) const;

    // The component lives as long as the object. Throws on an absent object.
    template <class T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) const {
        auto component = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        Attach(component);
        return *component;
    }

    // The first component that is a T, which may be an interface; null when there is none.
    template <class T>
    T* FindComponent() const {
        if (const SceneObject* object = Object()) {
            for (const auto& component : object->Components) {
                if (auto* found = dynamic_cast<T*>(component.get())) return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetComponent() const {
        if (T* found = FindComponent<T>()) return *found;
        throw std::logic_error("scene object \"" + Name() + "\" lacks a component that the game needs");
    }

    // For the engine and the platform. Valid until the end of the frame.
    SceneObject* Object() const;

private:
    void Attach(const std::shared_ptr<Component>& component) const;

    std::weak_ptr<SceneObject> object_;
};

}  // namespace tolmira
