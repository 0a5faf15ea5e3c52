/*
 * Puts the guild battlefield's scores on screen: a shell panel loads its layout, a window inside
 * shows the standings, and rows show one rank, name and score each. UpdateInfo is the centre of
 * it: the buttons, the Guild_PVPInfoChange event and the first start end there, and it redraws
 * from GuildInfo according to m_showType. The buttons change only that state, the rules panel and
 * the scroll position before calling it. The countdown runs apart from this, on the per-frame
 * update. Rows are kept in m_playerList and cleared before they are filled again.
 */
#include "guild/UIGuildPVPInfo.h"

#include <algorithm>

#include "core/DebugHelper.h"
#include "guild/GuildInfo.h"
#include "guild/GuildPanelRows.h"
#include "guild/UIGuildBossInfo.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/Device.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_322xx.pb.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

namespace {
// The score's word beside the rank: the guild's on its board, the player's own on the players'.
constexpr int kGuildScoreWord = 8808092, kOwnScoreWord = 8808093;
constexpr int kGuildNameHead = 1091901, kPlayerNameHead = 1091915;
// How far in from its place the board stands on a wide screen, as the HUD's chat does.
constexpr float kWideScreenInset = 51;
}  // namespace

const Engine::ClassInfo<UIGuildPVPInfo> UIGuildPVPInfo::s_class =
    Engine::ClassInfo<UIGuildPVPInfo>("UIGuildPVPInfo");
const Engine::ClassInfo<UIGuildPVPWindow> UIGuildPVPWindow::s_class =
    Engine::ClassInfo<UIGuildPVPWindow>("UIGuildPVPWindow");
// The three labels are registered here by name; none of the row's own methods looks them up.
const Engine::ClassInfo<GuildPVPItem> GuildPVPItem::s_class =
    Engine::ClassInfo<GuildPVPItem>("GuildPVPItem")
        .Field("m_paiming", &GuildPVPItem::m_paiming)
        .Field("m_mingzi", &GuildPVPItem::m_mingzi)
        .Field("m_jifen", &GuildPVPItem::m_jifen);

// --- UIGuildPVPInfo ---

void UIGuildPVPInfo::OnStart() {
    // The layout arrives through a callback, so m_clone is still empty when OnStart returns, and
    // it stays empty if the load fails.
    LoadLayout(Name, Name, [this](bool ok, Engine::SceneObject* layout) {
        if (!ok || !layout)
            return;
        m_clone = layout;
        Engine::Transform* parent = layout->transform()->parent();
        // A layout without a parent logs an empty name instead of reading through a null pointer.
        DebugHelper::Log(DebugTypeEnum::UI, parent ? parent->sceneObject()->name() : std::string());
    });
}

// --- GuildPVPItem ---

void GuildPVPItem::SetLeagueData(const std::shared_ptr<ProtoNetWorkMessage::pvp_league_score_info>& info,
                                 int rank) {
    // The shared pointer keeps the record alive as long as the row shows it. The other kind's
    // pointer is not touched here: UpdateInfo calls Clear on the existing rows first, so a reused
    // row does not hold a guild and a player together.
    m_leagueData = info;
    UICommonMethod::SetLabel(m_paiming.Get(), std::to_string(rank));
    // The name is text from outside, so its markup is escaped before it reaches the label. A null
    // record still gives a row: its rank, an empty name and a score of 0.
    UICommonMethod::SetLabel(m_mingzi.Get(),
                             Engine::UI::EscapeMarkup(info ? info->league_name() : std::string()));
    UICommonMethod::SetLabel(m_jifen.Get(), std::to_string(info ? info->score() : 0));
}

// Works as SetLeagueData does, for the players' board, with the same handling of a null record.
void GuildPVPItem::SetPlayerData(const std::shared_ptr<ProtoNetWorkMessage::pvp_player_score_info>& info,
                                 int rank) {
    m_playerData = info;
    UICommonMethod::SetLabel(m_paiming.Get(), std::to_string(rank));
    UICommonMethod::SetLabel(m_mingzi.Get(),
                             Engine::UI::EscapeMarkup(info ? info->player_name() : std::string()));
    UICommonMethod::SetLabel(m_jifen.Get(), std::to_string(info ? info->score() : 0));
}

// Drops both records, whichever kind the row last held, and blanks the labels. The row object
// stays in the list and its active state is left alone.
void GuildPVPItem::Clear() {
    m_leagueData.reset();
    m_playerData.reset();
    for (const auto& label : {m_paiming, m_mingzi, m_jifen})
        UICommonMethod::SetLabel(label.Get(), "");
}

// --- UIGuildPVPWindow ---

