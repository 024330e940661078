// The modem and serial cable connections and their windows.
#include "online/netplay/conexionserie.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <new>
#include <string>

#include "app/controlesmultijugador.h"
#include "app/flujos.h"
#include "app/ventanamensaje.h"
#include "core/ficherodanado.h"
#include "online/netplay/salared.h"
#include "online/netplay/sesionred.h"
#include "online/netplay/ventanamultijugador.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_Online.h"

namespace {

constexpr uint32_t kFlagsAvisoSerie = 0x10001001;
constexpr uint32_t kProveedorSerieRed = 4;
constexpr uint32_t kProveedorModemRed = 7;
const CColor kColorTextoSerie(214, 246, 255);

using VS = KLBWinSerieModem;
using VX = KLBWinConexionSerie;

// Each pair of modem and serial button ids shares one handler, which tells the dialogs apart by
// m_bModem. The ranges must span as many ids as Init can create: 16 modems, 4 ports and one per
// address book row. kIdArriba and kIdAbajo are consecutive numbers, so one range serves both
// arrows.
const GFXW_MSGMAP_ENTRY kMapaSerieModem[] = {
    GFXW_CLICK(VS::kIdLlamar, VS::Llamar),
    GFXW_CLICK(VS::kIdConectar, VS::Llamar),
    GFXW_CLICK(VS::kIdEsperarModem, VS::Esperar),
    GFXW_CLICK(VS::kIdEsperarSerie, VS::Esperar),
    GFXW_CLICKS(VS::kIdPrimerModem, VS::kIdPrimerModem + 15, VS::ElegirDispositivo),
    GFXW_CLICKS(VS::kIdPrimerPuerto, VS::kIdPrimerPuerto + 3, VS::ElegirDispositivo),
    GFXW_CLICKS(VS::kIdPrimerContacto, VS::kIdPrimerContacto + VS::kFilasAgenda - 1, VS::ElegirContacto),
    GFXW_CLICKS(VS::kIdArriba, VS::kIdAbajo, VS::DesplazarAgenda),
    GFXW_CLICK(VS::kIdBorrar, VS::BorrarContacto),
    GFXW_CLICK(VS::kIdNombreContacto, VS::SoltarContacto),
    {0, 0, 0, nullptr},
};

const GFXW_MSGMAP_ENTRY kMapaConexionSerie[] = {
    GFXW_CLICK(VX::kIdCancelar, VX::Cancelar),
    {0, 0, 0, nullptr},
};

// The default behind s_pConectar. A window that cannot be created answers as a cancelled one, so
// Conectar still releases the provider through conexion.Cancelar().
int ConectarSerieModal(CRORIridow* padre, CConexionSerieRed* conexion, bool modem, bool llamar)
{
    KLBWinConexionSerie* v = NuevoObjeto<KLBWinConexionSerie>();
    int r = kResultadoConexionCancelada;
    if (v->Crear(padre, conexion, modem, llamar)) {
        v->Show();
        r = v->RunModal();
    }
    delete v;
    return r;
}

}  // namespace

// ---- the connection's steps ------------------------------------------------------------------

CConexionSerieRed::CConexionSerieRed(CSesionRed& sesion, bool modem, bool llamar, int indice, const char* numero)
    : m_Sesion(sesion), m_bModem(modem), m_bLlamar(llamar), m_nIndice(indice), m_sNumero(numero ? numero : "")
{
}

uint32_t CConexionSerieRed::Ahora() const
{
    return MilisegundosRed(m_pReloj);
}

void CConexionSerieRed::Pausa() const
{
    PausaRed(m_pPausa);
}

