/*
 * Repeats medal level-ups from one button: a click starts a timer, and each tick checks the costs
 * and the player before it sends a request. DelayReq takes its checks in a fixed order and stops
 * at the first that fails. A run ends through the RemoveMedalOneKeyLvUpOn event, which OnStart
 * ties to ResetBtnsState, so label, flags and timer are put back in one place. The waiting flag is
 * static and shared by the pages of this type, while the timer handle belongs to one page.
 */
#include "growth/medal/UIMedal.h"

#include <algorithm>

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/eConstDefine.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "core/DebugHelper.h"
#include "core/TimeTaskManager.h"
#include "growth/talent/UIStrong.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/model/Item.h"
#include "items/store/ItemManager.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleRenderQueue.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/player/PlayerData.h"

// The strings are the keys the fields are registered under, so renaming a member leaves its key as
// it was. The button and its label are not registered, since OnCreate finds them by path.
const Engine::ClassInfo<UIMedal> UIMedal::s_class =
    Engine::ClassInfo<UIMedal>("UIMedal")
        .Field("MainMedal", &UIMedal::MainMedal)
        .Field("MainMedalLevel", &UIMedal::MainMedalLevel)
        .Field("NeedLevel", &UIMedal::NeedLevel)
        .Field("NeedMaterialNum", &UIMedal::NeedMaterialNum)
        .Field("Fighting", &UIMedal::Fighting)
        .Field("Attributes", &UIMedal::Attributes)
        .Field("order", &UIMedal::order)
        .Field("Name", &UIMedal::Name)
        .Field("NextName", &UIMedal::NextName)
        .Field("NextMainMedal", &UIMedal::NextMainMedal)
        .Field("NextMainMedalLevel", &UIMedal::NextMainMedalLevel)
        .Field("NextFighting", &UIMedal::NextFighting)
        .Field("NextAttributes", &UIMedal::NextAttributes)
        .Field("HaveCoin", &UIMedal::HaveCoin)
        .Field("HaveHonor", &UIMedal::HaveHonor)
        .Field("HaveRanXue", &UIMedal::HaveRanXue)
        .Field("Rule", &UIMedal::Rule);

using UICommon::UICommonMethod;

namespace {

using HintWindow::CloseHint;

}  // namespace

void UIMedal::OnCreate() {
    // Divided as floats, so a constant of 250 gives 0.25; an integer division would give 0 and
    // drop to the fallback period in OnekeyCallback.
    intensifyInterval =
        static_cast<float>(GameHelpers::GetConstInt(eConstDefine::MedalOneKeyLvUpCD)) / 1000.0f;
    OneKeyText = GameHelpers::Language(300003001);
    CancelText = GameHelpers::Language(300003002);
    if (Engine::Transform* button = transform()->Find("LvUpBtn")) {
        m_LvUpBtn = button->sceneObject();
        if (Engine::Transform* label = button->Find("Label"))
            m_LvUpBtnLabel = label->sceneObject()->GetComponent<Engine::UI::Label>();
    }
    UICommonMethod::SetUiEventListenerClick(m_LvUpBtn.Get(),
                                            [this](Engine::SceneObject* go) { OnekeyCallback(go); });
}

// Registers what OnDestroy takes down again; m_listening is set so that a page destroyed before
// its start removes nothing. Until this has run, the event sent by EndRun does not reach this
// page.
void UIMedal::OnStart() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::MedalReader, this, &UIMedal::Ref);
    ui.AddEvent(UIEventEnum::MedalLvUpRef, this, &UIMedal::ShowMedalPanel);
    ui.AddEvent(UIEventEnum::RemoveMedalOneKeyLvUpOn, this, &UIMedal::ResetBtnsState);
    m_listening = true;
    UICommonMethod::SetLabel(Rule.Get(), GameHelpers::Language(RuleLanguageId));
}

// A page shown again starts idle, even if it was hidden in the middle of a run.
void UIMedal::OnEnable() {
    ResetBtnsState();
}

