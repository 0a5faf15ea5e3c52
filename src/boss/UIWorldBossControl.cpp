#include "boss/UIWorldBossControl.h"

#include <algorithm>

#include "boss/BossPages.h"
#include "boss/WorldBossManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/Bosses.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/TasksGuide.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UIWorldBossNode> UIWorldBossNode::s_class =
    Engine::ClassInfo<UIWorldBossNode>("UIWorldBossNode")
        .Field("m_name", &UIWorldBossNode::m_name)
        .Field("m_lv", &UIWorldBossNode::m_lv)
        .Field("m_time", &UIWorldBossNode::m_time)
        .Field("m_info", &UIWorldBossNode::m_info)
        .Field("m_head", &UIWorldBossNode::m_head)
        .Field("m_blackBg", &UIWorldBossNode::m_blackBg)
        .Field("m_bgSprite", &UIWorldBossNode::m_bgSprite)
        .Field("m_bgSprite1", &UIWorldBossNode::m_bgSprite1);

const Engine::ClassInfo<UIWorldBossControl> UIWorldBossControl::s_class =
    Engine::ClassInfo<UIWorldBossControl>("UIWorldBossControl");

namespace {

WorldBossManager& Bosses() {
    return WorldBossManager::instance();
}

}  // namespace

// --- the card ---

void UIWorldBossNode::SetInfo(WorldBossInfo* record) {
    m_worldBossInfo = record;
    if (!record || !record->m_def)
        return;
    const WorldBossDef& row = *record->m_def;
    UICommonMethod::SetLabel(m_name.Get(), BossPages::WithoutLeaderMark(GameHelpers::Language(row.m_name)));
    UICommonMethod::SetLabel(m_info.Get(), GameHelpers::Language(row.m_info));
    const MonsterPropertyDef* monster = MonsterPropertyDefManagerInstance::instance().GetDataByID(row.m_id);
    UICommonMethod::SetLabel(m_lv.Get(), "lv." + std::to_string(monster ? monster->m_level : row.m_id % 100));
    BossPages::LoadCardTexture(m_head.Get(), row.m_icon);
    SetBlack(record);
    SetBossConut();
}

void UIWorldBossNode::SetBlack(const WorldBossInfo* record) {
    UICommonMethod::SetActive(m_blackBg.Get(), record != Bosses().m_curItem);
}

void UIWorldBossNode::SetBossConut() {
    if (m_worldBossInfo && m_worldBossInfo->m_def)
        UICommonMethod::SetLabel(m_time.Get(),
                                 GameHelpers::Language(1011674) + m_worldBossInfo->m_def->m_freshtime.str());
    UICommonMethod::SetSprite(m_bgSprite.Get(), HaveRefresh);
    UICommonMethod::SetSprite(m_bgSprite1.Get(), HaveRefresh);
}

std::string UIWorldBossNode::GetNextRefreshTimeSer() const {
    if (!m_worldBossInfo || !m_worldBossInfo->m_def)
        return {};
    const auto& times = Bosses().m_BossOpenTime;
    const auto entry = times.find(m_worldBossInfo->m_def->m_id);
    if (entry == times.end() || entry->second.empty())
        return {};
    const DateTime now = GameHelpers::DTServerTime();
    const DateTime midnight = now.Date();
    const auto text = [](int languageId, DateTime at) {
        return Format(GameHelpers::Language(languageId), BossPages::TwoDigits(at.Hour()),
                      BossPages::TwoDigits(at.Minute()));
    };
    for (std::int32_t moment : entry->second)
        if (midnight.AddSeconds(moment) > now)
            return text(300402002, midnight.AddSeconds(moment));
    return text(300402003, midnight.AddSeconds(entry->second.front()));
}

void UIWorldBossNode::HandlePress(bool pressed) {
    if (pressed)
        return;
    std::int32_t& index = Bosses().m_worldIndex;
    index = BossCardSwipe::Step(index, m_swipe.Release(), static_cast<int>(Bosses().GetIndexData().size()));
    UIEM::instance().OnEvent(UIEventEnum::WorldBOSSDrag);
}

