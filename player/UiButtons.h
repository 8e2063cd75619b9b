#pragma once
// The controls of the open menus, reached by the front end's press command: only what the view shows
// (a button, a toggle or a slider listed by TerminalView::UiItems) can be pressed.
#include <string>
#include <string_view>
#include <vector>

#include "player/TerminalView.h"

class UiButtons {
 public:
  // Presses the shown control named aName (its object name or path; case is ignored when no name
  // matches exactly): clicks a button, switches a toggle, or sets a slider to aValue (given only for
  // sliders). False with aError saying why not, with the closest shown name when none matches.
  static bool Press(const std::vector<TerminalView::UiItem>& aShown, std::string_view aName, const std::string* aValue,
                    std::string& aError);

  // The same on what a view shows now (tests press through this).
  static bool Press(std::string_view aName, std::string& aError);

  // The shown control aName names; null (and aError) when none does.
  static const TerminalView::UiItem* Find(const std::vector<TerminalView::UiItem>& aShown, std::string_view aName,
                                          std::string& aError);

  // Of aCandidates, the one closest to aWord by edits (case ignored); empty when none is close.
  static std::string Closest(std::string_view aWord, const std::vector<std::string>& aCandidates);
};
