// The English standings pages: layout, the table of a match date and the statistics popup.
#include "screens/competitions/clasificacioning.h"

#include <cstdio>

#include "competitions/clasificacion.h"
#include "competitions/clasificadosporpais.h"
#include "competitions/idscompeticion.h"
#include "competitions/inglaterra/premierbase.h"
#include "competitions/inglaterra/premierleague.h"
#include "core/contexto.h"
#include "core/listacompeticiones.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "screens/competitions/cabecerasclasificacion.h"
#include "screens/competitions/ventanaclasificacion.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_uk.h"

namespace {

// Both ends of a span are included, so 22 to 24 marks three places. Crear turns the spans into
// buttons in this order, one for each place.
const CTramoMarcadores kClasifIngTramosFirst[] = {
    {1, 2, &tx_comp::TX_ASCIENDE, kIconoAscenso, kColorMarcadorAscenso},
    {3, 6, &tx_comp::TX_PLAYOFFS_MAYS, kIconoAscenso, kColorMarcadorOtros},
    {22, 24, &tx_comp::TX_DESCIENDE, kIconoDesciende, kColorMarcadorOtros},
};
// The largest of the three tables: 2 + 4 + 4 = 10 buttons. The marker array must hold at least
// that many for all of the places to be marked.
const CTramoMarcadores kClasifIngTramosSecond[] = {
    {1, 2, &tx_comp::TX_ASCIENDE, kIconoAscenso, kColorMarcadorAscenso},
    {3, 6, &tx_comp::TX_PLAYOFFS_MAYS, kIconoAscenso, kColorMarcadorOtros},
    {21, 24, &tx_comp::TX_DESCIENDE, kIconoDesciende, kColorMarcadorOtros},
};
const CTramoMarcadores kClasifIngTramosThird[] = {
    {1, 3, &tx_comp::TX_ASCIENDE, kIconoAscenso, kColorMarcadorAscenso},
    {4, 7, &tx_comp::TX_PLAYOFFS_MAYS, kIconoAscenso, kColorMarcadorOtros},
};

// The nine columns: x, text, picture (index into the page's header pictures), margin 0.
struct CColumnaClasifIng {
    // Left edge of the header inside the page window.
    int x;
    const char* const* texto;
    // Also decides the mask: only pictures 0 and 8 have one, so the others are drawn without.
    int barra;
    bool margenCero;
};

}  // namespace

// The last number of each entry is the count of spans and is written by hand; it must be changed
// together with the span table. The premier entry has no spans because its markers depend on the
// order of the teams and are placed with each table.
const CMiembrosPaginaIng CPaginaClasificacionInglesa::kLigas[4] = {
    {IdComp::kPremierLeague, "PREMIERLEAGUE", &tx_comp_uk::TEXTO_PREMIER, 20, true, nullptr, 0},
    {IdComp::kFirstDivision, "FIRSTDIVISION", &tx_comp_uk::TEXTO_LIGA_FIRST, 24, false, kClasifIngTramosFirst, 3},
    {IdComp::kSecondDivision, "SECONDDIVISION", &tx_comp_uk::TEXTO_LIGA_SECOND, 24, false, kClasifIngTramosSecond, 3},
    {IdComp::kThirdDivision, "THIRDDIVISION", &tx_comp_uk::TEXTO_LIGA_THIRD, 24, false, kClasifIngTramosThird, 2},
};

const CMiembrosPaginaIng* CPaginaClasificacionInglesa::Miembros(int32_t idCompeticion)
{
    return EntradaPorId(kLigas, &CMiembrosPaginaIng::idCompeticion, idCompeticion);
}

CPaginaClasificacionInglesa::CPaginaClasificacionInglesa(const CMiembrosPaginaIng& miembros) : m_miembros(miembros) {}

CPaginaClasificacionInglesa::~CPaginaClasificacionInglesa()
{
    // The window and the selector are closed in the destructor's body, while the rows, markers and
    // pictures they work with are still alive.
    CerrarControles(m_Ventana, m_SelectorDia);
    CerrarGrupo();
}

CPremierBase* CPaginaClasificacionInglesa::Liga() const
{
    // Looked up anew at each call, so the result follows m_pCompeticion. It is null when no
    // competition is set or when it is not an English league, and callers have to allow for that.
    return dynamic_cast<CPremierBase*>(m_pCompeticion);
}

int CPaginaClasificacionInglesa::NumFilas() const
{
    return m_nFilasCreadas;
}

bool CPaginaClasificacionInglesa::CrearMarcador(CGFXButtonControl& m, int puesto, const char* texto, EIconoZona icono,
                                                uint32_t color, bool margenCero)
{
    // Takes the icon and its mask by the same index, so CargarIconos must have run before the
    // first marker is made.
    return CabecerasClasificacion::CrearMarcador(m, &m_Ventana, puesto, texto, m_Iconos[icono], m_IconosMascara[icono],
                                                 color, margenCero);
}

