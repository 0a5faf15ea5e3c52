/*
 * Runs the compose page, where a tab picks an artifact type and each row shows what its own level
 * costs to compose. A tab click raises Artifact_HCOnClick with the type, and the rows, subscribed
 * since OnCreate, look up their table row and compare the bag with the need. A compose click sends
 * a request to the map server. The answer comes back as Artifact_HeChengJieGuo, which makes the
 * rows refresh against the changed bag. ClickThis links the two halves, so that the effects play
 * on the row that asked.
 */
#include "growth/artifact/ArtifactHeCheng.h"

#include <string>

#include "config/ArtifactDefManager.h"
#include "config/TableHelper.h"
#include "core/DebugHelper.h"
#include "core/audio/AudioManager.h"
#include "growth/artifact/Artifact.h"
#include "growth/artifact/ArtifactItem.h"
#include "growth/artifact/ArtifactMgr.h"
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
#include "protocol/block_321xx.pb.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<ArtifactHeChengItem> ArtifactHeChengItem::s_class =
    Engine::ClassInfo<ArtifactHeChengItem>("ArtifactHeChengItem")
        .Field("m_SQName", &ArtifactHeChengItem::m_SQName)
        .Field("m_Icon", &ArtifactHeChengItem::m_Icon)
        .Field("m_Qua", &ArtifactHeChengItem::m_Qua)
        .Field("m_Star", &ArtifactHeChengItem::m_Star)
        .Field("m_Need", &ArtifactHeChengItem::m_Need)
        .Field("m_Count", &ArtifactHeChengItem::m_Count)
        .Field("m_reminder", &ArtifactHeChengItem::m_reminder)
        .Field("m_PS", &ArtifactHeChengItem::m_PS)
        .Field("m_Level", &ArtifactHeChengItem::m_Level)
        .Method("OnClickHeCheng", &ArtifactHeChengItem::OnClickHeCheng)
        .Method("OnClickItem", &ArtifactHeChengItem::OnClickItem);

const Engine::ClassInfo<ArtifactHeCheng> ArtifactHeCheng::s_class =
    Engine::ClassInfo<ArtifactHeCheng>("ArtifactHeCheng")
        .Field("m_Toggles", &ArtifactHeCheng::m_Toggles)
        .Field("m_Items", &ArtifactHeCheng::m_Items)
        .Field("m_RightObj", &ArtifactHeCheng::m_RightObj)
        .Field("m_Grid", &ArtifactHeCheng::m_Grid)
        .Field("m_SV", &ArtifactHeCheng::m_SV)
        .Method("OnClick_0", &ArtifactHeCheng::OnClick_0)
        .Method("OnClick_1", &ArtifactHeCheng::OnClick_1)
        .Method("OnClick_2", &ArtifactHeCheng::OnClick_2)
        .Method("OnClick_3", &ArtifactHeCheng::OnClick_3)
        .Method("OnClick_4", &ArtifactHeCheng::OnClick_4)
        .Method("OnClick_5", &ArtifactHeCheng::OnClick_5)
        .Method("OnClick_6", &ArtifactHeCheng::OnClick_6)
        .Method("OnClick_7", &ArtifactHeCheng::OnClick_7);

using UICommon::UICommonMethod;

// Both subscriptions are paired with removals in OnDestroy using the same handlers; a handler
// added here needs its removal there, or the hub would keep calling a destroyed row.
void ArtifactHeChengItem::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::Artifact_HCOnClick, this, &ArtifactHeChengItem::Refresh);
    hub.AddEvent(UIEventEnum::Artifact_HeChengJieGuo, this, &ArtifactHeChengItem::OnHeChengResult);
}

void ArtifactHeChengItem::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::Artifact_HCOnClick, this, &ArtifactHeChengItem::Refresh);
    hub.RemoveEvent(UIEventEnum::Artifact_HeChengJieGuo, this, &ArtifactHeChengItem::OnHeChengResult);
}

