/*
 * Assembles the living side of the park on a map that already stands: navigation surface, guests,
 * fog, character idle places and ride seats, all from the layout and the park scene data.
 * RegisterTemplates records builders for guests and story figures under resource paths; Build
 * wires the cutscene hooks and then adds components and child objects step by step. Positions in
 * the data are map cells, which CellCentre turns into world points, often by way of Place.
 * OverworldMapStoryView sits on the map's object and gives the story a cell conversion that goes
 * through OverworldMap.
 */
#include "park/navigation/ParkLife.h"

#include <fmt/format.h>

#include "app/menus/MaterialOpacity.h"
#include "app/menus/VisibilityDetector.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Navigation.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Tilemap.h"
#include "engine/Transform.h"
#include "park/OverworldCharacter.h"
#include "park/OverworldCharacterIdleManager.h"
#include "park/ParkCutsceneHooks.h"
#include "park/camera/CameraViewVisibility.h"
#include "park/camera/SortingMasks.h"
#include "park/dressing/GuestsOnRide.h"
#include "park/fog/FogManager.h"
#include "park/fog/FogRegion.h"
#include "park/guests/OverworldGuest.h"
#include "park/guests/OverworldGuestManager.h"
#include "park/guests/ParkLifeRandom.h"
#include "park/map/GridLayout.h"
#include "park/map/OverworldLayout.h"
#include "park/map/OverworldMap.h"
#include "park/navigation/ParkSceneData.h"
#include "park/navigation/QueuePointOfInterest.h"
#include "park/navigation/SimplePointsOfInterest.h"
#include "park/navigation/StoryNavAreaMask.h"
#include "story/DialogueSequence.h"
#include "story/StoryNeighbours.h"
#include "story/actions/CutsceneNeighbours.h"

