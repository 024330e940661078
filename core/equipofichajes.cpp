// CEquipo: the weekly transfer activity of a computer-managed club: the
// search for a player the squad lacks (free agents, transfer and loan lists,
// the human managers' squads), the follow-up of its pending offers, and its
// own surplus players put on or taken off the transfer and loan lists.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/cambioscualidades.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/humanoequipo.h"
#include "core/contrato.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listatransferibles.h"
#include "core/negociacion.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/opciones.h"
#include "core/peticioncesion.h"

namespace {

constexpr uint32_t kIdLibres = 9950;
constexpr uint32_t kPrimeraBolsaFichajes = 9900;
constexpr uint32_t kCompeticionEuropea = 5000;
constexpr int kTopePlantilla = 25;
constexpr int kSinCodigo = 19;
constexpr int kMaxOfertasJugador = 3;
constexpr uint16_t kPaisInglaterra = 30;
constexpr uint8_t kMarcaOferta = 1;
constexpr float kMillonFichajes = 1000000.0f;

// Replacement codes of each position code (19 ends a list); the same table as
// the line-up's, kept here for the compatibility test of a target: a player fits
// a target when his first position code equals it or lists it.
constexpr uint8_t kSustitutosFichajes[19][6] = {
    {19, 19, 19, 19, 19, 19}, {19, 19, 19, 19, 19, 19}, {3, 6, 7, 5, 4, 8},      {2, 5, 11, 6, 4, 18},
    {5, 6, 15, 2, 3, 10},     {6, 4, 15, 2, 3, 8},      {5, 4, 15, 3, 2, 18},    {8, 16, 18, 2, 17, 13},
    {7, 16, 10, 18, 2, 11},   {12, 18, 13, 14, 16, 17}, {15, 8, 18, 13, 16, 17}, {14, 17, 7, 18, 3, 13},
    {16, 14, 9, 8, 17, 2},    {16, 17, 12, 7, 11, 10},  {17, 12, 13, 18, 16, 7}, {10, 8, 4, 6, 5, 18},
    {12, 7, 13, 17, 14, 8},   {14, 13, 11, 16, 12, 18}, {11, 17, 10, 8, 16, 13},
};

// The target codes (bits 1..19) that a player whose first position code is `codigo` fits.
uint32_t ObjetivosCompatibles(int codigo)
{
    uint32_t bits = codigo >= 1 && codigo <= 19 ? 1u << codigo : 0u;
    if (codigo >= 1 && codigo <= 18)
        for (uint8_t c : kSustitutosFichajes[codigo])
            bits |= 1u << c;
    return bits;
}

// The players of a transfer or loan list grouped by the target codes they fit, each group in
// list order with each player's skill mean (MediaBasicas): the week's searches of all clubs walk
// only the players of their wanted code, and read a player's record only when his mean is within
// the buyer's range. Built again when the day changes, any player's skills do, or the list does
// otherwise than by players taken off it (the week's moves take listed players off one by one).
class CIndiceListado {
public:
    struct CGrupo {
        std::vector<CJugador*> jugadores;
        std::vector<uint8_t> medias;  // MediaBasicas of each, at most 1020 / 4
        // The group's places by mean: for each mean from mediaMin to mediaMax, `palabras` words
        // with bit i % 64 of word i / 64 set for each place i of that mean.
        std::vector<uint64_t> porMedia;
        size_t palabras = 0;
        int mediaMin = 1;  // an empty group has no mean: mediaMin > mediaMax
        int mediaMax = 0;
    };

    const CGrupo& Compatibles(const CListaTransferibles& lista, int objetivo)
    {
        static const CGrupo ninguno;
        if (objetivo < 1 || objetivo > kUltimoObjetivo)
            return ninguno;
        const uint32_t dia = CContextoJuego::m_pFechaActual ? CContextoJuego::m_pFechaActual->Palabra() : 0;
        if (&lista != m_pLista || dia != m_nDia || CambiosCualidades() != m_nCualidades ||
            (lista.GetSello() != m_nSello && !QuitarLosQueFaltan(lista)))
            Construir(lista, dia);
        return m_aGrupos[objetivo];
    }

private:
    static constexpr int kUltimoObjetivo = 19;

    // After the list changed, on the same day and with no player's skills changed: when the list
    // holds the players the index holds less some, in the same order, the places of those taken
    // off are cleared from their groups' words, and the walks give the same players in the same
    // order as an index built again (the list keeps its players sorted by id, so taking some off
    // moves none of the rest; a group's other places, means and words stay as they were, and its
    // lowest and highest mean may only be wider than those of the players left, which passes over
    // nothing). A player record is made anew only by a read that counts as a change of skills, so a
    // player the index holds is still the one it was built from. False, the index untouched, when
    // the list holds a player the index does not, or holds them in another order.
    bool QuitarLosQueFaltan(const CListaTransferibles& lista)
    {
        m_aQuitados.clear();
        size_t p = 0;
        for (int i = 0; i < lista.GetNum(); ++i) {
            CJugador* j = lista.GetJugador(i);
            if (!j)
                continue;
            while (p < m_aListados.size() && m_aListados[p] != j)
                m_aQuitados.push_back(m_aListados[p++]);
            if (p == m_aListados.size())
                return false;
            ++p;
        }
        m_aQuitados.insert(m_aQuitados.end(), m_aListados.begin() + static_cast<std::ptrdiff_t>(p), m_aListados.end());
        for (const CJugador* q : m_aQuitados) {
            for (CGrupo& g : m_aGrupos)
                for (size_t k = 0; k < g.jugadores.size(); ++k)
                    if (g.jugadores[k] == q)
                        g.porMedia[static_cast<size_t>(g.medias[k] - g.mediaMin) * g.palabras + k / 64] &=
                            ~(uint64_t{1} << (k % 64));
            m_aListados.erase(std::find(m_aListados.begin(), m_aListados.end(), q));
        }
        m_nSello = lista.GetSello();
        return true;
    }

