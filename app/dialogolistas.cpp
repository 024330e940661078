// The list-screen base (lists and tab strips by index, header-click sort, row clicks) and the three-tab strip.
#include "app/dialogolistas.h"

#include <new>

#include "app/botones.h"
#include "app/ventanaprincipal.h"
#include "core/jugador.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/tx_klb8dlgordenacion.h"

namespace {

void ListasSonido(int id)
{
    if (CGestorSonido* s = CGFXKlbMainWnd::ObtenerSonidoJuego())
        s->EncolarEvento(id);
}

const GFXW_MSGMAP_ENTRY kMapaDialogoListas[] = {
    GFXW_CLICKS(CKlbGFXDialogListas::kPrimeraCabecera, CKlbGFXDialogListas::kUltimaCabecera, CKlbGFXDialogListas::OrdenarPorColumna),
    GFXW_CLICKS(CKlbGFXDialogListas::kPrimeraFila, CKlbGFXDialogListas::kUltimaFila, CKlbGFXDialogListas::VerFichaJugador),
    {0, 0, 0, nullptr},
};

// Keeps a made and built part in the screen's list of them; when the list cannot grow the part is
// deleted and the engine's out-of-memory exception thrown.
template <class T>
void GuardarParte(std::vector<T*>& partes, T* parte)
{
    try {
        partes.push_back(parte);
    } catch (const std::bad_alloc&) {
        delete parte;
        CGFXException::SinMemoria();
    }
}

}  // namespace

// ---- tab strip -------------------------------------------------------------------------------

CPestanas::~CPestanas()
{
    m_SupPestanaAlpha.Destroy();
    m_SupPestana1.Destroy();
    m_SupPestana2.Destroy();
    m_SupPestana3.Destroy();
    m_aListas.clear();
    Close();
}

int CPestanas::Crear(CRORIridow* padre, int x, int y)
{
    const int r = CGFXControl::Create(padre, CRectangulo(x, y, x + 1, y + 1), "", 2048, 0, CColor(0, 0, 0),
                                      CColor::Ninguno());
    if (!r)
        return 0;
    m_nPestana = 0;
    SetFont("helner8", false);
    const int prof = GFXGetDepth();
    m_SupPestana1.Create("Graficos\\botones\\Otros\\pest_1.bmp", 0, -1, prof);
    m_SupPestana2.Create("Graficos\\botones\\Otros\\pest_2.bmp", 0, -1, prof);
    m_SupPestana3.Create("Graficos\\botones\\Otros\\pest_3.bmp", 0, -1, prof);
    m_SupPestanaAlpha.CreateAlpha("Graficos\\botones\\Otros\\pest_alpha.bmp");
    Move(CRectangulo(x, y, x + m_SupPestana1.Width(), y + m_SupPestana1.Height()), true);
    m_aListas.clear();
    return r;
}

void CPestanas::AnadirLista(CListaMultiColumna* lista)
{
    if (!lista)
        return;
    m_aListas.push_back(lista);
    AplicarPestana(false);
}

void CPestanas::AplicarPestana(bool refrescar)
{
    if (m_nPestana < 0 || m_nPestana > 2)
        return;
    for (CListaMultiColumna* l : m_aListas) {
        if (l->GetTipo() < 15)
            l->PonerTipo(m_nPestana, refrescar);
        else
            l->PonerTipo(15 + m_nPestana, false);
    }
}

void CPestanas::GFXEvMouseLDown(const CPunto& pt, uint32_t teclas)
{
    ListasSonido(kSonidoPestana);
    const int tercio = m_SupPestana1.Width() / 3;
    // A strip without its picture has no tabs to tell apart.
    m_nPestana = tercio > 0 ? pt.x / tercio : 3;
    AplicarPestana(true);
    Invalidate();
    CGFXButtonControl::GFXEvMouseLDown(pt, teclas);
}

