#include "platform/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"
#include "platform/sdl/SdlTextCache.h"

namespace eng {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// SDL_RenderGeometry takes at most this many indices per call on every backend.
constexpr size_t kBatchIndices = 60000;

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer)
    : renderer_(renderer), text_(std::make_unique<SdlTextCache>(renderer)) {}

SdlDrawer::~SdlDrawer() = default;

SDL_Rect SdlDrawer::OutputRect(const RenderBounds& b, const LetterboxView& view) const {
  Vec2 lo = view.ToOutput({b.min.x, b.max.y});
  Vec2 hi = view.ToOutput({b.max.x, b.min.y});
  int x0 = static_cast<int>(std::lround(lo.x)), y0 = static_cast<int>(std::lround(lo.y));
  int x1 = static_cast<int>(std::lround(hi.x)), y1 = static_cast<int>(std::lround(hi.y));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void SdlDrawer::Draw(const DrawList& list, const LetterboxView& view) {
  stats_ = {};
  // The bars around the game area stay black.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);

  float H = static_cast<float>(view.logicalHeight), s = view.scale;
  auto compose = [&](ScreenMapping sm) {
    return Mapping{sm.scale.x * s, view.left + sm.offset.x * s, -sm.scale.y * s,
                   view.top + (H - sm.offset.y) * s};
  };
  const Mapping screen = compose({});
  RenderBounds full{{0, 0},
                    {static_cast<float>(view.logicalWidth), static_cast<float>(view.logicalHeight)},
                    true};

  bool screenDrawn = false;
  for (const Camera* cam : Camera::allCameras()) {
    SDL_Rect clip = OutputRect(cam->pixelRect(), view);
    SDL_RenderSetClipRect(renderer_, &clip);
    if (cam->clearFlags == CameraClearFlags::SolidColor) {
      SDL_Color bg = ToSdl(cam->backgroundColor);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
      SDL_RenderFillRect(renderer_, &clip);
    }
    DrawPass(list, DrawSpace::World, cam, compose(cam->worldToScreen()));
    if (cam->isInterface && !screenDrawn) {
      SDL_Rect all = OutputRect(full, view);
      SDL_RenderSetClipRect(renderer_, &all);
      DrawPass(list, DrawSpace::Screen, nullptr, screen);
      screenDrawn = true;
    }
  }
  if (!screenDrawn) {
    SDL_Rect all = OutputRect(full, view);
    SDL_RenderSetClipRect(renderer_, &all);
    DrawPass(list, DrawSpace::Screen, nullptr, screen);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_->EndFrame();
}

void SdlDrawer::DrawPass(const DrawList& list, DrawSpace space, const Camera* camera,
                         const Mapping& m) {
  for (const DrawCommand& c : list.commands()) {
    if (c.space != space) continue;
    if (camera && !camera->Sees(c.objectLayer)) continue;
    ++stats_.commands;
    if (!c.text.empty()) {
      Flush();
      DrawText(c, m);
    } else {
      AddTriangles(c, m);
    }
  }
  Flush();
}

void SdlDrawer::AddTriangles(const DrawCommand& c, const Mapping& m) {
  size_t count = c.indices.empty() ? c.vertices.size() / 3 * 3 : c.indices.size() / 3 * 3;
  if (count == 0) return;
  // Opaque geometry is drawn without blending: the same picture, and SDL's software
  // renderer blends each triangle through a scratch picture of its own, which is slow.
  bool opaque = true;
  for (const DrawVertex& v : c.vertices) {
    if (v.color.a < 0.998f) {
      opaque = false;
      break;
    }
  }
  if (opaque != batchOpaque_ || indices_.size() + count > kBatchIndices) Flush();
  batchOpaque_ = opaque;
  int base = static_cast<int>(vertices_.size());
  for (const DrawVertex& v : c.vertices) {
    vertices_.push_back({m.Apply(v.position), ToSdl(v.color), {0, 0}});
  }
  int n = static_cast<int>(c.vertices.size());
  if (c.indices.empty()) {
    for (size_t i = 0; i < count; ++i) indices_.push_back(base + static_cast<int>(i));
  } else {
    for (size_t t = 0; t < count; t += 3) {
      int a = c.indices[t], b = c.indices[t + 1], d = c.indices[t + 2];
      // A bad index would read past the vertices; that triangle is dropped instead.
      if (std::min({a, b, d}) < 0 || std::max({a, b, d}) >= n) continue;
      indices_.insert(indices_.end(), {base + a, base + b, base + d});
    }
  }
  stats_.triangles += static_cast<int>(count / 3);
}

void SdlDrawer::Flush() {
  if (indices_.empty()) {
    vertices_.clear();
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, batchOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  ++stats_.batches;
  vertices_.clear();
  indices_.clear();
}

void SdlDrawer::DrawText(const DrawCommand& c, const Mapping& m) {
  float px = c.textSize * std::fabs(m.ay);
  int pixels = static_cast<int>(std::lround(px));
  if (pixels < 2 || c.textColor.a <= 0) return;
  SDL_FPoint anchor = m.Apply(c.textPosition);
  auto place = [&](const SdlTextCache::Glyphs& g, float grow) {
    SDL_FRect dst{anchor.x - c.textPivot.x * (static_cast<float>(g.width) - 2 * grow) - grow,
                  anchor.y - (1 - c.textPivot.y) * (static_cast<float>(g.height) - 2 * grow) - grow,
                  static_cast<float>(g.width), static_cast<float>(g.height)};
    SDL_FPoint centre{anchor.x - dst.x, anchor.y - dst.y};
    // The game's angles turn anticlockwise; SDL's turn clockwise on a y-down screen.
    SDL_RenderCopyExF(renderer_, g.texture, nullptr, &dst, -c.rotation, &centre, SDL_FLIP_NONE);
  };
  if (c.outlineColor.a > 0) {
    int outline = std::max(1, static_cast<int>(std::lround(px * 0.06f)));
    SdlTextCache::Glyphs o = text_->Get(c.text, pixels, outline);
    if (o.texture) {
      SDL_Color oc = ToSdl(c.outlineColor);
      SDL_SetTextureColorMod(o.texture, oc.r, oc.g, oc.b);
      SDL_SetTextureAlphaMod(o.texture, oc.a);
      place(o, static_cast<float>(outline));
    }
  }
  SdlTextCache::Glyphs g = text_->Get(c.text, pixels, 0);
  if (!g.texture) return;
  SDL_Color tc = ToSdl(c.textColor);
  SDL_SetTextureColorMod(g.texture, tc.r, tc.g, tc.b);
  SDL_SetTextureAlphaMod(g.texture, tc.a);
  place(g, 0);
  ++stats_.texts;
}

}  // namespace eng
