#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/services/temp_dir.h"
#include "platform/services/text_resources.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::writeFile;

// assets/ with the files a name may reach, and beside it files that no name may reach.
class TextResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile(root() / "levels.json", "{\"levels\": []}");
    writeFile(root() / "notes.txt", "plain notes");
    writeFile(root() / "raw", "no suffix");
    writeFile(root() / "both.json", "json wins");
    writeFile(root() / "both.txt", "txt loses");
    writeFile(root() / "sub" / "inner.json", "nested");
    writeFile(dir_ / "outside" / "secret.json", "secret");
    // A sibling whose name starts with the root's name.
    writeFile(dir_ / "assets-old" / "stale.json", "stale");
    fs::create_symlink(root() / "levels.json", root() / "alias.json");
    fs::create_symlink(dir_ / "outside" / "secret.json", root() / "escape.json");
    fs::create_symlink(dir_ / "outside", root() / "linkdir");
    fs::create_symlink(dir_ / "assets-old" / "stale.json", root() / "sibling.json");
  }
  fs::path root() const { return dir_ / "assets"; }

  TempDir dir_;
};

TEST_F(TextResourcesTest, LoadsByNameTryingJsonThenTxtThenTheBareName) {
  const TextResources resources(root());
  const struct {
    std::string name;
    std::string content;
  } cases[] = {
      {"levels", "{\"levels\": []}"}, {"notes", "plain notes"}, {"raw", "no suffix"},
      {"both", "json wins"},          {"sub/inner", "nested"},  {"alias", "{\"levels\": []}"},
      {"notes.txt", "plain notes"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(resources.load(c.name), std::optional<std::string>(c.content)) << c.name;
  }
}

TEST_F(TextResourcesTest, NamesThatMissOrReachOutsideTheRootGiveNothing) {
  const TextResources resources(root());
  using namespace std::string_literals;
  const std::string names[] = {
      "missing",
      "",
      "../outside/secret",
      "/etc/passwd",
      (dir_ / "outside" / "secret").string(),
      "a/../../outside/secret",
      "sub/../levels",
      "..",
      "sub",  // a folder, not a file
      "sub\\inner",
      "levels\0.json"s,
      "escape",          // symbolic link to a file outside
      "linkdir/secret",  // through a symbolic link to a folder outside
      "sibling",         // outside, in a folder whose name merely starts like the root's
  };
  for (const auto& name : names) {
    EXPECT_EQ(resources.load(name), std::nullopt) << name;
  }
}

TEST(TextResourcesRootTest, MissingRootGivesNothing) {
  TempDir dir;
  EXPECT_EQ(TextResources(dir / "nowhere").load("levels"), std::nullopt);
}

}  // namespace
}  // namespace platform
