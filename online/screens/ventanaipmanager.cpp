// The directory windows: message panel, directory steps, LOGIN and REGISTRO.
#include "online/screens/ventanaipmanager.h"

#include "online/red/enlacetls.h"

#include <sodium.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "online/client/entrada.h"
#include "platform/lienzo/aleatorio.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbgfx_dialog.h"
#include "texts/tx_ventanasonline.h"

static_assert(kMaxCuentaLogin == kMaxCuentaDirectorio, "the windows let type what the directory registers and logs in");

namespace {

CRelojRed g_RelojVentanas;

const char* const kRutasBotones[12] = {
    "Graficos\\botones\\General\\bot_on.bmp",     "Graficos\\botones\\General\\bot_on_alpha.bmp",
    "Graficos\\botones\\General\\bot_off.bmp",    "Graficos\\botones\\General\\bot_off_alpha.bmp",
    "Graficos\\botones\\General\\bot03_on.bmp",   "Graficos\\botones\\General\\bot03_on_alpha.bmp",
    "Graficos\\botones\\General\\bot03_off.bmp",  "Graficos\\botones\\General\\bot03_off_alpha.bmp",
    "Graficos\\botones\\General\\bot06_on.bmp",   "Graficos\\botones\\General\\bot06_on_alpha.bmp",
    "Graficos\\botones\\General\\bot06_off.bmp",  "Graficos\\botones\\General\\bot06_off_alpha.bmp",
};

void Copiar256(char* destino, const char* texto)
{
    std::snprintf(destino, 256, "%s", texto ? texto : "");
}

// Writes a text into a picture at (x, y) with a font, in white.
void PintarTexto(CGFXSurface& imagen, int x, int y, int ancho, int alto, const char* fuente, const char* texto,
                 CColor color = CColor(255, 255, 255), int flags = 0)
{
    if (imagen.IsEmpty())
        return;
    CGFXDrawContext dc(imagen, CPunto(0, 0), CRectangulo(0, 0, imagen.Width(), imagen.Height()));
    dc.SetFont(fuente);
    dc.SetColorFG(color);
    dc.Text(CRectangulo(CPunto(x, y), CTamano(ancho, alto)), texto, flags);
}

// A fresh ticket from the directory's link, still logged in, for entering the game of `guid` (null:
// any game).
bool RenovarBilleteDirectorio(const uint8_t* guid, uint8_t (&billete)[16])
{
    CClienteServidorIPs& d = ClienteDirectorio();
    uint8_t partida[16] = {};
    if (guid)
        std::memcpy(partida, guid, sizeof partida);
    if (!d.Vivo() || !(guid ? d.PedirBilletePartida(partida) : d.PedirBillete()))
        return false;
    const uint32_t inicio = g_RelojVentanas.Ahora();
    while (!d.TieneBillete() && d.Vivo() && g_RelojVentanas.Ahora() - inicio < 3000) {
        d.Procesar();
        g_RelojVentanas.Dormir(10);
    }
    if (!d.TieneBillete())
        return false;
    std::memcpy(billete, d.Billete(), sizeof billete);
    d.OlvidarBillete();
    return true;
}

// The login's end: its link to the directory closed, which voids the tickets it was handed.
void CerrarLoginDirectorio()
{
    ClienteDirectorio().Cerrar();
}

// A failure's text that names the directory the link goes to (host and port): `formato` takes them,
// after `antes` when one is given (the account's name).
std::string TextoDirectorioVentanas(const char* formato, const char* antes = nullptr)
{
    const CClienteServidorIPs& d = ClienteDirectorio();
    char texto[600];
    if (antes)
        std::snprintf(texto, sizeof texto, formato, antes, d.m_szHostRemoto, static_cast<unsigned>(d.m_nPuertoRemoto));
    else
        std::snprintf(texto, sizeof texto, formato, d.m_szHostRemoto, static_cast<unsigned>(d.m_nPuertoRemoto));
    return texto;
}

}  // namespace

CClienteServidorIPs& ClienteDirectorio()
{
    static const std::unique_ptr<CClienteServidorIPs> cliente = std::make_unique<CClienteServidorIPs>();
    return *cliente;
}

void PonerRelojVentanasOnline(const CRelojRed& reloj)
{
    g_RelojVentanas = reloj;
    ClienteDirectorio().PonerReloj(reloj);
}

const CRelojRed& RelojVentanasOnline()
{
    return g_RelojVentanas;
}

// ---- CPanelMensaje -----------------------------------------------------------------------------

bool CPanelMensaje::Abrir(CRORIridow* padre, const CPunto& pt, const char* texto)
{
    if (!Create(padre, CRectangulo(pt, CTamano(kAncho, kAltoMinimo)), "", 0, 0, CColor(255, 0, 0), CColor(0xFFFFFFu)))
        return false;
    if (!m_Texto.Create(this, CRectangulo(CPunto(kMargen, kMargen), CTamano(kAncho - 2 * kMargen, kAltoMinimo - 2 * kMargen)),
                        "", 0, 0, CColor(255, 0, 0), CColor(0xFFFFFFu))) {
        Close();
        return false;
    }
    SetTexto(texto);
    MoveToTop();
    return true;
}

