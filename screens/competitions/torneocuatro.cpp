// The four-club summer tournaments' results page: the third-place panel, the member table and the
// three round views.
#include "screens/competitions/torneocuatro.h"

#include <cstdio>

#include "app/graficosglobales.h"
#include "competitions/idscompeticion.h"
#include "competitions/paginacompeticion.h"
#include "competitions/verano/torneoverano.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/paises.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "screens/competitions/widgets/cajapartido.h"
#include "screens/competitions/widgets/paginasdetabla.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_es_t.h"

// ---- the third-place panel ---------------------------------------------------------------------------

namespace {

// Top-left corners, in panel coordinates, of the three pictures that one side of the match shows.
// PonerLado indexes the table with its lado, which therefore has to be 0 or 1.
struct CLugaresTercerPuesto {
    CPunto escudo, escudoGrande, bandera;
};
// The small badges stand one above the other at x 80, next to the name lines. The large badges and
// the flags go to opposite ends: the second large badge starts at 298 and is 36 wide, so it ends
// at 334, inside the 338 of the panel.
constexpr CLugaresTercerPuesto kLugaresTercerPuesto[2] = {
    {CPunto(80, 100), CPunto(11, 12), CPunto(30, 71)},
    {CPunto(80, 120), CPunto(298, 12), CPunto(275, 71)},
};

}  // namespace

// Only the panel's own creation decides the result. The labels made after it are not checked, so
// true means that the panel exists, not that each label does.
bool CPanelTercerPuesto::Crear(CRORIridow* padre, int x, int y)
{
    // The panel comes first because every label below takes it as its parent.
    if (!Create(padre, CRectangulo(CPunto(x, y), CTamano(338, 168)), "", 0x800, 0))
        return false;
    SetFont("helneb9", false);
    m_titulo.Create(this, CRectangulo(CPunto(60, 12), CTamano(225, 18)), "", 0x800, 0);
    m_titulo.SetFont("helneb11", false);
    m_linea.Create(this, CRectangulo(CPunto(97, 53), CTamano(143, 14)), "", 0x800, 0, CColor(0, 0, 0));
    m_linea.SetFont("helneb11", false);
    m_cabeceraEstadio.Create(this, CRectangulo(CPunto(97, 38), CTamano(143, 14)), tx_MIXED::TX_ESTADIO, 0x800, 0,
                             CColor(0, 0, 0));
    m_cabeceraEstadio.SetFont("helneb11", false);
    m_aNombres[0].Create(this, CRectangulo(CPunto(101, 98), CTamano(143, 17)), "", 0x820, 0);
    m_aNombres[1].Create(this, CRectangulo(CPunto(101, 121), CTamano(143, 17)), "", 0x820, 0);
    m_aGoles[0].Create(this, CRectangulo(CPunto(228, 99), CTamano(23, 19)), "", 0x800, 0);
    m_aGoles[1].Create(this, CRectangulo(CPunto(228, 118), CTamano(23, 19)), "", 0x800, 0);
    for (CGFXStaticControl& g : m_aGoles)
        g.SetFont("helneb9", false);
    m_desenlace.Create(this, CRectangulo(CPunto(101, 142), CTamano(222, 16)), "", 0x800, 0, CColor(255, 255, 255));
    m_desenlace.SetFont("helneb9", false);
    return true;
}

// Fills one side with a club's badge, name, goals, large badge and flag. An id of 0, a missing
// club list or an id that gives no club returns before anything on this side is touched.
void CPanelTercerPuesto::PonerLado(int lado, uint16_t equipo, unsigned goles, bool mostrarGoles)
{
    CEquipo* e = equipo && CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(equipo) : nullptr;
    if (!e)
        return;
    const CLugaresTercerPuesto& l = kLugaresTercerPuesto[lado];
    // Each picture control is closed before its picture is looked up. A club without that picture
    // then leaves the place empty instead of keeping the previous club's, and the small badge can
    // be made again at the size of its new surface.
    m_aEscudos[lado].Close();
    if (CGFXSurface* escudo = e->GetEscudoRidi(); escudo && !escudo->IsEmpty()) {
        m_aEscudos[lado].Create(this, CRectangulo(l.escudo, escudo->Size()), "", 0x800, 0);
        m_aEscudos[lado].SetImage(escudo, 0, 32, 50, 0);
    }
    PonerNombreYGoles(lado, *e, goles, mostrarGoles);
    m_aEscudosGrandes[lado].Close();
    if (CGFXSurface* nano = e->GetEscudoNano(); nano && !nano->IsEmpty()) {
        m_aEscudosGrandes[lado].Create(this, CRectangulo(l.escudoGrande, CTamano(36, 48)), "", 0x800, 0);
        m_aEscudosGrandes[lado].SetImage(nano, 0, 16, 50, 0);
        m_aEscudosGrandes[lado].SetImageBytes(32, 128);
    }
    m_aBanderas[lado].Close();
    // The flag is optional: with no country list, or no flag for the club's country, the rest of
    // the side still shows.
    if (CListaPaises* paises = CContextoJuego::m_pListaPaises)
        if (CGFXSurface* bandera = paises->GetBandera(e->m_nPais); bandera && !bandera->IsEmpty()) {
            m_aBanderas[lado].Create(this, CRectangulo(l.bandera, CTamano(40, 28)), "", 0x800, 0);
            m_aBanderas[lado].SetImage(bandera, 0, 16, 50, 0);
        }
}

