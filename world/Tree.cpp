/*
 * Two sequences share one animation: Poczatek starts the idle sway after a random wait, and Animuj
 * plays a swing for a second and then returns to idle. A contact that counts stops both before it
 * starts a new swing, and the first one after an enable also blows the leaves off through
 * Zdmuchinij. OnEnable clears both flags and shows the leaves again.
 */
#include "world/Tree.h"

#include "core/EffectService.h"
#include "core/Layers.h"
#include "platform/anim/Animation.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "world/PomocnikEfektow.h"

REGISTER_COMPONENT(Tree);

namespace {
// The town's wall colour tints the leaves; plain white until the colour theme sets one.
eng::Color KolorMuru() { return eng::Color::white(); }
}  // namespace

void Tree::Fields(eng::FieldVisitor& v) {
  v("Anim", Anim);
  v("DowWyl", DowWyl);
  v("MojKolor", MojKolor);
  v("OnAnim", OnAnim);
  v("Zdmuchniety", Zdmuchniety);
  v("AudioPuch", AudioPuch);
  v("TreeIdle", TreeIdle);
  v("TreeRight", TreeRight);
  v("TreeLeft", TreeLeft);
  v("PozPart", PozPart);
}

void Tree::OnEnable() {
  if (!Anim) Anim = GetComponentInChildren<eng::Animation>(true);
  Zdmuchniety = false;
  OnAnim = false;
  Pokaz(true);
  idle_ = StartSequence(Poczatek());
}

void Tree::Pokaz(bool on) {
  // Entries whose object is gone are skipped.
  for (const auto& o : DowWyl)
    if (eng::GameObject* g = o.get()) g->SetActive(on);
}

eng::Sequence Tree::Poczatek() {
  if (eng::Animation* a = Anim.get()) {
    a->Stop();
    a->Rewind();
  }
  co_await eng::WaitForSeconds(eng::Random::Range(0.001f, 0.99f));
  // The animation is fetched again because it may have gone during the wait.
  if (eng::Animation* a = Anim.get()) a->Play(TreeIdle);
}

void Tree::OnTriggerEnter2D(eng::Collider2D& other) {
  const int layer = other.gameObject().layer();
  if (layer != Layers::DragonBody.number && layer != Layers::LooseBodies.number) return;
  const eng::Vec3 b = other.transform().position();
  const bool zPrawej = b.x > transform().position().x;
  // One sway at a time: an earlier one would end this one early.
  StopSequence(idle_);
  StopSequence(sway_);
  // Left is chosen only for a contact from the right with no swing under way; otherwise the swing
  // is to the right. With the tree at x 3 and the other body at x 5, a resting tree gets false and
  // plays TreeLeft.
  sway_ = StartSequence(Animuj(!(zPrawej && !OnAnim)));
  if (!Zdmuchniety) Zdmuchinij(b);
}

// Wprawo: the tree swings to the right, away from something on its left.
eng::Sequence Tree::Animuj(bool Wprawo) {
  OnAnim = true;
  if (eng::Animation* a = Anim.get()) a->Play(Wprawo ? TreeRight : TreeLeft);
  co_await eng::WaitForSeconds(1);
  if (eng::Animation* a = Anim.get()) a->Play(TreeIdle);
  OnAnim = false;
}

void Tree::Zdmuchinij(eng::Vec3 otherPoz) {
  const eng::Vec3 p = transform().position();
  PomocnikEfektow::Graj(AudioPuch.get(), 1, PomocnikEfektow::OdlVel(p));
  Zdmuchniety = true;
  // Without PozPart the leaves end one unit above the tree's own position, at depth 0: a tree at
  // (4, 2) gives (4, 3, 0).
  const eng::Vec3 koniec = PozPart ? PozPart->position() : eng::Vec3{p.x, p.y + 1, 0};
  if (EffectService* e = EffectService::instance)
    e->LiscieSpam(otherPoz, koniec, 20, MojKolor * KolorMuru());
  Pokaz(false);
}
