/*
 * Turns the text of a layout field into a typed value and copies field values from an object to
 * its copy, with the codec picked at compile time from the field's type. A usable codec offers the
 * same four names: kIsList, TypeName, Parse and Copy. Parse answers false and puts the reason in
 * `error` when the text does not fit. Plain values share one Copy that assigns, while references
 * and lists bring their own so that pointers end up inside the copied objects. Lists and
 * enumerations hand the real work to the codec of their element or underlying type.
 */
#pragma once

// How each kind of layout-bound field is read from its layout text and copied to a copy of its
// object. Included by ClassRegistry.h; a new field type adds a FieldCodec specialisation.

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Color.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/Vector.h"

namespace Engine {

struct BindContext;
struct MethodRef;

namespace text {
std::string_view Trim(std::string_view s);
// Splits at `separator`; items trimmed; a trailing empty item is dropped; "" gives no items.
std::vector<std::string_view> Split(std::string_view s, char separator);
bool ParseBool(std::string_view s, bool& out);
bool ParseDouble(std::string_view s, double& out);
bool ParseInt64(std::string_view s, long long& out);
bool ParseUInt64(std::string_view s, unsigned long long& out);
// Exactly `count` comma-separated numbers.
bool ParseFloats(std::string_view s, float* out, int count);
// The text in double quotes, for messages.
std::string Quoted(std::string_view s);
}  // namespace text

// Chosen only when no specialisation fits. The assertion depends on T, so it fires when a codec
// for an unsupported type is instantiated, not when the header is read. `Enable` is there for the
// specialisations that cover a whole family of types through enable_if.
template <class T, class Enable = void>
struct FieldCodec {
    static_assert(sizeof(T) == 0, "this field type cannot be bound from a layout");
};

// Base for values that mean the same in the copy as in the original, so Copy is plain assignment
// and the context goes unused. A type that points at scene objects must not use it: its copy would
// still point into the original.
template <class T>
struct ScalarCodec {
    static constexpr bool kIsList = false;
    static void Copy(T& target, const T& source, const BindContext&) { target = source; }
};

template <>
struct FieldCodec<bool> : ScalarCodec<bool> {
    static std::string TypeName() { return "bool"; }
    static bool Parse(std::string_view s, bool& out, const BindContext&, std::string& error) {
        if (text::ParseBool(s, out))
            return true;
        error = text::Quoted(s) + " is not true or false";
        return false;
    }
};

// Character types are integral too, so a char field is read as a number, not as a letter.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : ScalarCodec<T> {
    static std::string TypeName() { return "integer"; }
    static bool Parse(std::string_view s, T& out, const BindContext&, std::string& error) {
        if constexpr (std::is_signed_v<T>) {
            long long v;
            // Reads at full width first and narrows only after the range check, so a value never
            // wraps: for an 8-bit signed field "127" is taken and "128" is refused. On failure
            // `out` keeps its old value.
            if (text::ParseInt64(s, v) && v >= static_cast<long long>(std::numeric_limits<T>::min()) &&
                v <= static_cast<long long>(std::numeric_limits<T>::max())) {
                out = static_cast<T>(v);
                return true;
            }
        } else {
            unsigned long long v;
            // The lower bound needs no test here, as an unsigned value cannot be below zero. An
            // 8-bit field takes up to "255" and refuses "256".
            if (text::ParseUInt64(s, v) &&
                v <= static_cast<unsigned long long>(std::numeric_limits<T>::max())) {
                out = static_cast<T>(v);
                return true;
            }
        }
        error = text::Quoted(s) + " is not an integer in range";
        return false;
    }
};

// Enumerations are written as their numbers.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> : ScalarCodec<T> {
    static std::string TypeName() { return "enumeration"; }
    static bool Parse(std::string_view s, T& out, const BindContext& ctx, std::string& error) {
        // Parses into a local of the underlying type, so the range check is that type's and not
        // the enumerators': with three enumerators 0 to 2 over an int, "7" is still accepted. The
        // error text is the one of the underlying codec.
        std::underlying_type_t<T> v{};
        if (!FieldCodec<std::underlying_type_t<T>>::Parse(s, v, ctx, error))
            return false;
        out = static_cast<T>(v);
        return true;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> : ScalarCodec<T> {
    static std::string TypeName() { return "number"; }
    static bool Parse(std::string_view s, T& out, const BindContext&, std::string& error) {
        double v;
        if (text::ParseDouble(s, v)) {
            out = static_cast<T>(v);
            return true;
        }
        error = text::Quoted(s) + " is not a number";
        return false;
    }
};

template <>
struct FieldCodec<std::string> : ScalarCodec<std::string> {
    static std::string TypeName() { return "text"; }
    // Takes the text as it stands, spaces included, and cannot fail; empty text gives an empty
    // string. Items of an attribute list arrive already trimmed by Split.
    static bool Parse(std::string_view s, std::string& out, const BindContext&, std::string&) {
        out.assign(s);
        return true;
    }
};

// Shared by types built from exactly N floats. The array is uninitialised until ParseFloats
// succeeds, so Make runs only then, and a failed parse leaves `out` alone.
template <class V, int N>
struct FloatsCodec : ScalarCodec<V> {
    static bool Parse(std::string_view s, V& out, const BindContext&, std::string& error) {
        float f[N];
        if (text::ParseFloats(s, f, N)) {
            out = Make(f);
            return true;
        }
        error = text::Quoted(s) + " is not " + std::to_string(N) + " comma-separated numbers";
        return false;
    }
    // Only the branch for this N is compiled, so V needs to be constructible from N floats and no
    // other count. A new N needs a branch of its own.
    static V Make(const float* f) {
        if constexpr (N == 2)
            return V{f[0], f[1]};
        if constexpr (N == 3)
            return V{f[0], f[1], f[2]};
        if constexpr (N == 4)
            return V{f[0], f[1], f[2], f[3]};
    }
};

template <>
struct FieldCodec<Vector2> : FloatsCodec<Vector2, 2> {
    static std::string TypeName() { return "vector2"; }
};
template <>
struct FieldCodec<Vector3> : FloatsCodec<Vector3, 3> {
    static std::string TypeName() { return "vector3"; }
};
template <>
struct FieldCodec<Vector4> : FloatsCodec<Vector4, 4> {
    static std::string TypeName() { return "vector4"; }
};

// "x,y,z,w", or "x,y,z" as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> : ScalarCodec<Quaternion> {
    static std::string TypeName() { return "rotation"; }
    static bool Parse(std::string_view s, Quaternion& out, const BindContext&, std::string& error);
};

