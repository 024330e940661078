// The league-base standings page: the table of members, the layout, the table of a matchday with the
// Italian or French-model order, the first divisions' markers and the statistics popup.
#include "screens/competitions/clasificacionplantilla.h"

#include "competitions/clasificacion.h"
#include "competitions/clasificadosporpais.h"
#include "competitions/idscompeticion.h"
#include "competitions/italia/seriexbase.h"
#include "competitions/ligabase.h"
#include "competitions/listaids.h"
#include "core/contexto.h"
#include "core/listacompeticiones.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "screens/competitions/cabecerasclasificacion.h"
#include "screens/competitions/ventanaclasificacion.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_de.h"
#include "texts/tx_comp_fr.h"
#include "texts/tx_comp_it.h"

namespace {

// Places count from 1, and the last field picks the control: false takes a button, true a static.
// Serie B has eight false entries, so it uses eight of the page's buttons, and Crear fails if the
// pool is smaller.
const CMarcadorFijo kPlantillaFijosSerieB[] = {
    {1, &tx_comp::TX_ASCIENDE, kIconoAscenso, kColorMarcadorAscenso, false},
    {2, &tx_comp::TX_ASCENSO, kIconoAscenso, kColorMarcadorAscenso, false},
    {3, &tx_comp::TX_ASCENSO, kIconoAscenso, kColorMarcadorAscenso, false},
    {4, &tx_comp::TX_ASCENSO, kIconoAscenso, kColorMarcadorAscenso, false},
    {17, &tx_comp::TX_DESCIENDE, kIconoDesciende, kColorMarcadorOtros, false},
    {18, &tx_comp::TX_DESCIENDE, kIconoDesciende, kColorMarcadorOtros, false},
    {19, &tx_comp::TX_DESCIENDE, kIconoDesciende, kColorMarcadorOtros, false},
    {20, &tx_comp::TX_DESCIENDE, kIconoDesciende, kColorMarcadorOtros, false},
};
// Only the first place has the promotion colour. Places 2 to 5 keep the promotion icon but take
// the other colour and the play-off text, which sets a possible promotion apart from a sure one.
const CMarcadorFijo kPlantillaFijosSerieC1[] = {
    {1, &tx_comp::TX_ASCIENDE, kIconoAscenso, kColorMarcadorAscenso, false},
    {2, &tx_comp::TX_PLAYOFFS_MAYS, kIconoAscenso, kColorMarcadorOtros, false},
    {3, &tx_comp::TX_PLAYOFFS_MAYS, kIconoAscenso, kColorMarcadorOtros, false},
    {4, &tx_comp::TX_PLAYOFFS_MAYS, kIconoAscenso, kColorMarcadorOtros, false},
    {5, &tx_comp::TX_PLAYOFFS_MAYS, kIconoAscenso, kColorMarcadorOtros, false},
};
// Shared by three rows of kLigas, France 2, Portugal 2 and Holland 2, so a change here moves the
// markers of three pages.
const CMarcadorFijo kPlantillaFijosFrance2[] = {
    {1, &tx_comp::TX_ASCIENDE, kIconoAscenso, kColorMarcadorAscenso, true},
    {2, &tx_comp::TX_ASCIENDE, kIconoAscenso, kColorMarcadorAscenso, true},
    {3, &tx_comp::TX_ASCIENDE, kIconoAscenso, kColorMarcadorAscenso, true},
};
// Statics and buttons are counted apart and handed out in the order of this list: places 1, 2 and
// 3 get statics 0 to 2, then 18, 17, 16 and 15 get buttons 0 to 3.
const CMarcadorFijo kPlantillaFijosBundes2[] = {
    {1, &tx_comp::TX_ASCIENDE, kIconoAscenso, kColorMarcadorAscenso, true},
    {2, &tx_comp::TX_ASCIENDE, kIconoAscenso, kColorMarcadorAscenso, true},
    {3, &tx_comp::TX_ASCIENDE, kIconoAscenso, kColorMarcadorAscenso, true},
    {18, &tx_comp::TX_DESCIENDE, kIconoDesciende, kColorMarcadorOtros, false},
    {17, &tx_comp::TX_DESCIENDE, kIconoDesciende, kColorMarcadorOtros, false},
    {16, &tx_comp::TX_DESCIENDE, kIconoDesciende, kColorMarcadorOtros, false},
    {15, &tx_comp::TX_DESCIENDE, kIconoDesciende, kColorMarcadorOtros, false},
};
// Serves both Bundes 3 groups and also the second divisions of Scotland and Belgium. None of the
// four shows relegation markers, so the differing table lengths (19, 18, 10 and 18 rows) do not
// matter here.
const CMarcadorFijo kPlantillaFijosBundes3[] = {
    {1, &tx_comp::TX_ASCIENDE, kIconoAscenso, kColorMarcadorAscenso, true},
    {2, &tx_comp::TX_ASCIENDE, kIconoAscenso, kColorMarcadorAscenso, true},
};

// The columns: x on the Italian pages and on the others, text, picture (index into the header
// pictures; 8 carries the mask of the last bar), text margin 0.
struct CColumnaPlantilla {
    // A column that exists only on the Italian pages has 0 and -1 in the fields for the others.
    // The header count of those pages must stop before it, because a picture of -1 would index
    // ahead of m_Barras.
    int xItalia, xOtras;
    const char* const* texto;
    int barraItalia, barraOtras;
    bool margenCero;
};
// Picture 8, the one with the end mask, belongs to the last column of a page. With ten columns
// that is TEXTO_MI, so GC repeats picture 7; with nine columns GC is last and takes 8 itself.
const CColumnaPlantilla kPlantillaColumnas[10] = {
    {95, 92, &tx_MIXED::TX_POS, 0, 0, false},     {143, 140, &tx_MIXED::TX_EQUIPO, 1, 1, false},
    {239, 236, &tx_comp::TX_PTS, 2, 2, true},     {264, 261, &tx_MIXED::TX_PJ, 3, 3, true},
    {286, 283, &tx_comp::TX_PG, 4, 4, true},      {309, 306, &tx_comp::TX_PE, 5, 5, true},
    {331, 328, &tx_comp::TX_PP, 6, 6, true},      {353, 350, &tx_MIXED::TX_GF, 7, 7, true},
    {375, 372, &tx_MIXED::TX_GC, 7, 8, true},     {395, 0, &tx_comp_it::TEXTO_MI, 8, -1, true},
};

// Takes the count from the array's type, so adding a marker to a list updates its kLigas row by
// itself. A row with a null list has no array to measure and must give 0 by hand.
template <size_t N>
constexpr int PlantillaNum(const CMarcadorFijo (&)[N])
{
    return static_cast<int>(N);
}

}  // namespace