// --- the tab ---

std::vector<WorldBossInfo*> UIWorldBossControl::SearchTypeBoss() {
    std::vector<WorldBossInfo*> firsts;
    for (WorldBossInfo* boss : Bosses().GetList())
        if (std::none_of(firsts.begin(), firsts.end(), [&](const WorldBossInfo* f) {
                return f->m_def->m_groupid == boss->m_def->m_groupid;
            }))
            firsts.push_back(boss);
    return firsts;
}

WorldBossInfo* UIWorldBossControl::Choose(const std::vector<WorldBossInfo*>& bosses, std::int32_t level) {
    WorldBossInfo* below = nullptr;
    WorldBossInfo* above = nullptr;
    for (WorldBossInfo* boss : bosses) {
        const std::int32_t meant = boss->m_def->m_bosslevelshow;
        if (meant <= level && (!below || meant > below->m_def->m_bosslevelshow))
            below = boss;
        if (meant > level && (!above || meant < above->m_def->m_bosslevelshow))
            above = boss;
    }
    return below ? below : above;
}

void UIWorldBossControl::OnCreate() {
    BossPages::FindCarouselParts<UIWorldBossControl, UIWorldBossNode>(*this);
    Engine::SceneObject* root = sceneObject();
    m_levelGrid = UICommonMethod::FindComponent<Engine::UI::Grid>(root, "BottomInfos/LevelGrid");
    m_levelPrefab = UICommonMethod::FindGameObject(root, "BottomInfos/LevelGrid/Place");
    m_fight = UICommonMethod::FindComponent<Engine::UI::Label>(root, "FightBack/fight");
    m_LeftLabel =
        UICommonMethod::FindComponent<Engine::UI::Label>(root, "WorldBossInfos/LeftInfos/TextLabel");
    if (m_levelPrefab)
        m_levelList.push_back(m_levelPrefab);

    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::Ref_WorldRef, this, &UIWorldBossControl::Ref);
    ui.AddEvent(UIEventEnum::WorldBOSSInfos, this, &UIWorldBossControl::RefeshCurInfos);
    ui.AddEvent(UIEventEnum::WorldBOSSDrag, this, &UIWorldBossControl::OnClickRefresh);
}

void UIWorldBossControl::OnDestroy() {
    if (!UIEM::HasInstance())
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::Ref_WorldRef, this, &UIWorldBossControl::Ref);
    ui.RemoveEvent(UIEventEnum::WorldBOSSInfos, this, &UIWorldBossControl::RefeshCurInfos);
    ui.RemoveEvent(UIEventEnum::WorldBOSSDrag, this, &UIWorldBossControl::OnClickRefresh);
}

void UIWorldBossControl::OnEnable() {
    if (Bosses().m_OpenByBossId != 0)
        OpenById();
    else
        Init();
    Ref();
}

void UIWorldBossControl::Init() {
    list = SearchTypeBoss();
    if (list.empty())
        return;
    WorldBossInfo* choice = Choose(list, GameHelpers::level());
    Bosses().m_curItem = choice;
    m_worldBossInfo = choice;
    const auto at = std::find(list.begin(), list.end(), choice);
    if (at != list.end()) {
        Bosses().m_worldIndex = static_cast<std::int32_t>(at - list.begin()) + 1;
        sceneObject()->set_active(true);
        Invoke("OnClickRefresh", 0.f, [this] { OnClickRefresh(); });
    }
    SetBottomInfos();
}

void UIWorldBossControl::OpenById() {
    WorldBossManager& m = Bosses();
    if (m.m_OpenByBossId == 0)
        return;
    if (WorldBossInfo* found = m.GetData(m.m_OpenByBossId)) {
        m.m_curItem = found;
        m_worldBossInfo = found;
        SetBottomInfos();
        const auto at = std::find(list.begin(), list.end(), found);
        if (at != list.end()) {
            m.m_worldIndex = static_cast<std::int32_t>(at - list.begin()) + 1;
            Invoke("OnClickRefresh", 0.f, [this] { OnClickRefresh(); });
        }
    }
    m.m_OpenByBossId = 0;
}

