/*
 * Builds tile-modifier records from catalogue JSON and fetches their templates on demand. Read
 * fills a fresh record member by member through the caller's reader and hands it out only if that
 * reader holds no fault. Template later turns the stored path into an object.
 */
#include "match3/board/data/TileModifierData.h"

#include "engine/ContentReader.h"
#include "engine/Resources.h"

GameObject* TileModifierData::Template() const {
  return templatePath.empty() ? nullptr : Resources::LoadTemplate(templatePath);
}

std::shared_ptr<TileModifierData> TileModifierData::Read(const OrderedJson& aJson, const std::string& aWhere,
                                                         ContentReader& aReader) {
  // Starting from the header's defaults lets a record stay short: without "maxHealth" it takes 1
  // hit, without "goalId" it keeps -1.
  auto lData = std::make_shared<TileModifierData>();
  aReader.Read(aJson, "id", aWhere, lData->id, true);
  aReader.Read(aJson, "goalId", aWhere, lData->goalId);
  aReader.Read(aJson, "icon", aWhere, lData->icon);
  aReader.Read(aJson, "resourceName", aWhere, lData->resourceName);
  aReader.Read(aJson, "template", aWhere, lData->templatePath, true);
  aReader.Read(aJson, "maxHealth", aWhere, lData->maxHealth);
  aReader.Read(aJson, "deactivateTime", aWhere, lData->deactivateTime);
  aReader.Read(aJson, "isSlidable", aWhere, lData->isSlidable);
  aReader.Read(aJson, "isExplodable", aWhere, lData->isExplodable);
  aReader.Read(aJson, "isLoopable", aWhere, lData->isLoopable);
  aReader.Read(aJson, "isMatchable", aWhere, lData->isMatchable);
  aReader.Read(aJson, "isPlacable", aWhere, lData->isPlacable);
  aReader.Read(aJson, "rainbowCanTarget", aWhere, lData->rainbowCanTarget);
  aReader.Read(aJson, "popHijack", aWhere, lData->popHijack);
  aReader.Read(aJson, "adjacentPopHijack", aWhere, lData->adjacentPopHijack);
  aReader.Read(aJson, "clickHijack", aWhere, lData->clickHijack);
  aReader.Read(aJson, "blockBoosterSpawn", aWhere, lData->blockBoosterSpawn);
  aReader.Read(aJson, "popSoundKey", aWhere, lData->popSoundKey);
  aReader.Read(aJson, "tileModifierColor", aWhere, lData->tileModifierColor);
  // The reader keeps its fault, so one left by an earlier record read with the same reader also
  // gives null here.
  return aReader.Failed() ? nullptr : lData;
}