// One row per league: the small countries' pages are more rows of this table.
const CMiembrosPlantilla CPaginaClasificacionPlantilla::kLigas[17] = {
    {IdComp::kSerieA, "SERIEA", &tx_comp_it::TEXTO_LIGA_SERIEA, true, 18, 4, 15, false, nullptr, 0},
    {IdComp::kSerieB, "SERIEB", &tx_comp_it::TEXTO_LIGA_SERIEB, true, 20, 0, 0, false, kPlantillaFijosSerieB,
     PlantillaNum(kPlantillaFijosSerieB)},
    {IdComp::kSerieC1, "SERIEC1X", nullptr, true, 18, 0, 0, false, kPlantillaFijosSerieC1,
     PlantillaNum(kPlantillaFijosSerieC1)},
    {IdComp::kFrance1, "FRANCE1", &tx_comp_fr::TEXTO_LIGA_FRANCE_1, false, 18, 3, 16, false, nullptr, 0},
    {IdComp::kFrance2, "FRANCE2", &tx_comp_fr::TEXTO_LIGA_FRANCE_2, false, 20, 0, 0, false, kPlantillaFijosFrance2,
     PlantillaNum(kPlantillaFijosFrance2)},
    {IdComp::kBundes1, "BUNDES1", &tx_comp_de::TEXTO_LIGA_BUND1, false, 18, 4, 16, true, nullptr, 0},
    {IdComp::kBundes2, "BUNDES2", &tx_comp_de::TEXTO_LIGA_BUND2, false, 18, 0, 0, false, kPlantillaFijosBundes2,
     PlantillaNum(kPlantillaFijosBundes2)},
    {IdComp::kBundes3A, "BUNDES3A", &tx_comp_de::TEXTO_LIGA_BUND3A, false, 19, 0, 0, false, kPlantillaFijosBundes3,
     PlantillaNum(kPlantillaFijosBundes3)},
    {IdComp::kBundes3B, "BUNDES3B", &tx_comp_de::TEXTO_LIGA_BUND3B, false, 18, 0, 0, false, kPlantillaFijosBundes3,
     PlantillaNum(kPlantillaFijosBundes3)},
    // The small countries: the first divisions' UEFA places go to the league's European-place teams once
    // it names them; the second divisions' promotion places are fixed (three, or two).
    {IdComp::kPortugal1, "PORTUG1", nullptr, false, 18, 2, 16, true, nullptr, 0, 2, 3, true},
    {IdComp::kPortugal2, "PORTUG2", nullptr, false, 18, 0, 0, false, kPlantillaFijosFrance2,
     PlantillaNum(kPlantillaFijosFrance2), 2, 3, true},
    {IdComp::kEscocia1, "ESCOCI1", nullptr, false, 12, 1, 11, true, nullptr, 0, 3, 3, true},
    {IdComp::kEscocia2, "ESCOCI2", nullptr, false, 10, 0, 0, false, kPlantillaFijosBundes3,
     PlantillaNum(kPlantillaFijosBundes3), 2, 3, true},
    {IdComp::kHolanda1, "HOLAND1", nullptr, false, 18, 3, 16, true, nullptr, 0, 3, 3, true},
    {IdComp::kHolanda2, "HOLAND2", nullptr, false, 18, 0, 0, false, kPlantillaFijosFrance2,
     PlantillaNum(kPlantillaFijosFrance2), 2, 3, true},
    {IdComp::kBelgica1, "BELGIC1", nullptr, false, 18, 1, 17, true, nullptr, 0, 4, 4, true},
    {IdComp::kBelgica2, "BELGIC2", nullptr, false, 18, 0, 0, false, kPlantillaFijosBundes3,
     PlantillaNum(kPlantillaFijosBundes3), 2, 3, true},
};

