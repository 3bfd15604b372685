/*
 * Each Draw runs one pass per camera plus one screen-space pass, and every pass places its vector
 * art in the atlas before walking the commands in list order. On the textured path, triangles and
 * quads gather in vertices_ and indices_ until a change of texture, blending or clip, a text
 * command or the end of the pass flushes them. On the compositing path SDL and the compositor
 * write the same pixels in turn, so SDL's queued work is flushed before each compositor write.
 * When a composited frame cannot be made, composite_ goes false and later frames use textured
 * quads.
 */
#include "platform/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/sdl/SdlTextCache.h"

namespace eng {
namespace {

// The added half makes the cast round to nearest: 0.5 gives 128, and 1.0 gives 255.5, which the
// clamp brings back to 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// SDL_RenderGeometry takes at most this many indices per call on every backend.
constexpr size_t kBatchIndices = 60000;

// A renderer whose info cannot be read counts as software, so Auto composites for it.
bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0 || std::strcmp(info.name, "software") == 0;
}

// White with the coverage as alpha: coloured by the vertex colours as it is drawn.
SDL_Texture* CoverageTexture(SDL_Renderer* r, int size) {
  SDL_Texture* t =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
  if (!t) {
    Log::Error("atlas texture not made: ", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// Each coverage byte becomes the alpha of a white pixel: 0x80 turns into 0x80FFFFFF. The coverage
// must hold size * size bytes, because SDL reads that many pixels from scratch. The caller keeps
// scratch so its storage is reused between uploads.
void Upload(SDL_Texture* t, const std::vector<uint8_t>& coverage, int size,
            std::vector<uint32_t>& scratch) {
  scratch.resize(coverage.size());
  for (size_t i = 0; i < coverage.size(); ++i) {
    scratch[i] = (static_cast<uint32_t>(coverage[i]) << 24) | 0xFFFFFFu;
  }
  SDL_UpdateTexture(t, nullptr, scratch.data(), size * 4);
}

}  // namespace

// The six-letter comparison also accepts SDL's "opengles" and "opengles2". Without a current
// context there is nothing to ask, and the answer is false.
bool SdlDrawer::IsOpenGlOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0 ||
      !SDL_GL_GetCurrentContext()) {
    return false;
  }
  using GetString = const unsigned char* (*)(unsigned);
  // Looked up at run time, so nothing here has to link against an OpenGL library.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kRendererName = 0x1F01;
  const unsigned char* name = getString ? getString(kRendererName) : nullptr;
  if (!name) return false;
  std::string_view n(reinterpret_cast<const char*>(name));
  bool emulated = n.find("llvmpipe") != n.npos || n.find("softpipe") != n.npos;
  if (emulated) Log::Info("OpenGL on the processor: ", n);
  return emulated;
}

// An explicit Composite path skips the renderer tests; only Auto runs them. The atlases are
// declared before compositor_ in the class and so are already constructed when it receives them.
SdlDrawer::SdlDrawer(SDL_Renderer* renderer, SDL_Surface* target, Path path)
    : renderer_(renderer), draw_(renderer), target_(target), compositor_(atlas_, dots_) {
  composite_ = path == Path::Composite ||
               (path == Path::Auto && (IsSoftware(renderer) || IsOpenGlOnTheProcessor(renderer)));
  // SDL's software renderer draws a window straight into the window's picture; so does
  // the compositor then, sparing a streaming texture and two copies of every frame.
  if (composite_ && !target_ && IsSoftware(renderer)) window_ = SDL_RenderGetWindow(renderer);
  text_ = std::make_unique<SdlTextCache>(renderer);
}

// The order matters: the text cache may have been made on frameRenderer_, so it goes before that
// renderer, and the renderer goes before the surface it draws into. renderer_ and target_ are not
// destroyed here; renderer_ must outlive this object because the page textures were created on it.
SdlDrawer::~SdlDrawer() {
  text_.reset();
  for (SDL_Texture* t : artPages_) {
    if (t) SDL_DestroyTexture(t);
  }
  if (dotPage_) SDL_DestroyTexture(dotPage_);
  if (stream_) SDL_DestroyTexture(stream_);
  if (frameRenderer_) SDL_DestroyRenderer(frameRenderer_);
  if (frame_) SDL_FreeSurface(frame_);
}

SDL_Rect SdlDrawer::OutputRect(const RenderBounds& b, const LetterboxView& view) const {
  Vec2 lo = view.ToOutput({b.min.x, b.max.y});
  Vec2 hi = view.ToOutput({b.max.x, b.min.y});
  int x0 = static_cast<int>(std::lround(lo.x)), y0 = static_cast<int>(std::lround(lo.y));
  int x1 = static_cast<int>(std::lround(hi.x)), y1 = static_cast<int>(std::lround(hi.y));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Picks the surface in order: the given target, the window's picture, then a frame of our own.
// False means that Draw uses textured quads for this frame.
bool SdlDrawer::BeginComposite() {
  SDL_Surface* into = target_;
  // Fetched again each frame, since resizing the window invalidates the surface SDL returned
  // before.
  if (!into && window_) into = SDL_GetWindowSurface(window_);
  if (!into) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // An output without area leaves composite_ on, so the next frame tries again.
    if (w <= 0 || h <= 0) return false;
    if (!frame_ || frame_->w != w || frame_->h != h) {
      // A software renderer of our own draws the text into the same frame.
      text_.reset();
      if (stream_) SDL_DestroyTexture(stream_);
      if (frameRenderer_) SDL_DestroyRenderer(frameRenderer_);
      if (frame_) SDL_FreeSurface(frame_);
      stream_ = nullptr;
      frameRenderer_ = nullptr;
      frame_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (frame_) frameRenderer_ = SDL_CreateSoftwareRenderer(frame_);
      if (frameRenderer_) {
        stream_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, w, h);
      }
      // A texture works only with the renderer that created it, so the cache must be made on the
      // one that will draw the text. Without stream_ that is renderer_ again.
      text_ = std::make_unique<SdlTextCache>(stream_ ? frameRenderer_ : renderer_);
      // Each step above runs only if the one before it succeeded, so a null stream_ stands for a
      // failure of any of the three.
      if (!stream_) {
        Log::Error("composited frame not made, drawing textured quads: ", SDL_GetError());
        composite_ = false;
        return false;
      }
    }
    into = frame_;
    // Only our own frame needs another renderer; for a target or a window picture, draw_ stays
    // renderer_, which already draws there.
    draw_ = frameRenderer_;
  }
  // SDL blits text into it between our writes, which a locked picture would refuse.
  bool usable = !SDL_MUSTLOCK(into) && (into->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                                        into->format->format == SDL_PIXELFORMAT_RGB888);
  if (!usable && into != frame_ && into != target_) {
    // A window picture of another kind: composite into a frame of our own instead.
    window_ = nullptr;
    // This repeats at most once: target_ is null here and window_ has just been cleared, so the
    // second call goes to frame_.
    return BeginComposite();
  }
  if (!usable) {
    Log::Error("cannot composite into ", SDL_GetPixelFormatName(into->format->format),
               "; drawing textured quads");
    composite_ = false;
    return false;
  }
  // From here until EndComposite a non-null composing_ is what the other methods test to choose
  // the compositing path.
  composing_ = into;
  compositor_.Begin(into->pixels, into->w, into->h, into->pitch);
  return true;
}

