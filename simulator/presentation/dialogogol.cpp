// The goal-saving dialog "l" and the shoot-out board "q".
#include "simulator/presentation/dialogogol.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gl/avi.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/win/reloj.h"
#include "simulator/presentation/marcador3d.h"
#include "simulator/simulador.h"
#include "texts/tx_menuspartido.h"

uint32_t (*g_pRelojMenusPartido)() = nullptr;

uint32_t RelojMenusPartido()
{
    return g_pRelojMenusPartido ? g_pRelojMenusPartido() : timeGetTime();
}

bool DentroDeTiempo(uint32_t inicio, uint32_t duracion, uint32_t ahora)
{
    return ahora - inicio <= duracion;
}

namespace {

namespace tx = tx_menuspartido;
// The compressor's format and the video sizes, in the chosen language.
const char* FormatoCodecDlg()
{
    return tx::TX_FORMATO_CODEC;
}
const char* FormatoTamanoDlg()
{
    return tx::TX_FORMATO_RESOLUCION_VIDEO;
}
const char* const kTamanosDlg[6] = {"160X120", "176X144", "320X200", "352X288", "640X480", "720X576"};
const char* const kNombresDlg[CDialogoGuardarGol::kNumOpciones] = {
    "Nombre que se pone al gol", "Descripcion del gol", "SeleccionFormatoVideo", "Tipo de codificación",
    "Resolución del vídeo", "Nombre de archivo del vídeo.", "Botón de aceptar", "Botón de cancelar"};
const SArea3D kAreaMarcado = {0.375f, 0.45703125f, 0.52734375f, 0.609375f};
const SArea3D kAreaFallado = {0.45703125f, 0.5390625f, 0.52734375f, 0.609375f};
const char* const kTexVCRTanda = "Simuldat\\menus\\vcr.gif";

// A file name that stays inside the goals folder: not empty, no folder separators, no "..".
bool NombreArchivoValido(const char* n)
{
    return n && n[0] && !std::strchr(n, '/') && !std::strchr(n, '\\') && !std::strstr(n, "..");
}

void GuardarConSimulador(CSimulador* sim, const CDialogoGuardarGol& d)
{
    if (sim)
        sim->GrabarVideoGol(d.Eleccion());
}

}  // namespace

// ---- the goal-saving dialog ----

CDialogoGuardarGol::CDialogoGuardarGol(CSimulador* sim) : m_pSim(sim)
{
    Create(" ");
    CGFX3DMenuOption* ops[kNumOpciones] = {&m_aEdicion[0], &m_aEdicion[1], &m_aEleccion[0], &m_aEleccion[1],
                                           &m_aEleccion[2], &m_aEdicion[2], &m_aBotones[0], &m_aBotones[1]};
    const char* primeros[kNumOpciones] = {"", "", "Opción del tipo de vídeo", "CODEC:()", "320x200",
                                          "Nombre de archivo del vídeo", "", ""};
    for (int i = 0; i < kNumOpciones; ++i) {
        ops[i]->Create(kNombresDlg[i], primeros[i]);
        ops[i]->PonNombreOpcion(kNombresDlg[i]);
        ops[i]->PonFuente(&FuenteHelneb11);
        AniadeOpcion(ops[i]);
    }
    m_aBotones[0].PonColorDesactivado(0x808080);
    m_Barra.Create("Barra de Energia", 0, 20, 180, 10, 0.0f, 1.0f, 0.0f);
    m_Barra.PonBarra(3, 3, 174, 5);
    PonColorFondo(0x000000);
    // Video only when the video writer has a compressor.
    CAviOut::MakeCompressorList();
    m_bVideoPosible = CAviOut::lstCompressors.empty() ? 0 : 1;
    Distribuir();
    // A goal file chosen, the middle size, the first compressor.
    m_bGrabarVideo = 1;
    const uint8_t posible = m_bVideoPosible;
    m_bVideoPosible = 1;
    CambiarFormato();
    m_bVideoPosible = posible;
    char texto[64];
    std::snprintf(texto, sizeof texto, FormatoTamanoDlg(), kTamanosDlg[m_nResolucion]);
    m_aEleccion[2].PonTexto(texto);
    if (m_bVideoPosible)
        MostrarCodec();
    PonVisible(false);
    PonActivado(false);
}