// False has two meanings here: a provider was already in use, which is left without a notice, or
// the connection failed, in which case the provider is released before the notice is shown.
bool CConexionSerieRed::Iniciar()
{
    if (m_Sesion.ProveedorEnUso() != 0)
        return false;
    const uint32_t proveedor = m_bModem ? kProveedorModemRed : kProveedorSerieRed;
    const char* error = m_bModem ? tx_Online::TX_ERROR_MODEM : tx_Online::TX_ERROR_SERIE;
    if (m_bLlamar) {
        if (!m_bModem) {
            m_bIniciada = m_Sesion.ElegirConexion(proveedor, "", m_nIndice);
        } else {
            // Dialling repeats at once, without a pause, and the call does not return until it
            // succeeds or 101 attempts are spent. The counter also steps past the successful
            // attempt, so a connection made on the third try leaves Intentos() at 3. The serial
            // cable tries once and leaves it at 0.
            for (m_nIntentos = 0; m_nIntentos < kMaxIntentosModem && !m_bIniciada; ++m_nIntentos)
                m_bIniciada = m_Sesion.ElegirConexion(proveedor, m_sNumero.c_str(), m_nIndice);
        }
        if (!m_bIniciada) {
            m_Sesion.SoltarProveedor();
            MostrarAvisoRed(error, kFlagsAvisoSerie);
        }
        return m_bIniciada;
    }
    const char* nombre = m_bModem ? tx_Online::TX_PARTIDA_MODEM : tx_Online::TX_PARTIDA_SERIE;
    // The session is created only after the provider has been chosen; a failure of either step
    // ends in the same release and notice.
    m_bIniciada = m_Sesion.ElegirConexion(proveedor, "", m_nIndice) &&
                  m_Sesion.CrearSesion(JugadoresLocales().m_szMaquina, nombre, false);
    if (!m_bIniciada) {
        m_Sesion.SoltarProveedor();
        MostrarAvisoRed(error, kFlagsAvisoSerie);
    }
    return m_bIniciada;
}

// A failure already told answers 0, the same value as kSigue, so the window cannot tell them apart
// by the result and asks Iniciada() whether to go on ticking.
int CConexionSerieRed::Paso()
{
    if (!m_bIniciada || !m_Sesion.GetRed())
        return kSigue;
    CNet* red = m_Sesion.GetRed();
    // Answer mode never waits inside a tick: it polls once and is done when the player list holds
    // at least two.
    if (!m_bLlamar) {
        if (!red->Sondear(0))
            return kSigue;
        return red->GetJugadores().size() >= 2 ? kResultadoConexionHecha : kSigue;
    }
    // Caller mode looks for sessions again on each tick and takes the first one listed. Until one
    // appears, or while joining it fails, the tick ends with kSigue and the next one starts over.
    red->EnumerarSesiones();
    const std::vector<SSesionRed>& sesiones = red->GetSesiones();
    if (sesiones.empty())
        return kSigue;
    // The name is measured within its array, so one that fills it with no closing zero is not read
    // past the end.
    const std::string nombre(sesiones[0].m_szNombre, strnlen(sesiones[0].m_szNombre, sizeof sesiones[0].m_szNombre));
    if (!m_Sesion.UnirseSesion(JugadoresLocales().m_szMaquina, nombre.c_str()))
        return kSigue;
    const uint32_t servidor = m_Sesion.m_bModoLote ? m_Sesion.m_nIdServidor : red->GetIdServidor();
    // The number of local players is held between 1 and 3 before it is sent: 0 goes out as 1, and
    // 5 as 3.
    const std::vector<uint8_t> peticion = CodificarValorSala(
        kSalaUnion, std::max<uint32_t>(1, std::min<uint32_t>(JugadoresLocales().m_nJugadores, 3)));
    red->Enviar(servidor, peticion.data(), static_cast<uint32_t>(peticion.size()), 0);
    const uint32_t inicio = Ahora();
    // Either limit ends the wait, 1000 polls or 3000 ms, and a join that has not failed by then
    // counts as made. The unsigned subtraction stays right when the clock wraps: from 0xFFFFFFF0
    // to 0x10 it gives 32 ms.
    for (int sondeo = 0; sondeo < kMaxSondeosUnion && Ahora() - inicio < kEsperaUnionMs; ++sondeo) {
        const int r = m_Sesion.Recibir();
        if (UnionFallida(m_Sesion, r, kFlagsAvisoSerie))
            return 0;
        // Pausing only when nothing arrived lets messages already queued be handled one after
        // another without delay.
        if (r == CSesionRed::kNada)
            Pausa();
    }
    return kResultadoConexionHecha;
}

// Runs twice when the player cancels: once from the window's button and again from Conectar on
// seeing the cancelled result. Clearing m_bIniciada keeps the second run from closing the session
// again; the provider's release is repeated.
int CConexionSerieRed::Cancelar()
{
    if (m_bIniciada)
        m_Sesion.CerrarSesion();
    m_Sesion.SoltarProveedor();
    m_bIniciada = false;
    return kResultadoConexionCancelada;
}

// ---- connection window -----------------------------------------------------------------------

const GFXW_MSGMAP KLBWinConexionSerie::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaConexionSerie};

KLBWinConexionSerie::~KLBWinConexionSerie()
{
    m_Cancelar.Close();
    Close();
}

