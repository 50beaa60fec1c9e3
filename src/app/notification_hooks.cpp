#include "app/notification_hooks.h"

#include "platform/core/component.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"

#include <fmt/format.h>

namespace app {

namespace {
// Owns the delayed calls of the away trips; persistent, so trips go on across scene loads.
class AwayTrips : public platform::Component {};
}  // namespace

void applyOpenedFromNotification(platform::Engine& engine, const Options& options) {
  if (!options.openedFromNotification) return;
  // The same intent data that a reminder carries, so the game sees exactly what a tap gives.
  const std::string intent = "data:" + *options.openedFromNotification;
  platform::Services& services = engine.services();
  if (services.fileNotifications) services.fileNotifications->setOpenedIntent(intent);
  if (services.recordingNotifications) services.recordingNotifications->setOpenedIntent(intent);
}

void scheduleAwayTrips(platform::Engine& engine, const Options& options) {
  if (options.awayAt.empty()) return;
  platform::Node& node = engine.world().createNode("AwayTrips");
  engine.world().markPersistent(node);
  auto& trips = node.add<AwayTrips>();
  const double now = engine.clock().time();
  for (const double at : options.awayAt) {
    const double awayFor = options.awayFor;
    trips.callLater(static_cast<float>(at - now), [&engine, awayFor] {
      engine.log().info(fmt::format("App goes to the background for {:g} s", awayFor));
      engine.services().lifecycle.setInBackground(true);
    });
    trips.callLater(static_cast<float>(at + awayFor - now), [&engine] {
      engine.log().info("App comes back");
      engine.services().lifecycle.setInBackground(false);
    });
  }
}

int deliverDueNotifications(platform::Engine& engine) {
  platform::FileNotifications* notifications = engine.services().fileNotifications;
  return notifications ? notifications->deliverDue(platform::localTimeNow().epochSeconds) : 0;
}

}  // namespace app
