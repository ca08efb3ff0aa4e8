// The leaderboard button's busy look: a spinner over it while the games service signs in for a
// leaderboard request.
#pragma once

#include "engine/core/Component.h"

namespace octile {

class SigningInMark : public engine::ComponentT<SigningInMark> {
 public:
  engine::GameObject* spinner = nullptr;  // a child of the button

  void Update() override;
};

}  // namespace octile
