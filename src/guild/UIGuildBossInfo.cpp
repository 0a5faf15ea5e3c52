/*
 * Shows a guild boss fight as two ranked lists, one of guilds and one of players, with a countdown
 * and paid actions that speed up the player's own guild or slow another one. GuildInfo holds the
 * data, and UpdateInfo sorts its lists in place and writes them into a pool of reused rows. Change
 * events only set a flag, which the late update turns into one rebuild, while a countdown in
 * OnUpdate forces a rebuild when no event comes. Purchases start from a row's button or the
 * window's own one, pass the gold check there, and reach GuildInfo's requests only after the
 * player confirms. MonsterItem stands apart: it draws one monster entry as locked, killed or
 * chosen, and needs UpdateState to run before a choice is undone.
 */
#include "guild/UIGuildBossInfo.h"

#include <algorithm>
#include <cstdio>

#include "config/tables/GuildTeamChat.h"
#include "core/GameGlobalData.h"
#include "core/TrackEventManager.h"
#include "core/WrapInt.h"
#include "guild/GuildActivityData.h"
#include "guild/GuildPanelRows.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/BoxCollider.h"
#include "platform/Device.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_322xx.pb.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"
#include "ui/widgets/UISpriteEx.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UIGuildBossInfo> UIGuildBossInfo::s_class =
    Engine::ClassInfo<UIGuildBossInfo>("UIGuildBossInfo");
const Engine::ClassInfo<UIGuildBossWindow> UIGuildBossWindow::s_class =
    Engine::ClassInfo<UIGuildBossWindow>("UIGuildBossWindow");
// The row's parts are registered here by name; the row code never looks them up by path, as
// UIGuildBossWindow::OnStart does for four of its own.
const Engine::ClassInfo<GuildPlayerItem> GuildPlayerItem::s_class =
    Engine::ClassInfo<GuildPlayerItem>("GuildPlayerItem")
        .Field("m_paiming", &GuildPlayerItem::m_paiming)
        .Field("m_mingzi", &GuildPlayerItem::m_mingzi)
        .Field("m_jifen", &GuildPlayerItem::m_jifen)
        .Field("m_xiaolv", &GuildPlayerItem::m_xiaolv)
        .Field("m_btn", &GuildPlayerItem::m_btn)
        .Field("m_btnBox", &GuildPlayerItem::m_btnBox)
        .Field("m_btnSprite", &GuildPlayerItem::m_btnSprite)
        .Field("m_btnLabel", &GuildPlayerItem::m_btnLabel);
const Engine::ClassInfo<MonsterItem> MonsterItem::s_class = Engine::ClassInfo<MonsterItem>("MonsterItem")
                                                                .Field("Back", &MonsterItem::Back)
                                                                .Field("Icon", &MonsterItem::Icon)
                                                                .Field("Lock", &MonsterItem::Lock)
                                                                .Field("Kill", &MonsterItem::Kill)
                                                                .Field("Name", &MonsterItem::Name)
                                                                .Field("m_choose", &MonsterItem::m_choose);

namespace {

using FloatingText::Post;

// Text ids for the heading of the name column; UpdateInfo picks one by the list on show.
constexpr int kGuildNameHead = 1091901;
constexpr int kPlayerNameHead = 1091915;
// How far in from its place the board stands on a wide screen, as the HUD's chat does.
constexpr float kWideScreenInset = 51;

// The limit is a full 100 percent: a rate of 100 is green, 99 is already red.
const Engine::Color& RateColor(std::int32_t rate) {
    return rate > 99 ? GuildPlayerItem::m_greenColor : GuildPlayerItem::m_redColor;
}

using HintWindow::CloseHint;

// The two-button confirmation of a purchase: 70002 closes, 70001 buys and reports the spending.
void ConfirmPurchase(const std::string& text, std::function<void()> buy, int reason, std::int32_t price) {
    // Without a hint window nothing is bought: buy runs only from the confirming button.
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    hint->SetHint(
        HintType::Both | HintType::Text, text, GameHelpers::Language(70002), [] { CloseHint(); },
        GameHelpers::Language(70001),
        [buy = std::move(buy), reason, price] {
            // The hint is closed before the purchase runs, and the spending is reported once buy
            // has returned. Price and reason were captured by value when the hint opened, so the
            // report carries the price the player was shown, even if GuildInfo has changed since.
            CloseHint();
            buy();
            TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, GameHelpers::Language(reason),
                                        std::int32_t{1}, static_cast<float>(price), AssetType::Gold);
        });
}

