// Draws one frame of the running scenes: clears with the main camera's background, then the
// world pass by sorting order (ties in hierarchy order), the after-camera pass, the overlays
// (by sorting order) and last the immediate-mode labels. The world drawables in the range of a
// CachedLayer (the first one found) are drawn through it. RecordFrame runs the same passes
// without drawing and answers the signature of what they would draw (Graphics::BeginRecord).
// Reuses its lists: no per-frame allocation.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class CachedLayer;
class Drawable;
class Graphics;
class Scene;

class RenderSystem {
 public:
  explicit RenderSystem(Graphics& graphics);
  void RenderFrame(const std::vector<Scene*>& scenes);
  std::uint64_t RecordFrame(const std::vector<Scene*>& scenes);

 private:
  struct Entry {
    int order;
    std::uint32_t sequence;  // hierarchy order: the tie-break
    Drawable* drawable;
  };
  // The running scenes' drawables into the passes' lists (unsorted), the first layer aside.
  void Collect(const std::vector<Scene*>& scenes);
  static void Sort(std::vector<Entry>& pass);
  void DrawSorted(std::vector<Entry>& pass);
  void DrawWorld();

  Graphics& graphics_;
  std::vector<Drawable*> drawables_;
  std::vector<Entry> world_;
  std::vector<Entry> afterCamera_;
  std::vector<Entry> overlay_;
  CachedLayer* layer_ = nullptr;
  std::vector<Drawable*> layerMembers_;
};

}  // namespace engine
