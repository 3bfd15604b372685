#pragma once
// Transform and hierarchy helpers used across the game.
#include "platform/core/Math.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class ExtensionMethods {
 public:
  static void locPosX(eng::Transform& o, float x);
  static void locPosY(eng::Transform& o, float y);
  static void locPosZ(eng::Transform& o, float z);
  static void locRotEulZ(eng::Transform& o, float zz);
  static void locRotEulY(eng::Transform& o, float zz);
  // Turns the object about z to the angle between StartPoz and the direction from
  // EndPoz to StartPoz, measured the long way round when EndPoz lies clockwise.
  static void ObliczKatZ(eng::Transform& trans, eng::Vec3 StartPoz, eng::Vec3 EndPoz);
  // The value at `procent` percent of the way from Min to Max.
  static float ObliczPozZProc(float Wynik, float Min, float Max, float procent);
  static float ObslSkala(float Skala, float min, float max, float wartoscZmienna);
  // The object first, then each child in order, recursively.
  static void SetLayerRecursively(eng::GameObject& obj, int layer);
  // Every descendant, child by child; the object itself is left as it is.
  static void SetAktywnyRecursively(eng::GameObject& obj, bool jaki);
};
