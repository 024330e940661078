// The online game selection screen and its place in the start menu's online entry.
#include "online/screens/pantallaseleccion.h"

#include "online/red/enlacetls.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "app/enlacejuego.h"
#include "app/ficherosconfig.h"
#include "app/flujos.h"
#include "app/ventanamensaje.h"
#include "app/ventanaprincipal.h"
#include "online/client/entrada.h"
#include "online/partida.h"
#include "online/temporadaservidor.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_Online.h"
#include "texts/tx_ventanasonline.h"

namespace {

const char* const kCarpeta = "Graficos\\online\\opciones_cliente\\";
const char* const kImagenes[8] = {"barra_med_on.bmp", "barra_med.bmp",   "barra_top_on.bmp",  "barra_top.bmp",
                                  "barra_top_alpha.bmp", "barra_down_on.bmp", "barra_down.bmp", "barra_down_alpha.bmp"};
const int kYValores[CPantallaSeleccionOnline::kValores] = {190, 210, 230, 250, 270, 290, 310, 350, 390, 410, 430, 450, 470};

// The rows of the option labels, in the order of their texts.
const int kYEtiquetas[] = {134, 155, 175, 195, 215, 235, 255, 269, 297, 311, 332, 353, 374, 395, 416};
static_assert(sizeof kYEtiquetas / sizeof kYEtiquetas[0] == 15, "one row per label");

// The session of the options fetch, kept for the program's run.
std::unique_ptr<CPartidaOnline>& SesionOpciones()
{
    static std::unique_ptr<CPartidaOnline> sesion;
    return sesion;
}

void PintarEn(CGFXSurface& s, const CRectangulo& rc, const char* fuente, const char* texto, int alineacion = 0)
{
    if (s.IsEmpty())
        return;
    CGFXDrawContext dc(s, CPunto(0, 0), CRectangulo(0, 0, s.Width(), s.Height()));
    dc.SetFont(fuente);
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(rc, texto, alineacion);
}

}  // namespace

const char* FuenteEtiquetasOpciones()
{
    for (const char* f : kFuentesEtiquetasOpciones) {
        const CGFXFontInfo* fuente = GFXGetFontInfo(f);
        const bool caben = std::all_of(std::begin(tx_ventanasonline::TX_ETIQUETAS_OPCIONES),
                                       std::end(tx_ventanasonline::TX_ETIQUETAS_OPCIONES), [&](const char* etiqueta) {
                                           return fuente->TextWidth(etiqueta) + 1 <= kAnchoEtiquetaOpcion;
                                       });
        if (caben)
            return f;
    }
    return kFuentesEtiquetasOpciones[std::size(kFuentesEtiquetasOpciones) - 1];
}

const GFXW_MSGMAP_ENTRY kEntradasSeleccionOnline[] = {
    GFXW_SCROLL(10, CPantallaSeleccionOnline::OnDesplazar),
    GFXW_CLICK(69, CPantallaSeleccionOnline::OnRefrescar),
    GFXW_CLICK(70, CPantallaSeleccionOnline::OnCerrarSesion),
    GFXW_CLICKS(50, 68, CPantallaSeleccionOnline::OnElegirPartida),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPantallaSeleccionOnline::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kEntradasSeleccionOnline};

CPantallaSeleccionOnline::CPantallaSeleccionOnline() : m_pLogin(std::make_unique<CVentanaLogin>()) {}

CPantallaSeleccionOnline::~CPantallaSeleccionOnline() = default;

