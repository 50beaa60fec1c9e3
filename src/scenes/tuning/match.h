// Tuning of the match flow and of the battle's card board: the values a designer changes.
#pragma once

#include "platform/core/math.h"

namespace scenes::tuning::match {

// Saved levels beyond the table replay the table's levels from this one to the last, in turn.
inline constexpr int kLoopFromLevel = 21;

// Turn timer and arrow.
inline constexpr float kTurnTime = 20.0f;            // seconds a side has to play a card
inline constexpr float kArrowDeceleration = 50.0f;   // degrees per second, per second

// Card board. The slots overlap vertically (negative spacing), so each card is partly
// covered by the cards of the row below it and becomes playable only once they are gone.
inline constexpr platform::Vec2 kCardSize{230, 300};   // slot, reference pixels
inline constexpr platform::Vec2 kCardSpacing{6, -96};  // gap between slots; negative y: rows overlap
inline constexpr float kCardShare = 0.8f;              // share of the slot a card covers
inline constexpr float kCardTopOffset = 30.0f;
inline constexpr float kCardBottomOffset = 30.0f;
inline constexpr int kStarsPerCard = 5;  // one per card level (the upgrade menu's top level)

}  // namespace scenes::tuning::match