// Shared by the row button and the window's speed-up button. It doesn't look at the player's gold,
// so both callers compare it with the price first.
void ConfirmSpeedUp() {
    const GuildInfo& guild = GuildInfo::instance();
    ConfirmPurchase(
        Format(GameHelpers::Language(1011260), guild.m_jiaSuPrice, guild.m_jiaSuPercent),
        [] { GuildInfo::instance().RequestSpeedUp(); }, 1011456, guild.m_jiaSuPrice);
}

std::int64_t OwnId() {
    return GameGlobalData::instance().playerData().m_info.m_ID;
}

}  // namespace

// Hours appear only when there are some: 3725 seconds give "01:02:05", while 125 give "2:05" with
// no leading zero on the minutes. Zero and negative times both give "0:00".
std::string GuildCountdownText(std::int64_t seconds) {
    const std::int64_t t = std::max<std::int64_t>(seconds, 0);
    const long long h = t / 3600, m = t % 3600 / 60, s = t % 3600 % 60;
    char text[48];
    if (h == 0)
        std::snprintf(text, sizeof text, "%lld:%02lld", m, s);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", h, m, s);
    return text;
}

// --- UIGuildBossInfo ---

void UIGuildBossInfo::OnStart() {
    // The callback is empty because nothing here waits for the layout; UIGuildBossWindow does its
    // own setup in OnStart.
    LoadLayout(Name, Name, [](bool, Engine::SceneObject*) {});
}

// --- GuildPlayerItem ---

void GuildPlayerItem::OnCreate() {
    // The four button texts are read once and kept, since SetLeagueData chooses among them at each
    // rebuild of the guild list.
    m_jiaSuStr = GameHelpers::Language(1010492);
    m_hadJiaSuStr = GameHelpers::Language(1011155);
    m__zhiCaiStr = GameHelpers::Language(1010491);
    m__hadZhiCaiStr = GameHelpers::Language(1011145);
    UICommonMethod::SetUiEventListenerClick(m_btn.Get(), [this](Engine::SceneObject*) { BtnCallBack(); });
}

// Takes the damage from the entry itself. UpdateInfo uses the other overload, passing the sum it
// has already worked out, so that the sum isn't taken again for each row.
void GuildPlayerItem::SetLeagueData(const server_boss_league_info_mode& leagueInfo, int rank) {
    SetLeagueData(leagueInfo, rank, leagueInfo.Damage());
}

