/*
 * Draws the talent-boss tab and turns its button taps into requests to the talent-boss manager.
 * Show asks the manager for data, and the TianFuBossUpdate event then brings control into Init,
 * which rewrites the labels and buttons and starts ShowReward for the drop list. Handlers check
 * energy, bag space, gold or allowance locally, then send a request or show a message; they don't
 * change the manager's figures themselves. Init also caches values that later taps rely on, such
 * as m_assetFull and m_currentBuyPrice. The isCanShow flag links the routines: it is false from
 * Show until the first redraw with a boss, and it decides whether they wait.
 */
#include "boss/UITianFuBossWindow.h"

#include <algorithm>

#include "boss/BossPages.h"
#include "boss/BossTabChildren.h"
#include "boss/TianFuBossManager.h"
#include "boss/UIWorldBoss.h"
#include "config/ItemDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/Bosses.h"
#include "config/tables/CharacterCombat.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/model/Item.h"
#include "items/model/Prop.h"
#include "platform/Animator.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"

using UICommon::UICommonMethod;

// The strings are the names by which these members are registered, so renaming a member in C++
// leaves its registered name unchanged until the string is edited too.
const Engine::ClassInfo<UITianFuBossWindow> UITianFuBossWindow::s_class =
    Engine::ClassInfo<UITianFuBossWindow>("UITianFuBossWindow")
        .Field("m_ani", &UITianFuBossWindow::m_ani)
        .Field("m_awards", &UITianFuBossWindow::m_awards)
        .Field("m_grid", &UITianFuBossWindow::m_grid)
        .Field("m_effectList", &UITianFuBossWindow::m_effectList)
        .Method("Challenge", &UITianFuBossWindow::Challenge)
        .Method("SaoDangBtnCallBack", &UITianFuBossWindow::SaoDangBtnCallBack)
        .Method("PoolLvUp", &UITianFuBossWindow::PoolLvUp)
        .Method("OpenBuyPanel", &UITianFuBossWindow::OpenBuyPanel)
        .Method("RefreshBossOnClick", &UITianFuBossWindow::RefreshBossOnClick)
        .Method("BuyJingLiBtnOnClick", &UITianFuBossWindow::BuyJingLiBtnOnClick)
        .Method("UseItemBtnOnClick", &UITianFuBossWindow::UseItemBtnOnClick);

namespace {

// From this VIP level on, the per-level purchase allowance is waived; the table's maximum still
// applies.
constexpr int kTopVipLevel = 15;
constexpr const char* kOffFace = "btn_grey";

using FloatingText::Floating;

// Text and both Active overloads skip a null reference, so callers can pass widgets without
// testing each one first.
void Text(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    if (label)
        label->set_text(text);
}

void Active(const Engine::Ref<Engine::SceneObject>& o, bool on) {
    if (o)
        o->set_active(on);
}

void Active(const Engine::Ref<Engine::UI::Label>& l, bool on) {
    if (l)
        l->sceneObject()->set_active(on);
}

}  // namespace

