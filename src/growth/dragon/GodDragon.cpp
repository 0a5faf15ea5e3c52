/*
 * Draws the dragon page from the last record GodDragonMgr holds. Show picks the table row for the
 * record's level and, by its rank, either the activation half with its seven balls or the develop
 * half with stars, progress, attributes and skills; both end with the combo attributes. Clicks
 * only send requests; the page changes when UIEM events bring it back to Show, RefreshBallState or
 * an effect. Between two calls Show keeps the row and progress it last drew, from which it works
 * out what was gained. Effects run as routines that stop with the page, so OnEnable and OnDisable
 * settle what they left open.
 */
#include "growth/dragon/GodDragon.h"

#include "activity/hub/DailyManager.h"
#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/eConstDefine.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "core/DebugHelper.h"
#include "core/WrapInt.h"
#include "growth/dragon/GodDragonAttrRows.h"
#include "growth/dragon/GodDragonDesPanel.h"
#include "growth/dragon/GodDragonMgr.h"
#include "growth/dragon/UIGodDragon.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "pay/DailyPayData.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_322xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

// GodDragonBall takes its index from outside, while GodDragon registers no fields because
// FindWidgets collects its nodes by path.
const Engine::ClassInfo<GodDragonBall> GodDragonBall::s_class =
    Engine::ClassInfo<GodDragonBall>("GodDragonBall").Field("index", &GodDragonBall::index);
const Engine::ClassInfo<GodDragon> GodDragon::s_class = Engine::ClassInfo<GodDragon>("GodDragon");

using UICommon::UICommonMethod;

namespace {

constexpr int kBalls = 7;
// Combo attributes are keyed as m_num * 10000 + attribute id, so one map can hold the same
// attribute for several combos. Attribute ids must stay below 10000, or taking the remainder in
// SetAttr gives the wrong id.
constexpr int kComboKey = 10000;

int Const(int row) {
    return GameHelpers::GetConstInt(static_cast<eConstDefine>(row));
}

const DragonAttributeDef* Row(int id) {
    return DragonAttributeDefManagerInstance::instance().GetDataByID(id);
}

// A skill's row id is its id in thousands and its level; one the server names past the ids has no
// row (0).
int SkillRowId(const ProtoNetWorkMessage::dragon_ball_skill& skill) {
    // Skill 12 at level 3 gives row 12003. The product is made in 64 bits: a skill id of 3000000
    // gives over 3000000000, which does not fit an int and ends as 0 instead of wrapping to some
    // other row.
    const std::int64_t id = std::int64_t{skill.skill_id()} * 1000 + skill.skill_level();
    return FitsInt32(id) ? static_cast<int>(id) : 0;
}

template <class T>
Engine::Ref<T> Under(Engine::Transform* root, std::string_view path) {
    // The root must not be null. A path that is not found gives an empty handle and not an error,
    // so callers check Get() before use.
    Engine::Transform* t = root->Find(path);
    return Engine::Ref<T>(t ? t->sceneObject()->GetComponent<T>() : nullptr);
}

Engine::Ref<Engine::SceneObject> Child(Engine::Transform* root, std::string_view path) {
    Engine::Transform* t = root->Find(path);
    return Engine::Ref<Engine::SceneObject>(t ? t->sceneObject() : nullptr);
}

// The components of the first `count` children of a node, in order.
template <class T>
std::vector<Engine::Ref<T>> FirstChildren(Engine::Transform* root, std::string_view path, int count) {
    // A node with fewer children gives a shorter list, so users go by size() and not by count. A
    // child without the component still takes its place, which keeps entry i on the i-th child.
    std::vector<Engine::Ref<T>> out;
    if (Engine::Transform* node = root->Find(path))
        for (int i = 0; i < node->childCount() && i < count; ++i)
            out.emplace_back(node->GetChild(i)->sceneObject()->GetComponent<T>());
    return out;
}

template <class T>
void HideAll(const std::vector<Engine::Ref<T>>& rows) {
    for (const auto& r : rows)
        if (T* row = r.Get())
            row->sceneObject()->set_active(false);
}

void Restart(const Engine::Ref<Engine::SceneObject>& effect) {
    // Activating an object that is already active changes nothing, so it is switched off first to
    // make a running effect begin again.
    if (Engine::SceneObject* e = effect.Get()) {
        e->set_active(false);
        e->set_active(true);
    }
}

// The attribute string of the player's career; none for an unknown career.
template <class Def>
std::string CareerString(const Def& row) {
    switch (GameHelpers::playerInfo().m_career) {
        case 1:
            return row.m_additionZS;
        case 2:
            return row.m_additionFS;
        case 3:
            return row.m_additionDS;
        default:
            return {};
    }
}

// Calls add(id, value) for each well-formed "id,value" entry of a ";"-list.
template <class F>
void Entries(std::string_view cell, F&& add) {
    if (cell.empty())
        return;
    // "6,100;7,150;x" calls add(6, 100) and add(7, 150) and drops "x". Parts after the second are
    // ignored, and a number that does not parse drops its whole entry.
    for (std::string_view entry : SplitCell(cell, ';')) {
        const auto parts = SplitCell(entry, ',');
        std::int32_t id = 0, value = 0;
        if (parts.size() >= 2 && TableHelper::TryParseInt32(parts[0], id) &&
            TableHelper::TryParseInt32(parts[1], value))
            add(id, value);
    }
}

// A missing key reads as 0, so a value of 0 and an absent attribute look the same to callers.
int At(const OrderedMap<int, int>& map, int key) {
    const int* v = map.Find(key);
    return v ? *v : 0;
}

// Three attributes use texts of their own here; the others take the shared name for their type.
std::string AttrName(int a) {
    switch (a) {
        case 17:
            return GameHelpers::Language(1011302);
        case 21:
            return GameHelpers::Language(1011529);
        case 22:
            return GameHelpers::Language(1011181);
        default:
            return GameHelpers::instance().GetAttributeStringByType(a);
    }
}

bool Recharged() {
    return DailyPayData::CurrentTotal >= 1;
}

}  // namespace

