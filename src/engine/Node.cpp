/*
 * Implements a handle to a scene object that may vanish while the handle is kept. It holds a weak
 * reference, and its methods look the object up again through Object. With the object absent,
 * reads give an empty value and changes do nothing, but Attach throws. Find, Child and Play log
 * what they can't find, so a chain of calls on an absent result adds no further reports. SetActive
 * and Attach also tell the engine, which runs the component hooks.
 */
#include "engine/Node.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/Engine.h"

namespace tolmira {
namespace {

template <class T>
T PropertyOf(const SceneObject* object, const char* name) {
    if (!object) return {};
    SceneObject::Value value = object->Get(name);
    // A property that is missing or of another type gives the empty value of T, such as false, 0
    // or "".
    T* held = std::get_if<T>(&value);
    return held ? std::move(*held) : T{};
}

// An absent owner is no fault: it was destroyed, or its own absence has been dealt with.
void ReportMissing(const Node& owner, const std::string& what) {
    if (owner) Log::Write(Log::Level::Exception, "scene object \"" + owner.Name() + "\" has no " + what);
}

// The node is taken by value because the coroutine outlives the call that made it. If the object
// is gone by then, Destroy does nothing.
Task<> DestroyLater(Node node, double seconds) {
    co_await WaitSeconds(seconds);
    node.Destroy();
}

}  // namespace

Node::Node(SceneObject* object) {
    if (object) object_ = object->weak_from_this();
}

SceneObject* Node::Object() const {
    // The pointer is borrowed: the shared_ptr from lock ends with this line, so callers should use
    // the result at once and not store it.
    SceneObject* object = object_.lock().get();
    // An object marked as destroyed counts as absent even while something still holds it.
    return object && !object->IsDestroyed ? object : nullptr;
}

std::string Node::Name() const {
    return *this ? Object()->Name() : "";
}

void Node::SetName(std::string_view name) const {
    if (SceneObject* object = Object()) object->SetName(name);
}

Node Node::Parent() const {
    return *this ? Node(Object()->Parent()) : Node();
}

Node Node::Find(std::string_view path) const {
    Node found = TryFind(path);
    if (!found) ReportMissing(*this, "child " + std::string(path));
    return found;
}

Node Node::TryFind(std::string_view path) const {
    SceneObject* object = Object();
    while (object) {
        const std::size_t slash = path.find('/');
        // For "Panel/Title" this asks for "Panel", then asks that child for "Title". Without a
        // slash, substr takes all that is left. A missing step makes the object null and ends the
        // loop.
        object = object->Child(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return Node(object);
}

Node Node::Child(int index) const {
    const std::vector<Node> children = Children();
    if (index >= 0 && index < std::ssize(children)) return children[static_cast<std::size_t>(index)];
    ReportMissing(*this, "child #" + std::to_string(index));
    return {};
}

std::vector<Node> Node::Children() const {
    std::vector<Node> children;
    if (const SceneObject* object = Object()) {
        for (SceneObject* child : object->Children()) children.emplace_back(child);
    }
    return children;
}

bool Node::IsActive() const {
    const SceneObject* object = Object();
    return object && object->IsActive();
}

void Node::SetActive(bool active) const {
    SceneObject* object = Object();
    if (!object) return;
    const bool wasActive = object->IsActive();
    object->SetActive(active);
    // Compares the effective state and not the flag, since an inactive parent can keep the object
    // inactive whatever its own flag says. The engine then checks all components, because objects
    // below this one change with it.
    if (object->IsActive() != wasActive) Engine::Current().RunActivityHooks();
}

Node Node::Instantiate(std::string_view templatePath) const {
    return *this ? Node(&Object()->Instantiate(templatePath)) : Node();
}

void Node::MakeAhead(std::string_view templatePath, int count) const {
    if (SceneObject* object = Object()) object->MakeAhead(templatePath, count);
}

void Node::Destroy() const {
    if (SceneObject* object = Object()) object->Destroy();
}

void Node::DestroyAfter(double seconds) const {
    // Started without an owner, the routine belongs to the root, so hiding this object does not
    // stop the countdown.
    Engine::Current().Start(DestroyLater(*this, seconds));
}

void Node::SetValue(double value) const {
    // With bounds 0 and 10, a value of 12 becomes 10. Should the bounds be reversed, the minimum
    // wins, where std::clamp would be undefined. A bound that is not there reads as 0.
    SetProperty("value", std::max(NumberProperty("minimum"), std::min(NumberProperty("maximum"), value)));
}

void Node::SetRange(double minimum, double maximum) const {
    SetProperty("minimum", minimum);
    SetProperty("maximum", maximum);
    // Comes after both bounds are set, to bring the present value inside them: 8 becomes 5 when
    // the range shrinks to 0 to 5.
    SetValue(Value());
}

bool Node::IsChecked() const {
    return PropertyOf<bool>(Object(), "checked");
}

void Node::OnClick(std::function<void()> handler) const {
    // An object has one click handler, so a new one replaces the last.
    if (SceneObject* object = Object()) object->ClickHandler = std::move(handler);
}

void Node::OnChange(std::function<void()> handler) const {
    if (SceneObject* object = Object()) object->ChangeHandler = std::move(handler);
}

Point Node::Centre() const {
    return *this ? Object()->Centre() : Point();
}

void Node::SetCentre(Point centre) const {
    if (SceneObject* object = Object()) object->SetCentre(centre);
}

void Node::Play(std::string_view clip) const {
    if (*this && !Object()->Play(clip)) ReportMissing(*this, "clip " + std::string(clip));
}

bool Node::HasProperty(const char* name) const {
    return *this && !std::holds_alternative<std::monostate>(Object()->Get(name));
}

std::string Node::TextProperty(const char* name) const {
    return PropertyOf<std::string>(Object(), name);
}

double Node::NumberProperty(const char* name) const {
    return PropertyOf<double>(Object(), name);
}

void Node::SetProperty(const char* name, const SceneObject::Value& value) const {
    SceneObject* object = Object();
    // An absent object is passed over in silence, but a property that a living one refuses is a
    // programming error and throws.
    if (object && !object->Set(name, value)) {
        throw std::logic_error("scene object \"" + object->Name() + "\" has no property " + name);
    }
}

void Node::Attach(const std::shared_ptr<Component>& component) const {
    if (!*this) throw std::logic_error("a component was added to an absent scene object");
    // Comes before Register, which may run hooks at once; they then find the component already on
    // its object.
    Object()->Components.push_back(component);
    Engine::Current().Register(component, *this);
}

}  // namespace tolmira
