/*
 * Keeps the scene list as two parallel lists, names and full records, where one index addresses
 * the same scene in both. Adding, updating and removing work on both lists together so that the
 * indices keep matching; a bad index or an unknown name is logged and changes nothing.
 */
#include "core/MyScenClaas.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

REGISTER_DATA_ASSET(MyScenClaas);

void MyScenInf::Fields(eng::FieldVisitor& v) {
  v("ScenName", ScenName);
  v("ListaPrefSciez", ListaPrefSciez);
  v("ListaPrefName", ListaPrefName);
  v("ListaPrefPool", ListaPrefPool);
}

void MyScenClaas::Fields(eng::FieldVisitor& v) {
  v("ListaScenName", ListaScenName);
  v("MyScenInfList", MyScenInfList);
}

void MyScenClaas::DodajScene(const MyScenInf& ScenInfoSkr) {
  ListaScenName.push_back(ScenInfoSkr.ScenName);
  MyScenInfList.push_back(ScenInfoSkr);
}

void MyScenClaas::UpdateDane(int Index, const MyScenInf& ScenInfoSkr) {
  if (Index < 0 || Index >= static_cast<int>(ListaScenName.size()) ||
      Index >= static_cast<int>(MyScenInfList.size())) {
    eng::Log::Error("scene list: no entry ", Index, " to update");
    return;
  }
  ListaScenName[Index] = ScenInfoSkr.ScenName;
  MyScenInfList[Index] = ScenInfoSkr;
}

void MyScenClaas::UsunScene(const std::string& NazwaSceny) {
  auto it = std::find(ListaScenName.begin(), ListaScenName.end(), NazwaSceny);
  if (it == ListaScenName.end()) {
    eng::Log::Error("scene list: '", NazwaSceny, "' is not listed");
    return;
  }
  // The index is taken before the erase, which invalidates the iterator. With A, B, C listed,
  // removing B erases entry 1 from both lists, so C becomes entry 1 in each.
  size_t i = static_cast<size_t>(it - ListaScenName.begin());
  ListaScenName.erase(it);
  if (i < MyScenInfList.size())
    MyScenInfList.erase(MyScenInfList.begin() + static_cast<std::ptrdiff_t>(i));
}
