#pragma once

#include <string>

#include "engine/Node.h"

namespace tolmira {

// The texts that the scene sets on an object as `value1` to `value3`: what a tab or a toggle stands for.
struct ComponentValues {
    static ComponentValues Of(const Node& node) {
        return {node.TextProperty("value1"), node.TextProperty("value2"), node.TextProperty("value3")};
    }

    std::string Value1;
    std::string Value2;
    std::string Value3;
};

// The same with a single text. No scene object needs it yet.
struct ValueController {
    static ValueController Of(const Node& node) { return {ComponentValues::Of(node).Value1}; }

    std::string Value1;
};

}  // namespace tolmira
