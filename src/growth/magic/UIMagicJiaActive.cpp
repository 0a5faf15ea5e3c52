/*
 * Runs the armour activation window: a list of bosses with their state and rewards, and a picture
 * whose pieces light up with the activated count. The window raises MagicJiaActiveShow once its
 * layout is loaded and on each later Show; the page answers by redrawing the picture, refilling
 * the list through InitData and expanding one row. The boss states are read from the record held
 * by MagicWuMgr, and the reward and challenge buttons send their requests through it. The rows
 * share the page's m_preCheck, which names the expanded row so that opening another collapses it.
 */
#include "growth/magic/UIMagicJiaActive.h"

#include <algorithm>

#include "config/tables/FourImagesRefining.h"
#include "core/audio/AudioManager.h"
#include "equip/forge/UIForge.h"
#include "growth/magic/MagicWeapon.h"
#include "growth/magic/MagicWuMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "platform/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<MagicJiaActiveItem> MagicJiaActiveItem::s_class =
    Engine::ClassInfo<MagicJiaActiveItem>("MagicJiaActiveItem")
        .Field("m_nor", &MagicJiaActiveItem::m_nor)
        .Field("m_check", &MagicJiaActiveItem::m_check)
        .Field("m_norDone", &MagicJiaActiveItem::m_norDone)
        .Field("m_norChangle", &MagicJiaActiveItem::m_norChangle)
        .Field("m_norGain", &MagicJiaActiveItem::m_norGain)
        .Field("m_checkDone", &MagicJiaActiveItem::m_checkDone)
        .Field("m_checkChangle", &MagicJiaActiveItem::m_checkChangle)
        .Field("m_checkGain", &MagicJiaActiveItem::m_checkGain)
        .Field("m_doneCol", &MagicJiaActiveItem::m_doneCol)
        .Field("m_canCol", &MagicJiaActiveItem::m_canCol)
        .Field("m_noCol", &MagicJiaActiveItem::m_noCol)
        .Field("m_norLevel", &MagicJiaActiveItem::m_norLevel)
        .Field("m_norLabel", &MagicJiaActiveItem::m_norLabel)
        .Field("m_checkLevel", &MagicJiaActiveItem::m_checkLevel)
        .Field("m_checkLabel", &MagicJiaActiveItem::m_checkLabel)
        .Field("m_grid", &MagicJiaActiveItem::m_grid)
        .Field("m_rewards", &MagicJiaActiveItem::m_rewards)
        .Field("m_magicActive", &MagicJiaActiveItem::m_magicActive)
        .Field("m_table", &MagicJiaActiveItem::m_table)
        .Method("OnClickNorItem", &MagicJiaActiveItem::OnClickNorItem)
        .Method("OnClickCheckItem", &MagicJiaActiveItem::OnClickCheckItem)
        .Method("OnCickGainBtn", &MagicJiaActiveItem::OnCickGainBtn)
        .Method("OnClickChangleBtn", &MagicJiaActiveItem::OnClickChangleBtn);

const Engine::ClassInfo<MagicJiaActive> MagicJiaActive::s_class =
    Engine::ClassInfo<MagicJiaActive>("MagicJiaActive")
        .Field("m_list", &MagicJiaActive::m_list)
        .Field("m_table", &MagicJiaActive::m_table)
        .Field("m_scroll", &MagicJiaActive::m_scroll)
        .Field("m_active", &MagicJiaActive::m_active)
        .Field("m_ani", &MagicJiaActive::m_ani)
        .Field("m_part", &MagicJiaActive::m_part)
        .Field("m_lian", &MagicJiaActive::m_lian)
        .Field("m_ding", &MagicJiaActive::m_ding)
        .Method("OnClickJiHuo", &MagicJiaActive::OnClickJiHuo)
        .Method("OnCloseBtnClick", &MagicJiaActive::OnCloseBtnClick);

const Engine::ClassInfo<UIMagicJiaActive> UIMagicJiaActive::s_class =
    Engine::ClassInfo<UIMagicJiaActive>("UIMagicJiaActive");

namespace {

// "等级不足", "已激活", "可激活".
constexpr std::int32_t kLevelTooLow = 70062;
constexpr std::int32_t kActivated = 1013276;
constexpr std::int32_t kCanChallenge = 304502020;
constexpr std::int32_t kCanTake = 1010528;

// An empty reference is ignored, so callers pass their objects without testing them first.
void Shown(const Engine::Ref<Engine::SceneObject>& obj, bool show) {
    if (Engine::SceneObject* o = obj.Get())
        o->set_active(show);
}

// A null text changes only the colour and leaves the label's words as they are.
void Paint(const Engine::Ref<Engine::UI::Label>& label, const std::string* text,
           const Engine::Color& colour) {
    if (Engine::UI::Label* l = label.Get()) {
        if (text)
            l->set_text(*text);
        l->set_color(colour);
    }
}

// Null while the manager holds no record, so each caller here tests the result before reading
// bosses from it.
const ProtoNetWorkMessage::gs2c_magic_info* Record() {
    return MagicWuMgr::instance().m_curMagicInfo.get();
}

void CloseWindow() {
    UIManager::instance().CloseUI<UIMagicJiaActive>(ePanelShowStyle::CenterScaleBigNomal,
                                                    EUICameraType::Normal);
}

}  // namespace

