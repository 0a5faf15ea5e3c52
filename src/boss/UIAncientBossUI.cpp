#include "boss/UIAncientBossUI.h"

#include <algorithm>

#include "boss/BossPages.h"
#include "boss/WorldBossManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/Bosses.h"
#include "config/tables/MapsWorld.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "platform/Collider.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/scene/MapData.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UIWorldBossOldNode> UIWorldBossOldNode::s_class =
    Engine::ClassInfo<UIWorldBossOldNode>("UIWorldBossOldNode")
        .Field("m_name", &UIWorldBossOldNode::m_name)
        .Field("m_lv", &UIWorldBossOldNode::m_lv)
        .Field("m_copyName", &UIWorldBossOldNode::m_copyName)
        .Field("m_time", &UIWorldBossOldNode::m_time)
        .Field("m_info", &UIWorldBossOldNode::m_info)
        .Field("m_head", &UIWorldBossOldNode::m_head)
        .Field("m_blackBg", &UIWorldBossOldNode::m_blackBg)
        .Field("m_bgSprite", &UIWorldBossOldNode::m_bgSprite)
        .Field("m_bgSprite1", &UIWorldBossOldNode::m_bgSprite1);

const Engine::ClassInfo<UIAncientBossUI> UIAncientBossUI::s_class =
    Engine::ClassInfo<UIAncientBossUI>("UIAncientBossUI");

namespace {

WorldBossManager& Bosses() {
    return WorldBossManager::instance();
}

int OldCount() {
    return static_cast<int>(Bosses().GetIndexOldData().size());
}

}  // namespace

// --- the card ---

void UIWorldBossOldNode::SetInfo(OldWorldBossInfo* info) {
    m_worldBossInfo = info;
    if (!info || !info->m_def)
        return;
    const WorldBossoldDef& row = *info->m_def;
    UICommonMethod::SetLabel(m_name.Get(), BossPages::WithoutLeaderMark(GameHelpers::Language(row.m_name)));
    UICommonMethod::SetLabel(m_info.Get(), GameHelpers::Language(row.m_info));
    if (info->mapIdx != 0 && info->mapid != 0) {
        if (const MapDef* map = MapDefManagerInstance::instance().GetDataByID(info->mapid))
            UICommonMethod::SetLabel(m_copyName.Get(), Format(GameHelpers::Language(1011603),
                                                              GameHelpers::Language(map->m_mapName)));
    } else {
        UICommonMethod::SetLabel(m_copyName.Get(), GameHelpers::Language(1011210));
    }
    const MonsterPropertyDef* monster = MonsterPropertyDefManagerInstance::instance().GetDataByID(row.m_id);
    UICommonMethod::SetLabel(m_lv.Get(), "lv." + std::to_string(monster ? monster->m_level : row.m_id % 100));
    BossPages::LoadCardTexture(m_head.Get(), row.m_icon);
    SetBlack(info);
    SetBossConut();
}

void UIWorldBossOldNode::SetBlack(const OldWorldBossInfo* info) {
    UICommonMethod::SetActive(m_blackBg.Get(), info != Bosses().m_curItemOld);
}

void UIWorldBossOldNode::SetBossConut() {
    if (!m_worldBossInfo)
        return;
    UICommonMethod::SetLabel(m_time.Get(), m_worldBossInfo->m_bAlive ? GameHelpers::Language(300402001) : "");
    UICommonMethod::SetSprite(m_bgSprite.Get(), HaveRefresh);
    UICommonMethod::SetSprite(m_bgSprite1.Get(), HaveRefresh);
}

void UIWorldBossOldNode::BossClick() {
    if (!m_worldBossInfo || !m_worldBossInfo->m_def)
        return;
    Bosses().m_curItemOld = m_worldBossInfo;
    std::int32_t position = 0;
    for (const auto& [index, id] : Bosses().GetIndexOldData())
        if (id == m_worldBossInfo->m_def->m_id)
            position = index;
    if (position == Bosses().m_curIndexOld)
        UIEM::instance().OnEvent(UIEventEnum::OldBossInfos);
}

void UIWorldBossOldNode::HandlePress(bool pressed) {
    if (pressed)
        return;
    std::int32_t& index = Bosses().m_curIndexOld;
    index = BossCardSwipe::Step(index, m_swipe.Release(), OldCount());
    UIEM::instance().OnEvent(UIEventEnum::OldBossDrag);
}

