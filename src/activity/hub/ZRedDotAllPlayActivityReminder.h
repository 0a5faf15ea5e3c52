#pragma once

#include <functional>
#include <string>
#include <vector>

#include "activity/hub/AllPlayActivity.h"
#include "ui/reddot/ZRedDot.h"

class Daily_goalDef;

namespace RedDot {

// The daily-activities button (key 12): a time-limited play open now, a liveness reward to take,
// or a daily play still to do today. It can carry the list window's play-type tabs too.
class ZRedDotAllPlayActivityReminder : public ZRedDot {
public:
    using TabCallback = std::function<void(eAllPlayActivityType, bool)>;

    struct PlayActReminder {
        ZRedDotEnum edot = ZRedDotEnum::NONE;
        eAllPlayActivityType type = eAllPlayActivityType::None;
        TabCallback showHideDot;
    };

    explicit ZRedDotAllPlayActivityReminder(std::function<void(bool)> back);

    bool CheckDotState() override;
    bool CheckDailyPlayReminder() const;
    bool CheckActiveSliderReminder() const;
    bool CheckDailyPlay() const;
    bool CheckStrengthPlay() const;
    bool CheckHonerPlay() const;
    bool CheckSingleCopyPlay() const;
    bool CheckEndlessPurgatory() const;
    static std::string FormatTime(const Daily_goalDef& def);

    void AddBtnRedDot(const AllPlayActivity::PlayAct& act, TabCallback callback);
    void OnChildShow(ZRedDotEnum edot, bool show) override;
    using ZRedDot::OnChildShow;
    void UpdateChildShow();
    // Empties the tab list; key and callback stay.
    void OnDestroy() override { m_PlayActReminderList.clear(); }

    std::vector<PlayActReminder> m_PlayActReminderList;

private:
    // The child key and the check of a play type; NONE for types without a tab.
    ZRedDotEnum KeyOf(eAllPlayActivityType type) const;
    bool CheckOf(eAllPlayActivityType type) const;
};

}  // namespace RedDot