    void Construir(const CListaTransferibles& lista, uint32_t dia)
    {
        m_pLista = &lista;
        m_nSello = lista.GetSello();
        m_nDia = dia;
        m_nCualidades = CambiosCualidades();
        for (CGrupo& g : m_aGrupos) {
            g.jugadores.clear();
            g.medias.clear();
        }
        m_aListados.clear();
        for (int i = 0; i < lista.GetNum(); ++i) {
            CJugador* j = lista.GetJugador(i);
            if (!j)
                continue;
            m_aListados.push_back(j);
            const uint8_t media = static_cast<uint8_t>(j->MediaBasicas());
            // The codes 1..19 he fits, lowest first, one set bit at a time.
            constexpr uint32_t kCodigos = ((1u << (kUltimoObjetivo + 1)) - 1u) & ~1u;
            for (uint32_t bits = ObjetivosCompatibles(j->m_aPosiciones[0] + 1) & kCodigos; bits != 0;
                 bits &= bits - 1u) {
                const int c = std::countr_zero(bits);
                m_aGrupos[c].jugadores.push_back(j);
                m_aGrupos[c].medias.push_back(media);
            }
        }
        for (CGrupo& g : m_aGrupos) {
            const size_t n = g.medias.size();
            g.palabras = (n + 63) / 64;
            g.mediaMin = 1;
            g.mediaMax = 0;
            if (n > 0) {
                const auto [menor, mayor] = std::minmax_element(g.medias.begin(), g.medias.end());
                g.mediaMin = *menor;
                g.mediaMax = *mayor;
            }
            g.porMedia.assign(static_cast<size_t>(g.mediaMax - g.mediaMin + 1) * g.palabras, 0);
            for (size_t i = 0; i < n; ++i)
                g.porMedia[static_cast<size_t>(g.medias[i] - g.mediaMin) * g.palabras + i / 64] |= uint64_t{1}
                                                                                                    << (i % 64);
        }
    }

    const CListaTransferibles* m_pLista = nullptr;
    uint64_t m_nSello = 0;
    uint32_t m_nDia = 0;
    uint64_t m_nCualidades = 0;
    CGrupo m_aGrupos[kUltimoObjetivo + 1];
    std::vector<CJugador*> m_aListados;  // the list's players the index holds, in list order
    std::vector<CJugador*> m_aQuitados;  // those found taken off, while they are cleared
};

// The places of a group's players whose mean lies within a range, in order. The places of the
// range's means are gathered 64 at a time into a word, by or-ing the word of each mean in the
// range (the places of a mean are those of its bits, so the word holds exactly the places within
// the range), and the word's bits are taken in turn.
class CEnRangoListado {
public:
    CEnRangoListado(const CIndiceListado::CGrupo& g, int desde, int hasta)
        : m_Grupo(g), m_nDesde(std::max(desde, g.mediaMin)), m_nHasta(std::min(hasta, g.mediaMax))
    {
    }
    // The next place within the range, or the group's size when none is left.
    size_t Siguiente()
    {
        while (m_nBits == 0) {
            if (m_nPalabra >= m_Grupo.palabras || m_nDesde > m_nHasta)
                return m_Grupo.medias.size();
            const size_t palabras = m_Grupo.palabras;
            const uint64_t* p = m_Grupo.porMedia.data() + static_cast<size_t>(m_nDesde - m_Grupo.mediaMin) * palabras +
                                m_nPalabra;
            for (int v = m_nDesde; v <= m_nHasta; ++v, p += palabras)
                m_nBits |= *p;
            m_nBase = 64 * m_nPalabra;
            ++m_nPalabra;
        }
        const size_t k = m_nBase + static_cast<size_t>(std::countr_zero(m_nBits));
        m_nBits &= m_nBits - 1u;
        return k;
    }

private:
    const CIndiceListado::CGrupo& m_Grupo;
    int m_nDesde;  // the range cut to the group's means
    int m_nHasta;
    size_t m_nPalabra = 0;  // the next word to gather
    size_t m_nBase = 0;     // the first place of the word in m_nBits
    uint64_t m_nBits = 0;
};

thread_local CIndiceListado g_IndiceTransferibles;
thread_local CIndiceListado g_IndiceCedibles;

// The free-agent pool's best player for each wanted code (CEquipo::MejorPorPuesto), kept while the
// pool holds the same players in the same order on the same day and no player's skills changed:
// the week's searches of all clubs ask the pool for the same few codes. The answer reads each
// player's first listed position and skills; positions change only with a record read, which
// counts as a change of skills.
class CMejoresLibres {
public:
    CJugador* Mejor(const CEquipo& libres, int codigo)
    {
        if (codigo < kPrimerCodigo || codigo > kUltimoCodigo)
            return libres.MejorPorPuesto(codigo);
        const uint32_t dia = CContextoJuego::m_pFechaActual ? CContextoJuego::m_pFechaActual->Palabra() : 0;
        if (!Vigente(libres, dia)) {
            m_pLibres = &libres;
            m_nDia = dia;
            m_nCualidades = CambiosCualidades();
            m_apPlantilla.assign(libres.m_aPlantilla.begin(), libres.m_aPlantilla.end());
            for (bool& hecho : m_abHecho)
                hecho = false;
        }
        if (!m_abHecho[codigo]) {
            m_apMejor[codigo] = libres.MejorPorPuesto(codigo);
            m_abHecho[codigo] = true;
        }
        return m_apMejor[codigo];
    }

private:
    static constexpr int kPrimerCodigo = 1;
    static constexpr int kUltimoCodigo = 18;

