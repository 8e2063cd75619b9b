#pragma once
// The record kept for a subsystem that is not here yet (none is at the moment: the live events, the
// special offers and the friend requests have their own). It keeps its embedded JSON text exactly as
// read and writes it back unchanged, so no saved progress is dropped, and raises its change event
// when the text is set.
//
// A text that is not a JSON object cannot be read at all: the player data then takes the record from
// the last save that loaded whole, or starts it new, with one line. The subsystem that brings the real
// record replaces FromJson with a reader of the form app/playerdata/SavedRecordReader.h gives, so its
// lists (events, offers) are read entry by entry, each entry that cannot be read left out with one
// line in aNotes.
#include <string>
#include <string_view>

#include <memory>

#include "app/playerdata/SavedRecordReader.h"
#include "app/playerdata/LiveEventData.h"
#include "app/playerdata/SpecialOfferData.h"
#include "engine/Event.h"
#include "engine/Json.h"

template <typename Tag>
class EmbeddedRecord {
 public:
  EmbeddedRecord() = default;
  explicit EmbeddedRecord(std::string aText) : mText(std::move(aText)) {}

  // A record from its text: an empty text gives a new record; null (aError set) when the text is not
  // a JSON object.
  static std::shared_ptr<Tag> FromJson(std::string_view aText, std::string* aError = nullptr,
                                       SavedRecord::Notes* = nullptr) {
    auto lRecord = std::make_shared<Tag>();
    if (aText.empty()) return lRecord;
    if (!SavedRecord::ParseObject(aText, aError)) return nullptr;
    lRecord->mText = std::string(aText);
    return lRecord;
  }

  // The record's JSON text as read (empty for a new record).
  const std::string& Text() const { return mText; }
  void SetText(std::string aText) {
    mText = std::move(aText);
    mChanged.Invoke();
  }

 protected:
  Event<>& ChangeEvent() { return mChanged; }

 private:
  std::string mText;
  Event<> mChanged;
};
