// Any bytes as a store file: loading must neither crash nor hang, a damaged file must be set
// aside byte for byte, and what loaded must come back unchanged after a save and a reload.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "platform/core/log.h"
#include "platform/services/file_key_value_store.h"

namespace {

namespace fs = std::filesystem;

void require(bool condition) {
  if (!condition) std::abort();
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const fs::path& folder() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("stackfire-fuzz-store-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const fs::path file = folder() / "store.json";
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
    if (fs::exists(aside)) require(readFile(aside) == bytes);  // set aside whole
    require(store.save());
  }
  for (const auto& line : log.captured()) require(line.text.size() < 2000);
  platform::FileKeyValueStore reloaded(file, log);
  // A file that parsed held UTF-8 keys only, so every value comes back as it was.
  require(reloaded.values() == loaded);
  return 0;
}
