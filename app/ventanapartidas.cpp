// The save and load windows.
#include "app/ventanapartidas.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "app/ventanamensaje.h"
#include "club/textonoticia.h"
#include "core/comprobacionbasedatos.h"
#include "core/fecha.h"
#include "core/ficherodanado.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/win/rutas.h"
#include "texts/sin_contexto.h"
#include "texts/tx_partidas.h"

namespace {

namespace t = tx_partidas;

// The row band and the columns' left edges and widths, in the window: left of the side bar (x 670
// on), whose edge line would otherwise run through the rows.
constexpr int kXFilasPartida = 20;
constexpr int kYFilasPartida = 150;
constexpr int kAnchoFilaPartida = 640;
constexpr int kAltoFilaPartida = 30;
constexpr int kPasoFilaPartida = 36;
constexpr int kColumnasPartida[CFilaPartida::kNumColumnas][2] = {
    {8, 44}, {56, 180}, {240, 220}, {464, 80}, {548, 84}};
// The yes-and-no message and its "yes".
constexpr uint32_t kEstiloSiNoPartida = 0x1000u | GFXBitTipoMensaje(GFX_MB_SI) | GFXBitTipoMensaje(GFX_MB_NO);

// A slot whose file gave no header to show (its row and the question before a save over it say
// what is wrong with the file instead).
bool SinCabeceraQueMostrar(EResultadoPartida estado)
{
    return estado == kPartidaNoEsPartida || estado == kPartidaIlegible || estado == kPartidaSinCabecera;
}

const GFXW_MSGMAP_ENTRY kMapaPartidas[] = {
    GFXW_CLICKS(KLBWinPartidas::kIdFila, KLBWinPartidas::kIdFila + kNumRanurasPartida - 1, KLBWinPartidas::PulsarFila),
    GFXW_CLICK(20030, KLBWinPartidas::SalirAlMenu),
    {0, 0, 0, nullptr},
};

}  // namespace

const GFXW_MSGMAP KLBWinPartidas::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaPartidas};

void AvisoPartida(const std::string& texto)
{
    MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto.c_str(), GFXBitTipoMensaje(GFX_MB_ACEPTAR), 0, 0);
}

int RanuraPartidaMasReciente()
{
    int mejor = -1;
    std::filesystem::file_time_type cuando{};
    for (int r = 0; r < kNumRanurasPartida; ++r) {
        CCabeceraPartida cabecera;
        if (LeerCabeceraRanura(r, cabecera) != kPartidaBien)
            continue;
        std::string real;
        if (!ResolverRuta(RutaPartidaGuardada(r).c_str(), real))
            continue;
        std::error_code error;
        const auto t = std::filesystem::last_write_time(real, error);
        if (error)
            continue;
        if (mejor < 0 || t > cuando) {
            mejor = r;
            cuando = t;
        }
    }
    return mejor;
}

std::string RutaRanuraParaUsuario(int ranura)
{
    return RutaParaUsuario(RutaPartidaGuardada(ranura).c_str());
}

std::string NombreRanura(int ranura)
{
    return ranura == 0 ? std::string(tx_partidas::TX_RANURAAUTOMATICA) : std::to_string(ranura);
}

std::string TextoResultadoPartida(EResultadoPartida resultado, int ranura)
{
    const char* formato = nullptr;
    switch (resultado) {
    case kPartidaBien: return std::string();
    case kPartidaNoExiste:
    case kPartidaNoEsPartida: formato = t::TX_NOESPARTIDA; break;
    case kPartidaVersion: formato = t::TX_PARTIDAVERSION; break;
    case kPartidaBaseDatos: {
        // A database archive cut short or missing sums differently too: the archive is named, for
        // the game was saved on this database and loads once the archive is made again.
        const SEstadoBaseDatos base = ComprobarArchivosBaseDatos();
        if (!base.Bien()) {
            char texto[768];
            std::snprintf(texto, sizeof texto,
                          base.eEstado == kBaseDatosFalta ? t::TX_PARTIDABASEDATOSFALTA : t::TX_PARTIDABASEDATOSDANADA,
                          NombreRanura(ranura).c_str(), RutaRanuraParaUsuario(ranura).c_str(),
                          RutaParaUsuario(base.pszArchivo).c_str());
            return texto;
        }
        formato = t::TX_PARTIDABASEDATOS;
        break;
    }
    case kPartidaDanada:
    case kPartidaSinCabecera: formato = t::TX_PARTIDADANADA; break;
    case kPartidaNoEscrita: formato = t::TX_PARTIDANOGRABADA; break;
    case kPartidaIlegible: formato = t::TX_PARTIDAILEGIBLE; break;
    }
    // The slot, and its file as the user finds it in the game folder; a save that failed says why
    // (its message's third field).
    char texto[768];
    const std::string motivo = resultado == kPartidaNoEscrita
                                   ? TextoMotivoNoGrabado(RutaPartidaGuardada(ranura).c_str(), ErrorUltimaGrabacionPartida())
                                   : std::string();
    std::snprintf(texto, sizeof texto, formato, NombreRanura(ranura).c_str(), RutaRanuraParaUsuario(ranura).c_str(),
                  motivo.c_str());
    return texto;
}

