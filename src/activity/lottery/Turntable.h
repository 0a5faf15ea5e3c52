#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activity/hub/ActivityPanelBase.h"
#include "activity/hub/RewardActivityDataBase.h"
#include "items/model/PropData.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "protocol/block_27xxx.pb.h"

namespace Engine::UI {
class Button;
class Grid;
class Label;
}  // namespace Engine::UI
class Prop;

// The draw kind sent: None reports a shown result.
enum class eTurntableType : int { None = 0, Free = 1, Once = 2, TenTime = 3 };

// The lucky turntable: the wheel's prizes, free draws left, the two prices, the last draw and the
// player's draw count.
class TurntableActivityData : public RewardActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    void WillOpen(std::int32_t startTime, std::int32_t endTime) override;
    void Open() override;
    void Close() override;
    // Lit while open with free draws left; the reward-activity node hears only changes.
    void Reminder();
    // -1 in the three counts means unchanged.
    void SetInfo(const ProtoNetWorkMessage::gs2c_lucky_turntable_info& message);
    void ClearPrize() { m_props.clear(); }
    void AddPrize(std::int32_t id, std::int32_t number) { m_props.emplace_back(id, number, false); }

    std::int32_t startTime() const { return m_startTime; }
    std::int32_t endTime() const { return m_endTime; }
    const std::vector<PropData>& props() const { return m_props; }
    std::int32_t freeTime() const { return m_freeTime; }
    std::int32_t onceSpend() const { return m_onceSpend; }
    std::int32_t tenTimeSpend() const { return m_tenTimeSpend; }

    std::int32_t m_startTime = 0, m_endTime = 0;
    std::vector<PropData> m_props;
    std::int32_t m_freeTime = 0, m_onceSpend = 0, m_tenTimeSpend = 0;
    std::vector<ProtoNetWorkMessage::lucky_turntable_item> itemIds;
    std::int32_t count = 0;
    std::int32_t ranking = 0;
};

// The turntable's prizes by draw count, and by ranking: plain prize lists with a countdown.
class TurntableCountActivityData : public RewardUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    std::int32_t count = 0;
};

class TurntableRankingActivityData : public RewardUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    std::int32_t ranking = 0;
};

// The turntable's page of the reward-activity window: the wheel, the single and ten draws, the
// countdown and the draw count; a result runs the selection frame round the wheel and then shows
// the drawn items.
class TurntableActivityPanel : public ActivityPanelBase {
public:
    std::int32_t activityId() const override;
    void Init(ActivityDataBase* data) override;
    std::string countdown() const;
    void TurntableCountOrRankingChange();
    void SendTurntable(eTurntableType type);
    void OnceButtonOnClick();
    void TenTimeButtonOnClick();
    void TurntableSuccess(const std::vector<ProtoNetWorkMessage::lucky_turntable_item>& items);
    // A refused draw: the buttons come back and the code's text is shown.
    void TurntableFail(std::int32_t code);
    void PopProp();
    void IKnowButtonOnClick();

    // The frame's path over `slots` wheel slots: four laps, then up to the first slot holding the
    // first drawn item (a whole lap when none does).
    static std::vector<std::size_t> Path(const std::vector<PropData>& slots,
                                         const ProtoNetWorkMessage::lucky_turntable_item& first);
    // The wait after path position i of p, given the wait before.
    static float StepTime(std::size_t i, std::size_t p, float previous);

    Engine::Ref<Engine::UI::Label> m_noOpent, m_countdownTitle, m_countdownContent, m_freeTimeText,
        m_onceSpend, m_onceButtonText;
    Engine::Ref<Engine::UI::Button> m_onceButton;
    Engine::Ref<Engine::UI::Label> m_tenTimeSpend, m_tenTimeButtonText;
    Engine::Ref<Engine::UI::Button> m_tenTimeButton;
    Engine::Ref<Engine::SceneObject> m_select, m_success;
    Engine::Ref<Engine::UI::Label> m_tipsTitle, m_tips, m_winning;
    Engine::Ref<Engine::UI::Grid> m_prizeGrid;
    std::vector<Engine::Ref<Prop>> m_prop, m_prize;
    Engine::Ref<Engine::UI::Label> m_count;
    bool m_isNeedReceivePrize = false;
    TurntableActivityData* m_data = nullptr;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EnableButtons(bool on);
    // The free-draw line, the single draw's caption and price and the ten-draw's price.
    void ShowDraws();
    // What ShowDraws last showed: free draws left, the two prices.
    std::array<std::int32_t, 3> m_shownDraws{-1, -1, -1};
    void AskForIngots();
    Engine::Routine Select(std::vector<std::size_t> path);
    Engine::RoutineHandle m_routine;
    // The activity object lives in the hub; a weak view reads null once it is dropped.
    std::weak_ptr<ActivityDataBase> m_keep;
    static const Engine::ClassInfo<TurntableActivityPanel> s_class;
};
