/*
 * Shows the details of a dragon skill, or the ball combos, in a panel, and runs the skill cells
 * that open it. A click on a cell passes a skill id to ShowInfo, which loads that level and the
 * next, picks the strings for the player's career and parses them into a current and a next map.
 * InitAttr then walks the current map and fills the rows from both. Flat and percent values live
 * in the same map, kept apart by the kPercentKey offset. Both classes look up their widgets on
 * demand, so data may arrive before OnCreate.
 */
#include "growth/dragon/GodDragonDesPanel.h"

#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "growth/dragon/GodDragonAttrRows.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/SelfBuiltClasses.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<GodDragonDesPanel> GodDragonDesPanel::s_class =
    Engine::ClassInfo<GodDragonDesPanel>("GodDragonDesPanel")
        .Field("m_maxCol", &GodDragonDesPanel::m_maxCol)
        .Field("m_canCol", &GodDragonDesPanel::m_canCol);
ORRIN_BUILDS_ITSELF("GodDragonDesPanel");

const Engine::ClassInfo<GodDragonSkillItem> GodDragonSkillItem::s_class =
    Engine::ClassInfo<GodDragonSkillItem>("GodDragonSkillItem")
        .Field("type", &GodDragonSkillItem::type)
        .Field("m_noCol", &GodDragonSkillItem::m_noCol)
        .Field("m_maxCol", &GodDragonSkillItem::m_maxCol)
        .Field("m_canCol", &GodDragonSkillItem::m_canCol)
        .Field("m_godDragonDesPanel", &GodDragonSkillItem::m_godDragonDesPanel)
        .Field("m_effect", &GodDragonSkillItem::m_effect)
        .Method("OnClickItem", &GodDragonSkillItem::OnClickItem);

using UICommon::UICommonMethod;

namespace {

const DragonSkillDef* DragonSkillRow(int id) {
    return DragonSkillDefManagerInstance::instance().GetDataByID(id);
}

template <class T>
Engine::Ref<T> Under(Engine::Transform* root, std::string_view path) {
    Engine::Transform* t = root->Find(path);
    return Engine::Ref<T>(t ? t->sceneObject()->GetComponent<T>() : nullptr);
}

Engine::Ref<Engine::SceneObject> Child(Engine::Transform* root, std::string_view path) {
    Engine::Transform* t = root->Find(path);
    return Engine::Ref<Engine::SceneObject>(t ? t->sceneObject() : nullptr);
}

// Adds "id,value;..." to the map, each id shifted by `offset`; malformed entries are skipped.
void AddEntries(OrderedMap<int, int>& map, std::string_view cell, int offset) {
    if (cell.empty())
        return;
    for (std::string_view entry : SplitCell(cell, ';')) {
        const auto parts = SplitCell(entry, ',');
        std::int32_t id = 0, value = 0;
        // The size is tested before either part is indexed. In "6,120;7" the first entry is stored
        // and the second is skipped, without losing the rest of the cell.
        if (parts.size() < 2 || !TableHelper::TryParseInt32(parts[0], id) ||
            !TableHelper::TryParseInt32(parts[1], value))
            continue;
        map.Set(id + offset, value);
    }
}

// An absent key reads as 0, so an attribute missing from the next level still yields a number to
// show.
int At(const OrderedMap<int, int>& map, int key) {
    const int* v = map.Find(key);
    return v ? *v : 0;
}

// The listed types have captions of their own; the rest use the shared attribute names.
std::string SkillAttrName(int t) {
    switch (t) {
        case 17:
            return GameHelpers::Language(1011302);
        case 21:
            return GameHelpers::Language(1011529);
        case 22:
            return GameHelpers::Language(1011181);
        case 26:
            return GameHelpers::Language(1011620);
        case 27:
            return GameHelpers::Language(1011619);
        case 28:
            return GameHelpers::Language(1011411);
        default:
            return GameHelpers::instance().GetAttributeStringByType(t);
    }
}

}  // namespace

void GodDragonDesPanel::OnCreate() {
    // Skill types 1 to 6 map to slots 0 to 5, so type 3 takes text 1013242. SetSkillData uses the
    // same numbering for the cell names.
    for (int i = 0; i < 6; ++i)
        m_skillNames[static_cast<std::size_t>(i)] = GameHelpers::Language(1013240 + i);
    FindWidgets();
}

