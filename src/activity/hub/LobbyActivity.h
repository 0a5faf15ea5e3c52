#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "helpers/DateTime.h"
#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}

class ActivityDataBase;
class DailyActivityDataBase;
class DailyInfoData;
class LobbyItemCell;
class Prop;
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
}  // namespace Engine::UI

// The activity hall's content: the day's timed activities with their states, and the detail pane
// of the selected one.
class LobbyActivity : public Engine::Behaviour {
public:
    struct TimingPlayInfo {
        DateTime StartTime1;
        DateTime StartTime2;
        DateTime EndTime1;
        DateTime EndTime2;
        // Milliseconds: 0 while running, the wait for the next start, or the largest once over.
        std::int64_t TempTime = 0;
        bool IsTimeOut = false;
    };
    struct DailyActInfo {
        std::int32_t Id = 0;
        std::string IconName;
        std::int32_t Name = 0;
        std::string NeedLevel;
        std::string Time;
        std::function<void()> ClickEvent;
        // Held, not pointed at: a rebuild of the activities must not free what a row taps.
        std::shared_ptr<DailyActivityDataBase> dataBase;
        std::optional<TimingPlayInfo> mTimingPlayInfo;
        std::int32_t Type = -1;
        bool Finish = false;
        bool ShowRedDot = false;
        bool Show = true;
    };
    // All-day first, then running, then still to start (soonest first), then over; equal keys by
    // the activity's order. Not a stable order for equal keys.
    struct OrderComparer {
        bool operator()(const DailyActInfo& x, const DailyActInfo& y) const { return Compare(x, y) < 0; }
        static int Compare(const DailyActInfo& x, const DailyActInfo& y);
    };
    // Which of a row's three marks shows.
    enum class RowState { GoButton, NoOpen, Over, Unchanged };
    struct RowLook {
        RowState state = RowState::Unchanged;
        Engine::Color timeColor;
        bool setRedDot = false;
        // The row's red dot stays hidden, whatever ShowRedDot says.
        bool hideRedDot = false;
    };

    static constexpr std::int64_t kMaxDuration = INT64_MAX;
    static constexpr Engine::Color NormalColor{1, 0.85490197f, 0.62352943f, 1};
    // Light enough to read on the rows' dark faces.
    static constexpr Engine::Color RedColor{1, 0.5019608f, 0.5019608f, 1};
    static constexpr Engine::Color GreenColor{0.32941177f, 0.90588236f, 0.3019608f, 1};

    static DailyActInfo DealWithTime(DailyActInfo actinfo);
    // The state rules of a row at the server's hour and minute.
    static RowLook LookOf(const DailyActInfo& info);
    // The entry rule of the contest, exorcism, trials and treasure: fly to the NPC with 181 s or
    // more left of an open run; the language id of the refusal otherwise (0: flew).
    static std::int32_t EntryCheck(const DailyActivityDataBase& data, std::int32_t npcFunction,
                                   std::int32_t closedText);
    static void ButtonOnClick(DailyActivityDataBase* data);
    static void MonsterSiegeButtonOnClick(DailyActivityDataBase* data);
    static void DoubleCarriage();
    static void CanFly(const DailyInfoData& goal);
    static void ClickDailyAct(const DailyInfoData& data);
    static void GuildBtnCallBack();

    void InitSetTimePlayList();
    // The activities were rebuilt and some ended: the rows take the current ones.
    void OnActivitiesReplaced();
    void InitDailyPlayList();
    DailyActInfo BuildDailyPlayInfo(const DailyInfoData& data);
    void CreatePlayActivity();
    void UpdateRightActivityInfo(LobbyItemCell* cell);

    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::UI::Grid> m_itemGrid;
    Engine::Ref<Engine::UI::ScrollView> m_view;
    Engine::Ref<Engine::SceneObject> btnClose;
    Engine::Ref<Engine::SceneObject> m_prefab;
    std::shared_ptr<DailyActivityDataBase> m_data;
    Engine::Ref<Engine::SceneObject> m_PreSelect;
    Engine::Ref<LobbyItemCell> m_firstCell;
    Engine::Ref<Engine::UI::Label> activityName;
    Engine::Ref<Engine::UI::Label> tiaojian;
    Engine::Ref<Engine::UI::Label> activityTime;
    Engine::Ref<Engine::UI::Label> activityDes;
    std::vector<Engine::Ref<Prop>> m_prop;
    std::vector<DailyActInfo> PlayActInfoList;
    std::vector<Engine::Ref<Engine::SceneObject>> PlayActInfoObjList;
    std::int32_t m_day = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void BuildSetTimePlayList();
    static const Engine::ClassInfo<LobbyActivity> s_class;
};

// One row of the hall; its press selects it.
class LobbyItemCell : public Engine::Behaviour {
public:
    void OnClick();

    std::shared_ptr<ActivityDataBase> m_data;
    Engine::Ref<Engine::SceneObject> m_select;

private:
    static const Engine::ClassInfo<LobbyItemCell> s_class;
};
