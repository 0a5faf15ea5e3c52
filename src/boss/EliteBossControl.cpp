/*
 * Shows the boss-home rows as a carousel of cards, with the selected boss's rewards and the entry
 * controls below. The selection lives in BossHomeData, as a 1-based m_curIndex and the row
 * m_currentItem, so the cards and the tab share it. A swipe or an arrow click changes the index,
 * and OnClickRefresh then derives the row, the arrows, the scales and the rewards from it. Ref
 * builds the cards from m_bossDic, which OnCreate fills with 0-based positions. Entry into the map
 * is left to BossHomeEntry, which is given a callback that hides the tab.
 */
#include "boss/EliteBossControl.h"

#include "boss/BossHomeData.h"
#include "boss/BossHomeEntry.h"
#include "boss/BossTabChildren.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/Bosses.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<EliteBossNode> EliteBossNode::s_class =
    Engine::ClassInfo<EliteBossNode>("EliteBossNode")
        .Field("m_name", &EliteBossNode::m_name)
        .Field("m_lv", &EliteBossNode::m_lv)
        .Field("m_info", &EliteBossNode::m_info)
        .Field("m_head", &EliteBossNode::m_head)
        .Field("m_blackBg", &EliteBossNode::m_blackBg);

// No fields are registered for the tab, because OnCreate finds its widgets by path; the card's
// widgets are registered by name above.
const Engine::ClassInfo<EliteBossControl> EliteBossControl::s_class =
    Engine::ClassInfo<EliteBossControl>("EliteBossControl");

namespace {

constexpr float kCardScale = 0.8f;
// Seconds of entry time under which the go button always reads "go".
constexpr float kShortTime = 10;

// Upper bound of the 1-based selection, shared by the swipe, the next button and that button's
// visibility.
std::int32_t RowCount() {
    return static_cast<std::int32_t>(BossHomeShowDefManagerInstance::instance().data().size());
}

}  // namespace

// --- a card ---

void EliteBossNode::OnCreate() {
    Engine::UI::EventListener* listener = Engine::UI::EventListener::Get(sceneObject());
    // Drags feed the swipe while the finger is down, and only the release evaluates it, so
    // pressing a card changes nothing by itself.
    listener->onDrag = [this](Engine::SceneObject*, Engine::Vector2 delta) { OnDrag(delta); };
    listener->onPress = [this](Engine::SceneObject*, bool pressed) {
        if (!pressed)
            OnPressEnd();
    };
}

void EliteBossNode::SetInfo(const BossHomeShowDef& row) {
    if (m_name)
        m_name->set_text(GameHelpers::Language(row.m_name));
    if (m_info)
        m_info->set_text(GameHelpers::Language(row.m_info));
    const MonsterPropertyDef* monster =
        MonsterPropertyDefManagerInstance::instance().GetDataByID(row.m_monster);
    // Without a monster row the last two digits of the boss-home id stand in for the level: id
    // 1205 would read "lv.5".
    if (m_lv)
        m_lv->set_text("lv." + std::to_string(monster ? monster->m_level : row.m_id % 100));
    if (m_head)
        m_head->set_spriteName(std::string(row.m_icon));
}

void EliteBossNode::SetBlack(const BossHomeShowDef* row) {
    // This compares row pointers, not ids, so both sides have to point at the same table rows. A
    // null row dims the card too, except when nothing is selected, since then both sides are null.
    if (m_blackBg)
        m_blackBg->set_active(row != BossHomeData::instance().m_currentItem);
}

void EliteBossNode::OnDrag(Engine::Vector2 delta) {
    swipe.OnDrag(delta);
}

void EliteBossNode::OnPressEnd() {
    BossHomeData& home = BossHomeData::instance();
    // Step works out the new index from the old one, the released swipe and the row count. The
    // index has to be stored before the event goes out, because the tab's handler, OnClickRefresh,
    // reads it from BossHomeData.
    home.m_curIndex = BossCardSwipe::Step(home.m_curIndex, swipe.Release(), RowCount());
    UIEM::instance().OnEvent(UIEventEnum::WorldBOSSDrag);
}

