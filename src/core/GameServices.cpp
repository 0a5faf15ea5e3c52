#include "core/GameServices.h"

GameServices& GameServices::Get() {
    // Made on first use: the game's wiring runs during static initialisation of the library.
    static GameServices services;
    return services;
}
