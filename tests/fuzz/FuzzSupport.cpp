#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "joyridge/SourcePaths.h"

namespace {
struct FuzzWorld {
  FuzzWorld() {
    Log::SetSink({});
    UtcClock::Install(std::make_shared<FakeUtcClock>(DateTime(2026, 12, 26, 12, 0, 0, DateTimeKind::Utc)));
    std::string lTemplate = (std::filesystem::temp_directory_path() / "joyridge-fuzz-XXXXXX").string();
    if (!::mkdtemp(lTemplate.data())) Fuzz::Fail("setup", "could not make a temporary data folder");
    dataDir = lTemplate;
    EngineOptions lOptions;
    lOptions.contentDir = JOYRIDGE_SOURCE_CONTENT;
    lOptions.dataDir = dataDir;
    lOptions.seed = 1;
    engine = std::make_unique<Engine>(lOptions);
  }
  ~FuzzWorld() {
    engine.reset();
    std::error_code lEc;
    std::filesystem::remove_all(dataDir, lEc);
  }
  std::filesystem::path dataDir;
  std::unique_ptr<Engine> engine;
};
}  // namespace

Engine& Fuzz::World() {
  // Never destroyed: at exit other statics (the backend client's among them) may already be gone, and
  // an engine torn down after them reads freed memory. Reachable from here, so no leak is reported.
  static FuzzWorld* sWorld = new FuzzWorld;
  return *sWorld->engine;
}

void Fuzz::Fail(std::string_view aWhat, std::string_view aDetail) {
  std::fprintf(stderr, "fuzz: %.*s: %.*s\n", static_cast<int>(aWhat.size()), aWhat.data(),
               static_cast<int>(aDetail.size()), aDetail.data());
  std::abort();
}
