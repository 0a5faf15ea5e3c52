/*
 * Runs the development page of one magic item, weapon or armour depending on m_magicType. Enabling
 * the page or a RefreshMagic event starts OneByOneShowInfo, which compares preUpId with the id now
 * held and draws the levels gained one after another through ShowLevel. The upgrade buttons store
 * preUpId before sending their request, so the next refresh knows where to begin. ShowCousume
 * works out haveCount and costCount, which OnClickJiHuo relies on.
 */
#include "growth/magic/MagicDevelovp.h"

#include "config/ItemDefManager.h"
#include "config/tables/FourImagesRefining.h"
#include "core/SystemControlManager.h"
#include "core/TrackEventManager.h"
#include "core/WrapInt.h"
#include "core/audio/AudioManager.h"
#include "equip/forge/UIForge.h"
#include "growth/magic/MagicCommboPanel.h"
#include "growth/magic/MagicattrItem.h"
#include "growth/magic/UIMagicJiaActive.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "pay/UIFirstPay.h"
#include "pay/VIPHelper.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<MagicDevelovp> MagicDevelovp::s_class =
    Engine::ClassInfo<MagicDevelovp>("MagicDevelovp")
        .Field("m_magicType", &MagicDevelovp::m_magicType)
        .Field("m_noActive", &MagicDevelovp::m_noActive)
        .Field("m_Active", &MagicDevelovp::m_Active)
        .Field("m_attrList", &MagicDevelovp::m_attrList)
        .Field("m_stars", &MagicDevelovp::m_stars)
        .Field("effect_shengxing", &MagicDevelovp::effect_shengxing)
        .Field("m_level", &MagicDevelovp::m_level)
        .Field("m_costLbl", &MagicDevelovp::m_costLbl)
        .Field("m_jihuoLbl", &MagicDevelovp::m_jihuoLbl)
        .Field("m_max", &MagicDevelovp::m_max)
        .Field("m_bottom", &MagicDevelovp::m_bottom)
        .Field("m_canCol", &MagicDevelovp::m_canCol)
        .Field("m_noCol", &MagicDevelovp::m_noCol)
        .Field("m_commboPanel", &MagicDevelovp::m_commboPanel)
        .Field("m_power", &MagicDevelovp::m_power)
        .Field("m_tipsLabel", &MagicDevelovp::m_tipsLabel)
        .Field("m_JiHuoEffect", &MagicDevelovp::m_JiHuoEffect)
        .Field("m_ShengJieEffect", &MagicDevelovp::m_ShengJieEffect)
        .Field("m_activeBtnEffect", &MagicDevelovp::m_activeBtnEffect)
        .Method("OnClickJiHuo", &MagicDevelovp::OnClickJiHuo)
        .Method("OnClickOneBtn", &MagicDevelovp::OnClickOneBtn)
        .Method("OnClickMoreBtn", &MagicDevelovp::OnClickMoreBtn)
        .Method("OnClickCommboBtn", &MagicDevelovp::OnClickCommboBtn);

namespace {

const MagicalWeaponDef* Row(int id) {
    return MagicalWeaponDefManagerInstance::instance().GetDataByID(id);
}

void Show(const MagicDevelovp::ObjRef& obj, bool show) {
    if (Engine::SceneObject* o = obj.Get())
        o->set_active(show);
}

// Turning an effect off and on again restarts it.
void Restart(const MagicDevelovp::ObjRef& obj) {
    Show(obj, false);
    Show(obj, true);
}

void Text(const MagicDevelovp::LabelRef& label, std::string text) {
    if (Engine::UI::Label* l = label.Get())
        l->set_text(std::move(text));
}

std::string AttrName(std::int32_t id) {
    switch (id) {
        case 22:
            return GameHelpers::Language(1011181);
        case 21:
            return GameHelpers::Language(1011529);
        case 17:
            return GameHelpers::Language(1013217);
        default:
            return GameHelpers::instance().GetAttributeStringByType(static_cast<eAttributeType>(id));
    }
}

// Missing attributes read as 0, so they add nothing to the power and show 0 as their next value.
std::int32_t Of(const MagicDevelovp::AttrDic& dic, std::int32_t key) {
    const std::int32_t* v = dic.Find(key);
    return v ? *v : 0;
}

// Returns the attribute text for careers 1 to 3; for any other career the caller gets back the
// text it passed in.
std::string CareerString(const MagicalWeaponDef& row, int career, const std::string& keep) {
    switch (career) {
        case 1:
            return std::string(row.m_additionZS);
        case 2:
            return std::string(row.m_additionFS);
        case 3:
            return std::string(row.m_additionDS);
        default:
            return keep;
    }
}

}  // namespace

