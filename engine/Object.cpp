/*
 * Hands an object's table slot back when the object is destroyed.
 */
#include "engine/Object.h"

#include "engine/detail/ObjectTable.h"

Object::~Object() { detail::ObjectTable::Release(mRef); }
