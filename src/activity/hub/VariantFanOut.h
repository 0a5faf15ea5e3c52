#pragma once

#include <cstdint>
#include <functional>

namespace ProtoNetWorkMessage {
class gs2c_variant_data_set;
}

// Hands each value of the server's variant pushes to the feature that owns its index. Every owner
// registers its indexes once, beside its own code (ORRIN_PLAYER_VARIANT / ORRIN_WORLD_VARIANT);
// an index nobody registered is ignored.
class VariantFanOut {
public:
    using Apply = std::function<void(std::int32_t value)>;
    static constexpr int kPlayer = 1;
    static constexpr int kWorld = 2;

    // An index may have several owners, called in registration order. False (and an error line)
    // for an index out of 0 to 255.
    static bool Register(int variantType, int index, const char* owner, Apply apply);
    // Entries in order, each applied completely before the next.
    static void Dispatch(const ProtoNetWorkMessage::gs2c_variant_data_set& msg);
    static bool IsRegistered(int variantType, int index);
};

#define ORRIN_VARIANT_CONCAT2(a, b) a##b
#define ORRIN_VARIANT_CONCAT(a, b) ORRIN_VARIANT_CONCAT2(a, b)
// At namespace scope in a .cpp: ORRIN_PLAYER_VARIANT(22, [](std::int32_t v) { ... });
#define ORRIN_PLAYER_VARIANT(index, ...)                                                                \
    [[maybe_unused]] static const bool ORRIN_VARIANT_CONCAT(orrin_variant_registration_, __COUNTER__) = \
        ::VariantFanOut::Register(::VariantFanOut::kPlayer, (index), __FILE__, __VA_ARGS__)
#define ORRIN_WORLD_VARIANT(index, ...)                                                                 \
    [[maybe_unused]] static const bool ORRIN_VARIANT_CONCAT(orrin_variant_registration_, __COUNTER__) = \
        ::VariantFanOut::Register(::VariantFanOut::kWorld, (index), __FILE__, __VA_ARGS__)
