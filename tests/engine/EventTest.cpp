/*
 * Checks how an Event calls, copies and drops its listeners. Listeners bound by the scene and
 * listeners added at run time share one event but differ in call order and in whether a copy takes
 * them along. Each test lets its listeners count or name their calls in local variables, invokes
 * the event and compares that record, so the order of calls is tested as well as their number.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/TestWorld.h"

using EventTest = EngineFixture;

TEST_F(EventTest, SceneBoundListenersRunBeforeRuntimeOnesEachInOrderAdded) {
  Event<int> lEvent;
  std::vector<std::string> lOrder;
  lEvent.AddListener([&](int) { lOrder.push_back("run1"); });
  lEvent.AddSceneListener([&](int) { lOrder.push_back("scene1"); });
  lEvent.AddListener([&](int) { lOrder.push_back("run2"); });
  lEvent.AddSceneListener([&](int) { lOrder.push_back("scene2"); });
  lEvent.Invoke(1);
  EXPECT_EQ(lOrder, (std::vector<std::string>{"scene1", "scene2", "run1", "run2"}));
}

TEST_F(EventTest, ListenerOfADestroyedOwnerIsSkipped) {
  Event<> lEvent;
  int lCalls = 0;
  auto& lOwner = GameObject::Create("Owner");
  // The handle ties the listener to lOwner. Once DestroyImmediate has emptied it, the second
  // Invoke passes the listener over and the count stays at 1.
  lEvent.AddListener([&] { ++lCalls; }, Handle<Object>(&lOwner));
  lEvent.Invoke();
  GameObject::DestroyImmediate(&lOwner);
  lEvent.Invoke();
  EXPECT_EQ(lCalls, 1);
}

TEST_F(EventTest, ConnectionRemovesItsListenerWhenItGoesAndOutlivesTheEvent) {
  int lCalls = 0;
  auto lEvent = std::make_unique<Event<>>();
  {
    EventConnection lConn = lEvent->Connect([&] { ++lCalls; });
    lEvent->Invoke();
  }
  lEvent->Invoke();
  EXPECT_EQ(lCalls, 1);
  EventConnection lLate = lEvent->Connect([&] { ++lCalls; });
  lEvent.reset();
  lLate.Disconnect();  // the event is gone: nothing to do, nothing to crash
  EXPECT_FALSE(lLate.IsConnected());
}

TEST_F(EventTest, ListenerRemovedDuringInvokeIsNotCalledAfterwards) {
  Event<> lEvent;
  int lSecond = 0;
  uint64_t lSecondId = 0;
  // The id is captured by reference because the second listener does not exist yet; by the time
  // Invoke runs, lSecondId holds its real id and the removal happens in the middle of the walk.
  lEvent.AddListener([&] { lEvent.RemoveListener(lSecondId); });
  lSecondId = lEvent.AddListener([&] { ++lSecond; });
  lEvent.Invoke();
  EXPECT_EQ(lSecond, 0);
}

TEST_F(EventTest, CopyKeepsSceneBoundListenersOnly) {
  Event<> lEvent;
  int lScene = 0, lRun = 0;
  lEvent.AddSceneListener([&] { ++lScene; });
  lEvent.AddListener([&] { ++lRun; });
  Event<> lCopy = lEvent;
  lCopy.Invoke();
  EXPECT_EQ(lScene, 1);
  EXPECT_EQ(lRun, 0);
}

TEST_F(EventTest, CopyAssigningKeepsListenerIdsWithTheirOwnListeners) {
  std::vector<std::string> lCalls;
  Event<> lTemplate;
  lTemplate.AddSceneListener([&] { lCalls.push_back("scene1"); });
  lTemplate.AddSceneListener([&] { lCalls.push_back("scene2"); });
  Event<> lEvent;
  // The id and the connection are both taken before the assignment, so the removals below prove
  // that they still name their own listeners afterwards.
  const uint64_t lOwn = lEvent.AddListener([&] { lCalls.push_back("own"); });
  ScopedConnection lConnection = lEvent.Connect([&] { lCalls.push_back("connected"); });
  lEvent = lTemplate;
  // The event's own run-time listeners and connections stay.
  EXPECT_TRUE(lConnection.IsConnected());
  lEvent.Invoke();
  EXPECT_EQ(lCalls, (std::vector<std::string>{"scene1", "scene2", "own", "connected"}));
  // Ids given after the assignment are new: removing a run-time listener removes only that one.
  const uint64_t lLater = lEvent.AddListener([&] { lCalls.push_back("later"); });
  lEvent.RemoveListener(lLater);
  lEvent.RemoveListener(lOwn);
  lConnection.Disconnect();
  lCalls.clear();
  lEvent.Invoke();
  EXPECT_EQ(lCalls, (std::vector<std::string>{"scene1", "scene2"}));
}