// --- the tab ---

OldWorldBossInfo* UIAncientBossUI::Choose(const std::vector<OldWorldBossInfo*>& bosses, std::int32_t level) {
    std::vector<OldWorldBossInfo*> pool;
    for (OldWorldBossInfo* boss : bosses)
        if (boss->m_def && boss->m_bAlive)
            pool.push_back(boss);
    if (pool.empty())
        for (OldWorldBossInfo* boss : bosses)
            if (boss->m_def)
                pool.push_back(boss);
    OldWorldBossInfo* below = nullptr;
    OldWorldBossInfo* above = nullptr;
    for (OldWorldBossInfo* boss : pool) {
        const std::int32_t meant = boss->m_def->m_bosslevelshow;
        if (meant <= level && (!below || meant > below->m_def->m_bosslevelshow))
            below = boss;
        if (meant > level && (!above || meant < above->m_def->m_bosslevelshow))
            above = boss;
    }
    return below ? below : above;
}

std::string UIAncientBossUI::RefreshCount(std::int32_t freshCount, std::int32_t percent) {
    const std::int64_t done = (std::int64_t{freshCount} * percent + 99) / 100;
    return std::to_string(done) + "/" + std::to_string(freshCount);
}

void UIAncientBossUI::OnCreate() {
    BossPages::FindCarouselParts<UIAncientBossUI, UIWorldBossOldNode>(*this);
    Engine::SceneObject* root = sceneObject();
    m_fight = UICommonMethod::FindComponent<Engine::UI::Label>(root, "FightBack/fight");
    m_LeftLabel =
        UICommonMethod::FindComponent<Engine::UI::Label>(root, "WorldBossInfos/LeftInfos/TextLabel");
    m_ProcessSlider = UICommonMethod::FindComponent<Engine::UI::Slider>(root, "OldBossRefreshSlider");
    m_ProcessNameLab =
        UICommonMethod::FindComponent<Engine::UI::Label>(root, "OldBossRefreshSlider/SliderName");
    m_ProcessLab = UICommonMethod::FindComponent<Engine::UI::Label>(root, "OldBossRefreshSlider/SliderValue");
    m_Show = UICommonMethod::FindGameObject(root, "Show");
    m_ShowSliderName = UICommonMethod::FindComponent<Engine::UI::Label>(root, "Show/SliderName");

    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::Ref_OldBoss, this, &UIAncientBossUI::Ref);
    ui.AddEvent(UIEventEnum::OldBossInfos, this, &UIAncientBossUI::RefeshCurInfos);
    ui.AddEvent(UIEventEnum::OldBossDrag, this, &UIAncientBossUI::OnClickRefresh);
}

void UIAncientBossUI::OnDestroy() {
    if (!UIEM::HasInstance())
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::Ref_OldBoss, this, &UIAncientBossUI::Ref);
    ui.RemoveEvent(UIEventEnum::OldBossInfos, this, &UIAncientBossUI::RefeshCurInfos);
    ui.RemoveEvent(UIEventEnum::OldBossDrag, this, &UIAncientBossUI::OnClickRefresh);
}

void UIAncientBossUI::OnEnable() {
    if (Bosses().m_OpenByOldBossId != 0)
        OpenById();
    else
        Init();
    Ref();
}

void UIAncientBossUI::Init() {
    list = Bosses().GetOldList();
    if (list.empty())
        return;
    OldWorldBossInfo* choice = Choose(list, GameHelpers::level());
    Bosses().m_curItemOld = choice;
    m_worldBossInfo = choice;
    SetBottomInfos();
    const auto at = std::find(list.begin(), list.end(), choice);
    Bosses().m_curIndexOld = static_cast<std::int32_t>(at - list.begin()) + 1;
    sceneObject()->set_active(true);
    Invoke("OnClickRefresh", 0.f, [this] { OnClickRefresh(); });
}

