// CEquipo: the squad queries, the stadium and the team's share of a player's contentment.
#include "core/equipo.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/bufferpila.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/empleados.h"
#include "core/enlacecompeticiones.h"
#include "core/estadio.h"
#include "core/jugador.h"
#include "core/sinsaltos.h"

namespace {

bool EnOncePlantilla(const CJugador* j)
{
    return j->m_nHueco >= 1 && j->m_nHueco <= 11;
}

bool Disponible(const CJugador* j)
{
    return CJugador::EstadoPermiteJugar(j->m_nEstado);
}

// The state value's points for being off the transfer list (15, bit 0 of the flags clear) and off
// the loan list (5, bit 1 clear), by those two bits.
constexpr uint8_t kBonoListas[4] = {20, 5, 15, 0};
static_assert(CJugador::kEnTransferibles == 0x01 && CJugador::kEnCedibles == 0x02,
              "kBonoListas is indexed by the two list flags as the two low bits");

// A player's general value with a club without an office (or with no club): ValorGeneralEn's
// arithmetic written out for the squad walks, where the calls cost more than the sums. The state
// value (3 animo3 + 5 animo4) / 10 + 15 off the transfer list + 5 off the loan list; the value with
// the team (animo1 + animo2) / 2 + 18 + 2 x weeks injured, at most 99; their 70/30 mean within
// 30..99; the general value (that mean + the four basic skills + form) / 6. Every term is a
// non-negative byte sum, so the quotients are taken unsigned; (70 e + 30 c) / 100 is taken as
// (7 e + 3 c) / 10, the same quotient with numerator and divisor ten times smaller. The mean is
// capped at 99 and then raised to 30 as two selects: a mean on either side of 30 from one player to
// the next made the one-expression clamp a mispredicted jump (the compiler skipped the division
// below 300).
inline int ValorGeneralSinOficina(const CJugador& j)
{
    const unsigned estado = (3u * j.m_nAnimo3 + 5u * j.m_nAnimo4) / 10u + kBonoListas[j.m_nFlags & 3u];
    unsigned conEquipo = (static_cast<unsigned>(j.m_nAnimo1) + j.m_nAnimo2) / 2u + 18u + 2u * j.m_nSemanasLesionado;
    conEquipo = conEquipo < 99u ? conEquipo : 99u;
    unsigned media = (7u * estado + 3u * conEquipo) / 10u;
    media = media > 99u ? 99u : media;
    media = media < 30u ? 30u : media;
    return static_cast<int>((media + static_cast<unsigned>(j.SumaBasicas()) + j.m_nForma) / 6u);
}

#if defined(__SSE2__)
// ValorGeneralSinOficina of eight players side by side, in 16-bit lanes: each player's byte sums are
// put in his lane one by one (three a3 + five a4 animo, his list bonus, the value with the team
// before its cap, the four basic skills and form) and the divisions and clamps are taken for all
// eight at once. Every lane stays far below 32,768: 3 a3 + 5 a4 <= 2,040, the value with the team
// <= 255 + 18 + 510, 7 e + 3 c <= 7 x 224 + 3 x 99 = 1,865 and the general value's numerator <= 99
// + 1,020 + 255 = 1,374, so the signed minimum and maximum are the unsigned ones, and each quotient
// is the high half of one product: x / 10 = (x * 6,554) >> 16 for every x below 16,389 and x / 6 =
// (x * 10,923) >> 16 for every x below 32,771. A lane left empty (all four sums 0) is worth the
// floor of the mean, 30, over 6.
class COchoValores {
public:
    static constexpr int kValorVacio = 30 / 6;

