/*
 * A recording backend that answers the platform calls with no window, sound or real clock,
 * together with the headless functions tests use to drive and inspect it. All state lives in one
 * State reached through S(), so Reset gives a fresh backend by replacing it whole. Drawing calls
 * are appended to pending and passed to the draw hook, and FlipScreen moves that list to shown.
 * When rastering is on, the same calls also paint a 640x480 back buffer, which is copied to front
 * on each flip. The clock moves only when NowMs is read, a sleep is called, or a test sets or
 * advances it.
 */
#include "platform/headless/headless.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/common/bindings.h"
#include "platform/headless/headless_folders.h"
#include "platform/platform.h"

namespace headless {
namespace {

// One handle's view of a loaded picture: a rectangle (x, y, w, h) inside the shared bitmap, so a
// cut copies no pixels.
struct Image {
  bool live = false;
  std::shared_ptr<Bitmap> pixels;  // shared by every cut of one load
  int x = 0, y = 0, w = 0, h = 0;
  std::string path;
};

struct Sound {
  bool live = false;
  std::string path;
  int voices = 0;
  int volume = 10000;
};

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;

struct State {
  std::vector<Image> images{1};  // slot 0 is never a handle
  std::vector<Sound> sounds{1};
  int pad = 0;
  bool keys[256] = {};
  // When set, ReadPad also turns held keys into pad bits through the bindings in use.
  bool keysDrivePad = false;
  bool buttons[kButtonCount] = {};
  bool padStart = false;
  int musicLevel = kFullVolume, effectsLevel = kFullVolume;
  bool soundHeld = false;
  bool effectsMuted = false;
  long soundHolds = 0;  // times the sound was held
  bool closing = false;
  bool focus = true;
  bool windowed = false;
  std::function<void(long)> flipHook;
  std::function<void(const DrawCall&)> drawHook;
  int clock = 0;
  // NowMs returns clock and then adds msPerRead, so repeated reads see time move even when nothing
  // sleeps.
  int msPerRead = 1;
  long reads = 0;
  long sleeps = 0;
  std::vector<DrawCall> pending, shown;
  long flips = 0;
  long frameEnds[2] = {0, 0};  // unshown, shown
  int blendMode = 0, blendParam = 100;
  bool raster = false;
  Bitmap back, front;
  std::vector<SoundCall> soundLog;
  std::vector<std::string> musicLog;
  std::string title;
  bool initialised = false;
  std::string initError, icon;
  bool initFails = false;
};

State& S() {
  static State state;
  return state;
}

// Null for 0, for negatives, for numbers out of range and for freed slots; every image call checks
// this first.
Image* Img(int handle) {
  State& s = S();
  if (handle <= 0 || handle >= static_cast<int>(s.images.size()) || !s.images[handle].live)
    return nullptr;
  return &s.images[handle];
}

// Reuses the lowest freed slot before growing the vector, so a freed handle number can come back
// for a new image.
int NewImage(const Image& image) {
  State& s = S();
  for (size_t i = 1; i < s.images.size(); i++) {
    if (!s.images[i].live) {
      s.images[i] = image;
      return static_cast<int>(i);
    }
  }
  s.images.push_back(image);
  return static_cast<int>(s.images.size() - 1);
}

void Record(const DrawCall& call) {
  State& s = S();
  s.pending.push_back(call);
  if (s.drawHook) s.drawHook(call);
}

// Allocates both screens on first need, detected by the back buffer's width still being 0; later
// calls keep their pixels.
void EnsureBuffers() {
  State& s = S();
  if (s.back.width != kScreenW) {
    s.back.width = s.front.width = kScreenW;
    s.back.height = s.front.height = kScreenH;
    s.back.pixels.assign(kScreenW * kScreenH, 0);
    s.front.pixels.assign(kScreenW * kScreenH, 0);
  }
}

void Plot(int x, int y, uint32_t colour, bool blended) {
  State& s = S();
  if (x < 0 || y < 0 || x >= kScreenW || y >= kScreenH) return;
  uint32_t& dst = s.back.at(x, y);
  // Blend mode 2 adds the colour, scaled by blendParam / 255, to each channel and caps the result
  // at 255. A channel of 200 plus 100 at parameter 128 gives 200 + 50 = 250; at parameter 255 it
  // gives 300, held to 255. Any other mode, or an unblended call, overwrites the pixel.
  if (blended && s.blendMode == 2) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      int v = ((dst >> shift) & 0xFF) + ((colour >> shift) & 0xFF) * s.blendParam / 255;
      out |= static_cast<uint32_t>(v > 255 ? 255 : v) << shift;
    }
    dst = out;
  } else {
    dst = colour;
  }
}

