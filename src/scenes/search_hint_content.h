// The battle's hint button, at the board's top edge across from the set label, and the ring
// it puts round the card the search would play (match/search_hint.h).
#pragma once

namespace platform {
class Node;
class World;
}  // namespace platform

namespace scenes {

void addSearchHint(platform::World& world, platform::Node& canvas);

}  // namespace scenes
