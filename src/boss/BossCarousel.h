#pragma once

#include <map>
#include <vector>

#include "platform/Vector.h"

namespace Engine {
class SceneObject;
}

// The card row of the boss tabs: the selected card in front at full size, its two neighbours a
// little smaller, the rest smaller still, laid edge to edge by their collider widths.
class BossCarousel {
public:
    struct Look {
        float scale = 0.8f;
        int depthBonus = 100;
    };
    static constexpr float kTweenTime = 0.2f;

    // Pulled off the spacing of neighbouring cards so that their frames overlap a little.
    float m_margin = 10;
    // Card index -> depth bonus its widgets carry now.
    std::map<int, int> lastDepth;

    // `index` is the 1-based selected card.
    static Look LookOf(int card, int index);
    // Nothing when there are fewer cards than `index`.
    void SetScale(const std::vector<Engine::SceneObject*>& cards, int index);
    // Takes every bonus off again, so a shown-again tab starts from the layout's depths.
    void ResetDepth(const std::vector<Engine::SceneObject*>& cards);
    // Springs the clipping panel above the card so that the card stands in its centre, or, where the
    // whole row fits the view, the row in its centre; the view never runs past the row's ends.
    static void SetClickPos(Engine::SceneObject* card);
    static void ShowArrows(Engine::SceneObject* last, Engine::SceneObject* next, int index, int count);

private:
    static void AddDepth(Engine::SceneObject* card, int delta);
};

// A swipe over a card: only the first drag of a press decides its direction.
struct BossCardSwipe {
    bool isTouch = false;
    bool isRight = false;
    bool isLeft = false;

    void OnDrag(Engine::Vector2 delta);
    // On release: -1 after a swipe to the right (back one card), +1 after one to the left, else 0.
    int Release();
    // Moves a 1-based index by the released swipe, kept within 1..count.
    static int Step(int index, int step, int count);
};
