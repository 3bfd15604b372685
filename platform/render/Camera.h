#pragma once
// An orthographic 2D camera. Its transform gives the centre of the view, the
// orthographic size half the view's height in world units; it draws the objects whose
// layer is in its culling mask, in depth order with the other cameras, into its
// viewport rectangle of the screen.
//
// Points: world (units), viewport (0..1 across the camera's rectangle), screen (logical
// pixels, origin bottom left). The z of a viewport or screen point is the distance in
// front of the camera, as the game's code expects (ScreenToWorldPoint with z = 10 gives
// a point 10 units in front of a camera).
//
// The interface camera (isInterface) sees a world measured in logical screen pixels,
// the space the interface widgets draw in, so that viewport points map straight onto
// widget positions; it also draws the interface's screen-space commands.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/RenderBounds.h"

namespace eng {

enum class CameraClearFlags : int { SolidColor = 0, DepthOnly = 1, Nothing = 2 };

struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
  void Fields(FieldVisitor& v);
};

// World x/y to logical screen pixels: screen = world * scale + offset.
struct ScreenMapping {
  Vec2 scale{1, 1};
  Vec2 offset{0, 0};
  Vec2 Apply(Vec2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
};

class Camera : public Component {
 public:
  float orthographicSize = 5;
  float depth = 0;
  uint32_t cullingMask = 0xFFFFFFFFu;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  ViewportRect rect;
  bool isInterface = false;
  bool orthographic = true;  // the only kind there is; kept for the game's checks

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  ~Camera() override;

  // The enabled camera tagged "MainCamera"; without one, the first world camera by depth.
  static Camera* main();
  // The first enabled interface camera, or null.
  static Camera* interfaceCamera();
  // Enabled cameras on active objects, in drawing order (depth, then age).
  static const std::vector<Camera*>& allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  bool Sees(int objectLayer) const {
    return objectLayer >= 0 && objectLayer < 32 && ((cullingMask >> objectLayer) & 1u);
  }
  // Logical pixels of the viewport rectangle.
  float pixelWidth() const;
  float pixelHeight() const;
  RenderBounds pixelRect() const;
  float aspect() const;

  // What the camera looks at: the view's centre and half extents in world units.
  Vec2 viewCenter() const;
  float viewHalfHeight() const;
  float viewHalfWidth() const { return viewHalfHeight() * aspect(); }
  RenderBounds worldView() const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  ScreenMapping worldToScreen() const;

 private:
  float cameraZ() const;
  bool listed_ = false;
};

}  // namespace eng
