// The squad statistics screen: its rows, the club totals and the building of the list.
#include "screens/competitions/info/pantallaestadisticas.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/estadisticasjugador.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_pantallaestadisticas.h"

namespace {

// The cells under the list's heads, each as wide as its head.
constexpr int kRangosEst[ColumnasEstadisticas::kNum][2] = {
    {145, 166}, {166, 195}, {195, 238}, {238, 265}, {265, 300}, {300, 351}, {351, 405},
    {405, 456}, {456, 491}, {491, 512}, {512, 533}, {533, 564}, {564, 603},
};

std::string CifraEst(int64_t v)
{
    return v == 0 ? "-" : std::to_string(v);
}

std::string ParEst(int64_t a, int64_t b)
{
    // Shown as the successful ones over all of them.
    return a + b == 0 ? "-/-" : std::to_string(a) + "/" + std::to_string(a + b);
}

void PintarCeldasEst(CGFXDrawContext& dc, const std::array<std::string, ColumnasEstadisticas::kNum>& celdas, int alto)
{
    for (int i = 0; i < ColumnasEstadisticas::kNum; ++i)
        dc.Text(CRectangulo(kRangosEst[i][0], 1, kRangosEst[i][1], alto), celdas[static_cast<size_t>(i)].c_str(), 0);
}

// Columns 3 to 11, which a match's row and the totals fill from the same figures: 3 and 4, the pairs
// 5-6, 7-8 and 9-10, then 11 to 14.
template <class T>
void ColumnasComunesEst(std::array<std::string, ColumnasEstadisticas::kNum>& v, const T* c)
{
    v[3] = CifraEst(c[3]);
    v[4] = CifraEst(c[4]);
    v[5] = ParEst(c[5], c[6]);
    v[6] = ParEst(c[7], c[8]);
    v[7] = ParEst(c[9], c[10]);
    v[8] = CifraEst(c[11]);
    v[9] = CifraEst(c[12]);
    v[10] = CifraEst(c[13]);
    v[11] = CifraEst(c[14]);
}

}  // namespace

namespace ColumnasEstadisticas {

void Rango(int i, int& x0, int& x1)
{
    x0 = x1 = 0;
    if (i < 0 || i >= kNum)
        return;
    x0 = kRangosEst[i][0];
    x1 = kRangosEst[i][1];
}

std::array<std::string, kNum> Celdas(const uint32_t* c, uint32_t lesiones)
{
    std::array<std::string, kNum> v;
    if (!c) {
        v.fill("-");
        v[5] = v[6] = v[7] = "-/-";
        return v;
    }
    v[0] = CifraEst(c[0]);
    v[1] = CifraEst(c[1]);
    // Possession minutes only make sense within the minutes played.
    v[2] = c[1] > 0 && c[1] >= c[2] ? CifraEst(c[2]) : "-";
    ColumnasComunesEst(v, c);
    v[12] = CifraEst(lesiones);
    return v;
}

std::array<std::string, kNum> CeldasTotales(const int32_t* t, int32_t partidos, int32_t minutos,
                                            int32_t posesionPartido)
{
    std::array<std::string, kNum> v;
    v[0] = CifraEst(partidos);
    v[1] = CifraEst(minutos);
    v[2] = posesionPartido >= 0 ? std::to_string(posesionPartido) + "%" : std::string();
    ColumnasComunesEst(v, t);
    v[12] = CifraEst(t[15]);
    return v;
}

}  // namespace ColumnasEstadisticas

// ---- rows ----

