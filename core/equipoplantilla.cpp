// CEquipo: the squad queries, the stadium and the team's share of a player's contentment.
#include "core/equipo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/bufferpila.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/empleados.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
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
// What the value reads of a player lies together in his record: the weeks injured and the list
// flags, then the sixteen bytes from speed to the fourth contentment input (the four basic skills,
// the six others, form, the second form and the four contentment inputs).
constexpr std::size_t kBytesValor = offsetof(CJugador, m_nSemanasLesionado);
static_assert(offsetof(CJugador, m_nFlags) == kBytesValor + 1 && offsetof(CJugador, m_nVelocidad) == kBytesValor + 2 &&
                  offsetof(CJugador, m_nResistencia) == kBytesValor + 3 &&
                  offsetof(CJugador, m_nAgresividad) == kBytesValor + 4 &&
                  offsetof(CJugador, m_nCalidad) == kBytesValor + 5 &&
                  offsetof(CJugador, m_nForma) == kBytesValor + 12 &&
                  offsetof(CJugador, m_nAnimo1) == kBytesValor + 14 &&
                  offsetof(CJugador, m_nAnimo2) == kBytesValor + 15 &&
                  offsetof(CJugador, m_nAnimo3) == kBytesValor + 16 &&
                  offsetof(CJugador, m_nAnimo4) == kBytesValor + 17,
              "the squad walk reads a player's value bytes as one block");
constexpr int kTamBytesValor = 18;

// The bytes of a lane without a player: all 0.
constexpr uint8_t kSinJugador[kTamBytesValor] = {};

// A player's byte sums from his value bytes `b`, in four 32-bit lanes: speed + stamina, aggression
// + quality + form, the first two contentment inputs, 3 x the third + 5 x the fourth. The sixteen
// bytes from speed on are widened to 16 bits and each pair multiplied by its weights and summed
// (pmaddwd): the two halves give [v + r, a + c, 0, 0] and [0, form, a1 + a2, 3 a3 + 5 a4].
inline __m128i SumasJugador(const uint8_t* b)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 2));
    const __m128i cero = _mm_setzero_si128();
    const __m128i bajos = _mm_madd_epi16(_mm_unpacklo_epi8(bytes, cero), _mm_setr_epi16(1, 1, 1, 1, 0, 0, 0, 0));
    const __m128i altos = _mm_madd_epi16(_mm_unpackhi_epi8(bytes, cero), _mm_setr_epi16(0, 0, 1, 0, 1, 1, 3, 5));
    return _mm_add_epi32(bajos, altos);
}

// The weeks injured (low byte) and the list flags (high byte) of a player's value bytes.
inline int16_t SemanasYListas(const uint8_t* b)
{
    uint16_t w;
    std::memcpy(&w, b, sizeof w);
    return static_cast<int16_t>(w);
}

// The value of a lane of all zero bytes (ValoresOcho).
constexpr int kValorVacio = 30 / 6;

