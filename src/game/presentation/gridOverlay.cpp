#include "game/presentation/gridOverlay.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineBatch.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace octile {

void gridOverlay::CreateLineMaterial() {
  // Draw comes through here on each call; the first builds the material and later ones keep it.
  if (lineMaterial) return;
  // Alpha-blended, double-sided, leaving depth alone: what the line pass draws with.
  lineMaterial = std::make_shared<engine::Material>(engine::Shader::Find("Hidden/Internal-Colored"));
  lineMaterial->SetInt("_SrcBlend", 5);   // source alpha
  lineMaterial->SetInt("_DstBlend", 10);  // one minus source alpha
  lineMaterial->SetInt("_Cull", 0);
  lineMaterial->SetInt("_ZWrite", 0);
}

void gridOverlay::Draw(engine::Graphics& g) {
  if (!gameObject().GetComponent<engine::Camera>()) return;
  CreateLineMaterial();
  engine::LineBatch& lines = g.lines();
  lines.Begin();
  if (step == 0) {
    if (!g.drawsRecordedFrame()) engine::Log::Line(kStepZeroLine);  // once a frame
  } else if (show) {
    lines.SetColor(mainColor);
    ForEachSegment([&lines](engine::Vector3 from, engine::Vector3 to) {
      lines.Vertex(from);
      lines.Vertex(to);
    });
  }
  lines.End();
}

}  // namespace octile