void GuildPlayerItem::SetLeagueData(const server_boss_league_info_mode& leagueInfo, int rank,
                                    std::int32_t damage) {
    // Holding league data is what makes this a guild row: BtnCallBack does nothing without it, and
    // SetPlayerData and Clear drop it when the row is reused.
    m_leagueData = leagueInfo;
    const auto* info = leagueInfo.Info();
    // An entry without its info still gets a row, with an empty name and a rate of 0, which shows
    // in red.
    const std::int32_t rate = info ? info->rate() : 0;
    UICommonMethod::SetLabel(m_paiming.Get(), std::to_string(rank));
    // A guild name is a player's text: no mark-up of its own.
    UICommonMethod::SetLabel(m_mingzi.Get(),
                             Engine::UI::EscapeMarkup(info ? info->league_name() : std::string()));
    UICommonMethod::SetLabel(m_jifen.Get(), std::to_string(damage));
    UICommonMethod::SetLabel(m_xiaolv.Get(), RateColor(rate), std::to_string(rate) + "%");
    // An action already used on this guild disables the button's collider and switches its sprite
    // and text. All three are set both ways, because the row may have shown another guild or a
    // player before.
    const bool used = leagueInfo.HadUpOrSlow();
    if (Engine::BoxCollider* box = m_btnBox.Get())
        box->set_enabled(!used);
    if (Engine::UI::Sprite* sprite = m_btnSprite.Get())
        sprite->set_spriteName(used ? m_canNotClickStr : m_canClickStr);
    // The own guild's button offers the speed-up, coloured by its rate; any other guild's button
    // offers the slowing, in the warning colour.
    if (leagueInfo.IsMyLeague())
        UICommonMethod::SetLabel(m_btnLabel.Get(), RateColor(rate), used ? m_hadJiaSuStr : m_jiaSuStr);
    else
        UICommonMethod::SetLabel(m_btnLabel.Get(), m_warnColor, used ? m__hadZhiCaiStr : m__zhiCaiStr);
    UICommonMethod::SetActive(m_btn.Get(), true);
}

void GuildPlayerItem::SetPlayerData(
    const std::shared_ptr<ProtoNetWorkMessage::server_boss_player_info>& playerInfo, int rank) {
    // A reused row may still hold a guild. Dropping it here keeps a player row from ever starting
    // a purchase.
    m_leagueData.reset();
    if (Engine::BoxCollider* box = m_btnBox.Get())
        box->set_enabled(false);
    m_playerData = playerInfo;
    UICommonMethod::SetLabel(m_paiming.Get(), std::to_string(rank));
    UICommonMethod::SetLabel(
        m_mingzi.Get(), Engine::UI::EscapeMarkup(playerInfo ? playerInfo->player_name() : std::string()));
    UICommonMethod::SetLabel(m_jifen.Get(), std::to_string(playerInfo ? playerInfo->damage() : 0));
    const std::int32_t rate = playerInfo ? playerInfo->rate() : 0;
    UICommonMethod::SetLabel(m_xiaolv.Get(), RateColor(rate), std::to_string(rate) + "%");
    // Player rows have no action, so the button is hidden; SetLeagueData shows it again when the
    // row goes back to a guild.
    UICommonMethod::SetActive(m_btn.Get(), false);
}

// Blanks the texts and takes the button away, but leaves the row's own object active.
void GuildPlayerItem::Clear() {
    m_leagueData.reset();
    for (const auto& label : {m_paiming, m_mingzi, m_jifen, m_xiaolv})
        UICommonMethod::SetLabel(label.Get(), "");
    if (Engine::BoxCollider* box = m_btnBox.Get())
        box->set_enabled(false);
    UICommonMethod::SetActive(m_btn.Get(), false);
}

void GuildPlayerItem::BtnCallBack() {
    // Player rows and cleared rows hold no league data, and a guild already acted on can't be
    // bought for again.
    if (!m_leagueData || m_leagueData->HadUpOrSlow())
        return;
    const GuildInfo& guild = GuildInfo::instance();
    const std::int32_t gold = GameHelpers::playerData().m_gold;
    if (m_leagueData->IsMyLeague()) {
        // Gold equal to the price is refused, as the server does.
        if (gold <= guild.m_jiaSuPrice) {
            UIHelper::ShowNoGold();
            return;
        }
        ConfirmSpeedUp();
        return;
    }
    const auto* info = m_leagueData->Info();
    // Gold is checked before the rate, so a player short of gold sees that notice even when the
    // guild couldn't be slowed anyway. Here too, gold equal to the price is refused.
    if (gold <= guild.m_zhiCaiPrice) {
        UIHelper::ShowNoGold();
        return;
    }
    // The rate must be strictly above the minimum: with a minimum of 50, a guild at 50 is refused
    // and one at 51 goes through.
    if (!info || info->rate() <= guild.m_minBuff) {
        Post(1011511);
        return;
    }
    // The id is copied out because the row can be refilled with another guild while the hint is
    // open; the purchase must still go to the guild named in the text.
    const std::int64_t target = info->league_id();
    ConfirmPurchase(
        Format(GameHelpers::Language(1011261), guild.m_zhiCaiPrice,
               Engine::UI::EscapeMarkup(info->league_name()), guild.m_zhiCaiPercent),
        [target] { GuildInfo::instance().RequestSlowGuild(target); }, 1011454, guild.m_zhiCaiPrice);
}

