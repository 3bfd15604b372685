#pragma once
// Draws the frame's sorted draw list on an SDL renderer: the world through each camera
// in depth order (its culling mask, its viewport, its clear), the interface's
// screen-space commands with the interface camera (or last), all inside the letterboxed
// game area. Vector art comes from the art atlas (rasterised once at the scale it is
// drawn at), particles from the dot atlas; triangles (lines, trails, meshes) stay
// geometry, text comes from the text cache.
//
// Two ways to the same picture: with a graphics card the atlases are textures and every
// sprite is a textured quad per colour layer through SDL_RenderGeometry; with SDL's
// software renderer the frame is composited in memory (art and dots with pixman,
// triangles by our own filler, text by SDL into the same memory): straight into the
// window's picture when SDL's renderer draws there, else into a frame of our own shown
// as one streaming texture.
#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/render/ArtAtlas.h"
#include "platform/render/Camera.h"
#include "platform/render/DotAtlas.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameCompositor.h"
#include "platform/sdl/DrawStats.h"
#include "platform/sdl/LetterboxView.h"

namespace eng {

class SdlTextCache;

class SdlDrawer {
 public:
  using Stats = DrawStats;
  using Path = DrawPath;

  // `target`, when given, is the picture `renderer` (a software renderer) draws into: the
  // composited frame is made there directly. Auto composites on SDL's software renderer.
  explicit SdlDrawer(SDL_Renderer* renderer, SDL_Surface* target = nullptr, Path path = Path::Auto);
  ~SdlDrawer();
  SdlDrawer(const SdlDrawer&) = delete;
  SdlDrawer& operator=(const SdlDrawer&) = delete;

  // OpenGL done on the processor (Mesa's llvmpipe, softpipe): every textured quad is
  // shaded there, colour layer over colour layer, which costs several times what
  // compositing the frame in memory does; Auto composites on it too.
  static bool IsOpenGlOnTheProcessor(SDL_Renderer* renderer);

  void Draw(const DrawList& list, const LetterboxView& view);
  const Stats& stats() const { return stats_; }
  bool composites() const { return composite_; }
  // A window spreads rasterising art again at a new scale over a few frames, drawing
  // the nearest scale held meanwhile, so that a zoom keeps the frame rate; pictures
  // taken off screen rasterise everything in the frame they are taken.
  void SpreadRasterising(bool on) { spreadRasterising_ = on; }
  const ArtAtlas& atlas() const { return atlas_; }

 private:
  using Mapping = PixelMap;
  bool BeginComposite();
  void EndComposite();
  void SetClip(const SDL_Rect* clip);
  void DrawPass(const DrawList& list, DrawSpace space, const Camera* camera, const Mapping& m);
  void PlaceArt(const DrawList& list, DrawSpace space, const Camera* camera, const Mapping& m);
  void AddTriangles(const DrawCommand& c, const Mapping& m);
  void AddArtQuads(const DrawCommand& c, const ArtAtlas::Placement& p);
  void AddDotQuads(const DrawCommand& c, const Mapping& m);
  void Quad(SDL_Texture* texture, const SDL_FPoint corners[4], const SDL_FPoint uv[4], Color color);
  void Batch(SDL_Texture* texture, bool opaque, size_t indices);
  void DrawText(const DrawCommand& c, const Mapping& m);
  void Flush();
  // Before pixman writes the frame, what SDL was asked to draw must be in it.
  void SdlDone();
  SDL_Texture* ArtPage(int page);
  SDL_Texture* DotPage();
  SDL_Rect OutputRect(const RenderBounds& logical, const LetterboxView& view) const;

  SDL_Renderer* renderer_;  // shows the frame
  SDL_Renderer* draw_;      // draws it (ours, over the composited frame, when compositing)
  SDL_Surface* target_;
  SDL_Window* window_ = nullptr;  // whose picture a software renderer draws into
  bool composite_ = false;
  bool spreadRasterising_ = false;
  // Compositing into a frame of our own, shown as one streaming texture.
  SDL_Surface* frame_ = nullptr;
  SDL_Renderer* frameRenderer_ = nullptr;
  SDL_Texture* stream_ = nullptr;
  SDL_Surface* composing_ = nullptr;  // the frame being composited
  bool sdlPending_ = false;

  ArtAtlas atlas_;
  DotAtlas dots_;
  FrameCompositor compositor_;
  std::vector<ArtAtlas::Placement> placements_;  // per command of the current pass
  std::vector<SDL_Texture*> artPages_;
  std::vector<uint32_t> artPageVersions_;
  uint32_t artGeneration_ = 0;
  SDL_Texture* dotPage_ = nullptr;
  std::vector<uint32_t> upload_;

  std::unique_ptr<SdlTextCache> text_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  bool batchOpaque_ = true;
  SDL_Texture* batchTexture_ = nullptr;
  Stats stats_;
};

}  // namespace eng
