// CEquipo: the automatic and the stored line-up with the bench, the substitutes
// for injured players during a match, and the weekly line-up of a computer
// team without a league. The line-up lives in the players' slots.
#include <array>
#include <bit>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "core/bufferpila.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"

namespace {

constexpr uint8_t kSinHueco = 255;
constexpr uint8_t kDescartado = 254;   // passed over for the bench (not available)
constexpr int kCodigoPortero = 1;
constexpr int kFinSustitutos = 19;
constexpr double kDistanciaMaxima = 10000.0;
constexpr int kMaxHuecoNumerado = 253; // slots are bytes; 254 and 255 are marks

// Reference points of the position codes 2..18 in the tactic space.
struct Punto {
    int x, y;
};
constexpr Punto kPuntos[19] = {
    {0, 0},     {0, 0},     {100, 213}, {100, 30},  {75, 122},  {100, 91},  {100, 152},
    {176, 244}, {176, 152}, {252, 122}, {151, 122}, {176, 30},  {227, 213}, {201, 122},
    {227, 30},  {126, 122}, {201, 183}, {201, 61},  {176, 91},
};

// Codes tried, in order, when nobody fits a position code (19 ends a list).
constexpr uint8_t kSustitutos[19][6] = {
    {19, 19, 19, 19, 19, 19},  // unused
    {19, 19, 19, 19, 19, 19},  // 1 goalkeeper
    {3, 6, 7, 5, 4, 8},        {2, 5, 11, 6, 4, 18},   {5, 6, 15, 2, 3, 10},   {6, 4, 15, 2, 3, 8},
    {5, 4, 15, 3, 2, 18},      {8, 16, 18, 2, 17, 13}, {7, 16, 10, 18, 2, 11}, {12, 18, 13, 14, 16, 17},
    {15, 8, 18, 13, 16, 17},   {14, 17, 7, 18, 3, 13}, {16, 14, 9, 8, 17, 2},  {16, 17, 12, 7, 11, 10},
    {17, 12, 13, 18, 16, 7},   {10, 8, 4, 6, 5, 18},   {12, 7, 13, 17, 14, 8}, {14, 13, 11, 16, 12, 18},
    {11, 17, 10, 8, 16, 13},
};

int Valor(const CJugador* j)
{
    return j->SumaBasicas() * j->m_nForma2;
}

bool EnOnce(const CJugador* j)
{
    return j->m_nHueco >= 1 && j->m_nHueco <= 11;
}

uint32_t LimiteActual()
{
    return static_cast<uint32_t>(LimiteExtranjerosAlineacion(CompeticionActual()));
}

// The demarcation wanted for a bench slot by the automatic line-up (keeper in
// 12) or by the stored one (keeper in 17).
int DemarcacionBanquillo(int hueco, bool guardada)
{
    if (hueco == (guardada ? 17 : 12))
        return 0;
    if (hueco == 14 || hueco == 18)
        return 2;
    if (hueco == 15 || hueco == 16)
        return 3;
    return 1;
}

// Every code to try for a position code: the code itself, then its
// replacement codes; the count is returned.
int CodigosAProbar(int codigo, int codigos[7])
{
    int n = 0;
    codigos[n++] = codigo;
    if (codigo >= 1 && codigo <= 18)
        for (uint8_t c : kSustitutos[codigo]) {
            if (c == 0 || c >= kFinSustitutos)
                break;
            codigos[n++] = c;
        }
    return n;
}

// The position values (codes less 1) that the codes to try for each position code 1..18 name, as
// bits of a word: every code and replacement is at most 18.
constexpr std::array<uint32_t, 19> kMascarasAProbar = [] {
    std::array<uint32_t, 19> m{};
    for (int codigo = 1; codigo <= 18; ++codigo) {
        m[codigo] = 1u << (codigo - 1);
        for (uint8_t c : kSustitutos[codigo]) {
            if (c == 0 || c >= kFinSustitutos)
                break;
            m[codigo] |= 1u << (c - 1);
        }
    }
    return m;
}();
static_assert(kFinSustitutos <= 33, "the replacement codes fit in a word");

// For each position value (a code less 1) below 32, the codes 1..18 (bits 1..18) whose codes to try
// name it.
constexpr std::array<uint32_t, 32> kCodigosQueLaNombran = [] {
    std::array<uint32_t, 32> c{};
    for (int valor = 0; valor < 32; ++valor)
        for (int codigo = 1; codigo <= 18; ++codigo)
            if (kMascarasAProbar[static_cast<size_t>(codigo)] & (1u << valor))
                c[static_cast<size_t>(valor)] |= 1u << codigo;
    return c;
}();

// The listed position values (codes less 1) of some players: the whole set, and its first 32 as a
// word for the codes 1..18 and their replacements.
struct CPosicionesListadas {
    std::bitset<256> todas;
    uint32_t bajas = 0;
    void Poner(uint8_t valor)
    {
        todas.set(valor);
        if (valor < 32)
            bajas |= 1u << valor;
    }
    void Vaciar()
    {
        todas.reset();
        bajas = 0;
    }
};

// Some code to try for a position code (the code or one of its replacements) is among the listed
// position values (codes less 1).
bool AlgunCodigoListado(const CPosicionesListadas& listadas, int codigo)
{
    if (codigo >= 1 && codigo <= 18)
        return (listadas.bajas & kMascarasAProbar[static_cast<size_t>(codigo)]) != 0;
    // A code without replacements stands for itself.
    return codigo >= 1 && codigo <= 256 && listadas.todas.test(static_cast<size_t>(codigo - 1));
}

// The rank of each position value (a code less 1) in a list of codes to try: the first place
// it holds in the list, or -1.
struct CRangoPosiciones {
    int8_t rango[256];
    explicit CRangoPosiciones(int codigo)
    {
        for (int8_t& r : rango)
            r = -1;
        int codigos[7];
        const int n = CodigosAProbar(codigo, codigos);
        for (int c = n - 1; c >= 0; --c)
            if (codigos[c] >= 1 && codigos[c] <= 256)
                rango[codigos[c] - 1] = static_cast<int8_t>(c);
    }
    // The first (code, entry) pair, as code * entries + entry, in which the player's entries
    // hold a code of the list; -1 when none does.
    int Par(const CJugador* j, int entradas) const
    {
        int mejor = -1;
        for (int e = 0; e < entradas; ++e) {
            const int r = rango[j->m_aPosiciones[e]];
            if (r >= 0 && (mejor < 0 || r * entradas + e < mejor))
                mejor = r * entradas + e;
        }
        return mejor;
    }
};

// The ranks of a code a line-up asks for (a byte), made once for all of them; null for another
// code, which makes its own.
const CRangoPosiciones* RangosEnTabla(int codigo)
{
    static const std::vector<CRangoPosiciones> kRangos = [] {
        std::vector<CRangoPosiciones> r;
        r.reserve(256);
        for (int c = 0; c < 256; ++c)
            r.emplace_back(c);
        return r;
    }();
    return codigo >= 0 && codigo < 256 ? &kRangos[static_cast<size_t>(codigo)] : nullptr;
}

// The best player of a squad for a position code, as the line-up looks for him: the codes to try
// in order (the code, then its replacements) and, for each, the player's first `entradas` listed
// positions in order; the first (code, entry) pair that a player accepted by `vale` holds decides,
// and among the players who hold it the highest `valor` wins (the later in squad order on equal
// values). One pass over the players `indice(0..num-1)` gives, places in the squad in ascending
// order.
template <class FnIndice, class FnValor, class FnVale>
int MejorIndiceRecorrido(const CLista<CJugador*>& plantilla, int num, FnIndice indice, int codigo, int entradas,
                         FnValor valor, FnVale vale)
{
    const CRangoPosiciones* enTabla = RangosEnTabla(codigo);
    const CRangoPosiciones propio(enTabla ? 0 : codigo);
    const CRangoPosiciones& rangos = enTabla ? *enTabla : propio;
    int mejor = -1;
    int parMejor = -1;
    int valorMejor = 0;
    for (int k = 0; k < num; ++k) {
        const int i = indice(k);
        const int par = rangos.Par(plantilla[i], entradas);
        if (par < 0 || (parMejor >= 0 && par > parMejor) || !vale(i))
            continue;
        const int v = valor(i);
        if (par != parMejor || v >= valorMejor) {
            mejor = i;
            parMejor = par;
            valorMejor = v;
        }
    }
    return mejor;
}

// Over the whole squad.
template <class FnValor, class FnVale>
int MejorIndicePlantilla(const CLista<CJugador*>& plantilla, int codigo, int entradas, FnValor valor, FnVale vale)
{
    return MejorIndiceRecorrido(
        plantilla, plantilla.GetNum(), [](int k) { return k; }, codigo, entradas, valor, vale);
}

// Over some of the squad's players, given by their places (ascending), every one of them accepted:
// what the search of the whole squad finds when `vale` accepts exactly these.
template <class FnValor>
int MejorIndiceEntre(const CLista<CJugador*>& plantilla, const int* indices, int num, int codigo, int entradas,
                     FnValor valor)
{
    return MejorIndiceRecorrido(
        plantilla, num, [indices](int k) { return indices[k]; }, codigo, entradas, valor, [](int) { return true; });
}

// The same over players: `valor` and `vale` take the player.
template <class FnValor, class FnVale>
CJugador* MejorDePlantilla(const CLista<CJugador*>& plantilla, int codigo, int entradas, FnValor valor, FnVale vale)
{
    const int i = MejorIndicePlantilla(
        plantilla, codigo, entradas, [&](int k) { return valor(plantilla[k]); },
        [&](int k) { return vale(plantilla[k]); });
    return i >= 0 ? plantilla[i] : nullptr;
}

// Which of the slots 1..253 some squad player holds, kept while a line-up is filled: asking the
// squad for each slot in turn made the filling quadratic in the squad's size. Every change of a
// slot during the filling goes through Poner or PonerSi, but the numbering's, which ends it and
// only reads the marks. A byte a slot, so that a slot is tested and marked in one step, without
// a jump on it.
class CHuecosTomados {
public:
    explicit CHuecosTomados(const CEquipo& equipo) : m_Equipo(equipo)
    {
        for (const CJugador* j : equipo.m_aPlantilla)
            Marcar(j->m_nHueco);
    }
    // The same for a squad whose players all hold `comun`, without reading them.
    CHuecosTomados(const CEquipo& equipo, uint8_t comun) : m_Equipo(equipo)
    {
        if (!equipo.m_aPlantilla.IsEmpty())
            Marcar(comun);
    }
    bool Tomado(int hueco) const
    {
        return hueco >= 0 && hueco < 256 && TomadoByte(static_cast<uint8_t>(hueco));
    }
    bool TomadoByte(uint8_t hueco) const { return m_aTomados[hueco] != 0; }
    static constexpr int kPalabras = 4;
    // The free slots from 1 up to `tope` (at most 253) as bits: slot s is bit s % 64 of word
    // s / 64. Eight slots are read at a time: a mark is 0 or 1, so the free slots of eight are
    // the bytes without their low bit, and one product gathers them into its top byte (byte k
    // to bit 56 + k; the product's other terms fall on distinct bits below it, so that nothing
    // carries into it). The lowest address is the lowest byte.
    void Libres(int tope, uint64_t (&palabras)[kPalabras]) const
    {
        static_assert(std::endian::native == std::endian::little, "the lowest slot of a word is its lowest byte");
        for (uint64_t& p : palabras)
            p = 0;
        for (int desde = 0; desde <= tope; desde += 8) {
            uint64_t marcas;
            std::memcpy(&marcas, m_aTomados + desde, sizeof(marcas));
            const uint64_t libres = ~marcas & 0x0101010101010101ull;
            palabras[desde / 64] |= ((libres * 0x0102040810204080ull) >> 56) << (desde % 64);
        }
        // Slot 0 and those beyond `tope` are not handed out.
        palabras[0] &= ~uint64_t{1};
        palabras[tope / 64] &= (uint64_t{2} << (tope % 64)) - 1;
    }
    void Poner(CJugador* j, uint8_t hueco)
    {
        const uint8_t antes = j->m_nHueco;
        j->m_nHueco = hueco;
        Marcar(hueco);
        // The slot left is free unless another player holds it too (the marks above 253 are never
        // asked for).
        if (antes != hueco && antes <= kMaxHuecoNumerado) {
            bool otro = false;
            for (const CJugador* k : m_Equipo.m_aPlantilla)
                otro = otro || k->m_nHueco == antes;
            m_aTomados[antes] = otro ? 1 : 0;
        }
    }
    // Poner(j, hueco) when `si`, for a player who holds a mark above the numbered slots (he leaves
    // no slot free): without a jump on `si`.
    void PonerSi(CJugador* j, uint8_t hueco, bool si)
    {
        j->m_nHueco = static_cast<uint8_t>(j->m_nHueco ^ ((j->m_nHueco ^ hueco) & -static_cast<int>(si)));
        m_aTomados[hueco] = static_cast<uint8_t>(m_aTomados[hueco] | static_cast<uint8_t>(si));
    }

private:
    void Marcar(uint8_t hueco) { m_aTomados[hueco] = 1; }

