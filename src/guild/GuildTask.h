/*
 * Declares the component behind the guild-task tab: references to its widgets, the rows of its
 * list and the task currently chosen. Tasks come in as shared pointers and the list as a vector of
 * ids, while m_SelectTask and mSelectobj carry the choice from one call to the next. The engine
 * enters through OnCreate and OnDestroy.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI
class Task;
class TaskAward;
class TaskRewardItem;

// The guild-task tab: the guild's tasks on the left, the chosen one on the right with its actions,
// and above the list the members who have finished guild tasks against three thresholds.
class GuildTask : public Engine::Behaviour {
public:
    static constexpr int kClickFrames = 35;

    Engine::Ref<Engine::UI::ScrollView> mTaskScrollview;
    Engine::Ref<Engine::UI::Grid> mTaskGrid;
    Engine::Ref<Engine::SceneObject> mTaskLab;
    Engine::Ref<Engine::UI::Label> m_description, misFinish, mRewardLab;
    Engine::Ref<Engine::SceneObject> m_gotoBtn, m_FinishBtn, m_FinishBg, m_NoOpenBg;
    Engine::Ref<Engine::UI::Label> minGot, mrewardLabel;
    // Two reward cells, so a loop over parsed awards has to stop at this array's size.
    std::array<Engine::Ref<TaskRewardItem>, 2> mItem;
    Engine::Ref<Engine::UI::Sprite> msliderJoinPerson;
    Engine::Ref<Engine::UI::Label> mlabelJoinPerson;
    std::array<Engine::Ref<Engine::UI::Label>, 3> mlabelSetPerson, mlabelSetPersent;
    Engine::Ref<Engine::SceneObject> mselectBGnormal, mselectBG1, mselectBG2, mselectBG3;
    // Held by pointer, so it is null until a map is made and must be tested or filled before use.
    // The keys are 32-bit ids and the values references to scene objects.
    std::unique_ptr<OrderedMap<std::int32_t, Engine::Ref<Engine::SceneObject>>> m_TaskDicObjects;
    // Shared, so the chosen task stays alive here even if its other holders drop it.
    std::shared_ptr<Task> m_SelectTask;
    Engine::Ref<Engine::SceneObject> mSelectobj;
    std::string m_dontShowName = "GuildTaskRMBFinish";
    std::int64_t LastClickFrame = 0;

    void OnShow();
    void show();
    // Another name for UpdateGuildTaskNum, so a change there reaches callers of both.
    void UpdateGuildTask() { UpdateGuildTaskNum(); }
    void AcceptTaskRefreshTask(const std::shared_ptr<Task>& task);
    void TaskFinishRefresh();
    void RefreshLeftList(const std::vector<std::int32_t>& ids);
    void Refresh(const std::shared_ptr<Task>& task);
    void SetUI(Engine::SceneObject* row, const std::shared_ptr<Task>& task);
    void ChangeSelectObj(Engine::SceneObject* row);
    void UpdateGuildTaskNum();
    void ViewReward(std::int32_t idx);
    void AutoRouteOnClick();
    void GuildTaskFinish();
    void RMBFinish(const std::string& ingot);
    void FinishTask(const std::string& ingot);
    void ToggleAction(bool state);
    // A reward cell: "id,count,_" entries joined by ";"; a cell without ";" gives none.
    static std::vector<TaskAward> ParseReward(const std::string& cell);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void FillRow(Engine::SceneObject* row, const std::shared_ptr<Task>& task, bool withName);
    void ShowRewards(const std::string& cell);
    std::string m_price;
    static const Engine::ClassInfo<GuildTask> s_class;
};
