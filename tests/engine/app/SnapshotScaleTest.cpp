// The state snapshot in CSS pixels: every screen position, wherever it sits, and nothing else.
#include "engine/app/SnapshotScale.h"

#include <gtest/gtest.h>

#include "engine/base/Json.h"

namespace {

using nlohmann::json;

// With a ratio of 3, the width 1170 becomes 390, while grid cells, offsets, counts and times must
// come out unchanged although they are numbers too.
TEST(SnapshotScale, ScreenPositionsAreDividedAndTheRestKept) {
  json state = json::parse(R"({
    "frame": 30, "time": 0.5, "score": 57,
    "screen": {"width": 1170, "height": 2532},
    "board": {"rows": 8, "cells": [[-1, 3]], "rect": [30, 420, 1140, 1530],
              "cellCenter": {"x0": 99, "y0": 1461, "dx": 138, "dy": -138}},
    "rack": [{"index": 0, "center": [300, 1800], "offsets": [[0, 0], [1, 0]]}],
    "buttons": {"pause": {"center": [1100, 90], "rect": [1040, 30, 1160, 150], "shown": true}},
    "tutorial": {"finger": {"center": [585, 1950]}},
    "recentSounds": [["SoundStop", 812]]
  })");
  // Taken before the conversion, which changes state in place, so a failure shows the input.
  SCOPED_TRACE(state.dump());
  engine::SnapshotScale::ToCssPixels(state, 3);
  // The ratio is added to the screen entry. The braces make an object here because each inner pair
  // starts with a string; number pairs, as in the offsets below, make arrays.
  EXPECT_EQ(state["screen"], (json{{"width", 390.0}, {"height", 844.0}, {"pixelRatio", 3.0}}));
  EXPECT_EQ(state["board"]["rect"], (json{10.0, 140.0, 380.0, 510.0}));
  // Steps between cells scale like positions and keep their sign: -138 / 3 = -46.
  EXPECT_EQ(state["board"]["cellCenter"], (json{{"x0", 33.0}, {"y0", 487.0}, {"dx", 46.0}, {"dy", -46.0}}));
  EXPECT_EQ(state["board"]["cells"], (json{{-1, 3}}));
  EXPECT_EQ(state["board"]["rows"], 8);
  EXPECT_EQ(state["rack"][0]["center"], (json{100.0, 600.0}));
  EXPECT_EQ(state["rack"][0]["offsets"], (json{{0, 0}, {1, 0}}));
  EXPECT_EQ(state["rack"][0]["index"], 0);
  // 1040 / 3 is not whole, so this shows that results are not rounded.
  EXPECT_EQ(state["buttons"]["pause"]["rect"], (json{1040 / 3.0, 10.0, 1160 / 3.0, 50.0}));
  EXPECT_EQ(state["tutorial"]["finger"]["center"], (json{195.0, 650.0}));
  EXPECT_EQ(state["frame"], 30);
  EXPECT_EQ(state["score"], 57);
  // Parsed from text because a braced pair of a string and a number could turn into an object.
  EXPECT_EQ(state["recentSounds"], json::parse(R"([["SoundStop", 812]])"));
}

TEST(SnapshotScale, ARatioOfOneOrLessLeavesPositionsAsTheyAre) {
  // Zero would divide by zero and -2 would mirror the positions; both must act like 1, which is
  // also the ratio reported.
  for (double ratio : {1.0, 0.0, -2.0}) {
    json state = {{"screen", {{"width", 540}, {"height", 960}}}, {"rack", {{{"center", {120, 850}}}}}};
    engine::SnapshotScale::ToCssPixels(state, ratio);
    EXPECT_EQ(state["rack"][0]["center"], (json{120.0, 850.0})) << ratio;
    EXPECT_EQ(state["screen"]["pixelRatio"], 1.0) << ratio;
  }
}

}  // namespace
