// The Spanish standings page: the table of members, the calendar read (league or group), the table of a
// matchday in the Spanish order, the markers and the statistics popup.
#include "screens/competitions/clasificacionesp.h"

#include "competitions/clasificacion.h"
#include "competitions/clasificadosporpais.h"
#include "competitions/espana/ligaesp.h"
#include "competitions/espana/ligagrupos.h"
#include "competitions/idscompeticion.h"
#include "competitions/mundial/simumundi.h"
#include "core/contexto.h"
#include "core/enesimacadena.h"
#include "core/listacompeticiones.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "screens/competitions/ventanaclasificacion.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_es.h"

namespace {

// Places are listed from the top down, and Crear gives entry i marker button i. The text is held
// as the address of the text pointer, so the string itself is read when the page is created, not
// when this table is initialised.
const CMarcadorFijoEsp kEspFijosLiga2[] = {
    {1, &tx_comp::TX_ASCIENDE, 0, kIconoAscenso, kColorMarcadorAscenso},
    {2, &tx_comp::TX_ASCIENDE, 0, kIconoAscenso, kColorMarcadorAscenso},
    {3, &tx_comp::TX_ASCIENDE, 0, kIconoAscenso, kColorMarcadorAscenso},
    {19, &tx_comp::TX_DESCIENDE, 0, kIconoDesciende, kColorMarcadorOtros},
    {20, &tx_comp::TX_DESCIENDE, 0, kIconoDesciende, kColorMarcadorOtros},
    {21, &tx_comp::TX_DESCIENDE, 0, kIconoDesciende, kColorMarcadorOtros},
    {22, &tx_comp::TX_DESCIENDE, 0, kIconoDesciende, kColorMarcadorOtros},
};
// The promotion-group places carry the short form of the promotion group's name.
#define KLB_ESP_ASCENSO(p) {p, &tx_comp::TX_LIGA_ASCENSO, 1, kIconoAscenso, kColorMarcadorAscenso}
// Nine entries, exactly kMaxMarcadores: the creation loop in Crear stops at that number, so a
// tenth entry would get no button unless the limit grows too. The order of the entries only
// decides which button serves which place, which is why 20 down to 16 can stand in descending
// order.
const CMarcadorFijoEsp kEspFijosLiga2B[] = {
    KLB_ESP_ASCENSO(1),
    KLB_ESP_ASCENSO(2),
    KLB_ESP_ASCENSO(3),
    KLB_ESP_ASCENSO(4),
    {20, &tx_comp::TX_DESCIENDE, 0, kIconoDesciende, kColorMarcadorOtros},
    {19, &tx_comp::TX_DESCIENDE, 0, kIconoDesciende, kColorMarcadorOtros},
    {18, &tx_comp::TX_DESCIENDE, 0, kIconoDesciende, kColorMarcadorOtros},
    {17, &tx_comp::TX_DESCIENDE, 0, kIconoDesciende, kColorMarcadorOtros},
    {16, &tx_comp::TX_PLAYOFFS_MAYS, 0, kIconoDesciende, kColorMarcadorOtros},
};
const CMarcadorFijoEsp kEspFijosLiga3A[] = {
    KLB_ESP_ASCENSO(1),
    KLB_ESP_ASCENSO(2),
    KLB_ESP_ASCENSO(3),
    KLB_ESP_ASCENSO(4),
};
#undef KLB_ESP_ASCENSO

// Takes the length from the array type at compile time, so the marker counts in kLigas follow the
// tables above when an entry is added or removed.
template <size_t N>
constexpr int EspNum(const CMarcadorFijoEsp (&)[N])
{
    return static_cast<int>(N);
}

}  // namespace

