#pragma once

#include <string_view>

#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/Vector.h"
#include "platform/ui/Sprite.h"

// The game's fill types and the fields that drive them, on top of the toolkit's sprite base.
// Types 0 to 4 stay the toolkit's; the rest are drawn here:
//   Alphaed        one quad with an alpha factor per corner
//   Mirrored       tiled, every other column and row mirrored
//   Cuted          a sub-rectangle around the centre, the texture cut alike
//   SlicedAlphaed  sliced, alpha from the corner or the left-centre-right gradient
//   Polygon        the rectangle with its corners cut off at 45 degrees
//   Quarter, Half  the sprite mirrored into each quarter, or each half
// The widgets that draw this way are UISprite, UI2DSprite and UITexture (UIBasicSpriteOf below).
class UIBasicSprite {
public:
    enum class Type {
        Simple = 0,
        Sliced = 1,
        Tiled = 2,
        Filled = 3,
        Advanced = 4,
        Alphaed = 5,
        Mirrored = 6,
        Cuted = 7,
        SlicedAlphaed = 8,
        Polygon = 9,
        Quarter = 10,
        Half = 11,
    };

    // Alphaed and SlicedAlphaed: alpha factors at the corners. Cuted: the left, top, right and
    // bottom edges as fractions of the half width or height.
    float mLeftBottomAlpha = 1;
    float mLeftTopAlpha = 1;
    float mRightTopAlpha = 1;
    float mRightBottomAlpha = 1;
    bool mSlicedAlphaSide = false;
    float mSlicedLeftAlpha = 1;
    float mSlicedCenterAlpha = 1;
    float mSlicedRightAlpha = 1;
    // Mirrored: added to the tile step. Polygon: x is the corner cut. Slider marker: x and y are
    // the horizontal and vertical show thresholds.
    Engine::Vector2 mTiledOffset;
    // A Filled sprite with borders draws its nine cells clipped by the fill amount.
    bool mSlicedFilled = false;
    // Follows the fill edge of a filled sprite; hidden at or below the threshold.
    Engine::Ref<Engine::Transform> mTranSlider;

    // These only store: the change shows at the widget's next rebuild.
    bool slicedAlphaSide() const noexcept { return mSlicedAlphaSide; }
    void set_slicedAlphaSide(bool value) noexcept { mSlicedAlphaSide = value; }
    bool slicedFilled() const noexcept { return mSlicedFilled; }
    void set_slicedFilled(bool value) noexcept { mSlicedFilled = value; }
    int polygonWidth() const noexcept;
    void set_polygonWidth(int value) noexcept { mTiledOffset.x = static_cast<float>(value); }
    void SetCutData(float left, float top, float right, float bottom) noexcept;

    static std::string_view TypeName(Type type);

protected:
    // The z of the plane through a, b and c at the x and y of p; a.z when the plane is upright.
    static float CountValueBySingleData(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c,
                                        Engine::Vector3 p);
    static float DealVertValueScall(float baseNum, float min, float max);
    // min when the span is empty.
    static float DealUvValueScall(float min, float max, float baseVertNum, float minVert, float maxVert);
};

// The game's fills over a toolkit sprite widget (atlas sprite or texture); written once and
// instantiated for each.
template <class Base>
class UIBasicSpriteOf : public Base, public UIBasicSprite {
public:
    using Type = UIBasicSprite::Type;
    using Base::set_type;
    void set_type(Type value) { Base::set_type(static_cast<Engine::UI::BasicSprite::Type>(value)); }
    Type fillType() const { return static_cast<Type>(this->type()); }

protected:
    void Fill(Engine::UI::Geometry& g, const Engine::UI::Rect& outer, const Engine::UI::Rect& inner) override;

    void AlphaedFill(Engine::UI::Geometry& g);
    void MirroredFill(Engine::UI::Geometry& g);
    void CutedFill(Engine::UI::Geometry& g);
    void SlicedAlphaedFill(Engine::UI::Geometry& g);
    void SlicedAlphaedSideFill(Engine::UI::Geometry& g);
    void PolygonedFill(Engine::UI::Geometry& g);
    void QuarterFill(Engine::UI::Geometry& g);
    void HalfFill(Engine::UI::Geometry& g);
    void SliceFilledFill(Engine::UI::Geometry& g);

private:
    void RefreshSlider();
    // The widget's colour with its final alpha times a factor, premultiplied when the texture is;
    // read once per fill, since the final alpha walks the panels.
    struct OwnColors {
        Engine::Color base;
        bool premultiplied = false;
        Engine::UI::Color32 unscaled;  // base as drawn: only the alpha channel changes with the factor
        Engine::UI::Color32 operator()(float factor) const;
    };
    OwnColors ownColors() const;
    // Texels of the texture the widget draws from; zero when there is none.
    Engine::Vector2 MainTextureSize() const;
    bool m_reportedBadGeometry = false;
};

class UISprite : public UIBasicSpriteOf<Engine::UI::Sprite> {
private:
    static const Engine::ClassInfo<UISprite> s_class;
};

class UITexture : public UIBasicSpriteOf<Engine::UI::Texture> {
private:
    static const Engine::ClassInfo<UITexture> s_class;
};

// The 2D sprite widget: a rectangle of a standalone texture with its border, drawn with the
// game's fills; the toolkit's texture widget already holds all such a sprite needs.
class UI2DSprite : public UIBasicSpriteOf<Engine::UI::Texture> {
private:
    static const Engine::ClassInfo<UI2DSprite> s_class;
};

extern template class UIBasicSpriteOf<Engine::UI::Sprite>;
extern template class UIBasicSpriteOf<Engine::UI::Texture>;