// isFirst keeps the first drawing from playing the rank effect, as nothing has been gained yet.
void MagicDevelovp::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::RefreshMagic, this, &MagicDevelovp::RefreshShowInfo);
    preUpId = RecordId();
    isFirst = true;
}

void MagicDevelovp::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::RefreshMagic, this, &MagicDevelovp::RefreshShowInfo);
}

// Taking preUpId from the current record makes an opened page draw its present level once instead
// of replaying earlier gains. The effects and isLevelUp are cleared before the refresh so that
// none of them plays merely because the page was opened.
void MagicDevelovp::OnEnable() {
    preUpId = RecordId();
    Text(m_tipsLabel, GameHelpers::Language(m_magicType == MagicType::HuanBing ? 8989013 : 8989014));
    Show(effect_shengxing, false);
    Show(m_JiHuoEffect, false);
    Show(m_ShengJieEffect, false);
    Show(m_activeBtnEffect, false);
    MagicWuMgr::instance().isLevelUp = false;
    RefreshShowInfo();
}

void MagicDevelovp::RefreshShowInfo() {
    // A hidden page starts no routine; OnEnable draws it when it is shown again.
    if (!sceneObject()->activeInHierarchy())
        return;
    // Two routines would feed one queue and show levels out of order.
    if (m_stepping.running())
        StopRoutine(m_stepping);
    m_stepping = StartRoutine(OneByOneShowInfo());
}

// Draws the page over several frames: it settles which rows apply, shows the cost, plays the rank
// effect if one is due, and then steps through the queued levels.
Engine::Routine MagicDevelovp::OneByOneShowInfo() {
    // A routine stopped halfway may have left ids behind, and they would be shown again.
    m_showIdQue.clear();
    co_await Engine::NextFrame{};
    isActive = true;
    m_MagicId = RecordId();
    m_NoActiveMagicId =
        m_magicType == MagicType::HuanBing ? MagicWuMgr::kWeaponFirst : MagicWuMgr::kArmorFirst;
    // Id 0 means the item is not active yet; the first row of its type is shown as a preview
    // instead.
    if (m_MagicId == 0) {
        isActive = false;
        m_MagicId = m_NoActiveMagicId;
    }
    // From 12 to 15 the queue holds 13, 14 and 15. With no change it holds the same id once, and
    // with preUpId 0 just the current id, as there is no earlier level to step from.
    if (preUpId == 0 || preUpId == m_MagicId)
        m_showIdQue.push_back(preUpId == 0 ? m_MagicId : preUpId);
    else
        for (std::int32_t id = preUpId + 1; id <= m_MagicId; ++id)
            m_showIdQue.push_back(id);
    Show(m_noActive, !isActive);
    Show(m_Active, isActive);
    _def = Row(m_MagicId);
    _nextdef = Row(StepUp(m_MagicId));
    // Equal _def and _nextdef are the sign ShowCousume takes for the highest level.
    if (!_nextdef)
        _nextdef = _def;
    ShowCousume();
    // Must follow ShowCousume, which sets both counts. The button effect shows only when the
    // activation can be paid.
    if (!isActive)
        Show(m_activeBtnEffect, haveCount >= costCount);
    // The effect marks a fresh activation (preUpId 0) or a change of rank; gaining levels within
    // one rank doesn't play it.
    if (isActive && !isFirst) {
        if (preUpId == 0) {
            Restart(m_ShengJieEffect);
        } else {
            _predef = Row(preUpId);
            if (_def && _predef && _def->m_rank != _predef->m_rank)
                Restart(m_ShengJieEffect);
        }
    }
    isFirst = false;
    // Each level stays for 0.2 seconds before the next, so three queued levels take about 0.6
    // seconds.
    while (!m_showIdQue.empty()) {
        const std::int32_t id = m_showIdQue.front();
        m_showIdQue.pop_front();
        ShowLevel(id);
        co_await Engine::Seconds{0.2f};
    }
}

