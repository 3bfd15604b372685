/*
 * Turns vector art into anti-aliased coverage masks packed on shared pages, and works out how to
 * map them to output pixels. Place measures the drawn scale and asks Find for an entry, which
 * reuses a close scale or calls Rasterise. Rasterise reserves a slot for each non-empty layer,
 * draws each part once with cairo and combines the part masks into the slots. When the pages run
 * out, Reset drops all entries and raises the generation, so Entry pointers must not be kept
 * across a Find or Place that may rasterise.
 */
#include "platform/render/ArtAtlas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kShiftTolerance = 1e-3f;

// How far apart two positive scales are, whichever is larger: 2 against 1 and 1 against 2 both
// give 2.
float Ratio(float a, float b) { return a > b ? a / b : b / a; }

// Fills every triangle of a part as one path, so the edges inside it leave no seams.
void PartPath(cairo_t* cr, const VectorArt& art, const std::vector<int>& triangles) {
  cairo_new_path(cr);
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    Vec2 a = art.vertices[static_cast<size_t>(triangles[t])];
    Vec2 b = art.vertices[static_cast<size_t>(triangles[t + 1])];
    Vec2 c = art.vertices[static_cast<size_t>(triangles[t + 2])];
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    cairo_close_path(cr);
  }
}

// A product of two coverages in 0..255, rounded as the compositor rounds it.
uint8_t Mul(unsigned a, unsigned b) {
  // Divides by 255 with rounding but without a division. For 255 * 255, t is 65153, and (254 +
  // 65153) >> 8 gives 255, so full coverage stays full.
  unsigned t = a * b + 0x80;
  return static_cast<uint8_t>(((t >> 8) + t) >> 8);
}

// A colour's alpha as the compositor holds it (16 bits, then the top 8).
uint8_t SourceAlpha(float a) {
  double clamped = std::clamp(static_cast<double>(a), 0.0, 1.0);
  // An alpha of 0.5 becomes 32768 in 16 bits, and its top byte is 128.
  return static_cast<uint8_t>(static_cast<unsigned>(clamped * 65535.0 + 0.5) >> 8);
}

}  // namespace

// One part's coverage over its own box of the entry's picture.
struct ArtAtlas::PartMask {
  int u = 0, v = 0, width = 0, height = 0;
  std::vector<uint8_t> coverage;  // rows of width bytes
};

ArtAtlas::PartMask ArtAtlas::RasterisePart(const VectorArt& art, const std::vector<int>& triangles,
                                           const Entry& e) {
  PartMask m;
  RenderBounds box;
  for (int i : triangles) box.Encapsulate(art.vertices[static_cast<size_t>(i)]);
  if (!box.valid) return m;
  // A pixel more on every side for the anti-aliased edge.
  int u0 = static_cast<int>(std::floor((box.min.x - e.origin.x) * e.sx)) - 1;
  int u1 = static_cast<int>(std::ceil((box.max.x - e.origin.x) * e.sx)) + 1;
  int v0 = static_cast<int>(std::floor((e.origin.y - box.max.y) * e.sy)) - 1;
  int v1 = static_cast<int>(std::ceil((e.origin.y - box.min.y) * e.sy)) + 1;
  // Clamping to the picture can leave nothing of the box; the mask then has zero size and Lay
  // skips it.
  m.u = std::clamp(u0, 0, e.width);
  m.v = std::clamp(v0, 0, e.height);
  m.width = std::clamp(u1, 0, e.width) - m.u;
  m.height = std::clamp(v1, 0, e.height) - m.v;
  if (m.width <= 0 || m.height <= 0) {
    m.width = m.height = 0;
    return m;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, m.width, m.height);
  cairo_t* cr = cairo_create(surface);
  cairo_matrix_t matrix;
  // Maps art to mask pixels: x becomes (x - origin.x) * sx - u and y becomes (origin.y - y) * sy -
  // v, since art y goes up and rows go down. With origin (0, 5), scale 10 and u = v = 0, the point
  // (2, 3) lands on pixel (20, 20).
  cairo_matrix_init(&matrix, e.sx, 0, 0, -e.sy, -e.origin.x * e.sx - m.u, e.origin.y * e.sy - m.v);
  cairo_set_matrix(cr, &matrix);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  PartPath(cr, art, triangles);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
  cairo_destroy(cr);
  // Cairo may still hold pending drawing, so the surface is flushed before its bytes are read.
  cairo_surface_flush(surface);
  const uint8_t* src = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  m.coverage.resize(static_cast<size_t>(m.width) * static_cast<size_t>(m.height));
  // Rows are copied one at a time because cairo's rows may be padded: a width of 5 can have a
  // stride of 8.
  for (int row = 0; row < m.height; ++row) {
    std::copy_n(src + static_cast<ptrdiff_t>(row) * stride, m.width,
                m.coverage.begin() + static_cast<ptrdiff_t>(row) * m.width);
  }
  cairo_surface_destroy(surface);
  return m;
}

