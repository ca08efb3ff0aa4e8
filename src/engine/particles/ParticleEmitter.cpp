#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
// Each emitter draws from its own generator, so effects never shift the game's random
// sequence; seeded from the game's seed and the emitter's number, runs repeat exactly.
std::uint32_t NextSeed() {
  static std::uint64_t emitters = 0;
  std::uint64_t z = Random::seed() + 0x9e3779b97f4a7c15ull * ++emitters;  // splitmix64
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  const auto seed = static_cast<std::uint32_t>(z ^ (z >> 31));
  return seed ? seed : 1;  // xorshift never leaves 0
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Frame times add up in floats: a lifetime that is a whole number of frames ends on its frame.
constexpr float kTimeTolerance = 1e-6f;
}  // namespace

ParticleEmitter::ParticleEmitter() : random_(NextSeed()) {}

ParticleEmitter::ParticleEmitter(const Settings& settings) : settings_(settings), random_(NextSeed()) {}

// A clone is made ready to play: its first burst, during play, finds its particles in place.
ParticleEmitter::ParticleEmitter(const ParticleEmitter& o)
    : ComponentT(o), Drawable(o), settings_(o.settings_), sprite_(o.sprite_), startColor_(o.startColor_),
      particles_(static_cast<std::size_t>(o.Capacity())), random_(NextSeed()) {}

int ParticleEmitter::Capacity() const {
  return std::max(0, settings_.capacity > 0 ? settings_.capacity : settings_.burstCount);
}

float ParticleEmitter::RandomRange(float a, float b) {
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  return a + (b - a) * static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

ParticleEmitter::Particle& ParticleEmitter::Slot() {
  if (count_ < static_cast<int>(particles_.size())) return particles_[static_cast<std::size_t>(count_++)];
  auto oldest = std::max_element(particles_.begin(), particles_.begin() + count_,
                                 [](const Particle& a, const Particle& b) { return a.age < b.age; });
  return *oldest;
}

void ParticleEmitter::Play() {
  const int capacity = Capacity();
  if (particles_.size() < static_cast<std::size_t>(capacity)) particles_.resize(static_cast<std::size_t>(capacity));
  const Vector3 origin = settings_.worldSpace ? transform().position() : Vector3{};
  const float halfCone = std::clamp(settings_.coneAngle, 0.0f, 360.0f) / 2;
  const int burst = std::min(settings_.burstCount, capacity);
  for (int i = 0; i < burst; ++i) {
    Particle& p = Slot();
    const float heading = (settings_.coneDirection + RandomRange(-halfCone, halfCone)) * Mathf::Deg2Rad;
    const float speed = RandomRange(settings_.speedMin, settings_.speedMax);
    p.velocity = {std::cos(heading) * speed, std::sin(heading) * speed};
    p.position = origin;
    if (settings_.radius > 0) {
      // Uniform over the disc: the square root keeps the middle from crowding.
      const float at = RandomRange(0, 2 * Mathf::PI);
      const float r = settings_.radius * std::sqrt(RandomRange(0, 1));
      p.position += Vector3{std::cos(at) * r, std::sin(at) * r, 0};
    }
    p.age = 0;
    p.lifetime = RandomRange(settings_.lifetimeMin, settings_.lifetimeMax);
    p.size = RandomRange(settings_.sizeMin, settings_.sizeMax);
    p.tint = startColor_;
    p.bornFrame = Time::frameCount();
  }
}

void ParticleEmitter::Stop() { count_ = 0; }

Color ParticleEmitter::ColorOf(const Particle& p) const {
  return Multiply(Color::Lerp(settings_.colorStart, settings_.colorEnd, p.age / p.lifetime), p.tint);
}

float ParticleEmitter::SizeOf(const Particle& p) const {
  return p.size * Mathf::Lerp(settings_.sizeStart, settings_.sizeEnd, p.age / p.lifetime);
}

Vector3 ParticleEmitter::WorldPositionOf(const Particle& p) const {
  return settings_.worldSpace ? p.position : transform().TransformPoint(p.position);
}

void ParticleEmitter::OnEnable() {
  if (settings_.playOnAwake) Play();
}

void ParticleEmitter::OnDisable() { Stop(); }

void ParticleEmitter::Update() {
  const float dt = Time::deltaTime();
  const std::uint64_t frame = Time::frameCount();
  for (int i = 0; i < count_;) {
    Particle& p = particles_[static_cast<std::size_t>(i)];
    if (p.bornFrame == frame) {  // born during this frame: it moves from the next one on
      ++i;
      continue;
    }
    p.age += dt;
    if (p.age >= p.lifetime - kTimeTolerance) {
      p = particles_[static_cast<std::size_t>(--count_)];  // the last one takes its place
      continue;
    }
    p.velocity.y -= settings_.gravity * dt;
    p.position += Vector3(p.velocity * dt);
    ++i;
  }
}

void ParticleEmitter::Draw(Graphics& g) {
  if (count_ == 0) return;
  const Sprite& sprite = sprite_ ? *sprite_ : g.whiteSprite();
  const Matrix4 toWorld = settings_.worldSpace ? Matrix4::Identity() : transform().localToWorldMatrix();
  const float pixelsPerUnit = g.pixelsPerUnit();
  const SpriteDrawOptions options;
  for (const Particle& p : particles()) {
    const Color c = ColorOf(p);
    // Square at whole pixels: sizes then come back from particle to particle and frame to frame,
    // and each drawn size is a pre-scaled copy.
    const float side = std::round(SizeOf(p) * pixelsPerUnit);
    if (c.a <= 0 || side <= 0) continue;
    const Vector2 centre = g.WorldToScreen(toWorld.MultiplyPoint(p.position));
    const Vector2 corner{std::round(centre.x - side / 2), std::round(centre.y - side / 2)};
    g.DrawSprite(sprite, Rect{corner.x, corner.y, side, side}, c, options);
  }
}

}  // namespace engine
