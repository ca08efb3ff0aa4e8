/*
 * Builds the chart as one string, appended back to front, since later SVG elements paint over
 * earlier ones: background, grid lines, bars, axis and labels, then the mean and median marks. The
 * scores are first counted into bins of a round width, and the tallest bin sets the vertical
 * scale. Two small functions map scores and game counts to drawing coordinates, and all the parts
 * share them, so they stay aligned.
 */
#include "game/sim/ScoreHistogram.h"

#include <algorithm>
#include <cstdio>

#include "game/sim/SampleStats.h"

namespace octile {

namespace {
constexpr double kWidth = 800, kHeight = 420;
constexpr double kLeft = 60, kRight = 20, kTop = 50, kBottom = 50;
constexpr int kXLabels = 8;

// Each call yields at most 511 characters, the rest being cut off, so the chart is put together
// from many short pieces.
std::string Format(const char* format, auto... values) {
  char text[512];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// The smallest of 1, 2, 5 times a power of ten at or above `raw`.
long long NiceStep(double raw) {
  // Tries 1, 2, 5, 10, 20, 50 and so on in rising order, so the first hit is the smallest: 30
  // gives 50.
  long long step = 1;
  for (;;) {
    for (const long long m : {1, 2, 5})
      if (static_cast<double>(step * m) >= raw) return step * m;
    step *= 10;
  }
}

// Works character by character in one pass, so the ampersands it writes are not escaped again.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}
}  // namespace

// A maximum of 1200 over 25 bars is 48, which rounds up to 50. The floor of 1 keeps the width
// above zero for small or zero scores, as Svg() divides by it.
int ScoreHistogram::BinWidth(int maxScore) {
  return static_cast<int>(NiceStep(std::max(1.0, static_cast<double>(maxScore) / kTargetBins)));
}

std::string ScoreHistogram::Svg(const std::vector<int>& scores, const std::string& title) {
  const int maxScore = scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end());
  const int width = BinWidth(maxScore);
  // The extra bin takes the top score: with 1200 and width 50, 1200 / 50 is index 24, the last of
  // 25 bins.
  std::vector<int> bins(static_cast<std::size_t>(maxScore / width + 1), 0);
  // Scores below zero are counted in the first bin.
  for (const int s : scores) ++bins[static_cast<std::size_t>(std::max(0, s) / width)];
  // At least 1, so that yTop is not zero when y() divides by it.
  const int tallest = std::max(1, *std::max_element(bins.begin(), bins.end()));
  // Aims at about four grid steps, then rounds the top up to a whole step: a tallest bin of 9
  // gives 2.25, step 5 and top 10.
  const long long yStep = NiceStep(tallest / 4.0);
  const double yTop = static_cast<double>((tallest + yStep - 1) / yStep * yStep);

  const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
  const double range = static_cast<double>(bins.size()) * width;
  auto x = [&](double score) { return kLeft + score / range * plotW; };
  // SVG's y grows downwards, so the height is subtracted from the bottom edge of the plot.
  auto y = [&](double games) { return kTop + plotH - games / yTop * plotH; };

  std::string svg = Format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\" "
      "font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"100%%\" height=\"100%%\" fill=\"#ffffff\"/>\n",
      kWidth, kHeight, kWidth, kHeight);
  svg += Format("<text x=\"%.0f\" y=\"28\" font-size=\"16\">%s</text>\n", kLeft, Escaped(title).c_str());
  for (long long g = 0; static_cast<double>(g) <= yTop; g += yStep)
    svg += Format(
        "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#dddddd\"/>\n"
        "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"end\">%lld</text>\n",
        kLeft, y(static_cast<double>(g)), kWidth - kRight, y(static_cast<double>(g)), kLeft - 6,
        y(static_cast<double>(g)) + 4, g);
  for (std::size_t i = 0; i < bins.size(); ++i) {
    if (bins[i] == 0) continue;
    const double x0 = x(static_cast<double>(i) * width), x1 = x(static_cast<double>(i + 1) * width);
    // The bar is inset by half a unit on each side to leave a gap, but stays at least 1 wide. The
    // tooltip range is inclusive: bin 2 of width 50 reads 100-149.
    svg += Format(
        "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"#4a7bd0\"><title>%d-%d: %d "
        "games</title></rect>\n",
        x0 + 0.5, y(bins[i]), std::max(1.0, x1 - x0 - 1), y(0) - y(bins[i]), static_cast<int>(i) * width,
        static_cast<int>(i + 1) * width - 1, bins[i]);
  }
  // Division rounded up: 25 bins give (25 + 7) / 8 = 4, so every fourth bin edge gets a label,
  // from 0 to 24.
  const std::size_t labelEvery = std::max<std::size_t>(1, (bins.size() + kXLabels - 1) / kXLabels);
  // Runs up to and including the bin count, since the right edge of the last bin can carry a label
  // too.
  for (std::size_t i = 0; i <= bins.size(); i += labelEvery)
    svg += Format("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">%d</text>\n", x(static_cast<double>(i) * width),
                  kHeight - kBottom + 18, static_cast<int>(i) * width);
  svg += Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#333333\"/>\n", kLeft, y(0),
                kWidth - kRight, y(0));
  svg += Format("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">score</text>\n", kLeft + plotW / 2, kHeight - 10);
  svg += Format("<text x=\"16\" y=\"%.1f\" transform=\"rotate(-90 16 %.1f)\" text-anchor=\"middle\">games</text>\n",
                kTop + plotH / 2, kTop + plotH / 2);

  const SampleStats stats = SampleStats::Of(std::vector<double>(scores.begin(), scores.end()));
  const struct {
    const char* name;
    double value;
    const char* colour;
  } marks[] = {{"mean", stats.mean, "#d04a4a"}, {"median", stats.median, "#3a9a4a"}};
  // Each mark's text sits 16 lower than the one before, so they stay readable when mean and median
  // nearly coincide.
  double labelY = kTop + 14;
  for (const auto& m : marks) {
    // Without scores the axes are still drawn, but there is no mean or median to mark.
    if (scores.empty()) break;
    svg += Format(
        "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-dasharray=\"5,3\"/>\n"
        "<text x=\"%.1f\" y=\"%.1f\" fill=\"%s\">%s %.0f</text>\n",
        x(m.value), kTop, x(m.value), y(0), m.colour, x(m.value) + 4, labelY, m.colour, m.name, m.value);
    labelY += 16;
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace octile