bool CPantallaSeleccionOnline::CrearPantalla(CRORIridow* padre)
{
    if (!CrearDialogo(padre, 0, nullptr))
        return false;
    Titulo().PonerTexto(tx_ventanasonline::TX_SELECCIONA_PARTIDA);
    m_pszAyuda = "ayuda\\pantlogin.htm";
    CGFXSurface& fondo = Fondo();
    fondo.Create("Graficos\\online\\opciones_cliente\\fondo_opciones_cliente.jpg", 0, -1, 32);
    PintarEn(fondo, CRectangulo(CPunto(10, 80), CTamano(200, 30)), "helneb14", tx_Online::TX_PARTIDAS_CREADAS);
    PintarEn(fondo, CRectangulo(CPunto(270, 80), CTamano(130, 30)), "helneb14", tx_ventanasonline::TX_OPCIONES_DE);
    PintarEn(fondo, CRectangulo(CPunto(300, 95), CTamano(120, 30)), "helneb14", tx_ventanasonline::TX_LA_PARTIDA);
    // Left-aligned, up to the value fields, all in one face: the labels of a language whose words
    // run longer take a narrower one together.
    const char* fuenteEtiquetas = FuenteEtiquetasOpciones();
    for (int i = 0; i < 15; ++i)
        PintarEn(fondo, CRectangulo(CPunto(290, kYEtiquetas[i]), CTamano(kAnchoEtiquetaOpcion + 2, 30)), fuenteEtiquetas,
                 tx_ventanasonline::TX_ETIQUETAS_OPCIONES[i], GFX_TXT_IZQUIERDA);
    SetFont("helncb10", false);
    for (int i = 0; i < kValores; ++i) {
        if (!m_aValores[i].Create(this, CRectangulo(CPunto(535, kYValores[i]), CTamano(135, 20)), "", 0, 0,
                                  CColor(255, 255, 255)))
            return false;
        m_aValores[i].SetFont("helncb10", false);
    }
    for (int i = 0; i < 8; ++i) {
        const std::string ruta = std::string(kCarpeta) + kImagenes[i];
        if (std::strstr(kImagenes[i], "alpha"))
            m_aImagenes[i].CreateAlpha(ruta.c_str());
        else
            m_aImagenes[i].Create(ruta.c_str());
    }
    m_nSeleccionada = kNinguna;
    if (!m_Barra.Crear(this, CRectangulo(245, 170, 260, 510), kIdBarra))
        return false;
    for (int i = 0; i < kFilas; ++i) {
        CGFXButtonControl& f = m_aFilas[i];
        if (!f.Create(this, CRectangulo(CPunto(20, 170 + 18 * i), CTamano(224, 17)), "", 0x800, kIdFila + i,
                      CColor(0, 0, 0)))
            return false;
        f.SetFont("helncb10", false);
        CGFXSurface *on = &m_aImagenes[0], *off = &m_aImagenes[1], *alfa = nullptr;
        if (i == 0) {
            on = &m_aImagenes[2];
            off = &m_aImagenes[3];
            alfa = &m_aImagenes[4];
        } else if (i == kFilas - 1) {
            on = &m_aImagenes[5];
            off = &m_aImagenes[6];
            alfa = &m_aImagenes[7];
        }
        if (alfa && alfa->IsEmpty())
            alfa = nullptr;
        if (!off->IsEmpty())
            f.SetImage(off, alfa, 0);
        if (!on->IsEmpty()) {
            f.SetImage(on, alfa, 1);
            f.SetImage(on, alfa, 2);
        }
    }
    if (!m_CerrarSesion.Create(this, CRectangulo(CPunto(290, 550), CTamano(150, 20)), tx_ventanasonline::TX_CERRAR_SESION, 0,
                               kIdCerrarSesion, CColor(255, 255, 255), CColor(32, 32, 96)))
        return false;
    m_CerrarSesion.SetToolTipText(tx_ventanasonline::TX_CERRAR_SESION_AYUDA, false);
    return m_Refrescar.Create(this, CRectangulo(CPunto(450, 550), CTamano(150, 20)), tx_ventanasonline::TX_REFRESCAR, 0, kIdRefrescar,
                              CColor(255, 255, 255), CColor(32, 32, 96)) != 0;
}

bool CPantallaSeleccionOnline::Crear(CRORIridow* padre, char* direccion, uint8_t* guid, int* puerto,
                                     const char* ficheroLogin)
{
    if (!CrearPantalla(padre))
        return false;
    // Without manager.ini (a fresh game folder), or with no address in it, the settings' own default.
    CAjustesManager ajustes;
    LeerManagerIni(ajustes, CClavesIni::DelIdioma());
    m_pLogin->PonerDirectorio(ajustes.szServidor, ajustes.nPuertoServidor);
    if (!m_pLogin->Crear(this, ficheroLogin) || m_pLogin->RunModal() != 1) {
        if (m_pLogin->IsCreated())
            m_pLogin->Close();
        // No directory: the empty screen goes, and the message window says so once, over the
        // picture of the cut link (the screen behind is gone), with the button that leads back to
        // the start menu.
        if (!m_pLogin->FalloConexion().empty()) {
            Close();
            const SOperacionesClienteOnline& o = OperacionesClienteOnline();
            if (o.m_pImagenConexionPerdida)
                o.m_pImagenConexionPerdida(true);
            Aviso(m_pLogin->FalloConexion().c_str(), 0);
            if (o.m_pImagenConexionPerdida)
                o.m_pImagenConexionPerdida(false);
        }
        return false;
    }
    m_pLogin->Close();
    PonerCuentaOnline(m_pLogin->CuentaAceptada().c_str());
    PedirLista();
    RellenarLista(true);
    m_pDireccion = direccion;
    m_pGuid = guid;
    m_pPuerto = puerto;
    return true;
}

