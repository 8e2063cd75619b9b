#include "player/TerminalView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <stb_image_write.h>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "player/ParkView.h"

namespace {
constexpr int kMinColumns = 4;
constexpr float kCharacterAspect = 2.0f;  // a terminal character is about twice as high as wide

// The visible sprites of aCamera's view, back to front.
std::vector<SpriteRenderer*> VisibleSprites(const Camera& aCamera) {
  std::vector<SpriteRenderer*> lSprites;
  for (SpriteRenderer* lSprite : GameObject::FindObjectsOfType<SpriteRenderer>()) {
    if (!lSprite->IsVisible() || lSprite->GetSprite().empty()) continue;
    const int lLayer = lSprite->GetGameObject().GetLayer();
    if (lLayer < 0 || lLayer >= 32 || (aCamera.cullingMask & (1 << lLayer)) == 0) continue;
    lSprites.push_back(lSprite);
  }
  std::stable_sort(lSprites.begin(), lSprites.end(),
                   [](const SpriteRenderer* aA, const SpriteRenderer* aB) { return Renderer::DrawsBefore(*aA, *aB); });
  return lSprites;
}

bool InFrontOf(const Camera& aCamera, const Vector3& aScreen) {
  return aScreen.z >= aCamera.nearClipPlane && aScreen.z <= aCamera.farClipPlane;
}

// Root canvases that draw, in the order they draw.
std::vector<Canvas*> DrawnRootCanvases() {
  std::vector<Canvas*> lCanvases;
  for (Canvas* lCanvas : GameObject::FindObjectsOfType<Canvas>())
    if (lCanvas->IsVisible() && lCanvas->IsRootCanvas()) lCanvases.push_back(lCanvas);
  std::stable_sort(lCanvases.begin(), lCanvases.end(), [](const Canvas* aA, const Canvas* aB) {
    return aA->EffectiveSortingOrder() < aB->EffectiveSortingOrder();
  });
  return lCanvases;
}

bool UnderEnabledCanvases(const GameObject& aObject) {
  for (Transform* lT = &aObject.GetTransform(); lT; lT = lT->GetParent())
    for (Canvas* lCanvas : lT->GetGameObject().GetComponents<Canvas>())
      if (!lCanvas->IsEnabled()) return false;
  return true;
}

bool Shows(const Text& aText) { return aText.IsDrawn() && aText.EffectiveAlpha() > 0; }

// Visible texts of a button's own hierarchy, joined: its label.
std::string ButtonLabel(GameObject& aButtonObject) {
  std::string lLabel;
  for (Text* lText : aButtonObject.GetComponentsInChildren<Text>()) {
    if (!Shows(*lText)) continue;
    const std::string lVisible = lText->VisibleText();
    if (lVisible.empty()) continue;
    if (!lLabel.empty()) lLabel += ' ';
    lLabel += lVisible;
  }
  return lLabel;
}

// One line per character row of a possibly multi-line text.
void AddTextLines(const std::string& aText, const std::string& aIndent, std::vector<std::string>& aLines) {
  size_t lStart = 0;
  while (lStart <= aText.size()) {
    const size_t lEnd = std::min(aText.find('\n', lStart), aText.size());
    aLines.push_back(aIndent + aText.substr(lStart, lEnd - lStart));
    lStart = lEnd + 1;
  }
}

// The first and last pixel whose centres lie in [aMin, aMax), within 0 .. aSize - 1.
std::pair<int, int> PixelSpan(float aMin, float aMax, int aSize) {
  const float lSize = static_cast<float>(aSize);
  const float lFirst = std::ceil(Mathf::Clamp(aMin - 0.5f, -1.0f, lSize));
  const float lEnd = std::ceil(Mathf::Clamp(aMax - 0.5f, -1.0f, lSize));
  return {std::max(0, static_cast<int>(lFirst)), std::min(aSize, static_cast<int>(lEnd)) - 1};
}

uint8_t ToByte(float aValue) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(aValue) * 255.0f)); }

void AppendBytes(void* aContext, void* aData, int aSize) {
  static_cast<std::string*>(aContext)->append(static_cast<const char*>(aData), static_cast<size_t>(aSize));
}
}  // namespace

TerminalView::TerminalView(GlyphTable aGlyphs, bool aColour, int aColumns)
    : mGlyphs(std::move(aGlyphs)), mColour(aColour), mColumns(std::max(aColumns, kMinColumns)) {}

int TerminalView::Rows() const {
  const int lWidth = std::max(Screen::Width(), 1);
  const int lHeight = std::max(Screen::Height(), 1);
  const float lRows = static_cast<float>(mColumns) * static_cast<float>(lHeight) / static_cast<float>(lWidth) / kCharacterAspect;
  return std::max(1, static_cast<int>(std::lround(lRows)));
}