void CPanelMensaje::SetTexto(const char* texto)
{
    if (!m_Texto.IsCreated())
        return;
    // A long text (the changed certificate's) in lines across the panel, which grows down to hold
    // them, within its window.
    const CGFXFontInfo* fuente = m_Texto.GetFont() ? m_Texto.GetFont() : GFXGetFontInfo(nullptr);
    const std::string lineas = GFXTextoEnLineas(texto, *fuente, kAncho - 2 * kMargen - 4);
    const int n = 1 + static_cast<int>(std::count(lineas.begin(), lineas.end(), '\n'));
    int alto = std::max(kAltoMinimo, n * fuente->GetHeight() + 2 * kMargen);
    if (const CRORIridow* padre = GetParent())
        alto = std::max(kAltoMinimo, std::min(alto, padre->GetRect().Height() - GetRect().top));
    Move(CRectangulo(GetRect().TopLeft(), CTamano(kAncho, alto)), false);
    m_Texto.Move(CRectangulo(CPunto(kMargen, kMargen), CTamano(kAncho - 2 * kMargen, alto - 2 * kMargen)), false);
    m_Texto.SetText(lineas.c_str());
    Invalidate();
}

void CPanelMensaje::PaintWindow(CGFXDrawContext& dc)
{
    CGFXDialog::PaintWindow(dc);
    dc.Frame(CRectangulo(CPunto(2, 2), CTamano(GetRect().Width() - 4, GetRect().Height() - 4)), CColor(0xFF0000u));
}

// ---- CCasillaCruz and CBotonEstirable --------------------------------------------------------

int CCasillaCruz::Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t id, int marcada)
{
    if (!Create(padre, rc, texto, 0x800, id, CColor(0, 0, 0)))
        return 0;
    m_Cruz.Create("Graficos\\online\\casilla_cruz.bmp");
    m_CruzAlfa.CreateAlpha("Graficos\\online\\casilla_cruz_alpha.bmp");
    SetCheck(marcada, false);
    return 1;
}

void CCasillaCruz::Clicked()
{
    SetCheck(!GetCheck());
    CGFXButtonControl::Clicked();
}

void CCasillaCruz::PaintWindow(CGFXDrawContext& dc)
{
    const int lado = Height() - 4;
    const CRectangulo caja(CPunto(2, 2), CTamano(lado, lado));
    dc.FillRect(caja, CColor(255, 255, 255));
    dc.Frame(caja, CColor(0, 0, 0));
    if (GetCheck()) {
        if (!m_Cruz.IsEmpty() && !m_CruzAlfa.IsEmpty())
            dc.DrawMix(m_Cruz, m_CruzAlfa, caja, CPunto(0, 0));
        else if (!m_Cruz.IsEmpty())
            dc.DrawStretch(m_Cruz, caja);
    }
    dc.SetColorFG(CColor(0, 0, 0));
    dc.Text(CRectangulo(lado + 8, 0, Width(), Height()), GetText(), 0);
}

int CBotonEstirable::Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t id)
{
    if (!Create(padre, rc, texto, 0x800, id, CColor(255, 255, 255)))
        return 0;
    const int w = rc.Width();
    auto estirar = [w](CGFXSurface& destino, const char* ruta, bool alfa) {
        CGFXSurface fuente;
        if (!(alfa ? fuente.CreateAlpha(ruta) : fuente.Create(ruta)) || fuente.Width() < 36 || w < 60)
            return;
        const int h = fuente.Height();
        if (!destino.Create(w, h, fuente.Depth()))
            return;
        CGFXDrawContext dc(destino, CPunto(0, 0), CRectangulo(0, 0, w, h));
        dc.DrawBitmap(fuente, CRectangulo(0, 0, fuente.Width(), h), CPunto(0, 0));
        dc.DrawBitmap(fuente, CRectangulo(w - 30, 0, w, h), CPunto(fuente.Width() - 30, 0));
        for (int x = 30; x < w - 30; x += 5)
            dc.DrawBitmap(fuente, CRectangulo(x, 0, std::min(x + 5, w - 30), h), CPunto(30, 0));
    };
    estirar(m_On, "Graficos\\botones\\General\\bot_on.bmp", false);
    estirar(m_OnAlfa, "Graficos\\botones\\General\\bot_on_alpha.bmp", true);
    estirar(m_Off, "Graficos\\botones\\General\\bot_off.bmp", false);
    estirar(m_OffAlfa, "Graficos\\botones\\General\\bot_off_alpha.bmp", true);
    if (!m_On.IsEmpty())
        SetImage(&m_On, !m_OnAlfa.IsEmpty() ? &m_OnAlfa : nullptr, 2);
    if (!m_Off.IsEmpty())
        SetImage(&m_Off, !m_OffAlfa.IsEmpty() ? &m_OffAlfa : nullptr, 0);
    return 1;
}

// ---- CVentanaIPManager -----------------------------------------------------------------------

CVentanaIPManager::~CVentanaIPManager()
{
    CerrarMensaje();
}

bool CVentanaIPManager::Crear(CRORIridow* padre, const char* imagen, int x, int y)
{
    m_Fondo.Create(imagen, 0, -1, 32);
    const CTamano tam = !m_Fondo.IsEmpty() ? CTamano(m_Fondo.Width(), m_Fondo.Height()) : CTamano(375, 344);
    if (!Create(padre, CRectangulo(CPunto(x, y), tam), "ventIPman", 0, 0))
        return false;
    for (int i = 0; i < 12; ++i) {
        if (i % 2)
            m_aBotones[i].CreateAlpha(kRutasBotones[i]);
        else
            m_aBotones[i].Create(kRutasBotones[i]);
    }
    return true;
}

