// The match's statistics on a result screen: why the match ended, both towers' remaining
// health, the floors each side destroyed, the health each side's added floors brought and the
// turns it lost to the timer, the coins, what each card dealt per side (the strongest first)
// and a graph of both towers' health over the match. One view per screen; it sits on a node that is
// always active (the screens start hidden) and fills its screen's elements when the result
// of its kind is raised. The scene builds the elements and sets the fields.
#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class UiText;
class UiImage;
class UiRect;
}  // namespace platform

namespace game {

struct MatchStatistics;
struct SideStats;

class ResultStatsView : public platform::Component {
 public:
  bool forWin = true;  // fills on a win, or on a loss

  platform::Ref<platform::UiText> Reason;  // the line that says why the match ended
  // One column a side: [0] the player's, [1] the enemy's.
  std::array<platform::Ref<platform::UiText>, 2> Health;
  std::array<platform::Ref<platform::UiText>, 2> Floors;
  std::array<platform::Ref<platform::UiText>, 2> Built;     // health the side's added floors brought
  std::array<platform::Ref<platform::UiText>, 2> TimedOut;  // turns the side lost to the timer
  std::array<platform::Ref<platform::UiText>, 2> DamageTotal;
  // Rows of one card each, top down; rows beyond the cards played stay empty.
  std::array<std::vector<platform::Ref<platform::UiText>>, 2> DamageRows;
  std::array<std::vector<platform::Ref<platform::UiImage>>, 2> DamageIcons;
  platform::Ref<platform::UiText> Coins;  // may be absent (the win screen shows its own)

  // The graph: lines are drawn inside this rectangle, from sprite `LineSprite`.
  platform::Ref<platform::UiRect> Graph;
  std::string LineSprite;
  float LineWidth = 6;
  std::array<platform::Color, 2> LineColors{platform::Color{0.2f, 0.5f, 0.9f, 1}, platform::Color{0.9f, 0.3f, 0.2f, 1}};
  // The share of each segment drawn: below 1 the line is dashed, a cue that needs no colour.
  std::array<float, 2> LineFill{1.0f, 0.55f};
  // At most this many points a line: a segment narrower than a few pixels shows nothing more.
  int MaxGraphPoints = 64;

  // Index = card id; what a row calls the card and which picture it shows.
  std::vector<std::string> CardNames;
  std::vector<std::string> CardIcons;

  void onCreate() override;

  // Writes the statistics into the screen's elements (replacing an earlier graph).
  void Show(const MatchStatistics& stats);

  // The graph's line segments drawn last, for tests: [side] → nodes.
  [[nodiscard]] const std::array<std::vector<platform::NodeRef>, 2>& graphSegments() const { return segments_; }

 private:
  // The words for a column's side: "Your"/"Enemy" tower, "You"/"Enemy" destroyed (or the sides' names).
  static const char* towerOwner(int column);
  static const char* destroyer(int column);
  void showSide(const SideStats& side, int column);
  void drawGraph(const MatchStatistics& stats);
  std::string cardName(int id) const;

  platform::Connection finished_;
  std::array<std::vector<platform::NodeRef>, 2> segments_;
};

}  // namespace game