void GodDragonBall::OnCreate() {
    Find();
}

void GodDragonBall::Find() {
    // Called from both OnCreate and Init, because Init may come first. The check keeps the lookup
    // and the click binding from being done twice.
    if (m_act)
        return;
    m_act = Child(transform(), "ball_act");
    m_actDone = Child(transform(), "ball_act_done");
    // The index is read when the click happens, not when the listener is set, so a value assigned
    // later still counts.
    UICommonMethod::SetUiEventListenerClick(
        m_act.Get(), [this](Engine::SceneObject*) { GodDragonMgr::instance().ReqActDragonBall(index); });
}

// True shows the lit face, false the face that can be clicked to light the ball. The ball is
// switched on in both cases; RefreshBallState hides the balls that should not appear by not
// calling this.
void GodDragonBall::Init(bool isActive) {
    Find();
    sceneObject()->set_active(true);
    UICommonMethod::SetActive(m_act.Get(), !isActive);
    UICommonMethod::SetActive(m_actDone.Get(), isActive);
}

void GodDragon::OnCreate() {
    FindWidgets();
    // An empty record, so the pointer can be read before the server has answered; its level 0 then
    // draws as no ball lit.
    m_showBallInfo = std::make_shared<ProtoNetWorkMessage::gs2c_dragon_ball_info>();
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::GodDragonShow, this, &GodDragon::Show);
    hub.AddEvent(UIEventEnum::RefreshBallState, this, &GodDragon::RefreshBallState);
    hub.AddEvent(UIEventEnum::ZhaoHuanDragonBack, this, &GodDragon::ShowZhanHuanEffect);
    hub.AddEvent(UIEventEnum::DragonShowSkillEffect, this, &GodDragon::ShowDragonSkillEffect);
    // Keeps the first develop display quiet: progress the player already had must not be announced
    // as a gain.
    isFirst = true;
}

void GodDragon::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::GodDragonShow, this, &GodDragon::Show);
    hub.RemoveEvent(UIEventEnum::RefreshBallState, this, &GodDragon::RefreshBallState);
    hub.RemoveEvent(UIEventEnum::ZhaoHuanDragonBack, this, &GodDragon::ShowZhanHuanEffect);
    hub.RemoveEvent(UIEventEnum::DragonShowSkillEffect, this, &GodDragon::ShowDragonSkillEffect);
}

