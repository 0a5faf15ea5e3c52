#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/SoulsArtifacts.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class AniTrans;
class Prop;
class WuHunWindow;
class wuHunButton;
namespace Engine::UI {
class Grid;
class Label;
class Sprite;
class TweenAlpha;
}  // namespace Engine::UI

// One task row of the weapon-soul page.
class wuHunTaskItem : public Engine::Behaviour {
public:
    // Display states of a row.
    static constexpr int kInProgress = 0, kUpcoming = 1, kDone = 2;

    Engine::Ref<WuHunWindow> m_window;
    Engine::Color m_procressCol = Engine::Color::White(), m_doneCol = Engine::Color::White(),
                  m_noDoCol = Engine::Color::White(), m_indexColor = Engine::Color::White();
    std::string m_procressName = "sevenDay_dr_xz";
    std::string m_doneName = "wuhun_complete";
    std::string m_noDoName = "ui_common_circle_bk_02";
    std::vector<Engine::Ref<Prop>> m_awardList;
    Engine::Ref<Engine::UI::Label> m_target, m_index;
    Engine::Ref<Engine::UI::Sprite> m_sign;
    Engine::Ref<Engine::SceneObject> m_select;
    std::int32_t m_state = 0;
    // A row of the page's own list (its weight holds the display state); null when hidden.
    const WeaponSoulTaskDef* taskDef = nullptr;

    void SetData(const WeaponSoulTaskDef* row);
    void OnClickItemSelf();

protected:
    // The row's own click, so that every clone answers for itself.
    void OnCreate() override;

private:
    static const Engine::ClassInfo<wuHunTaskItem> s_class;
};

// The weapon-soul page of the handbook window: the three soul types on a carousel, the shown
// type's attributes and tasks, the selected task's detail, and the activate button. Everything
// is read from the weapon-soul manager; the tables stay untouched (the task list is a copy).
class WuHunWindow : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<wuHunButton>> m_butList;
    std::vector<Engine::Ref<Engine::UI::Label>> m_attrNameList, m_attrValList;
    Engine::Ref<Engine::UI::Grid> m_taskGrid;
    std::vector<WeaponSoulTaskDef> m_taskList;
    std::vector<Engine::Ref<wuHunTaskItem>> m_taskItemList;
    std::int32_t m_CurWuHunId = 0;
    Engine::Ref<Engine::UI::Label> m_cur_target, m_cur_index, m_cur_count, m_cur_task_title;
    Engine::Ref<Engine::UI::Sprite> m_cur_sign;
    Engine::Ref<Engine::SceneObject> m_GoBtn, m_done, m_activeObj;
    Engine::Ref<wuHunTaskItem> m_curTaskItem;
    Engine::Ref<Engine::SceneObject> m_preSelectObj;
    Engine::Ref<Engine::UI::Sprite> m_yu, m_yin;
    Engine::Ref<Engine::UI::TweenAlpha> m_yuTween, m_yinTween;
    Engine::Ref<Engine::UI::Sprite> m_title_sp, m_jihuo_sp;
    std::vector<Engine::Ref<AniTrans>> m_aniTrasList;
    Engine::Ref<Engine::SceneObject> m_RuleTips;
    std::int32_t m_nowShowWeaponId = 0;
    std::string attrs;
    std::vector<std::string> attrslis;
    std::vector<std::string> tarStr;
    std::int32_t m_maxCount = 1;
    std::int32_t m_curCount = 0;
    const WeaponSoulTaskDef* checkTask = nullptr;
    const WeaponSoulTaskDef* checkNextTask = nullptr;

    void FreshInfos(std::int32_t soulType);
    void RefreshTaskList(std::int32_t soulType);
    void FreshCurTaskInfo(wuHunTaskItem* item);
    void CheckCanActive(std::int32_t soulType);
    // Display state, then id; never "equal" (answers 1 then), as the list order always was.
    static int SortByWeightAndID(const WeaponSoulTaskDef& a, const WeaponSoulTaskDef& b);
    void OnClickGoBtn();
    void OnClickActive();
    void OpenTips();
    void CloseTips();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Routine ShowEffectLater();
    static const Engine::ClassInfo<WuHunWindow> s_class;
};
