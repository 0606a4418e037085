#include "saves/record_pair.h"

#include "platform/file_system.h"
#include "saves/fresh_file.h"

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

using file_system::Outcome;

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
  std::string left, why;
  if (keptOld && file_system::MoveOver(kept, replayPath, why) != Outcome::kDone)
    left = "; the old replay is left in " + kept + ": " + why;
  if (!keptOld && file_system::RemoveName(replayPath, why) == Outcome::kFailed)
    left = "; the new replay stays: " + why;
  file_system::SyncFolderOf(replayPath);
  return left;
}

}  // namespace

bool SettleRecordPair(const std::string& scorePath, const std::string& replayPath,
                      std::string& why) {
  const std::string kept = KeptName(replayPath);
  file_system::Look look;
  std::string error;
  if (!file_system::LookAt(kept, look, error)) {
    why = kept + ": " + error;
    return false;
  }
  if (look.kind == file_system::Kind::kNothing) return true;
  // A folder was never a replay of ours: left alone, it blocks every record.
  if (look.kind == file_system::Kind::kDirectory) {
    why = kept + " is in the way: " + file_system::KindName(look.kind);
    return false;
  }
  const bool replayThere =
      file_system::LookAt(replayPath, look, error) && look.kind != file_system::Kind::kNothing;
  const bool scoreMoved = replayThere && !OurOwnFileAt(TemporaryOf(scorePath));
  const Outcome settled = scoreMoved ? file_system::RemoveName(kept, error)
                                     : file_system::MoveOver(kept, replayPath, error);
  if (settled != Outcome::kDone) {
    why = (scoreMoved ? "cannot remove " : "cannot put back ") + kept + ": " + error;
    return false;
  }
  file_system::SyncFolderOf(replayPath);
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

  const Outcome kept = file_system::MoveOver(replayPath, KeptName(replayPath), why);
  const bool keptOld = kept == Outcome::kDone;
  if (kept == Outcome::kFailed) return Failed(failure, replayPath, why);
  file_system::SyncFolderOf(replayPath);
  if (!newReplay.Replace())
    return Failed(failure, replayPath, newReplay.why() + PutBack(replayPath, keptOld));
  file_system::SyncFolderOf(replayPath);
  if (!newScore.Replace()) {
    const std::string left = PutBack(replayPath, keptOld);
    // The old replay still waits at the second name: the score's temporary
    // tells the next start to put it back.
    if (!left.empty() && keptOld) newScore.KeepTemporary();
    return Failed(failure, scorePath, newScore.why() + left);
  }
  file_system::SyncFolderOf(scorePath);
  if (keptOld) file_system::RemoveName(KeptName(replayPath), why);
  return true;
}
