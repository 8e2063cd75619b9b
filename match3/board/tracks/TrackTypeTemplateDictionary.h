#pragma once
// A track kind's piece templates by piece type, filled by the board's scene data.
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/SerializableDictionary.h"
#include "match3/board/tracks/TrackType.h"

JR_CLOSED_DICTIONARY(TrackTypeTemplateDictionary, TrackType, Handle<GameObject>);