void Raster(const Image& img, int cx, int cy, double scale, double angle) {
  if (scale <= 0) return;
  const double c = std::cos(angle), sn = std::sin(angle);
  const double hw = img.w * scale / 2, hh = img.h * scale / 2;
  // The scan covers a square around the centre that reaches half the scaled diagonal plus one
  // pixel, enough for any angle. A 32x16 image at scale 2 reaches sqrt(32² + 16²) + 1 ≈ 36.8.
  const double reach = std::sqrt(hw * hw + hh * hh) + 1;
  const int x0 = static_cast<int>(std::floor(cx - reach)),
            x1 = static_cast<int>(std::ceil(cx + reach));
  const int y0 = static_cast<int>(std::floor(cy - reach)),
            y1 = static_cast<int>(std::ceil(cy + reach));
  for (int y = y0; y <= y1; y++) {
    for (int x = x0; x <= x1; x++) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      // Inverse of a clockwise turn on a y-down screen.
      const double u = (dx * c + dy * sn) / scale + img.w / 2.0;
      const double v = (-dx * sn + dy * c) / scale + img.h / 2.0;
      // Each screen pixel's centre is mapped back into the image and sampled by truncation; points
      // that land outside the image are skipped.
      if (u < 0 || v < 0 || u >= img.w || v >= img.h) continue;
      const uint32_t colour =
          img.pixels->at(img.x + static_cast<int>(u), img.y + static_cast<int>(v));
      // Colour 0 is left undrawn and so acts as transparency; every drawn pixel goes through the
      // blend.
      if (colour == 0) continue;
      Plot(x, y, colour, true);
    }
  }
}

}  // namespace