// Draws one level from its own id, not from _def, since the queue passes through levels below the
// final one. An id without a row is skipped.
void MagicDevelovp::ShowLevel(std::int32_t id) {
    const MagicalWeaponDef* shown = Row(id);
    if (!shown)
        return;
    // On the last row the next values equal the current ones.
    _nexttempdef = Row(id + 1);
    if (!_nexttempdef)
        _nexttempdef = shown;
    const int career = GameHelpers::playerData().m_info.m_career;
    curattrStr = CareerString(*shown, career, curattrStr);
    nextattrStr = CareerString(*_nexttempdef, career, nextattrStr);
    m_curAttrDic.Clear();
    m_nextAttrDic.Clear();
    MagicCommboPanel::Fill(m_curAttrDic, curattrStr, 0);
    MagicCommboPanel::Fill(m_nextAttrDic, nextattrStr, 0);
    // All rows are hidden first, because this level may fill fewer of them than the one before.
    for (auto& row : m_attrList)
        if (MagicattrItem* r = row.Get())
            r->sceneObject()->set_active(false);
    std::size_t index = 0;
    for (const auto& [attr, value] : m_curAttrDic) {
        // 7, 9 and 11 are shown on the rows of 6, 8 and 10. They are skipped before index moves,
        // so they leave no gap.
        if (attr == 7 || attr == 9 || attr == 11)
            continue;
        MagicattrItem* row = index < m_attrList.size() ? m_attrList[index].Get() : nullptr;
        ++index;
        if (!row)
            continue;
        if (attr == 6 || attr == 8 || attr == 10) {
            // Attribute 6 puts the values of 6 and 7 on one row, followed by the next level's 6
            // and 7; 8 and 10 work the same way.
            const int text = attr == 6 ? 302000017 : attr == 8 ? 1011372 : 1011566;
            row->SetAttr(GameHelpers::Language(text) + ":", value, Of(m_curAttrDic, attr + 1),
                         Of(m_nextAttrDic, attr), Of(m_nextAttrDic, attr + 1), isActive);
        } else {
            row->SetAttr(AttrName(attr) + ":", value, -1, Of(m_nextAttrDic, attr), -1, isActive);
        }
    }
    // The rows shown take their places in their grid, one under the other.
    if (MagicattrItem* first = m_attrList.empty() ? nullptr : m_attrList.front().Get())
        if (Engine::Transform* rows = first->transform()->parent())
            if (auto* grid = rows->sceneObject()->GetComponent<Engine::UI::Grid>())
                grid->Reposition();
    // Stars and level text describe an item that is held, so the preview row leaves them alone.
    if (isActive) {
        ShowStars(shown->m_level);
        Text(m_level, Format(GameHelpers::Language(1011654), GameHelpers::GetNumChinese(shown->m_rank),
                             GameHelpers::GetNumChinese(shown->m_level)));
    }
    // Comes after m_curAttrDic is filled, since the power is computed from it; the number
    // therefore moves with each level shown.
    CountPower();
}

