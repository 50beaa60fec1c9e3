// Pins interface elements laid out on the reference canvas to the edge or corner they
// belong to, so that on a taller or wider window they follow it instead of staying near the
// middle, and moves a group beside the world on a landscape window. At the reference size
// nothing moves.
#pragma once

#include "platform/core/math.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace platform {
class Node;
}

namespace scenes {

enum class ScreenEdge { Top, Bottom, TopLeft, TopRight };

// Each named node (a path below `canvas`, every node on it but the last stretched over the
// whole canvas) that has a centre-anchored UiRect keeps its place on the reference canvas
// but is anchored to `edge` from now on. A missing name is skipped.
void pinToEdge(platform::Node& canvas, ScreenEdge edge, std::initializer_list<std::string_view> names);

// On a landscape canvas the named nodes (pinned already or not) move as one block from
// around `from` (a reference canvas point) to around `to`, measured from the middle of the
// canvas's right edge; on a portrait one they go back. Uses platform::OrientationAnchors.
void besideInLandscape(platform::Node& canvas, platform::Vec2 from, platform::Vec2 to,
                       std::initializer_list<std::string_view> names);

// The anchors a landscape place is given from, as fractions of its parent.
namespace landscape_anchor {
inline const platform::Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kMiddle{0.5f, 0.5f};
}  // namespace landscape_anchor

// Where a node goes on a landscape canvas: anchored at `anchor` of its parent (0..1 each
// way), `at` from there, with its size and the font size of its text where given.
struct LandscapePlace {
  std::string_view name;  // a path below the node the places are given for
  platform::Vec2 anchor{0.5f, 0.5f};
  platform::Vec2 at{0, 0};
  std::optional<platform::Vec2> size = std::nullopt;
  std::optional<float> fontSize = std::nullopt;
};

// Each named node (below `root`) that has a UiRect takes its place on a landscape canvas and
// goes back to the one it has now on a portrait one (platform::OrientationAnchors; it replaces
// the landscape placement besideInLandscape gave). A missing name is skipped.
void placeInLandscape(platform::Node& root, std::initializer_list<LandscapePlace> places);

// The landscape reference of the game's screen canvases: the portrait one turned, so a
// landscape window shows the interface at the size a portrait one does.
void turnWithTheWindow(platform::Node& canvas);

}  // namespace scenes
