/*
 * Drives the page of a single boss that is challenged with tickets: its name, level, drops, model,
 * ticket count and the claiming of tickets. OnCreate finds the widgets by path and binds the
 * clicks, and SetData then redraws the page from SYBossManager on Show and on each ShengYuanBoss
 * event. SetData also caches the ticket count, which a later challenge click is tested against.
 * Challenges and ticket claims go out as requests through the manager.
 */
#include "boss/UISYBoss.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "boss/BossTabChildren.h"
#include "boss/SYBossManager.h"
#include "config/ItemDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/CharacterCombat.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WidgetSet.h"
#include "helpers/WindowFigure.h"
#include "items/model/Prop.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneHelper.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UISYBoss> UISYBoss::s_class =
    Engine::ClassInfo<UISYBoss>("UISYBoss")
        .Method("RuleBtnOnClick", &UISYBoss::RuleBtnOnClick)
        .Method("CloseRuleTipsBtnOnClick", &UISYBoss::CloseRuleTipsBtnOnClick)
        .Method("ChallengeBtnOnClick", &UISYBoss::ChallengeBtnOnClick)
        .Method("TakeRewardBtnOnClick", &UISYBoss::TakeRewardBtnOnClick);

namespace {

void Text(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    if (label)
        label->set_text(text);
}

using WidgetSet::Active;

std::string Range(const std::pair<DateTime, DateTime>& span) {
    // The arguments go in as start hour, start minute, end hour and end minute, and m_timeFormat
    // has to use them in that order: 12:30 to 13:00 passes 12, 30, 13, 0.
    return Format(UISYBoss::m_timeFormat, span.first.Hour(), span.first.Minute(), span.second.Hour(),
                  span.second.Minute());
}

}  // namespace

void UISYBoss::OnCreate() {
    Engine::SceneObject* root = sceneObject();
    m_nameValue = BossTabChildren::Find<Engine::UI::Label>(root, "monsterName");
    m_levelValue = BossTabChildren::Find<Engine::UI::Label>(root, "Level");
    m_haveItemCount = BossTabChildren::Find<Engine::UI::Label>(root, "itemCount");
    m_costItem = BossTabChildren::Find<Engine::UI::Label>(root, "costItemCount");
    m_itemCaption = BossTabChildren::Find<Engine::UI::Label>(root, "ItemCaption");
    m_nextTimeLabel = BossTabChildren::Find<Engine::UI::Label>(root, "nextGetTime");
    m_modelPos = Engine::Ref<BossModelPos>(UICommonMethod::FindComponent<BossModelPos>(root, "ModelPos"));
    m_grid = Engine::Ref<Engine::UI::Grid>(UICommonMethod::FindComponent<Engine::UI::Grid>(root, "Reward"));
    m_rewardItem = Engine::Ref<Prop>(UICommonMethod::FindComponent<Prop>(root, "Reward/RewardItem"));
    m_challengeBtn = BossTabChildren::Object(root, "challengeBtn");
    m_challengeBtnEffect = BossTabChildren::Object(root, "challengeBtn/UIBtnEffect");
    m_challengeBtnSprite = Engine::Ref<Engine::UI::Sprite>(
        UICommonMethod::FindComponent<Engine::UI::Sprite>(root, "challengeBtn/Background"));
    m_takeRewardBtn = BossTabChildren::Object(root, "takeRewardBtn");
    m_ruleBtn = BossTabChildren::Object(root, "RuleBtn");
    m_ruleTips = BossTabChildren::Object(root, "RuleTips");
    m_closeRuleBtn = BossTabChildren::Object(root, "RuleTips/Close");
    m_rewardList.reserve(5);
    // The cell already in the scene becomes the first entry of the pool that SetData sizes to the
    // drop list.
    if (m_rewardItem)
        m_rewardList.push_back(m_rewardItem);
    // A widget that was not found is skipped. The wrapper drops the sender, which none of these
    // handlers needs.
    const auto bind = [](const Engine::Ref<Engine::SceneObject>& o, std::function<void()> f) {
        if (o)
            UICommonMethod::SetUiEventListenerClick(o.Get(), [f](Engine::SceneObject*) { f(); });
    };
    bind(m_ruleBtn, [this] { RuleBtnOnClick(); });
    bind(m_closeRuleBtn, [this] { CloseRuleTipsBtnOnClick(); });
    bind(m_challengeBtn, [this] { ChallengeBtnOnClick(); });
    bind(m_takeRewardBtn, [this] { TakeRewardBtnOnClick(); });
    // Looked up once and kept. It can be null, so each use tests it first.
    m_ticketDef = ItemDefManagerInstance::instance().GetDataByID(SYBossManager::instance().TicketTtemId());
    // Subscribing comes last, so an event finds the widgets and the ticket definition already in
    // place.
    UIEM::instance().AddEvent(UIEventEnum::ShengYuanBoss, this, &UISYBoss::SetData);
    m_subscribed = true;
}

