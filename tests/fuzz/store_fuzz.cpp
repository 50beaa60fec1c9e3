// Any bytes as a store file: loading must neither crash nor hang, a damaged file must be set
// aside byte for byte, and what loaded must come back unchanged after a save and a reload.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "fuzz_support.h"
#include "platform/core/log.h"
#include "platform/services/file_key_value_store.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const fs::path file = fuzzing::scratchFolder("store") / "store.json";
  fs::path aside = file;
  aside += ".corrupt-1";
  std::error_code ec;
  fs::remove(aside, ec);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  platform::Log log;
  log.setCaptureEnabled(true);
  std::map<std::string, int> loaded;
  {
    platform::FileKeyValueStore store(file, log);
    loaded = store.values();
    if (fs::exists(aside)) fuzzing::require(fuzzing::readFile(aside) == bytes);  // set aside whole
    fuzzing::require(store.save());
  }
  for (const auto& line : log.captured()) fuzzing::require(line.text.size() < 2000);
  platform::FileKeyValueStore reloaded(file, log);
  // A file that parsed held UTF-8 keys only, so every value comes back as it was.
  fuzzing::require(reloaded.values() == loaded);
  return 0;
}
