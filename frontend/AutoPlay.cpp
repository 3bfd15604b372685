#include "frontend/AutoPlay.h"

#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "core/RunLinks.h"
#include "frontend/ItemStore.h"
#include "frontend/Item_pref.h"
#include "frontend/MiniStrona.h"
#include "frontend/OknoTakNie.h"
#include "frontend/Revive_PopUp.h"
#include "frontend/Store.h"
#include "frontend/Wynik.h"
#include "frontend/strona.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIHitArea.h"
#include "platform/ui/UIWidget.h"
#include "player/Player.h"
#include "player/Zbieracz.h"

namespace {

using State = GameMode;

// Where the steering finger goes: low in the middle, clear of every button.
constexpr eng::Vec2 kPalec{640, 180};

eng::GameObject* Dziecko(eng::GameObject* o, const char* path) {
  if (!o) return nullptr;
  eng::Transform* t = o->transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

bool Widoczny(const eng::GameObject* o) { return o && o->activeInHierarchy(); }

}  // namespace

AutoPlay::AutoPlay(eng::Engine& engine, uint64_t seed) : engine_(engine), los_(seed ^ 0x5eedu) {
  // After the frame: what it decides goes in with the next frame's input.
  hook_ = engine_.AddHook(eng::Phase::EndFrame, 100, [this] { Tick(); });
}

AutoPlay::~AutoPlay() {
  if (eng::Engine::Exists()) engine_.RemoveHook(hook_);
}

int AutoPlay::Losuj(int od, int doIlu) {
  return std::uniform_int_distribution<int>(od, doIlu)(los_);
}

bool AutoPlay::Srodek(const eng::GameObject& button, eng::Vec2& out) {
  if (!button.activeInHierarchy()) return false;
  const auto* w = button.GetComponent<eng::UIWidget>();
  if (!w) return false;
  eng::UIRect r = w->screenBounds();
  if (r.width() <= 0 || r.height() <= 0) return false;
  out = r.center();
  return true;
}

eng::GameObject* AutoPlay::DoNacisniecia() const {
  using namespace FlowLinks;
  // Every window is closed by its button.
  if (eng::GameObject* ok = Dziecko(OknoOtwarte(), "Kont/BtnOk"); Widoczny(ok)) return ok;
  // The revive offer: bought with coins enough, otherwise its clock runs out.
  if (Revive_PopUp* offer = Revive_PopUp::instance.get(); offer && OknoPupUpp()) {
    eng::GameObject* kup = offer->BtnReviveN ? &offer->BtnReviveN->gameObject() : nullptr;
    if (RunLinks::TotalCoin() >= Revive_PopUp::kCenaRevive && Widoczny(kup)) return kup;
    return nullptr;
  }
  if (WczytujeCZekaj()) return nullptr;
  // A ready time machine is started once its button shows; Next comes after the travel.
  if (Wynik* w = Wynik::instance.get(); w && w->MaszynaGotowa && w->BtnStartMachine) {
    eng::GameObject* start = &w->BtnStartMachine->gameObject();
    const auto* hit = start->GetComponent<eng::UIHitArea>();
    if (Widoczny(start) && hit && hit->enabled()) return start;
  }
  if (Is(State::KoniecGry) && Widoczny(BtnNext())) return BtnNext();
  if ((Is(State::Store) || Is(State::StoreFromOutSide)) && Widoczny(BtnExitMenu())) {
    if (eng::GameObject* b = WSklepie()) return b;
    return BtnExitMenu();
  }
  if (eng::GameObject* b = WUstawieniach()) return b;
  if (Is(State::MenuGlowne)) {
    if (eng::GameObject* play = Dziecko(MyMenuStart(), "BtnPlay"); Widoczny(play)) return play;
  }
  return nullptr;
}

eng::GameObject* AutoPlay::WSklepie() const {
  sklepCel_ = nullptr;
  if (OknoTakNie* pytanie = OknoTakNie::instance.get()) {
    // The not-enough-coins question: closed by its no button.
    sklepCel_ = pytanie->BtnNie ? &pytanie->BtnNie->gameObject() : nullptr;
    return Widoczny(sklepCel_) ? const_cast<eng::GameObject*>(sklepCel_) : nullptr;
  }
  if (FlowLinks::OknoOtwarte()) return nullptr;
  // The first-purchase hint ends with a click on it.
  if (Store* st = Store::instance.get()) {
    eng::Transform* hint = st->transform().Find("TutBuy");
    if (hint && Widoczny(&hint->gameObject())) return &hint->gameObject();
  }
  for (; sklepKrok_ < 6; ++sklepKrok_) {
    if (eng::GameObject* b = KrokSklepu(sklepKrok_)) {
      sklepCel_ = b;
      return b;
    }
  }
  return nullptr;
}

namespace {

// The tiles of the sub-page on show.
std::vector<ItemStore*> Kafelki(const strona& s) {
  std::vector<ItemStore*> out;
  if (s.idStrTemp < 0 || s.idStrTemp >= s.IleStron()) return out;
  const MiniStrona* m = s.MiniStronaList[s.idStrTemp].get();
  if (!m) return out;
  for (const auto& t : m->ItemsyDoAnim) {
    if (t && t->ItemPrefSkr) out.push_back(t.get());
  }
  return out;
}

eng::GameObject* Pokazany(const eng::Ref<eng::GameObject>& o) {
  return o && o->activeInHierarchy() ? o.get() : nullptr;
}

// The first offer whose badge says the coins reach it, or else any buy button.
eng::GameObject* Zakup(const strona& s) {
  eng::GameObject* jakikolwiek = nullptr;
  for (ItemStore* t : Kafelki(s)) {
    const Item_pref& v = *t->ItemPrefSkr;
    const std::pair<const eng::Ref<eng::GameObject>*, const eng::Ref<eng::GameObject>*> pary[] = {
        {&v.ButtonBuy, &v.Wykrzyk_BtnBuy},
        {&v.ButtonBuyARMOR, &v.Wykrzyk_BtnArm},
        {&v.ButtonBuyGROUND, &v.Wykrzyk_BtnGroun},
        {&v.ButtonBuyNITRO, &v.Wykrzyk_BtnNitro}};
    for (const auto& [btn, badge] : pary) {
      eng::GameObject* b = Pokazany(*btn);
      if (!b) continue;
      if (Pokazany(*badge)) return b;
      if (!jakikolwiek) jakikolwiek = b;
    }
  }
  return jakikolwiek;
}

strona* StronaNaWidoku() {
  Store* st = Store::instance.get();
  if (!st) return nullptr;
  for (const auto& s : st->Strony) {
    if (s && s->gameObject().activeInHierarchy()) return s.get();
  }
  return nullptr;
}

eng::GameObject* Strzalka(const eng::Ref<eng::GameObject>& o) {
  eng::GameObject* b = Pokazany(o);
  const auto* btn = b ? b->GetComponent<eng::UIButton>() : nullptr;
  return btn && btn->isEnabled() ? b : nullptr;
}

}  // namespace

eng::GameObject* AutoPlay::WUstawieniach() const {
  using namespace FlowLinks;
  ustawieniaCel_ = nullptr;
  if (wizytyMenu_ != 2 || ustawieniaKrok_ >= 5 || OknoOtwarte()) return nullptr;
  const char* sciezka = nullptr;
  eng::GameObject* od = MySetingsBtn();
  switch (ustawieniaKrok_) {
    case 0:
      od = Is(State::MenuGlowne) ? MyMenuStart() : nullptr;
      sciezka = "BtnSetings";
      break;
    case 1:
      sciezka = "BtnLanguage";
      break;
    case 2:
    case 3:
      sciezka = "BtnMusic";
      break;
    default:
      sciezka = "BtnMenuGlowne";
      break;
  }
  if (ustawieniaKrok_ > 0 && !Is(State::Setings)) return nullptr;
  eng::GameObject* b = Dziecko(od, sciezka);
  if (!Widoczny(b)) return nullptr;
  ustawieniaCel_ = b;
  return b;
}

eng::GameObject* AutoPlay::KrokSklepu(int krok) const {
  Store* st = Store::instance.get();
  if (!st || st->Strony.empty()) return nullptr;
  strona* s = StronaNaWidoku();
  switch (krok) {
    case 0: {  // this visit's category
      const auto& cel = st->Strony[wizyty_ % st->Strony.size()];
      if (!cel || cel.get() == s) return nullptr;
      return Pokazany(cel->MyKatTogle);
    }
    case 1:
      return s ? Zakup(*s) : nullptr;
    case 2:
      return s ? Strzalka(s->BtnR) : nullptr;
    case 3:
      return s && s->idStrTemp > 0 ? Strzalka(s->BtnL) : nullptr;
    case 4: {
      if (!s) return nullptr;
      auto tiles = Kafelki(*s);
      return tiles.empty() ? nullptr : Pokazany(tiles.front()->ItemPrefSkr->ButtonItem);
    }
    default:
      return nullptr;
  }
}

void AutoPlay::Nacisnij(eng::GameObject* button) {
  if (!button) return;
  if (button == sklepCel_ && !OknoTakNie::instance) ++sklepKrok_;
  if (button == ustawieniaCel_) ++ustawieniaKrok_;
  eng::Vec2 c;
  if (!Srodek(*button, c)) return;
  if (palecWDol_) Palec(false);
  eng::Input::InjectDown(c);
  przyciskPoz_ = c;
  puscPrzycisk_ = true;
  ++nacisniete_;
}

void AutoPlay::Tick() {
  const bool sklep = FlowLinks::Is(State::Store) || FlowLinks::Is(State::StoreFromOutSide);
  const bool menu = FlowLinks::Is(State::MenuGlowne);
  if (menu && !wMenu_) ++wizytyMenu_;
  wMenu_ = menu || FlowLinks::Is(State::Setings);
  if (sklep != wSklepie_) {
    if (!sklep) ++wizyty_;
    wSklepie_ = sklep;
    sklepKrok_ = 0;
  }
  if (puscPrzycisk_) {
    eng::Input::InjectUp(przyciskPoz_);
    puscPrzycisk_ = false;
    kandydat_ = nullptr;
    stoi_ = 0;
    return;
  }
  // A button is pressed once it has been up a while and has come to rest, as a person
  // would wait for it to slide in (the menu's buttons sway gently with the camera).
  if (eng::GameObject* b = DoNacisniecia()) {
    eng::Vec2 c;
    if (Srodek(*b, c)) {
      const bool ruszyl = (c - gdzie_).magnitude() > 3;
      gdzie_ = c;
      if (b != kandydat_ || ruszyl) {
        kandydat_ = b;
        stoi_ = 0;
      } else if (++stoi_ >= kCzekajNaPrzycisk) {
        Nacisnij(b);
        return;
      }
    }
    if (palecWDol_) Palec(false);
    return;
  }
  kandydat_ = nullptr;
  stoi_ = 0;
  Steruj();
}

void AutoPlay::Palec(bool down) {
  palecWDol_ = down;
  if (down) {
    eng::Input::InjectDown(kPalec);
  } else {
    eng::Input::InjectUp(kPalec);
  }
}

// Once a second: has the dragon made half a unit of way since the last look?
void AutoPlay::PilnujDrogi(float x) {
  constexpr int kOkno = 60;
  if (drogaKlatki_ == 0) drogaOdX_ = x;
  if (++drogaKlatki_ < kOkno) return;
  bezDrogi_ = x - drogaOdX_ < 0.5f;
  drogaKlatki_ = 0;
}

// Dive for a while, let go for a while; one dive in four is a long dig.
void AutoPlay::Steruj() {
  eng::Transform* d = Player::Gracz();  // the giant and the finger dragon take touches too
  const bool gra =
      FlowLinks::Is(State::Gra) && !FlowLinks::OknoOtwarte() && !FlowLinks::OknoPupUpp();
  const bool pauza = HubLinks::Pauza();
  if (!gra || pauza || !d) {
    if (palecWDol_) Palec(false);
    doZmiany_ = 0;
    drogaKlatki_ = 0;
    bezDrogi_ = false;
    return;
  }
  PilnujDrogi(d->position().x);
  // Coins or a pickup ahead and above: let go for them.
  if (const int rada = Zbieracz::Podpowiedz(); rada > 0 && palecWDol_ && !bezDrogi_) {
    Palec(false);
    doZmiany_ = Losuj(10, 30);
    return;
  }
  if (--doZmiany_ > 0) return;
  if (palecWDol_) {
    Palec(false);
    doZmiany_ = Losuj(30, 90);
  } else {
    Palec(true);
    ++nurkowania_;
    doZmiany_ = Losuj(0, 3) == 0 ? Losuj(180, 360) : Losuj(18, 72);
  }
}
