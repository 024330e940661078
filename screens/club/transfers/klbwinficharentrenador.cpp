// The job search of a human manager as a coach: clubs open to a coach, his applications and the
// clubs' answers, negotiation, deletion, the world-map search and resignation.
#include "screens/club/transfers/klbwinficharentrenador.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "app/graficosglobales.h"
#include "app/selectorpaises.h"
#include "core/textodinero.h"
#include "app/ventanamensaje.h"
#include "app/ventanaprincipal.h"
#include "competitions/competicion.h"
#include "competitions/ligas.h"
#include "core/listacompeticiones.h"
#include "core/ajustespaises.h"
#include "core/contexto.h"
#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/listaentrenadores.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/ofertatrabajo.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/sin_contexto.h"
#include "screens/club/transfers/dlgcontratoentrenador.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "texts/tx_KLBWinficharentranador.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_contrato.h"

namespace {

const GFXW_MSGMAP_ENTRY kMapaFicharEntrenador[] = {
    GFXW_CLICKS(200, 209, KLBWinFicharEntrenador::OnSolicitar),
    GFXW_CLICKS(4443, 4450, KLBWinFicharEntrenador::OnFilaOferta),
    {GFX_EV_RATON_DENTRO, 4443, 4450, GFXW_HANDLER(KLBWinFicharEntrenador::OnEntrarOferta)},
    {GFX_EV_RATON_FUERA, 4443, 4450, GFXW_HANDLER(KLBWinFicharEntrenador::OnSalirOferta)},
    GFXW_CLICK(4402, KLBWinFicharEntrenador::OnNegociar),
    GFXW_CLICK(4403, KLBWinFicharEntrenador::OnBorrar),
    GFXW_CLICK(4404, KLBWinFicharEntrenador::OnBuscar),
    GFXW_CLICK(4405, KLBWinFicharEntrenador::OnDimitir),
    GFXW_SCROLL(1550, KLBWinFicharEntrenador::OnScroll),
    {0, 0, 0, nullptr},
};

// The width of a value of the contract's column, between its titles and the club's badge.
constexpr int kAnchoValorContrato = 80;
// The narrowest face a value of that column is written in.
constexpr const char* kFuenteValorEstrecha = "helncb10";

// Whether a club plays in a league of this game: one of the league countries' whose competitions
// are played, found in the competition list. A club of any other country (or of a league left out
// of the game) would see its seasons go by without a match: the map leaves it out.
bool JuegaLigaDelJuego(const CEquipo& club)
{
    if (!CAjustesPaises::PaisPorDefecto(static_cast<int>(club.m_nPais)))
        return false;
    if (const CAjustesPaises* ajustes = CContextoJuego::m_pAjustesPaises)
        if (!ajustes->PaisActivo(static_cast<int>(club.m_nPais)))
            return false;
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    CCompeticion* liga = lista ? lista->Buscar(static_cast<int32_t>(club.m_nCompeticion)) : nullptr;
    return liga && liga->GetDescriptor().m_bLiga;
}

// On or after `fecha` moved by the interval (years, days, months as CNXDate's fields).
bool VencidaMercado(const CNXDate& fecha, int dias, int meses)
{
    const CNXDate* hoy = CContextoJuego::m_pFechaActual;
    if (!hoy)
        return false;
    CNXDate limite = fecha;
    limite.SumarIntervalo(CNXDate(dias, meses, 0));
    return !(*hoy < limite);
}

// A caption written upwards in a narrow box (read from the bottom).
void TextoVerticalMercado(CGFXDrawContext& dc, const CRectangulo& caja, const char* texto, const char* fuente,
                          CColor color)
{
    const int largo = caja.Height(), ancho = caja.Width();
    if (largo <= 0 || ancho <= 0 || !texto || !*texto)
        return;
    CGFXSurface horizontal, mascara;
    if (!horizontal.Create(largo, ancho, 32) || !mascara.Create(ancho, largo, 8))
        return;
    horizontal.FillRect(horizontal.Rect(), CColor(0, 0, 0));
    // A caption longer than the column in a language takes a narrower face.
    fuente = GFXFuenteQueCabe({fuente, "helncb11", "helncb10", "helncr10", "helncr9"}, texto, largo);
    horizontal.Text(fuente, horizontal.Rect(), texto, CColor(255, 255, 255), GFX_TXT_LLENO);
    for (int hy = 0; hy < ancho; ++hy)
        for (int hx = 0; hx < largo; ++hx)
            mascara.SetPixel(hy, largo - 1 - hx, CColor(horizontal.GetPixel(hx, hy)));
    dc.DrawMask(mascara, caja.left, caja.top, color);
}

// The colour of the season level's value by its band. The lowest band's red is a light one: the
// value stands in the 8-pixel face on the screen's dark blue, where a pure red reads poorly.
CColor ColorNivelMercado(float nivel)
{
    if (nivel < 25.0f)
        return CColor(255, 96, 96);
    if (nivel < 50.0f)
        return CColor(16776960u);
    if (nivel < 75.0f)
        return CColor(65280u);
    return CColor(16777215u);
}

const char* TextoEstadoSolicitud(uint32_t estado)
{
    using namespace tx_KLBWinficharentranador;
    switch (estado) {
    case COfertaTrabajo::kDeliberando: return TX_OF_SIN_REALIZAR;
    case COfertaTrabajo::kInteresado: return TX_OF_INTERESADO;
    case COfertaTrabajo::kMantieneInteres: return TX_OF_INTERESADO1;
    case COfertaTrabajo::kRechazada: return TX_OF_NOINTERESADO1;
    case COfertaTrabajo::kRechazadaClausula: return TX_OF_NOINTERESADO2;
    case COfertaTrabajo::kNegociandoOtro: return TX_OF_OTRACONTRATACION;
    case COfertaTrabajo::kOtroEntrenador: return TX_OF_OTROCONTRATO;
    default: return "";
    }
}

// A club that answered an application with interest offers a contract; one deliberating or that
// said no does not.
bool SolicitudConInteres(const COfertaTrabajo& oferta)
{
    return oferta.m_nEstado == COfertaTrabajo::kInteresado || oferta.m_nEstado == COfertaTrabajo::kMantieneInteres;
}

// A club whose level stands more than 5 above the manager's rating gives him no chance whatever
// its score: its answer's draw is made on 0.
int32_t PuntuacionConNivel(int32_t v, const CEquipo& club, const CManager& manager)
{
    const float valoracion = manager.m_pEntrenador ? manager.m_pEntrenador->m_fValoracion : 0.0f;
    if (v > 0 && static_cast<float>(club.CalcularNivel() - 5) > valoracion)
        return 0;
    return v;
}

int NegociarContratoMercado(KLBWinFicharEntrenador* pantalla, CEquipo* club, CEntrenador* entrenador)
{
    auto* dlg = NuevoObjeto<CDlgContratoEntrenador>();
    if (!dlg->Crear(pantalla, club, entrenador, 0)) {
        delete dlg;
        return 0;
    }
    return CKlbGFXPopup::EjecutarPopup(dlg, pantalla);
}

bool PreguntarDimisionMercado(KLBWinFicharEntrenador* pantalla)
{
    const std::string pregunta = pantalla->PreguntaDimision();
    return MensajePersonaje(TEXTO_NOMBREPRODUCTO, pregunta.c_str(),
                            GFXBitTipoMensaje(GFX_MB_SI) | GFXBitTipoMensaje(GFX_MB_NO), 0, 0) == GFX_MB_SI;
}

}  // namespace