void UISYBoss::OnDestroy() {
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::ShengYuanBoss, this, &UISYBoss::SetData);
}

void UISYBoss::Show() {
    BossCollection::Show();
    SetData();
}

void UISYBoss::SetData() {
    // Events that arrive while the tab is hidden are ignored, as the next Show reads everything
    // again.
    if (!sceneObject()->active())
        return;
    SYBossManager& m = SYBossManager::instance();
    const MonsterPropertyDef* monster = MonsterPropertyDefManagerInstance::instance().GetDataByID(m.BossId());
    // Without a definition the whole page stays as it was, including the claim button.
    if (!monster)
        return;
    m_ticketCount = GameHelpers::playerData().m_items.GetPackageIDItemNum(m.TicketTtemId());
    const std::int32_t cost = m.GetCostItemCount();
    // Holding exactly the cost is enough: 3 tickets for a cost of 3 light the button.
    // ChallengeBtnOnClick applies the same comparison.
    const bool enough = m_ticketCount >= cost;
    Active(m_challengeBtnEffect.Get(), enough);
    if (m_challengeBtnSprite)
        m_challengeBtnSprite->set_spriteName(enough ? "ui_common_btn_401" : "ui_common_btn_402");
    // The held count's caption names the ticket, which is an ordinary item of the bag.
    if (m_ticketDef)
        Text(m_itemCaption, Format("门票({0}):", std::string(m_ticketDef->m_name)));
    Text(m_haveItemCount, std::to_string(m_ticketCount));
    Text(m_costItem, std::to_string(cost));
    Text(m_nameValue, std::string(monster->m_name));
    Text(m_levelValue, std::to_string(monster->m_level));

    // The ids are text, and atoi gives 0 for an empty or non-numeric piece, so the filter below
    // removes those too. The pieces "101", "", "0" and "205" leave two cells.
    std::vector<std::string> drops = GameHelpers::NormalDecode(monster->m_dropitem_list);
    // A boss with no drop list has no reward cell, not a blank one for item 0.
    std::erase_if(drops, [](const std::string& d) { return std::atoi(d.c_str()) <= 0; });
    GameHelpers::Constitute(m_rewardList, static_cast<int>(drops.size()), false);
    const int career = GameHelpers::playerData().m_info.m_career;
    for (std::size_t i = 0; i < m_rewardList.size(); ++i) {
        Prop* prop = m_rewardList[i].Get();
        if (!prop)
            continue;
        const std::int32_t id = i < drops.size() ? std::atoi(drops[i].c_str()) : 0;
        // A career of 0 fits everyone: for a player of career 2, items of career 0 and 2 are shown
        // and one of career 1 is reset. An id without a definition cannot fail the career test, so
        // it is still shown.
        const ItemDef* item = ItemDefManagerInstance::instance().GetDataByID(id);
        // A drop meant for another career is not shown.
        if (i >= drops.size() || (item && item->m_usecareer != 0 && item->m_usecareer != career)) {
            prop->Reset();
            continue;
        }
        prop->sceneObject()->set_active(true);
        prop->Set(PropData(id, 1, false));
    }
    // The layout runs after the loop, once each cell has been filled or reset.
    if (m_grid)
        m_grid->Reposition();

    BossModelPos* anchor = m_modelPos.Get();
    // Set before any load starts, because CreateAction reads the name when the model arrives.
    m_figureName = std::string(monster->m_name);
    // Another boss of the same body keeps its model, under the new boss's name.
    if (anchor && std::string_view(monster->m_body_id) == m_bossmBody_id &&
        anchor->transform()->childCount() > 0)
        WindowFigure::Show(anchor->transform()->GetChild(0)->sceneObject(), Engine::UnitMarker::Kind::Monster,
                           m_figureName);
    if (anchor && std::string_view(monster->m_body_id) != m_bossmBody_id) {
        // Remembered before the load begins, so another SetData for the same body does not start a
        // second one.
        m_bossmBody_id = std::string(monster->m_body_id);
        Engine::Transform* t = anchor->transform();
        if (t->childCount() > 0)
            Engine::Destroy(t->GetChild(0)->sceneObject());
        // The scale goes on the anchor, so it applies to whatever model is placed under it.
        const float size = static_cast<float>(monster->m_modelShowSize);
        t->set_localScale({size, size, size});
        // The load may end after the tab is gone, so the callback holds a Ref and checks it before
        // use.
        Engine::Ref<UISYBoss> self(this);
        anchor->InitResource(m_bossmBody_id, [self](bool ok, Engine::SceneObject* obj) {
            if (UISYBoss* tab = self.Get())
                tab->CreateAction(ok, obj);
        });
    }
    UpdateTakeTicketBtnState();
}

