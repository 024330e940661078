// The one-match, three-club and two-leg results pages: the member table, the competitions' readers and
// the building of each form.
#include "screens/competitions/partidounico.h"

#include <cstdio>

#include "app/klbgfxdialog.h"
#include "competitions/espana/supercopa.h"
#include "competitions/europa/partidounico.h"
#include "competitions/idscompeticion.h"
#include "competitions/inglaterra/charity.h"
#include "competitions/verano/torneoverano.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listaestadios.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/widgets/paginasdetabla.h"
#include "screens/competitions/widgets/trofeocompeticion.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_es_t.h"
#include "texts/tx_comp_fr.h"
#include "texts/tx_comp_it.h"
#include "texts/tx_comp_mundo.h"
#include "texts/tx_comp_uk.h"
#include "texts/tx_supercopaespresult.h"

namespace {

constexpr const char* kBarraPartidoUnico = "Graficos\\comps\\resultados copa intercontinental\\barra.bmp";
constexpr const char* kMascaraPartidoUnico = "Graficos\\comps\\resultados copa intercontinental\\barra_alpha.bmp";
constexpr const char* kFondoTrofeos = "Graficos\\comps\\resultados copa intercontinental\\fondo_002.jpg";
constexpr const char* kFondoTres = "Graficos\\comps\\resultados trofeo naranja\\fondo_tnaranja.jpg";
constexpr const char* kFondoSupercopa =
    "Graficos\\comps\\resultados supercopa de españa\\fondo_supercopa españa.jpg";

// ---- the readers ----

// The Charity Shield and the one-match trophies: their one match.
template <class Competicion>
bool LeerUnPartido(CCompeticion& c, CLecturaPartidoUnico& l)
{
    auto* copa = dynamic_cast<Competicion*>(&c);
    if (!copa)
        return false;
    l.partidos[0] = &copa->Partido();
    l.n = 1;
    l.campeon = copa->GetCampeon();
    return true;
}

// The super cups and the Intercontinental cup: their one match record, once made.
bool LeerCopaPartidoUnico(CCompeticion& c, CLecturaPartidoUnico& l)
{
    auto* copa = dynamic_cast<CCopaPartidoUnico*>(&c);
    if (!copa || !copa->GetPartido())
        return false;
    l.partidos[0] = copa->GetPartido();
    l.n = 1;
    l.campeon = copa->GetCampeon();
    return true;
}

bool LeerTrofeoTres(CCompeticion& c, CLecturaPartidoUnico& l)
{
    auto* t = dynamic_cast<CTorneoTres*>(&c);
    if (!t)
        return false;
    for (int i = 0; i < CTorneoTres::kNumPartidos && i < CLecturaPartidoUnico::kMaxPartidos; ++i)
        l.partidos[i] = &t->Partido(i);
    l.n = CTorneoTres::kNumPartidos;
    l.campeon = t->GetCampeon();
    return true;
}

bool LeerSupercopa(CCompeticion& c, CLecturaPartidoUnico& l)
{
    auto* s = dynamic_cast<CSupercopaEspana*>(&c);
    if (!s)
        return false;
    l.partidos[0] = &s->Ida();
    l.partidos[1] = &s->Vuelta();
    l.n = 2;
    l.campeon = s->GetCampeon();
    return true;
}

// ---- what the pages look up ----

const char* EstadioPartidoUnico(const CPartido* p)
{
    CListaEstadios* l = CContextoJuego::m_pListaEstadios;
    if (!p || !p->m_nEstadio || !l)
        return "";
    const char* nombre = l->GetNombre(p->m_nEstadio);
    return nombre ? nombre : "";
}

// A tie's winner is named once the page's matches are played: the one match, every leg.
bool JugadosPartidoUnico(const CLecturaPartidoUnico& l)
{
    for (int i = 0; i < l.n; ++i)
        if (!l.partidos[i] || !l.partidos[i]->m_bJugado)
            return false;
    return l.n > 0;
}

// Whether the two legs ended level on aggregate and the goals scored away settled the tie (the
// second leg carries the first leg's score): the winner's caption says so, the aggregate being
// on no box.
bool DecididaPorGolesFuera(const CPartido& vuelta)
{
    if (!vuelta.m_bJugado || !vuelta.m_bPenaltis || vuelta.m_nIdaLocal == CPartido::kSinIda ||
        vuelta.m_nIdaVisitante == CPartido::kSinIda)
        return false;
    const int idaLocal = vuelta.m_nIdaLocal, idaVisitante = vuelta.m_nIdaVisitante;
    if (idaLocal + vuelta.m_nGolesLocal != idaVisitante + vuelta.m_nGolesVisitante)
        return false;
    // As the match record decides: none at a neutral venue, and in a tie that counts them only after
    // extra time, none before it.
    const bool cuentan = !vuelta.m_bCampoNeutral && (!vuelta.m_bGolesFueraTrasProrroga || vuelta.m_bProrrogaJugada);
    return cuentan && idaLocal != vuelta.m_nGolesVisitante;
}

// The three-club rows: the label of each match, then each side's badge, name and score, as
// (left, top, right, bottom) on the screen; the left edges move 10 pixels right from match 1 to
// match 2 and 14 more to match 3.
constexpr CRectangulo kEtiquetasTres[3] = {{296, 184, 354, 194}, {306, 269, 365, 279}, {320, 355, 379, 365}};
constexpr CRectangulo kEscudosTres[6] = {{299, 196, 319, 219}, {299, 220, 319, 243}, {309, 281, 329, 304},
                                         {309, 305, 329, 328}, {323, 367, 343, 390}, {323, 391, 343, 414}};
constexpr CRectangulo kNombresTres[6] = {{321, 204, 455, 214}, {322, 225, 435, 234}, {331, 289, 465, 299},
                                         {332, 310, 445, 319}, {345, 375, 479, 385}, {346, 396, 459, 405}};
constexpr CRectangulo kGolesTres[6] = {{443, 203, 458, 217}, {443, 223, 458, 237}, {453, 288, 468, 302},
                                       {453, 308, 468, 322}, {467, 374, 482, 388}, {467, 394, 482, 408}};

}  // namespace

