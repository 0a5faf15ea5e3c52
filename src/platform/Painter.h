#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class UnitMarker;

namespace UI {
class Sprite;
}  // namespace UI

// Draws what the scene holds onto an offscreen software image, no display needed: the world
// through the main camera (the walkable areas of the current navigation mesh; portals and traps as
// rings; playing particle systems as fading discs; each route a UnitMarker holds; each unit with a
// UnitMarker as a marker coloured by its kind, with its name, state and hit-point bar), then every
// UI widget through the camera that sees its layer, in depth order, clipped by its panels, with its
// final alpha. Sprites are rectangles in a colour made from their atlas and sprite name (their
// geometry already cut by type and fill amount), labels real text in their runs' colours; a
// selected input field shows a caret after its text. Drawing never changes what the game sees,
// and a scene that has not changed draws without allocating.
class Painter {
public:
    // The image size; the screen the cameras map to is scaled onto it.
    explicit Painter(int width = 1280, int height = 720);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int width() const noexcept;
    int height() const noexcept;
    // False when no font could be opened: labels then draw as the blocks of their layout.
    bool hasFont() const noexcept;

    void Draw();
    // How many UI widgets the last drawing walked: 0 when it showed no window at all.
    int widgetsDrawn() const noexcept;
    // Each drawing is made at the screen's size as it is then (off at the start).
    void set_followScreen(bool follow) noexcept;
    // Outlines what takes a touch under the pointer, on top of everything (off at the start).
    void set_outlineHit(bool outline) noexcept;
    // 0xAARRGGBB at (x, y) from the top-left corner; 0 outside the image.
    std::uint32_t PixelAt(int x, int y) const;
    // The image as rows of 0xAARRGGBB from the top, `width()` pixels each.
    const std::uint32_t* pixels() const noexcept;
    // False (with the reason) when the file cannot be written.
    bool WritePng(const std::filesystem::path& file, std::string& error) const;

    // Colours of what the painter draws on its own: 0xRRGGBB.
    static constexpr std::uint32_t kWalkableColor = 0x33473A;
    static constexpr std::uint32_t kRouteColor = 0xFFF07A;
    static constexpr std::uint32_t kCaretColor = 0xFFFFFF;
    static constexpr std::uint32_t kHitOutlineColor = 0xFFE000;

    // The colour a sprite of this atlas and name is drawn in (before its own tint): 0xRRGGBB.
    static std::uint32_t SpriteColor(std::string_view atlas, std::string_view sprite);
    // How a sprite widget is drawn (before its vertices' tint): its atlas's declared colour, else
    // one of its name, greyed under the grey shader; and how much of what lies beneath it it covers
    // (a dimmer lets it show through). The UI dump reads both here, so that a check weighs what is
    // painted.
    struct SpriteLook {
        std::uint32_t rgb = 0xFFFFFF;
        float opacity = 1.0f;
    };
    static SpriteLook DrawnSprite(const UI::Sprite& sprite);
    static std::uint32_t DrawnSpriteColor(const UI::Sprite& sprite) { return DrawnSprite(sprite).rgb; }
    // The tone a picture (a texture by its name) is drawn in.
    static std::uint32_t TextureColor(std::string_view picture);
    // The colour of a unit marker of this kind (UnitMarker::Kind): 0xRRGGBB.
    static std::uint32_t MarkerColor(int kind);
    // How a window's model (a marker standing under a window's panel) is drawn, in the picture's
    // pixels (y down) from where its feet and head fall there: a box from its feet up, a third as
    // wide as it is tall, in its kind's colour, its name across its chest in black or white,
    // fitted to the box's width down to a floor below which it spills. The UI dump reads it here.
    struct FigureLook {
        float left = 0, top = 0, right = 0, bottom = 0;
        float nameLeft = 0, nameTop = 0, nameRight = 0, nameBottom = 0;
        int namePx = 0;  // 0: it has no name
        std::uint32_t rgb = 0, ink = 0;
    };
    static FigureLook WindowFigure(const UnitMarker& marker, float feetX, float feetY, float headX,
                                   float headY);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

// Writes 0xAARRGGBB rows as an RGBA PNG file; false (with the reason) on failure.
bool WritePngFile(const std::filesystem::path& file, const std::uint32_t* pixels, int width, int height,
                  std::string& error);

}  // namespace Engine
