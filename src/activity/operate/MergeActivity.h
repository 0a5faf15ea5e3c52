#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/operate/MergeActivityMgr.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI
class MergeActivityRankListObj;

// The merge-server window's content: five tabs (three competitions, the shop, the rebates), the
// time left, the player's place, gold and recharge total.
class MergeActivity : public Engine::Behaviour {
public:
    inline static MergeActivity* Ins = nullptr;

    std::vector<Engine::Ref<Engine::SceneObject>> m_btnTabs;
    std::vector<Engine::Ref<Engine::SceneObject>> m_ToggleIcons;
    std::vector<Engine::Ref<Engine::SceneObject>> m_Views;
    Engine::Ref<Engine::UI::Label> m_EndTime;
    Engine::Ref<Engine::UI::Label> m_Sum;
    Engine::Ref<Engine::UI::Label> m_Rank;
    Engine::Ref<Engine::UI::Label> m_Gold;
    Engine::Ref<Engine::UI::Label> m_Addup;
    Engine::Ref<Engine::SceneObject> m_BtnRank;
    Engine::Ref<Engine::SceneObject> m_GoToReCharge;
    Engine::Ref<Engine::SceneObject> m_RankListObj;
    Engine::Ref<Engine::SceneObject> m_DiscountRed;
    Engine::Ref<Engine::SceneObject> m_RebateRed;
    std::int32_t m_Current = 0;
    MergeActivityCompareViewType m_CViewType = MergeActivityCompareViewType::Luck;
    std::int32_t LuckRank = 0;
    std::int32_t WarSoulRank = 0;
    std::int32_t CostRank = 0;

    // The time-left text: with days whenever a day or more is left, on every tab.
    static std::string RestTimeText(std::int32_t restSeconds);
    // The place text: 1 to 100 as the number, else the no-place text.
    static std::string RankText(std::int32_t rank);
    // The tab the window opens on for the open competitions; -1 when none is open.
    static std::int32_t FirstOpenTab(const std::vector<std::int32_t>& openList);
    // The place filed under a competition.
    std::int32_t& RankOf(MergeActivityCompareViewType type);

    void OnClick_Luck();
    void OnClick_WarSoul();
    void OnClick_Cost();
    void OnClick_Discount();
    void OnClick_Rebate();
    void UpdateRank(std::int32_t pRank);
    void UpdateRestTime();
    void UpdateRed();
    void UpdateShowCoin();
    void OnClick_Rank();
    void OnClick_CloseRank();
    // Closes the window and opens the recharge window on its prepaid page.
    void OnClick_Recharge();
    void Close();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnClick();
    Engine::Routine CountDown();
    std::int32_t m_sumText = 8808004;
    Engine::RoutineHandle m_countDown;
    static const Engine::ClassInfo<MergeActivity> s_class;
};

// The leaders of the selected competition, cached per competition for a while.
class MergeActivityRankList : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::ScrollView> m_ScrollView;
    Engine::Ref<Engine::UI::Label> m_RankType;
    Engine::Ref<Engine::UI::Label> m_Rank;
    Engine::Ref<Engine::UI::Grid> m_Grid;
    Engine::Ref<MergeActivityRankListObj> m_ItemObj;
    std::vector<Engine::Ref<MergeActivityRankListObj>> m_ItemList;
    struct Cache {
        std::vector<ProtoNetWorkMessage::merge_compare_rank> list;
        double receivedAt = 0;
        bool received = false;
    };
    Cache mLevelRankList;
    Cache mFightRankList;
    Cache mCostRankList;
    std::vector<ProtoNetWorkMessage::merge_compare_rank> m_shown;

    Cache* CacheOf(MergeActivityCompareViewType type);
    // Seconds a list stays fresh: 60 for spending, 600 for the others.
    static double MaxAge(MergeActivityCompareViewType type);
    // Shows the fresh cache of the selected competition, or asks the server.
    void ShowFor(MergeActivityCompareViewType type);
    // Filed under the competition the reply answers, not the one selected on its arrival.
    void OnRankList(const std::vector<ProtoNetWorkMessage::merge_compare_rank>& list);
    void ShowItems(const std::vector<ProtoNetWorkMessage::merge_compare_rank>& list);

protected:
    void OnCreate() override;
    // Names the ranking and the player's place, then shows the leaders of the selected competition.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<MergeActivityRankList> s_class;
};

// One ranking row: medals for the first three places, the number from the fourth on.
class MergeActivityRankListObj : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_Ranks;
    Engine::Ref<Engine::UI::Label> m_Rank;
    Engine::Ref<Engine::UI::Label> m_Value;
    Engine::Ref<Engine::UI::Label> m_PlayerName;
    std::int32_t iRank = 0;

    void Init(const ProtoNetWorkMessage::merge_compare_rank& pData, std::int32_t pRank);

private:
    static const Engine::ClassInfo<MergeActivityRankListObj> s_class;
};