// Paths are relative to this tab's own root and have to match the node names in the layout.
// LvUpButton and buyBtn are looked up twice, once as an object to show or bind and once as the
// component whose sprite changes.
void UITianFuBossWindow::OnCreate() {
    Engine::SceneObject* root = sceneObject();
    m_icon = BossTabChildren::Find<Engine::UI::Texture>(root, "right/animationTrans/Tex/monsterTexture");
    m_monsterName =
        BossTabChildren::Find<Engine::UI::Label>(root, "right/animationTrans/Tex/title/nameLabel");
    m_costJingLi = BossTabChildren::Find<Engine::UI::Label>(root, "right/animationTrans/Tex/costJingLiLabel");
    m_poolLv = BossTabChildren::Find<Engine::UI::Label>(root, "left/poolLv");
    m_lvProgress = BossTabChildren::Find<Engine::UI::Label>(root, "left/lvProgress");
    m_lvItemName = BossTabChildren::Find<Engine::UI::Label>(root, "left/lvItemName");
    m_lvUpBtn = BossTabChildren::Object(root, "left/LvUpButton");
    m_lvUpSprite = BossTabChildren::Find<Engine::UI::Sprite>(root, "left/LvUpButton");
    m_myJingLiValue = BossTabChildren::Find<Engine::UI::Label>(root, "Bottom/JingLiValue");
    m_refreshPrice = BossTabChildren::Find<Engine::UI::Label>(root, "Bottom/priceValue");
    m_UnlockDesLabel = BossTabChildren::Find<Engine::UI::Label>(root, "Bottom/UnlockDesLabel");
    m_recoverBtn = BossTabChildren::Object(root, "Bottom/recoverButton");
    m_refreshBtn = BossTabChildren::Object(root, "Bottom/refreshButton");
    m_challengeBtn = BossTabChildren::Object(root, "challengeButton");
    m_saoDangBtn = BossTabChildren::Object(root, "saoDangButton");
    m_saoDangBtnLabel = BossTabChildren::Find<Engine::UI::Label>(root, "saoDangButton/Label");
    m_buyPanel = BossTabChildren::Object(root, "buyPanel");
    m_buy_ContentText = BossTabChildren::Find<Engine::UI::Label>(root, "buyPanel/ContentText");
    m_buy_canBuyCount = BossTabChildren::Find<Engine::UI::Label>(root, "buyPanel/canBuyCount");
    m_buy_haveItemCont = BossTabChildren::Find<Engine::UI::Label>(root, "buyPanel/itemCount");
    m_buyBtn = BossTabChildren::Object(root, "buyPanel/buyBtn");
    m_buyButton = BossTabChildren::Find<Engine::UI::Button>(root, "buyPanel/buyBtn");
    m_useBtn = BossTabChildren::Object(root, "buyPanel/useBtn");
    m_closeBtn = BossTabChildren::Object(root, "buyPanel/(Exit)Button");
    m_rewardPanel = BossTabChildren::Object(root, "RewardPanel");
    m_rewardCloseBtn = BossTabChildren::Object(root, "RewardPanel/closeBtn");
    // Passing true includes props under the hidden panel, and the own-flag test then drops those
    // switched off individually. The order found here decides which mop-up item each slot shows.
    if (m_rewardPanel)
        // The panel starts hidden: its widgets count by their own active flag.
        for (Prop* prop : m_rewardPanel->GetComponentsInChildren<Prop>(true))
            if (prop->sceneObject()->active())
                m_rewardItems.emplace_back(prop);

    // The listener copies f because it runs long after bind has returned. The tapped object is
    // dropped, since the handlers take no argument.
    const auto bind = [](const Engine::Ref<Engine::SceneObject>& o, std::function<void()> f) {
        if (o)
            UICommonMethod::SetUiEventListenerClick(o.Get(), [f](Engine::SceneObject*) { f(); });
    };
    bind(m_challengeBtn, [this] { Challenge(); });
    bind(m_saoDangBtn, [this] { SaoDangBtnCallBack(); });
    bind(m_lvUpBtn, [this] { PoolLvUp(); });
    bind(m_recoverBtn, [this] { OpenBuyPanel(); });
    bind(m_refreshBtn, [this] { RefreshBossOnClick(); });
    bind(m_buyBtn, [this] { BuyJingLiBtnOnClick(); });
    bind(m_useBtn, [this] { UseItemBtnOnClick(); });
    bind(m_rewardCloseBtn, [this] { CloseRewardPanel(); });
    bind(m_closeBtn, [this] { CloseBuyPanel(); });

    // OnDestroy removes these same event and method pairs, so an event added here needs its
    // counterpart there.
    UIEM::instance().AddEvent(UIEventEnum::TianFuBossUpdate, this, &UITianFuBossWindow::Init);
    UIEM::instance().AddEvent(UIEventEnum::TianFu_SaoDang, this, &UITianFuBossWindow::ShowSaoDangReward);
    m_subscribed = true;
}

// Does nothing if OnCreate never subscribed. HasInstance is asked before instance() so that
// teardown doesn't use an event manager that is already gone.
void UITianFuBossWindow::OnDestroy() {
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    UIEM::instance().RemoveEvent(UIEventEnum::TianFuBossUpdate, this, &UITianFuBossWindow::Init);
    UIEM::instance().RemoveEvent(UIEventEnum::TianFu_SaoDang, this, &UITianFuBossWindow::ShowSaoDangReward);
}

