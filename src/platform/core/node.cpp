/*
 * Keeps a tree of nodes and their lazily computed poses. Setters store local values and raise
 * dirty flags; the const readers rebuild matrices, quaternions and Euler angles on demand through
 * the parent chain, so a burst of writes costs one rebuild at the next read. World-space setters
 * convert into the parent's space and then follow the same path. Changes of activity, layout and
 * parentage are reported to the World.
 */
#include "platform/core/node.h"

#include "platform/core/world.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>

namespace platform {

Node::Node(World& world, NodeId id, std::string name) : world_(&world), id_(id), name_(std::move(name)) {}

Node::~Node() = default;

NodeRef Node::ref() { return NodeRef(world_, id_, this); }

bool Node::activeInHierarchy() const { return activeInHierarchy_; }

void Node::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A layout container places active children only, whatever their parents' activity.
  world_->noteLayoutChange(*this);
  world_->noteHierarchyChange();
  // Switching on a node under an inactive parent changes activeSelf_ but not the effective state,
  // so no onActiveChanged follows. When it does follow, the whole subtree already has its new
  // flags.
  const bool before = activeInHierarchy_;
  updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  if (before != activeInHierarchy_) world_->onActiveChanged(*this);
}

// Leaves each descendant's activeSelf_ alone, so a child that was switched off itself stays off
// when its ancestor comes back.
void Node::updateActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  for (Node* child : children_) child->updateActiveInHierarchy(activeInHierarchy_);
}

Node* Node::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Consumes one name per round: "a/b" looks for a among the children, then b among a's. The first
// of several equal names is taken, with no going back to try its twin. An empty path gives null,
// not this node.
Node* Node::findChild(std::string_view path) const {
  const Node* current = this;
  while (!path.empty() && current) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (Node* c : current->children_)
      if (c->name_ == part) {
        next = c;
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return current == this ? nullptr : const_cast<Node*>(current);
}

// A match deep under the first child wins over a direct child that comes later.
Node* Node::findDescendant(std::string_view name) const {
  for (Node* c : children_) {
    if (c->name_ == name) return c;
    if (Node* found = c->findDescendant(name)) return found;
  }
  return nullptr;
}

bool Node::isDescendantOf(const Node* ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

int Node::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots();
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Node::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  // The index counts positions after the removal: in A, B, C, moving A to 1 gives B, A, C. An
  // index of 9 is clamped to 2, the end.
  std::erase(list, this);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  world_->noteLayoutChange(*parent_);
  world_->noteHierarchyChange();
}

void Node::setParent(Node* parent, bool keepWorldPose) {
  // Refusing this node and its descendants keeps the tree free of cycles, on which the walks up
  // through parent_ would never end. A null parent passes and makes the node a root.
  if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(this))) return;
  // These getters go through parent_, so the world pose has to be read before the links change.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 worldScale = lossyScale();

  Node* old = parent_;
  if (old) std::erase(old->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  world_->onRootsChanged(*this, old, parent_);
  // Needed even when the local pose is kept: the world rotation now depends on another parent, and
  // markTransformDirty does not touch the rotation caches.
  markRotationDirty();

  if (keepWorldPose) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    // A world scale of 3 under a parent scale of 2 becomes a local 1.5. On an axis where the
    // parent's scale is 0, the world value is kept instead of dividing.
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1);
    auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                   safeDiv(worldScale.z, parentScale.z)};
  }
  markTransformDirty();

  const bool before = activeInHierarchy_;
  updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  if (before != activeInHierarchy_) world_->onActiveChanged(*this);
}

void Node::setLocalPosition(Vec3 p) {
  // A move in z alone is not a layout change. The test needs the old position, so it comes before
  // the assignment.
  if (layoutWatched_ && (p.x != localPosition_.x || p.y != localPosition_.y)) world_->noteLayoutChange(*this);
  localPosition_ = p;
  markTransformDirty();
}

void Node::setLocalEuler(Vec3 degrees) {
  localEuler_ = degrees;
  // Drops a rotation still owed from an earlier call; otherwise settleEuler would overwrite these
  // angles. They are stored unwrapped, so 450 reads back as 450.
  eulerOwed_ = Owed::Nothing;
  localRotationDirty_ = true;
  markRotationDirty();
  markTransformDirty();
}

void Node::setLocalRotation(Quat q) {
  owedRotation_ = q;
  eulerOwed_ = Owed::FromLocal;
  oweEuler();
}

void Node::setRotation(Quat worldRotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  owedRotation_ = parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation;
  eulerOwed_ = Owed::FromLocal;
  oweEuler();
}

