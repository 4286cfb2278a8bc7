// A dialog whose Initialize takes other types than those that its Pop operation passes must not compile: it
// used to, and its controller was then not found when the dialog was tapped.
#include <concepts>
#include <string>
#include <type_traits>

#include "game/framework/PopFormController.h"

namespace tolmira {
namespace {

template <class Controller, class Slot>
concept Attachable = requires(const Node& layer, std::remove_const_t<Slot> slot) {
    { AttachDialog<Controller>(layer, slot) } -> std::same_as<Controller&>;
};

class ByValue : public Dialog<std::string, Callback> {
    void Initialize(std::string /*code*/, Callback /*update*/) override {}
};

class ByReference : public Dialog<const std::string&, Callback> {
    void Initialize(const std::string& /*code*/, Callback /*update*/) override {}
};

using CritRune = decltype(PopFormController::kCritRune);
static_assert(Attachable<ByValue, CritRune>);
static_assert(!Attachable<ByReference, CritRune>);
static_assert(!Attachable<ByValue, decltype(PopFormController::kDispatch)>);

}  // namespace
}  // namespace tolmira
