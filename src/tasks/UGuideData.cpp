#include "tasks/UGuideData.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "config/TableHelper.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "core/TrackEventManager.h"
#include "items/ItemHooks.h"
#include "items/store/ItemManager.h"
#include "login/EnterGameSteps.h"
#include "login/StoreReviewMgr.h"
#include "net/MapServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_20xxx.pb.h"
#include "tasks/TaskAutoProcess.h"
#include "tasks/guide/UIGuide.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "world/auto/AutoHooks.h"
#include "world/auto/AutoRealize.h"
#include "world/auto/ClickCheck.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerHooks.h"
#include "world/scene/SceneHooks.h"
#include "world/scene/SceneServices.h"
#include "world/units/UnitHooks.h"

namespace {

void SendRecord(const std::string& record) {
    ProtoNetWorkMessage::c2gs_new_handler_guide msg;
    msg.set_guide(record);
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_new_handler_guide);
}

void GuideCamera(bool on) {
    if (UIRootInstrance::HasInstance())
        UIRootInstrance::instance()->CheakGuideCamera(on);
}

}  // namespace

UGuideData::UGuideData() {
    if (StoreReviewMgr::IsInReview)
        return;
    // The first row of each guide; a set of the ones seen keeps this linear in the rows (it runs
    // at every start, behind the splash).
    std::unordered_set<int> seen;
    for (const auto& [key, row] : GuideDefManagerInstance::instance().data())
        if (seen.insert(row.m_index).second)
            GuideGroupDic.emplace_back(row.m_index, GuideGroup(&row));
}

const GuideGroup* UGuideData::Step(int index) const {
    for (const auto& [key, step] : GuideGroupDic)
        if (key == index)
            return &step;
    return nullptr;
}

bool UGuideData::HavThisGuide(int index) const {
    return std::none_of(OverGuideDic.begin(), OverGuideDic.end(),
                        [index](const std::pair<int, int>& done) { return done.first == index; });
}

bool UGuideData::HavThisGuide(eGuideTriggerType type, int task) const {
    int index = 0;
    for (const auto& [key, step] : GuideGroupDic)
        if (step.TriggerType == type && step.Trigger == task)
            index = step.Index;
    return HavThisGuide(index);
}

const GuideGroup* UGuideData::FirstOf(eGuideTriggerType type, int task) const {
    for (const auto& [key, step] : GuideGroupDic)
        if (step.TriggerType == type && step.Trigger == task)
            return &step;
    return nullptr;
}

void UGuideData::SetCurrent(const GuideGroup& step) {
    CurrentGuideGroup = step;
    HasCurrent = true;
    CurrentIndex = step.Index;
}

void UGuideData::ShowOverlay() {
    ClickCheck::IsGuideOpen = true;
    UIManager::instance().OpenUI<UIGuide>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    ClickCheck::SetCheck(false);
    GuideCamera(true);
    IsGuideIng = true;
}

void UGuideData::CloseOverlay() {
    ClickCheck::IsGuideOpen = false;
    UIManager::instance().CloseUI<UIGuide>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    ClickCheck::SetCheck(true);
}

void UGuideData::StopPlayer() {
    TaskAutoProcess::instance().Stop();
    AutoRealize::instance().StopFindWay();
    if (MainCharacter* own = MainCharacter::instance())
        if (MainCharacterController* role = own->m_control.Get())
            role->Stop();
}

void UGuideData::TriggerGuide() {
    if (StoreReviewMgr::IsInReview)
        return;
    if (CurrentIndex != kFirstStep && (!HasCurrent || CurrentGuideGroup.Next == 0)) {
        OverGuide();
        return;
    }
    if (HasCurrent)
        CurrentIndex = CurrentGuideGroup.Next;
    if (!HavThisGuide(CurrentIndex))
        return;
    const GuideGroup* step = Step(CurrentIndex);
    if (!step) {
        // A chain that names a missing step ends there; without a current step there is no index to
        // go back to, so the missing one is recorded as the end.
        if (HasCurrent)
            CurrentIndex = CurrentGuideGroup.Index;
        OverGuide();
        return;
    }
    SetCurrent(*step);
    ShowOverlay();
    if (CurrentIndex != kNoStopStep)
        StopPlayer();
}

void UGuideData::TriggerGuide(eGuideTriggerType tType, int task) {
    if (StoreReviewMgr::IsInReview)
        return;
    if (!HavThisGuide(tType, task))
        return;
    const GuideGroup* step = FirstOf(tType, task);
    if (!step)
        return;
    SetCurrent(*step);
    if (CurrentGuideGroup.StartType == 1)
        UIManager::instance().ResetMainUI(true);
    ShowOverlay();
    StopPlayer();
}

void UGuideData::TriggerGuideByLevel(eGuideTriggerType tType, int level) {
    if (StoreReviewMgr::IsInReview)
        return;
    const GuideGroup* found = nullptr;
    for (const auto& [key, step] : GuideGroupDic)
        if (step.TriggerType == tType && step.Trigger <= level) {
            found = &step;
            break;
        }
    if (!found || !HavThisGuide(found->Index))
        return;
    AutoRealize& autoPlay = AutoRealize::instance();
    if (autoPlay.AutoFightState())
        autoPlay.BeginAutoFight(false, 15);
    IsGuideIng = true;
    StopPlayer();
    SetCurrent(*found);
    if (CurrentGuideGroup.StartType == 1)
        UIManager::instance().ResetMainUI(true);
    ShowOverlay();
}

