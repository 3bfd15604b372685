#pragma once
// The weapons' show stage (`--scene WeaponsDemo`): a row of standing targets on a street,
// and every few seconds one of the dragon's weapons goes off at them in turn: the homing
// rocket, the laser eye, the thrown staff and the gel ball.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

class PokazBroni : public eng::Component {
 public:
  std::vector<std::string> Bronie{"Rakieta", "LaserSmok", "LaskaEgipt", "ZelowaKulka"};
  float Odstep = 3;  // seconds between weapons
  int Pokazane = 0;

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;

 private:
  eng::Sequence PokazE();
  void Cele();
};
