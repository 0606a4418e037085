/*
 * Reads, writes and compares rows of the golden-replay table. FormatRow turns a GoldenRow into one
 * line of key=value words and ParseRow reads such a line back; ReadTable runs ParseRow over each
 * line of a file that is not blank or a comment, stopping at the first bad one. Differences sets a
 * played ReplayOutcome against a row's expected one, field by field and checkpoint by checkpoint.
 * The CheckpointFrames overloads give the frames whose hashes are taken, either at a fixed step or
 * as a row lists them.
 */
#include "common/golden_table.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// The trailing %c catches anything after the number: "12" makes one conversion and passes, "12x"
// makes two and is refused, and an empty or non-numeric text makes none.
bool ToInt(const std::string& text, int32_t& value) {
  char tail = 0;
  return std::sscanf(text.c_str(), "%" SCNd32 "%c", &value, &tail) == 1;
}

// Exactly 16 characters, the width HashText writes, so a shorter hash is refused even where it
// would parse; %c refuses a tail as in ToInt.
bool ToHash(const std::string& text, uint64_t& value) {
  char tail = 0;
  return text.size() == 16 && std::sscanf(text.c_str(), "%" SCNx64 "%c", &value, &tail) == 1;
}

// One bad item fails the whole list. An empty item, as between two commas, has no colon and fails.
// Items read before a failure stay appended, but ParseRow then rejects the row.
bool ParseCheckpoints(const std::string& text, ReplayOutcome& outcome) {
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    const size_t colon = item.find(':');
    int32_t frame = 0;
    uint64_t hash = 0;
    if (colon == std::string::npos || !ToInt(item.substr(0, colon), frame) ||
        !ToHash(item.substr(colon + 1), hash))
      return false;
    outcome.checkpoints.push_back({frame, hash});
  }
  return true;
}

}  // namespace

// Writes every word ParseRow requires, so a formatted row reads back. An empty checkpoint list
// leaves a bare "at=", which ParseRow accepts. The file name must hold no whitespace, since
// ParseRow reads it with >>.
std::string FormatRow(const GoldenRow& row) {
  const ReplaySetup& s = row.setup;
  const ReplayOutcome& o = row.outcome;
  std::ostringstream out;
  out << row.file << " d=" << s.difficulty << " select=" << s.stageSelect << " lank=" << s.lank
      << " abandon=" << s.abandonAt << " frames=" << o.frames << " stage=" << o.stage
      << " score=" << o.score << " lives=" << o.lives << " result=" << o.runResult
      << " hash=" << HashText(o.hash) << " at=";
  for (size_t i = 0; i < o.checkpoints.size(); i++)
    out << (i ? "," : "") << o.checkpoints[i].first << ":" << HashText(o.checkpoints[i].second);
  return out.str();
}

bool ParseRow(const std::string& line, GoldenRow& row, std::string& error) {
  // Cleared first, so a reused row carries nothing over from an earlier line.
  row = GoldenRow();
  std::istringstream in(line);
  if (!(in >> row.file)) {
    error = "no file name";
    return false;
  }
  // Read into a local so the range can be checked before setup.difficulty is set; -1 fails that
  // check.
  int32_t difficulty = -1;
  // Each key is erased once read, so a repeated key no longer matches and becomes a bad word. Any
  // key still here at the end was missing.
  std::map<std::string, int32_t*> numbers = {{"d", &difficulty},
                                             {"select", &row.setup.stageSelect},
                                             {"lank", &row.setup.lank},
                                             {"abandon", &row.setup.abandonAt},
                                             {"frames", &row.outcome.frames},
                                             {"stage", &row.outcome.stage},
                                             {"score", &row.outcome.score},
                                             {"lives", &row.outcome.lives},
                                             {"result", &row.outcome.runResult}};
  bool hashSeen = false, checkpointsSeen = false;
  std::string word;
  while (in >> word) {
    const size_t eq = word.find('=');
    // A word without '=' keeps the whole word as its key and gets an empty value, which ToInt
    // refuses: "d" alone is a bad word.
    const std::string key = word.substr(0, eq),
                      value = eq == std::string::npos ? "" : word.substr(eq + 1);
    bool ok = false;
    if (numbers.count(key)) {
      ok = ToInt(value, *numbers[key]);
      numbers.erase(key);
    } else if (key == "hash" && !hashSeen) {
      // A second hash or at word matches no branch and leaves ok false.
      ok = hashSeen = ToHash(value, row.outcome.hash);
    } else if (key == "at" && !checkpointsSeen) {
      // "at=" with nothing after it is an empty checkpoint list.
      ok = checkpointsSeen = value.empty() || ParseCheckpoints(value, row.outcome);
    }
    if (!ok) {
      error = "bad word '" + word + "'";
      return false;
    }
  }
  if (!numbers.empty() || !hashSeen || !checkpointsSeen) {
    error = "missing words";
    return false;
  }
  if (difficulty < 0 || difficulty >= kDifficultyCount) {
    error = "difficulty outside 0..3";
    return false;
  }
  row.setup.difficulty = difficulty;
  return true;
}

