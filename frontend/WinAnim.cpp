/*
 * Animates a pop-up window in and out and cleans up after it. Start calls Open, which drops the
 * content in and fades the backdrop; Close slides the content down, and EndStep runs when that
 * slide completes, to release the layer and destroy the window. Zamkinete marks that closing has
 * begun and stops further changes to the backdrop.
 */
#include "frontend/WinAnim.h"

#include "core/AudioLinks.h"
#include "core/FlowLinks.h"
#include "core/LevelLinks.h"
#include "core/RunLinks.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenProperties.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UISprite.h"
#include "player/Dragon.h"

REGISTER_COMPONENT(WinAnim);

namespace {
// Registers "Blur" by name while statics are set up, so that the property tween in Open can find
// it.
const bool kTweenables =
    eng::TweenProperties::Register<WinAnim>("Blur", &WinAnim::Blur, &WinAnim::SetBlur);
}  // namespace

void WinAnim::Fields(eng::FieldVisitor& v) {
  v("Kont", Kont);
  v("BlackBG", BlackBG);
}

void WinAnim::Methods(eng::MethodTable& t) { t.Add("Close", &WinAnim::Close); }

void WinAnim::SetBlur(float v) {
  BlurT = v;
  // Once closing has begun the value is still stored, but the backdrop keeps its alpha.
  if (!Zamkinete && BlackBG) BlackBG->SetAlpha(v);
}

void WinAnim::Start() {
  (void)kTweenables;
  Open();
}

void WinAnim::Open() {
  AudioLinks::Audio3FromString("whoos_small", 1, 1);
  eng::Input::SetGesturesEnabled(false);
  SetBlur(0);
  Tween.Complete();
  Tween2.Complete();
  if (Kont) {
    Kont->SetLocalPosition({0, 500, 0});
    // It rests a little off the origin, as the windows were drawn.
    Tween2 = eng::Tween::MoveLocal(*Kont, {1, 1, -20}, 1.2f)
                 .SetDelay(0.1f)
                 .SetEase(eng::Ease::ElasticOut)
                 .SetUnscaled();
  }
  if (!Zamkinete) {
    // The backdrop goes from 0 to 0.7 in half a second of real time.
    Tween = eng::Tween::Property(*this, "Blur", 0.7f, 0.5f).SetUnscaled();
    StartSequence(LevelLinks::WczyscPamiec());
  }
}

void WinAnim::Close() {
  AudioLinks::Audio3FromString("whoossmall2", 1, 1);
  eng::Input::SetGesturesEnabled(true);
  Zamkinete = true;
  // The fade is killed where it stands, while the slide is completed, so no older move competes
  // with the way out.
  Tween.Kill();
  Tween2.Complete();
  if (!Kont) {
    // With no content there is no slide to wait for, so the last step runs at once.
    EndStep();
    return;
  }
  Kont->SetLocalPosition({0, 0, 0});
  Tween2 = eng::Tween::MoveLocal(*Kont, {0, -500, 0}, 0.2f)
               .SetEase(eng::Ease::QuadIn)
               .SetUnscaled()
               .OnComplete([self = eng::Ref<WinAnim>(this)] {
                 // The reference reads empty if the window was destroyed before the slide ended.
                 if (self) self->EndStep();
               });
}

void WinAnim::EndStep() {
  if (Dragon::instance) Dragon::instance->SetNurkuj(false);
  // The privacy window shares the layer; it must not vanish with another window.
  FlowLinks::SchowajWarstweOkien();
  RunLinks::OdswiezLewelZdobyty();
  eng::Destroy(&gameObject());
}

void WinAnim::OnDisable() {
  // At shutdown the engine may already be gone, so it is checked before the object's tweens are
  // looked up.
  if (eng::Engine::Exists()) eng::Tweens::KillAll(gameObject());
  Tween.Kill();
  Tween2.Kill();
}