// --- the window ---

void UIMagicJiaActive::OnStart() {
    // The callback holds a Ref and tests it, so a window that no longer resolves when the layout
    // arrives raises no event.
    Engine::Ref<UIMagicJiaActive> self(this);
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject*) {
        if (ok && self.Get())
            UIEM::instance().OnEvent(UIEventEnum::MagicJiaActiveShow);
    });
}

void UIMagicJiaActive::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::MagicJiaActiveShow);
}

// --- one boss ---

void MagicJiaActiveItem::Reposition() {
    if (Engine::UI::Table* t = m_table.Get())
        t->Reposition();
}

// Redraws the row from nothing for the table key m_id, always starting in the collapsed view, so
// it can be called again on each refresh. An id absent from the table returns early, with the row
// visible and its texts and rewards untouched.
void MagicJiaActiveItem::InitData(int m_id) {
    Shown(m_nor, true);
    Shown(m_check, false);
    sceneObject()->set_active(true);
    // This points into the message owned by MagicWuMgr and is good only as long as that message
    // is, so it is looked up again on every fill.
    _armorInfo = nullptr;
    _def = MagicalWeaponChallengeDefManagerInstance::instance().GetDataByID(m_id);
    if (!_def)
        return;
    const std::string level = std::to_string(_def->m_level);
    // Take a boss that needs level 60. A player at 59 gets None; at 60 with no entry in the
    // record, Changle; with an entry whose state is 0, Gain; with any other state, Done. Changle
    // and Gain share m_canCol, while None and Done have colours of their own.
    enum class State { None, Done, Gain, Changle } state = State::None;
    const Engine::Color* colour = &m_noCol;
    // The record is searched only once the level is met, so a boss above the player's level stays
    // at None even if the record lists it.
    if (GameHelpers::playerData().m_info.m_level >= _def->m_level) {
        colour = &m_canCol;
        state = State::Changle;
        if (const auto* record = Record())
            for (const auto& boss : record->armor_boss_info())
                if (boss.boss_data_id() == m_id) {
                    _armorInfo = &boss;
                    break;
                }
        if (_armorInfo && _armorInfo->state() != 0) {
            state = State::Done;
            colour = &m_doneCol;
        } else if (_armorInfo) {
            state = State::Gain;
        }
    }
    // Both views get the same marks and texts, so a tap that swaps them needs no refill.
    Shown(m_norDone, state == State::Done);
    Shown(m_checkDone, state == State::Done);
    Shown(m_norGain, state == State::Gain);
    Shown(m_checkGain, state == State::Gain);
    Shown(m_norChangle, state == State::Changle);
    Shown(m_checkChangle, state == State::Changle);
    // The caption says what the state is: beside the level it needs, a boss above the player's
    // says the level is short, since no mark beside it offers anything.
    // A boss still to beat says it can be challenged (its button says 挑战), one beaten with its
    // reward waiting says the reward can be taken.
    const std::string caption = state == State::None   ? GameHelpers::Language(kLevelTooLow)
                                : state == State::Done ? GameHelpers::Language(kActivated)
                                : state == State::Gain ? GameHelpers::Language(kCanTake)
                                                       : GameHelpers::Language(kCanChallenge);
    Paint(m_norLevel, &level, *colour);
    Paint(m_checkLevel, &level, *colour);
    Paint(m_norLabel, &caption, *colour);
    Paint(m_checkLabel, &caption, *colour);

    m_strList = GameHelpers::NormalDecode(_def->m_reward);
    // A single empty piece means no reward. Clearing it makes the count passed to Constitute 0
    // instead of 1.
    if (m_strList.size() == 1 && m_strList[0].empty())
        m_strList.clear();
    GameHelpers::Constitute(m_rewards, static_cast<int>(m_strList.size()), false);
    for (std::size_t i = 0; i < m_rewards.size(); ++i) {
        Prop* icon = m_rewards[i].Get();
        if (!icon)
            continue;
        // The list can hold more icons than there are rewards, and the surplus ones are reset so
        // that they don't keep an earlier boss's prop.
        if (i >= m_strList.size()) {
            icon->Reset();
            continue;
        }
        const std::vector<std::int32_t> parts = GameHelpers::NormalDecodeToInt(m_strList[i], ',');
        // Both parts[0] and parts[1] are read below, so an entry with fewer than two numbers
        // resets its icon instead.
        if (parts.size() < 2) {
            icon->Reset();
            continue;
        }
        // An entry "1001,5,1" passes 1001, 5 and true. With "1001,5", or a third number other than
        // 1, the last argument is false.
        icon->Set(PropData(parts[0], parts[1], parts.size() > 2 && parts[2] == 1));
    }
}

