// The French national cup's own data: dates, lists, names and pictures.
#include "competitions/francia/copafrancia.h"

#include <new>

#include "competitions/esquemacolores.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_fr.h"

// Supplies the French cup's own data to CCopaNacional through overrides: default clubs, round
// dates and names, descriptor and colours. The tables are fixed, and a round number indexes both
// the dates and the names. The two club lists hold the same ids as kEquiposDefecto in CFrance1 and
// CFrance2, with a closing 0, so a change to one side needs the other.
const uint16_t CCopaFrancia::kPrimeraDefecto[19] = {501, 502, 503, 504, 505, 506, 507, 508, 510, 512,
                                                    513, 517, 518, 520, 523, 535, 538, 558, 0};
const uint16_t CCopaFrancia::kSegundaDefecto[21] = {509, 511, 514, 515, 516, 519, 521, 522, 525, 526, 527,
                                                    528, 529, 531, 533, 536, 540, 541, 543, 547, 0};
const CNXDate CCopaFrancia::kFechasRondas[kNumRondas] = {{20, 1, 2001}, {10, 2, 2001}, {10, 3, 2001},
                                                          {31, 3, 2001}, {21, 4, 2001}, {26, 5, 2001}};

CCopaFrancia::CCopaFrancia() : CCopaNacional(kId) {}

CNXDate CCopaFrancia::FechaRondaBase(int ronda) const
{
    // Rounds count from 0; one outside the table gives a default-constructed date instead of a
    // read past its end.
    return ronda >= 0 && ronda < kNumRondas ? kFechasRondas[ronda] : CNXDate();
}

const char* CCopaFrancia::NombreRonda(int ronda) const
{
    return ronda >= 0 && ronda < kNumRondas ? tx_comp_fr::ppcNomFaseCFRANCE[ronda] : nullptr;
}

CCopaNacional* CCopaFrancia::CrearVacia() const
{
    return NuevaVacia<CCopaFrancia>();
}

const CDescriptorCompeticion& CCopaFrancia::GetDescriptor() const
{
    // Static because the caller gets a reference that must outlive this call.
    static const CDescriptorCompeticion kDescriptorCopaFrancia = {8, 16, 24, 0, 1, 0};
    return kDescriptorCopaFrancia;
}

CEsquemaColores& CCopaFrancia::GetEsquemaColores(CEsquemaColores& esquema)
{
    esquema = EsquemasColores::Plata();
    return esquema;
}
