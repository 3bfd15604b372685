#pragma once
// The princess in the castle tower: she runs in before a run starts and out when the
// castle is hit in the story.
//
// For now she only shows at the window or not; her animations come with the rider.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class KsiezWwiezy : public eng::Component {
 public:
  bool WWiezy = false;  // she has run into the tower

  void RunDowiezy();
  void RunZwiezy();

  static void Methods(eng::MethodTable& t);
};