bool CVentanaIPManager::CrearBoton(CGFXButtonControl& b, const CRectangulo& rc, const char* texto, uint32_t id,
                                   int juego)
{
    if (!b.Create(this, rc, texto, 0x800, id, CColor(255, 255, 255)))
        return false;
    // A caption that runs longer in a language than the button takes a narrower face.
    b.SetFont(GFXFuenteQueCabe({"helneb9", "helncb9", "helncr9", "helncb8"}, texto, rc.Width() - 6), false);
    CGFXSurface* s = &m_aBotones[4 * juego];
    if (!s[0].IsEmpty())
        b.SetImage(&s[0], !s[1].IsEmpty() ? &s[1] : nullptr, 2);
    if (!s[2].IsEmpty())
        b.SetImage(&s[2], !s[3].IsEmpty() ? &s[3] : nullptr, 0);
    return true;
}

void CVentanaIPManager::PaintWindow(CGFXDrawContext& dc)
{
    CGFXDialog::PaintWindow(dc);
    if (!m_Fondo.IsEmpty())
        dc.DrawBitmap(m_Fondo, CRectangulo(0, 0, m_Fondo.Width(), m_Fondo.Height()), CPunto(0, 0));
}

bool CVentanaIPManager::Mensaje(const char* texto, int x, int y)
{
    bool ok = true;
    if (m_Panel.IsCreated())
        m_Panel.SetTexto(texto);
    else
        ok = IsCreated() && m_Panel.Abrir(this, CPunto(x, y), texto);
    CGFXSistema::Repintar();
    return ok;
}

void CVentanaIPManager::CerrarMensaje()
{
    if (m_Panel.IsCreated())
        m_Panel.Close();
}

void CVentanaIPManager::Pausa(uint32_t ms)
{
    g_RelojVentanas.Dormir(ms);
    CGFXSistema::Repintar();
}

void CVentanaIPManager::MensajeTemporal(const char* texto, uint32_t ms)
{
    m_aMostrados.push_back(std::string(texto) + "|" + std::to_string(ms));
    Mensaje(texto, 50, 50);
    Pausa(ms);
    CerrarMensaje();
}

template <class F>
bool CVentanaIPManager::Esperar(uint32_t pausa, F hecho)
{
    CClienteServidorIPs& d = ClienteDirectorio();
    const uint32_t inicio = g_RelojVentanas.Ahora();
    while (g_RelojVentanas.Ahora() - inicio < kPlazoPaso_ms) {
        Pausa(pausa);
        d.Procesar();
        if (hecho())
            return true;
    }
    return false;
}

bool CVentanaIPManager::Conectar(const char* host, uint32_t puerto)
{
    CClienteServidorIPs& d = ClienteDirectorio();
    char texto[300];
    std::snprintf(texto, sizeof texto, tx_ventanasonline::TF_CONECTANDO_CON_s_u, host, puerto);
    Mensaje(texto, 70, 70);
    std::snprintf(d.m_szHostRemoto, sizeof d.m_szHostRemoto, "%s", host);
    d.m_nPuertoRemoto = puerto;
    // The local address: the loopback one for a directory on this machine, else the default one.
    const bool local = std::strncmp(host, "127.", 4) == 0 || std::strcmp(host, "localhost") == 0;
    std::snprintf(d.m_szHostLocal, sizeof d.m_szHostLocal, "%s", local ? "127.0.0.1" : "");
    d.m_nPuertoLocal = 0;
    d.m_nSegundoValor = 0;
    if (!d.Cerrar())
        return false;
    std::snprintf(texto, sizeof texto, tx_ventanasonline::TF_INICIANDO_CON_s_u, host, puerto);
    Mensaje(texto, 70, 70);
    if (!d.Abrir(2))
        return false;
    // Linked once the TLS handshake is done (the directory's certificate passed its pin).
    Esperar(kPausaPaso_ms, [&] { return d.Listo() || d.Caido(); });
    return d.Listo();
}

bool CVentanaIPManager::ConectarServidorIPs(const char* host, uint32_t puerto)
{
    const char* fallo = PasosServidorIPs(host, puerto);
    if (!fallo)
        return true;
    MensajeFallo(fallo, 2000);
    return false;
}

const char* CVentanaIPManager::PasosServidorIPs(const char* host, uint32_t puerto)
{
    CClienteServidorIPs& d = ClienteDirectorio();
    const char* fallo = nullptr;
    if (!Conectar(host, puerto)) {
        fallo = tx_ventanasonline::TX_SIN_IPMANAGER;
    } else {
        Mensaje(tx_ventanasonline::TX_BUSCANDO_MEJOR, 70, 70);
        if (!d.PedirMejorServidor() ||
            !Esperar(kPausaMejor_ms, [&] { return !d.Vivo() || d.GetMejorServidorEncontrado(); }) ||
            !d.GetMejorServidorEncontrado()) {
            fallo = tx_ventanasonline::TX_SIN_MEJOR;
        } else {
            char mejor[16];
            std::snprintf(mejor, sizeof mejor, "%s", d.GetMejorServidor());
            if (!Conectar(mejor, d.GetPuertoMejorServidor()))
                fallo = tx_ventanasonline::TX_SIN_SERVIDOR;
        }
    }
    return fallo;
}

void CVentanaIPManager::MensajeFallo(const char* fallo, uint32_t ms)
{
    // A directory whose certificate is not the one it showed first: why, and how to accept it. The
    // link may have been made again by any step (a login, a registration), not only at the opening.
    const std::string cambiado = TomarCertificadoCambiado();
    if (!cambiado.empty()) {
        MensajeTemporal(TextoCertificadoCambiado(cambiado).c_str(), 10000);
        return;
    }
    MensajeTemporal(fallo, ms);
}

