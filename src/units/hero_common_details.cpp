/*
 * Registers the hero at creation; a later one replaces it in Instance.
 */
#include "units/hero_common_details.h"

namespace game {

void HeroCommonDetails::onCreate() { Instance = ref<HeroCommonDetails>(); }

}  // namespace game