void CDialogoGuardarGol::Distribuir()
{
    m_nActual = 0;
    for (const int i : {kFormato, kGrabar})
        Opcion(i)->PonEstado(OPC3D_NORMAL);
    if (Opcion(kResolucionVideo)->Estado() != OPC3D_TEXTO)
        Opcion(kResolucionVideo)->PonEstado(OPC3D_NORMAL);
    m_aBotones[0].PonTexto(tx::TX_GRABAR);
    m_aBotones[1].PonTexto(tx::TX_CANCELAR);
    m_aEdicion[0].PonTexto(tx::TX_NOMBRE_GOL);
    m_aEdicion[1].PonTexto(tx::TX_DESCRIPCION_GOL);
    m_aEdicion[2].PonTexto(tx::TX_ARCHIVO_VIDEO);
    // The rows a margin inside the box, as the buttons under them: at its edge the text touched the
    // frame.
    constexpr int kMargen = 8;
    const int ys[kNumOpciones] = {5, 21, 37, 53, 69, 85, 101, 101};
    for (int i = 0; i < kNumOpciones; ++i) {
        Opcion(i)->PonPosicion(kMargen, ys[i]);
        Opcion(i)->PonTamanio(320 - 2 * kMargen, 15);
    }
    PonTamanio(320, 131);
    for (CGFX3DMOEditBox& e : m_aEdicion)
        e.PonLongitudMaxima(16);
}

void CDialogoGuardarGol::Abrir()
{
    if (CGFX3DMenuOption* o = Opcion(m_nActual))
        o->PonEstado(OPC3D_SELECCIONADA);
    AbrirMenuPartido(*this, m_pSim);
}

void CDialogoGuardarGol::Cerrar()
{
    PonVisible(false);
    PonActivado(false);
    SoltarMenusPartido(m_pSim);
}

void CDialogoGuardarGol::Mover(int paso)
{
    if (CGFX3DMenuOption* o = Opcion(m_nActual))
        o->PonEstado(OPC3D_NORMAL);
    int i = (m_nActual + paso + kNumOpciones) % kNumOpciones;
    // Without video the compressor, size and file name are passed over.
    if (!m_bGrabarVideo && i >= kCodec && i <= kArchivo)
        i = paso < 0 ? kFormato : kGrabar;
    m_nActual = i;
    Opcion(i)->PonEstado(OPC3D_SELECCIONADA);
}

void CDialogoGuardarGol::EvTeclaArriba() { Mover(-1); }
void CDialogoGuardarGol::EvTeclaAbajo() { Mover(1); }

void CDialogoGuardarGol::EvPulsa()
{
    const int i = OpcionSeleccionada();
    switch (i) {
    case kNombre:
    case kDescripcion:
    case kArchivo: EvTeclaAbajo(); break;
    case kGrabar:
        // A video needs a file name that stays in the goals folder.
        if (m_bGrabarVideo && !NombreArchivoValido(NombreArchivo()))
            break;
        if (m_pSim)
            m_pSim->m_bGuardarGolPedido = 1;
        if (CGFX3DMenu* e = ListaMenus.ObtenerMenu("e"))
            e->PonVisible(false);
        Cerrar();
        if (m_pGuardar)
            m_pGuardar(m_pSim, *this);
        else
            GuardarConSimulador(m_pSim, *this);
        break;
    case kCancelar: Cerrar(); break;
    case kFormato: CambiarFormato(); break;
    case kCodec: {
        // The next usable compressor; with none usable the choice stays.
        if (CAviOut::lstCompressors.empty())
            CAviOut::MakeCompressorList();
        const int n = static_cast<int>(CAviOut::lstCompressors.size());
        if (n > 0) {
            m_nCodec = (m_nCodec + 1) % n;
            MostrarCodec();
        }
        break;
    }
    case kResolucionVideo: SiguienteResolucion(); break;
    default: break;
    }
}

