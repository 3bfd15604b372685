/*
 * Keeps one shared list of the enabled cameras and converts points between world, viewport and
 * screen space. OnEnable and OnDisable edit the list; allCameras() sorts a copy of it by depth,
 * and main() and interfaceCamera() search that copy. World and screen points are converted by way
 * of viewport space. The world side of each conversion rests on viewCenter() and viewHalfHeight(),
 * which is where an interface camera switches from units to pixels.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/TypeRegistry.h"

namespace eng {
namespace {

struct CameraList {
  std::vector<Camera*> cameras;  // in the order they were enabled
  std::vector<Camera*> sorted;
  bool dirty = true;
};

CameraList& Cameras() {
  static CameraList list;
  return list;
}

}  // namespace

REGISTER_COMPONENT(Camera);

void ViewportRect::Fields(FieldVisitor& v) {
  v("x", x);
  v("y", y);
  v("width", width);
  v("height", height);
}

void Camera::Fields(FieldVisitor& v) {
  v("orthographicSize", orthographicSize);
  v("depth", depth);
  v("cullingMask", cullingMask);
  v("backgroundColor", backgroundColor);
  v("clearFlags", clearFlags);
  v("rect", rect);
  v("isInterface", isInterface);
}

void Camera::OnEnable() {
  CameraList& l = Cameras();
  // A repeated OnEnable must not list the camera twice, or it would show up twice in allCameras().
  if (!listed_) l.cameras.push_back(this);
  listed_ = true;
  l.dirty = true;
}

void Camera::OnDisable() {
  CameraList& l = Cameras();
  std::erase(l.cameras, this);
  listed_ = false;
  l.dirty = true;
}

// A camera destroyed while still listed would leave a dangling pointer that the next allCameras()
// reads.
Camera::~Camera() {
  if (listed_) OnDisable();
}

// The returned vector is shared and rewritten by the next call, so copy it if it must outlast one.
const std::vector<Camera*>& Camera::allCameras() {
  CameraList& l = Cameras();
  // Depth can be changed by the game at any time; re-sort on every read, it is short.
  // An insertion sort: stable, and unlike std::stable_sort it asks for no memory.
  l.sorted.assign(l.cameras.begin(), l.cameras.end());
  for (size_t i = 1; i < l.sorted.size(); ++i) {
    Camera* c = l.sorted[i];
    size_t j = i;
    // The strict comparison keeps equal depths in the order they were enabled: depths 1, 0, 1
    // become 0, first 1, second 1.
    for (; j > 0 && c->depth < l.sorted[j - 1]->depth; --j) l.sorted[j] = l.sorted[j - 1];
    l.sorted[j] = c;
  }
  l.dirty = false;
  return l.sorted;
}

// The tag is tested before isInterface, so a tagged interface camera is returned too.
Camera* Camera::main() {
  const auto& cams = allCameras();
  for (Camera* c : cams) {
    if (c->gameObject().CompareTag("MainCamera")) return c;
  }
  for (Camera* c : cams) {
    if (!c->isInterface) return c;
  }
  return nullptr;
}

Camera* Camera::interfaceCamera() {
  for (Camera* c : allCameras()) {
    if (c->isInterface) return c;
  }
  return nullptr;
}

float Camera::pixelWidth() const { return rect.width * static_cast<float>(Screen::width()); }
float Camera::pixelHeight() const { return rect.height * static_cast<float>(Screen::height()); }

RenderBounds Camera::pixelRect() const {
  Vec2 lo{rect.x * static_cast<float>(Screen::width()),
          rect.y * static_cast<float>(Screen::height())};
  return {lo, lo + Vec2{pixelWidth(), pixelHeight()}, true};
}

float Camera::aspect() const {
  float h = pixelHeight();
  return h > 0 ? pixelWidth() / h : 1.0f;
}

Vec2 Camera::viewCenter() const {
  if (isInterface) return pixelRect().center();
  return transform().position().xy();
}

float Camera::viewHalfHeight() const {
  // Half the height in pixels makes one world unit equal one logical pixel.
  if (isInterface) return pixelHeight() * 0.5f;
  return orthographicSize;
}

float Camera::cameraZ() const { return transform().position().z; }

RenderBounds Camera::worldView() const {
  return RenderBounds::FromCenter(viewCenter(), {viewHalfWidth(), viewHalfHeight()});
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
  Vec2 c = viewCenter();
  float hw = viewHalfWidth(), hh = viewHalfHeight();
  // With centre y 0 and half height 5, a world y of 2.5 gives 2.5 / 10 + 0.5 = 0.75. A view
  // without extent gives the middle, 0.5, instead of dividing by zero.
  return {hw > 0 ? (w.x - c.x) / (2 * hw) + 0.5f : 0.5f,
          hh > 0 ? (w.y - c.y) / (2 * hh) + 0.5f : 0.5f, w.z - cameraZ()};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  Vec2 c = viewCenter();
  return {c.x + (v.x - 0.5f) * 2 * viewHalfWidth(), c.y + (v.y - 0.5f) * 2 * viewHalfHeight(),
          cameraZ() + v.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
  RenderBounds px = pixelRect();
  return {px.min.x + v.x * pixelWidth(), px.min.y + v.y * pixelHeight(), v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
  RenderBounds px = pixelRect();
  float w = pixelWidth(), h = pixelHeight();
  return {w > 0 ? (s.x - px.min.x) / w : 0, h > 0 ? (s.y - px.min.y) / h : 0, s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Scale and offset follow from two probes, since the conversion is linear on each axis. With the
// camera at the origin, size 5 and a full view 600 pixels high, y 0 lands on 300 and y 1 on 360:
// scale 60, offset 300.
ScreenMapping Camera::worldToScreen() const {
  Vec2 a = WorldToScreenPoint({0, 0, 0}).xy();
  Vec2 b = WorldToScreenPoint({1, 1, 0}).xy();
  return {b - a, a};
}

}  // namespace eng
