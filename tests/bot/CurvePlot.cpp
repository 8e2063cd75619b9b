// The curve as a picture: level by level (left to right), the greedy player's win rate (green), the
// random player's (red) and the greedy player's median share of swaps left (blue), on a 0..100 % scale
// with lines every 25 %; a bar under a level marks it hard (orange) or super hard (purple). Drawn into
// a pixel buffer and written with stb's PNG writer.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "bot/LevelBot.h"

namespace {
constexpr int kWidth = 1000;
constexpr int kHeight = 520;
constexpr int kLeft = 50;
constexpr int kRight = 20;
constexpr int kTop = 20;
// Measured down from the axis, this margin holds the tick (to 5), the difficulty bar (8 to 18) and
// the level number (24 to 33).
constexpr int kBottom = 60;

using Rgb = std::array<uint8_t, 3>;
constexpr Rgb kGrid{220, 220, 220};
constexpr Rgb kAxis{60, 60, 60};
constexpr Rgb kGreedy{30, 150, 60};
constexpr Rgb kRandom{210, 50, 40};
constexpr Rgb kLeft_{40, 90, 200};
constexpr Rgb kHard{240, 150, 30};
constexpr Rgb kSuperHard{140, 60, 170};

// Digits 0-9 and '%' as 3 x 5 pixels, one row per 3 bits.
constexpr std::array<std::array<uint8_t, 5>, 11> kGlyphs{{{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
                                                          {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
                                                          {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {5, 1, 2, 4, 5}}};

// Three bytes a pixel, rows from the top down without padding, white at the start. Box, Line and
// Text all end in Set, which drops pixels outside the picture, so a shape may run over the edge.
class Canvas {
 public:
  Canvas() : pixels(static_cast<size_t>(kWidth * kHeight * 3), 255) {}
  void Set(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    const size_t i = static_cast<size_t>((y * kWidth + x) * 3);
    pixels[i] = c[0];
    pixels[i + 1] = c[1];
    pixels[i + 2] = c[2];
  }
  void Box(int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Set(x, y, c);
  }
  // Stamps a small box at evenly spaced steps. One step more than the longer side keeps the
  // divisor above zero when both ends are the same point, and s == lSteps lands exactly on the
  // end. Half the thickness goes to each side, so 1 gives a single pixel and the default 2 a stamp
  // of 3 x 3.
  void Line(int x0, int y0, int x1, int y1, Rgb c, int aThickness = 2) {
    const int lSteps = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
    for (int s = 0; s <= lSteps; ++s) {
      const int x = x0 + (x1 - x0) * s / lSteps;
      const int y = y0 + (y1 - y0) * s / lSteps;
      Box(x - aThickness / 2, y - aThickness / 2, x + aThickness / 2, y + aThickness / 2, c);
    }
  }
  // Text of digits and '%', aScale pixels a glyph pixel, left edge at x.
  void Text(int x, int y, const std::string& aText, Rgb c, int aScale = 2) {
    for (char ch : aText) {
      // In a glyph row the bit worth 4 is the left pixel: 6 lights the left and middle ones.
      const int g = ch == '%' ? 10 : (ch >= '0' && ch <= '9' ? ch - '0' : -1);
      if (g >= 0)
        for (int r = 0; r < 5; ++r)
          for (int b = 0; b < 3; ++b)
            if (kGlyphs[static_cast<size_t>(g)][static_cast<size_t>(r)] & (4 >> b))
              Box(x + b * aScale, y + r * aScale, x + b * aScale + aScale - 1, y + r * aScale + aScale - 1, c);
      // Three glyph columns and a blank one. A character without a glyph still takes this width,
      // as a gap.
      x += 4 * aScale;
    }
  }
  const uint8_t* Data() const { return pixels.data(); }

 private:
  std::vector<uint8_t> pixels;
};
}  // namespace

bool WriteCurvePlot(const std::vector<CurveRow>& aRows, const std::string& aPath, std::string& aError) {
  if (aRows.empty()) {
    aError = "no levels to plot";
    return false;
  }
  Canvas lCanvas;
  const int lPlotWidth = kWidth - kLeft - kRight;
  const int lPlotHeight = kHeight - kTop - kBottom;
  const int n = static_cast<int>(aRows.size());
  // Multiplying before dividing keeps the last level on the right edge: with 101 levels 100 * 930
  // / 100 is 930, while 930 / 100 * 100 would stop at 900. A single level goes to the middle,
  // which also avoids dividing by zero.
  auto X = [&](int i) { return kLeft + (n == 1 ? lPlotWidth / 2 : i * lPlotWidth / (n - 1)); };
  // Pixel rows count downward, so the share is turned over: 0.25 gives 0.75 * 440 + 20 = row 350.
  // A share outside 0..1 is drawn on the nearer edge.
  auto Y = [&](double aShare) { return kTop + static_cast<int>(std::lround((1.0 - std::clamp(aShare, 0.0, 1.0)) * lPlotHeight)); };
  for (int q = 0; q <= 4; ++q) {
    const int y = Y(q / 4.0);
    lCanvas.Line(kLeft, y, kLeft + lPlotWidth, y, q == 0 ? kAxis : kGrid, 1);
    lCanvas.Text(4, y - 5, std::to_string(q * 25) + "%", kAxis);
  }
  lCanvas.Line(kLeft, kTop, kLeft, kTop + lPlotHeight, kAxis, 1);
  for (int i = 0; i < n; ++i) {
    const CurveRow& r = aRows[static_cast<size_t>(i)];
    const int x = X(i);
    lCanvas.Line(x, kTop + lPlotHeight, x, kTop + lPlotHeight + 5, kAxis, 1);
    if (r.difficulty > 0) lCanvas.Box(x - 6, kTop + lPlotHeight + 8, x + 6, kTop + lPlotHeight + 18, r.difficulty == 2 ? kSuperHard : kHard);
    // The first row drawn has its number whatever it is, then the multiples of five: levels 1 to
    // 12 show 1, 5 and 10.
    if ((r.index + 1) % 5 == 0 || i == 0) lCanvas.Text(x - 6, kTop + lPlotHeight + 24, std::to_string(r.index + 1), kAxis);
  }
  struct Series {
    Rgb colour;
    double (*value)(const CurveRow&);
  };
  const Series lSeries[] = {{kGreedy, [](const CurveRow& r) { return r.greedyWinRate; }},
                            {kRandom, [](const CurveRow& r) { return r.randomWinRate; }},
                            {kLeft_, [](const CurveRow& r) { return r.greedyMedianSwapsLeftShare; }}};
  // Where curves meet, the later series covers the earlier one, and all of them cover the grid
  // drawn before.
  for (const Series& s : lSeries) {
    for (int i = 0; i < n; ++i) {
      const int x = X(i);
      const int y = Y(s.value(aRows[static_cast<size_t>(i)]));
      lCanvas.Box(x - 3, y - 3, x + 3, y + 3, s.colour);
      if (i > 0) lCanvas.Line(X(i - 1), Y(s.value(aRows[static_cast<size_t>(i - 1)])), x, y, s.colour);
    }
  }
  if (!stbi_write_png(aPath.c_str(), kWidth, kHeight, 3, lCanvas.Data(), kWidth * 3)) {
    aError = "could not write " + aPath;
    return false;
  }
  return true;
}
