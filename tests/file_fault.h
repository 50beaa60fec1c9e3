// Runs the game's own program with one system call failing on one file, through the small
// preloaded library in tests/support/file_fault_preload.cpp: `call` is "read", "write",
// "fsync" or "rename", `path` the file (for all but read, any path that starts with it).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "program_run.h"

#ifdef STACKFIRE_FILE_FAULT_LIBRARY

namespace game::testing {

// The sanitizer build wants its runtime first among the loaded libraries; the preloaded one
// is not instrumented, so that check is switched off for these runs only. `environment` goes
// in front of the rest (for example "STACKFIRE_ASSETS=... ").
inline ProgramRun runWithFailing(const std::string& call, const std::filesystem::path& path, const std::string& arguments,
                                 const std::string& environment = "") {
  const char* asan = std::getenv("ASAN_OPTIONS");
  return runStackfire(arguments, "env " + environment + "LD_PRELOAD=" + std::string(STACKFIRE_FILE_FAULT_LIBRARY) +
                                     " STACKFIRE_FAIL_CALL=" + call + " STACKFIRE_FAIL_PATH=" + path.string() +
                                     " ASAN_OPTIONS=" + (asan ? std::string(asan) + ":" : std::string()) +
                                     "verify_asan_link_order=0 timeout 120 ");
}

}  // namespace game::testing

#endif
