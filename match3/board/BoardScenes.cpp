/*
 * Registers the board's dressing templates and the developer scene, builds that scene, and answers
 * where its cells are on screen. Registration has to come first, because the scene data is filled
 * by loading templates under the paths registered here. When the scene loads, BuildBoardTest makes
 * the camera, board, read-out and vomit meter, picks a level name and passes control to
 * BoardTestController::Begin. The name set beforehand waits in a static string shared by the
 * setter and the builder.
 */
#include "match3/board/BoardScenes.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "engine/Xml.h"
#include "match3/board/BoardTestScene.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/board/NoMatchDetection.h"
#include "match3/board/SpecialTemplates.h"
#include "match3/board/Templates.h"
#include "match3/board/data/TileDataList.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/board/tiles/Match3TilePool.h"
#include "match3/board/tiles/VomitController.h"

namespace {
// A function-local static, so the string exists from its first use on, whatever the order in which
// other statics are set up.
std::string& BoardTestLevel() {
  static std::string sLevel;
  return sLevel;
}

// The position in this list is cast to TrackType when the board's dictionary is filled, so the
// order must match that enum up to StopperBottom. A swapped pair would show the wrong piece
// without any error.
const char* const kTrackPieces[] = {"Vertical",       "Horizontal",     "BendTopLeft",  "BendTopRight",
                                    "BendBottomLeft", "BendBottomRight", "EntranceLeft", "EntranceRight",
                                    "EntranceTop",    "EntranceBottom", "StopperLeft",  "StopperRight",
                                    "StopperTop",     "StopperBottom"};
// Parallel to lBorders in ApplyBoardTestSceneData: entry i names the template for border field i,
// so both lists must change together.
const char* const kBorderPieces[] = {
    "StraightTop",          "StraightBottom",      "StraightLeft",           "StraightRight",
    "CornerOuterTopLeft",   "CornerOuterTopRight", "CornerOuterBottomLeft",  "CornerOuterBottomRight",
    "CornerInnerTopLeft",   "CornerInnerTopRight", "CornerInnerBottomLeft",  "CornerInnerBottomRight"};
// Used both to register the wall templates and to load them, which keeps the two loops over the
// same range, 0 to 12.
constexpr int kWallTypes = 13;
constexpr int kDressingOrder = -10;  // road and borders draw under the tiles

void RegisterDressing() {
  // Track pieces drawn under the tiles.
  for (const char* lPiece : kTrackPieces) {
    const std::string lSprite = std::string("Track_") + lPiece;
    // The sprite name is captured by value because the builder is kept and can run after this
    // loop's string is gone. The order is -10 + 1 = -9, which puts track pieces above the asphalt
    // and borders at -10.
    Resources::RegisterTemplate(std::string("Board/Tracks/") + lPiece, [lSprite](GameObject& aRoot) {
      aRoot.AddComponent<SpriteRenderer>(lSprite).SetSortingOrder(kDressingOrder + 1);
    });
  }
  Resources::RegisterTemplate("Board/Asphalt", [](GameObject& aRoot) {
    aRoot.AddComponent<SpriteRenderer>("Cell_Asphalt").SetSortingOrder(kDressingOrder);
  });
  for (const char* lPiece : kBorderPieces) {
    const std::string lSprite = std::string("Background_Border") + lPiece;
    Resources::RegisterTemplate(std::string("Board/Borders/") + lPiece, [lSprite](GameObject& aRoot) {
      aRoot.AddComponent<SpriteRenderer>(lSprite).SetSortingOrder(kDressingOrder);
    });
  }
  for (int i = 0; i < kWallTypes; ++i)
    Resources::RegisterTemplate(fmt::format("Board/Walls/{}", i), [i](GameObject& aRoot) {
      aRoot.AddComponent<SpriteRenderer>(fmt::format("Wall_{}", i));
    });
}

Handle<GameObject> Template(const std::string& aPath) { return Handle<GameObject>(Resources::LoadTemplate(aPath)); }

GameObject& Visual(const char* aName, const char* aSprite) {
  GameObject& lObject = GameObject::Create(aName);
  lObject.AddComponent<SpriteRenderer>(aSprite);
  return lObject;
}

// The vomit meter of vomit levels: a bar in the corner of the HUD (hidden until a vomit level loads)
// and the spot above the board the thrown tiles start from.
void AddVomitMeter(GameObject& aBoardObject, GameObject& aHud) {
  // The controller goes on the board object, where BoardTestController::Initialize looks for one.
  // This has to happen before Begin, or Initialize would add a controller of its own that has no
  // bar, fill or spawner.
  GameObject& lBar = GameObject::Create("VomitBar", &aHud.GetTransform());
  auto& lBarRect = lBar.AddComponent<RectTransform>();
  lBarRect.SetSizeDelta({300, 40});
  lBarRect.SetAnchoredPosition({0, -600});
  GameObject& lFill = GameObject::Create("VomitFill", &lBar.GetTransform());
  auto& lFillRect = lFill.AddComponent<RectTransform>();
  lFillRect.SetSizeDelta({300, 40});
  auto& lFillImage = lFill.AddComponent<Image>("VomitMeter_Fill");
  // The filled image type lets the bar show a fraction of its full size without the rectangle
  // being resized.
  lFillImage.type = ImageType::Filled;
  GameObject& lSpawner = GameObject::Create("VomitSpawner", &aBoardObject.GetTransform());
  lSpawner.GetTransform().SetLocalPosition({2, 3, 0});
  auto& lVomit = aBoardObject.AddComponent<VomitController>();
  lVomit.vomitBarParent = &lBar;
  lVomit.vomitFillBar = &lFillImage;
  lVomit.vomitTileSpawner = &lSpawner.GetTransform();
  lBar.SetActive(false);
}

// The order matters: the board gets its templates and visuals, the read-out and the vomit meter
// exist, and only then does Begin initialize the board and assemble the level.
void BuildBoardTest(Scene&) {
  GameObject& lCameraObject = GameObject::Create("Main Camera");
  lCameraObject.SetTag(Camera::kMainCameraTag);
  lCameraObject.GetTransform().SetPosition({0, 0, -10});
  lCameraObject.AddComponent<Camera>();

  GameObject& lBoardObject = GameObject::Create("GameBoard");
  auto& lBoard = lBoardObject.AddComponent<Match3GameBoard>();
  board_detail::ApplyBoardTestSceneData(lBoard);
  auto& lController = lBoardObject.AddComponent<board_detail::BoardTestController>();
  auto& lFacade = lBoardObject.AddComponent<board_detail::BoardTestMatch3>();
  GameObject& lHud = GameObject::Create("BoardTestHud");
  lHud.AddComponent<Canvas>();
  GameObject& lStatus = GameObject::Create("Status", &lHud.GetTransform());
  auto& lRect = lStatus.AddComponent<RectTransform>();
  lRect.SetSizeDelta({1000, 600});
  lRect.SetAnchoredPosition({0, 600});
  lController.status = &lStatus.AddComponent<Text>("");
  AddVomitMeter(lBoardObject, lHud);
  std::string lLevel = BoardTestLevel();
  // With no name set, the first element of the default sequence is used. If that fails too, the
  // name stays empty, and Begin sets up the board but builds no level.
  if (lLevel.empty()) lLevel = LevelNameInSequence(kBoardTestDefaultSequence, 0).value_or("");
  lController.Begin(lBoard, lFacade, lLevel);
}
}  // namespace

