// A back-key handler that leaves the game: on Android the app goes to the background (it is
// not ended), elsewhere it quits. Both the press and the release act.
#pragma once

#include "engine/core/Component.h"

namespace octile {

class BackButton : public engine::ComponentT<BackButton> {
 public:
  void Update() override;
};

}  // namespace octile
