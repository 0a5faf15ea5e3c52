/*
 * Shows the player's samsara step beside the next one and handles two requests, the level-up and
 * the conversion of experience. Fresh rebuilds the page from SamsaraMgr and the player data: it
 * picks the two step rows, lights the balls, fills both attribute maps, then hands over to
 * InitAttr and updateLevel. While doing so it leaves the reason for a refusal in noLevelupTips,
 * which OnClickLevelUp reads before doing anything else. One-shot flags tell Fresh whether it is
 * opening the page or following a level-up, which decides how the balls light.
 */
#include "growth/samsara/SamsaraLh.h"

#include <algorithm>

#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "core/DebugHelper.h"
#include "core/WrapInt.h"
#include "growth/samsara/SamsaraMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Tween.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "ui/widgets/UISpriteEx.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<SamsaraAttrItem> SamsaraAttrItem::s_class =
    Engine::ClassInfo<SamsaraAttrItem>("SamsaraAttrItem")
        .Field("m_name", &SamsaraAttrItem::m_name)
        .Field("m_val1", &SamsaraAttrItem::m_val1)
        .Field("m_val2", &SamsaraAttrItem::m_val2);

const Engine::ClassInfo<SamsaraLh> SamsaraLh::s_class =
    Engine::ClassInfo<SamsaraLh>("SamsaraLh")
        .Field("m_ballList", &SamsaraLh::m_ballList)
        .Field("m_name", &SamsaraLh::m_name)
        .Field("m_leftcost", &SamsaraLh::m_leftcost)
        .Field("m_leftyaoqiu", &SamsaraLh::m_leftyaoqiu)
        .Field("m_leftBtnTip", &SamsaraLh::m_leftBtnTip)
        .Field("m_bottom", &SamsaraLh::m_bottom)
        .Field("m_max", &SamsaraLh::m_max)
        .Field("m_attrs", &SamsaraLh::m_attrs)
        .Field("m_duihuanTips", &SamsaraLh::m_duihuanTips)
        .Field("m_duiHuanObj", &SamsaraLh::m_duiHuanObj)
        .Field("m_litCount", &SamsaraLh::m_litCount)
        .Field("m_curLevel", &SamsaraLh::m_curLevel)
        .Field("m_nextlevel", &SamsaraLh::m_nextlevel)
        .Field("m_curLunHuiVal", &SamsaraLh::m_curLunHuiVal)
        .Field("m_curCount", &SamsaraLh::m_curCount)
        .Field("m_soltJiHuoEffect", &SamsaraLh::m_soltJiHuoEffect)
        .Field("m_slotChangZaiEffect", &SamsaraLh::m_slotChangZaiEffect)
        .Field("m_panEffect", &SamsaraLh::m_panEffect)
        .Field("m_tween", &SamsaraLh::m_tween)
        .Field("m_ani", &SamsaraLh::m_ani)
        .Field("m_tweens", &SamsaraLh::m_tweens)
        .Field("m_mask", &SamsaraLh::m_mask)
        .Method("OnClickLevelUp", &SamsaraLh::OnClickLevelUp)
        .Method("OnClickDuiHuan", &SamsaraLh::OnClickDuiHuan);

namespace {

using WidgetSet::SetActive;

// Also switches the label on: updateLevel hides m_duihuanTips first and relies on this call to
// bring it back.
void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    if (Engine::UI::Label* l = label.Get()) {
        l->sceneObject()->set_active(true);
        l->set_text(text);
    }
}

