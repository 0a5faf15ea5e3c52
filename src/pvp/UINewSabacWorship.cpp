/*
 * Shows a castle's current holder and lets the player pay coin or gold to worship him. The outer
 * panel stores the chosen castle type, issues the open request and loads the layout, while the
 * content window draws itself from SabacWorshipDataMgr. The two sides talk through UIEventManager:
 * one event redraws, one removes the holder's model and one starts a worship. A click on a worship
 * button passes the level, table and cost checks before a message goes to MapServer. The content
 * window adds its handlers on creation and removes them on destruction.
 */
#include "pvp/UINewSabacWorship.h"

#include "config/TableHelper.h"
#include "config/tables/Instances.h"
#include "core/resources/GameUnitCreater.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "helpers/WidgetSet.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "protocol/block_28xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"
#include "world/units/OtherStates.h"
#include "world/units/PlayerModel.h"

const Engine::ClassInfo<UINewSabacWorship> UINewSabacWorship::s_class =
    Engine::ClassInfo<UINewSabacWorship>("UINewSabacWorship");
const Engine::ClassInfo<UINewSabacWorshipWnd> UINewSabacWorshipWnd::s_class =
    Engine::ClassInfo<UINewSabacWorshipWnd>("UINewSabacWorshipWnd");

namespace {

using UICommon::UICommonMethod;
constexpr int kModelLayer = 5;

using WidgetSet::SetText;

std::string Text(int id) {
    return GameHelpers::Language(id);
}

using HintWindow::CloseHint;

// Goes from the worship kind to the manager's record and from the record's id to the config row.
// The result is null when either step finds nothing, so callers have to test it.
const WorshipDef* RowOf(SabacWorshipType kind) {
    const SabacWorshipInfo* record = SabacWorshipDataMgr::instance().Record(kind);
    return record ? WorshipDefManagerInstance::instance().GetDataByID(record->id) : nullptr;
}

}  // namespace

// --- UINewSabacWorship ---

void UINewSabacWorship::OnStart() {
    LoadLayout(Name, Name, [](bool ok, Engine::SceneObject*) {
        if (ok)
            UIEM::instance().OnEvent(UIEventEnum::SabacWorshipData);
    });
}

// The event makes the content window destroy the holder's model through HeroHide; InitData builds
// a new one at the next redraw.
void UINewSabacWorship::Hide() {
    UIPanelBase::Hide();
    UIEM::instance().OnEvent(UIEventEnum::SabacHeroHide);
}

void UINewSabacWorship::SetCommand(const std::string& command) {
    std::int32_t kind = 0;
    TableHelper::TryParseInt32(command, kind);
    SabacWorshipDataMgr& worship = SabacWorshipDataMgr::instance();
    // The type is stored before the request because the redraw and ReqGoWorship both read
    // CurSabacType rather than getting the castle passed to them.
    worship.CurSabacType = static_cast<SabacType>(kind);
    worship.ReqSabacOpen();
}

// --- UINewSabacWorshipWnd ---

