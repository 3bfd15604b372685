#pragma once
// The level segments with the object templates each one uses, for warming the pools.
#include <string>
#include <vector>

#include "platform/core/Assets.h"

// One segment's templates: resource paths, their names and their pools, in parallel.
struct MyScenInf {
  std::string ScenName;
  std::vector<std::string> ListaPrefSciez;
  std::vector<std::string> ListaPrefName;
  std::vector<std::string> ListaPrefPool;

  MyScenInf() = default;
  MyScenInf(std::string newScenName, std::vector<std::string> myListaPrefSciez,
            std::vector<std::string> myListaPrefName, std::vector<std::string> ListaPrefPoolT)
      : ScenName(std::move(newScenName)),
        ListaPrefSciez(std::move(myListaPrefSciez)),
        ListaPrefName(std::move(myListaPrefName)),
        ListaPrefPool(std::move(ListaPrefPoolT)) {}
  void Fields(eng::FieldVisitor& v);
};

class MyScenClaas : public eng::DataAsset {
 public:
  std::vector<std::string> ListaScenName;
  std::vector<MyScenInf> MyScenInfList;

  void Fields(eng::FieldVisitor& v) override;
  void DodajScene(const MyScenInf& ScenInfoSkr);
  void UpdateDane(int Index, const MyScenInf& ScenInfoSkr);
  // A name that is not listed is logged and nothing is removed.
  void UsunScene(const std::string& NazwaSceny);
};