    void Poner(int k, const CJugador& j)
    {
        m_anEstado[k] = static_cast<int16_t>(3u * j.m_nAnimo3 + 5u * j.m_nAnimo4);
        m_anBono[k] = kBonoListas[j.m_nFlags & 3u];
        m_anConEquipo[k] = static_cast<int16_t>((static_cast<unsigned>(j.m_nAnimo1) + j.m_nAnimo2) / 2u + 18u +
                                                2u * j.m_nSemanasLesionado);
        m_anResto[k] = static_cast<int16_t>(static_cast<unsigned>(j.SumaBasicas()) + j.m_nForma);
    }
    // The eight values summed in pairs into four 32-bit lanes.
    __m128i Valores() const
    {
        const __m128i diez = _mm_set1_epi16(6554);
        const __m128i noventaYNueve = _mm_set1_epi16(99);
        const __m128i e = _mm_add_epi16(_mm_mulhi_epu16(Cargar(m_anEstado), diez), Cargar(m_anBono));
        const __m128i c = _mm_min_epi16(Cargar(m_anConEquipo), noventaYNueve);
        __m128i media = _mm_add_epi16(_mm_mullo_epi16(e, _mm_set1_epi16(7)), _mm_mullo_epi16(c, _mm_set1_epi16(3)));
        media = _mm_mulhi_epu16(media, diez);
        media = _mm_max_epi16(_mm_min_epi16(media, noventaYNueve), _mm_set1_epi16(30));
        const __m128i valor = _mm_mulhi_epu16(_mm_add_epi16(media, Cargar(m_anResto)), _mm_set1_epi16(10923));
        return _mm_madd_epi16(valor, _mm_set1_epi16(1));
    }

private:
    static __m128i Cargar(const int16_t (&lanes)[8]) { return _mm_load_si128(reinterpret_cast<const __m128i*>(lanes)); }

    // Written one player at a time (a compiler that builds the vectors itself packs each sum into
    // them with shifts) and read as four vectors.
    alignas(16) int16_t m_anEstado[8] = {};
    alignas(16) int16_t m_anBono[8] = {};
    alignas(16) int16_t m_anConEquipo[8] = {};
    alignas(16) int16_t m_anResto[8] = {};
};
#endif

// The sum of ValorGeneralSinOficina over `n` players: eight at a time, the last ones in lanes of
// their own with the others left empty.
int SumaValoresSinOficina(CJugador* const* jugadores, int n)
{
#if defined(__SSE2__)
    __m128i suma = _mm_setzero_si128();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        COchoValores ocho;
#pragma GCC unroll 4
        for (int k = 0; k < 8; ++k)
            ocho.Poner(k, *jugadores[i + k]);
        suma = _mm_add_epi32(suma, ocho.Valores());
    }
    int vacios = 0;
    if (i < n) {
        COchoValores ultimos;
        for (int k = 0; k < n - i; ++k)
            ultimos.Poner(k, *jugadores[i + k]);
        suma = _mm_add_epi32(suma, ultimos.Valores());
        vacios = 8 - (n - i);
    }
    alignas(16) int32_t sumas[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(sumas), suma);
    return sumas[0] + sumas[1] + sumas[2] + sumas[3] - COchoValores::kValorVacio * vacios;
#else
    int total = 0;
    for (int i = 0; i < n; ++i)
        total += ValorGeneralSinOficina(*jugadores[i]);
    return total;
#endif
}

}  // namespace

CJugador* CEquipo::GetJugador(int i) const
{
    return i >= 0 && i < m_aPlantilla.GetNum() ? m_aPlantilla[i] : nullptr;
}

bool CEquipo::EnPlantilla(uint32_t id) const
{
    for (const CJugador* j : m_aPlantilla)
        if (j->m_nId == id)
            return true;
    return false;
}

CJugador* CEquipo::BuscarJugador(uint32_t id) const
{
    for (CJugador* j : m_aPlantilla)
        if (j->m_nId == id)
            return j;
    for (CJugador* j : m_aJuveniles)
        if (j->m_nId == id)
            return j;
    return nullptr;
}

bool CEquipo::EstaEnSegundaLista(uint32_t id) const
{
    for (const CJugador* j : m_aJuveniles)
        if (j->m_nId == id)
            return true;
    return false;
}

