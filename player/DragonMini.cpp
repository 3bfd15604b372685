/*
 * Passes the start and end of a touch on to the dragon's engine as a dive switch and mirrors the
 * state in Nurkuj. The handlers are attached in OnEnable and detached in OnDisable, with
 * subscribed_ keeping the two in step.
 */
#include "player/DragonMini.h"

#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Gesture.h"
#include "platform/input/Input.h"
#include "player/DragEngin.h"

REGISTER_COMPONENT(DragonMini);

void DragonMini::Fields(eng::FieldVisitor& v) {
  v("DragonEngSkr", DragonEngSkr);
  v("Ogon_", Ogon_);
}

void DragonMini::Awake() {
  if (!DragonEngSkr) DragonEngSkr = gameObject().GetComponent<DragEngin>();
}

void DragonMini::OnEnable() {
  // Adding the handlers twice would need two removals, so a repeated call stops here.
  if (subscribed_) return;
  subscribed_ = true;
  eng::Input::OnTouchStart().Add(this, &DragonMini::On_TouchStart);
  eng::Input::OnTouchUp().Add(this, &DragonMini::On_TouchUp);
}

void DragonMini::OnDisable() {
  // During shutdown the engine may already be gone, and the input events are then left alone.
  if (subscribed_ && eng::Engine::Exists()) {
    eng::Input::OnTouchStart().Remove(this, &DragonMini::On_TouchStart);
    eng::Input::OnTouchUp().Remove(this, &DragonMini::On_TouchUp);
  }
  subscribed_ = false;
}

void DragonMini::On_TouchStart(const eng::Gesture&) {
  Nurkuj = true;
  if (DragonEngSkr) DragonEngSkr->SetNurkuj(true);
}

void DragonMini::On_TouchUp(const eng::Gesture&) {
  Nurkuj = false;
  if (DragonEngSkr) DragonEngSkr->SetNurkuj(false);
}
