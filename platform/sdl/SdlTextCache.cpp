/*
 * Turns strings into white textures and keeps them by text, pixel height and outline. Get answers
 * from the cache or renders with a font that FontFor opens once per point size, and stamps the
 * entry with the current frame number. EndFrame advances that number and drops entries whose stamp
 * is too old. The cache owns the textures it hands out, and must be destroyed before its renderer,
 * which would otherwise free them first.
 */
#include "platform/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"

namespace eng {
namespace {
// Frees strings unused for this many frames once the cache holds more than kKeep.
constexpr uint64_t kIdleFrames = 120;
constexpr size_t kKeep = 256;
constexpr int kMaxPixels = 512;
}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  if (TTF_Init() != 0) {
    Log::Error("text: SDL_ttf did not start (", TTF_GetError(), "); text is not drawn");
    return;
  }
  ttfStarted_ = true;
  // The ratio of line height to point size, measured once, turns the game's line
  // heights into the point sizes SDL_ttf wants.
  TTF_Font* probe = TTF_OpenFont(kFontPath, 100);
  if (!probe) {
    Log::Error("text: font ", kFontPath, " not opened (", TTF_GetError(),
               "); install fonts-dejavu-core; text is not drawn");
    return;
  }
  // If the font is 117 pixels high at 100 points the ratio is 1.17, and FontFor(32) then asks for
  // 32 / 1.17 = 27.4, rounded to 27 points. The floor of 0.5 keeps that division sane.
  heightPerPoint_ = std::max(0.5f, static_cast<float>(TTF_FontHeight(probe)) / 100.0f);
  TTF_CloseFont(probe);
  fontOk_ = true;
}

SdlTextCache::~SdlTextCache() {
  for (auto& [k, e] : entries_) {
    if (e.glyphs.texture) SDL_DestroyTexture(e.glyphs.texture);
  }
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* SdlTextCache::FontFor(int pixels) {
  int points =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) / heightPerPoint_)));
  auto it = fonts_.find(points);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(kFontPath, points);
  if (!f) Log::Error("text: font at ", points, " points not opened: ", TTF_GetError());
  // A failed open is stored as null too, so it is logged once per size and not tried again.
  fonts_[points] = f;
  return f;
}

SdlTextCache::Glyphs SdlTextCache::Get(const std::string& text, int pixels, int outline) {
  if (!fontOk_ || text.empty() || pixels < 1) return {};
  // Clamped before the key is made, so requests for 600 and 512 pixels share one entry.
  pixels = std::min(pixels, kMaxPixels);
  Key key{text, pixels, outline};
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.glyphs;
  }
  Entry e;
  e.lastUsed = frame_;
  if (TTF_Font* font = FontFor(pixels)) {
    TTF_SetFontOutline(font, std::max(outline, 0));
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    // The font is shared by other strings of its size, so the outline is not left set on it.
    TTF_SetFontOutline(font, 0);
    if (s) {
      e.glyphs.texture = SDL_CreateTextureFromSurface(renderer_, s);
      e.glyphs.width = s->w;
      e.glyphs.height = s->h;
      SDL_FreeSurface(s);
      if (e.glyphs.texture) SDL_SetTextureBlendMode(e.glyphs.texture, SDL_BLENDMODE_BLEND);
    } else {
      Log::Warning("text: '", text, "' not drawn: ", TTF_GetError());
    }
  }
  // A string that failed is kept with a null texture, so it is not rendered and logged again on
  // every frame.
  entries_.emplace(std::move(key), e);
  return e.glyphs;
}

void SdlTextCache::EndFrame() {
  ++frame_;
  if (entries_.size() <= kKeep) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used in frame 10 stays while frame_ is 130 (a gap of 120) and goes at 131. An
    // entry that was freed is simply rendered again by the next Get.
    if (frame_ - it->second.lastUsed > kIdleFrames) {
      if (it->second.glyphs.texture) SDL_DestroyTexture(it->second.glyphs.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
