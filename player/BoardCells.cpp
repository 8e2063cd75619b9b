/*
 * Asks the registered sources, in order of registration, which board is on screen and turns a cell
 * index into a screen point. Board sources are tried first, plain sources when those gave no
 * usable answer. The first source that says its board is shown settles the matter, even if the
 * cell is not on that board.
 */
#include "player/BoardCells.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/Camera.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/grid/Match3Grid.h"

namespace {
std::vector<BoardCells::Source>& Sources() {
  static std::vector<BoardCells::Source> sSources;
  return sSources;
}
std::vector<BoardCells::BoardSource>& BoardSources() {
  static std::vector<BoardCells::BoardSource> sSources;
  return sSources;
}

// A board source's board as a plain source's answer.
BoardCells::Answer CellOf(Match3GameBoard& aBoard, Vector2Int aCell) {
  BoardCells::Answer lAnswer;
  Camera* lCamera = Camera::Main();
  if (!aBoard.GetGrid() || !lCamera) return lAnswer;
  lAnswer.boardShown = true;
  const auto& lCells = aBoard.BoardCells();
  // boardShown stays true with no point, which makes ToScreen report the cell instead of asking
  // the next source.
  if (std::find(lCells.begin(), lCells.end(), aCell) == lCells.end()) return lAnswer;
  const Vector2 lSize = aBoard.GetGrid()->GetCellSize();
  // Half a cell right and half a cell down from the cell's world position: for cells of 1 by 1 the
  // offset is (0.5, -0.5).
  const Vector3 lCentre = aBoard.GetGrid()->GetWorldPosition(aCell) + Vector3(lSize.x / 2, -lSize.y / 2, 0);
  const Vector3 lScreen = lCamera->WorldToScreenPoint(lCentre);
  lAnswer.screenPoint = Vector2(lScreen.x, lScreen.y);
  return lAnswer;
}
}  // namespace

void BoardCells::AddSource(Source aSource) {
  if (aSource) Sources().push_back(std::move(aSource));
}

void BoardCells::AddBoardSource(BoardSource aSource) {
  if (aSource) BoardSources().push_back(std::move(aSource));
}

void BoardCells::ClearSources() {
  Sources().clear();
  BoardSources().clear();
}

BoardCells::Shown BoardCells::ShownBoard() {
  for (const auto& lSource : BoardSources()) {
    Shown lShown = lSource();
    // A board without a grid counts as not shown, so a caller that has just got a board from here
    // can use its grid.
    if (lShown.board && lShown.board->GetGrid()) return lShown;
  }
  return {};
}

std::optional<Vector2> BoardCells::ToScreen(Vector2Int aCell, std::string& aError) {
  const auto Answered = [&](const Answer& aAnswer) -> std::optional<Vector2> {
    if (!aAnswer.screenPoint) {
      aError = fmt::format("cell {},{} is not on the board", aCell.x, aCell.y);
      return std::nullopt;
    }
    return aAnswer.screenPoint;
  };
  if (const Shown lShown = ShownBoard(); lShown.board) {
    const Answer lAnswer = CellOf(*lShown.board, aCell);
    // Without a main camera CellOf reports the board as not shown, and the plain sources get their
    // turn.
    if (lAnswer.boardShown) return Answered(lAnswer);
  }
  for (const auto& lSource : Sources()) {
    const Answer lAnswer = lSource(aCell);
    if (lAnswer.boardShown) return Answered(lAnswer);
  }
  aError = "no board is shown, so there are no cells to point at";
  return std::nullopt;
}
