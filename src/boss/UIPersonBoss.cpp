/*
 * Shows a carousel of boss copies and handles the way into the chosen one. The selection lives in
 * CopyMapManager as m_curItem and m_curIndex, and the tab mirrors the item in m_worldBossInfo,
 * which its panels and the fight button read. Init picks the copy to start with, SelectAt moves
 * the choice, and cards rewrite their own countdown each second while enabled. CanFly turns a
 * press into an entry request, a purchase prompt or a message, depending on level, entries left,
 * cost and countdown.
 */
#include "boss/UIPersonBoss.h"

#include "boss/BossPages.h"
#include "boss/WorldBossManager.h"
#include "config/ItemDefManager.h"
#include "config/tables/Instances.h"
#include "config/tables/MapsWorld.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/ServerClock.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "instance/CopyMap.h"
#include "instance/CopyMapManager.h"
#include "items/model/Prop.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "protocol/block_13xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/auto/AutoRealize.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UIPersonBossNode> UIPersonBossNode::s_class = Describe("UIPersonBossNode");

const Engine::ClassInfo<UIPersonBoss> UIPersonBoss::s_class = Engine::ClassInfo<UIPersonBoss>("UIPersonBoss");

namespace {

constexpr std::int32_t kPersonBossMap = 20;
// Only this many extra entries a day have a price.
constexpr std::int32_t kPricedEntries = 6;

CopyMapManager& Copies() {
    return CopyMapManager::instance();
}

bool OpenToPlayer(const Copy_infoDef& row) {
    // A rebirth requirement below 1 means none, and the level must be met in either case. For a
    // row with rebirth 2 and level 80, a player of rebirth 1 and level 90 fails the first test,
    // and one of rebirth 2 and level 79 fails the second.
    return (row.m_enterZhuansheng < 1 || GameHelpers::ZSLevel() >= row.m_enterZhuansheng) &&
           GameHelpers::level() >= row.m_enterLevel;
}

std::string Colored(const std::string& text) {
    return "[F7CE96FF]" + text + "[-]";
}

}  // namespace

// --- the card ---

void UIPersonBossNode::OnEnable() {
    // The first update comes at once, then one per second. The name is the key that OnDisable
    // cancels by, so the two strings must stay the same.
    InvokeRepeating("updateTime", 0.f, 1.f, [this] { updateTime(); });
}

void UIPersonBossNode::OnDisable() {
    CancelInvoke("updateTime");
}

void UIPersonBossNode::SetInfo(const CopyMap* info) {
    SetFrames();
    // Stored before the null check, so passing null also clears the card's copy and SetBossConut
    // then does nothing.
    m_worldBossInfo = info;
    if (!info || !info->m_info)
        return;
    const Copy_infoDef& row = *info->m_info;
    UICommonMethod::SetLabel(m_name.Get(), GameHelpers::Language(row.m_name));
    UICommonMethod::SetLabel(m_info.Get(), GameHelpers::Language(row.m_info));
    UICommonMethod::SetLabel(m_lv.Get(), "lv." + std::to_string(row.m_monster_level));
    BossPages::LoadCardTexture(m_head.Get(), row.m_showmonster);
    SetBlack(info);
    SetBossConut();
}

void UIPersonBossNode::SetBlack(const CopyMap*) {
    // Compares pointers, so a card counts as selected only when it holds the very object in
    // m_curItem. The stored copy is used, not the argument, which is why SetInfo assigns it first.
    UICommonMethod::SetActive(m_blackBg.Get(), m_worldBossInfo != Copies().m_curItem);
}

void UIPersonBossNode::SetBossConut() {
    if (!m_worldBossInfo || !m_worldBossInfo->m_info)
        return;
    const Copy_infoDef& row = *m_worldBossInfo->m_info;
    std::string text;
    // Only a copy open to the player shows a countdown or, without one, the ready text. A closed
    // copy names its rebirth requirement if it has one, otherwise its level.
    if (OpenToPlayer(row)) {
        text = GetNextRefreshTimeSer();
        if (text.empty())
            text = GameHelpers::Language(304502020);
    } else if (row.m_enterZhuansheng >= 1) {
        text = Colored(Format(GameHelpers::Language(1013270), row.m_enterZhuansheng));
    } else {
        text = Colored(Format(GameHelpers::Language(304502021), row.m_enterLevel));
    }
    UICommonMethod::SetLabel(m_time.Get(), text);
    SetFrames();
}

