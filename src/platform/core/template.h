// A template is a function that builds a node tree under a fresh root node: it names the
// root, adds components with their field values and adds child nodes. Creating from a
// template runs every creation step of the new tree before the creator's next line.
#pragma once

#include <functional>
#include <string>

namespace platform {

class Node;

struct Template {
  std::string name;
  std::function<void(Node& root)> build;

  [[nodiscard]] bool empty() const { return !build; }
};

}  // namespace platform
