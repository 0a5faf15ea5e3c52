/*
 * Draws the guild purgatory page from GuildPurgatoryManager and turns taps into requests to it.
 * The manager holds the layer on view, the cost, the bonus and the attempts left; the page keeps
 * the reward items behind its tips, its timer task and its subscription flag. Refresh redraws the
 * figures whenever Guild_Purgatory_Reflush is raised, while the arrows change the manager's
 * m_showWave and redraw just the layer part, with no request. A timer runs while the page is
 * enabled and asks for new data when the day changes.
 */
#include "guild/UIGuildPurgatory.h"

#include "config/tables/GuildTeamChat.h"
#include "core/GameGlobalData.h"
#include "guild/GuildFaceParts.h"
#include "guild/GuildPurgatoryManager.h"
#include "guild/UIGuild.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "social/TeamManager.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

// ExitOnClick is registered by name next to the fields and is also called directly by the start
// confirmation, so a change to it affects both.
const Engine::ClassInfo<UIGuildPurgatory> UIGuildPurgatory::s_class =
    Engine::ClassInfo<UIGuildPurgatory>("UIGuildPurgatory")
        .Field("PurgatoryTipsLab", &UIGuildPurgatory::PurgatoryTipsLab)
        .Field("FightUpLab", &UIGuildPurgatory::FightUpLab)
        .Field("YuBaoCostLab", &UIGuildPurgatory::YuBaoCostLab)
        .Field("SurplusLab", &UIGuildPurgatory::SurplusLab)
        .Field("NeedFightValueLab", &UIGuildPurgatory::NeedFightValueLab)
        .Field("MonsterLayerLab", &UIGuildPurgatory::MonsterLayerLab)
        .Field("m_MonsterIcon", &UIGuildPurgatory::m_MonsterIcon)
        .Field("m_LeftBtn", &UIGuildPurgatory::m_LeftBtn)
        .Field("m_RightBtn", &UIGuildPurgatory::m_RightBtn)
        .Field("m_FightUpBtn", &UIGuildPurgatory::m_FightUpBtn)
        .Field("m_BeginBtn", &UIGuildPurgatory::m_BeginBtn)
        .Field("BaseReward", &UIGuildPurgatory::BaseReward)
        .Field("SpecialRewards", &UIGuildPurgatory::SpecialRewards)
        .Method("ExitOnClick", &UIGuildPurgatory::ExitOnClick);

namespace {

// The layer's icon name replaces {0}: an icon named "abc" gives "UITexture/kilo_res/abc".
constexpr const char* kTextures = "UITexture/kilo_res/{0}";

GuildPurgatoryManager& Manager() {
    return GuildPurgatoryManager::instance();
}

using FloatingText::Tip;

using HintWindow::CloseHint;

}  // namespace

void UIGuildPurgatory::OnCreate() {
    // Draws whatever the manager holds already; the first request goes out later, in OnStart.
    Refresh();
    if (Engine::UI::Label* tips = PurgatoryTipsLab.Get()) {
        // The tip names the number of layers, taken as the number of rows in the purgatory table.
        const auto layers = Guild_purgatoryDefManagerInstance::instance().data().size();
        tips->set_text(GuildFaceParts::Lines(Format(GameHelpers::Language(400004004), layers)));
    }
    // The special cells share one handler, which tells them apart by the number in the sender's
    // name.
    for (const auto& slot : SpecialRewards)
        UICommonMethod::SetUiEventListenerClick(
            slot.Get(), [this](Engine::SceneObject* sender) { SpecialRewardItemCallBack(sender); });
    UICommonMethod::SetUiEventListenerClick(
        BaseReward.Get(), [this](Engine::SceneObject* sender) { BaseRewardItemCallBack(sender); });
    UICommonMethod::SetUiEventListenerClick(m_LeftBtn.Get(),
                                            [this](Engine::SceneObject* sender) { LeftBtnCallBack(sender); });
    UICommonMethod::SetUiEventListenerClick(
        m_RightBtn.Get(), [this](Engine::SceneObject* sender) { RightBtnCallBack(sender); });
    UICommonMethod::SetUiEventListenerClick(
        m_FightUpBtn.Get(), [this](Engine::SceneObject* sender) { FightUpBtnCallBack(sender); });
    UICommonMethod::SetUiEventListenerClick(
        m_BeginBtn.Get(), [this](Engine::SceneObject* sender) { BeginBtnCallBack(sender); });
    UIEM::instance().AddEvent(UIEventEnum::Guild_Purgatory_Reflush, this, &UIGuildPurgatory::Refresh);
    m_subscribed = true;
}

void UIGuildPurgatory::OnStart() {
    Manager().RequestFirstInit();
    // Refresh does not touch the special rewards, so they are filled here, separately from the
    // event's redraws.
    SetSpecialAward();
    Refresh();
}