std::string UIPersonBossNode::GetNextRefreshTimeSer() const {
    if (!m_worldBossInfo)
        return {};
    const std::optional<std::int64_t> r = UIPersonBoss::RemainingMs(*m_worldBossInfo);
    // Less than a second left would print as zero hours, minutes and seconds, so it counts as back
    // already.
    if (!r || *r < 1000)
        return {};
    // The three numbers are hours, minutes and seconds: 3,725,000 ms gives 1, then 125 / 60 = 2,
    // then 5.
    return Format(GameHelpers::Language(1011656), *r / 3600000, (*r / 1000 % 3600) / 60, *r / 1000 % 60);
}

void UIPersonBossNode::BossClick() {
    // Only the shared selection changes here; the tab takes it over in RefeshCurInfos.
    Copies().m_curItem = m_worldBossInfo;
}

std::int32_t& UIPersonBossNode::SwipeIndex() {
    // This is the same field that the tab returns from CarouselIndex, so a swipe on a card and the
    // tab work on one position, counted from 1.
    return Copies().m_curIndex;
}

// --- the tab ---

UIPersonBoss::UIPersonBoss()
    : BossCarouselTab({UIEventEnum::Ref_WorldRef, UIEventEnum::WorldBOSSDrag, UIEventEnum::WorldBOSSInfos}) {}

std::int32_t& UIPersonBoss::CarouselIndex() {
    return Copies().m_curIndex;
}

std::vector<const CopyMap*> UIPersonBoss::CarouselEntries() const {
    const std::vector<CopyMap*> mine = TabList();
    return {mine.begin(), mine.end()};
}

std::optional<std::int64_t> UIPersonBoss::RemainingMs(const CopyMap& copy) {
    if (!copy.m_info)
        return std::nullopt;
    const auto& times = Copies().m_BossOpenTime;
    const auto at = times.find(copy.m_info->m_mapID);
    // No recorded time is reported as none, not as 0, because the selection treats an unrecorded
    // copy as ready but one with exactly 0 left as waiting.
    if (at == times.end())
        return std::nullopt;
    // The recorded time is in seconds, the refresh time and the clock in milliseconds. A record of
    // 1000 with a refresh time of 600,000 at clock 1,300,000 leaves 300,000, or five minutes. The
    // result turns negative once the time has passed.
    return at->second * 1000 + copy.m_info->m_refresh_time - ServerClock::Now();
}

std::vector<CopyMap*> UIPersonBoss::TabList() const {
    std::vector<CopyMap*> mine;
    for (CopyMap* copy : Copies().GetList(1)) {
        if (!copy || !copy->m_info)
            continue;
        const MapDef* map = MapDefManagerInstance::instance().GetDataByID(copy->m_info->m_mapID);
        // IsMine is virtual, so a derived tab that overrides it changes the carousel entries,
        // their count and the indexes SelectAt accepts all at once.
        if (map && map->m_type == kPersonBossMap && IsMine(copy->m_info->m_tequanType))
            mine.push_back(copy);
    }
    return mine;
}