void Post(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

std::int32_t Int(std::string_view piece) {
    std::int32_t v = 0;
    TableHelper::TryParseInt32(piece, v);
    return v;
}

// The whole text must be a number: "12x" gives 0, and so do an empty text and a value too large
// for long long, for which stoll throws.
std::int64_t Int64(const std::string& text) {
    try {
        std::size_t used = 0;
        const long long v = std::stoll(text, &used);
        return used == text.size() ? v : 0;
    } catch (...) {
        return 0;
    }
}

// Sets the values of the ids the map already holds from an attribute cell.
void Fill(OrderedMap<std::int32_t, std::int32_t>& map, const std::string& cell) {
    if (cell.empty())
        return;
    // Entries are split by semicolons, id and value by a comma. With ids 6 and 7 in the map,
    // "6,10;8,5" sets 6 to 10 and ignores 8, because Find does not add keys. An entry without a
    // value is skipped.
    for (const std::string_view entry : SplitCell(cell, ';')) {
        const auto parts = SplitCell(entry, ',');
        if (parts.size() < 2)
            continue;
        if (std::int32_t* value = map.Find(Int(parts[0])))
            *value = Int(parts[1]);
    }
}

// An id the map does not hold reads as 0, so the upper half of a pair needs no check by the
// caller.
std::int32_t At(const OrderedMap<std::int32_t, std::int32_t>& map, std::int32_t id) {
    const std::int32_t* v = map.Find(id);
    return v ? *v : 0;
}

}  // namespace

void SamsaraAttrItem::InitAttr(const std::string& name, std::int32_t bottomVal, std::int32_t topVal,
                               std::int32_t nextbottomVal, std::int32_t nexttopVal) {
    sceneObject()->set_active(true);
    // A top of -1 marks a single value: 10 and 20 give "10-20", while 10 and -1 give "10". A top
    // of 0 is still printed as a range.
    const auto pair = [](std::int32_t bottom, std::int32_t top) {
        return top == -1 ? std::to_string(bottom) : std::to_string(bottom) + "-" + std::to_string(top);
    };
    SetText(m_name, name);
    SetText(m_val1, pair(bottomVal, topVal));
    SetText(m_val2, pair(nextbottomVal, nexttopVal));
}

void SamsaraLh::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::SamsaraLhFresh, this, &SamsaraLh::Fresh);
}

void SamsaraLh::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::SamsaraLhFresh, this, &SamsaraLh::Fresh);
}

bool SamsaraLh::ActiveInScene() const {
    return sceneObject()->activeInHierarchy();
}

// Effects left from an earlier visit go off first. isClickShow must be set before Fresh, which
// reads it and clears it again.
void SamsaraLh::InitShow() {
    for (const auto& e : m_soltJiHuoEffect)
        SetActive(e, false);
    for (const auto& e : m_slotChangZaiEffect)
        SetActive(e, false);
    SetActive(m_panEffect, false);
    isClickShow = true;
    sceneObject()->set_active(true);
    Fresh();
}

