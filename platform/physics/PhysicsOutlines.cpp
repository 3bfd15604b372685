/*
 * Turns the fixtures and joints of the Box2D world into plain point lists. One pass walks each
 * body's fixtures and hands them to AddShape, which puts the points in world space and appends one
 * outline, two for a circle, or none for a shape it does not draw. A second pass reads the joints'
 * anchors. The world is only looked up, so asking for outlines never creates one.
 */
#include "platform/physics/PhysicsOutlines.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {
namespace {

// The order of the tests decides: a sensor on a disabled body is still a Trigger, and a disabled
// static body is Disabled rather than Static. Only dynamic bodies reach the default case.
PhysicsOutline::Kind KindOf(const b2Fixture* f) {
  const b2Body* b = f->GetBody();
  if (f->IsSensor()) return PhysicsOutline::Kind::Trigger;
  if (!b->IsEnabled()) return PhysicsOutline::Kind::Disabled;
  switch (b->GetType()) {
    case b2_staticBody:
      return PhysicsOutline::Kind::Static;
    case b2_kinematicBody:
      return PhysicsOutline::Kind::Kinematic;
    default:
      return b->IsAwake() ? PhysicsOutline::Kind::Awake : PhysicsOutline::Kind::Asleep;
  }
}

Vec2 World(const b2Body* body, const b2Vec2& local) {
  b2Vec2 p = body->GetWorldPoint(local);
  return {p.x, p.y};
}

void AddShape(PhysicsOutlines& out, const b2Fixture* f, int circleSegments) {
  const b2Body* body = f->GetBody();
  const Collider2D* c = Collider2D::Of(f);
  PhysicsOutline o;
  o.kind = KindOf(f);
  o.layer = c ? c->layer() : 0;
  const b2Shape* s = f->GetShape();
  switch (s->GetType()) {
    case b2Shape::e_circle: {
      auto* circle = static_cast<const b2CircleShape*>(s);
      const Vec2 centre = World(body, circle->m_p);
      const float r = circle->m_radius;
      // With 24 segments the points lie 15 degrees apart, from 0 to 345; `closed` draws the last
      // side, so the first point is not repeated. A count of zero leaves the ring empty.
      for (int i = 0; i < circleSegments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(circleSegments);
        o.points.push_back(centre + Vec2{std::cos(a) * r, std::sin(a) * r});
      }
      o.closed = true;
      PhysicsOutline spoke{o.kind, o.layer, {}, false};
      // The ring's angles ignore the body's rotation, so this turned radius is what shows it.
      b2Vec2 axis = body->GetWorldVector(b2Vec2(r, 0));
      spoke.points = {centre, centre + Vec2{axis.x, axis.y}};
      out.shapes.push_back(std::move(o));
      out.shapes.push_back(std::move(spoke));
      return;
    }
    case b2Shape::e_polygon: {
      auto* poly = static_cast<const b2PolygonShape*>(s);
      for (int i = 0; i < poly->m_count; ++i) o.points.push_back(World(body, poly->m_vertices[i]));
      o.closed = true;
      break;
    }
    case b2Shape::e_edge: {
      auto* edge = static_cast<const b2EdgeShape*>(s);
      o.points = {World(body, edge->m_vertex1), World(body, edge->m_vertex2)};
      break;
    }
    // Chain shapes end here and add no outline.
    default:
      return;
  }
  out.shapes.push_back(std::move(o));
}

}  // namespace

PhysicsOutlines CollectPhysicsOutlines(int circleSegments) {
  PhysicsOutlines out;
  PhysicsWorld* w = PhysicsWorld::Find();
  if (!w) return out;
  b2World& world = w->world();
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) AddShape(out, f, circleSegments);
  }
  for (b2Joint* j = world.GetJointList(); j; j = j->GetNext()) {
    b2Vec2 a = j->GetAnchorA(), b = j->GetAnchorB();
    out.joints.emplace_back(Vec2{a.x, a.y}, Vec2{b.x, b.y});
  }
  return out;
}

}  // namespace eng
