/*
 * Puts menu widgets up and takes them down again by tweens on their local position or scale. The
 * class keeps no state of its own: the widgets live in the flow's public fields, reached through
 * flow_, and most methods test a widget for null before using it, so a scene may leave some out. A
 * widget is placed and switched on before its entry tween starts, and is hidden or destroyed from
 * a completion callback once its exit has played. A pressed button takes another path: its place
 * is carried from the interface camera to a world point, where the hub spawns the effects.
 */
#include "director/MenuWidgets.h"

#include "director/AudioManager.h"
#include "director/FlowParts.h"
#include "director/IntMenager.h"
#include "director/Lewel.h"
#include "director/Master.h"
#include "frontend/GuiFallowPoz.h"
#include "frontend/WynikL.h"
#include "frontend/WynikR.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/text/Localization.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UISpace.h"

using FlowParts::MakeUnder;
using FlowParts::SetVisible;

// The menu pops up from scale 0 to 1 while the logo drops 4 units to its resting place, both over
// 2 seconds. The start values are set first so that the entry plays in full each time.
void MenuWidgets::WlaczMenuStart() {
  flow_.MyMenuStart = MakeUnder(flow_.BtnStartPodlogoName, flow_.AnchorCenter.get());
  if (eng::GameObject* menu = flow_.MyMenuStart.get()) {
    auto* follow = menu->GetComponent<GuiFallowPoz>();
    // Without a loaded level there is no button spot to follow, so Target stays as the template
    // has it.
    if (follow && flow_.WczytanyLewel) follow->Target = flow_.WczytanyLewel->PodLogoBtn;
    menu->transform().SetLocalScale({0, 0, 0});
    eng::Tween::ScaleLocal(menu->transform(), 1.0f, 2).SetEase(eng::Ease::ElasticOut);
  }
  if (eng::Transform* logo = flow_.LogoDragon.get()) {
    logo->gameObject().SetActive(true);
    logo->SetLocalPosition({0, 4, 0});
    eng::Tween::MoveLocal(*logo, {0, 0, 0}, 2).SetEase(eng::Ease::ElasticOut);
  }
}

void MenuWidgets::SchowajMenuStart() {
  if (!flow_.MyMenuStart) return;
  // The 2-second entry tweens may still be running; left alive they would work against the exit
  // tweens on the same objects.
  eng::Tweens::KillAll(flow_.MyMenuStart->transform());
  if (flow_.LogoDragon) eng::Tweens::KillAll(*flow_.LogoDragon);
  eng::Tween::ScaleLocal(flow_.MyMenuStart->transform(), 0.0f, 0.3f);
  if (flow_.LogoDragon) {
    // The logo's 0.5 s outlasts the menu's 0.3 s shrink, so the menu is already at scale 0 when
    // the callback destroys it. The reference makes the callback do nothing if the flow has gone
    // meanwhile. With no logo there is no tween to wait for and the buttons go at once.
    eng::Tween::MoveLocal(*flow_.LogoDragon, {0, 20, 0}, 0.5f)
        .SetEase(eng::Ease::QuadIn)
        .OnComplete([self = eng::Ref<IntMenager>(&flow_), this] {
          if (self) NaKoniecUsunBtn();
        });
  } else {
    NaKoniecUsunBtn();
  }
}

// The logo is only switched off, since WlaczMenuStart shows the same one again, while the buttons
// are destroyed. Clearing MyMenuStart makes a second SchowajMenuStart return at its first line.
void MenuWidgets::NaKoniecUsunBtn() {
  if (flow_.LogoDragon) flow_.LogoDragon->gameObject().SetActive(false);
  if (flow_.MyMenuStart) eng::Destroy(flow_.MyMenuStart.get());
  if (flow_.MySetingsBtn) eng::Destroy(flow_.MySetingsBtn.get());
  flow_.MyMenuStart = nullptr;
  flow_.MySetingsBtn = nullptr;
}

const char* MenuWidgets::LogoDlaJezyka(const std::string& jezyk) {
  if (jezyk == "ChineseSimplified") return "Loga/Logo_cn_Simp";
  if (jezyk == "ChineseTraditional") return "Loga/Logo_cn_Trad";
  if (jezyk == "Korean") return "Loga/Logo_Korea";
  if (jezyk == "Japanese") return "Loga/Logo-JPN";
  return "Loga/logo-En";
}

// Swaps the logo for the current language's one at the same place; a template that does not load
// leaves the old logo standing. Returns the logo now in flow_.LogoDragon, or null when there is
// none.
eng::Transform* MenuWidgets::SprawdzLogo() {
  if (!flow_.LogoDragon) return nullptr;
  const std::string& lang = eng::Localization::language();
  auto prefab = eng::Engine::Get().resources().LoadPrefab(LogoDlaJezyka(lang));
  if (!prefab) return flow_.LogoDragon.get();
  eng::Transform& old = *flow_.LogoDragon;
  eng::GameObject* logo = eng::Instantiate(*prefab, old.position(), old.rotation(), old.parent());
  // Instantiate gets position, rotation and parent but no scale, so the scale is carried over by
  // hand.
  logo->transform().SetLocalScale(old.localScale());
  flow_.LogoDragon = &logo->transform();
  eng::Destroy(&old.gameObject());
  eng::Log::Debug("Logo ", lang);
  return flow_.LogoDragon.get();
}