// Pages keep a reference to their entry, so these must live as long as the pages do. The row count
// of an entry may not exceed kMaxFilas (22), the size of the page's row array. A league with the
// europa flag needs no fixed markers, because its buttons are closed and placed again with each
// table.
const CMiembrosPaginaEsp CPaginaClasificacionEsp::kLigas[5] = {
    {IdComp::kLiga1, "LIGA1", &tx_comp_es::TEXTO_LIGA_1_LARGO, 20, 0, true, false, nullptr, 0},
    {IdComp::kLiga2, "LIGA2", &tx_comp_es::TEXTO_LIGA_2, 22, 0, false, false, kEspFijosLiga2, EspNum(kEspFijosLiga2)},
    {IdComp::kLiga2B, "LIGA2B", &tx_MIXED::TX_LIGA_2B, 20, 4, false, false, kEspFijosLiga2B,
     EspNum(kEspFijosLiga2B)},
    {IdComp::kLiga3A, "LIGA3A", &tx_MIXED::TX_LIGA_3, 22, 17, false, false, kEspFijosLiga3A,
     EspNum(kEspFijosLiga3A)},
    {IdComp::kSimuMundiLiga, "SIMUMUNDILIGA", &tx_comp::TX_SIMULADORMUNDIAL, 20, 0, false, true, nullptr, 0},
};

const CMiembrosPaginaEsp* CPaginaClasificacionEsp::Miembros(int32_t idCompeticion)
{
    return EntradaPorId(kLigas, &CMiembrosPaginaEsp::idCompeticion, idCompeticion);
}

// ---- the calendar read ----------------------------------------------------------------------

bool CLigaJornadasEsp::Poner(CCompeticion* competicion, int grupo)
{
    // Both pointers are cleared first, so at most one is set afterwards and a failed call leaves
    // the calendar empty instead of on the previous league. When the competition is a division in
    // groups and the group is missing, the simulator is not tried and the result is false.
    m_pLiga = nullptr;
    m_pSimu = nullptr;
    if (auto* liga = dynamic_cast<CLigaEsp*>(competicion))
        m_pLiga = liga;
    else if (auto* grupos = dynamic_cast<CLigaGruposEsp*>(competicion))
        m_pLiga = grupos->Grupo(grupo);
    else
        m_pSimu = dynamic_cast<CSimuMundiLiga*>(competicion);
    return !Vacia();
}

int CLigaJornadasEsp::NumEquipos() const
{
    return m_pLiga ? m_pLiga->GetNumEquipos() : m_pSimu ? m_pSimu->Inscritos().GetNum() : 0;
}

int CLigaJornadasEsp::NumJornadas() const
{
    return m_pLiga ? m_pLiga->NumJornadas() : m_pSimu ? m_pSimu->GetNumJornadasLiga() : 0;
}

int CLigaJornadasEsp::PartidosPorJornada() const
{
    return m_pLiga ? m_pLiga->PartidosPorJornadaLiga() : m_pSimu ? m_pSimu->GetPartidosPorJornada() : 0;
}

CPartido* CLigaJornadasEsp::Partido(int j, int i) const
{
    return m_pLiga ? m_pLiga->Partido(j, i) : m_pSimu ? m_pSimu->Partido(j, i) : nullptr;
}

const CNXDate* CLigaJornadasEsp::Fecha(int j) const
{
    // Only a Spanish league has dates here; the simulator's league gives null for any matchday.
    // The pointer refers to the league's own date, so it must not outlive the league.
    return m_pLiga && j >= 0 && j < m_pLiga->NumJornadas() ? &m_pLiga->FechaJornada(j) : nullptr;
}

uint16_t CLigaJornadasEsp::Equipo(int i) const
{
    // The simulator's entrants are checked against their count here, and 0 stands for no team. For
    // a league the index goes straight to GetEquipoFijo.
    if (m_pSimu)
        return i >= 0 && i < m_pSimu->Inscritos().GetNum() ? m_pSimu->Inscritos()[i] : 0;
    return m_pLiga ? m_pLiga->GetEquipoFijo(i) : 0;
}

int CLigaJornadasEsp::JornadasCompletas() const
{
    // Stops at the first matchday holding a missing or unplayed match, so later results do not
    // count past a gap. With matchdays 1 to 11 played, one match of the 12th postponed and the
    // 13th played, j is 11 at the postponed match and the result is 11.
    const int jornadas = NumJornadas();
    for (int j = 0; j < jornadas; ++j)
        for (int i = 0; i < PartidosPorJornada(); ++i) {
            const CPartido* p = Partido(j, i);
            if (!p || !p->m_bJugado)
                return j;
        }
    return jornadas;
}