const GFXW_MSGMAP KLBWinFicharEntrenador::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaFicharEntrenador};

int (*KLBWinFicharEntrenador::s_pNegociar)(KLBWinFicharEntrenador*, CEquipo*, CEntrenador*) = nullptr;
uint32_t (*KLBWinFicharEntrenador::s_pElegirClub)(KLBWinFicharEntrenador*, const CLista<uint32_t>&) = nullptr;
bool (*KLBWinFicharEntrenador::s_pConfirmarDimision)(KLBWinFicharEntrenador*) = nullptr;
void (*KLBWinFicharEntrenador::s_pAvisar)(KLBWinFicharEntrenador*, const char*) = nullptr;

int PantallaMercadoEntrenadoresLibre(uint32_t)
{
    auto* p = NuevoObjeto<KLBWinFicharEntrenador>();
    int resultado = 0;
    try {
        // Shown as the screen factory shows the club mode's: its music, the keyboard, the walks' record.
        if (p->Init(CGFXKlbMainWnd::Principal(), nullptr, KLBWinFicharEntrenador::kIdPantallaLibre)) {
            p->Show();
            resultado = p->RunModal();
        }
    } catch (...) {
        delete p;
        throw;
    }
    delete p;
    return resultado;
}

// ---- a row ------------------------------------------------------------------------------------

int CFilaMercadoEntrenador::DivisionClub(const CEquipo& club)
{
    const int32_t id = static_cast<int32_t>(club.m_nCompeticion);
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (CCompeticion* liga = lista ? lista->Buscar(id) : nullptr)
        return liga->GetDescriptor().m_bLiga ? liga->GetDescriptor().m_nNivel : 0;
    // A league the game does not play (another country's) still has its division.
    const CInfoLiga* info = InfoLiga(id);
    return info ? info->m_descriptor.m_nNivel : 0;
}

int CFilaMercadoEntrenador::PuestoClub(const CEquipo& club)
{
    // The league counts its places from 0, the leader's; a club of a league the game does not play
    // has no table to be placed in.
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (!club.m_bLiga || !lista || !lista->Buscar(static_cast<int32_t>(club.m_nCompeticion)))
        return 0;
    const int posicion = club.GetPosicionLiga();
    return posicion >= 0 ? posicion + 1 : 0;
}

void CFilaMercadoEntrenador::Clicked()
{
    if (m_pClub || m_pOferta)
        SetCheck(GetCheck() ? 0 : 1);
    CGFXButtonControl::Clicked();
}

void CFilaMercadoEntrenador::Poner(CEquipo* equipo, COfertaTrabajo* oferta)
{
    if (equipo != m_pClub)
        m_nInteres = -1;
    m_pClub = equipo;
    m_pOferta = oferta;
    Enable(equipo != nullptr);
    SetCheck(0, false);
    Invalidate();
}