void UIMedal::OnDestroy() {
    if (m_listening) {
        UIEventManager& ui = UIEM::instance();
        ui.RemoveEvent(UIEventEnum::MedalReader, this, &UIMedal::Ref);
        ui.RemoveEvent(UIEventEnum::MedalLvUpRef, this, &UIMedal::ShowMedalPanel);
        ui.RemoveEvent(UIEventEnum::RemoveMedalOneKeyLvUpOn, this, &UIMedal::ResetBtnsState);
    }
    // Ends a run still in progress, so that its task does not stay with the timer manager after
    // the page.
    if (m_TaskDelayReq) {
        TimeTaskManager::instance().RemoveTask(m_TaskDelayReq);
        m_TaskDelayReq.reset();
    }
}

// Works as a toggle: a click while a run is on ends it and sends nothing.
void UIMedal::OnekeyCallback(Engine::SceneObject*) {
    if (isOnekeyOn) {
        EndRun();
        return;
    }
    UICommonMethod::SetLabel(m_LvUpBtnLabel.Get(), CancelText);
    isOnekeyOn = true;
    isStop = false;
    // A period of 0 is refused by the timers; a missing row must not leave the button dead.
    const float period = intensifyInterval > 0 ? intensifyInterval : 0.5f;
    // The task holds a Ref and looks the page up at each tick, so a tick that finds no page does
    // nothing.
    Engine::Ref<UIMedal> self(this);
    m_TaskDelayReq = TimeTaskManager::instance().AddTask(
        [self](const std::any& o) {
            if (UIMedal* page = self.Get())
                page->DelayReq(o);
        },
        0, period, {});
}

// Goes through the event instead of calling ResetBtnsState, so each listener to it resets, not
// just this page.
void UIMedal::EndRun() {
    UIEM::instance().OnEvent(UIEventEnum::RemoveMedalOneKeyLvUpOn);
}

// One tick of the run, sending at most one request. A failed check ends the run, while a reply
// still awaited merely skips the tick and leaves the timer going.
void UIMedal::DelayReq(const std::any&) {
    if (!currentItem) {
        EndRun();
        return;
    }
    // Looked up afresh at each tick, so a medal that has moved to another row is judged by that
    // row's costs.
    CurDef = MedalDefManagerInstance::instance().GetDataByID(currentItem->ItemID());
    if (!CurDef) {
        EndRun();
        return;
    }
    // A next id of 0 marks the end of the chain: there is nothing to level up to, so the button is
    // hidden as well.
    if (CurDef->m_next_id == 0) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70067));
        EndRun();
        UICommonMethod::SetActive(m_LvUpBtn.Get(), false, false);
        return;
    }
    // A cell of "1200,5" gives id 1200 and count 5. Without a comma both stay 0, and a cost of 0
    // is met by a count of 0 or more.
    std::int32_t costId = 0;
    std::int32_t costCount = 0;
    const std::string& cost = CurDef->m_cost_item;
    if (const auto comma = cost.find(','); comma != std::string::npos) {
        TableHelper::TryParseInt32(std::string_view(cost).substr(0, comma), costId);
        TableHelper::TryParseInt32(std::string_view(cost).substr(comma + 1), costCount);
    }
    const std::int32_t have = UIHelper::GetItemNumber(costId);
    if (have < costCount) {
        // Ended before the purchase opens, so that later ticks do not open it again. With 3 held
        // and 5 needed, QuickToBuy is given 5 and 3.
        EndRun();
        const ItemDef* item = ItemDefManagerInstance::instance().GetDataByID(costId);
        UIHelper::QuickToBuy(costId,
                             Format(GameHelpers::Language(320364), item ? item->m_name : std::string()),
                             costCount, have);
        return;
    }
    const PlayerData& player = GameHelpers::playerData();
    if (player.m_info.m_honor < CurDef->m_cost_honor) {
        EndRun();
        UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        if (hint)
            hint->SetHint(
                HintType::Both | HintType::Text,
                Format(GameHelpers::Language(320364), GameHelpers::Language(80000012)),
                GameHelpers::Language(70002), [] { CloseHint(); }, GameHelpers::Language(901091),
                [] {
                    UIManager::instance().CloseAllUI();
                    CloseHint();
                    // These indices are static and are written before OpenUI, so they are in place
                    // while the window is being opened.
                    UIStrong::m_startIndex = 2;
                    UIStrong::m_rowIndex = 7;
                    UIManager::instance().OpenUI<UIStrong>();
                });
        return;
    }
    if (player.m_bindCoin < CurDef->m_cost_coin) {
        EndRun();
        UIHelper::QuickToBuy(GameHelpers::GetConstInt(eConstDefine::CoinSupplement),
                             Format(GameHelpers::Language(320364), GameHelpers::Language(80000001)),
                             CurDef->m_cost_coin, player.m_bindCoin);
        return;
    }
    // Checked after the costs, so a player short of both hears of the cost first. Reaching the
    // level exactly is enough: 50 against 50 passes.
    if (GameHelpers::level() >= CurDef->m_level) {
        // A slow answer must not let the next tick send again.
        if (s_waitingReply)
            return;
        ProtoNetWorkMessage::c2gs_medal_level_up request;
        // The request carries ID(), not the ItemID() that picks the table row above.
        request.set_item_id(currentItem->ID());
        request.set_pos(pos);
        // Raised before Send, so the flag is already up whatever the sending sets off.
        // ResetBtnsState lowers it, which lets a new run send again.
        s_waitingReply = true;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_medal_level_up);
        return;
    }
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70062));
    EndRun();
}

