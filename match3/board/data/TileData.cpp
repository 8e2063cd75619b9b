/*
 * Reads one tile kind from its catalogue record and finds the template object that its path names.
 */
#include "match3/board/data/TileData.h"

#include "engine/ContentReader.h"
#include "engine/Resources.h"

// An empty path gives null without asking Resources. The object is looked up on each call and not
// kept in the record, which stays plain data.
GameObject* TileData::Template() const {
  return templatePath.empty() ? nullptr : Resources::LoadTemplate(templatePath);
}

// Optional fields that are absent keep the defaults of the class: a record with only an id and a
// template is slidable, explodable, loopable and matchable, pops with zero delays and is silent.
// aWhere is the record's place in the catalogue, used in error paths.
std::shared_ptr<TileData> TileData::Read(const OrderedJson& aJson, const std::string& aWhere,
                                         ContentReader& aReader) {
  auto lData = std::make_shared<TileData>();
  aReader.Read(aJson, "id", aWhere, lData->id, true);
  aReader.Read(aJson, "resourceName", aWhere, lData->resourceName);
  aReader.Read(aJson, "template", aWhere, lData->templatePath, true);
  aReader.Read(aJson, "primaryColor", aWhere, lData->primaryColor);
  aReader.Read(aJson, "icon", aWhere, lData->icon);
  aReader.Read(aJson, "waterTrackIcon", aWhere, lData->waterTrackIcon);
  aReader.Read(aJson, "iceCreamIcon", aWhere, lData->iceCreamIcon);
  aReader.Read(aJson, "prePopTime", aWhere, lData->prePopTime);
  aReader.Read(aJson, "postPopTime", aWhere, lData->postPopTime);
  aReader.Read(aJson, "isSlidable", aWhere, lData->isSlidable);
  aReader.Read(aJson, "isExplodable", aWhere, lData->isExplodable);
  aReader.Read(aJson, "isLoopable", aWhere, lData->isLoopable);
  aReader.Read(aJson, "isMatchable", aWhere, lData->isMatchable);
  aReader.Read(aJson, "isPlacable", aWhere, lData->isPlacable);
  aReader.Read(aJson, "rainbowCanTarget", aWhere, lData->rainbowCanTarget);
  aReader.Read(aJson, "popSoundKey", aWhere, lData->popSoundKey);
  // The reader is shared by the whole catalogue, so a failure recorded before this record also
  // gives null.
  return aReader.Failed() ? nullptr : lData;
}