void CFilaEstadisticasJugador::PaintWindow(CGFXDrawContext& dc)
{
    const CJugador* j = GetJugador();
    if (!j)
        return;
    const int estado = IsPointerOver() ? 2 : 0;
    if (const CGFXSurface* img = GetImage(estado)) {
        const CGFXSurface* m = GetImageMask(estado);
        if (m && m->Width() == img->Width() && m->Height() == img->Height())
            dc.DrawMix(*img, *m, 0, 0);
        else if (estado == 2)
            dc.DrawBitmap(*img, 0, 0);
        else
            dc.DrawMix(*img, *img, 0, 0, 192);
    }
    // The foot pictures are left, right and both; the player keeps 0 right, 1 left, 2 both.
    const int pie = j->m_nPie == 0 ? 1 : j->m_nPie == 1 ? 0 : j->m_nPie == 2 ? 2 : -1;
    if (pie >= 0)
        DibujarConMascara(dc, g_aPie[pie], g_aPieAlpha[pie], 2, 1);
    char numero[8];
    std::snprintf(numero, sizeof numero, "%u", static_cast<unsigned>(j->m_nDorsal));
    dc.SetFont("helneb10");
    dc.SetColorFG(CColor(0x70, 0x34, 0x00));
    // Right of the foot picture (x 2 to 14) and left of the flag (x 33): centred over the picture, a
    // number's digits ran into its disc.
    dc.Text(CRectangulo(15, 0, 32, 16), numero, 0);
    if (j->EsExtranjeroActual() && CContextoJuego::m_pListaPaises)
        if (CGFXSurface* b = CContextoJuego::m_pListaPaises->GetBanderaMini(j->m_nNacionalidad))
            dc.DrawBitmap(*b, 33, 4);
    // The name two points clear of the flag (x 33 to 50) and up to the next column: a long one takes
    // a narrower face rather than lose its last letters.
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(0, 0, 0));
    DibujarNombreAjustado(dc, CRectangulo(52, 1, 144, 17), j->GetNombre(), GFX_TXT_IZQUIERDA);
    dc.SetFont("helncr12");
    const uint32_t* c = nullptr;
    uint32_t lesiones = 0;
    if (!m_bPartido) {
        c = j->m_Estadisticas.m_anContador;
        lesiones = j->m_nSemanasLesionado;
    } else if (const CPartido* p = CContextoJuego::m_pPartidoActual) {
        if (const CEstadisticasPartidoJugador* e = p->BuscarJugador(static_cast<uint16_t>(j->m_nId))) {
            c = e->m_Estadisticas.m_anContador;
            lesiones = c[15];
        }
    }
    PintarCeldasEst(dc, ColumnasEstadisticas::Celdas(c, lesiones), 17);
}

void CFilaTotalesEquipo::Poner(const int32_t* totales, int32_t partidos, int32_t minutos, int32_t posesionPartido)
{
    for (int i = 0; i < kNumContadores; ++i)
        m_anTotales[i] = totales[i];
    m_nPartidos = partidos;
    m_nMinutos = minutos;
    m_nPosesionPartido = posesionPartido;
    if (IsCreated())
        Invalidate();
}

void CFilaTotalesEquipo::PaintWindow(CGFXDrawContext& dc)
{
    if (const CGFXSurface* img = GetImage(0)) {
        const CGFXSurface* m = GetImageMask(0);
        if (m && m->Width() == img->Width() && m->Height() == img->Height())
            dc.DrawMix(*img, *m, 0, 0);
        else
            dc.DrawBitmap(*img, 0, 0);
    }
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(0x29, 0x28, 0x7B));
    dc.Text(CRectangulo(15, 0, 134, 18), tx_pantallaestadisticas::TEXT_TOTALEQUIPO, GFX_TXT_IZQUIERDA);
    dc.SetFont("helncr12");
    dc.SetColorFG(CColor(0, 0, 0));
    PintarCeldasEst(dc, ColumnasEstadisticas::CeldasTotales(m_anTotales, m_nPartidos, m_nMinutos, m_nPosesionPartido), 18);
}

// ---- the screen ----

