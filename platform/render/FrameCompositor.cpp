/*
 * Paints draw commands into a pixel buffer the caller lends, mostly through pixman. Begin wraps
 * the buffer, SetClip narrows the drawable area, the draw calls blend onto it in call order, and
 * End lets go of it; outside that span the draw calls do nothing. Art travels from the atlas's
 * coverage pages into a cached coloured picture and from there to the frame, while triangles skip
 * pixman and write through fill_, so the clip is kept in two forms. The pixman pictures held here
 * are raw references, each of which must be released by hand.
 */
#include "platform/render/FrameCompositor.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Coloured pictures not drawn for this many frames are dropped; past kMaxBaked, all
// not drawn this frame are.
constexpr uint64_t kBakedFrames = 120;
constexpr size_t kMaxBaked = 4096;

// Alpha is clamped first and then scales the colours, so no channel exceeds alpha, as OVER needs.
// White at alpha 0.5 gives 127.5, rounded to 128 in all four bytes: 0x80808080.
uint32_t Premultiplied(Color c) {
  float a = std::clamp(c.a, 0.0f, 1.0f);
  auto ch = [&](float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * a * 255.0f));
  };
  return (static_cast<uint32_t>(std::lround(a * 255.0f)) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) |
         ch(c.b);
}

// Adding a half before the cast rounds to nearest, and clamping after it keeps 1.0 (255.5) at 255
// instead of overflowing the byte.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f)); }

pixman_color_t ToPixman(uint32_t argb) {
  // Multiplying by 257 repeats the byte in both halves of the 16 bits, so 0xFF becomes 0xFFFF and
  // full stays exactly full.
  auto wide = [](uint32_t v) { return static_cast<uint16_t>((v & 0xFF) * 257); };
  return {wide(argb >> 16), wide(argb >> 8), wide(argb), wide(argb >> 24)};
}

// Different keys can still share a hash, so BakedFor compares the entry and colours before it
// trusts a hit.
uint64_t Hash(const void* entry, const std::vector<uint32_t>& colors) {
  uint64_t h = 1469598103934665603ull ^ reinterpret_cast<uintptr_t>(entry);
  for (uint32_t c : colors) h = (h ^ c) * 1099511628211ull;
  return h;
}

}  // namespace

FrameCompositor::FrameCompositor(ArtAtlas& atlas, DotAtlas& dots) : atlas_(atlas), dots_(dots) {}

FrameCompositor::~FrameCompositor() {
  End();
  DropBaked();
  for (pixman_image_t* p : pages_) {
    if (p) pixman_image_unref(p);
  }
  for (auto& [d, m] : dotMasks_) pixman_image_unref(m);
  if (solid_) pixman_image_unref(solid_);
}

void FrameCompositor::DropBaked() {
  for (auto& [k, b] : baked_) pixman_image_unref(b.image);
  baked_.clear();
}

// The buffer is wrapped, not copied, so it must stay valid until End. Calling End first releases a
// frame that was left open. The stride is in bytes, and the clip starts as the whole frame.
void FrameCompositor::Begin(void* pixels, int width, int height, int stride) {
  End();
  width_ = width;
  height_ = height;
  frame_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, static_cast<uint32_t*>(pixels),
                                    stride);
  fill_ = {static_cast<uint32_t*>(pixels), stride, 0, 0, width, height};
}

void FrameCompositor::SetClip(int x, int y, int width, int height) {
  if (!frame_) return;
  pixman_region32_t clip;
  pixman_region32_init_rect(&clip, x, y, static_cast<unsigned>(std::max(width, 0)),
                            static_cast<unsigned>(std::max(height, 0)));
  // pixman copies the region, so the local one can be freed straight after.
  pixman_image_set_clip_region32(frame_, &clip);
  pixman_region32_fini(&clip);
  // The filler writes to memory directly, so its clip must lie inside the frame. With a frame 100
  // wide, x = -10 and width = 50 give 0 to 40; x = 120 gives 100 to 100, which is empty rather
  // than reversed.
  fill_.clipX0 = std::clamp(x, 0, width_);
  fill_.clipY0 = std::clamp(y, 0, height_);
  fill_.clipX1 = std::clamp(x + std::max(width, 0), fill_.clipX0, width_);
  fill_.clipY1 = std::clamp(y + std::max(height, 0), fill_.clipY0, height_);
}

