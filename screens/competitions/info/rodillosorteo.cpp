// The draw screen's widgets: the rolling reels that reveal a draw, the detail panels of the pair or
// team in the reels' centre, the pair panels of the list of pairs and the group boxes with their rows.
#include <algorithm>
#include <cstring>
#include <utility>
#include <string>

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/estadio.h"
#include "core/listaequipos.h"
#include "core/listaestadios.h"
#include "core/paises.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/info/pantallasorteo.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_pantallasorteo.h"

namespace {

bool EsHumanoSorteo(const CEquipo* e)
{
    return e && e->EsHumano();
}

// A picture static at a point, with the picture's size; nothing without a picture.
void EstaticoImagenSorteo(CGFXStaticControl& s, CRORIridow* padre, CPunto pt, CGFXSurface* img)
{
    s.Close();
    if (!img || img->Width() <= 0 || img->Height() <= 0)
        return;
    if (s.Create(padre, CRectangulo(pt, img->Size()), "", 2048, 0))
        s.SetImage(img, 0);
}

void EstaticoTextoSorteo(CGFXStaticControl& s, CRORIridow* padre, const CRectangulo& rc, const char* texto,
                   uint32_t estilo, CColor color)
{
    s.Close();
    s.Create(padre, rc, texto ? texto : "", estilo, 0, color);
}

CGFXSurface* BanderaSorteo(const CEquipo* e, bool mini)
{
    CListaPaises* p = CContextoJuego::m_pListaPaises;
    if (!e || !p)
        return nullptr;
    return mini ? p->GetBanderaMini(e->m_nPais) : p->GetBandera(e->m_nPais);
}

// The name of the club's stadium, or an empty text.
std::string SedeSorteo(const CEquipo* e)
{
    CListaEstadios* l = CContextoJuego::m_pListaEstadios;
    if (!e || !l)
        return std::string();
    const CEstadio* s = l->Buscar(e->GetIdEstadio());
    if (!s)
        return std::string();
    return std::string(s->m_szNombre, strnlen(s->m_szNombre, sizeof s->m_szNombre));
}

const char* NombreSorteo(const CEquipo* e)
{
    return e ? e->GetNombre() : "";
}

// A club's name as it fits `ancho` pixels, and the face it takes: the full name in the first of the
// faces where it fits; else the short name so; else the full name shortened with dots in the
// narrowest face. A long full name was cut through a word by the panel's or box's edge.
std::pair<std::string, const char*> NombreQueCabeSorteo(const CEquipo* e, int ancho)
{
    const std::initializer_list<const char*> fuentes = {"helcb11", "helncb11", "helncb10"};
    for (const char* nombre : {NombreSorteo(e), e ? e->GetNombreCorto() : ""}) {
        const char* fuente = FuenteQueCabeOMicro(fuentes, nombre, ancho);
        if (std::strcmp(fuente, "Micro8") != 0)
            return {nombre, fuente};
    }
    const char* estrecha = "helncb10";
    const CGFXFontInfo* f = GFXGetFontInfo(estrecha);
    return {f ? TextoQueCabe(NombreSorteo(e), *f, ancho) : std::string(NombreSorteo(e)), estrecha};
}

// A club's name fitted to `rc` (NombreQueCabeSorteo, a pixel kept clear at each side) in `color`.
void EstaticoNombreQueCabeSorteo(CGFXStaticControl& s, CRORIridow* padre, const CRectangulo& rc, const CEquipo* e,
                                 uint32_t estilo, CColor color)
{
    const auto [texto, fuente] = NombreQueCabeSorteo(e, rc.Width() - 2);
    EstaticoTextoSorteo(s, padre, rc, texto.c_str(), estilo, color);
    if (s.IsCreated())
        s.SetFont(fuente, false);
}

// A club's name at `rc`, fitted to it, orange for a human-managed club and `color` for another.
void EstaticoNombreSorteo(CGFXStaticControl& s, CRORIridow* padre, const CRectangulo& rc, const CEquipo* e,
                          uint32_t estilo, CColor color)
{
    EstaticoNombreQueCabeSorteo(s, padre, rc, e, estilo, EsHumanoSorteo(e) ? CColor(0xFF, 0xB4, 0x00) : color);
}

// The first step of a panel's or row's showing: its statics go; true when the panel stands, then in
// the face of its names.
template <size_t N>
bool VaciarPanelSorteo(CRORIridow& panel, CGFXStaticControl (&estaticos)[N])
{
    for (auto& s : estaticos)
        s.Close();
    if (!panel.IsCreated())
        return false;
    panel.SetFont("helcb11", false);
    return true;
}

}  // namespace

