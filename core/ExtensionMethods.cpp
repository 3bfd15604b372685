/*
 * Small edits to a transform or an object tree, plus two range formulas. The position and rotation
 * setters read the local vector, replace one axis and write it back, and ObliczKatZ applies its
 * angle through locRotEulZ. Nothing is kept between calls.
 */
#include "core/ExtensionMethods.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

using eng::Vec3;

void ExtensionMethods::locPosX(eng::Transform& o, float x) {
  Vec3 p = o.localPosition();
  o.SetLocalPosition({x, p.y, p.z});
}

void ExtensionMethods::locPosY(eng::Transform& o, float y) {
  Vec3 p = o.localPosition();
  o.SetLocalPosition({p.x, y, p.z});
}

void ExtensionMethods::locPosZ(eng::Transform& o, float z) {
  Vec3 p = o.localPosition();
  o.SetLocalPosition({p.x, p.y, z});
}

void ExtensionMethods::locRotEulZ(eng::Transform& o, float zz) {
  Vec3 e = o.localEulerAngles();
  o.SetLocalEulerAngles({e.x, e.y, zz});
}

void ExtensionMethods::locRotEulY(eng::Transform& o, float zz) {
  Vec3 e = o.localEulerAngles();
  o.SetLocalEulerAngles({e.x, zz, e.z});
}

void ExtensionMethods::ObliczKatZ(eng::Transform& trans, Vec3 StartPoz, Vec3 EndPoz) {
  Vec3 d = (StartPoz - EndPoz).normalized();
  float lengths = StartPoz.magnitude() * d.magnitude();
  float angle = 0;
  if (lengths >= 1e-15f) {
    // Rounding can push the ratio just past 1, where acos gives NaN.
    float c = std::clamp(Vec3::Dot(StartPoz, d) / lengths, -1.0f, 1.0f);
    angle = std::acos(c) * eng::kRad2Deg;
  }
  // A positive cross z puts the direction clockwise of StartPoz, so the angle is taken from 360:
  // (1,0,0) and (0,1,0) give 45, then 315.
  if (Vec3::Cross(StartPoz, EndPoz).z > 0) angle = 360 - angle;
  locRotEulZ(trans, angle);
  eng::Log::Debug("sss", angle);
}

// Not clamped; 25 percent from 10 to 30 gives 15.
float ExtensionMethods::ObliczPozZProc(float, float Min, float Max, float procent) {
  return Min + (Max - Min) / 100.0f * procent;
}

// The reverse of ObliczPozZProc, but as a share: 15 between 10 and 30 gives 0.25. max must differ
// from min.
float ExtensionMethods::ObslSkala(float, float min, float max, float wartoscZmienna) {
  return (wartoscZmienna - min) / (max - min);
}

void ExtensionMethods::SetLayerRecursively(eng::GameObject& obj, int layer) {
  obj.SetLayer(layer);
  for (int i = 0; i < obj.childCount(); ++i) SetLayerRecursively(*obj.child(i), layer);
}

void ExtensionMethods::SetAktywnyRecursively(eng::GameObject& obj, bool jaki) {
  for (int i = 0; i < obj.childCount(); ++i) {
    eng::GameObject& c = *obj.child(i);
    c.SetActive(jaki);
    SetAktywnyRecursively(c, jaki);
  }
}