// ---- a row ----------------------------------------------------------------------------------------

void CFilaPartida::Poner(int ranura, const CRanuraPartida& r)
{
    m_aTextos[0] = NombreRanura(ranura);
    for (int i = 1; i < kNumColumnas; ++i)
        m_aTextos[i].clear();
    m_bRechazada = r.m_eEstado != kPartidaBien && r.m_eEstado != kPartidaNoExiste;
    if (r.m_eEstado == kPartidaNoExiste) {
        m_aTextos[1] = t::TX_RANURAVACIA;
    } else if (SinCabeceraQueMostrar(r.m_eEstado)) {
        m_aTextos[1] = "?";
    } else {
        const CCabeceraPartida& c = r.m_Cabecera;
        char texto[32];
        m_aTextos[1] = c.m_szManager;
        m_aTextos[2] = c.m_szClub;
        // A season or a date that no game holds (a header gone bad, or written so) is said damaged
        // rather than shown as the numbers it holds.
        if (c.TemporadaLegible()) {
            std::snprintf(texto, sizeof texto, "%u/%02u", static_cast<unsigned>(c.m_nTemporada),
                          static_cast<unsigned>((c.m_nTemporada + 1) % 100));
            m_aTextos[3] = texto;
        } else {
            m_aTextos[3] = t::TX_CAMPODANADO;
        }
        m_aTextos[4] = c.FechaLegible() ? c.m_Fecha.FormatearCorto(texto, sizeof texto) : t::TX_CAMPODANADO;
    }
    Invalidate();
}

void CFilaPartida::PaintWindow(CGFXDrawContext& dc)
{
    const CRectangulo rc(0, 0, kAnchoFilaPartida, kAltoFilaPartida);
    const bool encima = IsEnabled() && (GetState() & GFX_BOTON_ENCIMA);
    dc.FillRect(rc, encima ? CColor(40, 70, 130) : CColor(10, 25, 60), 200);
    dc.Frame(rc, CColor(90, 120, 180));
    dc.SetFont("helneb11");
    CColor color = CColor(255, 255, 255);
    if (!IsEnabled())
        color = CColor(120, 130, 150);
    else if (m_bRechazada)
        color = CColor(230, 120, 100);
    else if (encima)
        color = CColor(255, 220, 80);
    dc.SetColorFG(color);
    for (int i = 0; i < kNumColumnas; ++i)
        dc.Text(CRectangulo(CPunto(kColumnasPartida[i][0], 8), CTamano(kColumnasPartida[i][1], 16)),
                m_aTextos[i].c_str());
}

// ---- the window -------------------------------------------------------------------------------------

KLBWinPartidas::~KLBWinPartidas()
{
    for (CFilaPartida& f : m_aFilas)
        f.Close();
}

int KLBWinPartidas::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, m_bGrabar ? kPantallaGrabarPartida : kPantallaCargarPartida, equipo))
        return 0;
    Titulo().PonerTexto(m_bGrabar ? t::TX_GRABARPARTIDA : t::TX_CARGARPARTIDA);
    for (int i = 0; i < kNumRanurasPartida; ++i)
        m_aFilas[i].Create(this,
                           CRectangulo(CPunto(kXFilasPartida, kYFilasPartida + kPasoFilaPartida * i),
                                       CTamano(kAnchoFilaPartida, kAltoFilaPartida)),
                           "", 0x800, kIdFila + static_cast<uint32_t>(i));
    LeerRanuras();
    return 1;
}

void KLBWinPartidas::LeerRanuras()
{
    for (int i = 0; i < kNumRanurasPartida; ++i) {
        CRanuraPartida& r = m_aRanuras[i];
        r = CRanuraPartida();
        r.m_eEstado = LeerCabeceraRanura(i, r.m_Cabecera);
        m_aFilas[i].Poner(i, r);
        // The automatic slot is the program's to write; an empty slot has nothing to load.
        const bool activa = m_bGrabar ? i != 0 : r.m_eEstado != kPartidaNoExiste;
        m_aFilas[i].Enable(activa, true);
    }
    Invalidate();
}

void KLBWinPartidas::PulsarFila(CRORIridow* control)
{
    if (control)
        Elegir(static_cast<int>(control->GetId() - kIdFila));
}

