/*
 * Builds track-modifier records from catalogue JSON and loads their templates by path when asked,
 * with null for an empty path.
 */
#include "match3/board/data/TrackModifierData.h"

#include "engine/ContentReader.h"
#include "engine/Resources.h"

GameObject* TrackModifierData::Template() const {
  return templatePath.empty() ? nullptr : Resources::LoadTemplate(templatePath);
}

std::shared_ptr<TrackModifierData> TrackModifierData::Read(const OrderedJson& aJson, const std::string& aWhere,
                                                           ContentReader& aReader) {
  auto lData = std::make_shared<TrackModifierData>();
  // Only "id" and "template" must be present; the other members fall back to the header's
  // defaults.
  aReader.Read(aJson, "id", aWhere, lData->id, true);
  aReader.Read(aJson, "goalId", aWhere, lData->goalId);
  aReader.Read(aJson, "icon", aWhere, lData->icon);
  aReader.Read(aJson, "resourceName", aWhere, lData->resourceName);
  aReader.Read(aJson, "template", aWhere, lData->templatePath, true);
  aReader.Read(aJson, "popSoundKey", aWhere, lData->popSoundKey);
  aReader.Read(aJson, "primaryColor", aWhere, lData->primaryColor);
  // One fault anywhere drops the whole record, so callers never get a partly read one.
  return aReader.Failed() ? nullptr : lData;
}