void GodDragonDesPanel::FindWidgets() {
    if (m_found)
        return;
    // Set before the lookups, so they run once even if some child is absent.
    m_found = true;
    Engine::Transform* root = transform();
    m_Title = Under<Engine::UI::Label>(root, "TitleLabel");
    m_Close = Child(root, "CloseBtn");
    m_AttrTrans = Child(root, "gmTrans");
    m_SkillTrans = Child(root, "skillTrans");
    m_curLevel = Under<Engine::UI::Label>(root, "skillTrans/nowLevel");
    m_nextLevel = Under<Engine::UI::Label>(root, "skillTrans/nextLevel");
    m_grid = Under<Engine::UI::Grid>(root, "skillTrans/Attr");
    m_attrList.clear();
    // At most three rows are taken. A child without the row component leaves an empty entry, which
    // InitAttr has to check for.
    if (Engine::Transform* grid = root->Find("skillTrans/Attr"))
        for (int i = 0; i < grid->childCount() && i < 3; ++i)
            m_attrList.emplace_back(grid->GetChild(i)->sceneObject()->GetComponent<GodDragonSkillAttr>());
}

void GodDragonDesPanel::OnStart() {
    UICommonMethod::SetUiEventListenerClick(
        m_Close.Get(), [this](Engine::SceneObject*) { sceneObject()->set_active(false); });
}

// Type 1 opens the combo view and ignores the skill id; other types open the skill view. With
// isLearn false, the given row is shown as the level still to be reached.
void GodDragonDesPanel::ShowInfo(int type, int skillId, int /*skillType*/, bool isLearn) {
    FindWidgets();
    sceneObject()->set_active(true);
    isMax = false;
    if (type == 1) {
        UICommonMethod::SetActive(m_AttrTrans.Get(), true);
        UICommonMethod::SetActive(m_SkillTrans.Get(), false);
        UICommonMethod::SetLabel(m_Title.Get(), GameHelpers::Language(1010471));
        return;
    }
    UICommonMethod::SetActive(m_AttrTrans.Get(), false);
    UICommonMethod::SetActive(m_SkillTrans.Get(), true);
    _skilldef = DragonSkillRow(skillId);
    _nextskilldef = nullptr;
    // Cleared before the row is checked, so an unknown id reaches InitAttr with empty maps and
    // hides the rows instead of showing the previous skill's values.
    m_curAttrDic.Clear();
    m_nextAttrDic.Clear();
    if (!_skilldef) {
        InitAttr();
        return;
    }
    // m_type counts from 1 and the names from 0; the range test keeps a type outside the names
    // from indexing past them.
    const int slot = _skilldef->m_type - 1;
    if (slot >= 0 && slot < static_cast<int>(m_skillNames.size()))
        UICommonMethod::SetLabel(m_Title.Get(), m_skillNames[static_cast<std::size_t>(slot)]);
    if (_skilldef->m_nextID != 0)
        _nextskilldef = DragonSkillRow(_skilldef->m_nextID);
    // A next level the table lacks counts as the top.
    isMax = _nextskilldef == nullptr;

    const auto strings = [](const DragonSkillDef& row, std::string& fix, std::string& per) {
        switch (GameHelpers::playerInfo().m_career) {
            case 3:
                fix = row.m_additionDS, per = row.m_ratioDS;
                break;
            case 2:
                fix = row.m_additionFS, per = row.m_ratioFS;
                break;
            case 1:
                fix = row.m_additionZS, per = row.m_ratioZS;
                break;
            default:
                // The strings are members and outlive the call, so an unlisted career must empty
                // them or the last skill's values would be parsed again.
                fix.clear(), per.clear();
                break;
        }
    };
    strings(*_skilldef, fixattr, perattr);
    // At the top level the next strings keep their old content, which is why they are parsed
    // further down only when isMax is false.
    if (!isMax)
        strings(*_nextskilldef, nextfixattr, nextperattr);
    AddEntries(m_curAttrDic, fixattr, 0);
    // The offset lets one attribute have both a flat and a percent entry: id 6 is stored under 6
    // and under kPercentKey + 6.
    AddEntries(m_curAttrDic, perattr, kPercentKey);
    if (!isMax) {
        AddEntries(m_nextAttrDic, nextfixattr, 0);
        AddEntries(m_nextAttrDic, nextperattr, kPercentKey);
    }
    UICommonMethod::SetLabel(m_curLevel.Get(), isMax ? m_maxCol : m_canCol,
                             "Lv." + std::to_string(_skilldef->m_level));
    UICommonMethod::SetLabel(m_nextLevel.Get(),
                             isMax ? std::string("Lv.MAX") : "Lv." + std::to_string(_nextskilldef->m_level));
    if (!isLearn) {
        // Not learnt yet: level 0 now, the level-1 values next.
        UICommonMethod::SetLabel(m_curLevel.Get(), m_canCol, "Lv.0");
        UICommonMethod::SetLabel(m_nextLevel.Get(), "Lv.1");
        // The row's own values become the next ones, replacing those of the level after it, and
        // the current ones become 0: a row with 6,120 shows 0 now and 120 next. The zeros are
        // gathered in a separate map so that m_curAttrDic is not changed while it is being walked.
        m_curNoAttrDic.Clear();
        for (const auto& [key, value] : m_curAttrDic) {
            m_nextAttrDic.Set(key, value);
            m_curNoAttrDic.Set(key, 0);
        }
        for (const auto& [key, value] : m_curNoAttrDic)
            m_curAttrDic.Set(key, value);
    }
    InitAttr();
}