void UIAncientBossUI::OpenById() {
    WorldBossManager& m = Bosses();
    list = m.GetOldList();
    if (list.empty())
        return;
    const auto found = std::find_if(list.begin(), list.end(), [&](const OldWorldBossInfo* b) {
        return b->m_def && b->m_def->m_id == m.m_OpenByOldBossId;
    });
    if (found != list.end()) {
        m.m_curItemOld = *found;
        m_worldBossInfo = *found;
        SetBottomInfos();
        m.m_curIndexOld = static_cast<std::int32_t>(found - list.begin()) + 1;
        Invoke("OnClickRefresh", 0.f, [this] { OnClickRefresh(); });
    }
    m.m_OpenByOldBossId = 0;
}

void UIAncientBossUI::Show() {
    BossCollection::Show();
}

void UIAncientBossUI::Hide() {
    if (sceneObject()->active())
        Close(nullptr);
}

void UIAncientBossUI::Close(Engine::SceneObject*) {
    ResetDepth();
    UICommonMethod::SetActive(m_WorldBossInfos.Get(), false);
    BossCollection::Hide();
}

void UIAncientBossUI::ResetDepth() {
    const std::vector<Engine::SceneObject*> cards = Cards();
    if (!cards.empty())
        m_carousel.ResetDepth(cards);
}

std::vector<Engine::SceneObject*> UIAncientBossUI::Cards() const {
    return BossPages::GridCards(m_WorldBossGrid.Get());
}

void UIAncientBossUI::ShowArrows() {
    BossCarousel::ShowArrows(m_LastBtn.Get(), m_NextBtn.Get(), Bosses().m_curIndexOld, OldCount());
}

void UIAncientBossUI::Ref() {
    list = Bosses().GetOldList();
    if (list.empty())
        return;
    UIWorldBossOldNode* templ = m_WorldNode ? m_WorldNode->GetComponent<UIWorldBossOldNode>() : nullptr;
    if (templ && m_WorldBossGrid)
        GameHelpers::Constitute(m_ListBoss, static_cast<int>(list.size()), templ,
                                m_WorldBossGrid->transform(), true);
    for (std::size_t k = 0; k < list.size() && k < m_ListBoss.size(); ++k)
        if (UIWorldBossOldNode* card = m_ListBoss[k].Get()) {
            Engine::UI::TweenScale::Begin(card->sceneObject(), 0.f, {0.8f, 0.8f, 0.8f});
            card->SetInfo(list[k]);
        }
    SetScale();
    ShowArrows();
}

void UIAncientBossUI::SetScale() {
    const std::vector<Engine::SceneObject*> cards = Cards();
    const std::int32_t index = Bosses().m_curIndexOld;
    if (static_cast<std::int32_t>(cards.size()) < index)
        return;
    for (std::size_t k = 0; k < cards.size() && k < list.size(); ++k)
        if (auto* node = cards[k]->GetComponent<UIWorldBossOldNode>())
            node->SetBlack(list[k]);
    m_carousel.SetScale(cards, index);
}

void UIAncientBossUI::LastOnClick(Engine::SceneObject*) {
    if (Bosses().m_curIndexOld > 1)
        --Bosses().m_curIndexOld;
    OnClickRefresh();
}

void UIAncientBossUI::NextOnClick(Engine::SceneObject*) {
    if (Bosses().m_curIndexOld < OldCount())
        ++Bosses().m_curIndexOld;
    OnClickRefresh();
}

void UIAncientBossUI::OnClickRefresh() {
    const std::int32_t index = Bosses().m_curIndexOld;
    const std::map<std::int32_t, std::int32_t> positions = Bosses().GetIndexOldData();
    const auto entry = positions.find(index);
    if (entry == positions.end())
        return;
    OldWorldBossInfo* record = Bosses().GetOldData(entry->second);
    if (!record)
        return;
    Bosses().m_curItemOld = record;
    m_worldBossInfo = record;
    ShowArrows();
    SetScale();
    const std::vector<Engine::SceneObject*> cards = Cards();
    if (static_cast<std::int32_t>(cards.size()) >= index)
        BossCarousel::SetClickPos(cards[static_cast<std::size_t>(index - 1)]);
    SetBottomInfos();
}

void UIAncientBossUI::RefeshCurInfos() {
    m_worldBossInfo = Bosses().m_curItemOld;
    ShowArrows();
    SetBottomInfos();
}

