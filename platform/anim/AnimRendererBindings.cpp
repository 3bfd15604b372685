// Renderer colours that clips may animate: "Renderer" (or "SpriteRenderer", as clips
// written for sprites name it) takes the first renderer of the object; the concrete
// renderer names take that renderer. Either way it is the colour that multiplies what
// the renderer draws, so "alpha" fades it.
#include "platform/anim/AnimPropertyRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

namespace eng {
namespace {

Color Get(Renderer& r) { return r.color; }
void Set(Renderer& r, Color c) { r.color = c; }

const bool kRendererColours = [] {
  AnimPropertyRegistry& reg = AnimPropertyRegistry::Get();
  auto anyRenderer = [](GameObject& g) -> Component* { return g.GetComponent<Renderer>(); };
  for (const char* type : {"Renderer", "SpriteRenderer"}) {
    reg.RegisterColorOf<Renderer>(type, "color", Get, Set, anyRenderer);
  }
  for (const char* type :
       {"VectorSprite", "MeshRenderer2D", "LineRenderer", "TextRenderer", "TrailRenderer"}) {
    reg.RegisterColorOf<Renderer>(type, "color", Get, Set);
  }
  return true;
}();

}  // namespace
}  // namespace eng