// Text drawn last may still be queued in SDL, so it is flushed before the compositor ends and the
// pixels are uploaded. A target or window picture already holds the result and needs no copy.
void SdlDrawer::EndComposite() {
  SdlDone();
  compositor_.End();
  if (composing_ == frame_) {
    SDL_UpdateTexture(stream_, nullptr, frame_->pixels, frame_->pitch);
    // The copy must replace the output whatever alpha the frame holds, so blending is off on both.
    // The clip is cleared here because SetClip was acting on frameRenderer_, not on renderer_.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(stream_, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, stream_, nullptr, nullptr);
  }
  composing_ = nullptr;
}

void SdlDrawer::SdlDone() {
  // Outside compositing only the flag is cleared: everything then goes through one renderer, which
  // keeps its own order.
  if (composing_ && sdlPending_) SDL_RenderFlush(draw_);
  sdlPending_ = false;
}

// Geometry gathered so far belongs to the old clip, so it is drawn first. While compositing, SDL
// and the compositor must hold the same clip, or text and art would be cut differently; null means
// the whole frame.
void SdlDrawer::SetClip(const SDL_Rect* clip) {
  Flush();
  SDL_RenderSetClipRect(draw_, clip);
  if (!composing_) return;
  if (clip) {
    compositor_.SetClip(clip->x, clip->y, clip->w, clip->h);
  } else {
    compositor_.SetClip(0, 0, composing_->w, composing_->h);
  }
}