bool KLBWinConexionSerie::Crear(CRORIridow* padre, CConexionSerieRed* conexion, bool modem, bool llamar)
{
    if (!padre || !conexion)
        return false;
    m_pConexion = conexion;
    m_Fondo.Create("Graficos\\neomultijugador\\moden\\ventana_analisis.jpg", 0, -1, GFXGetDepth());
    // Without the background picture the window takes 360 by 200. In a parent of 800 by 600 that
    // places its corner at 220, 200.
    const int ancho = m_Fondo.IsEmpty() ? 360 : m_Fondo.Width();
    const int alto = m_Fondo.IsEmpty() ? 200 : m_Fondo.Height();
    const CRectangulo p = padre->CliRect();
    const int x = (p.Width() - ancho) / 2, y = (p.Height() - alto) / 2;
    if (!Create(padre, CRectangulo(x, y, x + ancho, y + alto), modem ? tx_Online::TX_CONEXION_MODEM : tx_Online::TX_CON_SERIE,
                0x10000000u | 0x400u | 0x2u, 0, CColor(255, 255, 255)))
        return false;
    SetFont("helneb15");
    // The pointer is kept, not a copy, and is read at every paint, so the text given here must
    // outlive the window.
    m_pszEstado = modem ? (llamar ? tx_Online::TX_REAL_LLAMADA : tx_Online::TX_ESPERANDO_LLAMADA)
                        : (llamar ? tx_Online::TX_REAL_CON : tx_Online::TX_ESP_CON);
    m_Cancelar.Create(this, CRectangulo(ancho / 2 - 48, alto - 54, ancho / 2 + 47, alto - 20), tx_MIXED::TX_CANCELAR,
                      0x800, kIdCancelar, kColorTextoSerie);
    m_Cancelar.SetFont("helncb12");
    // Iniciar runs before the window is shown, so the modem's attempts and any failure notice come
    // first. After a failure the window is still created, but with no timer: no step runs and it
    // waits for the cancel button.
    if (m_pConexion->Iniciar())
        SetTimer(kTimerPaso, kPeriodoPaso_ms);
    Invalidate();
    SetOpenMode(6);
    return true;
}

// The timer stops first so that no later tick runs Paso on a connection that has been left.
void KLBWinConexionSerie::Cancelar(CRORIridow*)
{
    KillTimer(kTimerPaso);
    EndModal(m_pConexion->Cancelar());
}

void KLBWinConexionSerie::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id != kTimerPaso) {
        CKlbGFXPopup::GFXEvTimer(id, cuenta);
        return;
    }
    // The timer works as a single shot. Paso can wait up to about three seconds or show a notice,
    // and a tick arriving meanwhile would enter it again. It is set anew after Paso returns, and
    // only while the connection is still started.
    KillTimer(kTimerPaso);
    const int r = m_pConexion->Paso();
    if (r == kResultadoConexionHecha) {
        EndModal(r);
        return;
    }
    if (m_pConexion->Iniciada())
        SetTimer(kTimerPaso, kPeriodoPaso_ms);
}

void KLBWinConexionSerie::PaintWindow(CGFXDrawContext& dc)
{
    PintarFondoYTitulo(*this, dc, m_Fondo, 12, 36);
    dc.Frame(CliRect(), CColor(110, 160, 220));
    dc.SetColorFG(kColorTextoSerie);
    dc.Text(CRectangulo(0, 70, CliRect().Width(), 100), m_pszEstado, 0);
    PanelBotonRed(dc, m_Cancelar);
}

// ---- modem and serial dialogs ----------------------------------------------------------------

const GFXW_MSGMAP KLBWinSerieModem::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaSerieModem};
int (*KLBWinSerieModem::s_pConectar)(CRORIridow*, CConexionSerieRed*, bool, bool) = &ConectarSerieModal;

// The session is held by reference, so one passed in must outlive the dialog.
KLBWinSerieModem::KLBWinSerieModem(bool modem, std::vector<std::string> dispositivos, CSesionRed* sesion)
    : m_bModem(modem), m_aNombres(std::move(dispositivos)), m_Sesion(sesion ? *sesion : SesionRedMulti())
{
}

// Closes every control, including the address book ones that the serial dialog never creates, and
// the dialog's own window last.
KLBWinSerieModem::~KLBWinSerieModem()
{
    for (CGFXButtonControl& b : m_aDispositivos)
        b.Close();
    for (CGFXButtonControl& b : m_aContactos)
        b.Close();
    for (CGFXButtonControl* b : {&m_Arriba, &m_Abajo, &m_Borrar, &m_Llamar, &m_Esperar})
        b->Close();
    m_Numero.Close();
    m_NombreContacto.Close();
    for (CGFXStaticControl* s : {&m_Rotulo, &m_RotuloAgenda, &m_RotuloNumero, &m_Elegido})
        s->Close();
    Close();
}