void UIAncientBossUI::SetWorldBossInfos() {
    const OldWorldBossInfo* boss = m_worldBossInfo;
    if (!boss || !boss->m_def)
        return;
    UICommonMethod::SetActive(m_WorldBossInfos.Get(), true);
    const std::string name = GameHelpers::Language(boss->m_def->m_name);
    UICommonMethod::SetLabel(m_RightTitleLabel.Get(), Format(GameHelpers::Language(21122000), name));
    UICommonMethod::SetLabel(m_RightLabel.Get(), GameHelpers::Language(boss->m_def->m_info));
    UICommonMethod::SetLabel(m_LeftTitleLabel.Get(), Format(GameHelpers::Language(21121000), name));
    UICommonMethod::SetLabel(m_LeftLabel.Get(), GameHelpers::Language(boss->m_def->m_legend));
    if (UIWorldBossOldNode* card = m_WorldBossNode.Get())
        card->SetInfo(m_worldBossInfo);
}

void UIAncientBossUI::SetTweenPosition(int index) {
    for (Engine::SceneObject* half : {m_RightInfos.Get(), m_LeftInfos.Get()})
        if (auto* tween = half ? half->GetComponent<Engine::UI::TweenPosition>() : nullptr) {
            tween->set_enabled(true);
            if (index == 1)
                tween->PlayReverse();
            else
                tween->PlayForward();
        }
}

void UIAncientBossUI::CloseInfoOnClick(Engine::SceneObject*) {
    Invoke("HideInfos", 0.5f, [this] { UICommonMethod::SetActive(m_WorldBossInfos.Get(), false); });
}

void UIAncientBossUI::SetBottomInfos() {
    const OldWorldBossInfo* boss = m_worldBossInfo;
    if (!boss || !boss->m_def)
        return;
    const WorldBossoldDef& row = *boss->m_def;
    if (Engine::UI::Button* go = m_GoPKButton.Get()) {
        go->set_normalSprite(boss->m_bAlive ? "ui_common_btn_401" : "ui_common_btn_102");
        if (auto* collider = go->sceneObject()->GetComponent<Engine::Collider>())
            collider->set_enabled(boss->m_bAlive);
    }
    BossPages::SetRewards(row.m_dropshow, m_ListRewards,
                          m_RewardItem ? m_RewardItem->GetComponent<Prop>() : nullptr, m_RewardsGrid.Get());
    UICommonMethod::SetActive(m_Show.Get(), boss->m_bAlive);
    if (m_ProcessSlider)
        m_ProcessSlider->sceneObject()->set_active(!boss->m_bAlive);
    if (!boss->m_bAlive) {
        if (m_ProcessSlider)
            m_ProcessSlider->set_value(static_cast<float>(boss->percent) / 100.f);
        UICommonMethod::SetLabel(m_ProcessNameLab.Get(),
                                 Format(GameHelpers::Language(400019), boss->m_worldBossname));
        UICommonMethod::SetLabel(m_ProcessLab.Get(), RefreshCount(row.m_boss_fresh_count, boss->percent));
    }
    UICommonMethod::SetLabel(m_ShowSliderName.Get(),
                             Format(GameHelpers::Language(10113), row.m_bosslevelshow));
    UICommonMethod::SetLabel(m_fight.Get(), std::to_string(row.m_fight));
}

void UIAncientBossUI::GoOnClick(Engine::SceneObject*) {
    if (m_worldBossInfo && m_worldBossInfo->m_bAlive)
        JumpToWorldBossPlace();
    else
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1013226));
}

void UIAncientBossUI::JumpToWorldBossPlace() {
    if (!UISpecialRingDataMgr::instance().HaveTransmit) {
        BossPages::ShowNoTransmit();
        return;
    }
    CanFly();
}

void UIAncientBossUI::CanFly() {
    const OldWorldBossInfo* boss = m_worldBossInfo;
    if (!boss || !boss->m_def)
        return;
    if (GameGlobalData::instance().mapData().m_isChangingMap() || GameHelpers::RestrictTeleport())
        return;
    // Without a known refresh position there is nowhere to fly: the walk goes on untouched.
    if (boss->mapIdx == 0) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011391));
        return;
    }
    if (!BossPages::Fly({boss->mapid, BossPages::Wire(boss->x), BossPages::Wire(boss->y),
                         static_cast<int>(eShoesUseType::OldBoss), boss->m_def->m_id, boss->m_line}))
        return;
    BossPages::CloseHubAfterGo();
    Close(nullptr);
}