// Fills the template and visual fields of a board that has not been initialized yet. The dressing
// templates must be registered before this runs. The selection boxes, drag line, drag dot and
// darkening are objects created in the scene, so a second call would create a second set.
void board_detail::ApplyBoardTestSceneData(Match3GameBoard& lBoard) {
  TrackTypeTemplateDictionary lPieces;
  for (int i = 0; i <= static_cast<int>(TrackType::StopperBottom); ++i)
    lPieces.Add(static_cast<TrackType>(i), Template(std::string("Board/Tracks/") + kTrackPieces[i]));
  lBoard.trackTemplates = lPieces;
  for (int i = 0; i < kWallTypes; ++i) lBoard.wallTemplates.Add(static_cast<WallType>(i), Template(fmt::format("Board/Walls/{}", i)));
  lBoard.stopperHighlightTemplate = Template("Tracks/StopperHighlight");
  ConfigureSpecialBoard(lBoard);
  lBoard.asphalt = Template("Board/Asphalt");
  // Pointers to the board's fields, in the order of kBorderPieces, so that one loop can assign
  // them all.
  Handle<GameObject>* const lBorders[] = {
      &lBoard.borderStraightTop,          &lBoard.borderStraightBottom,        &lBoard.borderStraightLeft,
      &lBoard.borderStraightRight,        &lBoard.borderCornerOuterTopLeft,    &lBoard.borderCornerOuterTopRight,
      &lBoard.borderCornerOuterBottomLeft, &lBoard.borderCornerOuterBottomRight, &lBoard.borderCornerInnerTopLeft,
      &lBoard.borderCornerInnerTopRight,  &lBoard.borderCornerInnerBottomLeft, &lBoard.borderCornerInnerBottomRight};
  for (size_t i = 0; i < std::size(lBorders); ++i) *lBorders[i] = Template(std::string("Board/Borders/") + kBorderPieces[i]);
  lBoard.selectionBoxStart = &Visual("SelectionBoxStart", "SelectionBox");
  lBoard.selectionBoxEnd = &Visual("SelectionBoxEnd", "SelectionBox");
  GameObject& lDragLine = GameObject::Create("DragLine");
  GameObject& lLineSprite = GameObject::Create("Line", &lDragLine.GetTransform());
  // The line's sprite sits on a child object and the dot's on its own root. For both, only the
  // renderer is switched off: the objects stay active but draw nothing at first.
  lLineSprite.AddComponent<SpriteRenderer>("DragLine").SetEnabled(false);
  lBoard.dragLine = &lDragLine;
  GameObject& lDragDot = Visual("DragDot", "DragDot");
  lDragDot.GetComponent<SpriteRenderer>()->SetEnabled(false);
  lBoard.dragDot = &lDragDot;
  GameObject& lDark = Visual("BoardDarkening", "Background_Darkening");
  lBoard.boardDarkeningSprite = lDark.GetComponent<SpriteRenderer>();

}

