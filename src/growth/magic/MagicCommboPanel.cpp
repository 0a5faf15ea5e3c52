/*
 * Shows the combo bonus of the current rank beside that of the next one. InitData picks the two
 * table rows, takes the attribute texts for the player's career, and decodes them through Fill
 * into one map per side. InitAttr then writes each map into its list of rows. Fixed and percentage
 * attributes share a map, kept apart by kPercentKey.
 */
#include "growth/magic/MagicCommboPanel.h"

#include "config/tables/FourImagesRefining.h"
#include "core/WrapInt.h"
#include "growth/magic/MagicattrItem.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "platform/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<MagicCommboPanel> MagicCommboPanel::s_class =
    Engine::ClassInfo<MagicCommboPanel>("MagicCommboPanel")
        .Field("m_curGrid", &MagicCommboPanel::m_curGrid)
        .Field("m_nextGrid", &MagicCommboPanel::m_nextGrid)
        .Field("m_PardGrid", &MagicCommboPanel::m_PardGrid)
        .Field("m_attrTip", &MagicCommboPanel::m_attrTip)
        .Field("m_nextattrTip", &MagicCommboPanel::m_nextattrTip)
        .Field("curPart", &MagicCommboPanel::curPart)
        .Field("nextPart", &MagicCommboPanel::nextPart)
        .Field("m_attrList", &MagicCommboPanel::m_attrList)
        .Field("m_attrnextList", &MagicCommboPanel::m_attrnextList)
        .Field("m_nextCount", &MagicCommboPanel::m_nextCount)
        .Field("m_nextLevel", &MagicCommboPanel::m_nextLevel)
        .Field("m_curLevel", &MagicCommboPanel::m_curLevel)
        .Field("m_tex_1", &MagicCommboPanel::m_tex_1)
        .Field("m_tex_2", &MagicCommboPanel::m_tex_2)
        .Method("OnClickClose", &MagicCommboPanel::OnClickClose);

namespace {

using WidgetSet::Show;

// A missing object counts as inactive.
bool Active(const Engine::Ref<Engine::SceneObject>& obj) {
    const Engine::SceneObject* o = obj.Get();
    return o && o->active();
}

void Text(const Engine::Ref<Engine::UI::Label>& label, std::string text) {
    if (Engine::UI::Label* l = label.Get())
        l->set_text(std::move(text));
}

void Height(const Engine::Ref<Engine::UI::Widget>& widget, int h) {
    if (Engine::UI::Widget* w = widget.Get())
        w->set_height(h);
}

void Reposition(const Engine::Ref<Engine::UI::Grid>& grid) {
    if (Engine::UI::Grid* g = grid.Get())
        g->Reposition();
}

// An attribute absent from the map reads as 0.
std::int32_t Value(const MagicCommboPanel::AttrDic& dic, std::int32_t key) {
    const std::int32_t* v = dic.Find(key);
    return v ? *v : 0;
}

// The name of an attribute as the combo rows show it.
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

}  // namespace

// With offset 10000, "6,100;7,200" is stored as 10006 = 100 and 10007 = 200. Entries with fewer
// than two numbers are skipped.
void MagicCommboPanel::Fill(AttrDic& dic, const std::string& text, std::int32_t offset) {
    for (const std::string& pair : GameHelpers::NormalDecode(text)) {
        const std::vector<std::int32_t> kv = GameHelpers::NormalDecodeToInt(pair, ',');
        if (kv.size() >= 2)
            dic.Set(kv[0] + offset, kv[1]);
    }
}

void MagicCommboPanel::SetCount(int curCount) {
    Text(m_nextCount, "(" + std::to_string(curCount) + "/2)");
}

void MagicCommboPanel::OnClickClose() {
    sceneObject()->set_active(false);
}

