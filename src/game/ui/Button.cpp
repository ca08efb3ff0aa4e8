#include "game/ui/Button.h"

namespace octile {

void Button::ClickedButton() {}

}  // namespace octile