int CRodilloSorteo::Ciclico(int i, int n)
{
    return n > 0 ? ((i % n) + n) % n : 0;
}

// ---- reel rows ----

int CCasillaRodillo::Crear(CRORIridow* padre, const CRectangulo& rc)
{
    const int r = Create(padre, rc, "", 2048, 0, CColor(255, 255, 255));
    SetFont("helneb9", false);
    return r;
}

void CCasillaRodillo::PaintWindow(CGFXDrawContext& dc)
{
    const CEquipo* e = ClubPorId(m_Entrada.m_nEquipo);
    if (!e)
        return;
    dc.SetFont(GetFont());
    if (SeVeSorteado()) {
        // Full ink: a half-strength one fades into the gradient.
        dc.SetColorFG(dc.ColorLegible(CliRect(), CColor(kColorSorteadoRodillo)));
        dc.Text(CliRect(), e->GetNombre(), GFX_TXT_LLENO);
    } else {
        // Over a darker picture the colour gives way to black or white, whichever reads.
        dc.SetColorFG(e->EsHumano() ? dc.ColorLegible(CliRect(), CColor(kColorHumanoRodillo)) : CColor(0, 0, 0));
        dc.Text(CliRect(), e->GetNombre(), GFX_TXT_LLENO);
    }
}

// ---- the two-column reel ----

int CRodilloSorteo::Crear(CRORIridow* padre, const CRectangulo& rc)
{
    const int r = Create(padre, rc, "", 2048, 0);
    if (!r)
        return 0;
    if (m_Imagen.Create("Graficos\\comps\\sorteo\\degradado.bmp", 0, -1, GFXGetDepth()) &&
        m_Mascara.CreateAlpha("Graficos\\comps\\sorteo\\degradado_alpha.bmp"))
        SetImage(&m_Imagen, &m_Mascara, 0, 0, 50, 0);
    else if (m_Imagen.Width() > 0)
        SetImage(&m_Imagen, 0, 0, 50, 0);
    for (int k = 0; k < kFilas; ++k) {
        m_aIzquierda[k].Crear(this, CRectangulo(0, 1 + 19 * k, 162, 21 + 19 * k));
        m_aDerecha[k].Crear(this, CRectangulo(163, 1 + 19 * k, 325, 21 + 19 * k));
    }
    m_bListo = 0;
    SetTimer(kTimerIzquierda, kPeriodoRodar_ms);
    SetTimer(kTimerDerecha, kPeriodoRodar_ms);
    m_nArmadoIzq = m_nArmadoDer = kPeriodoRodar_ms;
    return r;
}

void CRodilloSorteo::LlenarDerecha(const std::vector<CEntradaRodillo>& lista)
{
    const int n = static_cast<int>(lista.size());
    if (n <= 0)
        return;
    for (int i = 0; i < kFilas; ++i) {
        int k = n - 1 - i;
        if (k < 0)
            k = n == 1 ? 0 : (i - n + 1) % 2;
        m_aDerecha[i].PonerEntrada(lista[static_cast<size_t>(k)]);
    }
}

