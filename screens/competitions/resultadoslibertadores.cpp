// The South American club cup's results page: its header with the round buttons, the five views built
// from the cup's groups and ties, and its tear-down.
#include "screens/competitions/resultadoslibertadores.h"

#include <cstdio>
#include <memory>
#include <new>

#include "competitions/argentina/copalibertadores.h"
#include "competitions/clasificacion.h"
#include "competitions/entorno.h"
#include "competitions/paginacompeticion.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"

namespace {
// The header's parts have to stay inside these 520 x 40 pixels: the last button built in Crear, i
// = 3, runs from x 481 to 517.
constexpr int kAnchoCabeceraLib = 520, kAltoCabeceraLib = 40;
// Header buttons: the view before, the view after, groups 1 to 4, groups 5 to 8.
constexpr int kBotonAnteriorLib = 0, kBotonSiguienteLib = 1, kBotonGrupos1Lib = 2, kBotonGrupos2Lib = 3;
// Indexed by button number, so the order has to match the constants above and the cases of
// AlPulsarRonda.
const char* const kTextosBotonLib[CCabeceraLibertadores::kBotones] = {"<", ">", "1-4", "5-8"};

// One entry covers the ids 7100 to 7103, so the four buttons share a handler that works out the
// button from its id. The zero entry ends the table.
const GFXW_MSGMAP_ENTRY kCabeceraLibertadoresEntradas[] = {
    {GFX_EV_CLICK, CCabeceraLibertadores::kIdBoton, CCabeceraLibertadores::kIdBoton + CCabeceraLibertadores::kBotones - 1,
     GFXW_HANDLER(CCabeceraLibertadores::AlPulsarRonda)},
    {0, 0, 0, nullptr},
};

// A view creates its own windows and leaves those of the other views uncreated, so the tear-down
// code can run over all the parts and let this check skip the missing ones.
void CerrarSiCreadaLib(CRORIridow& v)
{
    if (v.IsCreated())
        v.Close();
}

// The page's maker for the screens' table.
CPaginaCompeticion* CrearPaginaLibertadores(CCompeticion&, int)
{
    // With nothrow a failed allocation gives null, which is then reported through the engine's own
    // exception. The page is handed over unopened; the two arguments go unused because Abrir
    // receives the competition later.
    auto* p = new (std::nothrow) CVentanaResultadosLibertadores();
    if (!p)
        CGFXException::SinMemoria();
    return p;
}
}  // namespace

// ---- Header ----

const GFXW_MSGMAP CCabeceraLibertadores::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kCabeceraLibertadoresEntradas};

// The page's destructor closes the header before this one runs, so the check in CerrarSiCreadaLib
// matters here. The children go before the dialog that is their parent.
CCabeceraLibertadores::~CCabeceraLibertadores()
{
    // The buttons, texts, control and picture window, in reverse order of construction.
    for (int i = kBotones - 1; i >= 0; --i)
        CerrarSiCreadaLib(m_aBotones[i]);
    CerrarSiCreadaLib(m_aTextos[1]);
    CerrarSiCreadaLib(m_aTextos[0]);
    CerrarSiCreadaLib(m_control);
    CerrarSiCreadaLib(m_grafico);
    CerrarSiCreadaLib(*this);
}

// True means that the dialog itself exists; the results of creating the texts and buttons are not
// looked at. m_pPagina is left for the page to set.
bool CCabeceraLibertadores::Crear(CRORIridow* padre, const CPunto& pos)
{
    if (!padre || !padre->IsCreated())
        return false;
    if (!Create(padre, CRectangulo(pos.x, pos.y, pos.x + kAnchoCabeceraLib, pos.y + kAltoCabeceraLib), "", 0, 0))
        return false;
    m_aTextos[0].Create(this, CRectangulo(8, 2, 360, 20), "", 0, 0);
    m_aTextos[1].Create(this, CRectangulo(8, 20, 360, 38), "", 0, 0);
    // The buttons are 36 pixels wide with a gap of 3: i = 1 gives x 403 to 439. The id is kIdBoton
    // + i, which AlPulsarRonda turns back into i.
    for (int i = 0; i < kBotones; ++i)
        m_aBotones[i].Create(this, CRectangulo(364 + 39 * i, 6, 400 + 39 * i, 34), kTextosBotonLib[i], 0,
                             kIdBoton + static_cast<uint32_t>(i));
    return true;
}

