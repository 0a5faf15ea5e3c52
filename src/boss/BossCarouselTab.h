#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "boss/BossCarousel.h"
#include "boss/BossCollection.h"
#include "boss/BossPages.h"
#include "config/MonsterPropertyDefManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "ui/framework/UIEventManager.h"

class Prop;

// A card of a boss carousel. `Card` says where its swipes move the selection:
//   std::int32_t& SwipeIndex();  int SwipeCount();  static constexpr UIEventEnum kDragEvent;
template <class Card, class Entry>
class BossCarouselCard : public Engine::Behaviour, public Engine::UI::PointerHandler {
public:
    static constexpr const char* NoRefresh = "ui_common_frame_02";
    static constexpr const char* HaveRefresh = "ui_common_frame_02";

    Engine::Ref<Engine::UI::Label> m_name, m_lv, m_time, m_info;
    Engine::Ref<Engine::UI::Texture> m_head;
    Engine::Ref<Engine::SceneObject> m_blackBg;
    Engine::Ref<Engine::UI::Sprite> m_bgSprite, m_bgSprite1;
    Entry* m_worldBossInfo = nullptr;
    BossCardSwipe m_swipe;

    void HandleDrag(Engine::Vector2 delta) override { m_swipe.OnDrag(delta); }
    bool TakesDrag() const override { return true; }
    // A release moves the selection by the swipe, then lets the tab re-centre (a plain tap too).
    void HandlePress(bool pressed) override {
        if (pressed)
            return;
        Card& card = static_cast<Card&>(*this);
        std::int32_t& index = card.SwipeIndex();
        index = BossCardSwipe::Step(index, m_swipe.Release(), card.SwipeCount());
        UIEM::instance().OnEvent(Card::kDragEvent);
    }

protected:
    // The layout fields every card binds; a card adds its own to the result.
    static Engine::ClassInfo<Card> Describe(const char* name) {
        return Engine::ClassInfo<Card>(name)
            .Field("m_name", &Card::m_name)
            .Field("m_lv", &Card::m_lv)
            .Field("m_time", &Card::m_time)
            .Field("m_info", &Card::m_info)
            .Field("m_head", &Card::m_head)
            .Field("m_blackBg", &Card::m_blackBg)
            .Field("m_bgSprite", &Card::m_bgSprite)
            .Field("m_bgSprite1", &Card::m_bgSprite1);
    }
    void SetFrames() {
        UICommon::UICommonMethod::SetSprite(m_bgSprite.Get(), HaveRefresh);
        UICommon::UICommonMethod::SetSprite(m_bgSprite1.Get(), HaveRefresh);
    }
    // Name, description, level and picture of a boss table row; the level is the monster's, or
    // the id's last two digits for a boss without a monster row.
    template <class Row>
    void ShowBossRow(const Row& row) {
        using UICommon::UICommonMethod;
        UICommonMethod::SetLabel(m_name.Get(),
                                 BossPages::WithoutLeaderMark(GameHelpers::Language(row.m_name)));
        UICommonMethod::SetLabel(m_info.Get(), GameHelpers::Language(row.m_info));
        const MonsterPropertyDef* monster =
            MonsterPropertyDefManagerInstance::instance().GetDataByID(row.m_id);
        UICommonMethod::SetLabel(m_lv.Get(),
                                 "lv." + std::to_string(monster ? monster->m_level : row.m_id % 100));
        BossPages::LoadCardTexture(m_head.Get(), row.m_icon);
    }
};

// A boss tab around a card carousel: the cards, their previous and next controls, the info panel
// and the reward grid. `Tab` supplies
//   std::int32_t& CarouselIndex();          the 1-based selected card, kept by its manager
//   int CarouselCount();                    how far the next control goes
//   std::vector<Entry*> CarouselEntries();  what the cards show, in card order
//   bool SelectAt(std::int32_t index);      makes that entry current; false when there is none
//   void Ref(); void SetBottomInfos(); and void RefeshCurInfos() when it names an info event.
template <class Tab, class Entry, class Node>
class BossCarouselTab : public BossCollection {
public:
    Engine::Ref<Engine::UI::Grid> m_RewardsGrid;
    Engine::Ref<Engine::SceneObject> m_RewardItem;
    std::vector<Engine::Ref<Prop>> m_ListRewards;
    std::vector<Engine::Ref<Node>> m_ListBoss;
    Engine::Ref<Engine::UI::Grid> m_WorldBossGrid;
    Engine::Ref<Engine::SceneObject> m_WorldNode, m_LastBtn, m_NextBtn, m_WorldBossInfos, m_CloseBossInfoBtn,
        m_RightInfos, m_LeftInfos;
    Engine::Ref<Engine::UI::Label> m_RightTitleLabel, m_RightLabel, m_LeftTitleLabel, m_LeftLabel, m_fight;
    BossCarousel m_carousel;