bool CPaginaClasificacionInglesa::Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    // Must be stored before the next line, because Liga() reads this member.
    m_pCompeticion = competicion;
    CPremierBase* liga = Liga();
    if (!liga)
        return false;
    m_nEquipo = equipo;
    if (!m_Ventana.Create(padre, CRectangulo(8, 147, 422, 596), "", 0x800, 0, CColor::Ninguno(), CColor::Ninguno()))
        return false;

    // Header bars: position (with its mask), team, played, five for won .. goals against, points (mask).
    CabecerasClasificacion::CargarBarras(m_Barras, m_BarraPosicionMascara, m_BarraPuntosMascara);
    m_Ventana.SetFont("helcb11", false);

    static const CColumnaClasifIng kColumnas[kCabeceras] = {
        {92, &tx_MIXED::TX_POS, 0, false},   {140, &tx_MIXED::TX_EQUIPO, 1, false}, {236, &tx_MIXED::TX_PJ, 2, true},
        {261, &tx_comp::TX_PG, 3, true},     {283, &tx_comp::TX_PE, 4, true},       {306, &tx_comp::TX_PP, 5, true},
        {328, &tx_MIXED::TX_GF, 6, true},    {350, &tx_MIXED::TX_GC, 7, true},      {372, &tx_comp::TX_PTS, 8, true},
    };
    // Any header that cannot be made ends the creation of the page. The mask is chosen by the
    // picture index and not by the column position.
    for (int c = 0; c < kCabeceras; ++c) {
        const CColumnaClasifIng& col = kColumnas[c];
        CGFXSurface* mascara = col.barra == 0 ? &m_BarraPosicionMascara : col.barra == 8 ? &m_BarraPuntosMascara : nullptr;
        if (!CabecerasClasificacion::Crear(m_Cabeceras[c], &m_Ventana, col.x, *col.texto, m_Barras[col.barra], mascara,
                                           col.margenCero))
            return false;
    }

    CabecerasClasificacion::CargarIconos(m_Iconos, m_IconosMascara);
    if (!m_miembros.premier) {
        int k = 0;
        // One running index k spans all the tables, so buttons fill up without gaps: in the First
        // Division places 1 and 2 take buttons 0 and 1, 3 to 6 take 2 to 5, and 22 to 24 take 6 to
        // 8.
        for (int t = 0; t < m_miembros.numTramos; ++t) {
            const CTramoMarcadores& tramo = m_miembros.tramos[t];
            for (int p = tramo.desde; p <= tramo.hasta && k < kMaxMarcadores; ++p)
                if (!CrearMarcador(m_Marcadores[k++], p, *tramo.texto, tramo.icono, tramo.color, false))
                    return false;
        }
    }

    // The league counts match dates from 0 and the page from 1. If the last date played has index
    // 11, the page opens on 12, which is also the furthest the selector can go; with nothing
    // played it opens on 1.
    const int ultima = liga->UltimaFechaJugada();
    const uint32_t m = ultima >= 0 ? static_cast<uint32_t>(ultima + 1) : 1;
    if (!m_SelectorDia.Crear(padre, 98, 118, *m_miembros.titulo, this, 1, m))
        return false;
    m_SelectorDia.PonerMaximo(m);

    // Limited to the rows the page owns and kept from going negative. In a 24-team division the
    // last row runs from 17 + 17 * 23 = 408 to 425, inside the window's height of 449.
    int filas = liga->GetNumEquipos();
    if (filas > m_miembros.filas)
        filas = m_miembros.filas;
    m_nFilasCreadas = filas < 0 ? 0 : filas;
    for (int i = 0; i < m_nFilasCreadas; ++i) {
        CRectangulo rc(91, 17 + 17 * i, 402, 34 + 17 * i);
        const int tipo = i == 0 ? 1 : i == m_nFilasCreadas - 1 ? 2 : 0;
        m_Filas[i].Crear(&m_Ventana, rc, static_cast<uint32_t>(i + 1), tipo);
        m_Filas[i].m_pPagina = this;
    }

    // PonerJornada does nothing for the date already held, so the held date is cleared to have the
    // first table built in any case.
    m_nJornada = 0;
    PonerJornada(m);
    m_pantalla.Guardar(padre, grupo);
    return true;
}

CNXDate CPaginaClasificacionInglesa::FechaJornada(uint32_t jornada)
{
    CPremierBase* liga = Liga();
    // A league without match dates gives an empty date. Otherwise the 1-based number becomes an
    // index, so 1 reads the first date.
    if (!liga || liga->GetNumFechasLiga() == 0)
        return CNXDate();
    return liga->GetFechaLiga(static_cast<int>(jornada) - 1);
}