// ValorGeneralSinOficina of eight players side by side (b[k] the value bytes of lane k), summed in
// pairs into four 32-bit lanes. Each player's four byte sums come from one load of his bytes
// (SumasJugador); two players' sums are packed into one vector of 16-bit lanes and the four vectors
// transposed so that each holds one sum of the eight, and the divisions and clamps are taken for all
// eight at once. Every lane stays far below 32,768: 3 a3 + 5 a4 <= 2,040, the value with the team
// <= 255 + 18 + 510, 7 e + 3 c <= 7 x 224 + 3 x 99 = 1,865 and the general value's numerator <= 99
// + 1,020 + 255 = 1,374, so the packing never saturates, the signed minimum and maximum are the
// unsigned ones, and each quotient is the high half of one product: x / 10 = (x * 6,554) >> 16
// for every x below 16,389 and x / 6 = (x * 10,923) >> 16 for every x below 32,771. A lane of all
// zero bytes (kSinJugador) is worth the floor of the mean, 30, over 6 (its state value 20 and its
// value with the team 18 make a mean of 19, raised to 30: kValorVacio).
inline __m128i ValoresOcho(const uint8_t* const (&b)[8])
{
    const __m128i q0 = _mm_packs_epi32(SumasJugador(b[0]), SumasJugador(b[1]));
    const __m128i q1 = _mm_packs_epi32(SumasJugador(b[2]), SumasJugador(b[3]));
    const __m128i q2 = _mm_packs_epi32(SumasJugador(b[4]), SumasJugador(b[5]));
    const __m128i q3 = _mm_packs_epi32(SumasJugador(b[6]), SumasJugador(b[7]));
    // [s0 t0 u0 w0 s1 t1 u1 w1], ... -> [s0 .. s7], [t0 .. t7], [u0 .. u7], [w0 .. w7].
    const __m128i t0 = _mm_unpacklo_epi16(q0, q1), t1 = _mm_unpackhi_epi16(q0, q1);
    const __m128i t2 = _mm_unpacklo_epi16(q2, q3), t3 = _mm_unpackhi_epi16(q2, q3);
    const __m128i u0 = _mm_unpacklo_epi16(t0, t1), u1 = _mm_unpackhi_epi16(t0, t1);
    const __m128i u2 = _mm_unpacklo_epi16(t2, t3), u3 = _mm_unpackhi_epi16(t2, t3);
    const __m128i resto = _mm_add_epi16(_mm_unpacklo_epi64(u0, u2), _mm_unpackhi_epi64(u0, u2));
    const __m128i animos12 = _mm_unpacklo_epi64(u1, u3);
    const __m128i animos34 = _mm_unpackhi_epi64(u1, u3);

    const __m128i w = _mm_setr_epi16(SemanasYListas(b[0]), SemanasYListas(b[1]), SemanasYListas(b[2]),
                                     SemanasYListas(b[3]), SemanasYListas(b[4]), SemanasYListas(b[5]),
                                     SemanasYListas(b[6]), SemanasYListas(b[7]));
    const __m128i semanas = _mm_and_si128(w, _mm_set1_epi16(0xFF));
    // The lists' points: 20 less 15 on the transfer list (flag bit 0) and 5 on the loan list (bit 1).
    const __m128i transferible = _mm_set1_epi16(static_cast<int16_t>(CJugador::kEnTransferibles << 8));
    const __m128i cedible = _mm_set1_epi16(static_cast<int16_t>(CJugador::kEnCedibles << 8));
    const __m128i enTransferibles = _mm_cmpeq_epi16(_mm_and_si128(w, transferible), transferible);
    const __m128i enCedibles = _mm_cmpeq_epi16(_mm_and_si128(w, cedible), cedible);
    const __m128i menos = _mm_add_epi16(_mm_and_si128(enTransferibles, _mm_set1_epi16(15)),
                                        _mm_and_si128(enCedibles, _mm_set1_epi16(5)));
    const __m128i bono = _mm_sub_epi16(_mm_set1_epi16(20), menos);

    const __m128i diez = _mm_set1_epi16(6554);
    const __m128i noventaYNueve = _mm_set1_epi16(99);
    const __m128i e = _mm_add_epi16(_mm_mulhi_epu16(animos34, diez), bono);
    const __m128i conEquipo =
        _mm_add_epi16(_mm_add_epi16(_mm_srli_epi16(animos12, 1), _mm_set1_epi16(18)), _mm_add_epi16(semanas, semanas));
    const __m128i c = _mm_min_epi16(conEquipo, noventaYNueve);
    __m128i media = _mm_add_epi16(_mm_mullo_epi16(e, _mm_set1_epi16(7)), _mm_mullo_epi16(c, _mm_set1_epi16(3)));
    media = _mm_mulhi_epu16(media, diez);
    media = _mm_max_epi16(_mm_min_epi16(media, noventaYNueve), _mm_set1_epi16(30));
    const __m128i valor = _mm_mulhi_epu16(_mm_add_epi16(media, resto), _mm_set1_epi16(10923));
    return _mm_madd_epi16(valor, _mm_set1_epi16(1));
}

// The value bytes of a player.
inline const uint8_t* BytesValor(const CJugador& j)
{
    return reinterpret_cast<const uint8_t*>(&j) + kBytesValor;
}
#endif