std::vector<std::vector<TerminalView::Cell>> TerminalView::Grid() const {
  const int lRows = Rows();
  std::vector<std::vector<Cell>> lGrid(static_cast<size_t>(lRows), std::vector<Cell>(static_cast<size_t>(mColumns)));
  const Camera* lCamera = Camera::Main();
  if (!lCamera) return lGrid;
  const float lCellWidth = static_cast<float>(Screen::Width()) / static_cast<float>(mColumns);
  const float lCellHeight = static_cast<float>(Screen::Height()) / static_cast<float>(lRows);
  for (SpriteRenderer* lSprite : VisibleSprites(*lCamera)) {
    const Vector3 lScreen = lCamera->WorldToScreenPoint(lSprite->GetTransform().Position());
    if (!InFrontOf(*lCamera, lScreen) || !std::isfinite(lScreen.x) || !std::isfinite(lScreen.y)) continue;
    const float lColumn = std::floor(lScreen.x / lCellWidth);
    const float lRowFromBottom = std::floor(lScreen.y / lCellHeight);
    if (lColumn < 0 || lColumn >= static_cast<float>(mColumns) || lRowFromBottom < 0 ||
        lRowFromBottom >= static_cast<float>(lRows))
      continue;
    const auto lRow = static_cast<size_t>(lRows - 1 - static_cast<int>(lRowFromBottom));
    lGrid[lRow][static_cast<size_t>(lColumn)].glyph = &mGlyphs.For(lSprite->GetSprite());
  }
  return lGrid;
}

std::vector<std::string> TerminalView::GridRows() const {
  std::vector<std::string> lRows;
  for (const auto& lRow : Grid()) {
    std::string lText;
    for (const Cell& lCell : lRow) lText += lCell.glyph ? lCell.glyph->glyph : " ";
    lRows.push_back(std::move(lText));
  }
  return lRows;
}

std::vector<std::string> TerminalView::UiLines() const {
  std::vector<std::string> lLines;
  for (Canvas* lCanvas : DrawnRootCanvases()) {
    lLines.push_back(fmt::format("[{}]", lCanvas->GetName()));
    std::vector<GameObject*> lButtonObjects;
    lCanvas->GetGameObject().Walk(
        [&](GameObject& aObject) {
          if (!aObject.ActiveInHierarchy() || !UnderEnabledCanvases(aObject)) return;
          const bool lInButton = std::any_of(lButtonObjects.begin(), lButtonObjects.end(), [&](GameObject* aButton) {
            return aObject.GetTransform().IsChildOf(aButton->GetTransform());
          });
          if (Button* lButton = aObject.GetComponent<Button>(); lButton && lButton->IsActiveAndEnabled() && !lInButton) {
            lButtonObjects.push_back(&aObject);
            std::string lLabel = ButtonLabel(aObject);
            lLines.push_back(fmt::format("  <{}> {}{}", lLabel.empty() ? aObject.GetName() : lLabel, aObject.GetName(),
                                         lButton->IsUsable() ? "" : " (not usable)"));
            return;
          }
          if (lInButton) return;
          for (Text* lText : aObject.GetComponents<Text>())
            if (Shows(*lText) && !lText->VisibleText().empty()) AddTextLines(lText->VisibleText(), "  ", lLines);
        },
        false);
  }
  return lLines;
}

std::string TerminalView::Render() const {
  std::string lOut;
  const std::string lEdge = "+" + std::string(static_cast<size_t>(mColumns), '-') + "+\n";
  lOut += lEdge;
  for (const auto& lRow : Grid()) {
    lOut += '|';
    for (const Cell& lCell : lRow) {
      if (!lCell.glyph) {
        lOut += ' ';
      } else if (mColour) {
        lOut += fmt::format("\x1b[{}m{}\x1b[0m", lCell.glyph->ansiCode, lCell.glyph->glyph);
      } else {
        lOut += lCell.glyph->glyph;
      }
    }
    lOut += "|\n";
  }
  lOut += lEdge;
  if (!Camera::Main()) lOut += "(no main camera)\n";
  lOut += ParkView::Render();
  for (const std::string& lLine : UiLines()) lOut += lLine + '\n';
  return lOut;
}