    const CEquipo& m_Equipo;
    uint8_t m_aTomados[256] = {};  // a mark a slot
};

}  // namespace

int CEquipo::GetCodigoPuesto(int hueco) const
{
    if (hueco < 1 || hueco > kNumPuestos || m_aTacticas.IsEmpty())
        return 0;
    const int bloque = m_nTactica < static_cast<uint32_t>(m_aTacticas.GetNum()) ? static_cast<int>(m_nTactica) : 0;
    const CEntradaTactica& e = m_aTacticas[bloque].m_aEntradas[hueco - 1];
    int mejor = 0;
    double distancia = kDistanciaMaxima;
    for (int codigo = 2; codigo <= 18; ++codigo) {
        const double dx = e.m_nDefensaX - kPuntos[codigo].x;
        const double dy = e.m_nDefensaY - kPuntos[codigo].y;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < distancia) {
            distancia = d;
            mejor = codigo;
        }
    }
    return mejor;
}

CJugador* CEquipo::MejorAlineablePorPuesto(int codigo, uint32_t limite, uint32_t colocados) const
{
    return MejorDePlantilla(m_aPlantilla, codigo, CJugador::kNumPosiciones, Valor, [&](const CJugador* j) {
        return j->m_nHueco == kSinHueco && j->PuedeAlinearse(limite, colocados);
    });
}