    bool Vigente(const CEquipo& libres, uint32_t dia) const
    {
        const CLista<CJugador*>& plantilla = libres.m_aPlantilla;
        return &libres == m_pLibres && dia == m_nDia && CambiosCualidades() == m_nCualidades &&
               static_cast<size_t>(plantilla.GetNum()) == m_apPlantilla.size() &&
               std::equal(m_apPlantilla.begin(), m_apPlantilla.end(), plantilla.begin());
    }

    const CEquipo* m_pLibres = nullptr;
    uint32_t m_nDia = 0;
    uint64_t m_nCualidades = 0;
    std::vector<CJugador*> m_apPlantilla;
    CJugador* m_apMejor[kUltimoCodigo + 1] = {};
    bool m_abHecho[kUltimoCodigo + 1] = {};
};

thread_local CMejoresLibres g_MejoresLibres;

// Contract years of a new offer from the player's years and two draws: 7 when
// a first such sum reaches 7.
int AnosOferta(int anos, int extra)
{
    return anos + extra >= 7 ? 7 : anos + extra;
}

// A thread about a loan: the club's own standing request for the player, or one whose latest
// notice is the request or its answer, made within the last week.
bool HiloDeCesionVigente(const CEquipo& club, const CJugador& j, const CNegociacion* hilo)
{
    if (j.m_PeticionCesion.GetEquipo() == club.m_nId)
        return true;
    if (!hilo || hilo->m_aAvisos.IsEmpty())
        return false;
    const CAvisoFechado& ultimo = hilo->m_aAvisos[hilo->m_aAvisos.GetNum() - 1];
    if (!EsAvisoDeCesion(ultimo.m_Aviso.m_nTipo))
        return false;
    CNXDate limite = ultimo.m_Fecha;
    limite.SumarDias(7);
    return !(limite < FechaHoy());
}

}  // namespace

// The search of one week, with what it needs to know about the buyer.
class CBusquedaFichaje {
public:
    explicit CBusquedaFichaje(CEquipo& equipo) : m_Equipo(equipo) {}

