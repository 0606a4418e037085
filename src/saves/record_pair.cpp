#include "saves/record_pair.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "saves/fresh_file.h"
#include "saves/regular_file.h"

// The steps, and what a crash after each leaves once the next start (or the
// next record) has settled the pair:
//  1. both new files written and synced as temporaries: the old pair, the
//     temporaries removed by the next save;
//  2. the old replay renamed to the second name: the old pair, put back;
//  3. the new replay renamed into place: the old pair, the old replay put
//     back, since the score's temporary shows the score never moved;
//  4. the new score renamed into place: the new pair, the old replay let go;
//  5. the second name removed: the new pair.
// The folder is synced after each rename, so a power cut keeps their order.
// With no old replay to keep, a crash after 3 leaves the new replay beside
// the old score: a newer run that scored more.

namespace {

std::string KeptName(const std::string& replayPath) { return replayPath + ".old"; }

bool Failed(SaveFailure& failure, const std::string& path, const std::string& why) {
  failure = {path, why};
  return false;
}

bool Failed(SaveFailure& failure, const FreshFile& file) {
  return Failed(failure, file.path(), file.why());
}

// Undoes steps 2 and 3: "" once the stored replay is the old one again (or
// gone, when there was none), else what was left where.
std::string PutBack(const std::string& replayPath, bool keptOld) {
  const std::string kept = KeptName(replayPath);
  std::string left;
  if (keptOld && std::rename(kept.c_str(), replayPath.c_str()) != 0)
    left = "; the old replay is left in " + kept + ": " + std::strerror(errno);
  if (!keptOld && unlink(replayPath.c_str()) != 0 && errno != ENOENT)
    left = "; the new replay stays: " + std::string(std::strerror(errno));
  SyncFolderOf(replayPath);
  return left;
}

}  // namespace

bool SettleRecordPair(const std::string& scorePath, const std::string& replayPath,
                      std::string& why) {
  const std::string kept = KeptName(replayPath);
  struct stat st;
  if (lstat(kept.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    why = kept + ": " + std::strerror(errno);
    return false;
  }
  // A folder was never a replay of ours: left alone, it blocks every record.
  if (S_ISDIR(st.st_mode)) {
    why = kept + " is in the way: " + KindOfFile(st.st_mode);
    return false;
  }
  const bool replayThere = lstat(replayPath.c_str(), &st) == 0;
  const bool scoreMoved = replayThere && !OurOwnFileAt(TemporaryOf(scorePath));
  const int settled =
      scoreMoved ? unlink(kept.c_str()) : std::rename(kept.c_str(), replayPath.c_str());
  if (settled != 0) {
    why = (scoreMoved ? "cannot remove " : "cannot put back ") + kept + ": " + std::strerror(errno);
    return false;
  }
  SyncFolderOf(replayPath);
  return true;
}

bool ReplaceRecordPair(const std::string& scorePath, const std::string& replayPath,
                       const std::string& scoreText, const std::vector<unsigned char>& replay,
                       SaveFailure& failure) {
  std::string why;
  if (!SettleRecordPair(scorePath, replayPath, why)) return Failed(failure, replayPath, why);
  FreshFile newReplay(replayPath), newScore(scorePath);
  if (!newReplay.Write(replay.data(), replay.size())) return Failed(failure, newReplay);
  if (!newScore.Write(scoreText.data(), scoreText.size())) return Failed(failure, newScore);
  if (!newReplay.CanReplace()) return Failed(failure, newReplay);
  if (!newScore.CanReplace()) return Failed(failure, newScore);

  const bool keptOld = std::rename(replayPath.c_str(), KeptName(replayPath).c_str()) == 0;
  if (!keptOld && errno != ENOENT) return Failed(failure, replayPath, std::strerror(errno));
  SyncFolderOf(replayPath);
  if (!newReplay.Replace())
    return Failed(failure, replayPath, newReplay.why() + PutBack(replayPath, keptOld));
  SyncFolderOf(replayPath);
  if (!newScore.Replace()) {
    const std::string left = PutBack(replayPath, keptOld);
    // The old replay still waits at the second name: the score's temporary
    // tells the next start to put it back.
    if (!left.empty() && keptOld) newScore.KeepTemporary();
    return Failed(failure, scorePath, newScore.why() + left);
  }
  SyncFolderOf(scorePath);
  if (keptOld) unlink(KeptName(replayPath).c_str());
  return true;
}