CJugador* CEquipo::MejorLibrePorPuesto(int codigo) const
{
    return MejorDePlantilla(m_aPlantilla, codigo, CJugador::kNumPosiciones, Valor,
                            [](const CJugador* j) { return j->m_nHueco == kSinHueco; });
}

CJugador* CEquipo::MejorPorPuesto(int codigo) const
{
    if (codigo < 1 || codigo > 18)
        return nullptr;
    // Only the first listed position counts here, and the skills alone.
    return MejorDePlantilla(m_aPlantilla, codigo, 1, [](const CJugador* j) { return j->SumaBasicas(); },
                            [](const CJugador*) { return true; });
}

uint32_t CEquipo::PuestosConJugador() const
{
    // MejorPorPuesto reads the first listed position alone and takes any player; the codes 1..18
    // and their replacements name only position values below 32 (AlgunCodigoListado).
    uint32_t puestos = 0;
    for (const CJugador* j : m_aPlantilla)
        if (j->m_aPosiciones[0] < 32)
            puestos |= kCodigosQueLaNombran[j->m_aPosiciones[0]];
    return puestos;
}

CJugador* CEquipo::MejorSuplentePorDemarcacion(int demarcacion) const
{
    CJugador* mejor = nullptr;
    for (CJugador* j : m_aPlantilla)
        if (j->m_nHueco == kSinHueco && j->m_nDemarcacion == demarcacion && (!mejor || Valor(j) >= Valor(mejor)))
            mejor = j;
    if (mejor)
        return mejor;
    for (int k = 1; k <= 3; ++k) {
        const int d = (demarcacion - k + 4) % 4;
        for (CJugador* j : m_aPlantilla)
            if (j->m_nHueco == kSinHueco && j->m_nDemarcacion == d && Valor(j) < 9999 &&
                (!mejor || Valor(j) < Valor(mejor)))
                mejor = j;
        if (mejor)
            return mejor;
    }
    return nullptr;
}

void CEquipo::GuardarPosiciones()
{
    for (CJugador* j : m_aPlantilla)
        j->m_nHuecoGuardado = j->m_nHueco;
}