void UINewSabacWorshipWnd::OnCreate() {
    // Runs ahead of the event registrations below, and so before InitData can ask for
    // GetWorshipAllTimes.
    SabacWorshipDataMgr::instance().SetAllTimes();
    Engine::SceneObject* root = sceneObject();
    // Paths are relative to this window's root and have to match the layout's object names
    // exactly.
    const auto label = [root](std::string_view path) {
        return Engine::Ref<Engine::UI::Label>(UICommonMethod::FindComponent<Engine::UI::Label>(root, path));
    };
    m_TitleLabel = label("PanelFrame/title");
    m_CloseBtn = UICommonMethod::FindGameObject(root, "PanelFrame/BtnClose");
    m_NameLabel = label("LeftInfos/NameLabel");
    m_CoinWorshipBtn = UICommonMethod::FindComponent<Engine::UI::Button>(root, "LeftInfos/CoinWorshipBtn");
    m_GoldWorshipBtn = UICommonMethod::FindComponent<Engine::UI::Button>(root, "LeftInfos/GoldWorshipBtn");
    m_NoHero = UICommonMethod::FindGameObject(root, "LeftInfos/NoHero");
    m_HeroPos = UICommonMethod::FindGameObject(root, "LeftInfos/HeroPos");
    m_LimitLevel = label("LeftInfos/LimitLevel");
    m_RuleTitle = label("RightInfos/RuleInfos/RuleTitle");
    m_RuleText = label("RightInfos/RuleInfos/RuleText");
    m_RewardTipsTitle = label("RightInfos/RewardInfos/RewardTipsTitle");
    m_CoinWorshipTips = label("RightInfos/RewardInfos/CoinWorshipTips");
    m_CoinRewardsLabel = label("RightInfos/RewardInfos/CoinWorshipTips/RewardsLabel");
    m_CoinTipsLabel = label("RightInfos/RewardInfos/CoinWorshipTips/TipsLabel");
    m_GoldWorshipTips = label("RightInfos/RewardInfos/GoldWorshipTips");
    m_GoldRewardsLabel = label("RightInfos/RewardInfos/GoldWorshipTips/RewardsLabel");
    m_GoldTipsLabel = label("RightInfos/RewardInfos/GoldWorshipTips/TipsLabel");
    UICommonMethod::SetUiEventListenerClick(m_CloseBtn.Get(), [](Engine::SceneObject*) {
        UIManager::instance().CloseUIPopState<UINewSabacWorship>(ePanelShowStyle::Nomal);
    });
    // The buttons raise an event instead of calling ReqWorship directly; the handler added below
    // receives the kind, which each closure holds by value.
    const auto raise = [](SabacWorshipType kind) {
        return
            [kind](Engine::SceneObject*) { UIEM::instance().OnEvent(UIEventEnum::SabacWorshipedReq, kind); };
    };
    UICommonMethod::SetUiEventListenerClick(
        m_CoinWorshipBtn.Get() ? m_CoinWorshipBtn.Get()->sceneObject() : nullptr,
        raise(SabacWorshipType::CoinWorship));
    UICommonMethod::SetUiEventListenerClick(
        m_GoldWorshipBtn.Get() ? m_GoldWorshipBtn.Get()->sceneObject() : nullptr,
        raise(SabacWorshipType::GoldWorship));
    UICommonMethod::SetUiEventListenerClick(m_HeroPos.Get(),
                                            [this](Engine::SceneObject*) { LookHeroInfosOnClick(); });
    // Each registration here needs its matching RemoveEvent in OnDestroy, or the manager would go
    // on calling a destroyed window.
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::SabacWorshipData, this, &UINewSabacWorshipWnd::InitData);
    ui.AddEvent(UIEventEnum::SabacHeroHide, this, &UINewSabacWorshipWnd::HeroHide);
    ui.AddEvent(UIEventEnum::SabacWorshipedReq, this, &UINewSabacWorshipWnd::ReqWorship);
}

void UINewSabacWorshipWnd::OnStart() {
    SetText(m_RuleTitle, Text(303900003));
    SetText(m_RewardTipsTitle, Text(303900004));
    // The handler was added in OnCreate, so this draws the window at once from whatever the
    // manager already holds.
    UIEM::instance().OnEvent(UIEventEnum::SabacWorshipData);
}

void UINewSabacWorshipWnd::OnDestroy() {
    // During shutdown the event manager may be gone first, and then there is nothing left to
    // unregister from.
    if (!UIEM::HasInstance())
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::SabacWorshipData, this, &UINewSabacWorshipWnd::InitData);
    ui.RemoveEvent(UIEventEnum::SabacHeroHide, this, &UINewSabacWorshipWnd::HeroHide);
    ui.RemoveEvent(UIEventEnum::SabacWorshipedReq, this, &UINewSabacWorshipWnd::ReqWorship);
}

void UINewSabacWorshipWnd::InitTips() {
    if (SabacWorshipDataMgr::instance().CurSabacType == SabacType::Sabac) {
        SetText(m_TitleLabel, Text(303900002));
        SetText(m_RuleText, Text(303902002));
        // The gold worship gives no experience bonus at the castle: no tip line under it.
        SetText(m_GoldTipsLabel, "");
        if (Engine::UI::Label* tips = m_GoldTipsLabel.Get())
            tips->sceneObject()->set_active(false);
        // Until this branch has run the limit keeps its initial 0, which turns away no player of
        // level 0 or higher.
        iLimitLv = GameHelpers::GetConstInt(eConstDefine::SabacWorshipLimitLv);
    }
    // An empty text clears the notice once the level is reached. With a limit of 60, level 59
    // shows it and level 60 does not; ReqWorship uses the same comparison.
    SetText(m_LimitLevel,
            GameHelpers::level() < iLimitLv ? Format(Text(303902008), iLimitLv) : std::string());
    SetText(m_CoinWorshipTips, Text(303902003));
    SetText(m_GoldWorshipTips, Text(303902004));
}

