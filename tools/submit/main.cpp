// morvane-submit: sends the saved record of one difficulty to a score
// server as a run file. The saved replay is bare, so it is played first to
// learn the run's length, as morvane-replay --export does.
#include <curl/curl.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "common/replay_run.h"
#include "frame/run_file.h"
#include "frame/run_name.h"
#include "save_dir.h"
#include "world/game_state.h"

namespace {

// The usage text, printed to stdout for --help and to stderr after each argument error.
const char kUsage[] =
    "usage: morvane-submit --server URL [--difficulty D] [--name NAME] [--save-dir DIR]\n"
    "Sends the record of difficulty D (0 easy to 3 insane; 1) kept in the game's\n"
    "save folder to the score server at URL (http://127.0.0.1:8090), which plays\n"
    "it again and ranks what it finds. The name is $USER unless given.\n";
// Either status counts as accepted and gives exit code 0; any other answer gives 1.
constexpr long kHttpCreated = 201, kHttpOk = 200;
constexpr long kTimeoutSeconds = 60;

// Exit code 2 marks a command line the program could not use.
int Usage(const std::string& why) {
  std::fprintf(stderr, "morvane-submit: %s\n%s", why.c_str(), kUsage);
  return 2;
}

// libcurl's write callback appends each piece of the answer to the string in `answer`; returning
// the full size tells libcurl the piece was taken, so the transfer goes on.
size_t Keep(char* data, size_t size, size_t count, void* answer) {
  static_cast<std::string*>(answer)->append(data, size * count);
  return size * count;
}

// The server's status, or 0 with `answer` saying why none came.
long Post(const std::string& server, const std::vector<unsigned char>& file, std::string& answer) {
  CURL* curl = curl_easy_init();
  if (!curl) return 0;
  const std::string url = server + (server.back() == '/' ? "" : "/") + "api/runs";
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/octet-stream");
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // libcurl reads the body from `file` without copying it, so the bytes must live until
  // curl_easy_perform returns; the caller's temporary does.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, reinterpret_cast<const char*>(file.data()));
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(file.size()));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Keep);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
  long status = 0;
  const CURLcode sent = curl_easy_perform(curl);
  // On a transport failure the status stays 0 and libcurl's message replaces the answer.
  if (sent == CURLE_OK)
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  else
    answer = curl_easy_strerror(sent);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::string server, name, saveDir = GameSaveFolder();
  int difficulty = kNormal;
  // $USER is only the default: --name overrides it, and CleanRunName has the last word.
  if (const char* user = std::getenv("USER")) name = user;
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::printf("%s", kUsage);
      return 0;
    }
    // Every option except --help takes the next argument as its value, so an option left at the
    // end is refused.
    if (i + 1 >= argc) return Usage("no value for " + arg);
    const char* value = argv[++i];
    if (arg == "--server") {
      server = value;
    } else if (arg == "--name") {
      name = value;
    } else if (arg == "--save-dir") {
      saveDir = value;
    } else if (arg == "--difficulty") {
      if (!ParseNumber(value, 0, kDifficultyCount - 1, difficulty))
        return Usage("bad value for --difficulty");
    } else {
      return Usage("unknown argument " + arg);
    }
  }
  if (server.empty()) return Usage("--server URL is needed");
  if (saveDir.empty()) return Usage("no save folder: give --save-dir");

  // For difficulty 1 this reads "<saveDir>/replay1.dat".
  const std::string path = saveDir + "/replay" + std::to_string(difficulty) + ".dat";
  std::vector<unsigned char> replay;
  std::string why;
  if (!ReadReplayFile(path, replay, &why)) {
    std::fprintf(stderr, "morvane-submit: no record at %s: %s\n", path.c_str(), why.c_str());
    return 1;
  }
  ReplaySetup setup;
  setup.difficulty = difficulty;
  // The record holds only the inputs, so the whole run is played here to count its frames and its
  // score.
  const ReplayOutcome out = PlayReplay(replay, setup, {});
  if (out.frames > kRunFileMaxFrames) {
    std::fprintf(stderr, "morvane-submit: the run is longer than a run file holds\n");
    return 1;
  }
  RunFile run = RunFileOf(replay, setup, out.frames);
  run.name = CleanRunName(name);
  std::printf("sending %s: %d frames, score %d, as \"%s\"\n", path.c_str(), out.frames, out.score,
              run.name.c_str());
  // libcurl's global setup wraps the one request.
  curl_global_init(CURL_GLOBAL_DEFAULT);
  std::string answer;
  const long status = Post(server, RunFileBytes(run), answer);
  curl_global_cleanup();
  if (status == 0) {
    std::fprintf(stderr, "morvane-submit: %s: %s\n", server.c_str(), answer.c_str());
    return 1;
  }
  std::printf("%ld %s\n", status, answer.c_str());
  return status == kHttpCreated || status == kHttpOk ? 0 : 1;
}