const CMiembrosPlantilla* CPaginaClasificacionPlantilla::Miembros(int32_t idCompeticion)
{
    return EntradaPorId(kLigas, &CMiembrosPlantilla::idCompeticion, idCompeticion);
}

// Takes only the league's row; windows, pictures and rows wait for Crear, which has the parent
// dialog.
CPaginaClasificacionPlantilla::CPaginaClasificacionPlantilla(const CMiembrosPlantilla& miembros) : m_miembros(miembros)
{
}

CPaginaClasificacionPlantilla::~CPaginaClasificacionPlantilla()
{
    // The destructor body runs before the members are destroyed, so the window and the selector
    // are closed while the markers, rows and pictures still exist.
    CerrarControles(m_Ventana, m_BarraJornada);
    CerrarGrupo();
}

// ---- the league read ------------------------------------------------------------------------

bool CLigaPlantilla::Poner(CCompeticion* competicion)
{
    // CLigaBase is tried first and CSerieXBase only if that fails, so at most one pointer is set.
    // A null or unrelated competition clears both, which also drops any league held from an
    // earlier call.
    m_pLiga = dynamic_cast<CLigaBase*>(competicion);
    m_pSerie = m_pLiga ? nullptr : dynamic_cast<CSerieXBase*>(competicion);
    return !Vacia();
}

namespace {

// The same operation on whichever base the league is built.
template <class Fn>
decltype(auto) PlantillaEnLiga(CLigaBase* liga, CSerieXBase* serie, Fn&& fn)
{
    // Needs one of the two pointers set, since a null liga means serie is dereferenced. The
    // generic lambda is compiled for both classes, so an operation used through here must exist in
    // both under the same name and with compatible results.
    return liga ? fn(*liga) : fn(*serie);
}

}  // namespace

