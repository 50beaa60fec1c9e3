// The app's side of reminder notifications: the notification that opened the app, going to
// the background in a headless run, and reminders falling due while the window is away.
#pragma once

#include "app/program/options.h"

namespace platform {
class Engine;
}  // namespace platform

namespace app {

// --opened-from-notification: the notification service reports the tapped reminder's intent
// ("data:" + payload) as the one that opened the app. Call before the first scene loads.
void applyOpenedFromNotification(platform::Engine& engine, const Options& options);

// --away-at / --away-for in a headless run: the app goes to the background at each given game
// second and comes back --away-for seconds later, logging both.
void scheduleAwayTrips(platform::Engine& engine, const Options& options);

// Shows the notifications of a file-backed service that are due now (wall-clock time) and
// returns how many; 0 for any other back end.
int deliverDueNotifications(platform::Engine& engine);

}  // namespace app
