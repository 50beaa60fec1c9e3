// Pins interface elements laid out on the reference canvas to the edge or corner they
// belong to, so that on a taller or wider window they follow it instead of staying near the
// middle, and moves a group beside the world on a landscape window. At the reference size
// nothing moves.
#pragma once

#include "platform/core/math.h"

#include <initializer_list>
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

}  // namespace scenes