// With allAcitve set, id is the current combo and the row after it the next. Otherwise there is no
// current combo and id itself is shown as the next one.
void MagicCommboPanel::InitData(int id, bool allAcitve) {
    sceneObject()->set_active(true);
    isMax = false;
    // Start from the full heights, because an earlier call may have left the short ones set
    // further down.
    Height(m_tex_1, 402);
    Height(m_tex_2, 398);
    const MagicalWeaponComboDefManager& combos = MagicalWeaponComboDefManagerInstance::instance();
    const std::string rankText = GameHelpers::Language(1010990);
    if (allAcitve) {
        _def = combos.GetDataByID(id);
        _nextdef = combos.GetDataByID(StepUp(id));
        // No further row means the top rank: isMax hides the next side, and _nextdef still points
        // at a valid row.
        if (!_nextdef) {
            _nextdef = _def;
            isMax = true;
        }
        Text(m_nextLevel, std::to_string(id + 1) + rankText);
    } else {
        _def = nullptr;
        _nextdef = combos.GetDataByID(id);
        Text(m_nextLevel, "1" + rankText);
    }
    const int career = GameHelpers::playerData().m_info.m_career;
    // Copies the career's two texts from a row. A null row or a career outside 1 to 3 leaves the
    // strings as they were, so the maps are filled below only for rows that exist.
    const auto pick = [career](const MagicalWeaponComboDef* row, std::string& fix, std::string& per) {
        if (!row)
            return;
        if (career == 1) {
            fix = row->m_additionZS;
            per = row->m_ratioZS;
        } else if (career == 2) {
            fix = row->m_additionFS;
            per = row->m_ratioFS;
        } else if (career == 3) {
            fix = row->m_additionDS;
            per = row->m_ratioDS;
        }
    };
    pick(_def, fixattr, perattr);
    pick(_nextdef, nextfixattr, nextperattr);
    m_curAttrDic.Clear();
    m_nextAttrDic.Clear();
    if (_def) {
        Text(m_curLevel, std::to_string(_def->m_rank) + rankText);
        Fill(m_curAttrDic, fixattr, 0);
        // Shifted by kPercentKey so that a percentage attribute doesn't overwrite the fixed one
        // with the same id.
        if (!perattr.empty())
            Fill(m_curAttrDic, perattr, kPercentKey);
    }
    if (_nextdef) {
        Fill(m_nextAttrDic, nextfixattr, 0);
        if (!nextperattr.empty())
            Fill(m_nextAttrDic, nextperattr, kPercentKey);
    }
    if (_def) {
        Show(curPart, true);
        Show(m_attrTip, true);
        InitAttr(m_attrList, m_curAttrDic);
        Reposition(m_curGrid);
    } else {
        Show(curPart, false);
        Show(m_attrTip, false);
    }
    if (isMax) {
        Show(nextPart, false);
        Show(m_nextattrTip, false);
    } else {
        Show(nextPart, true);
        Show(m_nextattrTip, true);
        InitAttr(m_attrnextList, m_nextAttrDic);
        Reposition(m_nextGrid);
    }
    // Runs after both sides are switched on or off. With only one of them showing, the two widgets
    // shrink from 402 and 398 to 230 and 226.
    if (!Active(nextPart) || !Active(curPart)) {
        Height(m_tex_1, 230);
        Height(m_tex_2, 226);
    }
    // The outer grid is laid out last, once it is settled which parts are visible.
    Reposition(m_PardGrid);
}

// Writes a map into the rows in map order, after resetting them all so that no text from an
// earlier rank remains.
void MagicCommboPanel::InitAttr(std::vector<Engine::Ref<MagicattrPerItem>>& listattr, const AttrDic& dic) {
    for (auto& row : listattr)
        if (MagicattrPerItem* r = row.Get())
            r->Reset();
    std::size_t index = 0;
    // Moves on even when the slot is empty; an attribute that meets an empty slot or runs past the
    // list is not shown.
    const auto next = [&]() -> MagicattrPerItem* {
        MagicattrPerItem* row = index < listattr.size() ? listattr[index].Get() : nullptr;
        ++index;
        return row;
    };
    for (const auto& [id, value] : dic) {
        // Key 10006 is percentage attribute 6, while key 6 is the fixed one.
        const bool percent = id > kPercentKey;
        const std::int32_t base = percent ? id - kPercentKey : id;
        // These are the second values of 6, 8 and 10 and appear on those rows, so they take no row
        // of their own.
        if (base == 7 || base == 9 || base == 11)
            continue;
        if (base == 6 || base == 8 || base == 10) {
            const int text = base == 6 ? 302000017 : base == 8 ? 1011372 : 1011566;
            // Looking up id + 1 rather than base + 1 keeps the pair within its kind: 10006 finds
            // 10007, not 7.
            if (MagicattrPerItem* row = next())
                row->SetAttr(GameHelpers::Language(text) + ":", value, Value(dic, id + 1), percent);
            continue;
        }
        // Single attributes pass -1 where a pair passes its second value.
        if (MagicattrPerItem* row = next())
            row->SetAttr(AttrName(base) + ":", value, -1, percent);
    }
}
