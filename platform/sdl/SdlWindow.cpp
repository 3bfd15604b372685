#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SdlDrawer.h"

namespace eng {
namespace {

// Without a runtime folder no Wayland display can be reached, yet trying one makes the
// Wayland library print an "error:" line of its own; SDL is told to try the others only.
void SkipWaylandWithoutItsRuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const char* display = std::getenv("WAYLAND_DISPLAY");
  if ((runtime && *runtime) || (display && *display == '/') || std::getenv("SDL_VIDEODRIVER")) {
    return;
  }
  std::string others;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string d = SDL_GetVideoDriver(i);
    if (d != "wayland") others += (others.empty() ? "" : ",") + d;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& o) {
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  SkipWaylandWithoutItsRuntimeFolder();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Warning("window: no display (", SDL_GetError(), ")");
    return nullptr;
  }
  w->videoStarted_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string name = driver ? driver : "";
  if (name == "dummy" || name == "offscreen") {
    // SDL falls back to drivers whose windows nobody can see; that is the headless case.
    Log::Warning("window: only the '", name,
                 "' video driver is there, no display to show a window on");
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                o.width, o.height, flags);
  if (!w->window_) {
    Log::Warning("window: not opened (", SDL_GetError(), ")");
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, 320, 180);
  w->fullscreen_ = o.fullscreen;
  // SDL's software renderer shows its picture through the window's framebuffer, which
  // SDL would otherwise put on an OpenGL texture: with no graphics card that is OpenGL
  // done on the processor as well, costing more than the whole frame's drawing. The
  // system's own framebuffer (shared memory on X11) shows it far more cheaply. An
  // SDL_FRAMEBUFFER_ACCELERATION set in the environment still decides.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Frames are paced by the game's own clock, so no vertical sync is asked for.
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
  // OpenGL emulated on the processor draws our frame dearer than SDL's software renderer
  // into the window's picture does; unless a renderer was asked for by name, that one.
  if (w->renderer_ && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) &&
      SdlDrawer::IsOpenGlOnTheProcessor(w->renderer_)) {
    SDL_DestroyRenderer(w->renderer_);
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!w->renderer_) {
    Log::Warning("window: no renderer (", SDL_GetError(), ")");
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
    Log::Info("window: ", name, " video, ", info.name, " renderer");
  }
  w->drawer_ = std::make_unique<SdlDrawer>(w->renderer_);
  w->drawer_->SpreadRasterising(true);
  if (w->drawer_->composites()) Log::Info("window: the frame is composited in memory");
  w->UpdateView();
  SdlWindow* raw = w.get();
  w->hook_ = Engine::Get().AddHook(Phase::Render, 100, [raw] { raw->Present(); });
  return w;
}

SdlWindow::~SdlWindow() {
  if (hook_ && Engine::Exists()) Engine::Get().RemoveHook(hook_);
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning("window: full screen not switched (", SDL_GetError(), ")");
    fullscreen_ = !fullscreen_;
  }
  UpdateView();
}

void SdlWindow::UpdateView() {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // Some drivers only refit the renderer on a resize event that a switch to full screen
  // may never send (X without a window manager); resetting the viewport makes it refit.
  SDL_RenderSetViewport(renderer_, nullptr);
  // The game always sees its logical view, whatever the window's size.
  Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  view_ = LetterboxView::Fit(ow, oh, Screen::width(), Screen::height());
}

Vec2 SdlWindow::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::WindowToLogical(float x, float y) const {
  // Mouse coordinates are in window points; on dense screens the output has more pixels.
  Vec2 ws = windowSize();
  float kx = ws.x > 0 ? static_cast<float>(view_.outputWidth) / ws.x : 1;
  float ky = ws.y > 0 ? static_cast<float>(view_.outputHeight) / ws.y : 1;
  return view_.ToLogicalClamped({x * kx, y * ky});
}

void SdlWindow::Present() {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  if (ow != view_.outputWidth || oh != view_.outputHeight) UpdateView();
  drawer_->Draw(RenderQueue::Get().list(), view_);
  if (!shotPath_.empty()) SaveFrame();
  SDL_RenderPresent(renderer_);
}

void SdlWindow::SaveFrame() {
  std::string path = std::move(shotPath_);
  shotPath_.clear();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, view_.outputWidth, view_.outputHeight, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    Log::Error("screenshot ", path, " not taken: ", SDL_GetError());
    return;
  }
  // Read before presenting: afterwards the back buffer's contents are undefined.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) !=
      0) {
    Log::Error("screenshot ", path, " not taken: ", SDL_GetError());
  } else if (IMG_SavePNG(s, path.c_str()) != 0) {
    Log::Error("screenshot ", path, " not written: ", IMG_GetError());
  } else {
    Log::Info("screenshot written to ", path);
  }
  SDL_FreeSurface(s);
}

const DrawStats& SdlWindow::stats() const { return drawer_->stats(); }

}  // namespace eng
