#pragma once
// The stored lookup tables of the framework: closed subclasses of the serializable hash table.
// Scene objects, engine objects and UI widgets are held by handle; a sprite is its name. Tables whose
// key or value belongs to another part of the game (audio entries, channels, tile data, templates) are
// declared beside that type, one line each, with JR_CLOSED_DICTIONARY.
#include <string>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UIControls.h"
#include "framework/SerializableDictionary.h"
#include "framework/SystemLanguage.h"

JR_CLOSED_DICTIONARY(IntIntDictionary, int32_t, int32_t);
JR_CLOSED_DICTIONARY(IntSceneObjectDictionary, int32_t, Handle<GameObject>);
JR_CLOSED_DICTIONARY(IntToggleDictionary, int32_t, Handle<Toggle>);
JR_CLOSED_DICTIONARY(IntCanvasDictionary, int32_t, Handle<Canvas>);
JR_CLOSED_DICTIONARY(StringObjectDictionary, std::string, Handle<Object>);
JR_CLOSED_DICTIONARY(StringSceneObjectDictionary, std::string, Handle<GameObject>);
JR_CLOSED_DICTIONARY(StringCanvasDictionary, std::string, Handle<Canvas>);
JR_CLOSED_DICTIONARY(StringStringDictionary, std::string, std::string);
JR_CLOSED_DICTIONARY(LanguageStringDictionary, SystemLanguage, std::string);
JR_CLOSED_DICTIONARY(LanguageSpriteDictionary, SystemLanguage, std::string);
