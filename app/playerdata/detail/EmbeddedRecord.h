#pragma once
// The saved records of subsystems that are not here yet (live events, special offers, friend
// requests). Each keeps its embedded JSON text exactly as read and writes it
// back unchanged, so no saved progress is dropped, and raises its change event when
// the text is set.
#include <string>
#include <string_view>

#include <memory>

#include "engine/Event.h"
#include "engine/Json.h"

template <typename Tag>
class EmbeddedRecord {
 public:
  EmbeddedRecord() = default;
  explicit EmbeddedRecord(std::string aText) : mText(std::move(aText)) {}

  // A record from its text: an empty text gives a new record; null (aError set) when the text is not
  // a JSON object.
  static std::shared_ptr<Tag> FromJson(std::string_view aText, std::string* aError = nullptr) {
    auto lRecord = std::make_shared<Tag>();
    if (aText.empty()) return lRecord;
    auto lJson = Json::Parse(aText, aError);
    if (!lJson) return nullptr;
    if (!lJson->is_object()) {
      if (aError) *aError = "not a JSON object";
      return nullptr;
    }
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

class LiveEventData : public EmbeddedRecord<LiveEventData> {
 public:
  using EmbeddedRecord::EmbeddedRecord;
  Event<>& OnDataChanged() { return ChangeEvent(); }
};
class SpecialOfferData : public EmbeddedRecord<SpecialOfferData> {
 public:
  using EmbeddedRecord::EmbeddedRecord;
  Event<>& OnDataChanged() { return ChangeEvent(); }
};
class FriendSaveData : public EmbeddedRecord<FriendSaveData> {
 public:
  using EmbeddedRecord::EmbeddedRecord;
  Event<>& OnDataChanged() { return ChangeEvent(); }
};