void UINewSabacWorshipWnd::InitData() {
    InitTips();
    // Removes the model of the previous draw first. InitData runs on every data event, and
    // InitModel overwrites m_player, so without this the old figure would stay in the scene with
    // no reference to it.
    UIEM::instance().OnEvent(UIEventEnum::SabacHeroHide);
    SabacWorshipDataMgr& worship = SabacWorshipDataMgr::instance();
    if (worship.WorshipHeroId <= 0) {
        SetText(m_NameLabel, Text(303902012));
        if (Engine::UI::Label* above = m_NameLabel.Get())
            above->sceneObject()->set_active(true);
        UICommonMethod::SetActive(m_NoHero.Get(), true);
        UICommonMethod::SetActive(m_HeroPos.Get(), false);
    } else {
        // The holder's name is a player's text; the seat's layout may carry it on the lord himself.
        const std::string name = Engine::UI::EscapeMarkup(worship.CurCastellanInfos().name);
        // A layout may have its own Name label under the seat. If it does, that one shows the name
        // and the separate label is hidden, so the name appears once; otherwise the separate label
        // is used.
        Engine::UI::Label* onHim = UICommonMethod::FindComponent<Engine::UI::Label>(m_HeroPos.Get(), "Name");
        SetText(m_NameLabel, name);
        if (Engine::UI::Label* above = m_NameLabel.Get())
            above->sceneObject()->set_active(!onHim);
        if (onHim)
            onHim->set_text(name);
        UICommonMethod::SetActive(m_NoHero.Get(), false);
        UICommonMethod::SetActive(m_HeroPos.Get(), true);
        InitModel(worship.CurCastellanInfos(), m_HeroPos.Get());
    }
    const std::int32_t castle = static_cast<std::int32_t>(worship.CurSabacType);
    // Pairs each worship kind with its widgets so that one loop fills both. The references point
    // at the window's own members; tips is a pointer because the gold entry has no bonus line and
    // needs a null.
    const struct {
        SabacWorshipType kind;
        Engine::Ref<Engine::UI::Button>& button;
        Engine::Ref<Engine::UI::Label>& rewards;
        Engine::Ref<Engine::UI::Label>* tips;
    } kinds[] = {{SabacWorshipType::CoinWorship, m_CoinWorshipBtn, m_CoinRewardsLabel, &m_CoinTipsLabel},
                 {SabacWorshipType::GoldWorship, m_GoldWorshipBtn, m_GoldRewardsLabel, nullptr}};
    for (const auto& k : kinds) {
        const SabacWorshipInfo* record = worship.Record(k.kind);
        // Without a record the button stays enabled, but a click then ends in ReqWorship, where
        // RowOf returns null.
        bool enabled = true;
        if (record) {
            // Compares the times used with the allowance for this castle and kind. With an
            // allowance of 3, two used leaves the button enabled and three disables it.
            enabled = record->times < worship.GetWorshipAllTimes(castle, static_cast<std::int32_t>(k.kind));
            if (const WorshipDef* row = WorshipDefManagerInstance::instance().GetDataByID(record->id)) {
                SetText(k.rewards, Format(Text(303902005), row->m_exp));
                if (k.tips)
                    SetText(*k.tips, Format(Text(303902006), row->m_exp_add));
            }
        }
        if (Engine::UI::Button* button = k.button.Get())
            button->set_isEnabled(enabled);
    }
}

