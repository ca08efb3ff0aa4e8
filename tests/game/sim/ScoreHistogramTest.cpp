/*
 * Checks the score chart by searching its SVG text rather than parsing it. Bars pulls out the
 * tooltip texts in order, so a test can compare the whole set of bars at once.
 */
#include "game/sim/ScoreHistogram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace octile {
namespace {

// The tooltips of the bars, in order.
std::vector<std::string> Bars(const std::string& svg) {
  std::vector<std::string> bars;
  // The 7 is the length of the opening tag, and the closing tag cannot match the search because of
  // its slash.
  for (std::size_t at = svg.find("<title>"); at != std::string::npos; at = svg.find("<title>", at + 1))
    bars.push_back(svg.substr(at + 7, svg.find("</title>", at) - at - 7));
  return bars;
}

TEST(ScoreHistogram, BarsAreOneTwoOrFiveTimesAPowerOfTen) {
  const struct {
    int maxScore;
    int width;
  } cases[] = {{0, 1}, {10, 1}, {25, 1}, {26, 2}, {50, 2}, {51, 5}, {125, 5}, {126, 10}, {1000, 50}, {99999, 5000}};
  // In these cases the width is the smallest of 1, 2, 5, 10, 20 and so on that is at least
  // maxScore / 25: 125 gives 5, while 126 needs 10.
  for (const auto& c : cases) EXPECT_EQ(ScoreHistogram::BinWidth(c.maxScore), c.width) << c.maxScore;
}

TEST(ScoreHistogram, EveryGameIsInOneBarAndTheTitleIsEscaped) {
  // Width 5: 0-4 holds two games, 5-9 none (no bar), 120-124 one.
  const std::string svg = ScoreHistogram::Svg({0, 4, 120}, "scores <first-fit> & more");
  EXPECT_EQ(svg.rfind("<svg", 0), 0u);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  EXPECT_NE(svg.find("scores &lt;first-fit&gt; &amp; more"), std::string::npos);
  EXPECT_EQ(Bars(svg), (std::vector<std::string>{"0-4: 2 games", "120-124: 1 games"}));
  EXPECT_NE(svg.find("mean 41"), std::string::npos);
  EXPECT_NE(svg.find("median 4"), std::string::npos);
}

TEST(ScoreHistogram, NoGamesGiveAnEmptyChart) {
  const std::string svg = ScoreHistogram::Svg({}, "none");
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  EXPECT_EQ(svg.find("games</title>"), std::string::npos);
  EXPECT_EQ(svg.find("mean"), std::string::npos);
}

}  // namespace
}  // namespace octile
