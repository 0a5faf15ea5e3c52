#include "platform/Painter.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Material.h"
#include "platform/Matrix4x4.h"
#include "platform/NavMesh.h"
#include "platform/ParticleBatch.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/SdlCalls.h"
#include "platform/Transform.h"
#include "platform/UnitMarker.h"
#include "platform/World.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Caption.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace Engine {

namespace {

// Fonts tried in order; the first that opens prints every label.
constexpr const char* kFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
};
constexpr std::uint32_t kBackground = 0xFF202428;
constexpr std::uint32_t kWalkable = Painter::kWalkableColor;
constexpr std::uint32_t kWalkableEdge = 0x4A6654;
constexpr std::uint32_t kRoute = Painter::kRouteColor;
constexpr std::uint32_t kCaret = Painter::kCaretColor;
constexpr std::uint32_t kHitOutline = Painter::kHitOutlineColor;
// Captions kept rendered; past this many the cache starts again.
constexpr std::size_t kMaxCaptions = 512;
// Sprite captions kept fitted and rendered, by caption and box; past this many they start again.
constexpr std::size_t kMaxSpriteCaptions = 1024;
// The shader the game greys a disabled sprite with.
constexpr std::string_view kGreyShader = "Gray";

struct ClipRect {
    int x0, y0, x1, y1;  // x1, y1 exclusive
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

std::uint32_t Fnv(std::string_view a, std::uint32_t h = 2166136261u) {
    for (unsigned char c : a)
        h = (h ^ c) * 16777619u;
    return h;
}

std::uint32_t KindColor(UnitMarker::Kind kind) {
    switch (kind) {
        case UnitMarker::Kind::Self:
            return 0x3CD2FF;
        case UnitMarker::Kind::Player:
            return 0x4C7CFF;
        case UnitMarker::Kind::Monster:
            return 0xE8443A;
        case UnitMarker::Kind::Npc:
            return 0xF2D43C;
        case UnitMarker::Kind::Drop:
            return 0xE8A0FF;
        case UnitMarker::Kind::Carriage:
            return 0xB07A44;
        case UnitMarker::Kind::Pet:
            return 0x7CE07C;
        case UnitMarker::Kind::Portal:
            return 0x60D8E8;
        case UnitMarker::Kind::Trap:
            return 0xFF8A20;
        default:
            return 0xC0C0C0;
    }
}

// The characters a label's geometry draws, one a quad: its shown text less spaces and breaks.
void DrawnCharacters(std::string_view text, std::u32string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        ++i;
        for (; extra > 0 && i < text.size(); --extra, ++i)
            c = c << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
        if (c != ' ' && c >= 0x20)
            out.push_back(c);
    }
}

}  // namespace

struct Painter::Impl {
    int w, h;
    const SdlCalls* sdl = nullptr;
    std::string noImage = "no image to write";
    SDL_Surface* surface = nullptr;
    bool ttf = false;
    std::string fontPath;
    std::unordered_map<int, TTF_Font*> fonts;
    std::unordered_map<std::uint64_t, SDL_Surface*> glyphs;

    struct Item {
        UI::Widget* widget;
        float cameraDepth;
        int panelDepth, depth, order;
        // A window's model, drawn in its window's order instead of a widget.
        UnitMarker* figure = nullptr;
        UI::Panel* panel = nullptr;
        // An effect playing on a window's icon (`widget`): a glow round the icon, in the effect's
        // colour, drawn in the icon's order.
        std::uint32_t glow = 0;
        bool glowing = false;
    };
    std::vector<Item> items;
    std::vector<SceneObject*> roots;
    std::vector<UnitMarker*> markers;
    // The display models of this drawing, drawn with the windows rather than the world.
    std::vector<UnitMarker*> figures;
    // How many of the items are windows' models, and how many icons' glows.
    int windowFigures = 0;
    int glows = 0;
    std::vector<ParticleDraw> effects;
    std::vector<ParticleDraw> batch;
    std::vector<UI::InputField*> fields;
    std::u32string chars;
    std::vector<std::array<float, 2>> screen;
    // The current navigation mesh as triangles, made again when the mesh changes.
    const NavMesh* meshSeen = nullptr;
    int meshPolygons = -1;
    std::vector<Vector3> meshTriangles;
    std::vector<std::array<float, 2>> meshScreen;
    std::string caption;
    std::string captionKey;
    std::unordered_map<std::string, SDL_Surface*> captions;
    // A sprite's caption as fitted in a box of one size: its lines rendered in white, tinted when
    // drawn.
    struct Fitted {
        int lines = 0;
        SDL_Surface* line[UI::CaptionFit::kMaxLines] = {nullptr, nullptr};
    };
    std::unordered_map<std::uint64_t, Fitted> fitted;
    std::u32string captionChars;
    bool outlineHit = false;
    bool followScreen = false;

    Impl(int width, int height) : w(std::max(1, width)), h(std::max(1, height)) {
        std::string error;
        sdl = Sdl(error);
        if (!sdl) {
            noImage = "no image to write (" + error + ")";
            return;
        }
        surface = sdl->CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (sdl->ttf && (sdl->WasInit() || sdl->Init() == 0)) {
            ttf = true;
            for (const char* f : kFonts)
                if (std::FILE* probe = std::fopen(f, "rb")) {
                    std::fclose(probe);
                    fontPath = f;
                    break;
                }
        }
    }
    ~Impl() {
        if (!sdl)
            return;
        for (auto& [k, s] : glyphs)
            sdl->FreeSurface(s);
        for (auto& [k, s] : captions)
            sdl->FreeSurface(s);
        FreeFitted();
        for (auto& [k, f] : fonts)
            sdl->CloseFont(f);
        if (surface)
            sdl->FreeSurface(surface);
    }