void CVentanaIPManager::Reconectar()
{
    CClienteServidorIPs& d = ClienteDirectorio();
    d.Cerrar();
    d.Abrir(2);
}

bool CVentanaIPManager::Login(const char* cuenta, const char* clave)
{
    CClienteServidorIPs& d = ClienteDirectorio();
    // The directory closes a link that has not logged in within a few seconds: a new one.
    if (!d.Vivo()) {
        Reconectar();
        Esperar(kPausaPaso_ms, [&] { return d.Vivo(); });
    }
    bool ok = false;
    m_bRespondido = false;
    if (d.Login(cuenta, clave)) {
        Esperar(kPausaPaso_ms, [&] { return d.LoginRespondido(); });
        m_bRespondido = d.LoginRespondido();
        ok = d.LoginRespondido() && d.LoginAceptado();
    }
    if (ok) {
        PonerBilleteOnline(d.TieneBillete() ? d.Billete() : nullptr);
        d.OlvidarBillete();
        PonerRenovacionBilleteOnline(&RenovarBilleteDirectorio);
        PonerCierreLoginOnline(&CerrarLoginDirectorio);
    } else {
        Reconectar();
    }
    return ok;
}

bool CVentanaIPManager::Registrar(const char* cuenta, const char* nombre, const char* apellidos, const char* dni,
                                  const char* email, const char* clave, int dia, int mes, int anio)
{
    CClienteServidorIPs& d = ClienteDirectorio();
    if (!d.Vivo()) {
        Reconectar();
        Esperar(kPausaPaso_ms, [&] { return d.Vivo(); });
    }
    bool ok = false;
    m_bRespondido = false;
    m_nCodigoRegistro = kRegistroRechazadoDirectorio;
    if (d.RegistrarUsuario(cuenta, nombre, apellidos, dni, email, clave, static_cast<uint16_t>(dia),
                           static_cast<uint16_t>(mes), static_cast<uint16_t>(anio))) {
        Esperar(kPausaPaso_ms, [&] { return d.RegistroRespondido(); });
        m_bRespondido = d.RegistroRespondido();
        m_nCodigoRegistro = d.CodigoRegistro();
        ok = d.RegistroRespondido() && d.RegistroAceptado();
    }
    Reconectar();
    return ok;
}

bool CVentanaIPManager::CambiarContrasena(const char* cuenta, const char* claveActual, const char* claveNueva)
{
    CClienteServidorIPs& d = ClienteDirectorio();
    // The change names no account: it applies to the one logged in on this link, and the directory
    // checks the current key again with it. A login refused here is a wrong current password (and
    // the directory counts it as a wrong login, so that the change window gives no free guesses).
    m_eFalloCambio = EFalloCambio::kNinguno;
    if (!Login(cuenta, claveActual)) {
        m_eFalloCambio = m_bRespondido ? EFalloCambio::kActualMala : EFalloCambio::kSinRespuesta;
        return false;
    }
    if (!d.CambiarContrasena(claveActual, claveNueva)) {
        m_eFalloCambio = EFalloCambio::kRechazado;
        return false;
    }
    Esperar(kPausaPaso_ms, [&] { return d.ContrasenaRespondida(); });
    if (!d.ContrasenaRespondida())
        m_eFalloCambio = EFalloCambio::kSinRespuesta;
    else if (!d.ContrasenaCambiada())
        m_eFalloCambio = EFalloCambio::kRechazado;
    return m_eFalloCambio == EFalloCambio::kNinguno;
}

bool CVentanaIPManager::PedirServidores()
{
    m_bListaPedida = ClienteDirectorio().PedirListaServidores();
    if (m_bListaPedida)
        m_aServidores.clear();
    return m_bListaPedida;
}

bool CVentanaIPManager::ActualizarServidores()
{
    if (!m_bListaPedida)
        return false;
    CClienteServidorIPs& d = ClienteDirectorio();
    d.Procesar();
    if (!d.ListaParcial() && !d.ListaCompleta())
        return false;
    CopiarServidores();
    m_bListaPedida = !d.ListaCompleta();
    return true;
}

void CVentanaIPManager::CopiarServidores()
{
    std::vector<SServidorPartida> lista;
    if (!ClienteDirectorio().CopiarListaServidores(lista))
        return;
    m_aServidores.clear();
    for (const SServidorPartida& s : lista) {
        CEntradaServidor e;
        std::snprintf(e.m_szDireccion, sizeof e.m_szDireccion, "%s", s.m_szHost);
        std::memcpy(e.m_aGuid, s.m_aGuid, sizeof e.m_aGuid);
        e.m_nPuerto = s.m_nPuerto;
        std::snprintf(e.m_szNombre, sizeof e.m_szNombre, "%s", s.m_szNombre);
        m_aServidores.push_back(e);
    }
}

// ---- CVentanaLogin -------------------------------------------------------------------------------

const GFXW_MSGMAP_ENTRY kEntradasLogin[] = {
    GFXW_CLICK(10, CVentanaLogin::OnAceptar),
    GFXW_CLICK(11, CVentanaLogin::OnCancelar),
    GFXW_CLICK(12, CVentanaLogin::OnRecordar),
    GFXW_CLICK(13, CVentanaLogin::OnCambiarContrasena),
    GFXW_CLICK(14, CVentanaLogin::OnRegistrarse),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CVentanaLogin::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kEntradasLogin};

