/*
 * Sets up the follow camera for a run, the menu or one object by replacing its targets, offsets,
 * smoothing and screen size, and drives the sway. It has no state of its own: settings go to the
 * camera that FollowCam finds, and flags and sway values live in the flow. Without a camera the
 * presets leave early, while the sway carries on, because it moves KameraCelBujaj and not the
 * camera.
 */
#include "director/FlowCamera.h"

#include <cmath>

#include "director/FlowParts.h"
#include "director/IntMenager.h"
#include "director/Master.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "player/Player.h"

using FlowParts::FollowCam;

void FlowCamera::UstawienieKameryWGrzeStandarodwe() {
  // Cleared before the camera check, so the flag is right even when there is no camera to set.
  flow_.Centruje = false;
  eng::FollowCamera2D* cam = FollowCam();
  if (!cam) return;
  cam->RemoveAllCameraTargets(1);
  cam->offsetX = 0.5f;
  cam->offsetY = 0;
  cam->horizontalFollowSmoothness = 0.5f;
  cam->verticalFollowSmoothness = 0.2f;
  cam->zoomToFit = true;
  if (Master::instance->PomocnikPlayera) {
    cam->AddCameraTarget(Master::instance->PomocnikPlayera.get(), 0.6f, 0.7f, 1);
  }
  // The dragon's body: every dragon has one, the walking and flying ones too.
  if (eng::Transform* d = Player::Gracz()) cam->AddCameraTarget(d, 1, 0.9f, 1);
  cam->UpdateScreenSize(11, 0.6f, eng::CameraEase::EaseInOut);
}

void FlowCamera::UstawienieKameryWMenuStandarodwe() {
  flow_.Centruje = false;
  eng::FollowCamera2D* cam = FollowCam();
  if (!cam) return;
  cam->RemoveAllCameraTargets();
  cam->offsetX = 0;
  cam->offsetY = 0;
  cam->horizontalFollowSmoothness = 0.01f;
  cam->verticalFollowSmoothness = 0.02f;
  cam->zoomToFit = false;
  cam->UpdateScreenSize(6, 0.1f, eng::CameraEase::EaseInOut);
}

void FlowCamera::CentrujKamereNa(float Time, eng::Transform* Obiekt, float Zoom) {
  flow_.Centruje = true;
  eng::FollowCamera2D* cam = FollowCam();
  if (!cam) return;
  cam->RemoveAllCameraTargets();
  cam->offsetX = 0;
  cam->offsetY = 0;
  cam->horizontalFollowSmoothness = 0.05f;
  cam->verticalFollowSmoothness = 0.05f;
  // With a null Obiekt the old targets are gone all the same, and the camera is left with none.
  if (Obiekt) cam->AddCameraTarget(Obiekt, 1, 1, Time);
  cam->UpdateScreenSize(Zoom, 0.1f, eng::CameraEase::Linear);
}

void FlowCamera::UstawKamereWMenu() {
  eng::FollowCamera2D* cam = FollowCam();
  if (!cam) return;
  cam->offsetX = 0;
  cam->offsetY = 0;
  cam->horizontalFollowSmoothness = 0.1f;
  cam->verticalFollowSmoothness = 0.1f;
}

void FlowCamera::StartSway() {
  // The flag goes up first, because Bujaj tests it before its first step.
  flow_.BujajKamera = true;
  flow_.StartSequence(flow_.Bujaj());
}

eng::Sequence FlowCamera::Bujaj() {
  while (flow_.BujajKamera) {
    // The angle lives in the flow, so a restarted sway goes on from where it stopped. At angle 0
    // the target stands at (BWidth, 0), a quarter turn later at (0, BHeigh).
    flow_.timeCounter += eng::Time::deltaTime() * flow_.BSpeed;
    if (flow_.KameraCelBujaj) {
      flow_.KameraCelBujaj->SetLocalPosition({std::cos(flow_.timeCounter) * flow_.BWidth,
                                              std::sin(flow_.timeCounter) * flow_.BHeigh, 0});
    }
    co_await eng::NextFrame();
  }
}
