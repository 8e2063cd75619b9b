/*
 * Keeps one process-wide list of place and callback pairs, and runs the callbacks whose place
 * matches.
 */
#include "app/scenes/BuildExtensions.h"

#include <utility>
#include <vector>

namespace {
std::vector<std::pair<std::string, BuildExtensions::Extension>>& List() {
  static std::vector<std::pair<std::string, BuildExtensions::Extension>> sList;
  return sList;
}
}  // namespace

void BuildExtensions::Add(std::string aPlace, Extension aExtension) {
  List().emplace_back(std::move(aPlace), std::move(aExtension));
}

void BuildExtensions::Run(std::string_view aPlace, GameObject& aRoot) {
  // Loops over a copy, so an extension that calls Add can't invalidate the iteration; what it adds
  // first runs in a later Run.
  const auto lSnapshot = List();
  for (const auto& [lPlace, lExtension] : lSnapshot)
    if (lPlace == aPlace && lExtension) lExtension(aRoot);
}
