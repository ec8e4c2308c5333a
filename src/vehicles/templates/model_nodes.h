#pragma once

// Finding the way around a vehicle's model.

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Velmora {

// A new template with the nodes of models/cars/<model>.glb.
Object& TemplateFromModel(std::string name, std::string_view model);
// Moves a node out of its model, to be a template of its own.
Object& TemplateFromNode(Object& node);

// The first of that name at any depth. Throws when there is none.
Object& Node(const Object& root, std::string_view name);
std::vector<Object*> Nodes(const Object& root, std::string_view name);
// By Corner.
Object& WheelMount(const Object& root, int corner);

}  // namespace Velmora