CJugador* CEquipo::GetJugadorSegundaLista(int i) const
{
    return i >= 0 && i < m_aJuveniles.GetNum() ? m_aJuveniles[i] : nullptr;
}

CJugador* CEquipo::BuscarJugadorPorDorsal(int hueco) const
{
    for (CJugador* j : m_aPlantilla)
        if (j->m_nHueco == hueco)
            return j;
    return nullptr;
}

CJugador* CEquipo::BuscarJugadorPorDorsalGuardado(int hueco) const
{
    for (CJugador* j : m_aPlantilla)
        if (j->m_nHuecoGuardado == hueco)
            return j;
    return nullptr;
}

CJugador* CEquipo::BuscarJugadorPorDemarcacion(int demarcacion, int k) const
{
    for (CJugador* j : m_aPlantilla)
        if (j->m_nDemarcacion == demarcacion && k-- == 0)
            return j;
    return nullptr;
}

int CEquipo::ContarDemarcacion(int demarcacion) const
{
    int n = 0;
    for (const CJugador* j : m_aPlantilla)
        if (j->m_nDemarcacion == demarcacion)
            ++n;
    return n;
}

int CEquipo::GetNumExtranjeros() const
{
    // The foreigner rule is that of the team's own competition.
    CCompeticion* competicion = BuscarCompeticionPorId(m_nCompeticion);
    int n = 0;
    for (const CJugador* j : m_aPlantilla)
        if (j->EsExtranjero(competicion))
            ++n;
    return n;
}

int CEquipo::GetNumExtranjerosAlineados() const
{
    int n = 0;
    for (const CJugador* j : m_aPlantilla)
        if (EnOncePlantilla(j) && Disponible(j) && j->EsExtranjeroActual())
            ++n;
    return n;
}

int CEquipo::SumaMediasAlineacion() const
{
    int suma = 0;
    for (const CJugador* j : m_aPlantilla)
        if (EnOncePlantilla(j) && Disponible(j))
            suma += j->MediaBasicas();
    return suma;
}

bool CEquipo::HayAlineadoNoDisponible() const
{
    for (const CJugador* j : m_aPlantilla)
        if (EnOncePlantilla(j) && !Disponible(j))
            return true;
    return false;
}

bool CEquipo::HayReservaDisponible() const
{
    for (const CJugador* j : m_aPlantilla)
        if (j->m_nHueco >= 12 && Disponible(j))
            return true;
    return false;
}

bool CEquipo::HayAlineadoLesionado() const
{
    for (const CJugador* j : m_aPlantilla)
        if (EnOncePlantilla(j) && j->EstaLesionado())
            return true;
    return false;
}

bool CEquipo::HayAlineadoConEstado() const
{
    for (const CJugador* j : m_aPlantilla)
        if (EnOncePlantilla(j) && !Disponible(j))
            return true;
    return false;
}

bool CEquipo::HayAlineadoConIncidencia() const
{
    if (!CContextoJuego::m_pFechaActual)
        return false;
    for (const CJugador* j : m_aPlantilla)
        if (EnOncePlantilla(j) && j->m_pIncidencia && j->m_pIncidencia->m_Fecha == *CContextoJuego::m_pFechaActual)
            return true;
    return false;
}

int CEquipo::GetNumLesionados() const
{
    int n = 0;
    for (const CJugador* j : m_aPlantilla)
        if (j->EstaLesionado() && j->m_Lesion.m_nNivelMedico != 0)
            ++n;
    return n;
}

int CEquipo::GetMediaPlantilla() const
{
    const int n = m_aPlantilla.GetNum();
    if (n == 0)
        return 0;
    if (m_nPaisLiga == 30) {
        // English clubs are judged by their best four fifths.
        const int cuenta = 8 * n / 10;
        if (cuenta == 0)
            return 0;
        // The best `cuenta` sums are moved to the end, in any order.
        CBufferPila<int, 64> buffer(n);
        int* sumas = buffer.Datos();
        for (int i = 0; i < n; ++i)
            sumas[i] = m_aPlantilla[i]->SumaBasicas();
        std::nth_element(sumas, sumas + (n - cuenta), sumas + n);
        int total = 0;
        for (int i = n - cuenta; i < n; ++i)
            total += sumas[i];
        return total / (4 * cuenta);
    }
    int total = 0;
    for (const CJugador* j : m_aPlantilla)
        total += j->SumaBasicas();
    return total / (4 * n);
}