// Shows what the next step costs and stores the two counts. At the highest level it returns early,
// leaving haveCount and costCount as they were.
void MagicDevelovp::ShowCousume() {
    if (_def == _nextdef) {
        Show(m_max, true);
        Show(m_bottom, false);
        return;
    }
    Show(m_max, false);
    // The upgrade's cost and buttons belong to the active part; before it is active the part
    // shows its own activation cost and button where they would stand.
    Show(m_bottom, isActive);
    // An active item pays the cost on the row it moves up to; an inactive one pays the cost on the
    // first row itself.
    const MagicalWeaponDef* row = isActive ? _nextdef : _def;
    const LabelRef& label = isActive ? m_costLbl : m_jihuoLbl;
    // The text is "item,count": "500,20" with 7 of item 500 carried gives haveCount 7 and
    // costCount 20, and the label takes m_noCol. An empty text leaves costCount at 0.
    const std::vector<std::int32_t> cost =
        GameHelpers::NormalDecodeToInt(row ? std::string_view(row->m_consume) : std::string_view(), ',');
    haveCount = GameHelpers::playerData().m_items.GetPackageIDItemNum(cost.empty() ? 0 : cost[0]);
    costCount = cost.size() > 1 ? cost[1] : 0;
    // The counts are already stored by now, so a missing label doesn't affect the activation
    // check.
    Engine::UI::Label* l = label.Get();
    if (!l)
        return;
    l->set_color(haveCount >= costCount ? m_canCol : m_noCol);
    // The cost names what it takes and words the count carried and needed: a bare "20/1" after
    // "消耗：" tells a player nothing.
    const ItemDef* item = cost.empty() ? nullptr : ItemDefManagerInstance::instance().GetDataByID(cost[0]);
    const std::string name = item ? std::string(item->m_name) + " " : std::string();
    l->set_text(name + Format(GameHelpers::Language(1094300), haveCount, costCount));
}

// At level 3 the first three stars get Star_Bor and the rest, up to ten, Star_Blak.
void MagicDevelovp::ShowStars(int level) {
    for (int i = 0; i < 10 && i < static_cast<int>(m_stars.size()); ++i) {
        Engine::UI::Sprite* star = m_stars[static_cast<std::size_t>(i)].Get();
        if (!star)
            continue;
        star->set_spriteName(i < level ? Star_Bor : Star_Blak);
        // Only the last star gained carries the effect, and only after a level-up. Level 0 matches
        // no star.
        if (i + 1 == level && MagicWuMgr::instance().isLevelUp) {
            if (Engine::SceneObject* effect = effect_shengxing.Get()) {
                // One effect object serves all the stars. It is moved under the new star, and its
                // position and scale are reset so that it sits exactly on it.
                effect->transform()->SetParent(star->sceneObject()->transform(), false);
                effect->transform()->set_localPosition({0, 0, 0});
                effect->transform()->set_localScale({1, 1, 1});
                Restart(effect_shengxing);
            }
        }
    }
}

// An inactive item shows 0, because the attributes in the map are then only a preview.
void MagicDevelovp::CountPower() {
    Text(m_power, isActive ? std::to_string(GetFightValue()) : "0");
}

std::int32_t MagicDevelovp::GetAttributeValue(std::int32_t type) const {
    return Of(m_curAttrDic, type);
}

std::int32_t MagicDevelovp::GetFightValue() const {
    return FightValue(m_curAttrDic, GameHelpers::playerData().m_info.m_career);
}

// Turns attributes into one power figure. A tenth of attribute 2, the career's own pair and the
// pair 12 and 13 count once; the remaining ones count ten times. For career 1 with 2 = 1000, 6 =
// 50, 7 = 80, 12 = 10, 13 = 20 and 14 = 5 this gives 100 + 130 + 30 + 50 = 310.
std::int32_t MagicDevelovp::FightValue(const AttrDic& attrs, int career) {
    const auto a = [&](std::int32_t n) { return Of(attrs, n); };
    const auto pair = [&](std::int32_t lo, std::int32_t hi) { return static_cast<float>(a(lo) + a(hi)); };
    float p = static_cast<float>(a(2)) / 10.0f;
    switch (career) {
        case 1:
            p = p + pair(6, 7);
            break;
        case 2:
            p = p + pair(8, 9);
            break;
        case 3:
            p = p + pair(10, 11);
            break;
        default:
            // Any other career counts all three pairs.
            p = ((p + pair(6, 7)) + pair(8, 9)) + pair(10, 11);
            break;
    }
    const float q = p + pair(12, 13);
    float s = static_cast<float>(a(14)) + static_cast<float>(a(15));
    // The sums are floats, so adding in another order can round differently and change the result.
    for (const std::int32_t n : {26, 28, 17, 27, 22, 21, 16, 29, 20})
        s = s + static_cast<float>(a(n));
    // The cast drops the fraction instead of rounding.
    return static_cast<std::int32_t>(q + s * 10.0f);
}

