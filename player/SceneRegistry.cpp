#include "player/SceneRegistry.h"

#include <memory>

#include "app/scenes/AppScenes.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "liveops/LiveOpsScenes.h"
#include "match3/board/BoardScenes.h"
#include "match3/board/BoardTestScene.h"
#include "match3/board/Templates.h"
#include "match3/board/data/TileDataList.h"
#include "match3/play/HintController.h"
#include "match3/play/LevelScenes.h"
#include "match3/play/Match3Base.h"
#include "online/LoginScenes.h"
#include "online/OnlineFrameworkHooks.h"
#include "online/OnlineScenes.h"
#include "park/ParkScenes.h"
#include "player/BoardCells.h"
#include "story/StoryScenes.h"

namespace {
// The icon of a tile, tile modifier or track modifier id of the catalogue; empty when it has none.
std::string IconOf(const TileDataList& aCatalogue, int32_t aId) {
  if (const auto* lTile = aCatalogue.TileDataById().Find(aId); lTile && *lTile) return (*lTile)->Icon();
  if (const auto* lModifier = aCatalogue.TileModifierDataById().Find(aId); lModifier && *lModifier)
    return (*lModifier)->Icon();
  if (const auto* lTrack = aCatalogue.TrackModifierDataById().Find(aId); lTrack && *lTrack) return (*lTrack)->Icon();
  return {};
}

// The developer scene's board, with the pops its facade counts.
BoardCells::Shown BoardTestBoard() {
  auto* lController = GameObject::FindObjectOfType<board_detail::BoardTestController>();
  if (!lController || !lController->Board()) return {};
  Handle<board_detail::BoardTestController> lHandle(lController);
  return {lController->Board(), [lHandle] {
            static const std::shared_ptr<TileDataList> sCatalogue = TileDataList::Load(kBaseTileDataListPath);
            std::map<std::string, int32_t> lPopped;
            const board_detail::BoardTestController* lLive = lHandle.Get();
            if (!lLive || !lLive->Facade()) return lPopped;
            for (const auto& [lId, lCount] : lLive->Facade()->popped) {
              const std::string lIcon = sCatalogue ? IconOf(*sCatalogue, lId) : std::string();
              lPopped[lIcon.empty() ? "tile " + std::to_string(lId) : lIcon] += lCount;
            }
            return lPopped;
          },
          {}};
}

// The level scene's board, once its level is loaded, with every pop of the level (also those after the
// last swap, which the statistics do not count).
BoardCells::Shown LevelBoard() {
  Match3Base* lBase = GameObject::FindObjectOfType<Match3Base>();
  if (!lBase || !lBase->LevelLoaded()) return {};
  return {lBase->gameBoard.Get(), [] {
            static const std::shared_ptr<TileDataList> sCatalogue = TileDataList::Load(kBaseTileDataListPath);
            std::map<std::string, int32_t> lPopped;
            const Match3Base* lLive = GameObject::FindObjectOfType<Match3Base>();
            if (!lLive) return lPopped;
            for (const auto& [lId, lCount] : lLive->PopsThisLevel()) {
              const std::string lIcon = sCatalogue ? IconOf(*sCatalogue, lId) : std::string();
              lPopped[lIcon.empty() ? "tile " + std::to_string(lId) : lIcon] += lCount;
            }
            return lPopped;
          },
          [] {
            std::vector<Vector2Int> lCells;
            const Match3Base* lLive = GameObject::FindObjectOfType<Match3Base>();
            const HintController* lHints = lLive ? lLive->hintController.Get() : nullptr;
            if (!lHints || !lHints->IsHinting()) return lCells;
            for (const Handle<Match3Tile>& lTile : lHints->CurrentTiles())
              if (const Match3Tile* lShown = lTile.Get()) lCells.push_back(lShown->coords);
            return lCells;
          }};
}
}  // namespace

void RegisterPlayerScenes() {
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  InstallOnlineFrameworkHooks();
  // Each subsystem adds one call to its own registration function here, in boot order; the app's
  // splash is the first registered scene, the one the program boots.
  RegisterAppScenes();
  RegisterBoardScenes();
  RegisterLevelScenes();
  RegisterStoryScenes();
  RegisterParkScenes();
  RegisterOnlineScenes();
  LiveOpsScenes::Register();
  RegisterLoginScenes();
  // Each scene that shows a board adds a board source here (see BoardCells.h).
  BoardCells::AddBoardSource(BoardTestBoard);
  BoardCells::AddBoardSource(LevelBoard);
}
