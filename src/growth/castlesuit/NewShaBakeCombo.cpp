/*
 * Shows the combo panel for a total suit level: the tier reached, the tier after it, and the
 * attributes of both. InitData picks two table rows, sums their addition texts into two maps, and
 * has InitAttrByType write each map into its list of rows. The order matters: the maps must be
 * ready before the rows are written, and both halves must be switched on or off before the panel's
 * height is chosen. A panel showing just one half, or neither, takes the short form.
 */
#include "growth/castlesuit/NewShaBakeCombo.h"

#include "config/tables/RebirthSamsaraSuits.h"
#include "growth/basuit/BaAttrRows.h"
#include "growth/castlesuit/NewShaBakeAttr.h"
#include "growth/fashion/FashionAttrRows.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "platform/BoxCollider.h"
#include "platform/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "world/units/GamePlayerInfo.h"

const Engine::ClassInfo<NewShaBakeCombo> NewShaBakeCombo::s_class =
    Engine::ClassInfo<NewShaBakeCombo>("NewShaBakeCombo")
        .Field("m_curGrid", &NewShaBakeCombo::m_curGrid)
        .Field("m_nextGrid", &NewShaBakeCombo::m_nextGrid)
        .Field("m_PardGrid", &NewShaBakeCombo::m_PardGrid)
        .Field("m_attrTip", &NewShaBakeCombo::m_attrTip)
        .Field("m_nextattrTip", &NewShaBakeCombo::m_nextattrTip)
        .Field("curPart", &NewShaBakeCombo::curPart)
        .Field("nextPart", &NewShaBakeCombo::nextPart)
        .Field("m_attrList", &NewShaBakeCombo::m_attrList)
        .Field("m_attrnextList", &NewShaBakeCombo::m_attrnextList)
        .Field("m_nextCount", &NewShaBakeCombo::m_nextCount)
        .Field("m_nextLevel", &NewShaBakeCombo::m_nextLevel)
        .Field("m_curCount", &NewShaBakeCombo::m_curCount)
        .Field("m_curLevel", &NewShaBakeCombo::m_curLevel)
        .Field("m_tex_1", &NewShaBakeCombo::m_tex_1)
        .Field("m_tex_2", &NewShaBakeCombo::m_tex_2)
        .Method("OnClickClose", &NewShaBakeCombo::OnClickClose);

namespace {

using WidgetSet::SetActive;

using WidgetSet::SetText;

// The suit's total level against the tier's, said as what it counts: "总等级(14/20)".
std::string Count(std::int32_t total, std::int32_t tier) {
    return GameHelpers::Language(9660000) + Format("({0}/{1})", total, tier);
}

// An empty reference counts as hidden, and so does an object that is itself on but sits under a
// hidden ancestor.
bool ActiveInScene(const Engine::Ref<Engine::SceneObject>& o) {
    Engine::SceneObject* s = o.Get();
    return s && s->activeInHierarchy();
}

// The back grows and shrinks from its top: the tier's heading and the close button stand at the
// top of the panel in either form, and a short back centred where the tall one was left them
// above it, over the page.
constexpr int kFrameMargin = 16;

void Heights(NewShaBakeCombo& panel, int back, int texture) {
    // For the short back this is (402 - 230) / 2 = 86, the part of the lost height that a centred
    // sprite loses at its top, so moving it up by 86 keeps the top edge in place. For the tall
    // back it is 0, which also undoes an earlier short layout.
    const float drop = static_cast<float>(NewShaBakeCombo::kTallBack - back) / 2.0f;
    if (Engine::UI::Sprite* s = panel.m_tex_1.Get()) {
        s->set_height(back);
        s->transform()->set_localPosition({0, drop, 0});
        // The collider keeps its width and follows the new height, so the area that takes touches
        // matches the drawn back.
        if (auto* box = s->sceneObject()->GetComponent<Engine::BoxCollider>())
            box->set_size({box->size().x, static_cast<float>(back), 0});
        // The frame round the back follows it, or the short panel stands in an empty tall frame.
        if (Engine::Transform* parent = s->transform()->parent())
            if (Engine::Transform* frame = parent->Find("Frame"))
                if (auto* ring = frame->sceneObject()->GetComponent<Engine::UI::Sprite>()) {
                    // The margin is the total for both edges: a back of 230 gets a frame of 246.
                    ring->set_height(back + kFrameMargin);
                    frame->set_localPosition({0, drop, 0});
                }
    }
    // The texture shrinks by the same 172 as the back (398 to 226), so one drop fits both.
    if (Engine::UI::Texture* t = panel.m_tex_2.Get()) {
        t->set_height(texture);
        t->transform()->set_localPosition({0, drop, 0});
    }
}

}  // namespace