// --- UIGuildBossWindow ---

void UIGuildBossWindow::OnStart() {
    Engine::SceneObject* root = sceneObject();
    KeepGuildMapPanelParts(*this, "par/trans");
    m_mySelfInfoLabel = UICommonMethod::FindComponent<Engine::UI::Label>(root, "par/trans/mySelfInfo");
    m_speedUpBtn = UICommonMethod::FindGameObject(root, "par/trans/speedUpBtn");
    m_nameHead = UICommonMethod::FindComponent<Engine::UI::Label>(root, "par/trans/Heads/Name");
    m_actHead = UICommonMethod::FindGameObject(root, "par/trans/Heads/Act");
    // The template row is only a model for the rows made from it, so it is hidden itself.
    UICommonMethod::SetActive(m_playerInfoPrefab.Get(), false);
    UICommonMethod::SetUiEventListenerClick(m_guildBtn.Get(),
                                            [this](Engine::SceneObject*) { GuildBtnCallBack(); });
    UICommonMethod::SetUiEventListenerClick(m_persionBtn.Get(),
                                            [this](Engine::SceneObject*) { PersionBtnCallBack(); });
    UICommonMethod::SetUiEventListenerClick(m_ruleBtn.Get(),
                                            [this](Engine::SceneObject*) { RuleBtnCallBack(); });
    // The open rule panel takes clicks too, so a click on it closes it again through the same
    // toggle.
    UICommonMethod::SetUiEventListenerClick(m_rulePanel.Get(),
                                            [this](Engine::SceneObject*) { RuleBtnCallBack(); });
    UICommonMethod::SetUiEventListenerClick(m_speedUpBtn.Get(),
                                            [this](Engine::SceneObject*) { SpeedUpBtnCallBack(); });
    // The handler only marks the window as changed; OnLateUpdate does the work. The flag set next
    // lets OnDestroy skip the removal when OnStart never ran.
    UIEM::instance().AddEvent(UIEventEnum::Guild_BossInfoChange, this, &UIGuildBossWindow::MarkChanged);
    m_subscribed = true;
    UICommonMethod::SetLabel(m_ruleLabel.Get(), GameHelpers::Language(8808070));
    // Only screens wider than 2.1 to 1 are shifted: 2400 by 1080 is about 2.22 and moves in by 51,
    // 1920 by 1080 is about 1.78 and stays. The height test comes first to avoid dividing by zero.
    const auto& device = Engine::Device::Instance();
    if (device.ScreenHeight() > 0 &&
        static_cast<float>(device.ScreenWidth()) / static_cast<float>(device.ScreenHeight()) > 2.1f) {
        // As far in from the left edge as the HUD's chat beneath it, so that the chat stays clear.
        const Engine::Vector3 at = transform()->localPosition();
        transform()->set_localPosition({at.x + kWideScreenInset, at.y, at.z});
    }
}

void UIGuildBossWindow::OnEnable() {
    UIEM::instance().OnEvent(UIEventEnum::OpenActivityMapCloseBtn);
}