void SamsaraLh::Fresh() {
    SamsaraMgr& mgr = SamsaraMgr::instance();
    const PlayerData& player = GameHelpers::playerData();
    // Lowers the mask that a confirmed level-up raises. It stands before the early return below,
    // so the page is not left covered when the step row is missing.
    SetActive(m_mask, false);
    // At kStartId no step has been gained yet: the start row is shown, but its attributes are not
    // counted as current.
    isActive = mgr.m_curSamsaraLhId != SamsaraMgr::kStartId;
    // Filled anew on each call because the career filter below erases from it.
    m_defaultAttrId = {6, 7, 8, 9, 10, 11, 2, 12, 13, 36};
    for (const auto& ball : m_ballList)
        if (UISpriteEx* b = ball.Get()) {
            // The thousands of the step id choose the picture: id 3004 gives "samsara_3". Every
            // ball starts grey, and the loop further down lights the first m_lv of them.
            b->set_spriteName("samsara_" + std::to_string(mgr.m_curSamsaraLhId / 1000));
            b->SetGray();
        }
    const auto& steps = SamsaraDefManagerInstance::instance();
    m_curSamsaraDef = steps.GetDataByID(isActive ? mgr.m_curSamsaraLhId : SamsaraMgr::kStartId);
    if (!m_curSamsaraDef) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI,
                                  "no SamsaraDef row for " + std::to_string(mgr.m_curSamsaraLhId), false);
        return;
    }
    SetActive(m_max, false);
    SetActive(m_bottom, true);
    // Emptied on each refresh; otherwise the reason found for an earlier state would go on
    // blocking the button.
    noLevelupTips.clear();
    const SamsaraDef& cur = *m_curSamsaraDef;
    m_nextSamsaraDef = cur.m_next != 0 ? steps.GetDataByID(cur.m_next) : nullptr;
    // A next id without a row is treated like no next id: the page shows its final state.
    if (cur.m_next != 0 && m_nextSamsaraDef) {
        // The cell holds a level and perhaps a second number: "80;2" asks for m_level 80 and
        // m_zsLevel 2, while "80" asks for the level alone.
        const auto need = SplitCell(cur.m_lvRequirement, ';');
        const std::int32_t level = Int(need[0]);
        const bool two = need.size() >= 2;
        const std::int32_t zs = two ? Int(need[1]) : 0;
        if (Engine::UI::Label* l = m_leftyaoqiu.Get()) {
            l->set_text(two ? Format(GameHelpers::Language(1011647), level, zs)
                            : Format(GameHelpers::Language(10113), level));
            const bool short_ = player.m_info.m_level < level || (two && player.m_zsLevel < zs);
            // A light red, to read on the window's dark face.
            l->set_color(short_ ? Engine::Color(1, 0.5f, 0.5f, 1) : Engine::Color(0, 1, 0, 1));
            if (short_)
                noLevelupTips = GameHelpers::Language(885811);
        }
        SetText(m_leftBtnTip, GameHelpers::Language(cur.m_lv == 6 ? 885821 : 885815));
        std::string colour = "[00ff00]";
        // Checked after the level, so when both fall short the button reports the missing value
        // and not the level.
        if (mgr.m_curLunHuiVal < cur.m_useZSExp) {
            noLevelupTips = GameHelpers::Language(885810);
            colour = "[ff8080]";
        }
        SetText(m_leftcost,
                colour + std::to_string(mgr.m_curLunHuiVal) + "/" + std::to_string(cur.m_useZSExp) + "[-]");
    } else {
        SetActive(m_max, true);
        SetActive(m_bottom, false);
        // Pointing next at the current row gives the second Fill below a row to read at the last
        // step, and both columns then show the same attributes.
        m_nextSamsaraDef = m_curSamsaraDef;
    }
    mgr.m_curDef = m_curSamsaraDef;
    SetText(m_name, cur.m_name);
    SetText(m_litCount, Format(GameHelpers::Language(1012091), std::clamp(cur.m_lv, 0, 6), 6));
    for (std::int32_t i = 0; i < cur.m_lv && i < static_cast<std::int32_t>(m_ballList.size()); ++i) {
        if (UISpriteEx* b = m_ballList[i].Get())
            b->SetNormal();
        const std::size_t at = static_cast<std::size_t>(i);
        // Opening the page turns on the steady effect of every lit ball at once. After a level-up
        // only the newest ball is animated: with m_lv at 3 that is index 2. Any other refresh
        // leaves the effects as they are.
        if (isClickShow) {
            if (at < m_slotChangZaiEffect.size())
                SetActive(m_slotChangZaiEffect[at], true);
        } else if (mgr.m_isSamsaraLevelUp && mgr.m_preSamsaraLhId % 1000 != 6 && i + 1 == cur.m_lv) {
            StartRoutine(LightRoutine(at));
        }
    }
    // Coming from the sixth step of a stage, the steady effects go out. This follows the loop, so
    // it wins over anything the loop has just switched on.
    if (mgr.m_preSamsaraLhId % 1000 == 6)
        for (const auto& e : m_slotChangZaiEffect)
            SetActive(e, false);
    // Both flags count for one refresh. They are cleared after the loop has read them, so that the
    // next refresh does not play the lighting again.
    isClickShow = false;
    mgr.m_isSamsaraLevelUp = false;
    std::vector<std::int32_t> drop;
    // Each of the three careers keeps one pair: 1 keeps 6 and 7, 2 keeps 8 and 9, 3 keeps 10 and
    // 11. Any other career keeps all three pairs.
    switch (player.m_info.m_career) {
        case 1:
            drop = {8, 9, 10, 11};
            break;
        case 2:
            drop = {6, 7, 10, 11};
            break;
        case 3:
            drop = {8, 9, 6, 7};
            break;
        default:
            break;
    }
    std::erase_if(m_defaultAttrId,
                  [&](std::int32_t id) { return std::find(drop.begin(), drop.end(), id) != drop.end(); });
    m_curAttrDic.Clear();
    m_nextAttrDic.Clear();
    // Fill updates only ids already present, so seeding with 0 both sets the default and decides
    // which attributes can appear.
    for (const std::int32_t id : m_defaultAttrId) {
        m_curAttrDic.Set(id, 0);
        m_nextAttrDic.Set(id, 0);
    }
    if (isActive)
        Fill(m_curAttrDic, cur.m_addition);
    Fill(m_nextAttrDic, m_nextSamsaraDef->m_addition);
    InitAttr();
    updateLevel();
}

