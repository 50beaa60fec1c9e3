// A scene node: name, tag, active flag, a place in the hierarchy, a full 3D transform and
// the components that give it behaviour. Nodes are owned by their World and reached
// through NodeRef handles; a Node& is valid until the end of the frame that destroys it.
//
// Rotation is held as Euler angles in degrees (applied z, x, y), so tweens may turn beyond
// 360 degrees and a half turn about y mirrors the children instead of flipping them.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class World;

class Node {
 public:
  Node(World& world, NodeId id, std::string name);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  [[nodiscard]] NodeId id() const { return id_; }
  [[nodiscard]] NodeRef ref();
  [[nodiscard]] World& world() const { return *world_; }

  [[nodiscard]] const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  [[nodiscard]] bool compareTag(std::string_view tag) const { return tag_ == tag; }
  [[nodiscard]] bool persistent() const { return persistent_; }

  // --- activation ---
  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  [[nodiscard]] bool activeInHierarchy() const;
  void setActive(bool active);
  // True once destruction has been asked for (it takes effect at the end of the frame).
  [[nodiscard]] bool destroying() const { return destroying_; }

  // --- hierarchy ---
  [[nodiscard]] Node* parent() const { return parent_; }
  [[nodiscard]] const std::vector<Node*>& children() const { return children_; }
  [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] Node* child(int index) const;
  // Direct child by name, or a path "a/b/c" of names.
  [[nodiscard]] Node* findChild(std::string_view path) const;
  // Depth-first search of the whole subtree (not this node) by name.
  [[nodiscard]] Node* findDescendant(std::string_view name) const;
  // keepWorldPose: the node stays where it is on screen; otherwise its local pose is kept.
  void setParent(Node* parent, bool keepWorldPose = true);
  [[nodiscard]] bool isDescendantOf(const Node* ancestor) const;
  [[nodiscard]] int siblingIndex() const;
  void setSiblingIndex(int index);

