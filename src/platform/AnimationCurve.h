#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ClassRegistry.h"

namespace Engine {

// A value over time given by keyframes: cubic Hermite pieces between neighbouring keys, each key
// with the slope the curve arrives with and leaves with. Before the first key and after the last
// the curve holds the end value.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Key> keys);
    // Straight pieces through (time, value) points.
    static AnimationCurve Linear(std::vector<std::pair<float, float>> points);

    // 0 without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& keys() const noexcept { return m_keys; }
    int length() const noexcept { return static_cast<int>(m_keys.size()); }

    // Layout text: keys separated by ';', each "time,value" or "time,value,in,out". A key without
    // slopes takes those of the straight lines to its neighbours.
    static bool Parse(std::string_view text, AnimationCurve& out, std::string& error);

private:
    std::vector<Key> m_keys;
};

template <>
struct FieldCodec<AnimationCurve> : ScalarCodec<AnimationCurve> {
    static std::string TypeName() { return "curve"; }
    static bool Parse(std::string_view s, AnimationCurve& out, const BindContext&, std::string& error) {
        return AnimationCurve::Parse(s, out, error);
    }
};

}  // namespace Engine
