/*
 * Lists the souls of one type that can be composed and sends the compose request for the row the
 * player clicks. The page side picks a type in _Click, sorts its souls and hands one to each row
 * through InitData. A row reads its recipe from the table and the held count from FightSoulMgr,
 * then draws itself in Refresh. The server's answer arrives as an event that reaches every row;
 * ClickThis tells the row that asked apart from the others.
 */
#include "growth/warsoul/FightSoulHeCheng.h"

#include <algorithm>
#include <string>

#include "config/TableHelper.h"
#include "config/WarSoulDefManager.h"
#include "core/DebugHelper.h"
#include "core/audio/AudioManager.h"
#include "growth/warsoul/FightSoul.h"
#include "growth/warsoul/FightSoulMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "net/MapServer.h"
#include "platform/ParticleSystem.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_322xx.pb.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<FightSoulHeChengItem> FightSoulHeChengItem::s_class =
    Engine::ClassInfo<FightSoulHeChengItem>("FightSoulHeChengItem")
        .Field("m_SQName", &FightSoulHeChengItem::m_SQName)
        .Field("m_Icon", &FightSoulHeChengItem::m_Icon)
        .Field("m_Qua", &FightSoulHeChengItem::m_Qua)
        .Field("m_Star", &FightSoulHeChengItem::m_Star)
        .Field("m_Need", &FightSoulHeChengItem::m_Need)
        .Field("m_Count", &FightSoulHeChengItem::m_Count)
        .Field("m_reminder", &FightSoulHeChengItem::m_reminder)
        .Field("m_PS", &FightSoulHeChengItem::m_PS)
        .Method("OnClickHeCheng", &FightSoulHeChengItem::OnClickHeCheng)
        .Method("OnClickItem", &FightSoulHeChengItem::OnClickItem);

// The click handlers are registered one per tab because they take no argument; each passes its own
// number to _Click.
const Engine::ClassInfo<FightSoulHeCheng> FightSoulHeCheng::s_class =
    Engine::ClassInfo<FightSoulHeCheng>("FightSoulHeCheng")
        .Field("m_Toggles", &FightSoulHeCheng::m_Toggles)
        .Field("m_Items", &FightSoulHeCheng::m_Items)
        .Field("m_RightObj", &FightSoulHeCheng::m_RightObj)
        .Field("m_empty", &FightSoulHeCheng::m_empty)
        .Field("m_Grid", &FightSoulHeCheng::m_Grid)
        .Field("m_SV", &FightSoulHeCheng::m_SV)
        .Field("_HCList", &FightSoulHeCheng::_HCList)
        .Field("m_hechengGrid", &FightSoulHeCheng::m_hechengGrid)
        .Method("OnClick_0", &FightSoulHeCheng::OnClick_0)
        .Method("OnClick_1", &FightSoulHeCheng::OnClick_1)
        .Method("OnClick_2", &FightSoulHeCheng::OnClick_2)
        .Method("OnClick_3", &FightSoulHeCheng::OnClick_3)
        .Method("OnClick_4", &FightSoulHeCheng::OnClick_4)
        .Method("OnClick_5", &FightSoulHeCheng::OnClick_5)
        .Method("OnClick_6", &FightSoulHeCheng::OnClick_6)
        .Method("OnClick_7", &FightSoulHeCheng::OnClick_7);

using UICommon::UICommonMethod;

namespace {

// Splits text such as "1203,3" into id 1203 and count 3. On failure the outputs may be partly
// written: the id is parsed first and stays set if the count then fails.
bool SplitCompose(std::string_view text, std::int32_t& id, std::int32_t& count) {
    const auto comma = text.find(',');
    return comma != std::string_view::npos && TableHelper::TryParseInt32(text.substr(0, comma), id) &&
           TableHelper::TryParseInt32(text.substr(comma + 1), count);
}

}  // namespace

void FightSoulHeChengItem::OnCreate() {
    // Each row listens for itself, so one compose result refreshes every row. This matters because
    // rows may need the same soul and their counts change together.
    UIEM::instance().AddEvent(UIEventEnum::FightSoul_HeChengJieGuo, this,
                              &FightSoulHeChengItem::OnHeChengResult);
}

void FightSoulHeChengItem::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::FightSoul_HeChengJieGuo, this,
                                 &FightSoulHeChengItem::OnHeChengResult);
}

void FightSoulHeChengItem::InitData(const WarSoulDef* soul) {
    m_Def = soul;
    if (soul) {
        m_Type = soul->m_type;
        m_Level = soul->m_level;
    }
    // Rows are reused when the tab changes, so this also drops the ClickThis mark left from the
    // soul the row showed before.
    Refresh();
}

