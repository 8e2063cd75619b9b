/*
 * Builds an engine around a fake clock, a log capture and a data folder, and moves them frame by
 * frame. The constructor puts the clock and the log in place before Boot; the destructor undoes
 * this in reverse. The other stepping methods go through Step, which keeps the clock and the
 * engine together.
 */
#include "support/TestWorld.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/Time.h"
#include "joyridge/SourcePaths.h"
#include "online/OnlineFrameworkHooks.h"

TestWorld::TestWorld() : TestWorld(Options{}) {}

TestWorld::TestWorld(Options aOptions) : mOptions(std::move(aOptions)) {
  if (mOptions.dataDir.empty()) {
    std::string lTemplate = (std::filesystem::temp_directory_path() / "joyridge-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so lTemplate then holds the real path.
    const char* lMade = ::mkdtemp(lTemplate.data());
    EXPECT_NE(lMade, nullptr) << "could not make a temporary data folder";
    mDataDir = lTemplate;
    mOwnsDataDir = true;
  } else {
    mDataDir = mOptions.dataDir;
  }
  if (mOptions.contentDir.empty()) mOptions.contentDir = JOYRIDGE_SOURCE_CONTENT;
  mClock = std::make_shared<FakeUtcClock>(kStartTime);
  mPreviousClock = UtcClock::Install(mClock);
  mLog = std::make_unique<LogCapture>();
  Boot();
}

TestWorld::~TestWorld() {
  mEngine.reset();
  mLog.reset();
  UtcClock::Install(mPreviousClock);
  if (mOwnsDataDir) {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code lEc;
    std::filesystem::remove_all(mDataDir, lEc);
  }
}

void TestWorld::Boot() {
  EngineOptions lOptions;
  lOptions.contentDir = mOptions.contentDir;
  lOptions.dataDir = mDataDir;
  lOptions.seed = mOptions.seed;
  mEngine = std::make_unique<Engine>(lOptions);
  InstallOnlineFrameworkHooks();
}

void TestWorld::Restart() {
  mEngine->Shutdown();
  // The old engine must be gone before Boot constructs the next; the clock and log carry on
  // unchanged.
  mEngine.reset();
  Boot();
}

void TestWorld::Step(int aFrames, float aFrameTime) {
  for (int i = 0; i < aFrames; ++i) {
    mClock->Advance(TimeSpan::FromSeconds(aFrameTime));
    mEngine->Step(aFrameTime);
  }
}

void TestWorld::StepSeconds(double aSeconds, float aFrameTime) {
  // The small slack keeps rounding in the summed frame times from costing an extra frame.
  const double lEnd = Time::UnscaledTimeAsDouble() + aSeconds - 1e-9;
  while (Time::UnscaledTimeAsDouble() < lEnd) Step(1, aFrameTime);
}

bool TestWorld::StepUntil(int aMaxFrames, const std::function<bool()>& aDone, float aFrameTime) {
  for (int i = 0; i < aMaxFrames; ++i) {
    if (aDone()) return true;
    Step(1, aFrameTime);
  }
  // Checks once more after the last step, so a condition met on the final frame still counts.
  return aDone();
}
