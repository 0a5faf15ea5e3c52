/*
 * Builds keyframe curves from keys, points or layout text and evaluates them. Evaluate relies on
 * the keys being sorted by time, so the constructor sorts them, and Linear and Parse work out
 * slopes only once the order is known.
 */
#include "platform/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {

namespace {

// Keys at the same time give slope 0 instead of a division by zero.
float Slope(const AnimationCurve::Key& a, const AnimationCurve::Key& b) {
    const float dt = b.time - a.time;
    return dt > 0 ? (b.value - a.value) / dt : 0.0f;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    // The stable sort keeps keys of equal time in the order given, which decides the value on each
    // side of a jump.
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(std::vector<std::pair<float, float>> points) {
    std::vector<Key> keys;
    for (const auto& [t, v] : points)
        keys.push_back({t, v, 0, 0});
    AnimationCurve curve(std::move(keys));
    auto& k = curve.m_keys;
    // Slopes need the neighbours in time, so this runs after the constructor has sorted. The outer
    // slopes of the two end keys stay 0; Evaluate never reads them, as it holds the end values
    // there.
    for (std::size_t i = 0; i < k.size(); ++i) {
        if (i > 0)
            k[i].inTangent = Slope(k[i - 1], k[i]);
        if (i + 1 < k.size())
            k[i].outTangent = Slope(k[i], k[i + 1]);
    }
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty())
        return 0;
    if (!(time > m_keys.front().time))  // also NaN
        return m_keys.front().value;
    if (time >= m_keys.back().time)
        return m_keys.back().value;
    // The two returns above leave a time inside the range, so next is neither the first key nor
    // the end. With keys at 0, 1, 1 and 2, time 1 falls in the piece that starts at the second key
    // of time 1.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                       [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float dt = b.time - a.time;
    if (!(dt > 0))
        return b.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Slopes are per unit of time, so they are scaled by dt. For keys (0,0) and (2,4) with slopes
    // 2, time 1 gives s = 0.5 and 0 + 0.5 + 2 - 0.5 = 2.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

bool AnimationCurve::Parse(std::string_view text, AnimationCurve& out, std::string& error) {
    std::vector<Key> keys;
    // Remembers which keys brought their own slopes, since an explicit 0 looks the same as none.
    std::vector<bool> sloped;
    for (std::string_view entry : text::Split(text, ';')) {
        float f[4] = {0, 0, 0, 0};
        if (text::ParseFloats(entry, f, 4)) {
            keys.push_back({f[0], f[1], f[2], f[3]});
            sloped.push_back(true);
        } else if (text::ParseFloats(entry, f, 2)) {
            keys.push_back({f[0], f[1], 0, 0});
            sloped.push_back(false);
        } else {
            error = text::Quoted(entry) + " is not a key \"time,value\" or \"time,value,in,out\"";
            return false;
        }
        if (!std::isfinite(f[0]) || !std::isfinite(f[1])) {
            error = text::Quoted(entry) + " is not a finite key";
            return false;
        }
    }
    // Sorting indices keeps each key together with its flag.
    std::vector<std::size_t> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a].time < keys[b].time; });
    std::vector<Key> sorted;
    std::vector<bool> hasSlopes;
    for (std::size_t i : order) {
        sorted.push_back(keys[i]);
        hasSlopes.push_back(sloped[i]);
    }
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (hasSlopes[i])
            continue;
        // In "0,0;1,2;3,2" the middle key arrives with slope 2 and leaves with slope 0.
        sorted[i].inTangent = i > 0 ? Slope(sorted[i - 1], sorted[i]) : 0.0f;
        sorted[i].outTangent = i + 1 < sorted.size() ? Slope(sorted[i], sorted[i + 1]) : 0.0f;
    }
    // Written only after every entry was read, so a failed Parse leaves out as it was.
    out = AnimationCurve(std::move(sorted));
    return true;
}

}  // namespace Engine
