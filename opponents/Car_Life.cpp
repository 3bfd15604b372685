#include "opponents/Car_Life.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Car_Life);

void Car_Life::Fields(eng::FieldVisitor& v) {
  v("CarLife", CarLife);
  v("MojKolor", MojKolor);
}

void Car_Life::Awake() { LifeT = CarLife; }

// A pooled vehicle comes back whole.
void Car_Life::OnSpawned() { SetLife(CarLife); }

void Car_Life::SetLife(float value) { LifeT = value <= 0.05f ? 0 : value; }

void Car_Life::Methods(eng::MethodTable& t) { t.Add("SetLife", &Car_Life::SetLife); }
