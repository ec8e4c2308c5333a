/*
 * Turns model files and single nodes into templates, and finds nodes by name. Looking up one
 * required node throws with the root's path and the name, whereas collecting all nodes of a name
 * may give an empty list.
 */
#include "vehicles/templates/model_nodes.h"

#include <fmt/format.h>

#include "engine/models/model.h"

namespace Velmora {

Object& TemplateFromModel(std::string name, std::string_view model) {
  const std::shared_ptr<Model> source = Model::BuiltIn(fmt::format("models/cars/{}.glb", model));
  Object& root = Object::CreateTemplate(std::move(name));
  source->BuildInto(root);
  return root;
}

Object& TemplateFromNode(Object& node) {
  // The name is put together before the move, while Root() is still the old model: "Body" in "Car
  // 12" becomes "Car 12 Body".
  node.SetParent(&Object::CreateTemplate(node.Root().Name() + " " + node.Name()), Keep::LocalPose);
  return node;
}

Object& Node(const Object& root, std::string_view name) {
  Object* node = root.FindDescendant(name);
  if (!node) throw std::runtime_error(fmt::format("{} has no node \"{}\"", root.Path(), name));
  return *node;
}

// Depth first, a match before those beneath it; the root itself is not tested.
std::vector<Object*> Nodes(const Object& root, std::string_view name) {
  std::vector<Object*> found;
  for (Object* child : root.Children()) {
    if (child->Name() == name) found.push_back(child);
    std::ranges::copy(Nodes(*child, name), std::back_inserter(found));
  }
  return found;
}

Object& WheelMount(const Object& root, int corner) {
  static constexpr std::array kNames = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  // A corner outside 0 to 3 throws from at().
  return Node(root, kNames.at(corner));
}

}  // namespace Velmora