void UITianFuBossWindow::Show() {
    BossCollection::Show();
    // Each showing starts over: the first redraw after the data request does not wait.
    isCanShow = false;
    if (m_ani)
        m_ani->Play("UIWorldBossDefault");
    // Requested after isCanShow is cleared, because the update that follows runs Init, which reads
    // that flag and then sets it.
    TianFuBossManager::instance().RequestData();
    Active(m_rewardPanel, false);
}

void UITianFuBossWindow::Hide() {
    if (!sceneObject()->active())
        return;
    Active(m_buyPanel, false);
    BossCollection::Hide();
}

// Closes the buy panel itself because Hide returns early when the tab is already inactive and
// would leave the panel's flag on.
void UITianFuBossWindow::Close(Engine::SceneObject*) {
    Active(m_buyPanel, false);
    Hide();
}

// Can be null, so callers test the result before reading cost, quality or drops.
const TalentBossDef* UITianFuBossWindow::CurrentBoss() const {
    return TianFuBossManager::instance().MyBoss();
}

std::int64_t UITianFuBossWindow::JingLiDanCount() const {
    return GameHelpers::playerData().m_items.GetPackageIDItemNum(
        TianFuBossManager::instance().EnergyItemId());
}

// Redraws the whole tab on each TianFuBossUpdate. Without a current boss it returns at once,
// leaving the previous texts and cached counts as they were.
void UITianFuBossWindow::Init() {
    const TalentBossDef* boss = CurrentBoss();
    if (!boss)
        return;
    const TianFuBossManager& m = TianFuBossManager::instance();
    UIWorldBoss* hub = UIManager::instance().GetUI<UIWorldBoss>();
    // The routine starts only while both hub and tab are visible. It receives the flag's old value
    // as its own copy, so setting isCanShow below doesn't alter the wait already chosen: next
    // frame for the first redraw, 0.3 seconds for later ones.
    if (hub && hub->sceneObject()->activeInHierarchy() && sceneObject()->activeInHierarchy())
        StartRoutine(ShowReward(isCanShow));
    isCanShow = true;
    // Picks the cost colour and which of two buttons shows. With a cost of 20, energy 20 gives the
    // challenge button and energy 19 the recover button. Challenge repeats the same comparison.
    const bool enough = m.MyEnergy() >= boss->m_energyCost;
    Text(m_costJingLi,
         Format(GameHelpers::Language(1011708), enough ? "09e127" : "E5223EFF", boss->m_energyCost));
    const MonsterPropertyDef* monster =
        MonsterPropertyDefManagerInstance::instance().GetDataByID(boss->m_monsterId);
    Text(m_monsterName,
         GameHelpers::instance().GetStringByQuality(
             monster ? std::string_view(monster->m_name) : std::string_view(), boss->m_quality));
    BossPages::LoadCardTexture(m_icon.Get(), std::string(boss->m_monsterCard));
    Text(m_myJingLiValue, Format("{0}/{1}", m.MyEnergy(), m.MaxEnergy()));
    Active(m_challengeBtn, enough);
    Active(m_recoverBtn, !enough);
    Text(m_poolLv, std::to_string(m.PoolLv()));
    m_haveCount = GameHelpers::playerData().m_items.GetPackageIDItemNum(m.PoolLvUpItemID());
    m_needCount = m.LvUpNeedItemCount();
    // PoolLvUp acts on this stored answer, so it reflects the last redraw. Holding 12 with 10
    // needed reads 12/10 in white and allows the request; 7 reads 7/10 in the red tint and refuses
    // it.
    m_assetFull = m_haveCount >= m_needCount;
    // At the top pool level the count gives way to a fixed text, the item name is emptied and the
    // level-up button is hidden.
    const bool belowTop = m.PoolLv() < m.MaxPoolLv();
    if (belowTop)
        Text(m_lvProgress,
             Format("{0}{1}[-]/{2}", m_assetFull ? "[ffffff]" : "[ff6b6b]", m_haveCount, m_needCount));
    else
        Text(m_lvProgress, GameHelpers::Language(300003009));
    // The held/needed count names the item it counts.
    const ItemDef* lvUpItem = ItemDefManagerInstance::instance().GetDataByID(m.PoolLvUpItemID());
    Text(m_lvItemName, belowTop && lvUpItem ? std::string(lvUpItem->m_name) : std::string());
    if (m_lvUpSprite)
        m_lvUpSprite->set_spriteName(m_assetFull ? "ui_common_btn_301" : "ui_common_btn_303");
    Active(m_lvUpBtn, belowTop);
    Text(m_refreshPrice, std::to_string(m.RefreshPrice()));
    SetBuyPanelInfo();
    // Exactly one of the unlock text and the mop-up button is shown, switching at the required VIP
    // level itself.
    const bool mopUp = GameHelpers::playerData().m_vipLevel >= m.UnlockSaoDangVipLv();
    if (!mopUp)
        Text(m_UnlockDesLabel, Format(GameHelpers::Language(1011633), m.UnlockSaoDangVipLv()));
    Active(m_UnlockDesLabel, !mopUp);
    Active(m_saoDangBtn, mopUp);
    // Raised last, when the counts and labels above are already up to date.
    UIEM::instance().OnEvent(UIEventEnum::TianFuBossReminder);
}