void CPantallaSeleccionOnline::PedirLista()
{
    if (m_pLogin->PedirServidores()) {
        if (m_pLogin->ActualizarServidores())
            RellenarLista(false);
        SetTimer(kTimerLista, 250);
    } else {
        Aviso(tx_ventanasonline::TX_SIN_LISTA, static_cast<int>(CVentanaIPManager::kLecturaFallo_ms));
    }
}

void CPantallaSeleccionOnline::MarcarFila(int fila, bool marcada)
{
    if (fila < 0 || fila >= kFilas)
        return;
    m_aFilas[fila].SetCheck(marcada);
    m_aFilas[fila].SetColorFG(marcada ? CColor(255, 0, 0) : CColor(0, 0, 0));
}

std::string CPantallaSeleccionOnline::TextoFila(size_t entrada) const
{
    if (entrada >= NumEntradas())
        return "";
    const CEntradaServidor& e = m_pLogin->Servidores()[entrada];
    return std::string(e.m_szNombre) + " (" + e.m_szDireccion + ")";
}

void CPantallaSeleccionOnline::RellenarLista(bool repintar)
{
    const int n = static_cast<int>(NumEntradas());
    m_Barra.SetRangeStep(n, kFilas, 1, kFilas, false);
    m_nPrimera = 0;
    for (int i = 0; i < kFilas; ++i)
        m_aFilas[i].SetText(TextoFila(static_cast<size_t>(i)).c_str(), false);
    if (repintar)
        Invalidate();
}

void CPantallaSeleccionOnline::OnDesplazar(CRORIridow*)
{
    const int n = static_cast<int>(NumEntradas());
    const int p = n > kFilas ? std::min(std::max(m_Barra.GetPos(), 0), n - kFilas) : 0;
    // A scrolled row reads as the first page's do: several games of one host differ only by name.
    for (int i = 0; i < kFilas; ++i) {
        MarcarFila(i, false);
        m_aFilas[i].SetText(TextoFila(static_cast<size_t>(p + i)).c_str());
    }
    if (m_nSeleccionada != kNinguna)
        m_nSeleccionada = m_nSeleccionada + m_nPrimera - p;
    m_nPrimera = p;
    if (m_nSeleccionada >= 0 && m_nSeleccionada < kFilas)
        MarcarFila(m_nSeleccionada, true);
}

void CPantallaSeleccionOnline::OnElegirPartida(CRORIridow* control)
{
    const int r = static_cast<int>(control->GetId()) - static_cast<int>(kIdFila);
    const int antes = m_nSeleccionada;
    if (antes != kNinguna) {
        MarcarFila(antes, false);
        BorrarOpciones();
        QuitarBotonAceptar();
    }
    const size_t entrada = static_cast<size_t>(m_nPrimera + r);
    // An empty row, a row beyond the list (a new list still arriving) or a second click deselects.
    if (r < 0 || r >= kFilas || !m_aFilas[r].GetText()[0] || r == antes || entrada >= NumEntradas()) {
        MarcarFila(r, false);
        m_nSeleccionada = kNinguna;
        return;
    }
    MarcarFila(r, true);
    m_nSeleccionada = r;
    CrearBotonAceptar();
    const CEntradaServidor e = m_pLogin->Servidores()[entrada];
    if (m_pDireccion)
        std::memcpy(m_pDireccion, e.m_szDireccion, sizeof e.m_szDireccion);
    if (m_pGuid)
        std::memcpy(m_pGuid, e.m_aGuid, sizeof e.m_aGuid);
    if (m_pPuerto)
        *m_pPuerto = static_cast<int>(e.m_nPuerto);
    // The start's own messages name the game as the list does.
    PonerNombrePartidaOnline(e.m_szNombre);
    ObtenerOpciones(e.m_szDireccion, e.m_aGuid, e.m_nPuerto, e.m_szNombre);
}