void CDialogoGuardarGol::CambiarFormato()
{
    m_bGrabarVideo = m_bVideoPosible ? (m_bGrabarVideo ? 0 : 1) : 0;
    m_aEleccion[0].PonTexto(m_bGrabarVideo ? tx::TX_GRABAR_VIDEO : tx::TX_GRABAR_JUGADA);
    for (const int i : {kCodec, kResolucionVideo, kArchivo})
        Opcion(i)->PonEstado(m_bGrabarVideo ? OPC3D_NORMAL : OPC3D_TEXTO);
}

void CDialogoGuardarGol::MostrarCodec()
{
    if (CAviOut::lstCompressors.empty())
        CAviOut::MakeCompressorList();
    const int n = static_cast<int>(CAviOut::lstCompressors.size());
    // Full frames are named in the player's language; a compressor's own name (Motion-JPEG) reads
    // the same in every one.
    const char* nombre = "";
    if (m_nCodec >= 0 && m_nCodec < n)
        nombre = CAviOut::Compressor(m_nCodec) == CAviOut::kDIB
                     ? tx::TX_CODEC_SIN_COMPRIMIR
                     : CAviOut::lstCompressors[static_cast<std::size_t>(m_nCodec)].c_str();
    char texto[128];
    std::snprintf(texto, sizeof texto, FormatoCodecDlg(), nombre);
    m_aEleccion[1].PonTexto(texto);
}

void CDialogoGuardarGol::SiguienteResolucion()
{
    if (m_nResolucion < 0 || m_nResolucion > 5)
        return;
    m_nResolucion = (m_nResolucion + 1) % 6;
    char texto[64];
    std::snprintf(texto, sizeof texto, FormatoTamanoDlg(), kTamanosDlg[m_nResolucion]);
    m_aEleccion[2].PonTexto(texto);
}

void CDialogoGuardarGol::PonerFraccion(float f)
{
    m_Barra.PonValor(f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f));
}

SGuardarGol CDialogoGuardarGol::Eleccion() const
{
    SGuardarGol g;
    g.nEleccion = m_bGrabarVideo ? 1 : 0;
    g.nCompresor = m_nCodec;
    g.nTamano = m_nResolucion;
    g.pszNombre = NombreArchivo();
    // A box left as it opened holds its prompt, which is no name: the goal file then takes one
    // made from the match.
    g.pszTitulo = std::strcmp(NombreGol(), tx::TX_NOMBRE_GOL) == 0 ? "" : NombreGol();
    g.pszSubtitulo = std::strcmp(DescripcionGol(), tx::TX_DESCRIPCION_GOL) == 0 ? "" : DescripcionGol();
    return g;
}

void CDialogoGuardarGol::Dibuja(CGFX3DDevice& d)
{
    if (!Visible())
        return;
    const int W = d.Width(), H = d.Height();
    PonPosicion((W - Ancho() - 1) / 2, (H - Alto() - 1) / 2);
    const int x = X(), y = Y();
    d.DrawRect(x + 5, y + 5, Ancho() - 10, m_aEdicion[0].Alto(), 0xFF000000u);
    for (CGFX3DMenuOption& b : m_aBotones)
        b.DeterminaTamanio();
    m_aBotones[0].PonTamanio(-1, 15);
    m_aBotones[1].PonTamanio(-1, 15);
    m_aBotones[0].PonPosicion(Ancho() - m_aBotones[0].AnchoTexto() - 15, m_aBotones[0].Y());
    m_aBotones[1].PonPosicion(15, m_aBotones[1].Y());
    const bool caret = (RelojMenusPartido() & 0x40u) != 0;
    for (CGFX3DMOEditBox& e : m_aEdicion)
        e.PonCursorVisible(caret && e.Estado() == OPC3D_SELECCIONADA);
    CGFX3DMenu::Dibuja(d);
    m_Barra.PonPosicion(0, Alto() - 10);
    m_Barra.PonTamanio(Ancho(), 10);
    m_Barra.PonBarra(0, 0, Ancho(), 10);
    m_Barra.DibujaFondoBarra(d, x, y);
    m_Barra.DibujaBarra(d, x, y);
}

