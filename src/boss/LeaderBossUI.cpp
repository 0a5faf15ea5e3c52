/*
 * Fills the boss-home tab from the boss-home table and from events. OnCreate finds the widgets by
 * path and gathers the table rows, and OnEnable then draws the rewards and the boss nodes from
 * those rows. Show sends the requests, while the counters and the go button's caption are filled
 * only when CopyMap_RefreshBossHomeTime calls SetBossHomeCount. A click runs through BossHome into
 * BossHomeEntry, which gets EnterBossHome as its callback; the CopyMap_EnterBossHomeMap event
 * leads to the same method.
 */
#include "boss/LeaderBossUI.h"

#include "boss/BossHomeData.h"
#include "boss/BossHomeEntry.h"
#include "boss/BossTabChildren.h"
#include "config/tables/Bosses.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<LeaderBossUI> LeaderBossUI::s_class = Engine::ClassInfo<LeaderBossUI>("LeaderBossUI");

namespace {

// Where each node's info block sits, by its position modulo 4: the nodes zigzag along the list.
constexpr Engine::Vector3 kInfoPositions[4] = {{0, 0, 0}, {18, -129, 0}, {0, 28, 0}, {0, -129, 0}};

}  // namespace

void LeaderBossUI::OnCreate() {
    Engine::SceneObject* root = sceneObject();
    m_leftTime = BossTabChildren::Find<Engine::UI::Label>(root, "OtherInfos/SpriteTime/Time");
    m_leftCount = BossTabChildren::Find<Engine::UI::Label>(root, "OtherInfos/LeftCount");
    m_TimeUseoutLabel = BossTabChildren::Find<Engine::UI::Label>(root, "OtherInfos/TimeUseOut");
    m_fight = BossTabChildren::Find<Engine::UI::Label>(root, "OtherInfos/FightBack/fight");
    m_GoPKButton = BossTabChildren::Object(root, "OtherInfos/GoPKButton");
    m_gotoText = BossTabChildren::Find<Engine::UI::Label>(root, "OtherInfos/GoPKButton/Label");
    m_RewardsGrid = BossTabChildren::Find<Engine::UI::Grid>(root, "OtherInfos/RewardsInfos/RewardsGrid");
    m_RewardItem = BossTabChildren::Object(root, "OtherInfos/RewardItem");
    m_Panel = Engine::Ref<Engine::UI::Panel>(
        UICommonMethod::FindComponent<Engine::UI::Panel>(root, "CenterInfos/LeaderBossScrollView"));
    m_LeaderBossGrid =
        BossTabChildren::Find<Engine::UI::Grid>(root, "CenterInfos/LeaderBossScrollView/LeaderBossGrid");
    m_LeaderBossNode = BossTabChildren::Object(root, "CenterInfos/LeaderBossNode");
    // Pointers to the table's own rows are kept, not copies, so the table must stay loaded and
    // unchanged while this page lives. The iteration order also decides which boss comes first and
    // so whose rewards are shown.
    for (const auto& entry : BossHomeShowDefManagerInstance::instance().data())
        m_BossList.push_back(&entry.second);
    if (m_GoPKButton)
        UICommonMethod::SetUiEventListenerClick(m_GoPKButton.Get(),
                                                [this](Engine::SceneObject* sender) { GoOnClick(sender); });
    UIEM::instance().AddEvent(UIEventEnum::CopyMap_RefreshBossHomeTime, this,
                              &LeaderBossUI::SetBossHomeCount);
    UIEM::instance().AddEvent(UIEventEnum::CopyMap_EnterBossHomeMap, this, &LeaderBossUI::EnterBossHome);
    m_subscribed = true;
}

void LeaderBossUI::OnDestroy() {
    // The flag is false when OnCreate never ran, so there is nothing to remove. HasInstance covers
    // shutdown, when the event manager may be gone before this page.
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    UIEM::instance().RemoveEvent(UIEventEnum::CopyMap_RefreshBossHomeTime, this,
                                 &LeaderBossUI::SetBossHomeCount);
    UIEM::instance().RemoveEvent(UIEventEnum::CopyMap_EnterBossHomeMap, this, &LeaderBossUI::EnterBossHome);
}

void LeaderBossUI::OnEnable() {
    // Drawing happens again on each enabling, and the same node and reward lists are handed back
    // to be refilled.
    InitData();
}

void LeaderBossUI::InitData() {
    SetRewards();
    SetBossInfos();
}

void LeaderBossUI::Show() {
    BossCollection::Show();
    BossHomeData::RequestBossHomeInfo();
    // The boss-home time held decides what the go button does.
    BossHomeData::RequestMonsterState();
}

void LeaderBossUI::Hide() {
    // An inactive page skips the base class's Hide, so entering the map from a page that is
    // already hidden does not hide it twice.
    if (sceneObject()->active())
        BossCollection::Hide();
}

void LeaderBossUI::SetRewards() {
    // front() on an empty list is undefined, so without table rows the rewards are left as they
    // are.
    if (m_BossList.empty())
        return;
    BossHomeEntry::ShowRewards(m_BossList.front()->m_dropshow, m_ListRewards,
                               m_RewardItem ? m_RewardItem->GetComponent<Prop>() : nullptr,
                               m_RewardsGrid.Get());
}

void LeaderBossUI::SetBossInfos() {
    GameHelpers::Constitute(m_ListLeaderBoss, static_cast<int>(m_BossList.size()), m_LeaderBossNode.Get(),
                            m_LeaderBossGrid ? m_LeaderBossGrid->transform() : nullptr, true);
    // The loop stops at the shorter of the two lists, so a node count that differs from the row
    // count cannot index past either.
    for (std::size_t i = 0; i < m_ListLeaderBoss.size() && i < m_BossList.size(); ++i) {
        Engine::SceneObject* node = m_ListLeaderBoss[i].Get();
        if (!node)
            continue;
        node->set_active(true);
        Engine::SceneObject* infos = UICommonMethod::FindGameObject(node, "Infos");
        if (!infos)
            continue;
        if (auto* name = UICommonMethod::FindComponent<Engine::UI::Label>(infos, "name"))
            name->set_text(GameHelpers::Language(m_BossList[i]->m_name));
        if (auto* head = UICommonMethod::FindComponent<Engine::UI::Sprite>(infos, "HeadIcon"))
            head->set_spriteName(std::string(m_BossList[i]->m_icon));
        // The fifth node (i = 4) is back at the first offset, and i = 5 gives 5 % 4 = 1, which is
        // {18, -129, 0}.
        infos->transform()->set_localPosition(kInfoPositions[i % 4]);
    }
    if (m_LeaderBossGrid)
        m_LeaderBossGrid->Reposition();
}

void LeaderBossUI::SetBossHomeCount() {
    // The widgets are given by position, and four of them are labels of the same type, so a
    // swapped pair would compile and fill the wrong label.
    BossHomeEntry{m_leftCount, m_leftTime, m_TimeUseoutLabel, m_fight, m_GoPKButton}.Fill(true);
    // The caption is chosen afresh on each time refresh, because whether a purchase is offered can
    // change between two of them.
    if (m_gotoText)
        m_gotoText->set_text(GameHelpers::Language(BossHomeEntry::OffersPurchase() ? 300900008 : 30087));
}

void LeaderBossUI::GoOnClick(Engine::SceneObject*) {
    BossHome();
}

void LeaderBossUI::BossHome() {
    BossHomeEntry::Go([this] { EnterBossHome(); });
}

void LeaderBossUI::EnterBossHome() {
    BossHomeEntry::Enter([this] { Hide(); });
}
