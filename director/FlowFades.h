#pragma once
// The black blocker over the whole interface and its fades. The fades run on real time:
// the game fades to black and back while it is paused.
class IntMenager;

class FlowFades {
 public:
  explicit FlowFades(IntMenager& flow) : flow_(flow) {}

  void SetAlphaZaslepki(float v);
  void Rozjasnianie();
  void Zciemnianie(float alpha);

 private:
  // The window layer goes once the fade is done, unless a window still needs it.
  void RozjasnKomp();

  IntMenager& flow_;
};