    void Show() override { BossCollection::Show(); }
    void Hide() override {
        if (sceneObject()->active())
            Close(nullptr);
    }
    void Close(Engine::SceneObject*) {
        ResetDepth();
        UICommon::UICommonMethod::SetActive(m_WorldBossInfos.Get(), false);
        BossCollection::Hide();
    }
    void ResetDepth() {
        const std::vector<Engine::SceneObject*> cards = Cards();
        if (!cards.empty())
            m_carousel.ResetDepth(cards);
    }
    void SetScale() {
        const std::vector<Engine::SceneObject*> cards = Cards();
        const std::int32_t index = self().CarouselIndex();
        if (static_cast<std::int32_t>(cards.size()) < index)
            return;
        const std::vector<Entry*> entries = self().CarouselEntries();
        for (std::size_t k = 0; k < cards.size() && k < entries.size(); ++k)
            if (Node* node = cards[k]->template GetComponent<Node>())
                node->SetBlack(entries[k]);
        m_carousel.SetScale(cards, index);
    }
    void LastOnClick(Engine::SceneObject*) {
        std::int32_t& index = self().CarouselIndex();
        if (index > 1)
            --index;
        OnClickRefresh();
    }
    void NextOnClick(Engine::SceneObject*) {
        std::int32_t& index = self().CarouselIndex();
        if (index < self().CarouselCount())
            ++index;
        OnClickRefresh();
    }
    void OnClickRefresh() {
        const std::int32_t index = self().CarouselIndex();
        if (!self().SelectAt(index))
            return;
        ShowArrows();
        SetScale();
        const std::vector<Engine::SceneObject*> cards = Cards();
        if (index >= 1 && static_cast<std::int32_t>(cards.size()) >= index)
            BossCarousel::SetClickPos(cards[static_cast<std::size_t>(index - 1)]);
        self().SetBottomInfos();
    }
    // Slides the info panel's halves in (0) or out (1).
    void SetTweenPosition(int index) { PlayInfoTweens(index != 1, Tab::kAddsInfoTweens); }
    void CloseInfoOnClick(Engine::SceneObject*) {
        SetTweenPosition(1);
        HideInfosLater();
    }

protected:
    struct Events {
        UIEventEnum refresh;               // -> Ref
        UIEventEnum drag;                  // -> OnClickRefresh
        std::optional<UIEventEnum> infos;  // -> RefeshCurInfos
    };
    explicit BossCarouselTab(Events events) : m_events(events) {}

    void OnCreate() override { CreateCarousel(nullptr); }
    void OnDestroy() override {
        if (!UIEM::HasInstance())
            return;
        UIEventManager& ui = UIEM::instance();
        ui.RemoveEvent(m_events.refresh, &self(), &Tab::Ref);
        ui.RemoveEvent(m_events.drag, &self(), &Tab::OnClickRefresh);
        if (m_events.infos)
            ui.RemoveEvent(*m_events.infos, &self(), &Tab::RefeshCurInfos);
    }
    // Looks the carousel's children up under `root` (the tab when null) and subscribes its events.
    void CreateCarousel(Engine::SceneObject* root) {
        BossPages::FindCarouselParts<Tab, Node>(self(), root);
        UIEventManager& ui = UIEM::instance();
        ui.AddEvent(m_events.refresh, &self(), &Tab::Ref);
        if (m_events.infos)
            ui.AddEvent(*m_events.infos, &self(), &Tab::RefeshCurInfos);
        ui.AddEvent(m_events.drag, &self(), &Tab::OnClickRefresh);
    }

