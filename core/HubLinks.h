#pragma once
// What the leaves read and ask of the run hub besides its effects and sounds (those are
// EffectService and PositionalSound): each reads as nothing (0, false, null, no-op) while
// there is no hub.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Camera;
class Component;
class FollowCamera2D;
class GameObject;
class Transform;
}  // namespace eng

class AudioEvent;
class BossCar;

namespace HubLinks {

// Whether a run hub exists.
bool JestHub();

// ---- time and pace ----
// The time factor.
float _time();
void SlowMooo(float TimeToSlow, float _Time);
bool Pauza();
void UstawPauza(bool on);
void UstawFingerDragon(bool FingerDragon);
float AvrFps();
// The extra speed allowance, growing with the distance run.
float Przyspieszenie();

// ---- the scene's objects ----
eng::Camera* WorldKameraREal();
eng::FollowCamera2D* ProKam();
// The interface camera.
eng::Camera* GuiKamera();
// The follow camera's shake by preset name ("ShakePreset3", "Boom1"); nothing without
// a camera.
void ProKamShake(const std::string& preset);
// The same by preset index (vehicles use 1).
void ProKamShake(int index);
// Buildings, bricks and poison layers.
uint32_t LayerPoison();
// What the run counts as solid ground (for lifting a buried body out of it).
uint32_t LayerGround();
AudioEvent* ExploAudio();
// The template path of the hub's coin burst; empty while the hub has none.
std::string MegaCoinZ();

// ---- the end of a life ----
void GameOver();
bool GameOverB();
void WyjscieZGry();
void UstawWyjscieWymuszone();
// One revive more in stock, and how many are held.
void DodajRevive();
int ReviveLiczba();
// The run's playing time in seconds, in steps of 3.
int TimeInGame();
void UstawOstaniaPozycja(eng::Vec3 p);
// Starts the 8-second zombie check on `host`.
void SprawdzaCzySpZombi(eng::Component& host);

// ---- run state ----
void UstawIntro(bool intro);
// A story scene is playing.
bool Intro();
void ZapiszObiektPooli(eng::Transform& t);
// Every killer item in play; nullptr without a hub.
std::vector<eng::Ref<eng::GameObject>>* KillerItemList();
// Fluid surfaces in the world: one more (+1) or one fewer (-1).
void ZmienListaMaterialowFluid(int zmiana);
// Written by a killer just before it spawns the corpse.
void UstawDethSkinName(const std::string& skin);
// The skin a corpse being spawned puts on ("" without a hub).
std::string DethSkinName();
// How corpses mirror: 1 mirrored, -1 not, anything else as the template is.
int DethKierunek();
// The dragon while it is active; null otherwise.
eng::Transform* Gracz();

// ---- bosses ----
// Joins the fighting or the waiting bosses, by its waiting flag, once.
void DodajBossa(BossCar& boss);
void BossPokonany(BossCar* boss);
// Neither fighting nor waiting bosses (true without a hub).
bool BezBosow();
void PrzechowajBosa(eng::GameObject* BossDoPrzech);
// The main camera's screen point as shares of the screen.
eng::Vec3 PozNeEkranie(eng::Vec3 Poz);

// ---- the safe ----
// The run clock: whole seconds in steps of 3, held at 180.
int MyTime();
// The safe template spawned from the world pool at `Poz`; null without a hub or a pool.
eng::GameObject* SpamSejfBOnus(eng::Vec3 Poz);
// ---- coins and pickups ----
// A magnet runs; cleared at each run start.
bool MamMagnez();
void UstawMamMagnez(bool on);
// Where the coin icons fly to: the coin counter.
eng::Transform* CoinTopRight();
// Takes `t` off the list of pooled objects cleaned up off screen.
void UsunZPoolaObj(const eng::Transform& t);

}  // namespace HubLinks