// Clicks are ignored while the page link is null, which is the case before Abrir sets it and after
// the page's destructor clears it.
void CCabeceraLibertadores::AlPulsarRonda(CRORIridow* boton)
{
    if (!boton || !m_pPagina)
        return;
    // Id 7102 gives 2, the button of groups 1 to 4; an id outside the four ends in the default
    // case.
    const int i = static_cast<int>(boton->GetId() - kIdBoton);
    CVentanaResultadosLibertadores& p = *m_pPagina;
    switch (i) {
    // No range check is needed here: from the groups, view 0, this asks for -1, which MostrarVista
    // refuses before it closes anything.
    case kBotonAnteriorLib: p.MostrarVista(p.GetVista() - 1); break;
    case kBotonSiguienteLib: p.MostrarVista(p.GetVista() + 1); break;
    case kBotonGrupos1Lib:
    case kBotonGrupos2Lib:
        // The mode must be set before the view is shown, because CrearGrupos reads it to choose
        // its groups. MostrarVista rebuilds a view that is already up, so switching between the
        // two halves works from the group view too.
        p.PonerModo(i == kBotonGrupos1Lib ? 1 : 2);
        p.MostrarVista(CVentanaResultadosLibertadores::kVistaGrupos);
        break;
    default: break;
    }
}

// ---- Page ----

CVentanaResultadosLibertadores::~CVentanaResultadosLibertadores()
{
    // The screen's group first, then the parts in reverse order of construction.
    CerrarGrupo();
    // The views' windows hang from the screen's dialog, not from the page, so the page has to
    // close them itself.
    CerrarVista();
    // Unlinked before the header is closed, so that a click arriving meanwhile cannot reach a page
    // that is being destroyed.
    m_cabecera.m_pPagina = nullptr;
    CerrarSiCreadaLib(m_cabecera);
    CerrarSiCreadaLib(m_ordenes);
}

void CVentanaResultadosLibertadores::Instalar()
{
    FabricaPaginas::SetCreadorResultados(CCopaLibertadores::kId, &CrearPaginaLibertadores);
}

// Phases from the groups to the final have the same numbers as their views and pass straight
// through. MostrarVista also uses the result as the furthest view it may show.
int CVentanaResultadosLibertadores::VistaDeFase(int fase)
{
    if (fase == CCopaLibertadores::kFaseTerminada)
        return kVistaFinal;
    return fase >= kVistaGrupos && fase <= kVistaFinal ? fase : kSinVista;
}

bool CVentanaResultadosLibertadores::PuedeAbrir(CGFXDialog*, CCompeticion* competicion)
{
    // The cast gives null for a null pointer as well as for another competition, so both answer
    // false. No member is used, so this can be asked before Abrir.
    auto* copa = dynamic_cast<CCopaLibertadores*>(competicion);
    return copa && copa->GetFase() != CCopaLibertadores::kFaseEspera;
}

CCompeticion* CVentanaResultadosLibertadores::GetCompeticion()
{
    return m_pCompeticion;
}

bool CVentanaResultadosLibertadores::Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    m_pCompeticion = competicion;
    m_pCopa = dynamic_cast<CCopaLibertadores*>(competicion);
    m_nEquipo = equipo;
    // Saved before the view is built, since MostrarVista and the Crear methods take the parent
    // from m_pantalla.
    if (padre)
        m_pantalla.Guardar(padre, grupo);
    if (!padre || !m_pCopa || !m_cabecera.Crear(padre, CPunto(kXCabecera, kYCabecera)))
        return false;
    m_cabecera.m_pPagina = this;
    m_cabecera.Titulo().SetText(m_pCopa->GetTextoNombre());
    const int vista = VistaDeFase(m_pCopa->GetFase());
    // A cup whose phase has no view still opens, with the header alone.
    if (vista == kSinVista)
        return true;
    return MostrarVista(vista);
}

void CVentanaResultadosLibertadores::PonerModo(int modo)
{
    // Anything but 2 counts as mode 1, which keeps the group index in CrearGrupos between 0 and 7.
    // Nothing is redrawn until the next MostrarVista.
    m_nModo = modo == 2 ? 2 : 1;
}

