/*
 * Plays one match on its own thread and settles what the clients claim about it. Other threads
 * only queue events in inbox_ under mutex_; once a frame the match's thread takes them all,
 * handles them, steps the match and sends out stamps, confirmed frames and turn openings, then the
 * result at the end. Run's state is touched by that thread alone and needs no lock. A match is
 * started once; stop or the destructor ends it early.
 */
#include "net/server_match.h"

#include "app/program/options.h"
#include "app/replay/replay_file.h"
#include "app/replay/replay_session.h"
#include "net/room_code.h"

#include <fmt/format.h>

#include <chrono>
#include <map>
#include <vector>

namespace net {

namespace {

using MatchClock = std::chrono::steady_clock;

// A client may run its copy of the match ahead of the server by the stamp delay, so its
// hash of a turn can arrive before the server's copy opens that turn; a few are kept.
constexpr std::size_t kPendingHashes = 64;

int seatIndex(Seat seat) { return seat == Seat::Left ? 0 : 1; }
Seat otherSeat(Seat seat) { return seat == Seat::Left ? Seat::Right : Seat::Left; }

}  // namespace

// The state of one match while its thread plays it.
class ServerMatch::Run {
 public:
  Run(ServerMatch& owner) : owner_(owner) {}

  void play();

 private:
  void broadcast(const ServerMessage& message) {
    const std::string text = writeMessage(message);
    for (auto& peer : peers_)
      if (peer) peer->send(text);
  }
  void sendTo(Seat seat, const ServerMessage& message) {
    if (auto& peer = peers_[seatIndex(seat)]) peer->send(writeMessage(message));
  }
  void refuse(Seat seat, std::string reason) { sendTo(seat, Refused{"tap", std::move(reason)}); }
  // A tap accepted now is stamped at frameCount() + tapDelay, so the frame before that is the last
  // one no new tap can reach: at frame 100 with a delay of 6, stamps start at 106 and 105 is
  // confirmed. Needs match_ to exist.
  [[nodiscard]] long confirmedFrame() const { return match_->frameCount() + owner_.settings_.tapDelay - 1; }
  [[nodiscard]] MatchStart startFor(Seat seat) const;

  void handle(const Event& event);
  void tap(Seat seat, const Tap& tap);
  void hash(Seat seat, const TurnHash& hash);
  void compareHashes(Seat seat);
  void opened(int turn, bool playerTurn, const app::TurnHashes& hashes);
  // The seat whose client has been away longer than its seat is kept, if any.
  [[nodiscard]] std::optional<Seat> forfeited() const;