void CRodilloSorteo::LlenarIzquierda()
{
    const int n = static_cast<int>(m_aEntradasIzq.size());
    if (n <= 0)
        return;
    for (int i = 0; i < kFilas - 1; ++i) {
        int k = n - 6 + i;
        if (k < 0)
            k = n == 1 ? 0 : i % 2;
        m_aIzquierda[i].PonerEntrada(m_aEntradasIzq[static_cast<size_t>(k)]);
    }
    m_aIzquierda[kFilas - 1].PonerEntrada(m_aEntradasIzq[0]);
}

void CRodilloSorteo::Alinear(int centro)
{
    if (m_nNum <= 0 || static_cast<int>(m_aEntradasIzq.size()) < m_nNum ||
        static_cast<int>(m_aEntradasDer.size()) < m_nNum)
        return;
    for (int k = 0; k < kFilas; ++k) {
        const size_t i = static_cast<size_t>(Ciclico(centro + k - kCentro, m_nNum));
        m_aIzquierda[k].PonerEntrada(m_aEntradasIzq[i]);
        m_aDerecha[k].PonerEntrada(m_aEntradasDer[i]);
    }
    RepintarFilas();
}

void CRodilloSorteo::RefrescarFilas()
{
    auto refrescar = [this](CCasillaRodillo& fila, const std::vector<CEntradaRodillo>& lista) {
        const int i = fila.GetEntrada().m_nIndice;
        if (i >= 0 && i < static_cast<int>(lista.size()))
            fila.PonerEntrada(lista[static_cast<size_t>(i)]);
    };
    for (int k = 0; k < kFilas; ++k) {
        refrescar(m_aIzquierda[k], m_aEntradasIzq);
        refrescar(m_aDerecha[k], m_aEntradasDer);
    }
    RepintarFilas();
}

void CRodilloSorteo::RepintarFilas()
{
    for (int k = 0; k < kFilas; ++k) {
        // The group reel's one column has no rivals beside it.
        const bool pareja =
            !m_bParejas || m_aIzquierda[k].GetEntrada().m_nIndice == m_aDerecha[k].GetEntrada().m_nIndice;
        m_aIzquierda[k].PonerEnPareja(pareja);
        m_aDerecha[k].PonerEnPareja(pareja);
        m_aIzquierda[k].Invalidate();
        m_aDerecha[k].Invalidate();
    }
}

void CRodilloSorteo::PonerPartidos(const CPartido* partidos, int n, int inicio)
{
    m_aEntradasIzq.clear();
    m_aEntradasDer.clear();
    m_nNum = partidos && n > 0 ? n : 0;
    m_nPeriodoIzq = m_nPeriodoDer = kPeriodoRodar_ms;
    m_nPosIzq = m_nPosDer = 0;
    m_nActual = 0;
    for (int i = 0; i < m_nNum; ++i) {
        m_aEntradasIzq.push_back({partidos[i].m_nLocal, 0, i});
        m_aEntradasDer.push_back({partidos[i].m_nVisitante, 0, i});
    }
    LlenarDerecha(m_aEntradasDer);
    LlenarIzquierda();
    if (inicio >= 0 && inicio < m_nNum) {
        m_nActual = inicio;
        m_nObjetivoLocal = m_aEntradasIzq[static_cast<size_t>(inicio)].m_nEquipo;
        m_nObjetivoVisitante = m_aEntradasDer[static_cast<size_t>(inicio)].m_nEquipo;
    }
    RepintarFilas();
}

