// CBusquedaJugadores: the secretary's match test, run, league selection,
// rating band and stream.
#include "club/busquedajugadores.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "club/busquedaregiones.h"
#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/paises.h"
#include "platform/lienzo/flujo.h"
#include "platform/win/cadenas.h"

namespace {

// Upper limits of the rating bands; band 0 also needs a rating of 50.
constexpr int kLimitesMedia[CBusquedaJugadores::kNumRangosMedia] = {65, 70, 75, 80, 85, 90, 255};

// Decides which players a search returns. Ejecutar passes the whole player table through
// CumpleCriterios, a chain of refusals that ends with the league or region choice, and then keeps
// as many matches as the staff level allows. A criterion left at kCualquiera is skipped, yet a
// freshly reset search matches nobody, because no league is marked and no country chosen. The
// marked leagues stay sorted by id, which both the setter and the query rely on. The two criteria
// stream methods must name the fields in the same order.
bool EnRangoEdad(int banda, int edad)
{
    switch (banda) {
    case 0: return edad >= 17 && edad <= 22;
    case 1: return edad >= 23 && edad <= 26;
    case 2: return edad >= 27 && edad <= 30;
    case 3: return edad >= 31 && edad <= 33;
    case 4: return edad > 33;
    default: return false;
    }
}

bool EnRangoMedia(int banda, int media)
{
    if (banda < 0 || banda >= CBusquedaJugadores::kNumRangosMedia)
        return false;
    // Each band starts one above the limit of the one before: band 2 runs from 71 to 75.
    const int minimo = banda == 0 ? 50 : kLimitesMedia[banda - 1] + 1;
    return media >= minimo && media <= kLimitesMedia[banda];
}

bool EnRangoPrecio(int banda, uint32_t millones)
{
    // Lower bound of each range in millions; the range ends below the next.
    static const uint32_t kDesde[CBusquedaJugadores::kNumRangosPrecio + 1] = {2,   16,   26,   51,   101,
                                                                              301, 601, 1001, 1501, 2001, 0};
    if (banda < 0 || banda >= CBusquedaJugadores::kNumRangosPrecio)
        return false;
    if (millones < kDesde[banda])
        return false;
    // The last range has no upper end, so the closing 0 of the table is never compared. Range 1
    // holds 16 to 25 million, and a price below 2 million fits no range.
    return banda == CBusquedaJugadores::kNumRangosPrecio - 1 || millones < kDesde[banda + 1];
}

CCompeticion* Competicion(uint32_t id)
{
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    // The id that stands for no competition is never looked up; callers get null for it, as they
    // do without a list.
    return lista && id != CEquipo::kSinCompeticion ? lista->Buscar(static_cast<int32_t>(id)) : nullptr;
}

}  // namespace

// Only the criteria are reset. Club, countdown and results must stay, because LeerCriterios calls
// this after Leer has filled them.
void CBusquedaJugadores::Reiniciar()
{
    m_nRangoEdad = m_nRangoMedia = m_nDemarcacion = m_nRangoPrecio = m_nPosicion = kCualquiera;
    m_nRegion = m_nIndiceRegion = m_nAtributo = kCualquiera;
    m_bUltimoAno = m_bNacionales = m_bExtranjeros = m_bSinClub = m_bFiltroNombre = false;
    m_szNombre[0] = '\0';
    m_aLigas.clear();
}

void CBusquedaJugadores::MarcarCompeticion(uint32_t competicion, bool marcada)
{
    // The position found serves for the hit, the removal and the insertion, which keeps the list
    // sorted and free of duplicates. With 3 and 9 stored, marking 5 puts it between them.
    auto it = std::lower_bound(m_aLigas.begin(), m_aLigas.end(), competicion,
                               [](const CLigaMarcada& l, uint32_t id) { return l.m_nCompeticion < id; });
    const bool esta = it != m_aLigas.end() && it->m_nCompeticion == competicion;
    if (!marcada) {
        // Unmarking removes the entry instead of storing a false flag; for an id not in the list
        // nothing happens.
        if (esta)
            m_aLigas.erase(it);
        return;
    }
    if (esta)
        it->m_bMarcada = true;
    else
        m_aLigas.insert(it, CLigaMarcada{competicion, true});
}

