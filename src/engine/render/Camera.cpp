/*
 * Converts between screen pixels and world units around the camera's position, and picks the main
 * camera from a list shared by all cameras. Enabling adds a camera to the list; disabling or
 * destroying it takes it out. The two point conversions undo each other, so a change to one needs
 * the same change in the other.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/base/Screen.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Enabled cameras in the order they were enabled.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}
Camera* gMain = nullptr;

void Forget(Camera* c) {
  auto& v = Enabled();
  v.erase(std::remove(v.begin(), v.end(), c), v.end());
}
}  // namespace

Camera::~Camera() {
  Forget(this);
  if (gMain == this) gMain = nullptr;
}

float Camera::aspect() const {
  return aspect_ ? *aspect_ : static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

int Camera::pixelWidth() const { return Screen::view().width; }
int Camera::pixelHeight() const { return Screen::view().height; }

Vector2 Camera::screenWorldSize() const {
  // Size 5 in a view 1000 pixels high is 10 / 1000 = 0.01 units per pixel, so a screen 2000 pixels
  // wide spans 20 units.
  const float unitsPerPixel = 2 * orthographicSize_ / static_cast<float>(std::max(1, pixelHeight()));
  return {unitsPerPixel * static_cast<float>(Screen::width()), unitsPerPixel * static_cast<float>(Screen::height())};
}

float Camera::pixelsPerUnit() const { return static_cast<float>(pixelHeight()) / (2 * orthographicSize_); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 c = transform().position();
  const float halfW = orthographicSize_ * aspect();
  const Screen::View& v = Screen::view();
  // In a view starting at x 100 and 800 wide, screen x 700 gives 600 / 800 - 0.5 = 0.25: a quarter
  // of the view's width right of its centre.
  const float nx =
      (screen.x - static_cast<float>(v.x)) / static_cast<float>(pixelWidth()) - 0.5f;  // -0.5 .. 0.5, right
  const float ny = 0.5f - (screen.y - static_cast<float>(v.y)) / static_cast<float>(pixelHeight());  // -0.5 .. 0.5, up
  return {c.x + nx * 2 * halfW, c.y + ny * 2 * orthographicSize_, c.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 c = transform().position();
  const float halfW = orthographicSize_ * aspect();
  const Screen::View& v = Screen::view();
  return {
      static_cast<float>(v.x) + ((world.x - c.x) / (2 * halfW) + 0.5f) * static_cast<float>(pixelWidth()),
      static_cast<float>(v.y) + (0.5f - (world.y - c.y) / (2 * orthographicSize_)) * static_cast<float>(pixelHeight()),
      world.z - c.z};
}

Camera* Camera::main() {
  // A disabled main camera is passed over but not forgotten, so it is main again once enabled.
  if (gMain && gMain->isActiveAndEnabled()) return gMain;
  for (Camera* c : Enabled())
    if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

void Camera::SetMain(Camera* camera) { gMain = camera; }

void Camera::OnEnable() {
  if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Camera::OnDisable() { Forget(this); }

}  // namespace engine
