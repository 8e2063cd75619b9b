#pragma once
// A ride's queue: guests walk to its tail (the point's own position), line up on the queue points,
// and one at a time walk in at the entrance, ride at least minSecondsBetweenDequeue and reappear at
// the exit (or at the entrance when the queue has none).
#include <deque>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "park/navigation/BasePointOfInterest.h"

class QueuePointOfInterest : public BasePointOfInterest {
  JR_COMPONENT(QueuePointOfInterest)
 public:
  QueuePointOfInterest() = default;

  // Scene data.
  float minSecondsBetweenDequeue = 4;  // seconds a rider stays in, from its arrival at the entrance
  std::vector<Vector3> queuePoints;    // world positions, front first
  Vector3 entrance{0, 0, 0};           // world position where the front guest walks in
  bool hasExit = false;                // exit is set
  Vector3 exit{0, 0, 0};               // world position where riders reappear
  InteractionEvent onInteractionCompleted;

  bool IsOpen() const override { return true; }
  // Queued guests at most the number of queue points (equal still counts).
  bool HasVacancy() const override;
  InteractionEvent& OnInteractionCompleted() override { return onInteractionCompleted; }
  bool ExecuteInteraction(OverworldGuest& aGuest) override;

  size_t QueuedCount() const { return guestQueue.size(); }
  bool IsCycling() const { return dequeueRoutine.IsRunning(); }

 private:
  Routine DoJoin(Handle<OverworldGuest> aGuest);
  Routine DoDequeue();
  void DropGone();

  std::deque<Handle<OverworldGuest>> guestQueue;
  RoutineHandle dequeueRoutine;
};
