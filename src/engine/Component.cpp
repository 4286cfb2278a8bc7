/*
 * Hands a component's coroutines to the current engine with its node as their owner, and chooses
 * whether hiding that node ends them. EverySecond wraps its callback in an endless routine that
 * ends with its owner.
 */
#include "engine/Component.h"

#include "core/Log.h"
#include "engine/Engine.h"

namespace tolmira {
namespace {

Task<> Ticker(std::function<void()> tick) {
    while (true) {
        co_await WaitSeconds(1);
        Log::Guarded(tick);
    }
}

}  // namespace

void Component::StartRoutine(Task<> routine) {
    if (node_.IsActive()) Engine::Current().Start(std::move(routine), node_, Engine::WhenHidden::Stop);
}

void Component::StartTask(Task<> task) {
    Engine::Current().Start(std::move(task), node_, Engine::WhenHidden::GoOn);
}

void Component::EverySecond(std::function<void()> tick) {
    StartRoutine(Ticker(std::move(tick)));
}

}  // namespace tolmira