// The count shared by Init, ElegirDispositivo and PaintWindow, so that none of them handles a
// button that was not created. Devices past the limit are not offered: 20 modems give 16 buttons,
// 6 ports give 4.
int KLBWinSerieModem::NumBotonesDispositivo() const
{
    return std::min<int>(static_cast<int>(m_aNombres.size()), m_bModem ? 16 : 4);
}

int KLBWinSerieModem::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, m_bModem ? 6016 : 6018, equipo))
        return 0;
    Titulo().PonerTexto(m_bModem ? tx_Online::TX_CONEXION_MODEM : tx_Online::TX_SERIE);
    m_Rotulo.Create(this, CRectangulo(60, 84, 300, 100), m_bModem ? tx_Online::TX_ELIJE_MODEM : tx_Online::TX_ELIGE_PUERTO,
                    0x800, 0, kColorTextoSerie);
    m_Elegido.Create(this, CRectangulo(60, 104, 300, 120), "", 0x800, 0, CColor(255, 255, 255));
    const uint32_t primero = m_bModem ? kIdPrimerModem : kIdPrimerPuerto;
    for (int i = 0; i < NumBotonesDispositivo(); ++i) {
        const int y = 128 + 28 * i;
        std::string n = m_aNombres[static_cast<size_t>(i)];
        // On the serial cable the list of names matters only for its length: captions are numbered
        // by position, and that position is the index later handed to the connection.
        if (!m_bModem)
            n = std::string(tx_Online::TX_PUERTO_COM) + " " + std::to_string(i + 1);
        m_aDispositivos[i].Create(this, CRectangulo(60, y, 300, y + 24), n.c_str(), 0x800,
                                  primero + static_cast<uint32_t>(i), kColorTextoSerie);
        m_aDispositivos[i].SetFont("helncb12");
    }
    if (m_bModem) {
        m_RotuloAgenda.Create(this, CRectangulo(340, 84, 660, 100), tx_Online::TX_AGENDA, 0x800, 0, kColorTextoSerie);
        // Six rows end at 110 + 28 * 5 + 24 = 274, inside the frame PaintWindow draws down to 280
        // and above the delete button at 284. A seventh row would also take id 30233, which
        // belongs to the name field.
        for (int i = 0; i < kFilasAgenda; ++i) {
            const int y = 110 + 28 * i;
            m_aContactos[i].Create(this, CRectangulo(340, y, 630, y + 24), "", 0x800,
                                   kIdPrimerContacto + static_cast<uint32_t>(i), kColorTextoSerie);
            m_aContactos[i].SetFont("helncb12");
        }
        m_Arriba.Create(this, CRectangulo(636, 110, 660, 134), "^", 0x800, kIdArriba, kColorTextoSerie);
        m_Abajo.Create(this, CRectangulo(636, 250, 660, 274), "v", 0x800, kIdAbajo, kColorTextoSerie);
        m_Borrar.Create(this, CRectangulo(340, 284, 520, 312), tx_Online::TX_BORRAR_CONTACTO, 0x800, kIdBorrar,
                        kColorTextoSerie);
        m_Borrar.Enable(false);
        m_RotuloNumero.Create(this, CRectangulo(340, 330, 660, 346), tx_Online::TX_NUMERO_TELEFONO, 0x800, 0,
                              kColorTextoSerie);
        m_Numero.Create(this, CRectangulo(340, 352, 630, 368), "", 0, 0, CColor(255, 255, 255), CColor(10, 25, 50));
        m_Numero.SetTextLimit(32);
        // Starts hidden over the first row, with the same insets ColocarCampoNombre uses when it
        // moves the field to the chosen row.
        m_NombreContacto.Create(this, CRectangulo(342, 114, 628, 130), "", 0, kIdNombreContacto,
                                CColor(255, 255, 255), CColor(30, 60, 110));
        m_NombreContacto.SetTextLimit(kLetrasNombreContacto);
        m_NombreContacto.ShowWindow(false);
        m_Agenda.Leer(kRutaAgenda);
        // Must come after the rows, the delete button and the name field are created, since it
        // updates all of them, and after the book is read.
        MostrarAgenda();
    }
    const uint32_t idLlamar = m_bModem ? kIdLlamar : kIdConectar;
    const uint32_t idEsperar = m_bModem ? kIdEsperarModem : kIdEsperarSerie;
    // The modem's two buttons under its number; the serial cable's under its ports.
    const int x = m_bModem ? 340 : 60, y = m_bModem ? 420 : 260;
    m_Llamar.Create(this, CRectangulo(x, y, x + 140, y + 34), m_bModem ? tx_Online::TX_LLAMAR : tx_Online::TX_CONECTAR,
                    0x800, idLlamar, kColorTextoSerie);
    m_Esperar.Create(this, CRectangulo(x + 160, y, x + 300, y + 34), tx_Online::TX_ESPERAR, 0x800, idEsperar,
                     kColorTextoSerie);
    // The list's type is written out because pointers to different control classes share no
    // deduced type. The IsCreated test skips the address book controls in the serial dialog.
    for (CGFXControl* c : std::initializer_list<CGFXControl*>{&m_Rotulo, &m_Elegido, &m_RotuloAgenda, &m_RotuloNumero,
                                                                &m_Numero, &m_Arriba, &m_Abajo, &m_Borrar, &m_Llamar,
                                                                &m_Esperar, &m_NombreContacto})
        if (c->IsCreated())
            c->SetFont("helncb12");
    return 1;
}

