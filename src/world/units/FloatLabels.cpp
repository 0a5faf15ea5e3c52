#include "world/units/FloatLabels.h"

#include <algorithm>
#include <cmath>

#include "platform/Loop.h"
#include "platform/SceneObject.h"
#include "platform/SelfBuiltClasses.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"

const Engine::ClassInfo<FloatLabels> FloatLabels::s_class =
    Engine::ClassInfo<FloatLabels>("FloatLabels").Field("font", &FloatLabels::font);
ORRIN_BUILDS_ITSELF("FloatLabels");

namespace {

// The frames' clock, unscaled: a paused or slowed game still shows its texts for their time, and
// a run whose frames come back to back (a road test) shows them for as many frames as a player does.
float Now() {
    return Engine::Time::unscaledTime();
}

std::string NumberText(double v) {
    const long long rounded = std::llround(v);
    return (rounded > 0 ? "+" : "") + std::to_string(rounded);
}

// The room a text takes up its line, at its current scale, in the component's units.
float LineOf(Engine::UI::Label& label) {
    return std::nearbyint(label.transform()->localScale().y * static_cast<float>(label.fontSize()) * 1.2f);
}

}  // namespace

float FloatLabels::Curve::Evaluate(float t) const {
    if (keys.empty())
        return 0;
    if (t <= keys.front().first)
        return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto& [t1, v1] = keys[i];
        if (t <= t1) {
            const auto& [t0, v0] = keys[i - 1];
            return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
        }
    }
    return keys.back().second;
}

void FloatLabels::OnStart() {
    offsetEnd = offsetCurve.EndTime();
    alphaEnd = alphaCurve.EndTime();
    scalesEnd = scaleCurve.EndTime();
}

void FloatLabels::Init(int deep) {
    labDeep = deep;
    sceneObject()->set_active(true);
}

float FloatLabels::RandomIn(int low, int high) {
    // The bounds count hundredths of a unit: a text starts within a head's width of it, not
    // screens away.
    return static_cast<float>(std::uniform_int_distribution<int>(low, high - 1)(m_random)) / 100;
}

bool FloatLabels::MergeNumber(double value, ShowHUDType type) {
    const float now = Now();
    for (auto it = mList.rbegin(); it != mList.rend(); ++it) {
        Entry& e = *it;
        if (e.time + 1 < now)
            continue;
        e.showType = type;
        e.offsetX = 0;
        Engine::UI::Label* label = e.label.Get();
        if (label)
            label->transform()->set_localPosition({});
        if ((e.val < 0 && value < 0) || (e.val > 0 && value > 0)) {
            e.val += static_cast<float>(value);
            if (label)
                label->set_text(NumberText(e.val));
            return true;
        }
    }
    return false;
}

FloatLabels::Entry& FloatLabels::Create(float now) {
    if (!mUnused.empty()) {
        Entry e = std::move(mUnused.back());
        mUnused.pop_back();
        e.time = now;
        e.offset = 0;
        if (Engine::UI::Label* label = e.label.Get()) {
            label->set_depth(labDeep);
            label->sceneObject()->set_active(true);
        }
        mList.push_back(std::move(e));
        return mList.back();
    }
    Entry e;
    e.time = now;
    Engine::SceneObject* obj = Engine::SceneObject::Create(std::to_string(counter));
    // On the component's layer, so that the head's camera draws it: on the default layer the
    // world camera drew it at the map's origin, slanted by its tilt.
    obj->set_layer(sceneObject()->layer());
    obj->transform()->SetParent(transform(), false);
    Engine::UI::Label* label = obj->AddComponent<Engine::UI::Label>();
    // Centred on its place and as wide as its text, whatever it reads.
    label->set_overflow(Engine::UI::Label::Overflow::ResizeFreely);
    label->set_alignment(Engine::UI::Label::Alignment::Center);
    label->set_fontSize(kFontSize);
    e.label = label;
    mList.push_back(std::move(e));
    ++counter;
    return mList.back();
}

void FloatLabels::Place(Entry& e, const Value& obj, float stay, ShowHUDType type) {
    e.stay = stay;
    e.val = std::holds_alternative<double>(obj) ? static_cast<float>(std::get<double>(obj)) : 0;
    e.showType = type;
    switch (type) {
        case ShowHUDType::TOPLEFT:
            e.offsetXRandom = RandomIn(-1500, 0), e.offsetYRandom = RandomIn(0, 500);
            break;
        case ShowHUDType::TOPRIGHT:
            e.offsetXRandom = RandomIn(-2000, 1000), e.offsetYRandom = RandomIn(0, 3000);
            break;
        case ShowHUDType::BOTTOMLEFT:
            e.offsetXRandom = RandomIn(-3000, -1500), e.offsetYRandom = RandomIn(-5000, -3000);
            break;
        case ShowHUDType::BOTTOMRIGHT:
            e.offsetXRandom = RandomIn(0, 5000), e.offsetYRandom = RandomIn(-5000, 0);
            break;
        case ShowHUDType::TOP:
            e.offsetYRandom = RandomIn(0, 1500);
            break;
        case ShowHUDType::BOTTOM:
            e.offsetYRandom = RandomIn(-3000, 0);
            break;
        case ShowHUDType::RIGHT:
            e.offsetXRandom = RandomIn(0, 3000);
            break;
        case ShowHUDType::LEFT:
            e.offsetXRandom = RandomIn(-3000, 0);
            break;
        default:
            break;
    }
    e.offsetX = 0;
    if (Engine::UI::Label* label = e.label.Get()) {
        label->transform()->set_localPosition({});
        label->set_text(std::holds_alternative<double>(obj) ? NumberText(std::get<double>(obj))
                                                            : std::get<std::string>(obj));
        label->set_depth(labDeep);
        if (type == ShowHUDType::TALK)
            label->set_fontSize(FONTSIZE);
    }
    std::stable_sort(mList.begin(), mList.end(),
                     [](const Entry& a, const Entry& b) { return a.time + a.stay < b.time + b.stay; });
}

