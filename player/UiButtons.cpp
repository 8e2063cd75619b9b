/*
 * Turns a name given to the press command into an action on a control of the open menus. Find
 * picks the control from the shown list; Press then resolves its object, checks the value against
 * the control's kind and acts on the component. When no control matches, Closest ranks the shown
 * names by EditDistance to offer a likely one. Nothing is kept between calls: a found item is a
 * pointer into the caller's list, and failures travel as text in aError.
 */
#include "player/UiButtons.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/UIControls.h"
#include "engine/UIGraphic.h"

namespace {
using Kind = TerminalView::UiItem::Kind;

bool IsControl(const TerminalView::UiItem& aItem) {
  return aItem.kind == Kind::Button || aItem.kind == Kind::Toggle || aItem.kind == Kind::Slider;
}

// Edits from aA to aB: a letter added, dropped, changed, or two neighbours swapped.
size_t EditDistance(std::string_view aA, std::string_view aB) {
  // The table has a row for each prefix of aA and a column for each prefix of aB, the empty ones
  // included, stored row by row. D(i, j) is the cost of turning the first i letters of aA into the
  // first j of aB.
  const size_t lWidth = aB.size() + 1;
  std::vector<size_t> lD((aA.size() + 1) * lWidth);
  const auto D = [&](size_t i, size_t j) -> size_t& { return lD[i * lWidth + j]; };
  for (size_t i = 0; i <= aA.size(); ++i) D(i, 0) = i;
  for (size_t j = 0; j <= aB.size(); ++j) D(0, j) = j;
  for (size_t i = 1; i <= aA.size(); ++i)
    for (size_t j = 1; j <= aB.size(); ++j) {
      D(i, j) = std::min({D(i - 1, j) + 1, D(i, j - 1) + 1, D(i - 1, j - 1) + (aA[i - 1] == aB[j - 1] ? 0 : 1)});
      // A swap reaches two rows and two columns back, hence the guards on i and j. "paly" against
      // "play" costs 1: D(3, 3) becomes D(1, 1) + 1, where changing both letters would cost 2.
      if (i > 1 && j > 1 && aA[i - 1] == aB[j - 2] && aA[i - 2] == aB[j - 1]) D(i, j) = std::min(D(i, j), D(i - 2, j - 2) + 1);
    }
  return D(aA.size(), aB.size());
}

// The whole text must be one finite number: "0.5x" parses as far as the x and fails the end check,
// and "inf" parses but fails isfinite.
bool ParseFloat(std::string_view aText, float& aValue) {
  const char* lEnd = aText.data() + aText.size();
  const auto [lPtr, lErr] = std::from_chars(aText.data(), lEnd, aValue);
  return lErr == std::errc() && lPtr == lEnd && std::isfinite(aValue);
}
}  // namespace

std::string UiButtons::Closest(std::string_view aWord, const std::vector<std::string>& aCandidates) {
  const std::string lWord = Files::Lower(aWord);
  std::string lBest;
  size_t lBestDistance = 0;
  for (const std::string& lCandidate : aCandidates) {
    const size_t lDistance = EditDistance(lWord, Files::Lower(lCandidate));
    // Strictly less, so the earliest candidate wins a tie.
    if (lBest.empty() || lDistance < lBestDistance) {
      lBest = lCandidate;
      lBestDistance = lDistance;
    }
  }
  // A suggestion is worth making while at most a third of the letters differ.
  if (lBest.empty() || lBestDistance * 3 > std::max(lWord.size(), lBest.size())) return {};
  // With ten letters, three edits still pass (9 is not above 10) and four do not (12 is).
  return lBest;
}