// The paths must match the layout's node names. A renamed node leaves its handle empty, and the
// part it drew stays still without a message.
void GodDragon::FindWidgets() {
    Engine::Transform* root = transform();
    m_close = Child(root, "PanelFrame/BtnClose");
    m_tipBtn = Child(root, "PanelFrame/tipBtn");
    m_ruleTips = Child(root, "RuleTips");
    m_ruleClose = Child(root, "RuleTips/RuleClose");
    m_active = Child(root, "Active");
    m_activeBtn = Child(root, "Active/ActiveBtn");
    m_tiplbl = Child(root, "Active/tiplbl");
    m_tiplbl1 = Child(root, "Active/tiplbl_1");
    // The order of the children matters: RefreshBallState takes entry i for the ball at position
    // i, and ShowStars lights the stars from the first entry on.
    m_balls = FirstChildren<GodDragonBall>(root, "Active/ball", kBalls);
    m_activeAttrGrid = Under<Engine::UI::Grid>(root, "Active/Attr");
    m_activeAttrs = FirstChildren<GodDragActiveAttr>(root, "Active/Attr", 4);
    m_activeGMAttrs = FirstChildren<GodDragonGMAttr>(root, "Active/gmAttr", 3);
    m_develop = Child(root, "Develop");
    m_gmBtn = Child(root, "Develop/gmBtn");
    m_hideTrans = Child(root, "Develop/hideTrans");
    m_kuang = Child(root, "Develop/hideTrans/kuang");
    m_levelLabel = Under<Engine::UI::Label>(root, "Develop/bg/di/level");
    m_stars = FirstChildren<Engine::UI::Sprite>(root, "Develop/Stars", kBalls);
    m_progress = Under<Engine::UI::ProgressBar>(root, "Develop/Progress Bar");
    m_progressLabel = Under<Engine::UI::Label>(root, "Develop/Progress Bar/Label");
    m_costLabel = Under<Engine::UI::Label>(root, "Develop/hideTrans/CostIcon/count");
    m_gaoJiBtn = Child(root, "Develop/hideTrans/GaoJiBtn");
    m_puTongBtn = Child(root, "Develop/hideTrans/PutongBtn");
    m_countLabel = Under<Engine::UI::Label>(root, "Develop/hideTrans/countlbl/count");
    m_timeLabel = Under<Engine::UI::Label>(root, "Develop/hideTrans/timeslbl/times");
    m_developAttrGrid = Under<Engine::UI::Grid>(root, "Develop/Attr");
    m_developAttrs = FirstChildren<GodDragonDevelopAttr>(root, "Develop/Attr", 4);
    m_skills = FirstChildren<GodDragonSkillItem>(root, "Develop/Skill", 6);
    m_maxObj = Child(root, "Develop/MaxObj");
    m_desPanel = Under<GodDragonDesPanel>(root, "DesTips");
    m_desGMAttrs = FirstChildren<GodDragonGMAttr>(root, "DesTips/gmTrans/gmAttr", 3);
    m_effStar = Child(root, "Develop/ui_shengxing");
    m_effSummoned = Child(root, "ui_zhsl");
    m_effSummonClick = Child(root, "ui_zhsls");
    m_effRank = Child(root, "Develop/ui_slsj");
    m_effSkill = Child(root, "Develop/ui_lzhdjn");

    UICommonMethod::SetUiEventListenerClick(m_close.Get(), [](Engine::SceneObject*) {
        UIManager::instance().CloseUI<UIGodDragon>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    });
    UICommonMethod::SetUiEventListenerClick(
        m_tipBtn.Get(), [this](Engine::SceneObject*) { UICommonMethod::SetActive(m_ruleTips.Get(), true); });
    UICommonMethod::SetUiEventListenerClick(m_ruleClose.Get(), [this](Engine::SceneObject*) {
        UICommonMethod::SetActive(m_ruleTips.Get(), false);
    });
    UICommonMethod::SetUiEventListenerClick(m_gmBtn.Get(), [this](Engine::SceneObject*) {
        if (GodDragonDesPanel* panel = m_desPanel.Get())
            panel->ShowInfo(1, 0, 0, true);
    });
    UICommonMethod::SetUiEventListenerClick(m_activeBtn.Get(),
                                            [this](Engine::SceneObject*) { OnClickActiveBtn(); });
    // Both buttons send the same request; which of them is visible depends only on Recharged().
    for (const auto& button : {m_gaoJiBtn, m_puTongBtn})
        UICommonMethod::SetUiEventListenerClick(
            button.Get(), [](Engine::SceneObject*) { GodDragonMgr::instance().ReqPrayBall(); });
}