    std::uint32_t* row(int y) const {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                y * surface->pitch);
    }

    void Blend(std::uint32_t* p, std::uint32_t rgb, int a) {
        if (a >= 255) {
            *p = 0xFF000000u | rgb;
            return;
        }
        const std::uint32_t d = *p;
        auto mix = [a](std::uint32_t s, std::uint32_t t) { return (s * a + t * (255 - a) + 127) / 255; };
        const std::uint32_t r = mix(rgb >> 16 & 255, d >> 16 & 255), g = mix(rgb >> 8 & 255, d >> 8 & 255),
                            b = mix(rgb & 255, d & 255);
        const std::uint32_t da = d >> 24;
        const std::uint32_t oa = a + da * (255 - a) / 255;
        *p = oa << 24 | r << 16 | g << 8 | b;
    }

    // A filled triangle, pixel centres inside it (either winding), blended: row by row, each row
    // the span between the edges it crosses, so that thin and long shapes cost their area only.
    // Spans and rows are half-open (a centre on a left or top edge is in, one on a right or bottom
    // edge out), and each edge is cut in one order whichever triangle holds it: two triangles that
    // share an edge, a quad's halves or neighbouring slices, cover each pixel exactly once, so a
    // see-through quad blends once everywhere and shows no seam along its diagonal.
    void Triangle(const float* a, const float* b, const float* c, std::uint32_t rgb, int alpha,
                  const ClipRect& clip) {
        if (alpha <= 0)
            return;
        const float area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
        if (std::fabs(area) < 1e-6f)
            return;
        const int y0 = std::max(clip.y0, static_cast<int>(std::floor(std::min({a[1], b[1], c[1]}))));
        const int y1 = std::min(clip.y1, static_cast<int>(std::ceil(std::max({a[1], b[1], c[1]}))));
        const float* corners[3] = {a, b, c};
        for (int y = y0; y < y1; ++y) {
            const float py = y + 0.5f;
            float lo = 1e30f, hi = -1e30f;
            for (int e = 0; e < 3; ++e) {
                const float* p = corners[e];
                const float* q = corners[(e + 1) % 3];
                // A level edge adds nothing: the slanted ones bound its rows.
                if (p[1] == q[1])
                    continue;
                if (q[1] < p[1])
                    std::swap(p, q);
                if (py < p[1] || py >= q[1])
                    continue;
                const float x = p[0] + (py - p[1]) * (q[0] - p[0]) / (q[1] - p[1]);
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
            if (lo >= hi)
                continue;
            const int x0 = std::max(clip.x0, static_cast<int>(std::ceil(lo - 0.5f)));
            const int x1 = std::min(clip.x1 - 1, static_cast<int>(std::ceil(hi - 0.5f)) - 1);
            std::uint32_t* r = row(y);
            if (alpha >= 255) {
                if (x1 >= x0)
                    std::fill_n(r + x0, x1 - x0 + 1, 0xFF000000u | rgb);
                continue;
            }
            for (int x = x0; x <= x1; ++x)
                Blend(r + x, rgb, alpha);
        }
    }

    void FillRect(float x0, float y0, float x1, float y1, std::uint32_t rgb, int alpha,
                  const ClipRect& clip) {
        const float a[2] = {x0, y0}, b[2] = {x1, y0}, c[2] = {x1, y1}, d[2] = {x0, y1};
        Triangle(a, b, c, rgb, alpha, clip);
        Triangle(c, d, a, rgb, alpha, clip);
    }

    TTF_Font* Font(int px) {
        if (!ttf || fontPath.empty())
            return nullptr;
        px = std::clamp(px, 4, 256);
        auto it = fonts.find(px);
        if (it != fonts.end())
            return it->second;
        TTF_Font* f = sdl->OpenFont(fontPath.c_str(), px);
        fonts.emplace(px, f);
        return f;
    }

    // A glyph is kept per colour: changing a surface's colour between tinted and plain makes the
    // blitter build its mapping again, an allocation per glyph of a label with colour runs.
    SDL_Surface* Glyph(char32_t c, int px, std::uint32_t rgb) {
        const std::uint64_t key = static_cast<std::uint64_t>(rgb & 0xFFFFFF) << 40 |
                                  static_cast<std::uint64_t>(c) << 16 |
                                  static_cast<std::uint64_t>(std::clamp(px, 4, 256));
        auto it = glyphs.find(key);
        if (it != glyphs.end())
            return it->second;
        SDL_Surface* s = nullptr;
        if (TTF_Font* f = Font(px))
            s = sdl->RenderGlyph32_Blended(f, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
        if (s) {
            sdl->SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            sdl->SetSurfaceColorMod(s, rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
        }
        glyphs.emplace(key, s);
        return s;
    }

    // A glyph centred in the box, tinted.
    void PrintGlyph(char32_t c, float x0, float y0, float x1, float y1, std::uint32_t rgb, int alpha,
                    const ClipRect& clip) {
        const int px = static_cast<int>(std::lround(y1 - y0));
        SDL_Surface* g = Glyph(c, px, rgb);
        if (!g) {
            FillRect(x0, y0, x1, y1, rgb, alpha / 2, clip);
            return;
        }
        sdl->SetSurfaceAlphaMod(g, static_cast<Uint8>(std::clamp(alpha, 0, 255)));
        SDL_Rect r{static_cast<int>(std::lround((x0 + x1 - g->w) / 2)),
                   static_cast<int>(std::lround((y0 + y1 - g->h) / 2)), g->w, g->h};
        SDL_Rect c2{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
        sdl->SetClipRect(surface, &c2);
        sdl->BlitSurface(g, nullptr, surface, &r);
        sdl->SetClipRect(surface, nullptr);
    }

    // A glyph quad (bottom-left, top-left, bottom-right corners on the image) that is not upright:
    // turned, mirrored or upside down.
    static bool Turned(const float* bl, const float* tl, const float* br) {
        return std::fabs(bl[0] - tl[0]) > 0.5f || std::fabs(bl[1] - br[1]) > 0.5f || br[0] < bl[0] ||
               tl[1] > bl[1];
    }

    // A glyph turned with its quad: each pixel of the quad samples the upright glyph, so that a
    // turned label shows its letters along its line, in their order, not upright ones on top of
    // each other.
    void PrintGlyphTurned(char32_t c, const float* bl, const float* tl, const float* br, std::uint32_t rgb,
                          int alpha, const ClipRect& clip) {
        const float ax = br[0] - bl[0], ay = br[1] - bl[1];  // along the line
        const float dx = bl[0] - tl[0], dy = bl[1] - tl[1];  // down the glyph
        const float w = std::hypot(ax, ay), h = std::hypot(dx, dy);
        if (w < 0.5f || h < 0.5f || alpha <= 0)
            return;
        SDL_Surface* g = Glyph(c, static_cast<int>(std::lround(h)), rgb);
        if (!g || !g->format || g->format->BytesPerPixel != 4)
            return;
        const float ux = ax / w, uy = ay / w, vx = dx / h, vy = dy / h;
        const float cx = (tl[0] + br[0]) / 2, cy = (tl[1] + br[1]) / 2;
        const float hw = g->w / 2.f, hh = g->h / 2.f;
        const float ex = std::fabs(ux) * hw + std::fabs(vx) * hh,
                    ey = std::fabs(uy) * hw + std::fabs(vy) * hh;
        const int x0 = std::max(clip.x0, static_cast<int>(std::floor(cx - ex)));
        const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(cx + ex)));
        const int y0 = std::max(clip.y0, static_cast<int>(std::floor(cy - ey)));
        const int y1 = std::min(clip.y1, static_cast<int>(std::ceil(cy + ey)));
        const auto* pixels = static_cast<const std::uint8_t*>(g->pixels);
        const int ashift = g->format->Ashift;
        for (int y = y0; y < y1; ++y) {
            std::uint32_t* r = row(y);
            for (int x = x0; x < x1; ++x) {
                const float px = x + 0.5f - cx, py = y + 0.5f - cy;
                const int s = static_cast<int>(std::floor(px * ux + py * uy + hw));
                const int t = static_cast<int>(std::floor(px * vx + py * vy + hh));
                if (s < 0 || t < 0 || s >= g->w || t >= g->h)
                    continue;
                const std::uint32_t p =
                    *reinterpret_cast<const std::uint32_t*>(pixels + t * g->pitch + s * 4);
                const int a = static_cast<int>((p >> ashift & 255) * static_cast<std::uint32_t>(alpha) / 255);
                if (a > 0)
                    Blend(r + x, rgb, a);
            }
        }
    }

    // A caption centred on cx, kept rendered: an unchanged world draws without making any.
    void PrintText(const std::string& text, float cx, float top, int px, std::uint32_t rgb,
                   const ClipRect& clip = {0, 0, 1 << 30, 1 << 30}) {
        TTF_Font* f = Font(px);
        if (!f || text.empty())
            return;
        // Kept per size: one name may be printed at two sizes.
        captionKey.assign(text).push_back('\x1f');
        captionKey.append(std::to_string(px));
        auto it = captions.find(captionKey);
        if (it == captions.end()) {
            if (captions.size() >= kMaxCaptions) {
                for (auto& [k, surface] : captions)
                    sdl->FreeSurface(surface);
                captions.clear();
            }
            SDL_Surface* t = sdl->RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
            if (t)
                sdl->SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
            it = captions.emplace(captionKey, t).first;
        }
        SDL_Surface* t = it->second;
        if (!t)
            return;
        sdl->SetSurfaceColorMod(t, rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
        SDL_Rect r{static_cast<int>(cx) - t->w / 2, static_cast<int>(top), t->w, t->h};
        const ClipRect c{std::max(0, clip.x0), std::max(0, clip.y0), std::min(w, clip.x1),
                         std::min(h, clip.y1)};
        if (c.empty())
            return;
        SDL_Rect cut{c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0};
        sdl->SetClipRect(surface, &cut);
        sdl->BlitSurface(t, nullptr, surface, &r);
        sdl->SetClipRect(surface, nullptr);
    }

    void FreeFitted() {
        for (auto& [k, f] : fitted)
            for (SDL_Surface* line : f.line)
                if (line)
                    sdl->FreeSurface(line);
        fitted.clear();
    }

    // A sprite's caption inside its box, fitted (UI::FitCaption), in black or white, whichever
    // stands out more from the sprite's colour; cut at the box, so that it never spills.
    void DrawSpriteCaption(const std::string& text, float x0, float y0, float x1, float y1,
                           std::uint32_t ground, int alpha, const ClipRect& clip) {
        if (!hasFont() || alpha <= 0)
            return;
        const int bw = static_cast<int>(std::lround(x1 - x0)), bh = static_cast<int>(std::lround(y1 - y0));
        const std::uint64_t key = static_cast<std::uint64_t>(Fnv(text)) << 32 |
                                  static_cast<std::uint64_t>(bw & 0xFFFF) << 16 |
                                  static_cast<std::uint64_t>(bh & 0xFFFF);
        auto it = fitted.find(key);
        if (it == fitted.end()) {
            if (fitted.size() >= kMaxSpriteCaptions)
                FreeFitted();
            UI::DecodeUtf8(text, captionChars);
            const UI::CaptionFit fit =
                UI::FitCaption(captionChars, static_cast<float>(bw), static_cast<float>(bh));
            Fitted f;
            TTF_Font* font = fit.px > 0 ? Font(fit.px) : nullptr;
            for (int l = 0; font && l < fit.lines; ++l) {
                std::string line = UI::EncodeUtf8(
                    std::u32string_view(captionChars).substr(fit.begin[l], fit.end[l] - fit.begin[l]));
                if (fit.shortened && l == fit.lines - 1)
                    line += "\u2026";
                if (line.empty())
                    continue;
                if (SDL_Surface* t =
                        sdl->RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
                    sdl->SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
                    f.line[f.lines++] = t;
                }
            }
            it = fitted.emplace(key, f).first;
        }
        const Fitted& f = it->second;
        if (f.lines == 0)
            return;
        const std::uint32_t ink = TextOn(ground);
        int total = 0;
        for (int l = 0; l < f.lines; ++l)
            total += f.line[l]->h;
        const ClipRect box{std::max(clip.x0, static_cast<int>(std::ceil(x0))),
                           std::max(clip.y0, static_cast<int>(std::ceil(y0))),
                           std::min(clip.x1, static_cast<int>(std::floor(x1))),
                           std::min(clip.y1, static_cast<int>(std::floor(y1)))};
        if (box.empty())
            return;
        SDL_Rect c{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        sdl->SetClipRect(surface, &c);
        float top = (y0 + y1 - static_cast<float>(total)) / 2;
        for (int l = 0; l < f.lines; ++l) {
            SDL_Surface* t = f.line[l];
            sdl->SetSurfaceColorMod(t, ink >> 16 & 255, ink >> 8 & 255, ink & 255);
            sdl->SetSurfaceAlphaMod(t, static_cast<Uint8>(std::clamp(alpha, 0, 255)));
            SDL_Rect r{static_cast<int>(std::lround((x0 + x1 - t->w) / 2)),
                       static_cast<int>(std::lround(top)), t->w, t->h};
            sdl->BlitSurface(t, nullptr, surface, &r);
            top += static_cast<float>(t->h);
        }
        sdl->SetClipRect(surface, nullptr);
    }

    // Black or white, whichever has the higher contrast against `rgb`.
    static std::uint32_t TextOn(std::uint32_t rgb) {
        auto lin = [](std::uint32_t v) {
            const float c = static_cast<float>(v & 255) / 255.f;
            return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        };
        const float l = 0.2126f * lin(rgb >> 16) + 0.7152f * lin(rgb >> 8) + 0.0722f * lin(rgb);
        return (1.05f / (l + 0.05f)) >= ((l + 0.05f) / 0.05f) ? 0xFFFFFF : 0x141414;
    }

    void FillCircle(float cx, float cy, float r, std::uint32_t rgb, int alpha, const ClipRect& clip) {
        if (alpha <= 0 || r <= 0)
            return;
        const int x0 = std::max(clip.x0, static_cast<int>(std::floor(cx - r)));
        const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(cx + r)));
        const int y0 = std::max(clip.y0, static_cast<int>(std::floor(cy - r)));
        const int y1 = std::min(clip.y1, static_cast<int>(std::ceil(cy + r)));
        for (int y = y0; y < y1; ++y) {
            std::uint32_t* line = row(y);
            const float dy = y + 0.5f - cy;
            for (int x = x0; x < x1; ++x) {
                const float dx = x + 0.5f - cx;
                if (dx * dx + dy * dy <= r * r)
                    Blend(line + x, rgb, alpha);
            }
        }
    }

    void Ring(float cx, float cy, float r, float thickness, std::uint32_t rgb, int alpha,
              const ClipRect& clip) {
        if (alpha <= 0 || r <= 0)
            return;
        const float inner = std::max(0.f, r - thickness);
        const int x0 = std::max(clip.x0, static_cast<int>(std::floor(cx - r)));
        const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(cx + r)));
        const int y0 = std::max(clip.y0, static_cast<int>(std::floor(cy - r)));
        const int y1 = std::min(clip.y1, static_cast<int>(std::ceil(cy + r)));
        for (int y = y0; y < y1; ++y) {
            std::uint32_t* line = row(y);
            const float dy = y + 0.5f - cy;
            for (int x = x0; x < x1; ++x) {
                const float dx = x + 0.5f - cx;
                const float d = dx * dx + dy * dy;
                if (d <= r * r && d >= inner * inner)
                    Blend(line + x, rgb, alpha);
            }
        }
    }

    void Line(std::array<float, 2> a, std::array<float, 2> b, float width, std::uint32_t rgb, int alpha,
              const ClipRect& clip) {
        const float dx = b[0] - a[0], dy = b[1] - a[1];
        const float len = std::sqrt(dx * dx + dy * dy);
        if (len < 1e-3f)
            return;
        const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
        const float p0[2] = {a[0] + nx, a[1] + ny}, p1[2] = {b[0] + nx, b[1] + ny},
                    p2[2] = {b[0] - nx, b[1] - ny}, p3[2] = {a[0] - nx, a[1] - ny};
        Triangle(p0, p1, p2, rgb, alpha, clip);
        Triangle(p2, p3, p0, rgb, alpha, clip);
    }

    void Outline(float x0, float y0, float x1, float y1, float t, std::uint32_t rgb, const ClipRect& clip) {
        FillRect(x0 - t, y0 - t, x1 + t, y0, rgb, 255, clip);
        FillRect(x0 - t, y1, x1 + t, y1 + t, rgb, 255, clip);
        FillRect(x0 - t, y0, x0, y1, rgb, 255, clip);
        FillRect(x1, y0, x1 + t, y1, rgb, 255, clip);
    }

    // The image length of `length` world units at `at`, across the screen.
    float ScreenLength(const Camera& cam, Vector3 at, float length) const {
        const auto a = ToImage(cam, at);
        const auto b = ToImage(cam, at + cam.transform()->right() * length);
        return std::hypot(b[0] - a[0], b[1] - a[1]);
    }

    // Screen pixels of the image for a camera's screen point (y up from the bottom).
    std::array<float, 2> ToImage(const Camera& cam, Vector3 world) const {
        const Vector3 s = cam.WorldToScreenPoint(world);
        const Device& d = Device::Instance();
        const float sx = static_cast<float>(w) / std::max(1, d.ScreenWidth());
        const float sy = static_cast<float>(h) / std::max(1, d.ScreenHeight());
        return {s.x * sx, h - s.y * sy};
    }

    void Collect(Transform* t) {
        SceneObject* obj = t->sceneObject();
        if (!obj->activeInHierarchy())
            return;
        for (std::size_t i = 0; i < obj->componentCount(); ++i) {
            Component* c = obj->GetComponentAt(i);
            if (!c || !c->isActiveAndEnabled())
                continue;
            if (auto* widget = dynamic_cast<UI::Widget*>(c)) {
                Camera* cam = Camera::FindCameraForLayer(obj->layer());
                if (!cam)
                    continue;
                UI::Panel* p = widget->panel();
                items.push_back({widget, cam->depth(), p ? p->depth() : 0, widget->depth(),
                                 static_cast<int>(items.size()), nullptr, p});
            } else if (auto* marker = dynamic_cast<UnitMarker*>(c)) {
                if (UI::Panel* p = UI::Panel::Find(t))
                    AddWindowFigure(*marker, *p);
                else
                    markers.push_back(marker);
            } else if (auto* effect = dynamic_cast<ParticleSystem*>(c)) {
                Camera* main = Camera::main();
                // One played inside a window glows round its icon, whatever layer its parts are on.
                const bool windowed = UI::Panel::Find(t) != nullptr;
                if (windowed && effect->IsAlive(false))
                    AddIconGlow(*effect);
                if (!windowed && main && Camera::FindCameraForLayer(obj->layer()) == main &&
                    effect->IsAlive(false)) {
                    const float life = effect->loop || effect->duration <= 0
                                           ? 0.f
                                           : std::clamp(effect->time() / effect->duration, 0.f, 1.f);
                    effects.push_back({effect->transform()->position(), life, effect->startSizeMultiplier,
                                       obj->name(), obj->layer(), effect->startRgb()});
                }
            } else if (auto* held = dynamic_cast<ParticleBatch*>(c)) {
                batch.clear();
                held->CollectDraws(batch);
                Camera* main = Camera::main();
                for (const ParticleDraw& d : batch)
                    if (main && Camera::FindCameraForLayer(d.layer) == main)
                        effects.push_back(d);
            } else if (auto* field = dynamic_cast<UI::InputField*>(c)) {
                if (field->isSelected())
                    fields.push_back(field);
            }
        }
        for (int i = 0; i < t->childCount(); ++i)
            if (Transform* child = t->GetChild(i))
                Collect(child);
    }

    // An effect played under a window's icon (a strengthened piece's glow) has no particles to
    // draw here: it is drawn as a glow round the icon it plays on, in a colour of the effect's own,
    // so that the icons of different levels read apart.
    void AddIconGlow(ParticleSystem& effect) {
        Transform* top = effect.transform();
        for (Transform* t = top->parent(); t; top = t, t = t->parent()) {
            auto* icon = t->sceneObject()->GetComponent<UI::Widget>();
            if (!icon || !icon->isActiveAndEnabled())
                continue;
            const Camera* cam = Camera::FindCameraForLayer(icon->sceneObject()->layer());
            if (!cam)
                return;
            const std::int32_t rgb = effect.startRgb();
            UI::Panel* p = icon->panel();
            Item glow{icon,
                      cam->depth(),
                      p ? p->depth() : 0,
                      icon->depth(),
                      static_cast<int>(items.size()),
                      nullptr,
                      p};
            glow.glow = rgb >= 0 ? static_cast<std::uint32_t>(rgb)
                                 : SpriteColor("effect", top->sceneObject()->name());
            glow.glowing = true;
            items.push_back(glow);
            ++glows;
            return;
        }
    }

    // The glow: a band just outside the icon's box, clear of its quality frame.
    void DrawIconGlow(UI::Widget& icon, std::uint32_t rgb) {
        Camera* cam = Camera::FindCameraForLayer(icon.sceneObject()->layer());
        float x0, y0, x1, y1;
        if (!cam || !Bounds(icon, x0, y0, x1, y1))
            return;
        const ClipRect clip = ClipOf(icon, *cam);
        if (clip.empty())
            return;
        constexpr float gap = 1, t = 3;
        x0 -= gap + t, y0 -= gap + t, x1 += gap + t, y1 += gap + t;
        FillRect(x0, y0, x1, y0 + t, rgb, 230, clip);
        FillRect(x0, y1 - t, x1, y1, rgb, 230, clip);
        FillRect(x0, y0 + t, x0 + t, y1 - t, rgb, 230, clip);
        FillRect(x1 - t, y0 + t, x1, y1 - t, rgb, 230, clip);
    }

    // A model standing in a window (under one of its panels) is drawn by the camera that draws
    // that window, whatever layer the model itself is on: the model layer has no camera of its
    // own here, and the window's camera is what places its anchor.
    void AddWindowFigure(UnitMarker& marker, UI::Panel& panel) {
        marker.Refresh();
        if (marker.height <= 0)
            return;
        Camera* cam = Camera::FindCameraForLayer(panel.sceneObject()->layer());
        if (!cam)
            return;
        if (auto* own = marker.sceneObject()->GetComponent<UI::Widget>(); own && own->finalAlpha() <= 0.001f)
            return;
        items.push_back(
            {nullptr, cam->depth(), panel.depth(), 0, static_cast<int>(items.size()), &marker, &panel});
        ++windowFigures;
    }

    // From the model's feet up its own height as the window's anchor scales it.
    FigureLook WindowFigureBox(const UnitMarker& u, const Camera& cam) const {
        const Transform* t = u.transform();
        const auto feet = ToImage(cam, t->position());
        const auto head = ToImage(cam, t->TransformPoint(Vector3{0, u.height, 0}));
        return Painter::WindowFigure(u, feet[0], feet[1], head[0], head[1]);
    }

    // The window's backdrop of a model: a picture (no text) of the model's own panel at least the
    // model's size that holds its middle. The model stands on the last of them and under every
    // other widget of its window, as a window's 3D model stands before its frame and behind the
    // texts and buttons laid over it; a window above covers it too.
    bool Backdrop(const Item& item, const Item& figure, const FigureLook& box) {
        if (!item.widget || item.glowing || item.panel != figure.panel ||
            dynamic_cast<UI::Label*>(item.widget))
            return false;
        float x0, y0, x1, y1;
        if (!Bounds(*item.widget, x0, y0, x1, y1))
            return false;
        const float cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
        return x0 <= cx && cx <= x1 && y0 <= cy && cy <= y1 && x1 - x0 >= box.right - box.left &&
               y1 - y0 >= box.bottom - box.top;
    }

    std::vector<Item> placed;
    std::vector<Item> windowModels;

    // Puts each window's model, taken out of the sorted widgets, just above its backdrop.
    void PlaceWindowFigures() {
        if (windowFigures == 0)
            return;
        placed.clear();
        windowModels.clear();
        for (const Item& item : items)
            (item.figure ? windowModels : placed).push_back(item);
        for (const Item& figure : windowModels) {
            Camera* cam = Camera::FindCameraForLayer(figure.panel->sceneObject()->layer());
            const FigureLook box = WindowFigureBox(*figure.figure, *cam);
            std::size_t at = 0;
            while (at < placed.size() && (placed[at].cameraDepth < figure.cameraDepth ||
                                          (placed[at].cameraDepth == figure.cameraDepth &&
                                           placed[at].panelDepth < figure.panelDepth)))
                ++at;
            for (std::size_t i = at; i < placed.size() && placed[i].cameraDepth == figure.cameraDepth &&
                                     placed[i].panelDepth == figure.panelDepth;
                 ++i)
                if (Backdrop(placed[i], figure, box))
                    at = i + 1;
            placed.insert(placed.begin() + static_cast<std::ptrdiff_t>(at), figure);
        }
        items.swap(placed);
    }

    // A window's model: the figure of the role screens, inside the window's clip.
    void DrawWindowFigure(UnitMarker& u, UI::Panel& panel) {
        Camera* cam = Camera::FindCameraForLayer(panel.sceneObject()->layer());
        if (!cam)
            return;
        const ClipRect clip = ClipOf(&panel, *cam);
        if (clip.empty())
            return;
        const FigureLook box = WindowFigureBox(u, *cam);
        FillRect(box.left - 2, box.top - 2, box.right + 2, box.bottom + 2, 0x101010, 255, clip);
        FillRect(box.left, box.top, box.right, box.bottom, box.rgb, 255, clip);
        if (box.namePx > 0)
            PrintText(u.name, (box.left + box.right) / 2, box.nameTop, box.namePx, box.ink, clip);
    }

    ClipRect ClipOf(UI::Widget& widget, const Camera& cam) const { return ClipOf(widget.panel(), cam); }

    ClipRect ClipOf(UI::Panel* first, const Camera& cam) const {
        ClipRect clip{0, 0, w, h};
        for (UI::Panel* p = first; p;
             p = p->transform()->parent() ? UI::Panel::Find(p->transform()->parent()) : nullptr) {
            if (!p->hasClipping())
                continue;
            const Vector4 r = p->finalClipRegion();
            const Vector3 lo{r.x - r.z / 2, r.y - r.w / 2, 0}, hi{r.x + r.z / 2, r.y + r.w / 2, 0};
            const auto a = ToImage(cam, p->transform()->TransformPoint(lo));
            const auto b = ToImage(cam, p->transform()->TransformPoint(hi));
            clip.x0 = std::max(clip.x0, static_cast<int>(std::lround(std::min(a[0], b[0]))));
            clip.x1 = std::min(clip.x1, static_cast<int>(std::lround(std::max(a[0], b[0]))));
            clip.y0 = std::max(clip.y0, static_cast<int>(std::lround(std::min(a[1], b[1]))));
            clip.y1 = std::min(clip.y1, static_cast<int>(std::lround(std::max(a[1], b[1]))));
        }
        return clip;
    }

    void DrawWidget(UI::Widget& widget) {
        Camera* cam = Camera::FindCameraForLayer(widget.sceneObject()->layer());
        if (!cam)
            return;
        const ClipRect clip = ClipOf(widget, *cam);
        if (clip.empty())
            return;
        const UI::Geometry& g = widget.geometry();
        const Matrix4x4 m = widget.transform()->localToWorldMatrix();
        screen.resize(g.verts.size());
        for (std::size_t i = 0; i < g.verts.size(); ++i)
            screen[i] = ToImage(*cam, m.MultiplyPoint(g.verts[i]));

        std::uint32_t base = 0xFFFFFF;
        float opacity = 1.0f;
        auto* sprite = dynamic_cast<UI::Sprite*>(&widget);
        const UI::AtlasSprite* drawn = sprite ? sprite->GetAtlasSprite() : nullptr;
        if (sprite) {
            const SpriteLook look = DrawnSprite(*sprite);
            base = look.rgb;
            opacity = look.opacity;
        } else if (auto* texture = dynamic_cast<UI::Texture*>(&widget)) {
            // A picture has no pixels here: a tone of its name, as a sprite without art has.
            base = TextureColor(texture->mainTexture());
        }
        auto* label = dynamic_cast<UI::Label*>(&widget);
        if (label)
            DrawnCharacters(label->processedText(), chars);
        auto tinted = [base](UI::Color32 c) {
            return ((base >> 16 & 255) * c.r / 255) << 16 | ((base >> 8 & 255) * c.g / 255) << 8 |
                   (base & 255) * c.b / 255;
        };
        if (drawn && (drawn->outline > 0 || !drawn->caption.empty() || drawn->round) && !g.verts.empty()) {
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (const auto& p : screen) {
                x0 = std::min(x0, p[0]);
                y0 = std::min(y0, p[1]);
                x1 = std::max(x1, p[0]);
                y1 = std::max(y1, p[1]);
            }
            UI::Color32 c = g.cols[0];
            c.a = static_cast<std::uint8_t>(std::lround(c.a * opacity));
            if (drawn->round) {
                const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, r = std::min(x1 - x0, y1 - y0) / 2;
                if (drawn->outline > 0)
                    Ring(cx, cy, r, static_cast<float>(std::max(2, drawn->outline)), tinted(c), c.a, clip);
                else
                    FillCircle(cx, cy, r, tinted(c), c.a, clip);
            } else if (drawn->outline > 0) {
                // A frame or a mark: its border only, inside its box.
                const float t =
                    std::min({static_cast<float>(std::max(2, drawn->outline)), (x1 - x0) / 2, (y1 - y0) / 2});
                const std::uint32_t rgb = tinted(c);
                FillRect(x0, y0, x1, y0 + t, rgb, c.a, clip);
                FillRect(x0, y1 - t, x1, y1, rgb, c.a, clip);
                FillRect(x0, y0 + t, x0 + t, y1 - t, rgb, c.a, clip);
                FillRect(x1 - t, y0 + t, x1, y1 - t, rgb, c.a, clip);
                return;
            } else {
                DrawQuads(g, base, nullptr, clip, opacity);
            }
            if (!drawn->caption.empty() && !UI::CaptionGivenWay(*sprite)) {
                // Screen rows grow downwards: the band's bottom is the box's lower edge.
                const UI::CaptionBand band = UI::CaptionRoom(*sprite);
                const float h = y1 - y0;
                DrawSpriteCaption(drawn->caption, x0, y1 - h * band.top, x1, y1 - h * band.bottom, tinted(c),
                                  c.a, clip);
            }
            return;
        }
        DrawQuads(g, base, label, clip, opacity);
    }

    void DrawQuads(const UI::Geometry& g, std::uint32_t base, UI::Label* label, const ClipRect& clip,
                   float opacity = 1.0f) {
        for (std::size_t q = 0; q + 3 < g.verts.size(); q += 4) {
            UI::Color32 c = g.cols[q];
            c.a = static_cast<std::uint8_t>(std::lround(c.a * opacity));
            const std::uint32_t rgb = ((base >> 16 & 255) * c.r / 255) << 16 |
                                      ((base >> 8 & 255) * c.g / 255) << 8 | (base & 255) * c.b / 255;
            const float* v0 = screen[q].data();
            const float* v1 = screen[q + 1].data();
            const float* v2 = screen[q + 2].data();
            const float* v3 = screen[q + 3].data();
            if (label && q / 4 < chars.size() && hasFont()) {
                if (Turned(v0, v1, v3)) {
                    PrintGlyphTurned(chars[q / 4], v0, v1, v3, rgb, c.a, clip);
                    continue;
                }
                PrintGlyph(chars[q / 4], std::min({v0[0], v1[0], v2[0], v3[0]}),
                           std::min({v0[1], v1[1], v2[1], v3[1]}), std::max({v0[0], v1[0], v2[0], v3[0]}),
                           std::max({v0[1], v1[1], v2[1], v3[1]}), rgb, c.a, clip);
                continue;
            }
            Triangle(v0, v1, v2, rgb, c.a, clip);
            Triangle(v2, v3, v0, rgb, c.a, clip);
        }
    }

    // The walkable areas of the current map, from above.
    void DrawMesh(const Camera& cam, const ClipRect& all) {
        const NavMesh* mesh = NavMesh::Current();
        const int polygons = mesh ? mesh->polygonCount() : -1;
        if (mesh != meshSeen || polygons != meshPolygons) {
            meshSeen = mesh;
            meshPolygons = polygons;
            meshTriangles = mesh ? mesh->Triangles() : std::vector<Vector3>();
            meshScreen.resize(meshTriangles.size());
        }
        for (std::size_t i = 0; i < meshTriangles.size(); ++i)
            meshScreen[i] = ToImage(cam, meshTriangles[i]);
        for (std::size_t i = 0; i + 2 < meshScreen.size(); i += 3)
            Triangle(meshScreen[i].data(), meshScreen[i + 1].data(), meshScreen[i + 2].data(), kWalkable, 255,
                     all);
        for (std::size_t i = 0; i + 2 < meshScreen.size(); i += 3)
            for (std::size_t k = 0; k < 3; ++k)
                Line(meshScreen[i + k], meshScreen[i + (k + 1) % 3], 1.f, kWalkableEdge, 255, all);
    }

    void DrawWorld() {
        Camera* cam = Camera::main();
        if (!cam)
            return;
        const ClipRect all{0, 0, w, h};
        DrawMesh(*cam, all);
        for (UnitMarker* u : markers)
            u->Refresh();
        // Portals and traps lie under everything that moves.
        for (UnitMarker* u : markers) {
            if (u->kind != UnitMarker::Kind::Portal && u->kind != UnitMarker::Kind::Trap)
                continue;
            const Vector3 at = u->transform()->position();
            if (cam->WorldToScreenPoint(at).z <= 0)
                continue;
            const auto p = ToImage(*cam, at);
            const float r = std::max(6.f, ScreenLength(*cam, at, std::max(u->radius, 0.f)));
            const std::uint32_t color = KindColor(u->kind);
            FillCircle(p[0], p[1], r, color, 70, all);
            Ring(p[0], p[1], r, 3.f, color, 255, all);
            PrintText(u->name, p[0], p[1] + r + 2, 14, color);
        }
        // Skill effects while they play: a fading disc in a colour of their own.
        for (const ParticleDraw& e : effects) {
            const Vector3 at = e.at;
            if (cam->WorldToScreenPoint(at).z <= 0)
                continue;
            const auto p = ToImage(*cam, at);
            const float r = std::max(4.f, ScreenLength(*cam, at, 0.8f * std::max(0.1f, e.size)));
            const std::uint32_t color =
                e.rgb >= 0 ? static_cast<std::uint32_t>(e.rgb) : SpriteColor("effect", e.name);
            FillCircle(p[0], p[1], r, color, static_cast<int>(150 * (1 - 0.7f * e.life)), all);
            Ring(p[0], p[1], r, 2.f, color, 255, all);
        }
        for (UnitMarker* u : markers) {
            if (!u->route || u->routeFrom >= u->route->size())
                continue;
            auto from = ToImage(*cam, u->transform()->position());
            for (std::size_t i = u->routeFrom; i < u->route->size(); ++i) {
                const auto to = ToImage(*cam, (*u->route)[i]);
                Line(from, to, 3.f, kRoute, 255, all);
                FillCircle(to[0], to[1], 4.f, kRoute, 255, all);
                from = to;
            }
        }
        for (UnitMarker* u : markers) {
            if (u->kind == UnitMarker::Kind::Portal || u->kind == UnitMarker::Kind::Trap)
                continue;
            const Vector3 s = cam->WorldToScreenPoint(u->transform()->position());
            if (s.z <= 0)
                continue;
            if (u->height > 0) {
                figures.push_back(u);
                continue;
            }
            const auto p = ToImage(*cam, u->transform()->position());
            const float r = u->kind == UnitMarker::Kind::Drop ? 5.f : 9.f;
            FillRect(p[0] - r - 1, p[1] - r - 1, p[0] + r + 1, p[1] + r + 1, 0x101010, 255, all);
            FillRect(p[0] - r, p[1] - r, p[0] + r, p[1] + r, KindColor(u->kind), 255, all);
            if (u->maxHp > 0) {
                const float f =
                    std::clamp(static_cast<float>(u->hp) / static_cast<float>(u->maxHp), 0.f, 1.f);
                FillRect(p[0] - 16, p[1] - r - 7, p[0] + 16, p[1] - r - 3, 0x401010, 255, all);
                FillRect(p[0] - 16, p[1] - r - 7, p[0] - 16 + 32 * f, p[1] - r - 3, 0x30E040, 255, all);
            }
            caption.assign(u->name);
            if (!u->state.empty())
                caption.append(caption.empty() ? "(" : " (").append(u->state).append(")");
            PrintText(caption, p[0], p[1] + r + 2, 14, 0xF0F0F0);
        }
    }

    // A display model: a figure of its kind's colour from its feet to its head, a third as wide,
    // its name across its chest.
    void DrawFigures() {
        Camera* cam = Camera::main();
        if (!cam)
            return;
        const ClipRect all{0, 0, w, h};
        for (UnitMarker* u : figures) {
            if (cam->WorldToScreenPoint(u->transform()->position()).z <= 0)
                continue;
            const auto feet = ToImage(*cam, u->transform()->position());
            const auto head = ToImage(*cam, u->transform()->position() + Vector3{0, u->height, 0});
            DrawFigure(*u, feet, feet[1] - head[1], all);
        }
    }

    // Where the display models go among the sorted widgets: just above the last one that covers
    // the whole image, the backdrop a login screen lays under its window. The stand-in has no
    // render target to show a model inside a window: under that backdrop none would be seen.
    std::size_t FiguresAfter() {
        std::size_t after = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            float x0, y0, x1, y1;
            if (items[i].widget && !items[i].glowing && Bounds(*items[i].widget, x0, y0, x1, y1) && x0 <= 0 &&
                y0 <= 0 && x1 >= w && y1 >= h)
                after = i + 1;
        }
        return after;
    }

    void DrawFigure(const UnitMarker& u, std::array<float, 2> feet, float height, const ClipRect& clip) {
        const float tall = std::max(24.f, height);
        const float half = std::max(8.f, tall / 6);
        const float top = feet[1] - tall;
        FillRect(feet[0] - half - 2, top - 2, feet[0] + half + 2, feet[1] + 2, 0x101010, 255, clip);
        FillRect(feet[0] - half, top, feet[0] + half, feet[1], KindColor(u.kind), 255, clip);
        const int px = std::clamp(static_cast<int>(half * 0.45f), 14, 40);
        PrintText(u.name, feet[0], top + tall * 0.3f, px, TextOn(KindColor(u.kind)), clip);
    }

    // The image box of what a widget drew; false when it drew nothing.
    bool Bounds(UI::Widget& widget, float& x0, float& y0, float& x1, float& y1) {
        Camera* cam = Camera::FindCameraForLayer(widget.sceneObject()->layer());
        const UI::Geometry& g = widget.geometry();
        if (!cam || g.verts.empty())
            return false;
        const Matrix4x4 m = widget.transform()->localToWorldMatrix();
        x0 = y0 = 1e9f;
        x1 = y1 = -1e9f;
        for (const Vector3& v : g.verts) {
            const auto p = ToImage(*cam, m.MultiplyPoint(v));
            x0 = std::min(x0, p[0]);
            y0 = std::min(y0, p[1]);
            x1 = std::max(x1, p[0]);
            y1 = std::max(y1, p[1]);
        }
        return true;
    }

    // A caret after the typed text of each selected field.
    void DrawCarets() {
        for (UI::InputField* field : fields) {
            UI::Label* label = field->label();
            if (!label || !label->sceneObject()->activeInHierarchy())
                continue;
            Camera* cam = Camera::FindCameraForLayer(label->sceneObject()->layer());
            if (!cam)
                continue;
            const ClipRect clip = ClipOf(*label, *cam);
            float x0, y0, x1, y1;
            if (!Bounds(*label, x0, y0, x1, y1) || label->processedText().empty()) {
                // No text yet: at the start of the label's box.
                const auto corners = label->localCorners();
                const Matrix4x4 m = label->transform()->localToWorldMatrix();
                const auto a = ToImage(*cam, m.MultiplyPoint(corners[0]));
                const auto b = ToImage(*cam, m.MultiplyPoint(corners[2]));
                const float mid = (a[1] + b[1]) / 2,
                            half = label->fontSize() * 0.5f * std::fabs(b[1] - a[1]) /
                                   std::max(1.f, static_cast<float>(label->height()));
                x1 = std::min(a[0], b[0]);
                y0 = mid - half;
                y1 = mid + half;
            }
            FillRect(x1 + 1, y0, x1 + 3, y1, kCaret, 255, clip);
        }
    }

    // The outline of what takes a touch under the pointer.
    void DrawHitOutline() {
        SceneObject* hit = UI::EventCamera::Raycast(Input::mousePosition());
        if (!hit)
            return;
        const ClipRect all{0, 0, w, h};
        bool any = false;
        float bx0 = 1e9f, by0 = 1e9f, bx1 = -1e9f, by1 = -1e9f;
        for (std::size_t i = 0; i < hit->componentCount(); ++i)
            if (auto* widget = dynamic_cast<UI::Widget*>(hit->GetComponentAt(i))) {
                float x0, y0, x1, y1;
                if (!Bounds(*widget, x0, y0, x1, y1))
                    continue;
                any = true;
                bx0 = std::min(bx0, x0);
                by0 = std::min(by0, y0);
                bx1 = std::max(bx1, x1);
                by1 = std::max(by1, y1);
            }
        if (any)
            Outline(bx0, by0, bx1, by1, 2.f, kHitOutline, all);
    }

    bool hasFont() const { return ttf && !fontPath.empty(); }
};

