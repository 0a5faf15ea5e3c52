#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "helpers/DateTime.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}

class DailyInfoData;
class Prop;
class PropData;
namespace Engine::UI {
class Grid;
class ScrollView;
}  // namespace Engine::UI

// Play-type tabs of the activity list.
enum class eAllPlayActivityType : int {
    None = 0,
    SetTimePlay = 1,
    DailyPlay = 2,
    SingleCopyPlay = 3,
    StrengthPlay = 4,
    HonerPlay = 5,
};

// The daily activity hall: one row per daily goal with its progress, liveness, rewards, time
// windows, a go button and a red dot while the goal can be done now.
class AllPlayActivity : public Engine::Behaviour {
public:
    // Set by the window's command; reset by the close button.
    inline static std::int32_t activitySelection = 0;

    // Declared for rows of timed plays; the hall builds none.
    struct TimingPlayInfo {
        DateTime StartTime1;
        DateTime StartTime2;
        DateTime EndTime1;
        DateTime EndTime2;
        std::int64_t TempTime = 0;
        bool IsTimeOut = false;
    };
    // One row.
    struct PlayActInfo {
        std::int32_t Id = 0;
        std::string IconName;
        std::int32_t Name = 0;
        std::string Progress;
        std::string Activity;
        std::string Time;
        std::function<void()> ClickEvent;
        std::optional<TimingPlayInfo> mTimingPlayInfo;
        // 0 marks a row without go button.
        std::int32_t Type = -1;
        bool Finish = false;
        bool ShowRedDot = false;
        std::vector<std::int32_t> idList;
        std::int32_t NeedLv = 0;
        std::int32_t NeedZsLv = 0;
    };
    // A play-type button record, read by the hall button's red-dot reminder.
    struct PlayAct {
        std::int32_t id = 0;
        Engine::Ref<Engine::SceneObject> Btn;
        std::int32_t Name = 0;
        std::function<void()> ClickEvent;
        eAllPlayActivityType mType = eAllPlayActivityType::None;
    };

    // The goal lists, in the hall's order.
    static const std::vector<std::int32_t>& DailyList();
    static const std::vector<std::int32_t>& WorshipList();
    // The row of a goal; none for a goal switched off.
    static std::optional<PlayActInfo> BuildRow(const DailyInfoData& goal);
    // "done/total" in condition units.
    static std::string ProgressText(const DailyInfoData& goal);
    // The icon of a goal without its own, by its name id; empty for any other.
    static std::string DefaultIcon(std::int32_t nameId);
    // The goal's click: by its open type, route, transfer or open its window.
    static void ClickGoal(std::int32_t goalId);
    // Flies to the goal's map position (12039) and, unless told not to, clicks its NPC after the
    // delay; false when a check stopped it. `close` closes the window it came from.
    static bool Transfer(const DailyInfoData& goal, const std::function<void()>& close, bool clickNpc);
    // Seconds before the NPC click: 1 on the goal's own map, else 3.
    static float TransferDelay(std::int32_t goalMap);
    // Opens the goal's window with its command; logs a name that opens none.
    static void OpenGoalWindow(const DailyInfoData& goal);
    static void GuildBtnCallBack();

    void Show();
    // The progress refresh and the time rule over every row.
    void Refresh();

    Engine::Ref<Engine::SceneObject> btnClose;
    Engine::Ref<Engine::UI::ScrollView> dailyActivityScrollview;
    Engine::Ref<Engine::UI::Grid> gridDailyActivity;
    Engine::Ref<Engine::SceneObject> m_uistrongEntrance;
    std::vector<Engine::Ref<Engine::SceneObject>> PlayActInfoObjList;
    std::vector<Engine::Ref<Engine::SceneObject>> DoneActList;
    std::vector<Engine::Ref<Prop>> m_prop;
    Engine::Ref<Prop> m_tempProp;
    std::vector<std::int32_t> rewardIdList;
    std::vector<PlayAct> PlayActList;
    bool isFirst = true;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The parts of a row object that the refresh sets.
    struct RowParts {
        Engine::Ref<Engine::SceneObject> row, progress, activity, go, goDot, done, time;
    };
    static RowParts PartsOf(Engine::SceneObject* obj);
    void FirstDisplay();
    void CreateRows();
    void FillRow(std::size_t i, PlayActInfo& row, Engine::SceneObject* obj);
    static void TimeRule(const PlayActInfo& row, const RowParts& parts, bool open);
    static void Marks(const PlayActInfo& row, const RowParts& parts);
    bool m_built = false;
    // Kept between the once-a-second refreshes, so that a tick allocates nothing and finds each
    // row's parts once.
    std::vector<RowParts> m_parts;
    std::vector<char> m_open;
    std::unordered_map<std::int32_t, std::vector<std::size_t>> m_rowsOf;
    static const Engine::ClassInfo<AllPlayActivity> s_class;
};