// --- the tab ---

void EliteBossControl::OnCreate() {
    Engine::SceneObject* root = sceneObject();
    // The paths are relative to the tab's own object and must match the layout, so a child renamed
    // or moved there needs its string changed here.
    m_fight = BossTabChildren::Find<Engine::UI::Label>(root, "FightBack/fight");
    m_GoPKButton = BossTabChildren::Object(root, "BottomInfos/GoPKButton");
    m_gotoText = BossTabChildren::Find<Engine::UI::Label>(root, "BottomInfos/GoPKButton/Label");
    m_RewardsGrid = BossTabChildren::Find<Engine::UI::Grid>(root, "BottomInfos/RewardsInfos/RewardsGrid");
    m_RewardItem = BossTabChildren::Object(root, "BottomInfos/RewardItem");
    m_EliteBossGrid =
        BossTabChildren::Find<Engine::UI::Grid>(root, "CenterInfos/EliteBossList/EliteBossGrid");
    m_WorldNode = BossTabChildren::Object(root, "CenterInfos/EliteBossList/EliteBossNode");
    m_LastBtn = BossTabChildren::Object(root, "CenterInfos/LastBtn");
    m_NextBtn = BossTabChildren::Object(root, "CenterInfos/NextBtn");
    m_leftCount = BossTabChildren::Find<Engine::UI::Label>(root, "BottomInfos/LeftCount");
    m_leftTime = BossTabChildren::Find<Engine::UI::Label>(root, "BottomInfos/LeftCount/Time");
    m_TimeUseoutLabel = BossTabChildren::Find<Engine::UI::Label>(root, "BottomInfos/TimeUseOut");
    const auto bind = [](const Engine::Ref<Engine::SceneObject>& o,
                         std::function<void(Engine::SceneObject*)> f) {
        // A button that the layout lacks is left unbound.
        if (o)
            UICommonMethod::SetUiEventListenerClick(o.Get(), std::move(f));
    };
    bind(m_GoPKButton, [this](Engine::SceneObject* o) { GoOnClick(o); });
    bind(m_LastBtn, [this](Engine::SceneObject* o) { LastOnClick(o); });
    bind(m_NextBtn, [this](Engine::SceneObject* o) { NextOnClick(o); });
    // Each subscription made here has its counterpart in OnDestroy, so an event added to one list
    // belongs in the other as well.
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::Ref_WorldRef, this, &EliteBossControl::Ref);
    ui.AddEvent(UIEventEnum::WorldBOSSInfos, this, &EliteBossControl::RefeshCurInfos);
    ui.AddEvent(UIEventEnum::WorldBOSSDrag, this, &EliteBossControl::OnClickRefresh);
    ui.AddEvent(UIEventEnum::CopyMap_RefreshBossHomeTime, this, &EliteBossControl::SetBossHomeCount);
    ui.AddEvent(UIEventEnum::CopyMap_EnterBossHomeMap, this, &EliteBossControl::EnterBossHome);
    m_subscribed = true;
    if (m_gotoText)
        m_gotoText->set_text(GameHelpers::Language(30087));
    const BossHomeShowDefManager& table = BossHomeShowDefManagerInstance::instance();
    // Ids are looked up from 1 while positions count from 0, so the row with id 1 lands at
    // position 0. An id without a row adds no entry.
    for (std::int32_t p = 0; p < RowCount(); ++p)
        if (const BossHomeShowDef* row = table.GetDataByID(p + 1))
            m_bossDic.emplace(p, row);
}