void GodDragon::OnEnable() {
    // Closing the page stops the routines that would hide these effects, so one cut short could
    // still be switched on at the next opening.
    for (const auto& effect : {m_effStar, m_effSummoned, m_effSummonClick, m_effRank, m_effSkill})
        UICommonMethod::SetActive(effect.Get(), false);
    // Level and rank effects still waiting from an earlier showing are dropped.
    isLevelUp = false;
    isRankUp = false;
    const bool recharged = Recharged();
    UICommonMethod::SetActive(m_gaoJiBtn.Get(), recharged);
    UICommonMethod::SetActive(m_puTongBtn.Get(), !recharged);
    UICommonMethod::SetActive(m_kuang.Get(), !recharged);
}

void GodDragon::OnDisable() {
    // The routine stops with the page, so a summon clicked just before closing goes out now.
    SendPendingSummon();
}

void GodDragon::SendPendingSummon() {
    // The summon can be sent by the routine after its wait or by OnDisable. Whichever comes first
    // clears the flag, so the other finds nothing to do and one click sends one request.
    if (!isClickActive)
        return;
    isClickActive = false;
    // Sends 0, where a ball sends its own index through the same request.
    GodDragonMgr::instance().ReqActDragonBall(0);
}

void GodDragon::Show() {
    const auto& held = GodDragonMgr::instance().m_curBallInfo;
    // Without a held record the page keeps the one it drew last, or the empty one from OnCreate.
    if (held)
        m_showBallInfo = held;
    const ProtoNetWorkMessage::gs2c_dragon_ball_info& info = *m_showBallInfo;
    UICommonMethod::SetActive(m_maxObj.Get(), false);
    const int level = info.level();
    // Level 0 has no progress to draw, so row 7 is borrowed for its attribute list; the values are
    // shown as 0 further down.
    if (level != 0) {
        _showDef = Row(level);
        if (_showDef)
            _nextDef = Row(_showDef->m_next);
    } else {
        _showDef = Row(kBalls);
    }
    if (!_showDef) {
        DebugHelper::LogError(DebugTypeEnum::UI, "GodDragon: no dragon row " + std::to_string(level));
        return;
    }
    // With no following row, _nextDef is made equal to _showDef, and the progress bar below takes
    // that equality as the maximum.
    if (!_nextDef)
        _nextDef = _showDef;

    // Rank 0 is the stage of lighting balls; with a higher rank the dragon is there and the
    // develop half takes over.
    if (_showDef->m_rank == 0) {
        UICommonMethod::SetActive(m_active.Get(), true);
        UICommonMethod::SetActive(m_develop.Get(), false);
        m_curAttrDic.Clear();
        // At level 0 the row is borrowed, so its attribute ids are kept but each value is entered
        // as 0.
        Entries(CareerString(*_showDef),
                [&](int id, int value) { m_curAttrDic.Set(id, level == 0 ? 0 : value); });
        // Rows are hidden before they are filled, so one left over from a longer list does not
        // stay behind. The grid is laid out last, when the set of rows is settled.
        HideAll(m_activeAttrs);
        SetAttr(1);
        RefreshBallState();
        if (Engine::UI::Grid* grid = m_activeAttrGrid.Get())
            grid->Reposition();
    } else {
        UICommonMethod::SetActive(m_active.Get(), false);
        UICommonMethod::SetActive(m_develop.Get(), true);
        UICommonMethod::SetLabel(m_levelLabel.Get(), GameHelpers::GetNumChinese(_showDef->m_rank) +
                                                         GameHelpers::Language(1011451));
        // The divisor for the multiple announced below, which depends on Recharged(). The division
        // is whole: with a base of 10, a gain of 35 is told as 3 times, while 19 gives 1 and is
        // not told.
        const int base = Const(Recharged() ? 149 : 148);
        const int pray = info.pray_value();
        // Same row as last time, so the gain is the plain difference: from 30 to 50 is 20.
        if (PreId == _showDef->m_iD) {
            bojiCount = pray - _preProgress;
        } else if (PreId != 0) {
            // The row has changed since the last draw, so the gain is what filled the old row plus
            // what lies in the new one: from 90 of 100 to 15 in the next row is 100 + 15 - 90 =
            // 25. Only the old row's m_prayNum is added, so the sum holds for a step of one row.
            const DragonAttributeDef* pre = Row(PreId);
            bojiCount = (pre ? pre->m_prayNum : 0) + pray - _preProgress;
            isLevelUp = true;
            if (pre && pre->m_rank != _showDef->m_rank)
                isRankUp = true;
        } else {
            bojiCount = pray;
            if (!isFirst)
                isLevelUp = isRankUp = true;
        }
        // A base of 0 is a table fault: no multiple can be told then.
        if (base > 0 && bojiCount / base >= 2 && !isFirst)
            UIEM::instance().OnEvent(
                UIEventEnum::NewMessage,
                Format(GameHelpers::Language(1011705), GameHelpers::GetNumChinese(bojiCount / base)));
        // The gain is told only while the page can be seen, and not on the first develop display.
        if (!isFirst && sceneObject()->activeInHierarchy())
            UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                                     Format(GameHelpers::Language(1011470), bojiCount));
        // Must come after the comparison above, which sets isLevelUp; ShowStars uses that flag up.
        ShowStars(_showDef->m_level);
        if (isRankUp) {
            PlayOnce(m_effRank);
            isRankUp = false;
        }
        // At the maximum the bar is full and says "MAX". Otherwise 30 of 120 fills a quarter of
        // it, and an m_prayNum of 0 gives a full bar instead of a division by zero.
        if (_nextDef == _showDef) {
            UICommonMethod::SetLabel(m_progressLabel.Get(), "MAX");
            if (auto* bar = m_progress.Get())
                bar->set_value(1);
        } else {
            UICommonMethod::SetLabel(m_progressLabel.Get(),
                                     std::to_string(pray) + "/" + std::to_string(_showDef->m_prayNum));
            if (auto* bar = m_progress.Get())
                bar->set_value(_showDef->m_prayNum > 0
                                   ? static_cast<float>(pray) / static_cast<float>(_showDef->m_prayNum)
                                   : 1.0f);
        }
        // Stored only after the gain has been worked out; done earlier, each comparison would find
        // no change.
        PreId = _showDef->m_iD;
        _preProgress = pray;
        isFirst = false;
        const int maxCount = Const(147);
        UICommonMethod::SetLabel(m_costLabel.Get(), std::to_string(Const(145)));
        UICommonMethod::SetLabel(m_countLabel.Get(),
                                 std::to_string(info.count()) + "/" + std::to_string(maxCount));
        // Below the cap the line is built from constant 146, the same one CountDown counts in
        // minutes; at the cap a fixed text takes its place.
        UICommonMethod::SetLabel(m_timeLabel.Get(), info.count() < maxCount
                                                        ? Format(GameHelpers::Language(1013239), Const(146))
                                                        : GameHelpers::Language(1011166));
        // Both maps must be filled before SetAttr(3), which puts each current value beside the one
        // the next row gives.
        m_curDevAttrDic.Clear();
        m_curNextDevAttrDic.Clear();
        Entries(CareerString(*_showDef), [&](int id, int value) { m_curDevAttrDic.Set(id, value); });
        Entries(CareerString(*_nextDef), [&](int id, int value) { m_curNextDevAttrDic.Set(id, value); });
        HideAll(m_developAttrs);
        SetAttr(3);
        if (Engine::UI::Grid* grid = m_developAttrGrid.Get())
            grid->Reposition();
        FreshSkill();
        CheckPrayState();
    }

    m_curGMAttrDic.Clear();
    for (const auto& entry : DragonBallComboDefManagerInstance::instance().data()) {
        const auto& combo = entry.second;
        // Combo 3 with attribute 6 is stored under 30006, and SetAttr gets the 6 back as the
        // remainder by 10000. Without the base, a later combo would overwrite the same attribute
        // of an earlier one.
        const int base = combo.m_num * kComboKey;
        Entries(CareerString(combo), [&](int id, int value) { m_curGMAttrDic.Set(id + base, value); });
    }
    HideAll(m_activeGMAttrs);
    SetAttr(2);
}