void CPestanas::PaintWindow(CGFXDrawContext& dc)
{
    const CGFXSurface* img = m_nPestana == 0   ? &m_SupPestana1
                             : m_nPestana == 1 ? &m_SupPestana2
                             : m_nPestana == 2 ? &m_SupPestana3
                                               : nullptr;
    if (img && !img->IsEmpty()) {
        if (!m_SupPestanaAlpha.IsEmpty())
            dc.DrawMix(*img, m_SupPestanaAlpha, CliRect(), CPunto(0, 0));
        else
            dc.DrawBitmap(*img, 0, 0);
    }
    const int f = (dc.GetTextFlags() & ~(GFX_TXT_MEDIO | GFX_TXT_LLENO)) | GFX_TXT_LLENO;
    const char* const textos[3] = {tx_klb8dlgordenacion::TX_GENERALES, tx_klb8dlgordenacion::TX_ESPECIFICOS,
                                   tx_klb8dlgordenacion::TX_TIRO};
    // Each caption across its own third of the strip (a pixel clear at either side), in the largest
    // face it fits: in the strip's own small face the accent of "Específics" did not show.
    const int tercio = Width() / 3;
    CRectangulo rcPestanas[3] = {CRectangulo(1, 1, 43, 11), CRectangulo(48, 1, 91, 11), CRectangulo(95, 1, 137, 12)};
    // A caption that needs the pixel at either side ("Spécifiques") takes its whole third rather
    // than a smaller face.
    const CGFXFontInfo* propia = GFXGetFontInfo("helncr10");
    if (img && !img->IsEmpty() && tercio > 2)
        for (int i = 0; i < 3; ++i) {
            const int ancho = propia && textos[i] ? propia->TextWidth(textos[i]) : 0;
            const int margen = ancho > tercio - 2 && ancho <= tercio ? 0 : 1;
            rcPestanas[i] = CRectangulo(i * tercio + margen, 0, (i + 1) * tercio - margen, Height());
        }
    for (int i = 0; i < 3; ++i) {
        dc.SetFont(GFXFuenteQueCabe({"helncr10", "helncr9", "helner8"}, textos[i], rcPestanas[i].Width()));
        // The chosen tab is light and the others dark: each caption in black or white by the
        // picture beneath its middle.
        if (img && !img->IsEmpty()) {
            const CPunto c((rcPestanas[i].left + rcPestanas[i].right) / 2, (rcPestanas[i].top + rcPestanas[i].bottom) / 2);
            dc.SetColorFG(GFXLuminancia(CColor(img->GetPixel(c.x, c.y))) > 0.25 ? CColor(0, 0, 0) : CColor(255, 255, 255));
        }
        dc.Text(rcPestanas[i], textos[i], f);
    }
}

// ---- list screen --------------------------------------------------------------------------------

const GFXW_MSGMAP CKlbGFXDialogListas::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaDialogoListas};

void (*CKlbGFXDialogListas::s_pVerFichaJugador)(CKlbGFXDialogListas* pantalla, CJugador* jugador) = nullptr;

CKlbGFXDialogListas::CKlbGFXDialogListas() = default;

CKlbGFXDialogListas::~CKlbGFXDialogListas()
{
    BorrarListas();
}

void CKlbGFXDialogListas::BorrarListas()
{
    for (CListaMultiColumna*& l : m_aListas) {
        delete l;
        l = nullptr;
    }
    for (CPestanas*& p : m_aPestanas) {
        delete p;
        p = nullptr;
    }
    std::vector<CListaMultiColumna*>().swap(m_aListas);
    std::vector<CPestanas*>().swap(m_aPestanas);
}

int CKlbGFXDialogListas::CrearDialogo(CRORIridow* padre, int idPantalla, CEquipo* equipo)
{
    BorrarListas();
    return CKlbGFXDialog::CrearDialogo(padre, idPantalla, equipo);
}

void CKlbGFXDialogListas::AnadirLista(int x, int y, int tipo, int variante, int sinUso)
{
    auto* lista = NuevoObjeto<CListaMultiColumna>();
    lista->Crear(this, x, y, tipo, variante, sinUso);
    GuardarParte(m_aListas, lista);
}