// "rrggbb", "rrggbbaa" (a leading '#' allowed), or "r,g,b" / "r,g,b,a" with channels in [0, 1].
template <>
struct FieldCodec<Color> : ScalarCodec<Color> {
    static std::string TypeName() { return "colour"; }
    static bool Parse(std::string_view s, Color& out, const BindContext&, std::string& error);
};

namespace detail {
// Resolves a reference path; on failure says why in `error` and answers null.
SceneObject* ResolveReference(std::string_view path, const BindContext& ctx, std::string& error);
// The object a reference's text names (trimmed); null for empty text (`empty` set) or, with the
// reason in `error`, for a path that names nothing.
SceneObject* ReferencedObject(std::string_view s, const BindContext& ctx, std::string& error, bool& empty);
// Takes the type as run-time information, so the message is built in one ordinary function instead
// of in each instance of the Ref codec.
void NoSuchComponent(std::string_view s, const std::type_info& type, std::string& error);
}  // namespace detail

// A path relative to the layout's root; empty text leaves the reference null.
template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr bool kIsList = false;
    static std::string TypeName() { return "reference"; }
    static bool Parse(std::string_view s, Ref<T>& out, const BindContext& ctx, std::string& error) {
        // Cleared before anything can fail, so a bad path leaves a null reference rather than the
        // previous target. The scalar codecs differ: they keep the old value.
        out.Reset();
        bool empty = false;
        SceneObject* object = detail::ReferencedObject(s, ctx, error, empty);
        // Null has two meanings here: empty text is a valid null reference and succeeds, while a
        // path that names nothing fails with `error` already filled in.
        if (!object)
            return empty;
        // A path names an object, so the reference takes the object itself, its transform, or its
        // component of type T. Only the last can be absent, and then the parse fails with the
        // reference still null.
        if constexpr (std::is_same_v<T, SceneObject>) {
            out = object;
        } else if constexpr (std::is_same_v<T, Transform>) {
            out = object->transform();
        } else {
            T* c = object->GetComponent<T>();
            if (!c) {
                detail::NoSuchComponent(s, typeid(T), error);
                return false;
            }
            out = c;
        }
        return true;
    }
    // Points the copy's reference at what Remap answers for the original target; null stays null
    // without asking. The static cast checks nothing, so whatever Remap answers must really be a
    // T.
    static void Copy(Ref<T>& target, const Ref<T>& source, const BindContext& ctx) {
        T* original = source.Get();
        target = original ? static_cast<T*>(ctx.Remap(original)) : nullptr;
    }
};

template <>
struct FieldCodec<MethodRef> {
    static constexpr bool kIsList = false;
    static std::string TypeName() { return "method"; }
    static bool Parse(std::string_view s, MethodRef& out, const BindContext& ctx, std::string& error);
    static void Copy(MethodRef& target, const MethodRef& source, const BindContext& ctx);
};

// Items separated by ';' in an attribute, or one <Item> element each.
template <class T>
struct FieldCodec<std::vector<T>> {
    static constexpr bool kIsList = true;
    static std::string TypeName() { return "list of " + FieldCodec<T>::TypeName(); }
    // The items become owned strings because ParseItems, the common path for both spellings of a
    // list, takes those. "a; b;" gives the two items "a" and "b", and empty text gives an empty
    // list.
    static bool Parse(std::string_view s, std::vector<T>& out, const BindContext& ctx, std::string& error) {
        std::vector<std::string> items;
        for (auto item : text::Split(s, ';'))
            items.emplace_back(item);
        return ParseItems(items, out, ctx, error);
    }
    // Replaces the whole list and parses every item even after a failure. A failed item still
    // takes its place, so later items keep their index, and only the first failure is reported.
    // For integers, "1", "x", "3" give {1, 0, 3}, an error starting with "item 1: ", and false.
    static bool ParseItems(const std::vector<std::string>& items, std::vector<T>& out, const BindContext& ctx,
                           std::string& error) {
        out.clear();
        out.reserve(items.size());
        bool ok = true;
        for (std::size_t i = 0; i < items.size(); ++i) {
            T value{};
            // Kept apart from `error`, so a later failure cannot overwrite the first one's
            // message.
            std::string itemError;
            if (!FieldCodec<T>::Parse(items[i], value, ctx, itemError)) {
                if (ok)
                    error = "item " + std::to_string(i) + ": " + itemError;
                ok = false;
            }
            out.push_back(std::move(value));
        }
        return ok;
    }
    // Makes the sizes equal, then copies through the element's codec, so a list of references is
    // remapped item by item. Assigning the vector whole would leave them pointing at the
    // original's objects.
    static void Copy(std::vector<T>& target, const std::vector<T>& source, const BindContext& ctx) {
        target.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i)
            FieldCodec<T>::Copy(target[i], source[i], ctx);
    }
};

}  // namespace Engine