// Stores the level held before the request goes out. An inactive item stores 0, which makes the
// next refresh treat the result as an activation.
void MagicDevelovp::OnClickOneBtn() {
    preUpId = isActive && _def ? _def->m_iD : 0;
    MagicWuMgr::instance().ReqLevelUp(static_cast<int>(m_magicType), 1);
}

// Same as OnClickOneBtn except for the 2 sent in place of 1.
void MagicDevelovp::OnClickMoreBtn() {
    preUpId = isActive && _def ? _def->m_iD : 0;
    MagicWuMgr::instance().ReqLevelUp(static_cast<int>(m_magicType), 2);
}

// With enough items, activation uses the same request as a single upgrade. Otherwise the player is
// led to another window: UIFirstPay for HuanBing, UIMagicJiaActive for the other type.
void MagicDevelovp::OnClickJiHuo() {
    if (haveCount >= costCount) {
        OnClickOneBtn();
        Restart(m_JiHuoEffect);
        return;
    }
    UIManager& ui = UIManager::instance();
    if (m_magicType == MagicType::HuanBing) {
        FirstPayData* first = VIPHelper::instance().FirstpayPrizeData();
        // Without first-pay data, or while the prize state is Yet, only a message appears and the
        // forge window stays open.
        if (!first || !first->data || first->prizeState == FistPayPrizeState_Type::Yet) {
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1010798));
            return;
        }
        if (!SystemControlManager::IsOpen_ShouChong())
            return;
        AudioPlayHelper::PlaySFX("SFX_OpenUI");
        ui.OpenUI<UIFirstPay>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        TrackEM::instance().OnEvent(TrackEventEnum::FirstPay, std::string("首充"),
                                    std::string("PayMainUIBtn"), GameHelpers::playerInfo().m_ID);
    } else {
        AudioPlayHelper::PlaySFX("SFX_OpenUI");
        ui.OpenUI<UIMagicJiaActive>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
    }
    // Reached only after one of the two windows has been opened.
    ui.CloseUI<UIForge>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// Opens the combo panel for the pair of items. The combo follows the weaker one: ranks 3 and 5
// give combo 3.
void MagicDevelovp::OnClickCommboBtn() {
    MagicCommboPanel* panel = m_commboPanel.Get();
    if (!panel)
        return;
    const MagicWuMgr& mgr = MagicWuMgr::instance();
    const std::int32_t weapon = mgr.CurrentId(MagicType::HuanBing);
    const std::int32_t armor = mgr.CurrentId(MagicType::HuanJia);
    if (weapon != 0 && armor != 0) {
        _weapondef = Row(weapon);
        _armdef = Row(armor);
        // A missing row counts as rank 0.
        const int wr = _weapondef ? _weapondef->m_rank : 0;
        const int ar = _armdef ? _armdef->m_rank : 0;
        // The count is progress towards the next combo: with unequal ranks one item is already
        // ahead, giving 1/2, while equal ranks start again at 0/2.
        panel->SetCount(wr != ar ? 1 : 0);
        panel->InitData(std::min(wr, ar), true);
        return;
    }
    // Without both items there is no current combo, so combo 1 is shown as the goal, with 1/2 if
    // one of them is held.
    panel->SetCount(weapon != 0 || armor != 0 ? 1 : 0);
    panel->InitData(1, false);
}
