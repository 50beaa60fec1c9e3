// Everything drawn in the world this frame, in drawing order, for the renderer and tests:
// visible sprites, particle effects with live particles, beam lines with two points or
// more, skeleton figures, and world-space canvases (whose contents come from
// collectUiDrawItems). Only enabled components on active nodes count.
//
// Order: sortingOrder ascending; equal orders keep scene order (roots in creation order,
// each node before its children, a node's components in the order they were added).
// Screen-space canvases are not in the list: they are drawn after it, on top.
//
// Pointers and matrices are valid until the scene changes (use the list within the frame).
#pragma once

#include "platform/core/math.h"

#include <vector>

namespace platform {

class World;
class Node;
class Sprite;
class ParticleEffect;
class BeamLine;
class SkeletonAnimation;
class Canvas;

struct DrawItem {
  enum class Kind { Sprite, Particles, Beam, Skeleton, WorldCanvas };
  Kind kind = Kind::Sprite;
  const Node* node = nullptr;
  Mat4 matrix{1.0f};  // the node's world matrix (particles and beams are already in world space)
  int sortingOrder = 0;
  const Sprite* sprite = nullptr;
  const ParticleEffect* particles = nullptr;
  const BeamLine* beam = nullptr;
  const SkeletonAnimation* skeleton = nullptr;
  const Canvas* canvas = nullptr;
};

std::vector<DrawItem> collectDrawItems(World& world);

}  // namespace platform
