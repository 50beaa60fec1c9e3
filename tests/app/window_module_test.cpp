// The desktop program keeps its window back end in a module beside it and loads it only for
// runs that show or draw something; without it, it says so and does what it can headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/window/window_backend_check.h"
#include "program_run.h"
#include "platform/services/temp_dir.h"

#ifdef STACKFIRE_WINDOW_MODULE

namespace {

namespace fs = std::filesystem;
using game::testing::ProgramRun;
using game::testing::runProgram;
using platform::testing::TempDir;
using platform::testing::writeFile;

// What the dynamic loader opened, as it reports it.
bool opened(const ProgramRun& run, const std::string& library) {
  return run.output.find("file=" + library) != std::string::npos;
}

TEST(WindowModuleTest, OnlyRunsThatDrawLoadTheModuleAndSdl) {
  TempDir dir;
  const struct {
    std::string arguments;
    bool draws;
  } cases[] = {
      {"--version", false},
      {"--headless --scene battle --autoplay --memory-store --quiet --matches 1", false},
      {"--memory-store --scene battle --at 1 --screenshot " + (dir / "shot.png").string(), true},
  };
  for (const auto& c : cases) {
    const ProgramRun run = runProgram(STACKFIRE_BINARY, c.arguments, "LD_DEBUG=files ");
    EXPECT_EQ(run.exitCode, 0) << c.arguments << ": " << run.output;
    EXPECT_EQ(opened(run, "libSDL2"), c.draws) << c.arguments;
    EXPECT_EQ(run.output.find(STACKFIRE_WINDOW_MODULE) != std::string::npos, c.draws) << c.arguments;
  }
  EXPECT_TRUE(fs::exists(dir / "shot.png"));
}

// Installed as a link in another folder, the program still finds the module beside itself.
TEST(WindowModuleTest, AProgramStartedThroughALinkFindsItsModule) {
  TempDir dir;
  fs::create_symlink(STACKFIRE_BINARY, dir / "stackfire");
  const ProgramRun run = runProgram((dir / "stackfire").string(),
                                    "--memory-store --scene battle --at 1 --screenshot " + (dir / "shot.png").string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::exists(dir / "shot.png"));
}

// A copy of this build's module whose table carries another build's id: a library that loads
// and answers, as a module left beside the program by an earlier build would.
std::string moduleOfBuild(const std::string& other) {
  const fs::path built = fs::path(STACKFIRE_BINARY).parent_path() / STACKFIRE_WINDOW_MODULE;
  std::ifstream in(built, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string id = app::programBuildId();
  int replaced = 0;
  for (std::size_t at = bytes.find(id); at != std::string::npos; at = bytes.find(id, at + id.size()), ++replaced)
    bytes.replace(at, id.size(), other);
  EXPECT_GT(replaced, 0) << "the build id is not in " << built;
  return bytes;
}

TEST(WindowModuleTest, WithoutAModuleThatLoadsTheProgramSaysWhyAndCarriesOnHeadless) {
  TempDir dir;
  const fs::path program = dir / "stackfire";
  fs::copy_file(STACKFIRE_BINARY, program);
  const fs::path replay = dir / "match.json";
  const ProgramRun recorded = runProgram(program.string(), "--headless --scene battle --autoplay --level 2 --seed 4 "
                                                           "--memory-store --quiet --record " + replay.string());
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;

  const fs::path shot = dir / "shot.png";
  const struct {
    std::string arguments;
    int exitCode;
    const char* says;
  } runs[] = {
      {"--seed 3", 0, "playing a headless match on an in-memory store"},
      {"--replay " + replay.string(), 0, "replay matches"},
      {"--memory-store --screenshot " + shot.string(), 1, "cannot take the screenshot"},
  };
  const std::string id = app::programBuildId();
  const std::string other = (id[0] == '0' ? "1" : "0") + id.substr(1);
  const struct {
    const char* module;
    std::optional<std::string> contents;  // nothing: no file there
    std::string why;                      // after the file's name; the loader's words unchecked
  } modules[] = {
      {"none", std::nullopt, ""},
      {"a file that is no library", "not a library", ""},
      {"a module of another build", moduleOfBuild(other),
       " is from another build: build " + other + ", this program is build " + id + ")"},
  };
  for (const auto& m : modules) {
    fs::remove(dir / STACKFIRE_WINDOW_MODULE);
    if (m.contents) writeFile(dir / STACKFIRE_WINDOW_MODULE, *m.contents);
    for (const auto& r : runs) {
      const ProgramRun run = runProgram(program.string(), r.arguments, "HOME=" + dir.path().string() + " ");
      EXPECT_EQ(run.exitCode, r.exitCode) << m.module << ", " << r.arguments << ": " << run.output;
      EXPECT_NE(run.output.find(r.says), std::string::npos) << m.module << ", " << r.arguments << ": " << run.output;
      // The reason, naming the file it tried.
      EXPECT_NE(run.output.find("window back end (" + (dir / STACKFIRE_WINDOW_MODULE).string() + m.why),
                std::string::npos)
          << m.module << ", " << r.arguments << ": " << run.output;
    }
  }
  EXPECT_FALSE(fs::exists(shot));
}

}  // namespace

#endif