void CPanelTercerPuesto::PonerPartido(const CPartido* partido, const char* titulo, const char* estadio,
                                      bool mostrarGoles)
{
    PonerLados(partido, mostrarGoles);
    m_titulo.SetText(titulo ? titulo : "", false);
    // A long stadium name takes a smaller face rather than be cut.
    m_linea.SetFont("helneb11", false);
    // The usual face is set again before each name, since an earlier long name may have left the
    // smaller one. The text goes in before AjustarFuenteNombre because the fit depends on it.
    m_linea.SetText(estadio ? estadio : "", false);
    AjustarFuenteNombre(m_linea);
}

// Closes the flags and badges before the panel that is their parent. They exist only for clubs
// that had the pictures, hence the IsCreated test on each.
void CPanelTercerPuesto::Close()
{
    for (int lado = 1; lado >= 0; --lado)
        for (CRORIridow* v : {&m_aBanderas[lado], &m_aEscudosGrandes[lado], &m_aEscudos[lado]})
            if (v->IsCreated())
                v->Close();
    CRORIridow::Close();
}

// ---- the page ----------------------------------------------------------------------------------------

namespace {

// Names a round for the header: 0 the semi-finals, 1 the third place, anything else the final.
// ConstruirRonda switches on the same numbers, so both have to change together.
const char* RondaTorneoCuatro(int r)
{
    switch (r) {
    case 0: return tx_comp::TX_1_2;
    case 1: return tx_comp_es_t::TEXTO_3_4_C;
    default: return tx_comp::TX_FINAL;
    }
}

// The header at (65, 116), rounds 0 to 2, the previous arrow from round 1; the tournament's banner
// centred on `emblema`, taken along by the header's moves only where `mueve`.
CConfigCabeceraRondas CabeceraTorneoCuatro(const char* const* titulo, int32_t id, CPunto emblema, bool mueve)
{
    CConfigCabeceraRondas c = {titulo, CRectangulo(259, -1, 278, 18), id, 2, 99, 1, CPunto(65, 116), emblema,
                               &RondaTorneoCuatro};
    c.moverEmblema = mueve;
    return c;
}

}  // namespace

// Each row gives the tournament's id twice, for the page and for its header, and the two must
// agree. The titles are held as addresses of the text pointers, so the text is read when it is
// used and not when this table is built.
const CMiembroTorneoCuatro CVentanaTorneoCuatro::kMiembros[4] = {
    {IdComp::kTrofeoValderno, "TVALDERNO",
     CabeceraTorneoCuatro(&tx_comp_es_t::TEXTO_TVALDERNO, IdComp::kTrofeoValderno, CPunto(45, 103), false)},
    {IdComp::kTrofeoSalineros, "TSALINEROS",
     CabeceraTorneoCuatro(&tx_comp_es_t::TEXTO_TSALINEROS, IdComp::kTrofeoSalineros, CPunto(39, 80), true)},
    {IdComp::kTrofeoPalma, "TCPALMA",
     CabeceraTorneoCuatro(&tx_comp_es_t::TEXTO_TCPALMA, IdComp::kTrofeoPalma, CPunto(45, 103), false)},
    {IdComp::kTrofeoMorvela, "TMORVELA",
     CabeceraTorneoCuatro(&tx_comp_es_t::TEXTO_TMORVELA, IdComp::kTrofeoMorvela, CPunto(39, 80), true)},
};

const CMiembroTorneoCuatro* CVentanaTorneoCuatro::Miembro(int32_t idTorneo)
{
    return EntradaPorId(kMiembros, &CMiembroTorneoCuatro::idTorneo, idTorneo);
}

// The page keeps a reference to its entry, which must outlive it; the entries of kMiembros do,
// being static. The base takes its header from the parameter because m_miembro is not yet bound
// when the base is built.
CVentanaTorneoCuatro::CVentanaTorneoCuatro(const CMiembroTorneoCuatro& miembro)
    : CVentanaResultadosCopa(NuevaCabecera(miembro.cabecera)), m_miembro(miembro)
{
}

bool CVentanaTorneoCuatro::Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    if (!CVentanaResultadosCopa::Abrir(padre, competicion, grupo, equipo))
        return false;
    // Semi-finals without their clubs: the header alone, no round named.
    if (Fase() == FaseInactiva())
        Cabecera().NombreRonda().SetText("");
    return true;
}