// Fills one list of rows from its map: type 1 the activation attributes, 2 the combo attributes, 3
// the develop attributes. The maps and _showDef must be set beforehand, which Show does. Entries
// beyond the number of rows are not shown.
void GodDragon::SetAttr(int type) {
    const OrderedMap<int, int>& source = type == 1   ? m_curAttrDic
                                         : type == 2 ? m_curGMAttrDic
                                                     : m_curDevAttrDic;
    std::size_t index = 0;
    for (const auto& [key, value] : source) {
        // For type 2 this removes the combo number; plain ids below 10000 pass unchanged.
        const int a = key % kComboKey;
        // 7, 9 and 11 are the second halves of 6, 8 and 10 and are drawn in their rows, so they
        // get none of their own.
        if (a == 7 || a == 9 || a == 11)
            continue;
        std::string name;
        // A top of -1 tells the row there is no second value. With 6 at 100 and 7 at 150 one row
        // gets both numbers; in a combo map the partner of 30006 is likewise the next key, 30007.
        int top = -1, nextBottom = At(m_curNextDevAttrDic, key), nextTop = -1;
        if (a == 6 || a == 8 || a == 10) {
            name = GameHelpers::Language(a == 6 ? 302000017 : a == 8 ? 1011372 : 1011566) + ":";
            top = At(source, key + 1);
            nextTop = At(m_curNextDevAttrDic, key + 1);
        } else {
            name = AttrName(a) + ":";
        }
        bool filled = false;
        if (type == 1) {
            if (index < m_activeAttrs.size())
                if (GodDragActiveAttr* row = m_activeAttrs[index].Get()) {
                    row->InitAttr(name, value, top);
                    filled = true;
                }
        } else if (type == 3) {
            if (index < m_developAttrs.size())
                if (GodDragonDevelopAttr* row = m_developAttrs[index].Get()) {
                    row->SetAttr(name, value, top, nextBottom, nextTop, _showDef && _showDef->m_next == 0);
                    filled = true;
                }
        } else {
            // At level 0 _showDef is the borrowed row 7, so its m_level must not count towards the
            // combos; 0 is passed instead.
            const bool none = m_showBallInfo->level() == 0;
            if (index < m_activeGMAttrs.size())
                if (GodDragonGMAttr* row = m_activeGMAttrs[index].Get()) {
                    row->InitAttr(name, value, top, none || !_showDef ? 0 : _showDef->m_level);
                    filled = true;
                }
            // The description panel gets the same attributes in the same pass and at the same
            // index, but only once the dragon has a rank.
            if (!none && _showDef && _showDef->m_rank != 0 && index < m_desGMAttrs.size())
                if (GodDragonGMAttr* row = m_desGMAttrs[index].Get()) {
                    row->InitAttr(name, value, top, 8);  // every combo counts as active
                    filled = true;
                }
        }
        // Moves on only after a row was filled, so the skipped partner ids leave no gaps in the
        // list.
        if (filled)
            ++index;
    }
}

