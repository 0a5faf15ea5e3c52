#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Color.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Label;
}

// Where a floating text flies.
enum class ShowHUDType : int {
    CENTER = 0,
    TOPLEFT = 1,
    TOPRIGHT = 2,
    BOTTOMLEFT = 3,
    BOTTOMRIGHT = 4,
    TALK = 5,
    TOP = 6,
    BOTTOM = 7,
    RIGHT = 8,
    LEFT = 9,
};

// The short-lived texts over a unit (damage numbers, status texts): each rises, drifts, scales in
// and fades by its curves, numbers added within a second merge, labels are recycled.
class FloatLabels : public Engine::Behaviour {
public:
    // Keys joined by straight lines, held flat before the first and after the last.
    struct Curve {
        std::vector<std::pair<float, float>> keys;
        float Evaluate(float t) const;
        float EndTime() const { return keys.empty() ? 0 : keys.back().first; }
    };
    struct Entry {
        float time = 0;
        float stay = 0;
        float offset = 0;
        float val = 0;
        Engine::Ref<Engine::UI::Label> label;
        ShowHUDType showType = ShowHUDType::CENTER;
        float offsetX = 0;
        float offsetXRandom = 0;
        float offsetYRandom = 0;
    };
    // A number (merged with recent ones of the same sign; 0 shows nothing) or a text.
    using Value = std::variant<double, std::string>;

    void Init(int labDeep);
    // `font` names the bitmap font of the text.
    void Add(const Value& obj, const std::string& font, float stayDuration, ShowHUDType type);
    void Add(const Value& obj, Engine::Color color, float stayDuration, ShowHUDType type);
    void ClearAll();
    bool isVisible() const { return !mList.empty(); }

    static constexpr int FONTSIZE = 30;
    // The font size of other texts, and the scale at which a text shows at its font's size.
    static constexpr int kFontSize = 20;
    static constexpr float kFullScale = 20;
    float offsetEnd = 0, alphaEnd = 0, scalesEnd = 0;
    int labDeep = 0;
    std::string font;
    Curve offsetCurve{{{0, 0}, {3, 40}}};
    Curve alphaCurve{{{1, 1}, {3, 0}}};
    Curve scaleCurve{{{0, 0}, {0.25f, 1}}};
    Curve offsetXCurve{{{0, 0}, {3, 40}}};
    std::vector<Entry> mList;
    std::vector<Entry> mUnused;
    int counter = 0;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { ClearAll(); }

private:
    // Whether the add ended in a merge (nothing more to do).
    bool MergeNumber(double value, ShowHUDType type);
    Entry& Create(float now);
    void Place(Entry& e, const Value& obj, float stay, ShowHUDType type);
    float RandomIn(int low, int high);

    std::mt19937 m_random{std::random_device{}()};
    static const Engine::ClassInfo<FloatLabels> s_class;
};