    void Ejecutar();

private:
    bool Candidato(const CJugador* j) const
    {
        if (!j || j->m_pCesion || j->m_aOfertasJugador.GetNum() >= kMaxOfertasJugador)
            return false;
        if (EnPlantilla(j->m_nId))
            return false;
        return !(CupoExtranjerosLleno() && Extranjero(j));
    }
    // CJugador::EsExtranjero's rule in the buyer's competition (foreign by his first nationality
    // and by his second when he has one), each country asked of it once a search: nothing a
    // search does changes which countries a competition counts as foreign.
    bool Extranjero(const CJugador* j) const
    {
        return m_pCompeticion && PaisExtranjero(j->m_nNacionalidad) &&
               (j->m_nNacionalidad2 == 0 || PaisExtranjero(j->m_nNacionalidad2));
    }
    bool PaisExtranjero(uint8_t pais) const
    {
        uint8_t& visto = m_aPaisExtranjero[pais];
        if (visto == 0)
            visto = EsPaisExtranjeroEnCompeticion(m_pCompeticion, pais) ? 2 : 1;
        return visto == 2;
    }
    // The buyer's squad holds the player: its ids are kept apart for the walks of the lists, with
    // a mark per low byte of an id so that most other players are told apart without the walk.
    bool EnPlantilla(uint32_t id) const
    {
        if (m_nIdsPlantilla > kMaxIdsPlantilla)
            return m_Equipo.EnPlantilla(id);
        if (!(m_aMarcasIds[(id >> 6) & 3u] & (uint64_t{1} << (id & 63u))))
            return false;
        for (int i = 0; i < m_nIdsPlantilla; ++i)
            if (m_aIdsPlantilla[i] == id)
                return true;
        return false;
    }
    // Whether the squad holds as many foreigners as the competition admits. Counted when first
    // asked, over the squad as the search found it, and only as far as the limit.
    bool CupoExtranjerosLleno() const
    {
        if (m_nCupoLleno < 0) {
            uint32_t n = 0;
            for (int i = 0; i < m_nIdsPlantilla && n < m_nLimite; ++i)
                if (Extranjero(m_apPlantilla[i]))
                    ++n;
            m_nCupoLleno = n >= m_nLimite ? 1 : 0;
        }
        return m_nCupoLleno != 0;
    }
    COfertaJugador Terminos(const CJugador* j) const
    {
        COfertaJugador t;
        t.CrearContrato(m_Equipo.m_nId, static_cast<int>(m_Equipo.m_nNivel), m_Equipo.m_nPais, j->MediaBasicas(),
                        j->GetEdad(), j->m_aPosiciones[0] + 1);
        return t;
    }
    // The fee for a player under contract: 1.2 times his formula clause, or a
    // cut of his own clause when that cut is lower.
    float Precio(const CJugador* j, int k1, int k2) const
    {
        const float v = 1.2f * CalcularClausulaRescision(static_cast<int>(m_Equipo.m_nNivel), j->MediaBasicas(),
                                                         j->GetEdad());
        const float clausula = j->m_Contrato.m_fClausula;
        if (k1 * clausula / 100.0f > v)
            return v;
        return k2 * clausula / 100.0f;
    }
    // Precio with each cut 100 less a draw under 10 and one under `rebaja`.
    float PrecioSorteado(const CJugador* j, uint32_t rebaja) const
    {
        const int k1 = 100 - static_cast<int>(Azar(10)) - static_cast<int>(Azar(rebaja));
        const int k2 = 100 - static_cast<int>(Azar(10)) - static_cast<int>(Azar(rebaja));
        return Precio(j, k1, k2);
    }
    // Offers terms `t` to a player with `anos` years left on his contract: terms of more than one
    // year ask for no renewal matches; from two years left his club is offered the fee `precio()`
    // gives with them, else the player alone is offered the terms, for when his contract ends:
    // without a fee his club never agreed to, he does not leave it before then.
    template <class FnPrecio>
    void OfrecerContrato(CJugador* j, COfertaJugador& t, int anos, FnPrecio&& precio)
    {
        if (t.m_nAnos > 1)
            t.m_nPartidosRenovacion = 0;
        if (anos >= 2) {
            COfertaClub club;
            club.Iniciar(m_Equipo.m_nId, precio(), 0, 0);
            Ofrecer(j, t, &club);
        } else {
            t.m_nEstado = static_cast<uint8_t>(t.m_nEstado & ~COfertaJugador::kNueva);
            Ofrecer(j, t, nullptr);
        }
    }
    // The club of a transfer- or loan-listed player worth asking about, of those the walks give
    // (of the wanted position and within the range): a candidate whose owner this club may
    // negotiate with; null otherwise.
    CEquipo* PropietarioDeListado(CJugador* j) const
    {
        if (!Candidato(j))
            return nullptr;
        CEquipo* propietario = EquipoPorId(j->m_Contrato.m_nEquipo);
        return m_Equipo.PuedeNegociarCon(propietario) ? propietario : nullptr;
    }
    // The players of a group whose mean is within -2..+4 of the squad's rating, in order: the
    // walks give only players whose code fits the wanted one, and most of them are of another
    // level.
    CEnRangoListado EnRangoDe(const CIndiceListado::CGrupo& g) const { return {g, m_nMedia - 2, m_nMedia + 4}; }
    // The walk of a listed group: each player in range whose club this one may negotiate with is
    // drawn for, one in the odds passing (for a squad of 16 or more, 55 against a human club's
    // player and 65 against a computer club's, less what `menos`(owner) takes off and 2 for a squad
    // under 20; none or fewer: always), and a player that passes goes to `tomar`(player, owner),
    // until it answers true.
    template <class Menos, class Tomar>
    bool RecorrerListado(const CIndiceListado::CGrupo& grupo, Menos&& menos, Tomar&& tomar)
    {
        const int tamano = m_Equipo.GetNumJugadores();
        CEnRangoListado enRango = EnRangoDe(grupo);
        for (size_t k = enRango.Siguiente(); k < grupo.medias.size(); k = enRango.Siguiente()) {
            CJugador* j = grupo.jugadores[k];
            CEquipo* propietario = PropietarioDeListado(j);
            if (!propietario)
                continue;
            int e = 0;
            if (tamano >= 16) {
                e = (propietario->m_pOficina ? 55 : 65) - menos(*propietario);
                if (tamano < 20)
                    e -= 2;
            }
            if (Azar(static_cast<uint32_t>(e < 0 ? 0 : e)) != 0)
                continue;
            if (tomar(j, propietario))
                return true;
        }
        return false;
    }
    bool Asequible(const CJugador* j) const
    {
        return j->m_Contrato.m_fClausula <= 2.0 * m_Equipo.m_dPresupuesto;
    }
    // The move next season that a loan-listed or unaffordable player agrees.
    void AcordarProximaTemporada(CJugador* j, const CEquipo* propietario) const
    {
        uint32_t valor = 255;
        if (propietario && propietario->m_nPaisLiga == kPaisInglaterra) {
            const int v = 52 - static_cast<int>(CContextoJuego::m_nSemana) - static_cast<int>(Azar(9));
            valor = static_cast<uint32_t>(v < 0 ? 0 : v);
        }
        j->SetEquipoProximaTemporada(m_Equipo.m_nId, valor, false);
    }
    void Ofrecer(CJugador* j, const COfertaJugador& terminos, const COfertaClub* club)
    {
        m_Equipo.HacerOferta(j, &terminos, club, kMarcaOferta);
        m_bOfertaHecha = true;
    }
    // The buyer's own competition as the loan walk weighs a listed player of a club in it: whether
    // it is a league, whether its country is active, and the buyer's group there. Read once a
    // search, when first needed: nothing a search does changes a competition or moves a club
    // between groups.
    struct CLigaPropia {
        CCompeticion* c = nullptr;
        bool esLiga = false;
        bool paisActivo = false;
    };
    const CLigaPropia& LigaPropia() const
    {
        if (!m_bLigaPropia) {
            m_bLigaPropia = true;
            m_LigaPropia.c = BuscarCompeticionPorId(m_Equipo.m_nCompeticion);
            m_LigaPropia.esLiga = EsLigaCompeticion(m_LigaPropia.c);
            if (m_LigaPropia.esLiga) {
                const CAjustesPaises* ajustes = CContextoJuego::m_pAjustesPaises;
                m_LigaPropia.paisActivo = ajustes && ajustes->PaisActivo(PaisDeCompeticion(m_LigaPropia.c));
            }
        }
        return m_LigaPropia;
    }
    int GrupoPropio() const
    {
        if (!m_bGrupoPropio) {
            m_bGrupoPropio = true;
            m_nGrupoPropio = GrupoDeEquipo(LigaPropia().c, m_Equipo.m_nId);
        }
        return m_nGrupoPropio;
    }
    int PosicionObjetivo(uint32_t guardados) const;
    bool LibresPool();
    bool ListaTransferibles();
    void ListaCedibles();
    bool PlantillasHumanas();
    void OportunidadHumana();