bool CBusquedaJugadores::CompeticionMarcada(uint32_t competicion) const
{
    auto it = std::lower_bound(m_aLigas.begin(), m_aLigas.end(), competicion,
                               [](const CLigaMarcada& l, uint32_t id) { return l.m_nCompeticion < id; });
    return it != m_aLigas.end() && it->m_nCompeticion == competicion && it->m_bMarcada;
}

void CBusquedaJugadores::SetRangoMedia(int media)
{
    // The first limit not below the rating wins: 72 passes 65 and 70 and stops at 75, band 2.
    // Anything up to 65 gives band 0, even below the 50 where that band starts.
    for (int banda = 0; banda < kNumRangosMedia; ++banda)
        if (kLimitesMedia[banda] >= media) {
            m_nRangoMedia = static_cast<uint8_t>(banda);
            return;
        }
    m_nRangoMedia = kNumRangosMedia - 1;
}

void CBusquedaJugadores::SetNombre(const char* nombre)
{
    const char* texto = nombre ? nombre : "";
    // The length is capped, so a longer name is cut and the terminator lands at index kMaxNombre
    // at the latest.
    const size_t largo = strnlen(texto, kMaxNombre);
    std::memcpy(m_szNombre, texto, largo);
    m_szNombre[largo] = '\0';
}

char* CBusquedaJugadores::TextoRangoMedia(char* out, size_t tam) const
{
    // With no room at all, not even the terminator may be written.
    if (tam == 0)
        return out;
    // Built from the same limits as the test: "50-65", "66-70" and so on, with "+90" for the last
    // band, which starts at 91. An unset band gives an empty text.
    const int banda = m_nRangoMedia;
    if (banda == 0)
        std::snprintf(out, tam, "50-%u", static_cast<unsigned>(kLimitesMedia[0]));
    else if (banda == kNumRangosMedia - 1)
        std::snprintf(out, tam, "+%u", static_cast<unsigned>(kLimitesMedia[kNumRangosMedia - 2]));
    else if (banda > 0 && banda < kNumRangosMedia - 1)
        std::snprintf(out, tam, "%u-%u", static_cast<unsigned>(kLimitesMedia[banda - 1] + 1),
                      static_cast<unsigned>(kLimitesMedia[banda]));
    else
        out[0] = '\0';
    return out;
}

bool CBusquedaJugadores::CumpleBandas(const CJugador& j) const
{
    if (m_nRangoEdad != kCualquiera && !EnRangoEdad(m_nRangoEdad, j.GetEdad()))
        return false;
    if (m_nDemarcacion != kCualquiera && j.m_nDemarcacion != m_nDemarcacion)
        return false;
    // One equal position among the player's is enough. The match is exact; PosicionCompatible
    // plays no part.
    if (m_nPosicion != kCualquiera &&
        std::find(std::begin(j.m_aPosiciones), std::end(j.m_aPosiciones), m_nPosicion) == std::end(j.m_aPosiciones))
        return false;
    if (m_nRangoMedia != kCualquiera && !EnRangoMedia(m_nRangoMedia, j.MediaBasicas()))
        return false;
    if (m_nRangoPrecio != kCualquiera) {
        // The release clause in whole millions; below 0 counts as nothing.
        const double clausula = j.m_Contrato.m_fClausula > 0.0f ? j.m_Contrato.m_fClausula : 0.0;
        const double millones = clausula / 1000000.0;
        // The cap comes before the cast because converting a double too big for the type is
        // undefined. Fractions are dropped: 15.9 million counts as 15 and stays in range 0.
        const uint32_t precio = millones >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(millones);
        if (!EnRangoPrecio(m_nRangoPrecio, precio))
            return false;
    }
    // A region alone accepts all its countries, and an index narrows it to one. An index without a
    // region is ignored.
    if (m_nRegion != kCualquiera) {
        if (m_nIndiceRegion != kCualquiera) {
            // An index past the region's list names no country: nobody matches
            // (not even a player whose nationality is unset, 0).
            const uint32_t pais = PaisDeRegion(m_nIndiceRegion, m_nRegion);
            if (pais == 0 || j.m_nNacionalidad != pais)
                return false;
        } else if (!PaisEnRegion(j.m_nNacionalidad, m_nRegion)) {
            return false;
        }
    }
    // Contracts with one year or none left pass.
    if (m_bUltimoAno && j.m_Contrato.m_nAnosRestantes >= 2)
        return false;
    return true;
}

