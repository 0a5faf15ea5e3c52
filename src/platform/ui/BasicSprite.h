#pragma once

#include "platform/ui/Widget.h"

namespace Engine::UI {

// What sprites and textures share: how a rectangle of a texture is laid onto the widget.
//   Simple    one quad over the drawing rectangle
//   Sliced    nine cells: the borders keep their size, the middle stretches
//   Tiled     the inner part repeated at its own size, the last tiles cut
//   Filled    cut by the fill amount: from the left or the bottom (from the other side when
//             inverted), or swept clockwise (counter-clockwise when inverted): Radial90 about the
//             bottom-left corner from the left edge, Radial180 about the bottom middle from the
//             left, Radial360 about the centre from twelve o'clock
//   Advanced  nine cells like Sliced, each side and the middle sliced, tiled or left out
// Other type values (added by the game's own sprite kinds) draw nothing here.
class BasicSprite : public Widget {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3, Advanced = 4 };
    enum class FillDirection { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class AdvancedType { Invisible = 0, Sliced = 1, Tiled = 2 };
    enum class Flip { Nothing = 0, Horizontally = 1, Vertically = 2, Both = 3 };

    virtual Type type() const { return m_type; }
    virtual void set_type(Type value);
    Flip flip() const noexcept { return m_flip; }
    void set_flip(Flip value);
    FillDirection fillDirection() const noexcept { return m_fillDirection; }
    void set_fillDirection(FillDirection value);
    // 0 to 1; values outside are clamped.
    float fillAmount() const noexcept { return m_fillAmount; }
    void set_fillAmount(float value);
    bool invert() const noexcept { return m_invert; }
    void set_invert(bool value);
    AdvancedType centerType() const noexcept { return m_centerType; }
    void set_centerType(AdvancedType value) { SetSide(m_centerType, value); }
    AdvancedType leftType() const noexcept { return m_leftType; }
    void set_leftType(AdvancedType value) { SetSide(m_leftType, value); }
    AdvancedType rightType() const noexcept { return m_rightType; }
    void set_rightType(AdvancedType value) { SetSide(m_rightType, value); }
    AdvancedType bottomType() const noexcept { return m_bottomType; }
    void set_bottomType(AdvancedType value) { SetSide(m_bottomType, value); }
    AdvancedType topType() const noexcept { return m_topType; }
    void set_topType(AdvancedType value) { SetSide(m_topType, value); }

    // Border in pixels: left, bottom, right, top.
    virtual Vector4 border() const { return {}; }
    bool hasBorder() const;
    // Widget units per texture pixel.
    virtual float pixelSize() const { return 1; }
    virtual bool premultipliedAlpha() const { return false; }

    // Sliced and advanced sprites are never narrower than their borders.
    int minWidth() const override;
    int minHeight() const override;

    // The texture rectangles of the last fill, in texture coordinates (0 to 1).
    const Rect& outerUV() const noexcept { return m_outerUV; }
    const Rect& innerUV() const noexcept { return m_innerUV; }

protected:
    BasicSprite() = default;

    // Builds the geometry from the whole texture rectangle and the one inside the borders;
    // keeps both and draws by type.
    virtual void Fill(Geometry& g, const Rect& outer, const Rect& inner);
    void SimpleFill(Geometry& g);
    void SlicedFill(Geometry& g);
    void TiledFill(Geometry& g);
    void FilledFill(Geometry& g);
    void AdvancedFill(Geometry& g);

    // The outer texture rectangle with the flip applied: left, bottom, right, top.
    Vector4 drawingUVs() const;
    // The colour every vertex gets: the widget's colour with its final alpha, premultiplied
    // when the texture is.
    Color32 vertexColor() const;
    // One tile in widget units (the inner part's pixel size times the pixel size); zero when
    // the texture's size is not known.
    virtual Vector2 tileSize() const { return {}; }

    // The nine-cell grid: position lines X and Y and texture lines U and V, flips applied.
    struct Grid {
        float x[4], y[4], u[4], v[4];
    };
    Grid SlicedGrid() const;

    Type m_type = Type::Simple;
    FillDirection m_fillDirection = FillDirection::Radial360;
    float m_fillAmount = 1;
    bool m_invert = false;
    Flip m_flip = Flip::Nothing;
    AdvancedType m_centerType = AdvancedType::Sliced;
    AdvancedType m_leftType = AdvancedType::Sliced;
    AdvancedType m_rightType = AdvancedType::Sliced;
    AdvancedType m_bottomType = AdvancedType::Sliced;
    AdvancedType m_topType = AdvancedType::Sliced;
    Rect m_outerUV;
    Rect m_innerUV;

private:
    static const ClassInfo<BasicSprite> s_class;
    void SetSide(AdvancedType& member, AdvancedType value);
};

std::span<const std::string_view> EnumNames(BasicSprite::Type);
std::span<const std::string_view> EnumNames(BasicSprite::FillDirection);
std::span<const std::string_view> EnumNames(BasicSprite::AdvancedType);
std::span<const std::string_view> EnumNames(BasicSprite::Flip);

}  // namespace Engine::UI

ORRIN_UI_NAMED_ENUM(Engine::UI::BasicSprite::Type);
ORRIN_UI_NAMED_ENUM(Engine::UI::BasicSprite::FillDirection);
ORRIN_UI_NAMED_ENUM(Engine::UI::BasicSprite::AdvancedType);
ORRIN_UI_NAMED_ENUM(Engine::UI::BasicSprite::Flip);
