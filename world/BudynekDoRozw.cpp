/*
 * Runs a building's fall from the last part going off to the end of the sink. Start gives the
 * parts a link back to the building, and SprawdzCzyWszysktie counts those that are off and starts
 * Rozwalaj when none is left. Rozwalaj stores the foot in Poz, measures the sink, lets SpamGruz
 * raise the rubble over the same time and starts two tweens. The sink tween calls Explo as it
 * runs, which probes around Poz. Awake must have stored LocPozStart before OnEnable compares with
 * it, since that is how a sunk building is recognised.
 */
#include "world/BudynekDoRozw.h"

#include <string>

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/ExtRandom.h"
#include "core/HubLinks.h"
#include "core/PositionalSound.h"
#include "core/RunCounters.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "services/Achivments.h"
#include "world/BuildingCollapse.h"
#include "world/KolBud.h"

REGISTER_COMPONENT(BudynekDoRozw);

namespace {

constexpr const char* kGruz = "Prefabs/GruzPrefab";
// Compared after the increment: the tenth collapse is the first to ask for the achievement check,
// and later ones ask again.
constexpr int kBudynkiDoOsiagniecia = 10;

}  // namespace

void BudynekDoRozw::Fields(eng::FieldVisitor& v) {
  v("KontenerBudynku", KontenerBudynku);
  v("Trigerry", Trigerry);
  v("Koniec", Koniec);
  v("SapmGruzy", SapmGruzy);
  v("OdlogsRozw", OdlogsRozw);
  v("Maska", Maska);
}

void BudynekDoRozw::Methods(eng::MethodTable& t) {
  t.Add("SprawdzCzyWszysktie", &BudynekDoRozw::SprawdzCzyWszysktie);
  t.Add("Explo", &BudynekDoRozw::Explo);
  t.Add("OnUpdateee", &BudynekDoRozw::OnUpdateee);
}

void BudynekDoRozw::Awake() {
  if (KontenerBudynku) LocPozStart = KontenerBudynku->localPosition();
}

// A sunk building handed out again stands up where it was made.
void BudynekDoRozw::OnEnable() {
  // An exact compare is enough, because an unsunk body still has the very value Awake copied. The
  // tweens are killed before the body is put back, or a sink still running would move it away
  // again.
  if (!KontenerBudynku || KontenerBudynku->localPosition() == LocPozStart) return;
  Opadanie.Kill();
  Trzesienie.Kill();
  KontenerBudynku->SetLocalPosition(LocPozStart);
}

void BudynekDoRozw::Start() {
  for (auto& czesc : Trigerry) {
    if (czesc) czesc->BudSkr = this;
  }
}

// A part that is off only because its segment or the building is hidden keeps its own
// flag, and does not count.
void BudynekDoRozw::SprawdzCzyWszysktie() {
  size_t wylaczone = 0;
  for (auto& czesc : Trigerry) {
    // An empty reference counts as off, so a destroyed part cannot hold the building up. With 12
    // parts, 11 off and one missing give 12 and the building falls.
    if (!czesc || !czesc->gameObject().activeSelf()) ++wylaczone;
  }
  // A hidden building does not fall, even with every part off.
  if (wylaczone != Trigerry.size() || !gameObject().activeInHierarchy()) return;
  StartSequence(Rozwalaj());
}

eng::Sequence BudynekDoRozw::Rozwalaj() {
  // The collapse is counted before the container and marker are checked, so a building that cannot
  // sink still counts.
  eng::RunSummary::Add(RunCounters::Collapsed, 1);
  if (Achivments* a = Achivments::instance) {
    if (++a->IloscZburzonBud >= kBudynkiDoOsiagniecia) a->Sprawdz("Housewrecker");
  }
  co_await eng::NextFrame();

  eng::Rigidbody2D* rig = gameObject().GetComponent<eng::Rigidbody2D>();
  // The body is made kinematic so that gravity and contacts do not move the building while the
  // tweens do.
  if (!rig) rig = gameObject().AddComponent<eng::Rigidbody2D>();
  rig->SetIsKinematic(true);
  eng::Vec3 tu = transform().position();
  eng::Log::Debug("transform.position (", tu.x, ", ", tu.y, ", ", tu.z, ")");
  // Taken before the shake starts, so the probes stay centred on the old foot and do not jitter
  // with the building.
  Poz = tu;
  if (!KontenerBudynku || !Koniec) {
    eng::Log::Debug("BudynekDoRozw '", gameObject().name(),
                    "': no body container or end marker; it does not sink");
    co_return;
  }
  // With the container at height 2 and the marker at 10, dy is -8 and the sink lasts 2 seconds.
  BuildingCollapse::Opadanie o = BuildingCollapse::Zmierz(*KontenerBudynku, *Koniec);
  SpamGruz(o.sekundy);
  eng::Vec3 lok = KontenerBudynku->localPosition();
  // The depth is set before the tween is made; the relative move adds 0 to it, so the body stays
  // at 5 all the way down.
  KontenerBudynku->SetLocalPosition({lok.x, lok.y, 5});
  // Explo runs at each update of this tween, so a longer sink or a higher frame rate makes more
  // probes.
  Opadanie = eng::Tween::MoveLocal(*KontenerBudynku, {0, o.dy, 0}, o.sekundy)
                 .SetRelative()
                 .SetEase(eng::Ease::QuadIn)
                 .OnUpdate([this](float) { Explo(); });
  // The shake moves the building's own transform and the sink the container's, so the two do not
  // overwrite each other.
  Trzesienie =
      eng::Tween::Shake(transform(), o.sekundy, {0.2f, 0.2f, 0}).SetEase(eng::Ease::QuadIn);
}

