/*
 * Sends the hero requests and takes in the server's answers. UpdateData stores a hero-info message
 * in the lists and the revive counter, then raises the interface events. ProcessAction reports how
 * a single action ended; it does not change the hero lists, whose new states come through
 * UpdateData. Both ProcessAction and RecordInCombatHero can set a kind's entry in currentOpHero,
 * and UpdateData keeps the states of those entries in step.
 */
#include <algorithm>
#include <string>

#include "config/eConstDefine.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "core/DebugHelper.h"
#include "core/TrackEventManager.h"
#include "growth/hero/HeroManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "protocol/block_320xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/ForecastDataMgr.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/widgets/UICommonHint.h"

namespace {

constexpr int kWholeList = 1;

using HintWindow::CloseHint;

void HeroDot() {
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::Hero);
}

std::string HeroName(const HeroDef* row) {
    return row ? GameHelpers::Language(row->m_name) : std::string();
}

}  // namespace

void HeroManager::SendGetHeroInfoMsg() const {
    const ProtoNetWorkMessage::c2gs_hero_info req;
    MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_hero_info);
}

void HeroManager::SendHeroActionMsg(std::int32_t dataId, std::int32_t code) {
    ProtoNetWorkMessage::c2gs_hero_action req;
    req.set_hero_data_id(dataId);
    req.set_code(code);
    MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_hero_action);
}

// With type 1 the lists are rebuilt from nothing, so heroes not in the message disappear; with
// another type its heroes are updated or added and the rest stay. Entries that fail a check below
// are logged and skipped, without stopping the others.
void HeroManager::UpdateData(const ProtoNetWorkMessage::gs2c_hero_info& msg) {
    const bool whole = msg.type() == kWholeList;
    if (whole)
        heroTypeList.clear();
    for (const auto& info : msg.data()) {
        const HeroDef* row = HeroDefManagerInstance::instance().GetDataByID(info.hero_data_id());
        if (!row) {
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "客户端配置表中不存在该id的英雄");
            continue;
        }
        // The row's type chooses the list, so a differing server type would file the hero under a
        // kind the server does not mean.
        if (row->m_type != info.type()) {
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "客户端与服务器英雄type配置不一致");
            continue;
        }
        // Checked before the cast, since the states run from Inactive (0) to Dead (3) and a 4
        // would be a state with no name.
        if (info.state() < static_cast<int>(HeroState::Inactive) ||
            info.state() > static_cast<int>(HeroState::Dead)) {
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "hero " + std::to_string(info.hero_data_id()) +
                                                               " with unknown state " +
                                                               std::to_string(info.state()));
            continue;
        }
        const auto state = static_cast<HeroState>(info.state());
        // currentOpHero holds copies, so changing the list entry alone would leave their state
        // behind.
        for (auto& [type, current] : currentOpHero)
            if (current.ConfigId() == info.hero_data_id())
                current.state = state;
        // The first accepted hero of a kind creates its list.
        std::vector<HeroData>& list = heroTypeList[static_cast<eHeroType>(row->m_type)];
        const auto held = std::find_if(list.begin(), list.end(), [&](const HeroData& hero) {
            return hero.ConfigId() == info.hero_data_id();
        });
        if (held != list.end())
            held->state = state;
        else
            list.emplace_back(info.hero_data_id(), state);
    }
    // Partial messages do not sort: a new hero goes to the end of its list.
    if (whole)
        for (auto& [type, list] : heroTypeList)
            std::stable_sort(list.begin(), list.end(), [](const HeroData& a, const HeroData& b) {
                return a.ConfigId() < b.ConfigId();
            });
    // Stored before the events go out, so a listener that asks for the revive cost gets the new
    // count.
    alreadyReviveTimes = msg.free_times();
    UIEventManager& ui = UIEM::instance();
    ui.OnEvent(UIEventEnum::OpenHeroPanel);
    ui.OnEvent(UIEventEnum::OnForceRefreshForecastSys);
    ForecastDataMgr::instance().UpdateAllForecdastState();
    HeroDot();
}

void HeroManager::ResetBtns(const ProtoNetWorkMessage::gs2c_hero_info& msg) const {
    UIEventManager& ui = UIEM::instance();
    ui.OnEvent(UIEventEnum::SetBtnState);
    for (const auto& info : msg.data())
        ui.OnEvent(UIEventEnum::SetBtnSprite, static_cast<int>(info.type()));
}

// An id without a row has no kind to be current in.
void HeroManager::SetCurrentHeroID(std::int32_t id) {
    // Replaces the kind's earlier record with one that starts Inactive; the next accepted
    // hero-info entry for this id sets its real state.
    if (const HeroDef* row = HeroDefManagerInstance::instance().GetDataByID(id))
        currentOpHero[static_cast<eHeroType>(row->m_type)] = HeroData(id);
}

void HeroManager::RecordInCombatHero(std::int64_t uniqueID, std::int32_t dataid) {
    // Recorded even when the id has no row; just the kind's current hero needs one.
    currentHeroInCombat[dataid] = uniqueID;
    if (const HeroDef* row = HeroDefManagerInstance::instance().GetDataByID(dataid))
        currentOpHero[static_cast<eHeroType>(row->m_type)] = HeroData(dataid, HeroState::Combat);
}

void HeroManager::ProcessAction(const ProtoNetWorkMessage::gs2c_hero_action& msg) {
    UIEventManager& ui = UIEM::instance();
    // Code 1 alone goes on to the success part. Code 2 offers the recharge window, 3 shows the
    // lack of gold, and other codes end silently.
    switch (msg.ret_code()) {
        case 1:
            break;
        case 2: {
            UICommonHint* hint =
                UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            if (hint)
                hint->SetHint(
                    HintType::Both | HintType::Text, GameHelpers::Language(303801001),
                    GameHelpers::Language(70002), [] { CloseHint(); }, GameHelpers::Language(70001),
                    [] {
                        // Comes before the recharge window opens, which it would otherwise close
                        // as well.
                        UIManager::instance().CloseAllUI();
                        CloseHint();
                        UIHelper::OpenRechargeWnd();
                    });
            return;
        }
        case 3:
            UIHelper::ShowNoGold();
            return;
        default:
            return;
    }
    ui.OnEvent(UIEventEnum::HideHealthBar);
    const std::int32_t id = msg.hero_data_id();
    const HeroDef* row = HeroDefManagerInstance::instance().GetDataByID(id);
    const std::string name = HeroName(row);
    switch (msg.code()) {
        case 1:
            SetCurrentHeroID(id);
            ui.OnEvent(UIEventEnum::NewMessage, Format(GameHelpers::Language(303801003), name));
            // A hero that costs nothing is not tracked as a purchase.
            if (row && row->m_cost > 0)
                TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, std::string("购买英雄:") + name,
                                            std::int32_t{1}, static_cast<float>(row->m_cost),
                                            AssetType::Gold);
            ui.OnEvent(UIEventEnum::OnForceRefreshForecastSys);
            HeroDot();
            break;
        case 2:
        case 4:
            SetCurrentHeroID(id);
            if (msg.code() == 4)
                ui.OnEvent(UIEventEnum::HideHealthBar);
            ui.OnEvent(UIEventEnum::NewMessage,
                       Format(GameHelpers::Language(msg.code() == 2 ? 303801004 : 303801005), name));
            // The revive count is the server's: the hero-info message that follows brings it.
            // Lowering it here made the next price look cheaper than it is.
            break;
        // Withdrawing (3) shows no message, yet the dot and the panel are still refreshed below.
        default:
            break;
    }
    HeroDot();
    ui.OnEvent(UIEventEnum::OpenHeroPanel);
}
