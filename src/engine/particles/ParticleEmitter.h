// A burst particle emitter: each Play throws a burst of sprites that fly, fall, shrink and fade
// over their lifetime. Particles live in a fixed array sized at the first burst.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite;

class ParticleEmitter : public ComponentT<ParticleEmitter>, public Drawable {
 public:
  // What a burst looks like; scene data. Changes apply to the next burst.
  struct Settings {
    int burstCount = 10;                           // particles per Play
    int capacity = 0;                              // live particles at most (0: burstCount)
    float lifetimeMin = 0.5f, lifetimeMax = 1.0f;  // seconds
    float speedMin = 1.0f, speedMax = 2.0f;        // world units per second
    float coneDirection = 90.0f;                   // degrees counter-clockwise from +x
    float coneAngle = 360.0f;                      // full width in degrees; 360: every direction
    float radius = 0.0f;                           // born anywhere in a disc this wide
    float gravity = 0.0f;                          // world units per second squared, towards -y
    float sizeMin = 0.2f, sizeMax = 0.3f;          // world units across at birth
    float sizeStart = 1.0f, sizeEnd = 0.0f;        // size over lifetime, times the birth size
    Color colorStart = Color::White();             // colour over lifetime, times the start colour
    Color colorEnd = Color::White().WithAlpha(0);
    int sortingOrder = 0;
    bool worldSpace = true;  // particles stay where they were born when the emitter moves
    bool playOnAwake = false;
  };

  struct Particle {
    Vector3 position;  // world, or local to the emitter when not worldSpace
    Vector2 velocity;
    float age = 0, lifetime = 1;
    float size = 0;  // at birth
    Color tint;      // the start colour at birth
    std::uint64_t bornFrame = 0;
  };

  ParticleEmitter();
  explicit ParticleEmitter(const Settings& settings);
  ParticleEmitter(const ParticleEmitter& o);  // settings only, no particles

  const Settings& settings() const { return settings_; }
  Settings& settings() { return settings_; }
  // Null draws plain squares.
  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
  // Multiplies the colour over lifetime of the particles born from now on.
  Color startColor() const { return startColor_; }
  void SetStartColor(Color c) { startColor_ = c; }

  // One burst at the emitter's position; when full, the oldest particles make room.
  void Play();
  // Stops and clears every particle.
  void Stop();
  bool isPlaying() const { return count_ > 0; }
  int particleCount() const { return count_; }
  std::span<const Particle> particles() const { return {particles_.data(), static_cast<std::size_t>(count_)}; }
  Color ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;  // world units across
  Vector3 WorldPositionOf(const Particle& p) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  Drawable* AsDrawable() override { return this; }
  int sortingOrder() const override { return settings_.sortingOrder; }
  void Draw(Graphics& g) override;

 private:
  // The most particles alive at once.
  int Capacity() const;
  float RandomRange(float a, float b);
  Particle& Slot();

  Settings settings_;
  const Sprite* sprite_ = nullptr;
  Color startColor_ = Color::White();
  std::vector<Particle> particles_;  // sized once, the first live count_ are alive
  int count_ = 0;
  std::uint32_t random_;
};

}  // namespace engine