void Node::setEuler(Vec3 worldDegrees) {
  owedWorldEuler_ = worldDegrees;
  owedHasParent_ = parent_ != nullptr;
  // The parent's rotation is copied now because the conversion runs later, when the parent may
  // have turned or been replaced.
  if (parent_) owedRotation_ = parent_->rotation();
  eulerOwed_ = Owed::FromWorldEuler;
  oweEuler();
}

void Node::oweEuler() {
  localRotationDirty_ = true;
  markRotationDirty();
  markTransformDirty();
}

// Results come from eulerFromQuat and lie in [0, 360), so full turns are lost here: a rotation of
// 450 degrees reads back as 90.
void Node::settleEuler() const {
  switch (eulerOwed_) {
    case Owed::Nothing:
      return;
    case Owed::FromLocal:
      localEuler_ = eulerFromQuat(owedRotation_);
      break;
    case Owed::FromWorldEuler: {
      const Quat world = quatFromEuler(owedWorldEuler_);
      localEuler_ = eulerFromQuat(owedHasParent_ ? glm::inverse(owedRotation_) * world : world);
      break;
    }
  }
  eulerOwed_ = Owed::Nothing;
}

Vec3 Node::localEuler() const {
  settleEuler();
  return localEuler_;
}

void Node::setLocalScale(Vec3 s) {
  localScale_ = s;
  markTransformDirty();
}

void Node::markTransformDirty() {
  localDirty_ = true;
  // Stamped even if the matrix is already dirty, where markWorldDirty returns at once. Descendants
  // need no stamp, since poseVersion takes the largest one on the way up.
  poseStamp_ = world_->nextPoseStamp();
  markWorldDirty();
}

// A dirty world matrix implies dirty descendants (a child can only be cleaned through its
// parent), so the walk can stop at the first node that is already dirty.
void Node::markWorldDirty() {
  if (worldDirty_) return;
  worldDirty_ = true;
  for (Node* c : children_) c->markWorldDirty();
}

// Like the world matrix: a dirty world rotation implies dirty ones below it.
void Node::markRotationDirty() {
  if (worldRotationDirty_) return;
  worldRotationDirty_ = true;
  for (Node* c : children_) c->markRotationDirty();
}

Quat Node::localRotation() const {
  if (localRotationDirty_) {
    // Reading through localEuler() settles an owed rotation first, so the quaternion is always
    // built from the Euler angles.
    localRotation_ = quatFromEuler(localEuler());
    localRotationDirty_ = false;
  }
  return localRotation_;
}

const Mat4& Node::localMatrix() const {
  if (localDirty_) {
    localMatrix_ = composeTransform(localPosition_, localRotation(), localScale_);
    localDirty_ = false;
  }
  return localMatrix_;
}

const Mat4& Node::worldMatrix() const {
  if (worldDirty_) {
    // The recursion cleans the ancestors before this node's flag is cleared, which keeps the rule
    // markWorldDirty relies on.
    worldMatrix_ = parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
    worldDirty_ = false;
  }
  return worldMatrix_;
}

Vec3 Node::position() const { return Vec3(worldMatrix()[3]); }

void Node::setPosition(Vec3 worldPosition) {
  if (!parent_) {
    setLocalPosition(worldPosition);
    return;
  }
  setLocalPosition(Vec3(glm::affineInverse(parent_->worldMatrix()) * Vec4(worldPosition, 1.0f)));
}

Quat Node::rotation() const {
  if (worldRotationDirty_) {
    worldRotation_ = parent_ ? parent_->rotation() * localRotation() : localRotation();
    worldRotationDirty_ = false;
  }
  return worldRotation_;
}

// Not cached: each call multiplies the scales axis by axis up to the root.
Vec3 Node::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vec3 Node::transformPoint(Vec3 local) const { return Vec3(worldMatrix() * Vec4(local, 1.0f)); }

Vec3 Node::inverseTransformPoint(Vec3 world) const {
  return Vec3(glm::affineInverse(worldMatrix()) * Vec4(world, 1.0f));
}

// Uses the rotation alone, so scale and translation do not affect the result.
Vec3 Node::transformDirection(Vec3 local) const { return rotation() * local; }

void Node::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.node_ = this;
  definedSteps_ |= c.steps_;
  components_.push_back(std::move(component));
  // A remembered lookup may hold a null or a count that the new component makes outdated. The
  // world is told last, when the node can already find the component.
  lookups_.clear();
  world_->onComponentAttached(*this, c);
}

}  // namespace platform
