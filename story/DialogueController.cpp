/*
 * Runs one conversation at a time, either in the dialogue panel or as chatter in a speech bubble.
 * StartDialogue and StartChatter end a running conversation through Skip and start DoDialogue,
 * which shows the frames one after another. The text of a frame has its name tokens replaced, is
 * cut into pieces that fit the character limit, and each piece is typed out and then waits for a
 * tap or a timeout. The active routine, sequence and callback are kept as members so that Skip can
 * end the conversation from outside. A conversation that is skipped still calls its callback.
 */
#include "story/DialogueController.h"

#include <fmt/format.h>

#include "app/menus/BaseShowable.h"
#include "app/localization/LocalizationManager.h"
#include "app/menus/MenuManager.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "framework/AudioManager.h"
#include "story/CharacterManager.h"
#include "story/SpeechBubbleController.h"
#include "story/StoryPark.h"

using Brassfern::Utilities::AudioManager;

namespace {
// In UTF-8 the bytes after a character's first have the form 10xxxxxx. 0xA9 masked with 0xC0 gives
// 0x80 and is one; 'A' (0x41) gives 0x40 and is not.
bool IsContinuationByte(char aByte) { return (static_cast<unsigned char>(aByte) & 0xC0) == 0x80; }

bool IsSpace(char aChar) { return aChar == ' ' || aChar == '\t' || aChar == '\r' || aChar == '\n' || aChar == '\f' || aChar == '\v'; }

std::string TrimEnd(std::string aText) {
  while (!aText.empty() && IsSpace(aText.back())) aText.pop_back();
  return aText;
}

// Visible characters outside tags (code points); -1 when a '>' closes more than was opened before a
// visible character. aNonSpaceOnly counts only characters that are not white space.
int VisibleCount(std::string_view aText, bool aNonSpaceOnly) {
  // For "Hi you" with bold tags around "Hi" the count is 6, or 5 without white space. "a>b" gives
  // -1, but "a>" gives 1, because no character follows the stray bracket.
  int lDepth = 0;
  int lCount = 0;
  for (size_t i = 0; i < aText.size(); ++i) {
    const char c = aText[i];
    if (c == '<') {
      ++lDepth;
    } else if (c == '>') {
      --lDepth;
    } else if (lDepth < 0) {
      return -1;
    } else if (lDepth == 0 && !IsContinuationByte(c) && !(aNonSpaceOnly && IsSpace(c))) {
      ++lCount;
    }
  }
  return lCount;
}

void ReplaceAll(std::string& aText, std::string_view aFrom, std::string_view aTo) {
  // An empty search text is found at every position, so the loop would never end.
  if (aFrom.empty()) return;
  size_t lAt = 0;
  while ((lAt = aText.find(aFrom, lAt)) != std::string::npos) {
    aText.replace(lAt, aFrom.size(), aTo);
    // Steps over the inserted text, so a replacement that contains the searched text is not
    // replaced again.
    lAt += aTo.size();
  }
}

// The code points of a text as stored, tags included.
std::vector<std::string_view> CodePoints(std::string_view aText) {
  // The views point into the caller's text, which must outlive them. "é!" has three bytes and
  // gives two views, of two bytes and one.
  std::vector<std::string_view> lPoints;
  size_t i = 0;
  while (i < aText.size()) {
    size_t lEnd = i + 1;
    while (lEnd < aText.size() && IsContinuationByte(aText[lEnd])) ++lEnd;
    lPoints.push_back(aText.substr(i, lEnd - i));
    i = lEnd;
  }
  return lPoints;
}
}  // namespace

// Copies the scene references and the typing settings. A running conversation, its callback and
// the loaded names table are not taken over.
DialogueController::DialogueController(const DialogueController& aOther)
    : Singleton(aOther),
      leftPortrait(aOther.leftPortrait),
      rightPortrait(aOther.rightPortrait),
      mainText(aOther.mainText),
      nextIndicator(aOther.nextIndicator),
      leftCalloutTab(aOther.leftCalloutTab),
      rightCalloutTab(aOther.rightCalloutTab),
      showable(aOther.showable),
      speechBubble(aOther.speechBubble),
      animator(aOther.animator),
      characterLimit(aOther.characterLimit),
      typeWriterEnabled(aOther.typeWriterEnabled),
      printDelay(aOther.printDelay),
      punctuationDelay(aOther.punctuationDelay),
      punctuation(aOther.punctuation) {}

void DialogueController::Awake() { InitializeSingleton(false, nullptr); }

Routine DialogueController::DoInitialize() {
  EnsureNames();
  co_return;
}

