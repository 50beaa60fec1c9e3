#include "game_fixture.h"

#include "home/card_details.h"
#include "home/card_up_grade_script.h"
#include "home/shut_button_look.h"
#include "home/upgrade_script.h"
#include "home/upgration_script.h"
#include "match/card_script.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/audio/recording_audio_output.h"
#include "platform/draw/image_library.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_text.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {

// The home scene with its upgrade menu opened, as the player opens it.
class CardUpgradeTest : public GameFixture {
 protected:
  void openMenu() {
    loadHome();
    runFor(0.05);
    ASSERT_TRUE(HomeUI::instance->CardUpgrade->press());
    runFor(0.5);
    ASSERT_TRUE(UpgrationScript::Instance);
    ASSERT_EQ(list().entries().size(), 13u);
  }
  UpgrationScript& list() { return *UpgrationScript::Instance; }
  CardUpGradeScript& entry(int cardId) { return *list().entries().at(static_cast<size_t>(cardId - 1)); }
  std::string price(int cardId) { return entry(cardId).Coins->text(); }
  bool select(int cardId) { return entry(cardId).node().get<platform::UiButton>()->press(); }
  platform::UiButton& upgradeButton() { return *list().UpgradeCardBtn; }
  std::string answer() { return list().Answer->text(); }
  // A tap on the upgrade button where the player sees it, through the input queue.
  void tapUpgrade() {
    const platform::Vec3 at = upgradeButton().node().position();
    engine().input().queueCanvasTap({at.x, at.y});
    runFor(1.0 / 60.0);
  }
  int refusedSounds() { return platform::asRecording(engine().audio())->count("refused"); }
  int level(int cardId) { return store().getInt(cardLevelKey(cardId), 0); }
  void firstRunWith(int coins) {
    store().setInt("FirstTimePlaying", 1);
    store().setInt("Coins", coins);
  }
};

TEST_F(CardUpgradeTest, TheListStartsEveryCardAtLevelOne) {
  openMenu();
  for (int id = 1; id <= 13; ++id) {
    EXPECT_EQ(level(id), 1) << "card " << id;
    EXPECT_EQ(entry(id).CardNumber, id);
    EXPECT_EQ(entry(id).shownStars(), 1) << "card " << id;
    EXPECT_EQ(price(id), "400") << "card " << id;
    EXPECT_EQ(entry(id).FaceNumber->text(), std::to_string(id)) << "the face shows its number as on the board";
  }
  EXPECT_FALSE(store().hasKey(cardLevelKey(0))) << "entry 0 of the pictures is not listed";
  // With 13 cards the valid ids are 1 to 13, so the ids just outside both ends must leave no key
  // behind.
  EXPECT_FALSE(store().hasKey(cardLevelKey(14)));
}

// The first upgrade from a fresh 1000 coins: two stars, the next price, 600 left, and the
// button disabled because 600 is not less than 600.
TEST_F(CardUpgradeTest, AnUpgradePaysAndShowsTheNextPrice) {
  openMenu();
  ASSERT_TRUE(select(1));
  EXPECT_TRUE(upgradeButton().interactable()) << "400 < 1000";
  EXPECT_TRUE(entry(1).SelectedImg->activeSelf());
  ASSERT_TRUE(upgradeButton().press());
  EXPECT_TRUE(logged("Card 1 upgraded to level 2"));
  EXPECT_EQ(level(1), 2);
  EXPECT_EQ(entry(1).shownStars(), 2);
  EXPECT_EQ(price(1), "600");
  EXPECT_EQ(store().getInt("Coins"), 600);
  EXPECT_EQ(HomeUI::instance->CoinsSet->text(), "600");
  EXPECT_FALSE(upgradeButton().interactable());
  // A disabled button refuses the press and returns false, so the level below stays at 2.
  EXPECT_FALSE(upgradeButton().press());
  EXPECT_EQ(level(1), 2);
}

// One row for card 3: the level and coins stored before the menu opens, then the price text and
// button state expected. The price is 200 times the next level, so level 2 gives 600, level 3
// gives 800 and level 4 gives 1000.
struct SelectCase {
  int storedLevel;
  int coins;
  const char* price;
  bool buttonOn;
};

