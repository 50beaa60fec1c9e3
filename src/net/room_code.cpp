/*
 * Cuts fresh 64-bit draws from the system's random source into room codes, seat tokens and match
 * seeds, keeping nothing between calls.
 */
#include "net/room_code.h"

#include "net/protocol.h"

#include <random>

namespace net {

namespace {

unsigned long long systemRandom64() {
  std::random_device source;  // the system's source (getrandom) on Linux
  return (static_cast<unsigned long long>(source()) << 32) ^ source();
}

}  // namespace

std::string newRoomCode() {
  static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  unsigned long long bits = systemRandom64();
  std::string code;
  // Each letter takes five bits, an index from 0 to 31, so seven letters use up 35 of the 64 bits
  // drawn.
  for (std::size_t i = 0; i < kRoomCodeLength; ++i, bits >>= 5) code += kAlphabet[bits & 31];
  return code;
}

std::string newSeatToken() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  for (int half = 0; half < 2; ++half) {
    unsigned long long bits = systemRandom64();
    for (int i = 0; i < 16; ++i, bits >>= 4) token += kHex[bits & 15];
  }
  return token;
}

unsigned long long newMatchSeed() { return systemRandom64() >> 1; }  // fits the protocol's signed range

}  // namespace net
