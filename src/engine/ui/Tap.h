// Makes a UI element tappable: a press that begins over it and is released over it runs its
// actions. The element (or a child of it) needs a raycast-target graphic to catch the pointer.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/ActionList.h"

namespace engine::ui {

class Tap : public ComponentT<Tap> {
 public:
  Tap();
  Tap(const Tap& o);

  ActionList onClick;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // Enabled on an active object, interactable itself and under groups that allow it.
  bool IsInteractable() const;

  // Sent by the pointer dispatcher: a press began over it, the press it got ended (wherever),
  // it was tapped. Buttons derived from it override these; a plain Tap runs onClick.
  virtual void OnPressDown() {}
  virtual void OnPressUp() {}
  virtual void OnTap() { onClick.Invoke(); }

  // Tells this Tap from a later one at the same address.
  std::uint64_t serial() const { return serial_; }

 private:
  bool interactable_ = true;
  std::uint64_t serial_;
};

}  // namespace engine::ui
