/*
 * Fades the black blocker by setting its alpha and tweening the flow's AlphaZaslepki property,
 * with the window layer shown meanwhile.
 */
#include "director/FlowFades.h"

#include "director/FlowParts.h"
#include "director/IntMenager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UISprite.h"

using FlowParts::SetVisible;

void FlowFades::SetAlphaZaslepki(float v) {
  flow_.AlphaZaslTemp = v;
  if (flow_.Zaslepka) flow_.Zaslepka->SetColor({0, 0, 0, v});
}

void FlowFades::Rozjasnianie() {
  // The starting alpha is set before the layer is shown, so the last fade's value does not flash
  // up.
  SetAlphaZaslepki(1);
  SetVisible(flow_.UI_Root_Win, true);
  eng::Tween::Property(flow_, "AlphaZaslepki", 0, 1).SetUnscaled().OnComplete([this] {
    RozjasnKomp();
  });
}

void FlowFades::RozjasnKomp() {
  if (!flow_.OknoNaEkranie()) SetVisible(flow_.UI_Root_Win, false);
}

void FlowFades::Zciemnianie(float alpha) {
  SetAlphaZaslepki(0);
  SetVisible(flow_.UI_Root_Win, true);
  eng::Tween::Property(flow_, "AlphaZaslepki", alpha, 0.5f).SetUnscaled();
}
