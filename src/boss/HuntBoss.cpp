/*
 * Fills the hunt boss tab with the stage's boss cards, its reward, the time left and the state of
 * the claim. InitData redraws everything but the time from the message kept by HuntBossMgr, and
 * runs again on HuntBossGainResult, which the manager raises after editing that message. The time
 * label belongs to a separate timer task started in OnEnable. A claim only sends a request, so the
 * tab changes once the manager's data has. GoToBeat leads from a card to the world boss window.
 */
#include "boss/HuntBoss.h"

#include <algorithm>

#include "activity/operate/UIOpenServerActivity.h"
#include "boss/BossPages.h"
#include "boss/HuntBossMgr.h"
#include "boss/UIWorldBoss.h"
#include "boss/WorldBossManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/Bosses.h"
#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_322xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<HuntBossItem> HuntBossItem::s_class =
    Engine::ClassInfo<HuntBossItem>("HuntBossItem")
        .Field("m_tex", &HuntBossItem::m_tex)
        .Field("m_level", &HuntBossItem::m_level)
        .Field("m_bossName", &HuntBossItem::m_bossName)
        .Field("m_stateLbl", &HuntBossItem::m_stateLbl)
        .Field("m_bottomdi", &HuntBossItem::m_bottomdi)
        .Field("m_titledi", &HuntBossItem::m_titledi)
        .Field("m_kill", &HuntBossItem::m_kill)
        .Method("GoToBeat", &HuntBossItem::GoToBeat);

const Engine::ClassInfo<HuntBoss> HuntBoss::s_class =
    Engine::ClassInfo<HuntBoss>("HuntBoss")
        .Field("m_TimeLabel", &HuntBoss::m_TimeLabel)
        .Field("m_NextButton", &HuntBoss::m_NextButton)
        .Field("m_LastButton", &HuntBoss::m_LastButton)
        .Field("m_gainBtn", &HuntBoss::m_gainBtn)
        .Field("m_overObj", &HuntBoss::m_overObj)
        .Field("m_noObj", &HuntBoss::m_noObj)
        .Field("m_BossItems", &HuntBoss::m_BossItems)
        .Field("m_ListRewards", &HuntBoss::m_ListRewards)
        .Method("OnClickGainBtn", &HuntBoss::OnClickGainBtn)
        .Method("OnClickNextBtn", &HuntBoss::OnClickNextBtn)
        .Method("OnClickLastBtn", &HuntBoss::OnClickLastBtn);

namespace {

// Dividing by 255.0f brings each channel into the range 0 to 1, so 99 becomes about 0.39. With
// integer operands, 99 / 255 would be 0.
constexpr Engine::Color kNormal{99 / 255.0f, 231 / 255.0f, 77 / 255.0f, 1};
constexpr Engine::Color kKill{229 / 255.0f, 34 / 255.0f, 62 / 255.0f, 1};
constexpr int kHuntDays = 7;

using WidgetSet::Active;

}  // namespace

// --- a card ---

void HuntBossItem::SetItemInfo(const WorldBossDef& def) {
    // Only the address is kept, for GoToBeat to use later, so def must be a lasting row and not a
    // temporary.
    _currentDef = &def;
    BossPages::LoadCardTexture(m_tex.Get(), std::string(def.m_icon));
    if (m_bossName)
        m_bossName->set_text(GameHelpers::Language(def.m_name));
    const MonsterPropertyDef* monster = MonsterPropertyDefManagerInstance::instance().GetDataByID(def.m_id);
    // Without a monster row the level is the last two digits of the boss id: 3042 would read
    // "lv.42".
    if (m_level)
        m_level->set_text("lv." + std::to_string(monster ? monster->m_level : def.m_id % 100));
    const auto& info = HuntBossMgr::instance()._cur_boss_info;
    // A boss counts as killed when its group id is in the message's kill list. Before a message
    // has arrived, the card shows it alive.
    const bool killed = info && std::find(info->group_ids().begin(), info->group_ids().end(),
                                          def.m_groupid) != info->group_ids().end();
    SetState(killed);
}

// Each widget is set for both states, so a card reused for another boss keeps nothing of its
// earlier look.
void HuntBossItem::SetState(bool isDeath) {
    if (m_kill)
        m_kill->set_active(isDeath);
    if (m_stateLbl) {
        m_stateLbl->set_text(GameHelpers::Language(isDeath ? 900251 : 1013259));
        m_stateLbl->set_color(isDeath ? kKill : kNormal);
    }
    if (m_bottomdi)
        m_bottomdi->set_spriteName(isDeath ? "ui_common_attr_bk_08_death" : "ui_common_attr_bk_08");
    if (m_titledi)
        m_titledi->set_spriteName(isDeath ? "ui_common_title_02_death" : "ui_common_title_02");
}