static const GFXW_MSGMAP_ENTRY kMapaEstadisticas[] = {
    GFXW_SCROLL(CPantallaEstadisticas::kIdScroll, CPantallaEstadisticas::OnScroll),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPantallaEstadisticas::gfxwMsgMap = {&CKlbGFXDialogListas::gfxwMsgMap, kMapaEstadisticas};

CPantallaEstadisticas::~CPantallaEstadisticas()
{
    CerrarControles(m_Scroll, m_aFilas, m_Totales);
}

int CPantallaEstadisticas::NumFilasCreadas() const
{
    int n = 0;
    for (const CFilaEstadisticasJugador& f : m_aFilas)
        if (f.IsCreated())
            ++n;
    return n;
}

int CPantallaEstadisticas::Init(CRORIridow* padre, CEquipo* equipo, int valor)
{
    if (!equipo)
        return 0;
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    SetData(static_cast<uintptr_t>(valor));
    Titulo().PonerTexto(tx_MIXED::TX_ESTADISTICAS);
    // During a match the match's header stands where the club's badge goes.
    CPartido* partido = CContextoJuego::m_pPartidoActual;
    if (partido)
        m_CabeceraPlantilla.Crear(this, equipo);
    m_Cabecera.Crear(this, equipo, !partido);
    m_nModo = partido && (valor == 1 || valor == 2) ? valor : 0;
    const COpciones* opciones = CContextoJuego::m_pOpciones;
    m_pszAyuda = opciones && opciones->GetOpcion(OPCION_AMISTOSO) ? "ayuda\\estadisticas.competicion.virtual.htm"
                                                                   : "ayuda\\estadisticas.htm";

    // The badge of the club passed in, the caption of the club shown.
    if (CGFXSurface* escudo = equipo->GetEscudoNano()) {
        m_Escudo.Create(this, CRectangulo(6, 61, 6 + escudo->Width(), 61 + escudo->Height()), "", 0, 0);
        m_Escudo.SetImage(escudo, 0);
    }
    m_pMostrado = equipo;
    if (m_nModo != 0) {
        CListaEquipos* lista = CContextoJuego::m_pListaEquipos;
        const uint16_t id = m_nModo == 1 ? partido->m_nLocal : partido->m_nVisitante;
        m_pMostrado = lista && id ? lista->GetEquipo(id) : nullptr;
    }
    char titulo[300] = "";
    if (m_pMostrado)
        std::snprintf(titulo, sizeof titulo, tx_pantallaestadisticas::TEXT_ESTADISTICASDEL,
                      CopiaMayusculasConOrdinales(m_pMostrado->GetNombreCorto()).c_str());
    m_Titulo.Create(this, CRectangulo(29, 72, 29 + 285, 72 + 12), titulo, 0x20, 0, CColor(165, 203, 247));
    m_Titulo.SetMargin(0);
    m_Titulo.SetFont("helneb11", false);

    AnadirLista(3, 96, m_nModo == 0 ? 3 : 4, 0, 0);
    const int prof = GFXGetDepth();
    const std::string dir = "Graficos\\estadisticas\\";
    m_CentroOn.Create((dir + "linea_center_a_on.bmp").c_str(), 0, -1, prof);
    m_CentroOff.Create((dir + "linea_center_a_off.bmp").c_str(), 0, -1, prof);
    m_ArribaOn.Create((dir + "linea_up_a_on.bmp").c_str(), 0, -1, prof);
    m_ArribaOff.Create((dir + "linea_up_a_off.bmp").c_str(), 0, -1, prof);
    m_ArribaAlfa.CreateAlpha((dir + "linea_up_a_alpha.bmp").c_str());
    m_ArribaAlfaTenue.CreateAlpha((dir + "linea_up_a_alpha.bmp").c_str());
    m_AbajoOn.Create((dir + "linea_down_a_on.bmp").c_str(), 0, -1, prof);
    m_AbajoOff.Create((dir + "linea_down_a_off.bmp").c_str(), 0, -1, prof);
    m_AbajoAlfa.CreateAlpha((dir + "linea_down_a_alpha.bmp").c_str());
    m_AbajoAlfaTenue.CreateAlpha((dir + "linea_down_a_alpha.bmp").c_str());
    m_Total.Create((dir + "linea_b.bmp").c_str(), 0, -1, prof);
    m_TotalAlfa.CreateAlpha((dir + "linea_b_alpha.bmp").c_str());
    for (CGFXSurface* m : {&m_ArribaAlfaTenue, &m_AbajoAlfaTenue, &m_TotalAlfa})
        if (!m->IsEmpty())
            m->DoFactor(192);
    auto siHay = [](CGFXSurface& s) { return SiHay(s); };

    const int plantilla = m_pMostrado ? m_pMostrado->GetNumJugadores() : 0;
    const int n = plantilla < kFilas ? plantilla : kFilas;
    for (int i = 0; i < n; ++i) {
        CFilaEstadisticasJugador& f = m_aFilas[i];
        if (!CrearFilaLista(f, this, 5, 115, 590, i, 4500 + static_cast<uint32_t>(i)))
            continue;
        f.SetFont("helneb9", false);
        f.PonerModoPartido(m_nModo != 0);
        if (i == 0) {
            f.SetImage(siHay(m_ArribaOn), siHay(m_ArribaAlfa), 2);
            f.SetImage(siHay(m_ArribaOff), siHay(m_ArribaAlfaTenue), 0);
        } else if (i == n - 1) {
            f.SetImage(siHay(m_AbajoOn), siHay(m_AbajoAlfa), 2);
            f.SetImage(siHay(m_AbajoOff), siHay(m_AbajoAlfaTenue), 0);
        } else {
            f.SetImage(siHay(m_CentroOn), nullptr, 2);
            f.SetImage(siHay(m_CentroOff), nullptr, 0);
        }
        AnadirColumna(&f, 0);
    }

    // Every squad player goes into the list; the totals add what the list shows.
    int32_t totales[CFilaTotalesEquipo::kNumContadores] = {};
    int32_t maxMinutos = 0;
    for (int i = 0; i < plantilla; ++i) {
        CJugador* j = m_pMostrado->GetJugador(i);
        if (!j)
            continue;
        AnadirFila(j, 0);
        const uint32_t* c = nullptr;
        if (m_nModo == 0) {
            c = j->m_Estadisticas.m_anContador;
            totales[15] += j->m_nSemanasLesionado;
        } else if (const CEstadisticasPartidoJugador* e = partido->BuscarJugador(static_cast<uint16_t>(j->m_nId))) {
            c = e->m_Estadisticas.m_anContador;
            maxMinutos = std::max(maxMinutos, static_cast<int32_t>(c[1]));
        }
        if (c)
            for (int k = 0; k < CFilaTotalesEquipo::kNumContadores; ++k)
                totales[k] += static_cast<int32_t>(c[k]);
    }
    // The season: the club's matches this season, 90 minutes each (the club keeps no minute count of
    // its own, so extra time is not in it); a match: one match, its longest-playing player's minutes.
    const int32_t partidos = m_nModo == 0 ? static_cast<int32_t>(m_pMostrado ? m_pMostrado->m_nPartidos : 0) : 1;
    const int32_t minutos = m_nModo == 0 ? 90 * partidos : maxMinutos;
    // A match's possession is the club's share of the time either side had the ball, as the match
    // showed it (the home share in whole percent, the away side the rest): the record keeps that
    // figure while the match is in memory. A record read back has only the players' whole minutes
    // on the ball, each cut down on its own, and their shares stand in. The season has none: the
    // club keeps its own players' minutes on the ball and never its rivals', so its share of the
    // ball cannot be told and the cell is left empty (not "-", which the other cells give a nought).
    int32_t posesionPartido = -1;
    if (m_nModo != 0 && partido) {
        int32_t local = partido->m_nPosesionLocal;
        if (local < 0 || local > 100) {
            int32_t enLado[2] = {0, 0};
            for (int lado = 0; lado < 2; ++lado)
                for (const CEstadisticasPartidoJugador& e : lado == 0 ? partido->m_aEstadisticasLocal : partido->m_aEstadisticasVisitante)
                    enLado[lado] += static_cast<int32_t>(e.m_Estadisticas.m_anContador[2]);
            local = enLado[0] + enLado[1] > 0 ? enLado[0] * 100 / (enLado[0] + enLado[1]) : -1;
        }
        if (local >= 0)
            posesionPartido = m_nModo == 1 ? local : 100 - local;
    }
    const int yTotal = 128 + 18 * n;
    m_Totales.Create(this, CRectangulo(5, yTotal, 5 + 590, yTotal + 18), "", 0, 0);
    m_Totales.SetImage(siHay(m_Total), siHay(m_TotalAlfa), 0);
    m_Totales.Poner(totales, partidos, minutos, posesionPartido);
    m_Leyenda.Crear(this, CPunto(5, 148 + 18 * n));

    if (plantilla > kFilas) {
        m_Scroll.Crear(this, CRectangulo(600, 115, 614, 511), kIdScroll);
        m_Scroll.SetRangeStep(plantilla, kFilas, 1, kFilas, false);
        m_Scroll.SetPos(0, false);
        SeleccionarFila(0, 0, false);
    } else {
        RefrescarLista(0);
    }
    return 1;
}

void CPantallaEstadisticas::OnScroll(CRORIridow*)
{
    SeguirBarraLista(*this, m_Scroll);
}