int CEquipo::GetValorMedio() const
{
    const int n = m_aPlantilla.GetNum();
    if (n == 0)
        return 0;
    // A squad's players are nearly all of one club: it is looked up once for each run of players
    // of the same club, and a club without an office takes the inline form.
    CJugador* const* jugadores = m_aPlantilla.GetDatos();
    int total = 0;
    for (int i = 0; i < n;) {
        const uint16_t idClub = jugadores[i]->m_nEquipo;
        const CEquipo* club = EquipoDeJugador(jugadores[i]);
        if (club && club->m_pOficina) {
            for (; i < n && jugadores[i]->m_nEquipo == idClub; ++i)
                total += jugadores[i]->ValorGeneralEn(club);
        } else {
            const int desde = i;
            while (i < n && jugadores[i]->m_nEquipo == idClub)
                ++i;
            total += SumaValoresSinOficina(jugadores + desde, i - desde);
        }
    }
    return total / n;
}

bool CEquipo::EsJugadorDelClub(const CJugador* jugador) const
{
    if (!jugador)
        return false;
    if (jugador->m_nEquipo == m_nId)
        return true;
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(OPCION_FILIAL) && m_nFilial != 0 &&
           jugador->m_nEquipo == m_nFilial;
}

bool CEquipo::EsPropietario(const CJugador* jugador) const
{
    if (!jugador)
        return false;
    if (jugador->m_Contrato.m_nEquipo == m_nId)
        return true;
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(OPCION_FILIAL) && m_nFilial != 0 &&
           jugador->m_Contrato.m_nEquipo == m_nFilial;
}

int CEquipo::AportacionAnimo(const CJugador* jugador) const
{
    const uint32_t n = static_cast<uint32_t>(m_aPlantilla.GetNum());
    int v = 0;
    if (m_nPrimaPartido >= 1000000 && n > 0) {
        static const uint32_t kUnidad[5] = {5000000, 4000000, 3000000, 2000000, 1000000};
        const uint32_t u = kUnidad[m_nNivel < 4 ? m_nNivel : 4];
        const uint32_t x = 2 * (m_nPrimaPartido / n / u);
        v = static_cast<int>(x > 8 ? 8 : x);
    }
    if (m_nSegundaPrima >= 1000000 && n > 0 && jugador) {
        const float q = static_cast<float>(m_nSegundaPrima / n);
        const float w = jugador->m_Contrato.m_fSueldo;
        if (w <= 4.0f * q)
            v += 8;
        else if (w <= 8.0f * q)
            v += 4;
    }
    if (const CEmpleado* psicologo = GetEmpleado(EMPLEADO_PSICOLOGO))
        v += static_cast<int>(psicologo->GetEfecto());
    return v;
}

uint32_t CEquipo::GetIdEstadio() const
{
    return m_pEstadio ? m_pEstadio->m_nId : 0;
}

const char* CEquipo::GetNombreEstadio() const
{
    return m_pEstadio ? m_pEstadio->m_szNombre : "";
}

uint32_t CEquipo::GetAforo() const
{
    return m_pEstadio ? m_pEstadio->m_nAforo : 0;
}

uint32_t CEquipo::GetAforoExtra() const
{
    return m_pEstadio ? m_pEstadio->m_nAforoExtra : 0;
}

void CEquipo::SetAforo(uint32_t aforo)
{
    if (m_pEstadio)
        m_pEstadio->m_nAforo = aforo;
}

uint32_t CEquipo::GetAforoUtil() const
{
    return m_pEstadio ? m_pEstadio->GetAforoUtil() : 0;
}