// One step of a column towards its target: the right column runs downwards, the left one upwards; the
// column slows as its target comes near the centre.
void CRodilloSorteo::PasoColumna(bool derecha)
{
    CCasillaRodillo* filas = derecha ? m_aDerecha : m_aIzquierda;
    int& pos = derecha ? m_nPosDer : m_nPosIzq;
    uint32_t& periodo = derecha ? m_nPeriodoDer : m_nPeriodoIzq;
    const uint16_t objetivo = derecha ? m_nObjetivoVisitante : m_nObjetivoLocal;
    // The column's rows from the one its entries come in at.
    auto fila = [&](int k) -> CCasillaRodillo& { return filas[derecha ? k : kFilas - 1 - k]; };
    // The list is a ring: the left column climbs through it in order, the right one comes down
    // through it backwards, so that rows that show the same match's sides stay side by side.
    const std::vector<CEntradaRodillo>& lista = derecha ? m_aEntradasDer : m_aEntradasIzq;
    const int entra = Ciclico(fila(0).GetEntrada().m_nIndice + (derecha ? -1 : 1), m_nNum);
    pos = entra;
    if (fila(0).GetEntrada().m_nEquipo == objetivo)
        periodo = kPeriodoLento1_ms;
    if (fila(1).GetEntrada().m_nEquipo == objetivo)
        periodo = kPeriodoLento2_ms;
    if (fila(2).GetEntrada().m_nEquipo == objetivo)
        periodo = kPeriodoCentrar_ms;
    for (int k = kFilas - 1; k > 0; --k)
        fila(k).PonerEntrada(fila(k - 1).GetEntrada());
    fila(0).PonerEntrada(lista[static_cast<size_t>(entra)]);
    RepintarFilas();
}

void CRodilloSorteo::Avanzar(uint32_t timer)
{
    if (timer == kTimerIzquierda && m_aIzquierda[kCentro].GetEntrada().m_nEquipo != m_nObjetivoLocal)
        PasoColumna(false);
    else if (timer == kTimerDerecha && m_aDerecha[kCentro].GetEntrada().m_nEquipo != m_nObjetivoVisitante)
        PasoColumna(true);
    const uint16_t local = m_aIzquierda[kCentro].GetEntrada().m_nEquipo;
    const uint16_t visitante = m_aDerecha[kCentro].GetEntrada().m_nEquipo;
    const bool soloIda = m_pDueno && m_pDueno->SoloIda();
    if (local != m_nObjetivoLocal || visitante != m_nObjetivoVisitante) {
        if (m_pDueno)
            m_pDueno->PanelPareja().Mostrar(local, visitante, soloIda);
    } else {
        // At rest every row shows one match's two sides, as the list of pairs does.
        Alinear(m_nActual);
        if (m_pDueno)
            m_pDueno->PanelPareja().Mostrar(m_nObjetivoLocal, m_nObjetivoVisitante, soloIda);
        m_bListo = 1;
        m_nPeriodoIzq = m_nPeriodoDer = kPausaPareja_ms;
    }
}