// Works on the overlap of mask and slot, with both row pointers shifted so that x is a picture
// column. The layer's own parts add up: 128 over 128 gives 128 + 64 = 192. Another layer's part
// removes what lies under it: at alpha 128 and full coverage, 255 drops to 127.
void ArtAtlas::Lay(const PartMask& m, const Slot& s, bool own, uint8_t alpha,
                   std::vector<uint8_t>& coverage) {
  int x0 = std::max(m.u, s.u), x1 = std::min(m.u + m.width, s.u + s.width);
  int y0 = std::max(m.v, s.v), y1 = std::min(m.v + m.height, s.v + s.height);
  for (int y = y0; y < y1; ++y) {
    const uint8_t* in = m.coverage.data() + static_cast<ptrdiff_t>(y - m.v) * m.width - m.u;
    uint8_t* out = coverage.data() + static_cast<ptrdiff_t>(y - s.v) * s.width - s.u;
    for (int x = x0; x < x1; ++x) {
      unsigned c = in[x];
      if (c == 0) continue;
      if (own) {
        out[x] = static_cast<uint8_t>(c + Mul(out[x], 255 - c));
      } else {
        out[x] = Mul(out[x], 255 - Mul(alpha, c));
      }
    }
  }
}

// The tolerance is per pixel, so across a slot 100 pixels wide the error stays under 0.1 pixel.
// The offsets x0 and y0 play no part in the test.
bool PixelAffine::IsShift() const {
  return std::fabs(xx - 1) < kShiftTolerance && std::fabs(yy - 1) < kShiftTolerance &&
         std::fabs(xy) < kShiftTolerance && std::fabs(yx) < kShiftTolerance;
}

ArtAtlas::ArtAtlas() = default;
ArtAtlas::~ArtAtlas() = default;

// Frees every Entry, so pointers handed out earlier dangle; holders can tell by the changed
// generation.
void ArtAtlas::Reset() {
  pages_.clear();
  shelves_.clear();
  entries_.clear();
  pageBottom_ = 0;
  ++generation_;
}

const ArtAtlas::Entry* ArtAtlas::Find(const VectorArt& art, float sx, float sy) {
  auto it = entries_.find(&art);
  if (it != entries_.end()) {
    auto& list = it->second;
    // Art made anew at the address of art since freed is not the art rasterised there.
    if (!list.empty() && list.front()->artVertices != art.vertices.size()) list.clear();
    const Entry* best = nullptr;
    float bestRatio = 0;
    for (auto& e : list) {
      // The worse of the two axes decides. An entry at 100 pixels per unit serves a request for
      // 110 (ratio 1.1), while 120 (ratio 1.2) calls for a new one if the budget allows.
      float r = std::max(Ratio(e->sx, sx), Ratio(e->sy, sy));
      if (!best || r <= bestRatio) {
        bestRatio = r;
        best = e.get();
      }
    }
    if (best && (bestRatio <= kScaleStep || budget_ == 0)) return best;
  }
  const Entry* made = Rasterise(art, sx, sy);
  if (made && budget_ > 0) {
    // Stops at 0 because a negative budget means no limit. A picture of 400 by 400 pixels costs
    // 160000, more than a whole frame's 120000, and leaves 0, not -40000.
    budget_ = std::max(0L, budget_ - static_cast<long>(made->width) * made->height);
  }
  return made;
}