void SamsaraLh::InitAttr() {
    std::size_t row = 0;
    const auto show = [&](const std::string& name, std::int32_t a, std::int32_t b, std::int32_t c,
                          std::int32_t d) {
        if (row < m_attrs.size())
            if (SamsaraAttrItem* item = m_attrs[row].Get())
                item->InitAttr(name, a, b, c, d);
        // Counts the row even when its cell is missing, so the later attributes keep their places.
        ++row;
    };
    for (const auto& [key, value] : m_curAttrDic) {
        // An even id of a pair carries the lower value and the id after it the upper: 6 at 10 and
        // 7 at 20 become one row, "10-20". The odd ids are therefore passed over below.
        if (key == 6 || key == 8 || key == 10) {
            const int text = key == 6 ? 302000017 : key == 8 ? 1011372 : 1011566;
            show(GameHelpers::Language(text) + ":", value, At(m_curAttrDic, key + 1), At(m_nextAttrDic, key),
                 At(m_nextAttrDic, key + 1));
            continue;
        }
        if (key == 7 || key == 9 || key == 11)
            continue;
        // Limits the single values to the first five rows. One pair and the four single ids fill
        // these exactly; with all three pairs kept, only two singles fit.
        if (row >= 5)
            break;
        show(GameHelpers::instance().GetAttributeStringByType(key) + ":", value, -1, At(m_nextAttrDic, key),
             -1);
    }
}

void SamsaraLh::updateLevel() {
    SamsaraMgr& mgr = SamsaraMgr::instance();
    const PlayerData& player = GameHelpers::playerData();
    consDef = ConstDefineDefManagerInstance::instance().GetDataByID(188);
    // The convert block and its hint start hidden, and the level then decides which of them
    // returns. A missing row leaves the threshold at 0, which opens the block at any level from 0
    // up.
    SetActive(m_duiHuanObj, false);
    if (Engine::UI::Label* tips = m_duihuanTips.Get())
        tips->sceneObject()->set_active(false);
    const std::int32_t from = consDef ? consDef->m_value_int : 0;
    const std::int32_t level = player.m_info.m_level;
    if (level < from) {
        SetText(m_duihuanTips, Format(GameHelpers::Language(885828), from));
        return;
    }
    SetActive(m_duiHuanObj, true);
    SetText(m_curLevel, std::to_string(level));
    const PlayerExpDef* below = PlayerExpDefManagerInstance::instance().GetDataByID(StepDown(level));
    if (!below) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog, "无上一级经验，无法轮回", false);
        return;
    }
    const std::int64_t exp = Int64(below->m_exp);
    const ConstDefineDef* per = ConstDefineDefManagerInstance::instance().GetDataByID(183);
    const std::int64_t divisor = per ? per->m_value_int : 0;
    // A zero rate would make every convert worth nothing; the division must not fault.
    const std::int64_t value = divisor > 0 ? exp / divisor + (exp % divisor != 0 ? 1 : 0) : 0;
    // The level after converting: it steps down when the experience held is less than the amount
    // converted, and stays otherwise.
    SetText(m_nextlevel, std::to_string(player.m_info.m_exp < exp ? StepDown(level) : level));
    SetText(m_curLunHuiVal, std::to_string(value));
    mgr.m_canDuiHuanVal = value;
    SetText(m_curCount, mgr.m_duiHuanCount < 1 ? "0" : std::to_string(mgr.m_duiHuanCount));
}