void GodDragon::ShowStars(int level) {
    // Level 3 lights entries 0, 1 and 2 and leaves the others dark. Every star gets its sprite
    // anew, so a fall from a full row to a low level after a rank change is drawn correctly.
    for (std::size_t i = 0; i < m_stars.size(); ++i)
        if (Engine::UI::Sprite* star = m_stars[i].Get()) {
            star->set_spriteName("ui_common_star_102");
            if (static_cast<int>(i) < level)
                star->set_spriteName("ui_common_star_101");
        }
    if (!isLevelUp)
        return;
    // Cleared before the checks below, so a level-up whose effect cannot play is not carried over
    // to a later draw.
    isLevelUp = false;
    Engine::SceneObject* effect = m_effStar.Get();
    // The range check keeps level - 1 a valid index; level 0 would otherwise ask for entry -1.
    if (!effect || level < 1 || level > static_cast<int>(m_stars.size()))
        return;
    if (Engine::UI::Sprite* star = m_stars[static_cast<std::size_t>(level - 1)].Get()) {
        // One effect object serves all the stars: it is moved under the newest one, entry 2 at
        // level 3, and its local position and scale are reset so it sits right on it.
        effect->transform()->SetParent(star->transform(), false);
        effect->transform()->set_localPosition({0, 0, 0});
        effect->transform()->set_localScale({1, 1, 1});
        PlayOnce(m_effStar);
    }
}

