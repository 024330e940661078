// Composition of the news texts: the bounded template filler the news' headlines and bodies are
// made with (core/componertexto.h); the news store's own texts are CNoticias' (club/noticias.h).
#pragma once
#include "core/componertexto.h"