// This and the forwarders below have no check of their own for an empty league; call them only
// after Poner has returned true.
int CLigaPlantilla::GetNumEquipos() const
{
    return PlantillaEnLiga(m_pLiga, m_pSerie, [](auto& l) { return l.GetNumEquipos(); });
}
int CLigaPlantilla::GetNumEquiposTotal() const
{
    return PlantillaEnLiga(m_pLiga, m_pSerie, [](auto& l) { return l.GetNumEquiposTotal(); });
}
uint16_t CLigaPlantilla::GetEquipoEntrada(int i) const
{
    return PlantillaEnLiga(m_pLiga, m_pSerie, [i](auto& l) { return l.GetEquipoEntrada(i); });
}
int CLigaPlantilla::GetNumJornadasLiga() const
{
    return PlantillaEnLiga(m_pLiga, m_pSerie, [](auto& l) { return l.GetNumJornadasLiga(); });
}
int CLigaPlantilla::GetPartidosPorJornada() const
{
    return PlantillaEnLiga(m_pLiga, m_pSerie, [](auto& l) { return l.GetPartidosPorJornada(); });
}
CNXDate CLigaPlantilla::GetFechaJornadaLiga(int j) const
{
    return PlantillaEnLiga(m_pLiga, m_pSerie, [j](auto& l) { return l.GetFechaJornadaLiga(j); });
}
int CLigaPlantilla::GetJornadaDeFechaLiga(const CNXDate& f) const
{
    return PlantillaEnLiga(m_pLiga, m_pSerie, [&f](auto& l) { return l.GetJornadaDeFechaLiga(f); });
}
int CLigaPlantilla::GetPrimeraJornadaPendiente() const
{
    return PlantillaEnLiga(m_pLiga, m_pSerie, [](auto& l) { return l.GetPrimeraJornadaPendiente(); });
}
void CLigaPlantilla::CalcularClasificacion(CListaIdsEquipo& lista, const CNXDate& f) const
{
    PlantillaEnLiga(m_pLiga, m_pSerie, [&](auto& l) { l.CalcularClasificacion(lista, f); });
}
void CLigaPlantilla::GetOrdenJornada(CListaIdsEquipo& lista, int j) const
{
    PlantillaEnLiga(m_pLiga, m_pSerie, [&](auto& l) { l.GetOrdenJornada(lista, j); });
}
// The result can be null, as can that of FechaPartido: the filters in PonerJornada and
// Estadisticas test both before reading the match or its date.
CPartido* CLigaPlantilla::Partido(int j, int i) const
{
    return PlantillaEnLiga(m_pLiga, m_pSerie, [j, i](auto& l) { return l.Partido(j, i); });
}
CNXDate* CLigaPlantilla::FechaPartido(int j, int i) const
{
    return PlantillaEnLiga(m_pLiga, m_pSerie, [j, i](auto& l) { return l.FechaPartido(j, i); });
}

// After a failed Poner both pointers are null, and so is the result.
CCompeticion* CLigaPlantilla::Competicion() const
{
    if (m_pLiga)
        return m_pLiga;
    return m_pSerie;
}

// Only CLigaBase names European teams. A league on the other base answers 0, the same value
// ColocarMarcadores reads as "not named yet".
uint16_t CLigaPlantilla::GetClasificadoEuropa(int i) const
{
    return m_pLiga ? m_pLiga->GetClasificadoEuropa(i) : 0;
}

// ---- the page --------------------------------------------------------------------------------

CFilaClasificacion& CPaginaClasificacionPlantilla::Fila(int i)
{
    // The two row arrays hold different classes, and only the one chosen by the flag is created in
    // Crear. Reach rows through this method so that creating and filling use the same array; i is
    // not checked and must be below m_nFilasCreadas.
    if (m_miembros.italia)
        return m_FilasItalia[i];
    return m_FilasEstandar[i];
}

