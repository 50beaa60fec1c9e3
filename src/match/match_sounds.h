// The interface sounds of the match and home screens, played through the persistent sound
// manager when there is one.
#pragma once

namespace game::sounds {

void buttonClick();
void win();
void lose();
void invertSound();
void invertMusic();

}  // namespace game::sounds
