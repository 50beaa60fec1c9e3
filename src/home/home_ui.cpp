/*
 * Runs the home screen, from its set-up to the start of a battle. onStart registers the one live
 * screen, subscribes it to coin and settings changes, fills a new player's store and only then
 * connects the buttons. Both play buttons choose the seats and then share one timed routine, which
 * sends the figure into the portal, fades to black and loads the battle scene. Labels and marks
 * are drawn from the stored values, so a change is stored first and shown afterwards.
 */
#include "home/home_ui.h"

#include "feedback/settings_changed.h"
#include "feedback/vibration_controller.h"
#include "home/home_screen_img_hover.h"
#include "match/game_management.h"
#include "match/match_seats.h"
#include "match/match_sounds.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "match/scene_ids.h"

#include <memory>
#include <string>

namespace game {

namespace {
// The screen is looked up again at each tap, so fn runs only while it still exists; an unset
// button is skipped.
template <typename Fn>
void bind(platform::Ref<platform::UiButton>& button, platform::Ref<HomeUI> self, Fn fn) {
  if (auto* b = button.get()) {
    b->addTapHandler([self, fn] {
      if (auto* h = self.get()) fn(*h);
    });
  }
}

void setShown(const platform::NodeRef& node, bool shown) {
  if (auto* n = node.get()) n->setActive(shown);
}
}  // namespace

void HomeUI::ShowCoins(int coins) {
  if (auto* home = instance.get())
    if (auto* label = home->CoinsSet.get()) label->setText(std::to_string(coins));
}

void HomeUI::onStart() {
  // A second screen removes its node and returns before it subscribes or binds anything, so the
  // registered one stays in charge.
  if (auto* other = instance.get(); other && other != this) {
    world().destroy(node());
    return;
  }
  instance = ref<HomeUI>();
  coins_ = GameManagement::CoinBalanceChanged.subscribe([](int coins) { ShowCoins(coins); });
  settings_ = SettingsChanged.subscribe([this] { UpdateSoundIcons(); });
  engine().setTargetFrameRate(120);
  InitializeGame();
  const auto self = ref<HomeUI>();
  bind(PlayBtn, self, [](HomeUI& h) { h.OnPlayButtonClicked(); });
  bind(CardUpgrade, self, [](HomeUI& h) { h.OpenUpgradeMenu(); });
  bind(TwoPlayersBtn, self, [](HomeUI& h) { h.OnTwoPlayersClicked(); });
  bind(BackHome, self, [](HomeUI& h) { h.CloseUpgradeMenu(); });
  playPortal();
  if (auto* hover = homescreenimghover.get()) hover->IncreaseScale();
  SetBlackImageAlpha(0);
  bind(SoundBtn, self, [](HomeUI&) { sounds::invertSound(); });
  bind(MusicBtn, self, [](HomeUI&) { sounds::invertMusic(); });
  bind(HapticBtn, self, [](HomeUI&) {
    if (auto* v = VibrationController::instance.get()) v->InvertHapticVal();
  });
  UpdateSoundIcons();
  // The picture brings the buttons in once it has grown; without one they come at once.
  if (!homescreenimghover) IncreaseBtn();
}

void HomeUI::playPortal() {
  // The portal opens with a swell; it stays open until the play sequence closes it.
  auto* portal = PortalOpen.get();
  if (!portal) return;
  portal->setActive(true);
  // Starting at 0.8 makes the swell visible also when the portal is already open, as it is when
  // play is tapped. OutBack runs a little past full size before it settles.
  portal->setLocalScale({0.8f, 0.8f, 0.8f});
  engine().tweens().scaleTo(portal->ref(), 1.0f, 0.4f).setEase(platform::Ease::OutBack);
}

void HomeUI::InitializeGame() {
  auto& store = engine().store();
  // The key's absence marks a new player, and it is written below, so the starting coins are given
  // once per store.
  if (!store.hasKey(GameManagement::FirstTimeKey)) {
    // A new player's start. A run begun straight in a battle may have stored a level and won
    // coins before the home screen ever opened: both are kept, and the starting purse comes on
    // top. The level is written to the store directly, also when a level is being played for
    // this run only.
    if (!store.hasKey(GameManagement::CurrentLevelNumber)) store.setInt(GameManagement::CurrentLevelNumber, 1);
    store.setInt(GameManagement::FirstTimeKey, 1);
    GameManagement::AddCoins(GameManagement::kStartingCoins);
    store.save();
  }
  if (auto* t = BattleNumber.get()) t->setText("BATTLE " + std::to_string(GameManagement::GetCurrentLevel()));
  if (auto* t = CoinsSet.get()) t->setText(std::to_string(GameManagement::GetCurrentCoins()));
}

void HomeUI::UpdateSoundIcons() {
  const auto& store = engine().store();
  // These nodes are the "off" marks, hence the inverted test: a stored 1 hides the mark, 0 or 2
  // shows it.
  setShown(SoundOff, store.getInt("audioprefs", 1) != 1);
  setShown(MusicOff, store.getInt("musicprefs", 1) != 1);
  setShown(HapticOff, store.getInt(VibrationController::VibrationPrefs, VibrationController::VibrationPrefsDefaultVal) != 1);
}

void HomeUI::IncreaseBtn() {
  if (auto* b = PlayBtn.get()) engine().tweens().scaleTo(b->node().ref(), 0.85f, 0.5f);
  if (auto* b = CardUpgrade.get()) engine().tweens().scaleTo(b->node().ref(), 0.65f, 0.5f);
  if (auto* b = TwoPlayersBtn.get()) engine().tweens().scaleTo(b->node().ref(), 0.65f, 0.5f);
}

void HomeUI::OnPlayButtonClicked() {
  if (playing_) return;  // the sequence cannot be started twice
  // Both play buttons set the seats before the shared sequence, which does not know which of them
  // was tapped.
  MatchSeats::endTwoPlayers();
  startPlaySequence();
}

void HomeUI::OnTwoPlayersClicked() {
  if (playing_) return;
  MatchSeats::beginTwoPlayers();
  startPlaySequence();
}

void HomeUI::startPlaySequence() {
  // Set before anything else, because the play button itself stays interactable and only this flag
  // turns a second tap away.
  playing_ = true;
  VibrationController::TriggerSelection();
  sounds::buttonClick();
  startRoutine(PlayGame());
  if (auto* b = CardUpgrade.get()) b->setInteractable(false);
  if (auto* b = TwoPlayersBtn.get()) b->setInteractable(false);
  if (auto* b = PlayBtn.get()) {
    const platform::NodeRef n = b->node().ref();
    const float half = playButtonScaleDownDuration;
    platform::TweenRunner* tweens = &engine().tweens();
    // The shrink starts from the end of the growth, so the two never pull at the scale together.
    // Both use the scale-down duration: 0.2 would take 0.4 s in all. The lambda copies what it
    // needs, as it runs after this function has returned.
    tweens->scaleTo(n, playButtonScaleUpSize, half).onComplete([tweens, n, half] { tweens->scaleTo(n, 0.0f, half); });
  }
  playPortal();
}

void HomeUI::OpenUpgradeMenu() {
  VibrationController::TriggerSelection();
  sounds::buttonClick();
  if (auto* menu = UpgradeMenuGameObj.get()) {
    menu->setActive(true);
    // Scaled to zero before the tween, so the menu grows from nothing whatever size it was left
    // at.
    menu->setLocalScale({0, 0, 0});
    engine().tweens().scaleTo(menu->ref(), 1.0f, 0.3f);
  }
}

void HomeUI::CloseUpgradeMenu() {
  VibrationController::TriggerSelection();
  sounds::buttonClick();
  if (auto* menu = UpgradeMenuGameObj.get()) {
    const platform::NodeRef n = menu->ref();
    // The menu is hidden only after the shrink, which would otherwise not be seen. It is looked up
    // again because it may be gone by then.
    engine().tweens().scaleTo(n, 0.0f, 0.3f).onComplete([n] {
      if (auto* m = n.get()) m->setActive(false);
    });
  }
}

// The figure starts moving at 0.5 s and shrinking at 1.0 s, the portal closes from 1.5 s and the
// fade begins at 2.0 s, each step as the one before it ends. With a fade of 1 s the battle loads
// after about 3 s. Nodes are fetched again after each wait, since they may vanish in between.
platform::Routine HomeUI::PlayGame() {
  co_await platform::WaitSeconds{0.5f};
  auto& tweens = engine().tweens();
  if (auto* figure = PlayerObj.get()) {
    // Without a portal the figure's target is its own position, so it stays put and the timing is
    // unchanged.
    const platform::Vec3 target = PortalOpen ? PortalOpen->position() : figure->position();
    tweens.moveTo(figure->ref(), target, 0.5f);
  }
  co_await platform::WaitSeconds{0.5f};
  if (auto* figure = PlayerObj.get()) tweens.scaleTo(figure->ref(), 0.0f, 0.5f);
  co_await platform::WaitSeconds{0.5f};
  if (auto* portal = PortalOpen.get()) tweens.scaleTo(portal->ref(), 0.0f, 0.5f);
  co_await platform::WaitSeconds{0.5f};
  // Shared ownership keeps the flag alive for the fade's callback even if the routine ends first.
  auto faded = std::make_shared<bool>(false);
  FadeBlackImage(1.0f, blackImageFadeDuration, [faded] { *faded = true; });
  // Polled a frame at a time: a WaitUntil temporary holding a capturing lambda is destroyed
  // twice by this compiler's coroutines.
  while (!*faded) co_await platform::WaitFrame{};
  engine().loadScene(kBattleScene);
}

void HomeUI::SetBlackImageAlpha(float alpha) {
  if (auto* img = BlackImg.get()) img->setAlpha(alpha);
}

void HomeUI::FadeBlackImage(float targetAlpha, float duration, std::function<void()> onComplete) {
  auto* img = BlackImg.get();
  // The callback still runs when there is no picture: PlayGame waits for it and would otherwise
  // never reach the battle.
  if (!img) {
    if (onComplete) onComplete();
    return;
  }
  if (targetAlpha > 0) img->node().setActive(true);
  // The tween's functions hold this reference instead of the raw pointer; once the picture is gone
  // they read 0 and write nothing.
  const platform::Ref<platform::UiImage> r = BlackImg;
  engine()
      .tweens()
      .fade(
          img->node().ref(), [r] { return r ? r->color().a : 0.0f; },
          [r](float a) {
            if (auto* i = r.get()) i->setAlpha(a);
          },
          targetAlpha, duration)
      .onComplete(std::move(onComplete));
}

}  // namespace game
