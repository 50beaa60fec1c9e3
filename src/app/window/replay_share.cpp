/*
 * Delivers a replay's link code by one of two routes, the browser page or the desktop clipboard,
 * and on each exit returns the line to show on screen.
 */
#include "app/window/replay_share.h"

#include "app/replay/replay_link.h"
#include "platform/core/log.h"
#include "platform/sdl/share_text.h"

#include <fmt/format.h>

namespace app {

std::string sharedReplayFileName(const Replay& replay) {
  return fmt::format("stackfire-replay-level-{}-seed-{}.json", replay.level, replay.seed);
}

std::string shareReplay(const Replay& replay, platform::Log& log) {
  const std::string code = replayLinkCode(replay);
  if (platform::sdl::inPage()) {
    // The page knows its own address, so it makes the link and measures it.
    platform::sdl::shareFromPage(kReplayFragmentKey, code, kLongestReplayLink, writeReplay(replay),
                                 sharedReplayFileName(replay));
    return "The link to send is below (a long match goes as a file)";
  }
  const std::string link = fmt::format("{}{}{}", kServedPageAddress, kReplayFragmentKey, code);
  // The limit counts the whole link, address and key included; a link of exactly
  // kLongestReplayLink characters still goes out.
  if (link.size() > kLongestReplayLink) {
    log.info(fmt::format("This replay's link would be {} characters long; its file is in the replays folder.",
                         link.size()));
    return "Too long for a link: send the replay's file from the replays folder";
  }
  // Logged before the copy is tried, so the link can still be taken from the log when the
  // clipboard refuses it.
  log.info(fmt::format("Replay link: {}", link));
  if (!platform::sdl::copyToClipboard(link)) return "Could not copy the link: it is in the log";
  return "Link copied to the clipboard";
}

}  // namespace app
