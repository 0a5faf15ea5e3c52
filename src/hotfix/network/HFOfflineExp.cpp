/*
 * Keeps one pending offer, filled by one server message and emptied by another. Both handlers
 * decode on the calling thread, then queue an action that changes the offer, so the static behind
 * Current() needs no lock.
 */
#include "hotfix/network/HFOfflineExp.h"

#include <memory>
#include <string>

#include "core/ActionList.h"
#include "core/DebugHelper.h"
#include "hotfix/network/DecodeBody.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/records.pb.h"

namespace HotFix {
namespace {

using Network::DecodeBody;

std::optional<HFOfflineExp::Offer>& Current() {
    static std::optional<HFOfflineExp::Offer> offer;
    return offer;
}

}  // namespace

void HFOfflineExp::OnOfflineExp(const Engine::Module::Bytes& body) {
    auto message = DecodeBody<ProtoNetWorkMessage::gs2c_offline_exp>(kOfflineExpId, body);
    if (!message)
        return;
    // Capturing the shared message keeps the decoded data alive until the action runs; body must
    // not be captured, as its buffer is reused.
    ActionList::instance().Add([message] {
        Offer offer;
        offer.offlineTime = message->offline_time();
        offer.offlineExp = message->offline_exp();
        offer.items.reserve(static_cast<std::size_t>(message->items_size()));
        for (const auto& item : message->items())
            offer.items.push_back({item.item_data_id(), item.num(), item.binded() != 0});
        if (DebugHelper::m_debug)
            DebugHelper::Log(DebugTypeEnum::MsgLog,
                             "HotFix: offline experience offered: " + std::to_string(offer.offlineTime) +
                                 " s, " + std::to_string(offer.offlineExp) + " exp, " +
                                 std::to_string(offer.items.size()) + " items");
        // Moved in last, since the log above still reads the item count. An earlier offer is
        // replaced, not merged.
        Current() = std::move(offer);
    });
}

// The decoded fields go unused: decoding only checks the frame, and a bad one leaves the offer
// standing.
void HFOfflineExp::OnGetOfflineExp(const Engine::Module::Bytes& body) {
    if (!DecodeBody<ProtoNetWorkMessage::gs2c_get_offline_exp>(kGetOfflineExpId, body))
        return;
    ActionList::instance().Add([] {
        if (DebugHelper::m_debug)
            DebugHelper::Log(DebugTypeEnum::MsgLog, "HotFix: offline experience taken");
        Clear();
    });
}

// Returns the stored optional itself, so a held reference reads empty after Clear.
const std::optional<HFOfflineExp::Offer>& HFOfflineExp::CurrentOffer() {
    return Current();
}

void HFOfflineExp::Clear() {
    Current().reset();
}

}  // namespace HotFix