class UpgradeSelectTest : public CardUpgradeTest, public ::testing::WithParamInterface<SelectCase> {};

// The button opens only when the price is less than the balance; equal is not enough.
TEST_P(UpgradeSelectTest, TheButtonFollowsPriceAndBalance) {
  const auto& c = GetParam();
  firstRunWith(c.coins);
  store().setInt(cardLevelKey(3), c.storedLevel);
  openMenu();
  EXPECT_EQ(price(3), c.price);
  EXPECT_EQ(entry(3).shownStars(), c.storedLevel);
  select(3);
  EXPECT_EQ(upgradeButton().interactable(), c.buttonOn);
}

// The level 4 rows sit on both sides of the limit: 1000 coins leave the button off and 1001 turn
// it on. The 600 row repeats the equal case at another price, and 5000 against 800 is well clear
// of it.
INSTANTIATE_TEST_SUITE_P(Prices, UpgradeSelectTest,
                         ::testing::Values(SelectCase{4, 1000, "1000", false}, SelectCase{4, 1001, "1000", true},
                                           SelectCase{2, 600, "600", false}, SelectCase{3, 5000, "800", true}));

TEST_F(CardUpgradeTest, WithoutEnoughCoinsNothingChanges) {
  firstRunWith(300);
  openMenu();
  EXPECT_EQ(price(1), "400") << "an entry of a fresh list shows its price even when it is out of reach";
  select(1);
  EXPECT_FALSE(upgradeButton().interactable());
  list().UpgradeCard();  // the button is shut; the operation itself refuses too
  EXPECT_TRUE(logged("Not enough coins to perform this operation."));
  EXPECT_EQ(level(1), 1);
  EXPECT_EQ(store().getInt("Coins"), 300);
}

TEST_F(CardUpgradeTest, AnUpgradeWithoutSelectionAsksForOne) {
  openMenu();
  // Before a selection the button still takes the press, so it is the operation behind it that
  // notices the missing card, logs the message and leaves the 1000 coins untouched.
  ASSERT_TRUE(upgradeButton().press());
  EXPECT_TRUE(logged("plase Select Card"));
  EXPECT_EQ(store().getInt("Coins"), 1000);
}

// Level 5 shows "MAX"; the button shuts with it and nothing more can be bought. An entry at
// the top level is still selected when tapped, so that the shut button can say why.
TEST_F(CardUpgradeTest, TheTopLevelIsFinal) {
  firstRunWith(5000);
  store().setInt(cardLevelKey(2), 4);
  openMenu();
  select(2);
  upgradeButton().press();
  EXPECT_EQ(level(2), 5);
  EXPECT_EQ(price(2), "MAX");
  EXPECT_EQ(entry(2).shownStars(), 5);
  EXPECT_EQ(store().getInt("Coins"), 4000);
  EXPECT_FALSE(upgradeButton().interactable()) << "nothing left to buy";
  EXPECT_FALSE(upgradeButton().press());
  list().UpgradeCard();
  EXPECT_EQ(level(2), 5);
  EXPECT_EQ(store().getInt("Coins"), 4000);
  select(1);
  EXPECT_TRUE(upgradeButton().interactable());
  select(2);
  EXPECT_EQ(list().currentlySelectedCard.get(), &entry(2));
  EXPECT_EQ(list().cardUpGradeScript.get(), &entry(2));
  EXPECT_TRUE(entry(2).SelectedImg->activeSelf());
  EXPECT_FALSE(entry(1).SelectedImg->activeSelf());
  EXPECT_FALSE(upgradeButton().interactable());
}

// The answer line: what a selection buys, what a purchase gave, and, for a tap on the shut
// button, why it is shut, with the refused sound. The balance must be more than the price,
// so a balance equal to it is one coin short.
struct AnswerCase {
  const char* name;
  int coins;
  int storedLevel;  // of card 4
  bool selectFirst;
  const char* afterTap;
};

