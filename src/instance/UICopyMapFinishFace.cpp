/*
 * Lays out the result screen by the map's finish view, counts down to an automatic leave and turns
 * button presses into leave, re-entry or award requests. OnEnable prepares each showing, and
 * OnUpdate then drives the countdown for as long as m_autoSend is set. SetTipsLabel works out
 * againType from the copy's entry counts, and AgainOnClick acts on that value, so without an
 * earlier SetTipsLabel it does nothing. A re-entry is written to PveBossAgainData before the leave
 * is sent. Widgets are null-checked before use, so a layout may leave some of them unbound.
 */
#include "instance/UICopyMapFinishFace.h"

#include "boss/PveBossAgainData.h"
#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Instances.h"
#include "core/DebugHelper.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "helpers/WidgetSet.h"
#include "instance/CopyMapManager.h"
#include "instance/Leave.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_13xxx.pb.h"
#include "pvp/UArenaData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/drops/DropItem.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapTypePolicy.h"
#include "world/scene/SceneHelper.h"

using Finish = UICopyMapFinishFace;
// Pairs each registered name with its member. The names are plain strings, so renaming a member in
// C++ leaves its registered name as it was, and the two must be kept in step by hand where they
// are meant to match.
const Engine::ClassInfo<Finish> Finish::s_class = Engine::ClassInfo<Finish>("UICopyMapFinishFace")
                                                      .Field("m_itemNumber", &Finish::m_itemNumber)
                                                      .Field("m_item", &Finish::m_item)
                                                      .Field("m_qua", &Finish::m_qua)
                                                      .Field("m_go", &Finish::m_go)
                                                      .Field("m_grid", &Finish::m_grid)
                                                      .Field("winEffect", &Finish::winEffect)
                                                      .Field("loseEffect", &Finish::loseEffect)
                                                      .Field("SureBtn", &Finish::SureBtn)
                                                      .Field("AgainBtn", &Finish::AgainBtn)
                                                      .Field("LeaveBtn", &Finish::LeaveBtn)
                                                      .Field("yuanbaoObj", &Finish::yuanbaoObj)
                                                      .Field("countLabel", &Finish::countLabel)
                                                      .Field("m_tips", &Finish::m_tips)
                                                      .Field("againInfos", &Finish::againInfos)
                                                      .Field("onebutton", &Finish::onebutton)
                                                      .Field("doublebutton", &Finish::doublebutton)
                                                      .Method("Click", &Finish::Click)
                                                      .Method("Leave", &Finish::Leave)
                                                      .Method("AgainOnClick", &Finish::AgainOnClick)
                                                      .Method("oneBtnClick", &Finish::oneBtnClick)
                                                      .Method("doubleBtnClick", &Finish::doubleBtnClick);

namespace {

constexpr int kWinSound = 3401;
constexpr int kLoseSound = 3402;
// From here to kStay, ids of texts fetched through GameHelpers::Language. Those passed on to
// Format take arguments, whose number and order must suit the text.
constexpr int kAutoLeave = 30119;
constexpr int kFreeCounts = 301802001;
constexpr int kBuyCounts = 301802002;
constexpr int kNoCounts = 301802003;
constexpr int kNoneLeft = 301802004;
constexpr int kNoneLeftButton = 301802005;
constexpr int kDropWarning = 301802006;
constexpr int kYes = 70001;
constexpr int kStay = 300003002;
// Currency ids as they appear in the second part of a m_buy_price entry; SetTipsLabel compares
// against them to choose the icon.
constexpr int kBoundGold = 80000011;
constexpr int kGold = 80000010;
// Waits in the unit of serverTime. This one replaces the configured waittime in OnEnable, while
// kCastleWarWait is added directly in OnUpdate, so changing waittime has no effect on the castle
// war countdown.
constexpr int kDoubleRewardWait = 60;
constexpr int kCastleWarWait = 60;

using WidgetSet::SetActive;
using WidgetSet::SetText;
// Gives null both for an index past the end and for an empty reference, so the four reward slots
// can be walked even when a widget list is shorter than four.
template <class T>
T* At(const std::vector<Engine::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}
// Joins the flags with bitwise or, going through int and casting the result back to HintType,
// since SetHint takes them as one value.
HintType Hint(std::initializer_list<HintType> flags) {
    int v = 0;
    for (HintType f : flags)
        v |= static_cast<int>(f);
    return static_cast<HintType>(v);
}
using HintWindow::CloseHint;

}  // namespace

