// A test's guard of the game's language.
#pragma once
#include <cstdint>

#include "texts/tablas.h"

// The game's language as it was when made, given back however the test leaves its scope: whole,
// with what follows the language (`aplicar`), or only its id.
class CIdiomaRestaurado {
public:
    explicit CIdiomaRestaurado(bool aplicar = false) : m_bAplicar(aplicar) {}
    CIdiomaRestaurado(const CIdiomaRestaurado&) = delete;
    CIdiomaRestaurado& operator=(const CIdiomaRestaurado&) = delete;
    ~CIdiomaRestaurado()
    {
        // The texts as they were and the game's language code with them: a test that sets the code
        // beside the texts would else leave the next tests speaking its language.
        if (m_bAplicar)
            textos::principal::AplicarIdiomaJuego(m_nAntes);
        textos::principal::g_nIdioma = m_nAntes;
    }

private:
    int32_t m_nAntes = textos::principal::g_nIdioma;
    bool m_bAplicar;
};
