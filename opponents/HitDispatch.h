#pragma once
// A hit goes straight to the receiver on the object that was touched (the enemy's life,
// a car, a flying vehicle, ...); the caller picks the receiver by the touched collider's
// layer and tag. A touched object without the receiver is skipped with a log line.
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace HitDispatch {

template <class Receiver>
Receiver* Odbiorca(eng::GameObject& touched, const char* caller, const char* receiver) {
  Receiver* r = touched.GetComponent<Receiver>();
  if (!r) eng::Log::Debug(caller, ": '", touched.name(), "' has no ", receiver);
  return r;
}

}  // namespace HitDispatch