const CMiembroPartidoUnico CVentanaPartidoUnico::kMiembros[kNumMiembros] = {
    {IdComp::kSupercopaInglesa, "CHARITY", EFormaPartidoUnico::kCharity, &tx_comp_uk::TEXTO_CHARITY,
     {79, 89, 225, 108}, 12, true, EAperturaPartidoUnico::kSiempre, kFondoTrofeos, &LeerUnPartido<CSupercopaInglesa>},
    {8009, "BARCELON", EFormaPartidoUnico::kTrofeo, nullptr, {2, 2, 289, 17}, 22, false,
     EAperturaPartidoUnico::kJugado, kFondoTrofeos, &LeerUnPartido<CTorneoPartidoUnico>},
    {8002, "SOLVANTE", EFormaPartidoUnico::kTrofeo, nullptr, {9, 2, 249, 17}, 22, false,
     EAperturaPartidoUnico::kJugado, kFondoTrofeos, &LeerUnPartido<CTorneoPartidoUnico>},
    {8010, "VIGO____", EFormaPartidoUnico::kTrofeo, nullptr, {2, 2, 225, 17}, 22, true,
     EAperturaPartidoUnico::kJugado, kFondoTrofeos, &LeerUnPartido<CTorneoPartidoUnico>},
    {8001, "TORVEL", EFormaPartidoUnico::kTrofeo, nullptr, {2, 2, 225, 17}, 22, true, EAperturaPartidoUnico::kJugado,
     kFondoTrofeos, &LeerUnPartido<CTorneoPartidoUnico>},
    {8012, "GIJON___", EFormaPartidoUnico::kTrofeo, nullptr, {2, 2, 225, 17}, 22, false,
     EAperturaPartidoUnico::kJugado, kFondoTrofeos, &LeerUnPartido<CTorneoPartidoUnico>},
    {8011, "VMADRID_", EFormaPartidoUnico::kTrofeo, nullptr, {2, 2, 225, 17}, 22, false,
     EAperturaPartidoUnico::kJugado, kFondoTrofeos, &LeerUnPartido<CTorneoPartidoUnico>},
    {8008, "LINEA___", EFormaPartidoUnico::kTres, nullptr, {79, 89, 325, 108}, 22, true,
     EAperturaPartidoUnico::kEmparejado, kFondoTres, &LeerTrofeoTres},
    {8003, "TNARANJA", EFormaPartidoUnico::kTres, nullptr, {79, 89, 225, 108}, 22, false,
     EAperturaPartidoUnico::kEmparejado, kFondoTres, &LeerTrofeoTres},
    {IdComp::kSupercopaEspana, "SCESP", EFormaPartidoUnico::kIdaVuelta, &tx_supercopaespresult::TX_SCESP,
     {2, 2, 225, 17}, 22, true, EAperturaPartidoUnico::kSiempre, kFondoSupercopa, &LeerSupercopa},
    {IdComp::kSupercopaItalia, "SCITA", EFormaPartidoUnico::kTrofeo, &tx_comp_it::TEXTO_SCITA, {2, 2, 225, 17}, 22,
     true, EAperturaPartidoUnico::kSiempre, kFondoTrofeos, &LeerCopaPartidoUnico, CColor::Ninguno(), CPunto(39, 80)},
    {IdComp::kIntercontinental, "INTER", EFormaPartidoUnico::kTrofeo, &tx_comp_mundo::TEXTO_CINTERCONT,
     {2, 2, 225, 17}, 22, false, EAperturaPartidoUnico::kSiempre, kFondoTrofeos, &LeerCopaPartidoUnico,
     CColor::Ninguno()},
    {IdComp::kSupercopaEuropa, "SCEUR", EFormaPartidoUnico::kTrofeo, &tx_MIXED::TX_SUPERCOPAEUROPA, {2, 2, 225, 17},
     22, false, EAperturaPartidoUnico::kSiempre, kFondoTrofeos, &LeerCopaPartidoUnico},
    {IdComp::kSupercopaFrancia, "TFRAN", EFormaPartidoUnico::kTrofeo, &tx_comp_fr::TEXTO_TFRANCE, {2, 2, 225, 17},
     22, false, EAperturaPartidoUnico::kSiempre, kFondoTrofeos, &LeerCopaPartidoUnico},
};

