#include "player/BoardCells.h"

#include <vector>

#include <fmt/format.h>

namespace {
std::vector<BoardCells::Source>& Sources() {
  static std::vector<BoardCells::Source> sSources;
  return sSources;
}
}  // namespace

void BoardCells::AddSource(Source aSource) {
  if (aSource) Sources().push_back(std::move(aSource));
}

void BoardCells::ClearSources() { Sources().clear(); }

std::optional<Vector2> BoardCells::ToScreen(Vector2Int aCell, std::string& aError) {
  for (const auto& lSource : Sources()) {
    const Answer lAnswer = lSource(aCell);
    if (!lAnswer.boardShown) continue;
    if (!lAnswer.screenPoint) {
      aError = fmt::format("cell {},{} is not on the board", aCell.x, aCell.y);
      return std::nullopt;
    }
    return lAnswer.screenPoint;
  }
  aError = "no board is shown, so there are no cells to point at";
  return std::nullopt;
}
