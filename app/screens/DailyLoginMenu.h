#pragma once
// The panel of the menu "DailyLoginMenu": one section per day of a calendar, the claimable day
// scrolled into view; closing the menu claims a claimable reward.
#include <memory>
#include <vector>

#include "app/playerdata/DailyLogin.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class BaseShowable;
class DailyLoginSection;
class RectTransform;
class RewardIcon;

class DailyLoginMenu : public Component {
  JR_COMPONENT(DailyLoginMenu)
 public:
  static constexpr std::string_view kMenuKey = "DailyLoginMenu";

  DailyLoginMenu() = default;

  // Scene data.
  Handle<DailyLoginSection> sectionTemplate;  // copied once per day
  Handle<RectTransform> content;              // holds the sections; scrolled to the claimable one
  Handle<RewardIcon> iconTemplate;            // copied once per reward of a day
  Handle<BaseShowable> showable;              // the menu's own panel
  float sectionOffset = -320;                 // content x per section index

  // Fills the menu with the calendar's days.
  void Initialize(std::shared_ptr<DailyLogin> aDailyLogin);
  void ClearEntries();
  void SetTargetSection(DailyLoginSection& aSection);
  void Refresh();
  // Closes the panel, then claims the claimable day.
  void OnClose();

  const std::shared_ptr<DailyLogin>& Calendar() const { return dailyLogin; }
  const std::vector<Handle<DailyLoginSection>>& Entries() const { return entries; }

  // Opens a copy of the menu for a calendar (the daily-login check calls this for each calendar whose
  // reward of the day is still to be claimed); false when no menu manager or template is there.
  static bool ShowFor(const std::shared_ptr<DailyLogin>& aDailyLogin);

 private:
  std::shared_ptr<DailyLogin> dailyLogin;      // the calendar shown
  std::vector<Handle<DailyLoginSection>> entries;
  bool mDestroyQueued = false;  // the copy's destruction is asked for (a claim closes the menu again)
};