const CMiembroPartidoUnico* CVentanaPartidoUnico::Miembro(int32_t idCompeticion)
{
    return EntradaPorId(kMiembros, &CMiembroPartidoUnico::idCompeticion, idCompeticion);
}

void CVentanaPartidoUnico::Instalar()
{
    InstalarPaginasDeMiembros<CVentanaPartidoUnico>(kMiembros, &CMiembroPartidoUnico::idCompeticion);
}

void CCasillaGoles::PaintWindow(CGFXDrawContext& dc)
{
    dc.Text(CRectangulo(0, 0, 13, 15), GetText(), GFX_TXT_LLENO);
}

CVentanaPartidoUnico::~CVentanaPartidoUnico()
{
    CerrarGrupo();
    CerrarTodo();
}

void CVentanaPartidoUnico::CerrarTodo()
{
    for (int i = 2 * kFilas - 1; i >= 0; --i) {
        m_aGoles[i].Close();
        m_aEscudos[i].Close();
        m_aNombres[i].Close();
    }
    for (int i = kFilas - 1; i >= 0; --i)
        m_aEtiquetas[i].Close();
    m_aCajas[1].Close();
    m_aCajas[0].Close();
    m_info.Close();
    m_trofeo.Close();
    m_ganador.Close();
    m_titulo.Close();
    m_barra.Close();
}