Painter::Painter(int width, int height) : m(std::make_unique<Impl>(width, height)) {}

void Painter::set_followScreen(bool follow) noexcept {
    m->followScreen = follow;
}
Painter::~Painter() = default;

int Painter::width() const noexcept {
    return m->w;
}
int Painter::height() const noexcept {
    return m->h;
}
bool Painter::hasFont() const noexcept {
    return m->hasFont();
}

void Painter::Draw() {
    if (m->followScreen) {
        const Device& d = Device::Instance();
        const int w = std::max(1, d.ScreenWidth()), h = std::max(1, d.ScreenHeight());
        if (m->sdl && (w != m->w || h != m->h)) {
            if (SDL_Surface* bigger =
                    m->sdl->CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
                if (m->surface)
                    m->sdl->FreeSurface(m->surface);
                m->surface = bigger;
                m->w = w;
                m->h = h;
            }
        }
    }
    if (!m->surface)
        return;
    for (int y = 0; y < m->h; ++y)
        std::fill_n(m->row(y), m->w, kBackground);
    m->items.clear();
    m->markers.clear();
    m->figures.clear();
    m->windowFigures = 0;
    m->glows = 0;
    m->effects.clear();
    m->fields.clear();
    // The world's own list, copied into a kept one: no new list each drawing.
    const std::vector<SceneObject*>& roots = detail::World::Get().roots();
    m->roots.assign(roots.begin(), roots.end());
    for (SceneObject* root : m->roots)
        if (root)
            m->Collect(root->transform());
    m->DrawWorld();
    // Ties keep the tree's order; a stable sort would ask for a buffer each time.
    std::sort(m->items.begin(), m->items.end(), [](const Impl::Item& a, const Impl::Item& b) {
        if (a.cameraDepth != b.cameraDepth)
            return a.cameraDepth < b.cameraDepth;
        if (a.panelDepth != b.panelDepth)
            return a.panelDepth < b.panelDepth;
        if (a.depth != b.depth)
            return a.depth < b.depth;
        return a.order < b.order;
    });
    m->PlaceWindowFigures();
    const std::size_t figuresAfter = m->figures.empty() ? 0 : m->FiguresAfter();
    for (std::size_t i = 0; i < m->items.size(); ++i) {
        if (i == figuresAfter)
            m->DrawFigures();
        const Impl::Item& item = m->items[i];
        if (item.figure)
            m->DrawWindowFigure(*item.figure, *item.panel);
        else if (item.glowing)
            m->DrawIconGlow(*item.widget, item.glow);
        else
            m->DrawWidget(*item.widget);
    }
    if (figuresAfter >= m->items.size())
        m->DrawFigures();
    m->DrawCarets();
    if (m->outlineHit)
        m->DrawHitOutline();
}