// The caller owns the table and still has to call Ordenar on it. A league makes its own kind of
// table through CrearClasificacion, which is how its order of ranking gets in; the simulator uses
// the plain CClasificacion.
std::unique_ptr<CClasificacion> CLigaJornadasEsp::Tabla(int jornadas) const
{
    const int n = NumEquipos();
    const int porJornada = PartidosPorJornada();
    if (Vacia() || n <= 0 || jornadas <= 0)
        return nullptr;
    CLista<CPartido*> partidos(jornadas * porJornada);
    for (int j = 0; j < jornadas; ++j)
        for (int i = 0; i < porJornada; ++i) {
            CPartido* p = Partido(j, i);
            if (!p)
                return nullptr;
            // Matches lie matchday after matchday with no gaps: at 10 matches a matchday, the 4th
            // match of matchday 3 (j = 2, i = 3) goes to position 23. One missing record abandons
            // the whole table, so no null entry reaches it.
            partidos[j * porJornada + i] = p;
        }
    const auto equipos = static_cast<uint16_t>(n);
    const auto numPartidos = static_cast<uint16_t>(partidos.GetNum());
    std::unique_ptr<CClasificacion> tabla(m_pLiga ? m_pLiga->CrearClasificacion(equipos, numPartidos)
                                                  : new CClasificacion(equipos, numPartidos));
    CLista<uint16_t> ids(n), desempate(n);
    for (int i = 0; i < n; ++i) {
        ids[i] = Equipo(i);
        // Tie number i belongs to team i of the ids list, so both lists must be filled in the same
        // order. A simulator team beyond the end of the tie list gets 0.
        desempate[i] = m_pLiga                                   ? m_pLiga->GetDesempate(i)
                       : i < m_pSimu->Desempates().GetNum() ? m_pSimu->Desempates()[i]
                                                                 : 0;
    }
    tabla->SetDatos(ids.GetDatos(), desempate.GetDatos(), partidos.GetDatos());
    return tabla;
}

// ---- the page --------------------------------------------------------------------------------

CPaginaClasificacionEsp::CPaginaClasificacionEsp(const CMiembrosPaginaEsp& miembros) : m_miembros(miembros) {}

CPaginaClasificacionEsp::~CPaginaClasificacionEsp()
{
    // This body runs before the members are destroyed, so the window and the bar are closed while
    // the rows, markers and pictures still exist.
    CerrarControles(m_Ventana, m_BarraJornada);
    CerrarGrupo();
}

void CPaginaClasificacionEsp::PonerGrupo(uint16_t grupo)
{
    // A league with one table has 0 groups, so every index is refused there and the group stays 0.
    if (grupo >= m_miembros.grupos)
        return;
    m_nGrupoLiga = grupo;
    m_nJornada = 0;
}