    CEquipo& m_Equipo;
    CCompeticion* m_pCompeticion = nullptr;
    uint32_t m_nLimite = 0xFFFF;
    // CupoExtranjerosLleno's answer once counted (-1 before); a squad too large for the kept
    // players is counted at the start.
    mutable int m_nCupoLleno = -1;
    int m_nMedia = 0;
    int m_nObjetivo = 0;
    bool m_bOfertaHecha = false;
    static constexpr int kMaxIdsPlantilla = 32;
    uint32_t m_aIdsPlantilla[kMaxIdsPlantilla] = {};
    const CJugador* m_apPlantilla[kMaxIdsPlantilla] = {};
    uint64_t m_aMarcasIds[4] = {};  // bit (id & 255) of every kept id
    int m_nIdsPlantilla = 0;  // squad size; above kMaxIdsPlantilla the squad itself is searched
    // Per country code (a player's nationalities are bytes): 0 not asked yet, 1 not foreign in the
    // buyer's competition, 2 foreign.
    mutable uint8_t m_aPaisExtranjero[256] = {};
    mutable CLigaPropia m_LigaPropia;
    mutable bool m_bLigaPropia = false;
    mutable int m_nGrupoPropio = -1;
    mutable bool m_bGrupoPropio = false;
};

int CBusquedaFichaje::PosicionObjetivo(uint32_t guardados) const
{
    // The first of the eleven stored slots that nobody holds (`guardados`: bit s when a squad
    // player's stored slot is s, 1..11).
    int hueco = 0;
    for (int s = 1; s <= CEquipo::kNumPuestos && hueco == 0; ++s)
        if (!(guardados & (1u << s)))
            hueco = s;
    const uint32_t cubiertos = m_Equipo.PuestosConJugador();
    auto cubierto = [cubiertos](int codigo) { return codigo >= 1 && codigo <= 18 && (cubiertos & (1u << codigo)); };
    if (hueco != 0) {
        const int k = m_Equipo.m_aRolPuesto[hueco - 1];
        if (k != 0 && !cubierto(k))
            return k;
    }
    for (int codigo = 1; codigo <= 18; ++codigo)
        if (!cubierto(codigo))
            return codigo;
    return 1 + static_cast<int>(Azar(19));
}

bool CBusquedaFichaje::LibresPool()
{
    CEquipo* libres = EquipoPorId(kIdLibres);
    if (!libres)
        return false;
    CJugador* j = g_MejoresLibres.Mejor(*libres, m_nObjetivo);
    if (!j || j->MediaBasicas() < m_nMedia - 4 || !Candidato(j))
        return false;
    COfertaJugador t = Terminos(j);
    const int a = static_cast<int>(Azar(10));
    const int b = static_cast<int>(Azar(10));
    t.m_fSueldo = t.m_fSueldo * static_cast<float>(100 + a + b) / 100.0f;
    t.m_nEstado |= COfertaJugador::kNueva;
    Ofrecer(j, t, nullptr);
    return true;
}