bool CVentanaPartidoUnico::PuedeAbrir(CGFXDialog*, CCompeticion* competicion)
{
    CLecturaPartidoUnico l;
    if (!competicion || competicion->GetId() != m_miembro.idCompeticion || !m_miembro.leer(*competicion, l) ||
        l.n == 0 || !l.partidos[0])
        return false;
    switch (m_miembro.apertura) {
    case EAperturaPartidoUnico::kJugado: return l.partidos[0]->m_bJugado != 0;
    case EAperturaPartidoUnico::kEmparejado: return l.partidos[0]->m_nLocal != 0 && l.partidos[0]->m_nVisitante != 0;
    case EAperturaPartidoUnico::kSiempre: break;
    }
    return true;
}

void CVentanaPartidoUnico::CargarFondo()
{
    if (auto* pantalla = dynamic_cast<CKlbGFXDialog*>(GetPadre())) {
        pantalla->Fondo().Create(m_miembro.fondo, 0, -1, GFXGetDepth());
        pantalla->Invalidate(false);
    }
}

void CVentanaPartidoUnico::TituloEnBarra(const char* texto, bool marca)
{
    m_imgBarra.Create(kBarraPartidoUnico, 0, -1, GFXGetDepth());
    m_mascaraBarra.CreateAlpha(kMascaraPartidoUnico, 0, -1);
    if (!m_barra.Create(GetPadre(), CRectangulo(CPunto(39, 89), CTamano(532, 19)), "", 0x800, 0))
        return;
    m_barra.SetImage(&m_imgBarra, &m_mascaraBarra, 0, 0, 50, 0);
    const bool enPantalla = m_miembro.forma == EFormaPartidoUnico::kCharity || m_miembro.forma == EFormaPartidoUnico::kTres;
    if (enPantalla) {
        m_barra.MoveToBottom(true);
        return;
    }
    m_titulo.Create(&m_barra, m_miembro.cajaTitulo, texto, 0x800, 0, m_miembro.colorTitulo);
    m_titulo.SetFont("helneb11", false);
    if (marca)
        m_titulo.SetFlags(m_titulo.GetFlags() | 8);
}

void CVentanaPartidoUnico::TituloEnPantalla(const char* texto, CColor color)
{
    if (!m_titulo.Create(GetPadre(), m_miembro.cajaTitulo, texto, 0x800, 0, color))
        return;
    m_titulo.SetFont("helneb11", false);
    m_titulo.MoveToTop(true);
}

void CVentanaPartidoUnico::TrofeoGrande(CCompeticion& propia, bool siExiste)
{
    const char* ruta = RutaTrofeo(&propia, ETamanoTrofeo::kGrande);
    if (!ruta && siExiste)
        return;
    if (!ruta)
        ruta = "";
    m_imgTrofeo.Create(ruta, 0, -1, GFXGetDepth());
    const int w = m_imgTrofeo.Width(), h = m_imgTrofeo.Height();
    if (!m_trofeo.Create(GetPadre(), CRectangulo(CPunto(188 - w / 2, 383 - h / 2), CTamano(w, h)), "", 0x800, 0))
        return;
    if (!m_imgTrofeo.IsEmpty())
        m_trofeo.SetImage(&m_imgTrofeo, 0, 64, 50, 0);
    if (m_miembro.ajustesTrofeo)
        m_trofeo.SetImageBytes(16, 128);
}

void CVentanaPartidoUnico::CajaUnica(const CPartido& partido)
{
    if (!m_info.Crear(GetPadre(), CPunto(279, 156)))
        return;
    m_info.PonerPartido(&partido, EstadioPartidoUnico(&partido), partido.m_bJugado != 0);
    const CColor negro(0, 0, 0), blanco(255, 255, 255);
    m_info.PonerColores(negro, negro, negro, negro, blanco, blanco);
}