// Row i shows entry m_nDesplazamiento + i. The choice is an entry's index, not a row's, so with an
// offset of 3 and entry 5 chosen, the third row is checked. Deleting stays enabled even when the
// chosen entry is scrolled out of view.
void KLBWinSerieModem::MostrarAgenda()
{
    for (int i = 0; i < kFilasAgenda; ++i) {
        const CAgendaModem::SEntrada& e = m_Agenda.Entrada(m_nDesplazamiento + i);
        std::string fila = e.m_szNombre;
        if (*e.m_szNumero)
            fila += std::string("  ") + e.m_szNumero;
        m_aContactos[i].SetText(fila.c_str());
        m_aContactos[i].SetCheck(m_nContacto == m_nDesplazamiento + i ? 1 : 0);
    }
    m_Borrar.Enable(m_nContacto >= 0);
    ColocarCampoNombre();
    Invalidate();
}

void KLBWinSerieModem::ColocarCampoNombre()
{
    // Turns the chosen entry into a row: entry 7 at offset 3 is row 4, while at offset 8 it gives
    // -1 and the field is hidden.
    const int fila = m_nContacto - m_nDesplazamiento;
    if (m_nContacto < 0 || fila < 0 || fila >= kFilasAgenda) {
        m_NombreContacto.ShowWindow(false);
        return;
    }
    const CRectangulo& r = m_aContactos[fila].GetRect();
    m_NombreContacto.Move(CRectangulo(r.left + 2, r.top + 4, r.right - 2, r.bottom - 4));
    m_NombreContacto.ShowWindow(true);
}

void KLBWinSerieModem::ElegirDispositivo(CRORIridow* control)
{
    for (int i = 0; i < NumBotonesDispositivo(); ++i)
        if (&m_aDispositivos[i] == control) {
            m_nDispositivo = i;
            // The modem's name, first 12 characters; the port's caption.
            const std::string n = m_bModem ? m_aNombres[static_cast<size_t>(i)].substr(0, 12)
                                           : std::string(m_aDispositivos[i].GetText());
            m_Elegido.SetText(n.c_str());
        }
    // Every button is set again so that exactly the chosen one is checked. A control not found in
    // the list leaves the earlier choice standing.
    for (int i = 0; i < NumBotonesDispositivo(); ++i)
        m_aDispositivos[i].SetCheck(i == m_nDispositivo ? 1 : 0);
    Invalidate();
}

void KLBWinSerieModem::ElegirContacto(CRORIridow* control)
{
    for (int i = 0; i < kFilasAgenda; ++i)
        if (&m_aContactos[i] == control) {
            const int k = m_nDesplazamiento + i;
            if (k >= CAgendaModem::kEntradas)
                break;
            // Clicking the chosen row again (around its name field) lets it go.
            m_nContacto = m_nContacto == k ? -1 : k;
            // Choosing a row copies its number into the field that is dialled; letting the row go
            // leaves that number there, so it can still be called.
            if (m_nContacto >= 0) {
                m_Numero.SetText(m_Agenda.Entrada(k).m_szNumero);
                // The name as the row shows it, cut to the field's 32 characters. What is typed here
                // stays in the field: the book keeps its entries.
                m_NombreContacto.SetText(m_Agenda.Entrada(k).m_szNombre);
            }
        }
    // The field has to be placed and shown before it can be given the keyboard.
    MostrarAgenda();
    if (m_nContacto >= 0 && m_NombreContacto.IsVisible())
        m_NombreContacto.SetKeyboardFocus();
}

