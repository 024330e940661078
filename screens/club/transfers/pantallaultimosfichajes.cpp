// The latest transfers: the division filter, the nine sorts and the 16 display lines.
#include "screens/club/transfers/pantallaultimosfichajes.h"

#include <cstdio>
#include <new>
#include <string>
#include <tuple>
#include <vector>

#include "core/contexto.h"
#include "core/dinero.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/textodinero.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"

namespace {

const GFXW_MSGMAP_ENTRY kMapaUltimosFichajes[] = {
    GFXW_SCROLL(1550, CPantallaUltimosFichajes::OnScroll),
    GFXW_CLICKS(CControlPaisDiv::kPrimeraOpcionPais, CControlPaisDiv::kUltimaOpcionPais,
                CPantallaUltimosFichajes::OnElegirPais),
    GFXW_CLICKS(CControlPaisDiv::kPrimeraOpcionDivision, CControlPaisDiv::kUltimaOpcionDivision,
                CPantallaUltimosFichajes::OnElegirDivision),
    GFXW_CLICK(CPantallaUltimosFichajes::kIdSelector, CPantallaUltimosFichajes::OnSelector),
    GFXW_CLICKS(CKlbGFXDialogListas::kPrimeraCabecera, CKlbGFXDialogListas::kUltimaCabecera,
                CPantallaUltimosFichajes::OnCabecera),
    {0, 0, 0, nullptr},
};

// The average's and the role's heads take the room their captions need in the heads' face ("MOY",
// "ROLE") from the position's and the years' columns: the cells from the average on under them.
constexpr int kXMedia = 399, kXRol = 426, kXDem = 456;
// The fees' column on a line, and the room its amounts keep clear on either side: a fee as wide as
// the column ran into the position before it ("FWD5 million").
constexpr int kXImporte = 486;
constexpr int kXFinImporte = 541;
constexpr int kMargenImporte = 4;

const char* NombreClub(uint32_t id)
{
    CEquipo* e = CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(id) : nullptr;
    return e ? e->GetNombreCorto() : "";
}

}  // namespace

const GFXW_MSGMAP CPantallaUltimosFichajes::gfxwMsgMap = {&CKlbGFXDialogListas::gfxwMsgMap, kMapaUltimosFichajes};

// ---- a line ----------------------------------------------------------------------------------

void CLineaUltimoFichaje::PonerImagenes(const CGFXSurface* normal, const CGFXSurface* normalAlfa,
                                        const CGFXSurface* vacia, const CGFXSurface* vaciaAlfa)
{
    m_pNormal = normal;
    m_pNormalAlfa = normalAlfa;
    m_pVacia = vacia;
    m_pVaciaAlfa = vaciaAlfa;
}

void CLineaUltimoFichaje::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_pEntrada) {
        DibujarSiHay(dc, m_pVacia, m_pVaciaAlfa, 0, 0);
        if (m_pAviso && *m_pAviso) {
            // Over the screen's own background: a line in the middle of the list has no picture of its own.
            dc.SetFont("helncb12");
            dc.SetColorFG(CColor(255, 255, 255));
            dc.Text(CRectangulo(9, 0, 570, 17), m_pAviso, GFX_TXT_LLENO);
        }
        return;
    }
    DibujarSiHay(dc, m_pNormal, m_pNormalAlfa, 0, 0);
    const CFichajeReciente& e = *m_pEntrada;
    const int alto = 17;
    auto texto = [&](int x0, int x1, const char* t, uint32_t alineacion) {
        dc.Text(CRectangulo(x0, 0, x1, alto), t, GFX_TXT_LLENO | alineacion);
    };
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(0, 0, 0));
    // Columns in the order of the headers: player, the club that signed him, the club he left.
    texto(9, 104, e.m_szNombre, GFX_TXT_IZQUIERDA);
    texto(102, 220, NombreClub(e.m_nEquipoNuevo), 0);
    texto(224, 342, NombreClub(e.m_nEquipoAnterior), 0);
    char buf[64];
    // The date as the game writes dates elsewhere: day, month and the whole year, in the language's form.
    std::snprintf(buf, sizeof buf, tx_MIXED::TX_FECHACORTA, static_cast<unsigned>(e.m_Fecha.GetDay()),
                  static_cast<unsigned>(e.m_Fecha.GetMonth()), static_cast<unsigned>(e.m_Fecha.GetYear()));
    // A narrower face where the whole date is wider than its column.
    dc.SetFont(GFXFuenteQueCabe({"helncb12", "helncb10", "helncr10"}, buf, 401 - 341));
    texto(341, 401, buf, 0);
    dc.SetFont("helncb12");
    std::snprintf(buf, sizeof buf, "%u", static_cast<unsigned>(e.m_nMedia));
    dc.SetColorFG(CColor(0, 27, 132));
    texto(kXMedia, kXRol, buf, 0);
    dc.SetColorFG(CColor(0, 0, 0));
    const int pos = e.m_nPosicion < 18 ? e.m_nPosicion : 0;
    if (!g_aRolCampo[pos].IsEmpty())
        dc.DrawBitmap(g_aRolCampo[pos], (kXRol + kXDem - g_aRolCampo[pos].Width()) / 2, 1);
    texto(kXDem, kXImporte, tx_MIXED::TX_DEMARC1[e.m_nDemarcacion < 4 ? e.m_nDemarcacion : 0], 0);
    // The fee whole where it fits in its column, in millions where it does not: the screen gives
    // every line the one way, the way the widest fee of the list fits, and the one face, the face
    // that widest fee fits in ("1.138 Mio." takes a narrower one than "804 Mio."), so that the
    // column does not mix two sizes of figures.
    char importe[kTamTexto];
    m_Importes.Texto(importe, e.m_fImporte);
    dc.SetFont(m_pFuenteImportes);
    texto(kXImporte + kMargenImporte, kXFinImporte - kMargenImporte, importe, 0);
    dc.SetFont("helncb12");
    std::snprintf(buf, sizeof buf, "%u", static_cast<unsigned>(e.m_nAnos));
    texto(kXFinImporte, 579, buf, 0);
}

