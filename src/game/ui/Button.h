// The world button that only gives the grow-and-shrink feedback.
#pragma once

#include "game/ui/OnClickButton.h"

namespace octile {

class Button : public engine::ComponentT<Button, OnClickButton> {
 public:
  void ClickedButton() override;
};

}  // namespace octile
