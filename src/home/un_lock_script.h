// The unlock panel over the win screen: each time it is shown it lists the pictures of the
// cards that the won level brings, in a small centred arrangement.
#pragma once

#include "platform/core/statics.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/template.h"

#include <string>

#include <vector>

namespace game {

struct Levels {
  int LevelToUnlock = 0;
  std::vector<std::string> CardImg;  // card picture names, in order
  // The card ids of those pictures, printed on each face as on the board; may be shorter.
  std::vector<int> CardIds;
};

struct Carddatas {
  std::vector<Levels> levels;
};

class UnLockScript : public platform::Component {
 public:
  static inline const platform::StaticRef<UnLockScript> instance;

  Carddatas levelDatas;
  platform::NodeRef CardShowParent;  // positioned from its centre
  platform::Template unlockCardTemplate;  // an image object; a UiText child "Number" gets the id

  void onStart() override;
  void onEnable() override;

  // Returns the new picture (empty without a parent or a template).
  platform::NodeRef CreateCard(const std::string& cardSprite, platform::Vec2 anchoredPosition);

  // Where k pictures go, from the panel's centre (y up).
  static std::vector<platform::Vec2> Arrangement(int k);

 private:
  void Fill();
};

}  // namespace game