// Can be called with no run in progress: the timer is removed only while a handle is held, and
// clearing the handle makes a second call skip that step.
void UIMedal::ResetBtnsState() {
    isStop = true;
    isOnekeyOn = false;
    s_waitingReply = false;
    UICommonMethod::SetLabel(m_LvUpBtnLabel.Get(), OneKeyText);
    if (m_TaskDelayReq) {
        TimeTaskManager::instance().RemoveTask(m_TaskDelayReq);
        m_TaskDelayReq.reset();
    }
}

void UIMedal::SetNeedLabel() {
    const PlayerData& player = GameHelpers::playerData();
    UICommonMethod::SetLabel(HaveCoin.Get(), std::to_string(player.m_bindCoin));
    UICommonMethod::SetLabel(HaveHonor.Get(), std::to_string(player.m_info.m_honor));
    UICommonMethod::SetLabel(HaveRanXue.Get(), std::to_string(player.m_items.GetPackageIDItemNum(bloodID)));
}

// Empties the pictures and single labels but switches the attribute labels off, so code that fills
// those must also set them active again.
void UIMedal::Recaver() {
    UICommonMethod::SetSprite(MainMedal.Get(), std::string());
    UICommonMethod::SetSprite(NextMainMedal.Get(), std::string());
    for (auto* label :
         {Fighting.Get(), NextFighting.Get(), NeedLevel.Get(), order.Get(), NextMainMedalLevel.Get()})
        UICommonMethod::SetLabel(label, std::string());
    for (const auto& label : NeedMaterialNum)
        UICommonMethod::SetLabel(label.Get(), std::string());
    for (const auto& label : Attributes)
        UICommonMethod::SetActive(label.Get(), false);
    for (const auto& label : NextAttributes)
        UICommonMethod::SetActive(label.Get(), false);
}

void UIMedal::ShowMedalPanel() {
    DebugHelper::LogError(DebugTypeEnum::OtherLog, "勋章啊改了啊ShowMedalPanel");
}

void UIMedal::SetData() {
    DebugHelper::LogError(DebugTypeEnum::OtherLog, "勋章啊改了啊SetData");
}

void UIMedal::SetNextData(int) {
    DebugHelper::LogError(DebugTypeEnum::OtherLog, "勋章啊改了啊SetNextData");
}

// Plays an effect under this page and keeps refs to its object and render queue. When Play gives
// nothing, both refs keep their former values.
void UIMedal::Ref() {
    auto* effect = EffectManager::instance().Play<ParticleSystemBase>("ui_jinjiechenggong", 1);
    if (!effect)
        return;
    Engine::SceneObject* obj = effect->sceneObject();
    obj->transform()->SetParent(transform(), false);
    doudou = obj;
    ParticleRenderQueue* q = obj->GetComponent<ParticleRenderQueue>();
    // A queue component already on the object is reused, so this method never adds a second one.
    if (!q)
        q = obj->AddComponent<ParticleRenderQueue>();
    queue = q;
    effect->AutoRemoveActive();
}
