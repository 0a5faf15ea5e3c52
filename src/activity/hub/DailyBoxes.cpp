/*
 * Draws the liveness boxes along their bar and handles clicks on them. UIDailyBoxList::Ref walks
 * the boxes held by DailyManager, places one node for each and hands it its data; the node then
 * picks its look from the manager's current liveness and taken bits. A click shows the item tips,
 * sends a claim to the server, or both. Nothing is marked as taken locally, so a box changes its
 * look only when Ref runs again. The timed-activity button at the end just raises UI events.
 */
#include "activity/hub/DailyBoxes.h"

#include <memory>

#include "activity/hub/DailyManager.h"
#include "config/ItemDefManager.h"
#include "config/tables/Activities.h"
#include "helpers/Format.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_27xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UIDailyBoxNode> UIDailyBoxNode::s_class =
    Engine::ClassInfo<UIDailyBoxNode>("UIDailyBoxNode")
        .Field("m_box", &UIDailyBoxNode::m_box)
        .Field("m_get", &UIDailyBoxNode::m_get)
        .Field("m_number", &UIDailyBoxNode::m_number)
        .Field("m_button", &UIDailyBoxNode::m_button)
        .Field("m_pir", &UIDailyBoxNode::m_pir)
        .Method("Click", &UIDailyBoxNode::Click);
namespace {
// Bind needs a class record it can still change, so the record is completed here before it is
// stored in the const s_class.
Engine::ClassInfo<UIDailyBoxList> BoxListClass() {
    Engine::ClassInfo<UIDailyBoxList> info("UIDailyBoxList");
    UINodeList<UIDailyBoxNode>::Bind(info);
    return info;
}
}  // namespace
const Engine::ClassInfo<UIDailyBoxList> UIDailyBoxList::s_class = BoxListClass();
const Engine::ClassInfo<TimingTaskBtn> TimingTaskBtn::s_class =
    Engine::ClassInfo<TimingTaskBtn>("TimingTaskBtn");

// Both values become floats before the division; whole-number division would put every box below
// the maximum at 0. With a width of 600, a box at 50 of 100 sits at 300.
float UIDailyBoxList::BoxX(int width, int liveness, int maxLiveness) {
    if (maxLiveness <= 0)
        return 0;
    return static_cast<float>(width) * (static_cast<float>(liveness) / static_cast<float>(maxLiveness));
}

void UIDailyBoxList::Ref(int width) {
    const DailyManager& daily = DailyManager::instance();
    CreateNode(static_cast<int>(daily.m_livenessList.size()));
    int k = 0;
    for (const auto& [id, box] : daily.m_livenessList) {
        // The first box uses the list's own m_node and the later ones the created copies, so box k
        // is found at m_createNode[k - 1]. If there are fewer copies than expected, the node is
        // null and the box is skipped.
        UIDailyBoxNode* node = k == 0 ? m_node.Get()
                                      : (static_cast<std::size_t>(k - 1) < m_createNode.size()
                                             ? m_createNode[static_cast<std::size_t>(k - 1)].Get()
                                             : nullptr);
        if (node && box.m_def) {
            node->transform()->set_localPosition(
                {BoxX(width, box.m_def->m_liveness, daily.m_maxLiveness), 0, 0});
            node->Ref(&box, k);
        }
        // Counts skipped boxes too, so that the remaining boxes keep their own node and picture
        // number.
        ++k;
    }
}

void UIDailyBoxNode::Ref(const LivenessInfoData* data, int idx) {
    // Only the pointer is kept, for use by later clicks, so the data must outlive the node's use
    // of it. Without data or a table row the old look stays and Click does nothing.
    m_data = data;
    if (!data || !data->m_def)
        return;
    const Liveness_awardDef& def = *data->m_def;
    const DailyManager& daily = DailyManager::instance();
    // bOpen means the reward has already been taken, not that the box can be opened.
    bOpen = daily.IsBoxTaken(def.m_id);
    if (Engine::UI::Button* button = m_button.Get())
        button->set_isEnabled(true);
    // Reaching the threshold exactly is enough: 60 liveness claims a box at 60.
    const bool reached = daily.m_livenessNow >= def.m_liveness;
    if (Engine::SceneObject* pir = m_pir.Get())
        pir->set_active(!bOpen && reached);
    const std::string number = std::to_string(def.m_liveness);
    // A reached threshold is wrapped in a colour tag: 60 becomes "[09e127]60[-]".
    UICommonMethod::SetLabel(m_number.Get(), reached ? "[09e127]" + number + "[-]" : number);
    if (Engine::UI::Sprite* get = m_get.Get())
        get->sceneObject()->set_active(bOpen);
    if (Engine::UI::Sprite* box = m_box.Get())
        box->sceneObject()->set_active(!bOpen);
    if (bOpen) {
        // Picture names count from 1 while idx counts from 0, so the first box uses "Box_1_2".
        UICommonMethod::SetSprite(m_get.Get(), Format("Box_{0}_2", idx + 1));
    } else if (const ItemDef* item = ItemDefManagerInstance::instance().GetDataByID(def.m_boxItemId)) {
        if (Engine::UI::Sprite* box = m_box.Get()) {
            UICommonMethod::SetSprite(box, item->m_bagicon);
            // Has to follow SetSprite, because the size is taken from the icon just set.
            box->MakePixelPerfect();
        }
    }
}

void UIDailyBoxNode::OnCreate() {
    // Registered once; the handler reads m_data at the time of the click, so a later Ref needs no
    // new listener.
    UICommonMethod::SetUiEventListenerClick(sceneObject(), [this](Engine::SceneObject*) { Click(); });
}

// Relies on Click having checked m_data and its table row. The Item is built from the box's item
// id just for display.
void UIDailyBoxNode::ShowTips() const {
    if (UIGoodsTips* tips =
            UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER,
                            std::make_shared<Item>(m_data->m_def->m_boxItemId), false);
}

void UIDailyBoxNode::Click() {
    if (!m_data || !m_data->m_def)
        return;
    if (bOpen) {
        ShowTips();
        return;
    }
    if (DailyManager::instance().m_livenessNow < m_data->m_def->m_liveness)
        ShowTips();
    ProtoNetWorkMessage::c2gs_get_liveness_award request;
    request.set_liveness_id(m_data->m_def->m_id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_liveness_award);
}

void TimingTaskBtn::OnStart() {
    UIEM::instance().OnEvent(UIEventEnum::ActivityTimingTaskWillOpen, true);
}

void TimingTaskBtn::OnEnable() {
    UIEM::instance().OnEvent(UIEventEnum::ActivityTimingTaskWillOpenLabel);
}