// Tries ready copies by rebirth, then ready ones by level, then waiting ones in the same two
// steps, then the nearest ready copy above the player's level. At level 75 without rebirth, with
// level copies 60, 70 and 80 all ready, 70 is chosen; if 70 is still waiting, 60 wins because
// ready copies go first.
const CopyMap* UIPersonBoss::GetSuitPersonBossMapByList(const std::vector<CopyMap*>& bosses) {
    const std::int32_t level = GameHelpers::level();
    const std::int32_t zsLevel = GameGlobalData::instance().playerData().m_zsLevel;
    std::vector<const CopyMap*> ready, waiting;
    for (const CopyMap* boss : bosses) {
        if (!boss || !boss->m_info)
            continue;
        const std::optional<std::int64_t> r = RemainingMs(*boss);
        (!r || *r < 0 ? ready : waiting).push_back(boss);
    }
    // The highest value among those that pass, the first of equals.
    const auto best = [](const std::vector<const CopyMap*>& from, auto passes, auto value) -> const CopyMap* {
        const CopyMap* chosen = nullptr;
        for (const CopyMap* boss : from)
            if (passes(*boss->m_info) && (!chosen || value(*boss->m_info) > value(*chosen->m_info)))
                chosen = boss;
        return chosen;
    };
    const auto byRebirth = [&](const std::vector<const CopyMap*>& from) {
        return best(
            from,
            [&](const Copy_infoDef& r) { return r.m_enterZhuansheng >= 1 && r.m_enterZhuansheng <= zsLevel; },
            [](const Copy_infoDef& r) { return r.m_enterZhuansheng; });
    };
    const auto byLevel = [&](const std::vector<const CopyMap*>& from) {
        return best(
            from, [&](const Copy_infoDef& r) { return r.m_enterZhuansheng == 0 && r.m_enterLevel <= level; },
            [](const Copy_infoDef& r) { return r.m_enterLevel; });
    };
    if (const CopyMap* c = byRebirth(ready))
        return c;
    if (const CopyMap* c = byLevel(ready))
        return c;
    if (!waiting.empty()) {
        if (const CopyMap* c = byRebirth(waiting))
            return c;
        if (const CopyMap* c = byLevel(waiting))
            return c;
    }
    // Negating the level turns the search for the highest value into one for the lowest level: at
    // level 75, copies of 80 and 90 score -80 and -90, so 80 is taken.
    if (const CopyMap* c = best(
            ready, [&](const Copy_infoDef& r) { return r.m_enterLevel > level; },
            [](const Copy_infoDef& r) { return -r.m_enterLevel; }))
        return c;
    // Reached, for example, when each copy is waiting and above the player's level. An empty input
    // gives null, a case Init rules out beforehand.
    return bosses.empty() ? nullptr : bosses.front();
}

void UIPersonBoss::OnCreate() {
    BossCarouselTab::OnCreate();
    // The labels are found by path under this object, so the paths must match the names in the
    // scene tree.
    Engine::SceneObject* root = sceneObject();
    powerLabel = UICommonMethod::FindComponent<Engine::UI::Label>(root, "BottomInfos/power");
    levelLabel = UICommonMethod::FindComponent<Engine::UI::Label>(root, "BottomInfos/levellimit");
    timeLabel = UICommonMethod::FindComponent<Engine::UI::Label>(root, "BottomInfos/ftime");
    costLabel = UICommonMethod::FindComponent<Engine::UI::Label>(root, "BottomInfos/cost");
    // The pointer names a virtual method, so an override of OnRefreshTime in a derived tab is the
    // one that runs.
    UIEM::instance().AddEvent(UIEventEnum::CopyMap_PersonBoss, this, &UIPersonBoss::OnRefreshTime);
}

void UIPersonBoss::OnDestroy() {
    BossCarouselTab::OnDestroy();
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::CopyMap_PersonBoss, this, &UIPersonBoss::OnRefreshTime);
}

void UIPersonBoss::OnEnable() {
    // A nonzero m_OpenByBossId leaves the current selection alone, which Init would replace with
    // its own pick. The cards are filled in both cases.
    if (Copies().m_OpenByBossId == 0)
        Init();
    Ref();
}

void UIPersonBoss::Init() {
    list = Copies().GetList(1);
    const std::vector<CopyMap*> mine = TabList();
    if (mine.empty())
        return;
    const CopyMap* choice = GetSuitPersonBossMapByList(mine);
    Copies().m_curItem = choice;
    // The mirror must be set before SetBottomInfos, which reads the boss from it.
    m_worldBossInfo = choice;
    SetBottomInfos();
    // The carousel counts from 1, so a choice at mine[2] sets m_curIndex to 3. The choice comes
    // from this same list, so a match is found.
    for (std::size_t k = 0; k < mine.size(); ++k)
        if (mine[k] == choice)
            Copies().m_curIndex = static_cast<std::int32_t>(k + 1);
    sceneObject()->set_active(true);
    RefreshNextFrame();
}

