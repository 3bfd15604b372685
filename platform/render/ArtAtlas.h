#pragma once
// Vector art rasterised once, anti-aliased, into pages of white coverage (one byte a
// pixel): one slot per colour layer (see ArtLayers), at the pixel scale the art is drawn
// at. A sprite drawn at a scale within kScaleStep of a rasterised one reuses it (drawn a
// little scaled); further off, the art is rasterised again at the new scale. Backends
// colour the layers as they draw them.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"
#include "platform/render/ArtLayers.h"
#include "platform/render/VectorArt.h"

namespace eng {

// A map from one picture's pixels (u, v) to another's: (xx u + xy v + x0, yx u + yy v + y0).
struct PixelAffine {
  float xx = 1, xy = 0, yx = 0, yy = 1, x0 = 0, y0 = 0;
  Vec2 Apply(Vec2 p) const { return {xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0}; }
  // Close enough to a whole-pixel shift that drawing it unfiltered changes nothing.
  bool IsShift() const;
};

// A space's units to output pixels: out = (x ax + bx, y ay + by); y turns down.
struct PixelMap {
  float ax = 1, bx = 0, ay = -1, by = 0;
  Vec2 Apply(Vec2 p) const { return {p.x * ax + bx, p.y * ay + by}; }
};

class ArtAtlas {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kPadding = 2;          // empty pixels around every slot
  static constexpr float kScaleStep = 1.15f;  // rasterised again beyond this ratio
  static constexpr size_t kMaxPages = 12;     // beyond it the atlas starts again
  // Pixels a frame may rasterise for art already held at another scale; beyond them
  // the nearest scale held is drawn (a little scaled) and the new one waits for a later
  // frame, so that a zoom does not rasterise the whole view in one frame. New art is
  // always rasterised at once.
  static constexpr long kFramePixels = 120'000;

  struct Page {
    std::vector<uint8_t> coverage;  // kPageSize rows of kPageSize bytes
    uint32_t version = 0;           // bumped whenever a slot is written
  };
  // A layer's part of the entry's picture: at (u, v) in it, (x, y) in the page.
  struct Slot {
    int page = 0, x = 0, y = 0;
    int u = 0, v = 0, width = 0, height = 0;
  };
  struct Entry {
    const VectorArt* art = nullptr;
    size_t artVertices = 0;
    float sx = 0, sy = 0;       // pixels per art unit across and up
    Vec2 origin;                // the art point at the slots' top-left corner
    int width = 0, height = 0;  // of the whole picture
    std::vector<Slot> layers;   // one per colour layer, in painting order, cut to its parts
  };
  // Where a command's art lands: its entry and the map from slot pixels to output.
  struct Placement {
    const Entry* entry = nullptr;
    PixelAffine toOutput;
  };

  ArtAtlas();
  ~ArtAtlas();
  ArtAtlas(const ArtAtlas&) = delete;
  ArtAtlas& operator=(const ArtAtlas&) = delete;

  // A new frame: its budget for rasterising again starts afresh. Without calls to it
  // there is no budget.
  void BeginFrame() { budget_ = kFramePixels; }
  // The art rasterised near these scales, rasterising it now when no entry is close.
  const Entry* Find(const VectorArt& art, float sx, float sy);
  // The entry for art placed by `artToSpace` in a space mapped to pixels by `map`.
  Placement Place(const VectorArt& art, const Affine2D& artToSpace, const PixelMap& map);

  const std::vector<Page>& pages() const { return pages_; }
  // Bumped when the atlas starts again: entries and pages from before are gone.
  uint32_t generation() const { return generation_; }
  // Rasterisations so far (tests check that a change of scale makes one).
  int rasterised() const { return rasterised_; }

 private:
  struct PartMask;
  const Entry* Rasterise(const VectorArt& art, float sx, float sy);
  static PartMask RasterisePart(const VectorArt& art, const std::vector<int>& triangles,
                                const Entry& e);
  static void Lay(const PartMask& m, const Slot& s, bool own, uint8_t alpha,
                  std::vector<uint8_t>& coverage);
  bool Allocate(int width, int height, Slot& out);
  void Reset();

  struct Shelf {
    int page, y, height, x;
  };
  std::vector<Page> pages_;
  std::vector<Shelf> shelves_;
  int pageBottom_ = 0;  // first free row of the newest page
  std::unordered_map<const VectorArt*, std::vector<std::unique_ptr<Entry>>> entries_;
  uint32_t generation_ = 1;
  int rasterised_ = 0;
  long budget_ = -1;  // pixels left this frame; negative: no budget
};

}  // namespace eng
