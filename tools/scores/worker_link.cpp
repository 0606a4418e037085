/*
 * Moves length-framed messages over a file descriptor, with a verdict as JSON text in the payload.
 * SendMessage writes a 4-byte little-endian length and then the payload, resuming after partial
 * writes and EINTR. ReceiveMessage reads the length and then the payload through ReadAll; with a
 * nonzero deadline, ReadAll polls before each read, so a silent peer cannot hold the caller past
 * that SteadyMs time. VerdictMessage and ReadVerdictMessage turn a Verdict into JSON and back, and
 * every field is required on the way back.
 */
#include "worker_link.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <nlohmann/json.hpp>

namespace {

constexpr size_t kLengthBytes = 4;
// A message is a run file or a verdict; nothing larger is ever sent.
constexpr uint32_t kMostBytes = 1u << 20;

// Loops until all `size` bytes have arrived. A read of 0 (end of stream) or any error other than
// EINTR gives false. With deadlineMs 0 there is no poll, so read blocks for as long as it takes.
bool ReadAll(int fd, unsigned char* to, size_t size, int64_t deadlineMs) {
  while (size > 0) {
    if (deadlineMs) {
      const int64_t left = deadlineMs - SteadyMs();
      if (left <= 0) return false;
      pollfd wait{fd, POLLIN, 0};
      // The timeout is recomputed on each pass from the one deadline, so a message that arrives in
      // pieces must still be complete by that time.
      const int ready = poll(&wait, 1, static_cast<int>(left));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return false;
    }
    const ssize_t got = read(fd, to, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    to += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

}  // namespace

int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool SendMessage(int fd, const std::vector<unsigned char>& bytes) {
  // Byte i holds bits 8i..8i+7 of the size, so a 300-byte payload is prefixed by 2C 01 00 00.
  std::vector<unsigned char> out(kLengthBytes);
  for (size_t i = 0; i < kLengthBytes; i++)
    out[i] = static_cast<unsigned char>(bytes.size() >> (8 * i));
  out.insert(out.end(), bytes.begin(), bytes.end());
  const unsigned char* at = out.data();
  size_t left = out.size();
  while (left > 0) {
    const ssize_t put = write(fd, at, left);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    at += put;
    left -= static_cast<size_t>(put);
  }
  return true;
}

bool ReceiveMessage(int fd, std::vector<unsigned char>& bytes, int64_t deadlineMs) {
  unsigned char length[kLengthBytes];
  if (!ReadAll(fd, length, kLengthBytes, deadlineMs)) return false;
  uint32_t size = 0;
  for (size_t i = 0; i < kLengthBytes; i++) size |= uint32_t{length[i]} << (8 * i);
  // The limit is tested before the resize, so a corrupt header cannot make the receiver allocate
  // up to 4 GiB.
  if (size > kMostBytes) return false;
  bytes.resize(size);
  return ReadAll(fd, bytes.data(), size, deadlineMs);
}

std::vector<unsigned char> VerdictMessage(const Verdict& v) {
  const nlohmann::json j = {{"playable", v.playable}, {"why", v.why},     {"frames", v.frames},
                            {"stage", v.stage},       {"score", v.score}, {"result", v.result},
                            {"hash", v.hash}};
  const std::string text = j.dump();
  return std::vector<unsigned char>(text.begin(), text.end());
}

bool ReadVerdictMessage(const std::vector<unsigned char>& bytes, Verdict& v) {
  // With exceptions off, parse returns a discarded value on bad text instead of throwing. A
  // missing key or a value of the wrong type throws from at or get, and the catch below turns that
  // into false.
  const nlohmann::json j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  try {
    v.playable = j.at("playable").get<bool>();
    v.why = j.at("why").get<std::string>();
    v.frames = j.at("frames").get<int32_t>();
    v.stage = j.at("stage").get<int32_t>();
    v.score = j.at("score").get<int32_t>();
    v.result = j.at("result").get<int32_t>();
    v.hash = j.at("hash").get<uint64_t>();
  } catch (const nlohmann::json::exception&) {
    return false;
  }
  return true;
}