void EliteBossControl::OnDestroy() {
    // There is nothing to undo if OnCreate never subscribed or the event manager is already gone.
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::Ref_WorldRef, this, &EliteBossControl::Ref);
    ui.RemoveEvent(UIEventEnum::WorldBOSSInfos, this, &EliteBossControl::RefeshCurInfos);
    ui.RemoveEvent(UIEventEnum::WorldBOSSDrag, this, &EliteBossControl::OnClickRefresh);
    ui.RemoveEvent(UIEventEnum::CopyMap_RefreshBossHomeTime, this, &EliteBossControl::SetBossHomeCount);
    ui.RemoveEvent(UIEventEnum::CopyMap_EnterBossHomeMap, this, &EliteBossControl::EnterBossHome);
}

void EliteBossControl::OnEnable() {
    Init();
}

void EliteBossControl::Init() {
    if (m_bossDic.empty())
        return;
    // The rewards of the boss selected earlier, if there is one, are shown first. The index then
    // goes back to 1, and the routine selects that first boss a frame later.
    m_eliteBossInfo = BossHomeData::instance().m_currentItem;
    SetBottomInfos();
    BossHomeData::instance().m_curIndex = 1;
    StartRoutine(SelectNextFrame());
}

Engine::Routine EliteBossControl::SelectNextFrame() {
    // OnClickRefresh works on the cards already in the grid, so the delay leaves room for a Ref
    // later in the enabling frame to build them.
    co_await Engine::NextFrame{};
    OnClickRefresh();
}

void EliteBossControl::Show() {
    BossCollection::Show();
    // The cards need only the config table, so they are drawn without waiting for the two
    // requests. The entry count is filled separately, when CopyMap_RefreshBossHomeTime is raised.
    Ref();
    BossHomeData::RequestBossHomeInfo();
    BossHomeData::RequestMonsterState();
}

void EliteBossControl::Hide() {
    BossCollection::Hide();
    ResetDepth();
}

void EliteBossControl::Close() {
    ResetDepth();
}

std::vector<Engine::SceneObject*> EliteBossControl::Cards() const {
    std::vector<Engine::SceneObject*> cards;
    // The cards are read from the grid's children in sibling order, not from m_ListBoss, and
    // SetScale matches child k with position k of m_bossDic. Without a grid the list is empty.
    if (Engine::UI::Grid* grid = m_EliteBossGrid.Get()) {
        Engine::Transform* t = grid->transform();
        for (int k = 0; k < t->childCount(); ++k)
            cards.push_back(t->GetChild(k)->sceneObject());
    }
    return cards;
}

void EliteBossControl::Arrows() {
    // With 5 rows, index 1 hides the last button, index 5 hides the next button, and 2 to 4 show
    // both.
    const std::int32_t index = BossHomeData::instance().m_curIndex;
    if (m_LastBtn)
        m_LastBtn->set_active(index > 1);
    if (m_NextBtn)
        m_NextBtn->set_active(index < RowCount());
}

void EliteBossControl::Ref() {
    EliteBossNode* templateNode = m_WorldNode ? m_WorldNode->GetComponent<EliteBossNode>() : nullptr;
    GameHelpers::Constitute(m_ListBoss, static_cast<int>(m_bossDic.size()), templateNode,
                            m_EliteBossGrid ? m_EliteBossGrid->transform() : nullptr, true);
    // The map yields its rows in rising position, so counting p alongside gives the cards the same
    // order. The loop stops early if the list holds fewer cards than the map has rows.
    int p = 0;
    for (const auto& [position, row] : m_bossDic) {
        if (p >= static_cast<int>(m_ListBoss.size()))
            break;
        if (EliteBossNode* card = m_ListBoss[static_cast<std::size_t>(p)].Get()) {
            card->transform()->set_localScale({kCardScale, kCardScale, kCardScale});
            card->SetInfo(*row);
        }
        ++p;
    }
    SetScale();
    Arrows();
}

void EliteBossControl::SetScale() {
    const std::vector<Engine::SceneObject*> cards = Cards();
    const std::int32_t index = BossHomeData::instance().m_curIndex;
    // Until the grid holds the selected card, neither dimming nor scaling is done: with index 1
    // and no cards yet, 0 < 1 returns here.
    if (static_cast<std::int32_t>(cards.size()) < index)
        return;
    for (std::size_t k = 0; k < cards.size(); ++k)
        if (EliteBossNode* card = cards[k]->GetComponent<EliteBossNode>()) {
            const auto it = m_bossDic.find(static_cast<std::int32_t>(k));
            card->SetBlack(it == m_bossDic.end() ? nullptr : it->second);
        }
    m_carousel.SetScale(cards, index);
}