void UIWorldBossControl::Show() {
    BossCollection::Show();
}

void UIWorldBossControl::Hide() {
    if (sceneObject()->active())
        Close(nullptr);
}

void UIWorldBossControl::Close(Engine::SceneObject*) {
    const std::vector<Engine::SceneObject*> cards = Cards();
    if (!cards.empty())
        m_carousel.ResetDepth(cards);
    UICommonMethod::SetActive(m_WorldBossInfos.Get(), false);
    BossCollection::Hide();
}

std::vector<Engine::SceneObject*> UIWorldBossControl::Cards() const {
    return BossPages::GridCards(m_WorldBossGrid.Get());
}

void UIWorldBossControl::ShowArrows() {
    BossCarousel::ShowArrows(m_LastBtn.Get(), m_NextBtn.Get(), Bosses().m_worldIndex,
                             static_cast<int>(list.size()));
}

void UIWorldBossControl::Ref() {
    list = SearchTypeBoss();
    UIWorldBossNode* templ = m_WorldNode ? m_WorldNode->GetComponent<UIWorldBossNode>() : nullptr;
    if (templ && m_WorldBossGrid)
        GameHelpers::Constitute(m_ListBoss, static_cast<int>(list.size()), templ,
                                m_WorldBossGrid->transform(), true);
    for (std::size_t k = 0; k < list.size() && k < m_ListBoss.size(); ++k)
        if (UIWorldBossNode* card = m_ListBoss[k].Get()) {
            Engine::UI::TweenScale::Begin(card->sceneObject(), 0.f, {0.8f, 0.8f, 0.8f});
            card->SetInfo(list[k]);
        }
    SetScale();
    ShowArrows();
}

void UIWorldBossControl::SetScale() {
    const std::vector<Engine::SceneObject*> cards = Cards();
    const std::int32_t index = Bosses().m_worldIndex;
    if (static_cast<std::int32_t>(cards.size()) < index)
        return;
    for (std::size_t k = 0; k < cards.size(); ++k)
        if (auto* node = cards[k]->GetComponent<UIWorldBossNode>())
            node->SetBlack(k < list.size() ? list[k] : nullptr);
    m_carousel.SetScale(cards, index);
}

void UIWorldBossControl::LastOnClick(Engine::SceneObject*) {
    if (Bosses().m_worldIndex > 1)
        --Bosses().m_worldIndex;
    OnClickRefresh();
}

void UIWorldBossControl::NextOnClick(Engine::SceneObject*) {
    if (Bosses().m_worldIndex < static_cast<std::int32_t>(list.size()))
        ++Bosses().m_worldIndex;
    OnClickRefresh();
}

void UIWorldBossControl::OnClickRefresh() {
    list = SearchTypeBoss();
    const std::int32_t index = Bosses().m_worldIndex;
    if (index < 1 || index > static_cast<std::int32_t>(list.size()))
        return;
    WorldBossInfo* record = Bosses().GetData(list[static_cast<std::size_t>(index - 1)]->m_def->m_id);
    if (!record)
        return;
    Bosses().m_curItem = record;
    m_worldBossInfo = record;
    ShowArrows();
    SetScale();
    const std::vector<Engine::SceneObject*> cards = Cards();
    if (static_cast<std::int32_t>(cards.size()) >= index)
        BossCarousel::SetClickPos(cards[static_cast<std::size_t>(index - 1)]);
    SetBottomInfos();
}

