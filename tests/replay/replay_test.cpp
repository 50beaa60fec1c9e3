// Replays: a recorded match plays again turn for turn, in this process and in a fresh one; a
// tap moved by one frame, an edited tap and an edited turn are caught where they happen; a
// changed level table cannot break an old replay; a file an older game recorded says so;
// damaged files give one line, not a crash; a store's card levels out of range record a
// replay that plays back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "replay/battle_options.h"
#include "program_run.h"
#include "app/engine_setup.h"
#include "app/headless/battle_session.h"
#include "app/replay/replay_file.h"
#include "app/replay/replay_session.h"
#include "app/window/replay_pacer.h"
#include "game_fixture.h"
#include "platform/services/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::readFile;
using platform::testing::TempDir;
using platform::testing::writeFile;

app::Options battleOptions(int level, uint64_t seed) { return game::testing::autoplayBattleOptions(level, seed); }

// Plays one autoplay match in this process and returns its replay. `speed` is a headless
// run's --speed: the time scale of its steps.
app::Replay record(const fs::path& file, int level, uint64_t seed, double speed = 1) {
  app::Options o = battleOptions(level, seed);
  o.recordPath = file.string();
  {
    platform::Engine engine(app::makeEngineConfig(o));
    app::attachLogSinks(engine, o);
    engine.clock().setTimeScale(speed);
    scenes::registerGameScenes(engine);
    EXPECT_EQ(app::runBattleSession(engine, o), 0);
  }
  const app::ReplayParse parsed = app::parseReplay(readFile(file));
  EXPECT_TRUE(parsed.replay) << parsed.error;
  return parsed.replay.value_or(app::Replay{});
}

app::ReplayOutcome replay(const app::Replay& r) {
  app::ReplayOutcome outcome = app::playReplay(r, battleOptions(r.level, r.seed));
  return outcome;
}

using game::testing::ProgramRun;
using game::testing::runStackfire;

class ReplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    recorded_ = new app::Replay(record(*dir_ / "level2.json", 2, 7));
  }
  static void TearDownTestSuite() {
    delete recorded_;
    delete dir_;
  }
  static inline TempDir* dir_ = nullptr;
  static inline app::Replay* recorded_ = nullptr;
};

TEST_F(ReplayTest, ARecordedMatchReplaysWithEqualHashesAtEveryTurn) {
  const app::Replay& r = *recorded_;
  // A match the player took part in: taps to replay and turns to compare.
  ASSERT_GT(r.inputs.size(), 2u);
  ASSERT_GT(r.turns.size(), r.inputs.size());
  EXPECT_EQ(r.result.rfind("RESULT ", 0), 0u) << r.result;
  // The first match of a fresh engine starts from the plain seed, and says which game and
  // which format recorded it.
  EXPECT_FALSE(r.start);
  const nlohmann::json doc = nlohmann::json::parse(readFile(*dir_ / "level2.json"));
  EXPECT_EQ(doc["version"], app::kReplayFormatVersion);
  EXPECT_EQ(doc["game"], app::kVersion);
  const app::ReplayOutcome outcome = replay(r);
  EXPECT_EQ(outcome.status, app::ReplayOutcome::Status::Matches) << outcome.line;
  EXPECT_EQ(outcome.line, "replay matches");
}

TEST_F(ReplayTest, AFreshProcessReplaysTheFileAndAProgramRecordingReplaysHere) {
  const ProgramRun same = runStackfire("--headless --quiet --replay " + (*dir_ / "level2.json").string());
  EXPECT_EQ(same.exitCode, 0) << same.output;
  EXPECT_NE(same.output.find("replay matches"), std::string::npos) << same.output;

  // A recording made by the program itself replays in this process too.
  const fs::path file = *dir_ / "from_program.json";
  const ProgramRun recorded = runStackfire("--headless --scene battle --level 3 --seed 11 --autoplay --memory-store --quiet --record " +
                                        file.string());
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  const auto parsed = app::parseReplay(readFile(file));
  ASSERT_TRUE(parsed.replay) << parsed.error;
  EXPECT_EQ(replay(*parsed.replay).status, app::ReplayOutcome::Status::Matches);
}

