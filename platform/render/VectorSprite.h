#pragma once
// A sprite drawn from vector art (assets/art/NAME.json): tinted by its colour (alpha
// included), scaled on top of the transform, flipped about its pivot. Each part of the
// art takes its role's colour: this sprite's own override, else the theme's colour, else
// the colour in the art file.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/ArtLayers.h"
#include "platform/render/Renderer.h"
#include "platform/render/VectorArt.h"

namespace eng {

class VectorSprite : public Renderer {
 public:
  std::string art;
  Vec2 scale{1, 1};
  bool flipX = false;
  bool flipY = false;

  void Fields(FieldVisitor& v) override;

  void SetArt(std::string name) { art = std::move(name); }
  // Null when the art is missing or damaged (logged once).
  const VectorArt* artData() const;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  // A role's colour on this sprite only (a lock's slot colour, one part flashing red).
  void SetRoleColor(std::string_view role, Color c);
  void ClearRoleColor(std::string_view role);
  void ClearRoleColors();
  // The colour a role's parts are drawn with before the tint.
  Color RoleColor(std::string_view role) const;

  RenderBounds bounds() const override;
  // Local box of the art after scale and flips.
  RenderBounds localBounds() const;

 protected:
  void Draw(DrawList& out) override;
  uint64_t ShapeStamp() const override;

 private:
  void RefreshPartColors(const VectorArt& a);
  Vec2 FlipScale() const {
    return {scale.x * (flipX ? -1.f : 1.f), scale.y * (flipY ? -1.f : 1.f)};
  }

  mutable std::shared_ptr<const VectorArt> art_;
  mutable std::string loadedName_;
  std::vector<std::pair<std::string, Color>> overrides_;
  std::vector<Color> partColors_;
  const VectorArt* colorsFor_ = nullptr;
  uint32_t paletteVersion_ = 0;
  bool overridesChanged_ = true;
  ArtLayers layers_;
  ArtPalette* palette_ = nullptr;
  mutable const VectorArt* shapeArt_ = nullptr;
  mutable Vec2 shapeScale_;
  mutable uint64_t shapeStamp_ = 0;
};

}  // namespace eng
