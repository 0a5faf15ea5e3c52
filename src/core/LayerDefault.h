/*
 * Layers come as an index, such as 8 for set_layer, or as a one-bit mask, 1 << 8 = 256; a layer
 * with both needs them changed together.
 */
#pragma once

// Render layers and their masks.
struct LayerDefault {
    static constexpr int UILayer = 5;
    static constexpr int CharacterLayer = 8;
    static constexpr int TerrainLayer = 9;
    static constexpr int UI2Layer = 25;
    static constexpr int UIModel = 26;
    static constexpr int UILayerID = 1 << 5;
    static constexpr int SkillLayerID = 1 << 30;
    static constexpr int CharacterLayerID = 1 << 8;
    static constexpr int TerrainLayerID = 1 << 9;
    static constexpr int GuideLayerID = 1 << 11;
};
