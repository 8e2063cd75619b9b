/*
 * Packs four independent side flags into one integer, so a setter changes its own bit and leaves
 * the other three as they were.
 */
#pragma once
// The sides of a tile on which a neighbouring tile popped: top 1, right 2, bottom 4, left 8.
#include <cstdint>

class AdjacentPopData {
 public:
  int32_t directions = 0;

  static constexpr int32_t kTop = 1;
  static constexpr int32_t kRight = 2;
  static constexpr int32_t kBottom = 4;
  static constexpr int32_t kLeft = 8;

  void SetTop(bool aValue) { Set(kTop, aValue); }
  void SetRight(bool aValue) { Set(kRight, aValue); }
  void SetBottom(bool aValue) { Set(kBottom, aValue); }
  void SetLeft(bool aValue) { Set(kLeft, aValue); }
  bool GetTop() const { return (directions & kTop) != 0; }
  bool GetRight() const { return (directions & kRight) != 0; }
  bool GetBottom() const { return (directions & kBottom) != 0; }
  bool GetLeft() const { return (directions & kLeft) != 0; }
  void Reset() { directions = 0; }

 private:
  // Setting ORs the bit in and clearing ANDs with its complement, so repeating a call changes
  // nothing: from 5 (top and bottom), clearing bottom gives 5 & ~4 = 1.
  void Set(int32_t aBit, bool aValue) { directions = aValue ? (directions | aBit) : (directions & ~aBit); }
};