namespace {

// Whether each squad player's state lets him play and whether he counts as foreign in the current
// competition, by squad order: a line-up changes only the players' slots, so neither changes while
// it is made, and each is asked once a line-up (the second only when it is needed, and each
// nationality of the competition once).
class CAptosPlantilla {
public:
    explicit CAptosPlantilla(const CLista<CJugador*>& plantilla)
        : CAptosPlantilla(plantilla, [](int, CJugador*, bool) {}, [] {})
    {
    }
    // The same, handing each player on in squad order with whether he can play, for a walk of the
    // squad that the line-up makes anyway. A call-up is rare: the walk takes each player's state
    // as if nobody held one, without a jump on it, and notes whether someone does; then `empezar`
    // is called and the walk is made again with the call-ups.
    template <typename F, typename FnEmpezar>
    CAptosPlantilla(const CLista<CJugador*>& plantilla, F&& cadaUno, FnEmpezar&& empezar)
        : m_Plantilla(plantilla), m_aMarcas(plantilla.GetNum()), m_pCompeticion(CContextoJuego::m_pCompeticionActual)
    {
        if (Recorrer<false>(cadaUno)) [[unlikely]] {
            m_bConvocatorias = true;
            empezar();
            Recorrer<true>(cadaUno);
        }
    }
    // Somebody of the squad holds a call-up (active or not).
    bool HayConvocatorias() const { return m_bConvocatorias; }
    // CJugador::ClaseEstado().
    CJugador::EClaseEstado Clase(int i) const { return static_cast<CJugador::EClaseEstado>(m_aMarcas[i] & kClase); }
    // CJugador::EstadoPermiteJugar(GetEstado()).
    bool Juega(int i) { return (m_aMarcas[i] & kPuedeJugar) != 0; }
    // CJugador::EsExtranjeroActual().
    bool Extranjero(int i)
    {
        if (!(m_aMarcas[i] & kExtranjeroSabido))
            m_aMarcas[i] |= kExtranjeroSabido | (EsExtranjero(*m_Plantilla[i]) ? kExtranjero : 0);
        return (m_aMarcas[i] & kExtranjero) != 0;
    }
    // CJugador::PuedeAlinearse(limite, colocados).
    bool PuedeAlinearse(int i, uint32_t limite, uint32_t colocados)
    {
        return Juega(i) && (colocados < limite || !Extranjero(i));
    }

private:
    // The marks of a player: the class of his state in the two low bits, the lower of which is
    // whether he can play, and whether he is foreign (once asked).
    enum : uint8_t { kPuedeJugar = 1, kClase = 3, kExtranjeroSabido = 4, kExtranjero = 8 };
    static_assert(int{CJugador::kClaseJuega} == int{kPuedeJugar} && (int{CJugador::kClaseConvocado} & kPuedeJugar) == 0 &&
                      (int{CJugador::kClaseFuera} & kPuedeJugar) == 0 && int{CJugador::kClaseConvocado} <= int{kClase},
                  "a class fits the low bits, the lowest of which is whether it lets him play");
    // The class of each player's state and whether it lets him play; whether someone of the
    // squad holds a call-up, when they are taken without (`kConvocatorias` false).
    template <bool kConvocatorias, typename F>
    bool Recorrer(F& cadaUno)
    {
        const int n = m_Plantilla.GetNum();
        CJugador* const* jugadores = m_Plantilla.GetDatos();
        uintptr_t convocatorias = 0;
        for (int i = 0; i < n; ++i) {
            CJugador* j = jugadores[i];
            CJugador::EClaseEstado clase;
            if constexpr (kConvocatorias) {
                clase = j->ClaseEstado();
            } else {
                clase = j->ClaseSinConvocatoria();
                convocatorias |= reinterpret_cast<uintptr_t>(j->m_pIncidencia);
            }
            m_aMarcas[i] = static_cast<uint8_t>(clase);
            cadaUno(i, j, clase == CJugador::kClaseJuega);
        }
        return convocatorias != 0;
    }
    // CJugador::EsExtranjero's rule in the current competition: foreign by his first nationality
    // and by his second when he has one.
    bool EsExtranjero(const CJugador& j)
    {
        return m_pCompeticion && PaisExtranjero(j.m_nNacionalidad) &&
               (j.m_nNacionalidad2 == 0 || PaisExtranjero(j.m_nNacionalidad2));
    }
    bool PaisExtranjero(uint8_t pais)
    {
        uint64_t& vistos = m_aPaisesVistos[pais / 64];
        uint64_t& extranjeros = m_aPaisesExtranjeros[pais / 64];
        const uint64_t bit = uint64_t{1} << (pais % 64);
        if (!(vistos & bit)) {
            vistos |= bit;
            if (EsPaisExtranjeroEnCompeticion(m_pCompeticion, pais))
                extranjeros |= bit;
        }
        return (extranjeros & bit) != 0;
    }
    const CLista<CJugador*>& m_Plantilla;
    bool m_bConvocatorias = false;
    CBufferPila<uint8_t, 64> m_aMarcas;
    CCompeticion* m_pCompeticion;
    // A bit a country code: asked already, and foreign in the competition.
    uint64_t m_aPaisesVistos[4] = {};
    uint64_t m_aPaisesExtranjeros[4] = {};
};

// Slot 1..11 filled by the best eligible player for the team's slot code,
// lowering the code after each failure; then the keeper's fallback.
//
// An outfield slot lowers its code only down to the first outfield code:
// lowering it to the goalkeeper's put a second goalkeeper into the eleven
// whenever the outfield players of the lower codes could not play. Such a slot
// takes any eligible outfield player next, and a goalkeeper only when no one
// else can play.
void RellenarOnce(CEquipo& equipo, uint32_t limite, uint32_t& colocados, CHuecosTomados& huecos, CAptosPlantilla& aptos)
{
    const CLista<CJugador*>& plantilla = equipo.m_aPlantilla;
    // A player's value does not change while the slots are filled either: the values of the
    // players a slot may take are worked out with their list below (a stored line-up leaves one
    // slot or none as a rule, and most of the squad is placed by then).
    const int n = plantilla.GetNum();
    CBufferPila<int, 64> valores(n);
    auto puede = [&](int i) { return aptos.PuedeAlinearse(i, limite, colocados); };
    auto libreQuePuede = [&](int i) { return plantilla[i]->m_nHueco == kSinHueco && puede(i); };
    auto valor = [&](int i) { return valores[i]; };
    // The players a slot may still take (free and able to play), in squad order. They change only
    // when a player is placed: he leaves them, and when he is a foreigner who brings the count up
    // to the limit, so do the other foreigners. Made at the first slot to fill, and brought up to
    // date at each later one by taking out those who left.
    CBufferPila<int, 64> libres(n);
    int numLibres = 0;
    // MejorAlineablePorPuesto, over those players alone: the player's place in the squad, or -1.
    auto mejorPorPuesto = [&](int codigo) {
        return MejorIndiceEntre(plantilla, libres.Datos(), numLibres, codigo, CJugador::kNumPosiciones, valor);
    };
    // The eligible outfield player (not of demarcation 0) outside the line-up with the highest
    // value, the last of equal ones as the position search takes them; his place, or -1.
    auto mejorDeCampo = [&]() {
        int mejor = -1;
        for (int k = 0; k < numLibres; ++k) {
            const int i = libres[k];
            if (plantilla[i]->m_nDemarcacion != 0 && (mejor < 0 || valores[i] >= valores[mejor]))
                mejor = i;
        }
        return mejor;
    };
    // The positions listed by the players a slot may still take: a code whose list none of them
    // holds finds nobody, and they are not searched for it. Gathered at the first search of those
    // players that finds nobody: most slots take a player of the first code they try.
    CPosicionesListadas listadas;
    bool listadasVigentes = false;
    bool hechos = false;
    int colocado = -1;  // the player placed since the list was last brought up to date, or -1
    // A search that found nobody finds nobody again: the players it reads only ever leave. The
    // codes that found nobody (a bit each) and the outfield fallback are not searched again.
    // Squads short of players that can play leave several slots empty, each of which tried every
    // code before. For the same reason the listed positions, once gathered, stay a filter that
    // never passes over a code somebody still lists.
    std::bitset<256> codigosSinNadie;
    bool campoSinNadie = false;
    auto porCodigo = [&](uint8_t codigo) {
        if (codigosSinNadie.test(codigo))
            return -1;
        const int i = !listadasVigentes || AlgunCodigoListado(listadas, codigo) ? mejorPorPuesto(codigo) : -1;
        if (i < 0) {
            codigosSinNadie.set(codigo);
            if (!listadasVigentes) {
                listadas.Vaciar();
                for (int k = 0; k < numLibres; ++k)
                    for (uint8_t p : plantilla[libres[k]]->m_aPosiciones)
                        listadas.Poner(p);
                listadasVigentes = true;
            }
        }
        return i;
    };
    for (int s = 1; s <= CEquipo::kNumPuestos; ++s) {
        if (huecos.Tomado(s))
            continue;
        if (!hechos) {
            for (int i = 0; i < n; ++i)
                if (libreQuePuede(i)) {
                    libres[numLibres++] = i;
                    valores[i] = Valor(plantilla[i]);
                }
            hechos = true;
        } else if (colocado >= 0) {
            // The player placed at the last slot filled leaves, and the foreigners with him once
            // the count reached the limit; the others keep their order (every one of them can play).
            const bool sinExtranjeros = colocados >= limite;
            int quedan = 0;
            for (int k = 0; k < numLibres; ++k) {
                const int otro = libres[k];
                if (otro != colocado && !(sinExtranjeros && aptos.Extranjero(otro)))
                    libres[quedan++] = otro;
            }
            numLibres = quedan;
            colocado = -1;
        }
        // Nobody left who may play: no later slot finds anyone either.
        if (numLibres == 0)
            break;
        const int ultimo = s == 1 ? kCodigoPortero : kCodigoPortero + 1;
        int i = -1;
        for (int k = equipo.m_aRolPuesto[s - 1]; k >= ultimo && i < 0; --k)
            i = porCodigo(static_cast<uint8_t>(k));
        if (i < 0 && s > 1 && !campoSinNadie) {
            i = mejorDeCampo();
            campoSinNadie = i < 0;
        }
        if (i < 0 && s > 1)
            i = porCodigo(kCodigoPortero);
        if (i >= 0) {
            huecos.Poner(plantilla[i], static_cast<uint8_t>(s));
            if (aptos.Extranjero(i))
                ++colocados;
            colocado = i;
        }
    }
    if (huecos.Tomado(1))
        return;
    int portero = -1;
    for (int i = 0; i < n; ++i) {
        const CJugador* j = plantilla[i];
        if (j->m_nHueco < 12 || !aptos.PuedeAlinearse(i, limite, colocados))
            continue;
        const CJugador* p = portero >= 0 ? plantilla[portero] : nullptr;
        if (!p || j->m_nPortero > p->m_nPortero || (j->m_nPortero == p->m_nPortero && j->SumaBasicas() < p->SumaBasicas()))
            portero = i;
    }
    if (portero >= 0) {
        huecos.Poner(plantilla[portero], 1);
        if (aptos.Extranjero(portero))
            ++colocados;
    }
}

// A starting slot still free after the search (everyone who may play is placed, or the foreign
// limit bars the rest) goes to a player who can play, past the limit when it must. Left free, the
// numbering handed it to whoever came next in squad order, injured and suspended players included,
// and the side kicked off a man short while fit players sat in the stands. As the numbering would,
// an outfield slot takes the next player in squad order, here the next one who can play and who is
// not a goalkeeper (a goalkeeper only when no one else is left); the goal takes the best
// goalkeeping skill (the weaker of equal ones). Only a squad without anyone able to play leaves a
// slot to the numbering.
void CompletarOnceConAptos(CEquipo& equipo, uint32_t& colocados, CHuecosTomados& huecos, CAptosPlantilla& aptos)
{
    const CLista<CJugador*>& plantilla = equipo.m_aPlantilla;
    const int n = plantilla.GetNum();
    auto libreQueJuega = [&](int i) { return plantilla[i]->m_nHueco == kSinHueco && aptos.Juega(i); };
    for (int s = 1; s <= CEquipo::kNumPuestos; ++s) {
        if (huecos.Tomado(s))
            continue;
        int elegido = -1;
        int portero = -1;
        for (int i = 0; i < n; ++i) {
            if (!libreQueJuega(i))
                continue;
            const CJugador* j = plantilla[i];
            if (s == 1) {
                const CJugador* e = elegido >= 0 ? plantilla[elegido] : nullptr;
                if (!e || j->m_nPortero > e->m_nPortero ||
                    (j->m_nPortero == e->m_nPortero && j->SumaBasicas() < e->SumaBasicas()))
                    elegido = i;
            } else if (j->m_nDemarcacion != 0) {
                elegido = i;
                break;
            } else if (portero < 0) {
                portero = i;
            }
        }
        if (elegido < 0)
            elegido = portero;
        if (elegido < 0)
            return;
        huecos.Poner(plantilla[elegido], static_cast<uint8_t>(s));
        if (aptos.Extranjero(elegido))
            ++colocados;
    }
}

// A bench slot still free after the filling (its line and the lines tried after it had nobody to
// give: a player of another line is taken only below a value that few reach) goes to the next
// player in squad order who can play, as the numbering would hand it to the next one without a
// slot. Left to the numbering, it went to the first of them whatever his state, most often one the
// filling had just passed over as suspended or injured, and he sat on the bench, unable to come
// on, while fit players were left out. A slot that nobody who can play is left for stays free.
void CompletarBanquilloConAptos(CEquipo& equipo, CHuecosTomados& huecos, CAptosPlantilla& aptos)
{
    const CLista<CJugador*>& plantilla = equipo.m_aPlantilla;
    const int n = plantilla.GetNum();
    const int ultimo = 11 + SuplentesPartidoActual();
    int i = 0;
    for (int s = 12; s <= ultimo && s <= n; ++s) {
        if (huecos.Tomado(s))
            continue;
        while (i < n && !(plantilla[i]->m_nHueco == kSinHueco && aptos.Juega(i)))
            ++i;
        if (i >= n)
            return;
        huecos.Poner(plantilla[i], static_cast<uint8_t>(s));
    }
}

// The squad's players without a slot, by demarcation (0..3) in squad order, each with his value:
// the bench's choices (CEquipo::MejorSuplentePorDemarcacion's, which asks the whole squad at every
// choice) read only the players of the demarcations they try.
class CLibresPorDemarcacion {
public:
    explicit CLibresPorDemarcacion(const CEquipo& equipo)
        : m_nNum(equipo.GetNumJugadores()), m_aJugadores(kNumDemarcaciones * m_nNum),
          m_aValores(kNumDemarcaciones * m_nNum)
    {
        // One walk: each group has room for the whole squad (group d from d * m_nNum on), each
        // free player goes to the end of his own, and only the free players' values are worked out.
        for (int d = 0; d < kNumDemarcaciones; ++d) {
            m_anFin[d] = d * m_nNum;
            m_anMinimo[d] = kValorTope;
        }
        for (CJugador* j : equipo.m_aPlantilla) {
            if (j->m_nHueco != kSinHueco || j->m_nDemarcacion >= kNumDemarcaciones)
                continue;
            const int k = m_anFin[j->m_nDemarcacion]++;
            const int v = Valor(j);
            m_aJugadores[k] = j;
            m_aValores[k] = v;
            int& minimo = m_anMinimo[j->m_nDemarcacion];
            minimo = v < minimo ? v : minimo;
        }
    }
    CLibresPorDemarcacion(const CLibresPorDemarcacion&) = delete;
    CLibresPorDemarcacion& operator=(const CLibresPorDemarcacion&) = delete;