bool CPaginaClasificacionEsp::Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    m_pCompeticion = competicion;
    m_nEquipo = equipo;
    // The calendar is chosen by the group set through PonerGrupo. The `grupo` argument only goes
    // to m_pantalla at the end, so PonerGrupo has to come before Crear for a division in groups.
    if (!competicion || !m_liga.Poner(competicion, m_nGrupoLiga))
        return false;
    // For the simulator's league the bottom edge follows the number of teams: 20 teams give 165 +
    // 18 * 20 = 525. The other pages end at 536.
    const int abajo = m_miembros.ventanaPorEquipos ? 165 + 18 * m_liga.NumEquipos() : 536;
    if (!m_Cabeceras.CrearConVentana(m_Ventana, padre, 422, abajo))
        return false;

    // The icons must be loaded before the markers, which take their picture and mask from these
    // two arrays.
    CabecerasClasificacion::CargarIconos(m_Iconos, m_IconosMascara);
    for (int i = 0; i < m_miembros.numFijos && i < kMaxMarcadores; ++i) {
        const CMarcadorFijoEsp& f = m_miembros.fijos[i];
        if (!CabecerasClasificacion::CrearMarcador(m_Marcadores[i], &m_Ventana, f.puesto,
                                                   EnesimaCadena(*f.texto, f.cadena), m_Iconos[f.icono],
                                                   m_IconosMascara[f.icono], f.color, false))
            return false;
    }

    // The bar reports matchday 1 while it is created; the page holds 1 by then, so nothing is built.
    m_nJornada = 1;
    const char* titulo = *m_miembros.titulo;
    if (!titulo || !*titulo)
        titulo = competicion->GetTextoNombre();
    // The range is kept at 1 to 1 or more even for a calendar without matchdays. The upper end set
    // here is the whole season; it is lowered once the complete matchdays are known.
    const int jornadas = m_liga.NumJornadas();
    if (!m_BarraJornada.Crear(padre, 98, 118, titulo ? titulo : "", this, 1,
                              static_cast<uint32_t>(jornadas > 0 ? jornadas : 1)))
        return false;

    const int equipos = m_liga.NumEquipos();
    // Never more rows than the page owns and never a negative number. A group of 18 teams on a
    // 20-row page gets 18 rows, and the type for the last row then goes to the 18th.
    m_nFilasCreadas = equipos < m_miembros.filas ? (equipos > 0 ? equipos : 0) : m_miembros.filas;
    for (int i = 0; i < m_nFilasCreadas; ++i) {
        CRectangulo rc(91, 17 + 17 * i, 402, 34 + 17 * i);
        const int tipo = i == 0 ? 1 : i == m_nFilasCreadas - 1 ? 2 : 0;
        m_Filas[i].Crear(&m_Ventana, rc, static_cast<uint32_t>(i + 1), tipo);
        m_Filas[i].m_pPagina = this;
    }

    // The page opens on the last complete matchday, and the bar cannot go past it.
    int k = m_liga.JornadasCompletas();
    if (k < 1)
        k = 1;
    // Zero is no valid matchday, so the call below sees a change and builds the table even when k
    // is 1.
    m_nJornada = 0;
    PonerJornada(static_cast<uint32_t>(k));
    m_BarraJornada.PonerMaximo(static_cast<uint32_t>(k));
    m_pantalla.Guardar(padre, grupo);
    return true;
}

void CPaginaClasificacionEsp::PonerJornada(uint32_t jornada)
{
    // A matchday out of range is refused before anything changes, so the page and the bar keep the
    // one they hold.
    if (m_liga.Vacia() || jornada < 1 || jornada > static_cast<uint32_t>(m_liga.NumJornadas()))
        return;
    if (!CambiarJornada(jornada, m_BarraJornada))
        return;

    // The table is the one after the last complete matchday up to the one asked for.
    const int completas = m_liga.JornadasCompletas();
    // With 12 matchdays complete, asking for 5 gives the table after 5 and asking for 15 the table
    // after 12. The 1 for an unstarted league only avoids a zero; that case returns below without
    // building a table.
    const int m = completas == 0 ? 1 : (static_cast<int>(jornada) < completas ? static_cast<int>(jornada) : completas);
    const int equipos = m_liga.NumEquipos();
    if (equipos <= 0)
        return;
    const int filas = equipos < m_nFilasCreadas ? equipos : m_nFilasCreadas;
    // Sized for all the teams and not just the visible rows, since sorting yields an id for each
    // team and the markers look through the same order.
    CLista<uint16_t> orden(equipos);

    // Before the first complete matchday there is nothing to rank, so the teams stand in the
    // league's own order. The markers are still placed on that order.
    if (completas == 0) {
        for (int r = 0; r < equipos; ++r)
            orden[r] = m_liga.Equipo(r);
        CabecerasClasificacion::PonerFilasIniciales(orden, filas, m_Filas);
        if (m_miembros.europa)
            ColocarMarcadoresEuropa(orden.GetDatos(), equipos);
        return;
    }

    // The order one matchday earlier, handed to the rows together with the new one. Matchday 1 has
    // no earlier table, so the list is then left unfilled.
    CLista<uint16_t> previo(equipos);
    if (m > 1) {
        std::unique_ptr<CClasificacion> anterior = m_liga.Tabla(m - 1);
        if (!anterior)
            return;
        anterior->Ordenar(previo.GetDatos());
    }
    std::unique_ptr<CClasificacion> tabla = m_liga.Tabla(m);
    if (!tabla)
        return;
    tabla->Ordenar(orden.GetDatos());

    if (!CabecerasClasificacion::PonerFilasEn(*tabla, orden, previo, filas, m, m_Filas))
        return;
    if (m_miembros.europa)
        ColocarMarcadoresEuropa(orden.GetDatos(), equipos);
}