// Accepts only a four-club tournament with this entry's id. A null pointer, another kind of
// competition or another tournament sets m_pTorneo back to null, after which Fase answers
// FaseInactiva.
bool CVentanaTorneoCuatro::TomarCopa(CCompeticion* competicion)
{
    auto* t = dynamic_cast<CTorneoCuatro*>(competicion);
    m_pTorneo = t && t->GetId() == m_miembro.idTorneo ? t : nullptr;
    return m_pTorneo != nullptr;
}

// Matches 0 and 1 are the semi-finals. With one played and the other pending the answer is still
// 0, provided all four club ids are set. It never gives 1, so the third place is not a phase of
// its own.
int CVentanaTorneoCuatro::Fase() const
{
    if (!m_pTorneo)
        return FaseInactiva();
    const CPartido& a = m_pTorneo->Partido(0);
    const CPartido& b = m_pTorneo->Partido(1);
    if (a.m_bJugado && b.m_bJugado)
        return 2;
    return a.m_nLocal && a.m_nVisitante && b.m_nLocal && b.m_nVisitante ? 0 : FaseInactiva();
}

// Closes what ConstruirRonda makes for this page alone: the panel in round 1, the caption in round
// 2. PropiosAbiertos counts the same two controls, so a new one has to be added there as well.
void CVentanaTorneoCuatro::CerrarPropios()
{
    if (m_tituloFinal.IsCreated())
        m_tituloFinal.Close();
    if (m_tercero.IsCreated())
        m_tercero.Close();
}

// Builds the view of one round from the tournament's matches: 0 and 1 the semi-finals, 2 the third
// place, 3 the final. It uses m_pTorneo without a test, so TomarCopa must have accepted the
// competition before.
void CVentanaTorneoCuatro::ConstruirRonda(int r)
{
    const bool semisJugadas = Fase() == 2;
    MoverCabecera(55, 105);
    switch (r) {
    case 0: {
        CargarFondo("Graficos\\comps\\resultados morvela\\semifinal\\fondo_semifinal2.jpg");
        CajaRonda(0, CPunto(20, 174), &m_pTorneo->Partido(0), tx_comp::TX_SEMIFINAL1, semisJugadas, kCajaAzul);
        CajaRonda(1, CPunto(252, 174), &m_pTorneo->Partido(1), tx_comp::TX_SEMIFINAL2, semisJugadas, kCajaAzul);
        const CPartido& final = m_pTorneo->Partido(3);
        // The finalists' cards get club 0 until both semi-finals are played. After only one of
        // them both cards still stay without a club, whatever the final's match already holds.
        FichaRonda(0, CPunto(103, 340), CColor(42, 95, 170), tx_comp::TX_FINALISTA1, semisJugadas ? final.m_nLocal : 0);
        FichaRonda(1, CPunto(103, 429), CColor(80, 110, 5), tx_comp::TX_FINALISTA2,
                   semisJugadas ? final.m_nVisitante : 0);
        break;
    }
    case 1: {
        CargarFondo("Graficos\\comps\\resultados morvela\\3 y 4\\fondo_3y4.jpg");
        const CPartido& tercero = m_pTorneo->Partido(2);
        m_tercero.Crear(m_pPadre, 72, 219);
        if (!m_tercero.IsCreated())
            break;
        // PonerPartido creates badges and flags as children of the panel, so it runs only once the
        // panel is known to exist. The goals are shown only for a played match.
        m_tercero.PonerPartido(&tercero, tx_comp_es_t::TEXTO_3_4, NombreEstadio(&tercero), tercero.m_bJugado != 0);
        // The colours after the clubs: both names end in black, a human club's too.
        const CColor negro(0, 0, 0), blanco(255, 255, 255);
        m_tercero.PonerColores(CColor(42, 63, 170), CColor(127, 191, 255), blanco, blanco, negro, negro);
        break;
    }
    default: {
        CargarFondo("Graficos\\comps\\resultados copa intercontinental\\fondo_002.jpg");
        const CPartido& final = m_pTorneo->Partido(3);
        const bool jugada = final.m_bJugado != 0;
        // Before the final is played the winner is passed as 0 and the penalties as false; Campeon
        // is not even called. InfoFinalRonda below gets the match either way.
        GanadorYTrofeo(CPunto(22, 424), jugada ? m_pTorneo->Campeon() : 0, jugada && final.m_bPenaltisJugados,
                       m_miembro.idTorneo, false);
        InfoFinalRonda(&final);
        // The match named over its box in the third place's caption bar: without it the final's view
        // named its match only in the header.
        if (m_tituloFinal.Create(m_pPadre, CRectangulo(CPunto(279, 134), CTamano(193, 18)), tx_comp::TX_FINAL, 0x800,
                                 0, CColor(255, 255, 255), CColor(42, 63, 170)))
            m_tituloFinal.SetFont("helneb11", false);
        break;
    }
    }
}

void CVentanaTorneoCuatro::Instalar()
{
    InstalarPaginasDeMiembros<CVentanaTorneoCuatro>(kMiembros, &CMiembroTorneoCuatro::idTorneo);
}
