// Every field of the records the state hash covers, each either hashed, in
// the order the hash reads it, or left out with the reason. The checks at the end fail
// the build when a record gains a field that is in neither list.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "player/shot_table.h"
#include "run/field_count.h"
#include "world/chara.h"
#include "world/game_state.h"
#include "world/terrain.h"

// A field the hash never reads; where it lies lets a test change it.
struct LeftOutField {
  const char* name;
  size_t offset, size;
  const char* why;
};

#define MORVANE_LEFT_OUT(Record, field, why) \
  LeftOutField { #field, offsetof(Record, field), sizeof(Record::field), why }

// The run: these words, then the tile grid row by row.
inline constexpr int32_t GameState::*kHashedRunWords[] = {
    &GameState::difficulty,  &GameState::score,        &GameState::extendPoints,
    &GameState::rank,        &GameState::replayFrame,  &GameState::runResult,
    &GameState::gunCooldown, &GameState::gun2Cooldown, &GameState::deathTimer,
    &GameState::startDelay,  &GameState::respawnGrace, &GameState::padBits,
    &GameState::stage,       &GameState::stageExit,    &GameState::stageFrame,
    &GameState::energy,      &GameState::energyOut,    &GameState::clearCounter,
    &GameState::enemyCount,  &GameState::startX,       &GameState::startY,
    &GameState::worldWidth,  &GameState::worldHeight,  &GameState::cameraX,
    &GameState::cameraY};
// Of the pad, only the bits a run reads: a replay widens its byte, the live pad has more.
inline constexpr int32_t kHashedPadBits = 0x3F;
inline constexpr int32_t (GameState::*kHashedTiles)[kMapRows][kMapCols] = &GameState::stageTiles;

inline constexpr const char* kNotARun = "the menu's or the program's, not part of a run";
inline constexpr const char* kSoundHandle = "a loaded sound: what is heard, not what happens";
inline constexpr LeftOutField kRunLeftOut[] = {
    MORVANE_LEFT_OUT(GameState, hiScore, "kept across runs"),
    MORVANE_LEFT_OUT(GameState, reachedStage, "kept across runs"),
    MORVANE_LEFT_OUT(GameState, selectRank, "the menu's; a run reads it once, into rank"),
    MORVANE_LEFT_OUT(GameState, playMode, "a replay hashes as the run it replays"),
    MORVANE_LEFT_OUT(GameState, quitRequested, kNotARun),
    MORVANE_LEFT_OUT(GameState, menuPage, kNotARun),
    MORVANE_LEFT_OUT(GameState, heldFire, kNotARun),
    MORVANE_LEFT_OUT(GameState, heldUp, kNotARun),
    MORVANE_LEFT_OUT(GameState, heldDown, kNotARun),
    MORVANE_LEFT_OUT(GameState, heldLeft, kNotARun),
    MORVANE_LEFT_OUT(GameState, heldRight, kNotARun),
    MORVANE_LEFT_OUT(GameState, currentMusic, "what is heard, not what happens"),
    MORVANE_LEFT_OUT(GameState, lastFrameMs, "the wall clock, which no run may follow"),
    MORVANE_LEFT_OUT(GameState, windowClosing, "the window's; a run reads it as Esc held"),
    MORVANE_LEFT_OUT(GameState, sndHit, kSoundHandle),
    MORVANE_LEFT_OUT(GameState, sndBak1, kSoundHandle),
    MORVANE_LEFT_OUT(GameState, sndTekitama, kSoundHandle),
    MORVANE_LEFT_OUT(GameState, sndJikitama, kSoundHandle),
    MORVANE_LEFT_OUT(GameState, sndBak2, kSoundHandle),
    MORVANE_LEFT_OUT(GameState, sndBak3, kSoundHandle),
    MORVANE_LEFT_OUT(GameState, sndCursol, kSoundHandle),
    MORVANE_LEFT_OUT(GameState, sndShot, kSoundHandle),
    MORVANE_LEFT_OUT(GameState, sndGure, kSoundHandle),
    MORVANE_LEFT_OUT(GameState, sndExt, kSoundHandle),
    MORVANE_LEFT_OUT(GameState, fastForward, "fast forward only skips drawing"),
    MORVANE_LEFT_OUT(GameState, fastForwardPhase, "fast forward only skips drawing"),
};
// The replay buffer (frame/replay.h) is not hashed either: it is the input,
// and the state it makes is.

// A node: first its parent, as that enemy's place in the enemy list (-1 none,
// -2 not an enemy), never as an address; then these words.
inline constexpr CharaNode* CharaNode::*kHashedNodeParent = &CharaNode::parent;
inline constexpr int32_t CharaNode::*kHashedNodeWords[] = {
    &CharaNode::x,     &CharaNode::y,        &CharaNode::vx,         &CharaNode::vy,
    &CharaNode::dirX,  &CharaNode::dirY,     &CharaNode::hitW,       &CharaNode::hitH,
    &CharaNode::layer, &CharaNode::state,    &CharaNode::stateCount, &CharaNode::timer,
    &CharaNode::hp,    &CharaNode::category, &CharaNode::scoreValue, &CharaNode::type,
    &CharaNode::angle, &CharaNode::animTick, &CharaNode::frame,      &CharaNode::cycles,
    &CharaNode::age,   &CharaNode::speed,    &CharaNode::delay,      &CharaNode::work1,
    &CharaNode::work2, &CharaNode::work3};

inline constexpr const char* kLink = "an address: the hash walks the list in its order instead";
// The links are pointers by design: their size is what the record holds.
// NOLINTBEGIN(bugprone-sizeof-expression)
inline constexpr LeftOutField kNodeLeftOut[] = {
    MORVANE_LEFT_OUT(CharaNode, prev, kLink),
    MORVANE_LEFT_OUT(CharaNode, next, kLink),
};
// NOLINTEND(bugprone-sizeof-expression)

// The shot table: every field of kShotFields, entry by entry; none is left out.

// A terrain block: these words.
inline constexpr int32_t ChikeiBlock::*kHashedBlockWords[] = {
    &ChikeiBlock::x,      &ChikeiBlock::y,     &ChikeiBlock::left,
    &ChikeiBlock::top,    &ChikeiBlock::right, &ChikeiBlock::bottom,
    &ChikeiBlock::height, &ChikeiBlock::tag,   &ChikeiBlock::solid};
// NOLINTBEGIN(bugprone-sizeof-expression)
inline constexpr LeftOutField kBlockLeftOut[] = {
    MORVANE_LEFT_OUT(ChikeiBlock, prev, kLink),
    MORVANE_LEFT_OUT(ChikeiBlock, next, kLink),
};
// NOLINTEND(bugprone-sizeof-expression)

#undef MORVANE_LEFT_OUT

namespace state_hash_fields {

template <size_t N>
constexpr size_t Bytes(const LeftOutField (&fields)[N]) {
  size_t bytes = 0;
  for (const LeftOutField& f : fields) bytes += f.size;
  return bytes;
}

template <class Member, size_t N>
constexpr bool NoneTwice(const Member (&members)[N]) {
  for (size_t i = 0; i < N; i++)
    for (size_t j = i + 1; j < N; j++)
      if (members[i] == members[j]) return false;
  return true;
}

template <size_t N>
constexpr bool NoneTwice(const LeftOutField (&fields)[N]) {
  for (size_t i = 0; i < N; i++)
    for (size_t j = i + 1; j < N; j++)
      if (fields[i].offset == fields[j].offset) return false;
  return true;
}

// Whether `bytes` of listed fields fill the record up to its tail padding.
template <class Record>
constexpr bool Fills(size_t bytes) {
  return (bytes + alignof(Record) - 1) / alignof(Record) * alignof(Record) == sizeof(Record);
}

constexpr size_t kWord = sizeof(int32_t);
constexpr size_t kRunBytes =
    std::size(kHashedRunWords) * kWord + sizeof(GameState::stageTiles) + Bytes(kRunLeftOut);
constexpr size_t kNodeFields =
    1 /* parent */ + std::size(kHashedNodeWords) + std::size(kNodeLeftOut);
// The parent link is a pointer by design.
// NOLINTBEGIN(bugprone-sizeof-expression)
constexpr size_t kNodeBytes =
    sizeof(CharaNode::parent) + std::size(kHashedNodeWords) * kWord + Bytes(kNodeLeftOut);
// NOLINTEND(bugprone-sizeof-expression)
constexpr size_t kShotBytes = std::size(kShotFields) * sizeof(ShotTable::x);
constexpr size_t kBlockFields = std::size(kHashedBlockWords) + std::size(kBlockLeftOut);
constexpr size_t kBlockBytes = std::size(kHashedBlockWords) * kWord + Bytes(kBlockLeftOut);

}  // namespace state_hash_fields

static_assert(state_hash_fields::NoneTwice(kHashedRunWords) &&
                  state_hash_fields::NoneTwice(kRunLeftOut) &&
                  state_hash_fields::NoneTwice(kHashedNodeWords) &&
                  state_hash_fields::NoneTwice(kNodeLeftOut) &&
                  state_hash_fields::NoneTwice(kShotFields) &&
                  state_hash_fields::NoneTwice(kHashedBlockWords) &&
                  state_hash_fields::NoneTwice(kBlockLeftOut),
              "a field is listed twice for the state hash");

static_assert(state_hash_fields::kRunBytes == sizeof(GameState),
              "GameState has a field in neither kHashedRunWords nor kRunLeftOut: hash it, or "
              "list it as left out and say why");
// A record with tail padding could take a new field there unseen by sizes, so
// its fields are counted as well.
static_assert(state_hash_fields::kNodeFields == FieldCount<CharaNode>() &&
                  state_hash_fields::Fills<CharaNode>(state_hash_fields::kNodeBytes),
              "CharaNode has a field in neither kHashedNodeWords nor kNodeLeftOut: hash it, or "
              "list it as left out and say why");
static_assert(state_hash_fields::kShotBytes == sizeof(ShotTable),
              "ShotTable has a field missing from kShotFields, which resets and hashes the "
              "table: add it there");
static_assert(state_hash_fields::kBlockFields == FieldCount<ChikeiBlock>() &&
                  state_hash_fields::Fills<ChikeiBlock>(state_hash_fields::kBlockBytes),
              "ChikeiBlock has a field in neither kHashedBlockWords nor kBlockLeftOut: hash it, "
              "or list it as left out and say why");