// Builds from the outside in: league, window, headers, fixed markers, day selector, rows, and last
// the first table. PonerJornada needs the selector and the rows, so it must stay after them. A
// failing step returns false at once and undoes nothing here.
bool CPaginaClasificacionPlantilla::Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    m_pCompeticion = competicion;
    if (!competicion)
        return false;
    // When the given competition is of neither base, the league in m_pLigaCreadora stands in for
    // it. The table and the fallback caption then come from that league, while m_pCompeticion
    // keeps the competition that was passed.
    if (!m_liga.Poner(competicion) && !(m_pLigaCreadora && m_liga.Poner(m_pLigaCreadora)))
        return false;
    CLigaPlantilla* liga = Liga();
    m_nEquipo = equipo;
    // The Italian window is 20 pixels wider to hold the tenth column, which starts at x 395.
    const int derecha = m_miembros.italia ? 442 : 422;
    if (!m_Ventana.Create(padre, CRectangulo(8, 147, derecha, 536), "", 0x800, 0, CColor::Ninguno(), CColor::Ninguno()))
        return false;

    // The pictures and masks must be loaded before the loop below hands them to the headers.
    CabecerasClasificacion::CargarBarras(m_Barras, m_BarraPosicionMascara, m_BarraFinalMascara);
    m_Ventana.SetFont("helcb11", false);
    for (int c = 0; c < NumCabeceras(); ++c) {
        const CColumnaPlantilla& col = kPlantillaColumnas[c];
        const int barra = m_miembros.italia ? col.barraItalia : col.barraOtras;
        // Only pictures 0 and 8, the two ends of the header bar, have a mask; the ones between are
        // drawn without.
        CGFXSurface* mascara = barra == 0 ? &m_BarraPosicionMascara : barra == 8 ? &m_BarraFinalMascara : nullptr;
        if (!CabecerasClasificacion::Crear(m_Cabeceras[c], &m_Ventana, m_miembros.italia ? col.xItalia : col.xOtras,
                                           *col.texto, m_Barras[barra], mascara, col.margenCero))
            return false;
    }

    // Needed even when the league has no fixed markers, because ColocarMarcadores draws from the
    // same icons after each table.
    CabecerasClasificacion::CargarIconos(m_Iconos, m_IconosMascara);
    // Each pool has its own counter. If the pool an entry asks for is used up, creado stays false
    // and the whole page fails, so a longer marker list may need a larger kNumBotones or
    // kNumEstaticos.
    int botones = 0, estaticos = 0;
    for (int i = 0; i < m_miembros.numFijos; ++i) {
        const CMarcadorFijo& f = m_miembros.fijos[i];
        bool creado = false;
        if (f.estatico && estaticos < kNumEstaticos)
            creado = CabecerasClasificacion::CrearMarcador(m_Estaticos[estaticos++], &m_Ventana, f.puesto, *f.texto,
                                                           m_Iconos[f.icono], m_IconosMascara[f.icono], f.color, false);
        else if (!f.estatico && botones < kNumBotones)
            creado = CabecerasClasificacion::CrearMarcador(m_Botones[botones++], &m_Ventana, f.puesto, *f.texto,
                                                           m_Iconos[f.icono], m_IconosMascara[f.icono], f.color, false);
        if (!creado)
            return false;
    }

    // The opening matchday: the last complete one, once the day after its last match date has come.
    const int s = liga->GetPrimeraJornadaPendiente();
    // s is used as the zero-based index of the last complete matchday, -1 for none. With s = 4 the
    // page opens on 5, or on 4 if the date of index 4 is still ahead of today.
    int m = s + 1;
    const CNXDate hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
    if (s != -1) {
        const CNXDate fin = liga->GetFechaJornadaLiga(s);
        if (!(fin < hoy || fin == hoy))
            m = s;
    }
    // With nothing complete m is 0, which PonerJornada refuses, so the page opens on matchday 1
    // and shows the starting order.
    if (m < 1)
        m = 1;
    // The caption is the row's own text if it has one, otherwise the competition's name, in
    // capitals where the row asks for it.
    const char* titulo = m_miembros.titulo ? *m_miembros.titulo : m_liga.Competicion()->GetTextoNombre();
    char mayusculas[128] = "";
    if (!m_miembros.titulo && m_miembros.nombreEnMayusculas)
        titulo = CabecerasClasificacion::NombreEnMayusculas(*m_liga.Competicion(), mayusculas, sizeof mayusculas);
    if (!m_BarraJornada.Crear(padre, 98, 118, titulo ? titulo : "", this, 1, static_cast<uint32_t>(m)))
        return false;
    // The opening matchday is also the selector's upper limit, so later matchdays are not offered.
    m_BarraJornada.PonerMaximo(static_cast<uint32_t>(m));

    // The count is capped by the table row, so a league with more teams than the page has rows
    // shows only the first ones.
    int filas = liga->GetNumEquiposTotal();
    if (filas > m_miembros.filas)
        filas = m_miembros.filas;
    m_nFilasCreadas = filas < 0 ? 0 : filas;
    const int derechaFila = m_miembros.italia ? 432 : 402;
    for (int i = 0; i < m_nFilasCreadas; ++i) {
        CRectangulo rc(91, 17 + 17 * i, derechaFila, 34 + 17 * i);
        // The first row is type 1, the last type 2 and those between 0; a single row counts as the
        // first. Rows are 17 pixels high below the header: row 0 spans y 17 to 34, row 17 spans
        // 306 to 323.
        const int tipo = i == 0 ? 1 : i == m_nFilasCreadas - 1 ? 2 : 0;
        Fila(i).Crear(&m_Ventana, rc, static_cast<uint32_t>(i + 1), tipo);
        Fila(i).m_pPagina = this;
    }

    // Zero is no valid matchday and m is at least 1, so the stored matchday differs from the one
    // asked for when the first table is drawn.
    m_nJornada = 0;
    PonerJornada(static_cast<uint32_t>(m));
    m_pantalla.Guardar(padre, grupo);
    return true;
}