// Counterpart of the event sent in OnEnable. The manager may already be gone when the window is
// torn down, so it is asked for first.
void UIGuildBossWindow::OnDisable() {
    if (UIEM::HasInstance())
        UIEM::instance().OnEvent(UIEventEnum::CloseActivityMapCloseBtn);
}

void UIGuildBossWindow::OnDestroy() {
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::Guild_BossInfoChange, this,
                                     &UIGuildBossWindow::MarkChanged);
}

// Counts updates, not seconds: from 1, steps of 0.03 fall below zero on the 34th call. This keeps
// the countdown text moving when no change event arrives.
void UIGuildBossWindow::OnUpdate() {
    m_cd -= 0.03f;
    if (m_cd < 0)
        UpdateInfo();
}

void UIGuildBossWindow::MarkChanged() {
    m_changed = true;
}

void UIGuildBossWindow::OnLateUpdate() {
    // Damage pushes come by the dozen a frame: the lists are redrawn once, after the last.
    if (m_changed)
        UpdateInfo();
}

// Rebuilds the list on show, the headings, the buttons and the time. The timer and the flag are
// reset first, so a rebuild from any caller restarts the wait and also answers a change still
// pending.
void UIGuildBossWindow::UpdateInfo() {
    m_cd = 1;
    m_changed = false;
    GuildInfo& guild = GuildInfo::instance();
    // Rows refilled below are not blanked first: writing each label twice per rebuild, up to 30
    // rebuilds a frame, is what the panel would spend its time on.
    const std::size_t kept = m_showType == 0   ? guild.m_guildBossList.size()
                             : m_showType == 1 ? guild.m_guildPlayerList.size()
                                               : 0;
    // Only the rows past the end of the new list are blanked: with 8 rows and 5 guilds, rows 5 to
    // 7. For any other m_showType kept is 0, so all rows are blanked.
    for (std::size_t i = kept; i < m_playerList.size(); ++i)
        if (GuildPlayerItem* item = m_playerList[i].Get())
            item->Clear();
    GuildPlayerItem* templ =
        m_playerInfoPrefab ? m_playerInfoPrefab->GetComponent<GuildPlayerItem>() : nullptr;
    Engine::Transform* parent = m_grid ? m_grid->transform() : nullptr;
    if (m_showType == 0) {
        // Assumed missing until the fill below meets the own guild; otherwise the line under the
        // list shows text 1010994 in place of a rank.
        m_hadMyGuildInfo = false;
        auto& list = guild.m_guildBossList;
        // Each guild's damage is a sum over the players: summed for all guilds in one walk, not
        // once per comparison and row.
        m_damage.clear();
        for (const auto& player : guild.m_guildPlayerList)
            if (player) {
                // The first player of a guild creates its entry at 0. Two players of one guild
                // with 300 and 200 damage leave 500 there. WrapAdd keeps an overflowing sum
                // defined.
                std::int32_t& sum = m_damage[player->league_id()];
                sum = WrapAdd(sum, player->damage());
            }
        // A guild without info, or with no players in the list, counts as 0. The lookup uses find
        // so that it adds no entries to the map.
        const auto damageOf = [this](const server_boss_league_info_mode& g) {
            const auto it = g.Info() ? m_damage.find(g.Info()->league_id()) : m_damage.end();
            return it == m_damage.end() ? 0 : it->second;
        };
        // Sorts GuildInfo's own list, highest damage first, and a guild's rank is its position
        // plus one. The sort is stable, so guilds with equal damage keep their order and don't
        // swap rows from one rebuild to the next.
        std::stable_sort(list.begin(), list.end(),
                         [&](const auto& a, const auto& b) { return damageOf(a) > damageOf(b); });
        FillGuildRows(m_playerList, list.size(), templ, parent, [&](GuildPlayerItem& item, std::size_t i) {
            item.SetLeagueData(list[i], static_cast<int>(i) + 1, damageOf(list[i]));
            if (list[i].IsMyLeague()) {
                UICommonMethod::SetLabel(m_mySelfInfoLabel.Get(),
                                         Format(GameHelpers::Language(1011207), static_cast<int>(i) + 1));
                m_hadMyGuildInfo = true;
            }
        });
        if (!m_hadMyGuildInfo)
            UICommonMethod::SetLabel(m_mySelfInfoLabel.Get(),
                                     Format(GameHelpers::Language(1011207), GameHelpers::Language(1010994)));
    } else if (m_showType == 1) {
        m_hadMyselfInfo = false;
        auto& list = guild.m_guildPlayerList;
        // Empty entries count as 0 damage here, and SetPlayerData accepts them as well, showing a
        // blank name.
        std::sort(list.begin(), list.end(),
                  [](const auto& a, const auto& b) { return (a ? a->damage() : 0) > (b ? b->damage() : 0); });
        const std::int64_t own = OwnId();
        FillGuildRows(m_playerList, list.size(), templ, parent, [&](GuildPlayerItem& item, std::size_t i) {
            item.SetPlayerData(list[i], static_cast<int>(i) + 1);
            if (list[i] && list[i]->player_id() == own) {
                UICommonMethod::SetLabel(m_mySelfInfoLabel.Get(),
                                         Format(GameHelpers::Language(1011205), static_cast<int>(i) + 1));
                m_hadMyselfInfo = true;
            }
        });
        if (!m_hadMyselfInfo)
            UICommonMethod::SetLabel(m_mySelfInfoLabel.Get(),
                                     Format(GameHelpers::Language(1011205), GameHelpers::Language(1010994)));
    } else {
        for (const auto& row : m_playerList)
            if (GuildPlayerItem* item = row.Get())
                item->sceneObject()->set_active(false);
        UICommonMethod::SetLabel(m_mySelfInfoLabel.Get(), "");
    }
    // The layout is asked for after the rows have been filled or hidden, so that it works from
    // their final state.
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->set_repositionNow(true);
    UICommonMethod::SetSprite(m_guildBtnSprite.Get(), m_showType == 0 ? m_btnSelectStr : m_btnNotSelectStr);
    UICommonMethod::SetSprite(m_persionBtnSprite.Get(), m_showType == 1 ? m_btnSelectStr : m_btnNotSelectStr);
    UICommonMethod::SetLabel(m_nameHead.Get(),
                             GameHelpers::Language(m_showType == 1 ? kPlayerNameHead : kGuildNameHead));
    // The action column belongs to guild rows only, so its heading goes with them. The speed-up
    // button below depends on the guild's m_speedUp alone and stays in either list.
    UICommonMethod::SetActive(m_actHead.Get(), m_showType == 0);
    UICommonMethod::SetActive(m_speedUpBtn.Get(), !guild.m_speedUp);
    TimeUpdate();
}

