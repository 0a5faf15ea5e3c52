/*
 * Fills one achievement row with its name, progress, reward icons and claim state, and sends the
 * claim when its button is clicked. The click changes nothing in the row: the server's reply comes
 * back as the OnGainAchieve event, the row with the matching id asks for the achievement info
 * again, and a later InitData shows the new state.
 */
#include "tasks/achieve/itemcell.h"

#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/Items.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "items/model/eItemType.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "protocol/block_321xx.pb.h"
#include "tasks/ChengJiuManager.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<itemcell> itemcell::s_class = Engine::ClassInfo<itemcell>("itemcell")
                                                          .Field("m_NameTex", &itemcell::m_NameTex)
                                                          .Field("m_NmuTex", &itemcell::m_NmuTex)
                                                          .Field("m_done", &itemcell::m_done)
                                                          .Field("m_unreached", &itemcell::m_unreached)
                                                          .Field("m_grid", &itemcell::m_grid)
                                                          .Field("m_RewardItem", &itemcell::m_RewardItem)
                                                          .Field("m_gainBtn", &itemcell::m_gainBtn);

namespace {
// A light red, to read on the row's dark face.
const Engine::Color kRed{1, 110 / 255.f, 110 / 255.f, 1};
const Engine::Color kGreen{0, 1, 0, 1};
}  // namespace

// The reply event goes to all started rows, not just the one clicked, which is why the callback
// compares ids.
void itemcell::OnStart() {
    if (Engine::UI::Button* button = m_gainBtn.Get())
        UICommonMethod::SetUiEventListenerClick(button->sceneObject(),
                                                [this](Engine::SceneObject* go) { OnGainBtnClick(go); });
    UIEM::instance().AddEvent(UIEventEnum::OnGainAchieve, this, &itemcell::OnClickGainBtnCallBack);
    m_subscribed = true;
}

void itemcell::OnDestroy() {
    if (m_subscribed)
        UIEM::instance().RemoveEvent(UIEventEnum::OnGainAchieve, this, &itemcell::OnClickGainBtnCallBack);
    m_subscribed = false;
}

// With null data the marks and the button are hidden and m_def is null, so later clicks and
// replies are ignored; the labels and icons keep their old content.
void itemcell::InitData(const AchievementDef* data, std::int32_t count, std::int32_t state) {
    m_def = data;
    // Everything is hidden first, so a reused row shows nothing of its former achievement, and a
    // state other than 0 or 1 shows no mark at all.
    UICommonMethod::SetActive(m_done.Get(), false);
    UICommonMethod::SetActive(m_unreached.Get(), false);
    Engine::SceneObject* button = m_gainBtn ? m_gainBtn->sceneObject() : nullptr;
    UICommonMethod::SetActive(button, false);
    if (!data)
        return;
    const std::int32_t career = GameGlobalData::instance().playerData().m_info.m_career;
    std::vector<PropData> rewards;
    // Entries are separated by semicolons and their numbers by commas. From "1001,5;1002" one
    // reward is built, with 1001 and 5; the second entry has a single number and is skipped.
    for (const std::string_view entry : SplitCell(data->m_rewards, ';')) {
        const std::vector<std::int32_t> parts = TableHelper::NormalDecodeToInt(entry, ',');
        if (parts.size() < 2)
            continue;
        PropData prop(parts[0], parts[1], false);
        // Drops equipment meant for another career; a m_usecareer of 0 suits everyone. For career
        // 2, equipment marked 3 is left out, while equipment marked 0 or 2 and other kinds of item
        // stay.
        if (const ItemDef* def = prop.def(); def && def->m_type == static_cast<int>(eItemType::EQUIP_ITEM) &&
                                             def->m_usecareer != 0 && def->m_usecareer != career)
            continue;
        rewards.push_back(prop);
    }
    Engine::UI::Grid* grid = m_grid.Get();
    // Icons already placed in the grid, inactive ones included, are taken over while the list is
    // still empty, so that Constitute counts them instead of adding more beside them.
    if (grid && m_ListRewards.empty())
        for (Prop* icon : grid->sceneObject()->GetComponentsInChildren<Prop>(true))
            m_ListRewards.emplace_back(icon);
    Prop* templ = m_RewardItem ? m_RewardItem->GetComponent<Prop>() : nullptr;
    GameHelpers::Constitute(m_ListRewards, static_cast<int>(rewards.size()), templ,
                            grid ? grid->transform() : nullptr, true);
    // Bounded by both sizes, as there may be fewer icons than rewards if the template is missing.
    for (std::size_t i = 0; i < rewards.size() && i < m_ListRewards.size(); ++i)
        if (Prop* icon = m_ListRewards[i].Get())
            icon->Set(rewards[i]);
    if (grid)
        grid->Reposition();
    UICommonMethod::SetLabel(m_NameTex.Get(), GameHelpers::Language(data->m_achname));
    NeedCount = ChengJiuManager::NeedCount(*data);
    Engine::UI::Label* progress = m_NmuTex.Get();
    UICommonMethod::SetLabel(progress, "(" + std::to_string(count) + "/" + std::to_string(NeedCount) + ")");
    // State 1 is claimed: done mark and green text. State 0 is unclaimed and depends on the count:
    // 3 of 10 shows the unreached mark in red, 10 of 10 shows the claim button in green.
    if (state == 1) {
        UICommonMethod::SetActive(button, false);
        UICommonMethod::SetActive(m_done.Get(), true);
        if (progress)
            progress->set_color(kGreen);
    } else if (state == 0) {
        UICommonMethod::SetActive(m_done.Get(), false);
        const bool ready = count >= NeedCount;
        UICommonMethod::SetActive(button, ready);
        UICommonMethod::SetActive(m_unreached.Get(), !ready);
        if (progress)
            progress->set_color(ready ? kGreen : kRed);
    }
}

// Sends just the achievement's id. The button stays as it is until the reply has led to a new
// filling.
void itemcell::OnGainBtnClick(Engine::SceneObject*) {
    if (!m_def)
        return;
    ProtoNetWorkMessage::c2gs_get_achieve_award request;
    request.set_id(m_def->m_achieveID);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_achieve_award);
}

void itemcell::OnClickGainBtnCallBack(std::int32_t id) {
    // Without the id test, each row on the page would send its own request for the same reply.
    if (m_def && m_def->m_achieveID == id)
        ChengJiuManager::instance().RequestAchieveInfo();
}