// Rubble heaps rise out of the ground at the rubble points, which stay where the
// building stood.
void BudynekDoRozw::SpamGruz(float Time) {
  NaBanku(AudioLinks::Audio2Source(), HubLinks::ExploAudio());
  EffectService* m = EffectService::instance;
  eng::Transform* rodzic = transform().parent();
  for (auto& punkt : SapmGruzy) {
    if (!punkt) continue;
    // The point moves up to the building's parent, keeping its world place, so neither the sink
    // nor the shake carries it or the heap later made under it.
    punkt->SetParent(rodzic, true);
    HubLinks::ProKamShake("Boom1");
    if (m) m->SpamCartoonSmoke(punkt->position());
  }
  std::shared_ptr<eng::Prefab> gruz;
  for (auto& punkt : SapmGruzy) {
    if (!punkt) continue;
    eng::Vec3 p = punkt->position();
    // One draw serves both ends, so the rise is 3 whatever it gives: a point at height 1 with r
    // 0.5 goes from -1.5 to 1.5.
    float r = eng::Random::Range(-0.7f, 0.7f);
    // Loaded at the first usable point and shared by the rest; a building with no points loads
    // nothing.
    if (!gruz) gruz = eng::Engine::Get().resources().LoadPrefab(kGruz);
    if (!gruz || !gruz->root()) return;  // the loader has said why
    eng::GameObject* kopia = eng::Instantiate(*gruz->root(), BuildingCollapse::StartGruzu(p, r),
                                              eng::Quat::identity(), punkt.get());
    eng::Tween::Move(kopia->transform(), BuildingCollapse::KoniecGruzu(p, r), Time)
        .SetEase(eng::Ease::QuadOut);
  }
}

// One point of the sinking facade: when it is still over a wall, splinters, stones,
// smoke and a small explosion, and one time in twenty a boom that shakes the camera.
void BudynekDoRozw::Explo() {
  eng::Vec3 p = BuildingCollapse::PunktProby(Poz);
  // Only the hit count matters, so room for one collider will do. A probe over no wall costs
  // nothing more, and hits grow rarer as the facade goes down.
  if (eng::Physics2D::OverlapPointNonAlloc({p.x, p.y}, Kol, Maska) == 0) return;
  EffectService* m = EffectService::instance;
  if (ExtRandom<int>::Chance(5, 100)) {
    NaBanku(AudioLinks::Audio2Source(), HubLinks::ExploAudio());
    HubLinks::ProKamShake("Boom1");
    if (m) m->SpamCartoonSmoke(p);
  }
  NaBanku(AudioLinks::Audio1Source(), OdlogsRozw.get());
  float c = eng::Random::Range(-2.1f, 1.1f);
  float d = eng::Random::Range(-1.1f, 1.1f);
  float e = eng::Random::Range(-1.1f, 1.1f);
  // Tested this late so that the debris sound plays even without the effect service.
  if (!m) return;
  const eng::Color czern{0, 0, 0, 1};
  m->WoodSpam(p, {p.x + c, p.y + d, p.z}, 15, czern);
  m->DymSpam(p, 2, 6, {0.5f, 0.5f, 0.5f, 1});
  m->ExplodSpamSmall(p);
  m->KamienieSpam(p, {p.x, p.y + e, p.z}, 30, czern);
}

// A little louder than distance alone gives.
float BudynekDoRozw::Glosnosc() const {
  PositionalSound* s = PositionalSound::instance;
  // Without a positional sound service the distance part is 1, which makes the volume 2.
  return (s ? s->OdlVel(transform().position()) : 1) + 1;
}

void BudynekDoRozw::NaBanku(eng::AudioSource* bank, AudioEvent* dzwiek) const {
  if (bank && dzwiek) dzwiek->Play(*bank, Glosnosc());
}