void CVentanaPartidoUnico::CajasIdaVuelta(const CLecturaPartidoUnico& l)
{
    const CPunto posiciones[2] = {CPunto(269, 143), CPunto(303, 293)};
    const char* const titulos[2] = {tx_MIXED::TX_IDA, tx_MIXED::TX_VUELTA};
    for (int i = 0; i < 2 && i < l.n; ++i) {
        const CPartido* p = l.partidos[i];
        if (!p || !m_aCajas[i].Crear(GetPadre(), posiciones[i]))
            continue;
        m_aCajas[i].PonerPartido(p, titulos[i], EstadioPartidoUnico(p), p->m_bJugado != 0);
        // Coloured after the filling: a human-managed club's name is black like the others.
        m_aCajas[i].PonerColores(CColor(80, 110, 5), CColor(180, 210, 50), CColor(255, 255, 255),
                                 CColor(255, 255, 255), CColor(0, 0, 0), CColor(0, 0, 0));
    }
}

void CVentanaPartidoUnico::FilasTres(const CLecturaPartidoUnico& l)
{
    CGFXDialog* padre = GetPadre();
    // The captions and names stand on the screen's background: their colours where they read there,
    // else the black or white that does (a dark background takes the dark blue and black badly).
    auto* pantalla = dynamic_cast<CKlbGFXDialog*>(padre);
    auto legible = [&](const CRectangulo& rc, CColor color) {
        if (!pantalla || pantalla->Fondo().IsEmpty())
            return color;
        const int arriba = CKlbGFXDialog::kAltoBarraArriba;
        return GFXColorLegibleEn(pantalla->Fondo(), CRectangulo(rc.left, rc.top - arriba, rc.right, rc.bottom - arriba),
                                 color);
    };
    for (int f = 0; f < kFilas; ++f) {
        char etiqueta[64];
        std::snprintf(etiqueta, sizeof etiqueta, "%s %d", tx_comp_es_t::TEXTO_PARTIDO, f + 1);
        if (m_aEtiquetas[f].Create(padre, kEtiquetasTres[f], etiqueta, 0x800, 0,
                                   legible(kEtiquetasTres[f], CColor(20, 55, 92))))
            m_aEtiquetas[f].SetFont("helcb11", false);
    }
    for (int f = 0; f < kFilas && f < l.n; ++f) {
        const CPartido* p = l.partidos[f];
        if (!p)
            continue;
        const uint16_t lados[2] = {p->m_nLocal, p->m_nVisitante};
        for (int lado = 0; lado < 2; ++lado) {
            const int k = 2 * f + lado;
            CEquipo* e = ClubPorId(lados[lado]);
            // A side whose club is not known yet (or has no record) draws neither badge nor name.
            if (e && m_aEscudos[k].Create(padre, kEscudosTres[k], "", 0x800, 0))
                if (CGFXSurface* escudo = e->GetEscudoRidi(); escudo && !escudo->IsEmpty())
                    m_aEscudos[k].SetImage(escudo, 0, 16, 50, 0);
            if (m_aNombres[k].Create(padre, kNombresTres[k], e ? e->GetNombreCorto() : "", 0x820, 0,
                                     legible(kNombresTres[k], CColor(0, 0, 0))))
                m_aNombres[k].SetFont("helcb11", false);
        }
    }
    for (int f = 0; f < kFilas && f < l.n; ++f) {
        const CPartido* p = l.partidos[f];
        if (!p || !p->m_bJugado)
            continue;
        const unsigned goles[2] = {p->m_nGolesLocal, p->m_nGolesVisitante};
        for (int lado = 0; lado < 2; ++lado) {
            const int k = 2 * f + lado;
            char texto[8];
            std::snprintf(texto, sizeof texto, "%u", goles[lado]);
            // The second match's away score has a black ground and its own face.
            const bool distinta = f == 1 && lado == 1;
            if (!m_aGoles[k].Create(padre, kGolesTres[k], texto, distinta ? 0 : 0x800, 0, CColor(255, 255, 255),
                                    distinta ? CColor(0, 0, 0) : CColor::Ninguno()))
                continue;
            m_aGoles[k].SetFont(distinta ? "Ascenda10" : "helneb11", false);
        }
    }
}