CVentanaLogin::~CVentanaLogin()
{
    sodium_memzero(m_aTextos, sizeof m_aTextos);
    if (!m_sClaveGuardada.empty())
        sodium_memzero(m_sClaveGuardada.data(), m_sClaveGuardada.size());
}

bool CVentanaLogin::Crear(CRORIridow* padre, const char* fichero)
{
    m_sFichero = fichero ? fichero : "login.dat";
    if (!CVentanaIPManager::Crear(padre, "Graficos\\online\\ventana_login.jpg", 200, 100))
        return false;
    if (GFXGetFontInfo("helneb14") && GFXGetFontInfo("futura12")) {
        PintarTexto(m_Fondo, 157, 13, 120, 24, "helneb14", tx_ventanasonline::TX_TITULO_LOGIN);
        // The heading's box ends where the REGISTER button (y 256) begins, so that its letters stand whole.
        PintarTexto(m_Fondo, 142, 234, 140, 22, "helneb14", tx_ventanasonline::TX_TITULO_REGISTRO);
        PintarTexto(m_Fondo, 9, 58, 360, 18, "futura12", tx_ventanasonline::TX_INTRODUCE_USUARIO);
        PintarTexto(m_Fondo, 49, 113, 320, 18, "futura12", tx_ventanasonline::TX_INTRODUCE_CONTRASENA);
    }
    bool ok = m_Cuenta.Create(this, CRectangulo(CPunto(81, 80), CTamano(215, 20)), "", 0, 15, CColor(0, 0, 0),
                              CColor(255, 255, 255)) != 0;
    ok = ok && m_Contrasena.Create(this, CRectangulo(CPunto(121, 138), CTamano(135, 20)), "", GFX_ES_CLAVE, 16,
                                   CColor(0, 0, 0), CColor(255, 255, 255)) != 0;
    if (!ok)
        return false;
    m_Cuenta.SetTextLimit(static_cast<int>(kMaxCuentaLogin));
    m_Cuenta.SetFont("futura12");
    m_Contrasena.SetTextLimit(static_cast<int>(kMaxContrasenaLogin));
    m_Contrasena.SetFont("futura12");
    ok = m_Recordar.Crear(this, CRectangulo(109, 170, 249, 189), tx_ventanasonline::TX_RECORDAR_CONTRASENA, 12, 0) != 0;
    CargarLogin();
    ok = ok && CrearBoton(m_aBoton[1], CRectangulo(CPunto(13, 309), CTamano(95, 34)), tx_MIXED::TX_CANCELAR, 11, 0);
    ok = ok && CrearBoton(m_aBoton[2], CRectangulo(CPunto(145, 309), CTamano(95, 34)), tx_klbgfx_dialog::TEXTO_AYUDA, 11, 0);
    ok = ok && CrearBoton(m_aBoton[0], CRectangulo(CPunto(272, 309), CTamano(95, 34)), tx_MIXED::TX_OK, 10, 0);
    ok = ok && m_Cambiar.Crear(this, CRectangulo(CPunto(110, 190), CTamano(155, 34)), tx_ventanasonline::TX_CAMBIAR_CONTRASENA, 13);
    ok = ok && CrearBoton(m_Registrarse, CRectangulo(CPunto(131, 256), CTamano(122, 34)), tx_ventanasonline::TX_REGISTRARSE, 14, 1);
    m_bConectado = false;
    ok = ok && Mensaje(tx_ventanasonline::TX_CONECTANDO, 70, 70);
    SetTimer(kTimerConexion, 50);
    return ok;
}

void CVentanaLogin::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id != kTimerConexion) {
        CGFXDialog::GFXEvTimer(id, cuenta);
        return;
    }
    KillTimer(kTimerConexion);
    if (!PasosServidorIPs(m_sServidorIP.c_str(), m_nPuertoIP)) {
        CerrarMensaje();
        m_bConectado = true;
        return;
    }
    // Nothing more over the LOGIN fields, which cannot be used: the window ends and its caller says
    // why on a panel of its own, with the way back.
    const std::string cambiado = TomarCertificadoCambiado();
    if (!cambiado.empty()) {
        m_sFalloConexion = TextoCertificadoCambiado(cambiado);
    } else {
        char texto[512];
        std::snprintf(texto, sizeof texto, tx_ventanasonline::TF_SIN_DIRECTORIO_s_u, m_sServidorIP.c_str(),
                      m_nPuertoIP);
        m_sFalloConexion = texto;
    }
    Terminar(0);
}

void CVentanaLogin::PonerDirectorio(const char* host, uint32_t puerto)
{
    m_sServidorIP = host ? host : "";
    m_nPuertoIP = puerto;
}

std::string CVentanaLogin::ClaveActual()
{
    const char* texto = m_Contrasena.GetText();
    if (!m_sClaveGuardada.empty() && std::strcmp(texto, kMarcaClaveGuardada) == 0)
        return m_sClaveGuardada;
    if (!*texto)
        return "";
    char clave[kLongClaveLogin + 1];
    if (!ClaveLogin(m_Cuenta.GetText(), texto, clave))
        return "";
    std::string r = clave;
    sodium_memzero(clave, sizeof clave);
    return r;
}

void CVentanaLogin::Terminar(int resultado)
{
    GuardarLogin();
    // What was typed goes with the window.
    sodium_memzero(m_aTextos, sizeof m_aTextos);
    if (m_Contrasena.IsCreated())
        m_Contrasena.SetText("", false);
    CerrarMensaje();
    EndModal(resultado);
}