  ServerMatch& owner_;
  std::unique_ptr<app::ReplayPlayback> match_;
  std::array<std::shared_ptr<Peer>, 2> peers_;
  std::array<std::optional<MatchClock::time_point>, 2> away_;
  std::array<std::map<int, uint64_t>, 2> clientHashes_;
  std::vector<uint64_t> hashes_;  // the server's, by turn
  std::vector<Stamped> stamped_;  // every accepted tap, for a client coming back
  long turnFrame_ = 0;            // the frame the current turn opened at
  bool cardTaken_ = false;        // this turn's card is stamped
  int mismatches_ = 0;
  int refusals_ = 0;
};

MatchStart ServerMatch::Run::startFor(Seat seat) const {
  MatchStart start;
  start.code = owner_.code_;
  start.seat = seat;
  start.token = owner_.tokens_[seatIndex(seat)];
  start.level = owner_.level_;
  start.seed = owner_.seed_;
  start.frameTime = owner_.settings_.frameTime;
  start.player = owner_.settings_.player;
  start.tapDelay = owner_.settings_.tapDelay;
  return start;
}

// The server's hash goes into hashes_ before the comparisons, because a client running ahead may
// have sent its own for this turn already.
void ServerMatch::Run::opened(int turn, bool playerTurn, const app::TurnHashes& hashes) {
  turnFrame_ = hashes.frame;
  cardTaken_ = false;
  hashes_.push_back(hashes.whole());
  broadcast(TurnOpened{turn, playerTurn ? Seat::Left : Seat::Right, hashes.frame});
  compareHashes(Seat::Left);
  compareHashes(Seat::Right);
}

// The client's frame is only checked, never used as the frame the tap applies at. It must lie
// between the turn's opening and the confirmed frame: in a turn opened at frame 240, with the
// match at 250 and a delay of 6, frames 240 to 255 pass.
void ServerMatch::Run::tap(Seat seat, const Tap& tap) {
  ++refusals_;  // taken back below when the tap is accepted
  const long now = match_->frameCount();
  if (match_->playerTurn() != (seat == Seat::Left)) return refuse(seat, "not your turn");
  if (tap.frame > confirmedFrame())
    return refuse(seat, fmt::format("frame {} is ahead of the match (confirmed up to {})", tap.frame, confirmedFrame()));
  if (tap.frame < turnFrame_)
    return refuse(seat, fmt::format("frame {} is in the past: this turn opened at frame {}", tap.frame, turnFrame_));
  // A stamped card applies only tapDelay frames later, so this flag holds back a second tap in the
  // meantime.
  if (cardTaken_) return refuse(seat, "this turn's card is already played");
  if (auto problem = match_->tapProblem(seat == Seat::Left, tap.position, tap.card)) return refuse(seat, *problem);
  --refusals_;
  cardTaken_ = true;
  const Stamped stamped{seat, now + owner_.settings_.tapDelay, tap.position, tap.card};
  match_->appendInput({stamped.frame, stamped.position, stamped.card});
  stamped_.push_back(stamped);
  broadcast(stamped);
}

void ServerMatch::Run::hash(Seat seat, const TurnHash& hash) {
  auto& pending = clientHashes_[seatIndex(seat)];
  if (pending.size() >= kPendingHashes) return;  // a client far ahead of any turn; nothing to compare yet
  pending[hash.turn] = hash.hash;
  compareHashes(seat);
}

// Compares the turns both sides have reached; hash calls it when the client's hash comes last,
// opened when the server's does. The map is ordered by turn: with three turns opened and hashes
// waiting for 3 and 4, turn 3 is compared and 4 stays.
void ServerMatch::Run::compareHashes(Seat seat) {
  auto& pending = clientHashes_[seatIndex(seat)];
  while (!pending.empty() && pending.begin()->first <= static_cast<int>(hashes_.size())) {
    const auto [turn, theirs] = *pending.begin();
    pending.erase(pending.begin());
    if (theirs == hashes_[turn - 1]) continue;
    ++mismatches_;
    if (owner_.settings_.log)
      owner_.settings_.log(fmt::format("match {}: the {} client's hash differs at turn {} (server {}, client {})",
                                       owner_.code_, seatName(seat), turn, app::hashText(hashes_[turn - 1]),
                                       app::hashText(theirs)));
    sendTo(seat, Mismatch{turn, "your match differs from the server's: the server's match settles it"});
  }
}

void ServerMatch::Run::handle(const Event& event) {
  const int index = seatIndex(event.seat);
  switch (event.kind) {
    case Event::Kind::Dropped:
      if (peers_[index] != event.peer) break;
      peers_[index].reset();
      away_[index] = MatchClock::now();
      break;
    case Event::Kind::Rejoined:
      // Back in its seat: the client plays the match again from its start up to the
      // confirmed frame from the taps stamped so far.
      peers_[index] = event.peer;
      away_[index].reset();
      // The client plays again from the first turn, so hashes still waiting from its earlier copy
      // are dropped.
      clientHashes_[index].clear();
      sendTo(event.seat, startFor(event.seat));
      // The stamps go out before the confirmation, or the client could step past a frame whose tap
      // it has not received yet.
      for (const Stamped& s : stamped_) sendTo(event.seat, s);
      sendTo(event.seat, Confirmed{confirmedFrame()});
      break;
    case Event::Kind::Message:
      if (const auto* t = std::get_if<Tap>(&*event.message)) tap(event.seat, *t);
      else if (const auto* h = std::get_if<TurnHash>(&*event.message)) hash(event.seat, *h);
      else sendTo(event.seat, Refused{"message", "you are in a match already"});
      break;
  }
}

std::optional<Seat> ServerMatch::Run::forfeited() const {
  const auto kept = std::chrono::duration<double>(owner_.settings_.seatKeptSeconds);
  for (Seat seat : {Seat::Left, Seat::Right})
    if (const auto& since = away_[seatIndex(seat)]; since && MatchClock::now() - *since > kept) return seat;
  return std::nullopt;
}

// Sends each seat its start before the match exists, so no turn or confirmation can reach a client
// ahead of it. Each pass of the loop then waits for the frame's time, handles what came in, looks
// for a forfeit and steps once.
void ServerMatch::Run::play() {
  const MatchSettings& settings = owner_.settings_;
  app::Options options;
  options.headless = true;
  options.memoryStore = true;
  options.quiet = true;
  options.autoplay = true;
  options.player = settings.player;
  options.enemy = kOnlineEnemy;
  options.seed = owner_.seed_;
  options.frameTime = settings.frameTime;
  options.seconds = settings.gameSeconds;
  app::Replay header;
  header.level = owner_.level_;
  header.seed = owner_.seed_;
  header.frameTime = settings.frameTime;
  header.autoplay = true;
  header.player = settings.player;
  header.enemy = kOnlineEnemy;

  peers_ = owner_.initial_;
  for (Seat seat : {Seat::Left, Seat::Right}) sendTo(seat, startFor(seat));
  match_ = std::make_unique<app::ReplayPlayback>(header, options, nullptr, app::PlaybackKind::Live);
  match_->turnOpened = [this](int turn, bool playerTurn, const app::TurnHashes& h) { opened(turn, playerTurn, h); };
  broadcast(Confirmed{confirmedFrame()});

  const auto begun = MatchClock::now();
  const auto frameLength = std::chrono::duration<double>(settings.frameTime / settings.speed);
  long frames = 0;
  std::optional<std::string> forfeit;
  for (;;) {
    std::deque<Event> events;
    {
      std::unique_lock lock(owner_.mutex_);
      // Each deadline is counted from the beginning, so small delays don't add up: at 120 frames a
      // second and speed 1, frame 120 is due after one second, at speed 10 after a tenth. A loop
      // that has fallen behind doesn't wait until it has caught up.
      owner_.wake_.wait_until(lock, begun + std::chrono::duration_cast<MatchClock::duration>(frameLength * frames),
                              [this] { return owner_.stopping_; });
      if (owner_.stopping_) break;
      // Taken out whole under the lock and handled after it, so callers of receive don't wait
      // while events are handled.
      events.swap(owner_.inbox_);
    }
    for (const Event& e : events) handle(e);
    if (auto gone = forfeited()) {
      forfeit = fmt::format("RESULT forfeit: the {} side left the match; the {} side wins", seatName(*gone),
                            seatName(otherSeat(*gone)));
      break;
    }
    if (!match_->step()) break;
    ++frames;
    // Confirming every few frames keeps the messages few; a client waits at most that long.
    if (frames % 3 == 0) broadcast(Confirmed{confirmedFrame()});
  }
  const bool stopped = !forfeit && !match_->done();
  const std::string line = forfeit ? *forfeit : stopped ? "RESULT none: the server stopped" : match_->outcome().line;
  // The loop is over and no further tap can be stamped, so this confirms one frame more than
  // confirmedFrame() would.
  broadcast(Confirmed{match_->frameCount() + settings.tapDelay});
  broadcast(Result{line});
  if (settings.log)
    settings.log(fmt::format("match {} level {} seed {}: {} ({} turns, {} taps, {} refused, {} hash mismatches)",
                             owner_.code_, owner_.level_, owner_.seed_, line, hashes_.size(), stamped_.size(),
                             refusals_, mismatches_));
}

ServerMatch::ServerMatch(std::string code, int level, uint64_t seed, MatchSettings settings)
    : code_(std::move(code)), level_(level), seed_(seed), settings_(std::move(settings)),
      tokens_{newSeatToken(), newSeatToken()} {}

ServerMatch::~ServerMatch() {
  stop();
  if (thread_.joinable()) thread_.join();
}

// initial_ is filled before the thread starts, so play reads it without a lock. finished_ is set
// last, after a normal end or a caught exception alike.
void ServerMatch::start(std::shared_ptr<Peer> left, std::shared_ptr<Peer> right) {
  initial_ = {std::move(left), std::move(right)};
  thread_ = std::thread([this] {
    try {
      Run(*this).play();
    } catch (const std::exception& e) {
      if (settings_.log) settings_.log(fmt::format("match {}: stopped by an error: {}", code_, e.what()));
    }
    finished_ = true;
  });
}

void ServerMatch::receive(Seat seat, ClientMessage message) {
  std::lock_guard lock(mutex_);
  inbox_.push_back({Event::Kind::Message, seat, std::move(message), nullptr});
}

void ServerMatch::dropped(Seat seat, std::shared_ptr<Peer> peer) {
  std::lock_guard lock(mutex_);
  inbox_.push_back({Event::Kind::Dropped, seat, std::nullopt, std::move(peer)});
}

// tokens_ doesn't change after construction, so it is compared outside the lock. A returned seat
// means the event is queued; the new peer gets its start once the match's thread handles it.
std::optional<Seat> ServerMatch::rejoin(const std::string& token, std::shared_ptr<Peer> peer) {
  for (Seat seat : {Seat::Left, Seat::Right}) {
    if (token != tokens_[seatIndex(seat)]) continue;
    std::lock_guard lock(mutex_);
    inbox_.push_back({Event::Kind::Rejoined, seat, std::nullopt, std::move(peer)});
    return seat;
  }
  return std::nullopt;
}

void ServerMatch::stop() {
  {
    // Set under the mutex, so the match's thread can't miss it between testing the flag and going
    // to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
}

}  // namespace net