CDialogoGuardarGol* CrearDialogoGuardarGol(CSimulador& sim)
{
    if (auto* l = dynamic_cast<CDialogoGuardarGol*>(ListaMenus.ObtenerMenu("l")))
        return l;
    if (sim.m_pControl && sim.m_pControl->m_Opciones.m_nModo == COpcionesPartido::kModoRapido)
        return nullptr;
    auto* l = new CDialogoGuardarGol(&sim);
    l->PonNombre("l");
    ListaMenus.AniadeMenu(l);
    return l;
}

// ---- the shoot-out board ----

namespace {
// A club's row, its marks beyond it.
constexpr int kAnchoFilaTanda = 195;
}  // namespace

CMarcadorPenaltis::CMarcadorPenaltis(const char* local, const char* visitante)
{
    Create(" ");
    const char* nombres[3] = {"Titulo marcador tanda penaltys", "nombre del equipo1", "nombre del equipo2"};
    const char* textos[3] = {tx::TX_TITULO_TANDA, local ? local : "", visitante ? visitante : ""};
    for (int i = 0; i < 3; ++i) {
        m_aLineas[i].Create(nombres[i], textos[i], 0, 21 * i, i == 0 ? 300 : kAnchoFilaTanda, 21);
        m_aLineas[i].PonNombreOpcion(nombres[i]);
        m_aLineas[i].PonFuente(&FuenteHelneb11);
        m_aLineas[i].PonEstado(OPC3D_NORMAL);
        AniadeOpcion(&m_aLineas[i]);
    }
    PonTamanio(300, 63);
    PonColorFondo(0x000000);
    CGFX3DTexture* vcr = gfxTextureList.GetTexture(kTexVCRTanda);
    for (int fila = 0; fila < 2; ++fila)
        for (int i = 0; i < 5; ++i) {
            const float y0 = fila == 0 ? 0.7395833f : 0.7833333f;
            m_aMarcas[fila][i].Create(0xFFFFFFFFu, SArea3D{0.5140625f, 0.546875f, y0, y0 + 0.04375f}, vcr,
                                      kAreaFallado, 2, 2);
        }
    if (vcr)
        gfxTextureList.Release(vcr);
    Vaciar();
    PonActivado(false);
    PonVisible(true);
}

void CMarcadorPenaltis::Vaciar()
{
    m_anCuenta[0] = m_anCuenta[1] = 0;
    std::memset(m_aResultados, 0, sizeof m_aResultados);
}

void CMarcadorPenaltis::AnotarPrimeraFila(uint8_t r)
{
    if (m_anCuenta[0] < 5)
        m_aResultados[0][m_anCuenta[0]++] = r;
}

void CMarcadorPenaltis::AnotarSegundaFila(uint8_t r)
{
    if (m_anCuenta[1] < 5)
        m_aResultados[1][m_anCuenta[1]++] = r;
}

void CMarcadorPenaltis::Mostrar(uint32_t duracion)
{
    m_nInicio = RelojMenusPartido();
    m_nDuracion = duracion;
    PonActivado(false);
    PonVisible(true);
}

void CMarcadorPenaltis::Distribuir(int ancho, int alto, int tapadas, int techo)
{
    // 41 rows clear of the picture's bottom, or 4 clear of the scoreboard strip where it stands
    // higher, and of the away scorers' box above the strip's end.
    int subir = std::max(0, tapadas + 4 - 41);
    if (techo < alto)
        subir = std::max(subir, alto - 41 - (techo - 4));
    PonPosicion(ancho - Ancho() - 6, alto - Alto() - 41 - subir);
    const float X = static_cast<float>(634 - Ancho());
    const float Y = static_cast<float>(439 - Alto()) - static_cast<float>(subir) * 480.0f / static_cast<float>(std::max(1, alto));
    for (int fila = 0; fila < 2; ++fila)
        for (int i = 0; i < m_anCuenta[fila]; ++i) {
            CGFX3DSprite& s = m_aMarcas[fila][i];
            s.PonAreaTextura(m_aResultados[fila][i] ? kAreaMarcado : kAreaFallado);
            const float y0 = Y + 21.0f * static_cast<float>(fila + 1);
            s.PonAreaPantalla(SArea3D{(X + 195.0f + 21.0f * i) / 640.0f, (X + 216.0f + 21.0f * i) / 640.0f,
                                      y0 / 480.0f, (y0 + 21.0f) / 480.0f});
        }
}

