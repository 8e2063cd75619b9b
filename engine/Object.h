#pragma once
// The base of everything a handle can point at: game objects and components. An Object takes its slot
// when the engine registers it and gives it back when the engine destroys it.
#include <cstdint>
#include <string>

#include "engine/Handle.h"

class Object {
 public:
  virtual ~Object();

  // Unique for the life of the process; never reused.
  uint64_t GetInstanceID() const { return mRef.serial; }
  detail::SlotRef SlotReference() const { return mRef; }
  bool IsRegistered() const { return mRef.serial != 0; }

 protected:
  Object() = default;
  // A copy is a new object: it has no slot until the engine registers it.
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }

 private:
  friend class Engine;
  friend class GameObject;
  detail::SlotRef mRef;
};