CNXDate CPaginaClasificacionInglesa::FechaPorIndice(int i)
{
    CPremierBase* liga = Liga();
    // Takes a 0-based index, unlike FechaJornada, and gives an empty date for one outside the
    // calendar.
    if (!liga || i < 0 || i >= liga->GetNumFechasLiga())
        return CNXDate();
    return liga->GetFechaLiga(i);
}

void CPaginaClasificacionInglesa::PonerJornada(uint32_t jornada)
{
    CPremierBase* liga = Liga();
    if (!liga || jornada < 1 || jornada > static_cast<uint32_t>(liga->GetNumFechasLiga()))
        return;
    // The old value has to be read before the new one is stored, as the comparison decides whether
    // the table is built again. A date out of range has already been refused, so the page never
    // takes one from here.
    const uint32_t antes = GetJornada();
    m_nJornada = jornada;
    if (jornada == antes)
        return;
    m_SelectorDia.PonerDia(jornada);

    // The table shown is that of the last completed date at most; the page keeps the date asked for.
    int n = static_cast<int>(jornada);
    // UltimaFechaJugada is 0-based, so adding 1 gives the number of dates reached. If the index is
    // 24 and date 30 is asked for, n becomes 25; with nothing played yet it falls to 0 and the
    // initial rows are shown.
    const int completas = liga->UltimaFechaJugada() + 1;
    if (n > completas)
        n = completas;
    if (n < 0)
        n = 0;

    const int equipos = liga->GetNumEquipos();
    // The ranking below takes the entrants' ids as one block beside tie numbers read by team
    // index, so both must have the same length.
    if (equipos <= 0 || liga->Entrantes().GetNum() != equipos)
        return;
    CLista<uint16_t> orden(equipos);
    for (int i = 0; i < equipos; ++i)
        orden[i] = liga->GetEquipo(i);
    const int filas = equipos < NumFilas() ? equipos : NumFilas();

    // No date has been played: the order comes from the league and the rows are filled without a
    // table of results.
    if (n == 0) {
        if (!liga->ClasificacionEnFecha(orden.GetDatos(), 0))
            return;
        CabecerasClasificacion::PonerFilasIniciales(orden, filas, m_Filas);
        if (m_miembros.premier)
            ColocarMarcadoresPremier(orden.GetDatos(), equipos);
        return;
    }

    CLista<uint16_t> previo(equipos);
    for (int i = 0; i < equipos; ++i)
        previo[i] = liga->GetEquipo(i);
    // n counts from 1, so the date shown has index n - 1 and the one before it n - 2: for n = 12
    // the earlier order is that of index 10. For n = 1 there is no earlier date and `previo` keeps
    // the league's own order.
    if (n >= 2 && !liga->ClasificacionEnFecha(previo.GetDatos(), n - 2))
        return;

    // Every played match dated on or before the date, whichever date it was fixed for.
    const CNXDate fecha = liga->GetFechaLiga(n - 1);
    // Match i and its date are read as a pair from two lists, so the shorter one sets the limit.
    const int total = liga->GetNumPartidos() < liga->GetNumFechas() ? liga->GetNumPartidos() : liga->GetNumFechas();
    auto cuenta = [&](int i) {
        const CNXDate& f = liga->FechaPartido(i);
        return liga->PartidoLiga(i).m_bJugado && (f < fecha || f == fecha);
    };
    // A first pass only counts, because the match list and the table are both created with their
    // exact size. The second pass uses the same test, and the fill is abandoned if the two do not
    // agree.
    int numPartidos = 0;
    for (int i = 0; i < total; ++i)
        if (cuenta(i))
            ++numPartidos;
    if (numPartidos == 0)
        return;
    CLista<CPartido*> partidos(numPartidos);
    int k = 0;
    for (int i = 0; i < total && k < numPartidos; ++i)
        if (cuenta(i))
            partidos[k++] = &liga->PartidoLiga(i);
    if (k != numPartidos)
        return;
    CLista<uint16_t> desempate(equipos);
    for (int i = 0; i < equipos; ++i)
        desempate[i] = liga->GetDesempate(i);
    // The table and the lists handed to it are locals of this call, so they are all still alive
    // when PonerFilasEn reads the result below.
    CClasificacionIng tabla(static_cast<uint16_t>(equipos), static_cast<uint16_t>(numPartidos));
    tabla.SetDatos(liga->Entrantes().GetDatos(), desempate.GetDatos(), partidos.GetDatos());
    if (!tabla.Ordenar(orden.GetDatos()))
        return;

    if (!CabecerasClasificacion::PonerFilasEn(tabla, orden, previo, filas, n, m_Filas))
        return;
    if (m_miembros.premier)
        ColocarMarcadoresPremier(orden.GetDatos(), equipos);
}