void DialogueController::EnsureNames() {
  LocalizationManager* lLocalization = LocalizationManager::Instance();
  std::string lLanguage = lLocalization ? lLocalization->CurrentLanguageAbbreviation : std::string();
  // Without a LocalizationManager, or before it has a language, the English table is used. A
  // different language found on a later call makes the table be read again.
  if (lLanguage.empty()) lLanguage = "en";
  // Read again after the player changes language.
  if (characterNameTranslations && lLanguage == namesLanguage) return;
  namesLanguage = lLanguage;
  characterNameTranslations = std::make_shared<TranslationContainer>(kNamesTable, lLanguage);
}

// --- Starting and ending ---

void DialogueController::ClearText(Handle<Text> aLabel) {
  // The panel opens empty, not with the last line of the conversation before.
  if (Text* lLabel = aLabel.Get()) lLabel->SetText("");
  if (GameObject* lNext = nextIndicator.Get()) lNext->SetActive(false);
}

void DialogueController::StartDialogue(std::shared_ptr<DialogueSequence> aDialogue, DialogueCallback aCallback) {
  if (IsDialogueInProgress()) Skip();
  ClearText(mainText);
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->ShowMenu(showable.Get(), false);
  PlayDialogueSFX();
  activeDialogue = StartRoutine(DoDialogue(std::move(aDialogue), false, std::move(aCallback)));
}

void DialogueController::StartChatter(std::shared_ptr<DialogueSequence> aDialogue, DialogueCallback aCallback) {
  SpeechBubbleController* lBubble = speechBubble.Get();
  if (!lBubble) {
    Log::Error("No Speech Bubble is configured to the DialogueController, Chatter will be ignored.");
    // Whoever waits for the chatter's end still hears of it.
    if (aCallback) aCallback(aDialogue);
    return;
  }
  // Reached only with a bubble, so chatter that cannot be shown leaves a running conversation
  // alone.
  if (IsDialogueInProgress()) Skip();
  ClearText(lBubble->text);
  if (BaseShowable* lShowable = lBubble->showable.Get()) lShowable->Show();
  activeDialogue = StartRoutine(DoDialogue(std::move(aDialogue), true, std::move(aCallback)));
}

void DialogueController::Skip() {
  if (!IsDialogueInProgress()) return;
  // The stopped routine never reaches its own ending, so the same closing steps follow here, the
  // callback included.
  StopRoutine(activeDialogue);
  activeDialogue = {};
  CloseShowables();
  activeSpeaker = nullptr;
  onDialogueChanged.Invoke();
  if (activeCallback) activeCallback(activeSequence);
}

// Closes both the panel and the bubble, so the callers need not know which kind of conversation
// was running.
void DialogueController::CloseShowables() {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu(showable.Get());
  if (SpeechBubbleController* lBubble = speechBubble.Get())
    if (BaseShowable* lShowable = lBubble->showable.Get()) lShowable->Hide();
}

void DialogueController::PlayDialogueSFX() {
  AudioManager* lAudio = AudioManager::Instance();
  if (!lAudio) return;
  // The flag is set whatever the lookup gives, so a missing clip is not searched for again. While
  // there is no database the flag stays false and the next call tries again.
  if (!proceedFetched && lAudio->cachedDatabase) {
    proceedFetched = true;
    proceedSFX = lAudio->cachedDatabase->GetFirstClip(kProceedSound, sfxVolume);
  }
  if (!proceedSFX) return;
  lAudio->PlaySound(proceedSFX, AudioManager::kSFXChannel, std::to_string(proceedSFX->GetInstanceID()), sfxVolume, 0, 0,
                    true);
}

// --- The conversation ---

Routine DialogueController::DoDialogue(std::shared_ptr<DialogueSequence> aDialogue, bool aChatter,
                                       DialogueCallback aCallback) {
  // Kept as members for Skip, which needs them after it has stopped this routine.
  activeCallback = aCallback;
  activeSequence = aDialogue;
  // Lets the caller store the routine's handle first. Even a null or empty sequence then ends
  // after that, and clearing activeDialogue below is not overwritten.
  co_await NextFrame();
  if (aDialogue)
    for (const DialogueFrame& lFrame : aDialogue->frames) {
      if (aChatter)
        co_await DoDisplayChatter(lFrame);
      else
        co_await DoDisplayFrame(lFrame);
    }
  CloseShowables();
  activeSpeaker = nullptr;
  // The state is reset before the event and the callback, so a conversation started by the
  // callback is not wiped by the ending of this one.
  activeDialogue = {};
  onDialogueChanged.Invoke();
  if (aCallback) aCallback(aDialogue);
}

