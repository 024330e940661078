// The injuries screen: the rows with each player's injury, cost and insurance, the doctor's panel and
// the sending of injured players to the medical services.
#include "screens/club/squad/klbwinlesionados.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "app/graficosglobales.h"
#include "app/ventanamensaje.h"
#include "club/personalclub.h"
#include "core/ajustespaises.h"
#include "core/dinero.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/textodinero.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/pasoscomunes.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinlesionados.h"

namespace {

// The row's injury cell and weeks cell as they stand with the strip's short weeks head; the list's
// columns take the room the head's whole word needs from the injury's cell.
constexpr int kXLesion = 213, kFinLesion = 366, kXSemanas = 372, kFinSemanas = 403;
// The faces of the rows' injury names, each narrower than the one before it.
const std::initializer_list<const char*> kCarasLesion = {"helncb12", "helncb11", "helncb10", "helncr10", "helncr9"};

const GFXW_MSGMAP_ENTRY kMapaLesionados[] = {
    GFXW_CLICKS(100, 121, KLBWinLesionados::OnEnviar),
    GFXW_SCROLL(1550, KLBWinLesionados::OnScroll),
    {0, 0, 0, nullptr},
};

// An injured player whom no doctor has treated yet.
bool PorTratar(const CJugador* j)
{
    return j && j->EstaLesionado() && j->m_Lesion.m_nNivelMedico == 0;
}

}  // namespace

const GFXW_MSGMAP KLBWinLesionados::gfxwMsgMap = {&CKlbGFXDialogListas::gfxwMsgMap, kMapaLesionados};

void CImagenesLesionados::Cargar()
{
    const int prof = GFXGetDepth();
    const std::string dir = "Graficos\\Lesionados\\";
    hOn.Create((dir + "h_on.bmp").c_str(), 0, -1, prof);
    hOff.Create((dir + "h_off.bmp").c_str(), 0, -1, prof);
    hVel.Create((dir + "h_vel.bmp").c_str(), 0, -1, prof);
    hAlfa.CreateAlpha((dir + "h_alpha.bmp").c_str());
    cuerpo.Create((dir + "jug_lesio_off.bmp").c_str(), 0, -1, prof);
    cuerpoAlfa.CreateAlpha((dir + "jug_lesio_alpha.bmp").c_str());
    cabeza.Create((dir + "jug_lesio_cabe.bmp").c_str(), 0, -1, prof);
    tronco.Create((dir + "jug_lesio_esto.bmp").c_str(), 0, -1, prof);
    pierna.Create((dir + "jug_lesio_pier.bmp").c_str(), 0, -1, prof);
    brazo.Create((dir + "jug_lesio_braz.bmp").c_str(), 0, -1, prof);
    partesAlfa.CreateAlpha((dir + "jug_lesio_gen_alpha.bmp").c_str());
    for (int n = 0; n < 3; ++n) {
        const std::string base = "Graficos\\ico_segu_" + std::to_string(n + 1);
        seguro[n].Create((base + ".bmp").c_str(), 0, -1, prof);
        seguroAlfa[n].CreateAlpha((base + "_alpha.bmp").c_str());
    }
}

// ---- the row ---------------------------------------------------------------------------------

int CFilaLesionado::ParteCuerpo(int tipo)
{
    switch (tipo) {
    case 1: case 3: case 9: case 13: return 0;
    case 2: return 1;
    default: return 2;
    }
}

uint32_t CFilaLesionado::CosteRestante(const CJugador& j)
{
    const uint32_t coste = static_cast<uint32_t>(j.m_Lesion.GetCoste());
    const uint32_t cubierto = static_cast<uint32_t>(static_cast<uint64_t>(coste) * CoberturaSeguro(j.m_nNivelSeguro) / 100);
    return coste - cubierto;
}

namespace {
// The widths of the cost's and the cost left's columns.
// The price's cell stands under its head, which gave four pixels to the insurance's head after it.
constexpr int kXCoste = 425, kAnchoCoste = 50, kAnchoResto = 579 - 522;
}  // namespace