// Switches the Button component and not the object, so the button stays in the layout while
// disabled. An empty reference or an object without a Button is ignored.
void UICopyMapFinishFace::ButtonEnabled(const Engine::Ref<Engine::SceneObject>& o, bool on) {
    if (Engine::SceneObject* obj = o.Get())
        if (auto* button = obj->GetComponent<Engine::UI::Button>())
            button->set_isEnabled(on);
}

// Shows slot i and fills it. An item id without a definition still gets a visible slot with its
// count, and the frame of quality 0.
void UICopyMapFinishFace::Fill(std::size_t i, std::int32_t itemId, const std::string& count) {
    if (Engine::SceneObject* go = At(m_go, i))
        go->set_active(true);
    if (Engine::UI::Label* number = At(m_itemNumber, i))
        number->set_text("X" + count);
    const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(itemId);
    if (Engine::UI::Sprite* icon = At(m_item, i)) {
        icon->sceneObject()->set_active(true);
        icon->set_spriteName(def ? def->m_bagicon : std::string());
    }
    if (Engine::UI::Sprite* frame = At(m_qua, i))
        frame->set_spriteName(GameHelpers::instance().GetQualityIconName(def ? def->m_quality : 0));
}

// Counterpart of Fill: it hides both the icon's object and the slot's own, which is why Fill has
// to activate both again.
void UICopyMapFinishFace::Clear(std::size_t i) {
    if (Engine::UI::Label* number = At(m_itemNumber, i))
        number->set_text("");
    if (Engine::UI::Sprite* icon = At(m_item, i))
        icon->sceneObject()->set_active(false);
    if (Engine::SceneObject* go = At(m_go, i))
        go->set_active(false);
}

// Slot i always shows reward i, so a type of 0 in the middle leaves its own slot hidden and later
// rewards do not move up. Types 5, 0, 7 fill slots 0 and 2 and clear 1 and 3. A type with no
// matching number is shown with a count of 0.
void UICopyMapFinishFace::FillCopyRewards(bool compact) {
    const CopyMapManager& copies = CopyMapManager::instance();
    for (std::size_t i = 0; i < 4; ++i) {
        if (i < copies.m_rewardType.size() && copies.m_rewardType[i] != 0) {
            const std::int32_t n = i < copies.m_rewardNumber.size() ? copies.m_rewardNumber[i] : 0;
            Fill(i, copies.m_rewardType[i], compact ? TableHelper::GetNumberString(n) : std::to_string(n));
        } else {
            Clear(i);
        }
    }
}

