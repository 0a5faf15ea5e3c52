/*
 * Opens SDL and SDL_ttf at run time and fills one table of function pointers shared by all
 * callers. The first call of Sdl builds the table; later calls give the same result, success or
 * failure, without trying again. SDL is required, while SDL_ttf is optional and its outcome is
 * told by the ttf flag.
 */
#include "platform/SdlCalls.h"

#include "platform/Log.h"
#include "platform/SharedLibrary.h"

namespace Engine {

namespace {

struct Loaded {
    // The braces start every pointer at null.
    SdlCalls calls{};
    bool ok = false;
    std::string error;

    Loaded() {
        // Static, so the library object lives on after this constructor returns, as the pointers
        // taken from it do.
        static SharedLibrary sdl("libSDL2-2.0.so.0");
        bool bound = sdl.Bind(calls.GetError, "SDL_GetError");
        // Bind stands left of && so that it runs for each name even after an earlier one has
        // failed.
        bound = sdl.Bind(calls.InitSubSystem, "SDL_InitSubSystem") && bound;
        bound = sdl.Bind(calls.QuitSubSystem, "SDL_QuitSubSystem") && bound;
        bound = sdl.Bind(calls.GetCurrentVideoDriver, "SDL_GetCurrentVideoDriver") && bound;
        bound = sdl.Bind(calls.CreateWindow, "SDL_CreateWindow") && bound;
        bound = sdl.Bind(calls.DestroyWindow, "SDL_DestroyWindow") && bound;
        bound = sdl.Bind(calls.GetWindowSize, "SDL_GetWindowSize") && bound;
        bound = sdl.Bind(calls.GetWindowSurface, "SDL_GetWindowSurface") && bound;
        bound = sdl.Bind(calls.UpdateWindowSurface, "SDL_UpdateWindowSurface") && bound;
        bound = sdl.Bind(calls.PollEvent, "SDL_PollEvent") && bound;
        bound = sdl.Bind(calls.CreateRGBSurfaceWithFormat, "SDL_CreateRGBSurfaceWithFormat") && bound;
        bound = sdl.Bind(calls.CreateRGBSurfaceWithFormatFrom, "SDL_CreateRGBSurfaceWithFormatFrom") && bound;
        bound = sdl.Bind(calls.FreeSurface, "SDL_FreeSurface") && bound;
        bound = sdl.Bind(calls.SetSurfaceBlendMode, "SDL_SetSurfaceBlendMode") && bound;
        bound = sdl.Bind(calls.SetSurfaceColorMod, "SDL_SetSurfaceColorMod") && bound;
        bound = sdl.Bind(calls.SetSurfaceAlphaMod, "SDL_SetSurfaceAlphaMod") && bound;
        bound = sdl.Bind(calls.SetClipRect, "SDL_SetClipRect") && bound;
        // In SDL2 the plain blit names are macros, so the functions behind them are looked up.
        bound = sdl.Bind(calls.BlitSurface, "SDL_UpperBlit") && bound;
        bound = sdl.Bind(calls.BlitScaled, "SDL_UpperBlitScaled") && bound;
        if (!bound) {
            error = sdl.error();
            Log::Error("no pictures and no window: " + error);
            return;
        }
        // Set before SDL_ttf is tried, so that its absence costs the text calls alone.
        ok = true;

        static SharedLibrary ttf("libSDL2_ttf-2.0.so.0");
        bool text = ttf.Bind(calls.WasInit, "TTF_WasInit");
        text = ttf.Bind(calls.Init, "TTF_Init") && text;
        text = ttf.Bind(calls.OpenFont, "TTF_OpenFont") && text;
        text = ttf.Bind(calls.CloseFont, "TTF_CloseFont") && text;
        text = ttf.Bind(calls.RenderGlyph32_Blended, "TTF_RenderGlyph32_Blended") && text;
        text = ttf.Bind(calls.RenderUTF8_Blended, "TTF_RenderUTF8_Blended") && text;
        // True only when all six were found; check it before calling through a TTF pointer.
        calls.ttf = text;
        if (!text)
            Log::Warning("labels draw as blocks: " + ttf.error());
    }
};

}  // namespace

const SdlCalls* Sdl(std::string& error) {
    // A local static is built once, even when several threads arrive together.
    static const Loaded loaded;
    if (!loaded.ok) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.calls;
}

}  // namespace Engine