void UIGuildPVPWindow::OnStart() {
    Engine::SceneObject* root = sceneObject();
    KeepGuildMapPanelParts(*this, "par/bossTrans");
    m_rankLabel = UICommonMethod::FindComponent<Engine::UI::Label>(root, "par/bossTrans/rankInfo");
    m_scoreLabel = UICommonMethod::FindComponent<Engine::UI::Label>(root, "par/bossTrans/scoreLabel");
    m_scoreWord = UICommonMethod::FindComponent<Engine::UI::Label>(root, "par/bossTrans/scoreWord");
    m_nameHead = UICommonMethod::FindComponent<Engine::UI::Label>(root, "par/bossTrans/Heads/Name");
    m_heads = UICommonMethod::FindGameObject(root, "par/bossTrans/Heads");
    // This object is the template UpdateInfo takes its row component from, so it is hidden and
    // does not stand as a row of its own.
    UICommonMethod::SetActive(m_playerInfoPrefab.Get(), false);
    UICommonMethod::SetUiEventListenerClick(m_guildBtn.Get(),
                                            [this](Engine::SceneObject*) { GuildBtnCallBack(); });
    UICommonMethod::SetUiEventListenerClick(m_persionBtn.Get(),
                                            [this](Engine::SceneObject*) { PersionBtnCallBack(); });
    UICommonMethod::SetUiEventListenerClick(m_ruleBtn.Get(),
                                            [this](Engine::SceneObject*) { RuleBtnCallBack(); });
    // The open rules panel shares the rule button's handler, so a tap on the panel itself closes
    // it again.
    UICommonMethod::SetUiEventListenerClick(m_rulePanel.Get(),
                                            [this](Engine::SceneObject*) { RuleBtnCallBack(); });
    UIEM::instance().AddEvent(UIEventEnum::Guild_PVPInfoChange, this, &UIGuildPVPWindow::UpdateInfo);
    // Set only once the handler is registered, so that OnDestroy does not remove a subscription
    // for a window that never started.
    m_subscribed = true;
    UICommonMethod::SetLabel(m_ruleLabel.Get(), GameHelpers::Language(8808130));
    const auto& device = Engine::Device::Instance();
    // Wide means a width-to-height ratio above 2.1: 2400 by 1080 is about 2.22 and moves the panel
    // to x = 172 + 51 = 223, while 1920 by 1080 is about 1.78 and leaves it at 172. The height is
    // tested first, because a division by zero would give infinity and count as wide.
    const bool wide =
        device.ScreenHeight() > 0 &&
        static_cast<float>(device.ScreenWidth()) / static_cast<float>(device.ScreenHeight()) > 2.1f;
    // Only z is carried over from the layout; x and y are replaced below.
    const Engine::Vector3 at = transform()->localPosition();
    // Where the guild boss's board stands: as far in from the left edge as the HUD's chat beneath
    // it, so that the chat stays clear.
    transform()->set_localPosition(wide ? Engine::Vector3{172 + kWideScreenInset, -210, at.z}
                                        : Engine::Vector3{172, -210, at.z});
    // The event reports later changes only, so the first fill is done by hand, after the labels
    // have been found.
    UpdateInfo();
}

void UIGuildPVPWindow::OnEnable() {
    UIEM::instance().OnEvent(UIEventEnum::OpenActivityMapCloseBtn);
}

void UIGuildPVPWindow::OnDisable() {
    // Disabling can happen during shutdown, so the event is raised only while the event manager
    // still exists.
    if (UIEM::HasInstance())
        UIEM::instance().OnEvent(UIEventEnum::CloseActivityMapCloseBtn);
}

void UIGuildPVPWindow::OnDestroy() {
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::Guild_PVPInfoChange, this, &UIGuildPVPWindow::UpdateInfo);
}

