// Internal to the physics layer. Reads a scene node's full 3D transform as the 2D frame
// that a physics shape lives in, and writes a body's 2D pose back, so that the rest of the
// layer never has to think about Euler angles, mirroring or parents.
//
// The frame of a node is its world position (x, y), an in-plane angle taken from the
// direction of its world x axis, and the 2x2 matrix `linear` that is left once that angle
// is taken out: it carries scale and mirroring (a half turn about y gives diag(1, -1)), so
// that a shape built with it lands exactly where the node's world matrix draws it.
#pragma once

#include <cstdint>

namespace platform {
class Node;
}

namespace platform::physics_detail {

struct NodeFrame {
  float x = 0;
  float y = 0;
  float angle = 0;                 // radians
  float linear[4] = {1, 0, 0, 1};  // column major: x column (0, 1), y column (2, 3)
};

// What a frame was read from, so that an unchanged node costs a few comparisons only.
struct FrameCache {
  float key[7] = {};
  uint64_t version = 0;  // the node's pose version when the key was taken
  bool valid = false;
  bool root = false;
};

// Fills `out` and returns true when the node's frame differs from what `cache` saw (always
// when the cache is empty); returns false, leaving `out` alone, when nothing changed.
bool readNodeFrame(const Node& node, FrameCache& cache, NodeFrame& out);

// Moves the node to world (x, y), keeping its z, and turns it in its plane by
// `angle - previousAngle` (radians), keeping whatever it has out of the plane. The cache
// is updated to the result, so the next read reports no change.
void writeNodePose(Node& node, float x, float y, float angle, float previousAngle, FrameCache& cache);

// True when the scale and mirroring parts of two frames match, i.e. a shape built for one
// fits the other.
bool sameLinear(const NodeFrame& a, const NodeFrame& b);

}  // namespace platform::physics_detail
