/*
 * Draws a frame into a surface in memory instead of a window. The constructor builds surface,
 * software renderer and drawer in that order and stops at the first failure, so ok() need only
 * test for the drawer, the last of them. Render fills the surface; PixelAt, Pixels and SavePng
 * read it back and so show the last list rendered. SaveScreenshot runs that whole path on a
 * temporary object.
 */
#include "platform/sdl/SdlOffscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/sdl/SdlDrawer.h"

namespace eng {

struct SdlOffscreen::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlDrawer> drawer;
  DrawStats empty;
};

SdlOffscreen::SdlOffscreen() : SdlOffscreen(Screen::width(), Screen::height()) {}

SdlOffscreen::SdlOffscreen(int width, int height, DrawPath path) : impl_(std::make_unique<Impl>()) {
  // A width or height below 1 is raised to 1. The 32-bit ARGB format is what lets PixelAt and
  // Pixels read each pixel as one Uint32.
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (!impl_->surface) {
    Log::Error("offscreen picture ", width, "x", height, " not made: ", SDL_GetError());
    return;
  }
  impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  if (!impl_->renderer) {
    Log::Error("software renderer not made: ", SDL_GetError());
    return;
  }
  impl_->drawer = std::make_unique<SdlDrawer>(impl_->renderer, impl_->surface, path);
}

SdlOffscreen::~SdlOffscreen() {
  // Taken down in reverse order of making: the drawer uses the renderer, which draws into the
  // surface. Left to impl_'s own destructor, the drawer would outlive both.
  impl_->drawer.reset();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
}

bool SdlOffscreen::ok() const { return impl_->drawer != nullptr; }
int SdlOffscreen::width() const { return impl_->surface ? impl_->surface->w : 0; }
int SdlOffscreen::height() const { return impl_->surface ? impl_->surface->h : 0; }

void SdlOffscreen::Render(const DrawList& list) {
  if (!ok()) return;
  // Fitted anew on each call, so a change of the Screen's size between two renders is followed.
  LetterboxView view = LetterboxView::Fit(width(), height(), Screen::width(), Screen::height());
  impl_->drawer->Draw(list, view);
  // SDL may still hold drawing commands in a batch; presenting flushes them into the surface
  // before anyone reads it.
  SDL_RenderPresent(impl_->renderer);
}

const DrawStats& SdlOffscreen::stats() const {
  return impl_->drawer ? impl_->drawer->stats() : impl_->empty;
}

Color SdlOffscreen::PixelAt(int x, int y) const {
  SDL_Surface* s = impl_->surface;
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return Color::clear();
  // The surface stores its top row first while y counts up from the bottom: with a height of 720,
  // y 0 is row 719 and y 719 is row 0.
  int row = s->h - 1 - y;
  SDL_LockSurface(s);
  // The pitch is in bytes and may exceed four times the width, so the offset is added to a byte
  // pointer before the cast.
  Uint32 v = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                              row * s->pitch + x * 4);
  SDL_UnlockSurface(s);
  Uint8 r, g, b, a;
  SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::vector<uint32_t> SdlOffscreen::Pixels() const {
  std::vector<uint32_t> out;
  SDL_Surface* s = impl_->surface;
  if (!s) return out;
  out.reserve(static_cast<size_t>(s->w) * s->h);
  SDL_LockSurface(s);
  for (int row = 0; row < s->h; ++row) {
    auto* line =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + row * s->pitch);
    // Copies w pixels and leaves out any padding at the row's end, so pixel x of a row is at row *
    // w + x in the result.
    out.insert(out.end(), line, line + s->w);
  }
  SDL_UnlockSurface(s);
  return out;
}

bool SdlOffscreen::SavePng(const std::string& path) const {
  if (!impl_->surface) return false;
  std::error_code ec;
  std::filesystem::path p(path);
  // An error in making the folder is not reported here; the PNG write then fails and logs it.
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  if (IMG_SavePNG(impl_->surface, path.c_str()) != 0) {
    Log::Error("screenshot ", path, " not written: ", IMG_GetError());
    return false;
  }
  return true;
}

bool SdlOffscreen::SaveScreenshot(const DrawList& list, const std::string& path) {
  SdlOffscreen shot;
  if (!shot.ok()) return false;
  shot.Render(list);
  if (!shot.SavePng(path)) return false;
  Log::Info("screenshot written to ", path);
  return true;
}

}  // namespace eng