// Runs at every showing, so it must undo what an earlier one left behind: buttons disabled by
// Click, the grid hidden by the castle war view, a stopped countdown and an old againType.
void UICopyMapFinishFace::OnEnable() {
    m_autoSend = true;
    againType = 0;
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->sceneObject()->set_active(true);
    ButtonEnabled(AgainBtn, true);
    ButtonEnabled(LeaveBtn, true);
    ButtonEnabled(SureBtn, true);
    SetActive(onebutton, false);
    SetActive(doublebutton, false);
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    // Without the tunables the wait is 0, and the first OnUpdate then leaves at once, except on
    // NewShaBaKe, which has its own wait.
    waittime = global ? global->m_pVE_wait_time : 0;
    // Hiding and reopening the panel does not restart the countdown. With a wait of 10, a panel
    // reopened 4 seconds after its first showing has 6 left.
    if (!m_started) {
        m_started = true;
        m_time = GameHelpers::serverTime();
    }
    switch (MapTypePolicy::Current().finishView) {
        case MapTypePolicy::FinishView::Arena: {
            SetActive(SureBtn, false);
            SetActive(AgainBtn, false);
            SetActive(againInfos, false);
            SetActive(LeaveBtn, true);
            SetActive(winEffect, false);
            SetActive(loseEffect, false);
            UArenaData& arena = UArenaData::instance();
            const auto& records = arena.Challenge_Msgs();
            // The last record is taken as the fight just finished; with no records at all the
            // result counts as a loss.
            const bool won = !records.empty() && records.back().m_win >= 1;
            SetActive(won ? winEffect : loseEffect, true);
            // Set before the event below, so a listener that reads it sees this fight's result.
            // Click sets it back to false on leaving.
            arena.m_currentValue = won;
            AudioPlayHelper::PlaySFX(won ? kWinSound : kLoseSound);
            UIEM::instance().OnEvent(UIEventEnum::CopyMap_RefreshNumber);
            std::size_t i = 0;
            // Both loops share i: the first fills up to four slots and skips further rewards, the
            // second clears what is left. Two rewards fill slots 0 and 1 and clear 2 and 3.
            for (const auto& [item, count] : arena.MsgReward)
                if (i < 4)
                    Fill(i++, item, std::to_string(count));
            for (; i < 4; ++i)
                Clear(i);
            // Cleared slots are inactive by now, so the grid is laid out only after every slot is
            // settled.
            if (Engine::UI::Grid* grid = m_grid.Get())
                grid->Reposition();
            break;
        }
        // No effect and no rewards here: the grid is hidden and the only button shown is LeaveBtn.
        case MapTypePolicy::FinishView::CastleWar:
            SetActive(winEffect, false);
            SetActive(loseEffect, false);
            if (Engine::UI::Grid* grid = m_grid.Get())
                grid->sceneObject()->set_active(false);
            SetActive(SureBtn, false);
            SetActive(AgainBtn, false);
            SetActive(againInfos, false);
            SetActive(LeaveBtn, true);
            break;
        case MapTypePolicy::FinishView::DoubleReward:
            // Has to come after the tunable is read above, which would otherwise overwrite it.
            waittime = kDoubleRewardWait;
            SetActive(onebutton, true);
            SetActive(doublebutton, true);
            SetActive(SureBtn, false);
            SetActive(AgainBtn, false);
            SetActive(againInfos, false);
            SetActive(LeaveBtn, false);
            FillCopyRewards(true);
            SetActive(winEffect, true);
            AudioPlayHelper::PlaySFX(kWinSound);
            break;
        // Leaves the widgets as the common part above set them; the countdown still runs.
        case MapTypePolicy::FinishView::Nothing:
            break;
        case MapTypePolicy::FinishView::Again:
            if (Engine::SceneObject* sure = SureBtn.Get()) {
                sure->transform()->set_localPosition(SuerBtnLeftV);
                sure->set_active(true);
            }
            SetActive(LeaveBtn, false);
            SetActive(AgainBtn, true);
            SetActive(againInfos, true);
            // Must follow the two activations above: when the copy has no record, SetTipsLabel
            // hides AgainBtn and againInfos again.
            SetTipsLabel(CopyMapManager::instance().infoId());
            FillCopyRewards(false);
            SetActive(winEffect, true);
            AudioPlayHelper::PlaySFX(kWinSound);
            break;
    }
}

// Recomputes the remaining time from the server clock on each update instead of summing frame
// times, so a slow frame causes no drift. With m_time 1000, waittime 10 and a clock of 1004, delta
// is 6; at 1010 it reaches 0 and the leave goes out.
void UICopyMapFinishFace::OnUpdate() {
    if (!m_autoSend)
        return;
    const std::int64_t now = GameHelpers::serverTime();
    const Map_Type kind = SceneHelper::s_currentMapType;
    delta = kind == Map_Type::NewShaBaKe ? m_time - now + kCastleWarWait : waittime + m_time - now;
    if (delta > 0) {
        SetText(m_tips, Format(GameHelpers::Language(kAutoLeave), delta));
        return;
    }
    delta = 0;
    SetText(m_tips, Format(GameHelpers::Language(kAutoLeave), 0));
    // These two kinds go through Click, which also hides the effects and disables LeaveBtn; the
    // others send the leave directly. The leading :: on Leave is needed because the member
    // function Leave hides the global name inside this class.
    if (kind == Map_Type::FightLand || kind == Map_Type::NewShaBaKe)
        Click();
    else
        ::Leave::SendLeave();
    // Closes the gate so that the following updates do not send the leave again.
    m_autoSend = false;
}

