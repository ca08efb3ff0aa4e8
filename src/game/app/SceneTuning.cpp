/*
 * Copies the rack's tunings from JSON into a slot or the carried piece. Each field is read with
 * at(), so a missing key throws rather than leaving a default in place, with the fields before it
 * already changed.
 */
#include "game/app/SceneTuning.h"

#include "engine/base/Json.h"

#include "engine/core/AnimationCurve.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/PlaneView.h"

namespace octile {

void TuneSlot(NextViewer& slot, const nlohmann::json& look) {
  slot.scale = look.at("scale");
  slot.duration = look.at("duration");
  slot.ac = look.at("ac").get<engine::AnimationCurve>();
  slot.durationLight = look.at("durationLight");
  slot.speed = look.at("speed");
  slot.goHomeAc = look.at("goHomeAc").get<engine::AnimationCurve>();
}

void TuneDrag(PlaneView& drag, const nlohmann::json& carry) {
  drag.scale = carry.at("scale");
  drag.scaleSmall = carry.at("scaleSmall");
  drag.duration = carry.at("duration");
  drag.distanceTouch = carry.at("distanceTouch");
  drag.speedMoveDrop = carry.at("speedMoveDrop");
}

}  // namespace octile