void CRodilloSorteo::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id != kTimerIzquierda && id != kTimerDerecha) {
        CRORIridow::GFXEvTimer(id, cuenta);
        return;
    }
    if (m_nNum <= 0) {
        KillTimer(kTimerIzquierda);
        KillTimer(kTimerDerecha);
        return;
    }
    CCasillaRodillo& izq = m_aIzquierda[kCentro];
    CCasillaRodillo& der = m_aDerecha[kCentro];
    if (izq.GetEntrada().m_nEquipo == m_nObjetivoLocal && der.GetEntrada().m_nEquipo == m_nObjetivoVisitante &&
        m_nActual < m_nNum && m_bListo) {
        m_bListo = 0;
        m_nPeriodoIzq = m_nPeriodoDer = kPeriodoRodar_ms;
        CEntradaRodillo a = izq.GetEntrada();
        CEntradaRodillo b = der.GetEntrada();
        a.m_bSorteado = b.m_bSorteado = 1;
        if (a.m_nIndice >= 0 && a.m_nIndice < m_nNum)
            m_aEntradasIzq[static_cast<size_t>(a.m_nIndice)].m_bSorteado = 1;
        if (b.m_nIndice >= 0 && b.m_nIndice < m_nNum)
            m_aEntradasDer[static_cast<size_t>(b.m_nIndice)].m_bSorteado = 1;
        izq.PonerEntrada(a);
        der.PonerEntrada(b);
        izq.Invalidate();
        der.Invalidate();
        if (m_pDueno) {
            m_pDueno->PanelPareja().Mostrar(a.m_nEquipo, b.m_nEquipo, m_pDueno->SoloIda());
            if (m_pDueno->GetDiseno() == CPantallaSorteo::kDosParejas)
                m_pDueno->AnadirEmparejamientoGrande(a.m_nEquipo, b.m_nEquipo);
            else
                m_pDueno->AnadirEmparejamiento(a.m_nEquipo, b.m_nEquipo);
        }
        ++m_nActual;
        if (m_nActual < m_nNum) {
            m_nObjetivoLocal = m_aEntradasIzq[static_cast<size_t>(m_nActual)].m_nEquipo;
            m_nObjetivoVisitante = m_aEntradasDer[static_cast<size_t>(m_nActual)].m_nEquipo;
        }
        // The reel rolls on from where it stands: the pair just drawn stays in its row, beside
        // its partner, and the others take the drawn style they now have.
        RefrescarFilas();
    }
    if (m_nActual < m_nNum) {
        Avanzar(id);
        ArmarTimer(kTimerIzquierda, m_nPeriodoIzq, id == kTimerIzquierda);
        ArmarTimer(kTimerDerecha, m_nPeriodoDer, id == kTimerDerecha);
    } else {
        KillTimer(kTimerIzquierda);
        KillTimer(kTimerDerecha);
    }
}

void CRodilloSorteo::ArmarTimer(uint32_t id, uint32_t periodo, bool disparado)
{
    // Setting a timer again starts its period anew: doing so for the other column on every event
    // would keep a column with the longer period from ever moving while the other one runs faster.
    // The timer that fired, or one whose period changed, is set; the other keeps its schedule.
    uint32_t& armado = id == kTimerIzquierda ? m_nArmadoIzq : m_nArmadoDer;
    if (disparado || armado != periodo || !HasTimer(id)) {
        SetTimer(id, periodo);
        armado = periodo;
    }
}

void CRodilloSorteo::Terminar()
{
    for (auto& e : m_aEntradasIzq)
        e.m_bSorteado = 1;
    for (auto& e : m_aEntradasDer)
        e.m_bSorteado = 1;
    // The whole draw is shown: the reel stops with every row a true pair, on the last match that has
    // two sides (a round with empty places lists its ties without a rival last).
    if (m_nNum > 0) {
        int centro = m_nNum - 1;
        while (centro > 0 && (!m_aEntradasIzq[static_cast<size_t>(centro)].m_nEquipo ||
                              !m_aEntradasDer[static_cast<size_t>(centro)].m_nEquipo))
            --centro;
        Alinear(centro);
    }
    m_nActual = m_nNum;
    KillTimer(kTimerIzquierda);
    KillTimer(kTimerDerecha);
}

// ---- the one-column reel ----

int CRodilloGrupos::Crear(CRORIridow* padre, const CRectangulo& rc)
{
    m_bParejas = false;
    const int r = Create(padre, rc, "", 2048, 0);
    if (!r)
        return 0;
    if (m_Imagen.Create("Graficos\\comps\\sorteo\\fondo_1jugador.bmp", 0, -1, GFXGetDepth()))
        SetImage(&m_Imagen, 0, 0, 50, 0);
    for (int k = 0; k < kFilas; ++k)
        m_aDerecha[k].Crear(this, CRectangulo(81, 1 + 19 * k, 243, 21 + 19 * k));
    m_bListo = 0;
    SetTimer(kTimerDerecha, kPeriodoRodar_ms);
    return r;
}

