#pragma once
// One wall piece template per wall type, filled by the board's scene data.
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/SerializableDictionary.h"
#include "match3/board/grid/WallType.h"

JR_CLOSED_DICTIONARY(WallTypeTemplateDictionary, WallType, Handle<GameObject>);