void CPantallaSeleccionOnline::ObtenerOpciones(const char* direccion, const uint8_t* guid, uint32_t puerto,
                                               const char* nombre)
{
    std::unique_ptr<CPartidaOnline>& sesion = SesionOpciones();
    if (!sesion)
        sesion = std::make_unique<CPartidaOnline>();
    CPartidaOnline& p = *sesion;
    p.PonerReloj(RelojVentanasOnline());
    // Said on this screen: a server that does not answer keeps the user waiting for its retries.
    if (m_Espera.IsCreated())
        m_Espera.SetTexto(tx_ventanasonline::TX_OBTENIENDO_OPCIONES);
    else
        m_Espera.Abrir(this, CPunto(275, 220), tx_ventanasonline::TX_OBTENIENDO_OPCIONES);
    CGFXSistema::Repintar();
    const bool unida = p.CrearProveedor(nullptr) && (std::memcpy(p.m_aGuidPartida, guid, 16), true) &&
                       p.Iniciar(true, false, 1, direccion, puerto) && p.UnirsePartidaListada("<LOGIN>");
    if (unida) {
        p.PedirServerData();
        const CRelojRed& reloj = RelojVentanasOnline();
        const uint32_t inicio = reloj.Ahora();
        while (!p.m_bServerDataRecibido && reloj.Ahora() - inicio <= kPlazoOpciones_ms) {
            {
                CLockStub cerrojo(p.Mutex());
                p.Procesar();
            }
            reloj.Dormir(10);
        }
        if (!p.m_bServerDataRecibido) {
            // Joined, but its options did not come: which game and server, until read.
            char texto[512];
            std::snprintf(texto, sizeof texto, tx_ventanasonline::TF_SIN_OPCIONES_s_s_u, nombre ? nombre : "",
                          direccion ? direccion : "", static_cast<unsigned>(puerto));
            Aviso(texto, 0);
        } else {
            const COpcionesServidor& o = p.m_Opciones;
            char t[32];
            auto numero = [&](int i, uint32_t v) {
                std::snprintf(t, sizeof t, "%u", v);
                m_aValores[i].SetText(t, false);
            };
            // A 0 that sets no limit is said so.
            auto sinLimite = [&](int i, uint32_t v) {
                if (v == 0)
                    m_aValores[i].SetText(tx_ventanasonline::TX_SIN_LIMITE, false);
                else
                    numero(i, v);
            };
            sinLimite(0, o.m_nMaxJugadores);
            // Likewise the clubs a client may run: 0 stands for the most any client runs.
            numero(1, o.EquiposPorCliente());
            // A time of 0 is the server's default, which is what the game waits: shown as such.
            numero(2, o.m_nTiempoPreparacion ? o.m_nTiempoPreparacion : CTemporadaServidor::kPreparacionDefecto);
            numero(3, o.m_nTiempoJuego ? o.m_nTiempoJuego : CTemporadaServidor::kJuegoDefecto);
            sinLimite(4, o.m_nDuracion);  // seasons; 0 plays on with no end
            // A form the editor never writes shows nothing, and so do player statistics and coach
            // mode where the server's options do not carry them (a server of the older form).
            m_aValores[5].SetText(o.m_nFormaAviso < 3 ? tx_ventanasonline::TX_FORMAS_AVISO[o.m_nFormaAviso] : "", false);
            const int banderas[7] = {0, 1, 2, 3, 4, 9, 10};
            for (int i = 0; i < 7; ++i) {
                const bool llegada = banderas[i] < 9 || o.m_bModosDeJuego;
                m_aValores[6 + i].SetText(!llegada                       ? ""
                                          : o.m_aBanderas[banderas[i]] ? tx_MIXED::TX_SI
                                                                       : tx_MIXED::TX_NO,
                                          false);
            }
        }
        p.Detener(true);
    }
    p.CerrarProveedor();
    if (m_Espera.IsCreated())
        m_Espera.Close();
    const std::string cambiado = TomarCertificadoCambiado();
    if (!unida && !cambiado.empty()) {
        Aviso(TextoCertificadoCambiado(cambiado).c_str(), 10000);
    } else if (!unida) {
        // The game's server does not answer (stopped, or its address gone): said, with the server
        // named, until the user has read it.
        char texto[512];
        std::snprintf(texto, sizeof texto, tx_ventanasonline::TF_SIN_SERVIDOR_PARTIDA_s_s_u, nombre ? nombre : "",
                      direccion ? direccion : "", static_cast<unsigned>(puerto));
        Aviso(texto, 0);
    }
    Invalidate();
}

