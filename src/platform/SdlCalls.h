#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace Engine {

// The calls the painter and the desktop window make into SDL and SDL_ttf. The program links
// neither: they are opened from the installed libraries the first time a picture or a window is
// asked for, so that a run without either never loads them (nor the display libraries they pull
// in) and a machine without them still plays headless.
struct SdlCalls {
    // SDL
    decltype(&::SDL_GetError) GetError;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_GetCurrentVideoDriver) GetCurrentVideoDriver;
    decltype(&::SDL_CreateWindow) CreateWindow;
    decltype(&::SDL_DestroyWindow) DestroyWindow;
    decltype(&::SDL_GetWindowSize) GetWindowSize;
    decltype(&::SDL_GetWindowSurface) GetWindowSurface;
    decltype(&::SDL_UpdateWindowSurface) UpdateWindowSurface;
    decltype(&::SDL_PollEvent) PollEvent;
    decltype(&::SDL_CreateRGBSurfaceWithFormat) CreateRGBSurfaceWithFormat;
    decltype(&::SDL_CreateRGBSurfaceWithFormatFrom) CreateRGBSurfaceWithFormatFrom;
    decltype(&::SDL_FreeSurface) FreeSurface;
    decltype(&::SDL_SetSurfaceBlendMode) SetSurfaceBlendMode;
    decltype(&::SDL_SetSurfaceColorMod) SetSurfaceColorMod;
    decltype(&::SDL_SetSurfaceAlphaMod) SetSurfaceAlphaMod;
    decltype(&::SDL_SetClipRect) SetClipRect;
    decltype(&::SDL_UpperBlit) BlitSurface;
    decltype(&::SDL_UpperBlitScaled) BlitScaled;
    // SDL_ttf: all null when it cannot be loaded (labels then draw as blocks).
    bool ttf = false;
    decltype(&::TTF_WasInit) WasInit;
    decltype(&::TTF_Init) Init;
    decltype(&::TTF_OpenFont) OpenFont;
    decltype(&::TTF_CloseFont) CloseFont;
    decltype(&::TTF_RenderGlyph32_Blended) RenderGlyph32_Blended;
    decltype(&::TTF_RenderUTF8_Blended) RenderUTF8_Blended;
};

// SDL's calls, loaded on the first call (from any thread); null when SDL cannot be loaded, with the
// reason in `error`. Each failure to load is logged once, as an error (SDL) or a warning (SDL_ttf).
const SdlCalls* Sdl(std::string& error);

}  // namespace Engine