    std::vector<Engine::SceneObject*> Cards() const { return BossPages::GridCards(m_WorldBossGrid.Get()); }
    void ShowArrows() {
        BossCarousel::ShowArrows(m_LastBtn.Get(), m_NextBtn.Get(), self().CarouselIndex(),
                                 self().CarouselCount());
    }
    // One card per entry, each at the small scale at once before the carousel tweens it.
    void FillCards(const std::vector<Entry*>& entries) {
        Node* templ = m_WorldNode ? m_WorldNode->template GetComponent<Node>() : nullptr;
        if (templ && m_WorldBossGrid)
            GameHelpers::Constitute(m_ListBoss, static_cast<int>(entries.size()), templ,
                                    m_WorldBossGrid->transform(), true);
        for (std::size_t k = 0; k < entries.size() && k < m_ListBoss.size(); ++k)
            if (Node* card = m_ListBoss[k].Get()) {
                Engine::UI::TweenScale::Begin(card->sceneObject(), 0.f, {0.8f, 0.8f, 0.8f});
                card->SetInfo(entries[k]);
            }
        SetScale();
        ShowArrows();
    }
    // The first choice is centred once the grid has laid its cards out.
    void RefreshNextFrame() {
        Invoke("OnClickRefresh", 0.f, [this] { OnClickRefresh(); });
    }
    void HideInfosLater() {
        Invoke("HideInfos", 0.5f,
               [this] { UICommon::UICommonMethod::SetActive(m_WorldBossInfos.Get(), false); });
    }
    void PlayInfoTweens(bool forward, bool addMissing) {
        for (Engine::SceneObject* half : {m_RightInfos.Get(), m_LeftInfos.Get()}) {
            if (!half)
                continue;
            auto* tween = half->GetComponent<Engine::UI::TweenPosition>();
            if (!tween && addMissing)
                tween = half->AddComponent<Engine::UI::TweenPosition>();
            if (!tween)
                continue;
            tween->set_enabled(true);
            if (forward)
                tween->PlayForward();
            else
                tween->PlayReverse();
        }
    }
    // Opens the info panel with the row's titles, description and, where the row has one, legend.
    template <class Row>
    void ShowInfoTexts(const Row& row) {
        using UICommon::UICommonMethod;
        UICommonMethod::SetActive(m_WorldBossInfos.Get(), true);
        const std::string name = GameHelpers::Language(row.m_name);
        UICommonMethod::SetLabel(m_RightTitleLabel.Get(), Format(GameHelpers::Language(21122000), name));
        UICommonMethod::SetLabel(m_RightLabel.Get(), GameHelpers::Language(row.m_info));
        UICommonMethod::SetLabel(m_LeftTitleLabel.Get(), Format(GameHelpers::Language(21121000), name));
        if constexpr (requires { row.m_legend; })
            UICommonMethod::SetLabel(m_LeftLabel.Get(), GameHelpers::Language(row.m_legend));
    }
    // Flies by the shoes and, once the request is out, closes the hub and this tab.
    bool FlyAndClose(const BossPages::Flight& flight) {
        if (!BossPages::Fly(flight))
            return false;
        BossPages::CloseHubAfterGo();
        Close(nullptr);
        return true;
    }
    // `count` rows cloned from `prefab`: rows in use under `grid` at scale 1, spare ones under the
    // tab; `fill` gets each row in use with its index before the grid lays them out.
    template <class Fill>
    void LayPlaceRows(std::vector<Engine::Ref<Engine::SceneObject>>& rows, Engine::SceneObject* prefab,
                      Engine::UI::Grid* grid, std::size_t count, Fill fill) {
        if (!prefab)
            return;
        GameHelpers::Constitute(rows, static_cast<int>(count), prefab, prefab->transform()->parent(), true);
        for (std::size_t k = 0; k < rows.size(); ++k)
            if (Engine::SceneObject* place = rows[k].Get()) {
                place->transform()->SetParent(place->active() && grid ? grid->transform() : transform(),
                                              false);
                place->transform()->set_localScale(Engine::Vector3::One());
                if (k < count)
                    fill(place, k);
            }
        if (grid)
            grid->Reposition();
    }
    // The boss for the player's level: the highest meant for it or below, else the lowest above;
    // the first of equals.
    static Entry* ChooseByLevel(const std::vector<Entry*>& entries, std::int32_t level) {
        Entry* below = nullptr;
        Entry* above = nullptr;
        for (Entry* boss : entries) {
            if (!boss->m_def)
                continue;
            const std::int32_t meant = boss->m_def->m_bosslevelshow;
            if (meant <= level && (!below || meant > below->m_def->m_bosslevelshow))
                below = boss;
            if (meant > level && (!above || meant < above->m_def->m_bosslevelshow))
                above = boss;
        }
        return below ? below : above;
    }
    // The 1-based position of `entry` among `entries`; 0 when it is not there.
    static std::int32_t PositionOf(const std::vector<Entry*>& entries, const Entry* entry) {
        for (std::size_t k = 0; k < entries.size(); ++k)
            if (entries[k] == entry)
                return static_cast<std::int32_t>(k) + 1;
        return 0;
    }

private:
    Tab& self() { return static_cast<Tab&>(*this); }
    const Events m_events;
};
