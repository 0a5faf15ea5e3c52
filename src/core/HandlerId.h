#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <typeinfo>

namespace OrrinCommon {

// Who a callback is: the object it is bound to and the function. Two callbacks are the same when
// both match. A lambda has no function identity of its own, so it is told apart by a tag pointer
// that its owner chooses.
struct HandlerId {
    const void* target = nullptr;
    std::array<unsigned char, 32> function{};
    std::size_t functionSize = 0;
    const std::type_info* functionType = nullptr;

    bool operator==(const HandlerId& o) const {
        return target == o.target && functionSize == o.functionSize &&
               (functionType == o.functionType ||
                (functionType && o.functionType && *functionType == *o.functionType)) &&
               std::memcmp(function.data(), o.function.data(), functionSize) == 0;
    }

    // A member-function pointer, a function pointer or a tag pointer.
    template <class F>
    static HandlerId Of(const void* target, const F& function) {
        static_assert(sizeof(F) <= 32 && std::is_trivially_copyable_v<F>);
        HandlerId id;
        id.target = target;
        std::memcpy(id.function.data(), &function, sizeof(F));
        id.functionSize = sizeof(F);
        id.functionType = &typeid(F);
        return id;
    }
};

}  // namespace OrrinCommon