ArtAtlas::Placement ArtAtlas::Place(const VectorArt& art, const Affine2D& artToSpace,
                                    const PixelMap& map) {
  Placement out;
  Vec2 ex{map.ax * artToSpace.ex.x, map.ay * artToSpace.ex.y};
  Vec2 ey{map.ax * artToSpace.ey.x, map.ay * artToSpace.ey.y};
  float sx = ex.magnitude(), sy = ey.magnitude();
  // Written as negated comparisons so that NaN scales are refused along with zero ones; the
  // placement then has a null entry.
  if (!(sx > 0) || !(sy > 0) || !art.bounds.valid) return out;
  out.entry = Find(art, sx, sy);
  if (!out.entry) return out;
  const Entry& e = *out.entry;
  // Slot pixel (u, v) is the art point (origin.x + u / sx, origin.y - v / sy).
  Vec2 o = map.Apply(artToSpace.Apply(e.origin));
  // Dividing by the entry's scale makes up for the difference from the drawn one: drawn upright at
  // 110 from an entry at 100, xx and yy are both 1.1. The y column is negated because v runs down
  // the art. Rotation and mirroring live here, since the rasterised picture is always upright.
  out.toOutput = {ex.x / e.sx, -ey.x / e.sy, ex.y / e.sx, -ey.y / e.sy, o.x, o.y};
  return out;
}

// Packs slots left to right on shelves. A shelf takes heights from three quarters of its own up to
// its full height, so one of 40 takes 30 to 40 and little is wasted. Otherwise a new shelf opens
// below the last one on the newest page, or on a new page. On failure `out` is left unchanged.
bool ArtAtlas::Allocate(int width, int height, Slot& out) {
  if (width > kPageSize || height > kPageSize) return false;
  for (Shelf& s : shelves_) {
    if (height <= s.height && height * 4 >= s.height * 3 && s.x + width <= kPageSize) {
      out.page = s.page;
      out.x = s.x;
      out.y = s.y;
      s.x += width;
      return true;
    }
  }
  if (pages_.empty() || pageBottom_ + height > kPageSize) {
    if (pages_.size() >= kMaxPages) return false;
    pages_.push_back({std::vector<uint8_t>(static_cast<size_t>(kPageSize) * kPageSize), 0});
    pageBottom_ = 0;
  }
  int page = static_cast<int>(pages_.size()) - 1;
  shelves_.push_back({page, pageBottom_, height, width});
  out.page = page;
  out.x = 0;
  out.y = pageBottom_;
  pageBottom_ += height;
  return true;
}