void CVentanaLogin::CargarLogin()
{
    SDatosLogin d;
    if (!CargarFicheroLogin(m_sFichero.c_str(), d))
        return;
    m_Cuenta.SetText(d.m_sCuenta.c_str(), false);
    m_Recordar.SetCheck(d.m_bRecordar, false);
    m_sClaveGuardada = d.m_sClave;
    if (!m_sClaveGuardada.empty())
        m_Contrasena.SetText(kMarcaClaveGuardada, false);
    if (!d.m_sClave.empty())
        sodium_memzero(d.m_sClave.data(), d.m_sClave.size());
}

void CVentanaLogin::GuardarLogin()
{
    SDatosLogin d;
    d.m_sCuenta = m_Cuenta.GetText();
    d.m_bRecordar = m_Recordar.GetCheck() != 0;
    if (d.m_bRecordar)
        d.m_sClave = ClaveActual();
    GuardarFicheroLogin(m_sFichero.c_str(), d, Random());
    if (!d.m_sClave.empty())
        sodium_memzero(d.m_sClave.data(), d.m_sClave.size());
}

void CVentanaLogin::OnAceptar(CRORIridow*)
{
    if (!m_bConectado)
        return;
    Mensaje(tx_ventanasonline::TX_ENTRANDO, 50, 50);
    const std::string cuenta = m_Cuenta.GetText();
    std::string clave = ClaveActual();
    const bool ok = Login(cuenta.c_str(), clave.c_str());
    if (!clave.empty())
        sodium_memzero(clave.data(), clave.size());
    if (ok) {
        m_sCuentaAceptada = cuenta;
        Terminar(1);
        return;
    }
    // What went wrong, and at which directory: a refused login or one that had no answer.
    MensajeFallo(TextoDirectorioVentanas(m_bRespondido ? tx_ventanasonline::TF_LOGIN_RECHAZADO_s_u
                                                       : tx_ventanasonline::TF_LOGIN_SIN_RESPUESTA_s_u)
                     .c_str(),
                 kLecturaFallo_ms);
}

void CVentanaLogin::OnCancelar(CRORIridow*)
{
    Terminar(0);
}

void CVentanaLogin::AbrirRegistro(int modo)
{
    Copiar256(m_aTextos[5], m_Cuenta.GetText());
    // The new password's fields start empty: what the LOGIN window holds is the password to log in
    // with (someone else's, perhaps), never one to register or change to.
    sodium_memzero(m_aTextos[6], sizeof m_aTextos[6]);
    CVentanaRegistro registro;
    int r = 0;
    // Over the login window, at the same place of the screen.
    if (registro.Crear(GetParent() ? GetParent() : this, m_aTextos, modo))
        r = registro.RunModal();
    if (r == 1) {
        // Registered or changed: the new password is the one to log in with now.
        m_Cuenta.SetText(m_aTextos[5]);
        m_Contrasena.SetText(m_aTextos[6]);
        m_sClaveGuardada.clear();
    }
    sodium_memzero(m_aTextos[6], sizeof m_aTextos[6]);
}

void CVentanaLogin::OnCambiarContrasena(CRORIridow*)
{
    AbrirRegistro(CVentanaRegistro::kModoContrasena);
}

void CVentanaLogin::OnRegistrarse(CRORIridow*)
{
    AbrirRegistro(CVentanaRegistro::kModoRegistro);
}

// ---- CVentanaRegistro ------------------------------------------------------------------------

const GFXW_MSGMAP_ENTRY kEntradasRegistro[] = {
    GFXW_CLICK(10, CVentanaRegistro::OnAceptar),
    GFXW_CLICK(11, CVentanaRegistro::OnCancelar),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CVentanaRegistro::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kEntradasRegistro};

CVentanaRegistro::~CVentanaRegistro()
{
    for (CGFXEditControl* c : {&m_aCampos[6], &m_aCampos[7], &m_Actual})
        if (c->IsCreated())
            c->SetText("", false);
}

