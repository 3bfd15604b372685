#pragma once
// A spawn point of a segment: spawns one pooled object at its own place when the
// segment is placed, and gives it back to the pool when the segment is passed.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class GameObject;
class SpawnPool;
class Transform;
}  // namespace eng

class SpamPoint : public eng::Component {
 public:
  std::string PoolName = "P";
  std::string NamePref;     // the template's name in that pool
  std::string SciezkaPref;  // the template's resource path
  eng::Ref<eng::Transform> Zespamowany;

  void Wlacz();
  void Usun();
  eng::Sequence WczytujePrefa(std::string Nazwa);

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);

 private:
  void Postaw(eng::GameObject* obj);
  eng::GameObject* SpawnWedlugNazwy(eng::SpawnPool& pool);
  eng::SeqHandle wczytywanie_;
};