// Replaces the whole State, so handles, logs, hooks, the clock and the buffers all start over;
// folders and the default bindings are restored as well.
void Reset() {
  S() = State();
  ResetFolders();
  UseBindings(DefaultBindings());
}
void SetPad(int bits) { S().pad = bits; }
void SetKey(int scanCode, bool down) {
  if (scanCode >= 0 && scanCode < 256) S().keys[scanCode] = down;
}
void KeysDrivePad(bool on) { S().keysDrivePad = on; }
void SetButton(int button, bool down) {
  if (button >= 0 && button < kButtonCount) S().buttons[button] = down;
}
void SetPadStart(bool down) { S().padStart = down; }
void SetWindowClosing(bool closing) { S().closing = closing; }
void SetFocus(bool focus) { S().focus = focus; }
bool Windowed() { return S().windowed; }
void OnFlip(std::function<void(long)> hook) { S().flipHook = std::move(hook); }
void OnDraw(std::function<void(const DrawCall&)> hook) { S().drawHook = std::move(hook); }
void SetClock(int ms, int msPerRead) {
  S().clock = ms;
  S().msPerRead = msPerRead;
}
void AdvanceClock(int ms) { S().clock += ms; }
int Clock() { return S().clock; }
long NowMsReads() { return S().reads; }
long SleepCalls() { return S().sleeps; }
const std::vector<DrawCall>& PendingDraws() { return S().pending; }
const std::vector<DrawCall>& ShownFrame() { return S().shown; }
long FlipCount() { return S().flips; }
long FrameEnds(bool shown) { return S().frameEnds[shown ? 1 : 0]; }
void EnableRaster(bool on) {
  S().raster = on;
  if (on) EnsureBuffers();
}
const Bitmap& BackBuffer() {
  EnsureBuffers();
  return S().back;
}
const Bitmap& ShownScreen() {
  EnsureBuffers();
  return S().front;
}
bool ImageValid(int handle) { return Img(handle) != nullptr; }
bool ImageRect(int handle, int& x, int& y, int& w, int& h) {
  const Image* img = Img(handle);
  if (!img) return false;
  x = img->x;
  y = img->y;
  w = img->w;
  h = img->h;
  return true;
}
std::string ImagePath(int handle) {
  const Image* img = Img(handle);
  return img ? img->path : std::string();
}
int LiveImageCount() {
  int n = 0;
  for (const Image& img : S().images) n += img.live ? 1 : 0;
  return n;
}
const std::vector<SoundCall>& SoundLog() { return S().soundLog; }
void ClearSoundLog() { S().soundLog.clear(); }
static const Sound* Snd(int handle) {
  State& s = S();
  if (handle <= 0 || handle >= static_cast<int>(s.sounds.size()) || !s.sounds[handle].live)
    return nullptr;
  return &s.sounds[handle];
}
bool SoundValid(int handle) { return Snd(handle) != nullptr; }
std::string SoundPath(int handle) { return Snd(handle) ? Snd(handle)->path : std::string(); }
int SoundVolume(int handle) { return Snd(handle) ? Snd(handle)->volume : -1; }
int SoundVoices(int handle) { return Snd(handle) ? Snd(handle)->voices : 0; }
const std::vector<std::string>& MusicLog() { return S().musicLog; }
int MusicLevel() { return S().musicLevel; }
bool SoundHeld() { return S().soundHeld; }
long SoundHolds() { return S().soundHolds; }
int EffectsLevel() { return S().effectsLevel; }
void ClearMusicLog() { S().musicLog.clear(); }
std::string WindowTitle() { return S().title; }
bool Initialised() { return S().initialised; }
// A null reason makes PlatformInit succeed again. Any other reason makes it return -1, and
// PlatformError then reports that reason.
void FailInit(const char* reason) {
  S().initFails = reason != nullptr;
  S().initError = reason ? reason : "";
}
std::string WindowIcon() { return S().icon; }

}  // namespace headless

using headless::S;

