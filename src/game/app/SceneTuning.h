// The tunings of the rack's slots and of the carried piece, read from the rack's data: shared
// by the scene builder and by test scenes that stand the rack up on its own.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace octile {

class NextViewer;
class PlaneView;

// `look` is the rack data's "slot" object.
void TuneSlot(NextViewer& slot, const nlohmann::json& look);
// `carry` is the rack data's "drag" object.
void TuneDrag(PlaneView& drag, const nlohmann::json& carry);

}  // namespace octile
