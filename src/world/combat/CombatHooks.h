#pragma once

#include "core/Hooks.h"

namespace Engine::UI {
class Sprite;
}

// What the skills and their windows ask of the game's features. The features fill these from their
// own files; an empty one does nothing and answers the empty value.
struct CombatHooks {
    // A hit on the own unit that it did not elude.
    static Hooks::Hook<void()>& OwnUnitStruck();
    // A skill icon was set: the review mode may draw it from its own atlas.
    static Hooks::Hook<void(Engine::UI::Sprite*)>& SkillIconSet();
    // The skill window closed after the book shop opened it: back to the shop.
    static Hooks::Hook<void()>& BackToBookShop();
};