void UIWorldBossControl::SetBottomInfos() {
    list = SearchTypeBoss();
    const WorldBossInfo* boss = m_worldBossInfo;
    if (!boss || !boss->m_def)
        return;
    const WorldBossDef& row = *boss->m_def;
    typeLsit.clear();
    for (const WorldBossInfo* other : Bosses().GetList())
        if (other->m_def->m_groupid == row.m_groupid)
            typeLsit.push_back(other->m_def);
    if (m_levelPrefab) {
        GameHelpers::Constitute(m_levelList, static_cast<int>(typeLsit.size()), m_levelPrefab.Get(),
                                m_levelPrefab->transform()->parent(), true);
        for (std::size_t k = 0; k < m_levelList.size(); ++k) {
            Engine::SceneObject* place = m_levelList[k].Get();
            if (!place)
                continue;
            place->transform()->SetParent(
                place->active() && m_levelGrid ? m_levelGrid->transform() : transform(), false);
            place->transform()->set_localScale(Engine::Vector3::One());
            if (k < typeLsit.size())
                UICommonMethod::SetLabel(place, GameHelpers::Language(typeLsit[k]->m_place));
        }
        if (Engine::UI::Grid* grid = m_levelGrid.Get())
            grid->Reposition();
    }
    if (Engine::UI::Button* go = m_GoPKButton.Get())
        go->set_normalSprite(boss->m_bAlive ? "ui_common_btn_401" : "ui_common_btn_102");
    UICommonMethod::SetLabel(m_fight.Get(), std::to_string(row.m_power));
    BossPages::SetRewards(row.m_dropshow, m_ListRewards,
                          m_RewardItem ? m_RewardItem->GetComponent<Prop>() : nullptr, m_RewardsGrid.Get());
}

void UIWorldBossControl::RefeshCurInfos() {
    m_worldBossInfo = Bosses().m_curItem;
    ShowArrows();
    const WorldBossInfo* boss = m_worldBossInfo;
    if (!boss || !boss->m_def)
        return;
    UICommonMethod::SetActive(m_WorldBossInfos.Get(), true);
    const std::string name = GameHelpers::Language(boss->m_def->m_name);
    UICommonMethod::SetLabel(m_RightTitleLabel.Get(), Format(GameHelpers::Language(21122000), name));
    UICommonMethod::SetLabel(m_RightLabel.Get(), GameHelpers::Language(boss->m_def->m_info));
    UICommonMethod::SetLabel(m_LeftTitleLabel.Get(), Format(GameHelpers::Language(21121000), name));
    UICommonMethod::SetLabel(m_LeftLabel.Get(), GameHelpers::Language(boss->m_def->m_legend));
    if (UIWorldBossNode* card = m_WorldBossNode.Get())
        card->SetInfo(m_worldBossInfo);
    SetBottomInfos();
    for (Engine::SceneObject* half : {m_RightInfos.Get(), m_LeftInfos.Get()})
        if (auto* tween = half ? half->GetComponent<Engine::UI::TweenPosition>() : nullptr)
            tween->PlayForward();
}

void UIWorldBossControl::CloseInfoOnClick(Engine::SceneObject*) {
    for (Engine::SceneObject* half : {m_RightInfos.Get(), m_LeftInfos.Get()})
        if (auto* tween = half ? half->GetComponent<Engine::UI::TweenPosition>() : nullptr)
            tween->PlayReverse();
    Invoke("HideInfos", 0.5f, [this] { UICommonMethod::SetActive(m_WorldBossInfos.Get(), false); });
}

void UIWorldBossControl::GoOnClick(Engine::SceneObject*) {
    const WorldBossInfo* boss = m_worldBossInfo;
    // A dead boss has no place to fly to; its card shows when it is back.
    if (!boss || !boss->m_bAlive)
        return;
    if (!UISpecialRingDataMgr::instance().HaveTransmit) {
        BossPages::ShowNoTransmit();
        return;
    }
    CanFly();
}

void UIWorldBossControl::CanFly() {
    const WorldBossInfo* boss = m_worldBossInfo;
    if (!boss || !boss->m_def)
        return;
    const WorldBossDef& row = *boss->m_def;
    if (!BossPages::Fly({row.m_mapID, BossPages::Wire(row.m_posX), BossPages::Wire(row.m_posY),
                         static_cast<int>(eShoesUseType::GoBoss), 0, boss->m_line}))
        return;
    BossPages::CloseHubAfterGo();
    Close(nullptr);
}
