#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "core/SingleInstance.h"
#include "items/model/Item.h"

namespace ProtoNetWorkMessage {
class gs2c_equip_smriti;
}

// The side of an inheritance: the piece that gives its strengthening, and the one that takes it.
enum class EquipSmritiType : int { BeforeSmriti = 1, AfterSmriti = 2 };

// The inheritance choice: the source and target pieces, chosen and merely highlighted. They point
// at the player's own items and own nothing.
class EquipSmritiDataMgr : public SingleInstance::SingleInstance<EquipSmritiDataMgr> {
public:
    using ItemPtr = std::shared_ptr<Item>;

    ItemPtr CurBeforeSmritiItem;
    ItemPtr NextBeforeSmritiItem;
    ItemPtr CurAfterSmritiItem;
    ItemPtr NextAfterSmritiItem;

    void ClearData() {
        CurBeforeSmritiItem = nullptr;
        NextBeforeSmritiItem = nullptr;
        CurAfterSmritiItem = nullptr;
        NextAfterSmritiItem = nullptr;
    }

    // An inheritance request went out at that bound-coin price (none when the page had no price
    // row); the price is reported once the server has made the inheritance.
    void Sent(std::optional<std::int32_t> coinCost) { m_sentCosts.push_back(coinCost); }
    // Replies lost with a connection or a role never come.
    void ClearPending() { m_sentCosts.clear(); }

    // What may be chosen on a side: sources are strengthened pieces; targets are unstrengthened
    // pieces of at least the source's use level and quality. Carried ones first (only those the
    // player may wear), then worn ones; the piece already chosen on that side is left out.
    std::vector<ItemPtr> GetEquipItems(EquipSmritiType side) const;
    // Appends the worn pieces of the type that pass the same filter for that level and quality.
    void SetEquipedItem(std::vector<ItemPtr>& list, eItemType type, std::int32_t level,
                        std::int32_t quality) const;
    // A reply: on success each changed piece takes its new strengthening, whichever page is shown.
    void AcqEquipSmritiData(const ProtoNetWorkMessage::gs2c_equip_smriti& reply);

    // Passes the candidate filter for a level and quality (level below 1: any strengthened piece).
    static bool Passes(const Item& item, std::int32_t level, std::int32_t quality);

private:
    // The prices of the requests still unanswered, oldest first: the server answers in order.
    std::deque<std::optional<std::int32_t>> m_sentCosts;
};
