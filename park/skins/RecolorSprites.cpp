/*
 * Writes one colour to the renderer kinds whose include flags are set, searching the children
 * again on each call, so a child added later keeps its own colour until the next call.
 */
#include "park/skins/RecolorSprites.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Tilemap.h"

void RecolorSprites::ApplyColor(const Color& aColor) {
  const GameObject& lRoot = GetGameObject();
  if (includeSprites)
    for (SpriteRenderer* lSprite : lRoot.GetComponentsInChildren<SpriteRenderer>(true)) lSprite->SetColor(aColor);
  if (includeTilemaps)
    for (Tilemap* lTiles : lRoot.GetComponentsInChildren<Tilemap>(true)) lTiles->SetColor(aColor);
  if (includeMeshes)
    for (MeshRenderer* lMesh : lRoot.GetComponentsInChildren<MeshRenderer>(true))
      for (Material& lMaterial : lMesh->Materials()) lMaterial.SetColor(aColor);
}