// Fills the drop cells after a short wait. The boss is read after the wait, not passed in, so the
// cells show whichever boss is current by then.
Engine::Routine UITianFuBossWindow::ShowReward(bool wait) {
    if (wait)
        co_await Engine::Seconds{0.3f};
    else
        co_await Engine::NextFrame{};
    // ShowEffectAndFresh hides these two for its animation and this is where they return, so it
    // comes before the null test, which could end the routine.
    Active(m_refreshBtn, true);
    Active(m_refreshPrice, true);
    const TalentBossDef* boss = CurrentBoss();
    if (!boss)
        co_return;
    // Kept as a member because SaoDangBtnCallBack uses its length as the number of free bag slots
    // required.
    rewardstr = GameHelpers::NormalDecode(boss->m_dropitem_list);
    GameHelpers::Constitute(m_awards, static_cast<int>(rewardstr.size()), false);
    // Runs over the cells, not the ids, so leftovers from a longer list are cleared: with 6 cells
    // and 4 ids, cells 0 to 3 are set and 4 and 5 are reset.
    for (std::size_t i = 0; i < m_awards.size(); ++i) {
        Prop* prop = m_awards[i].Get();
        if (!prop)
            continue;
        if (i < rewardstr.size()) {
            prop->sceneObject()->set_active(true);
            prop->Set(PropData(std::atoi(rewardstr[i].c_str()), 1, false));
        } else {
            prop->Reset();
        }
    }
    if (m_grid)
        m_grid->Reposition();
    ShowEffect(boss->m_quality);
}

// Effect 0 stands for quality 3, so quality 5 lights index 2. Qualities below 3 light none, and
// RefreshNow passes 0 to turn the whole list off.
void UITianFuBossWindow::ShowEffect(std::int32_t quality) {
    for (std::size_t i = 0; i < m_effectList.size(); ++i)
        Active(m_effectList[i], quality != 0 && quality == static_cast<std::int32_t>(i) + 3);
}

void UITianFuBossWindow::SetBuyPanelInfo() {
    const TianFuBossManager& m = TianFuBossManager::instance();
    // The number already bought is the zero-based index of the next price, held at the last
    // purchase once the maximum is reached. With a maximum of 5 and 3 prices, 1 bought picks index
    // 1; 4 or 5 bought gives index 4, which falls back to the third price and is logged.
    const std::int32_t index = m.BuyCount() < m.MaxBuyCount() ? m.BuyCount() : m.MaxBuyCount() - 1;
    // The price list may be shorter than the allowance: the last price stands for the rest.
    const auto& prices = m.RecoverPrice();
    TianFuBossManager::keyAndValue entry;
    if (index >= 0 && index < static_cast<std::int32_t>(prices.size()))
        entry = prices[static_cast<std::size_t>(index)];
    else if (!prices.empty())
        entry = prices.back();
    if (index < 0 || index >= static_cast<std::int32_t>(prices.size()))
        DebugHelper::Log(DebugTypeEnum::UI,
                         "talent boss: no energy price for purchase " + std::to_string(index));
    // BuyJingLiBtnOnClick compares the player's gold with this value, so the price checked is the
    // one last written to the panel.
    m_currentBuyPrice = entry.m_key;
    Text(m_buy_ContentText, Format(GameHelpers::Language(1011265), entry.m_key, entry.m_value));
    Text(m_buy_canBuyCount, Format(GameHelpers::Language(1011692), std::max(0, m.CanBuyCount())));
    Text(m_buy_haveItemCont, Format(GameHelpers::Language(1011743), JingLiDanCount()));
    // With none left today the button is drawn grey; it still takes the tap, which says why.
    if (Engine::UI::Button* button = m_buyButton.Get()) {
        // The original face must be stored before the first grey one is set; otherwise grey would
        // be remembered as the normal look.
        if (m_buyBtnFace.empty())
            m_buyBtnFace = button->normalSprite();
        button->set_normalSprite(CanBuy() ? m_buyBtnFace : std::string(kOffFace));
    }
}