class UpgradeAnswerTest : public CardUpgradeTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(UpgradeAnswerTest, ATapOnTheShutButtonSaysWhy) {
  const AnswerCase& c = GetParam();
  firstRunWith(c.coins);
  store().setInt(cardLevelKey(4), c.storedLevel);
  openMenu();
  if (c.selectFirst) {
    ASSERT_TRUE(select(4));
    ASSERT_FALSE(upgradeButton().interactable());
  }
  const int sounds = refusedSounds();
  tapUpgrade();
  EXPECT_EQ(answer(), c.afterTap);
  EXPECT_EQ(refusedSounds(), sounds + (c.selectFirst ? 1 : 0)) << "the shut button answers with the refused sound";
  EXPECT_EQ(level(4), c.storedLevel);
  EXPECT_EQ(store().getInt("Coins"), c.coins);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, UpgradeAnswerTest,
    ::testing::Values(AnswerCase{"NoCardChosen", 1000, 1, false, "Tap a card to choose it, then UPGRADE."},
                      AnswerCase{"ShortOfCoins", 450, 2, true, "Card 4 needs more than 600 coins: 151 more to go."},
                      AnswerCase{"BalanceEqualToThePrice", 400, 1, true, "Card 4 needs more than 400 coins: 1 more to go."},
                      AnswerCase{"TopLevel", 5000, 5, true, "Card 4 is at the top level: 5 stars."}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(CardUpgradeTest, TheAnswerLineSaysWhatALevelBuys) {
  openMenu();
  ASSERT_TRUE(select(3));
  EXPECT_EQ(answer(), "400 coins: one more star on card 3.");
  tapUpgrade();
  EXPECT_EQ(level(3), 2);
  EXPECT_EQ(answer(), "Card 3 is level 2 now: 2 stars on it in battle.");
  EXPECT_EQ(refusedSounds(), 0);
  tapUpgrade();  // 600 left for a price of 600: shut
  EXPECT_EQ(answer(), "Card 3 needs more than 600 coins: 1 more to go.");
  EXPECT_EQ(refusedSounds(), 1);
}

// Shut, the button is grey with its caption faded; open, it is its own colour again.
TEST_F(CardUpgradeTest, AShutUpgradeButtonLooksShut) {
  firstRunWith(500);
  openMenu();
  const auto* look = upgradeButton().node().get<ShutButtonLook>();
  ASSERT_NE(look, nullptr);
  const auto* picture = upgradeButton().node().get<platform::UiImage>();
  const auto* caption = upgradeButton().node().findChild("Label")->get<platform::UiText>();
  const auto shows = [&](bool shut) {
    runFor(0.05);
    EXPECT_EQ(look->showsShut(), shut);
    EXPECT_EQ(picture->color(), shut ? look->shutColor : look->openColor);
    EXPECT_FLOAT_EQ(caption->color().a, shut ? look->shutAlpha : 1.0f);
    if (shut) {
      EXPECT_EQ(upgradeButton().tint(), platform::kWhite) << "the button's own tint leaves the grey as it is";
    }
  };
  shows(false);
  select(1);  // 400 < 500
  shows(false);
  upgradeButton().press();  // 100 left
  shows(true);
  EXPECT_NE(look->shutColor, look->openColor);
}

// The menu shuts again and keeps its entries; a second list in the scene steps aside.
TEST_F(CardUpgradeTest, TheMenuClosesAndASecondListLeaves) {
  openMenu();
  UpgrationScript* first = &list();
  ASSERT_TRUE(HomeUI::instance->BackHome->press());
  runFor(0.4);
  EXPECT_FALSE(HomeUI::instance->UpgradeMenuGameObj->activeSelf());
  // The reference can be asked whether its node is still alive, which a plain pointer could not
  // answer after the node is destroyed.
  const platform::NodeRef other = world().createNode("SecondList").ref();
  other->add<UpgrationScript>();
  runFor(0.05);
  EXPECT_FALSE(other.alive()) << "the second copy is destroyed";
  EXPECT_EQ(UpgrationScript::Instance.get(), first);
  EXPECT_EQ(list().entries().size(), 13u);
}

// The battle reads the stored levels as stars: 0 before the menu was ever shown, the
// bought level afterwards.
TEST_F(CardUpgradeTest, TheBattleShowsTheBoughtLevelsAsStars) {
  // Counts the lit stars of the first card with this id. It returns -1 when no such card is in the
  // scene, so that a card not yet dealt is not mistaken for one with 0 stars.
  const auto starsOfCard = [this](int cardId) {
    for (CardScript* card : world().findComponents<CardScript>()) {
      if (card->CardId != cardId) continue;
      int shown = 0;
      for (const auto& star : card->StarObj) shown += star->activeSelf() ? 1 : 0;
      return shown;
    }
    return -1;
  };
  loadBattle(1);
  ASSERT_TRUE(runUntil([&] { return starsOfCard(1) >= 0 && world().findComponent<CardScript>()->started(); }, 5));
  EXPECT_EQ(starsOfCard(1), 0);
  EXPECT_EQ(world().findComponent<CardScript>()->SetLevelCard, 0);

  // The two upgrades cost 400 and 600 and lead from level 1 to 3. The second press needs no new
  // selection, since the card stays selected after the first.
  firstRunWith(5000);
  openMenu();
  select(1);
  upgradeButton().press();
  upgradeButton().press();
  ASSERT_EQ(level(1), 3);
  loadBattle(1);
  ASSERT_TRUE(runUntil([&] { return starsOfCard(1) >= 0 && world().findComponent<CardScript>()->started(); }, 5));
  runFor(0.05);
  EXPECT_EQ(starsOfCard(1), 3);
}

// The training counters: stars for counter + 1, "FREE" (no price: it takes no coins), "MAX"
// from 5 on; raising a counter costs nothing.
class TrainingCountersTest : public CardUpgradeTest {
 protected:
  UpgradeScript& counters() { return *UpgradeScript::instance; }
  // The index counts from 0 and matches the number in the stored key, so counter(1) shows
  // card_1_upgrade.
  CardDetails& counter(int i) { return *counters().AllCards.at(static_cast<size_t>(i)); }
  int stars(int i) {
    int n = 0;
    for (const auto& s : counter(i).AllStars) n += s->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(TrainingCountersTest, ShowStarsAndPricesAndStopAtMax) {
  store().setInt("card_1_upgrade", 4);
  store().setInt("card_2_upgrade", 5);
  openMenu();
  ASSERT_TRUE(UpgradeScript::instance);
  ASSERT_EQ(counters().AllCards.size(), 6u);
  struct Row {
    int index, stars;
    const char* text;
    bool selectable;
  };
  for (const Row& r : {Row{0, 1, "FREE", true}, Row{1, 5, "FREE", true}, Row{2, 5, "MAX", false}}) {
    EXPECT_EQ(stars(r.index), r.stars) << "entry " << r.index;
    EXPECT_EQ(counter(r.index).UpdgradeValueText->text(), r.text) << "entry " << r.index;
    EXPECT_EQ(counter(r.index).CardBtn->press(), r.selectable) << "entry " << r.index;
  }
  EXPECT_EQ(counters().CurrentSelectedCard, 1) << "the MAX entry was not selected";
  EXPECT_TRUE(counter(1).CardSelectedImage->node().activeSelf());
  EXPECT_FALSE(counter(0).CardSelectedImage->node().activeSelf());

  platform::Node* train = world().find("TrainBtn");
  ASSERT_NE(train, nullptr);
  ASSERT_TRUE(train->get<platform::UiButton>()->press());
  EXPECT_EQ(store().getInt("card_1_upgrade"), 5);
  EXPECT_EQ(counter(1).UpdgradeValueText->text(), "MAX");
  EXPECT_FALSE(counter(1).CardBtn->interactable());
  EXPECT_EQ(store().getInt("Coins"), 1000) << "training is free";
}

}  // namespace game::testing

namespace game::testing {

// A misspelt picture name would draw as a plain placeholder: every picture of the home
// screen and its opened upgrade menu is a registered drawing.
TEST_F(CardUpgradeTest, EveryPictureOfTheHomeScreenIsDrawn) {
  openMenu();
  int pictures = 0;
  for (platform::UiImage* image : world().findComponents<platform::UiImage>()) {
    // An image without a sprite has no picture name to look up, so it is neither checked nor
    // counted.
    if (image->sprite().empty()) continue;
    ++pictures;
    EXPECT_TRUE(engine().images().contains(image->sprite())) << image->sprite() << " on " << image->node().name();
  }
  // The loop above would also pass if it found nothing. More than 39 named pictures shows that the
  // search went beyond the screen's own few.
  EXPECT_GT(pictures, 13 * 3) << "the menu's entries were searched too";
}

}  // namespace game::testing
