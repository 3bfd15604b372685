#pragma once
// Where an opponent stands against the screen-edge markers of the level streamer.
namespace NaEkranie {

// True while `x` lies right of the left screen edge minus `margines`; with no streamer
// (or no markers) every place counts as on screen.
bool PrawoOdLewejKrawedzi(float x, float margines);

}  // namespace NaEkranie