int Painter::widgetsDrawn() const noexcept {
    return static_cast<int>(m->items.size()) - m->windowFigures - m->glows;
}

void Painter::set_outlineHit(bool outline) noexcept {
    m->outlineHit = outline;
}

std::uint32_t Painter::PixelAt(int x, int y) const {
    if (!m->surface || x < 0 || y < 0 || x >= m->w || y >= m->h)
        return 0;
    return m->row(y)[x];
}

const std::uint32_t* Painter::pixels() const noexcept {
    return m->surface ? m->row(0) : nullptr;
}

bool Painter::WritePng(const std::filesystem::path& file, std::string& error) const {
    if (!m->surface) {
        error = m->noImage;
        return false;
    }
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(m->w) * m->h);
    for (int y = 0; y < m->h; ++y)
        std::copy_n(m->row(y), m->w, rows.begin() + static_cast<std::ptrdiff_t>(y) * m->w);
    return WritePngFile(file, rows.data(), m->w, m->h, error);
}

std::uint32_t Painter::SpriteColor(std::string_view atlas, std::string_view sprite) {
    std::uint32_t hash = Fnv(sprite, Fnv("/", Fnv(atlas)));
    // Dark tones, kept off black: the game's texts are light (white, gold, a quality's colour), and
    // white on the lightest of these still reads at 5:1.
    auto channel = [](std::uint32_t v) { return 24 + v % 88; };
    return channel(hash) << 16 | channel(hash >> 8) << 8 | channel(hash >> 16);
}

