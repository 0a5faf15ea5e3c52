/*
 * One atomic counter numbers the builders, so concurrent constructions get different values.
 */
#include "core/MessageBase.h"

std::uint32_t MessageBase::Builder::NextIndex() {
    static std::atomic<std::uint32_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}