// Closes the windows of whichever view is up without asking which one it is, later parts first.
void CVentanaResultadosLibertadores::CerrarVista()
{
    for (int i = 1; i >= 0; --i)
        for (int k = 3; k >= 0; --k)
            CerrarSiCreadaLib(m_aFilasTexto[i][k]);
    CerrarSiCreadaLib(m_texto);
    for (int i = 1; i >= 0; --i)
        CerrarSiCreadaLib(m_aInfoFinal[i]);
    CerrarSiCreadaLib(m_infoFinal);
    CerrarSiCreadaLib(m_trofeo);
    CerrarSiCreadaLib(m_titulo);
    for (int i = 3; i >= 0; --i)
        CerrarSiCreadaLib(m_aInfoSemis[i]);
    for (int i = 3; i >= 0; --i)
        CerrarSiCreadaLib(m_aPaneles[i]);
    for (int i = 7; i >= 0; --i)
        CerrarSiCreadaLib(m_aBotones[i]);
    for (int i = 7; i >= 0; --i)
        CerrarSiCreadaLib(m_aFilas[i]);
    for (int i = 3; i >= 0; --i)
        CerrarSiCreadaLib(m_aTablas[i]);
    CerrarSiCreadaLib(m_ronda);
    CerrarSiCreadaLib(m_marcador);
    m_nVista = kSinVista;
}

// The refusals come before CerrarVista, so a refused view leaves the current one standing. With
// the cup in the quarter-finals (2), asking for the semi-finals (3) returns false.
bool CVentanaResultadosLibertadores::MostrarVista(int vista)
{
    if (!m_pCopa || !m_pantalla.Padre() || vista < kVistaGrupos || vista > kVistaFinal)
        return false;
    // Only the rounds the cup has reached.
    const int alcanzada = VistaDeFase(m_pCopa->GetFase());
    if (alcanzada == kSinVista || vista > alcanzada)
        return false;
    CerrarVista();
    bool creada = false;
    switch (vista) {
    case kVistaGrupos: creada = CrearGrupos(); break;
    case kVistaOctavos: creada = CrearOctavos(); break;
    case kVistaCuartos: creada = CrearCuartos(); break;
    case kVistaSemifinales: creada = CrearSemifinales(); break;
    default: creada = CrearFinal(); break;
    }
    // CerrarVista has left kSinVista here, so a view that fails to build is not recorded as shown;
    // the windows it did create stay until the next CerrarVista.
    if (creada)
        m_nVista = vista;
    // Holds the addresses of the text pointers, so the text is looked up when a view is shown. The
    // order is that of the view numbers 0 to 4, already checked above.
    static const char* const* const kSubtitulos[] = {&tx_comp::TX_LIGUILLA1, &tx_comp::TX_1_8, &tx_comp::TX_1_4,
                                                      &tx_comp::TX_SEMI_MIN, &tx_comp::TX_FINAL};
    m_cabecera.Subtitulo().SetText(*kSubtitulos[vista]);
    return creada;
}

bool CVentanaResultadosLibertadores::CrearGrupos()
{
    CGFXDialog* padre = m_pantalla.Padre();
    CLista<CPartido>& partidos = m_pCopa->PartidosRonda(CCopaLibertadores::kLiguilla);
    for (int i = 0; i < 4; ++i) {
        // Mode 2 with i = 3 gives g = 7, the eighth group, placed at (303, 290).
        const int g = (m_nModo - 1) * 4 + i;
        const CListaEntradas* grupo = m_pCopa->Liguilla().GetGrupo(g);
        CTablaGrupos& t = m_aTablas[i];
        const int x = 41 + 262 * (i % 2), y = 140 + 150 * (i / 2);
        if (!t.Crear(padre, x, y, g, 4))
            return false;
        // A group owns 12 consecutive match records, four clubs meeting twice: group 7 uses 84 to
        // 95 and needs 96 in the list. With too few clubs or records the table gets four blank
        // rows, and the loop goes on to the next group.
        if (!grupo || grupo->GetNum() < 4 || 12 * g + 12 > partidos.GetNum()) {
            for (int k = 0; k < 4; ++k)
                t.PonerFila(k, CDatosFilaGrupo{});
            continue;
        }
        // The group's table as it stands: clubs in order with their figures.
        uint16_t equipos[4] = {}, valores[4] = {}, orden[4] = {};
        for (int k = 0; k < 4; ++k)
            equipos[k] = (*grupo)[k].m_nEquipo;
        CPartido* registros[12];
        for (int m = 0; m < 12; ++m)
            registros[m] = &partidos[12 * g + m];
        auto tabla = std::unique_ptr<CClasificacion>(new (std::nothrow) CClasificacion(4, 12));
        if (!tabla)
            CGFXException::SinMemoria();
        // Ordenar fills orden, and row k is then asked for through orden[k], so the rows follow
        // the standings rather than the order of the clubs in the group.
        tabla->SetDatos(equipos, valores, registros);
        tabla->Ordenar(orden);
        for (int k = 0; k < 4; ++k)
            t.PonerFila(k, DatosFilaGrupo(*tabla, orden[k]));
    }
    return true;
}