void UISYBoss::CreateAction(bool ok, Engine::SceneObject* model) {
    // The name is read now, not when the load began, so a redraw in between is taken into account.
    // A failed load leaves the anchor untouched.
    if (ok)
        BossModelPos::PrepareModel(m_modelPos ? m_modelPos->sceneObject() : nullptr, model, m_figureName);
}

void UISYBoss::UpdateTakeTicketBtnState() {
    SYBossManager& m = SYBossManager::instance();
    const DateTime now = GameHelpers::DTServerTime();
    const auto& windows = m.TimesDic();
    // Finds the window stored under a key and places it on the current day; an unknown key gives
    // no value.
    const auto window = [&windows, &now](std::int32_t key) -> std::optional<std::pair<DateTime, DateTime>> {
        for (const auto& [k, w] : windows)
            if (k == key)
                return w.On(now);
        return std::nullopt;
    };
    const auto first = window(0);
    const auto last = window(2);
    // Once the last window is over, the label turns to the first one again. If window 2 ends at
    // 21:00, then at 21:01 the button is off and the range of window 0 is shown, while at 21:00
    // sharp the branches below still decide.
    if (m.TakeState3() || (last && now > last->second)) {
        Active(m_takeRewardBtn.Get(), false);
        if (first)
            Text(m_nextTimeLabel, Range(*first));
        if (m_nextTimeLabel)
            m_nextTimeLabel->sceneObject()->set_active(true);
    } else if (m.HaveTicketCanTake()) {
        // The button and the time label take turns: one is on only while the other is off. If no
        // branch applies, both stay as they were.
        Active(m_takeRewardBtn.Get(), true);
        if (m_nextTimeLabel)
            m_nextTimeLabel->sceneObject()->set_active(false);
    } else if (const auto next = m.GetNextTicketTime()) {
        Active(m_takeRewardBtn.Get(), false);
        Text(m_nextTimeLabel, Range(*next));
        if (m_nextTimeLabel)
            m_nextTimeLabel->sceneObject()->set_active(true);
    }
}

void UISYBoss::RuleBtnOnClick() {
    Active(m_ruleTips.Get(), true);
    // The model is hidden for as long as the rules are open. CloseRuleTipsBtnOnClick undoes both
    // changes, so the two methods must be kept in step.
    if (m_modelPos)
        m_modelPos->sceneObject()->set_active(false);
}

void UISYBoss::CloseRuleTipsBtnOnClick() {
    if (m_modelPos)
        m_modelPos->sceneObject()->set_active(true);
    Active(m_ruleTips.Get(), false);
}

void UISYBoss::ChallengeBtnOnClick() {
    if (GameHelpers::RestrictTeleport())
        return;
    SYBossManager& m = SYBossManager::instance();
    // Both the map type and the copy id must match, so being in a different copy of the same type
    // does not count as being there already.
    if (SceneHelper::s_currentMapType == Map_Type::SYBoss &&
        GameGlobalData::instance().mapData().m_copyMapConfigID == SYBossManager::kCopyId) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011147));
    } else if (m_ticketCount >= m.GetCostItemCount()) {
        m.ReqChallenge();
    } else {
        // The message starts with the ticket's name, or has none when the definition is missing.
        UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                                 (m_ticketDef ? std::string(m_ticketDef->m_name) : std::string()) +
                                     GameHelpers::Language(1011607));
    }
}

void UISYBoss::TakeRewardBtnOnClick() {
    // Nothing is tested or redrawn here: UpdateTakeTicketBtnState decides when the button can be
    // seen, and the page changes with the next SetData.
    SYBossManager::instance().ReqTakeTicket();
}