bool CBusquedaJugadores::CumpleNombre(const CJugador& j) const
{
    // An empty text counts as no filter, even with the flag set.
    if (!m_bFiltroNombre || m_szNombre[0] == '\0')
        return true;
    const std::string buscado = MayusculasAnsi(m_szNombre);
    // The text must occur in both the short and the full name, so a part found only in the full
    // name is not enough. Both sides are in capitals, which makes the case irrelevant.
    return MayusculasAnsi(j.GetNombre()).find(buscado) != std::string::npos &&
           MayusculasAnsi(j.GetNombreCompleto()).find(buscado) != std::string::npos;
}

bool CBusquedaJugadores::CumpleCriterios(const CJugador* jugador) const
{
    if (!jugador)
        return false;
    const CJugador& j = *jugador;
    if (j.m_nEquipo == m_nEquipo || j.m_Contrato.m_nEquipo == m_nEquipo || j.m_nEquipo >= CEquipo::kIdSegundaBolsa)
        return false;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    // The owner comes from the contract, not from the team he plays for, so a loaned player is
    // judged by his owner's league. Free agents need an owner in the team list as well.
    const CEquipo* duenio = equipos ? equipos->GetEquipo(j.m_Contrato.m_nEquipo) : nullptr;
    if (!duenio)
        return false;
    if (!CumpleBandas(j) || !CumpleNombre(j))
        return false;
    if (m_nAtributo != kCualquiera && j.m_nPie != m_nAtributo)
        return false;
    // This settles the matter for a search among free agents: marked leagues and nationality flags
    // no longer count, while the bands, the name and the foot already have.
    if (m_bSinClub)
        return j.m_Contrato.m_nEquipo == CEquipo::kIdLibres;
    CCompeticion* liga = Competicion(duenio->m_nCompeticion);
    // For an owner in a league only its mark decides; the nationality flags below are not asked.
    if (liga && liga->GetDescriptor().m_bLiga)
        return CompeticionMarcada(duenio->m_nCompeticion);
    // Owners outside the leagues are reached only by choosing one country, that is, region and
    // index together. CumpleBandas has already compared the player's nationality with it.
    if (m_nRegion == kCualquiera || m_nIndiceRegion == kCualquiera)
        return false;
    const CEquipo* buscador = EquipoBuscador();
    const int pais = buscador ? buscador->m_nPais : 0;
    // For a club in a community country, any community nationality counts as national. With both
    // flags set the national one wins, and with neither everybody passes.
    if (EsPaisComunitario(pais)) {
        const bool comunitario = EsPaisComunitario(j.m_nNacionalidad);
        if (m_bNacionales)
            return comunitario;
        if (m_bExtranjeros)
            return !comunitario;
        return true;
    }
    // Elsewhere only the club's own country counts as national.
    if (m_bNacionales)
        return j.m_nNacionalidad == pais;
    if (m_bExtranjeros)
        return j.m_nNacionalidad != pais;
    return true;
}

void CBusquedaJugadores::ActualizarNivel()
{
    m_nNivel = NivelEmpleado(kTipoEmpleado);
}

void CBusquedaJugadores::Ejecutar()
{
    if (m_nSemanas != kTerminada)
        return;
    // The level must be fresh, since it sets below how many results are kept, and it is 0 after a
    // load.
    ActualizarNivel();
    std::vector<uint16_t> candidatos;
    if (CContextoJuego::m_pListaJugadores) {
        CLista<CJugador*> todos;
        CContextoJuego::m_pListaJugadores->GetTodos(todos);
        for (CJugador* j : todos)
            if (CumpleCriterios(j))
                candidatos.push_back(static_cast<uint16_t>(j->m_nId));
    }
    // Runs even with no candidates, so an old list is always replaced.
    ElegirResultados(candidatos, MaxResultados(m_nNivel));
}

