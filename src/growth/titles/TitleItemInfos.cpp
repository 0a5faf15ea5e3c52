/*
 * Draws one title entry and switches its two marks. SetTitleInfos sets the worn mark from the
 * player data, RefreshEquipState sets it again later from an id passed in, and OnClicked touches
 * the highlight alone.
 */
#include "growth/titles/TitleItemInfos.h"

#include "config/TitleDefManager.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<TitleItemInfos> TitleItemInfos::s_class =
    Engine::ClassInfo<TitleItemInfos>("TitleItemInfos")
        .Field("m_TitleIcon", &TitleItemInfos::m_TitleIcon)
        .Field("m_titleAnim", &TitleItemInfos::m_titleAnim)
        .Field("m_sptSelected", &TitleItemInfos::m_sptSelected)
        .Field("m_Equipped", &TitleItemInfos::m_Equipped);

void TitleItemInfos::SetTitleInfos(const TitleDef* row) {
    // The worn mark goes off before the null test, so an entry given no row keeps no mark from an
    // earlier title; its sprite is left as it was.
    if (Engine::SceneObject* worn = m_Equipped.Get())
        worn->set_active(false);
    if (!row)
        return;
    GameHelpers::SetTitleSprite(*row, m_TitleIcon.Get(), m_titleAnim.Get(), false);
    if (Engine::SceneObject* worn = m_Equipped.Get())
        worn->set_active(row->m_id == GameGlobalData::instance().playerData().m_info.m_titleID);
}

void TitleItemInfos::RefreshEquipState(const TitleDef* row, std::int32_t wornId) {
    // A null row counts as not worn and turns the mark off.
    if (Engine::SceneObject* worn = m_Equipped.Get())
        worn->set_active(row && row->m_id == wornId);
}

void TitleItemInfos::OnClicked(bool on) {
    if (Engine::SceneObject* mark = m_sptSelected.Get())
        mark->set_active(on);
}
