#pragma once
// The game's window: resizable, F11 between a window and the desktop's full screen,
// the logical 16:9 view letterboxed inside it. While it is open it draws the frame's
// draw list at the end of the render phase (order 100) and presents it.
#include <memory>
#include <string>

#include "platform/sdl/DrawStats.h"
#include "platform/sdl/LetterboxView.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class SdlDrawer;

struct WindowOptions {
  std::string title = "Burrow Dragon";
  int width = 1280;  // the window's first size; the logical view is always the Screen's
  int height = 720;
  bool fullscreen = false;
};

class SdlWindow {
 public:
  // Null (with a log line saying why) when there is no display or no renderer.
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options = {});
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void ToggleFullscreen();
  bool fullscreen() const { return fullscreen_; }
  // After a resize or a move between screens of different density.
  void UpdateView();
  const LetterboxView& view() const { return view_; }
  // Window coordinates (as mouse events give them) to logical screen pixels.
  Vec2 WindowToLogical(float x, float y) const;
  Vec2 windowSize() const;

  // Draws the render queue's list and shows it (the render hook calls it).
  void Present();
  // Writes the next presented frame, as the window shows it, to a PNG.
  void SaveNextFrame(std::string path) { shotPath_ = std::move(path); }
  const DrawStats& stats() const;

 private:
  SdlWindow() = default;
  void SaveFrame();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlDrawer> drawer_;
  LetterboxView view_;
  bool fullscreen_ = false;
  bool videoStarted_ = false;
  int hook_ = 0;
  std::string shotPath_;
};

}  // namespace eng