bool CBusquedaFichaje::ListaTransferibles()
{
    const CListaTransferibles* lista = CContextoJuego::m_pListaTransferibles;
    if (!lista)
        return false;
    // A club of its own competition, of its own country or of a league parts with its player likelier.
    const auto menos = [this](const CEquipo& propietario) {
        int n = 0;
        if (propietario.m_nCompeticion == m_Equipo.m_nCompeticion)
            n += 16;
        if (propietario.m_nPais == m_Equipo.m_nPais)
            n += 26;
        if (propietario.m_bLiga)
            n += 10;
        return n;
    };
    return RecorrerListado(g_IndiceTransferibles.Compatibles(*lista, m_nObjetivo), menos, [this](CJugador* j, CEquipo*) {
        const int anos = j->GetAnosContrato();
        if (anos >= 2 && !Asequible(j))
            return false;
        COfertaJugador t = Terminos(j);
        const float actual = j->m_Contrato.m_fSueldo * static_cast<float>(100 - static_cast<int>(Azar(10))) / 100.0f;
        if (actual > t.m_fSueldo)
            t.m_fSueldo = actual;
        const int a = static_cast<int>(Azar(2));
        const int b = static_cast<int>(Azar(2));
        t.m_nAnos = static_cast<uint8_t>(AnosOferta(anos, a + b));
        OfrecerContrato(j, t, anos, [&] { return PrecioSorteado(j, 20); });
        return true;
    });
}

void CBusquedaFichaje::ListaCedibles()
{
    const CListaTransferibles* lista = CContextoJuego::m_pListaCedibles;
    if (!lista)
        return;
    // A league club lends likelier, and so does a club of its own league, most of all of its own group.
    const auto menos = [this](const CEquipo& propietario) {
        int n = 0;
        if (propietario.m_nCompeticion == m_Equipo.m_nCompeticion) {
            const CLigaPropia& liga = LigaPropia();
            if (liga.esLiga) {
                n += 4;
                if (liga.paisActivo && GrupoDeEquipo(liga.c, propietario.m_nId) == GrupoPropio())
                    n += 12;
            }
        }
        if (propietario.m_bLiga)
            n += 36;
        return n;
    };
    RecorrerListado(g_IndiceCedibles.Compatibles(*lista, m_nObjetivo), menos, [this](CJugador* j, CEquipo* propietario) {
        AcordarProximaTemporada(j, propietario);
        return true;
    });
}

bool CBusquedaFichaje::PlantillasHumanas()
{
    const CListaManagers* managers = CContextoJuego::m_pListaManagers;
    if (!managers)
        return false;
    for (int m = 0; m < managers->GetNum(); ++m) {
        const uint32_t id = (*managers)[m].m_nEquipo;
        if (id >= 0xFFFF || Azar(6000) != 0)
            continue;
        CEquipo* humano = EquipoPorId(id);
        if (!m_Equipo.PuedeNegociarCon(humano))
            continue;
        CJugador* j = humano->MejorPorPuesto(m_nObjetivo);
        if (!j || j->m_Contrato.m_nEquipo != humano->m_nId || !Candidato(j))
            continue;
        const int media = j->MediaBasicas();
        if (media < m_nMedia - 2 || media > m_nMedia + 2)
            continue;
        const int anos = j->GetAnosContrato();
        if (anos >= 2 && !Asequible(j)) {
            AcordarProximaTemporada(j, humano);
            continue;
        }
        COfertaJugador t = Terminos(j);
        t.m_fSueldo = j->m_Contrato.m_fSueldo *
                      static_cast<float>(100 + static_cast<int>(Azar(25)) + static_cast<int>(Azar(25))) / 100.0f;
        t.m_nAnos = static_cast<uint8_t>(AnosOferta(anos, 1 + static_cast<int>(Azar(2))));
        OfrecerContrato(j, t, anos, [&] { return PrecioSorteado(j, 10); });
        return true;
    }
    return false;
}

void CBusquedaFichaje::OportunidadHumana()
{
    const uint32_t semana = CContextoJuego::m_nSemana;
    const CListaManagers* managers = CContextoJuego::m_pListaManagers;
    // Every fourth week past the season's first eight, now and then, a managed club drawn.
    if (semana < 8 || semana % 4 != 0 || Azar(100) >= 3 || !managers || managers->GetNum() == 0)
        return;
    const uint32_t id = (*managers)[static_cast<int>(Azar(static_cast<uint32_t>(managers->GetNum())))].m_nEquipo;
    CEquipo* humano = id < 0xFFFF ? EquipoPorId(id) : nullptr;
    if (!m_Equipo.PuedeNegociarCon(humano))
        return;
    // A manager new to his club gets his weeks of grace from when he first runs it, not from July:
    // a new game plays its first weeks before he sees his squad.
    if (humano->m_pOficina && humano->m_pOficina->EnGraciaDeClausulas(FechaHoy().NumeroDia(), semana))
        return;
    for (CJugador* j : humano->m_aPlantilla) {
        if (j->m_Contrato.m_nEquipo != humano->m_nId || !Candidato(j))
            continue;
        const int media = j->MediaBasicas();
        if (media <= m_nMedia || !(media <= m_nMedia + 5 || (media <= m_nMedia + 10 && j->GetValorEstado() < 25)))
            continue;
        const int anos = j->GetAnosContrato();
        if (anos >= 2 && !Asequible(j))
            continue;
        const float formula =
            1.2f * CalcularClausulaRescision(static_cast<int>(m_Equipo.m_nNivel), media, j->GetEdad());
        if (formula < j->m_Contrato.m_fClausula)
            continue;
        COfertaJugador t = Terminos(j);
        t.m_fSueldo = j->m_Contrato.m_fSueldo *
                      static_cast<float>(100 + static_cast<int>(Azar(25)) + static_cast<int>(Azar(25))) / 100.0f;
        t.m_nAnos = static_cast<uint8_t>(AnosOferta(anos, 1 + static_cast<int>(Azar(2))));
        OfrecerContrato(j, t, anos, [&] { return j->m_Contrato.m_fClausula; });
        return;
    }
}

