/*
 * Fills and sizes a pop-up that shows the combo tier in force and the one after it. InitData
 * drives the work: it resolves the table rows for the two halves, turns their addition strings
 * into attribute maps filtered by career, and has Fill write those maps into the row widgets. It
 * then hides a half that has no tier to show and picks the height of the back to match. The rows,
 * maps and counts live in members that the next InitData overwrites. The order inside it matters:
 * rows first, then texts and visibility, then layout.
 */
#include "growth/ghost/lianmoCommboPanel.h"

#include <algorithm>

#include "config/tables/SoulsArtifacts.h"
#include "growth/ghost/MoHunMgr.h"
#include "growth/magic/MagicattrItem.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "platform/BoxCollider.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "world/player/PlayerData.h"

// The widget references and the click handler are registered by name. Fields that InitData works
// out itself, such as _def, the attribute maps and m_nextComboCount, are not listed here.
const Engine::ClassInfo<lianmoCommboPanel> lianmoCommboPanel::s_class =
    Engine::ClassInfo<lianmoCommboPanel>("lianmoCommboPanel")
        .Field("m_curGrid", &lianmoCommboPanel::m_curGrid)
        .Field("m_nextGrid", &lianmoCommboPanel::m_nextGrid)
        .Field("m_PardGrid", &lianmoCommboPanel::m_PardGrid)
        .Field("curPart", &lianmoCommboPanel::curPart)
        .Field("nextPart", &lianmoCommboPanel::nextPart)
        .Field("m_attrList", &lianmoCommboPanel::m_attrList)
        .Field("m_attrnextList", &lianmoCommboPanel::m_attrnextList)
        .Field("m_curCount", &lianmoCommboPanel::m_curCount)
        .Field("m_nextCount", &lianmoCommboPanel::m_nextCount)
        .Field("m_nextLevel", &lianmoCommboPanel::m_nextLevel)
        .Field("m_curLevel", &lianmoCommboPanel::m_curLevel)
        .Field("m_tex_1", &lianmoCommboPanel::m_tex_1)
        .Field("m_tex_2", &lianmoCommboPanel::m_tex_2)
        .Method("OnClickClose", &lianmoCommboPanel::OnClickClose);

namespace {

using GhostAttrFilter::Add;
using GhostAttrFilter::AddFiltered;
using GhostAttrFilter::Contains;
using GhostAttrFilter::Get;
using GhostAttrFilter::IsPairEnd;
using GhostAttrFilter::IsPairStart;
using GhostAttrFilter::Name;
using GhostAttrFilter::PairName;
using GhostAttrFilter::ShownIds;

// May yield null for an id without a row; InitData tests the result before it reads from it.
const GhostComboDef* ComboRow(std::int32_t id) {
    return GhostComboDefManagerInstance::instance().GetDataByID(id);
}

using WidgetSet::Active;

using WidgetSet::SetText;

// An unassigned reference counts as hidden, so a layout without one of the halves gets the short
// back.
bool Shown(const Engine::Ref<Engine::SceneObject>& ref) {
    const Engine::SceneObject* o = ref.Get();
    return o && o->active();
}

}  // namespace

// The back grows and shrinks from its top, where the tiers' headings and the close button stand.
void lianmoCommboPanel::SetBack(int h1, int h2) {
    // Half the lost height is the upward shift that keeps the top edge in place. With h1 = 230 it
    // is (402 - 230) / 2 = 86, and 86 + 115 = 201 is also the top of the 402 back at offset 0.
    const float drop = static_cast<float>(kTallBack1 - h1) / 2.0f;
    if (Engine::UI::Sprite* t = m_tex_1.Get()) {
        t->set_height(h1);
        t->transform()->set_localPosition({0, drop, 0});
        // The collider has to follow the sprite's height, or it would keep covering the area that
        // a shorter back has given up.
        if (auto* box = t->sceneObject()->GetComponent<Engine::BoxCollider>())
            box->set_size({box->size().x, static_cast<float>(h1), 0});
    }
    // The offset computed from h1 serves this texture too, because both height pairs differ by 172
    // (402 - 230 and 398 - 226).
    if (Engine::UI::Texture* t = m_tex_2.Get()) {
        t->set_height(h2);
        t->transform()->set_localPosition({0, drop, 0});
    }
}

// Several rows may share one m_nextId. If rows 3, 4 and 5 all lead to 6, GetMiniId(6) collects the
// three and returns 3. m_conList and miniId are scratch members, rebuilt on each call.
std::int32_t lianmoCommboPanel::GetMiniId(std::int32_t nextId) {
    m_conList.clear();
    for (const auto& [key, row] : GhostComboDefManagerInstance::instance().data())
        if (row.m_nextId == nextId)
            m_conList.push_back(&row);
    // Zero doubles as "none found yet", so it is also the result when no row leads to nextId.
    miniId = 0;
    for (const GhostComboDef* row : m_conList)
        if (miniId == 0 || row->m_iD < miniId)
            miniId = row->m_iD;
    return miniId;
}