// With no activity data the time left is 0. After the end it turns negative, which
// GuildCountdownText shows as "0:00" too.
void UIGuildBossWindow::TimeUpdate() {
    const GuildBossActivityData* activity = GuildInfo::instance().GuildBossActivityData();
    const std::int64_t left = activity ? activity->m_endTime - GameHelpers::serverTime() : 0;
    UICommonMethod::SetLabel(m_timeLabel.Get(), GuildCountdownText(left));
}

// The scroll goes back to its start because the other list may have another length, and the
// rebuild runs at once rather than at the next countdown.
void UIGuildBossWindow::GuildBtnCallBack() {
    m_showType = 0;
    if (Engine::UI::ScrollView* view = m_scroll.Get())
        view->ResetPosition();
    UpdateInfo();
}

void UIGuildBossWindow::PersionBtnCallBack() {
    m_showType = 1;
    if (Engine::UI::ScrollView* view = m_scroll.Get())
        view->ResetPosition();
    UpdateInfo();
}

void UIGuildBossWindow::RuleBtnCallBack() {
    if (Engine::SceneObject* panel = m_rulePanel.Get())
        panel->set_active(!panel->active());
}

void UIGuildBossWindow::SpeedUpBtnCallBack() {
    const GuildInfo& guild = GuildInfo::instance();
    // The speed-up needs the player's own guild among the ranked ones; this is checked before
    // gold, so a player whose guild isn't listed gets that message first.
    const bool mine = std::any_of(guild.m_guildBossList.begin(), guild.m_guildBossList.end(),
                                  [](const server_boss_league_info_mode& g) { return g.IsMyLeague(); });
    if (!mine) {
        Post(1011571);
        return;
    }
    if (GameHelpers::playerData().m_gold <= guild.m_jiaSuPrice) {
        UIHelper::ShowNoGold();
        return;
    }
    ConfirmSpeedUp();
}

