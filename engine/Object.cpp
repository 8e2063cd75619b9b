#include "engine/Object.h"

Object::~Object() { detail::ObjectTable::Release(mRef); }