void SdlDrawer::Draw(const DrawList& list, const LetterboxView& view) {
  stats_ = {};
  if (spreadRasterising_) atlas_.BeginFrame();
  // The last frame may have left draw_ on frameRenderer_; BeginComposite points it there again if
  // needed.
  draw_ = renderer_;
  bool composing = composite_ && BeginComposite();
  // The bars around the game area stay black.
  SetClip(nullptr);
  SDL_SetRenderDrawBlendMode(draw_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(draw_, 0, 0, 0, 255);
  SDL_RenderClear(draw_);
  // The clear is only queued. Without this flag it could run after the compositor's first write
  // and wipe it out.
  sdlPending_ = true;

  float H = static_cast<float>(view.logicalHeight), s = view.scale;
  // Joins a logical screen mapping with the letterbox, turning y over on the way. With H = 720, s
  // = 2 and top = 10, an offset.y of 0 lands at 10 + 1440 = 1450 and an offset.y of 720 lands at
  // 10.
  auto compose = [&](ScreenMapping sm) {
    return Mapping{sm.scale.x * s, view.left + sm.offset.x * s, -sm.scale.y * s,
                   view.top + (H - sm.offset.y) * s};
  };
  const Mapping screen = compose({});
  RenderBounds full{{0, 0},
                    {static_cast<float>(view.logicalWidth), static_cast<float>(view.logicalHeight)},
                    true};

  // Screen-space commands are drawn once, right after the first interface camera's own pass, so
  // any camera later in the list draws over them.
  bool screenDrawn = false;
  for (const Camera* cam : Camera::allCameras()) {
    SDL_Rect clip = OutputRect(cam->pixelRect(), view);
    SetClip(&clip);
    if (cam->clearFlags == CameraClearFlags::SolidColor) {
      SDL_Color bg = ToSdl(cam->backgroundColor);
      SDL_SetRenderDrawBlendMode(draw_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(draw_, bg.r, bg.g, bg.b, 255);
      // A fill, not SDL_RenderClear, which ignores the clip and would wipe what earlier cameras
      // drew.
      SDL_RenderFillRect(draw_, &clip);
      sdlPending_ = true;
    }
    DrawPass(list, DrawSpace::World, cam, compose(cam->worldToScreen()));
    if (cam->isInterface && !screenDrawn) {
      SDL_Rect all = OutputRect(full, view);
      SetClip(&all);
      DrawPass(list, DrawSpace::Screen, nullptr, screen);
      screenDrawn = true;
    }
  }
  if (!screenDrawn) {
    SDL_Rect all = OutputRect(full, view);
    SetClip(&all);
    DrawPass(list, DrawSpace::Screen, nullptr, screen);
  }
  SetClip(nullptr);
  if (composing) EndComposite();
  text_->EndFrame();
}

// Fills placements_ with one slot per command in the list, skipped ones included, so that DrawPass
// can look a placement up by the command's position.
void SdlDrawer::PlaceArt(const DrawList& list, DrawSpace space, const Camera* camera,
                         const Mapping& m) {
  // Rasterising first, for the whole pass, lets the atlas pages go up once.
  auto place = [&] {
    placements_.assign(list.size(), {});
    size_t i = 0;
    for (const DrawCommand& c : list.commands()) {
      if (c.art && c.space == space && (!camera || camera->Sees(c.objectLayer))) {
        placements_[i] = atlas_.Place(*c.art, c.artToSpace, m);
      }
      ++i;
    }
  };
  // The atlas started again part way through: what was placed before is gone. If the
  // pass needs more than the whole atlas even then, its art is left out this frame.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // A generation that changes during place() means the earlier placements point at dropped art,
    // so the pass is placed once more from the start.
    uint32_t generation = atlas_.generation();
    place();
    if (generation == atlas_.generation()) return;
  }
  Log::Error("the frame's vector art does not fit in the atlas; left out");
  placements_.assign(list.size(), {});
}

// Null camera means no layer culling. The space and layer tests must agree with those in PlaceArt,
// or visible art would have no placement. A command is drawn as the first kind it matches: text,
// art, dots, then triangles.
void SdlDrawer::DrawPass(const DrawList& list, DrawSpace space, const Camera* camera,
                         const Mapping& m) {
  PlaceArt(list, space, camera, m);
  size_t i = 0;
  for (const DrawCommand& c : list.commands()) {
    size_t at = i++;
    if (c.space != space) continue;
    if (camera && !camera->Sees(c.objectLayer)) continue;
    ++stats_.commands;
    if (!c.text.empty()) {
      // Text bypasses the batch, so geometry that comes before it in the list must be drawn first
      // to stay underneath.
      Flush();
      DrawText(c, m);
    } else if (c.art) {
      const ArtAtlas::Placement& p = placements_[at];
      if (!p.entry) continue;
      ++stats_.sprites;
      if (composing_) {
        Flush();
        // A clear or text still queued in SDL has to reach the pixels before the compositor draws
        // over them.
        SdlDone();
        compositor_.DrawArt(c, p);
      } else {
        AddArtQuads(c, p);
      }
    } else if (!c.dots.empty()) {
      stats_.dots += static_cast<int>(c.dots.size());
      if (composing_) {
        Flush();
        SdlDone();
        compositor_.DrawDots(c, m);
      } else {
        AddDotQuads(c, m);
      }
    } else if (composing_) {
      Flush();
      SdlDone();
      compositor_.DrawTriangles(c, m);
      stats_.triangles +=
          static_cast<int>((c.indices.empty() ? c.vertices.size() : c.indices.size()) / 3);
    } else {
      AddTriangles(c, m);
    }
  }
  Flush();
}

// Call this before adding vertices, with the number of indices about to be added. With 59998
// gathered, a quad's 6 would make 60004, so the batch is flushed first. That flush empties
// vertices_, so callers must read their base index after this call.
void SdlDrawer::Batch(SDL_Texture* texture, bool opaque, size_t indices) {
  if (opaque != batchOpaque_ || texture != batchTexture_ ||
      indices_.size() + indices > kBatchIndices) {
    Flush();
  }
  batchOpaque_ = opaque;
  batchTexture_ = texture;
}

void SdlDrawer::AddTriangles(const DrawCommand& c, const Mapping& m) {
  // Rounds down to whole triangles: 8 loose vertices give 6, and the last two are not drawn.
  size_t count = c.indices.empty() ? c.vertices.size() / 3 * 3 : c.indices.size() / 3 * 3;
  if (count == 0) return;
  // Opaque geometry is drawn without blending: the same picture, and SDL's software
  // renderer blends each triangle through a scratch picture of its own, which is slow.
  bool opaque = true;
  for (const DrawVertex& v : c.vertices) {
    // Close to where Channel starts rounding alpha to 255, at 254.5 / 255, about 0.99804.
    if (v.color.a < 0.998f) {
      opaque = false;
      break;
    }
  }
  Batch(nullptr, opaque, count);
  int base = static_cast<int>(vertices_.size());
  for (const DrawVertex& v : c.vertices) {
    Vec2 p = m.Apply(v.position);
    vertices_.push_back({{p.x, p.y}, ToSdl(v.color), {0, 0}});
  }
  // Indices count from the command's own first vertex, so they are checked against n and then
  // shifted by base: with base 4, the triangle 0, 1, 2 becomes 4, 5, 6.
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

// Corners must go round the edge, since the two triangles share the diagonal from corner 0 to
// corner 2: base 8 gives 8, 9, 10 and 8, 10, 11. Always blended, because the texture's alpha is
// the shape's coverage.
void SdlDrawer::Quad(SDL_Texture* texture, const SDL_FPoint corners[4], const SDL_FPoint uv[4],
                     Color color) {
  Batch(texture, false, 6);
  int base = static_cast<int>(vertices_.size());
  SDL_Color col = ToSdl(color);
  for (int k = 0; k < 4; ++k) vertices_.push_back({corners[k], col, uv[k]});
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  stats_.triangles += 2;
}

// Returns the texture for an atlas page, uploading only when the page's version differs from the
// one last sent. Null means the texture could not be created; the next call tries again.
SDL_Texture* SdlDrawer::ArtPage(int page) {
  if (artGeneration_ != atlas_.generation()) {
    Flush();
    // The textures are kept when the atlas starts again; only the record of what they hold is
    // reset.
    artPageVersions_.assign(artPageVersions_.size(), 0);
    artGeneration_ = atlas_.generation();
  }
  auto i = static_cast<size_t>(page);
  if (i >= artPages_.size()) {
    artPages_.resize(i + 1, nullptr);
    artPageVersions_.resize(i + 1, 0);
  }
  if (!artPages_[i]) artPages_[i] = CoverageTexture(renderer_, ArtAtlas::kPageSize);
  const ArtAtlas::Page& p = atlas_.pages()[i];
  if (artPages_[i] && artPageVersions_[i] != p.version) {
    // Quads still in the batch were meant for the old contents, so they are drawn before the
    // texture changes.
    Flush();
    Upload(artPages_[i], p.coverage, ArtAtlas::kPageSize, upload_);
    artPageVersions_[i] = p.version;
  }
  return artPages_[i];
}

// Uploaded once, on creation; a later change to dots_.page() would not reach the texture.
SDL_Texture* SdlDrawer::DotPage() {
  if (!dotPage_) {
    dotPage_ = CoverageTexture(renderer_, DotAtlas::kPageSize);
    if (dotPage_) Upload(dotPage_, dots_.page(), DotAtlas::kPageSize, upload_);
  }
  return dotPage_;
}

// Adds one quad per colour layer, in order, so later layers blend over earlier ones. Layers
// without a matching colour are left out.
void SdlDrawer::AddArtQuads(const DrawCommand& c, const ArtAtlas::Placement& p) {
  const ArtAtlas::Entry& e = *p.entry;
  const float inv = 1.0f / ArtAtlas::kPageSize;
  size_t n = std::min(e.layers.size(), c.layerColors.size());
  for (size_t i = 0; i < n; ++i) {
    const ArtAtlas::Slot& s = e.layers[i];
    if (c.layerColors[i].a <= 0 || s.width == 0) continue;
    SDL_Texture* t = ArtPage(s.page);
    if (!t) return;
    // A slot has two positions: u and v are mapped by toOutput to place the quad, while x and y
    // locate its texels in the page. Dividing by the page size gives texture coordinates, so on a
    // 1024 page x = 256 would be 0.25.
    auto u0 = static_cast<float>(s.u), v0 = static_cast<float>(s.v);
    auto u1 = static_cast<float>(s.u + s.width), v1 = static_cast<float>(s.v + s.height);
    Vec2 a = p.toOutput.Apply({u0, v0}), b = p.toOutput.Apply({u1, v0});
    Vec2 d = p.toOutput.Apply({u1, v1}), f = p.toOutput.Apply({u0, v1});
    SDL_FPoint corners[4] = {{a.x, a.y}, {b.x, b.y}, {d.x, d.y}, {f.x, f.y}};
    float x0 = static_cast<float>(s.x) * inv, y0 = static_cast<float>(s.y) * inv;
    float x1 = static_cast<float>(s.x + s.width) * inv,
          y1 = static_cast<float>(s.y + s.height) * inv;
    SDL_FPoint uv[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    Quad(t, corners, uv, c.layerColors[i]);
  }
}

void SdlDrawer::AddDotQuads(const DrawCommand& c, const Mapping& m) {
  SDL_Texture* t = DotPage();
  if (!t) return;
  const float inv = 1.0f / DotAtlas::kPageSize;
  // The horizontal scale alone sizes both sides, so dots stay square. A halfSize of 0.5 at 40
  // pixels per unit gives half = 20, a dot 40 pixels wide.
  float pixelsPerUnit = std::fabs(m.ax);
  bool round = c.dotShape == DotShape::Round;
  for (const DrawDot& dot : c.dots) {
    float half = dot.halfSize * pixelsPerUnit;
    // Written this way round so that NaN is skipped along with zero and negative sizes.
    if (!(half > 0)) continue;
    Vec2 at = m.Apply(dot.center);
    SDL_FPoint corners[4] = {{at.x - half, at.y - half},
                             {at.x + half, at.y - half},
                             {at.x + half, at.y + half},
                             {at.x - half, at.y + half}};
    SDL_FPoint uv[4];
    if (round) {
      DotAtlas::Region r = dots_.RoundFor(2 * half);
      float u0 = static_cast<float>(r.x) * inv, v0 = static_cast<float>(r.y) * inv;
      float u1 = static_cast<float>(r.x + r.size) * inv,
            v1 = static_cast<float>(r.y + r.size) * inv;
      uv[0] = {u0, v0};
      uv[1] = {u1, v0};
      uv[2] = {u1, v1};
      uv[3] = {u0, v1};
    } else {
      DotAtlas::Region r = dots_.Solid();
      // All four corners sample the middle of the solid region, so linear filtering cannot pull in
      // neighbouring texels at the edges.
      SDL_FPoint mid{(static_cast<float>(r.x) + r.size * 0.5f) * inv,
                     (static_cast<float>(r.y) + r.size * 0.5f) * inv};
      std::fill(uv, uv + 4, mid);
    }
    Quad(t, corners, uv, dot.color);
  }
}

void SdlDrawer::Flush() {
  // Vertices can be here without indices when every triangle of a command was dropped; they are
  // cleared so they do not pile up.
  if (indices_.empty()) {
    vertices_.clear();
    return;
  }
  SDL_SetRenderDrawBlendMode(draw_, batchOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(draw_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  sdlPending_ = true;
  ++stats_.batches;
  vertices_.clear();
  indices_.clear();
}

void SdlDrawer::DrawText(const DrawCommand& c, const Mapping& m) {
  // ay is negative because y is turned over, hence the absolute value.
  float px = c.textSize * std::fabs(m.ay);
  int pixels = static_cast<int>(std::lround(px));
  // Transparent text also loses its outline, as this returns before either is drawn.
  if (pixels < 2 || c.textColor.a <= 0) return;
  Vec2 anchor = m.Apply(c.textPosition);
  // grow is the outline's extra width on each side, taken out before the pivot is applied so that
  // outline and fill line up. With the anchor at 200, pivot 0.5 and a fill 100 wide, the fill
  // starts at 150; its outline of 2 is 104 wide and starts at 200 - 50 - 2 = 148.
  auto place = [&](const SdlTextCache::Glyphs& g, float grow) {
    SDL_FRect dst{anchor.x - c.textPivot.x * (static_cast<float>(g.width) - 2 * grow) - grow,
                  anchor.y - (1 - c.textPivot.y) * (static_cast<float>(g.height) - 2 * grow) - grow,
                  static_cast<float>(g.width), static_cast<float>(g.height)};
    // SDL takes the centre of rotation relative to dst, so this turns the text about its anchor.
    SDL_FPoint centre{anchor.x - dst.x, anchor.y - dst.y};
    // The game's angles turn anticlockwise; SDL's turn clockwise on a y-down screen.
    SDL_RenderCopyExF(draw_, g.texture, nullptr, &dst, -c.rotation, &centre, SDL_FLIP_NONE);
    sdlPending_ = true;
  };
  if (c.outlineColor.a > 0) {
    // Six percent of the text size, at least one pixel: 40 gives 2.4, rounded to 2, and 10 gives
    // 0.6, rounded to 1.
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
  // The tint stays on the cached texture, so it is set before every draw.
  SDL_SetTextureColorMod(g.texture, tc.r, tc.g, tc.b);
  SDL_SetTextureAlphaMod(g.texture, tc.a);
  place(g, 0);
  ++stats_.texts;
}

}  // namespace eng
