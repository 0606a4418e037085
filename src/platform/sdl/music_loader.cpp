/*
 * Loads music on one worker thread, which the first request starts. Requests and the worker meet
 * under one mutex: a request waits in a single slot, the worker copies it out, loads with the lock
 * released and files the result in a list that TakeLoadedMusic drains oldest first.
 * StopMusicLoader ends the thread and frees untaken results; a later request starts it again.
 */
#include "platform/sdl/music_loader.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace sdl_backend {
namespace {

struct Loader {
  std::mutex lock;
  std::condition_variable wake;
  std::thread worker;
  bool quit = false;
  bool hasNext = false;
  MusicRequest next;
  bool loading = false;
  MusicRequest current;
  std::vector<std::pair<MusicRequest, Mix_Music*>> done;
};

Loader& TheLoader() {
  static Loader loader;
  return loader;
}

void Work() {
  // The frames being drawn meanwhile come first.
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
  Loader& l = TheLoader();
  std::unique_lock<std::mutex> hold(l.lock);
  for (;;) {
    // Waking on quit as well lets StopMusicLoader end the thread with nothing queued.
    l.wake.wait(hold, [&l] { return l.quit || l.hasNext; });
    if (l.quit) return;
    const MusicRequest request = l.next;
    l.current = request;
    l.hasNext = false;
    l.loading = true;
    // Unlocked while loading, so requests can queue and results be taken meanwhile.
    hold.unlock();
    // Only this thread names sound fonts, so every load reads its own.
    Mix_SetSoundFonts(request.soundFonts.empty() ? nullptr : request.soundFonts.c_str());
    Mix_Music* music = Mix_LoadMUS(request.path.c_str());
    hold.lock();
    l.loading = false;
    l.done.emplace_back(request, music);
  }
}

}  // namespace

void RequestMusic(const MusicRequest& request) {
  Loader& l = TheLoader();
  std::lock_guard<std::mutex> hold(l.lock);
  // A joined or never-started thread is not joinable, so this restarts after StopMusicLoader.
  if (!l.worker.joinable()) {
    l.quit = false;
    l.worker = std::thread(Work);
  }
  if ((l.loading && l.current == request) || (l.hasNext && l.next == request)) return;
  for (const auto& piece : l.done)
    if (piece.first == request) return;
  l.next = request;
  l.hasNext = true;
  l.wake.notify_one();
}

bool TakeLoadedMusic(MusicRequest& request, Mix_Music*& music) {
  Loader& l = TheLoader();
  std::lock_guard<std::mutex> hold(l.lock);
  if (l.done.empty()) return false;
  request = l.done.front().first;
  music = l.done.front().second;
  l.done.erase(l.done.begin());
  return true;
}

void StopMusicLoader() {
  Loader& l = TheLoader();
  {
    std::lock_guard<std::mutex> hold(l.lock);
    l.quit = true;
    l.hasNext = false;
  }
  l.wake.notify_one();
  if (l.worker.joinable()) l.worker.join();
  for (auto& piece : l.done)
    if (piece.second) Mix_FreeMusic(piece.second);
  l.done.clear();
  l.quit = false;
}

}  // namespace sdl_backend