// --- MonsterItem ---

void MonsterItem::SetData(std::int32_t id) {
    // The id is stored before the lookup because UpdateState works from it. An id without a table
    // row leaves the icon, name and CurrentDef as they were, but the lock and kill marks still
    // follow the new id.
    ID = id;
    if (const LeagueDef* row = LeagueDefManagerInstance::instance().GetDataByID(id)) {
        CurrentDef = row;
        if (UISpriteEx* icon = Icon.Get())
            icon->set_spriteName(std::string(row->m_copy_monster_icon.view()));
        UICommonMethod::SetLabel(Name.Get(), GameHelpers::GetLanguageString(row->m_copy_monster_name));
    }
    UpdateState();
}

void MonsterItem::UpdateState() {
    const GuildInfo& guild = GuildInfo::instance();
    // The id doubles as the guild level needed: at level 3, entry 3 is open and entry 4 is locked.
    const bool locked = guild.m_level < ID;
    UICommonMethod::SetActive(Lock.Get(), locked);
    if (UISpriteEx* icon = Icon.Get()) {
        if (locked)
            icon->SetGray();
        else
            icon->SetNormal();
    }
    if (Engine::UI::Label* name = Name.Get())
        name->set_color(locked ? name_lock : name_no_lock);
    if (Engine::UI::Sprite* frame = m_choose.Get())
        frame->set_spriteName(kuang_nomorl);
    // Remembers the look of the entry when it isn't chosen, for SetStateToFalse to restore.
    lastname = locked ? name_lock : name_no_lock;
    lastkuang = kuang_nomorl;
    // The kill mark shows only for a recorded state of 2; an entry with no record counts as not
    // killed.
    const auto it = guild.m_copyInfo.find(ID);
    UICommonMethod::SetActive(Kill.Get(), it != guild.m_copyInfo.end() && it->second == 2);
}

// Marks the entry as chosen and returns true only when that is a change; a second call returns
// false and touches nothing.
bool MonsterItem::UpdateChoose(Engine::SceneObject* choose) {
    if (bChoose)
        return false;
    // The marker object is moved under this entry. Its position and scale are set after the new
    // parent, since they are relative to it. With no marker given, only the frame and name colour
    // change.
    if (choose) {
        choose->transform()->SetParent(transform(), false);
        choose->transform()->set_localPosition({-62, 0, 0});
        choose->transform()->set_localScale(Engine::Vector3::One());
    }
    if (Engine::UI::Sprite* frame = m_choose.Get())
        frame->set_spriteName(kuang_choose);
    if (Engine::UI::Label* name = Name.Get())
        name->set_color(name_choose);
    bChoose = true;
    return true;
}

// Puts back the colour and frame UpdateState recorded, so a locked entry returns to its locked
// colour. The marker stays where it is until another entry takes it over.
void MonsterItem::SetStateToFalse() {
    bChoose = false;
    if (Engine::UI::Label* name = Name.Get())
        name->set_color(lastname);
    if (Engine::UI::Sprite* frame = m_choose.Get())
        frame->set_spriteName(lastkuang);
}