    // The best free player of the demarcation (the last of the highest value); else, trying the
    // other three demarcations in turn downwards, the first of the lowest value below 9999.
    // Null when nobody is free. A player placed since (any slot) is no longer free.
    CJugador* Mejor(int demarcacion)
    {
        if (demarcacion < 0 || demarcacion >= kNumDemarcaciones)
            return nullptr;
        // The values are not negative: the first free player beats the starting value. Each choice
        // is taken without a jump on it.
        int mejor = -1;
        int valorMejor = -1;
        for (int k = demarcacion * m_nNum; k < m_anFin[demarcacion]; ++k) {
            const int v = m_aValores[k];
            const int toma = -static_cast<int>(Libre(k) & (v >= valorMejor));
            mejor ^= (mejor ^ k) & toma;
            valorMejor ^= (valorMejor ^ v) & toma;
        }
        if (mejor >= 0)
            return m_aJugadores[mejor];
        valorMejor = kValorTope;
        for (int paso = 1; paso <= 3; ++paso) {
            const int d = (demarcacion - paso + 4) % 4;
            // A group whose lowest value is not below the one to beat has nobody to take: its
            // players only leave it. Most players are above kValorTope, and most groups go unread.
            if (m_anMinimo[d] >= valorMejor)
                continue;
            for (int k = d * m_nNum; k < m_anFin[d]; ++k) {
                const int v = m_aValores[k];
                const int toma = -static_cast<int>(Libre(k) & (v < valorMejor));
                mejor ^= (mejor ^ k) & toma;
                valorMejor ^= (valorMejor ^ v) & toma;
            }
            if (mejor >= 0)
                return m_aJugadores[mejor];
        }
        return nullptr;
    }

private:
    static constexpr int kNumDemarcaciones = 4;
    // The value a player of another line must be below.
    static constexpr int kValorTope = 9999;
    bool Libre(int k) { return m_aJugadores[k]->m_nHueco == kSinHueco; }

