#pragma once

// Layout fields of the toolkit's enumerations read either their number or their name
// ("pivot=\"TopLeft\"" as well as "pivot=\"0\""), so that layouts stay readable.

#include <span>
#include <string>
#include <string_view>

#include "platform/ClassRegistry.h"

namespace Engine::UI::detail {

// The value of `text` among `names` (entry i names value i), or a number.
bool ParseEnumText(std::string_view text, std::span<const std::string_view> names, int& out,
                   std::string& error);

template <class E>
struct NamedEnumCodec {
    static constexpr bool kIsList = false;
    static std::string TypeName() { return "enumeration"; }
    static bool Parse(std::string_view s, E& out, const BindContext&, std::string& error) {
        int v = 0;
        if (!ParseEnumText(s, EnumNames(E{}), v, error))
            return false;
        out = static_cast<E>(v);
        return true;
    }
    static void Copy(E& target, const E& source, const BindContext&) { target = source; }
};

}  // namespace Engine::UI::detail

// Declares that enumeration E (whose EnumNames(E) overload lists its names) is read by name.
#define ORRIN_UI_NAMED_ENUM(E) \
    template <>                \
    struct Engine::FieldCodec<E> : Engine::UI::detail::NamedEnumCodec<E> {}