void FloatLabels::Add(const Value& obj, const std::string& fontName, float stayDuration, ShowHUDType type) {
    // Floating numbers only show; in a run nobody sees they are not made.
    if (!enabled() || Engine::Loop::unseen())
        return;
    if (const double* v = std::get_if<double>(&obj)) {
        if (*v == 0 || MergeNumber(*v, type))
            return;
    }
    Entry& e = Create(Now());
    (void)fontName;  // the fixed-advance text has one face; the name is kept for the layouts
    Place(e, obj, stayDuration, type);
}

void FloatLabels::Add(const Value& obj, Engine::Color color, float stayDuration, ShowHUDType type) {
    // Floating numbers only show; in a run nobody sees they are not made.
    if (!enabled() || Engine::Loop::unseen())
        return;
    if (const double* v = std::get_if<double>(&obj)) {
        if (*v == 0 || MergeNumber(*v, type))
            return;
    }
    Entry& e = Create(Now());
    if (Engine::UI::Label* label = e.label.Get())
        label->set_color(color);
    Place(e, obj, stayDuration, type);
}

void FloatLabels::OnUpdate() {
    const float now = Now();
    const float end = std::max({offsetEnd, alphaEnd, scalesEnd});
    for (std::size_t i = mList.size(); i-- > 0;) {
        Entry& e = mList[i];
        const float t = now - (e.time + e.stay);
        e.offset = offsetCurve.Evaluate(t);
        e.offsetX = offsetXCurve.Evaluate(t);
        Engine::UI::Label* label = e.label.Get();
        if (label) {
            label->set_alpha(alphaCurve.Evaluate(t));
            // Full scale (20) shows the text at its font's size.
            const float s = std::max(0.001f, kFullScale * scaleCurve.Evaluate(now - e.time)) / kFullScale;
            label->transform()->set_localScale({s, s, s});
        }
        if (t <= end) {
            if (label)
                label->set_enabled(true);
            continue;
        }
        if (label)
            label->sceneObject()->set_active(false);
        mUnused.push_back(std::move(e));
        mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    float r = 0;
    for (std::size_t i = mList.size(); i-- > 0;) {
        Entry& e = mList[i];
        r = std::max(r, e.offset);
        Engine::UI::Label* label = e.label.Get();
        if (!label)
            continue;
        float x = 0, y = 0;
        switch (e.showType) {
            case ShowHUDType::CENTER:
            case ShowHUDType::TALK:
                y = r - 50;
                r += std::nearbyint(label->transform()->localScale().y *
                                    static_cast<float>(label->fontSize()) * 0.875f);
                break;
            case ShowHUDType::TOPLEFT:
                x = e.offsetXRandom - e.offsetX, y = r + e.offsetYRandom;
                break;
            case ShowHUDType::TOPRIGHT:
                x = e.offsetX + e.offsetXRandom, y = r + e.offsetYRandom;
                break;
            case ShowHUDType::BOTTOMLEFT:
                x = e.offsetXRandom - e.offsetX, y = e.offsetYRandom - r;
                break;
            case ShowHUDType::BOTTOMRIGHT:
                x = e.offsetX + e.offsetXRandom, y = e.offsetYRandom - r;
                break;
            case ShowHUDType::TOP:
                y = r + e.offsetYRandom;
                break;
            case ShowHUDType::BOTTOM:
                y = e.offsetYRandom - r;
                break;
            case ShowHUDType::RIGHT:
                x = e.offsetX + e.offsetXRandom;
                break;
            case ShowHUDType::LEFT:
                x = e.offsetXRandom - e.offsetX;
                break;
        }
        // Texts that rise or sink come one after another (blows, experience, healing): a newer
        // one pushes the older ones a line further its way, as centred texts stack, so that none is
        // drawn over another.
        if (e.showType == ShowHUDType::TOP || e.showType == ShowHUDType::TOPLEFT ||
            e.showType == ShowHUDType::TOPRIGHT)
            r = std::max(r, y + LineOf(*label));
        else if (e.showType == ShowHUDType::BOTTOM || e.showType == ShowHUDType::BOTTOMLEFT ||
                 e.showType == ShowHUDType::BOTTOMRIGHT)
            r = std::max(r, LineOf(*label) - y);
        label->transform()->set_localPosition({x, y, 0});
    }
}

void FloatLabels::ClearAll() {
    for (std::size_t i = mList.size(); i-- > 0;) {
        if (Engine::UI::Label* label = mList[i].label.Get())
            label->set_enabled(false);
        else
            mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