void KLBWinSerieModem::SoltarContacto(CRORIridow*)
{
    m_nContacto = -1;
    MostrarAgenda();
}

// The offset stops where the last row shows the last entry: a book of 20 would scroll no further
// than 14.
void KLBWinSerieModem::DesplazarAgenda(CRORIridow* control)
{
    if (control == &m_Arriba && m_nDesplazamiento > 0)
        --m_nDesplazamiento;
    else if (control == &m_Abajo && m_nDesplazamiento + kFilasAgenda < CAgendaModem::kEntradas)
        ++m_nDesplazamiento;
    MostrarAgenda();
}

void KLBWinSerieModem::BorrarContacto(CRORIridow*)
{
    if (m_nContacto < 0)
        return;
    m_Agenda.Borrar(m_nContacto);
    // The index no longer names the deleted contact, so the choice is dropped before the rows are
    // drawn again. The number field keeps its text.
    m_nContacto = -1;
    MostrarAgenda();
    // A book that could not be written is said at once, naming it and why: the file keeps the
    // contact.
    if (!m_Agenda.Grabar(kRutaAgenda)) {
        const std::string texto = TextoNoGrabado(kRutaAgenda, ErrorUltimaEscritura());
        std::fprintf(stderr, "klb: %s\n", GFXAnsiAUtf8(texto.c_str()).c_str());
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto.c_str(), GFXBitTipoMensaje(GFX_MB_ACEPTAR), 0, 0);
    }
}

void KLBWinSerieModem::Llamar(CRORIridow*)
{
    Conectar(true);
}

void KLBWinSerieModem::Esperar(CRORIridow*)
{
    Conectar(false);
}

void KLBWinSerieModem::Conectar(bool llamar)
{
    if (m_nDispositivo < 0) {
        MostrarAvisoRed(m_bModem ? tx_Online::TX_ELIJE_MODEM : tx_Online::TX_ELIJE_PUERTO, kFlagsAvisoSerie);
        return;
    }
    // A number is needed only to call by modem; waiting for a call, or using the cable, goes ahead
    // without one.
    if (m_bModem && llamar && !*m_Numero.GetText()) {
        MostrarAvisoRed(tx_Online::TX_MARCA_NUMERO, kFlagsAvisoSerie);
        return;
    }
    // Lives on the stack for as long as the modal window runs, which keeps a pointer to it. The
    // number is copied, and Iniciar does not use it for the serial cable.
    CConexionSerieRed conexion(m_Sesion, m_bModem, llamar, m_nDispositivo, m_Numero.GetText());
    const int r = s_pConectar ? s_pConectar(this, &conexion, m_bModem, llamar) : 0;
    // These two results leave the whole dialog by exception, so callers further up receive them
    // instead of a normal end of this dialog.
    if (r == kFlujoSalir || r == kFlujoMenuInicio)
        throw CGFXException(r, "");
    if (r == kResultadoConexionCancelada) {
        conexion.Cancelar();
        return;
    }
    // With other results, such as the 0 used when s_pConectar is null, the dialog stays open for
    // another try.
    if (r == kResultadoConexionHecha) {
        NumeroJugadoresPartidaRed() = 4;
        EndModal(kResultadoEnPartidaRed);
    }
}

void KLBWinSerieModem::PaintWindow(CGFXDrawContext& dc)
{
    CKlbGFXDialog::PaintWindow(dc);
    for (int i = 0; i < NumBotonesDispositivo(); ++i)
        PanelBotonRed(dc, m_aDispositivos[i]);
    if (m_bModem) {
        // The box is filled before the rows' panels, which would otherwise be covered. Rows with
        // neither text nor a check get no panel.
        const CRectangulo marco(334, 104, 666, 280);
        dc.FillRect(marco, CColor(10, 25, 50), 200);
        dc.Frame(marco, CColor(110, 160, 220));
        for (const CGFXButtonControl& b : m_aContactos)
            if (*b.GetText() || b.GetCheck())
                PanelBotonRed(dc, b);
    }
    for (const CGFXButtonControl* b : {&m_Arriba, &m_Abajo, &m_Borrar, &m_Llamar, &m_Esperar})
        PanelBotonRed(dc, *b);
}
