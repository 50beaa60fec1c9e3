// What the server refuses, and that the refusal harms nothing else: each refused tap is
// answered with its reason and the match goes on; a broken or oversized message closes only
// the connection that sent it; wrong room codes are refused and, repeated, end the connection.
#include "net/server_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace net::testing {
namespace {

class ServerRefusalsTest : public ServerFixture {
 protected:
  // A room made by the left client and joined by the right; both have their start.
  void startMatch(double speed = 12, double seatKept = 60) {
    startServer(speed, seatKept);
    left.emplace(url());
    right.emplace(url());
    left->send(CreateRoom{2});
    const auto room = left->next<RoomMade>();
    ASSERT_TRUE(room);
    code = room->code;
    right->send(JoinRoom{code});
    leftStart = left->next<MatchStart>();
    ASSERT_TRUE(leftStart);
    ASSERT_TRUE(right->next<MatchStart>());
    EXPECT_EQ(leftStart->seat, Seat::Left);
  }

  std::optional<RawClient> left, right;
  std::string code;
  std::optional<MatchStart> leftStart;
};

TEST_F(ServerRefusalsTest, RefusedTapsSayWhyAndTheMatchGoesOn) {
  startMatch();
  struct Case {
    const char* name;
    RawClient* from;
    Tap tap;
    const char* reason;
  };
  const auto expectRefused = [](const Case& c) {
    c.from->send(c.tap);
    const auto refused = c.from->next<Refused>();
    ASSERT_TRUE(refused) << c.name;
    EXPECT_EQ(refused->what, "tap") << c.name;
    EXPECT_NE(refused->reason.find(c.reason), std::string::npos) << c.name << ": " << refused->reason;
  };

  // The right side's turn is its seat's: the left one may not tap in it, and the right
  // seat's own taps are checked as the left's are.
  const auto rightTurn = left->nextTurnOf(Seat::Right);
  ASSERT_TRUE(rightTurn);
  const Case inRightTurn[] = {
      {"a left tap in the right side's turn", &*left, {rightTurn->frame, 0, 1}, "not your turn"},
      {"a right tap of a card not on the board", &*right, {rightTurn->frame, 99, 1}, "is not on the board at position 99"},
  };
  for (const Case& c : inRightTurn) expectRefused(c);

  const auto ownTurn = left->nextTurnOf(Seat::Left);
  ASSERT_TRUE(ownTurn);
  const Case inLeftTurn[] = {
      {"card not on the board", &*left, {ownTurn->frame, 99, 1}, "is not on the board at position 99"},
      {"frame in the past", &*left, {ownTurn->frame - 1, 0, 1}, "is in the past: this turn opened at frame"},
      {"frame ahead of the match", &*left, {ownTurn->frame + 100000, 0, 1}, "is ahead of the match"},
      {"a right tap in the left side's turn", &*right, {ownTurn->frame, 0, 1}, "not your turn"},
  };
  for (const Case& c : inLeftTurn) expectRefused(c);

  // The match goes on: another turn opens for both.
  const auto later = left->next<TurnOpened>(20s);
  ASSERT_TRUE(later);
  EXPECT_GT(later->turn, ownTurn->turn);
}

TEST_F(ServerRefusalsTest, AHashThatDiffersIsLoggedWithItsTurnAndTheClientTold) {
  startMatch();
  ASSERT_TRUE(left->next<TurnOpened>());
  left->send(TurnHash{1, 0x0123456789abcdefULL});
  const auto mismatch = left->next<Mismatch>();
  ASSERT_TRUE(mismatch);
  EXPECT_EQ(mismatch->turn, 1);
  const auto log = serverLog();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) {
    return line.starts_with("match " + code + ": the left client's hash differs at turn 1 (server ");
  }));
}

TEST_F(ServerRefusalsTest, ABrokenMessageClosesOnlyItsConnection) {
  startMatch();
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"garbage", "this is not a message {", "malformed message: not JSON"},
      {"oversized", "{\"type\":\"join\",\"room\":\"" + std::string(4000, 'A') + "\"}", "malformed message: message too large"},
      {"unknown type", R"({"type":"cheat","coins":1000})", "malformed message: unknown message type"},
      {"wrong field", R"({"type":"tap","frame":"soon","position":0,"card":1})", "malformed message: tap: \"frame\" is not a whole number"},
  };
  for (const Case& c : cases) {
    RawClient intruder(url());
    ASSERT_TRUE(intruder.connected()) << c.name;
    intruder.sendText(c.text);
    EXPECT_EQ(intruder.endReason(), std::optional<std::string>(c.reason)) << c.name;
  }
  const auto turn = left->next<TurnOpened>(20s);
  EXPECT_TRUE(turn) << "the match stopped";
  EXPECT_TRUE(right->next<TurnOpened>(20s)) << "the match stopped";
}

TEST_F(ServerRefusalsTest, AFloodOfMessagesClosesItsConnection) {
  startServer(4);
  RawClient flooder(url());
  for (int i = 0; i < 60; ++i) flooder.send(TurnHash{1, 0});
  EXPECT_EQ(flooder.endReason(), std::optional<std::string>("too many messages"));
}

TEST_F(ServerRefusalsTest, WrongRoomCodesAreRefusedThenTheConnectionIsClosed) {
  startServer(4);
  RawClient guesser(url());
  for (int attempt = 1; attempt < 5; ++attempt) {
    guesser.send(JoinRoom{"ZZZZZZZ"});
    const auto refused = guesser.next<Refused>();
    ASSERT_TRUE(refused) << "attempt " << attempt;
    EXPECT_EQ(refused->what, "join");
    EXPECT_EQ(refused->reason, "no room with that code");
  }
  guesser.send(JoinRoom{"ZZZZZZZ"});
  EXPECT_EQ(guesser.endReason(), std::optional<std::string>("too many failed joins"));
}

TEST_F(ServerRefusalsTest, ADroppedClientRejoinsItsSeatWithItsToken) {
  startMatch();
  left->drop();
  RawClient stranger(url());
  stranger.send(Rejoin{code, std::string(32, '0')});
  const auto refused = stranger.next<Refused>();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->what, "rejoin");

  RawClient back(url());
  back.send(Rejoin{code, leftStart->token});
  const auto start = back.next<MatchStart>();
  ASSERT_TRUE(start);
  EXPECT_EQ(start->seat, Seat::Left);
  EXPECT_EQ(start->seed, leftStart->seed);
  // It is told how far the match has gone, and it goes on with it.
  ASSERT_TRUE(back.next<Confirmed>());
  EXPECT_TRUE(back.next<TurnOpened>(20s));
}

TEST_F(ServerRefusalsTest, ASeatLeftLongerThanItIsKeptForfeitsTheMatch) {
  startMatch(/*speed=*/1, /*seatKept=*/0.3);
  left->drop();
  const auto result = right->next<Result>(5s);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->line, "RESULT forfeit: the left side left the match; the right side wins");
}

}  // namespace
}  // namespace net::testing