void HuntBossItem::GoToBeat() {
    UIManager& windows = UIManager::instance();
    windows.CloseUI<UIOpenServerActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    UIWorldBoss* hub =
        windows.OpenUI<UIWorldBoss>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
    // The boss id is stored before the command is given, so it is in place when the hub switches
    // tab. A card that was never filled leaves the stored id alone.
    if (_currentDef)
        WorldBossManager::instance().m_searchBossId = _currentDef->m_id;
    if (hub)
        hub->SetCommand("7");
}

// --- the tab ---

void HuntBoss::OnEnable() {
    // The tab can be enabled many times, and the flag keeps InitData from being subscribed twice.
    // Enabling does not fill the tab: that takes a direct call to InitData or the event.
    if (!m_subscribed) {
        UIEM::instance().AddEvent(UIEventEnum::HuntBossGainResult, this, &HuntBoss::InitData);
        m_subscribed = true;
    }
    // The handle keeps repeated enabling from adding a second task. The task carries a Ref and
    // tests it on each run, so a tab that is gone is skipped.
    if (!countDownTimer) {
        Engine::Ref<HuntBoss> self(this);
        countDownTimer = TimeTaskManager::instance().AddTask(
            [self](const std::any&) {
                HuntBoss* tab = self.Get();
                if (!tab)
                    return;
                const std::string text = GameHelpers::GetCountDownByDay(kHuntDays);
                if (tab->m_TimeLabel)
                    tab->m_TimeLabel->set_text(text);
                // The text doubles as the end signal, so this literal must equal what
                // GetCountDownByDay returns when the time is over; otherwise the task would keep
                // running. The label is set first and so keeps the final text.
                if (text == "活动结束")
                    TimeTaskManager::instance().RemoveTask(tab->countDownTimer);
            },
            0, 1, std::any());
    }
}

void HuntBoss::OnDestroy() {
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::HuntBossGainResult, this, &HuntBoss::InitData);
    if (countDownTimer && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(countDownTimer);
}

void HuntBoss::Hide() {
    // The subscription and the timer stay in place while the tab is hidden; OnDestroy removes
    // them.
    sceneObject()->set_active(false);
}

void HuntBoss::InitData() {
    // Copying the shared pointer keeps this message alive for the whole redraw, even if the
    // manager's pointer is replaced meanwhile.
    const auto info = HuntBossMgr::instance()._cur_boss_info;
    if (!info)
        return;
    const Hunt_bossDef* stage = Hunt_bossDefManagerInstance::instance().GetDataByID(info->id());
    if (!stage) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                  "hunt boss: no stage row " + std::to_string(info->id()));
        return;
    }
    m_curGroupIdList = GameHelpers::NormalDecodeToInt(stage->m_groupid);
    for (std::size_t i = 0; i < m_BossItems.size(); ++i)
        if (HuntBossItem* card = m_BossItems[i].Get()) {
            // A group without a boss definition is treated like a missing one: def is null and the
            // card is hidden.
            const WorldBossDef* def =
                i < m_curGroupIdList.size()
                    ? WorldBossManager::instance().GetBossDefByGroupId(m_curGroupIdList[i])
                    : nullptr;
            // A stage with fewer bosses than cards would leave blank cards beside its own.
            card->sceneObject()->set_active(def != nullptr);
            if (def)
                card->SetItemInfo(*def);
        }
    // The common reward and the career's, as one list with its separator.
    m_rewardStr = stage->GetRewardStr(GameHelpers::playerData().m_info.m_career);
    const std::vector<std::string> entries = GameHelpers::NormalDecode(m_rewardStr);
    GameHelpers::Constitute(m_ListRewards, static_cast<int>(entries.size()), false);
    for (std::size_t i = 0; i < m_ListRewards.size(); ++i) {
        Prop* prop = m_ListRewards[i].Get();
        if (!prop)
            continue;
        // An entry needs two numbers, and a third equal to 1 sets the last PropData argument:
        // "101,5,1" gives 101, 5, true, and "101,5" gives 101, 5, false. Props beyond the entries
        // get an empty list and are reset below.
        const std::vector<std::int32_t> parts = i < entries.size()
                                                    ? GameHelpers::NormalDecodeToInt(entries[i], ',')
                                                    : std::vector<std::int32_t>{};
        if (parts.size() < 2) {
            prop->Reset();
            continue;
        }
        prop->sceneObject()->set_active(true);
        prop->Set(PropData(parts[0], parts[1], parts.size() > 2 && parts[2] == 1));
    }
    // The claimed state is tested first because StageComplete is also false after a claim, which
    // would show m_noObj instead of m_overObj.
    if (info->is_get() != 0) {
        Active(m_gainBtn, false);
        Active(m_overObj, true);
        Active(m_noObj, false);
    } else {
        Active(m_overObj, false);
        const bool complete = HuntBossMgr::instance().StageComplete();
        Active(m_gainBtn, complete);
        Active(m_noObj, !complete);
    }
}

void HuntBoss::OnClickGainBtn() {
    // No local state changes here; the buttons are redrawn when HuntBossGainResult is raised.
    const ProtoNetWorkMessage::c2gs_hunt_boss_reward request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_hunt_boss_reward);
}