namespace {
constexpr const char* kFigureAnimator = "Animators/ParkFigure";
constexpr const char* kGuestAnimator = "Animators/ParkGuest";

// The cast of "Story/Characters/Cast", whose figures are "Story/Figures/<refName>" (templates are
// registered before any content is read; a test holds the two lists together).
constexpr std::string_view kChatterFolder = "Story/Chatter/";  // the cast's chatter lines
constexpr std::string_view kCast[] = {"Sam", "Squirrel", "Maggie", "Edward", "LandfillLarry", "Tyler_Suit", "Tyler_NoHat", "Tyler_NoSuit", "Jaqueline"};

struct GuestLook {
  const char* path;
  const char* sprite;
  bool isMale;
};
constexpr GuestLook kGuestLooks[] = {
    {"Park/Guests/GuestBlue", "Guest_Blue", true},
    {"Park/Guests/GuestRed", "Guest_Red", false},
    {"Park/Guests/GuestYellow", "Guest_Yellow", true},
};

void BuildFigure(GameObject& aRoot, const std::string& aRefName) {
  auto& lRenderer = aRoot.AddComponent<SpriteRenderer>("Figure_" + aRefName);
  // The map is drawn from above by the terminal's park view; the camera's box leaves figures out.
  lRenderer.SetEnabled(false);
  auto& lOpacity = aRoot.AddComponent<MaterialOpacity>();
  lOpacity.renderers.emplace_back(&lRenderer);
  auto& lAnimator = aRoot.AddComponent<Animator>();
  lAnimator.SetController(kFigureAnimator);
  auto& lFigure = aRoot.AddComponent<OverworldCharacter>();
  lFigure.animator = &lAnimator;
  // Its chatter lines: "Story/Chatter/<refName>_1", "_2", ... as far as they go.
  for (int n = 1;; ++n) {
    const std::string lPath = fmt::format("{}{}_{}", kChatterFolder, aRefName, n);
    // Numbers must run without a gap: with _1, _2 and _4 present, the loop stops at _3 and tries
    // two lines. A line that exists but does not load is skipped, and the count goes on.
    if (!Resources::Exists(lPath)) break;
    if (std::shared_ptr<DialogueSequence> lLine = DialogueSequence::Load(lPath)) lFigure.idleChatter.push_back(std::move(lLine));
  }
  // Off screen or not, as the cutscenes' "hide the figures off screen" asks.
  auto& lAgent = aRoot.AddComponent<MaskedAgent3D>();
  lAgent.visibility = &aRoot.AddComponent<VisibilityDetector>();
  aRoot.AddComponent<CameraViewVisibility>();
}

void BuildGuest(GameObject& aRoot, const GuestLook& aLook) {
  auto& lRenderer = aRoot.AddComponent<SpriteRenderer>(aLook.sprite);
  lRenderer.SetEnabled(false);
  auto& lOpacity = aRoot.AddComponent<MaterialOpacity>();
  lOpacity.renderers.emplace_back(&lRenderer);
  auto& lAnimator = aRoot.AddComponent<Animator>();
  lAnimator.SetController(kGuestAnimator);
  auto& lAgent = aRoot.AddComponent<NavMeshAgent>();
  lAgent.speed = 2;
  GameObject& lShadow = GameObject::Create("Shadow", &aRoot.GetTransform());
  lShadow.AddComponent<SpriteRenderer>("GuestShadow").SetEnabled(false);
  auto& lGuest = aRoot.AddComponent<OverworldGuest>();
  lGuest.isMale = aLook.isMale;
  lGuest.animator = &lAnimator;
  lGuest.shadow = &lShadow;
}

// Creates a child but sets position and rotation in world space, so aCell is a map cell whatever
// object the child hangs under. aFacing turns it about the vertical axis.
Transform& Place(const std::string& aName, Transform& aParent, Vector2Int aCell, float aFacing = 0) {
  GameObject& lObject = GameObject::Create(aName, &aParent);
  lObject.GetTransform().SetPosition(ParkLife::CellCentre(aCell));
  lObject.GetTransform().SetRotation(Quat::Euler(0, aFacing, 0));
  return lObject.GetTransform();
}

// Gives ground cells an area number. Area 0 is ground in no named area, and navAreas[i] has number
// i + 1; the names set first and the numbers set per cell must keep that same offset, or names and
// cells drift apart.
void BuildSurface(GameObject& aMap, const OverworldLayout& aLayout, const ParkSceneData& aData) {
  auto& lSurface = aMap.AddComponent<NavMeshSurface>();
  lSurface.Resize(aLayout.Width(), aLayout.Height());
  for (size_t i = 0; i < aData.navAreas.size(); ++i) lSurface.SetAreaName(static_cast<int>(i) + 1, aData.navAreas[i].name);
  for (int y = 0; y < aLayout.Height(); ++y)
    for (int x = 0; x < aLayout.Width(); ++x) {
      const Vector2Int lCell{x, y};
      // Water gets no area, and neither do cells under a building; both stay as Resize left them.
      if (aLayout.GroundAt(lCell) == '~') continue;
      bool lBuilt = false;
      for (const BuildingPlacement& lPlace : aLayout.buildings)
        lBuilt = lBuilt || (x >= lPlace.cell.x && x < lPlace.cell.x + lPlace.size.x && y >= lPlace.cell.y && y < lPlace.cell.y + lPlace.size.y);
      if (lBuilt) continue;
      int lArea = 0;
      for (size_t i = 0; i < aData.navAreas.size(); ++i) {
        const ParkSceneData::NavArea& lNamed = aData.navAreas[i];
        // Half open, with min included and max excluded: min (0, 0) and max (4, 4) take x and y
        // from 0 to 3. Where rectangles overlap, the first in the list wins because of the break.
        if (x >= lNamed.min.x && x < lNamed.max.x && y >= lNamed.min.y && y < lNamed.max.y) {
          lArea = static_cast<int>(i) + 1;
          break;
        }
      }
      lSurface.SetArea(lCell, lArea);
    }
}

// Builds the guest manager without a parent, not under the map, with entry points and points of
// interest as its children. The mask component sits on the same object and pairs each area name
// with a story part.
void BuildGuests(const ParkSceneData& aData) {
  GameObject& lRoot = GameObject::Create(std::string(ParkLife::kGuestManagerObject));
  auto& lMask = lRoot.AddComponent<StoryNavAreaMask>();
  for (const ParkSceneData::NavArea& lArea : aData.navAreas) lMask.navAreaNameToStoryId.emplace_back(lArea.name, lArea.storyPartId);
  auto& lManager = lRoot.AddComponent<OverworldGuestManager>();
  lManager.parkDepartureRate = aData.departureRate;
  lManager.guestPrefabs = aData.guestTemplates;
  for (const ParkSceneData::GuestCount& lFrame : aData.guestCountKeyframes) lManager.guestCountKeyframes.push_back({lFrame.storyPartId, lFrame.guestCount});
  for (size_t i = 0; i < aData.entryPoints.size(); ++i)
    lManager.parkEntryPoints.emplace_back(&Place(fmt::format("EntryPoint_{}", i), lRoot.GetTransform(), aData.entryPoints[i]));
  for (const ParkSceneData::Point& lPoint : aData.pointsOfInterest) {
    Transform& lAt = Place(lPoint.name, lRoot.GetTransform(), lPoint.cell, lPoint.facing);
    // Each case points this at the component it added, and the weight is written through it after
    // the switch. A new kind needs a case that does the same.
    BasePointOfInterest* lBase = nullptr;
    switch (lPoint.kind) {
      case ParkSceneData::PointKind::Simple: {
        auto& lSimple = lAt.GetGameObject().AddComponent<SimplePointOfInterest>();
        for (const ParkSceneData::Action& lAction : lPoint.actions) lSimple.actions.push_back({lAction.animatorTrigger, lAction.pauseDuration});
        lBase = &lSimple;
        break;
      }
      case ParkSceneData::PointKind::Restroom: {
        auto& lRestroom = lAt.GetGameObject().AddComponent<RestroomPointOfInterest>();
        lRestroom.malePoint = &Place("MaleSpot", lAt, lPoint.malePoint);
        lRestroom.femalePoint = &Place("FemaleSpot", lAt, lPoint.femalePoint);
        lRestroom.timeInRestroom = lPoint.timeInRestroom;
        lBase = &lRestroom;
        break;
      }
      case ParkSceneData::PointKind::Queue: {
        auto& lQueue = lAt.GetGameObject().AddComponent<QueuePointOfInterest>();
        for (Vector2Int lCell : lPoint.queuePoints) lQueue.queuePoints.push_back(ParkLife::CellCentre(lCell));
        lQueue.entrance = ParkLife::CellCentre(lPoint.entrance);
        lQueue.hasExit = lPoint.exit.has_value();
        if (lPoint.exit) lQueue.exit = ParkLife::CellCentre(*lPoint.exit);
        lQueue.minSecondsBetweenDequeue = lPoint.minSecondsBetweenDequeue;
        lBase = &lQueue;
        break;
      }
    }
    lBase->selectionWeight = lPoint.selectionWeight;
  }
}

// The fog's grid has the same cell size and swizzle as the map's global grid, so fog coordinates
// are cells lying on the ground. The tilemap goes on a child of the grid's object, and each region
// is an object of its own carrying the story part that reveals it.
void BuildFog(Transform& aMapRoot, const ParkSceneData& aData) {
  GameObject& lObject = GameObject::Create("FogManager", &aMapRoot);
  auto& lGrid = lObject.AddComponent<GridLayout>();
  lGrid.cellSize = {1, 1, 0};
  lGrid.cellSwizzle = GridLayout::CellSwizzle::XZY;
  GameObject& lTiles = GameObject::Create("FogTiles", &lObject.GetTransform());
  auto& lTilemap = lTiles.AddComponent<Tilemap>();
  auto& lFog = lObject.AddComponent<FogManager>();
  lFog.fogMap = &lTilemap;
  for (const ParkSceneData::Fog& lEntry : aData.fogRegions) {
    GameObject& lRegionObject = GameObject::Create(lEntry.name, &lObject.GetTransform());
    auto& lRegion = lRegionObject.AddComponent<FogRegion>();
    lRegion.revealAfterStoryPartId = lEntry.revealAfterStoryPartId;
    lRegion.fogMinCoords = {lEntry.fogMinCoords.x, lEntry.fogMinCoords.y, 0};
    lRegion.fogMaxCoords = {lEntry.fogMaxCoords.x, lEntry.fogMaxCoords.y, 0};
  }
}

// Works in two passes: the first creates the idle places and notes them by name, the second
// resolves key frames against those names, so the places must exist first.
void BuildIdle(Transform& aMapRoot, const ParkSceneData& aData) {
  GameObject& lObject = GameObject::Create("CharacterIdleManager", &aMapRoot);
  auto& lManager = lObject.AddComponent<OverworldCharacterIdleManager>();
  lManager.characterExclusions = aData.characterExclusions;
  std::map<std::string, Handle<OverworldCharacterIdlePoint>> lSpots;
  for (const ParkSceneData::IdleSpot& lSpot : aData.idlePoints) {
    Transform& lAt = Place(lSpot.name, lObject.GetTransform(), lSpot.cell, lSpot.facing);
    auto& lPoint = lAt.GetGameObject().AddComponent<OverworldCharacterIdlePoint>();
    lPoint.animationTrigger = lSpot.animationTrigger;
    lSpots[lSpot.name] = Handle<OverworldCharacterIdlePoint>(&lPoint);
  }
  for (const ParkSceneData::CharacterKeyFrames& lEntry : aData.characterIdlePoints) {
    OverworldCharacterIdleManager::IdlePointKeyFrameListWrapper lFrames;
    // An empty name is a valid key frame without an idle place, stored as an empty handle. A name
    // that matches no place ends as an empty handle too, as the map look-up adds a default one.
    for (const ParkSceneData::KeyFrame& lFrame : lEntry.keyFrames)
      lFrames.list.push_back({lFrame.storyPartId, lFrame.idlePoint.empty() ? Handle<OverworldCharacterIdlePoint>() : lSpots[lFrame.idlePoint]});
    lManager.characterIdlePoints.emplace_back(lEntry.character, std::move(lFrames));
  }
}

void BuildRides(Transform& aMapRoot, const ParkSceneData& aData) {
  for (const ParkSceneData::Ride& lRide : aData.rides) {
    Transform* lBuilding = nullptr;
    // Buildings are found by object name, inactive ones included, so they must be on the map
    // before this runs. There is no break: of several with the same name, the last one found is
    // used.
    for (Transform* lChild : aMapRoot.GetGameObject().GetComponentsInChildren<Transform>(true))
      if (lChild->GetGameObject().GetName() == lRide.building) lBuilding = lChild;
    if (!lBuilding) {
      Log::ErrorF("Park scene data: ride {} names no building of the map", lRide.building);
      continue;
    }
    auto& lSeats = lBuilding->GetGameObject().AddComponent<GuestsOnRide>();
    lSeats.chapterToActivate = lRide.chapterToActivate;
    lSeats.animationTrigger = lRide.animationTrigger;
    lSeats.guestScale = lRide.guestScale;
    for (size_t i = 0; i < lRide.seats.size(); ++i) {
      GuestsOnRide::SeatData lSeat;
      // Seat cells are map cells as well, not offsets from the building; being its child, a seat
      // then moves with it.
      lSeat.seatPosition = &Place(fmt::format("Seat_{}", i), *lBuilding, lRide.seats[i].cell);
      lSeat.animTimeOffset = lRide.seats[i].animTimeOffset;
      lSeat.randomAnimTimeOffset = lRide.seats[i].randomAnimTimeOffset;
      lSeats.seatData.push_back(lSeat);
    }
  }
}
}  // namespace

