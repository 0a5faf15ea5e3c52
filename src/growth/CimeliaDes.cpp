/*
 * Registers CimeliaDes under its class name, with no fields listed.
 */
#include "growth/CimeliaDes.h"

const Engine::ClassInfo<CimeliaDes> CimeliaDes::s_class = Engine::ClassInfo<CimeliaDes>("CimeliaDes");