void EliteBossControl::ResetDepth() {
    const std::vector<Engine::SceneObject*> cards = Cards();
    if (!cards.empty())
        m_carousel.ResetDepth(cards);
}

void EliteBossControl::OnClickRefresh() {
    BossHomeData& home = BossHomeData::instance();
    // Index 3 looks up position 2. A miss clears the selection instead of keeping the earlier
    // boss.
    const auto it = m_bossDic.find(home.m_curIndex - 1);
    home.m_currentItem = it == m_bossDic.end() ? nullptr : it->second;
    // Both pointers must be set before the calls below: SetScale dims cards by comparing with
    // m_currentItem, and SetBottomInfos takes the rewards from m_eliteBossInfo.
    m_eliteBossInfo = home.m_currentItem;
    Arrows();
    SetScale();
    const std::vector<Engine::SceneObject*> cards = Cards();
    // Guards the subscript index - 1 against an index of 0 and against a card that has not been
    // built.
    if (home.m_curIndex >= 1 && static_cast<std::int32_t>(cards.size()) >= home.m_curIndex)
        SetClickPos(cards[static_cast<std::size_t>(home.m_curIndex - 1)]);
    SetBottomInfos();
}

void EliteBossControl::SetClickPos(Engine::SceneObject* card) {
    BossCarousel::SetClickPos(card);
}

void EliteBossControl::LastOnClick(Engine::SceneObject*) {
    BossHomeData& home = BossHomeData::instance();
    // At the first card the index stays where it is, but the refresh still runs; NextOnClick does
    // the same at the last.
    if (home.m_curIndex > 1)
        --home.m_curIndex;
    OnClickRefresh();
}

void EliteBossControl::NextOnClick(Engine::SceneObject*) {
    BossHomeData& home = BossHomeData::instance();
    if (home.m_curIndex < RowCount())
        ++home.m_curIndex;
    OnClickRefresh();
}

void EliteBossControl::SetBottomInfos() {
    if (m_fight)
        m_fight->set_text("1700");
    // With no boss selected, the reward list is left as it was.
    if (m_eliteBossInfo)
        BossHomeEntry::ShowRewards(m_eliteBossInfo->m_dropshow, m_ListRewards,
                                   m_RewardItem ? m_RewardItem->GetComponent<Prop>() : nullptr,
                                   m_RewardsGrid.Get());
}

void EliteBossControl::SetBossHomeCount() {
    // The count and the button are filled first, so they are updated even when the go label is
    // missing.
    BossHomeEntry{m_leftCount, m_leftTime, m_TimeUseoutLabel, m_fight, m_GoPKButton}.Fill(false);
    const float time = BossHomeData::instance().BossHomeTime();
    if (!m_gotoText)
        return;
    // At 9 seconds the label takes the first text even if a purchase is offered; at 10, or at 0,
    // an offered purchase gives it the second. If neither case holds, the label keeps its present
    // text.
    if (time > 0 && time < kShortTime)
        m_gotoText->set_text(GameHelpers::Language(30087));
    else if (BossHomeEntry::OffersPurchase())
        m_gotoText->set_text(GameHelpers::Language(300900008));
}

void EliteBossControl::GoOnClick(Engine::SceneObject*) {
    BossHome();
}

void EliteBossControl::BossHome() {
    BossHomeEntry::Go([this] { EnterBossHome(); });
}

// Reached both from the callback given to Go and from the CopyMap_EnterBossHomeMap event, so
// either way the tab's Hide is handed to Enter.
void EliteBossControl::EnterBossHome() {
    BossHomeEntry::Enter([this] { Hide(); });
}