void UIGuildPurgatory::OnEnable() {
    // An earlier task is removed first, so that enabling twice does not leave two timers running
    // with only one of them remembered.
    StopWatch();
    // Asks again every 3 s once the server's day has moved on, until the new day's count arrives.
    m_updateSurplusTask = TimeTaskManager::instance().AddTask(
        [](const std::any&) {
            GuildPurgatoryManager& manager = Manager();
            // The days are compared for being unequal, not for being later, so the turn from the
            // 31st to the 1st counts too. While both days agree the task does nothing.
            if (GameHelpers::DTServerTime().Day() != manager._mLastUpdateSurplusTime.Day())
                manager.RequestGuildPurgatoryInfo();
        },
        0, 3, {});
}

void UIGuildPurgatory::OnDisable() {
    StopWatch();
    // The page's own active flag is cleared as well; OnShow sets it again.
    sceneObject()->set_active(false);
}

void UIGuildPurgatory::OnDestroy() {
    StopWatch();
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::Guild_Purgatory_Reflush, this, &UIGuildPurgatory::Refresh);
}

// Can be called at any time and more than once: with no task it does nothing. The handle is
// dropped even when the task manager is already gone.
void UIGuildPurgatory::StopWatch() {
    if (m_updateSurplusTask && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_updateSurplusTask);
    m_updateSurplusTask.reset();
}

void UIGuildPurgatory::OnShow() {
    sceneObject()->set_active(true);
    // Before the manager is initialised no request is made here; RequestFirstInit in OnStart
    // covers that case.
    if (Manager().m_isInit)
        Manager().RequestGuildPurgatoryInfo();
}

void UIGuildPurgatory::OnHide() {
    sceneObject()->set_active(false);
}

void UIGuildPurgatory::Refresh() {
    const GuildPurgatoryManager& manager = Manager();
    UICommonMethod::SetLabel(YuBaoCostLab.Get(), Format("{0}", manager.m_cost));
    // Once the bonus is at its maximum the label shows that maximum, as there is no further step
    // to announce.
    UICommonMethod::SetLabel(
        FightUpLab.Get(),
        Format(GameHelpers::Language(10029), manager.isMaxPlus() ? manager.MaxPlus() : manager.m_deltaPlus));
    UICommonMethod::SetLabel(SurplusLab.Get(), Format("{0}", manager.m_surplus));
    // SetShowLayerData writes this label too, but it returns early when the layer has no data.
    // Writing it here keeps the number right in that case.
    UICommonMethod::SetLabel(MonsterLayerLab.Get(),
                             Format(GameHelpers::Language(400004006), manager.m_showWave));
    SetLeftAndRightBtn();
    SetShowLayerData();
}

// The arrows show where there is a layer to go to. With maxWave at 5, layer 1 has only the right
// arrow, layer 3 has both and layer 5 only the left; with a single layer both are hidden.
void UIGuildPurgatory::SetLeftAndRightBtn() {
    const GuildPurgatoryManager& manager = Manager();
    UICommonMethod::SetActive(m_LeftBtn.Get(), manager.m_showWave > 1, true);
    UICommonMethod::SetActive(m_RightBtn.Get(), manager.m_showWave < manager.maxWave(), true);
}

void UIGuildPurgatory::SetShowLayerData() {
    const GuildPurgatoryManager& manager = Manager();
    const GuildPurgatoryData* layer = manager.Get(manager.m_showWave);
    // Without data for the layer, the reward, the needed fight value and the picture stay as they
    // were.
    if (!layer)
        return;
    // There is one cell for the base reward, so with several prizes the last one remains, both in
    // the cell and in m_BaseRewardsItem. The tip therefore matches the picture.
    for (const PropData& prize : layer->m_WaveShowAwardProps) {
        m_BaseRewardsItem = std::make_shared<Item>(prize.id(), prize.number());
        GuildFaceParts::FillPrize(BaseReward.Get(), *m_BaseRewardsItem, true);
    }
    UICommonMethod::SetLabel(NeedFightValueLab.Get(), Format("{0}", layer->m_fighting));
    UICommonMethod::SetLabel(MonsterLayerLab.Get(),
                             Format(GameHelpers::Language(400004006), manager.m_showWave));
    if (Engine::UI::Texture* icon = m_MonsterIcon.Get())
        if (layer->m_def)
            icon->set_mainTexture(Format(kTextures, std::string(layer->m_def->m_icon)), icon->width(),
                                  icon->height());
}