// Two limits apply. With a maximum of 10, an allowance of 4 and 4 bought, VIP 14 gets false and
// VIP 15 true; with 10 bought both get false. BuyJingLiBtnOnClick spells out the same limits to
// give each its own message, so change them together.
bool UITianFuBossWindow::CanBuy() {
    const TianFuBossManager& m = TianFuBossManager::instance();
    return m.BuyCount() < m.MaxBuyCount() && (m.BuyCount() < m.MyCurrentCanBuyMaxCount() ||
                                              GameHelpers::playerData().m_vipLevel >= kTopVipLevel);
}

// Too little energy leads to the buy panel instead of a refusal. A player already on the boss's
// map gets a message and no request is sent.
void UITianFuBossWindow::Challenge() {
    if (GameHelpers::RestrictTeleport())
        return;
    const TalentBossDef* boss = CurrentBoss();
    if (!boss)
        return;
    if (TianFuBossManager::instance().MyEnergy() >= boss->m_energyCost) {
        if (GameGlobalData::instance().mapData().m_mapID == TianFuBossManager::kCopyId)
            Floating(GameHelpers::Language(1011148));
        else
            TianFuBossManager::instance().ReqChallenge();
        return;
    }
    OpenBuyPanel();
}

// Bag space is tested before energy, so a player short of both hears about the bag. With 5 listed
// drops, 4 free slots are refused and 5 pass.
void UITianFuBossWindow::SaoDangBtnCallBack() {
    const TalentBossDef* boss = CurrentBoss();
    if (!boss)
        return;
    if (GameHelpers::playerData().GetNullBoxCount() < static_cast<std::int32_t>(rewardstr.size()))
        Floating(GameHelpers::Language(70094));
    else if (TianFuBossManager::instance().MyEnergy() >= boss->m_energyCost)
        TianFuBossManager::instance().ReqSaoDang();
    else
        Floating(GameHelpers::Language(1011579));
}

void UITianFuBossWindow::ShowSaoDangReward() {
    const auto& items = TianFuBossManager::instance().SaoDangItems();
    // The slot count is fixed by the layout: 8 slots and 3 items fill the first three and hide the
    // rest. Items beyond the last slot are not drawn.
    for (std::size_t i = 0; i < m_rewardItems.size(); ++i) {
        Prop* prop = m_rewardItems[i].Get();
        if (!prop)
            continue;
        prop->sceneObject()->set_active(i < items.size());
        if (i < items.size())
            prop->Set(items[i]);
    }
    Active(m_rewardPanel, true);
}

void UITianFuBossWindow::PoolLvUp() {
    const TianFuBossManager& m = TianFuBossManager::instance();
    if (m.PoolLv() >= m.MaxPoolLv())
        return;
    if (m_assetFull)
        TianFuBossManager::instance().ReqPoolLvUp();
    else
        Floating(GameHelpers::Language(1010798));
}

void UITianFuBossWindow::OpenBuyPanel() {
    // Prices and counts are refreshed before the panel appears, so it doesn't open on old figures.
    SetBuyPanelInfo();
    Active(m_buyPanel, true);
}

void UITianFuBossWindow::CloseBuyPanel() {
    Active(m_buyPanel, false);
}

void UITianFuBossWindow::CloseRewardPanel() {
    Active(m_rewardPanel, false);
}

// The order of tests decides the message: table maximum first, then the VIP allowance, then gold.
// A refusal leaves the panel open; only an accepted purchase closes it.
void UITianFuBossWindow::BuyJingLiBtnOnClick() {
    const TianFuBossManager& m = TianFuBossManager::instance();
    const PlayerData& player = GameHelpers::playerData();
    if (m.BuyCount() >= m.MaxBuyCount()) {
        Floating(GameHelpers::Language(1011449));
    } else if (m.BuyCount() >= m.MyCurrentCanBuyMaxCount() && player.m_vipLevel < kTopVipLevel) {
        UIHelper::ShowNoGold(304505042);
    } else if (player.m_gold < m_currentBuyPrice) {
        UIHelper::ShowNoGold();
    } else {
        Active(m_buyPanel, false);
        TianFuBossManager::instance().ReqBuyEnergy();
    }
}

