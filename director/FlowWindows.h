#pragma once
// One pop-up window at a time, by its template name, under the window panel; the privacy
// window on a panel of its own; and pause, which opens the pause window over a stopped
// clock and closes it again.
#include <string>

class IntMenager;

class FlowWindows {
 public:
  explicit FlowWindows(IntMenager& flow) : flow_(flow) {}

  // Opening while one is open only closes it.
  void OtworzOkno(const std::string& Nazwa);
  void ZamknijOkno();
  void OknoPrywatP();
  void UsunOknoPolityPryw();
  bool OknoNaEkranie() const;

  void Btn_Pauza();
  void Btn_PauzaOff();
  void JesliPauza();
  // The pause as the first run's tutorial window has it: the clock stopped, no clean-up.
  void PauzaDoSamouczka();

 private:
  IntMenager& flow_;
};
