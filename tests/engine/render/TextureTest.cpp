// Baked copies: made once a draw holds for a few frames, baked with its tint, kept while in
// use even when other draws of the texture change size every frame.
#include "engine/render/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "RenderTestApp.h"

namespace {

using engine::Texture;

TEST(Texture, BakedCopyComesWhenADrawHoldsAndStaysWhileUsed) {
  test::RenderTestApp t;
  const Texture& tex = t.graphics().CreateTexture(engine::Image(8, 8, engine::Color::White()), "cell");
  const engine::IntRect all{0, 0, 8, 8};
  EXPECT_EQ(tex.BakedCopy(all, 8, 8, Texture::kNoTint, 0, 1), nullptr);  // nothing to bake
  EXPECT_EQ(tex.BakedCopy(all, 12, 12, 0xffffff80u, 0, 0), nullptr) << "small: the scaled copy's";
  const auto* held = tex.BakedCopy(all, 200, 200, 0xffffff80u, 0, 0);  // null: not held yet
  for (std::uint64_t frame = 1; frame <= 40; ++frame) {
    // A tween: a new size every frame, asked for before the steady draw.
    for (int k = 0; k < 30; ++k)
      EXPECT_EQ(tex.BakedCopy(all, 100 + 30 * static_cast<int>(frame) + k, 9, Texture::kNoTint, 0, frame), nullptr);
    const auto* copy = tex.BakedCopy(all, 200, 200, 0xffffff80u, 0, frame);
    if (frame < 3) {
      EXPECT_EQ(copy, nullptr) << frame;
    } else {
      ASSERT_NE(copy, nullptr) << frame;
      if (!held) held = copy;
      EXPECT_EQ(copy, held) << frame;  // the same copy, never rebuilt
    }
  }
  // A gap breaks the streak of a draw that never got its copy.
  EXPECT_EQ(tex.BakedCopy(all, 220, 220, Texture::kNoTint, 0, 50), nullptr);
  EXPECT_EQ(tex.BakedCopy(all, 220, 220, Texture::kNoTint, 0, 51), nullptr);
  EXPECT_EQ(tex.BakedCopy(all, 220, 220, Texture::kNoTint, 0, 53), nullptr);
}

// A zoom or a pulse changes a held draw's size every frame or few: its copy follows it,
// re-baked in its texture, which grows by an eighth when outgrown rather than every frame.
TEST(Texture, AHeldCopyFollowsItsDrawThroughAZoom) {
  test::RenderTestApp t;
  const Texture& tex = t.graphics().CreateTexture(engine::Image(8, 8, engine::Color::White()), "cell");
  const engine::IntRect all{0, 0, 8, 8};
  constexpr std::uint32_t kTint = 0xffffff80u;
  for (std::uint64_t frame = 1; frame < 3; ++frame) ASSERT_EQ(tex.BakedCopy(all, 200, 200, kTint, 0, frame), nullptr);
  ASSERT_NE(tex.BakedCopy(all, 200, 200, kTint, 0, 3), nullptr);
  std::vector<int> textureSides;
  for (int side = 202, frame = 4; side <= 252; side += 2, ++frame) {
    SCOPED_TRACE(side);
    SDL_Texture* copy = tex.BakedCopy(all, side, side, kTint, 0, static_cast<std::uint64_t>(frame));
    ASSERT_NE(copy, nullptr) << "the copy follows at once";
    int w = 0, h = 0;
    SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
    EXPECT_GE(w, side);
    if (textureSides.empty() || textureSides.back() != w) textureSides.push_back(w);
  }
  EXPECT_EQ(textureSides, (std::vector<int>{227, 256})) << "grown by an eighth twice";
  // Far from the copy's size it is another draw: it waits to hold, and the copy stays.
  EXPECT_EQ(tex.BakedCopy(all, 100, 20, kTint, 0, 30), nullptr);
  EXPECT_NE(tex.BakedCopy(all, 252, 252, kTint, 0, 31), nullptr);
}

}  // namespace
