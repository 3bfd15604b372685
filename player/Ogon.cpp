/*
 * Measures its own velocity from frame to frame and gives it to loose bodies for as long as they
 * touch it.
 */
#include "player/Ogon.h"

#include "core/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(Ogon);

void Ogon::Awake() {
  trans = &transform();
  // Both start at the current place, so the first Update does not measure a jump from the origin.
  LastPoz = Poz = transform().position();
}

void Ogon::Update() {
  Poz = transform().position();
  float dt = eng::Time::deltaTime();
  // A zero frame time would divide by zero, so the last velocity is kept. Moving 0.5 in 0.02 s
  // gives 25.
  if (dt > 0) Predkosc = (Poz - LastPoz) / dt;
  LastPoz = Poz;
}

void Ogon::OnCollisionStay2D(eng::Collision2D& c) {
  eng::GameObject* other = c.gameObject();
  if (!other || other->layer() != Layers::LooseBodies) return;
  if (eng::Rigidbody2D* rb = c.rigidbody()) rb->SetVelocity({Predkosc.x, Predkosc.y});
  eng::Log::Debug(Predkosc.x, ", ", Predkosc.y, " velocity");
}