void CPaginaClasificacionInglesa::ColocarMarcadoresPremier(const uint16_t* orden, int n)
{
    // The places marked from 5 down change with the order, so the old buttons are closed before k
    // starts again from the first.
    for (CGFXButtonControl& m : m_Marcadores)
        m.Close();
    int k = 0;
    for (int p = 1; p <= 3; ++p)
        CrearMarcador(m_Marcadores[k++], p, tx_comp::TX_CEUROPA_SHORTNAME, kIconoCEuropa, kColorMarcadorAscenso, true);
    CrearMarcador(m_Marcadores[k++], 4, tx_comp::TX_CUEFA_SHORTNAME, kIconoCEuropa, kColorMarcadorAscenso, true);

    // The champions' cup holder, while its final is decided (none without that cup).
    uint16_t poseedor = 0;
    CCompeticion* europa =
        CContextoJuego::m_pCompeticiones ? CContextoJuego::m_pCompeticiones->Buscar(IdComp::kCopaEuropa) : nullptr;
    // A null `europa` makes the cast null too, so the champion is only asked for when the cup
    // exists and its final has been played. Otherwise 0 remains, which is tested before the
    // comparison below.
    if (auto* final = dynamic_cast<CConFinalEuropa*>(europa); final && final->FinalJugada())
        poseedor = europa->GetCampeon();
    auto* premier = dynamic_cast<CPremierLeague*>(Liga());
    // The ids of two teams kept by the Premier League, 0 when the league is of another type. A 0
    // in either one makes the UEFA test below true for the next place that reaches it.
    const uint16_t uefa0 = premier ? premier->EquipoPorIndice(0) : 0;
    const uint16_t uefa1 = premier ? premier->EquipoPorIndice(1) : 0;
    bool uefaLibre = true;
    const int ultimo = n < 20 ? n : 20;
    // At most one marker goes to a place, and the first case that fits wins, so a cup holder in
    // 19th place gets the cup marker and not the relegation one. With the holder 5th and uefa0
    // still 0, place 5 gets the Champions League marker, 6 the UEFA one, and 18 to 20 relegation.
    // That makes 4 + 2 + 3 = 9 buttons.
    for (int p = 5; p <= ultimo && k < kMaxMarcadores; ++p) {
        const uint16_t t = orden[p - 1];
        if (poseedor != 0 && t == poseedor) {
            CrearMarcador(m_Marcadores[k++], p, tx_comp::TX_CEUROPA_SHORTNAME, kIconoCEuropa, kColorMarcadorAscenso,
                          true);
        } else if (uefaLibre && (uefa0 == t || uefa1 == t || uefa0 == 0 || uefa1 == 0)) {
            CrearMarcador(m_Marcadores[k++], p, tx_comp::TX_CUEFA_SHORTNAME, kIconoUEFA, kColorMarcadorAscenso, true);
            // Only the highest placed team that fits gets this marker; the second one is passed
            // over.
            uefaLibre = false;
        } else if (p >= 18) {
            CrearMarcador(m_Marcadores[k++], p, tx_comp::TX_DESCIENDE, kIconoDesciende, kColorMarcadorOtros, true);
        }
    }
}

void CPaginaClasificacionInglesa::Estadisticas(uint16_t equipo, int tipo)
{
    CPremierBase* liga = Liga();
    if (!liga)
        return;
    const int32_t n = static_cast<int32_t>(GetJornada());
    if (!EstadisticasClasificacion::TipoValido(tipo))
        return;
    // The same limit as in PonerJornada, since the lambdas below read a match and its date by one
    // index.
    const int total = liga->GetNumPartidos() < liga->GetNumFechas() ? liga->GetNumPartidos() : liga->GetNumFechas();
    if (total < 1 || liga->GetNumFechasLiga() < 1)
        return;
    const CNXDate limite = liga->GetFechaLiga(n - 1);
    // The list's matches one by one, each numbered by the week of its date.
    auto candidato = [&](int i, int) -> const CPartido* {
        // Chosen by date and not by position in the list, so a match moved to a later day only
        // enters once the page shows that day or a later one. The date itself is included.
        const CNXDate& f = liga->FechaPartido(i);
        return f < limite || f == limite ? &liga->PartidoLiga(i) : nullptr;
    };
    auto numero = [&](int i) { return liga->SemanaDeFecha(liga->FechaPartido(i)) + 1; };
    EstadisticasClasificacion::CSeleccion sel;
    // The list is passed as `total` groups of one match each, so the first index is the match and
    // the second one is ignored.
    if (!EstadisticasClasificacion::Reunir(sel, 0, total, 1, equipo, tipo, candidato, numero))
        return;
    EstadisticasClasificacion::Mostrar(GetPadre(), equipo, tipo, n, limite, sel);
}