void RegisterBoardScenes() {
  // Stands before the guard, so it runs on each call; the dressing and the scene below are
  // registered once.
  RegisterBoardTemplates();
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  RegisterDressing();
  SceneManager::RegisterScene(std::string(kBoardTestSceneName), BuildBoardTest);
}

void SetBoardTestLevel(std::string aLevelName) { BoardTestLevel() = std::move(aLevelName); }

// The element name is built from the index, so index 0 reads "Level_0" and the place of the
// element in the document does not matter.
std::optional<std::string> LevelNameInSequence(std::string_view aSequencePath, int aIndex) {
  std::string lError;
  auto lDocument = Resources::LoadXml(aSequencePath, &lError);
  if (!lDocument) {
    Log::Error(fmt::format("Level sequence \"{}\" did not load: {}", aSequencePath, lError));
    return std::nullopt;
  }
  const std::string lElement = fmt::format("Level_{}", aIndex);
  const Xml::Node lNode = lDocument->document_element().child(lElement.c_str());
  // A missing element and one without text both end as an empty name, and so share one error
  // message and one result.
  const std::string lName = lNode ? lNode.text().get() : "";
  if (lName.empty()) {
    Log::Error(fmt::format("Level sequence \"{}\" has no level in element {}", aSequencePath, lElement));
    return std::nullopt;
  }
  return lName;
}

// The answer has three forms: no board shown; a board shown but aCell not among its cells, which
// leaves screenPoint empty; or both filled in. Callers must check screenPoint separately from
// boardShown.
BoardTestCell BoardTestCellOnScreen(Vector2Int aCell) {
  BoardTestCell lAnswer;
  auto* lController = GameObject::FindObjectOfType<board_detail::BoardTestController>();
  Match3GameBoard* lBoard = lController ? lController->Board() : nullptr;
  Camera* lCamera = Camera::Main();
  if (!lBoard || !lBoard->GetGrid() || !lCamera) return lAnswer;
  lAnswer.boardShown = true;
  const auto& lCells = lBoard->BoardCells();
  if (std::find(lCells.begin(), lCells.end(), aCell) == lCells.end()) return lAnswer;
  const Vector2 lSize = lBoard->GetGrid()->GetCellSize();
  // Moves from the cell's corner to its centre, half a cell right and half a cell down. The y part
  // is subtracted because world y grows upwards: for a 2 by 2 cell the offset is (1, -1).
  const Vector3 lCentre = lBoard->GetGrid()->GetWorldPosition(aCell) + Vector3(lSize.x / 2, -lSize.y / 2, 0);
  const Vector3 lScreen = lCamera->WorldToScreenPoint(lCentre);
  lAnswer.screenPoint = Vector2(lScreen.x, lScreen.y);
  return lAnswer;
}