void UIPersonBoss::Ref() {
    const std::vector<const CopyMap*> mine = CarouselEntries();
    FillCards(mine);
    // SwipeCount answers from this number, and a card that never received it would report 0
    // entries.
    for (const auto& card : m_ListBoss)
        if (UIPersonBossNode* node = card.Get())
            node->m_count = static_cast<std::int32_t>(mine.size());
}

bool UIPersonBoss::SelectAt(std::int32_t index) {
    const std::vector<CopyMap*> mine = TabList();
    // Valid indexes run from 1 to the list size. With 4 copies, 0 and 5 are refused and the
    // selection stays as it was.
    if (index < 1 || index > static_cast<std::int32_t>(mine.size()))
        return false;
    Copies().m_curItem = mine[static_cast<std::size_t>(index - 1)];
    m_worldBossInfo = Copies().m_curItem;
    return true;
}

void UIPersonBoss::SetSpriteAndRewards() {
    const CopyMap* boss = m_worldBossInfo;
    if (!boss || !boss->m_info)
        return;
    if (Engine::UI::Button* go = m_GoPKButton.Get())
        go->set_normalSprite(boss->m_remainCount < 1 ? "ui_common_btn_102" : "ui_common_btn_401");
    BossPages::SetRewards(boss->m_info->m_items, m_ListRewards,
                          m_RewardItem ? m_RewardItem->GetComponent<Prop>() : nullptr, m_RewardsGrid.Get());
}

void UIPersonBoss::SetBottomInfos() {
    SetSpriteAndRewards();
    const CopyMap* boss = m_worldBossInfo;
    if (!boss || !boss->m_info)
        return;
    const Copy_infoDef& row = *boss->m_info;
    UICommonMethod::SetLabel(powerLabel.Get(), std::to_string(row.m_entering_fight));
    // A rebirth requirement takes the place of the level in this label; the two are never shown
    // together.
    UICommonMethod::SetLabel(levelLabel.Get(), row.m_enterZhuansheng < 1
                                                   ? std::to_string(row.m_enterLevel)
                                                   : Format("{0}转", row.m_enterZhuansheng));
    // A boss that takes no ticket shows no cost line, not an empty one.
    const bool costs = !boss->m_costType.empty() && !boss->m_costNumber.empty();
    // Both lists were tested above because front() on an empty vector is undefined.
    if (costs) {
        const ItemDef* item = ItemDefManagerInstance::instance().GetDataByID(boss->m_costType.front());
        UICommonMethod::SetLabel(
            costLabel.Get(),
            Format(GameHelpers::Language(304502026), item ? item->m_name.str() : std::string(),
                   UIHelper::GetItemNumber(boss->m_costType.front()), boss->m_costNumber.front()));
    } else {
        UICommonMethod::SetLabel(costLabel.Get(), std::string());
    }
    if (Engine::UI::Label* cost = costLabel.Get())
        cost->sceneObject()->set_active(costs);
    // The interval is shown in whole minutes: 1,800,000 ms gives 30, and 90,000 ms gives 1.
    // Anything under a second gets a fixed text instead of a number.
    const std::string interval = row.m_refresh_time >= 1000
                                     ? Format(GameHelpers::Language(30053), row.m_refresh_time / 60000)
                                     : GameHelpers::Language(760019);
    UICommonMethod::SetLabel(timeLabel.Get(), GameHelpers::Language(304502027) + interval);
}

void UIPersonBoss::RefeshCurInfos() {
    // The shared selection is taken over first, since SetBottomInfos works from the tab's own
    // pointer.
    m_worldBossInfo = Copies().m_curItem;
    ShowArrows();
    SetBottomInfos();
    SetTweenPosition(0);
}

void UIPersonBoss::SetWorldBossInfos() {
    const CopyMap* boss = m_worldBossInfo;
    if (!boss || !boss->m_info)
        return;
    ShowInfoTexts(*boss->m_info);
    if (UIPersonBossNode* card = m_WorldBossNode.Get())
        card->SetInfo(boss);
}

