/*
 * Keeps one list of callbacks for each pair of variant type and index, and runs the matching lists
 * for every entry of a server message. Register fills the lists and Dispatch reads them; both
 * reach the shared tables through TableOf, which gives null for an unknown variant type.
 */
#include "activity/hub/VariantFanOut.h"

#include <array>
#include <vector>

#include "core/DebugHelper.h"
#include "helpers/Format.h"
#include "protocol/block_20xxx.pb.h"

namespace {

constexpr int kIndexes = 256;

struct Tables {
    std::array<std::vector<VariantFanOut::Apply>, kIndexes> player;
    std::array<std::vector<VariantFanOut::Apply>, kIndexes> world;
};

// The tables are built on first use, because the registration macros call Register while static
// objects of other files are still being initialised, in an order the language leaves open.
Tables& All() {
    static Tables tables;
    return tables;
}

std::array<std::vector<VariantFanOut::Apply>, kIndexes>* TableOf(int variantType) {
    if (variantType == VariantFanOut::kPlayer)
        return &All().player;
    if (variantType == VariantFanOut::kWorld)
        return &All().world;
    return nullptr;
}

}  // namespace

bool VariantFanOut::Register(int variantType, int index, const char* owner, Apply apply) {
    auto* table = TableOf(variantType);
    if (!table || index < 0 || index >= kIndexes || !apply) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog,
                              Format("variant {0}/{1} of {2} is not registered: out of range", variantType,
                                     index, owner ? owner : ""));
        return false;
    }
    (*table)[static_cast<std::size_t>(index)].push_back(std::move(apply));
    return true;
}

bool VariantFanOut::IsRegistered(int variantType, int index) {
    const auto* table = TableOf(variantType);
    return table && index >= 0 && index < kIndexes && !(*table)[static_cast<std::size_t>(index)].empty();
}

void VariantFanOut::Dispatch(const ProtoNetWorkMessage::gs2c_variant_data_set& msg) {
    const auto* table = TableOf(msg.variant_type());
    if (!table)
        return;
    for (const auto& entry : msg.variant_list()) {
        const std::int32_t index = entry.index();
        // Tested before the cast below: -1 turned into size_t would become a huge subscript. One
        // bad index skips its own entry and the rest are still handed out.
        if (index < 0 || index >= kIndexes)
            continue;
        for (const Apply& apply : (*table)[static_cast<std::size_t>(index)])
            apply(entry.value());
    }
}