  // --- transform ---
  [[nodiscard]] Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  [[nodiscard]] Vec3 localEuler() const;
  void setLocalEuler(Vec3 degrees);
  [[nodiscard]] Quat localRotation() const;
  void setLocalRotation(Quat q);
  [[nodiscard]] Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);

  [[nodiscard]] Vec3 position() const;
  void setPosition(Vec3 worldPosition);
  [[nodiscard]] Quat rotation() const;
  void setRotation(Quat worldRotation);
  [[nodiscard]] Vec3 euler() const { return eulerFromQuat(rotation()); }
  void setEuler(Vec3 worldDegrees);
  // Scale as seen in the world (exact without skew).
  [[nodiscard]] Vec3 lossyScale() const;

  [[nodiscard]] const Mat4& localMatrix() const;
  [[nodiscard]] const Mat4& worldMatrix() const;
  [[nodiscard]] Vec3 transformPoint(Vec3 local) const;
  [[nodiscard]] Vec3 inverseTransformPoint(Vec3 world) const;
  [[nodiscard]] Vec3 transformDirection(Vec3 local) const;
  [[nodiscard]] Vec3 right() const { return transformDirection({1, 0, 0}); }
  [[nodiscard]] Vec3 up() const { return transformDirection({0, 1, 0}); }
  // Changes whenever the world pose may have changed (this node's or an ancestor's
  // transform, or its parent), and only then: a reader that keeps the value it last saw
  // can skip an unmoved node with one comparison per level instead of reading its pose.
  [[nodiscard]] uint64_t poseVersion() const {
    uint64_t v = poseStamp_;
    for (const Node* n = parent_; n; n = n->parent_) v = n->poseStamp_ > v ? n->poseStamp_ : v;
    return v;
  }

  // --- components ---
  // Adds a component. While a template builds, its steps wait until the tree is complete;
  // on a live node, onCreate (and onEnable) run at once.
  template <typename T, typename... Args>
  T& add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& c = *owned;
    static_cast<Component&>(c).steps_ = stepsDefinedBy<T>();
    attach(std::move(owned));
    return c;
  }
  // The first component that is a T. Lookups are remembered per type (a node's components
  // are only ever added to), so a repeated search costs a short scan of type keys instead of
  // a dynamic_cast of every component.
  template <typename T>
  [[nodiscard]] T* get() const {
    return static_cast<T*>(lookup<T>().first);
  }
  template <typename T>
  [[nodiscard]] Ref<T> getRef() const {
    T* p = get<T>();
    return p ? Ref<T>(world_, id_, p) : Ref<T>();
  }
  // This node first, then its subtree depth first. Inactive nodes only when asked.
  template <typename T>
  [[nodiscard]] T* getInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* p = get<T>()) return p;
    for (Node* child : children_)
      if (auto* p = child->getInChildren<T>(includeInactive)) return p;
    return nullptr;
  }
  template <typename T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    const TypeLookup& found = lookup<T>();
    if (found.count == 1) {
      out.push_back(static_cast<T*>(found.first));
    } else if (found.count > 1) {
      for (const auto& c : components_)
        if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
    }
    for (Node* child : children_) child->collectInChildren(out, includeInactive);
  }
  template <typename T>
  [[nodiscard]] std::vector<T*> getAllInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
  }
  template <typename T>
  [[nodiscard]] T* getInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (auto* p = n->get<T>()) return p;
    return nullptr;
  }
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Some component here defines that step (Component::Step bits, or-ed over them all).
  [[nodiscard]] bool anyDefines(uint8_t steps) const { return (definedSteps_ & steps) != 0; }
  // A laid-out node (one with a layout rectangle): its direct moves count as layout changes.
  void setLayoutWatched() { layoutWatched_ = true; }

 private:
  friend class World;
  struct TypeLookup {
    const void* key;
    void* first;  // the T* itself, so a cast back needs no offset
    int count;
  };
  template <typename T>
  const TypeLookup& lookup() const {
    const void* key = typeKeyOf<T>();
    for (const TypeLookup& l : lookups_)
      if (l.key == key) return l;
    TypeLookup l{key, nullptr, 0};
    for (const auto& c : components_)
      if (auto* p = dynamic_cast<T*>(c.get())) {
        if (!l.first) l.first = const_cast<std::remove_cv_t<T>*>(p);
        ++l.count;
      }
    lookups_.push_back(l);
    return lookups_.back();
  }
  void attach(std::unique_ptr<Component> component);
  void markTransformDirty();
  void markWorldDirty();
  void markRotationDirty();
  void oweEuler();
  void settleEuler() const;
  void updateActiveInHierarchy(bool parentActive);

  World* world_;
  NodeId id_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool persistent_ = false;
  bool created_ = false;  // the world has run the creation steps of this node
  bool layoutWatched_ = false;
  bool layoutNoted_ = false;  // in the world's list of layout changes
  uint8_t definedSteps_ = 0;  // the steps its components define; components are only added

  Node* parent_ = nullptr;
  // The world's stamp at this node's latest own transform change; beside parent_, so that
  // walking up for a pose version touches one cache line a node.
  uint64_t poseStamp_ = 0;
  std::vector<Node*> children_;

  Vec3 localPosition_{0, 0, 0};
  mutable Vec3 localEuler_{0, 0, 0};
  // A rotation set in another form (a tween turning a node in world angles every frame)
  // keeps what it was given; the local Euler angles are worked out from it only when
  // something reads them or the node's matrix, with the same arithmetic as at once.
  enum class Owed : unsigned char { Nothing, FromLocal, FromWorldEuler };
  mutable Owed eulerOwed_ = Owed::Nothing;
  bool owedHasParent_ = false;
  Quat owedRotation_{1, 0, 0, 0};  // FromLocal: the local rotation; FromWorldEuler: the parent's
  Vec3 owedWorldEuler_{0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  mutable Mat4 localMatrix_{1.0f};
  mutable Mat4 worldMatrix_{1.0f};
  mutable bool localDirty_ = true;
  mutable bool worldDirty_ = true;
  // The rotations as quaternions, kept until the Euler angles here or above change.
  mutable Quat localRotation_{1, 0, 0, 0};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable bool localRotationDirty_ = true;
  mutable bool worldRotationDirty_ = true;

  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<TypeLookup> lookups_;  // cleared whenever a component is attached
};

}  // namespace platform
