/*
 * Gathers the scenes' drawables, splits them into three passes, then sorts and draws each pass
 * into Graphics. Drawing and recording share the gathering and the sort, and differ in how they
 * treat world drawables in the cached layer's range. Collect must run before the draw steps, since
 * it refills the lists and the layer pointer they read.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Scene.h"
#include "engine/render/CachedLayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace engine {

RenderSystem::RenderSystem(Graphics& graphics) : graphics_(graphics) {}

void RenderSystem::RenderFrame(const std::vector<Scene*>& scenes) {
  const Camera* camera = Camera::main();
  graphics_.BeginFrame(camera);
  graphics_.Clear(graphics_.Grayed(camera ? camera->backgroundColor() : Color::Black()));
  Collect(scenes);
  DrawWorld();
  DrawSorted(afterCamera_);
  DrawSorted(overlay_);
  graphics_.FlushLabels();
}

std::uint64_t RenderSystem::RecordFrame(const std::vector<Scene*>& scenes) {
  const Camera* camera = Camera::main();
  graphics_.BeginRecord(camera);
  graphics_.Clear(graphics_.Grayed(camera ? camera->backgroundColor() : Color::Black()));
  Collect(scenes);
  // A layer shows what its members draw: they are recorded as drawn directly.
  DrawSorted(world_);
  DrawSorted(afterCamera_);
  DrawSorted(overlay_);
  return graphics_.EndRecord();
}

void RenderSystem::Collect(const std::vector<Scene*>& scenes) {
  drawables_.clear();
  for (const Scene* s : scenes) s->CollectDrawables(drawables_);
  world_.clear();
  afterCamera_.clear();
  overlay_.clear();
  // Found anew each frame, so a layer that has left the scenes is not used again.
  layer_ = nullptr;
  std::uint32_t sequence = 0;
  for (Drawable* d : drawables_) {
    if (auto* layer = dynamic_cast<CachedLayer*>(d)) {
      // Later layers are skipped as well: they enter no pass and their ranges have no effect.
      if (!layer_) layer_ = layer;
      continue;
    }
    const Entry e{d->sortingOrder(), sequence++, d};
    switch (d->drawPass()) {
      case DrawPass::World: world_.push_back(e); break;
      case DrawPass::AfterCamera: afterCamera_.push_back(e); break;
      case DrawPass::Overlay: overlay_.push_back(e); break;
    }
  }
}

void RenderSystem::Sort(std::vector<Entry>& pass) {
  // std::sort on (order, sequence) is stable by construction and, unlike std::stable_sort,
  // needs no buffer.
  std::sort(pass.begin(), pass.end(), [](const Entry& a, const Entry& b) {
    // Sequences are unique within a frame, so no two entries tie: orders 3, 1, 3 with sequences 0,
    // 1, 2 come out as 1, 0, 2.
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
}

void RenderSystem::DrawSorted(std::vector<Entry>& pass) {
  Sort(pass);
  for (const Entry& e : pass) e.drawable->Draw(graphics_);
}

void RenderSystem::DrawWorld() {
  if (!layer_) {
    DrawSorted(world_);
    return;
  }
  Sort(world_);
  // Sorted by order: what lies below the layer, its members, then the rest.
  auto first = world_.begin();
  while (first != world_.end() && first->order < layer_->minOrder()) first++->drawable->Draw(graphics_);
  // True when nothing was drawn below the layer, which includes an empty pass.
  const bool bottom = first == world_.begin();
  layerMembers_.clear();
  auto rest = first;
  // With a layer holding orders 5 to 10, orders 0, 5, 7, 12 draw 0, hand over 5 and 7, then draw
  // 12.
  for (; rest != world_.end() && layer_->Holds(rest->order); ++rest) layerMembers_.push_back(rest->drawable);
  layer_->DrawMembers(graphics_, layerMembers_, bottom);
  for (; rest != world_.end(); ++rest) rest->drawable->Draw(graphics_);
}

}  // namespace engine