// ---- the screen ----------------------------------------------------------------------------

CPantallaUltimosFichajes::~CPantallaUltimosFichajes()
{
    CerrarControles(m_Scroll, m_aLineas, m_Selector, m_CabeceraClub);
    Close();
}

int CPantallaUltimosFichajes::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    const int creado = CrearDialogoConCabecera(*this, m_CabeceraClub, padre, kIdPantalla, equipo, "ayuda\\ultimos_fichajes.htm", tx_MIXED::TX_ULTIMOSFICHAJES);
    if (!creado)
        return 0;

    const int prof = GFXGetDepth();
    const char* const carpeta = "Graficos\\Ultimos_fichajes\\";
    auto ruta = [carpeta](const char* nombre) { return std::string(carpeta) + nombre; };
    m_Arriba.Create(ruta("linea07_up_off.bmp").c_str(), 0, -1, prof);
    m_Abajo.Create(ruta("linea07_down_off.bmp").c_str(), 0, -1, prof);
    m_Centro.Create(ruta("linea07_center_off.bmp").c_str(), 0, -1, prof);
    for (auto [alfa, nombre, factor] : {std::tuple{&m_ArribaAlfa, "linea07_up_alpha.bmp", 192},
                                        std::tuple{&m_ArribaAlfaTenue, "linea07_up_alpha.bmp", 100},
                                        std::tuple{&m_AbajoAlfa, "linea07_down_alpha.bmp", 192},
                                        std::tuple{&m_AbajoAlfaTenue, "linea07_down_alpha.bmp", 100}}) {
        if (alfa->CreateAlpha(ruta(nombre).c_str()))
            alfa->DoFactor(factor);
    }

    AnadirLista(16, 240, 9, 0, 0);
    // The header in force is the shared sort key's (the weekly pass leaves the date).
    GetLista(0)->PonerColumnaOrden(GetClaveFichajes());
    GetLista(0)->PonerInvertido(GetClaveFichajesInversa() ? 1 : 0);
    for (int i = 0; i < kNumLineas; ++i) {
        CLineaUltimoFichaje& l = m_aLineas[i];
        const int y = 261 + 18 * i;
        if (!l.Create(this, CRectangulo(16, y, 16 + 579, y + 17), "", 0x800, 0))
            continue;
        if (i == 0)
            l.PonerImagenes(&m_Arriba, &m_ArribaAlfa, &m_Arriba, &m_ArribaAlfaTenue);
        else if (i == kNumLineas - 1)
            l.PonerImagenes(&m_Abajo, &m_AbajoAlfa, &m_Abajo, &m_AbajoAlfaTenue);
        else
            l.PonerImagenes(&m_Centro, nullptr, nullptr, nullptr);
        l.Enable(false, false);
    }
    m_bCreada = true;
    // The selector starts on the club's division and tells the screen at once. It stands right of
    // the club header (at 272 it would hide the manager's name and the club's).
    m_Selector.Crear(this, 424, 30, kIdSelector, equipo);
    Refiltrar();
    return creado;
}

void CPantallaUltimosFichajes::OnSelector(CRORIridow*)
{
    if (m_bCreada)
        Refiltrar();
}

void CPantallaUltimosFichajes::OnElegirPais(CRORIridow* control)
{
    m_Selector.ElegirPais(control);
}

void CPantallaUltimosFichajes::OnElegirDivision(CRORIridow* control)
{
    m_Selector.ElegirDivision(control);
}