void GodDragonDesPanel::InitAttr() {
    // Hiding all rows first means that those left over from a skill with more attributes stay
    // hidden; SetAttr shows again the ones it fills.
    for (const auto& row : m_attrList)
        if (GodDragonSkillAttr* r = row.Get())
            r->sceneObject()->set_active(false);
    std::size_t index = 0;
    for (const auto& [key, value] : m_curAttrDic) {
        if (index >= m_attrList.size())
            break;
        GodDragonSkillAttr* row = m_attrList[index].Get();
        if (!row)
            break;
        switch (key) {
            case 7:
            case 9:
            case 11:
            case kPercentKey + 7:
            case kPercentKey + 9:
            case kPercentKey + 11:
                // This continues the outer loop and skips ++index, so the maximum uses up no row.
                continue;  // the maximum of an attack pair, shown with its minimum
            case 6:
            case 8:
            case 10:
            case kPercentKey + 6:
            case kPercentKey + 8:
            case kPercentKey + 10: {
                // The remainder strips the percent offset, so kPercentKey + 8 and 8 share a
                // caption. The maximum sits at key + 1 in either range: current 6 and 7 holding
                // 120 and 180 are shown as "120-180".
                const int a = key % kPercentKey;
                const int caption = a == 6 ? 302000017 : a == 8 ? 1011372 : 1011566;
                row->SetAttr(GameHelpers::Language(caption) + ":", value, At(m_curAttrDic, key + 1),
                             At(m_nextAttrDic, key), At(m_nextAttrDic, key + 1), key > kPercentKey, isMax);
                break;
            }
            default: {
                const bool percent = key > kPercentKey;
                const int t = key >= kPercentKey + 1 ? key - kPercentKey : key;
                row->SetAttr(SkillAttrName(t) + ":", value, -1, At(m_nextAttrDic, key), -1, percent, isMax);
                break;
            }
        }
        ++index;
    }
    // Laid out last, once it is settled which rows are visible.
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

void GodDragonSkillItem::OnCreate() {
    FindWidgets();
    // Stays true until OnStart, so the first data a cell receives is not announced as a level
    // change.
    m_firstFrame = true;
}

void GodDragonSkillItem::FindWidgets() {
    // The level label doubles as the mark that setup is done; once it is found, the click handler
    // is not bound again.
    if (m_level)
        return;
    m_level = Under<Engine::UI::Label>(transform(), "level");
    m_name = Under<Engine::UI::Label>(transform(), "name");
    m_icon = Child(transform(), "icon");
    m_mask = Child(transform(), "mask");
    UICommonMethod::SetUiEventListenerClick(sceneObject(), [this](Engine::SceneObject*) { OnClickItem(); });
}

void GodDragonSkillItem::OnStart() {
    m_firstFrame = false;
}

void GodDragonSkillItem::OnEnable() {
    // An effect left on when the cell was hidden must not reappear when the cell is shown again.
    UICommonMethod::SetActive(m_effect.Get(), false);
}

void GodDragonSkillItem::SetSkillData(int Id) {
    FindWidgets();
    skillId = Id;
    _def = DragonSkillRow(Id);
    // The cell's own skill by name, learnt or not: a level alone says nothing of what it is.
    if (type >= 1 && type <= 6)
        UICommonMethod::SetLabel(m_name.Get(), GameHelpers::Language(1013240 + type - 1));
    // Returns before m_preSkillId is updated, so the last id that had a row is still the one
    // compared against later.
    if (!_def) {
        UICommonMethod::SetLabel(m_level.Get(), m_noCol, "Lv.0");
        UICommonMethod::SetActive(m_mask.Get(), true);
        return;
    }
    UICommonMethod::SetLabel(m_level.Get(), _def->m_nextID != 0 ? m_canCol : m_maxCol,
                             "Lv." + std::to_string(_def->m_level));
    UICommonMethod::SetActive(m_mask.Get(), false);
    // After OnStart, going from one valid id to another raises the event and plays the effect;
    // setting the same id again does neither.
    if (!m_firstFrame && skillId != m_preSkillId) {
        UIEM::instance().OnEvent(UIEventEnum::DragonShowSkillEffect);
        if (Engine::SceneObject* effect = m_effect.Get()) {
            // Switched off first so that an effect still active starts over.
            effect->set_active(false);
            effect->set_active(true);
        }
    }
    m_preSkillId = skillId;
}

void GodDragonSkillItem::OnClickItem() {
    GodDragonDesPanel* panel = m_godDragonDesPanel.Get();
    if (!panel)
        return;
    if (_def)
        panel->ShowInfo(2, _def->m_iD, 0, true);
    else
        panel->ShowInfo(2, type * 1000 + 1, 0, false);
}
