#include "opponents/Car_Engin.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Car_Engin);

void Car_Engin::BrakKierowcy() {
  BezKierowcy = true;
  eng::Log::Debug("Car_Engin: '", gameObject().name(), "' lost its driver");
}