// Rows are appended to `rows`, which is not cleared first. `number` counts comment lines too, so
// an error names the file's own line, e.g. "golden.txt:7: bad word 'd=x'".
bool ReadTable(const std::string& path, std::vector<GoldenRow>& rows, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); number++) {
    if (line.empty() || line[0] == '#') continue;
    GoldenRow row;
    std::string why;
    if (!ParseRow(line, row, why)) {
      error = path + ":" + std::to_string(number) + ": " + why;
      return false;
    }
    rows.push_back(row);
  }
  return true;
}

std::vector<std::string> Differences(const ReplayOutcome& expected, const ReplayOutcome& got) {
  std::vector<std::string> out;
  // Widened to int64_t, so one helper prints every field.
  auto compare = [&out](const char* what, int64_t want, int64_t have) {
    if (want != have)
      out.push_back(std::string(what) + ": expected " + std::to_string(want) + ", got " +
                    std::to_string(have));
  };
  compare("frames", expected.frames, got.frames);
  compare("stage", expected.stage, got.stage);
  compare("score", expected.score, got.score);
  compare("lives", expected.lives, got.lives);
  compare("result", expected.runResult, got.runResult);
  if (expected.hash != got.hash)
    out.push_back("hash: expected " + HashText(expected.hash) + ", got " + HashText(got.hash));
  // Checkpoints in `got` that `expected` does not list are ignored. Where `got` repeats a frame,
  // the map keeps the first.
  std::map<int32_t, uint64_t> seen(got.checkpoints.begin(), got.checkpoints.end());
  for (const auto& [frame, hash] : expected.checkpoints) {
    if (!seen.count(frame))
      out.push_back("frame " + std::to_string(frame) + ": never reached");
    else if (seen[frame] != hash)
      out.push_back("frame " + std::to_string(frame) + ": expected hash " + HashText(hash) +
                    ", got " + HashText(seen[frame]));
  }
  return out;
}

// `step` must be positive. With frames 4500 and step 2000 this gives 2000 and 4000; a run shorter
// than one step gives none.
std::vector<int32_t> CheckpointFrames(int32_t frames, int32_t step) {
  std::vector<int32_t> out;
  for (int32_t f = step; f <= frames; f += step) out.push_back(f);
  return out;
}

std::vector<int32_t> CheckpointFrames(const GoldenRow& row) {
  std::vector<int32_t> out;
  for (const auto& checkpoint : row.outcome.checkpoints) out.push_back(checkpoint.first);
  return out;
}

// Table "tests/golden.txt" with file "a.dat" gives "tests/a.dat". A table path without a slash
// gives the bare file name, which is then relative to the working directory.
std::string ReplayFileOf(const std::string& table, const GoldenRow& row) {
  const size_t slash = table.find_last_of('/');
  return (slash == std::string::npos ? "" : table.substr(0, slash + 1)) + row.file;
}
