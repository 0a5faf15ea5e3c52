#include "boss/LeaderBossUI.h"

#include "app/net/MapServer.h"
#include "boss/BossHomeData.h"
#include "boss/UIWorldBoss.h"
#include "config/tables/Bosses.h"
#include "core/DebugHelper.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_13xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<LeaderBossUI> LeaderBossUI::s_class = Engine::ClassInfo<LeaderBossUI>("LeaderBossUI");

namespace {

constexpr Engine::Color kRed{1, 0, 0, 1};
constexpr Engine::Color kGreen{0, 1, 0, 1};

// Where each node's info block sits, by its position modulo 4: the nodes zigzag along the list.
constexpr Engine::Vector3 kInfoPositions[4] = {{0, 0, 0}, {18, -129, 0}, {0, 28, 0}, {0, -129, 0}};

}  // namespace

void LeaderBossUI::OnCreate() {
    Engine::SceneObject* root = sceneObject();
    const auto label = [root](std::string_view path) {
        return Engine::Ref<Engine::UI::Label>(UICommonMethod::FindComponent<Engine::UI::Label>(root, path));
    };
    const auto object = [root](std::string_view path) {
        return Engine::Ref<Engine::SceneObject>(UICommonMethod::FindGameObject(root, path));
    };
    const auto grid = [root](std::string_view path) {
        return Engine::Ref<Engine::UI::Grid>(UICommonMethod::FindComponent<Engine::UI::Grid>(root, path));
    };
    m_leftTime = label("OtherInfos/SpriteTime/Time");
    m_leftCount = label("OtherInfos/LeftCount");
    m_TimeUseoutLabel = label("OtherInfos/TimeUseOut");
    m_fight = label("OtherInfos/FightBack/fight");
    m_GoPKButton = object("OtherInfos/GoPKButton");
    m_gotoText = label("OtherInfos/GoPKButton/Label");
    m_RewardsGrid = grid("OtherInfos/RewardsInfos/RewardsGrid");
    m_RewardItem = object("OtherInfos/RewardItem");
    m_Panel = Engine::Ref<Engine::UI::Panel>(
        UICommonMethod::FindComponent<Engine::UI::Panel>(root, "CenterInfos/LeaderBossScrollView"));
    m_LeaderBossGrid = grid("CenterInfos/LeaderBossScrollView/LeaderBossGrid");
    m_LeaderBossNode = object("CenterInfos/LeaderBossNode");
    for (const auto& entry : BossHomeShowDefManagerInstance::instance().data())
        m_BossList.push_back(&entry.second);
    if (m_GoPKButton)
        UICommonMethod::SetUiEventListenerClick(m_GoPKButton.Get(),
                                                [this](Engine::SceneObject* sender) { GoOnClick(sender); });
    UIEM::instance().AddEvent(UIEventEnum::CopyMap_RefreshBossHomeTime, this, &LeaderBossUI::SetBossHomeCount);
    UIEM::instance().AddEvent(UIEventEnum::CopyMap_EnterBossHomeMap, this, &LeaderBossUI::EnterBossHome);
    m_subscribed = true;
}

void LeaderBossUI::OnDestroy() {
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    UIEM::instance().RemoveEvent(UIEventEnum::CopyMap_RefreshBossHomeTime, this, &LeaderBossUI::SetBossHomeCount);
    UIEM::instance().RemoveEvent(UIEventEnum::CopyMap_EnterBossHomeMap, this, &LeaderBossUI::EnterBossHome);
}

void LeaderBossUI::OnEnable() {
    InitData();
}

void LeaderBossUI::InitData() {
    SetRewards();
    SetBossInfos();
}

void LeaderBossUI::Show() {
    BossCollection::Show();
    BossHomeData::RequestBossHomeInfo();
}

void LeaderBossUI::Hide() {
    if (sceneObject()->active())
        BossCollection::Hide();
}