void FrameCompositor::End() {
  if (frame_) {
    pixman_image_unref(frame_);
    frame_ = nullptr;
    // Counts only frames that were really open, so a spare End, as from Begin or the destructor,
    // does not age the cache.
    ++frameCount_;
  }
  if (baked_.size() > kMaxBaked || frameCount_ % kBakedFrames == 0) {
    uint64_t keepFrom = baked_.size() > kMaxBaked    ? frameCount_
                        : frameCount_ > kBakedFrames ? frameCount_ - kBakedFrames
                                                     : 0;
    std::erase_if(baked_, [&](auto& kv) {
      // On the periodic pass at count 240 the cutoff is 120: a picture last drawn in frame 119
      // goes, one from frame 120 stays.
      if (kv.second.lastFrame + 1 > keepFrom) return false;
      // The map holds a bare pointer, so erasing the item alone would leak the picture.
      pixman_image_unref(kv.second.image);
      return true;
    });
  }
}

void FrameCompositor::Sync() {
  if (atlasGeneration_ != atlas_.generation()) {
    // The atlas started again: its pages and entries are gone, and so are our pictures.
    DropBaked();
    for (pixman_image_t* p : pages_) {
      if (p) pixman_image_unref(p);
    }
    pages_.clear();
    atlasGeneration_ = atlas_.generation();
  }
}

// Wraps the page's coverage in place, so shapes added to the page later show without a new
// picture. This needs the coverage buffer to stay where it is until the atlas generation changes
// and Sync drops the wrappers. The const_cast is only for pixman's signature: pages serve as masks
// and are read, not written.
pixman_image_t* FrameCompositor::PageImage(int page) {
  auto i = static_cast<size_t>(page);
  if (i >= pages_.size()) pages_.resize(i + 1, nullptr);
  if (!pages_[i]) {
    auto& cov = const_cast<std::vector<uint8_t>&>(atlas_.pages()[i].coverage);
    pages_[i] =
        pixman_image_create_bits(PIXMAN_a8, ArtAtlas::kPageSize, ArtAtlas::kPageSize,
                                 reinterpret_cast<uint32_t*>(cov.data()), ArtAtlas::kPageSize);
  }
  return pages_[i];
}

// Remembers just the last colour, which suits runs of dots or layers in one colour. The result
// belongs to the compositor and must not be kept past the next call, which may release it.
pixman_image_t* FrameCompositor::Solid(uint32_t premultiplied) {
  if (!solid_ || solidColor_ != premultiplied) {
    if (solid_) pixman_image_unref(solid_);
    pixman_color_t c = ToPixman(premultiplied);
    solid_ = pixman_image_create_solid_fill(&c);
    solidColor_ = premultiplied;
  }
  return solid_;
}

// Looks up the sprite's picture by entry and rounded colours, and builds it on a miss. Colours
// that round to the same bytes share one picture.
pixman_image_t* FrameCompositor::BakedFor(const ArtAtlas::Entry& e,
                                          const std::vector<Color>& colors) {
  key_.clear();
  for (const Color& c : colors) key_.push_back(Premultiplied(c));
  uint64_t h = Hash(&e, key_);
  Baked& b = baked_[h];
  // Another key landed on the same hash: its picture is given up and the place reused.
  if (b.image && (b.entry != &e || b.colors != key_)) {
    pixman_image_unref(b.image);
    b.image = nullptr;
  }
  // Stamped before the early return, so that a hit also keeps the picture from ageing out in End.
  b.lastFrame = frameCount_;
  if (b.image) return b.image;
  b.entry = &e;
  b.colors = key_;
  // Given no memory, pixman allocates its own and clears it, so the layers start on full
  // transparency.
  b.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, e.width, e.height, nullptr, 0);
  size_t n = std::min(e.layers.size(), key_.size());
  for (size_t i = 0; i < n; ++i) {
    if ((key_[i] >> 24) == 0) continue;
    const ArtAtlas::Slot& s = e.layers[i];
    if (s.width == 0) continue;
    // The colour is laid through the layer's mask, read at (x, y) in the atlas page and placed at
    // (u, v) in the picture. Later layers cover earlier ones.
    pixman_image_composite32(PIXMAN_OP_OVER, Solid(key_[i]), PageImage(s.page), b.image, 0, 0, s.x,
                             s.y, s.u, s.v, s.width, s.height);
  }
  return b.image;
}