bool CVentanaRegistro::Crear(CRORIridow* padre, char (*textos)[256], int modo)
{
    if (!CVentanaIPManager::Crear(padre, "Graficos\\online\\ventana_registro.jpg", 200, 100))
        return false;
    m_pTextos = textos;
    m_nModo = modo;
    // The current password's field, under the new one's two (password mode).
    constexpr int kActualX = 30, kActualY = 285;
    struct SCampo {
        int etiqueta;  // the label's element of TX_CAMPOS_REGISTRO
        uint32_t id;
        int x, y, w, limite;
        const char* fuente;
        int lx, ly;
    };
    const SCampo kCampos[kNumCampos] = {
        // Each field in a face whose line its 13 pixels hold whole (futura12's 14 cut the descenders).
        {0, 17, 127, 85, 170, 25, "helneb11", 55, 85},
        {1, 18, 120, 105, 200, 40, "helneb11", 30, 105},
        {2, 19, 145, 125, 70, 10, "helneb11", 20, 125},
        {3, 20, 275, 125, 70, 9, "helneb11", 230, 125},
        {4, 21, 150, 145, 155, 64, "helneb11", 65, 145},
        {5, 15, 217, 215, 120, static_cast<int>(kMaxCuentaLogin), "helner10", 15, 215},
        {6, 16, 245, 245, 100, static_cast<int>(kMaxContrasenaLogin), "helner10", 30, 246},
        {7, 22, 245, 265, 100, static_cast<int>(kMaxContrasenaLogin), "helner10", 30, 266},
    };
    if (GFXGetFontInfo("helneb14") && GFXGetFontInfo("futura12") && GFXGetFontInfo("helner10")) {
        // Each use its own heading, centred where the registration's always stood and in a face in
        // which the longest language's stands whole (the change of password is no registration).
        const char* titulo =
            modo == kModoContrasena ? tx_ventanasonline::TX_CAMBIAR_CONTRASENA : tx_ventanasonline::TX_TITULO_REGISTRO;
        constexpr int kTituloX = 70, kTituloAncho = 290;
        PintarTexto(m_Fondo, kTituloX, 13, kTituloAncho, 24,
                    GFXFuenteQueCabe({"helneb14", "helncb14", "helncb12"}, titulo, kTituloAncho), titulo);
        PintarTexto(m_Fondo, 9, 52, 300, 18, "futura12", tx_ventanasonline::TX_INTRODUCE_DATOS);
        PintarTexto(m_Fondo, 49, 182, 320, 18, "futura12", tx_ventanasonline::TX_INTRODUCE_CUENTA);
        // Each label from its left edge up to its field, never under it.
        for (const SCampo& c : kCampos)
            PintarTexto(m_Fondo, c.lx, c.ly, c.x - c.lx - 4, 14, "helner10", tx_ventanasonline::TX_CAMPOS_REGISTRO[c.etiqueta], CColor(255, 255, 255),
                        GFX_TXT_IZQUIERDA);
        if (modo == kModoContrasena)
            PintarTexto(m_Fondo, kActualX, kActualY + 1, kCampos[6].x - kActualX - 4, 14, "helner10",
                        tx_ventanasonline::TX_CONTRASENA_ACTUAL, CColor(255, 255, 255), GFX_TXT_IZQUIERDA);
    }
    for (int i = 0; i < kNumCampos; ++i) {
        const SCampo& c = kCampos[i];
        // The personal fields and the account as last typed; the new password and its repetition
        // always start empty.
        const char* inicial = i < 6 ? m_pTextos[i] : "";
        const uint32_t estilo = (c.id == 16 || c.id == 22) ? GFX_ES_CLAVE : 0u;  // the two password fields
        if (!m_aCampos[i].Create(this, CRectangulo(CPunto(c.x, c.y), CTamano(c.w, 13)), "", estilo, c.id,
                                 CColor(0, 0, 0), CColor(255, 255, 255)))
            return false;
        m_aCampos[i].SetTextLimit(c.limite);
        // The date and the ID number are short forms read whole: a face in which the widest of
        // their form stands inside the field (futura12 cut the ID number's last letter).
        const char* fuente = c.fuente;
        if (c.id == 19 || c.id == 20)
            fuente = GFXFuenteQueCabe({c.fuente, "helcb11", "helncb10"}, c.id == 19 ? "30-12-1985" : "88888888W",
                                      c.w - m_aCampos[i].GetMargin() - 3);
        m_aCampos[i].SetFont(fuente);
        m_aCampos[i].SetText(inicial, false);
    }
    bool ok = CrearBoton(m_aBoton[1], CRectangulo(CPunto(20, 310), CTamano(95, 34)), tx_MIXED::TX_CANCELAR, 11, 0);
    // The accepting button is the widest: "CAMBIAR CONTRASEÑA" and its translations need the room.
    ok = ok && CrearBoton(m_aBoton[2], CRectangulo(CPunto(135, 310), CTamano(95, 34)), tx_klbgfx_dialog::TEXTO_AYUDA, 11, 0);
    // Its picture stretched to the button's width: the general picture, 110 pixels wide, left
    // "CHANGER MOT DE PASSE" and the like running past its right end.
    const char* aceptar = modo == kModoRegistro ? tx_ventanasonline::TX_REGISTRARSE : tx_ventanasonline::TX_CAMBIAR_CONTRASENA;
    const CRectangulo rcAceptar(CPunto(250, 310), CTamano(125, 34));
    ok = ok && m_Aceptar.Crear(this, rcAceptar, aceptar, 10);
    if (ok)
        m_Aceptar.SetFont(GFXFuenteQueCabe({"helneb9", "helncb9", "helncr9", "helncb8"}, aceptar, rcAceptar.Width() - 6), false);
    if (modo == kModoContrasena) {
        for (int i = 0; i < 6; ++i)
            m_aCampos[i].Enable(false, false);
        const SCampo& nueva = kCampos[6];
        ok = ok && m_Actual.Create(this, CRectangulo(CPunto(nueva.x, kActualY), CTamano(nueva.w, 13)), "", GFX_ES_CLAVE, 23,
                                   CColor(0, 0, 0), CColor(255, 255, 255));
        if (ok) {
            m_Actual.SetTextLimit(static_cast<int>(kMaxContrasenaLogin));
            m_Actual.SetFont(nueva.fuente);
            m_Actual.SetKeyboardFocus();
        }
    }
    return ok;
}

void CVentanaRegistro::CopiarAlBuffer()
{
    // What was typed, for the next opening: never a password.
    for (int i = 0; i < 6; ++i)
        Copiar256(m_pTextos[i], m_aCampos[i].GetText());
}

void CVentanaRegistro::OnCancelar(CRORIridow*)
{
    CopiarAlBuffer();
    EndModal(0);
}