// Rebuilds the whole row for a type, at the row's own m_Level. It runs on a tab change and again
// after a compose result.
void ArtifactHeChengItem::Refresh(std::int32_t type) {
    // Cleared before the lookup can return early, so a pending compose is forgotten on a tab
    // change and its late result plays no effect here.
    ClickThis = false;
    m_Type = type;
    m_Def = ArtifactDefManagerInstance::instance().GetDataByTypeAndLevel(type, m_Level);
    // m_Def is already null at this point, which makes OnClickHeCheng and OnClickItem do nothing
    // for this row.
    if (!m_Def) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "没找到神器. Type = " + std::to_string(type) +
                                                               ", 等级 = " + std::to_string(m_Level));
        return;
    }
    UICommonMethod::SetSprite(m_Icon.Get(), std::string(m_Def->m_icon));
    UICommonMethod::SetSprite(m_Qua.Get(), ArtifactItem::QualityFrame(m_Def->m_stage));
    ArtifactItem::ShowStars(m_Star.Get(), m_Def->m_star);
    UICommonMethod::SetLabel(
        m_SQName.Get(), Format(GameHelpers::Language(1010828), m_Def->m_level) + std::string(m_Def->m_desc));
    // Reset first, because a table row without a comma would otherwise keep the need of the type
    // shown before.
    m_NeedID = 0;
    m_NeedCount = 0;
    const std::string_view compose = m_Def->m_compose;
    // The need is written as id, comma, count. For example "1203,3" has its comma at 4, so the
    // first part gives m_NeedID 1203 and the rest gives m_NeedCount 3.
    if (const auto comma = compose.find(','); comma != std::string_view::npos) {
        TableHelper::TryParseInt32(compose.substr(0, comma), m_NeedID);
        TableHelper::TryParseInt32(compose.substr(comma + 1), m_NeedCount);
    }
    if (const ArtifactDef* need = ArtifactDefManagerInstance::instance().GetDataByID(m_NeedID))
        UICommonMethod::SetLabel(
            m_Need.Get(), Format(GameHelpers::Language(1013222), need->m_level, need->m_desc, m_NeedCount));
    const std::int32_t held = ArtifactMgr::instance().GetCountInBagByID(m_NeedID);
    // With a need of 3, holding 2 is short and holding 3 is enough. The same result picks the
    // count text and switches the reminder, so the two agree.
    const bool enough = held >= m_NeedCount;
    // Short: a light red that reads on the row's dark face.
    UICommonMethod::SetLabel(m_Count.Get(),
                             Format(GameHelpers::Language(enough ? 1013223 : 400007132), held, m_NeedCount));
    UICommonMethod::SetActive(m_reminder.Get(), enough);
}

void ArtifactHeChengItem::OnClickHeCheng() {
    if (!m_Def)
        return;
    // The bag is counted again at the click instead of reusing what Refresh displayed, as it may
    // have changed since. A short bag ends in a message and no request.
    if (ArtifactMgr::instance().GetCountInBagByID(m_NeedID) < m_NeedCount) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011488));
        return;
    }
    ProtoNetWorkMessage::c2gs_artifact_compose request;
    request.set_artifact_data_id(m_Def->m_id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_artifact_compose);
    // Marks this row as the sender until the next Refresh. The result event carries no artifact
    // id, so this flag is the row's one way to know the result is its own.
    ClickThis = true;
}

// Runs on each subscribed row, not just the one that sent the request. The flag must be read
// before Refresh, which clears it.
void ArtifactHeChengItem::OnHeChengResult() {
    if (ClickThis) {
        AudioPlayHelper::PlaySFX("audio_44");
        if (Engine::ParticleSystem* ps = m_PS.Get())
            ps->Play();
    }
    // Rows that did not ask refresh too, since the compose may have changed the bag counts they
    // show.
    Refresh(m_Type);
}

void ArtifactHeChengItem::OnClickItem() {
    if (Artifact::mIns && m_Def)
        Artifact::mIns->ShwoTips(m_Def, false);
}

// Opens on the first tab. The right side is made active before OnClick_0 raises the type event,
// which reaches only rows that have already subscribed in OnCreate.
void ArtifactHeCheng::Show() {
    isShow = true;
    if (Engine::UI::ScrollView* sv = m_SV.Get())
        sv->ResetPosition();
    if (Engine::UI::Grid* grid = m_Grid.Get())
        grid->Reposition();
    UICommonMethod::SetActive(m_RightObj.Get(), true);
    OnClick_0();
}

void ArtifactHeCheng::Hide() {
    // Nothing to put away before the first Show.
    if (!isShow)
        return;
    UICommonMethod::SetActive(m_RightObj.Get(), false);
    for (auto& item : m_Items)
        if (Engine::SceneObject* o = item.Get())
            o->transform()->set_localPosition({-161, 0, 0});
}

void ArtifactHeCheng::OnTab(int index) {
    // Tabs count from 0 and artifact types from 1, so tab 0 asks for type 1 and tab 7 for type 8.
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::Artifact_HCOnClick, index + 1);
    _Click(index);
}

// Moves the tab highlight only; the rows change through the event in OnTab. An index outside
// m_Toggles turns all the highlights off.
void ArtifactHeCheng::_Click(int index) {
    for (std::size_t i = 0; i < m_Toggles.size(); ++i)
        UICommonMethod::SetActive(m_Toggles[i].Get(), static_cast<int>(i) == index);
}
