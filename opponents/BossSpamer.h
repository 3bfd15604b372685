#pragma once
// The boss spawner of the boss-spawn segment: 0.2 s after it becomes active it asks the
// level manager which bosses the castle has and spawns each in a row, in the order the
// table gives them, with its waiting flag set on the template.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Sequence.h"

class BossSpamer : public eng::Component {
 public:
  float LastX = 0;  // x of the last boss placed; 0 means none yet
  float LastXOld = 0;
  float Odl = 6;  // the push that keeps bosses apart

  void SpamujBossa(const std::string& Name, bool Oczekujacy);
  eng::Sequence KtoryBossE();
  eng::Sequence SapmujE(std::string Name, bool Oczekujacy);
  // The boss templates of world `Swiat` ("" outside 0..3).
  static std::string Folder(int Swiat);

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  static void Methods(eng::MethodTable& t);

 private:
  float NastepneX();
};