void CBusquedaFichaje::Ejecutar()
{
    CCompeticion* c = BuscarCompeticionPorId(m_Equipo.m_nCompeticion);
    if (!c)
        c = BuscarCompeticionPorId(kCompeticionEuropea);
    if (!c && NumCompeticiones() > 0)
        c = CompeticionEnPosicion(NumCompeticiones() - 1);
    m_pCompeticion = c;
    m_nLimite = static_cast<uint32_t>(LimiteExtranjerosPlantilla(c));
    int suma = 0;
    uint32_t guardados = 0;
    for (const CJugador* j : m_Equipo.m_aPlantilla) {
        if (j->m_nHuecoGuardado >= 1 && j->m_nHuecoGuardado <= CEquipo::kNumPuestos)
            guardados |= 1u << j->m_nHuecoGuardado;
        if (m_nIdsPlantilla < kMaxIdsPlantilla) {
            m_aIdsPlantilla[m_nIdsPlantilla] = j->m_nId;
            m_apPlantilla[m_nIdsPlantilla] = j;
            m_aMarcasIds[(j->m_nId >> 6) & 3u] |= uint64_t{1} << (j->m_nId & 63u);
        }
        ++m_nIdsPlantilla;
        suma += j->SumaBasicas();
    }
    if (m_nIdsPlantilla > kMaxIdsPlantilla) {
        uint32_t extranjeros = 0;
        for (const CJugador* j : m_Equipo.m_aPlantilla)
            if (Extranjero(j))
                ++extranjeros;
        m_nCupoLleno = extranjeros >= m_nLimite ? 1 : 0;
    }
    const int tamano = m_Equipo.GetNumJugadores();
    m_nMedia = tamano > 0 ? suma / (4 * tamano) : 0;
    m_nObjetivo = PosicionObjetivo(guardados);
    if (m_nObjetivo != kSinCodigo) {
        if (LibresPool() || ListaTransferibles())
            return;
        ListaCedibles();
        if (PlantillasHumanas())
            return;
    }
    if (!m_bOfertaHecha)
        OportunidadHumana();
}

void CEquipo::BuscarFichajes()
{
    const int tamano = GetNumJugadores();
    if (OpcionActiva(OPCION_FINANZAS_AUTOMATICAS) || m_nId >= kPrimeraBolsaFichajes || tamano >= kTopePlantilla)
        return;
    if (Azar(static_cast<uint32_t>(tamano)) >= 16)
        return;
    if (!m_bLiga && Azar(35) != 0)
        return;
    CBusquedaFichaje busqueda(*this);
    busqueda.Ejecutar();
}

void CEquipo::SeguirNegociaciones()
{
    if (m_bNegociacionesVacias)
        return;
    SeguirNegociacionesAbiertas();
    m_bNegociacionesVacias = m_pNegociaciones && NegociacionesVacias();
}