Painter::SpriteLook Painter::DrawnSprite(const UI::Sprite& sprite) {
    const UI::AtlasSprite* drawn = sprite.GetAtlasSprite();
    std::uint32_t base = drawn && drawn->color >= 0 ? static_cast<std::uint32_t>(drawn->color)
                                                    : SpriteColor(sprite.atlasName(), sprite.spriteName());
    if (const auto material = sprite.material();
        material && material->shaderName().find(kGreyShader) != std::string::npos) {
        // The grey the colour reads as.
        const std::uint32_t g = ((base >> 16 & 255) * 30 + (base >> 8 & 255) * 59 + (base & 255) * 11) / 100;
        base = g << 16 | g << 8 | g;
    }
    return {base, drawn ? drawn->opacity : 1.0f};
}

std::uint32_t Painter::TextureColor(std::string_view picture) {
    // A plain white picture is what a tinted quad is drawn with: it takes its tint as it stands.
    const std::size_t slash = picture.find_last_of('/');
    const std::string_view stem = slash == std::string_view::npos ? picture : picture.substr(slash + 1);
    return stem == "white" ? 0xFFFFFF : SpriteColor("texture", picture);
}

std::uint32_t Painter::MarkerColor(int kind) {
    return KindColor(static_cast<UnitMarker::Kind>(kind));
}