int SetWindowTitle(const char* text) {
  S().title = text ? text : "";
  return 0;
}
void SetWindowed(int windowed) { S().windowed = windowed != 0; }
int PlatformInit() {
  if (S().initFails) return -1;
  S().initialised = true;
  return 0;
}
const char* PlatformError() { return S().initError.c_str(); }
int SetWindowIcon(const char* path) {
  S().icon = path ? path : "";
  return 0;
}
int SetScreenMode(int, int, int, int) { return 0; }
int PlatformEnd() {
  S().initialised = false;
  return 0;
}
int PumpMessages() { return S().closing ? -1 : 0; }
int WindowHasFocus() { return S().focus ? 1 : 0; }
// After SetClock(100, 2), three reads return 100, 102 and 104 and leave the clock at 106.
int NowMs() {
  headless::State& s = S();
  s.reads++;
  const int now = s.clock;
  s.clock += s.msPerRead;
  return now;
}
// Every call counts as a sleep, but only a positive wait moves the clock.
void SleepMs(int ms) {
  S().sleeps++;
  if (ms > 0) S().clock += ms;
}
// Moves the clock to the deadline only when the deadline is ahead, never back.
void SleepUntilMs(int deadlineMs) {
  S().sleeps++;
  if (deadlineMs - S().clock > 0) S().clock = deadlineMs;
}
int IsKeyDown(int scanCode) {
  return scanCode >= 0 && scanCode < 256 && S().keys[scanCode] ? 1 : 0;
}
// Every device but 0x1001 reads as 0. That one combines the bits set by SetPad, the held buttons
// under the bindings in use, and, when KeysDrivePad is on, each held key that ActiveKeyBits lists.
int ReadPad(int device) {
  if (device != 0x1001) return 0;
  int bits = S().pad | platform_common::PadBitsFromButtons(BindingsInUse(), S().buttons);
  if (!S().keysDrivePad) return bits;
  platform_common::KeyBit active[platform_common::kMaxKeyBits];
  const int n = platform_common::ActiveKeyBits(BindingsInUse(), active);
  for (int i = 0; i < n; i++)
    if (IsKeyDown(active[i].code)) bits |= active[i].bit;
  return bits;
}
// Pause answers to its bound key or to the pad start flag that SetPadStart sets.
int PauseKeyDown() { return IsKeyDown(BindingsInUse().keys[kActionPause]) || S().padStart ? 1 : 0; }
int FastForwardKeyDown() { return IsKeyDown(BindingsInUse().keys[kActionFastForward]); }
int SetDrawTarget(int) { return 0; }
int ClearScreen() {
  headless::State& s = S();
  headless::Record({headless::Op::Clear, 0, 0, 0, 0, 0, 0, 0, 0});
  if (s.raster) std::fill(s.back.pixels.begin(), s.back.pixels.end(), 0);
  return 0;
}
// The Flip marker closes the frame's list, which then becomes shown while the old shown list is
// dropped. flips is counted before the hook runs, so the first flip passes it 1.
int FlipScreen() {
  headless::State& s = S();
  s.pending.push_back({headless::Op::Flip, 0, 0, 0, 0, 0, 0, 0, 0});
  s.shown.swap(s.pending);
  s.pending.clear();
  if (s.raster) s.front = s.back;
  s.flips++;
  if (s.flipHook) s.flipHook(s.flips);
  return 0;
}

int LoadImage(const char* path) {
  auto bitmap = std::make_shared<Bitmap>();
  if (!path || !ReadBmp(path, *bitmap)) return -1;
  headless::Image img;
  img.live = true;
  img.pixels = bitmap;
  img.w = bitmap->width;
  img.h = bitmap->height;
  img.path = path;
  return headless::NewImage(img);
}

int LoadImageGrid(const char* path, int count, int columns, int rows, int cellWidth, int cellHeight,
                  int* handles) {
  const int whole = LoadImage(path);
  // A failed load, or more cells than the grid holds, sets every handle to -1; a picture that did
  // load is freed first.
  if (whole <= 0 || count > columns * rows) {
    if (whole > 0) FreeImage(whole, 0);
    for (int i = 0; i < count; i++) handles[i] = -1;
    return -1;
  }
  // Cells run left to right, then down: with 4 columns, cell 5 is at column 1, row 1. A cell
  // outside the picture gets -1 from CutImage, yet the grid still returns 0. The whole picture's
  // slot is then marked dead, which frees its number while the cuts keep the shared pixels.
  for (int i = 0; i < count; i++)
    handles[i] = CutImage((i % columns) * cellWidth, (i / columns) * cellHeight, cellWidth,
                          cellHeight, whole);
  // The grid keeps its cells, not the whole picture.
  headless::Img(whole)->live = false;
  return 0;
}

// x and y are relative to the source's own rectangle, so cutting a cut offsets from that cut, and
// the new rectangle must fit inside it.
int CutImage(int x, int y, int width, int height, int source) {
  const headless::Image* src = headless::Img(source);
  if (!src || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > src->w ||
      y + height > src->h)
    return -1;
  headless::Image img = *src;
  img.x = src->x + x;
  img.y = src->y + y;
  img.w = width;
  img.h = height;
  return headless::NewImage(img);
}