void CPaginaClasificacionPlantilla::PonerJornada(uint32_t jornada)
{
    CLigaPlantilla* liga = Liga();
    if (!liga || jornada == 0 || jornada > static_cast<uint32_t>(liga->GetNumJornadasLiga()))
        return;
    if (!CambiarJornada(jornada, m_BarraJornada))
        return;

    // The completed matchdays, and of those the ones whose last match date is past.
    int n = static_cast<int>(jornada);
    // Asking for matchday 10 with 8 complete gives n = 8, and 7 if the date of index 7 is still to
    // come. The selector keeps the matchday asked for; only the table is held back.
    const int completas = liga->GetPrimeraJornadaPendiente() + 1;
    if (n > completas)
        n = completas;
    if (n > 0) {
        const CNXDate hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
        const CNXDate fin = liga->GetFechaJornadaLiga(n - 1);
        if (!(fin < hoy || fin == hoy))
            --n;
    }

    const int equipos = liga->GetNumEquipos();
    if (equipos <= 0)
        return;
    const int filas = equipos < m_nFilasCreadas ? equipos : m_nFilasCreadas;
    // Before any matchday is finished, the rows show the order of index 0 with no figures and one
    // common trend value. The markers are placed here too, since this path returns before the
    // later call.
    if (n <= 0) {
        CListaIdsEquipo inicial;
        liga->GetOrdenJornada(inicial, 0);
        if (inicial.GetNum() != equipos)
            return;
        for (int r = 0; r < filas; ++r) {
            CDatosFilaClasificacion d;
            d.m_nEquipo = inicial[r];
            d.m_nTendencia = 1;
            Fila(r).PonerFila(d);
        }
        if (m_miembros.plazasCampeones > 0)
            ColocarMarcadores(inicial.GetDatos(), equipos);
        return;
    }

    CListaIdsEquipo previo;
    // The order one matchday earlier is what the trend is measured against: for n = 5 it is index
    // 3, matchday 4. With n = 1 there is none and previo stays empty.
    if (n >= 2) {
        liga->GetOrdenJornada(previo, n - 2);
        if (previo.GetNum() != equipos)
            return;
    }

    // Every played match dated up to the last day of the matchday, whichever matchday it belongs to.
    const CNXDate limite = liga->GetFechaJornadaLiga(n - 1);
    // limite is exclusive, hence the strict comparison. Going by date, a postponed match counts
    // from the day it is played, and one brought forward counts before the rest of its matchday.
    auto entra = [&](int j, int i) {
        const CNXDate* f = liga->FechaPartido(j, i);
        const CPartido* p = liga->Partido(j, i);
        return f && p && *f < limite && p->m_bJugado;
    };
    // The list is sized when it is built, so the matches are counted first and collected in a
    // second pass with the same filter. The k test keeps writes inside the list, and the check
    // after it gives up if the two passes disagree.
    int numPartidos = 0;
    for (int j = 0; j < liga->GetNumJornadasLiga(); ++j)
        for (int i = 0; i < liga->GetPartidosPorJornada(); ++i)
            if (entra(j, i))
                ++numPartidos;
    if (numPartidos == 0)
        return;
    CLista<CPartido*> partidos(numPartidos);
    int k = 0;
    for (int j = 0; j < liga->GetNumJornadasLiga(); ++j)
        for (int i = 0; i < liga->GetPartidosPorJornada(); ++i)
            if (entra(j, i) && k < numPartidos)
                partidos[k++] = liga->Partido(j, i);
    if (k != numPartidos)
        return;

    // ids, valores and partidos reach tabla as raw pointers. They are declared before it and so
    // are destroyed after it; keep that order.
    CLista<uint16_t> ids(equipos);
    CLista<uint16_t> valores(equipos);
    for (int i = 0; i < equipos; ++i) {
        ids[i] = liga->GetEquipoEntrada(i);
        valores[i] = 0;
    }
    CListaIdsEquipo orden;
    // Ordenar writes through a raw pointer, so orden must already have room for every team.
    orden.SetSize(equipos);
    CClasificacionIta tabla(static_cast<uint16_t>(equipos), static_cast<uint16_t>(numPartidos));
    tabla.SetDatos(ids.GetDatos(), valores.GetDatos(), partidos.GetDatos());
    // Italian pages are ranked by tabla itself. On the others tabla still supplies the figures,
    // and only the order comes from the league.
    if (m_miembros.italia) {
        if (!tabla.Ordenar(orden.GetDatos()))
            return;
    } else {
        // The French-model order is the league's own over the same matches, so that its last tie-break,
        // the league's draw numbers, ranks the page's table as the league ranks it.
        liga->CalcularClasificacion(orden, limite);
        if (orden.GetNum() != equipos)
            return;
    }

    // d arrives by value, so the lambda can add the Italian-only average before the row takes it.
    if (!CabecerasClasificacion::PonerFilasDeTabla(tabla, orden, previo, filas, n,
                                                   [&](int r, uint16_t t, CDatosFilaClasificacion d) {
                                                       if (m_miembros.italia)
                                                           d.m_nMedia = tabla.MediaInglesa(t);
                                                       Fila(r).PonerFila(d);
                                                   }))
        return;
    // The markers use the same order as the rows just filled, so each one stands beside the right
    // team.
    if (m_miembros.plazasCampeones > 0)
        ColocarMarcadores(orden.GetDatos(), equipos);
}