Transform& OverworldMapStoryView::Root() { return GetTransform(); }

Vector3Int OverworldMapStoryView::WorldToCell(const Vector3& aWorld) const {
  OverworldMap* lMap = GetComponent<OverworldMap>();
  // Without an OverworldMap on the same object each point gives cell (0, 0, 0), while CellToWorld
  // falls back to reading the cell as a world point.
  const Vector2Int lCell = lMap ? lMap->WorldToCell(aWorld) : Vector2Int{0, 0};
  return {lCell.x, lCell.y, 0};
}

Vector3 OverworldMapStoryView::CellToWorld(const Vector3Int& aCell) const {
  OverworldMap* lMap = GetComponent<OverworldMap>();
  return lMap ? lMap->CellToWorld(aCell) : Vector3{static_cast<float>(aCell.x), 0, static_cast<float>(aCell.y)};
}

Handle<OverworldMapStoryView>& OverworldMapStoryView::Stored() {
  static Handle<OverworldMapStoryView> sLive;
  return sLive;
}

void OverworldMapStoryView::OnEnable() {
  Stored() = Handle<OverworldMapStoryView>(this);
  // The story's map seam: filled here unless a test or another part of the park already did.
  if (!StoryNeighbours::Current().currentMap) StoryNeighbours::Current().currentMap = [] { return OverworldMapStoryView::Live(); };
}