// A headless match at --speed steps by the frame time times the speed: what it records is
// that step, so its replay plays the same match.
TEST(ReplaySpeedTest, AMatchRecordedAtAnySpeedReplays) {
  TempDir dir;
  for (const double speed : {0.5, 4.0}) {
    SCOPED_TRACE(speed);
    const app::Replay r = record(dir / "match.json", 1, 3, speed);
    EXPECT_DOUBLE_EQ(r.frameTime, app::Options{}.frameTime * speed);
    const app::ReplayOutcome outcome = replay(r);
    EXPECT_EQ(outcome.status, app::ReplayOutcome::Status::Matches) << outcome.line;
  }
}

// Watching in the window: the recording's own frames, as many as real time at the speed
// owes, a bounded number for a stall; the check still runs to its end.
TEST_F(ReplayTest, APacedReplayPlaysTheRecordingsFramesAtItsSpeedAndStillChecksIt) {
  const app::Replay& r = *recorded_;
  {
    app::ReplayPlayback playback(r, battleOptions(r.level, r.seed));
    std::optional<app::ReplayOutcome> told;
    int tellings = 0;
    app::ReplayPacer pacer(playback, 4.0, [&](const app::ReplayOutcome& o) {
      told = o;
      ++tellings;
    });
    const long before = playback.engine().clock().frameCount();
    for (int i = 0; i < 30; ++i) pacer.advance(1.0 / 60.0);  // half a real second at four times
    EXPECT_EQ(playback.engine().clock().frameCount() - before, 240);
    pacer.advance(1000.0);  // a stall
    EXPECT_EQ(playback.engine().clock().frameCount() - before, 240 + app::ReplayPacer::kMostFramesACall);
    for (int i = 0; i < 100000 && !pacer.ended(); ++i) pacer.advance(0.25);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->line, "replay matches");
    pacer.advance(1.0);
    EXPECT_EQ(tellings, 1);
  }
}

TEST_F(ReplayTest, ATapMovedByOneFrameIsCaughtAtTheTurnItEnds) {
  for (const std::size_t moved : {std::size_t{0}, recorded_->inputs.size() / 2}) {
    app::Replay r = *recorded_;
    r.inputs[moved].frame += 1;
    std::size_t turnAfter = 0;  // the first turn that opens after the tap: its action ends it
    while (turnAfter < r.turns.size() && r.turns[turnAfter].hashes.frame <= recorded_->inputs[moved].frame) ++turnAfter;
    const app::ReplayOutcome outcome = replay(r);
    EXPECT_EQ(outcome.status, app::ReplayOutcome::Status::Differs) << outcome.line;
    EXPECT_EQ(outcome.turn, static_cast<int>(turnAfter + 1)) << outcome.line;
    EXPECT_NE(outcome.line.find(app::hashText(recorded_->turns[turnAfter].hashes.whole())), std::string::npos)
        << outcome.line;
  }
}

TEST_F(ReplayTest, EditedTapsAndTurnsAreNamed) {
  {
    app::Replay r = *recorded_;
    r.inputs[1].card = r.inputs[1].card == 13 ? 12 : r.inputs[1].card + 1;
    const app::ReplayOutcome outcome = replay(r);
    EXPECT_EQ(outcome.status, app::ReplayOutcome::Status::Differs);
    EXPECT_NE(outcome.line.find("input 2"), std::string::npos) << outcome.line;
  }
  {
    app::Replay r = *recorded_;
    r.turns[3].hashes.healths ^= 1;
    const app::ReplayOutcome outcome = replay(r);
    EXPECT_EQ(outcome.turn, 4) << outcome.line;
    EXPECT_NE(outcome.line.find("differs in floor healths"), std::string::npos) << outcome.line;
  }
}