void CMarcadorPenaltis::Dibuja(CGFX3DDevice& d)
{
    if (!Visible())
        return;
    if (!DentroDeTiempo(m_nInicio, m_nDuracion, RelojMenusPartido())) {
        m_nInicio = m_nDuracion = 0;
        PonVisible(false);
        return;
    }
    // The board after a goal keeps its scorers' boxes over the strip's ends through the kicks: the
    // away one stood under this board, its names hidden while the home ones showed.
    int techo = std::numeric_limits<int>::max();
    if (const auto* g = dynamic_cast<const CMarcador3D*>(ListaMenus.ObtenerMenu("g")); g && g->Visible()) {
        const std::vector<SCajaPartido> cajas = g->Cajas(d);
        const int izquierda = d.Width() - Ancho() - 6, abajo = d.Height() - 41;
        for (std::size_t i = 1; i < cajas.size(); ++i)  // the first is the strip itself
            if (cajas[i].x1 > izquierda && cajas[i].y1 > abajo - Alto())
                techo = std::min(techo, cajas[i].y0);
    }
    Distribuir(d.Width(), d.Height(), FilasTapadasMarcador3D(d), techo);
    CGFX3DMenu::Dibuja(d);
    for (int fila = 0; fila < 2; ++fila)
        for (int i = 0; i < m_anCuenta[fila]; ++i)
            m_aMarcas[fila][i].Dibuja(d);
}

std::string NombreFilaTanda(uint16_t equipo, const char* nombre)
{
    // The row is 195 pixels, its marks to the right of it: a longer name ran under them.
    return NombreQueCabeMarcador(equipo, nombre, kAnchoFilaTanda - 4);
}

void ActualizarMarcadorPenaltis(CSimulador& sim)
{
    if (sim.m_nPeriodo != 4)
        return;
    const CControlPartido* c = sim.m_pControl;
    if (!ActivoMenus || (c && c->m_Opciones.m_nModo == COpcionesPartido::kModoRapido))
        return;
    auto* q = dynamic_cast<CMarcadorPenaltis*>(ListaMenus.ObtenerMenu("q"));
    if (!q) {
        const std::string local = c ? NombreFilaTanda(c->m_aEquipos[0].m_nId, c->m_aEquipos[0].m_pszNombre) : "";
        const std::string visitante = c ? NombreFilaTanda(c->m_aEquipos[1].m_nId, c->m_aEquipos[1].m_pszNombre) : "";
        q = new CMarcadorPenaltis(local.c_str(), visitante.c_str());
        q->PonNombre("q");
        q->PonVisible(false);
        ListaMenus.AniadeMenu(q);
    }
    q->Vaciar();
    // The current round of ten kicks, each on its side's row: the sides take turns, the one to kick
    // next is the simulator's, so the first kick of the shoot-out (and of each round of ten) was
    // that side's when an even number has been taken, the other's otherwise.
    const int tiros = sim.m_nTandaTiros == 0 ? 0 : (sim.m_nTandaRanura >= 1 && sim.m_nTandaRanura <= 10 ? sim.m_nTandaRanura : 0);
    const int primero = (sim.m_nLadoSaque ^ (sim.m_nTandaTiros & 1)) & 1;
    for (int i = 0; i < tiros; ++i) {
        if ((primero ^ (i & 1)) == 0)
            q->AnotarPrimeraFila(sim.m_abTanda[i]);
        else
            q->AnotarSegundaFila(sim.m_abTanda[i]);
    }
    q->Mostrar(4000);
}
