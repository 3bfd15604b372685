#pragma once
// The widgets the game flow puts up and takes down: the start buttons under the logo and
// the settings buttons, the logo of the language, the buttons that slide in at the
// bottom, the interface sets of a run and of the menu (UIinGame, UIinMenu), the results'
// side panels, and a pressed button's bubbles, scraps and sounds.
#include <string>

#include "platform/core/Math.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class IntMenager;

class MenuWidgets {
 public:
  explicit MenuWidgets(IntMenager& flow) : flow_(flow) {}

  void WlaczMenuStart();
  void SchowajMenuStart();
  eng::Transform* SprawdzLogo();
  // The logo template of a localisation language ("Loga/logo-En" for any other).
  static const char* LogoDlaJezyka(const std::string& jezyk);
  void WlaczBrnExitToMenu();
  void WlaczBtnWInt();
  void ZamknijBtnWInt();
  // The results' next button, when the machine there is not ready to take the player on.
  void WlaczBtnNext();
  void UpdateAnchors();
  void WlaczUIinGame();
  void ZamknijUIinGame();
  void WlaczUIStore();
  void SchowajPaneleWyniku();

  eng::Vec3 PrzyciskWSwiecie(const eng::GameObject& o) const;
  // The menu buttons' bubbles, scraps and sounds, and the button hidden.
  void ButtonFeedback(eng::GameObject* o);
  void ButtonSounds(eng::GameObject* o);

 private:
  void NaKoniecUsunBtn();

  IntMenager& flow_;
};