// The sum of ValorGeneralSinOficina over `n` players (n >= 1), and in `otros` a value other than 0
// when any of them is not of the team `idClub`: eight at a time, the lanes of the last block past
// the last player reading kSinJugador. Every block goes through one copy of the eight lanes' code,
// which is the bulk of the walk's code.
int SumaValoresSinOficina(CJugador* const* jugadores, int n, unsigned idClub, unsigned& otros)
{
    unsigned distintos = 0;
#if defined(__SSE2__)
    __m128i suma = _mm_setzero_si128();
    CJugador* const* const fin = jugadores + n;
    CJugador* const* p = jugadores;
    int vacios = 0;
    for (; p < fin; p += 8) {
        const uint8_t* b[8];
        if (fin - p >= 8) {
            for (int k = 0; k < 8; ++k) {
                distintos |= p[k]->m_nEquipo ^ idClub;
                b[k] = BytesValor(*p[k]);
            }
        } else {
            vacios = static_cast<int>(8 - (fin - p));
            for (const uint8_t*& v : b)
                v = kSinJugador;
            for (int k = 0; k < 8 - vacios; ++k) {
                distintos |= p[k]->m_nEquipo ^ idClub;
                b[k] = BytesValor(*p[k]);
            }
        }
        suma = _mm_add_epi32(suma, ValoresOcho(b));
    }
    alignas(16) int32_t sumas[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(sumas), suma);
    otros = distintos;
    return sumas[0] + sumas[1] + sumas[2] + sumas[3] - kValorVacio * vacios;
#else
    int total = 0;
    for (int i = 0; i < n; ++i) {
        distintos |= jugadores[i]->m_nEquipo ^ idClub;
        total += ValorGeneralSinOficina(*jugadores[i]);
    }
    otros = distintos;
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

// The hub's check of the line-up before a match day asks these two, and the automatic line-up is its
// answer: both read a player's state as the line-up does (GetEstado: an injured player, or one away
// with his national team, cannot play whatever his state in the competition), so that a reserve the
// check counts on is one the automatic line-up can put in, and the check never asks again for a
// line-up that cannot be mended.
bool CEquipo::HayAlineadoNoDisponible() const
{
    for (const CJugador* j : m_aPlantilla)
        if (EnOncePlantilla(j) && !CJugador::EstadoPermiteJugar(j->GetEstado()))
            return true;
    return false;
}

bool CEquipo::HayReservaDisponible() const
{
    // Where the competition limits the foreigners in the eleven, a foreign reserve takes no place
    // while the starters who can play reach the limit.
    const uint32_t limite = static_cast<uint32_t>(LimiteExtranjerosAlineacion(CompeticionActual()));
    uint32_t extranjeros = 0;
    for (const CJugador* j : m_aPlantilla)
        if (EnOncePlantilla(j) && CJugador::EstadoPermiteJugar(j->GetEstado()) && j->EsExtranjeroActual())
            ++extranjeros;
    for (const CJugador* j : m_aPlantilla)
        if (j->m_nHueco >= 12 && j->PuedeAlinearse(limite, extranjeros))
            return true;
    return false;
}

CEquipo::EFaltaAlineacion CEquipo::FaltaAlineacion() const
{
    const int limite = LimiteExtranjerosAlineacion(CContextoJuego::m_pCompeticionActual);
    if (limite != 0xFFFF && GetNumExtranjerosAlineados() > limite)
        return kDemasiadosExtranjeros;
    if (HayAlineadoNoDisponible() && HayReservaDisponible())
        return kTitularNoDisponible;
    return kAlineacionValida;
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
    // A call-up keeps the player away for the whole week before the national team's match, as his
    // state says, not only on the match's own day.
    for (const CJugador* j : m_aPlantilla)
        if (EnOncePlantilla(j) && j->TieneIncidenciaActiva())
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
        CBufferPila<int, 64> buffer(n);
        int* sumas = buffer.Datos();
        for (int i = 0; i < n; ++i)
            sumas[i] = m_aPlantilla[i]->SumaBasicas();
        return MediaPlantillaDeSumas(sumas, n);
    }
    int total = 0;
    for (const CJugador* j : m_aPlantilla)
        total += j->SumaBasicas();
    return total / (4 * n);
}

int CEquipo::MediaPlantillaDeSumas(int* sumas, int n) const
{
    if (n <= 0)
        return 0;
    if (m_nPaisLiga == 30) {
        // English clubs are judged by their best four fifths.
        const int cuenta = 8 * n / 10;
        if (cuenta == 0)
            return 0;
        // The best `cuenta` sums are moved to the end, in any order.
        std::nth_element(sumas, sumas + (n - cuenta), sumas + n);
        int total = 0;
        for (int i = n - cuenta; i < n; ++i)
            total += sumas[i];
        return total / (4 * cuenta);
    }
    int total = 0;
    for (int i = 0; i < n; ++i)
        total += sumas[i];
    return total / (4 * n);
}

int CEquipo::GetValorMedio() const
{
    const int n = m_aPlantilla.GetNum();
    if (n == 0)
        return 0;
    CJugador* const* jugadores = m_aPlantilla.GetDatos();
    // A squad's players are nearly all of one club: when the first player's club has no office
    // (or he has none), the whole squad is summed by the inline form in one walk that checks every
    // player's team against his. A squad with players of other teams is walked again, its club
    // looked up once for each run of players of the same club; a club without an office takes the
    // inline form.
    const CEquipo* primero = EquipoDeJugador(jugadores[0]);
    if (!(primero && primero->m_pOficina)) {
        unsigned otros = 0;
        const int total = SumaValoresSinOficina(jugadores, n, jugadores[0]->m_nEquipo, otros);
        if (otros == 0)
            return total / n;
    }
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
            unsigned otros = 0;
            total += SumaValoresSinOficina(jugadores + desde, i - desde, idClub, otros);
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

int CEquipo::GetAnoFundado() const
{
    return m_nDatoArchivo >= kPrimerAnoFundado && m_nDatoArchivo <= kUltimoAnoFundado ? static_cast<int>(m_nDatoArchivo)
                                                                                     : 0;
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