// Stops the countdown first, so a press and the timer do not both act. On FightLand and NewShaBaKe
// it leaves the map; on any other kind it only hides the panel, and the player stays in the copy
// with no automatic leave pending.
void UICopyMapFinishFace::Click() {
    m_autoSend = false;
    SetActive(winEffect, false);
    SetActive(loseEffect, false);
    const Map_Type kind = SceneHelper::s_currentMapType;
    if (kind == Map_Type::FightLand) {
        ButtonEnabled(LeaveBtn, false);
        ::Leave::SendLeave();
        UArenaData::instance().m_currentValue = false;
    } else if (kind == Map_Type::NewShaBaKe) {
        ButtonEnabled(LeaveBtn, false);
        ::Leave::SendLeave();
    } else {
        sceneObject()->set_active(false);
        ButtonEnabled(SureBtn, false);
    }
}

// Looks up the copy and sorts its entry count into one of three cases for AgainOnClick. The record
// is also kept in copymap, which MarkAgain reads later.
void UICopyMapFinishFace::SetTipsLabel(std::int32_t id) {
    copymap = CopyMapManager::instance().Get(id);
    if (!copymap || !copymap->m_info) {
        // Nothing tells this panel which copy it finished: without a record there is nothing to
        // enter again.
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "UICopyMapFinishFace: no copy record " +
                                                               std::to_string(id) + " to enter again");
        // 0 matches no case in AgainOnClick, so even a call that gets past the hidden button does
        // nothing.
        againType = 0;
        isNoCount = false;
        SetActive(AgainBtn, false);
        SetActive(againInfos, false);
        return;
    }
    const std::int32_t e = copymap->m_enterCount;
    const std::int32_t f = copymap->m_info->m_free_cd;
    const std::int32_t b = copymap->m_buyCount;
    const std::int32_t c = copymap->m_canBuyCount;
    // Example with 2 free entries and 3 that can be bought: 0 or 1 used is free, 2 to 4 must be
    // bought, 5 or more leaves none. The sum below is taken in 64 bits so that large table values
    // cannot overflow.
    if (e < f) {
        againType = 1;
        isNoCount = false;
        if (Engine::UI::Sprite* icon = yuanbaoObj.Get())
            icon->sceneObject()->set_active(false);
        SetText(countLabel, Format(GameHelpers::Language(kFreeCounts), e, f));
    } else if (static_cast<std::int64_t>(e) >= static_cast<std::int64_t>(f) + c) {
        againType = 3;
        isNoCount = true;
        if (Engine::UI::Sprite* icon = yuanbaoObj.Get())
            icon->sceneObject()->set_active(false);
        SetText(countLabel, Format(GameHelpers::Language(kNoCounts), b, c));
    } else {
        againType = 2;
        isNoCount = false;
        // The price list holds "amount,currency" entries split by semicolons, and the number
        // already bought picks the entry. With "50,80000011;100,80000010" and one bought, the next
        // costs 100 of kGold. Outside the list, amount and currency stay 0 and the icon keeps its
        // sprite.
        const auto entries = CopyLists::Split(copymap->m_info->m_buy_price, ';');
        std::int32_t amount = 0, currency = 0;
        if (b >= 0 && static_cast<std::size_t>(b) < entries.size()) {
            const auto parts = CopyLists::Split(entries[static_cast<std::size_t>(b)], ',');
            amount = parts.size() > 0 ? CopyLists::Lenient(parts[0]) : 0;
            currency = parts.size() > 1 ? CopyLists::Lenient(parts[1]) : 0;
        }
        if (Engine::UI::Sprite* icon = yuanbaoObj.Get()) {
            icon->sceneObject()->set_active(true);
            if (currency == kBoundGold)
                icon->set_spriteName("ui_common_icon_bangyuan");
            else if (currency == kGold)
                icon->set_spriteName("ui_common_icon_yuanbao");
        }
        SetText(countLabel, Format(GameHelpers::Language(kBuyCounts), amount, b, c));
    }
}

// Despite its name this starts a re-entry: it stops the countdown, so the timer cannot leave while
// a question is open, and hands over to CheckItem.
void UICopyMapFinishFace::Leave() {
    m_autoSend = false;
    ButtonEnabled(AgainBtn, true);
    CheckItem();
}