    int m_nNum;
    CBufferPila<CJugador*, kNumDemarcaciones * 48> m_aJugadores;
    CBufferPila<int, kNumDemarcaciones * 48> m_aValores;
    int m_anFin[kNumDemarcaciones];     // where each group ends
    int m_anMinimo[kNumDemarcaciones];  // each group's lowest value, kValorTope when none is below it
};

// The still-free bench slots, by the demarcation each wants. Whether some player took one: when
// none did, the players passed over (unable to play) end as they began, without a numbered slot,
// and nothing of the filling but the slots it found free shapes the line-up.
bool RellenarBanquillo(CEquipo& equipo, bool guardada, CHuecosTomados& huecos)
{
    const int n = equipo.GetNumJugadores();
    const int ultimo = 11 + SuplentesPartidoActual();
    if (ultimo < 12 || n < 12)
        return false;
    // The free players are grouped at the first bench slot left to fill (nobody's slot changes
    // before it); a bench without one groups nobody.
    int primero = 12;
    while (primero <= ultimo && primero <= n && huecos.Tomado(primero))
        ++primero;
    if (primero > ultimo || primero > n)
        return false;
    CLibresPorDemarcacion libres(equipo);
    bool alguno = false;
    for (int s = primero; s <= ultimo && s <= n; ++s) {
        if (huecos.Tomado(s))
            continue;
        const int demarcacion = DemarcacionBanquillo(s, guardada);
        while (CJugador* j = libres.Mejor(demarcacion)) {
            if (!CJugador::EstadoPermiteJugar(j->GetEstado())) {
                huecos.Poner(j, kDescartado);
                continue;
            }
            huecos.Poner(j, static_cast<uint8_t>(s));
            alguno = true;
            break;
        }
    }
    return alguno;
}

// Every free slot from 1 up to the squad size goes to the next player in squad
// order whose slot lies beyond the squad size, so that all slots differ. With
// `guardar` every player's final slot is stored as well (GuardarPosiciones), and
// `forma(i, j)` is handed each player after his numbering (the match day's form change,
// CJugador::ActualizarForma, or nothing), in the same walk: the numbering changes no slot
// but that of the player it visits.
template <class FnForma>
void Numerar(CEquipo& equipo, const CHuecosTomados& huecos, bool guardar, FnForma forma)
{
    const int n = equipo.GetNumJugadores();
    const int tope = n < kMaxHuecoNumerado ? n : kMaxHuecoNumerado;
    // A player placed here leaves a slot beyond `tope` and takes the first free one up to it:
    // neither the slots free up to `tope` (but the one he takes) nor the players beyond it change
    // as the players are numbered in squad order, so the free slots are read once, as bits, and
    // handed out from the lowest. Once they run out the players left keep their slots. Without a
    // jump on a player's slot: which players lie beyond `tope` is nothing a predictor foresees.
    // The numbering is a line-up's last step, and the marks are not brought up to date.
    uint64_t libres[CHuecosTomados::kPalabras];
    huecos.Libres(tope, libres);
    // The word of free slots read from (slots `base` on), and the slot a player must be beyond to
    // take one of them: once they run out, a slot no player is beyond, and the word keeps a bit
    // that is never taken, so that the lowest bit of a word is always asked of a bit there.
    int w = -1;
    int base = 0;
    uint64_t palabra = 0;
    int umbral = tope;
    auto siguientePalabra = [&] {
        while (palabra == 0 && w + 1 < CHuecosTomados::kPalabras)
            palabra = libres[++w];
        base = 64 * w;
        if (palabra == 0) {
            umbral = 255;
            palabra = 1;
        }
    };
    siguientePalabra();
    CJugador* const* jugadores = equipo.m_aPlantilla.GetDatos();
    for (int i = 0; i < n; ++i) {
        CJugador* j = jugadores[i];
        const uint8_t hueco = j->m_nHueco;
        // All bits when he takes the lowest free slot (his slot lies beyond `umbral`), else none.
        const int toma = (umbral - hueco) >> 31;
        const int libre = base + std::countr_zero(palabra);
        const uint8_t numerado = static_cast<uint8_t>(hueco + ((libre - hueco) & toma));
        j->m_nHueco = numerado;
        palabra &= palabra + static_cast<uint64_t>(static_cast<int64_t>(toma));
        if (palabra == 0) [[unlikely]]
            siguientePalabra();
        if (guardar)
            j->m_nHuecoGuardado = numerado;
        forma(i, j);
    }
}

// Numerar without a form change.
void Numerar(CEquipo& equipo, const CHuecosTomados& huecos, bool guardar)
{
    Numerar(equipo, huecos, guardar, [](int, CJugador*) {});
}

// Whether a computer club's line-up is kept as its stored one: outside its main league.
bool GuardarFueraDeLigaPrincipal(const CEquipo& equipo)
{
    return !EsLigaPrincipal(BuscarCompeticionPorId(equipo.m_nCompeticion));
}

// Each player of a manager's eleven plays the position of his list that fits his slot best in the
// club's tactic (CJugador::GetAdaptacionTactica), the one he was given when it fits as well. The
// slot codes come from the nearest reference point while the fit reads the positions' zones, and
// the slots filled by the stored codes kept whatever position an earlier line-up had given the
// player: a full back on the right wing, or a sweeper one step outside the sweeper's zone, lost
// half his strength or more in every quick match although his list held a position that fitted.
// A computer club fits every player (0), and its players keep their positions.
void RolesDelOnce(CEquipo& equipo)
{
    if (!equipo.m_pOficina)
        return;
    for (CJugador* j : equipo.m_aPlantilla) {
        if (j->m_nHueco < 2 || j->m_nHueco > 11)
            continue;
        const uint8_t dado = j->m_nPosicion;
        uint8_t mejor = dado;
        int ajuste = dado < 18 ? j->GetAdaptacionTactica(&equipo) : 99;
        for (uint8_t p : j->m_aPosiciones) {
            if (p >= 18 || ajuste == 0)
                break;
            j->m_nPosicion = p;
            const int a = j->GetAdaptacionTactica(&equipo);
            if (a < ajuste) {
                ajuste = a;
                mejor = p;
            }
        }
        j->m_nPosicion = mejor;
    }
}

}  // namespace

void CEquipo::AlineacionAutomatica()
{
    const uint32_t limite = LimiteActual();
    uint32_t colocados = 0;
    CLista<CJugador*> candidatos;
    for (CJugador* j : m_aPlantilla) {
        j->m_nHueco = kSinHueco;
        if (j->PuedeAlinearse(limite, 0))
            candidatos.Anadir(j);
    }
    CHuecosTomados huecos(*this);
    CJugador* portero = nullptr;
    for (CJugador* j : candidatos)
        if (j->m_nDemarcacion == 0 && (!portero || j->MediaBasicas() > portero->MediaBasicas()))
            portero = j;
    if (portero) {
        huecos.Poner(portero, 1);
        if (portero->EsExtranjeroActual())
            colocados = 1;
    }
    int codigos[kNumPuestos + 1] = {};
    codigos[1] = kCodigoPortero;
    for (int s = 2; s <= kNumPuestos; ++s)
        codigos[s] = GetCodigoPuesto(s);
    const int num = candidatos.GetNum();
    for (int i = 0; i < num; ++i)
        for (int j = i + 1; j < num; ++j)
            if (candidatos[j]->MediaBasicas() > candidatos[i]->MediaBasicas()) {
                CJugador* t = candidatos[i];
                candidatos[i] = candidatos[j];
                candidatos[j] = t;
            }
    for (CJugador* j : candidatos) {
        if (j->m_nHueco != kSinHueco || !j->PuedeAlinearse(limite, colocados))
            continue;
        bool colocado = false;
        for (int e = 0; e < CJugador::kNumPosiciones && !colocado; ++e) {
            const uint8_t posicion = j->m_aPosiciones[e];
            if (posicion >= 18)
                break;
            for (int s = 2; s <= kNumPuestos; ++s)
                if (codigos[s] == posicion + 1 && !huecos.Tomado(s)) {
                    huecos.Poner(j, static_cast<uint8_t>(s));
                    j->m_nPosicion = posicion;
                    if (j->EsExtranjeroActual())
                        ++colocados;
                    colocado = true;
                    break;
                }
        }
    }
    CAptosPlantilla aptos(m_aPlantilla);
    RellenarOnce(*this, limite, colocados, huecos, aptos);
    CompletarOnceConAptos(*this, colocados, huecos, aptos);
    RellenarBanquillo(*this, false, huecos);
    CompletarBanquilloConAptos(*this, huecos, aptos);
    Numerar(*this, huecos, GuardarFueraDeLigaPrincipal(*this));
    RolesDelOnce(*this);
}