const TerminalView::UiItem* UiButtons::Find(const std::vector<TerminalView::UiItem>& aShown, std::string_view aName,
                                            std::string& aError) {
  // One pass over the list, where the first matching control wins. The slash makes a path ending
  // start at a whole part: "RateButton" matches "SuperSettings(Clone)/RateButton" but "Button"
  // does not. A longer ending tells controls of the same name apart.
  const auto Match = [&](bool aIgnoreCase) -> const TerminalView::UiItem* {
    const std::string lName = aIgnoreCase ? Files::Lower(aName) : std::string(aName);
    for (const auto& lItem : aShown) {
      if (!IsControl(lItem)) continue;
      const std::string lObject = aIgnoreCase ? Files::Lower(lItem.name) : lItem.name;
      const std::string lPath = aIgnoreCase ? Files::Lower(lItem.path) : lItem.path;
      if (lObject == lName || lPath == lName || lPath.ends_with("/" + lName)) return &lItem;
    }
    return nullptr;
  };
  // The exact pass covers the whole list first, so an exact match far down beats an earlier one
  // that differs in case.
  if (const auto* lItem = Match(false)) return lItem;
  if (const auto* lItem = Match(true)) return lItem;
  std::vector<std::string> lNames;
  for (const auto& lItem : aShown)
    if (IsControl(lItem)) lNames.push_back(lItem.name);
  const std::string lClosest = Closest(aName, lNames);
  // An object that exists but was not matched gets this answer ahead of any spelling suggestion.
  if (GameObject::Find(aName)) {
    aError = fmt::format("\"{}\" is not on screen (show lists what can be pressed)", aName);
  } else if (!lClosest.empty()) {
    aError = fmt::format("nothing shown is named \"{}\"; did you mean \"{}\"?", aName, lClosest);
  } else {
    aError = fmt::format("nothing shown is named \"{}\" (show lists what can be pressed)", aName);
  }
  return nullptr;
}

bool UiButtons::Press(std::string_view aName, std::string& aError) {
  // The temporary list lives until the inner call returns, so the item found in it stays valid
  // while listeners run. No value is passed, so this overload cannot set a slider.
  return Press(TerminalView().UiItems(), aName, nullptr, aError);
}

bool UiButtons::Press(const std::vector<TerminalView::UiItem>& aShown, std::string_view aName, const std::string* aValue,
                      std::string& aError) {
  const TerminalView::UiItem* lItem = Find(aShown, aName, aError);
  if (!lItem) return false;
  // The list was gathered before this press, so the object may have gone since; the handle is
  // resolved only now.
  GameObject* lObject = lItem->object.Get();
  if (!lObject) {
    aError = fmt::format("\"{}\" is gone", aName);
    return false;
  }
  if (aValue && lItem->kind != Kind::Slider) {
    aError = fmt::format("\"{}\" is not a slider, so it takes no value", lItem->name);
    return false;
  }
  // A press from the front end runs the listeners outside a frame step, so a failing listener is caught
  // here as the engine catches it inside one.
  try {
    switch (lItem->kind) {
      case Kind::Button: {
        Button* lButton = lObject->GetComponent<Button>();
        if (!lButton || !lButton->Press()) {
          aError = fmt::format("the button \"{}\" cannot be used now", lItem->name);
          return false;
        }
        return true;
      }
      case Kind::Toggle: {
        Toggle* lToggle = lObject->GetComponent<Toggle>();
        if (!lToggle || !lToggle->Press()) {
          aError = fmt::format("the toggle \"{}\" cannot be used now", lItem->name);
          return false;
        }
        return true;
      }
      case Kind::Slider: {
        Slider* lSlider = lObject->GetComponent<Slider>();
        float lValue = 0;
        if (!aValue || !ParseFloat(*aValue, lValue)) {
          aError = fmt::format("the slider \"{}\" takes a value: press {} VALUE", lItem->name, lItem->name);
          return false;
        }
        if (!lSlider || !lSlider->IsUsable()) {
          aError = fmt::format("the slider \"{}\" cannot be used now", lItem->name);
          return false;
        }
        lSlider->SetValue(lValue);
        return true;
      }
      case Kind::Heading:
      case Kind::Text:
        break;
    }
  } catch (const std::exception& lEx) {
    aError = fmt::format("pressing \"{}\" failed: {}", lItem->name, lEx.what());
    return false;
  }
  // Reached only for a heading or a text, since every control case returns inside the switch.
  aError = fmt::format("\"{}\" cannot be pressed", aName);
  return false;
}
