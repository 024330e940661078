// COpciones: defaults, option addressing and the option files.
#include "core/opciones.h"

#include "core/ficherodanado.h"

#include "platform/lienzo/escritorbinario.h"

namespace {
// Defaults of options 4 to 25. Options 9 and 25 are not set by any screen and
// start at 0.
constexpr uint8_t kGlobalesPorDefecto[COpciones::kNumGlobales] = {
    1,  // 4 career league
    0,  // 5 affiliate-team control
    0,  // 6 friendly match
    0,  // 7 special teams
    0,  // 8 foreign leagues
    0,  // 9 single match
    0,  // 10 automatic finances
    1,  // 11 players age
    1,  // 12 national-team call-ups
    1,  // 13 backroom staff
    0,  // 14 between seasons
    0,  // 15 spoken messages
    1,  // 16 animated staff
    1,  // 17 modular stadium
    1,  // 18 automatic renewals
    0,  // 19 champion screens
    0,  // 20 player statistics
    0,  // 21 weekly save
    1,  // 22 progress window
    0,  // 23 monthly awards
    1,  // 24 coach mode
    0,  // 25 never used
};
constexpr uint8_t kManagerPorDefecto[COpciones::kNumPorManager] = {0, 1, 0};
}  // namespace

COpciones::COpciones() : m_nManagerActual(0), m_nNivelAvisos(4), m_nVolumenVoz(50)
{
    for (int i = 0; i < kNumGlobales; ++i)
        m_aGlobales[i] = kGlobalesPorDefecto[i];
    for (uint32_t m = 0; m < kMaxManagers; ++m)
        for (int n = 0; n < kNumPorManager; ++n)
            m_aManagers[m * kNumPorManager + n] = kManagerPorDefecto[n];
}

void COpciones::SetOpcion(int n, uint32_t valor)
{
    if (uint8_t* byte = Byte(*this, n, m_nManagerActual))
        *byte = static_cast<uint8_t>(valor);
}

bool COpciones::Grabar(CNXOutputStream& flujo) const
{
    if (!flujo.IsOpen())
        return false;
    for (int i = 0; i < kNumGlobales; ++i)
        if (flujo.Write(m_aGlobales[i]) != 1)
            return false;
    return true;
}

bool COpciones::GrabarMainOpt() const
{
    // A file of them the game may not read (left in place at start-up) is kept aside, never
    // written over; when it cannot be moved, nothing is written.
    if (FicheroSinPermisoDeLectura("MainOpt.dat") && !ApartarIlegibleAntesDeGrabar("MainOpt.dat"))
        return false;
    CNXWriteBinaryFile fichero;
    if (!fichero.OpenEx("MainOpt.dat"))
        return false;
    const bool ok = Grabar(fichero);
    return fichero.Close() && ok;
}

bool COpciones::GrabarDefaultCfg() const
{
    CNXWriteBinaryFile fichero;
    if (!fichero.OpenEx("save\\default.cfg"))
        return false;
    const bool ok = fichero.Write(kVersionDefaultCfg) == 1 && Grabar(fichero);
    return fichero.Close() && ok;
}