namespace {

constexpr uint32_t kPalabraConvocatoria = 1u << 25;

// What a computer club's stored line-up reads of a player when the stored slots fill the eleven
// and the foreign limit is out of reach (see CAlineacionConservada), as one word.
uint32_t PalabraAlineacion(const CJugador& j)
{
    return uint32_t{j.m_nDemarcacion} | uint32_t{j.m_nHuecoGuardado} << 8 | uint32_t{j.m_nEstado} << 16 |
           uint32_t{j.EstaLesionado()} << 24 | (j.m_pIncidencia != nullptr ? kPalabraConvocatoria : 0u);
}

// Numerar for a line-up to be kept: each player's word, as the line-up read it (before his stored
// slot is written), and the slot and class it gives him. Out of line, as most line-ups of a season
// are not kept.
[[gnu::noinline]] void NumerarConservando(CEquipo& equipo, const CHuecosTomados& huecos, bool guardar, bool forma,
                                          CAptosPlantilla& aptos, CAlineacionConservada& conservada)
{
    const int n = equipo.GetNumJugadores();
    conservada.entradas.resize(static_cast<size_t>(n));
    CAlineacionConservada::CEntrada* entradas = conservada.entradas.data();
    CJugador* const* jugadores = equipo.m_aPlantilla.GetDatos();
    for (int i = 0; i < n; ++i)
        entradas[i].palabra = PalabraAlineacion(*jugadores[i]);
    Numerar(equipo, huecos, guardar, [&aptos, entradas, forma](int i, CJugador* j) {
        const CJugador::EClaseEstado clase = aptos.Clase(i);
        entradas[i].hueco = j->m_nHueco;
        entradas[i].clase = static_cast<uint8_t>(clase);
        if (forma)
            j->ActualizarForma(clase);
    });
}

}  // namespace

bool CAlineacionConservada::Tomar(const CLista<CJugador*>& plantilla, int ultimoBanquillo, bool guardar, bool forma)
{
    const int n = plantilla.GetNum();
    if (ultimo != ultimoBanquillo || static_cast<int>(entradas.size()) != n)
        return false;
    CJugador* const* jugadores = plantilla.GetDatos();
    for (int i = 0; i < n; ++i)
        if (PalabraAlineacion(*jugadores[i]) != entradas[static_cast<size_t>(i)].palabra)
            return false;
    for (int i = 0; i < n; ++i) {
        CJugador* j = jugadores[i];
        const CEntrada& e = entradas[static_cast<size_t>(i)];
        j->m_nHueco = e.hueco;
        if (guardar)
            j->m_nHuecoGuardado = e.hueco;
        if (forma)
            j->ActualizarForma(static_cast<CJugador::EClaseEstado>(e.clase));
    }
    return true;
}

void CEquipo::AlineacionGuardada(bool formaDelPartido)
{
    if (m_pOficina && !OpcionManagerActiva(*this, OPCION_ALINEACION_AUTOMATICA)) {
        // The manager's own line-up, as he stored it.
        const int n = GetNumJugadores();
        for (CJugador* j : m_aPlantilla)
            j->m_nHueco = kSinHueco;
        CHuecosTomados huecos(*this);
        for (CJugador* j : m_aPlantilla) {
            const int s = j->m_nHuecoGuardado;
            if (s >= 1 && s <= n && s <= kMaxHuecoNumerado && !huecos.Tomado(s))
                huecos.Poner(j, static_cast<uint8_t>(s));
        }
        // The manager's line-up is stored whatever the league.
        if (formaDelPartido)
            Numerar(*this, huecos, true, [](int, CJugador* j) { j->ActualizarForma(); });
        else
            Numerar(*this, huecos, true);
        return;
    }
    const uint32_t limite = LimiteActual();
    uint32_t colocados = 0;
    const int n = m_aPlantilla.GetNum();
    const int ultimo = 11 + SuplentesPartidoActual();
    const bool guardar = GuardarFueraDeLigaPrincipal(*this);
    // The players placed never outnumber the squad: a limit above its size is never reached and
    // nobody need be asked whether he is foreign.
    const bool limiteAlcanzable = limite <= static_cast<uint32_t>(n);
    // The kept line-up, when every input it was made from is the same. Against a foreign limit
    // within reach a line-up reads who is foreign, which no word holds: such a line-up is neither
    // kept nor compared.
    const bool conservable = !limiteAlcanzable;
    if (conservable && m_Conservada.vigente && m_Conservada.Tomar(m_aPlantilla, ultimo, guardar, formaDelPartido))
        return;
    m_Conservada.vigente = false;
    // In the same walk as each player's state: everyone leaves his slot, the goalkeeper who can
    // play with the lowest stored slot (the first of equal ones) is found, and the players who can
    // play are listed in squad order by where their stored slot lies: in the eleven, on the
    // match's bench, or neither (a slot beyond the bench, or none). Only the first two lists can
    // take their stored slots, so the walks below read those players alone.
    int portero = -1;
    uint8_t huecoPortero = 0;
    CBufferPila<int, 48> guardadosOnce(n);
    CBufferPila<int, 48> guardadosBanquillo(n);
    int numOnce = 0;
    int numBanquillo = 0;
    CAptosPlantilla aptos(
        m_aPlantilla,
        [&](int i, CJugador* j, bool juega) {
            j->m_nHueco = kSinHueco;
            const uint8_t s = j->m_nHuecoGuardado;
            if (j->m_nDemarcacion == 0 && juega && (portero < 0 || s < huecoPortero)) {
                portero = i;
                huecoPortero = s;
            }
            // Each player is written at the end of both lists and counted in the one his slot
            // names, without a jump on it.
            guardadosOnce[numOnce] = i;
            numOnce += static_cast<int>(juega & (s >= 1) & (s <= kNumPuestos));
            guardadosBanquillo[numBanquillo] = i;
            numBanquillo += static_cast<int>(juega & (s >= 12) & (s <= ultimo));
        },
        [&] {
            portero = -1;
            numOnce = 0;
            numBanquillo = 0;
        });
    // Everyone holds no slot.
    CHuecosTomados huecos(*this, kSinHueco);
    int enOnce = 0;  // the slots of the eleven taken, each by one player
    if (portero >= 0) {
        huecos.Poner(m_aPlantilla[portero], 1);
        enOnce = 1;
        if (aptos.Extranjero(portero))
            colocados = 1;
    }
    // Everyone but the goalkeeper is still without a slot, so a stored slot taken frees none. In
    // squad order, as the count against the limit decides who is placed.
    for (int k = 0; k < numOnce; ++k) {
        const int i = guardadosOnce[k];
        CJugador* j = m_aPlantilla[i];
        const uint8_t s = j->m_nHuecoGuardado;
        if (i == portero || huecos.TomadoByte(s))
            continue;
        if (limiteAlcanzable && aptos.Extranjero(i)) {
            if (colocados >= limite)
                continue;
            ++colocados;
        }
        huecos.Poner(j, s);
        ++enOnce;
    }
    // With every slot of the eleven taken the searches find nothing to fill.
    const bool onceGuardado = enOnce == kNumPuestos;
    if (!onceGuardado) {
        RellenarOnce(*this, limite, colocados, huecos, aptos);
        CompletarOnceConAptos(*this, colocados, huecos, aptos);
    }
    // Outside the eleven everyone is still without a slot (the eleven's searches may have placed
    // a player of the bench list in it).
    for (int k = 0; k < numBanquillo; ++k) {
        CJugador* j = m_aPlantilla[guardadosBanquillo[k]];
        const uint8_t s = j->m_nHuecoGuardado;
        huecos.PonerSi(j, s, !EnOnce(j) & !huecos.TomadoByte(s));
    }
    const bool banquilloPorValor = RellenarBanquillo(*this, true, huecos);
    // Kept when it read nothing beyond the words (a call-up's class depends on the day).
    if (conservable && onceGuardado && !banquilloPorValor && !aptos.HayConvocatorias()) {
        NumerarConservando(*this, huecos, guardar, formaDelPartido, aptos, m_Conservada);
        m_Conservada.ultimo = ultimo;
        m_Conservada.vigente = true;
    } else if (formaDelPartido) {
        Numerar(*this, huecos, guardar, [&aptos](int i, CJugador* j) { j->ActualizarForma(aptos.Clase(i)); });
    } else {
        Numerar(*this, huecos, guardar);
    }
}

