// A save record, then a park start on it: the input's first line names a member of the save (a record
// such as "taskObjectDataJson", or a value such as "level"), the rest is that member's text (the value
// as JSON for a value). It goes into the save of a player in the middle of the first chapter, beside
// the last good save; then the program starts on that data folder as a player would and plays a few
// seconds in the park. The program must not crash, must reach the park with the test of strength
// usable (for a record; a value may send a new player to the first level), must say in a line naming
// the file and the part when a record does not read whole, and must leave a save whose every record
// reads back whole, so the next start reads without recovering anything.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/playerdata/BoosterBankData.h"
#include "app/playerdata/DailyLoginData.h"
#include "app/playerdata/ItemInventoryData.h"
#include "app/playerdata/SaveFile.h"
#include "engine/DateTime.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "park/totems/TotemObjectData.h"
#include "player/Program.h"
#include "story/StoryProgressData.h"
#include "story/TaskObjectData.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/SavedRecordParkBase.h"
#include "tests/support/ParkRoadScript.h"
#include "joyridge/SourcePaths.h"

namespace {
namespace fs = std::filesystem;

// To the park, and a few seconds in it (nothing is pressed: what a record holds decides what is there).
const std::string kScript = ParkRoad::BackToThePark() + "show\nwait 3\nshow\n";

struct Folder {
  Folder() {
    UtcClock::Install(std::make_shared<FakeUtcClock>(DateTime(2026, 12, 26, 12, 0, 0, DateTimeKind::Utc)));
    std::string lTemplate = (fs::temp_directory_path() / "joyridge-fuzz-park-XXXXXX").string();
    if (!::mkdtemp(lTemplate.data())) Fuzz::Fail("setup", "could not make a temporary folder");
    root = lTemplate;
    script = root / "play.txt";
    std::ofstream(script) << kScript;
  }
  ~Folder() {
    std::error_code lEc;
    fs::remove_all(root, lEc);
  }
  fs::path root, script;
};

Folder& Dir() {
  static Folder sFolder;
  return sFolder;
}

// The levels of the main sequence in the content.
int SequenceLength() {
  const std::string lText = Files::ReadText(fs::path(JOYRIDGE_SOURCE_CONTENT) / "LevelSequence.xml").value_or("");
  int lCount = 0;
  for (size_t lAt = lText.find("<Level_"); lAt != std::string::npos; lAt = lText.find("<Level_", lAt + 1)) ++lCount;
  return lCount;
}

// Whether a record's text reads whole (no entry left out, no value put right); nullopt for a member
// that is no record of these.
template <typename R>
bool Whole(const std::string& aText) {
  SavedRecord::Notes lNotes;
  return R::FromJson(aText, nullptr, &lNotes) && lNotes.empty();
}
std::optional<bool> ReadsWholeText(const std::string& aKey, const std::string& aText) {
  if (aKey == "storyProgressJson") return Whole<StoryProgressData>(aText);
  if (aKey == "taskObjectDataJson") return Whole<TaskObjectData>(aText);
  if (aKey == "totemDataJson") return Whole<TotemObjectData>(aText);
  if (aKey == "dailyLoginJson") return Whole<DailyLoginData>(aText);
  if (aKey == "inventoryDataJson") return Whole<ItemInventoryData>(aText);
  if (aKey == "boosterBankDataJson") return Whole<BoosterBankData>(aText);
  if (aKey.ends_with("Json")) return Json::Parse(aText).value_or(OrderedJson()).is_object() || aText.empty();
  return std::nullopt;
}

template <typename R>
void ReadsWhole(const OrderedJson& aSave, const char* aKey) {
  auto lIt = aSave.find(aKey);
  if (lIt == aSave.end() || !lIt->is_string()) Fuzz::Fail(aKey, "the save written has no such text");
  std::string lError;
  SavedRecord::Notes lNotes;
  if (!R::FromJson(lIt->get<std::string>(), &lError, &lNotes))
    Fuzz::Fail(aKey, "the record the game saved does not read back: " + lError);
  if (!lNotes.empty()) Fuzz::Fail(aKey, "the record the game saved leaves out or puts right: " + lNotes.front());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const std::string_view lInput = Fuzz::Text(aData, aSize);
  const size_t lEnd = lInput.find('\n');
  if (lEnd == std::string_view::npos) return 0;
  const std::string lMember(lInput.substr(0, lEnd));
  const std::string_view lValue = lInput.substr(lEnd + 1);

  OrderedJson lSave = OrderedJson::parse(SavedRecordPark::kBaseSave);
  auto lIt = lSave.find(lMember);
  if (lIt == lSave.end() || lIt->is_object()) return 0;
  const bool lRecord = lIt->is_string() && lMember.ends_with("Json");
  if (lIt->is_string()) {
    *lIt = std::string(lValue);
  } else {
    std::optional<OrderedJson> lJson = Json::Parse(lValue);
    if (!lJson) return 0;
    *lIt = *lJson;
  }

  Folder& lDir = Dir();
  const fs::path lData = lDir.root / "data";
  std::error_code lEc;
  fs::remove_all(lData, lEc);
  fs::create_directories(lData, lEc);
  std::ofstream(lData / "savefile.gls") << lSave.dump();
  std::ofstream(lData / "savefile.gls.lastgood") << SavedRecordPark::kBaseSave;
  // Consent given, and the park's lessons off: the park itself is what is played.
  std::ofstream(lData / "settings.json") << R"({"Consent":1,"TutorialOverride":1})";

  std::ostringstream lOut, lErr;
  int lStatus = 0;
  {
    Program lProgram(lOut, lErr);
    lStatus = lProgram.Run({"joyridge", "--content", JOYRIDGE_SOURCE_CONTENT, "--data", lData.string(), "--seed", "7",
                            "--script", lDir.script.string()});
  }
  if (lStatus != Program::kExitOk) Fuzz::Fail(lMember, "the program did not end well: " + lErr.str());
  // A record that does not read whole is said in a line naming the save file and the part.
  if (ReadsWholeText(lMember, std::string(lValue)) == false &&
      lErr.str().find("savefile.gls, part \"" + lMember + "\": ") == std::string::npos)
    Fuzz::Fail(lMember, "no line names the part that did not read whole:\n" + lErr.str());
  const std::string lShown = lOut.str();
  if (lRecord) {
    if (lShown.find("[ParkUI]") == std::string::npos) Fuzz::Fail(lMember, "the park did not start:\n" + lShown);
    if (lShown.find("  <Test of strength> TestOfStrengthButton\n") == std::string::npos)
      Fuzz::Fail(lMember, "the test of strength is not usable:\n" + lShown);
  }

  static const int sLevels = SequenceLength();
  if (lMember == "level" && lIt->is_number_integer()) {
    const int64_t lLevel = lIt->get<int64_t>();
    if ((lLevel < 0 || lLevel > sLevels) && lLevel >= INT32_MIN && lLevel <= INT32_MAX &&
        lErr.str().find("savefile.gls: member \"level\": ") == std::string::npos)
      Fuzz::Fail(lMember, "no line names the level put back in range:\n" + lErr.str());
  }

  // The save the game left reads whole: the next start recovers nothing.
  const std::optional<std::string> lWritten = Files::ReadText(lData / "savefile.gls");
  if (!lWritten) Fuzz::Fail(lMember, "no save is left");
  std::optional<OrderedJson> lSaved = Json::Parse(*lWritten);
  PersistentGameData::SaveFile lFile;
  if (!lSaved || !lFile.FromJson(*lWritten)) Fuzz::Fail(lMember, "the save left is not a save");
  ReadsWhole<StoryProgressData>(*lSaved, "storyProgressJson");
  ReadsWhole<TaskObjectData>(*lSaved, "taskObjectDataJson");
  ReadsWhole<TotemObjectData>(*lSaved, "totemDataJson");
  ReadsWhole<DailyLoginData>(*lSaved, "dailyLoginJson");
  ReadsWhole<ItemInventoryData>(*lSaved, "inventoryDataJson");
  ReadsWhole<BoosterBankData>(*lSaved, "boosterBankDataJson");
  if (lFile.level < 0 || lFile.level > sLevels) Fuzz::Fail(lMember, "the level left is outside the level sequence");
  return 0;
}