Routine DialogueController::DoDisplayFrame(const DialogueFrame& aFrame) {
  // Depends on whether the frame has a right-hand character, not on who is speaking.
  if (Animator* lAnimator = animator.Get()) lAnimator->SetBool("ShowRight", aFrame.right.character != nullptr);
  ConfigurePortrait(leftPortrait.Get(), aFrame.left, aFrame.isLeftSpeaking);
  ConfigurePortrait(rightPortrait.Get(), aFrame.right, !aFrame.isLeftSpeaking);
  if (GameObject* lTab = leftCalloutTab.Get()) lTab->SetActive(aFrame.isLeftSpeaking);
  if (GameObject* lTab = rightCalloutTab.Get()) lTab->SetActive(!aFrame.isLeftSpeaking);
  activeSpeaker = aFrame.ActiveSpeaker().character;
  // Raised after activeSpeaker is set, so listeners already read the new speaker.
  onDialogueChanged.Invoke();
  // splitRichTexts is reused and does not shrink: after a text of three pieces, one of a single
  // piece leaves two old ones behind it. Loops must stop at the returned count, not at size().
  const size_t lCount = SplitDialogue(ReplaceTokens(aFrame.text), splitRichTexts);
  for (size_t i = 0; i < lCount; ++i) {
    // A blank line gives an empty piece, and so does the line feed left over from a CRLF break.
    // Skipping it spares the player a tap on an empty panel.
    if (splitRichTexts[i].empty()) continue;
    co_await DoTypewriterText(mainText, splitRichTexts[i]);
    co_await DoAwaitDismissal(kNoTimeout);
  }
  PlayDialogueSFX();
}

Routine DialogueController::DoDisplayChatter(const DialogueFrame& aFrame) {
  activeSpeaker = aFrame.ActiveSpeaker().character;
  SpeechBubbleController* lBubble = speechBubble.Get();
  if (activeSpeaker && lBubble) {
    OverworldCharacter* lFigure = nullptr;
    CharacterManager* lCast = CharacterManager::Instance();
    // Makes the speaker's figure if the park has none yet. If that fails the target is emptied, so
    // the bubble does not stay with the previous speaker.
    if (lCast && lCast->GetCharacterInstance(activeSpeaker, lFigure))
      lBubble->target = &StoryPark::AsComponent(*lFigure).GetTransform();
    else
      lBubble->target = Handle<Transform>();
  }
  onDialogueChanged.Invoke();
  const size_t lCount = SplitDialogue(ReplaceTokens(aFrame.text), splitRichTexts);
  for (size_t i = 0; i < lCount; ++i) {
    // Fetched again for each piece because the bubble may go during the waits. With an empty label
    // the typing and the timeout still run, so the conversation reaches its end.
    SpeechBubbleController* lNow = speechBubble.Get();
    co_await DoTypewriterText(lNow ? lNow->text : Handle<Text>(), splitRichTexts[i]);
    co_await DoAwaitDismissal(kChatterTimeout);
  }
}

void DialogueController::ConfigurePortrait(DialoguePortrait* aPortrait, const DialogueSpeaker& aSpeaker, bool aIsTalking) {
  if (!aPortrait) return;
  aPortrait->SetSpeaker(aSpeaker, GetCharacterName(aSpeaker.character));
  aPortrait->SetIsSpeakerActive(aIsTalking);
}

bool DialogueController::TappedThisFrame() {
  // Reading the request also clears it, so one request counts as one tap, even when the mouse
  // button goes down in the same frame.
  const bool lPressed = advanceRequested;
  advanceRequested = false;
  return lPressed || Input::GetMouseButtonDown(0);
}