void CEquipo::SustitucionesAutomaticas()
{
    const uint32_t limite = LimiteActual();
    int n = m_nSustituciones;
    int banquillo = SuplentesPartidoActual();
    uint32_t extranjeros = 0;
    for (const CJugador* j : m_aPlantilla)
        if (EnOnce(j) && j->EsExtranjeroActual())
            ++extranjeros;
    const CPartido* partido = PartidoActual();
    auto participo = [partido](const CJugador* j) {
        if (!partido)
            return false;
        const CEstadisticasPartidoJugador* e = partido->BuscarJugador(static_cast<uint16_t>(j->m_nId));
        return e && e->m_Estadisticas.m_anContador[0] != 0;
    };
    for (CJugador* lesionado : m_aPlantilla) {
        if (n <= 0)
            break;
        if (!EnOnce(lesionado) || !lesionado->EstaLesionado())
            continue;
        CJugador* mejor = nullptr;
        int puntos = 0;
        for (int s = 12; s <= 11 + banquillo; ++s) {
            CJugador* j = BuscarJugadorPorDorsal(s);
            if (!j || !j->PuedeAlinearse(limite, extranjeros) || participo(j))
                continue;
            int p = j->SumaBasicas();
            if (j->m_nDemarcacion == lesionado->m_nDemarcacion)
                p *= 2;
            if (j->m_nDemarcacion == 0 && lesionado->m_nDemarcacion != 0)
                p /= 2;
            if (!mejor || p > puntos) {
                mejor = j;
                puntos = p;
            }
        }
        if (!mejor)
            continue;
        const uint8_t hueco = lesionado->m_nHueco;
        lesionado->m_nHueco = mejor->m_nHueco;
        mejor->m_nHueco = hueco;
        if (lesionado->EsExtranjeroActual() && extranjeros > 0)
            --extranjeros;
        if (mejor->EsExtranjeroActual())
            ++extranjeros;
        --n;
    }
    CJugador* titular = BuscarJugadorPorDorsal(1);
    if (!titular || !CJugador::EstadoPermiteJugar(titular->GetEstado())) {
        CJugador* portero = nullptr;
        for (CJugador* j : m_aPlantilla) {
            if (!EnOnce(j) || j == titular || !CJugador::EstadoPermiteJugar(j->GetEstado()))
                continue;
            if (!portero || j->m_nPortero > portero->m_nPortero ||
                (j->m_nPortero == portero->m_nPortero && j->SumaBasicas() < portero->SumaBasicas()))
                portero = j;
        }
        if (portero) {
            if (titular)
                titular->m_nHueco = portero->m_nHueco;
            portero->m_nHueco = 1;
        }
    }
    m_nSustituciones = static_cast<uint8_t>(n < 0 ? 0 : n);
}

CJugador* CEquipo::ElegirSustituto(int posicion) const
{
    const uint32_t limite = LimiteActual();
    const bool limiteAlcanzado = static_cast<uint32_t>(GetNumExtranjerosAlineados()) >= limite;
    CJugador* mejor = nullptr;
    for (CJugador* j : m_aPlantilla) {
        if (j->m_nHueco < 12 || !CJugador::EstadoPermiteJugar(j->GetEstado()) ||
            j->PenalizacionPosicion(posicion + 1) != 0)
            continue;
        if (limiteAlcanzado && j->EsExtranjeroActual())
            continue;
        if (!mejor || j->SumaBasicas() > mejor->SumaBasicas())
            mejor = j;
    }
    return mejor;
}

void CEquipo::PartidoSinLiga()
{
    const int n = GetNumJugadores();
    const int lesionados = [this] {
        int k = 0;
        for (const CJugador* j : m_aPlantilla)
            if (j->EstaLesionado())
                ++k;
        return k;
    }();
    if (lesionados <= 1 && lesionados + 16 < n && Azar(7) == 0) {
        const bool reservas = Azar(100) > 69;
        auto enRango = [reservas](const CJugador* j) {
            return reservas ? j->m_nHueco >= 12 && j->m_nHueco <= 254 : j->m_nHueco >= 1 && j->m_nHueco <= 11;
        };
        uint32_t total = 0;
        for (const CJugador* j : m_aPlantilla)
            if (enRango(j))
                total += 2u * j->m_nCalidad;
        int r = static_cast<int>(Azar(total));
        for (CJugador* j : m_aPlantilla) {
            if (!enRango(j))
                continue;
            r -= 2 * j->m_nCalidad;
            if (r < 0) {
                if (!j->EstaLesionado())
                    j->PonerLesion(true);
                break;
            }
        }
    }
    // Every slot is given again: each player is taken out of his and, in the same pass, put back in
    // his stored one while nobody holds it yet. A player leaving a slot that is not one (kSinHueco)
    // frees nothing, so the players not reached yet need not be cleared first.
    // Which slots someone holds, kept as they are given, rather than asking the squad each time.
    // Without a jump on the player: after a season of signings the stored slots follow no order of
    // the squad, and a jump on each one was guessed wrong half the time.
    CHuecosTomados huecos(*this, kSinHueco);
    for (CJugador* j : m_aPlantilla) {
        j->m_nHueco = kSinHueco;
        const uint8_t s = j->m_nHuecoGuardado;
        const bool libre = (static_cast<unsigned>(s) - 1u < static_cast<unsigned>(kNumPuestos)) &
                           !j->EstaLesionado() & !huecos.TomadoByte(s);
        huecos.PonerSi(j, s, libre);
    }
    // A code that found no free player finds none for a later slot either (players only leave the
    // free ones), so it is not searched again: a squad short of players left several slots trying
    // every code against the whole squad.
    std::bitset<256> sinNadie;
    for (int s = 1; s <= kNumPuestos; ++s) {
        if (huecos.Tomado(s))
            continue;
        for (int k = m_aRolPuesto[s - 1]; k >= 1; --k) {
            if (sinNadie.test(static_cast<size_t>(k)))
                continue;
            if (CJugador* j = MejorLibrePorPuesto(k)) {
                huecos.Poner(j, static_cast<uint8_t>(s));
                break;
            }
            sinNadie.set(static_cast<size_t>(k));
        }
    }
    // The eleven and the others without a jump on which a player is (see above); only a clause
    // counting matches, which few contracts hold, is jumped to.
    // Whether a player is in the eleven is taken as a number, not a condition: the squad's order
    // says little about who plays, and a loop split on it would guess wrong most matches.
    for (CJugador* j : m_aPlantilla) {
        const int once = static_cast<int>(EnOnce(j));
        const int fuera = j->EstaLesionado() ? -2 : 1;
        j->SumarForma(fuera + once * (3 - fuera));
        j->SumarPartidosCompletos(static_cast<unsigned>(once));
        const bool clausula = once & (j->m_Contrato.m_nPartidosRenovacion != 0);
        if (clausula)
            ClausulaPartidos(j, false);
    }
}