TEST(ReplayLevelTableTest, AReplayRecordedBeforeATableChangeStillMatches) {
  TempDir dir;
  // The table as it was: level 1 with other floors and cards than the shipped one.
  fs::create_directories(dir / "assets");
  nlohmann::json table = nlohmann::json::parse(readFile(fs::path(STACKFIRE_ASSETS_DIR) / "levels.json"));
  table["levels"][1]["EnemyTowerFloor"] = "1111";
  table["levels"][1]["CardNumber1"] = "1 1 2 2 3";
  writeFile(dir / "assets" / "levels.json", table.dump());
  ASSERT_EQ(::setenv("STACKFIRE_ASSETS", (dir / "assets").c_str(), 1), 0);
  const app::Replay r = record(dir / "old.json", 1, 5);
  ::unsetenv("STACKFIRE_ASSETS");
  EXPECT_EQ(r.entry.EnemyTowerFloor, "1111");
  EXPECT_EQ(replay(r).status, app::ReplayOutcome::Status::Matches);
}

TEST_F(ReplayTest, DamagedFilesGiveOneLineEach) {
  const std::string good = readFile(*dir_ / "level2.json");
  auto edited = [&good](const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json doc = nlohmann::json::parse(good);
    edit(doc);
    return doc.dump();
  };
  // Where a later match of a run began, `frame` frames in.
  auto start = [](long frame) {
    const long long ticks = frame * (705600000LL / 120);
    return nlohmann::json{{"random", {"0000000000000001", "0000000000000002", "0000000000000003", "0000000000000004"}},
                          {"frame", frame},
                          {"ticks", ticks},
                          {"unscaledTicks", ticks},
                          {"physicsTicks", ticks - ticks % (705600000LL / 50)}};
  };
  struct Case {
    const char* name;
    std::string text;
    const char* says;
  };
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() / 2), "truncated"},
      {"empty", "", "truncated"},
      {"wrong version", edited([](auto& d) { d["version"] = 99; }), "format version 99"},
      {"not a replay", edited([](auto& d) { d["format"] = "levels"; }), "not a replay"},
      {"frame out of order", edited([](auto& d) { d["inputs"][2]["frame"] = d["inputs"][1]["frame"]; }), "out of order"},
      {"card id out of range", edited([](auto& d) { d["inputs"][0]["card"] = 40; }), "input 1 card"},
      {"negative position", edited([](auto& d) { d["inputs"][0]["position"] = -1; }), "input 1 position"},
      {"hash edited", edited([](auto& d) { d["turns"][0]["hash"] = "0000000000000000"; }), "turn 1 hash"},
      {"hash not hex", edited([](auto& d) { d["turns"][0]["board"] = "zz"; }), "turn 1 board"},
      {"seed negative", edited([](auto& d) { d["seed"] = -3; }), "seed"},
      {"huge frame", edited([](auto& d) { d["inputs"][0]["frame"] = 18446744073709551615ull; }), "input 1 frame"},
      {"bad entry", edited([](auto& d) { d["entry"]["CardNumber1"] = "1  x"; }), "entry CardNumber1"},
      {"missing result", edited([](auto& d) { d.erase("result"); }), "\"result\" is missing"},
      {"start in a version 1 file",
       edited([&](auto& d) {
         d["version"] = 1;
         d["start"] = start(0);
       }),
       "version 1"},
      {"start generator all zero",
       edited([&](auto& d) {
         d["start"] = start(0);
         d["start"]["random"] = {"0000000000000000", "0000000000000000", "0000000000000000", "0000000000000000"};
       }),
       "all zero"},
      {"tap before the start",
       edited([&](auto& d) {
         d["start"] = start(d["inputs"][0]["frame"].template get<long>());
       }),
       "input 1 frame"},
      {"physics far behind",
       edited([&](auto& d) {
         d["start"] = start(0);
         d["start"]["ticks"] = 705600000;
       }),
       "physicsTicks"},
  };
  for (const Case& c : cases) {
    const app::ReplayParse parsed = app::parseReplay(c.text);
    EXPECT_FALSE(parsed.replay) << c.name;
    EXPECT_NE(parsed.error.find(c.says), std::string::npos) << c.name << ": " << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << c.name;
  }
  // And through the program: exit code 2 and the one line.
  writeFile(*dir_ / "cut.json", good.substr(0, good.size() - 10));
  const ProgramRun run = runStackfire("--headless --replay " + (*dir_ / "cut.json").string());
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("stackfire: replay"), std::string::npos) << run.output;
}