Routine DialogueController::DoTypewriterText(Handle<Text> aLabel, std::string aRichText) {
  if (GameObject* lNext = nextIndicator.Get()) lNext->SetActive(false);
  if (Text* lLabel = aLabel.Get()) lLabel->SetText(aRichText);
  // The views point into aRichText, which is the routine's own copy and so lives through all the
  // waits.
  const std::vector<std::string_view> lCharacters = CodePoints(aRichText);
  // Bytes of tags are counted as well: "Hi" in bold tags gives 9. That is never less than the
  // number of visible characters, so this limit shows the whole text.
  const int lLength = static_cast<int>(lCharacters.size());
  auto lRevealAll = [&] {
    if (Text* lLabel = aLabel.Get()) lLabel->SetMaxVisibleCharacters(lLength);
    if (GameObject* lNext = nextIndicator.Get()) lNext->SetActive(true);
  };
  if (!typeWriterEnabled) {
    lRevealAll();
    co_return;
  }
  if (Text* lLabel = aLabel.Get()) lLabel->SetMaxVisibleCharacters(0);
  co_await WaitForSeconds(punctuationDelay);
  advanceRequested = false;  // a press during the first wait is not seen, like a tap
  for (int i = 0; i < lLength; ++i) {
    if (Text* lLabel = aLabel.Get()) lLabel->SetMaxVisibleCharacters(i + 1);
    const std::string_view lCharacter = lCharacters[static_cast<size_t>(i)];
    // Punctuation is looked up by a single byte, so a longer character such as the one-character
    // ellipsis gets the normal printDelay.
    const bool lPunctuation = lCharacter.size() == 1 && punctuation.contains(lCharacter[0]);
    const float lDelay = lPunctuation ? punctuationDelay : printDelay;
    float lElapsed = 0;
    bool lAdvanced = false;
    // Waits in whole frames: a delay of 0.05 at 0.02 seconds a frame takes three, as 0.04 is still
    // too short. A delay of zero or less leaves at once, without waiting a frame or looking for a
    // tap.
    while (true) {
      // A tap in the last frame of the delay keeps the loop from ending here, so it still reveals
      // the text and is not lost.
      if (lElapsed >= lDelay && !lAdvanced) break;
      if (lAdvanced) {
        lRevealAll();
        co_return;
      }
      lElapsed += Time::DeltaTime();
      if (TappedThisFrame()) lAdvanced = true;
      // A frame passes before the tap takes effect. Otherwise DoAwaitDismissal would see the same
      // press and dismiss the piece as soon as it is revealed.
      co_await NextFrame();
    }
  }
  lRevealAll();
}

Routine DialogueController::DoAwaitDismissal(float aTimeout) {
  // With a timeout of 3 and a start at 10, the wait ends in the first frame at 13 or later, or at
  // an earlier tap. The test comes before the first wait, so a timeout of zero ends at once.
  const double lStart = Time::ScaledTimeAsDouble();
  while (true) {
    if (Time::ScaledTimeAsDouble() - lStart >= aTimeout || TappedThisFrame()) co_return;
    co_await NextFrame();
  }
}

// --- Names and tokens ---

std::string DialogueController::Name(const std::string& aKey) {
  // Creates the table on first use, so the pointer is set for the lines below.
  EnsureNames();
  if (characterNameTranslations->Contains(aKey)) return characterNameTranslations->Item(aKey);
  // The insert succeeds only for a key not yet in the set, so a name missing from the table does
  // not fill the log each time it is shown.
  if (reportedMissingNames.insert(aKey).second)
    Log::WarningF("{} is not in the names table {}; showing the key", aKey, kNamesTable);
  return aKey;
}

std::string DialogueController::GetCharacterName(const std::shared_ptr<Character>& aCharacter) {
  if (!aCharacter) return "";
  // A character shown by pet name falls back to the names table while there is no save data or the
  // pet name is empty.
  if (aCharacter->MyDisplayNameType() == Character::DisplayNameType::Petname)
    if (PersistentGameData* lData = PersistentGameData::Instance(); lData && !lData->PetName().empty())
      return lData->PetName();
  return Name(aCharacter->refName);
}

std::string DialogueController::GetStyledText(std::string_view aStyle, std::string_view aText) {
  return fmt::format("<style=\"{}\">{}</style>", aStyle, aText);
}

std::string DialogueController::ReplaceTokens(std::string aText) {
  auto lToken = [](std::string_view aKey) { return fmt::format(fmt::runtime(kTokenFormat), aKey); };
  PersistentGameData* lData = PersistentGameData::Instance();
  // Without save data the names are empty, and the tokens are still replaced, so no raw token
  // reaches the screen.
  const std::string lPlayer = lData ? lData->PlayerName() : std::string();
  const std::string lPark = lData ? lData->ParkName() : std::string();
  const std::string lPet = lData ? lData->PetName() : std::string();
  ReplaceAll(aText, lToken("playername"), GetStyledText("playername", lPlayer));
  ReplaceAll(aText, lToken("parkname"), GetStyledText("parkname", lPark));
  ReplaceAll(aText, lToken("petname"), GetStyledText("petname", lPet));
  if (CharacterManager* lCast = CharacterManager::Instance())
    for (const std::shared_ptr<Character>& lCharacter : lCast->characters) {
      if (!lCharacter) continue;
      const std::string& lRef = lCharacter->refName;
      ReplaceAll(aText, lToken(lRef), GetStyledText(lRef, Name(lRef)));
      // The short name has its own key but shares the character's style: for "Sam" the key is
      // "Sam.short" and the style "Sam". The name is looked up even if the text has no such token,
      // so a missing short name is logged with the first text of any kind.
      ReplaceAll(aText, lToken(lRef + ".short"), GetStyledText(lRef, Name(lRef + ".short")));
    }
  return aText;
}

