/*
 * Puts a vector art mesh into the draw list as one command per Draw call, with a colour for each
 * layer. Drawing, bounds and the shape stamp fetch the art through artData, which looks it up by
 * name on demand, so a new name takes effect at the next query. Draw has RefreshPartColors bring
 * the cached part colours up to date, then multiplies in the sprite's own tint while filling the
 * command.
 */
#include "platform/render/VectorSprite.h"

#include <cstdint>
#include <cstring>

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Affine2D.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/ArtPalette.h"

namespace eng {

REGISTER_COMPONENT(VectorSprite);

void VectorSprite::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("art", art);
  v("scale", scale);
  v("flipX", flipX);
  v("flipY", flipY);
}

namespace {

// Equal texts, without a library call: art names are short and asked for every frame.
bool SameName(const std::string& a, const std::string& b) {
  size_t n = a.size();
  if (n != b.size()) return false;
  const char *p = a.data(), *q = b.data();
  auto word = [](const char* at) {
    uint64_t w;
    std::memcpy(&w, at, 8);
    return w;
  };
  if (n < 8) {
    for (size_t i = 0; i < n; ++i) {
      if (p[i] != q[i]) return false;
    }
    return true;
  }
  // Eight bytes at a time, the last eight overlapping the ones before.
  for (size_t i = 0; i + 8 < n; i += 8) {
    if (word(p + i) != word(q + i)) return false;
  }
  // For 13 characters the loop compares bytes 0 to 7 and this compares 5 to 12. Shorter texts than
  // 8 returned above, so n - 8 cannot wrap.
  return word(p + n - 8) == word(q + n - 8);
}

}  // namespace

const VectorArt* VectorSprite::artData() const {
  if (!SameName(loadedName_, art)) {
    // Noted before the lookup, so a name that finds nothing is not looked up again until art
    // changes.
    loadedName_ = art;
    art_ = art.empty() ? nullptr : ArtLibrary::Get().Find(art);
  }
  return art_.get();
}

void VectorSprite::SetRoleColor(std::string_view role, Color c) {
  for (auto& [r, col] : overrides_) {
    if (r == role) {
      col = c;
      overridesChanged_ = true;
      return;
    }
  }
  overrides_.emplace_back(std::string(role), c);
  overridesChanged_ = true;
}

void VectorSprite::ClearRoleColor(std::string_view role) {
  std::erase_if(overrides_, [&](auto& o) { return o.first == role; });
  overridesChanged_ = true;
}

void VectorSprite::ClearRoleColors() {
  overrides_.clear();
  overridesChanged_ = true;
}

// Searches from the strongest source down and returns at the first hit, while RefreshPartColors
// starts from the weakest and overwrites; both must keep the same precedence.
Color VectorSprite::RoleColor(std::string_view role) const {
  for (auto& [r, col] : overrides_) {
    if (r == role) return col;
  }
  Color c;
  if (ArtPalette::Get().Get(role, c)) return c;
  if (const VectorArt* a = artData()) {
    for (auto& p : a->parts) {
      if (p.role == role) return p.color;
    }
  }
  return Color::white();
}

void VectorSprite::RefreshPartColors(const VectorArt& a) {
  // The palette lives as long as the engine, which outlives every sprite.
  if (!palette_) palette_ = &ArtPalette::Get();
  ArtPalette& palette = *palette_;
  if (colorsFor_ == &a && paletteVersion_ == palette.version() && !overridesChanged_) return;
  // Layers are worked out from the art alone, so palette and override changes leave them as they
  // are.
  if (colorsFor_ != &a) layers_ = ArtLayers::Of(a);
  colorsFor_ = &a;
  paletteVersion_ = palette.version();
  overridesChanged_ = false;
  partColors_.resize(a.parts.size());
  for (size_t i = 0; i < a.parts.size(); ++i) {
    const ArtPart& p = a.parts[i];
    Color c = p.color;
    palette.Get(p.roleId, c);
    for (auto& [r, col] : overrides_) {
      if (r == p.role) c = col;
    }
    partColors_[i] = c;
  }
}

RenderBounds VectorSprite::localBounds() const {
  const VectorArt* a = artData();
  if (!a || !a->bounds.valid) return {};
  Affine2D m = Affine2D{}.Scaled(FlipScale());
  return m.Apply(a->bounds);
}

RenderBounds VectorSprite::bounds() const {
  const VectorArt* a = artData();
  if (!a || !a->bounds.valid) return {};
  return Affine2D::Of(transform()).Scaled(FlipScale()).Apply(a->bounds);
}

// Counts up when the art or the signed scale differs from the last call, so equal stamps mean the
// untransformed shape is the same. Moving or recolouring the sprite does not touch it.
uint64_t VectorSprite::ShapeStamp() const {
  const VectorArt* a = artData();
  Vec2 fs = FlipScale();
  if (a != shapeArt_ || fs != shapeScale_) {
    shapeArt_ = a;
    shapeScale_ = fs;
    ++shapeStamp_;
  }
  return shapeStamp_;
}

void VectorSprite::Draw(DrawList& out) {
  const VectorArt* a = artData();
  if (!a || a->indices.empty() || color.a <= 0) return;
  RefreshPartColors(*a);
  DrawCommand& cmd = NextCommand(out);
  cmd.art = a;
  cmd.artToSpace = Affine2D::Of(transform()).Scaled(FlipScale());
  cmd.layerColors.resize(layers_.size());
  for (size_t i = 0; i < layers_.size(); ++i) {
    // A layer takes the colour of its first part.
    cmd.layerColors[i] = partColors_[layers_.firstPart[i]] * color;
  }
}

}  // namespace eng