bool CVentanaResultadosLibertadores::CrearOctavos()
{
    CGFXDialog* padre = m_pantalla.Padre();
    if (!m_ronda.Crear(padre, CRectangulo(6, 134, 494, 156), 0))
        return false;
    if (!m_marcador.Crear(padre, CPunto(6, 157), m_nEquipo, false, false))
        return false;
    CLista<CPartido>& partidos = m_pCopa->PartidosRonda(CCopaLibertadores::kOctavos);
    CPartido* idas[8] = {};
    CPartido* vueltas[8] = {};
    // The eight first legs come first in the list, then the second legs in the same order: tie 3
    // is records 3 and 11. The loop stops at the first tie without a second leg, and the remaining
    // pointers stay null.
    for (int i = 0; i < 8 && i + 8 < partidos.GetNum(); ++i) {
        idas[i] = &partidos[i];
        vueltas[i] = &partidos[i + 8];
    }
    m_marcador.PonerPartidos(idas, vueltas);
    return true;
}

bool CVentanaResultadosLibertadores::CrearCuartos()
{
    CGFXDialog* padre = m_pantalla.Padre();
    CLista<CPartido>& partidos = m_pCopa->PartidosRonda(CCopaLibertadores::kCuartos);
    // Same layout with four ties: tie 1 is records 1 and 5, its panel at y 220. A tie without both
    // records gets no panel.
    for (int i = 0; i < 4 && i + 4 < partidos.GetNum(); ++i) {
        const CPartido& ida = partidos[i];
        const CPartido& vuelta = partidos[i + 4];
        if (!m_aPaneles[i].Crear(padre, CPunto(41, 140 + 80 * i), &ida, &vuelta, ida.m_bJugado != 0,
                                 vuelta.m_bJugado != 0, false, false))
            return false;
    }
    return true;
}

bool CVentanaResultadosLibertadores::CrearSemifinales()
{
    CGFXDialog* padre = m_pantalla.Padre();
    CLista<CPartido>& partidos = m_pCopa->PartidosRonda(CCopaLibertadores::kSemifinales);
    // Per tie its first leg on the left and its second leg on the right.
    for (int i = 0; i < 4 && i < partidos.GetNum(); ++i) {
        // Record 2 is the second leg of tie 0, at (271, 140); record 1 is the first leg of tie 1,
        // at (41, 310). Unlike the quarter-finals, a first leg is shown even when its second leg
        // has no record yet.
        const int tie = i % 2, pierna = i / 2;
        if (!m_aInfoSemis[i].Crear(padre, CPunto(41 + 230 * pierna, 140 + 170 * tie)))
            return false;
        m_aInfoSemis[i].PonerPartido(&partidos[i], nullptr, partidos[i].m_bJugado != 0);
    }
    return true;
}

bool CVentanaResultadosLibertadores::CrearFinal()
{
    CGFXDialog* padre = m_pantalla.Padre();
    CLista<CPartido>& partidos = m_pCopa->PartidosRonda(CCopaLibertadores::kFinal);
    for (int i = 0; i < 2 && i < partidos.GetNum(); ++i) {
        if (!m_aInfoFinal[i].Crear(padre, CPunto(41 + 230 * i, 250)))
            return false;
        m_aInfoFinal[i].PonerPartido(&partidos[i], nullptr, partidos[i].m_bJugado != 0);
    }
    m_trofeo.CrearCentrada(padre, 400, 180, m_pCopa->GetImagenTrofeoMedia(0));
    // The winner's panel once the final is played.
    if (m_pCopa->GetFase() == CCopaLibertadores::kFaseTerminada && m_pCopa->GetCampeon())
        m_titulo.Crear(padre, CPunto(41, 140), m_pCopa->GetCampeon(), CColor(255, 255, 255),
                       partidos.GetNum() > 1 && partidos[1].m_bPenaltisJugados != 0);
    return true;
}