void CRodilloGrupos::PonerEquipos(const uint16_t* equipos, int n, int inicio)
{
    m_aEntradasIzq.clear();
    m_aEntradasDer.clear();
    m_nNum = equipos && n > 0 ? n : 0;
    m_nPeriodoDer = kPeriodoRodar_ms;
    m_nPosDer = 0;
    m_nActual = 0;
    for (int i = 0; i < m_nNum; ++i)
        m_aEntradasDer.push_back({equipos[i], 0, i});
    m_aEntradasIzq = m_aEntradasDer;
    LlenarDerecha(m_aEntradasDer);
    if (inicio >= 0 && inicio < m_nNum) {
        m_nActual = inicio;
        m_nObjetivoVisitante = m_aEntradasDer[static_cast<size_t>(inicio)].m_nEquipo;
    }
    for (auto& f : m_aDerecha)
        f.Invalidate();
}

void CRodilloGrupos::AvanzarGrupo()
{
    if (m_aDerecha[kCentro].GetEntrada().m_nEquipo != m_nObjetivoVisitante)
        PasoColumna(true);
    const uint16_t centro = m_aDerecha[kCentro].GetEntrada().m_nEquipo;
    if (m_pDueno)
        m_pDueno->PanelEquipo().Mostrar(centro);
    if (centro == m_nObjetivoVisitante) {
        m_bListo = 1;
        m_nPeriodoDer = kPausaEquipo_ms;
    }
}

void CRodilloGrupos::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id != kTimerDerecha) {
        CRORIridow::GFXEvTimer(id, cuenta);
        return;
    }
    if (m_nNum <= 0) {
        KillTimer(kTimerDerecha);
        return;
    }
    CCasillaRodillo& centro = m_aDerecha[kCentro];
    if (centro.GetEntrada().m_nEquipo == m_nObjetivoVisitante && m_nActual < m_nNum && m_bListo) {
        m_bListo = 0;
        m_nPeriodoDer = kPeriodoRodar_ms;
        CEntradaRodillo e = centro.GetEntrada();
        e.m_bSorteado = 1;
        if (e.m_nIndice >= 0 && e.m_nIndice < m_nNum)
            m_aEntradasDer[static_cast<size_t>(e.m_nIndice)].m_bSorteado = 1;
        centro.PonerEntrada(e);
        centro.Invalidate();
        if (m_pDueno)
            m_pDueno->AnadirEquipoGrupo(e.m_nEquipo);
        ++m_nActual;
        if (m_nActual < m_nNum)
            m_nObjetivoVisitante = m_aEntradasDer[static_cast<size_t>(m_nActual)].m_nEquipo;
        LlenarDerecha(m_aEntradasDer);
        for (auto& f : m_aDerecha)
            f.Invalidate();
        m_nPosDer = 0;
    }
    if (m_nActual < m_nNum) {
        AvanzarGrupo();
        SetTimer(kTimerDerecha, m_nPeriodoDer);
    } else {
        KillTimer(kTimerDerecha);
    }
}

void CRodilloGrupos::Terminar()
{
    for (auto& e : m_aEntradasDer)
        e.m_bSorteado = 1;
    for (auto& f : m_aDerecha) {
        CEntradaRodillo e = f.GetEntrada();
        e.m_bSorteado = 1;
        f.PonerEntrada(e);
        f.Invalidate();
    }
    KillTimer(kTimerDerecha);
}

// ---- detail panels ----

int CrearPanelSorteo(CGFXControl& panel, CRORIridow* padre, const CRectangulo& rc)
{
    return panel.Create(padre, rc, "", 2048, 0);
}

