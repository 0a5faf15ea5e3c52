#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "activity/operate/OpenServerLeftBtn.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Grid;
class ScrollView;
}  // namespace Engine::UI

class ActivityDataBase;
class ExchangeActivityPanel;
class OpenServerActivity;
class RewardUsualActivityPanel;
class SpecialBundles;

enum class OpenServerActivity_Type : std::int32_t {
    OpenServerActivity_Type_Zero = 0,
    Server_Competition = 1,
    Special_Bundles = 2,
    People_Boss = 3,
};

// The open-server activity window's content: the left list of what is open now and the page of
// the selected entry.
class OpenServerActivityPanel : public Engine::Behaviour {
public:
    // What a left entry opens.
    enum class Click { SpecialBundles, PeopleBoss, Rank, LianChong, LianXiao, Discount };

    class OpenServerLeftBtn : public OpenServerLeftBtnBase {
    public:
        // For a ranking-tab entry the activity's id.
        std::int32_t m_activityType = 0;
        Click m_click = Click::SpecialBundles;
        ActivityDataBase* m_activityDataBase = nullptr;

    protected:
        void RegisterByName() override;
    };

    // The entries open now, in display order, and the kind of the first (btnIndex rules: special
    // bundles always set it to 1, the others only while it is 0).
    static std::vector<OpenServerLeftBtn> BuildEntries(std::int32_t& btnIndex);
    // Whether a ranking-tab activity id gets an entry, by the feature switches.
    static bool ListsRankingId(std::int32_t id);

    void Show();
    void RealShow();
    void SetSelect(Engine::SceneObject* btn, OpenServerActivity* act, OpenServerActivity_Type type);
    void SetSelectBtn(Engine::SceneObject* btn);
    void OnClickEntry(Engine::SceneObject* btn, const OpenServerLeftBtn& entry);
    void OnClickRankBtn(Engine::SceneObject* btn);
    void ShowPlainPage(Engine::SceneObject* btn, const char* path);
    void AllLeftBtnActivityReminder();
    void ActivityStateChange(std::int32_t activityId);
    void CloseWindow();

    Engine::Ref<Engine::SceneObject> m_ObjCloseBtn;
    Engine::Ref<Engine::UI::ScrollView> m_ScrollView;
    Engine::Ref<Engine::UI::Grid> m_Grid;
    Engine::Ref<Engine::SceneObject> m_ObjLeftBtn;
    std::vector<Engine::Ref<Engine::SceneObject>> m_ObjLeftBtns;
    std::map<std::string, ActivityDataBase*> dataBaseDic;
    Engine::Ref<Engine::SceneObject> m_selectBtn;
    OpenServerActivity_Type m_ActivityType = OpenServerActivity_Type::OpenServerActivity_Type_Zero;
    Engine::Ref<OpenServerActivity> m_selectActivity;
    Engine::Ref<Engine::SceneObject> RightContent;
    Engine::Ref<SpecialBundles> msb;
    // The people-boss page.
    Engine::Ref<OpenServerActivity> mPeopleBossWnd;
    Engine::Ref<RewardUsualActivityPanel> rewardPanel;
    Engine::Ref<ExchangeActivityPanel> exchangePanel;
    std::int32_t btnIndex = 0;
    std::vector<OpenServerLeftBtn> m_LeftBtns;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine LeftListRoutine();
    void InitialSelection();
    void HideRightPages();
    Engine::SceneObject* Page(const char* path) const;

    Engine::RoutineHandle m_listRoutine;
    static const Engine::ClassInfo<OpenServerActivityPanel> s_class;
};