// Rows are reset before any is written, so a tier with fewer attributes leaves no lines behind
// from a longer one.
void lianmoCommboPanel::Fill(const GhostAttrFilter::AttrMap& map,
                             const std::vector<Engine::Ref<MagicattrPerItem>>& rows) {
    for (const auto& ref : rows)
        if (MagicattrPerItem* row = ref.Get())
            row->Reset();
    std::size_t next = 0;
    for (const auto& [id, value] : map) {
        // The end of a pair is printed together with its start, which looks it up under id + 1, so
        // it must not take a row of its own.
        if (IsPairEnd(id))
            continue;
        if (next >= rows.size())
            break;
        // The row index advances even when the reference is empty; the attribute meant for that
        // row is then skipped, not moved to the next one.
        MagicattrPerItem* row = rows[next++].Get();
        if (!row)
            continue;
        if (IsPairStart(id))
            row->SetAttr(PairName(id), value, Get(map, id + 1), false);
        else
            row->SetAttr(Name(id), value, -1, false);
    }
}

void lianmoCommboPanel::InitData(std::int32_t id, bool isAcitve) {
    sceneObject()->set_active(true);
    isMax = false;
    SetBack(kTallBack1, kTallBack2);
    m_nextComboCount = 0;
    // With isAcitve, id names the tier in force and its m_nextId leads to the next. Without it no
    // tier is in force, and id itself is the next tier to reach.
    if (isAcitve) {
        _def = ComboRow(id);
        if (_def && _def->m_nextId != 0) {
            _nextdef = ComboRow(_def->m_nextId);
        } else {
            // At the last tier _nextdef falls back to _def, so the null test below passes and the
            // current half is still filled. If _def is null as well, that test ends the call.
            isMax = true;
            _nextdef = _def;
        }
    } else {
        _def = nullptr;
        _nextdef = ComboRow(id);
    }
    if (!_nextdef) {
        // A tier the table does not hold: nothing to explain.
        Active(curPart, false);
        Active(nextPart, false);
        SetBack(kShortBack1, kShortBack2);
        return;
    }
    SetText(m_nextLevel, Format(GameHelpers::Language(9101143), _nextdef->m_iD));
    m_nextComboCount = MoHunMgr::instance().GetDaBiaoCount(_nextdef->m_iD);
    fixattr = _def ? std::string(_def->m_addition.view()) : std::string();
    nextfixattr = std::string(_nextdef->m_addition.view());
    // The maps outlive one opening of the pop-up, so entries of the tier shown before are dropped
    // first.
    m_curAttrDic.clear();
    m_nextAttrDic.clear();
    const std::vector<int> ids = ShownIds(GameHelpers::playerData().m_info.m_career);
    if (_def) {
        // Rows that lead to the same next tier count as one level here, and the label shows the
        // smallest id among them, not necessarily the id passed in.
        SetText(m_curLevel, Format(GameHelpers::Language(9101143), GetMiniId(_def->m_nextId)));
        AddFiltered(m_curAttrDic, fixattr, ids);
    }
    AddFiltered(m_nextAttrDic, nextfixattr, ids);
    if (_def) {
        // A tier in force has been reached by all the parts, so this count is fixed at (10/10);
        // only the next tier needs the number from GetDaBiaoCount.
        SetText(m_curCount, "(" + std::to_string(kParts) + "/" + std::to_string(kParts) + ")");
        Active(curPart, true);
        Fill(m_curAttrDic, m_attrList);
        if (Engine::UI::Grid* grid = m_curGrid.Get())
            grid->Reposition();
    } else {
        Active(curPart, false);
    }
    if (isMax) {
        Active(nextPart, false);
    } else {
        SetText(m_nextCount, "(" + std::to_string(m_nextComboCount) + "/" + std::to_string(kParts) + ")");
        Active(nextPart, true);
        Fill(m_nextAttrDic, m_attrnextList);
        if (Engine::UI::Grid* grid = m_nextGrid.Get())
            grid->Reposition();
    }
    // Must run after both halves have been switched, since it reads their active flags. The tall
    // back set at the start remains only when both are visible.
    if (!Shown(curPart) || !Shown(nextPart))
        SetBack(kShortBack1, kShortBack2);
    if (Engine::UI::Grid* grid = m_PardGrid.Get())
        grid->Reposition();
}

// Only hides the object; the next InitData activates it again and fills it anew.
void lianmoCommboPanel::OnClickClose() {
    sceneObject()->set_active(false);
}