// A file an older game wrote: where its match has gone another way here, the one line names
// both versions instead of a turn, headless, through the program and as the window paces it;
// where it still plays the same, it matches.
TEST_F(ReplayTest, AReplayFromAnOlderGameSaysSoInOneLine) {
  auto older = [](bool sameMatch, int formatVersion, const char* game) {
    app::Replay r = *recorded_;
    // What the older game's countdowns made of the match: other floor healths from turn 4 on.
    if (!sameMatch)
      for (std::size_t t = 3; t < r.turns.size(); ++t) r.turns[t].hashes.healths ^= 1;
    nlohmann::json doc = nlohmann::json::parse(app::writeReplay(r));
    doc["version"] = formatVersion;
    doc["game"] = game;
    return doc.dump();
  };
  const std::string otherGame = std::string("replay recorded by Stackfire 0.1.0; this is ") + app::kVersion;
  struct Case {
    const char* name;
    std::string text;
    app::ReplayOutcome::Status status;
    std::string line;
  };
  const Case cases[] = {
      {"older format and game, another match", older(false, 2, "0.1.0"), app::ReplayOutcome::Status::OtherGame, otherGame},
      {"a version 1 file, another match", older(false, 1, "0.1.0"), app::ReplayOutcome::Status::OtherGame, otherGame},
      {"another game in this format", older(false, app::kReplayFormatVersion, "0.1.0"),
       app::ReplayOutcome::Status::OtherGame, otherGame},
      {"older, the same match", older(true, 2, "0.1.0"), app::ReplayOutcome::Status::Matches, "replay matches"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const app::ReplayParse parsed = app::parseReplay(c.text);
    ASSERT_TRUE(parsed.replay) << parsed.error;
    const app::ReplayOutcome outcome = replay(*parsed.replay);
    EXPECT_EQ(outcome.status, c.status) << outcome.line;
    EXPECT_EQ(outcome.line, c.line);
  }

  // The program's check: the line and exit code 1.
  writeFile(*dir_ / "older.json", cases[0].text);
  const ProgramRun run = runStackfire("--headless --quiet --replay " + (*dir_ / "older.json").string());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find(otherGame), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("differs at turn"), std::string::npos) << run.output;

  // Watched as the window paces it: told once, with the same line.
  {
    const app::Replay r = *app::parseReplay(cases[0].text).replay;
    app::ReplayPlayback playback(r, battleOptions(r.level, r.seed));
    std::optional<app::ReplayOutcome> told;
    app::ReplayPacer pacer(playback, 8.0, [&](const app::ReplayOutcome& o) { told = o; });
    for (int i = 0; i < 100000 && !pacer.ended(); ++i) pacer.advance(0.25);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->line, otherGame);
  }
}