void UIGuildPurgatory::SetSpecialAward() {
    m_SpecialRewardsItem.clear();
    const GuildPurgatorySpecialAwardData* award = Manager().GetSpecialAwardWithEndTime(1);
    // A cell with no prize to show is hidden rather than left an empty frame.
    for (std::size_t i = 0; i < SpecialRewards.size(); ++i)
        UICommonMethod::SetActive(SpecialRewards[i].Get(), award && i < award->m_awardProps.size(), true);
    if (!award)
        return;
    // Bounded by both the prizes and the cells: three prizes with two cells fill two and leave the
    // third out.
    for (std::size_t i = 0; i < award->m_awardProps.size() && i < SpecialRewards.size(); ++i) {
        const PropData& prize = award->m_awardProps[i];
        auto item = std::make_shared<Item>(prize.id(), prize.number());
        // Pushed in cell order, so the item at index i belongs to cell i.
        // SpecialRewardItemCallBack depends on this.
        m_SpecialRewardsItem.push_back(item);
        GuildFaceParts::FillPrize(SpecialRewards[i].Get(), *item, false);
    }
}

void UIGuildPurgatory::LeftBtnCallBack(Engine::SceneObject*) {
    GuildPurgatoryManager& manager = Manager();
    // The limit is checked here as well as in the arrow's visibility, so the layer cannot go below
    // 1 even if a tap still arrives. The choice is stored in the manager and so outlives the page.
    if (manager.m_showWave > 1)
        --manager.m_showWave;
    SetLeftAndRightBtn();
    SetShowLayerData();
}

void UIGuildPurgatory::RightBtnCallBack(Engine::SceneObject*) {
    GuildPurgatoryManager& manager = Manager();
    // The mirror of the left arrow, with maxWave as the upper limit.
    if (manager.m_showWave < manager.maxWave())
        ++manager.m_showWave;
    SetLeftAndRightBtn();
    SetShowLayerData();
}

void UIGuildPurgatory::FightUpBtnCallBack(Engine::SceneObject*) {
    GuildPurgatoryManager& manager = Manager();
    // Before initialisation the tap is dropped without a message, since the values checked below
    // are not ready yet.
    if (!manager.m_isInit)
        return;
    if (manager.isMaxPlus()) {
        Tip(10042);
        return;
    }
    // Nothing is changed on the page here: its labels show the manager's values and are rewritten
    // by the next Refresh.
    manager.RequestFightUp();
}

// The checks run in order and the first that fails shows its tip and ends the call. A player with
// no team and no attempts left sees only tip 400004007. Passing them all only opens the
// confirmation; the start request is sent from its accept button.
void UIGuildPurgatory::BeginBtnCallBack(Engine::SceneObject*) {
    const GuildPurgatoryManager& manager = Manager();
    if (!manager.m_isInit)
        return;
    const TeamManager& team = TeamManager::instance();
    if (team.m_teamID <= 0) {
        Tip(400004007);
        return;
    }
    if (team.m_leaderID != GameGlobalData::instance().playerData().m_info.m_ID) {
        Tip(400004013);
        return;
    }
    if (team.GetMemberList().size() < 2) {
        Tip(400004011);
        return;
    }
    if (manager.m_surplus <= 0) {
        Tip(400004010);
        return;
    }
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // The answer may come after the page has been destroyed, so the accept handler holds a Ref and
    // asks it again instead of capturing this. If the page is gone, the guild window is closed
    // directly.
    Engine::Ref<UIGuildPurgatory> self(this);
    hint->SetHint(
        HintType::Both | HintType::Text, GameHelpers::Language(400004019), GameHelpers::Language(70002),
        [] { CloseHint(); }, GameHelpers::Language(70001),
        [self] {
            // The window goes first: the entry starts a map change.
            if (UIGuildPurgatory* face = self.Get())
                face->ExitOnClick();
            else
                UIManager::instance().CloseUIPopState<UIGuild>(ePanelShowStyle::Nomal);
            CloseHint();
            // The count task is added only when the manager reports that the start request
            // succeeded.
            if (GuildPurgatoryManager::instance().RequestBeginGuildPrugatory())
                GuildPurgatoryManager::instance().AddUpdatEpurgatoryCountTimeTask();
        });
}

void UIGuildPurgatory::BaseRewardItemCallBack(Engine::SceneObject* sender) {
    // rfind with position 0 tests the start of the name: "Reward1" passes, "BaseReward" does not.
    // Until a layer's prize has been filled in there is no item and the tap does nothing.
    if (!sender || sender->name().rfind("Reward", 0) != 0 || !m_BaseRewardsItem)
        return;
    GuildFaceParts::ShowTips(m_BaseRewardsItem);
}

void UIGuildPurgatory::SpecialRewardItemCallBack(Engine::SceneObject* sender) {
    if (!sender)
        return;
    const std::int32_t n = GuildFaceParts::SlotNumber(sender->name());
    // Numbers in the names count from 1. With three items, 2 shows the item at index 1, while 0
    // and 4 are ignored.
    if (n < 1 || static_cast<std::size_t>(n) > m_SpecialRewardsItem.size())
        return;
    GuildFaceParts::ShowTips(m_SpecialRewardsItem[static_cast<std::size_t>(n - 1)]);
}

void UIGuildPurgatory::ExitOnClick() {
    UIManager::instance().CloseUIPopState<UIGuild>(ePanelShowStyle::Nomal);
}