// Rows that share an m_nextId form one tier, and the one with the lowest m_level stands for it. If
// the rows of levels 10, 11 and 12 all lead to the same next id, asking for 12 gives the row of
// level 10. The result is null when the level has no row of its own; it is not rounded down to a
// lower one.
const SbkEquipmentComboDef* NewShaBakeCombo::GetShowComboDef(std::int32_t level) {
    const auto& rows = SbkEquipmentComboDefManagerInstance::instance();
    const SbkEquipmentComboDef* start = rows.GetDataByID(level);
    if (!start)
        return nullptr;
    const SbkEquipmentComboDef* shown = start;
    for (const auto& [key, row] : rows.data())
        if (row.m_nextId == start->m_nextId && row.m_level <= shown->m_level)
            shown = &row;
    return shown;
}

// Rebuilds the panel's state on each call: isMax, both texts, both maps and the tall layout are
// set anew, so an earlier tier leaves nothing behind in them.
void NewShaBakeCombo::InitData(std::int32_t curlevel, bool isAcitve) {
    sceneObject()->set_active(true);
    isMax = false;
    Heights(*this, kTallBack, kTallTexture);
    m_curAttrStr.clear();
    m_nextAttrStr.clear();
    const auto& rows = SbkEquipmentComboDefManagerInstance::instance();
    const std::string tier = GameHelpers::Language(1010990);
    // def stays null both when the caller says no tier is active and when the lookup finds no row;
    // the two cases share the else branch below.
    def = isAcitve ? GetShowComboDef(curlevel) : nullptr;
    if (def) {
        m_curAttrStr = std::string(def->m_addition.view());
        nextdef = rows.GetDataByID(def->m_nextId);
        if (nextdef) {
            SetText(m_nextLevel, std::to_string(nextdef->m_level) + tier);
        } else {
            // No row follows the top tier. Pointing nextdef at def keeps the reads below valid,
            // while isMax hides the next half.
            isMax = true;
            nextdef = def;
        }
        m_nextAttrStr = std::string(nextdef->m_addition.view());
        SetText(m_curLevel, std::to_string(def->m_level) + tier);
        SetText(m_curCount, Count(curlevel, def->m_level));
        SetText(m_nextCount, Count(curlevel, nextdef->m_level));
    } else {
        // With no tier reached, the goal is the row with the lowest level in the whole table.
        nextdef = nullptr;
        for (const auto& [key, row] : rows.data())
            if (!nextdef || row.m_level < nextdef->m_level)
                nextdef = &row;
        if (nextdef) {
            SetText(m_nextLevel, std::to_string(nextdef->m_level) + tier);
            m_nextAttrStr = std::string(nextdef->m_addition.view());
            SetText(m_nextCount, Count(0, nextdef->m_level));
        } else {
            // The table is empty, so there is no goal either; def is null as well, and both halves
            // end up hidden.
            isMax = true;
        }
    }
    m_curAttrDic.Clear();
    m_nextAttrDic.Clear();
    FashionAttrRows::Sum(m_curAttrDic, m_curAttrStr);
    FashionAttrRows::Sum(m_nextAttrDic, m_nextAttrStr);
    // Ids listed for the player's career are taken out after summing and before the rows are
    // written, so they use up no row.
    for (std::int32_t id : FashionAttrRows::NoContainsIds(GameHelpers::playerInfo().m_career)) {
        m_curAttrDic.Remove(id);
        m_nextAttrDic.Remove(id);
    }
    if (def) {
        SetActive(curPart, true);
        SetActive(m_attrTip, true);
        InitAttrByType(1);
        if (Engine::UI::Grid* g = m_curGrid.Get())
            g->set_repositionNow(true);
    } else {
        SetActive(curPart, false);
        SetActive(m_attrTip, false);
    }
    if (isMax) {
        SetActive(nextPart, false);
        SetActive(m_nextattrTip, false);
    } else {
        SetActive(nextPart, true);
        SetActive(m_nextattrTip, true);
        InitAttrByType(2);
        if (Engine::UI::Grid* g = m_nextGrid.Get())
            g->set_repositionNow(true);
    }
    // This has to follow the SetActive calls above. The panel itself must be active too, or both
    // halves would read as hidden and the short form would be chosen.
    if (!ActiveInScene(nextPart) || !ActiveInScene(curPart))
        Heights(*this, kShortBack, kShortTexture);
    if (Engine::UI::Grid* g = m_PardGrid.Get())
        g->set_repositionNow(true);
}

// Type 1 fills the current tier's rows; other values fill the next tier's. The rows are hidden
// first, so those left over from a longer list do not stay on screen.
void NewShaBakeCombo::InitAttrByType(int type) {
    auto& rows = type == 1 ? m_attrList : m_attrnextList;
    for (const auto& r : rows)
        if (NewShaBakeCommboAttrItem* row = r.Get())
            row->Reset();
    BaAttrRows::Walk(
        type == 1 ? m_curAttrDic : m_nextAttrDic,
        [&](std::size_t i, const std::string& name, int bottom, int top, const std::string& sign) {
            // Attributes beyond the rows of the layout are skipped: with 6 rows, indices 6 and up
            // are not shown.
            if (NewShaBakeCommboAttrItem* row = i < rows.size() ? rows[i].Get() : nullptr)
                row->InitAttr(name, bottom, top, sign);
        });
}

void NewShaBakeCombo::OnClickClose() {
    sceneObject()->set_active(false);
}
