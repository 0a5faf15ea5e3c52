#pragma once

// The worn-equipment parts, as the server numbers them; Length is the count and the answer for
// no part.
enum class EquipPart : int {
    Head = 0,
    Clothe = 1,
    Belt = 2,
    LeftBracelet = 3,
    LeftRing = 4,
    Weapon = 5,
    Assistant = 6,
    RightRing = 7,
    RightBracelet = 8,
    Boot = 9,
    NeckLace = 10,
    DouLi = 11,
    MianJu = 12,
    RuanJia = 13,
    PiFeng = 14,
    Length = 15,
};