namespace {
// The park map over the picture, as the text view draws it: square cells as large as fit, centred.
void PaintParkMap(std::vector<Color>& aPixels, int aWidth, int aHeight) {
  const std::vector<std::string> lRows = ParkView::MapRows();
  if (lRows.empty() || lRows.front().empty()) return;
  const int lCols = static_cast<int>(lRows.front().size());
  const int lLines = static_cast<int>(lRows.size());
  const int lCell = std::max(1, std::min(aWidth / lCols, aHeight / lLines));
  const int lLeft = (aWidth - lCell * lCols) / 2;
  const int lTop = (aHeight - lCell * lLines) / 2;
  for (int r = 0; r < lLines; ++r)
    for (int c = 0; c < lCols && c < static_cast<int>(lRows[static_cast<size_t>(r)].size()); ++c) {
      const Vector3 lColour = ParkView::ColourOf(lRows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
      for (int y = lTop + r * lCell; y < lTop + (r + 1) * lCell && y < aHeight; ++y)
        for (int x = lLeft + c * lCell; x < lLeft + (c + 1) * lCell && x < aWidth; ++x)
          if (x >= 0 && y >= 0) aPixels[static_cast<size_t>(y) * static_cast<size_t>(aWidth) + static_cast<size_t>(x)] = Color{lColour.x, lColour.y, lColour.z, 1};
    }
}
}  // namespace

std::vector<uint8_t> TerminalView::Picture(int& aWidth, int& aHeight) const {
  aWidth = std::max(Screen::Width(), 1);
  aHeight = std::max(Screen::Height(), 1);
  std::vector<Color> lPixels(static_cast<size_t>(aWidth) * static_cast<size_t>(aHeight), Colors::Black);
  if (const Camera* lCamera = Camera::Main()) {
    std::fill(lPixels.begin(), lPixels.end(), lCamera->backgroundColor);
    for (SpriteRenderer* lSprite : VisibleSprites(*lCamera)) {
      const Bounds lBounds = lSprite->GetBounds();
      const Vector3 lA = lCamera->WorldToScreenPoint(lBounds.Min());
      const Vector3 lB = lCamera->WorldToScreenPoint(lBounds.Max());
      const Vector3 lCentre = lCamera->WorldToScreenPoint(lBounds.center);
      if (!InFrontOf(*lCamera, lCentre)) continue;
      const float lMinX = std::min(lA.x, lB.x), lMaxX = std::max(lA.x, lB.x);
      const float lMinY = std::min(lA.y, lB.y), lMaxY = std::max(lA.y, lB.y);
      if (!std::isfinite(lMinX) || !std::isfinite(lMaxX) || !std::isfinite(lMinY) || !std::isfinite(lMaxY)) continue;
      const auto [lX0, lX1] = PixelSpan(lMinX, lMaxX, aWidth);
      const auto [lY0, lY1] = PixelSpan(lMinY, lMaxY, aHeight);
      const Color lTint = lSprite->GetColor();
      const Color lBase = mGlyphs.For(lSprite->GetSprite()).rgb;
      const Color lFill{lBase.x * lTint.x, lBase.y * lTint.y, lBase.z * lTint.z, 1};
      const float lAlpha = Mathf::Clamp01(lTint.w);
      for (int y = lY0; y <= lY1; ++y) {
        Color* lRow = &lPixels[static_cast<size_t>(aHeight - 1 - y) * static_cast<size_t>(aWidth)];
        for (int x = lX0; x <= lX1; ++x) lRow[x] = lRow[x] + (lFill - lRow[x]) * lAlpha;
      }
    }
  }
  PaintParkMap(lPixels, aWidth, aHeight);
  std::vector<uint8_t> lBytes;
  lBytes.reserve(lPixels.size() * 3);
  for (const Color& lPixel : lPixels) {
    lBytes.push_back(ToByte(lPixel.x));
    lBytes.push_back(ToByte(lPixel.y));
    lBytes.push_back(ToByte(lPixel.z));
  }
  return lBytes;
}

bool TerminalView::WriteSnapshot(const std::filesystem::path& aFile, std::string& aError) const {
  if (Files::Lower(aFile.extension().string()) != ".png") {
    aError = fmt::format("\"{}\" is not a .png file name", aFile.string());
    return false;
  }
  int lWidth = 0;
  int lHeight = 0;
  const std::vector<uint8_t> lPixels = Picture(lWidth, lHeight);
  std::string lPng;
  if (!stbi_write_png_to_func(AppendBytes, &lPng, lWidth, lHeight, 3, lPixels.data(), lWidth * 3)) {
    aError = fmt::format("could not encode \"{}\"", aFile.string());
    return false;
  }
  std::string lWriteError;
  if (!Files::WriteAtomic(aFile, lPng, &lWriteError)) {
    aError = fmt::format("could not write \"{}\": {}", aFile.string(), lWriteError);
    return false;
  }
  return true;
}
