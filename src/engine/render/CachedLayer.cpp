/*
 * Folds the members and the view into one signature and compares it with that of the last composed
 * texture; a match draws the texture as it is, a difference composes it again first.
 */
#include "engine/render/CachedLayer.h"

#include "engine/render/DrawSignature.h"
#include "engine/render/Graphics.h"

namespace engine {

void CachedLayer::DrawMembers(Graphics& g, std::span<Drawable* const> members, bool bottom) {
  DrawSignature s;
  bool cacheable = bottom;
  for (const Drawable* d : members) {
    if (!cacheable) break;
    s.Add(d);
    cacheable = d->AddSignature(s);
  }
  if (!cacheable) {
    // Drawing directly gives the texture up, so the next cacheable frame composes afresh.
    valid_ = false;
    for (Drawable* d : members) d->Draw(g);
    return;
  }
  g.AddViewSignature(s);
  if (target_ < 0) target_ = g.CreateLayerTarget();
  if (!valid_ || s.value() != signature_ || !g.LayerTargetFits(target_)) {
    if (!g.BeginLayer(target_)) {  // no render target: draw directly
      valid_ = false;
      for (Drawable* d : members) d->Draw(g);
      return;
    }
    for (Drawable* d : members) d->Draw(g);
    g.EndLayer();
    signature_ = s.value();
    valid_ = true;
    ++composes_;
  }
  g.DrawLayer(target_);
}

}  // namespace engine