void CPantallaUltimosFichajes::Refiltrar()
{
    m_Copia.RemoveAll();
    if (m_Selector.GetCompeticion() != 0xFFFF && CContextoJuego::m_pUltimosFichajes) {
        const uint32_t clave = CControlPaisDiv::ValorDivision(m_Selector.GetCompeticion(), m_Selector.GetGrupo());
        CContextoJuego::m_pUltimosFichajes->FiltrarEquipo(clave, m_Copia);
    }
    const int n = m_Copia.GetNum();
    if (n > kNumLineas) {
        if (!m_Scroll.IsCreated())
            m_Scroll.Crear(this, CRectangulo(599, 258, 613, 552), kIdScroll);
        m_Scroll.SetRangeStep(n, kNumLineas, 1, kNumLineas, false);
        m_Scroll.SetPos(0);
    } else if (m_Scroll.IsCreated()) {
        m_Scroll.Close();
    }
    OrdenarYRellenar(true);
}

void CPantallaUltimosFichajes::OnCabecera(CRORIridow* cabecera)
{
    SonidoPantalla(74);
    if (cabecera)
        CambiarOrden(static_cast<int>(cabecera->GetData()));
    SonidoPantalla(75);
}

void CPantallaUltimosFichajes::CambiarOrden(int clave)
{
    if (clave < CLAVE_FICHAJE_NOMBRE || clave > CLAVE_FICHAJE_ANOS)
        return;
    if (clave == GetClaveFichajes())
        SetClaveFichajes(clave, !GetClaveFichajesInversa());
    else
        SetClaveFichajes(clave, false);
    if (NumListas() > 0) {
        GetLista(0)->PonerColumnaOrden(clave);
        GetLista(0)->PonerInvertido(GetClaveFichajesInversa() ? 1 : 0);
        GetLista(0)->Invalidate(false);
    }
    OrdenarYRellenar(true);
}

void CPantallaUltimosFichajes::OnScroll(CRORIridow*)
{
    OrdenarYRellenar(false);
}

void CPantallaUltimosFichajes::Ordenar(CLista<CFichajeReciente>& lista)
{
    for (int i = 1; i < lista.GetNum(); ++i) {
        if (!CompararFichajes(lista[i], lista[i - 1]))
            continue;
        const CFichajeReciente mover = lista[i];
        int bajo = 0;
        int alto = i - 1;
        int sitio = -1;
        while (bajo <= alto) {
            const int medio = (bajo + alto + 1) / 2;
            if (!DistintosFichajes(mover, lista[medio])) {
                sitio = medio;
                break;
            }
            if (CompararFichajes(lista[medio], mover))
                bajo = medio + 1;
            else
                alto = medio - 1;
        }
        if (sitio < 0)
            sitio = bajo;
        for (int k = i; k > sitio; --k)
            lista[k] = lista[k - 1];
        lista[sitio] = mover;
    }
}

void CPantallaUltimosFichajes::OrdenarYRellenar(bool ordenar)
{
    if (ordenar)
        Ordenar(m_Copia);
    const int primera = m_Scroll.IsCreated() ? m_Scroll.GetPos() : 0;
    // A chosen division without transfers says so on the line under the first rather than showing a
    // blank list.
    const bool sinFichajes = m_Copia.GetNum() == 0 && m_Selector.GetCompeticion() != 0xFFFF;
    // The fees' column over the whole list, not only the lines in view: it keeps its way as the
    // list scrolls.
    constexpr int kAnchoImporte = kXFinImporte - kXImporte - 2 * kMargenImporte;
    CColumnaDinero importes(GFXGetFontInfo("helncb12"));
    for (int k = 0; k < m_Copia.GetNum(); ++k)
        importes.Anadir(m_Copia[k].m_fImporte, kAnchoImporte);
    // The column's face, the same on every line: the widest face every fee of the list fits in
    // (a fee wider than its room even in millions takes a narrower one, and so do the others).
    std::vector<std::string> textos(static_cast<size_t>(m_Copia.GetNum()));
    std::vector<const char*> punteros;
    punteros.reserve(textos.size());
    for (int k = 0; k < m_Copia.GetNum(); ++k) {
        char buf[kTamTexto];
        textos[static_cast<size_t>(k)] = importes.Texto(buf, m_Copia[k].m_fImporte);
        punteros.push_back(textos[static_cast<size_t>(k)].c_str());
    }
    const char* fuente = FuenteQueCabenOMicro({"helncb12", "helncb10", "helncr10"}, punteros, kAnchoImporte);
    for (int i = 0; i < kNumLineas; ++i) {
        CLineaUltimoFichaje& l = m_aLineas[i];
        const int k = primera + i;
        l.PonerEntrada(k >= 0 && k < m_Copia.GetNum() ? &m_Copia[k] : nullptr);
        l.PonerAviso(i == 1 && sinFichajes ? tx_MIXED::TX_SINFICHAJES : nullptr);
        l.PonerColumnaImportes(importes, fuente);
        if (l.IsCreated()) {
            l.Enable(false, false);
            l.Invalidate();
        }
    }
}