// Replays are files people pass around: what one says of itself reaches the line that is
// printed quoted, escaped and cut, so it can neither forge a line, nor drive the terminal, nor
// flood the output.
TEST_F(ReplayTest, TextFromAReplayIsPrintedEscapedAndCut) {
  const std::string forged = "win\nRESULT win level=99 forged";
  const std::string escape = "\x1b[2J\x1b[31mwin";
  const std::string huge(1 << 20, 'x');
  struct Case {
    const char* name;
    std::string result;
    std::string game;  // the game that recorded it; this one when empty
    const char* shows;
  };
  const Case cases[] = {
      {"a result with a forged line", forged, "", "\\nRESULT win level=99 forged"},
      {"a result with a terminal escape", escape, "", "\\x1b[2J"},
      {"a result of a megabyte", huge, "", "…"},
      {"a game version with a forged line", forged, "1.0\nRESULT win level=99 forged", "1.0\\nRESULT"},
      {"a game version of a megabyte", forged, huge, "…"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app::Replay r = *recorded_;
    r.result = c.result;
    nlohmann::json doc = nlohmann::json::parse(app::writeReplay(r));
    if (!c.game.empty()) doc["game"] = c.game;
    const app::ReplayParse parsed = app::parseReplay(doc.dump());
    ASSERT_TRUE(parsed.replay) << parsed.error;
    const app::ReplayOutcome outcome = replay(*parsed.replay);
    EXPECT_NE(outcome.status, app::ReplayOutcome::Status::Matches);
    EXPECT_EQ(outcome.line.find('\n'), std::string::npos) << outcome.line;
    EXPECT_EQ(outcome.line.find('\x1b'), std::string::npos) << outcome.line;
    EXPECT_LT(outcome.line.size(), 1000u);
    EXPECT_NE(outcome.line.find(c.shows), std::string::npos) << outcome.line;
  }

  // Through the program: the forged result is not a line of its own.
  app::Replay r = *recorded_;
  r.result = forged + escape;
  writeFile(*dir_ / "forged.json", app::writeReplay(r));
  const ProgramRun run = runStackfire("--headless --quiet --replay " + (*dir_ / "forged.json").string());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("replay differs in its result"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("\nRESULT win level=99"), std::string::npos) << run.output;
  EXPECT_FALSE(run.output.starts_with("RESULT win level=99")) << run.output;
  EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << run.output;
}

// A store that holds card levels the game never gives (edited, or damaged) still plays a match;
// its recording keeps the levels that match played with and so plays back.
TEST_F(ReplayTest, AStoreWithCardLevelsOutOfRangeRecordsAReplayThatPlaysBack) {
  struct Case {
    int stored;
    int recorded;
  };
  const Case cases[] = {{-5, 0}, {1001, app::kHighestReplayCardLevel}, {INT_MAX, app::kHighestReplayCardLevel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    TempDir dir;
    nlohmann::json store = {{"Coins", 100}};
    for (int id = game::kFirstCardId; id <= game::kLastCardId; ++id)
      store["Card" + std::to_string(id) + "_Level"] = c.stored;
    writeFile(dir / "store.json", store.dump());
    app::Options o = battleOptions(4, 3);
    o.memoryStore = false;
    o.storePath = (dir / "store.json").string();
    o.recordPath = (dir / "match.json").string();
    {
      platform::Engine engine(app::makeEngineConfig(o));
      app::attachLogSinks(engine, o);
      scenes::registerGameScenes(engine);
      ASSERT_EQ(app::runBattleSession(engine, o), 0);
    }
    const app::ReplayParse parsed = app::parseReplay(readFile(dir / "match.json"));
    ASSERT_TRUE(parsed.replay) << parsed.error;
    for (int id = game::kFirstCardId; id <= game::kLastCardId; ++id)
      EXPECT_EQ(parsed.replay->cardLevels[id], c.recorded) << "card " << id;
    const app::ReplayOutcome outcome = replay(*parsed.replay);
    EXPECT_EQ(outcome.status, app::ReplayOutcome::Status::Matches) << outcome.line;
    EXPECT_EQ(outcome.line, "replay matches");
  }
}

TEST_F(ReplayTest, AGreedyPlayersMatchReplaysWithTheGreedyPlayer) {
  const fs::path file = *dir_ / "greedy.json";
  const ProgramRun recorded = runStackfire(
      "--headless --scene battle --level 9 --seed 4 --autoplay --player greedy --memory-store --quiet --record " +
      file.string());
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  const auto parsed = app::parseReplay(readFile(file));
  ASSERT_TRUE(parsed.replay) << parsed.error;
  EXPECT_EQ(parsed.replay->player, "greedy");
  // The greedy player draws its random numbers where the random one does, and the taps come
  // from the file: the match plays again exactly.
  EXPECT_EQ(replay(*parsed.replay).status, app::ReplayOutcome::Status::Matches);

  // A file from before the choice existed has no "player": it was the random player's.
  nlohmann::json doc = nlohmann::json::parse(readFile(*dir_ / "level2.json"));
  doc.erase("player");
  const auto old = app::parseReplay(doc.dump());
  ASSERT_TRUE(old.replay) << old.error;
  EXPECT_EQ(old.replay->player, "random");
  doc["player"] = "clever";
  EXPECT_NE(app::parseReplay(doc.dump()).error.find("\"player\""), std::string::npos);
}

TEST_F(ReplayTest, RecordingNeverOverwritesAFileTheGameDidNotWrite) {
  writeFile(*dir_ / "notes.txt", "mine");
  const ProgramRun run =
      runStackfire("--headless --scene battle --autoplay --memory-store --seconds 1 --record " + (*dir_ / "notes.txt").string());
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_EQ(readFile(*dir_ / "notes.txt"), "mine");
}

}  // namespace
