/*
 * Rasterises white discs with cairo and serves them in two ways: Round() makes and caches an exact
 * mask per diameter, while the constructor fills one page with a few fixed sizes and a solid block
 * for RoundFor() and Solid().
 */
#include "platform/render/DotAtlas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace eng {
namespace {

DotAtlas::Mask Disc(int diameter) {
  DotAtlas::Mask m;
  m.size = diameter;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, diameter, diameter);
  cairo_t* cr = cairo_create(s);
  double r = diameter * 0.5;
  cairo_arc(cr, r, r, r, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
  cairo_destroy(cr);
  // Cairo requires a flush before the surface's pixels are read directly.
  cairo_surface_flush(s);
  m.stride = cairo_image_surface_get_stride(s);
  const uint8_t* data = cairo_image_surface_get_data(s);
  // Whole rows are copied, padding included, so readers must step by stride and not by size.
  m.coverage.assign(data, data + static_cast<ptrdiff_t>(m.stride) * diameter);
  cairo_surface_destroy(s);
  return m;
}

}  // namespace

DotAtlas::DotAtlas() : page_(static_cast<size_t>(kPageSize) * kPageSize, 0) {
  // Sizes side by side along the top, a pixel of space around each.
  int x = 1;
  for (int size : {4, 8, 16, 32, 64, 128}) {
    Mask m = Disc(size);
    for (int row = 0; row < size; ++row) {
      std::copy_n(m.coverage.begin() + static_cast<ptrdiff_t>(row) * m.stride, size,
                  page_.begin() + static_cast<ptrdiff_t>(1 + row) * kPageSize + x);
    }
    rounds_.push_back({x, 1, size});
    x += size + 2;
  }
  // The solid block sits below, with a pixel to spare inside so the filter stays white.
  solid_ = {2, 140, 4};
  for (int row = solid_.y - 1; row < solid_.y + solid_.size + 1; ++row) {
    std::fill_n(page_.begin() + static_cast<ptrdiff_t>(row) * kPageSize + solid_.x - 1,
                solid_.size + 2, uint8_t{255});
  }
}

// Diameters outside 1 to kLargestMask get the nearest allowed mask. References stay valid as more
// masks are added, because std::map doesn't move its elements.
const DotAtlas::Mask& DotAtlas::Round(int diameter) {
  diameter = std::clamp(diameter, 1, kLargestMask);
  auto it = masks_.find(diameter);
  if (it == masks_.end()) it = masks_.emplace(diameter, Disc(diameter)).first;
  return it->second;
}

DotAtlas::Region DotAtlas::RoundFor(float diameter) const {
  // rounds_ grows in size, so the first fit is the smallest: 20 picks 32, and 300 falls through to
  // 128.
  for (const Region& r : rounds_) {
    if (static_cast<float>(r.size) >= diameter) return r;
  }
  return rounds_.back();
}

}  // namespace eng