bool CVentanaPartidoUnico::Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    m_pCompeticion = competicion;
    m_nModo = grupo;
    m_nEquipo = equipo;
    if (padre)
        m_pantalla.Guardar(padre, grupo);
    CLecturaPartidoUnico l;
    CCompeticion* propia = CompeticionPorId(m_miembro.idCompeticion);
    if (!padre || !competicion || competicion->GetId() != m_miembro.idCompeticion || !propia ||
        !m_miembro.leer(*competicion, l) || l.n == 0)
        return false;
    const char* nombre = m_miembro.titulo ? *m_miembro.titulo : propia->GetTextoNombre();
    switch (m_miembro.forma) {
    case EFormaPartidoUnico::kTrofeo:
    case EFormaPartidoUnico::kIdaVuelta:
        CargarFondo();
        TituloEnBarra(nombre, m_miembro.forma == EFormaPartidoUnico::kIdaVuelta);
        break;
    case EFormaPartidoUnico::kCharity:
        TituloEnBarra(nombre, false);
        TituloEnPantalla(nombre, CColor(255, 255, 255));
        CargarFondo();
        break;
    case EFormaPartidoUnico::kTres:
        CargarFondo();
        TituloEnBarra(nombre, false);
        TituloEnPantalla(nombre, CColor(200, 220, 240));
        break;
    }
    const char* banner = RutaEmblemaResultados(propia);
    const CPunto rotulo(m_miembro.xRotulo, 424);
    const CColor colorRotulo(200, 220, 240);
    const CPartido& primero = *l.partidos[0];
    const bool penaltis = m_miembro.forma != EFormaPartidoUnico::kTres &&
                          m_miembro.forma != EFormaPartidoUnico::kIdaVuelta && primero.m_bJugado &&
                          primero.m_bPenaltisJugados;
    // The three-club trophies name their winner once the competition has decided it; the others once
    // their matches are played.
    const uint16_t ganador = m_miembro.forma == EFormaPartidoUnico::kTres ? l.campeon
                             : JugadosPartidoUnico(l)                     ? l.campeon
                                                                          : 0;
    if (m_miembro.forma == EFormaPartidoUnico::kCharity)
        m_ganador.Crear(padre, rotulo, ganador, colorRotulo, penaltis);
    if (!GetVentanaImagen().CrearCentrada(padre, m_miembro.centroBanner.x, m_miembro.centroBanner.y,
                                          banner ? banner : ""))
        return false;
    if (m_miembro.forma != EFormaPartidoUnico::kCharity)
        m_ganador.Crear(padre, rotulo, ganador, colorRotulo, penaltis);
    if (m_miembro.forma == EFormaPartidoUnico::kIdaVuelta && ganador && l.n == 2 &&
        DecididaPorGolesFuera(*l.partidos[1])) {
        char titulo[256];
        std::snprintf(titulo, sizeof titulo, "%s%s", tx_comp::TX_GANADOR, tx_comp::TX_PORGOLESFUERA);
        CTextoPanel& t = m_ganador.Titulo();
        t.SetText(titulo);
        // The shadow takes a pixel of the caption's box.
        t.SetFont(GFXFuenteQueCabe({"Helneb11", "helneb10", "helneb9", "helncb10", "helncb9"}, titulo, t.Width() - 1),
                  false);
    }
    TrofeoGrande(*propia, m_miembro.forma == EFormaPartidoUnico::kTres);
    switch (m_miembro.forma) {
    case EFormaPartidoUnico::kTrofeo:
    case EFormaPartidoUnico::kCharity: CajaUnica(primero); break;
    case EFormaPartidoUnico::kTres: FilasTres(l); break;
    case EFormaPartidoUnico::kIdaVuelta: CajasIdaVuelta(l); break;
    }
    return true;
}