void FrameCompositor::DrawArt(const DrawCommand& c, const ArtAtlas::Placement& place) {
  if (!frame_ || !place.entry) return;
  // Must come before BakedFor, which could otherwise return a picture made from the atlas's former
  // contents.
  Sync();
  const ArtAtlas::Entry& e = *place.entry;
  pixman_image_t* img = BakedFor(e, c.layerColors);
  const PixelAffine& t = place.toOutput;
  if (t.IsShift()) {
    // The picture is shared between draws and may still carry the transform of an earlier turned
    // one.
    pixman_image_set_transform(img, nullptr);
    pixman_image_composite32(PIXMAN_OP_OVER, img, nullptr, frame_, 0, 0, 0, 0,
                             static_cast<int>(std::lround(t.x0)),
                             static_cast<int>(std::lround(t.y0)), e.width, e.height);
    return;
  }
  double det = static_cast<double>(t.xx) * t.yy - static_cast<double>(t.xy) * t.yx;
  // A sprite squashed to a line or point has no inverse and covers no area.
  if (std::fabs(det) < 1e-9) return;
  // pixman maps frame pixels back to the picture's.
  double ixx = t.yy / det, ixy = -t.xy / det, iyx = -t.yx / det, iyy = t.xx / det;
  // For a scale of 2 and a shift of 10 the inverse is 0.5 and -5, so frame pixel 30 reads picture
  // pixel 10.
  double ix0 = -(ixx * t.x0 + ixy * t.y0), iy0 = -(iyx * t.x0 + iyy * t.y0);
  pixman_transform_t m;
  pixman_transform_init_identity(&m);
  m.matrix[0][0] = pixman_double_to_fixed(ixx);
  m.matrix[0][1] = pixman_double_to_fixed(ixy);
  m.matrix[0][2] = pixman_double_to_fixed(ix0);
  m.matrix[1][0] = pixman_double_to_fixed(iyx);
  m.matrix[1][1] = pixman_double_to_fixed(iyy);
  m.matrix[1][2] = pixman_double_to_fixed(iy0);
  pixman_image_set_transform(img, &m);
  pixman_image_set_filter(img, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  Vec2 corners[4] = {t.Apply({0, 0}), t.Apply({w, 0}), t.Apply({0, h}), t.Apply({w, h})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  // Only the box around the four moved corners is composited, cut to the frame. Inside the box but
  // off the picture, pixman reads transparency, so the frame is unchanged there.
  int bx = std::max(0, static_cast<int>(std::floor(x0)));
  int by = std::max(0, static_cast<int>(std::floor(y0)));
  int bw = std::min(width_, static_cast<int>(std::ceil(x1))) - bx;
  int bh = std::min(height_, static_cast<int>(std::ceil(y1))) - by;
  if (bw <= 0 || bh <= 0) return;
  // The source origin equals the target origin because the transform takes frame coordinates.
  pixman_image_composite32(PIXMAN_OP_OVER, img, nullptr, frame_, bx, by, 0, 0, bx, by, bw, bh);
}

void FrameCompositor::DrawTriangles(const DrawCommand& c, const PixelMap& map) {
  if (!frame_) return;
  // Gradients sit on whole pixels, as SDL's own renderer puts its triangles' corners, so
  // both renderers draw them alike; one-colour meshes keep their exact corners.
  bool wholePixels = !IsOneColour(c);
  auto n = static_cast<int>(c.vertices.size());
  // Leftovers that do not fill a triangle are ignored: 8 entries give 6, two triangles. Without
  // indices, vertices are taken three by three.
  size_t count = c.indices.empty() ? c.vertices.size() / 3 * 3 : c.indices.size() / 3 * 3;
  for (size_t t = 0; t < count; t += 3) {
    int at[3] = {static_cast<int>(t), static_cast<int>(t) + 1, static_cast<int>(t) + 2};
    if (!c.indices.empty()) std::copy_n(c.indices.begin() + static_cast<ptrdiff_t>(t), 3, at);
    // A bad index would read past the vertices; that triangle is dropped instead.
    if (std::min({at[0], at[1], at[2]}) < 0 || std::max({at[0], at[1], at[2]}) >= n) continue;
    Vec2 corners[3];
    FillColor colors[3];
    for (int k = 0; k < 3; ++k) {
      const DrawVertex& v = c.vertices[static_cast<size_t>(at[k])];
      Vec2 pixel = map.Apply(v.position);
      corners[k] = wholePixels ? Vec2{std::trunc(pixel.x), std::trunc(pixel.y)} : pixel;
      colors[k] = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
    }
    FillTriangle(fill_, corners, colors);
  }
}

bool FrameCompositor::IsOneColour(const DrawCommand& c) {
  if (c.vertices.empty()) return false;
  for (const DrawVertex& v : c.vertices) {
    if (!(v.color == c.vertices[0].color)) return false;
  }
  return true;
}

// Wraps the dot atlas's coverage without copying and keeps it until the destructor, so that
// coverage must not move or be freed meanwhile.
pixman_image_t* FrameCompositor::DotMask(int diameter) {
  auto it = dotMasks_.find(diameter);
  if (it != dotMasks_.end()) return it->second;
  const DotAtlas::Mask& m = dots_.Round(diameter);
  auto& cov = const_cast<std::vector<uint8_t>&>(m.coverage);
  pixman_image_t* img = pixman_image_create_bits(PIXMAN_a8, m.size, m.size,
                                                 reinterpret_cast<uint32_t*>(cov.data()), m.stride);
  dotMasks_.emplace(diameter, img);
  return img;
}

void FrameCompositor::DrawDots(const DrawCommand& c, const PixelMap& map) {
  if (!frame_) return;
  float pixelsPerUnit = std::fabs(map.ax);
  bool round = c.dotShape == DotShape::Round;
  for (const DrawDot& d : c.dots) {
    Vec2 at = map.Apply(d.center);
    float across = 2 * d.halfSize * pixelsPerUnit;
    // Written as a negation so that NaN is skipped along with zero and negative sizes.
    if (!(across > 0)) continue;
    int size = std::max(1, static_cast<int>(std::lround(across)));
    if (round) size = std::min(size, DotAtlas::kLargestMask);
    Color col = d.color;
    // A dot smaller than a pixel shows as a pixel as faint as the area it covers.
    if (across < 1) col.a *= across * across;
    uint32_t argb = Premultiplied(col);
    if ((argb >> 24) == 0) continue;
    // Centres the dot on whole pixels: centre 10.5 with size 3 starts at 9 and covers 9 to 11.
    int x = static_cast<int>(std::lround(at.x - static_cast<float>(size) * 0.5f));
    int y = static_cast<int>(std::lround(at.y - static_cast<float>(size) * 0.5f));
    if (x >= width_ || y >= height_ || x + size <= 0 || y + size <= 0) continue;
    pixman_image_composite32(PIXMAN_OP_OVER, Solid(argb), round ? DotMask(size) : nullptr, frame_,
                             0, 0, 0, 0, x, y, size, size);
  }
}

}  // namespace eng
