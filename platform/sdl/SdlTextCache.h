#pragma once
// Text as textures for one SDL renderer: DejaVu Sans through SDL_ttf, UTF-8 (Polish
// letters included). Each string is rendered once per pixel size (white, coloured at
// draw time) and kept while it is being drawn; strings not drawn for a while are freed.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace eng {

class SdlTextCache {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  explicit SdlTextCache(SDL_Renderer* renderer);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  struct Glyphs {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  // The string at a line height of `pixels`, with an outline of `outline` pixels when
  // above zero. Null texture when there is no font or the string cannot be drawn.
  Glyphs Get(const std::string& text, int pixels, int outline);
  // Call once per drawn frame: frees what has not been used for a while.
  void EndFrame();
  size_t size() const { return entries_.size(); }
  bool hasFont() const { return fontOk_; }

 private:
  struct Key {
    std::string text;
    int pixels;
    int outline;
    bool operator==(const Key& o) const {
      return pixels == o.pixels && outline == o.outline && text == o.text;
    }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<std::string>()(k.text) ^ (static_cast<size_t>(k.pixels) * 0x9E3779B1u) ^
             (static_cast<size_t>(k.outline) << 20);
    }
  };
  struct Entry {
    Glyphs glyphs;
    uint64_t lastUsed = 0;
  };
  _TTF_Font* FontFor(int pixels);

  SDL_Renderer* renderer_;
  bool ttfStarted_ = false;
  bool fontOk_ = false;
  float heightPerPoint_ = 1.164f;
  std::map<int, _TTF_Font*> fonts_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  uint64_t frame_ = 0;
};

}  // namespace eng
