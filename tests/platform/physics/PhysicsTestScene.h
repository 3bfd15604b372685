/*
 * Runs small physics scenes and records, as text, the contact calls that objects get. The fixture
 * owns the engine and one shared journal; Log hangs a listener on an object and points it at that
 * journal, so entries from several objects stand in the order they arrived. A test builds its
 * objects, calls Step, and then reads the journal directly or through Count. SetUp sets the fixed
 * step that Step relies on, so a derived fixture with its own SetUp must call this one.
 */
#pragma once
// A small world for the physics tests: one physics step per call of Step (0.02 s), and
// builders for the usual bodies and colliders.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace physics_test {

using namespace eng;

// Writes every contact call it gets as "receiver:KIND:other" (TE TS TX CE CS CX).
class ContactLog : public Component {
 public:
  // Not owned. While it is null no entry is written, but react still runs.
  std::vector<std::string>* journal = nullptr;
  // Runs after the call is written, with the call's kind.
  std::function<void(ContactLog&, const std::string& kind, Collider2D& other)> react;
  // These three hold the figures of the latest collision call; trigger calls leave them alone. The
  // normal is replaced only when the call has a contact, so after a call with none it is still the
  // one from an earlier call.
  Vec2 lastRelativeVelocity;
  Vec2 lastNormal;
  int lastContactCount = 0;

  void OnTriggerEnter2D(Collider2D& o) override { Note("TE", o); }
  void OnTriggerStay2D(Collider2D& o) override { Note("TS", o); }
  void OnTriggerExit2D(Collider2D& o) override { Note("TX", o); }
  void OnCollisionEnter2D(Collision2D& c) override { NoteCollision("CE", c); }
  void OnCollisionStay2D(Collision2D& c) override { NoteCollision("CS", c); }
  void OnCollisionExit2D(Collision2D& c) override { NoteCollision("CX", c); }

 private:
  // The figures are stored before Note runs, so a react handler already sees those of the call it
  // is reacting to.
  void NoteCollision(const char* kind, Collision2D& c) {
    lastRelativeVelocity = c.relativeVelocity();
    lastContactCount = c.contactCount();
    if (c.contactCount() > 0) lastNormal = c.GetContact(0).normal;
    Note(kind, *c.collider());
  }
  void Note(const std::string& kind, Collider2D& other) {
    if (journal)
      journal->push_back(gameObject().name() + ":" + kind + ":" + other.gameObject().name());
    if (react) react(*this, kind, other);
  }
};

class PhysicsScene : public ::testing::Test {
 protected:
  // Must equal the frame time passed in Step: one frame of 0.02 s then holds one fixed step of
  // 0.02 s. With a different value a frame could run no step, or several.
  void SetUp() override { Time::SetFixedDeltaTime(0.02f); }

  // Exactly one physics step.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(0.02);
  }

  GameObject* Object(const std::string& name, Vec2 at, int layer = 0) {
    GameObject* g = CreateGameObject(name);
    g->transform().SetPosition(at);
    g->SetLayer(layer);
    return g;
  }
  Rigidbody2D* Body(GameObject* g, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    return rb;
  }
  BoxCollider2D* Box(GameObject* g, Vec2 size, bool trigger = false) {
    auto* c = g->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    return c;
  }
  CircleCollider2D* Circle(GameObject* g, float radius, bool trigger = false) {
    auto* c = g->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(trigger);
    return c;
  }
  ContactLog* Log(GameObject* g) {
    auto* l = g->AddComponent<ContactLog>();
    l->journal = &journal;
    return l;
  }
  // A static floor with its top at y = 0.
  GameObject* Floor(int layer = 0, float width = 200) {
    // The centre is at -0.5 and the box is 1 high, so the top is at -0.5 + 0.5 = 0. No Rigidbody2D
    // is added, which is what makes the floor static.
    GameObject* g = Object("floor", {0, -0.5f}, layer);
    Box(g, {width, 1});
    return g;
  }
  // Compares whole entries, so the receiver, the kind and the other object's name must all match,
  // as in "Car:TE:ball".
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
  }

  Engine engine;
  std::vector<std::string> journal;
};

}  // namespace physics_test
