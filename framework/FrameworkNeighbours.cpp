/*
 * Keeps one shared hook set, built on the first call.
 */
#include "framework/FrameworkNeighbours.h"

FrameworkNeighbours& FrameworkNeighbours::Get() {
  static FrameworkNeighbours sNeighbours;
  return sNeighbours;
}
