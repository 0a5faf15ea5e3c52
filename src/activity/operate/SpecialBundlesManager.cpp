/*
 * Keeps the server's bundle list, sends purchases and applies their replies. InitList replaces and
 * sorts the list, which fixes the positions that AtPosition and BundleRewardData use. Purchase
 * stores the id and the callback, then sends; UpdateData marks that id bought, runs the callback
 * and updates the red dots.
 */
#include "activity/operate/SpecialBundlesManager.h"

#include <algorithm>

#include "activity/operate/OperateTexts.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

using RedDot::ZRedDotEnum;

const SpecialBundlesManager::Bundle* SpecialBundlesManager::AtPosition(std::int32_t position) const {
    // With three bundles, 1 to 3 are found, while 0 and 4 give null. The pointer leads into
    // m_bundlesList, so it must not be kept across InitList.
    if (position < 1 || position > static_cast<std::int32_t>(m_bundlesList.size()))
        return nullptr;
    return &m_bundlesList[static_cast<std::size_t>(position - 1)];
}

void SpecialBundlesManager::GetBundlesList() {
    const ProtoNetWorkMessage::c2gs_require_bundle_data request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_require_bundle_data);
}

void SpecialBundlesManager::InitList(const ProtoNetWorkMessage::gs2c_require_bundle_data& msg) {
    m_bundlesList.assign(msg.data().begin(), msg.data().end());
    std::stable_sort(m_bundlesList.begin(), m_bundlesList.end(),
                     [](const Bundle& a, const Bundle& b) { return a.id() < b.id(); });
    RedDot::ZRedDotMgr::instance().UpdateRedDot(
        std::vector<ZRedDotEnum>{ZRedDotEnum::SpecialBundle, ZRedDotEnum::OpenServerActivityReminder});
}

bool SpecialBundlesManager::CheckCanBuy() {
    const std::int64_t gold = GameHelpers::playerData().m_gold;
    // A bundle priced exactly at the player's gold counts. isShowDot keeps the last result and is
    // not recalculated when the gold changes.
    isShowDot = std::any_of(m_bundlesList.begin(), m_bundlesList.end(),
                            [gold](const Bundle& b) { return b.isfinish() == 0 && b.price() <= gold; });
    return isShowDot;
}

void SpecialBundlesManager::Purchase(std::int32_t id, std::function<void()> callback) {
    // Leaves before the id and the callback are stored, so a refused purchase does not disturb one
    // still waiting.
    if (GameHelpers::BagIsFull(6, true))
        return;
    mCallBack = std::move(callback);
    m_pendingId = id;
    ProtoNetWorkMessage::c2gs_purchase_bundle request;
    request.set_id(id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_purchase_bundle);
}

void SpecialBundlesManager::UpdateData(std::int32_t ret_code) {
    if (ret_code != 0)
        return;
    // The reply names no bundle: it answers the purchase that was sent, whatever is selected now.
    if (m_pendingId) {
        // The mark must come before the callback, because the page redraws from isfinish.
        for (Bundle& bundle : m_bundlesList)
            if (bundle.id() == *m_pendingId) {
                bundle.set_isfinish(1);
                break;
            }
        m_pendingId.reset();
    }
    if (mCallBack) {
        // Runs from a copy: a callback that starts another purchase assigns mCallBack, which would
        // otherwise destroy the function while it runs.
        const auto callBack = mCallBack;
        callBack();
    }
    RedDot::ZRedDotMgr::instance().UpdateRedDot(
        std::vector<ZRedDotEnum>{ZRedDotEnum::SpecialBundle, ZRedDotEnum::OpenServerActivityReminder});
}

std::string SpecialBundlesManager::GetName() {
    return GameHelpers::Language(301200002);
}

BundleRewardData::BundleRewardData(std::int32_t id) {
    // The id passed here is a position from 1, not the bundle's own id.
    const SpecialBundlesManager::Bundle* bundle = SpecialBundlesManager::instance().AtPosition(id);
    if (!bundle)
        return;
    m_data = *bundle;
    if (bundle->rewards().empty())
        return;
    for (const std::string& piece : OperateTexts::Split(bundle->rewards(), ';')) {
        const std::vector<std::string> parts = OperateTexts::Split(piece, ',');
        // From "101,5,0;102,3" only the first piece is kept, with 101 and 5; its third part must
        // be present but is not read.
        if (parts.size() == 3)
            m_props.emplace_back(OperateTexts::IntAt(parts, 0), OperateTexts::IntAt(parts, 1), false);
    }
}

// Asks for the list among the first requests on entering the game, without waiting for the page to
// open.
ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("SpecialBundlesManager.GetBundlesList",
                                             [] { SpecialBundlesManager::instance().GetBundlesList(); });
}
