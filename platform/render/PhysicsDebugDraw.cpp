/*
 * Draws the outlines of physics shapes and joints as coloured quads over the world. Switching it
 * on registers this object with the render queue, and switching it off or destroying it takes it
 * out again. Emit collects the outlines afresh on each call, so nothing is kept between calls but
 * the on flag.
 */
#include "platform/render/PhysicsDebugDraw.h"

#include "platform/physics/PhysicsOutlines.h"

namespace eng {
namespace {

Color ColourOf(PhysicsOutline::Kind k) {
  switch (k) {
    case PhysicsOutline::Kind::Trigger:
      return {1.0f, 0.9f, 0.2f, 0.9f};
    case PhysicsOutline::Kind::Disabled:
      return {0.4f, 0.4f, 0.4f, 0.5f};
    case PhysicsOutline::Kind::Static:
      return {0.35f, 0.9f, 0.35f, 0.9f};
    case PhysicsOutline::Kind::Kinematic:
      return {0.45f, 0.6f, 1.0f, 0.9f};
    case PhysicsOutline::Kind::Awake:
      return {1.0f, 0.55f, 0.7f, 0.9f};
    case PhysicsOutline::Kind::Asleep:
      break;
  }
  return {0.6f, 0.6f, 0.6f, 0.9f};
}

// A line as a thin quad.
void Segment(DrawCommand& cmd, Vec2 a, Vec2 b, float width, Color c) {
  Vec2 d = b - a;
  float len = d.magnitude();
  if (len < 1e-6f) return;
  // Points across the line at half the width: from (0, 0) to (4, 0) with width 0.1 it is (0,
  // 0.05). The length test above keeps this from dividing by zero.
  Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f / len);
  // Indices count from the vertices already there, so many segments can share one command.
  int base = static_cast<int>(cmd.vertices.size());
  cmd.vertices.push_back({a + n, c});
  cmd.vertices.push_back({b + n, c});
  cmd.vertices.push_back({b - n, c});
  cmd.vertices.push_back({a - n, c});
  for (int i : {0, 1, 2, 0, 2, 3}) cmd.indices.push_back(base + i);
}

}  // namespace

PhysicsDebugDraw::PhysicsDebugDraw(Engine&) {}

PhysicsDebugDraw::~PhysicsDebugDraw() {
  // The engine or its queue may already be gone at this point, so neither is taken for granted.
  if (on_ && Engine::Exists()) {
    if (RenderQueue* q = Engine::Get().FindService<RenderQueue>()) q->Unregister(this);
  }
}

void PhysicsDebugDraw::SetEnabled(bool on) { Engine::Get().Service<PhysicsDebugDraw>().Switch(on); }

bool PhysicsDebugDraw::IsEnabled() {
  PhysicsDebugDraw* d = Engine::Exists() ? Engine::Get().FindService<PhysicsDebugDraw>() : nullptr;
  return d && d->on_;
}

void PhysicsDebugDraw::Switch(bool on) {
  if (on == on_) return;
  on_ = on;
  if (on) {
    RenderQueue::Get().Register(this);
  } else {
    RenderQueue::Get().Unregister(this);
  }
}

void PhysicsDebugDraw::Emit(DrawList& out) {
  const PhysicsOutlines outlines = CollectPhysicsOutlines();
  for (const PhysicsOutline& o : outlines.shapes) {
    DrawCommand cmd;
    cmd.space = DrawSpace::World;
    cmd.sortingLayer = kSortingLayer;
    cmd.objectLayer = o.layer;
    cmd.source = this;
    const Color c = ColourOf(o.kind);
    const size_t n = o.points.size();
    for (size_t i = 0; i + 1 < n; ++i) Segment(cmd, o.points[i], o.points[i + 1], lineWidth, c);
    // Two points are left out, as closing them would draw the same line twice.
    if (o.closed && n > 2) Segment(cmd, o.points[n - 1], o.points[0], lineWidth, c);
    if (!cmd.vertices.empty()) out.Add(std::move(cmd));
  }
  DrawCommand joints;
  joints.space = DrawSpace::World;
  joints.sortingLayer = kSortingLayer;
  joints.order = 1;
  joints.source = this;
  const Color cyan{0.3f, 0.95f, 0.95f, 0.9f};
  for (const auto& [pa, pb] : outlines.joints) {
    Segment(joints, pa, pb, lineWidth, cyan);
    // Marks each joint end with a short bar: a lineWidth of 0.05 makes it 0.2 long and 0.1 thick.
    float m = lineWidth * 2;
    Segment(joints, pa - Vec2{m, 0}, pa + Vec2{m, 0}, lineWidth * 2, cyan);
    Segment(joints, pb - Vec2{m, 0}, pb + Vec2{m, 0}, lineWidth * 2, cyan);
  }
  if (!joints.vertices.empty()) out.Add(std::move(joints));
}

}  // namespace eng