void GodDragon::RefreshBallState() {
    const ProtoNetWorkMessage::gs2c_dragon_ball_info& info = *m_showBallInfo;
    UICommonMethod::SetActive(m_activeBtn.Get(), false);
    // Another server date than the last activation, not only another day of the month.
    const bool newDay = GodDragonMgr::IsNewDay(info.time());
    UICommonMethod::SetActive(m_tiplbl.Get(), newDay);
    UICommonMethod::SetActive(m_tiplbl1.Get(), !newDay);
    // What today asks before a ball lights, or that today's is lit.
    UICommonMethod::SetLabel(m_tiplbl.Get(), Format(GameHelpers::Language(302703001), Const(152)));
    UICommonMethod::SetLabel(m_tiplbl1.Get(), GameHelpers::Language(302703002));
    HideAll(m_balls);
    // A new ball needs both enough activity today and a new day since the last activation. If one
    // is missing, only the balls already lit appear.
    const bool lively = DailyManager::instance().m_livenessNow >= Const(152);
    const int level = info.level();
    // Gives null for a position the layout has no ball for, so the loops can run to kBalls
    // whatever the list's size.
    const auto ball = [this](int i) {
        return i < static_cast<int>(m_balls.size()) ? m_balls[static_cast<std::size_t>(i)].Get() : nullptr;
    };
    if (level != 0) {
        for (int i = 0; i < kBalls; ++i) {
            GodDragonBall* b = ball(i);
            if (!b)
                continue;
            // The level is the number of balls lit: at level 3, entries 0 to 2 show as done, entry
            // 3 can be clicked when today allows it, and 4 to 6 stay hidden.
            if (i < level)
                b->Init(true);
            else if (i == level && lively && newDay)
                b->Init(false);
        }
    } else if (lively && newDay) {
        if (GodDragonBall* b = ball(0))
            b->Init(false);
    }
    // The summon button needs exactly all seven balls lit, and it does not depend on the day or on
    // activity.
    if (level == kBalls)
        UICommonMethod::SetActive(m_activeBtn.Get(), true);
    // A place with no ball standing on it says so: seven grey discs alike told nothing.
    if (Engine::Transform* places = transform()->Find("Active/places"))
        for (int i = 0; i < kBalls; ++i)
            if (Engine::Transform* word = places->Find("p" + std::to_string(i) + "/Word")) {
                // Reads whether the ball is switched on, so it has to run after HideAll and the
                // Init calls above.
                const GodDragonBall* b = ball(i);
                word->sceneObject()->set_active(!(b && b->sceneObject()->active()));
            }
}

void GodDragon::FreshSkill() {
    // All cells are set to 0 first, so a skill missing from the new record does not keep its old
    // picture.
    for (const auto& cell : m_skills)
        if (GodDragonSkillItem* c = cell.Get())
            c->SetSkillData(0);
    for (const auto& skill : m_showBallInfo->skills()) {
        const int id = SkillRowId(skill);
        const DragonSkillDef* row = DragonSkillDefManagerInstance::instance().GetDataByID(id);
        if (!row)
            continue;
        // A skill goes into the cell of its type, not the cell of its position in the record, and
        // only into the first that matches. Skills without a table row were skipped above.
        for (const auto& cell : m_skills)
            if (GodDragonSkillItem* c = cell.Get(); c && c->type == row->m_type) {
                c->SetSkillData(id);
                break;
            }
    }
}