void CVentanaRegistro::AvisoCampo(const char* formato, int campo, int otro)
{
    namespace t = tx_ventanasonline;
    char texto[512];
    const auto etiqueta = [](int i) { return i == kCampoActual ? t::TX_CONTRASENA_ACTUAL : t::TX_CAMPOS_REGISTRO[i]; };
    if (otro >= 0)
        std::snprintf(texto, sizeof texto, formato, etiqueta(campo), etiqueta(otro));
    else
        std::snprintf(texto, sizeof texto, formato, etiqueta(campo));
    // Long enough to be read, as a refusal of the directory is; the field is ready for the fix.
    MensajeTemporal(texto, kLecturaFallo_ms);
    if (campo >= 0 && campo <= kCampoActual && Campo(campo).IsCreated() && Campo(campo).IsEnabled())
        Campo(campo).SetKeyboardFocus();
}

void CVentanaRegistro::OnAceptar(CRORIridow*)
{
    namespace t = tx_ventanasonline;
    const char* nueva = m_aCampos[6].GetText();
    if (std::strcmp(nueva, m_aCampos[7].GetText()) != 0) {
        AvisoCampo(t::TF_CONTRASENAS_DISTINTAS_s_s, 7, 6);
        return;
    }
    if (!*nueva) {
        AvisoCampo(t::TF_CONTRASENA_VACIA_s, 6);
        return;
    }
    const char* cuenta = m_aCampos[5].GetText();
    char clave[kLongClaveLogin + 1];
    if (m_nModo == kModoContrasena) {
        if (!*m_Actual.GetText()) {
            AvisoCampo(t::TF_RELLENA_CAMPO_s, kCampoActual);
            return;
        }
        Mensaje(tx_ventanasonline::TX_CAMBIANDO_CONTRASENA, 50, 50);
        char actual[kLongClaveLogin + 1];
        m_eFalloCambio = EFalloCambio::kRechazado;  // until the change is asked for
        const bool ok = ClaveLogin(cuenta, m_Actual.GetText(), actual) && ClaveLogin(cuenta, nueva, clave) &&
                        CambiarContrasena(cuenta, actual, clave);
        sodium_memzero(actual, sizeof actual);
        sodium_memzero(clave, sizeof clave);
        if (ok) {
            m_Actual.SetText("", false);
            Copiar256(m_pTextos[6], nueva);
            EndModal(1);
            return;
        }
        // Why, and at which directory: the current password refused, no answer, or another refusal.
        std::string fallo = tx_ventanasonline::TX_CONTRASENA_NO_CAMBIADA;
        if (FalloCambio() == EFalloCambio::kActualMala)
            fallo = TextoDirectorioVentanas(tx_ventanasonline::TF_CONTRASENA_ACTUAL_MALA_s_u);
        else if (FalloCambio() == EFalloCambio::kSinRespuesta)
            fallo = TextoDirectorioVentanas(tx_ventanasonline::TF_CAMBIO_SIN_RESPUESTA_s_u);
        MensajeFallo(fallo.c_str(), kLecturaFallo_ms);
        if (FalloCambio() == EFalloCambio::kActualMala)
            m_Actual.SetKeyboardFocus();
        return;
    }
    for (int i = 0; i < 6; ++i)
        if (!*m_aCampos[i].GetText()) {
            AvisoCampo(t::TF_RELLENA_CAMPO_s, i);
            return;
        }
    int dia = 0, mes = 0, anio = 0;
    if (!LeerFecha(m_aCampos[2].GetText(), dia, mes, anio)) {
        AvisoCampo(t::TF_FECHA_INCORRECTA_s, 2);
        return;
    }
    // The directory takes no account name with a colon (nor a control character, which no key
    // types): said here, with the field, rather than as a name refused.
    if (std::strchr(cuenta, ':')) {
        AvisoCampo(t::TF_CARACTER_NO_VALIDO_s, 5);
        return;
    }
    // Nor one that would read as another's on a screen (a space about it or doubled, a character
    // that shows nothing).
    if (!CuentaLegibleDirectorio(cuenta)) {
        AvisoCampo(t::TF_ESPACIOS_NO_VALIDOS_s, 5);
        return;
    }
    Mensaje(tx_ventanasonline::TX_REGISTRANDO, 50, 50);
    const bool ok = ClaveLogin(cuenta, nueva, clave) &&
                    Registrar(cuenta, m_aCampos[0].GetText(), m_aCampos[1].GetText(), m_aCampos[3].GetText(),
                              m_aCampos[4].GetText(), clave, dia, mes, anio);
    sodium_memzero(clave, sizeof clave);
    if (ok) {
        CopiarAlBuffer();
        Copiar256(m_pTextos[6], nueva);  // for the LOGIN window's password field, and wiped there
        MensajeTemporal(tx_ventanasonline::TX_REGISTRADO, 1000);
        EndModal(1);
        return;
    }
    // Why, and at which directory: no answer, too many registrations for now, or the name refused
    // (taken, or a field the directory does not take).
    std::string fallo;
    if (!m_bRespondido)
        fallo = TextoDirectorioVentanas(tx_ventanasonline::TF_REGISTRO_SIN_RESPUESTA_s_u);
    else if (m_nCodigoRegistro == kRegistroOcupadoDirectorio)
        fallo = TextoDirectorioVentanas(tx_ventanasonline::TF_REGISTROS_OCUPADO_s_u);
    else
        fallo = TextoDirectorioVentanas(tx_ventanasonline::TF_NOMBRE_OCUPADO_s_s_u, cuenta);
    MensajeFallo(fallo.c_str(), kLecturaFallo_ms);
}