void SamsaraLh::OnClickLevelUp() {
    const std::int64_t frame = Engine::Time::frameCount();
    // After a click accepted at frame 100, one at 139 is dropped and one at 140 passes. A dropped
    // click does not move the mark, but one answered with a refusal does. The starting value of
    // -40 lets a click at frame 0 through.
    if (frame - LastClickFrame < kClickFrames)
        return;
    LastClickFrame = frame;
    if (!noLevelupTips.empty()) {
        Post(noLevelupTips);
        return;
    }
    if (!m_curSamsaraDef)
        return;
    // A step that takes no levels away needs no confirmation and is requested at once, without the
    // turntable animation.
    if (m_curSamsaraDef->m_gradeReduction == 0) {
        SamsaraMgr::instance().ReqSamsaraLevelUp();
        return;
    }
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // The button callback runs later, when the page may be gone, so it holds a Ref and looks the
    // page up again instead of using a bare this.
    Engine::Ref<SamsaraLh> self(this);
    const auto close = [] { UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal); };
    hint->SetHint(HintType::Both | HintType::Text,
                  Format(GameHelpers::Language(885827), m_curSamsaraDef->m_gradeReduction),
                  GameHelpers::Language(70002), close, GameHelpers::Language(70001), [self, close] {
                      close();
                      if (SamsaraLh* page = self.Get()) {
                          // The mask stays up through the animation and the wait for the answer,
                          // until the next Fresh lowers it.
                          SetActive(page->m_mask, true);
                          page->StartRoutine(page->LevelUpRoutine());
                      }
                  });
}

void SamsaraLh::OnClickDuiHuan() {
    if (SamsaraMgr::instance().m_duiHuanCount > 0)
        SamsaraMgr::instance().ReqSamsaraConvert();
    else
        Post(GameHelpers::Language(1011671));
}

Engine::Routine SamsaraLh::LevelUpRoutine() {
    if (Engine::UI::TweenAlpha* t = m_tween.Get()) {
        t->ResetToBeginning();
        t->PlayForward();
    }
    // Off and on again, so that an effect still active from an earlier run starts over.
    SetActive(m_panEffect, false);
    SetActive(m_panEffect, true);
    if (m_ani.Get())
        m_playedClips.emplace_back("ldlh_zhuanpan");
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        if (Engine::UI::TweenAlpha* t = m_tweens[i].Get()) {
            t->ResetToBeginning();
            t->PlayForward();
        }
        if (i < m_slotChangZaiEffect.size())
            SetActive(m_slotChangZaiEffect[i], false);
    }
    // Gives the animation 1.5 seconds before the request. When the page is not active in the scene
    // nobody sees it, and the request goes out at once.
    if (ActiveInScene())
        co_await Engine::Seconds{1.5f};
    SamsaraMgr::instance().ReqSamsaraLevelUp();
}

// Plays the burst of one ball and replaces it with the steady effect 1.1 seconds later, or at once
// on a hidden page. Each list has its own bounds check because their lengths may differ.
Engine::Routine SamsaraLh::LightRoutine(std::size_t i) {
    if (i < m_soltJiHuoEffect.size()) {
        SetActive(m_soltJiHuoEffect[i], false);
        SetActive(m_soltJiHuoEffect[i], true);
    }
    if (ActiveInScene())
        co_await Engine::Seconds{1.1f};
    if (i < m_slotChangZaiEffect.size())
        SetActive(m_slotChangZaiEffect[i], true);
}