void CPanelTextosSorteo::Mostrar(uint16_t local, uint16_t visitante, bool soloIda)
{
    m_nLocal = local;
    m_nVisitante = visitante;
    if (!VaciarPanelSorteo(*this, m_aEstaticos))
        return;
    const CEquipo* l = ClubPorId(local);
    const CEquipo* v = ClubPorId(visitante);
    const CColor blanco(255, 255, 255);
    EstaticoImagenSorteo(m_aEstaticos[kBanderaLocal], this, CPunto(5, 11), BanderaSorteo(l, false));
    EstaticoImagenSorteo(m_aEstaticos[kBanderaVisitante], this, CPunto(298, 49), BanderaSorteo(v, false));
    EstaticoImagenSorteo(m_aEstaticos[kEscudoLocal], this, CPunto(36, 4),
                   l ? const_cast<CEquipo*>(l)->GetEscudoMini() : nullptr);
    EstaticoImagenSorteo(m_aEstaticos[kEscudoVisitante], this, CPunto(241, 42),
                   v ? const_cast<CEquipo*>(v)->GetEscudoMini() : nullptr);
    if (l)
        EstaticoNombreSorteo(m_aEstaticos[kNombreLocal], this, CRectangulo(91, 35, 236, 52), l, 0x820, blanco);
    if (v)
        EstaticoNombreSorteo(m_aEstaticos[kNombreVisitante], this, CRectangulo(91, 75, 236, 92), v, 0x840, blanco);
    if (!soloIda) {
        EstaticoTextoSorteo(m_aEstaticos[kIda], this, CRectangulo(39, 114, 104, 129), tx_MIXED::TX_IDA, 0x840, blanco);
        EstaticoTextoSorteo(m_aEstaticos[kVuelta], this, CRectangulo(39, 141, 104, 156), tx_MIXED::TX_VUELTA, 0x840,
                      blanco);
    }
    // Each venue stands clear of its leg's caption, which ends at 104 ("1ST LEG" ran into the stadium's
    // name where both met at 99 to 104).
    if (l)
        EstaticoTextoSorteo(m_aEstaticos[kSedeIda], this, CRectangulo(112, 114, 350, 129), SedeSorteo(l).c_str(), 2048,
                      blanco);
    if (!soloIda && v)
        EstaticoTextoSorteo(m_aEstaticos[kSedeVuelta], this, CRectangulo(112, 141, 350, 156), SedeSorteo(v).c_str(),
                      2048, blanco);
    Invalidate();
}

void CPanelParejaSorteo::Mostrar(uint16_t equipo)
{
    m_nEquipo = equipo;
    if (!VaciarPanelSorteo(*this, m_aEstaticos))
        return;
    if (CEquipo* e = ClubPorId(equipo)) {
        EstaticoImagenSorteo(m_aEstaticos[0], this, CPunto(5, 11), BanderaSorteo(e, false));
        EstaticoImagenSorteo(m_aEstaticos[1], this, CPunto(36, 4), e->GetEscudoMini());
        EstaticoNombreSorteo(m_aEstaticos[2], this, CRectangulo(91, 35, 236, 52), e, 0x820, CColor(255, 255, 255));
    }
    Invalidate();
}

// ---- pair panels ----

int CPanelEmparejamiento::Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t id)
{
    m_nLocal = m_nVisitante = 0;
    return Create(padre, rc, "", 2048, id);
}

void CPanelEmparejamiento::Poner(uint16_t local, uint16_t visitante, CPunto escudoLocal, CPunto escudoVisitante,
                                 CPunto nombreLocal, CPunto nombreVisitante, int anchoNombre)
{
    m_nLocal = local;
    m_nVisitante = visitante;
    if (!VaciarPanelSorteo(*this, m_aEstaticos))
        return;
    auto nombre = [anchoNombre](CPunto pt) { return CRectangulo(pt.x, pt.y, pt.x + anchoNombre, pt.y + 17); };
    if (CEquipo* l = ClubPorId(local)) {
        EstaticoImagenSorteo(m_aEstaticos[0], this, escudoLocal, l->GetEscudoNano());
        EstaticoNombreSorteo(m_aEstaticos[2], this, nombre(nombreLocal), l, 0x820, CColor(255, 255, 255));
    }
    if (CEquipo* v = ClubPorId(visitante)) {
        EstaticoImagenSorteo(m_aEstaticos[1], this, escudoVisitante, v->GetEscudoNano());
        EstaticoNombreSorteo(m_aEstaticos[3], this, nombre(nombreVisitante), v, 0x840, CColor(0xA6, 0xEA, 0xF1));
    }
    Invalidate();
}