void CKlbGFXDialogListas::AnadirPestanas(int x, int y)
{
    auto* p = NuevoObjeto<CPestanas>();
    p->Crear(this, x, y);
    GuardarParte(m_aPestanas, p);
}

void CKlbGFXDialogListas::AnadirListaAPestanas(int lista, int pestanas)
{
    GetPestanas(pestanas)->AnadirLista(GetLista(lista));
}

void CKlbGFXDialogListas::AnadirColumna(CVentanaFila* ventana, int lista) { GetLista(lista)->AnadirVentanaFila(ventana); }

void CKlbGFXDialogListas::AnadirVentanaColumna(CRORIridow* ventana, int lista)
{
    GetLista(lista)->AnadirVentanaAsociada(ventana);
}

void CKlbGFXDialogListas::AnadirFila(const void* registro, int lista) { GetLista(lista)->AnadirFila(registro); }

void CKlbGFXDialogListas::AnadirFilas(const void* const* registros, int n, int lista)
{
    GetLista(lista)->AnadirFilas(registros, n);
}

void CKlbGFXDialogListas::QuitarFila(int lista, const void* registro) { GetLista(lista)->QuitarFila(registro); }

void CKlbGFXDialogListas::VaciarLista(int lista) { GetLista(lista)->VaciarFilas(); }

int CKlbGFXDialogListas::NumFilas(int lista) const { return GetLista(lista)->NumFilas(); }

int CKlbGFXDialogListas::OrdenLista(int lista) const { return GetLista(lista)->GetColumnaOrden(); }

int CKlbGFXDialogListas::BuscarInicial(char c, int lista) const { return GetLista(lista)->BuscarInicial(c); }

void CKlbGFXDialogListas::RefrescarLista(int lista)
{
    GetLista(lista)->Refrescar(true);
    ActualizarVista();
}

void CKlbGFXDialogListas::SeleccionarFila(int fila, int lista, bool ordenar)
{
    CListaMultiColumna* l = GetLista(lista);
    if (fila < 0 || fila > l->NumFilas())
        return;
    l->PonerPrimeraFila(fila);
    l->Refrescar(ordenar);
    ActualizarVista();
}

void CKlbGFXDialogListas::MostrarListaConBarra(CScrollBarKlb& barra, const CRectangulo& rc, uint32_t id, int visibles,
                                               int sinBarra)
{
    const int filas = NumFilas(0);
    if (filas <= sinBarra) {
        if (barra.IsCreated())
            barra.Close();
        RefrescarLista(0);
        return;
    }
    if (!barra.IsCreated())
        barra.Crear(this, rc, id);
    barra.SetRangeStep(filas, visibles, 1, visibles, false);
    SeleccionarFila(0, 0, false);
    barra.SetPos(0, false);
}

void CKlbGFXDialogListas::CerrarLista(int lista) { GetLista(lista)->Close(); }

void CKlbGFXDialogListas::OrdenarPorColumna(CRORIridow* cabecera)
{
    ListasSonido(74);
    auto* lista = dynamic_cast<CListaMultiColumna*>(cabecera ? cabecera->GetParent() : nullptr);
    if (lista) {
        const int columna = static_cast<int>(cabecera->GetData());
        if (columna == lista->GetColumnaOrden()) {
            lista->InvertirOrden();
        } else {
            lista->PonerColumnaOrden(columna);
            lista->PonerInvertido(1);
            lista->Invalidate(false);
        }
        lista->Refrescar(true);
        ActualizarVista();
    }
    ListasSonido(75);
}

void CKlbGFXDialogListas::TerminarConFila(CRORIridow* control)
{
    const CJugador* jugador = control ? control->GetDataPtr<CJugador>() : nullptr;
    if (jugador)
        EndModal(static_cast<int>(jugador->m_nId));
}

void CKlbGFXDialogListas::VerFichaJugador(CRORIridow* control)
{
    CJugador* jugador = control ? control->GetDataPtr<CJugador>() : nullptr;
    if (jugador && s_pVerFichaJugador)
        s_pVerFichaJugador(this, jugador);
}
