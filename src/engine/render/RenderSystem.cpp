#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace engine {

RenderSystem::RenderSystem(Graphics& graphics) : graphics_(graphics) {}

void RenderSystem::RenderFrame(const std::vector<Scene*>& scenes) {
  const Camera* camera = Camera::main();
  graphics_.BeginFrame(camera);
  graphics_.Clear(graphics_.Grayed(camera ? camera->backgroundColor() : Color::Black()));
  drawables_.clear();
  for (const Scene* s : scenes) s->CollectDrawables(drawables_);
  world_.clear();
  afterCamera_.clear();
  overlay_.clear();
  std::uint32_t sequence = 0;
  for (Drawable* d : drawables_) {
    const Entry e{d->sortingOrder(), sequence++, d};
    switch (d->drawPass()) {
      case DrawPass::World: world_.push_back(e); break;
      case DrawPass::AfterCamera: afterCamera_.push_back(e); break;
      case DrawPass::Overlay: overlay_.push_back(e); break;
    }
  }
  DrawSorted(world_);
  DrawSorted(afterCamera_);
  DrawSorted(overlay_);
  graphics_.FlushLabels();
}

void RenderSystem::DrawSorted(std::vector<Entry>& pass) {
  // std::sort on (order, sequence) is stable by construction and, unlike std::stable_sort,
  // needs no buffer.
  std::sort(pass.begin(), pass.end(), [](const Entry& a, const Entry& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
  for (const Entry& e : pass) e.drawable->Draw(graphics_);
}

}  // namespace engine
