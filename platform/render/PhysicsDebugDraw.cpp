#include "platform/render/PhysicsDebugDraw.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {
namespace {

constexpr int kCircleSegments = 24;

Color ColourOf(const b2Fixture* f) {
  const b2Body* b = f->GetBody();
  if (f->IsSensor()) return {1.0f, 0.9f, 0.2f, 0.9f};
  if (!b->IsEnabled()) return {0.4f, 0.4f, 0.4f, 0.5f};
  switch (b->GetType()) {
    case b2_staticBody:
      return {0.35f, 0.9f, 0.35f, 0.9f};
    case b2_kinematicBody:
      return {0.45f, 0.6f, 1.0f, 0.9f};
    default:
      return b->IsAwake() ? Color{1.0f, 0.55f, 0.7f, 0.9f} : Color{0.6f, 0.6f, 0.6f, 0.9f};
  }
}

// A line as a thin quad.
void Segment(DrawCommand& cmd, Vec2 a, Vec2 b, float width, Color c) {
  Vec2 d = b - a;
  float len = d.magnitude();
  if (len < 1e-6f) return;
  Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f / len);
  int base = static_cast<int>(cmd.vertices.size());
  cmd.vertices.push_back({a + n, c});
  cmd.vertices.push_back({b + n, c});
  cmd.vertices.push_back({b - n, c});
  cmd.vertices.push_back({a - n, c});
  for (int i : {0, 1, 2, 0, 2, 3}) cmd.indices.push_back(base + i);
}

Vec2 World(const b2Body* body, const b2Vec2& local) {
  b2Vec2 p = body->GetWorldPoint(local);
  return {p.x, p.y};
}

void Outline(DrawCommand& cmd, const b2Fixture* f, float width) {
  const b2Body* body = f->GetBody();
  Color c = ColourOf(f);
  const b2Shape* s = f->GetShape();
  switch (s->GetType()) {
    case b2Shape::e_circle: {
      auto* circle = static_cast<const b2CircleShape*>(s);
      Vec2 centre = World(body, circle->m_p);
      float r = circle->m_radius;
      Vec2 prev = centre + Vec2{r, 0};
      for (int i = 1; i <= kCircleSegments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / kCircleSegments;
        Vec2 next = centre + Vec2{std::cos(a) * r, std::sin(a) * r};
        Segment(cmd, prev, next, width, c);
        prev = next;
      }
      // A spoke shows the body's turn.
      b2Vec2 axis = body->GetWorldVector(b2Vec2(r, 0));
      Segment(cmd, centre, centre + Vec2{axis.x, axis.y}, width, c);
      break;
    }
    case b2Shape::e_polygon: {
      auto* poly = static_cast<const b2PolygonShape*>(s);
      for (int i = 0; i < poly->m_count; ++i) {
        Segment(cmd, World(body, poly->m_vertices[i]),
                World(body, poly->m_vertices[(i + 1) % poly->m_count]), width, c);
      }
      break;
    }
    case b2Shape::e_edge: {
      auto* edge = static_cast<const b2EdgeShape*>(s);
      Segment(cmd, World(body, edge->m_vertex1), World(body, edge->m_vertex2), width, c);
      break;
    }
    default:
      break;
  }
}

}  // namespace

PhysicsDebugDraw::PhysicsDebugDraw(Engine&) {}

PhysicsDebugDraw::~PhysicsDebugDraw() {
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
  PhysicsWorld* w = PhysicsWorld::Find();
  if (!w) return;
  b2World& world = w->world();
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      Collider2D* c = Collider2D::Of(f);
      DrawCommand cmd;
      cmd.space = DrawSpace::World;
      cmd.sortingLayer = kSortingLayer;
      cmd.objectLayer = c ? c->layer() : 0;
      cmd.source = this;
      Outline(cmd, f, lineWidth);
      if (!cmd.vertices.empty()) out.Add(std::move(cmd));
    }
  }
  DrawCommand joints;
  joints.space = DrawSpace::World;
  joints.sortingLayer = kSortingLayer;
  joints.order = 1;
  joints.source = this;
  const Color cyan{0.3f, 0.95f, 0.95f, 0.9f};
  for (b2Joint* j = world.GetJointList(); j; j = j->GetNext()) {
    b2Vec2 a = j->GetAnchorA(), b = j->GetAnchorB();
    Vec2 pa{a.x, a.y}, pb{b.x, b.y};
    Segment(joints, pa, pb, lineWidth, cyan);
    float m = lineWidth * 2;
    Segment(joints, pa - Vec2{m, 0}, pa + Vec2{m, 0}, lineWidth * 2, cyan);
    Segment(joints, pb - Vec2{m, 0}, pb + Vec2{m, 0}, lineWidth * 2, cyan);
  }
  if (!joints.vertices.empty()) out.Add(std::move(joints));
}

}  // namespace eng