void FightSoulHeChengItem::Refresh() {
    // Ends the wait for a result. OnHeChengResult therefore has to test the flag before it calls
    // this method.
    ClickThis = false;
    if (!m_Def) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "没找到战魂. Type = " + std::to_string(m_Type) +
                                                               ", 等级 = " + std::to_string(m_Level));
        // Without a soul the labels and sprites are left untouched; the error is logged only when
        // debug errors are switched on.
        return;
    }
    UICommonMethod::SetSprite(m_Icon.Get(), std::string(m_Def->m_icon));
    UICommonMethod::SetSprite(m_Qua.Get(), GameHelpers::instance().GetQualityIconName(m_Def->m_stage));
    if (Engine::UI::Sprite* star = m_Star.Get())
        star->set_fillAmount(static_cast<float>(m_Def->m_star) / 5.0f);
    UICommonMethod::SetLabel(m_SQName.Get(), std::to_string(m_Def->m_level) + GameHelpers::Language(1010990) +
                                                 std::string(m_Def->m_desc));
    // Cleared before parsing, so the recipe of the soul this row showed earlier cannot carry over.
    m_NeedID = 0;
    m_NeedCount = 0;
    SplitCompose(m_Def->m_compose, m_NeedID, m_NeedCount);
    if (const WarSoulDef* need = WarSoulDefManagerInstance::instance().GetDataByID(m_NeedID))
        UICommonMethod::SetLabel(
            m_Need.Get(), Format(GameHelpers::Language(1013222), need->m_level, need->m_desc, m_NeedCount));
    const std::int32_t have = FightSoulMgr::instance().GetCountInBagByID(m_NeedID);
    // Holding exactly the needed number is enough: 3 of 3 uses the first text and lights the
    // reminder, 2 of 3 uses the second and hides it.
    const bool enough = have >= m_NeedCount;
    UICommonMethod::SetLabel(m_Count.Get(),
                             Format(GameHelpers::Language(enough ? 1013223 : 1013224), have, m_NeedCount));
    UICommonMethod::SetActive(m_reminder.Get(), enough);
}

void FightSoulHeChengItem::OnClickHeCheng() {
    if (!m_Def)
        return;
    // The count is asked for again instead of trusting the reminder, because the bag may have
    // changed since the last Refresh.
    if (FightSoulMgr::instance().GetCountInBagByID(m_NeedID) < m_NeedCount) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011488));
        return;
    }
    ProtoNetWorkMessage::c2gs_war_soul_compose request;
    // Names the soul to be made, not the ones consumed. The bag is not reduced here; the new
    // counts come with the server's bag update.
    request.set_war_soul_data_id(m_Def->m_id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_war_soul_compose);
    ClickThis = true;
}

void FightSoulHeChengItem::OnClickItem() {
    // Passes false because the product is not a soul from the bag, so the tips open without the
    // equip and hunt buttons.
    if (FightSoul::mIns && m_Def)
        FightSoul::mIns->ShwoTips(m_Def, false);
}

void FightSoulHeChengItem::OnHeChengResult() {
    // Only the row whose button was clicked plays the sound and the particles.
    if (ClickThis) {
        AudioPlayHelper::PlaySFX("audio_44");
        if (Engine::ParticleSystem* ps = m_PS.Get())
            ps->Play();
    }
    Refresh();
}

void FightSoulHeCheng::Show() {
    isShow = true;
    if (Engine::UI::ScrollView* sv = m_SV.Get())
        sv->ResetPosition();
    if (Engine::UI::Grid* grid = m_Grid.Get())
        grid->Reposition();
    UICommonMethod::SetActive(m_RightObj.Get(), true);
    // The page opens on the first type each time it is shown.
    _Click(0);
}

void FightSoulHeCheng::Hide() {
    // Before the first Show there is nothing to put away.
    if (!isShow)
        return;
    UICommonMethod::SetActive(m_RightObj.Get(), false);
    // Moves the objects in m_Items to one fixed local position; null entries are skipped.
    for (auto& item : m_Items)
        if (Engine::SceneObject* o = item.Get())
            o->transform()->set_localPosition({-161, 0, 0});
}

// Shows one soul type. The index counts from 0 and types from 1, so index 2 marks toggle 2 and
// lists the souls of type 3.
void FightSoulHeCheng::_Click(int index) {
    for (std::size_t i = 0; i < m_Toggles.size(); ++i)
        UICommonMethod::SetActive(m_Toggles[i].Get(), static_cast<int>(i) == index);
    m_curShowDic.clear();
    for (const auto& [key, row] : WarSoulDefManagerInstance::instance().GetDataByType(index + 1))
        m_curShowDic.push_back(row);
    // Lowest level first; the stable sort keeps souls of equal level in the order the table gave
    // them.
    std::stable_sort(m_curShowDic.begin(), m_curShowDic.end(),
                     [](const WarSoulDef* a, const WarSoulDef* b) { return a->m_level < b->m_level; });
    GameHelpers::Constitute(_HCList, static_cast<int>(m_curShowDic.size()), false);
    // The rows of a kind with fewer souls than the last one shown are put away, not left showing it.
    for (std::size_t k = 0; k < _HCList.size(); ++k)
        if (FightSoulHeChengItem* row = _HCList[k].Get()) {
            // With five rows and three souls, rows 0 to 2 are switched on and filled while 3 and 4
            // are switched off. The second test keeps the index inside m_curShowDic.
            row->sceneObject()->set_active(k < m_curShowDic.size());
            if (k < m_curShowDic.size())
                row->InitData(m_curShowDic[k]);
        }
    if (Engine::UI::Grid* grid = m_hechengGrid.Get())
        grid->Reposition();
    // The kind named by its tab's caption, so that each kind's empty page reads as its own.
    std::string kind;
    // Each step of the lookup may come back null. If any does, kind stays empty and the message
    // below starts with the colon.
    if (index >= 0 && static_cast<std::size_t>(index) < m_Toggles.size())
        if (Engine::SceneObject* mark = m_Toggles[static_cast<std::size_t>(index)].Get())
            if (Engine::Transform* tab = mark->transform()->parent())
                if (Engine::Transform* caption = tab->Find("Caption"))
                    if (auto* label = caption->sceneObject()->GetComponent<Engine::UI::Label>())
                        kind = label->text();
    UICommonMethod::SetActive(m_empty.Get() ? m_empty.Get()->sceneObject() : nullptr, m_curShowDic.empty());
    if (m_curShowDic.empty())
        UICommonMethod::SetLabel(m_empty.Get(), kind + ":" + GameHelpers::Language(1011580));
}