// Expands this row and collapses the one that was open. The page's Show calls it too, to open a
// row without a tap.
void MagicJiaActiveItem::OnClickNorItem() {
    MagicJiaActive* page = m_magicActive.Get();
    if (page) {
        MagicJiaActiveItem* open = page->m_preCheck.Get();
        if (open && open != this)
            open->OnResetState();
    }
    Shown(m_nor, false);
    Shown(m_check, true);
    if (page)
        page->m_preCheck = Engine::Ref<MagicJiaActiveItem>(this);
    // Swapping the views can change how much room the rows take, so the table is laid out once
    // both rows have been switched.
    Reposition();
}

// Swaps the views and nothing more: the caller updates m_preCheck and lays out the table, so
// closing one row to open another costs a single layout.
void MagicJiaActiveItem::OnResetState() {
    Shown(m_nor, true);
    Shown(m_check, false);
}

void MagicJiaActiveItem::OnClickCheckItem() {
    OnResetState();
    // The page forgets its open row only if that is this one; otherwise another expanded row would
    // no longer be collapsed by the next tap.
    if (MagicJiaActive* page = m_magicActive.Get(); page && page->m_preCheck.Get() == this)
        page->m_preCheck = Engine::Ref<MagicJiaActiveItem>();
    Reposition();
}

// A cost of 0 sends the request at once; any other cost asks for confirmation in a hint first.
void MagicJiaActiveItem::OnCickGainBtn() {
    if (!_def)
        return;
    // Copied out as plain numbers because the confirm callback runs later, when InitData may have
    // pointed _def at another row.
    const std::int32_t cost = _def->m_consume;
    const std::int32_t boss = _def->m_monsterid;
    if (cost == 0) {
        MagicWuMgr::instance().ReqHuanJiaAward(boss);
        return;
    }
    UIManager& ui = UIManager::instance();
    UICommonHint* hint = ui.OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    const auto close = [] {
        UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    };
    const std::string text =
        "\n\n" + Format(GameHelpers::Language(8989005), cost) + "\n" + GameHelpers::Language(1013218);
    hint->SetHint(static_cast<HintType>(40), text, GameHelpers::Language(300003002), close,
                  GameHelpers::Language(70001), [close, cost, boss] {
                      close();
                      // The gold is compared at the moment of confirming, not when the hint opens,
                      // since it can change in between.
                      if (GameHelpers::playerData().m_gold < cost)
                          UIHelper::ShowNoGold();
                      else
                          MagicWuMgr::instance().ReqHuanJiaAward(boss);
                  });
}

void MagicJiaActiveItem::OnClickChangleBtn() {
    if (!_def || GameHelpers::RestrictTeleport())
        return;
    MagicWuMgr::instance().ChangleHuanJiaBoss(_def->m_monsterid);
}

// --- the page ---

void MagicJiaActive::OnCreate() {
    // Added here and removed in OnDestroy, not in step with enabling, so the page also hears these
    // events while it is disabled. Each registration names this object, so every AddEvent needs
    // its matching RemoveEvent.
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::MagicJiaActiveShow, this, &MagicJiaActive::Show);
    ui.AddEvent(UIEventEnum::MagicJiaAcitiveRefresh, this, &MagicJiaActive::FreshData);
    // Holds back the unlock animation during the first Show: FreshData tests the flag, and Show
    // clears it on both of its exits, after FreshData has run.
    isFirst = true;
}

void MagicJiaActive::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::MagicJiaActiveShow, this, &MagicJiaActive::Show);
    ui.RemoveEvent(UIEventEnum::MagicJiaAcitiveRefresh, this, &MagicJiaActive::FreshData);
}

void MagicJiaActive::OnEnable() {
    ShowDefaultPart(MagicWuMgr::instance().m_jiHuoCount);
}