void MenuWidgets::WlaczBrnExitToMenu() {
  eng::GameObject* btn = flow_.BtnExitMenu.get();
  if (!btn) return;
  // Moved to the start point before it is switched on, so it does not show for a moment where it
  // last stood.
  btn->transform().SetLocalPosition({-200, -299, 0});
  btn->SetActive(true);
  eng::Tween::MoveLocal(btn->transform(), {92, -299, 0}, 1.5f).SetEase(eng::Ease::ElasticOut);
}

void MenuWidgets::WlaczBtnWInt() {
  WlaczBrnExitToMenu();
  eng::GameObject* btn = flow_.BtnPlayFromStore.get();
  if (!btn) return;
  btn->transform().SetLocalPosition({200, -299, 0});
  btn->SetActive(true);
  eng::Tween::MoveLocal(btn->transform(), {-92, -299, 0}, 1.5f).SetEase(eng::Ease::ElasticOut);
}

void MenuWidgets::ZamknijBtnWInt() {
  if (flow_.BtnExitMenu) {
    eng::Tween::MoveLocal(flow_.BtnExitMenu->transform(), {-200, -299, 0}, 0.5f)
        .SetEase(eng::Ease::QuadIn);
  }
  if (!flow_.BtnPlayFromStore) return;
  // Both slides last 0.5 s, so this one callback can hide the two buttons together.
  eng::Tween::MoveLocal(flow_.BtnPlayFromStore->transform(), {200, -299, 0}, 0.5f)
      .SetEase(eng::Ease::QuadIn)
      .OnComplete([self = eng::Ref<IntMenager>(&flow_)] {
        if (!self) return;
        SetVisible(self->BtnExitMenu, false);
        SetVisible(self->BtnPlayFromStore, false);
      });
}

void MenuWidgets::WlaczBtnNext() {
  eng::GameObject* btn = flow_.BtnNext.get();
  if (!btn) return;
  btn->transform().SetLocalPosition({200, -299, 0});
  btn->SetActive(true);
  eng::Tween::MoveLocal(btn->transform(), {-92, -299, 0}, 1.5f).SetEase(eng::Ease::ElasticOut);
}

void MenuWidgets::UpdateAnchors() {
  Master* m = Master::instance;
  if (!m) return;
  if (m->AnchorRight) m->AnchorRight->SetEnabled(true);
  if (m->AnchorLeft) m->AnchorLeft->SetEnabled(true);
}

// ZamknijUIinGame takes back only half of this: the menu set returns through WlaczUIStore.
void MenuWidgets::WlaczUIinGame() {
  for (auto& o : flow_.UIinGame) SetVisible(o, true);
  for (auto& o : flow_.UIinMenu) SetVisible(o, false);
}

void MenuWidgets::ZamknijUIinGame() {
  for (auto& o : flow_.UIinGame) SetVisible(o, false);
}

void MenuWidgets::WlaczUIStore() {
  for (auto& o : flow_.UIinMenu) SetVisible(o, true);
}

void MenuWidgets::SchowajPaneleWyniku() {
  // A panel that is already off is left alone.
  if (flow_.WynikLSkr && flow_.WynikLSkr->activeInHierarchy()) {
    if (auto* l = flow_.WynikLSkr->GetComponent<WynikL>()) l->Schowaj();
  }
  if (flow_.WynikRSkr && flow_.WynikRSkr->activeInHierarchy()) {
    if (auto* r = flow_.WynikRSkr->GetComponent<WynikR>()) r->Schowaj();
  }
}

// The button's origin becomes a screen point, then a share of the interface camera's view, then
// the world point at the same share of the world camera's view: (0.5, 0.5) lands at the centre of
// what the world camera sees. Without the hub or one of the cameras the button's own position is
// returned.
eng::Vec3 MenuWidgets::PrzyciskWSwiecie(const eng::GameObject& o) const {
  Master* m = Master::instance;
  if (!m || !m->GuiKamera || !m->WorldKameraREal) return o.transform().position();
  // Widgets are laid out in virtual units about the screen's centre; the interface
  // camera sees logical pixels, so the button is put on the screen first.
  const eng::Transform& t = o.transform();
  eng::Vec2 screen = eng::UISpace::For(t).LocalToScreen(t, {0, 0});
  eng::Vec3 viewport = m->GuiKamera->ScreenToViewportPoint({screen.x, screen.y, 0});
  return m->WorldKameraREal->ViewportToWorldPoint(viewport);
}

// The button must exist here, as its place is worked out first; ButtonSounds also takes null and
// then just plays the two sounds.
void MenuWidgets::ButtonFeedback(eng::GameObject* o) {
  if (Master* m = Master::instance; m && m->GuiKamera && m->WorldKameraREal) {
    eng::Vec3 w = PrzyciskWSwiecie(*o);
    m->BubleSpam(w, 50);
    m->SkrawkiSpam({w.x, w.y, 0}, 20, {0, 1, 0, 1});
  }
  ButtonSounds(o);
}

void MenuWidgets::ButtonSounds(eng::GameObject* o) {
  if (o) o->SetActive(false);
  if (AudioManager* a = AudioManager::instance) {
    // Each sound draws its own value from the range, so repeated presses vary.
    a->Audio1FromString("imp_r_4", eng::Random::Range(0.89f, 1.22f), 1);
    a->Audio2FromString("Splash", eng::Random::Range(0.89f, 1.22f), 1);
  }
}