void CPanelEmparejamiento::Mostrar(uint16_t local, uint16_t visitante)
{
    CEquipo* l = ClubPorId(local);
    CEquipo* v = ClubPorId(visitante);
    CGFXSurface* el = l ? l->GetEscudoNano() : nullptr;
    CGFXSurface* ev = v ? v->GetEscudoNano() : nullptr;
    const int anchoL = el ? el->Width() : 0;
    const int anchoV = ev ? ev->Width() : 0;
    const int ancho = Width();
    Poner(local, visitante, CPunto(0, 2), CPunto(ancho - anchoV, 2), CPunto(anchoL + 3, 11),
          CPunto(ancho - anchoV - 120, 11), 117);
}

void CPanelEmparejamientoGrande::Mostrar(uint16_t local, uint16_t visitante)
{
    Poner(local, visitante, CPunto(0, 10), CPunto(263, 50), CPunto(30, 21), CPunto(55, 62), 209);
}

// ---- group boxes and rows ----

int CCajaGrupo::Crear(CRORIridow* padre, CPunto pt)
{
    return Create(padre, CRectangulo(pt.x, pt.y, pt.x + 140, pt.y + 156), "", 2048, 0);
}

void CCajaGrupo::PonerTitulo(int grupo, bool derecha)
{
    static const char* const kLetras[] = {" A", " B", " C", " D", " E", " F", " G", " H"};
    std::string texto = tx_pantallasorteo::TEXT_GRUPO;
    texto += grupo >= 0 && grupo < 8 ? kLetras[grupo] : kLetras[0];
    m_Titulo.Close();
    const int x = derecha ? 8 : 31;
    if (m_Titulo.Create(this, CRectangulo(x, 0, x + 101, 17), texto.c_str(), 2048, 0, CColor(255, 255, 255)))
        m_Titulo.SetFont("helneb10", false);
    Invalidate();
}

int CFilaGrupoSorteo::Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t id)
{
    m_nEquipo = 0;
    const int r = Create(padre, rc, "", 2048, id);
    SetFont("helneb10", false);
    return r;
}

const CFilaGrupoSorteo::CDisposicion& CFilaGrupoSorteo::Disposicion() const
{
    static const CDisposicion kIzquierda = {CPunto(0, 0), CRectangulo(23, 4, 146, 21), CPunto(71, 21),
                                            CColor(255, 255, 255)};
    return kIzquierda;
}

const CFilaGrupoSorteo::CDisposicion& CFilaGrupoSorteoDerecha::Disposicion() const
{
    static const CDisposicion kDerecha = {CPunto(123, 4), CRectangulo(0, 4, 123, 21), CPunto(56, 21),
                                          CColor(166, 234, 241)};
    return kDerecha;
}

void CFilaGrupoSorteo::Mostrar(uint16_t equipo)
{
    m_nEquipo = equipo;
    if (!VaciarPanelSorteo(*this, m_aEstaticos))
        return;
    if (CEquipo* e = ClubPorId(equipo)) {
        const CDisposicion& d = Disposicion();
        EstaticoImagenSorteo(m_aEstaticos[0], this, d.escudo, e->GetEscudoRidi());
        // The name within the part of the row its box shows (a row may run past its box's edge).
        CRectangulo nombre = d.nombre;
        if (const CRORIridow* caja = GetParent())
            nombre.right = std::min(nombre.right, caja->Width() - GetRect().left);
        EstaticoNombreQueCabeSorteo(m_aEstaticos[1], this, nombre, e, 2048, d.color);
        EstaticoImagenSorteo(m_aEstaticos[2], this, d.bandera, BanderaSorteo(e, true));
    }
    Invalidate();
}
