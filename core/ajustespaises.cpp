// CAjustesPaises and the insurance rates.
#include "core/ajustespaises.h"

#include "core/contexto.h"
#include "core/jugador.h"
#include "platform/lienzo/flujo.h"

int CAjustesPaises::IndicePais(int pais)
{
    for (int i = 0; i < kNumPaises; ++i)
        if (kPaises[i] == pais)
            return i + 1;
    return 0;
}

bool CAjustesPaises::PaisPorDefecto(int pais)
{
    return IndicePais(pais) != 0;
}

bool CAjustesPaises::PaisActivo(int pais) const
{
    const COpciones* opciones = CContextoJuego::m_pOpciones;
    // Missing options count as the option being off.
    if (!opciones || !opciones->GetOpcion(OPCION_LIGAS_EXTRANJERAS))
        return pais == 22;
    const bool sinManagers = !CContextoJuego::m_pListaManagers || CContextoJuego::m_pListaManagers->GetNum() == 0;
    if (m_aAjustes[0] == 0 || sinManagers)
        return PaisPorDefecto(pais);
    // The zero test comes first: without it, an unlisted country would read byte 0, the selection
    // flag.
    const int i = IndicePais(pais);
    return i != 0 && m_aAjustes[i] != 0;
}

uint32_t PrimaSeguro(int nivel, float importe)
{
    static constexpr uint64_t kPorcentaje[4] = {0, 3, 5, 8};
    static constexpr uint64_t kMinimo[4] = {0, 100000, 200000, 300000};
    if (nivel < 1 || nivel > 3)
        return 0;
    uint64_t w = 0;
    // Negatives and NaN stay at 0; the cap precedes the cast because converting an out-of-range
    // float is undefined.
    if (importe > 0.0f)
        w = importe >= 4294967295.0f ? 4294967295u : static_cast<uint32_t>(importe);
    uint64_t prima = w * kPorcentaje[nivel] / 100;
    if (prima < kMinimo[nivel])
        prima = kMinimo[nivel];
    // The floors are multiples of 1,000, so rounding never goes below them: level 1 on 3,456,789
    // gives 103,703, then 103,000.
    prima -= prima % 1000;
    return static_cast<uint32_t>(prima);
}

uint32_t CoberturaSeguro(int nivel)
{
    return nivel == 2 ? 50 : nivel == 3 ? 100 : 0;
}

uint32_t ExtraSeguro(const CJugador& jugador)
{
    // A zero amount makes PrimaSeguro return its level 3 floor.
    return jugador.m_nNivelSeguro == 3 ? PrimaSeguro(3, 0.0f) / 3 : 0;
}

void EscribirByte(uint8_t valor, CNXOutputStream& f)
{
    f.WriteOrThrow(valor);
}

void LeerByte(uint8_t& destino, CNXInputStream& f)
{
    f.ReadOrThrow(destino);
}