// Creates the holder's figure, dresses it from the castellan data, puts it in its idle state and
// hangs it under the seat. The reference kept in m_player is what HeroHide later destroys.
void UINewSabacWorshipWnd::InitModel(const CastellanInfos& info, Engine::SceneObject* heroPos) {
    PlayerModel* model = OrrinCommon::GameUnitCreater::CreateGameUnit<PlayerModel>();
    if (!model)
        return;
    model->SetEquipment(info.career, info.sex, info.cloth_id, info.weapon_id, info.weapon_strong_level,
                        info.wing_id, info.wing_view_id, 0, kModelLayer);
    // Wing display follows the viewing player's locally saved setting, not anything in the
    // holder's data.
    model->m_showWing = LocallySaveFile::instance().ShowWing();
    model->NextState(std::make_shared<OtherShowIdleState>());
    // The seat's own anchor for the figure when it has one, else the seat itself.
    Engine::SceneObject* anchor = heroPos ? UICommonMethod::FindGameObject(heroPos, "Figure") : nullptr;
    if (!anchor)
        anchor = heroPos;
    if (anchor)
        model->transform()->SetParent(anchor->transform(), false);
    model->isHaveCollider = false;
    m_player = model;
}

// Checks the level first, then the config row, then the currency. Gold asks for confirmation
// before spending, while coin is sent straight away when the balance covers it.
void UINewSabacWorshipWnd::ReqWorship(SabacWorshipType kind) {
    if (GameHelpers::level() < iLimitLv) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, Text(303902009));
        return;
    }
    const WorshipDef* row = RowOf(kind);
    if (!row)
        return;
    const PlayerData& player = GameHelpers::playerData();
    if (kind == SabacWorshipType::GoldWorship) {
        UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        if (!hint)
            return;
        // The cost is copied out so that the callback needs no table row later and charges against
        // the same number the hint displayed.
        const std::int32_t cost = row->m_cost;
        // The hint can outlive this window, so the callback holds a Ref and tests it instead of
        // relying on a captured this.
        Engine::Ref<UINewSabacWorshipWnd> self(this);
        hint->SetHint(
            HintType::Both | HintType::Text, Format(Text(303902010), cost), Text(70002), [] { CloseHint(); },
            Text(70001),
            [self, cost] {
                CloseHint();
                // The balance is read on confirmation, not when the hint opens, so gold gained or
                // spent in between counts. At a cost of 50, having 50 passes and 49 brings up the
                // no-gold notice.
                if (GameHelpers::playerData().m_gold < cost)
                    UIHelper::ShowNoGold();
                else if (UINewSabacWorshipWnd* wnd = self.Get())
                    wnd->ReqGoWorship(SabacWorshipType::GoldWorship);
            });
        return;
    }
    if (player.m_bindCoin >= row->m_cost) {
        ReqGoWorship(SabacWorshipType::CoinWorship);
        return;
    }
    // Reached only when bound coin falls short; the price and the present balance are both handed
    // to the purchase prompt.
    UIHelper::QuickToBuy(GameHelpers::GetConstInt(eConstDefine::CoinSupplement),
                         Format(Text(300001008), Text(80000001)), row->m_cost, player.m_bindCoin);
}

// Sends without any checks of its own, so callers must have checked level and cost. The castle is
// read at sending time, and no count or balance is changed here.
void UINewSabacWorshipWnd::ReqGoWorship(SabacWorshipType kind) {
    ProtoNetWorkMessage::c2gs_sabac_worshiped request;
    request.set_sabac_type(static_cast<std::int32_t>(SabacWorshipDataMgr::instance().CurSabacType));
    request.set_sabac_worshiped_type(static_cast<std::int32_t>(kind));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_sabac_worshiped);
}

// Asks the server for the holder's details by player id; a click while the castle has no holder
// does nothing.
void UINewSabacWorshipWnd::LookHeroInfosOnClick() {
    const std::int64_t hero = SabacWorshipDataMgr::instance().WorshipHeroId;
    if (hero <= 0)
        return;
    ProtoNetWorkMessage::c2gs_rank_look request;
    request.set_player_id(hero);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_rank_look);
    GameHelpers::instance().set_See(true);
}

// Calling this repeatedly is harmless: once the reference is cleared, Get gives null and the
// destroy step is skipped. Both closing the panel and every redraw rely on that.
void UINewSabacWorshipWnd::HeroHide() {
    if (PlayerModel* model = m_player.Get())
        Engine::Destroy(model->sceneObject());
    m_player = nullptr;
}