const ArtAtlas::Entry* ArtAtlas::Rasterise(const VectorArt& art, float sx, float sy) {
  if (!art.bounds.valid || art.parts.empty()) return nullptr;
  Vec2 size = art.bounds.size();
  // Art bigger than a page is rasterised smaller and drawn scaled up.
  const float most = kPageSize - 2 * kPadding - 1;
  sx = std::min(sx, most / std::max(size.x, 1e-6f));
  sy = std::min(sy, most / std::max(size.y, 1e-6f));
  auto e = std::make_unique<Entry>();
  e->art = &art;
  e->artVertices = art.vertices.size();
  e->sx = sx;
  e->sy = sy;
  // The origin sits two pixels outside the top-left of the bounds. At scale 10 that is 0.2 units,
  // and art 2 units wide gets a picture of 20 + 4 = 24 pixels.
  e->origin = {art.bounds.min.x - kPadding / sx, art.bounds.max.y + kPadding / sy};
  e->width = static_cast<int>(std::ceil(size.x * sx)) + 2 * kPadding;
  e->height = static_cast<int>(std::ceil(size.y * sy)) + 2 * kPadding;

  ArtLayers layers = ArtLayers::Of(art);
  std::vector<std::vector<int>> partTriangles(art.parts.size());
  for (size_t t = 0; t + 2 < art.indices.size(); t += 3) {
    // A triangle belongs to the part of its first vertex.
    uint16_t part = art.vertexPart[static_cast<size_t>(art.indices[t])];
    auto& tri = partTriangles[part];
    tri.insert(tri.end(), art.indices.begin() + static_cast<long>(t),
               art.indices.begin() + static_cast<long>(t) + 3);
  }
  // Each layer keeps only the box around its own parts (windows are small), with the
  // padding around it so that filtering never reaches a neighbour.
  std::vector<RenderBounds> layerBox(layers.size());
  for (size_t i = 0; i < art.vertices.size(); ++i) {
    layerBox[layers.partLayer[art.vertexPart[i]]].Encapsulate(art.vertices[i]);
  }
  std::vector<Slot> slots(layers.size());
  for (size_t layer = 0; layer < layers.size(); ++layer) {
    Slot& s = slots[layer];
    const RenderBounds& box = layerBox[layer];
    if (box.valid) {
      int u0 = static_cast<int>(std::floor((box.min.x - e->origin.x) * sx)) - kPadding;
      int u1 = static_cast<int>(std::ceil((box.max.x - e->origin.x) * sx)) + kPadding;
      int v0 = static_cast<int>(std::floor((e->origin.y - box.max.y) * sy)) - kPadding;
      int v1 = static_cast<int>(std::ceil((e->origin.y - box.min.y) * sy)) + kPadding;
      s.u = std::clamp(u0, 0, e->width);
      s.v = std::clamp(v0, 0, e->height);
      s.width = std::clamp(u1, 0, e->width) - s.u;
      s.height = std::clamp(v1, 0, e->height) - s.v;
    }
    // An empty layer keeps its zero-sized slot, so that indices in `layers` still match those of
    // ArtLayers.
    if (s.width <= 0 || s.height <= 0) {
      s.width = s.height = 0;
      continue;
    }
    if (!Allocate(s.width, s.height, s)) {
      // The atlas is full of scales no longer drawn: start again (once).
      if (pages_.empty()) return nullptr;
      // The slots reserved so far for this entry vanish with the pages, so the work restarts from
      // the art instead of going on to the next layer.
      Reset();
      return Rasterise(art, sx, sy);
    }
  }

  // Each part is rasterised once, on a picture of its own box; the layers are then
  // laid together from those pictures: a layer's own parts cover it, the others' parts
  // painted after cut it out by their alpha.
  std::vector<PartMask> masks(art.parts.size());
  for (size_t p = 0; p < art.parts.size(); ++p) {
    masks[p] = RasterisePart(art, partTriangles[p], *e);
  }
  std::vector<uint8_t> coverage;
  for (size_t layer = 0; layer < layers.size(); ++layer) {
    const Slot& s = slots[layer];
    if (s.width == 0) continue;
    coverage.assign(static_cast<size_t>(s.width) * static_cast<size_t>(s.height), 0);
    // Parts must be laid in painting order: a part cuts only what was laid before it, and a later
    // part of this layer covers the gap again.
    for (size_t p = 0; p < art.parts.size(); ++p) {
      bool own = layers.partLayer[p] == layer;
      uint8_t alpha = own ? 255 : SourceAlpha(art.parts[p].color.a);
      Lay(masks[p], s, own, alpha, coverage);
    }
    Page& page = pages_[static_cast<size_t>(s.page)];
    for (int row = 0; row < s.height; ++row) {
      std::copy_n(coverage.begin() + static_cast<ptrdiff_t>(row) * s.width, s.width,
                  page.coverage.begin() + static_cast<ptrdiff_t>(s.y + row) * kPageSize + s.x);
    }
    // Lets a holder of a copied page see that its bytes have changed.
    ++page.version;
  }
  e->layers = std::move(slots);
  ++rasterised_;
  auto& list = entries_[&art];
  // The entry is listed only once its pixels are written. The list holds pointers, so growing it
  // does not move entries already handed out.
  list.push_back(std::move(e));
  return list.back().get();
}

}  // namespace eng