void KLBWinPartidas::Elegir(int ranura)
{
    if (ranura < 0 || ranura >= kNumRanurasPartida)
        return;
    const CRanuraPartida& r = m_aRanuras[ranura];
    char texto[512];
    if (m_bGrabar) {
        if (ranura == 0)
            return;
        if (SinCabeceraQueMostrar(r.m_eEstado)) {
            // No header to show: what is wrong with the file, then the question.
            std::snprintf(texto, sizeof texto, "%s %s", TextoResultadoPartida(r.m_eEstado, ranura).c_str(),
                          t::TX_GRABARENCIMA);
            if (MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto, kEstiloSiNoPartida, 0, 0) != GFX_MB_SI)
                return;
        } else if (r.m_eEstado != kPartidaNoExiste) {
            const CCabeceraPartida& c = r.m_Cabecera;
            // The language's "de" before the manager's name joins it as the language does ("d'Alain").
            const std::string nombre = NombreRanura(ranura);
            const CArgTexto args[] = {nombre.c_str(), c.m_szManager, c.m_szClub};
            ComponerTexto(texto, sizeof texto, t::TX_SOBRESCRIBIR, args);
            if (MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto, kEstiloSiNoPartida, 0, 0) != GFX_MB_SI)
                return;
        }
        if (GrabacionInmediata()) {
            // Written at once: the game as it stands, at this hub of its day.
            const EResultadoPartida escrita = GuardarPartida(ranura);
            if (escrita == kPartidaBien)
                std::snprintf(texto, sizeof texto, t::TX_PARTIDAGRABADA, NombreRanura(ranura).c_str());
            else
                std::snprintf(texto, sizeof texto, "%s", TextoResultadoPartida(escrita, ranura).c_str());
        } else if (HayInicioDia()) {
            // Written at once from the game as the day began: a game loaded from it plays the day
            // again to this hub.
            const EResultadoPartida escrita = GuardarInicioDia(ranura);
            if (escrita == kPartidaBien)
                std::snprintf(texto, sizeof texto, t::TX_PARTIDAGRABADA, NombreRanura(ranura).c_str());
            else
                std::snprintf(texto, sizeof texto, "%s", TextoResultadoPartida(escrita, ranura).c_str());
        } else {
            PedirGrabacion(ranura);
            std::snprintf(texto, sizeof texto, t::TX_GRABACIONPENDIENTE, NombreRanura(ranura).c_str());
        }
        // The list behind the message shows the slots as they now are: the game just written (or,
        // after a failed write, what the slot still holds); a save left for the day's end has
        // written nothing yet.
        LeerRanuras();
        AvisoPartida(texto);
        EndModal(kResultadoAtras);
        return;
    }
    // The slot is read again: its file may have changed since the list was made.
    CRanuraPartida ahora;
    ahora.m_eEstado = LeerCabeceraRanura(ranura, ahora.m_Cabecera);
    if (ahora.m_eEstado != kPartidaBien) {
        AvisoPartida(TextoResultadoPartida(ahora.m_eEstado, ranura));
        LeerRanuras();
        return;
    }
    SetData(static_cast<uintptr_t>(ranura));
    EndModal(kResultadoContinuar);
}

void KLBWinPartidas::SalirAlMenu(CRORIridow* control)
{
    // The load window is opened from the start menu, where no game runs: its exit only goes back
    // there, with nothing to ask. The save window belongs to a game and asks as every screen does.
    if (m_bGrabar) {
        ConfirmarSalirMenu(control);
        return;
    }
    EndModal(kFlujoMenuInicio);
}

void KLBWinPartidas::PaintWindow(CGFXDrawContext& dc)
{
    CKlbGFXDialog::PaintWindow(dc);
    dc.SetFont("helneb11");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(CPunto(kXFilasPartida, 95), CTamano(kAnchoFilaPartida, 16)),
            m_bGrabar ? t::TX_ELEGIRGRABAR : t::TX_ELEGIRCARGAR);
    dc.SetColorFG(CColor(255, 220, 80));
    const char* const cabeceras[CFilaPartida::kNumColumnas] = {"", t::TX_COLMANAGER, t::TX_COLCLUB,
                                                               t::TX_COLTEMPORADA, t::TX_COLFECHA};
    for (int i = 1; i < CFilaPartida::kNumColumnas; ++i)
        dc.Text(CRectangulo(CPunto(kXFilasPartida + kColumnasPartida[i][0], 126), CTamano(kColumnasPartida[i][1], 16)),
                cabeceras[i]);
}

CKlbGFXDialog* CrearPantallaGrabarPartida()
{
    return new (std::nothrow) KLBWinPartidas(true);
}

CKlbGFXDialog* CrearPantallaCargarPartida()
{
    return new (std::nothrow) KLBWinPartidas(false);
}

void InstalarVentanasPartidas()
{
    FabricaPantallas::SetCreadorPantalla(kPantallaGrabarPartida, &CrearPantallaGrabarPartida);
    FabricaPantallas::SetCreadorPantalla(kPantallaCargarPartida, &CrearPantallaCargarPartida);
}
