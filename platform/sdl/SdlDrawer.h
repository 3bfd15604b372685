#pragma once
// Draws the frame's sorted draw list on an SDL renderer: the world through each camera
// in depth order (its culling mask, its viewport, its clear), the interface's
// screen-space commands with the interface camera (or last), all inside the letterboxed
// game area. Triangles go through SDL_RenderGeometry in batches; text through the cache.
#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/DrawStats.h"
#include "platform/sdl/LetterboxView.h"

namespace eng {

class SdlTextCache;

class SdlDrawer {
 public:
  using Stats = DrawStats;

  explicit SdlDrawer(SDL_Renderer* renderer);
  ~SdlDrawer();
  SdlDrawer(const SdlDrawer&) = delete;
  SdlDrawer& operator=(const SdlDrawer&) = delete;

  void Draw(const DrawList& list, const LetterboxView& view);
  const Stats& stats() const { return stats_; }

 private:
  // Logical or world x/y to output pixels: out = p * scale + offset.
  struct Mapping {
    float ax, bx, ay, by;
    SDL_FPoint Apply(Vec2 p) const { return {p.x * ax + bx, p.y * ay + by}; }
  };
  void DrawPass(const DrawList& list, DrawSpace space, const Camera* camera, const Mapping& m);
  void AddTriangles(const DrawCommand& c, const Mapping& m);
  void DrawText(const DrawCommand& c, const Mapping& m);
  void Flush();
  SDL_Rect OutputRect(const RenderBounds& logical, const LetterboxView& view) const;

  SDL_Renderer* renderer_;
  std::unique_ptr<SdlTextCache> text_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  bool batchOpaque_ = true;
  Stats stats_;
};

}  // namespace eng
