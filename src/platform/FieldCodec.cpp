/*
 * Turns the text of scene fields into values and reports what could not be read. The text helpers
 * trim, split and parse numbers strictly, and the codecs for rotations, colours and method
 * references build on them. References are resolved to objects through the bind context, and
 * method references are then matched against the class registry. Codecs return false with a
 * message in `error`, while the plain number helpers only return false.
 */
#include <algorithm>
#include <cctype>

#include "platform/ClassRegistry.h"

namespace Engine {
namespace text {

std::string_view Trim(std::string_view s) {
    // The cast matters: isspace is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> out;
    // Blank text gives no items at all, not one empty item.
    if (Trim(s).empty())
        return out;
    std::size_t start = 0;
    while (true) {
        std::size_t end = s.find(separator, start);
        out.push_back(
            Trim(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    // Forgives one trailing separator: "1,2," gives two items, while "1,,2" keeps its empty middle
    // item and "1,," keeps one empty item after the 1.
    if (out.size() > 1 && out.back().empty())
        out.pop_back();
    return out;
}

bool ParseBool(std::string_view s, bool& out) {
    s = Trim(s);
    auto is = [&](std::string_view word) {
        return s.size() == word.size() && std::equal(s.begin(), s.end(), word.begin(), [](char a, char b) {
                   // Only the input is lowercased, so the word compared against must itself be
                   // lowercase.
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    if (is("true") || s == "1") {
        out = true;
        return true;
    }
    if (is("false") || s == "0") {
        out = false;
        return true;
    }
    return false;
}

template <class T>
static bool ParseWhole(std::string_view s, T& out) {
    s = Trim(s);
    // from_chars does not accept a leading plus sign, so it is dropped first.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The number must use up the whole text: "12" passes, "12px" stops at the p and fails, and a
    // value too large for the type fails through `ec`.
    return ec == std::errc() && end == s.data() + s.size();
}

bool ParseDouble(std::string_view s, double& out) {
    return ParseWhole(s, out);
}
bool ParseInt64(std::string_view s, long long& out) {
    return ParseWhole(s, out);
}
bool ParseUInt64(std::string_view s, unsigned long long& out) {
    if (!Trim(s).empty() && Trim(s).front() == '-')
        return false;
    return ParseWhole(s, out);
}

bool ParseFloats(std::string_view s, float* out, int count) {
    auto parts = Split(s, ',');
    // The count is checked before anything is written, so a wrong number of items leaves `out`
    // untouched. The colour codec relies on this.
    if (static_cast<int>(parts.size()) != count)
        return false;
    for (int i = 0; i < count; ++i) {
        double v;
        if (!ParseDouble(parts[i], v))
            return false;
        out[i] = static_cast<float>(v);
    }
    return true;
}

std::string Quoted(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    out.append(s);
    out += '"';
    return out;
}

}  // namespace text

bool FieldCodec<Quaternion>::Parse(std::string_view s, Quaternion& out, const BindContext&,
                                   std::string& error) {
    float f[4];
    // The item count picks the form: four numbers are a quaternion, scaled to unit length, and
    // three are Euler angles.
    if (text::ParseFloats(s, f, 4)) {
        out = Quaternion{f[0], f[1], f[2], f[3]}.normalized();
        return true;
    }
    if (text::ParseFloats(s, f, 3)) {
        out = Quaternion::Euler(f[0], f[1], f[2]);
        return true;
    }
    error = text::Quoted(s) + " is neither x,y,z,w nor Euler angles x,y,z";
    return false;
}

bool FieldCodec<Color>::Parse(std::string_view s, Color& out, const BindContext&, std::string& error) {
    s = text::Trim(s);
    if (auto hex = Color::FromHex(s)) {
        out = *hex;
        return true;
    }
    // Alpha starts at 1. For "1,0,0" the four-item attempt fails on the count without writing, the
    // three-item one fills r, g and b, and alpha stays 1.
    float f[4] = {0, 0, 0, 1};
    if (text::ParseFloats(s, f, 4) || text::ParseFloats(s, f, 3)) {
        out = Color{f[0], f[1], f[2], f[3]};
        return true;
    }
    error = text::Quoted(s) + " is not a colour (rrggbb, rrggbbaa or r,g,b[,a])";
    return false;
}

namespace detail {

SceneObject* ResolveReference(std::string_view path, const BindContext& ctx, std::string& error) {
    SceneObject* object = ctx.Resolve(path);
    if (!object)
        error = "no object at path \"" + std::string(path) + "\"";
    return object;
}

SceneObject* ReferencedObject(std::string_view s, const BindContext& ctx, std::string& error, bool& empty) {
    s = text::Trim(s);
    // `empty` lets the caller tell a blank reference, which is null without an error, from a path
    // that did not resolve, which is null with one.
    empty = s.empty();
    return empty ? nullptr : ResolveReference(s, ctx, error);
}

void NoSuchComponent(std::string_view s, const std::type_info& type, std::string& error) {
    error = "object \"" + std::string(text::Trim(s)) + "\" has no " + ClassRegistry::TypeName(type);
}

}  // namespace detail

bool FieldCodec<MethodRef>::Parse(std::string_view s, MethodRef& out, const BindContext& ctx,
                                  std::string& error) {
    // Cleared first, so blank text succeeds as an unset reference and a failure leaves no old
    // target behind.
    out = {};
    s = text::Trim(s);
    if (s.empty())
        return true;
    // The last colon ends the path and the last dot ends the class: "Panel/Title:Label.SetText"
    // gives path "Panel/Title", class "Label" and method "SetText". Without a colon the path is
    // empty and is still passed to the context to resolve.
    auto colon = s.rfind(':');
    std::string_view path =
        colon == std::string_view::npos ? std::string_view{} : text::Trim(s.substr(0, colon));
    std::string_view spec = colon == std::string_view::npos ? s : text::Trim(s.substr(colon + 1));
    std::string_view className;
    auto dot = spec.rfind('.');
    if (dot != std::string_view::npos) {
        className = spec.substr(0, dot);
        spec = spec.substr(dot + 1);
    }
    SceneObject* object = detail::ResolveReference(path, ctx, error);
    if (!object)
        return false;
    // The search starts at component 1, so component 0 is not considered. The first component in
    // order that has the method wins; a class name narrows the choice and also accepts derived
    // classes through IsA.
    for (std::size_t i = 1; i < object->componentCount(); ++i) {
        Component* c = object->GetComponentAt(i);
        const ClassDef* def = ClassRegistry::Find(*c);
        if (!def || (!className.empty() && !def->IsA(className)))
            continue;
        if (def->FindMethod(spec)) {
            out.target = c;
            out.method = std::string(spec);
            return true;
        }
    }
    error = "object \"" + std::string(path) + "\" has no component with a method \"" +
            (className.empty() ? "" : std::string(className) + ".") + std::string(spec) + "\"";
    return false;
}

void FieldCodec<MethodRef>::Copy(MethodRef& target, const MethodRef& source, const BindContext& ctx) {
    Component* original = source.target.Get();
    // The copy points at whatever the context maps the original component to, or at nothing if the
    // source has no live target. The cast relies on Remap answering a component for a component.
    target.target = original ? static_cast<Component*>(ctx.Remap(original)) : nullptr;
    target.method = source.method;
}

}  // namespace Engine