// Clearing the slot drops its share of the bitmap; the pixels go only when the last cut sharing
// them is freed.
int FreeImage(int handle, int) {
  headless::Image* img = headless::Img(handle);
  if (!img) return -1;
  *img = headless::Image();
  return 0;
}

int DrawImageRotated(int centreX, int centreY, double scale, double angle, int handle, int, int) {
  headless::State& s = S();
  const headless::Image* img = headless::Img(handle);
  if (!img) return -1;
  headless::Record(
      {headless::Op::Image, handle, centreX, centreY, scale, angle, 0, s.blendMode, s.blendParam});
  if (s.raster) headless::Raster(*img, centreX, centreY, scale, angle);
  return 0;
}

// The top byte is masked off, and the pixel is written unblended whatever SetBlend chose.
int DrawPixel(int x, int y, unsigned colour) {
  headless::State& s = S();
  headless::Record({headless::Op::Pixel, 0, x, y, 0, 0, colour, s.blendMode, s.blendParam});
  if (s.raster) headless::Plot(x, y, colour & 0xFFFFFF, false);
  return 0;
}

// Scales each channel by keep / 255: a channel of 200 at keep 128 becomes 100. The call is
// recorded even without rastering.
int DimScreen(int keep) {
  headless::State& s = S();
  headless::Record({headless::Op::Dim, 0, 0, 0, 0, 0, 0, 0, keep});
  if (!s.raster) return 0;
  for (uint32_t& px : s.back.pixels) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8)
      out |= (((px >> shift) & 0xFF) * keep / 255) << shift;
    px = out;
  }
  return 0;
}

int SetBlend(int mode, int parameter) {
  headless::State& s = S();
  s.blendMode = mode;
  s.blendParam = parameter;
  headless::Record({headless::Op::Blend, 0, 0, 0, 0, 0, 0, mode, parameter});
  return 0;
}

// Slots are only marked dead. LoadSound always appends, so sound handles, unlike image handles,
// are never reused.
int FreeAllSounds(int) {
  headless::State& s = S();
  for (auto& snd : s.sounds) snd.live = false;
  return 0;
}

int LoadSound(const char* path, int voices) {
  std::FILE* f = path ? std::fopen(path, "rb") : nullptr;
  if (!f) return -1;
  std::fclose(f);
  headless::State& s = S();
  s.sounds.push_back({true, path, voices, 10000});
  return static_cast<int>(s.sounds.size() - 1);
}

int SetSoundVolume(int volume, int handle) {
  headless::State& s = S();
  if (!headless::SoundValid(handle)) return -1;
  s.sounds[handle].volume = volume;
  return 0;
}

// A silenced play still returns success but leaves no log entry; a logged play records the flip
// count at that moment.
int PlaySound(int handle, int, int) {
  if (!headless::SoundValid(handle)) return -1;
  if (S().effectsLevel == 0 || S().effectsMuted) return 0;
  S().soundLog.push_back({handle, S().flips});
  return 0;
}

// soundHolds counts only changes from free to held, so holding twice in a row counts once.
void HoldSound(int held) {
  if (held && !S().soundHeld) S().soundHolds++;
  S().soundHeld = held != 0;
}
void MuteEffects(int muted) { S().effectsMuted = muted != 0; }
void FrameEnded(int shown) { S().frameEnds[shown ? 1 : 0]++; }

int PlayMusic(const char* path, int mode) {
  S().musicLog.push_back(std::string("play ") + (path ? path : "") + " " + std::to_string(mode));
  return 0;
}

void SetMusicVolume(int level) { S().musicLevel = level; }
void SetEffectsVolume(int level) { S().effectsLevel = level; }

void SeekMusic(int ms) { S().musicLog.push_back("seek " + std::to_string(ms)); }

int StopMusic() {
  S().musicLog.push_back("stop");
  return 0;
}

int SelectMidiMode(int mode) {
  S().musicLog.push_back("midi " + std::to_string(mode));
  return 0;
}
