#pragma once
// The park scene's registry of the cast: finds characters by refName, makes each one's single park
// figure on first request (under the park's map), places Sam where the save says once the save, the
// story and the map are all there, records where Sam stands after a cutscene, and drops the loaded
// portraits after every cutscene.
//
// The map is reached through StoryNeighbours::CurrentMap. While the park has no map (the map scene may
// load after the save), no figure is made and Sam's placement keeps waiting; nothing reads a grid that
// is not there. Sam's saved position recorded without a map keeps the saved cell and stores the world
// position.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "framework/Singleton.h"
#include "story/Character.h"

class OverworldCharacter;

class CharacterManager : public Brassfern::Utilities::Singleton<CharacterManager> {
  JR_COMPONENT(CharacterManager)
 public:
  static constexpr std::string_view kLeadRefName = "Sam";
  static inline const Vector3 kSamFacing{0, -140, 0};  // degrees, local rotation after placement

  CharacterManager() = default;
  CharacterManager(const CharacterManager& aOther);

  // Scene data.
  std::vector<std::shared_ptr<Character>> characters;  // the cast; order of token replacement

  bool GetCharacter(const std::string& aRefName, std::shared_ptr<Character>& aCharacter);
  bool GetCharacterInstance(const std::string& aRefName, OverworldCharacter*& aFigure);
  bool GetCharacterInstance(const std::shared_ptr<Character>& aCharacter, OverworldCharacter*& aFigure);
  void ReIndex();
  // Stores a world position as Sam's saved position; the no-position (-1, -1, -1) changes nothing.
  void PersistSamLocation(const std::string& aDebugName, const Vector3& aPosition);
  void HandleCutsceneCompleted();
  bool IsIndexed() const { return indexed; }

 protected:
  void Awake() override;
  void Start() override;
  Routine DoInitialize() override;
  void OnDestroy() override;

 private:
  Routine DoSubscribe();

  bool indexed = false;
  std::unordered_map<std::string, std::shared_ptr<Character>> refNameToCharacter;
  std::map<const Character*, Handle<Component>> characterToInstance;  // each the object's OverworldCharacter
  std::vector<std::shared_ptr<Character>> instanceOwners;  // keeps the keys of characterToInstance alive
  ScopedConnection cutsceneListener;
};