void CFilaLesionado::PaintWindow(CGFXDrawContext& dc)
{
    const int estado = EstadoImagen();
    DibujarImagen(dc, estado, 0, 0);
    const CJugador* j = GetJugador();
    if (!j || !m_pImagenes)
        return;
    const CImagenesLesionados& im = *m_pImagenes;
    const int pos = j->m_aPosiciones[0] < 18 ? j->m_aPosiciones[0] : 0;
    // The role's picture in the middle of its head, the position under its own (the role's head took
    // four pixels of the position's).
    if (!g_aRolCampo[pos].IsEmpty())
        dc.DrawBitmap(g_aRolCampo[pos], 145 - g_aRolCampo[pos].Width() / 2, 1);
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(0, 0, 0));
    dc.Text(CRectangulo(160, 1, 190, 17), tx_MIXED::TX_DEMARC1[j->m_nDemarcacion < 4 ? j->m_nDemarcacion : 0],
            GFX_TXT_LLENO);
    if (!j->EstaLesionado()) {
        DibujarConMascara(dc, im.cuerpo, im.cuerpoAlfa, 191, 0);
        return;
    }
    const CGFXSurface& cuidado = j->m_Lesion.m_nNivelMedico != 0 ? im.hOff : IsPointerOver() ? im.hOn : im.hVel;
    DibujarConMascara(dc, cuidado, im.hAlfa, 4, 1);
    const CGFXSurface* partes[3] = {&im.cabeza, &im.tronco, &im.pierna};
    DibujarConMascara(dc, *partes[ParteCuerpo(j->m_Lesion.m_nTipo)], im.partesAlfa, 191, 0);
    // The injury up to the weeks' cell, which takes what its head took of the injury's column; a long
    // name in a narrower face, shortened only where none holds it.
    const int mas = CListaMultiColumna::SemanasLesionDeMas();
    const int finLesion = kFinLesion - mas;
    const char* cara = GFXFuenteQueCabe(kCarasLesion, j->m_Lesion.GetNombre(), finLesion - kXLesion);
    dc.SetFont(cara);
    const CGFXFontInfo* fuente = GFXGetFontInfo(cara);
    const std::string lesion =
        fuente ? TextoQueCabe(j->m_Lesion.GetNombre(), *fuente, finLesion - kXLesion) : j->m_Lesion.GetNombre();
    dc.Text(CRectangulo(kXLesion, 1, finLesion, 17), lesion.c_str(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.SetFont("helncb12");
    char texto[kTamTexto];
    std::snprintf(texto, sizeof texto, "%d", j->m_Lesion.m_nSemanas);
    dc.Text(CRectangulo(kXSemanas - mas, 1, kFinSemanas, 17), texto, GFX_TXT_LLENO);
    // Whether it is serious, in a narrow cell: a narrower face for a longer word ("NEIN", "NON").
    const char* grave = j->m_Lesion.EsGrave() ? tx_MIXED::TX_SI : tx_MIXED::TX_NO;
    dc.SetFont(FuenteQueCabeOMicro({"helncb12", "helncb10", "helncr10"}, grave, 425 - 404));
    dc.Text(CRectangulo(404, 1, 425, 17), grave, GFX_TXT_LLENO);
    dc.SetFont("helncb12");
    // The costs whole where they fit in their columns, in millions where they do not: both columns
    // the one way over the whole list, the way the widest cost fits its column (a row read "1,2 M"
    // beside "1,2 mill."; a player not injured shows none).
    CColumnaDinero costes(dc.GetFont());
    auto anadir = [&costes](const CJugador& p) {
        if (!p.EstaLesionado())
            return;
        costes.Anadir(p.m_Lesion.GetCoste(), kAnchoCoste);
        if (const uint32_t resta = CosteRestante(p))
            costes.Anadir(static_cast<double>(resta), kAnchoResto);
    };
    if (const CListaMultiColumna* lista = m_pListaFilas) {
        for (int r = 0; r < lista->NumFilas(); ++r)
            if (const auto* p = static_cast<const CJugador*>(lista->GetRegistro(r)))
                anadir(*p);
    } else {
        anadir(*j);
    }
    const CColumnaDinero& restos = costes;
    costes.Texto(texto, j->m_Lesion.GetCoste());
    dc.Text(CRectangulo(kXCoste, 1, kXCoste + kAnchoCoste, 17), texto, GFX_TXT_LLENO);
    const int seguro = j->m_nNivelSeguro;
    if (seguro >= 1 && seguro <= 3)
        DibujarConMascara(dc, im.seguro[seguro - 1], im.seguroAlfa[seguro - 1], 499, 1);
    else
        dc.Text(CRectangulo(477, 1, 520, 17), tx_MIXED::TX_NO, GFX_TXT_LLENO);
    const uint32_t resta = CosteRestante(*j);
    if (resta == 0)
        dc.Text(CRectangulo(522, 1, 579, 17), tx_MIXED::TX_SINCOSTE, GFX_TXT_LLENO);
    else
        dc.Text(CRectangulo(522, 1, 579, 17), restos.Texto(texto, static_cast<double>(resta)), GFX_TXT_LLENO);
}

void CNombreLesionado::PaintWindow(CGFXDrawContext& dc)
{
    const CJugador* j = GetJugador();
    if (!j)
        return;
    dc.SetFont("helncb12");
    dc.SetColorFG(ColorNombre(*j));
    dc.Text(CRectangulo(0, 1, Width(), 17), j->GetNombre(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

// ---- the doctor's panel ----------------------------------------------------------------------

int CPanelServiciosMedicos::Crear(CRORIridow* padre, const CEmpleado* medico)
{
    const int r = Create(padre, CRectangulo(48, 507, 48 + 270, 507 + 53), "", 0x800, 0);
    if (r) {
        m_pMedico = medico;
        m_Foto.Create("Graficos\\Empleados\\1\\foto_normal.bmp", 0, -1, GFXGetDepth());
    }
    return r;
}

void CPanelServiciosMedicos::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_Foto.IsEmpty())
        dc.DrawBitmap(m_Foto, 0, 0);
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(70, 2, 268, 16), tx_MIXED::TX_FISIOTERAPEUTA, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    if (!m_pMedico)
        return;
    char texto[64];
    // How many players he treats at once: "1 PLAYER", "2 PLAYERS".
    const unsigned capacidad = static_cast<unsigned>(m_pMedico->GetEfecto());
    std::snprintf(texto, sizeof texto, "%u %s", capacidad, capacidad == 1 ? tx_MIXED::TX_JUGADOR : tx_MIXED::TX_JUGADORES);
    dc.Text(CRectangulo(70, 18, 268, 32), texto, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    const CGFXSurface& llena = g_EstrellaMiniClara[0];
    DibujarBarraSegmentos(dc, CRectangulo(70, 36, 70 + llena.Width(), 36 + llena.Height()), CPunto(12, 0), &llena,
                          &g_EstrellaMiniClaraAlpha[0], &g_EstrellaMiniClara[1], &g_EstrellaMiniClaraAlpha[1],
                          CRectangulo(), m_pMedico->m_nNivel * 10 - 1);
}

// ---- the screen ------------------------------------------------------------------------------

KLBWinLesionados::~KLBWinLesionados()
{
    CerrarControles(m_Scroll, m_aFilas, m_aNombres, m_Panel, m_CabeceraClub);
    Close();
}

int KLBWinLesionados::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    const int creado = CrearDialogo(padre, kIdPantalla, equipo);
    if (!creado || !equipo)
        return creado;
    m_nEnTratamiento = 0;
    m_pszAyuda = "ayuda\\lesionados.htm";
    Titulo().PonerTexto(tx_MIXED::TX_LESIONADOS);
    m_CabeceraClub.Crear(this, equipo);
    if (equipo->m_nId < 10000) {
        m_pMedico = equipo->GetEmpleado(kTipoMedico);
        m_Panel.Crear(this, m_pMedico);
    }

    m_Imagenes.Cargar();
    const int prof = GFXGetDepth();
    static const char* const kMarcos[3][4] = {
        {"linea_up", "linea_up_alpha", "linea_h_up_on", "linea_h_up_on_alpha"},
        {"linea_center", "", "linea_h_center_on", ""},
        {"linea_down", "linea_down_alpha", "linea_h_down_on", "linea_h_down_on_alpha"},
    };
    for (int m = 0; m < 3; ++m)
        for (int k = 0; k < 4; ++k) {
            if (!*kMarcos[m][k])
                continue;
            const std::string ruta = std::string("Graficos\\Lesionados\\") + kMarcos[m][k] + ".bmp";
            if (k % 2 == 1)
                m_aMarcos[m][k].CreateAlpha(ruta.c_str());
            else
                m_aMarcos[m][k].Create(ruta.c_str(), 0, -1, prof);
        }
    AnadirLista(5, 66, 5, 0, 0);
    const int plantilla = equipo->GetNumJugadores();
    const int filas = plantilla < kFilas ? plantilla : kFilas;
    for (int i = 0; i < filas; ++i) {
        CFilaLesionado& f = m_aFilas[i];
        const int y = 85 + 18 * i;
        if (!f.Create(this, CRectangulo(7, y, 7 + 579, y + 17), "", 0x20800, kIdFila + static_cast<uint32_t>(i)))
            continue;
        f.SetFont("helncb12", false);
        CGFXSurface(&marco)[4] = m_aMarcos[i == 0 ? 0 : i == filas - 1 ? 2 : 1];
        f.SetImage(SiHay(marco[0]), SiHay(marco[1]), 0);
        f.SetImage(SiHay(marco[2]), SiHay(marco[3]), 2);
        f.SetImage(SiHay(marco[0]), SiHay(marco[1]), 4);
        f.m_pImagenes = &m_Imagenes;
        f.PonerLista(GetLista(0));
        AnadirColumna(&f, 0);
        m_aNombres[i].Create(this, CRectangulo(44, y, 44 + 90, y + 17), "", 0x800, 0);
        m_aNombres[i].m_bColores = 1;
    }
    for (CJugador* j : equipo->m_aPlantilla) {
        if (!j)
            continue;
        if (j->EstaLesionado() && j->m_Lesion.m_nNivelMedico != 0)
            ++m_nEnTratamiento;
        AnadirFila(j, 0);
    }
    MostrarListaConBarra(m_Scroll, CRectangulo(591, 83, 605, 484), kIdScroll, kFilas, kFilas);
    ActualizarVista();
    return creado;
}

void KLBWinLesionados::ActualizarVista()
{
    for (int i = 0; i < kFilas; ++i) {
        CFilaLesionado& f = m_aFilas[i];
        if (!f.IsCreated())
            continue;
        f.Enable(PorTratar(f.GetJugador()), false);
        f.Invalidate();
        m_aNombres[i].SetJugador(f.GetJugador());
        m_aNombres[i].Invalidate();
    }
}

void KLBWinLesionados::OnEnviar(CRORIridow* control)
{
    auto* f = dynamic_cast<CFilaLesionado*>(control);
    CJugador* j = f ? f->GetJugador() : nullptr;
    if (!PorTratar(j) || !m_pMedico || !GetEquipo())
        return;
    if (m_nEnTratamiento < static_cast<int>(m_pMedico->GetEfecto())) {
        ++m_nEnTratamiento;
        // The club's doctor treats him; the treatment never lengthens the time left.
        AplicarMedico(*GetEquipo(), *j);
        f->Enable(false);
    } else {
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_klbwinlesionados::TX_LIMITE_FISIOTERAPEUTA, 1, 0, 0);
    }
}

void KLBWinLesionados::OnScroll(CRORIridow*)
{
    SeguirBarraLista(*this, m_Scroll);
}