void UIGuildPVPWindow::UpdateInfo() {
    // Cleared first, so a row that the new, perhaps shorter, list does not reach keeps no old
    // record or text.
    for (const auto& row : m_playerList)
        if (GuildPVPItem* item = row.Get())
            item->Clear();
    GuildInfo& guild = GuildInfo::instance();
    const MyPVPInfo& mine = guild.m_myPVPInfo;
    GuildPVPItem* templ = m_playerInfoPrefab ? m_playerInfoPrefab->GetComponent<GuildPVPItem>() : nullptr;
    Engine::Transform* parent = m_grid ? m_grid->transform() : nullptr;
    // Higher scores come first and a null entry counts as 0, as it does in the rows. The
    // comparison must stay strict (>, not >=), since std::sort requires that equal elements do not
    // order before each other.
    const auto byScore = [](const auto& a, const auto& b) {
        return (a ? a->score() : 0) > (b ? b->score() : 0);
    };
    // A rank below 1 means there is none to show and gives the fixed text 1011206. Otherwise the
    // number follows the prefix text: rank 3 gives the prefix and then "3".
    const auto rankText = [](std::int32_t rank, int prefix) {
        return rank < 1 ? GameHelpers::Language(1011206)
                        : GameHelpers::Language(prefix) + std::to_string(rank);
    };
    // The score beside the rank is the board's: the guild's, or the player's own.
    UICommonMethod::SetLabel(
        m_scoreWord.Get(),
        GameHelpers::Language((m_showType == 2 ? m_boardType : m_showType) == 1 ? kOwnScoreWord
                                                                                : kGuildScoreWord));
    if (m_showType == 0) {
        UICommonMethod::SetLabel(m_scoreLabel.Get(), std::to_string(mine.MyLeagueScore));
        UICommonMethod::SetLabel(m_rankLabel.Get(), rankText(mine.MyLeagueRank, 1011208));
        auto& list = guild.m_PVPLeagueList;
        // The list is a reference into GuildInfo, so this sorts the shared list itself and not a
        // copy. Equal scores may land in any order.
        std::sort(list.begin(), list.end(), byScore);
        FillGuildRows(m_playerList, list.size(), templ, parent, [&list](GuildPVPItem& item, std::size_t i) {
            // The rank is the place in the sorted list, counted from 1, so two guilds with equal
            // scores still get different numbers.
            item.SetLeagueData(list[i], static_cast<int>(i) + 1);
        });
    } else if (m_showType == 1) {
        // The same steps as for the guilds, with the player's own score and rank and another
        // prefix text.
        UICommonMethod::SetLabel(m_scoreLabel.Get(), std::to_string(mine.MyScore));
        UICommonMethod::SetLabel(m_rankLabel.Get(), rankText(mine.MyRank, 1010381));
        auto& list = guild.m_PVPPlayerList;
        std::sort(list.begin(), list.end(), byScore);
        FillGuildRows(m_playerList, list.size(), templ, parent, [&list](GuildPVPItem& item, std::size_t i) {
            item.SetPlayerData(list[i], static_cast<int>(i) + 1);
        });
    } else {
        // The rules: the board's own rank and score stay beneath them.
        for (const auto& row : m_playerList)
            if (GuildPVPItem* item = row.Get())
                item->sceneObject()->set_active(false);
    }
    // Asked for after the rows are filled or hidden, so the grid lays out the final set.
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->set_repositionNow(true);
    // Under the rules the board whose rank and score stay beneath them stays marked.
    const int board = m_showType == 2 ? m_boardType : m_showType;
    UICommonMethod::SetSprite(m_guildBtnSprite.Get(), board == 0 ? m_btnSelectStr : m_btnNotSelectStr);
    UICommonMethod::SetSprite(m_persionBtnSprite.Get(), board == 1 ? m_btnSelectStr : m_btnNotSelectStr);
    UICommonMethod::SetLabel(m_nameHead.Get(),
                             GameHelpers::Language(board == 1 ? kPlayerNameHead : kGuildNameHead));
    // The columns' heads go with their rows while the rules stand in their place.
    UICommonMethod::SetActive(m_heads.Get(), m_showType != 2);
}

void UIGuildPVPWindow::TimeUpdate() {
    // Counts calls, not elapsed time. m_cd starts at 0, so the first call writes the text at once;
    // after that it is set to 1 and drops by 0.03 a call, which makes the 34th call the next to
    // write (1 - 34 * 0.03 = -0.02).
    m_cd -= 0.03f;
    if (m_cd >= 0)
        return;
    m_cd = 1;
    UICommonMethod::SetLabel(m_timeLabel.Get(),
                             GuildCountdownText(GuildInfo::instance().GuildPVPLimitTime()));
}

void UIGuildPVPWindow::GuildBtnCallBack() {
    // The rules panel is hidden along with the change of board, because RuleBtnCallBack reads its
    // next step from the panel's active flag. If the panel stayed active, the next tap on the rule
    // button would close the rules instead of opening them.
    UICommonMethod::SetActive(m_rulePanel.Get(), false);
    m_showType = 0;
    if (Engine::UI::ScrollView* view = m_scroll.Get())
        view->ResetPosition();
    UpdateInfo();
}

void UIGuildPVPWindow::PersionBtnCallBack() {
    UICommonMethod::SetActive(m_rulePanel.Get(), false);
    m_showType = 1;
    if (Engine::UI::ScrollView* view = m_scroll.Get())
        view->ResetPosition();
    UpdateInfo();
}

// The rules take the board's place (its rows and figures put away) until tapped again.
void UIGuildPVPWindow::RuleBtnCallBack() {
    Engine::SceneObject* panel = m_rulePanel.Get();
    if (!panel)
        return;
    // The panel's own active flag decides the direction. From the players' board the first tap
    // stores 1 in m_boardType and sets m_showType to 2; the second tap puts m_showType back to 1.
    const bool show = !panel->active();
    panel->set_active(show);
    // The value 2 is never stored as the board, otherwise closing the rules would lead back to the
    // rules.
    if (show && m_showType != 2)
        m_boardType = m_showType;
    m_showType = show ? 2 : m_boardType;
    UpdateInfo();
}
