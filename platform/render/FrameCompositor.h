#pragma once
// Draws vector art and particle dots of a draw list straight into a frame in memory with
// pixman, for machines without a graphics card: each sprite's colour layers are laid
// once into a coloured picture (kept while the sprite keeps its colours), which then goes
// OVER the frame in one step, shifted, or turned and scaled through pixman's filter.
// Dots go through exact masks of their size, triangles (meshes, lines, trails, gradients)
// through our own filler. Text the backend draws into the same memory.
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/render/ArtAtlas.h"
#include "platform/render/DotAtlas.h"
#include "platform/render/DrawList.h"
#include "platform/render/TriangleFill.h"

// pixman's picture, declared as pixman.h does, so that only this module includes pixman.
union pixman_image;

namespace eng {

class FrameCompositor {
 public:
  FrameCompositor(ArtAtlas& atlas, DotAtlas& dots);
  ~FrameCompositor();
  FrameCompositor(const FrameCompositor&) = delete;
  FrameCompositor& operator=(const FrameCompositor&) = delete;

  // The frame to draw into: 32 bits a pixel, premultiplied ARGB (SDL's ARGB8888).
  void Begin(void* pixels, int width, int height, int stride);
  void SetClip(int x, int y, int width, int height);
  void DrawArt(const DrawCommand& c, const ArtAtlas::Placement& place);
  void DrawDots(const DrawCommand& c, const PixelMap& map);
  // Triangles, with their corners' colours, through our own filler (pixman's triangles
  // go through a mask the size of their box, slow for big meshes). Edges are not
  // smoothed, so meshes that meet leave no seam.
  void DrawTriangles(const DrawCommand& c, const PixelMap& map);
  static bool IsOneColour(const DrawCommand& c);
  // Lets go of the frame; coloured pictures unused for a while are dropped.
  void End();

  size_t bakedCount() const { return baked_.size(); }

 private:
  struct Baked {
    const ArtAtlas::Entry* entry = nullptr;
    std::vector<uint32_t> colors;
    pixman_image* image = nullptr;
    uint64_t lastFrame = 0;
  };
  pixman_image* BakedFor(const ArtAtlas::Entry& e, const std::vector<Color>& colors);
  // Forgets our pictures when the atlas has started again.
  void Sync();
  pixman_image* PageImage(int page);
  pixman_image* DotMask(int diameter);
  pixman_image* Solid(uint32_t premultiplied);
  void DropBaked();

  ArtAtlas& atlas_;
  DotAtlas& dots_;
  pixman_image* frame_ = nullptr;
  int width_ = 0, height_ = 0;
  FillTarget fill_;
  uint32_t atlasGeneration_ = 0;
  std::vector<pixman_image*> pages_;
  std::map<int, pixman_image*> dotMasks_;
  std::unordered_map<uint64_t, Baked> baked_;
  std::vector<uint32_t> key_;  // scratch for the colours of one lookup
  pixman_image* solid_ = nullptr;
  uint32_t solidColor_ = 0;
  uint64_t frameCount_ = 0;
};

}  // namespace eng