namespace ParkLife {

// Adds half a cell to the corner: cell (11, 1) gives (11.5, 0, 1.5). No grid is asked, so the
// result matches the global grid only while that lies unturned at the world origin.
Vector3 CellCentre(Vector2Int aCell) { return {static_cast<float>(aCell.x) + 0.5f, 0, static_cast<float>(aCell.y) + 0.5f}; }

void RegisterTemplates() {
  // The builders are kept beyond this loop, so they capture copies; a reference to lLook or lName
  // would dangle once its iteration ends.
  for (const GuestLook& lLook : kGuestLooks) Resources::RegisterTemplate(lLook.path, [lLook](GameObject& aRoot) { BuildGuest(aRoot, lLook); });
  for (std::string_view lRefName : kCast) {
    const std::string lName(lRefName);
    Resources::RegisterTemplate(std::string(kFigureFolder) + lName, [lName](GameObject& aRoot) { BuildFigure(aRoot, lName); });
  }
}

// Expects aMapRoot to hold the buildings already, since BuildRides looks them up by name. Every
// call adds new components and objects, so a second call on the same map would double them.
void Build(Transform& aMapRoot, const OverworldLayout& aLayout, const ParkSceneData& aData) {
  ParkLifeRandom::Get().Reseed();
  // The cutscenes' park opening and fog refresh reach this park's guests and fog.
  CutsceneNeighbours& lCutscenes = CutsceneNeighbours::Current();
  // Both hooks ask for their manager when called, not now: the guests and the fog are only built
  // further down. The result tells the cutscene whether there was a guest manager to ask.
  lCutscenes.populatePark = [](bool aSpawnOutsideOfPark) {
    OverworldGuestManager* lGuests = OverworldGuestManager::Instance();
    if (lGuests) lGuests->PopulatePark(aSpawnOutsideOfPark);
    return lGuests != nullptr;
  };
  lCutscenes.refreshFog = [](bool aFadeOut, CutsceneNeighbours::Done aDone) {
    if (FogManager* lFog = FogManager::Instance()) lFog->RefreshFog(aFadeOut);
    // Called at once, with or without a fog manager, so the caller carries on without waiting for
    // a fade.
    if (aDone) aDone();
  };
  // Their moves, the camera, the idle places and the figures' visibility reach this park too.
  ParkCutsceneHooks::Install();
  GameObject& lMap = aMapRoot.GetGameObject();
  BuildSurface(lMap, aLayout, aData);
  lMap.AddComponent<OverworldMapStoryView>();
  BuildGuests(aData);
  BuildFog(aMapRoot, aData);
  BuildIdle(aMapRoot, aData);
  BuildRides(aMapRoot, aData);
}

}  // namespace ParkLife
