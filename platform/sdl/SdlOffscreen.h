#pragma once
// Drawing without a window: SDL's software renderer into a picture in memory. The
// screenshot, the headless render tests and the drawing benchmark use it; its pixels are
// exact, so tests can check colours where the cameras put things.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/DrawStats.h"

namespace eng {

class SdlOffscreen {
 public:
  // A picture of this many pixels; the game's logical view is fitted into it.
  SdlOffscreen(int width, int height, DrawPath path = DrawPath::Auto);
  SdlOffscreen();  // the logical screen's size
  ~SdlOffscreen();
  SdlOffscreen(const SdlOffscreen&) = delete;
  SdlOffscreen& operator=(const SdlOffscreen&) = delete;

  bool ok() const;
  int width() const;
  int height() const;

  // Draws the list through the cameras, as the window does.
  void Render(const DrawList& list);
  const DrawStats& stats() const;
  // The colour at a pixel of the picture, counted from the bottom left, y up (the same
  // as logical screen pixels when the sizes match).
  Color PixelAt(int x, int y) const;
  bool SavePng(const std::string& path) const;
  // Each pixel's colour, rows from the top, 0xAARRGGBB (for comparing pictures).
  std::vector<uint32_t> Pixels() const;

  // The frame's draw list (as last built) into a PNG of the logical screen's size.
  static bool SaveScreenshot(const DrawList& list, const std::string& path);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
