#pragma once

#include <functional>
#include <string_view>

#include "engine/Node.h"
#include "engine/Task.h"

namespace tolmira {

// Behaviour attached to a scene object with Node::AddComponent. The engine calls its hooks on the main
// thread; an exception in a hook, a handler or a routine is logged and ends that one call.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node Self() const { return node_; }
    Node Find(std::string_view path) const { return node_.Find(path); }

protected:
    // The first time that the object is active.
    virtual void OnCreated() {}
    // Each time that it becomes active or stops being so, also through a parent.
    virtual void OnShown() {}
    virtual void OnHidden() {}
    // The rest run only while it is active.
    virtual void OnFirstFrame() {}
    virtual void OnFrame(double /*seconds*/) {}
    // The game goes to the background or its window closes (true), or it returns to the foreground (false).
    virtual void OnPause(bool /*paused*/) {}
    // A tap on this object or one below it that has no click handler.
    virtual void OnPointerClick(const Node& /*hit*/) {}

    // Runs the routine up to its first wait. It is dropped when the object is hidden or destroyed; on a
    // hidden object it does not start.
    void StartRoutine(Task<> routine);
    // The same, but the task goes on while the object is hidden.
    void StartTask(Task<> task);
    // A routine that calls `tick` once a second, first a second from now. A failed tick does not end it.
    void EverySecond(std::function<void()> tick);

private:
    friend class Engine;

    Node node_;
    bool created_ = false;
    bool shown_ = false;
    bool hadFirstFrame_ = false;
};

}  // namespace tolmira