void LeaderBossUI::SetRewards() {
    if (m_BossList.empty())
        return;
    std::vector<PropData> rewards;
    for (const std::string& part : GameHelpers::NormalDecode(m_BossList.front()->m_dropshow)) {
        const std::vector<std::int32_t> pair = GameHelpers::NormalDecodeToInt(part, ',');
        if (pair.size() < 2) {
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::OtherLog, Format("奖励配置出错:{0}", part));
            return;
        }
        rewards.emplace_back(pair[0], pair[1], false);
    }
    if (m_RewardItem)
        GameHelpers::Constitute(m_ListRewards, static_cast<int>(rewards.size()), m_RewardItem->GetComponent<Prop>(),
                                m_RewardsGrid ? m_RewardsGrid->transform() : nullptr, true);
    for (std::size_t i = 0; i < m_ListRewards.size(); ++i) {
        Prop* prop = m_ListRewards[i].Get();
        if (!prop)
            continue;
        prop->sceneObject()->set_active(i < rewards.size());
        if (i >= rewards.size())
            continue;
        prop->transform()->set_localScale({1, 1, 1});
        prop->Set(rewards[i]);
    }
    if (m_RewardsGrid)
        m_RewardsGrid->Reposition();
}

void LeaderBossUI::SetBossInfos() {
    GameHelpers::Constitute(m_ListLeaderBoss, static_cast<int>(m_BossList.size()), m_LeaderBossNode.Get(),
                            m_LeaderBossGrid ? m_LeaderBossGrid->transform() : nullptr, true);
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
        infos->transform()->set_localPosition(kInfoPositions[i % 4]);
    }
    if (m_LeaderBossGrid)
        m_LeaderBossGrid->Reposition();
}

void LeaderBossUI::SetBossHomeCount() {
    const BossHomeData& home = BossHomeData::instance();
    const std::int32_t left = home.BuyLimit() - home.Buynum();
    const float time = home.BossHomeTime();
    if (m_leftCount)
        m_leftCount->set_text(GameHelpers::Language(400006) + std::to_string(left) + "/" +
                              std::to_string(home.BuyLimit()));
    const auto minutes = static_cast<std::int64_t>(time) / 60;
    if (m_leftTime) {
        m_leftTime->set_text(GameHelpers::Language(30052) +
                             (time > 0 ? Format(GameHelpers::Language(30053), minutes) : GameHelpers::Language(760019)));
        m_leftTime->set_color(time <= 0 ? Engine::Color::White() : time / 60 < 10 ? kRed : kGreen);
    }
    const bool out = home.IsTimeUseOut();
    if (m_TimeUseoutLabel) {
        m_TimeUseoutLabel->sceneObject()->set_active(out);
        if (out)
            m_TimeUseoutLabel->set_text(GameHelpers::Language(300900013));
    }
    if (m_fight)
        m_fight->set_text("1700");
    if (m_GoPKButton)
        m_GoPKButton->set_active(!out);
    if (m_gotoText)
        m_gotoText->set_text(GameHelpers::Language(left > 0 && time <= 0 ? 300900008 : 30087));
}

void LeaderBossUI::GoOnClick(Engine::SceneObject*) {
    BossHome();
}

void LeaderBossUI::BossHome() {
    BossHomeData& home = BossHomeData::instance();
    const float time = home.BossHomeTime();
    if (home.Buynum() < home.BuyLimit()) {
        if (time <= 0)
            home.BuyBossHome(false);
        else if (time / 60 < 10)
            home.BuyBossHome(true);
        else
            EnterBossHome();
    } else if (time > 0) {
        EnterBossHome();
    }
}

void LeaderBossUI::EnterBossHome() {
    const PlayerData& player = GameHelpers::playerData();
    if (!GameHelpers::instance().CanTransferToCopyMap(kBossHomeCopy, player.m_info.m_level, player.m_zsLevel, true))
        return;
    Hide();
    UIManager::instance().Close<UIWorldBoss>(ePanelShowStyle::Nomal);
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
    request.set_copy_id(kBossHomeCopy);
    request.set_enter_type(kBossHomeEnterType);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);
}
