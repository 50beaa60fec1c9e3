// Marks a node whose interface below it may be drawn as one picture: kept while its
// elements stay as they are, and stretched as a whole while the node alone scales. A
// screen that grows in then costs one stretch a frame instead of re-sizing every panel and
// text, and a still one a single copy. The node's own image and text are drawn the usual
// way, so a full-screen dimming backdrop on it does not make the picture screen-sized.
// Layers inside a layer count as part of the outer one.
#pragma once

#include "platform/core/component.h"

namespace platform {

class UiLayer : public Component {};

}  // namespace platform