void (*CPantallaSeleccionOnline::s_pfnAviso)(const char* texto, int ms) = [](const char* texto, int ms) {
    if (ms > 0)
        MensajePersonaje("", texto, 0, ms, 0);
    else
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto, GFXBitTipoMensaje(GFX_MB_ACEPTAR), 0, 0);
};

void CPantallaSeleccionOnline::Aviso(const char* texto, int ms)
{
    m_aAvisos.push_back(texto);
    if (s_pfnAviso)
        s_pfnAviso(texto, ms);
}

void CPantallaSeleccionOnline::BorrarOpciones()
{
    for (CGFXStaticControl& v : m_aValores)
        if (v.IsCreated())
            v.SetText("", false);
}

void CPantallaSeleccionOnline::CrearBotonAceptar()
{
    if (m_Aceptar.IsCreated())
        return;
    if (m_Aceptar.Create(this, CRectangulo(CPunto(735, 536), CTamano(54, 54)), "", 0x800, kIdAceptar,
                         CColor(255, 255, 255)))
        m_Aceptar.SetImage("Graficos\\navegacion\\bot_avanzar_off.bmp", 0) &&
            m_Aceptar.SetImage("Graficos\\navegacion\\bot_avanzar_on.bmp", 1);
    AddAccelerator('S', kIdAceptar);
}

void CPantallaSeleccionOnline::QuitarBotonAceptar()
{
    if (m_Aceptar.IsCreated())
        m_Aceptar.Close();
}

void CPantallaSeleccionOnline::OnRefrescar(CRORIridow*)
{
    // The choice goes with its options: the new list may hold other games in those rows, and a
    // SEGUIR left standing with no row marked would enter a game the screen no longer shows.
    if (m_nSeleccionada >= 0 && m_nSeleccionada < kFilas)
        MarcarFila(m_nSeleccionada, false);
    m_nSeleccionada = kNinguna;
    QuitarBotonAceptar();
    BorrarOpciones();
    if (m_pLogin->PedirServidores())
        SetTimer(kTimerLista, 250);
    else
        Aviso(tx_ventanasonline::TX_SIN_LISTA, static_cast<int>(CVentanaIPManager::kLecturaFallo_ms));
}

void CPantallaSeleccionOnline::OnCerrarSesion(CRORIridow*)
{
    KillTimer(kTimerLista);
    CerrarLoginOnline();
    EndModal(kFlujoMenuInicio);
}

void CPantallaSeleccionOnline::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id != kTimerLista) {
        CKlbGFXDialog::GFXEvTimer(id, cuenta);
        return;
    }
    if (!m_pLogin->ActualizarServidores())
        return;
    Aviso(tx_ventanasonline::TX_RECIBIENDO_SERVIDORES, 1000);
    if (ClienteDirectorio().ListaCompleta())
        KillTimer(kTimerLista);
    RellenarLista(true);
}

namespace {

int SeleccionOnline(CGFXKlbMainWnd* ventana, char* servidor, uint8_t* idPartida, int* valor)
{
    CPantallaSeleccionOnline pantalla;
    if (!pantalla.Crear(ventana, servidor, idPartida, valor)) {
        CerrarLoginOnline();
        return 0;
    }
    pantalla.Show();
    int resultado = kFlujoSalir;
    try {
        resultado = pantalla.RunModal();
    } catch (...) {
        CerrarLoginOnline();
        throw;
    }
    // Only a game chosen keeps the login, for its tickets: every other end of the screen (its
    // LOG OUT, the start menu's button, quitting) logs the account out.
    if (resultado != CPantallaSeleccionOnline::kIdAceptar)
        CerrarLoginOnline();
    return resultado;
}

}  // namespace

void InstalarSeleccionOnline()
{
    CEnlaceJuego& e = EnlaceJuego();
    if (!e.m_pSeleccionOnline)
        e.m_pSeleccionOnline = &SeleccionOnline;
}
