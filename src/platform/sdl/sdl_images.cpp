// Pictures: BMP loading, cuts that share their source's texture, and the
// drawing calls with the current blend.
#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/draw_calls.h"
#include "platform/sdl/frame_record.h"
#include "platform/sdl/sdl_backend.h"

namespace sdl_backend {
namespace {

// A loaded texture shared by every handle cut from it. serial grows with each sheet made, so it
// differs even when a freed slot is reused, and it is copied into each draw call.
struct Sheet {
  SDL_Texture* texture = nullptr;
  int users = 0;  // live handles cut from it
  uint64_t serial = 0;
};

// A handle's rectangle in its sheet's texture.
struct Image {
  int sheet = -1;  // -1: free slot
  SDL_Rect rect = {0, 0, 0, 0};
};

// Handles are indexes into images, so 0 and negative numbers are never valid.
struct Images {
  std::vector<Sheet> sheets;
  std::vector<Image> images{1};  // slot 0 is never a handle
  Blend blend;
  uint64_t sheetsMade = 0;
};

Images& TheImages() {
  static Images images;
  return images;
}

// Returns null for 0, negative or out-of-range handles and for freed slots.
Image* Find(int handle) {
  Images& s = TheImages();
  if (handle <= 0 || handle >= static_cast<int>(s.images.size()) || s.images[handle].sheet < 0)
    return nullptr;
  return &s.images[handle];
}

// Slots are reused so that a cut made and freed every frame never grows the table.
int NewHandle(int sheet, const SDL_Rect& rect) {
  Images& s = TheImages();
  s.sheets[sheet].users++;
  for (size_t i = 1; i < s.images.size(); i++) {
    if (s.images[i].sheet < 0) {
      s.images[i] = {sheet, rect};
      return static_cast<int>(i);
    }
  }
  s.images.push_back({sheet, rect});
  return static_cast<int>(s.images.size() - 1);
}

// A slot whose texture is null was freed and is reused. The serial still increases, so a reused
// slot never repeats an old serial.
int NewSheet(SDL_Texture* texture) {
  Images& s = TheImages();
  const uint64_t serial = ++s.sheetsMade;
  for (size_t i = 0; i < s.sheets.size(); i++) {
    if (!s.sheets[i].texture) {
      s.sheets[i] = {texture, 0, serial};
      return static_cast<int>(i);
    }
  }
  s.sheets.push_back({texture, 0, serial});
  return static_cast<int>(s.sheets.size() - 1);
}

// The last handle out retires the texture rather than destroying it: calls already recorded this
// frame may still draw it, and it is destroyed after the next flip.
void Release(Image& image) {
  Sheet& sheet = TheImages().sheets[image.sheet];
  if (--sheet.users == 0) {
    RetireTexture(sheet.texture);
    sheet.texture = nullptr;
  }
  image = Image();
}

}  // namespace

// Retired textures go first, then live ones. Resetting the tables also resets the blend.
void FreeAllImages() {
  DestroyRetiredTextures();
  Images& s = TheImages();
  for (Sheet& sheet : s.sheets)
    if (sheet.texture) SDL_DestroyTexture(sheet.texture);
  s = Images();
}

}  // namespace sdl_backend

// Returns -1 if the file cannot be loaded, else a handle of at least 1 covering the whole picture.
int LoadImage(const char* path) {
  SDL_Texture* texture = sdl_backend::LoadKeyedTexture(sdl_backend::TheVideo().renderer, path);
  if (!texture) return -1;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  return sdl_backend::NewHandle(sdl_backend::NewSheet(texture), {0, 0, w, h});
}

// Cell i sits at column i % columns and row i / columns. With 4 columns, cell 6 is at (2 *
// cellWidth, 1 * cellHeight). If count exceeds columns * rows, or loading fails, every entry
// becomes -1. A cell outside the picture gets -1 from CutImage.
int LoadImageGrid(const char* path, int count, int columns, int rows, int cellWidth, int cellHeight,
                  int* handles) {
  if (!handles) return -1;
  const int whole = count <= columns * rows ? LoadImage(path) : -1;
  if (whole <= 0) {
    for (int i = 0; i < count; i++) handles[i] = -1;
    return -1;
  }
  for (int i = 0; i < count; i++)
    handles[i] = CutImage((i % columns) * cellWidth, (i / columns) * cellHeight, cellWidth,
                          cellHeight, whole);
  // The grid keeps its cells, not the whole picture.
  FreeImage(whole, 0);
  return 0;
}

// Coordinates are relative to the source's rectangle and must fit inside it. Cutting (8, 8, 16,
// 16) from a source at (32, 0) sized 32 x 32 gives sheet rectangle (40, 8, 16, 16).
int CutImage(int x, int y, int width, int height, int source) {
  const sdl_backend::Image* src = sdl_backend::Find(source);
  if (!src || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > src->rect.w ||
      y + height > src->rect.h)
    return -1;
  const SDL_Rect rect = {src->rect.x + x, src->rect.y + y, width, height};
  return sdl_backend::NewHandle(src->sheet, rect);
}

int FreeImage(int handle, int) {
  sdl_backend::Image* image = sdl_backend::Find(handle);
  if (!image) return -1;
  sdl_backend::Release(*image);
  return 0;
}

// Only records the call; the flip draws it. The current blend is copied in now, and a non-positive
// scale succeeds without recording anything.
int DrawImageRotated(int centreX, int centreY, double scale, double angle, int handle, int, int) {
  const sdl_backend::Images& s = sdl_backend::TheImages();
  const sdl_backend::Image* image = sdl_backend::Find(handle);
  if (!image || !sdl_backend::TheVideo().renderer) return -1;
  if (scale <= 0) return 0;
  const sdl_backend::Sheet& sheet = s.sheets[image->sheet];
  sdl_backend::DrawCall call =
      sdl_backend::ImageCall(image->rect, centreX, centreY, scale, angle, s.blend);
  call.sheet = sheet.serial;
  call.texture = sheet.texture;
  sdl_backend::RecordDraw(call);
  return 0;
}

int DrawPixel(int x, int y, unsigned colour) {
  if (!sdl_backend::TheVideo().renderer) return -1;
  sdl_backend::RecordDraw(sdl_backend::PixelCall(x, y, colour));
  return 0;
}

int DimScreen(int keep) {
  if (!sdl_backend::TheVideo().renderer) return -1;
  sdl_backend::RecordDraw(sdl_backend::DimCall(keep));
  return 0;
}

// Affects only draws recorded after this call.
int SetBlend(int mode, int parameter) {
  sdl_backend::TheImages().blend = sdl_backend::BlendOf(mode, parameter);
  return 0;
}
