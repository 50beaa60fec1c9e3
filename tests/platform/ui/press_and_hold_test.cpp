// A window's presses: a tap at once on an ordinary button; on a holdable one a tap at the
// release, or, held long enough, a hold that explains the button and presses nothing. A
// mouse resting on a holdable button explains it as well.
#include "ui_fixture.h"

#include "platform/ui/ui_input.h"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

class PressAndHoldTest : public UiFixture {
 protected:
  PressAndHoldTest() {
    card.setHoldable(true);
    card.addRefusedTapHandler([this] { ++refused; });
  }
  // One frame of `seconds`: the clock moves, then the input phase runs.
  void frame(double seconds = 0.05) {
    world.clock().beginFrame(seconds);
    input.dispatch(kReferenceSize);
  }
  void frames(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) frame();
  }

  UiButton& plain = button("Plain", {-300, 0}, {200, 200});
  UiButton& card = button("Card", {300, 0}, {200, 200});
  const Vec2 onPlain{-300, 0};
  const Vec2 onCard{300, 0};
  int refused = 0;
  UiInput input{world};
};

TEST_F(PressAndHoldTest, AnOrdinaryButtonIsPressedAsThePressGoesDown) {
  input.queuePress(onPlain, true);
  frame();
  EXPECT_EQ(plain.pressCount(), 1);
  frames(1.0);
  input.queueRelease();
  frame();
  EXPECT_EQ(plain.pressCount(), 1) << "the release is no second tap";
  EXPECT_EQ(input.explained(), nullptr) << "an ordinary button has nothing to explain";
}

struct PressCase {
  const char* name;
  bool interactable;
  double heldFor;
  int presses;   // of the card, once let go
  int refusals;  // a covered card answers a tap, not a hold
  bool explainedWhileDown;
};

TEST_F(PressAndHoldTest, AHoldableButtonTakesATapAtTheReleaseOrExplainsItselfWhenHeld) {
  const PressCase cases[] = {
      {"quick tap", true, 0.1, 1, 0, false},
      {"just short of a hold", true, 0.4, 1, 0, false},
      {"hold", true, 0.6, 0, 0, true},
      {"long hold", true, 3.0, 0, 0, true},
      {"quick tap on a covered card", false, 0.1, 0, 1, false},
      {"hold on a covered card", false, 0.6, 0, 0, true},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    card.setInteractable(c.interactable);
    const int pressesBefore = card.pressCount();
    const int refusedBefore = refused;
    input.queuePress(onCard, true);
    frame();
    EXPECT_EQ(card.pressCount(), pressesBefore) << "nothing is played while the press is down";
    frames(c.heldFor);
    EXPECT_EQ(input.explained() == &card, c.explainedWhileDown);
    input.queueRelease();
    frame();
    EXPECT_EQ(card.pressCount() - pressesBefore, c.presses);
    EXPECT_EQ(refused - refusedBefore, c.refusals);
    EXPECT_EQ(input.explained(), nullptr) << "letting go ends the explanation";
  }
}

TEST_F(PressAndHoldTest, APressAndReleaseInOneFrameIsATap) {
  input.queuePress(onCard, true);
  input.queueRelease();
  frame();
  EXPECT_EQ(card.pressCount(), 1);
  EXPECT_EQ(input.tapsDelivered(), 1);
}

TEST_F(PressAndHoldTest, AMouseRestingOnAHoldableButtonExplainsItUntilItMovesOff) {
  input.queueHover(onPlain, true);
  frames(1.0);
  EXPECT_EQ(input.explained(), nullptr) << "an ordinary button";
  input.queueHover(onCard, true);
  frames(0.3);
  EXPECT_EQ(input.explained(), nullptr) << "passing over is not resting";
  input.queueHover(onCard + Vec2{40, 40}, true);  // moving within the card keeps the rest
  frames(0.3);
  EXPECT_EQ(input.explained(), &card);
  input.queueHover({0, 0}, true);
  frame();
  EXPECT_EQ(input.explained(), nullptr);
  input.queueHover(onCard, true);
  frames(1.0);
  ASSERT_EQ(input.explained(), &card);
  input.queuePointerLeft();
  frame();
  EXPECT_EQ(input.explained(), nullptr) << "the pointer left the window";
  EXPECT_EQ(card.pressCount(), 0) << "hovering presses nothing";
}

TEST_F(PressAndHoldTest, AHeldButtonThatGoesAwayIsExplainedNoMore) {
  input.queuePress(onCard, true);
  frames(1.0);
  ASSERT_EQ(input.explained(), &card);
  card.node().setActive(false);
  EXPECT_EQ(input.explained(), nullptr);
}

}  // namespace
}  // namespace platform::testing