// Called after each table of a league with plazasCampeones above 0. It closes every button first
// because the places can move; fixed button markers would vanish too, which is why such leagues
// have an empty fixed list in kLigas.
void CPaginaClasificacionPlantilla::ColocarMarcadores(const uint16_t* orden, int n)
{
    for (CGFXButtonControl& b : m_Botones)
        b.Close();
    auto crear = [&](int boton, int puesto, const char* texto, EIconoZona icono, uint32_t color) {
        CabecerasClasificacion::CrearMarcador(m_Botones[boton], &m_Ventana, puesto, texto, m_Iconos[icono],
                                              m_IconosMascara[icono], color, true);
    };
    const int plazas = m_miembros.plazasCampeones;
    for (int p = 1; p <= plazas && p <= 5; ++p)
        crear(kPrimerBotonCEuropa + p - 1, p, tx_comp::TX_CEUROPA_SHORTNAME, kIconoCEuropa, kColorMarcadorAscenso);

    // 0 stands for no holder: no competition list, no European Cup, or a final not yet played. The
    // cast also covers a null europa.
    uint16_t poseedor = 0;
    CCompeticion* europa =
        CContextoJuego::m_pCompeticiones ? CContextoJuego::m_pCompeticiones->Buscar(IdComp::kCopaEuropa) : nullptr;
    if (auto* final = dynamic_cast<CConFinalEuropa*>(europa); final && final->FinalJugada())
        poseedor = europa->GetCampeon();
    CLigaPlantilla* liga = Liga();
    // Zero-filled so that an unrestricted league, or one that has named nobody, leaves europeos[0]
    // at 0.
    uint16_t europeos[kMaxUEFA] = {};
    const int ids = m_miembros.idsEuropa < kMaxUEFA ? m_miembros.idsEuropa : kMaxUEFA;
    if (m_miembros.uefaRestringida && liga)
        for (int i = 0; i < ids; ++i)
            europeos[i] = liga->GetClasificadoEuropa(i);
    auto europeo = [&](uint16_t t) {
        for (int i = 0; i < ids; ++i)
            if (t == europeos[i])
                return true;
        return false;
    };

    const int uefaMax = m_miembros.uefaMax < kMaxUEFA ? m_miembros.uefaMax : kMaxUEFA;
    int uefaLibres = uefaMax;
    // The markers run to the league's last row (and the table's).
    const int ultimo = n < m_miembros.filas ? n : m_miembros.filas;
    // Each place gets at most one marker, tested in the order holder, UEFA, relegation. The holder
    // leaves the UEFA count alone: in Belgium, with one champions' place and four for UEFA, a
    // holder in third puts UEFA at 2, 4, 5 and 6 while no teams are named.
    for (int p = plazas + 1; p <= ultimo; ++p) {
        const uint16_t t = orden[p - 1];
        if (poseedor != 0 && t == poseedor) {
            crear(kBotonPoseedor, p, tx_comp::TX_CEUROPA_SHORTNAME, kIconoCEuropa, kColorMarcadorAscenso);
            continue;
        }
        // Once a restricted league has named its first team, only the named ones qualify, however
        // low they stand. Until then the places go to the next teams in order.
        const bool puedeUefa = !m_miembros.uefaRestringida || europeos[0] == 0 || europeo(t);
        if (uefaLibres > 0 && puedeUefa) {
            // uefaMax - uefaLibres is the number of UEFA markers already placed: with three places
            // the offsets run 0, 1, 2.
            crear(kPrimerBotonUEFA + uefaMax - uefaLibres, p, tx_comp::TX_CUEFA_SHORTNAME, kIconoUEFA,
                  kColorMarcadorAscenso);
            --uefaLibres;
            continue;
        }
        // The offset from the first relegation place picks the button: Serie A starts at 15, so
        // places 15 to 18 use offsets 0 to 3. A primerDescenso of 0 means no relegation markers.
        const int descenso = p - m_miembros.primerDescenso;
        if (m_miembros.primerDescenso > 0 && descenso >= 0 && descenso < kMaxDescensos)
            crear(kPrimerBotonDescenso + descenso, p, tx_comp::TX_DESCIENDE, kIconoDesciende, kColorMarcadorOtros);
    }
}

