// The match server draws nothing: the app code it links (batched with the replay session in
// the checking builds) may name the window back end, and is told there is none.
#include "app/window/window_backend.h"

namespace app {

const WindowBackend* windowBackend(std::string* whyNot) {
  if (whyNot) *whyNot = "the match server has no window";
  return nullptr;
}

}  // namespace app
