// Starts the match's statistics when the battle scene is built and samples both towers'
// total health while the match plays (MatchStatsRecorder decides when a sample is due).
#pragma once

#include "platform/core/component.h"

namespace game {

class MatchStatsSampler : public platform::Component {
 public:
  void onCreate() override;
  void onFrame(float dt) override;
};

}  // namespace game
