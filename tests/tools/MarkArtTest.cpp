// The colour-blind marks as the sprite generator draws them: each colour's block keeps its look
// outside a small middle square, carries its mark inside it, and no two marks share a shape.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "art/BoardArt.h"
#include "art/MarkArt.h"

namespace tools {
namespace {

// The mark stays inside this half size round the tile's middle (the plus reaches furthest).
constexpr int kMarkBox = 26;

// Premultiplied: a transparent pixel's colour is not seen.
bool Differs(const Rgba& a, const Rgba& b) {
  return std::abs(a.r * a.a - b.r * b.a) + std::abs(a.g * a.a - b.g * b.a) + std::abs(a.b * a.a - b.b * b.a) +
             std::abs(a.a - b.a) >
         0.02f;
}

// Where the marked block differs from the plain one.
std::vector<bool> MarkMask(int colour) {
  const Image plain = DrawBlock(BlockColours()[colour]);
  const Image marked = DrawMarkedBlock(BlockColours()[colour], colour);
  std::vector<bool> mask;
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) mask.push_back(Differs(plain.At(x, y), marked.At(x, y)));
  return mask;
}

TEST(MarkArt, EachColourCarriesItsMarkInTheMiddleOnly) {
  for (int colour = 0; colour < kPieceColours; ++colour) {
    SCOPED_TRACE(colour);
    const std::vector<bool> mask = MarkMask(colour);
    int inked = 0;
    for (int y = 0; y < kTile; ++y)
      for (int x = 0; x < kTile; ++x) {
        if (!mask[static_cast<std::size_t>(y * kTile + x)]) continue;
        ++inked;
        EXPECT_LE(std::abs(x - kTile / 2), kMarkBox) << x << ", " << y;
        EXPECT_LE(std::abs(y - kTile / 2), kMarkBox) << x << ", " << y;
      }
    // Large enough to see at a rack slot's size, small enough to leave the colour the most.
    EXPECT_GT(inked, kTile * kTile / 50);
    EXPECT_LT(inked, kTile * kTile / 6);
  }
}

TEST(MarkArt, NoTwoMarksShareAShape) {
  std::array<std::vector<bool>, kPieceColours> masks;
  for (int colour = 0; colour < kPieceColours; ++colour) masks[colour] = MarkMask(colour);
  for (int a = 0; a < kPieceColours; ++a)
    for (int b = a + 1; b < kPieceColours; ++b) {
      int either = 0, onlyOne = 0;
      for (std::size_t i = 0; i < masks[a].size(); ++i) {
        either += masks[a][i] || masks[b][i];
        onlyOne += masks[a][i] != masks[b][i];
      }
      EXPECT_GT(onlyOne * 4, either) << "marks " << a << " and " << b << " overlap in three quarters or more";
    }
}

}  // namespace
}  // namespace tools