void CEquipo::SeguirNegociacionesAbiertas()
{
    for (int i = 0; i < CNegociacion::kNumPorEquipo; ++i) {
        const uint32_t id = GetIdNegociacion(i);
        if (id == 0)
            continue;
        CJugador* j = JugadorPorId(id);
        COfertaJugador* t = j ? j->BuscarOfertaJugador(m_nId) : nullptr;
        if (!t) {
            // A loan asked for is no offer: its thread stands while the request does, and a week
            // more after the answer, for the manager to read it in the state of offers.
            if (!(j && HiloDeCesionVigente(*this, *j, BuscarNegociacion(id))))
                CerrarNegociacion(id);
            continue;
        }
        const int paciencia = j->m_nCalidad / 15;
        if (!(t->m_nEstado & COfertaJugador::kActiva)) {
            RetirarOferta(j, false);
            continue;
        }
        if (!(t->m_nEstado & COfertaJugador::kRechazada)) {
            if (t->m_nEstado2 > paciencia) {
                RetirarOferta(j, true);
                continue;
            }
        } else if (!(t->m_nEstado & COfertaJugador::kAceptada)) {
            if (static_cast<int>(Azar(600)) >= j->SumaBasicas()) {
                RetirarOferta(j, true);
                continue;
            }
            if (Azar(100) < 40 && t->m_nAnos < 5) {
                ++t->m_nAnos;
                if (t->m_nAnos >= 2)
                    t->m_nPartidosRenovacion = 0;
            } else {
                const float actual = j->m_Contrato.m_fSueldo;
                if (actual > t->m_fSueldo && j->GetValorEstado() >= 50)
                    t->m_fSueldo = actual;
                else if (actual > t->m_fSueldo)
                    t->m_fSueldo = (actual + t->m_fSueldo) / 2.0f;
                else
                    t->m_fSueldo = 1.1f * t->m_fSueldo;
            }
            t->m_nEstado2 = 0;
            t->m_nEstado = static_cast<uint8_t>(t->m_nEstado & ~COfertaJugador::kRechazada);
            EnviarAvisoA(EquipoPorId(j->m_Contrato.m_nEquipo), 1171, j->m_nId, m_nId);
        }
        COfertaClub* oc = j->BuscarOfertaClub(m_nId);
        if (!oc)
            continue;
        if (!(oc->m_nFlags & COfertaClub::kActiva)) {
            j->QuitarOfertasClub(m_nId);
            continue;
        }
        if (!(oc->m_nFlags & COfertaClub::kRechazada)) {
            if (oc->m_nComprobaciones > paciencia)
                RetirarOferta(j, true);
            continue;
        }
        if (oc->m_nFlags & COfertaClub::kAceptada)
            continue;
        if (static_cast<int>(Azar(600)) < j->SumaBasicas()) {
            const float formula =
                1.5f * CalcularClausulaRescision(static_cast<int>(m_nNivel), j->MediaBasicas(), j->GetEdad());
            const float v = formula < j->m_Contrato.m_fClausula ? formula : j->m_Contrato.m_fClausula;
            const float anterior = oc->m_fImporte;
            float nuevo = anterior + (v - anterior) / static_cast<float>(1 + Azar(5));
            nuevo = std::floor(nuevo / kMillonFichajes) * kMillonFichajes;
            if (nuevo <= anterior || ((j->m_Contrato.m_nFlags & CContrato::kClausulaFijada) && v < nuevo))
                nuevo = v;
            if (nuevo > anterior) {
                oc->m_fImporte = nuevo;
                oc->m_nComprobaciones = 0;
                oc->m_nFlags = static_cast<uint8_t>(oc->m_nFlags & ~COfertaClub::kRechazada);
                // A raise that reaches his binding clause is no bid to answer: it is told as paid.
                if (j->PagaClausula(nuevo))
                    j->AvisarClausulaPagada(EquipoPorId(j->m_Contrato.m_nEquipo), m_nId, nuevo);
                else
                    EnviarAvisoA(EquipoPorId(j->m_Contrato.m_nEquipo), 1100, j->m_nId, m_nId);
                continue;
            }
        }
        RetirarOferta(j, true);
    }
}

void CEquipo::GestionarListas()
{
    if (OpcionActiva(OPCION_FINANZAS_AUTOMATICAS))
        return;
    CListaTransferibles* transferibles = CContextoJuego::m_pListaTransferibles;
    CListaTransferibles* cedibles = CContextoJuego::m_pListaCedibles;
    if (!transferibles || !cedibles)
        return;
    const int t = transferibles->ContarDeEquipo(m_nId);
    const int l = cedibles->ContarDeEquipo(m_nId);
    const int tamano = GetNumJugadores();
    const uint32_t dado = m_nPaisLiga == kPaisInglaterra ? 2500 : 3600;
    if (transferibles->GetNum() < 100 && cedibles->GetNum() < 100 && t + 17 < tamano && t < 2 && l < 2 &&
        static_cast<int>(Azar(dado)) < 2 * tamano * tamano) {
        CJugador* j = BuscarJugadorPorDorsal(16 + static_cast<int>(Azar(static_cast<uint32_t>(tamano - 16))));
        if (!j || j->m_Contrato.m_nEquipo != m_nId || j->m_pCesion || j->GetAnosContrato() < 2 ||
            j->GetEstado() != 0)
            return;
        if (!OpcionActiva(OPCION_ENVEJECER) && j->GetEdad() >= j->GetEdadRetirada())
            return;
        if (j->GetEdad() > 24)
            j->SetTransferible(true);
        else
            j->SetCedible(true);
        return;
    }
    if (static_cast<int>(Azar(static_cast<uint32_t>(50 * t))) > tamano) {
        CJugador* j = transferibles->GetJugadorDeEquipo(static_cast<int>(Azar(static_cast<uint32_t>(t))), m_nId);
        if (j && ((j->m_aOfertasJugador.IsEmpty() && j->m_aOfertasClub.IsEmpty()) || j->m_nHueco < 12))
            j->SetTransferible(false);
    }
    if (static_cast<int>(Azar(static_cast<uint32_t>(50 * l))) > tamano) {
        CJugador* j = cedibles->GetJugadorDeEquipo(static_cast<int>(Azar(static_cast<uint32_t>(l))), m_nId);
        if (j && ((j->m_aOfertasJugador.IsEmpty() && j->m_aOfertasClub.IsEmpty()) || j->m_nHueco < 12))
            j->SetCedible(false);
    }
}
