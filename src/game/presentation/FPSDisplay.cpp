/*
 * Keeps a running average of the frame time in Update and, in Draw, prints it as text sized to the
 * screen height.
 */
#include "game/presentation/FPSDisplay.h"

#include <cstdio>

#include "engine/base/Time.h"
#include "engine/render/Graphics.h"

namespace octile {

std::string FPSDisplay::Text(float deltaTime) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f ms (%.0f fps)", static_cast<double>(deltaTime) * 1000.0,
                1.0 / static_cast<double>(deltaTime));
  return buffer;
}

int FPSDisplay::FontSize(int screenHeight) { return screenHeight * 2 / 100; }

// Closes a tenth of the gap each frame: starting from 0, frames of 0.02 s give 0.002, then 0.0038.
void FPSDisplay::Update() { deltaTime += (engine::Time::deltaTime() - deltaTime) * 0.1f; }

void FPSDisplay::Draw(engine::Graphics& g) {
  const int w = g.width(), h = g.height();
  const int s = FontSize(h);
  // Heights below 50 truncate to size 0, which draws nothing.
  if (s <= 0) return;
  text = Text(deltaTime);
  g.Label({0, 0, static_cast<float>(w), static_cast<float>(s)}, text, s, engine::Color::White(),
          engine::TextAnchor::UpperLeft);
}

}  // namespace octile
