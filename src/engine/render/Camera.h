// The orthographic camera: half-height, aspect, background colour and the conversions between
// screen pixels (y down) and world units. Its position is its transform's world position; it
// shows the screen's view (Screen::view), centred on it.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public ComponentT<Camera> {
 public:
  Camera() = default;
  Camera(const Camera&) = default;
  ~Camera() override;

  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
  // Width / height: the screen's unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_.reset(); }
  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }

  // Screen pixels, y down; the result's z is the camera's z plus the screen z.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // The result's z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const;
  // The whole screen in world units at this camera's scale: its view and any margins beside it.
  Vector2 screenWorldSize() const;
  // The view's size in pixels.
  int pixelWidth() const;
  int pixelHeight() const;

  // The camera set with SetMain if it is alive and enabled, else the first enabled one.
  static Camera* main();
  static void SetMain(Camera* camera);

  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 5;
  std::optional<float> aspect_;
  Color background_{0.19f, 0.30f, 0.47f, 1};
};

}  // namespace engine