Painter::FigureLook Painter::WindowFigure(const UnitMarker& marker, float feetX, float feetY, float headX,
                                          float headY) {
    FigureLook look;
    const float tall = std::max(24.f, std::hypot(headX - feetX, headY - feetY));
    const float half = std::max(8.f, tall / 6);
    look.left = feetX - half;
    look.right = feetX + half;
    look.top = feetY - tall;
    look.bottom = feetY;
    look.rgb = KindColor(marker.kind);
    look.ink = Impl::TextOn(look.rgb);
    if (marker.name.empty())
        return look;
    std::u32string chars;
    UI::DecodeUtf8(marker.name, chars);
    // As large as a unit's name in play, down to the width of the box; no smaller than a word can
    // be read at.
    const float perPx = std::max(0.1f, UI::FixedFont::Measure(chars, 1.0f));
    const int most = std::clamp(static_cast<int>(half * 0.45f), 14, 40);
    // (A hair over, so that a name that fits exactly is not a size smaller for the float's error.)
    const int px = std::clamp(static_cast<int>(2 * half * 0.9f / perPx + 0.01f), 10, most);
    const float wide = UI::FixedFont::Measure(chars, static_cast<float>(px));
    // A figure too narrow for its name at the smallest size (a wing in its slot, which the slot's
    // own caption names) shows none rather than print it over what lies round it.
    if (wide > 2 * half + 1)
        return look;
    look.namePx = px;
    look.nameLeft = feetX - wide / 2;
    look.nameRight = feetX + wide / 2;
    look.nameTop = look.top + tall * 0.3f;
    look.nameBottom = look.nameTop + static_cast<float>(look.namePx);
    return look;
}

