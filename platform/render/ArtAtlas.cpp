#include "platform/render/ArtAtlas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kShiftTolerance = 1e-3f;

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

}  // namespace

bool PixelAffine::IsShift() const {
  return std::fabs(xx - 1) < kShiftTolerance && std::fabs(yy - 1) < kShiftTolerance &&
         std::fabs(xy) < kShiftTolerance && std::fabs(yx) < kShiftTolerance;
}

ArtAtlas::ArtAtlas() = default;
ArtAtlas::~ArtAtlas() = default;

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
    float bestRatio = kScaleStep;
    for (auto& e : list) {
      float r = std::max(Ratio(e->sx, sx), Ratio(e->sy, sy));
      if (r <= bestRatio) {
        bestRatio = r;
        best = e.get();
      }
    }
    if (best) return best;
  }
  return Rasterise(art, sx, sy);
}

ArtAtlas::Placement ArtAtlas::Place(const VectorArt& art, const Affine2D& artToSpace,
                                    const PixelMap& map) {
  Placement out;
  Vec2 ex{map.ax * artToSpace.ex.x, map.ay * artToSpace.ex.y};
  Vec2 ey{map.ax * artToSpace.ey.x, map.ay * artToSpace.ey.y};
  float sx = ex.magnitude(), sy = ey.magnitude();
  if (!(sx > 0) || !(sy > 0) || !art.bounds.valid) return out;
  out.entry = Find(art, sx, sy);
  if (!out.entry) return out;
  const Entry& e = *out.entry;
  // Slot pixel (u, v) is the art point (origin.x + u / sx, origin.y - v / sy).
  Vec2 o = map.Apply(artToSpace.Apply(e.origin));
  out.toOutput = {ex.x / e.sx, -ey.x / e.sy, ex.y / e.sx, -ey.y / e.sy, o.x, o.y};
  return out;
}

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
  e->origin = {art.bounds.min.x - kPadding / sx, art.bounds.max.y + kPadding / sy};
  e->width = static_cast<int>(std::ceil(size.x * sx)) + 2 * kPadding;
  e->height = static_cast<int>(std::ceil(size.y * sy)) + 2 * kPadding;

  ArtLayers layers = ArtLayers::Of(art);
  std::vector<std::vector<int>> partTriangles(art.parts.size());
  for (size_t t = 0; t + 2 < art.indices.size(); t += 3) {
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
    if (s.width <= 0 || s.height <= 0) {
      s.width = s.height = 0;
      continue;
    }
    if (!Allocate(s.width, s.height, s)) {
      // The atlas is full of scales no longer drawn: start again (once).
      if (pages_.empty()) return nullptr;
      Reset();
      return Rasterise(art, sx, sy);
    }
  }

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, e->width, e->height);
  int stride = cairo_image_surface_get_stride(surface);
  for (size_t layer = 0; layer < layers.size(); ++layer) {
    if (slots[layer].width == 0) continue;
    cairo_t* cr = cairo_create(surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_matrix_t m;
    cairo_matrix_init(&m, sx, 0, 0, -sy, -e->origin.x * sx, e->origin.y * sy);
    cairo_set_matrix(cr, &m);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Parts are painted in file order; a later part of another layer covers this one,
    // so it is cut out here and the layers can be laid on top of each other.
    for (size_t p = 0; p < art.parts.size(); ++p) {
      PartPath(cr, art, partTriangles[p]);
      if (layers.partLayer[p] == layer) {
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
      } else {
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_set_source_rgba(cr, 0, 0, 0, std::clamp(art.parts[p].color.a, 0.0f, 1.0f));
      }
      cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const uint8_t* src = cairo_image_surface_get_data(surface);
    const Slot& s = slots[layer];
    Page& page = pages_[static_cast<size_t>(s.page)];
    for (int row = 0; row < s.height; ++row) {
      std::copy_n(src + static_cast<ptrdiff_t>(s.v + row) * stride + s.u, s.width,
                  page.coverage.begin() + static_cast<ptrdiff_t>(s.y + row) * kPageSize + s.x);
    }
    ++page.version;
  }
  cairo_surface_destroy(surface);
  e->layers = std::move(slots);
  ++rasterised_;
  auto& list = entries_[&art];
  list.push_back(std::move(e));
  return list.back().get();
}

}  // namespace eng