void UIPersonBoss::GoOnClick(Engine::SceneObject*) {
    CanFly();
}

void UIPersonBoss::CanFly() {
    const CopyMap* boss = m_worldBossInfo;
    if (!boss || !boss->m_info)
        return;
    // Kept on the VIP tab too: an entry sent during a map change would land in the wrong map.
    if (GameGlobalData::instance().mapData().m_isChangingMap() || GameHelpers::RestrictTeleport())
        return;
    // Path finding stops for every outcome below, even when the press ends in just a message.
    AutoRealize::instance().StopFindWay();
    const Copy_infoDef& row = *boss->m_info;
    if (GameHelpers::level() < row.m_enterLevel) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70062));
    } else if (boss->m_remainCount != 0) {
        // The virtual test comes first, so a tab that takes no cost never runs the item check.
        // This return and the countdown one below leave the tab open.
        if (ChecksCost() && !boss->checkCurItemCost())
            return;
        if (!WorldBossManager::GetNextRefreshTimeSer(*boss).empty()) {
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(4300030));
            return;
        }
        if (GameHelpers::instance().CanTransferToCopyMap(row.m_id, GameHelpers::level(),
                                                         GameHelpers::ZSLevel(), true)) {
            // The selection is set to the copy being entered before the request goes out, in case
            // m_curItem has moved on from the tab's own pointer.
            Copies().m_curItem = boss;
            ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
            request.set_copy_id(row.m_id);
            request.set_enter_type(row.m_mapType == 5 ? 5 : 1);
            MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);
        }
    } else if (boss->m_canBuyCount - boss->m_buyCount > 0) {
        // Prices are indexed by the number of entries already bought: with 2 bought, prices[2]
        // holds the price of the third. A count that is negative, 6 or more, or past the end of
        // the list yields an empty price.
        const std::vector<std::string> prices = GameHelpers::NormalDecode(row.m_buy_price);
        const std::int32_t at = boss->m_buyCount;
        const std::vector<std::int32_t> price =
            at >= 0 && at < kPricedEntries && at < static_cast<std::int32_t>(prices.size())
                ? GameHelpers::NormalDecodeToInt(prices[static_cast<std::size_t>(at)], ',')
                : std::vector<std::int32_t>{};
        // A usable price has two numbers, the amount and the language id of what it is paid in.
        // With fewer there is no prompt, only a log line when error logging is on.
        if (price.size() < 2) {
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::OtherLog, "copy " + std::to_string(row.m_id) +
                                                                   ": no price for bought entry " +
                                                                   std::to_string(at + 1));
        } else if (UICommonHint* hint = UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal,
                                                                                   EUICameraType::Normal)) {
            // The tab is closed below while the prompt is still open, so the confirm callback
            // holds a Ref and checks it instead of capturing this.
            Engine::Ref<UIPersonBoss> self(this);
            hint->SetHint(
                HintType::Both | HintType::Text,
                Format(GameHelpers::Language(300010007), price[0], GameHelpers::Language(price[1]),
                       GameHelpers::VIPLevel(), boss->m_canBuyCount - boss->m_buyCount),
                GameHelpers::Language(70002),
                [] {
                    UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal,
                                                                EUICameraType::Normal);
                },
                GameHelpers::Language(300014),
                [self] {
                    if (UIPersonBoss* tab = self.Get())
                        tab->Buy();
                });
        }
    } else {
        UIHelper::ShowGoVip();
    }
    // Reached after a request, a purchase prompt, the VIP hint or the low level message, and also
    // when the transfer check refuses.
    BossPages::CloseHubAfterGo();
    Close(nullptr);
}

void UIPersonBoss::Buy() {
    if (const CopyMap* boss = m_worldBossInfo)
        Copies().ReqBuyCopyMapCd(boss->m_mapID);
    // The prompt closes even when no copy is selected and no purchase was requested.
    UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void UIPersonBoss::OnRefreshTime() {
    // Only the time texts are rewritten; the cards keep their copies and their order.
    for (const auto& card : m_ListBoss)
        if (UIPersonBossNode* node = card.Get())
            node->SetBossConut();
}