// --- Cutting texts into pieces ---

size_t DialogueController::SplitDialogue(std::string aFullRichText, std::vector<std::string>& aResults) const {
  size_t lCount = 0;
  // Ends because NextSplit either takes at least one byte off the front or clears the rest.
  while (!aFullRichText.empty()) {
    std::string lPiece = NextSplit(characterLimit, aFullRichText);
    if (lCount < aResults.size())
      aResults[lCount] = std::move(lPiece);
    else
      aResults.push_back(std::move(lPiece));
    ++lCount;
  }
  return lCount;
}

std::string DialogueController::NextSplit(int aCharacterLimit, std::string& aRemaining) const {
  // A copy, because aRemaining is overwritten with the rest while pieces are still taken from the
  // text.
  const std::string lText = aRemaining;
  size_t lCrLf = lText.find("\r\n");
  const long lBreak = lCrLf != std::string::npos              ? static_cast<long>(lCrLf)
                      : lText.find('\n') != std::string::npos ? static_cast<long>(lText.find('\n'))
                                                              : -1;
  const int lVisibleTotal = VisibleCount(lText, false);
  // A text without a line break that fits is returned whole. "Hello" in bold tags has 12 bytes but
  // 5 visible characters, so it fits a limit of 5. A malformed text counts -1 and passes only if
  // its bytes fit.
  if (lBreak == -1 && aCharacterLimit >= 0 &&
      (static_cast<size_t>(aCharacterLimit) >= lText.size() || (lVisibleTotal >= 0 && lVisibleTotal <= aCharacterLimit))) {
    aRemaining.clear();
    return lText;
  }
  long lCut = -1;
  if (aCharacterLimit > 0) {
    int lDepth = 0;
    int lVisible = 0;
    long lLastSpace = -1, lLastPunct = -1, lLastVisible = -1;
    // Looks no further than the limit, so a line break beyond it has no effect on this piece. Tags
    // are passed over without using up the limit.
    for (size_t lPos = 0; lPos < lText.size() && lVisible < aCharacterLimit; ++lPos) {
      const char c = lText[lPos];
      const long lAt = static_cast<long>(lPos);
      if (c == '<') {
        ++lDepth;
      } else if (c == '>') {
        --lDepth;
      } else if (lDepth == 0) {
        if (lAt == lBreak) {
          // The break character goes to the piece, where TrimEnd removes it: "Hi", a line feed and
          // "you" give "Hi" now and "you" next.
          aRemaining = lText.substr(lPos + 1);
          return TrimEnd(lText.substr(0, lPos + 1));
        }
        // A character spanning several bytes counts once, at its last byte, so no cut splits it.
        if (lPos + 1 < lText.size() && IsContinuationByte(lText[lPos + 1])) continue;
        if (IsSpace(c)) lLastSpace = lAt;
        if (punctuation.contains(c)) lLastPunct = lAt;
        ++lVisible;
        lLastVisible = lAt;
      } else if (lDepth < 0) {
        Log::ErrorF("Failed to split rich text, invalid format {}", aRemaining);
        // Clearing the rest ends SplitDialogue's loop; nothing after the malformed place is shown.
        aRemaining.clear();
        return "";
      }
    }
    lCut = lLastPunct > 0 ? lLastPunct : lLastSpace > 0 ? lLastSpace : lLastVisible > 0 ? lLastVisible : -1;
  }
  // Reached with a limit of zero or less, or when the only candidate is at index 0, which does not
  // count as a cut. The whole text is returned, so nothing is lost.
  if (lCut < 0) {
    Log::WarningF("Failed to split rich text {}", aRemaining);
    aRemaining.clear();
    return TrimEnd(lText);
  }
  std::string lPiece = lText.substr(0, static_cast<size_t>(lCut) + 1);
  std::string lRest = lText.substr(static_cast<size_t>(lCut) + 1);
  // Closing tags (and white space) left after the cut belong to the piece before them.
  if (VisibleCount(lRest, true) == 0) {
    // A malformed rest counts -1 and not 0, so it is not joined here and is left for the next
    // call.
    lPiece += lRest;
    lRest.clear();
  }
  aRemaining = std::move(lRest);
  // Drops the white space that a cut after a space leaves at the end.
  return TrimEnd(std::move(lPiece));
}