// Asks for confirmation when a drop of quality 3 or higher is still listed, and otherwise goes
// straight on to AgainOnClick. The first such drop settles it, so at most one question is opened.
void UICopyMapFinishFace::CheckItem() {
    // Asked before instance() is used; with no drop manager there is nothing to warn about.
    if (DropItemManager::HasInstance()) {
        for (const auto& [id, ref] : DropItemManager::instance().Dic()) {
            const DropItems::DropItem* drop = ref.Get();
            const ItemDef* def =
                drop ? ItemDefManagerInstance::instance().GetDataByID(drop->ItemID()) : nullptr;
            if (!def || def->m_quality < 3)
                continue;
            UICommonHint* hint =
                UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            if (!hint)
                return;
            // The answer comes later, so the callbacks hold a Ref and test it before touching the
            // panel.
            Engine::Ref<Finish> self(this);
            hint->SetHint(
                Hint({HintType::Text, HintType::Both}), GameHelpers::Language(kDropWarning),
                GameHelpers::Language(kYes),
                [self] {
                    if (Finish* face = self.Get())
                        face->AgainOnClick();
                    CloseHint();
                },
                GameHelpers::Language(kStay),
                [self] {
                    // Staying only hides the panel. The countdown was stopped in Leave and starts
                    // again at the next OnEnable.
                    if (Finish* face = self.Get())
                        face->sceneObject()->set_active(false);
                    CloseHint();
                });
            return;
        }
    }
    AgainOnClick();
}

// Stores the target outside this panel. The map type is 5 only if the record held in copymap says
// so; any other type, or no record, gives 1.
void UICopyMapFinishFace::MarkAgain(std::int32_t id) {
    PveBossAgainData& again = PveBossAgainData::instance();
    again.isAgain = true;
    again.againMapID = id;
    again.againMapType = copymap && copymap->m_info && copymap->m_info->m_mapType == 5 ? 5 : 1;
}

void UICopyMapFinishFace::AgainOnClick() {
    CopyMapManager& copies = CopyMapManager::instance();
    const std::int32_t id = copies.infoId() + copies.difficulty;
    switch (againType) {
        case 1:
            MarkAgain(id);
            ::Leave::SendLeave();
            sceneObject()->set_active(false);
            break;
        case 2:
            MarkAgain(id);
            copies.ReqBuyCopyMapCd(id);
            // Refreshes the label and againType from the record for id. The switch has already
            // chosen its branch, so a changed againType counts from the next call. MarkAgain ran
            // before this because the lookup replaces copymap.
            SetTipsLabel(id);
            ::Leave::SendLeave();
            sceneObject()->set_active(false);
            break;
        case 3: {
            UICommonHint* hint =
                UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            if (!hint)
                return;
            Engine::Ref<Finish> self(this);
            hint->SetHint(Hint({HintType::Text, HintType::Center}), GameHelpers::Language(kNoneLeft),
                          GameHelpers::Language(kNoneLeftButton), [self] {
                              CloseHint();
                              // Turns the countdown back on if the panel is still there. The leave
                              // below does not depend on the panel and is sent either way.
                              if (Finish* face = self.Get())
                                  face->m_autoSend = true;
                              ::Leave::SendLeave();
                          });
            break;
        }
        default:
            break;
    }
}

void UICopyMapFinishFace::oneBtnClick() {
    ::Leave::SendLeave();
}

// Checks the price locally before asking the server: with a cost of 50, 49 gold shows the no-gold
// notice and sends nothing, while 50 goes through. With no current copy or no table row, the cost
// counts as 0 and the id is sent as 0.
void UICopyMapFinishFace::doubleBtnClick() {
    const CopyMap* current = CopyMapManager::instance().m_curItem;
    const Copy_infoDef* row = current ? current->m_info : nullptr;
    if (GameHelpers::playerData().m_gold < (row ? row->m_double_reward_cost : 0)) {
        UIHelper::ShowNoGold();
        return;
    }
    ProtoNetWorkMessage::c2gs_get_single_boss_award award;
    award.set_type(2);
    award.set_copy_id(row ? row->m_mapID : 0);
    // The award request goes out ahead of the leave, while the player has not yet asked to quit
    // the copy.
    MapServer::instance().Send(&award, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_single_boss_award);
    ::Leave::SendLeave();
}
