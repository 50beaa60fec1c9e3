// Pins interface elements laid out on the reference canvas to the edge they belong to, so
// that on a taller (or wider) window they follow that edge instead of staying near the
// middle. At the reference size nothing moves.
#pragma once

#include <initializer_list>
#include <string_view>

namespace platform {
class Node;
}

namespace scenes {

enum class ScreenEdge { Top, Bottom };

// Each named direct child of `canvas` that has a centre-anchored UiRect keeps its place on
// the reference canvas but is anchored to `edge` from now on. A missing name is skipped.
void pinToEdge(platform::Node& canvas, ScreenEdge edge, std::initializer_list<std::string_view> names);

}  // namespace scenes