void CBusquedaJugadores::EscribirCriterios(CNXOutputStream& flujo) const
{
    flujo.WriteOrThrow(m_nRangoEdad);
    flujo.WriteOrThrow(m_nRangoMedia);
    flujo.WriteOrThrow(m_nDemarcacion);
    flujo.WriteOrThrow(m_nPosicion);
    flujo.WriteOrThrow(m_nRangoPrecio);
    flujo.WriteOrThrow(static_cast<uint8_t>(m_bUltimoAno ? 1 : 0));
    flujo.WriteOrThrow(static_cast<uint32_t>(m_aLigas.size()));
    for (const CLigaMarcada& l : m_aLigas) {
        flujo.WriteOrThrow(l.m_nCompeticion);
        flujo.WriteOrThrow(static_cast<uint8_t>(l.m_bMarcada ? 1 : 0));
    }
    flujo.WriteOrThrow(static_cast<uint8_t>(m_bNacionales ? 1 : 0));
    flujo.WriteOrThrow(static_cast<uint8_t>(m_bExtranjeros ? 1 : 0));
    flujo.WriteOrThrow(static_cast<uint8_t>(m_bSinClub ? 1 : 0));
    flujo.WriteOrThrow(m_nAtributo);
    flujo.WriteOrThrow(m_nIndiceRegion);
    flujo.WriteOrThrow(m_nRegion);
    flujo.WriteOrThrow(static_cast<uint8_t>(m_bFiltroNombre ? 1 : 0));
    // Only the used part of the name is stored, after its length and without a terminator. The
    // length must fit one byte, which limits kMaxNombre.
    const uint8_t largo = static_cast<uint8_t>(strnlen(m_szNombre, kMaxNombre));
    flujo.WriteOrThrow(largo);
    if (largo > 0)
        flujo.WriteOrThrow(m_szNombre, largo);
}

bool CBusquedaJugadores::LeerCriterios(CNXInputStream& flujo)
{
    // Starting from a reset means that a stream that ends early leaves the criteria not yet read
    // unset.
    Reiniciar();
    // A flag kept as a byte: any byte but 0 sets it.
    auto bandera = [&flujo] {
        uint8_t byte = 0;
        flujo.ReadOrThrow(byte);
        return byte != 0;
    };
    flujo.ReadOrThrow(m_nRangoEdad);
    flujo.ReadOrThrow(m_nRangoMedia);
    flujo.ReadOrThrow(m_nDemarcacion);
    flujo.ReadOrThrow(m_nPosicion);
    flujo.ReadOrThrow(m_nRangoPrecio);
    m_bUltimoAno = bandera();
    uint32_t ligas = 0;
    flujo.ReadOrThrow(ligas);
    // A refused count stops the reading here, with the rest of the criteria still in the stream.
    if (ligas > kMaxLigas)
        return false;
    for (uint32_t i = 0; i < ligas; ++i) {
        // The id is read in a statement of its own, so it surely comes before its flag. A flag of
        // 0 stores nothing.
        uint32_t id = 0;
        flujo.ReadOrThrow(id);
        // Through the setter, so that the list stays sorted and unique
        // whatever order the stream holds.
        MarcarCompeticion(id, bandera());
    }
    m_bNacionales = bandera();
    m_bExtranjeros = bandera();
    m_bSinClub = bandera();
    flujo.ReadOrThrow(m_nAtributo);
    flujo.ReadOrThrow(m_nIndiceRegion);
    flujo.ReadOrThrow(m_nRegion);
    m_bFiltroNombre = bandera();
    uint8_t largo = 0;
    flujo.ReadOrThrow(largo);
    // Room for the longest length a byte can give, 255, plus the terminator. A name over
    // kMaxNombre is thus read whole, which keeps the stream position right, and cut afterwards.
    char nombre[256] = {};
    if (largo > 0)
        flujo.ReadOrThrow(nombre, largo);
    nombre[largo < kMaxNombre ? largo : kMaxNombre] = '\0';
    SetNombre(nombre);
    // Band values are not checked here. One outside its range, such as age band 7, is kept and
    // then matches nobody.
    return true;
}
