// A replay in a link's fragment: a recorded match's link gives the same replay back, which
// plays as "replay matches", also from the command line; the address forms a link takes on the way still
// read; a link that was cut, changed, made up or made to inflate past any replay is refused
// in one line that says so, and the program exits 2 on it.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "replay/battle_options.h"
#include "program_run.h"
#include "app/engine_setup.h"
#include "app/headless/battle_session.h"
#include "app/replay/replay_file.h"
#include "app/replay/replay_link.h"
#include "app/replay/replay_session.h"
#include "game_fixture.h"
#include "platform/services/temp_dir.h"

namespace {

using game::testing::runStackfire;

// One autoplayed match of level 3, recorded once.
const app::Replay& linkedMatch() {
  static const app::Replay replay = [] {
    platform::testing::TempDir dir;
    app::Options o = game::testing::autoplayBattleOptions(3, 11);
    o.recordPath = (dir / "match.json").string();
    {
      platform::Engine engine(app::makeEngineConfig(o));
      app::attachLogSinks(engine, o);
      scenes::registerGameScenes(engine);
      EXPECT_EQ(app::runBattleSession(engine, o), 0);
    }
    app::ReplayParse parsed = app::parseReplay(platform::testing::readFile(o.recordPath));
    EXPECT_TRUE(parsed.replay) << parsed.error;
    return parsed.replay.value_or(app::Replay{});
  }();
  return replay;
}

std::string zlibPacked(const std::string& text) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string out(size, '\0');
  EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                      static_cast<uLong>(text.size()), 9),
            Z_OK);
  out.resize(size);
  return out;
}

// Standard base64 with padding: what the link's code becomes after a tool "fixes" it.
std::string paddedBase64(const std::string& bytes) {
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? alphabet[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? alphabet[n & 63] : '=';
  }
  return out;
}

TEST(ReplayLinkTest, ARecordedMatchsLinkGivesItBackAndItPlays) {
  const app::Replay& r = linkedMatch();
  ASSERT_GT(r.inputs.size(), 2u);
  const std::string link = app::replayLink("https://games.example/stackfire.html?speed=2#old", r);
  EXPECT_EQ(link.rfind("https://games.example/stackfire.html?speed=2#replay=", 0), 0u) << link;
  // A whole match fits an address with room to spare: the file form is for long ones.
  EXPECT_LT(link.size(), app::kLongestReplayLink);
  const std::string code = link.substr(link.find("#replay=") + 8);
  // Base64 adds a third; deflating the file must win that back and more.
  EXPECT_LT(code.size(), app::writeReplay(r).size() * 2 / 3);
  EXPECT_EQ(code.find_first_of("+/=% #&"), std::string::npos) << "base64url needs no escaping in an address";

  const app::ReplayParse back = app::parseReplayLink(link);
  ASSERT_TRUE(back.replay) << back.error;
  EXPECT_EQ(app::writeReplay(*back.replay), app::writeReplay(r));
  const app::ReplayOutcome played = app::playReplay(*back.replay, game::testing::autoplayBattleOptions(r.level, r.seed));
  EXPECT_EQ(played.line, "replay matches");
}

TEST(ReplayLinkTest, TheFormsALinkTakesOnTheWayStillRead) {
  const app::Replay& r = linkedMatch();
  const std::string code = app::replayLinkCode(r);
  const std::string padded = paddedBase64(zlibPacked(app::writeReplay(r)));
  for (const std::string& form : {code, "#replay=" + code, "https://x.example/p.html#replay=" + code,
                                  "https://x.example/p.html#from=chat&replay=" + code + "&x=1", padded}) {
    SCOPED_TRACE(form.substr(0, 60));
    const app::ReplayParse back = app::parseReplayLink(form);
    ASSERT_TRUE(back.replay) << back.error;
    EXPECT_EQ(back.replay->seed, r.seed);
    EXPECT_EQ(back.replay->inputs.size(), r.inputs.size());
  }
}

struct BadLink {
  const char* what;
  std::string link;
  const char* says;
};

TEST(ReplayLinkTest, BrokenAndHostileLinksAreRefusedInOneLineThatSaysWhy) {
  const std::string code = app::replayLinkCode(linkedMatch());
  std::string changed = code;
  changed[changed.size() / 2] = changed[changed.size() / 2] == 'A' ? 'B' : 'A';
  // Far more than any replay, in a few kilobytes.
  const std::string bomb = paddedBase64(zlibPacked(std::string(6u << 20, ' ')));
  const std::vector<BadLink> cases = {
      {"a page address without a replay", "https://x.example/p.html#level=3", "no #replay="},
      {"an empty replay", "https://x.example/p.html#replay=", "empty"},
      {"characters no link holds", "#replay=abc%20def", "characters"},
      {"cut in half", code.substr(0, code.size() / 2), "cut short or damaged"},
      {"one character changed", changed, "cannot be unpacked"},
      {"not deflated at all", paddedBase64("{\"format\":\"stackfire replay\"}"), "cannot be unpacked"},
      {"bytes after its end", paddedBase64(zlibPacked("{}") + "tail"), "after its end"},
      {"deflated text that is not JSON", paddedBase64(zlibPacked("hello there")), "not a JSON document"},
      {"deflated JSON that is not a replay", paddedBase64(zlibPacked("{\"format\":\"chess\"}")), "not a replay file"},
      {"a bomb", bomb, "more than"},
      {"too long to be a link", std::string(app::kLargestLinkedReplay + 1, 'A'), "too long"},
  };
  for (const BadLink& c : cases) {
    SCOPED_TRACE(c.what);
    const app::ReplayParse parsed = app::parseReplayLink(c.link);
    EXPECT_FALSE(parsed.replay);
    EXPECT_NE(parsed.error.find(c.says), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    EXPECT_LT(parsed.error.size(), 200u) << parsed.error;
  }
}

TEST(ReplayLinkTest, TheProgramPlaysALinkRefusesABrokenOneInOneLineAndNeverTakesBothReplays) {
  const auto run = runStackfire("--headless --quiet --replay-link '" + app::replayLink(app::kServedPageAddress, linkedMatch()) + "'");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("replay matches"), std::string::npos) << run.output;

  const auto broken = runStackfire("--headless --replay-link '#replay=eJzLSM3JyQcABiwCFQ'");
  EXPECT_EQ(broken.exitCode, 2) << broken.output;
  EXPECT_EQ(broken.lines().size(), 1u) << broken.output;
  EXPECT_NE(broken.output.find("stackfire: replay link: the link's replay is not a replay"), std::string::npos)
      << broken.output;

  const auto both = runStackfire("--headless --replay-link '#replay=x' --replay /dev/null");
  EXPECT_NE(both.exitCode, 0) << both.output;
  EXPECT_NE(both.output.find("excludes"), std::string::npos) << both.output;
}

}  // namespace