void UGuideData::TriggerFluGuide() {
    if (StoreReviewMgr::IsInReview)
        return;
    if (FlyGuideNum > 0 ||
        GameGlobalData::instance().playerData().m_items.GetPackageIDItemNum(FlyItemID) <= 0)
        return;
    const GuideGroup* step = Step(FlyGuideIndex);
    if (!step)
        return;
    SetCurrent(*step);
    ShowOverlay();
    IsFlyGuideTager = true;
    StopPlayer();
    FlyGuideNum += 1;
}

std::string UGuideData::BuildRecord() const {
    std::string record;
    for (const auto& [index, value] : OverGuideDic)
        record += "_" + std::to_string(index);
    return record + FlyGuide + std::to_string(FlyGuideNum);
}

void UGuideData::OverGuide() {
    CloseOverlay();
    if (CurrentIndex < 0)
        OverGuideDic.clear();
    else if (HavThisGuide(CurrentIndex))
        OverGuideDic.emplace_back(CurrentIndex, CurrentIndex);
    OverGroup = BuildRecord();
    GuideCamera(false);
    IsGuideIng = false;
    IsFlyGuideTager = false;
    // The first step alone waits for the next report, or for the one at logout.
    if (CurrentIndex == kFirstStep && OverGuideDic.size() == 1)
        return;
    if (!OverGroup.empty()) {
        SendRecord(OverGroup);
        OverGroup.clear();
    }
    TrackEM::instance().OnEvent(TrackEventEnum::EndGuide);
}

void UGuideData::HideGuide() {
    CloseOverlay();
    GuideCamera(false);
    IsGuideIng = false;
    needShowGuideAgain = true;
}

void UGuideData::ShowGuideAgain() {
    if (StoreReviewMgr::IsInReview)
        return;
    needShowGuideAgain = false;
    ShowOverlay();
}

void UGuideData::InitOverGuide(const std::string& str) {
    OverGroup = str;
    OverGuideDic.clear();
    const std::string_view record(str);
    const std::size_t at = record.find('@');
    const std::string_view steps = record.substr(0, at);
    std::size_t from = 0;
    while (from <= steps.size()) {
        const std::size_t cut = std::min(steps.find('_', from), steps.size());
        std::int32_t index = 0;
        if (TableHelper::TryParseInt32(steps.substr(from, cut - from), index) && HavThisGuide(index))
            OverGuideDic.emplace_back(index, index);
        from = cut + 1;
    }
    if (at != std::string_view::npos) {
        const std::string_view count = record.substr(at + 1, record.find('@', at + 1) - at - 1);
        std::int32_t runs = 0;
        FlyGuideNum = TableHelper::TryParseInt32(count, runs) ? runs : 0;
    }
}

void UGuideData::SendMessage() {
    if (OverGroup.empty())
        return;
    SendRecord(OverGroup);
    OverGuideDic.clear();
    OverGroup.clear();
}

void UGuideData::TriggerGuideTest(int guideid) {
    const GuideGroup* step = Step(guideid);
    if (!step)
        return;
    SetCurrent(*step);
    ShowOverlay();
    TaskAutoProcess::instance().Stop();
    AutoRealize::instance().StopFindWay();
}

ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("UGuideData.PayRebate",
                                             [] { UGuideData::instance().PayRebate(0, 0); });
}

ORRIN_REGISTER {
    ItemHooks::GuideRunning().Set(
        [] { return UGuideData::HasInstance() && UGuideData::instance().IsGuideIng; });
}

ORRIN_REGISTER {
    Scene::SceneServices::Installers().Add([](Scene::SceneServices& s) {
        s.tasks.isFlyGuideTager = [] { return UGuideData::instance().IsFlyGuideTager; };
        s.tasks.overGuide = [] { UGuideData::instance().OverGuide(); };
        s.tasks.startFirstGuide = [] {
            UGuideData& guide = UGuideData::instance();
            if (!guide.OverGuideDic.empty())
                return;
            guide.CurrentIndex = UGuideData::kFirstStep;
            guide.HasCurrent = false;
            guide.TriggerGuide();
        };
    });
    SceneHooks::LoadingEndsGuide().Set([] {
        UGuideData& guide = UGuideData::instance();
        if (guide.IsGuideIng)
            guide.OverGuide();
    });
    AutoHooks::TriggerFlyGuide().Set([] { UGuideData::instance().TriggerFluGuide(); });
    PlayerHooks::Guiding().Set([] { return UGuideData::HasInstance() && UGuideData::instance().IsGuideIng; });
}

ORRIN_REGISTER {
    UnitHooks::OwnLevelReached().Set([](std::int32_t level) {
        UGuideData::instance().TriggerGuideByLevel(eGuideTriggerType::ReachLevel, level);
    });
}