void MagicJiaActive::FreshData() {
    const auto& rows = MagicalWeaponChallengeDefManagerInstance::instance().data();
    GameHelpers::Constitute(m_list, static_cast<int>(rows.size()), false);
    Shown(m_active, true);
    std::size_t i = 0;
    // The index advances with the table rows even where an item is missing, so item i stays paired
    // with row i.
    for (const auto& [key, row] : rows) {
        if (i < m_list.size())
            if (MagicJiaActiveItem* item = m_list[i].Get()) {
                // The item's click handlers reach the page and the table through these two
                // references, so they are handed over on every fill.
                item->m_magicActive = Engine::Ref<MagicJiaActive>(this);
                item->m_table = m_table;
                item->InitData(key);
            }
        ++i;
    }
    const auto* record = Record();
    // True only when the record has an entry for every table row and none of them has state 0.
    // With six rows, five entries give false, and so do six entries of which one is at 0. The test
    // for a size above 0 keeps an empty record from matching an empty table.
    bool all = record && record->armor_boss_info_size() > 0 &&
               static_cast<std::size_t>(record->armor_boss_info_size()) == rows.size();
    if (record)
        for (const auto& boss : record->armor_boss_info())
            all = all && boss.state() != 0;
    Shown(m_active, all);
    if (Engine::UI::Table* t = m_table.Get())
        t->Reposition();
    MagicWuMgr& mgr = MagicWuMgr::instance();
    // The request is used up before playing, so the next refresh doesn't play the same unlock
    // again.
    if (!isFirst && mgr.isCanPlayAni) {
        mgr.isCanPlayAni = false;
        ShowAnimtion();
    }
}

void MagicJiaActive::Show() {
    // The window's show may leave this page's object as it was: the picture is redrawn here too.
    ShowDefaultPart(MagicWuMgr::instance().m_jiHuoCount);
    // Must come before the choice of row below, which searches m_list by the _def that InitData
    // sets.
    FreshData();
    const auto* record = Record();
    // With no boss recorded there is nothing to choose from, so the first row is expanded.
    if (!record || record->armor_boss_info_size() == 0) {
        if (!m_list.empty())
            if (MagicJiaActiveItem* first = m_list.front().Get())
                first->OnClickNorItem();
        isFirst = false;
        return;
    }
    std::int32_t wanted = 0;
    bool waiting = false;
    // Finds the lowest id among the entries with state 0: entries 3 and 2, both at 0, give 2. The
    // waiting flag lets the first candidate in whatever its id, since wanted holds no real id
    // until then.
    for (const auto& boss : record->armor_boss_info())
        if (boss.state() == 0 && (!waiting || boss.boss_data_id() < wanted)) {
            wanted = boss.boss_data_id();
            waiting = true;
        }
    // With no entry at state 0, the choice is the id after the highest recorded one: entries 1, 2
    // and 3 give 4. If no item's m_monsterid equals it, the loop below expands nothing.
    if (!waiting) {
        std::int32_t highest = record->armor_boss_info(0).boss_data_id();
        for (const auto& boss : record->armor_boss_info())
            highest = std::max(highest, boss.boss_data_id());
        wanted = highest + 1;
    }
    showId = wanted;
    for (const auto& ref : m_list)
        if (MagicJiaActiveItem* item = ref.Get(); item && item->_def && item->_def->m_monsterid == wanted) {
            item->OnClickNorItem();
            break;
        }
    isFirst = false;
}

// With a count of 2, m_part 0 and 1 are shown and m_part 2 to 5 hidden, while m_lian and m_ding do
// the opposite. A count of 0 or less shows no part, and one above 6 shows all six. Each list is
// bounded by its own size, so a shorter one is fine.
void MagicJiaActive::ShowDefaultPart(int count) {
    for (std::size_t i = 0; i < 6; ++i) {
        const bool gained = count != 0 && static_cast<int>(i) < count;
        if (i < m_part.size())
            Shown(m_part[i], gained);
        if (i < m_lian.size())
            Shown(m_lian[i], !gained);
        if (i < m_ding.size())
            Shown(m_ding[i], !gained);
    }
}

void MagicJiaActive::ShowAnimtion() {
    const std::int32_t count = MagicWuMgr::instance().m_jiHuoCount;
    if (count == 0)
        return;
    if (m_aniPlaying) {
        m_aniPlaying = false;
        ShowDefaultPart(count - 1);
        AudioPlayHelper::StopMusic("huanjia_unlock");
    }
    // The count doubles as the number of the newest piece, so a count of 3 records "HuanJia03".
    m_playedClips.push_back(kClipPrefix + std::to_string(count));
    AudioPlayHelper::PlaySFX("huanjia_unlock");
}

// This window closes even if the forge could not be opened; only the switch to the armour tab
// depends on the returned pointer.
void MagicJiaActive::OnClickJiHuo() {
    if (UIForge* forge = UIManager::instance().OpenUI<UIForge>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        forge->ShowThisPanel(MagicWeapon::kArmorTab);
    CloseWindow();
}

void MagicJiaActive::OnCloseBtnClick() {
    m_aniPlaying = false;
    CloseWindow();
}