void UITianFuBossWindow::UseItemBtnOnClick() {
    const std::int32_t itemId = TianFuBossManager::instance().EnergyItemId();
    const auto item = GameHelpers::playerData().m_items.GetPackageItemByConID(itemId);
    // Both the item lookup and the count must succeed before the item is dereferenced below. The
    // refusal names the item, or leaves the name blank if it has no definition.
    if (!item || JingLiDanCount() <= 0) {
        const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(itemId);
        Floating(
            Format(GameHelpers::Language(1011650), def ? std::string_view(def->m_name) : std::string_view()));
        return;
    }
    GameHelpers::SendUseItemMsg(*item, 1, 0, false);
}

void UITianFuBossWindow::RefreshBossOnClick() {
    if (const TalentBossDef* boss = CurrentBoss()) {
        // A boss already at the best quality the pool level allows is not rerolled: with a best of
        // 5, quality 5 stops here and quality 4 goes on. With no current boss this test is
        // skipped.
        const std::int32_t best = TianFuBossManager::instance().GetMaxQualityByPoolLv(boss->m_bossGroup);
        if (boss->m_quality >= best) {
            ShowEffect(boss->m_quality);
            Floating(GameHelpers::Language(1011584));
            return;
        }
    }
    if (UIManager::instance().DontShowAgain(kTipsName)) {
        RefreshNow();
        return;
    }
    AskRefresh();
}

// Reached directly or from the confirmation, so the gold test sits here and covers both, using the
// gold held at that moment.
void UITianFuBossWindow::RefreshNow() {
    if (GameHelpers::playerData().m_gold < TianFuBossManager::instance().RefreshPrice()) {
        UIHelper::ShowNoGold();
        return;
    }
    ShowEffect(0);
    // The animated path needs a visible tab to run its routine; a hidden tab sends the request
    // straight away.
    if (sceneObject()->activeInHierarchy())
        StartRoutine(ShowEffectAndFresh());
    else
        TianFuBossManager::instance().ReqRefreshBoss();
}

void UITianFuBossWindow::AskRefresh() {
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    const auto close = [] {
        UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    };
    // The hint's buttons can be pressed after this function has returned, so the confirm callback
    // holds a Ref and tests it in case the tab no longer exists.
    Engine::Ref<UITianFuBossWindow> self(this);
    hint->SetHint(
        HintType::Both | HintType::Remember | HintType::Text,
        Format(GameHelpers::Language(1011484), TianFuBossManager::instance().RefreshPrice()),
        GameHelpers::Language(70002),
        [close] {
            close();
            // Declining also forgets the tick box, so a ticked box followed by a refusal won't
            // skip the question next time.
            UIManager::instance().RemoveDontShowAgain(kTipsName);
        },
        GameHelpers::Language(70001),
        [close, self] {
            close();
            if (UITianFuBossWindow* tab = self.Get())
                tab->RefreshNow();
        },
        false, GameHelpers::Language(1011614),
        [](bool on) {
            // Takes effect as soon as the box is toggled, without waiting for either button.
            if (on)
                UIManager::instance().AddKeyToDontShowAgain(kTipsName);
            else
                UIManager::instance().RemoveDontShowAgain(kTipsName);
        });
}

// Plays the refresh animation, then sends the request after half a second. Before the first redraw
// since Show, isCanShow is false and the request goes out at once. Hiding the button during the
// wait prevents a second tap; ShowReward brings it back on a later update.
Engine::Routine UITianFuBossWindow::ShowEffectAndFresh() {
    if (isCanShow) {
        Active(m_refreshBtn, false);
        Active(m_refreshPrice, false);
        if (m_ani) {
            m_ani->set_enabled(false);
            m_ani->set_enabled(true);
            m_ani->Play("UIWorldBoss");
        }
        co_await Engine::Seconds{0.5f};
    }
    TianFuBossManager::instance().ReqRefreshBoss();
}