void CPaginaClasificacionEsp::ColocarMarcadoresEuropa(const uint16_t* orden, int n)
{
    // Each button is closed before any is placed, because the number in use changes from table to
    // table: the fifth Champions League button would otherwise stay beside its old place when the
    // cup holder climbs into the first four.
    for (CGFXButtonControl& b : m_Marcadores)
        b.Close();
    uint16_t campeon = 0;
    CCompeticion* europa =
        CContextoJuego::m_pCompeticiones ? CContextoJuego::m_pCompeticiones->Buscar(IdComp::kCopaEuropa) : nullptr;
    // The cast of a null pointer gives null, so a missing competition list, a missing cup and a
    // cup without a final all leave campeon at 0, and `europa` is only used when the cast
    // succeeded.
    if (auto* final = dynamic_cast<CConFinalEuropa*>(europa); final && final->FinalJugada())
        campeon = europa->GetCampeon();

    int campeones = 0, uefa = 0;
    const int ultimo = n < m_miembros.filas ? n : m_miembros.filas;
    for (int p = 1; p <= ultimo; ++p) {
        int boton = -1;
        bool champions = false;
        // Buttons 0 to 4 serve the Champions League and 5 and 6 the UEFA places. With the cup
        // holder 9th, places 1 to 4 take buttons 0 to 3, places 5 and 6 take 5 and 6, and place 9
        // takes 4. With the holder 5th, that place takes button 4 and the UEFA places move down to
        // 6 and 7.
        if (p <= 4 || (campeon != 0 && orden[p - 1] == campeon)) {
            champions = true;
            if (campeones < kMarcadoresCEuropa)
                boton = campeones++;
        } else if (uefa < kMarcadoresUEFA) {
            boton = kMarcadoresCEuropa + uefa++;
        }
        // The loop goes on past the UEFA places instead of ending, since the cup holder may stand
        // further down.
        if (boton < 0)
            continue;
        const EIconoZona icono = champions ? kIconoCEuropa : kIconoUEFA;
        CabecerasClasificacion::CrearMarcador(m_Marcadores[boton], &m_Ventana, p,
                                              champions ? tx_comp::TX_CEUROPA_SHORTNAME : tx_comp::TX_CUEFA_SHORTNAME,
                                              m_Iconos[icono], m_IconosMascara[icono], kColorMarcadorAscenso, true);
    }
}

void CPaginaClasificacionEsp::Estadisticas(uint16_t equipo, int tipo)
{
    if (m_liga.Vacia() || !EstadisticasClasificacion::TipoValido(tipo))
        return;
    // Counts up to the matchday the page holds, capped at the calendar's length. Reunir walks
    // 0-based matchdays, and the second lambda turns each into the number shown, so index 0 is
    // matchday 1.
    const int n = static_cast<int>(GetJornada());
    const int jornadas = n < m_liga.NumJornadas() ? n : m_liga.NumJornadas();
    EstadisticasClasificacion::CSeleccion sel;
    if (!EstadisticasClasificacion::Reunir(
            sel, 0, jornadas, m_liga.PartidosPorJornada(), equipo, tipo,
            [this](int j, int i) { return m_liga.Partido(j, i); }, [](int j) { return j + 1; }))
        return;
    EstadisticasClasificacion::Mostrar(GetPadre(), equipo, tipo, n, CNXDate(), sel);
}