void GodDragon::CheckPrayState() {
    const bool recharged = Recharged();
    UICommonMethod::SetActive(m_gaoJiBtn.Get(), recharged);
    UICommonMethod::SetActive(m_puTongBtn.Get(), !recharged);
    UICommonMethod::SetActive(m_maxObj.Get(), false);
    // An m_next of 0 marks the last row, the same test SetAttr passes to the develop rows.
    dragonMax = _showDef && _showDef->m_next == 0;
    const auto& skills = m_showBallInfo->skills();
    // Needs all six skills present and none with a following row; a single m_nextID other than 0
    // is enough to keep praying open.
    skillMax = skills.size() == 6;
    for (const auto& skill : skills) {
        const DragonSkillDef* row = DragonSkillDefManagerInstance::instance().GetDataByID(SkillRowId(skill));
        if (row && row->m_nextID != 0)
            skillMax = false;
    }
    // Both must be finished: a dragon at its last row can still be prayed to while a skill has
    // room to grow.
    if (dragonMax && skillMax) {
        UICommonMethod::SetActive(m_hideTrans.Get(), false);
        UICommonMethod::SetActive(m_maxObj.Get(), true);
    }
}

void GodDragon::CountDown(const std::any&) {
    // Constant 146 is in minutes and the record's time in seconds: time 1000 with 30 minutes ends
    // at 2800. The sum is made in 64 bits so a late time cannot overflow.
    const std::int64_t end = std::int64_t{m_showBallInfo->time()} + std::int64_t{Const(146)} * 60;
    std::string text = GameHelpers::countdown(end);
    // When the countdown's text contains this phrase it is replaced by the text Show uses once the
    // count has reached its cap.
    if (text.find(GameHelpers::Language(100501004)) != std::string::npos)
        text = GameHelpers::Language(1011166);
    UICommonMethod::SetLabel(m_timeLabel.Get(), text);
}

void GodDragon::ShowZhanHuanEffect() {
    PlayOnce(m_effSummoned);
}

void GodDragon::ShowDragonSkillEffect() {
    PlayOnce(m_effSkill);
}

void GodDragon::OnClickActiveBtn() {
    const std::int64_t frame = Engine::Time::frameCount();
    // Clicks within kClickGuardFrames of the last accepted one are dropped before they touch the
    // effect or the flag. The guard counts frames, so its length in time varies with the frame
    // rate.
    if (frame - LastClickFrame < kClickGuardFrames)
        return;
    LastClickFrame = frame;
    PlayOnce(m_effSummonClick);
    // Set before the routine starts, so if the page closes during the wait OnDisable still knows a
    // summon is owed.
    isClickActive = true;
    if (sceneObject()->activeInHierarchy())
        StartRoutine(SummonAfterEffect());
}

void GodDragon::PlayOnce(const Engine::Ref<Engine::SceneObject>& effect) {
    Restart(effect);
    // A routine is started only while the page is active in the hierarchy. Otherwise the effect
    // stays switched on until OnEnable hides it.
    if (sceneObject()->activeInHierarchy())
        StartRoutine(HideAfterPlay(effect));
}

// An effect plays once: its stand-in leaves the page when it is over, as the effect would.
Engine::Routine GodDragon::HideAfterPlay(Engine::Ref<Engine::SceneObject> effect) {
    // The handle is taken by value, so the routine owns a copy across the wait; a reference could
    // outlive what the caller passed. If the object is gone by then, Get() gives null.
    co_await Engine::Seconds{kEffectSeconds};
    UICommonMethod::SetActive(effect.Get(), false);
}

Engine::Routine GodDragon::SummonAfterEffect() {
    // Leaves the click effect a moment on screen before the request goes out. If OnDisable has
    // sent it meanwhile, the call below does nothing.
    co_await Engine::Seconds{0.4f};
    SendPendingSummon();
}
