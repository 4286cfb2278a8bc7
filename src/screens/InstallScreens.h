#pragma once

#include "engine/Node.h"
#include "online/OnlineServices.h"

namespace tolmira {

// Attaches the controller of every page and dialog to its object in the scene.
void InstallScreens(const Node& root, const OnlineServices& services);

}  // namespace tolmira