void CFilaMercadoEntrenador::PaintWindow(CGFXDrawContext& dc)
{
    CGFXButtonControl::PaintWindow(dc);
    const CEquipo* club = m_pClub;
    if (!club)
        return;
    if (CListaPaises* paises = CContextoJuego::m_pListaPaises)
        if (CGFXSurface* bandera = paises->GetBanderaMini(club->m_nPais))
            dc.DrawBitmap(*bandera, 2, 3);
    dc.SetFont("helneb10");
    // White on the row's dark ground; a ticked row's ground is light gold and takes dark ink.
    dc.SetColorFG(GetCheck() ? CColor(24, 36, 72) : CColor(255, 255, 255));
    char texto[32];
    // The division of the club's league (its descriptor's level, 1 the top); "-" outside a league.
    const int division = DivisionClub(*club);
    if (division > 0)
        std::snprintf(texto, sizeof texto, "%d", division);
    else
        std::snprintf(texto, sizeof texto, "-");
    dc.Text(CRectangulo(8, 2, 60, 16), texto, GFX_TXT_LLENO);
    const int puesto = PuestoClub(*club);
    if (puesto > 0) {
        std::snprintf(texto, sizeof texto, "%d", puesto);
        dc.Text(CRectangulo(90, 2, 140, 16), texto, GFX_TXT_LLENO);
    }
    if (m_pOferta) {
        const uint32_t e = m_pOferta->m_nEstado;
        if (e == COfertaTrabajo::kInteresado && m_pSube)
            dc.DrawBitmap(*m_pSube, 146, 3);
        else if ((e == COfertaTrabajo::kRechazada || e == COfertaTrabajo::kRechazadaClausula ||
                  e == COfertaTrabajo::kOtroEntrenador) &&
                 m_pBaja)
            dc.DrawBitmap(*m_pBaja, 146, 3);
    } else if (m_nInteres > 0) {
        // The club's interest as light stars: a full star for every 20, a half one for a last 10.
        const CGFXSurface& llena = g_EstrellaMiniClara[0];
        DibujarBarraSegmentos(dc, CRectangulo(144, 3, 144 + llena.Width(), 3 + llena.Height()), CPunto(14, 0), &llena,
                              &g_EstrellaMiniClaraAlpha[0], &g_EstrellaMiniClara[1], &g_EstrellaMiniClaraAlpha[1],
                              CRectangulo(), m_nInteres);
    }
    // A long club name takes a narrower face, and is shortened with dots where even that is too wide.
    const CRectangulo rcNombre(200, 2, 376 - 4, 16);
    const char* fuente = GFXFuenteQueCabe({"helneb10", "helncb10", "helncr10"}, club->GetNombre(), rcNombre.Width());
    dc.SetFont(fuente);
    const CGFXFontInfo* info = GFXGetFontInfo(fuente);
    const std::string nombre = info ? TextoQueCabe(club->GetNombre(), *info, rcNombre.Width() - 1) : club->GetNombre();
    dc.Text(rcNombre, nombre.c_str(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

// ---- the screen -------------------------------------------------------------------------------

KLBWinFicharEntrenador::~KLBWinFicharEntrenador()
{
    CerrarControles(m_aClubes, m_aOfertas, m_Negociar, m_Borrar, m_Buscar, m_Dimitir, m_Scroll, m_Indicador, m_Estado,
                    m_NombreManager, m_CabeceraClub);
    Close();
}

CManager* KLBWinFicharEntrenador::GetManager() const
{
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    const COpciones* op = CContextoJuego::m_pOpciones;
    if (!managers || !op || op->m_nManagerActual >= static_cast<uint32_t>(managers->GetNum()))
        return nullptr;
    return &(*managers)[static_cast<int>(op->m_nManagerActual)];
}

CEntrenador* KLBWinFicharEntrenador::GetEntrenador() const
{
    const CManager* m = GetManager();
    return m ? m->m_pEntrenador : nullptr;
}

CBotonImagen& KLBWinFicharEntrenador::Boton(uint32_t id)
{
    switch (id) {
    case kIdNegociar: return m_Negociar;
    case kIdBorrar: return m_Borrar;
    case kIdBuscar: return m_Buscar;
    default: return m_Dimitir;
    }
}

void KLBWinFicharEntrenador::CrearBoton(CBotonImagen& boton, uint32_t id, const char* texto, int x, int y)
{
    boton.Crear(this, EnImagen(CRectangulo(x, y, x + 95, y + 24), m_Bot.m_Off), texto, 0x800, id, CColor(255, 255, 255));
    // The picture is narrower than the box was: a longer language's caption ("VERHANDELN") takes a
    // narrower face.
    boton.SetFont(GFXFuenteQueCabe({"helncb12", "helncb10", "helncr10"}, texto, boton.Width() - 4), false);
    m_Bot.PonerOVaciar(boton);
}

int KLBWinFicharEntrenador::Init(CRORIridow* padre, CEquipo* equipo, int modo)
{
    const int creado = CrearDialogo(padre, modo == kIdPantalla ? kIdPantalla : kIdPantallaLibre, equipo);
    if (!creado)
        return 0;
    m_nClub = modo == kIdPantalla && equipo ? equipo->m_nId : 0;
    m_pszAyuda = "ayuda\\buscar equipo.htm";
    Titulo().PonerTexto(tx_MIXED::TX_BUSCAREQUIPO);
    const int prof = GFXGetDepth();
    m_LineaUp.Create("graficos\\entrenadores\\linea_up_on.bmp", 0, -1, prof);
    m_LineaCentro.Create("graficos\\entrenadores\\linea_center_on.bmp", 0, -1, prof);
    m_LineaDown.Create("graficos\\entrenadores\\linea_down_on.bmp", 0, -1, prof);
    m_Bot.Cargar("Graficos\\alineacion\\bot");
    CargarConMascara(m_Sube, m_SubeAlfa, "Graficos\\comps\\clasificacion primera division\\ico_sube");
    CargarConMascara(m_Baja, m_BajaAlfa, "Graficos\\comps\\clasificacion primera division\\ico_baja");
    m_Nivel.Create("graficos\\entrenadores\\linea_nivel.bmp", 0, -1, prof);

    if (!ModoClub()) {
        const CManager* m = GetManager();
        m_NombreManager.Create(this, CRectangulo(0, 0, 160, 32), m ? m->m_szNombre : "", 0x800, 0,
                               CColor(255, 255, 255));
        m_NombreManager.SetFont("helncb12", false);
    }
    m_CabeceraClub.CrearTituloAntes(this, m_nClub);
    // Two lines: an answer and why the club said no.
    m_Estado.Create(this, CRectangulo(80, 334, 450, 364), "", 0x800, 0, CColor(255, 255, 255));
    m_Estado.SetFont("helncb12", false);
    // The season-level gauge over the level bar; it magnifies the level of the club's coach.
    m_Indicador.Crear(this, 28, 151);
    if (ModoClub() && CContextoJuego::m_pListaEquipos)
        m_Indicador.Poner(CContextoJuego::m_pListaEquipos->GetEquipo(m_nClub));
    // A list's rows from y, one every 18 pixels, each with its line picture (the first's, the middle
    // ones', the last's) and, for the offers, the arrows.
    auto filas = [&](CFilaMercadoEntrenador* lista, int n, int y, uint32_t id, bool flechas) {
        for (int i = 0; i < n; ++i) {
            CFilaMercadoEntrenador& f = lista[i];
            f.Create(this, CRectangulo(74, y + 18 * i, 74 + 376, y + 18 * i + 18), "", 0x800,
                     id + static_cast<uint32_t>(i));
            if (CGFXSurface* s = i == 0 ? SiHay(m_LineaUp) : i == n - 1 ? SiHay(m_LineaDown) : SiHay(m_LineaCentro))
                f.SetImage(s, 2);
            if (flechas)
                f.PonerFlechas(SiHay(m_Sube), SiHay(m_SubeAlfa), SiHay(m_Baja), SiHay(m_BajaAlfa));
        }
    };
    filas(m_aOfertas, kFilasOfertas, 184, kIdOferta, true);
    filas(m_aClubes, kFilasClubes, 383, kIdClub, false);
    CrearBoton(m_Negociar, kIdNegociar, tx_MIXED::TX_NEGOCIAR, 490, 252);
    CrearBoton(m_Borrar, kIdBorrar, tx_MIXED::TX_BORRAR, 490, 278);
    CrearBoton(m_Buscar, kIdBuscar, tx_MIXED::TX_BUSCAR, 490, 304);
    if (ModoClub())
        CrearBoton(m_Dimitir, kIdDimitir, tx_KLBWinficharentranador::TX_DIMITIR, 490, 156);
    m_Scroll.Crear(this, CRectangulo(452, 383, 466, 563), kIdScroll);
    m_nPrimerClub = 0;
    RefrescarListas();
    EvaluarOfertas();
    RefrescarListas();
    return creado;
}

void KLBWinFicharEntrenador::ClubesVacantes(CLista<uint32_t>& ids) const
{
    ids.RemoveAll();
    CListaEntrenadores* entrenadores = CContextoJuego::m_pListaEntrenadores;
    if (!entrenadores)
        return;
    CLista<uint32_t> abiertos;
    entrenadores->EquiposEnPeligro(abiertos);
    const CManager* m = GetManager();
    for (uint32_t id : abiertos) {
        bool solicitado = false;
        for (int i = 0; m && i < m->GetNumOfertas() && !solicitado; ++i) {
            const COfertaTrabajo* o = m->GetOferta(i);
            solicitado = o && o->m_pEquipo && o->m_pEquipo->m_nId == id;
        }
        if (!solicitado && id != m_nClub)
            ids.Anadir(id);
    }
}

void KLBWinFicharEntrenador::RefrescarListas()
{
    CManager* m = GetManager();
    for (int i = 0; i < kFilasOfertas; ++i) {
        COfertaTrabajo* o = m && i < m->GetNumOfertas() ? m->GetOferta(i) : nullptr;
        m_aOfertas[i].Poner(o ? o->m_pEquipo : nullptr, o && o->m_pEquipo ? o : nullptr);
    }
    CLista<uint32_t> clubes;
    ClubesVacantes(clubes);
    const int n = clubes.GetNum();
    m_nPrimerClub = std::max(0, std::min(m_nPrimerClub, n - kFilasClubes));
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    for (int i = 0; i < kFilasClubes; ++i) {
        const int k = m_nPrimerClub + i;
        CEquipo* club = k < n && equipos ? equipos->GetEquipo(clubes[k]) : nullptr;
        CFilaMercadoEntrenador& f = m_aClubes[i];
        f.Poner(club, nullptr);
        if (club && m && f.GetInteres() < 0) {
            COfertaTrabajo prueba;
            prueba.m_pEquipo = club;
            // The interest as the club will weigh an application: a club that looks for a coach of
            // a higher level shows none, so that no stars lead to a certain refusal.
            const int v = std::clamp(static_cast<int>(PuntuacionConNivel(prueba.Valorar(*m, 0), *club, *m)), 0, 100);
            f.SetInteres(v * 60 / 100);
        }
    }
    m_Scroll.SetRangeStep(n, kFilasClubes, 1, kFilasClubes, false);
    m_Scroll.SetPos(m_nPrimerClub, false);
    m_Scroll.Enable(n > kFilasClubes);
    // SEARCH while the manager may still apply; NEGOCIAR and DELETE wait for a ticked application.
    m_Buscar.Enable(m && m->GetNumOfertas() <= CManager::kMaxOfertas - 1);
    m_Negociar.Enable(false);
    m_Borrar.Enable(false);
    Invalidate();
}

void KLBWinFicharEntrenador::DecidirOferta(COfertaTrabajo& oferta, CManager& manager)
{
    CEntrenador* propio = manager.m_pEntrenador;
    int32_t v = oferta.Valorar(manager, 10);
    if (v < 0 && propio && propio->m_fPuntuacion < 10.0f)
        propio->m_fPuntuacion += 2.0f;
    const int nivelClub = oferta.m_pEquipo->CalcularNivel();
    v = PuntuacionConNivel(v, *oferta.m_pEquipo, manager);
    // The figures the answer is told with, and the reason of a no.
    oferta.m_nNivelClub = nivelClub;
    oferta.m_nPuntuacion = v;
    auto rechazar = [&oferta](uint8_t motivo) {
        oferta.m_nEstado = COfertaTrabajo::kRechazada;
        oferta.m_nMotivo = motivo;
    };
    // A score of 0 or less: the club looks higher than the manager's rating (or, for a manager with
    // a club, at a club too many divisions away); above 0, the club's draw decides.
    const CEquipo* suyo = manager.GetEquipo();
    const bool divisionLejana =
        suyo && std::abs(static_cast<int>(suyo->m_nNivel) - static_cast<int>(oferta.m_pEquipo->m_nNivel)) > 2;
    const uint8_t motivoSorteo =
        v > 0 ? COfertaTrabajo::kOtroCandidato : divisionLejana ? COfertaTrabajo::kDivisionLejana : COfertaTrabajo::kNivelClub;
    const bool libre = propio ? !propio->TieneEquipo() : !manager.TieneEquipo();
    if (libre) {
        if (static_cast<int32_t>(Azar(100)) < v) {
            oferta.m_nEstado = COfertaTrabajo::kInteresado;
            oferta.m_nMotivo = COfertaTrabajo::kSinMotivo;
        } else {
            rechazar(motivoSorteo);
        }
        return;
    }
    CEntrenador* actual = oferta.m_pEquipo->m_pEntrenador;
    const uint32_t tiempo = actual ? actual->m_nPartidos : 0;
    if (actual && (tiempo < 10 + Azar(12) || tiempo < 22 + Azar(12))) {
        rechazar(COfertaTrabajo::kEntrenadorReciente);
        actual->m_fPuntuacion -= 0.2f;
        return;
    }
    if (actual && actual->m_Contrato.m_nAnosRestantes > 3) {
        oferta.m_nEstado = COfertaTrabajo::kRechazadaClausula;
        oferta.m_nMotivo = COfertaTrabajo::kSinMotivo;
        return;
    }
    const float media = propio ? (propio->m_fValoracion + propio->m_fPuntuacion) / 2.0f : 0.0f;
    if (media <= static_cast<float>(nivelClub + 15)) {
        rechazar(COfertaTrabajo::kNivelConClub);
        return;
    }
    if (static_cast<int32_t>(Azar(100)) < v) {
        oferta.m_nEstado = COfertaTrabajo::kInteresado;
        oferta.m_nMotivo = COfertaTrabajo::kSinMotivo;
    } else {
        rechazar(motivoSorteo);
    }
}

void KLBWinFicharEntrenador::EvaluarOfertas()
{
    CManager* m = GetManager();
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    if (!m || !CContextoJuego::m_pFechaActual)
        return;
    for (int i = 0; i < m->GetNumOfertas(); ++i) {
        COfertaTrabajo* o = m->GetOferta(i);
        if (!o || !o->m_pEquipo)
            continue;
        if (o->m_nEstado == COfertaTrabajo::kInteresado || o->m_nEstado == COfertaTrabajo::kMantieneInteres) {
            if (VencidaMercado(o->m_Fecha, 0, 1))
                o->m_nEstado = COfertaTrabajo::kRechazada;
            continue;
        }
        if (o->m_nEstado == COfertaTrabajo::kNegociandoOtro) {
            if (VencidaMercado(o->m_Fecha, 0, 2)) {
                o->m_nEstado = COfertaTrabajo::kRechazada;
                continue;
            }
            bool reiniciada = false;
            for (int k = 0; managers && k < managers->GetNum(); ++k) {
                const CManager& otro = (*managers)[k];
                if (&otro == m)
                    continue;
                for (int j = 0; j < otro.GetNumOfertas(); ++j) {
                    const COfertaTrabajo* oo = otro.GetOferta(j);
                    if (oo && oo->m_pEquipo == o->m_pEquipo && oo->m_nEstado != COfertaTrabajo::kDeliberando &&
                        oo->m_nEstado != COfertaTrabajo::kInteresado) {
                        o->m_nEstado = COfertaTrabajo::kDeliberando;
                        o->m_Fecha = *CContextoJuego::m_pFechaActual;
                        reiniciada = true;
                    }
                }
            }
            if (!reiniciada)
                continue;
        }
        if (o->m_nEstado == COfertaTrabajo::kDeliberando && VencidaMercado(o->m_Fecha, static_cast<int>(o->m_nDias), 0))
            DecidirOferta(*o, *m);
    }
}

std::string KLBWinFicharEntrenador::TextoRespuesta(const COfertaTrabajo& oferta) const
{
    using namespace tx_KLBWinficharentranador;
    std::string texto = TextoEstadoSolicitud(oferta.m_nEstado);
    if (oferta.m_nEstado != COfertaTrabajo::kRechazada)
        return texto;
    const CEntrenador* e = GetEntrenador();
    const float valoracion = e ? e->m_fValoracion : 0.0f;
    const float media = e ? (e->m_fValoracion + e->m_fPuntuacion) / 2.0f : 0.0f;
    char motivo[kTamTexto] = "";
    switch (oferta.m_nMotivo) {
    case COfertaTrabajo::kNivelClub:
        std::snprintf(motivo, sizeof motivo, TX_MOTIVO_NIVEL_CLUB, static_cast<int>(oferta.m_nNivelClub),
                      static_cast<int>(valoracion));
        break;
    case COfertaTrabajo::kOtroCandidato:
        std::snprintf(motivo, sizeof motivo, TX_MOTIVO_OTRO_CANDIDATO, static_cast<int>(oferta.m_nPuntuacion));
        break;
    case COfertaTrabajo::kEntrenadorReciente:
        std::snprintf(motivo, sizeof motivo, "%s", TX_MOTIVO_ENTRENADOR_RECIENTE);
        break;
    case COfertaTrabajo::kNivelConClub:
        std::snprintf(motivo, sizeof motivo, TX_MOTIVO_NIVEL_CON_CLUB, static_cast<double>(media),
                      static_cast<int>(oferta.m_nNivelClub + 15));
        break;
    case COfertaTrabajo::kDivisionLejana:
        std::snprintf(motivo, sizeof motivo, "%s", TX_MOTIVO_DIVISION_LEJANA);
        break;
    default:
        break;
    }
    if (*motivo)
        texto += std::string(" ") + motivo;
    return texto;
}

float KLBWinFicharEntrenador::NivelTrasDimision(float valoracionTrasDejar)
{
    return std::max(5.0f, valoracionTrasDejar - 10.0f);
}

std::string KLBWinFicharEntrenador::PreguntaDimision() const
{
    using namespace tx_KLBWinficharentranador;
    std::string texto = TX_SEGURO_DIMITIR;
    const CEntrenador* e = GetEntrenador();
    if (!e)
        return texto;
    const float antes = e->m_fValoracion, despues = e->ValoracionAlDejar();
    char coste[kTamTexto * 2];
    std::snprintf(coste, sizeof coste, TX_DIMISION_COSTE, static_cast<int>(antes), CEntrenador::NombreNivel(antes).c_str(),
                  static_cast<int>(despues), CEntrenador::NombreNivel(despues).c_str(),
                  static_cast<double>(e->m_fPuntuacion), static_cast<double>(NivelTrasDimision(despues)));
    return texto + "\n\n" + coste;
}

void KLBWinFicharEntrenador::MostrarEstado(const COfertaTrabajo* oferta)
{
    // The answer and its reason on up to two lines under the applications: a language whose words
    // run longer takes a narrower face.
    const std::string respuesta = oferta ? TextoRespuesta(*oferta) : std::string();
    std::string texto = respuesta;
    for (const char* nombre : {"helncb12", "helncb11", "helncb10", "helncr10"}) {
        CGFXFontInfo* fuente = GFXGetFontInfo(nombre);
        if (!fuente)
            continue;
        texto = GFXTextoEnLineas(respuesta.c_str(), *fuente, m_Estado.Width() - 4);
        m_Estado.SetFont(fuente, false);
        if (std::count(texto.begin(), texto.end(), '\n') < 2)
            break;
    }
    m_Estado.SetText(texto.c_str());
    m_Estado.Invalidate();
}

void KLBWinFicharEntrenador::ActualizarBotones()
{
    // DELETE takes any ticked application; NEGOCIAR only one whose club answered with interest (a
    // club still deliberating, or one that said no, has no contract to offer).
    bool marcada = false, conInteres = false;
    for (const auto& f : m_aOfertas)
        if (f.IsEnabled() && f.GetOferta() && f.GetCheck()) {
            marcada = true;
            conInteres = conInteres || SolicitudConInteres(*f.GetOferta());
        }
    m_Negociar.Enable(conInteres);
    m_Borrar.Enable(marcada);
}

void KLBWinFicharEntrenador::OnSolicitar(CRORIridow*)
{
    CManager* m = GetManager();
    CLista<uint32_t> marcados;
    for (const auto& f : m_aClubes)
        if (f.GetClub() && f.GetCheck())
            marcados.Anadir(f.GetClub()->m_nId);
    for (uint32_t id : marcados) {
        if (m)
            m->AnadirOfertaTrabajo(id);
        RefrescarListas();
    }
    if (m_nPrimerClub > 0)
        --m_nPrimerClub;
    Invalidate();
}

void KLBWinFicharEntrenador::OnFilaOferta(CRORIridow* control)
{
    auto* fila = dynamic_cast<CFilaMercadoEntrenador*>(control);
    if (fila && fila->GetOferta())
        MostrarEstado(fila->GetOferta());
    ActualizarBotones();
    Invalidate();
}

void KLBWinFicharEntrenador::OnEntrarOferta(CRORIridow* control)
{
    auto* fila = dynamic_cast<CFilaMercadoEntrenador*>(control);
    if (fila && fila->GetOferta())
        MostrarEstado(fila->GetOferta());
}

void KLBWinFicharEntrenador::OnSalirOferta(CRORIridow*)
{
    MostrarEstado(nullptr);
}

void KLBWinFicharEntrenador::OnNegociar(CRORIridow*)
{
    CFilaMercadoEntrenador* elegida = nullptr;
    for (auto& f : m_aOfertas)
        if (f.IsEnabled() && f.GetOferta() && f.GetCheck() && SolicitudConInteres(*f.GetOferta()))
            elegida = &f;
    CEntrenador* entrenador = GetEntrenador();
    if (!elegida || !entrenador)
        return;
    CEquipo* club = elegida->GetClub();
    const int r = s_pNegociar ? s_pNegociar(this, club, entrenador) : NegociarContratoMercado(this, club, entrenador);
    if (r != 0) {
        // The dialog has moved the manager to the club (and his applications went with it).
        for (auto& f : m_aOfertas)
            f.Poner(nullptr, nullptr);
        m_Negociar.Enable(false);
        RefrescarListas();
        EndModal(1);
        return;
    }
    elegida->GetOferta()->m_nEstado = COfertaTrabajo::kRechazada;
    elegida->SetCheck(0);
    m_Negociar.Enable(false);
    ActualizarBotones();
    Invalidate();
}

void KLBWinFicharEntrenador::OnBorrar(CRORIridow*)
{
    CManager* m = GetManager();
    if (!m)
        return;
    // From the last row down, so that the indexes of the rows still to go stay right.
    for (int i = kFilasOfertas - 1; i >= 0; --i)
        if (m_aOfertas[i].GetOferta() && m_aOfertas[i].GetCheck())
            m->QuitarOfertaTrabajo(i);
    MostrarEstado(nullptr);
    RefrescarListas();
}

bool KLBWinFicharEntrenador::PuedeSolicitar(const CEquipo& club) const
{
    const CManager* m = GetManager();
    if (!m || club.m_nId == m_nClub)
        return false;
    if (!JuegaLigaDelJuego(club))
        return false;
    for (int i = 0; i < m->GetNumOfertas(); ++i)
        if (m->GetOferta(i) && m->GetOferta(i)->m_pEquipo == &club)
            return false;
    return true;
}

void KLBWinFicharEntrenador::OnBuscar(CRORIridow*)
{
    CManager* m = GetManager();
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    if (!m || !equipos || m->GetNumOfertas() >= CManager::kMaxOfertas)
        return;
    // The map offers the clubs of the leagues the game plays, except those he has applied to
    // already and his own.
    CLista<uint32_t> excluidos;
    for (int p = 0;; ++p) {
        const CEquipo* e = equipos->GetEquipoPosicion(p);
        if (!e)
            break;
        if (!PuedeSolicitar(*e))
            excluidos.Anadir(e->m_nId);
    }
    if (m_nClub)
        excluidos.Anadir(m_nClub);
    std::sort(excluidos.begin(), excluidos.end());
    const uint32_t elegido = s_pElegirClub ? s_pElegirClub(this, excluidos)
                                           : static_cast<uint32_t>(std::max(0, CSelectorPaises::Ejecutar(this, excluidos, true)));
    const CEquipo* club = elegido ? equipos->GetEquipo(elegido) : nullptr;
    if (club && PuedeSolicitar(*club) && m->AnadirOfertaTrabajo(elegido))
        RefrescarListas();
}

void KLBWinFicharEntrenador::OnDimitir(CRORIridow*)
{
    if (!ModoClub())
        return;
    const bool si = s_pConfirmarDimision ? s_pConfirmarDimision(this) : PreguntarDimisionMercado(this);
    if (!si)
        return;
    CListaEntrenadores* entrenadores = CContextoJuego::m_pListaEntrenadores;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    CEquipo* club = equipos ? equipos->GetEquipo(m_nClub) : nullptr;
    CEntrenador* propio = GetEntrenador();
    // Without a coach on the market to take his place, he stays, nothing changes, and he is told so.
    if (!entrenadores || !club || !entrenadores->ContratarAleatorio(club)) {
        const char* texto = tx_KLBWinficharentranador::TX_DIMISION_SIN_SUSTITUTO;
        if (s_pAvisar)
            s_pAvisar(this, texto);
        else
            MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto, 1, 0, 0);
        return;
    }
    if (propio)
        propio->m_fPuntuacion = NivelTrasDimision(propio->m_fPuntuacion);
    EndModal(0);
}

void KLBWinFicharEntrenador::OnScroll(CRORIridow*)
{
    m_nPrimerClub = m_Scroll.GetPos();
    RefrescarListas();
}

void KLBWinFicharEntrenador::PaintWindow(CGFXDrawContext& dc)
{
    using namespace tx_KLBWinficharentranador;
    CKlbGFXDialog::PaintWindow(dc);
    const CManager* m = GetManager();
    const CEntrenador* e = GetEntrenador();
    const COpciones* op = CContextoJuego::m_pOpciones;
    dc.SetFont("helcb11");
    dc.SetColorFG(CColor(255, 255, 255));
    char texto[160];
    std::snprintf(texto, sizeof texto, TX_JUGADOR_N, static_cast<unsigned>(op ? op->m_nManagerActual + 1 : 1));
    dc.Text(CRectangulo(406, 97, 640, 112), texto, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(406, 120, 640, 135), m ? m->m_szNombre : "", GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    const int nivel = e ? std::clamp(static_cast<int>(e->m_fValoracion * 0.1f), 0, 9) : 0;
    std::snprintf(texto, sizeof texto, TX_NIVEL_ENT, m_szTablaLevel[nivel]);
    dc.Text(CRectangulo(406, 137, 640, 152), texto, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    TextoVerticalMercado(dc, CRectangulo(5, 245, 19, 455), TX_NIVELENTRENADOR, "helcb11", CColor(255, 255, 255));
    // The season level as a column of pieces, one per whole unit, from y 548 up; above 3 its value
    // beside the top, coloured by its band.
    if (e) {
        const float puntuacion = std::clamp(e->m_fPuntuacion, 0.0f, 100.0f);
        const int n = std::max(puntuacion > 0.0f ? 1 : 0, static_cast<int>(puntuacion));
        if (!m_Nivel.IsEmpty())
            for (int k = 0; k < n; ++k)
                dc.DrawBitmap(m_Nivel, 35, 548 - 4 * k);
        if (puntuacion > 3.0f) {
            const int arriba = 548 - 4 * (n - 1);
            std::snprintf(texto, sizeof texto, "%.1f", static_cast<double>(puntuacion));
            dc.SetFont("Micro8");
            dc.SetColorFG(ColorNivelMercado(puntuacion));
            dc.Text(CRectangulo(25, arriba - 10, 57, arriba - 1), texto, GFX_TXT_LLENO);
        }
    }
    const struct {
        const char* texto;
        int x, y;
    } cabeceras[] = {{TX_DIV, 82, 168}, {TX_PUESTO, 164, 168}, {TX_NOMBREEQ, 270, 168},
                     {TX_DIV, 82, 366}, {TX_PUESTO, 164, 366}, {TX_NOMBREEQ, 270, 366}};
    // The lists' captions in yellow and BRIEFCASE in white whatever colour the level's value took.
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(255, 255, 0));
    for (const auto& c : cabeceras)
        dc.Text(CRectangulo(c.x, c.y, c.x + 100, c.y + 14), c.texto, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.SetFont("helncb14");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(546, 334, 700, 350), TX_CARTERA, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    // No club open to a coach: the empty list says so, and where else to apply.
    if (!m_aClubes[0].GetClub())
        if (const CGFXFontInfo* fuente = GFXGetFontInfo("helcb11")) {
            dc.SetFont("helcb11");
            dc.SetColorFG(CColor(255, 255, 255));
            dc.Text(CRectangulo(84, 392, 444, 452), GFXTextoEnLineas(TX_SIN_CLUBES_ABIERTOS, *fuente, 356).c_str(),
                    GFX_TXT_LLENO | GFX_TXT_IZQUIERDA | GFX_TXT_ARRIBA);
        }
    dc.SetFont("helcb11");
    dc.SetColorFG(CColor(255, 255, 255));
    if (!ModoClub() || !e) {
        dc.Text(CRectangulo(96, 116, 380, 131), TX_SIN_EMPLEO, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
        return;
    }
    const CContratoEntrenador& c = e->m_Contrato;
    CEquipo* club = CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(m_nClub) : nullptr;
    const uint32_t comp = club ? club->m_nCompeticion : 0;
    const bool nacional = comp != 1006 && comp != 1026;
    const bool internacional =
        comp == 1000 || comp == 1003 || comp == 1007 || comp == 1010 || comp == 1012 || comp == 1014;
    // Once a season of the contract has gone by, the years left stand under its length. Six rows
    // start two pixels higher and take a pixel less each, to keep clear of the lists' captions at
    // y 168.
    const bool restantes = c.m_nAnosRestantes != c.m_nAnos;
    const int filas = 3 + (nacional ? 1 : 0) + (internacional ? 1 : 0) + (restantes ? 1 : 0);
    const int paso = filas > 5 ? 14 : 15;
    int y = filas > 5 ? 84 : 86;
    auto fila = [&](const char* titulo, const char* valor) {
        // A title longer than its column in a language takes a narrower face.
        dc.SetFont(GFXFuenteQueCabe({"helcb11", "helncb11", "helncb10", "helncr10"}, titulo, 160));
        dc.Text(CRectangulo(96, y, 256, y + 14), titulo, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
        // A value wider than its column takes a narrower face too.
        dc.SetFont(GFXFuenteQueCabe({"helcb11", "helncb11", kFuenteValorEstrecha}, valor, kAnchoValorContrato));
        dc.Text(CRectangulo(258, y, 258 + kAnchoValorContrato, y + 14), valor, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
        y += paso;
    };
    char valor[kTamTexto];
    if (club)
        if (CGFXSurface* escudo = club->GetEscudoMini())
            dc.DrawBitmap(*escudo, 340, 86);
    // Money as the club's finances write it: the whole amount in the narrowest face of the column
    // when it is too wide for the others, in millions only when it does not fit even there.
    const CGFXFontInfo* cifras = GFXGetFontInfo(kFuenteValorEstrecha);
    auto dinero = [&](float pesetas) { return TextoDinero(valor, pesetas, cifras, kAnchoValorContrato); };
    fila(TX_SALARIO, dinero(c.m_fSalario));
    // One year in the singular, as the contract dialog writes it.
    const int anos = static_cast<int>(c.m_nAnos);
    std::snprintf(valor, sizeof valor, "%d%s", anos, anos == 1 ? tx_contrato::TX_YEAR : tx_contrato::TX_YEARS);
    fila(TX_DURACION, valor);
    if (restantes) {
        std::snprintf(valor, sizeof valor, TX_ANOS_DE, static_cast<int>(c.m_nAnosRestantes), anos);
        fila(TX_ANOS_RESTANTES, valor);
    }
    fila(TX_BONUS_OBJ, dinero(c.m_fPrimaObjetivo));
    if (nacional)
        fila(TX_BONUS_COP_NAC, dinero(c.m_fPrimaNacional));
    if (internacional)
        fila(TX_BONUS_COP_INTER, dinero(c.m_fPrimaInternacional));
}