bool WritePngFile(const std::filesystem::path& file, const std::uint32_t* pixels, int width, int height,
                  std::string& error) {
    if (!pixels || width <= 0 || height <= 0) {
        error = "no image to write";
        return false;
    }
    std::vector<unsigned char> raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + 4 * static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
            raw.push_back(static_cast<unsigned char>(p >> 16));
            raw.push_back(static_cast<unsigned char>(p >> 8));
            raw.push_back(static_cast<unsigned char>(p));
            raw.push_back(static_cast<unsigned char>(p >> 24));
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) {
        error = "cannot compress the image";
        return false;
    }
    packed.resize(packedSize);

    std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto put32 = [&out](std::uint32_t v) {
        for (int s = 24; s >= 0; s -= 8)
            out.push_back(static_cast<unsigned char>(v >> s));
    };
    auto chunk = [&](const char* type, const unsigned char* data, std::size_t size) {
        put32(static_cast<std::uint32_t>(size));
        const std::size_t start = out.size();
        out.insert(out.end(), type, type + 4);
        out.insert(out.end(), data, data + size);
        put32(
            static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
    };
    unsigned char header[13];
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<unsigned char>(static_cast<std::uint32_t>(width) >> (24 - 8 * i));
        header[4 + i] = static_cast<unsigned char>(static_cast<std::uint32_t>(height) >> (24 - 8 * i));
    }
    header[8] = 8;  // bits per channel
    header[9] = 6;  // RGBA
    header[10] = header[11] = header[12] = 0;
    chunk("IHDR", header, sizeof header);
    chunk("IDAT", packed.data(), packed.size());
    chunk("IEND", nullptr, 0);

    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    if (!f) {
        error = "cannot open " + file.string() + " for writing";
        return false;
    }
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!f.flush()) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace Engine