void CPaginaClasificacionPlantilla::Estadisticas(uint16_t equipo, int tipo)
{
    CLigaPlantilla* liga = Liga();
    if (!liga)
        return;
    const int32_t n = static_cast<int32_t>(GetJornada());
    // The limit follows the matchday chosen in the selector, which must be at least 1 for the
    // index n - 1 to be valid.
    const CNXDate limite = liga->GetFechaJornadaLiga(n - 1);
    if (!EstadisticasClasificacion::TipoValido(tipo))
        return;
    auto candidato = [&](int j, int i) -> const CPartido* {
        const CNXDate* f = liga->FechaPartido(j, i);
        const CPartido* p = liga->Partido(j, i);
        return f && p && *f < limite ? p : nullptr;
    };
    // The number shown comes from the match's date and not from its slot j, so a postponed match
    // carries the matchday of the day it is played on. The index is zero-based, hence the 1 added.
    auto numero = [&](int j, int i) { return 1 + liga->GetJornadaDeFechaLiga(*liga->FechaPartido(j, i)); };
    EstadisticasClasificacion::CSeleccion sel;
    // If Reunir returns false, no popup opens.
    if (!EstadisticasClasificacion::Reunir(sel, 0, liga->GetNumJornadasLiga(), liga->GetPartidosPorJornada(), equipo,
                                           tipo, candidato, numero))
        return;
    EstadisticasClasificacion::Mostrar(GetPadre(), equipo, tipo, static_cast<int32_t>(GetJornada()), CNXDate(), sel);
}
