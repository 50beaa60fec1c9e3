// The game's pictures as registered: every box type and card face the content names draws,
// and the box types are told apart by their outlines.
#include "scenes/art/game_art.h"

#include "platform/core/log.h"
#include "platform/draw/image_library.h"
#include "scenes/art/card_pictures.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

class GameArtTest : public ::testing::Test {
 protected:
  void SetUp() override { scenes::registerGameArt(library); }
  platform::Log log;
  platform::ImageLibrary library{&log};
};

TEST_F(GameArtTest, EveryBoxTypeHasItsOwnSilhouette) {
  const char* boxes[] = {"box/mortar", "box/missile", "box/laser", "box/twinlaser", "box/gear", "box/flame", "box/cannon"};
  std::vector<std::vector<bool>> masks;
  for (const char* name : boxes) {
    auto art = library.find(name);
    ASSERT_TRUE(art) << name;
    ASSERT_TRUE(art->overlay) << name;
    std::vector<bool> mask;
    for (int y = 0; y < art->tinted.height(); ++y)
      for (int x = 0; x < art->tinted.width(); ++x)
        mask.push_back(art->tinted.at(x, y).a > 0.5f || art->overlay->at(x, y).a > 0.5f);
    masks.push_back(std::move(mask));
  }
  // Two box types may share the body, but their outlines differ by a clear area.
  for (size_t i = 0; i < masks.size(); ++i)
    for (size_t j = i + 1; j < masks.size(); ++j) {
      int differ = 0;
      for (size_t k = 0; k < masks[i].size(); ++k) differ += masks[i][k] != masks[j][k];
      EXPECT_GT(differ, 300) << boxes[i] << " vs " << boxes[j];
    }
}

TEST_F(GameArtTest, EveryCardFaceShowsARegisteredPictureOnTheBlankFace) {
  const auto blank = library.find("card/blank");
  ASSERT_TRUE(blank);
  for (const auto& row : scenes::art::cardPictures()) {
    const std::string name = fmt::format("card/{}", row.cardId);
    EXPECT_TRUE(library.contains(row.picture)) << row.picture;
    const auto face = library.find(name);
    ASSERT_TRUE(face) << name;
    // The picture is stamped into the overlay's middle; the blank face has nothing there.
    int differ = 0;
    for (int y = 60; y < 190; ++y)
      for (int x = 30; x < 150; ++x) differ += std::abs(face->overlay->at(x, y).a - blank->overlay->at(x, y).a) > 0.2f;
    EXPECT_GT(differ, 500) << name;
  }
  EXPECT_TRUE(log.captured().empty());
}

}  // namespace
