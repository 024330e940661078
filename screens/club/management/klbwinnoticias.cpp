// The newspaper: the selector's division, its headlines and the article of the chosen one.
#include "screens/club/management/klbwinnoticias.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "club/noticias.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/fotojugador.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/coloresclub.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"

namespace {

const GFXW_MSGMAP_ENTRY kMapaNoticias[] = {
    GFXW_CLICK(1, KLBWinNoticias::OnSelector),
    GFXW_CLICKS(120, 138, KLBWinNoticias::OnFila),
    GFXW_CLICKS(CControlPaisDiv::kPrimeraOpcionPais, CControlPaisDiv::kUltimaOpcionPais, KLBWinNoticias::OnElegirPais),
    GFXW_CLICKS(CControlPaisDiv::kPrimeraOpcionDivision, CControlPaisDiv::kUltimaOpcionDivision,
                KLBWinNoticias::OnElegirDivision),
    {0, 0, 0, nullptr},
};

const CColor kColorTitularNoticias(94, 186, 198);

// A club's small badge centred in a 30 by 35 box at (x, y); false without a badge.
bool EscudoNoticia(CGFXDrawContext& dc, uint32_t equipo, int x, int y)
{
    CEquipo* e = EquipoPorId(equipo);
    CGFXSurface* escudo = e ? e->GetEscudoNano() : nullptr;
    if (!escudo || escudo->IsEmpty())
        return false;
    dc.DrawBitmap(*escudo, x + (30 - escudo->Width()) / 2, y + (35 - escudo->Height()) / 2);
    return true;
}

}  // namespace

const GFXW_MSGMAP KLBWinNoticias::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaNoticias};

// ---- headline row --------------------------------------------------------------------------------

void CBotonNoticia::PaintWindow(CGFXDrawContext& dc)
{
    if (m_pPantalla) {
        const bool encendido = IsEnabled() && Encendido();
        const CGFXSurface& img = encendido ? m_pPantalla->m_BarraOn : m_pPantalla->m_BarraOff;
        const int nivel = !IsEnabled() ? 76 : (encendido ? 256 : 161);
        if (!img.IsEmpty()) {
            if (!m_pPantalla->m_BarraAlfa.IsEmpty())
                dc.DrawMix(img, m_pPantalla->m_BarraAlfa, 0, 0, nivel);
            else
                dc.DrawBitmap(img, 0, 0);
        }
    }
    dc.SetColorFG(IsEnabled() && Encendido() ? CColor(0, 0, 0) : kColorTitularNoticias);
    dc.Text(CRectangulo(10, 2, 10 + kAnchoTexto, 2 + 14), GetText(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

// ---- article -------------------------------------------------------------------------------------

int CArticuloNoticia::TipoImagen(uint32_t tipo)
{
    switch (tipo) {
    case 1:
    case 2:
    case 8:
    case 13:
        return 2;
    case 3:
    case 6:
    case 7:
    case 10:
    case 12:
        return 3;
    case 14:
        return 0;
    default:
        return 1;  // 0 (the winner's badge), 4, 5, 9 and 11
    }
}

void CArticuloNoticia::Mostrar(const CEventoNoticia* evento)
{
    CNoticias* noticias = CContextoJuego::m_pNoticias;
    m_pFoto.reset();
    if (!evento || !noticias) {
        m_pEvento = nullptr;
        Vaciar();
        Invalidate();
        return;
    }
    char cuerpo[CNoticias::kTamTextoNoticia];
    if (noticias->TextoCuerpo(cuerpo, sizeof cuerpo, *evento))
        PonerTexto(cuerpo);
    m_pEvento = evento;
    if (TipoImagen(evento->m_nTipo) == 3) {
        const CListaJugadores* tabla = CContextoJuego::m_pListaJugadores;
        m_pFoto.reset(CargarFotoJugador(evento->m_nJugador,
                                        CamisaFotoDe(tabla ? tabla->GetJugador(evento->m_nJugador) : nullptr)));
    }
    Invalidate();
}

void CArticuloNoticia::PaintWindow(CGFXDrawContext& dc)
{
    if (m_pEvento) {
        if (CNoticias* noticias = CContextoJuego::m_pNoticias) {
            char titular[CNoticias::kTamTextoNoticia];
            if (noticias->TextoTitular(titular, sizeof titular, *m_pEvento)) {
                // One line where it holds the headline, else lines at the spaces (a German final's
                // "... gewinnt das Finale des Wettbewerbs SOLVANTE POKAL" ran past the article) in
                // the first face whose lines stand in the headline's band.
                const CRectangulo banda(0, 0, kAnchoTitular, kAltoTitular);
                std::string lineas = titular;
                for (const char* cara : {"helncb12", "helncb10", "micro8"}) {
                    const CGFXFontInfo* f = GFXGetFontInfo(cara);
                    if (!f)
                        continue;
                    lineas = GFXTextoEnLineas(titular, *f, banda.Width() - 1);
                    dc.SetFont(cara);
                    if (f->TextHeight(lineas.c_str()) <= banda.Height())
                        break;
                }
                dc.SetColorFG(CColor(255, 255, 255));
                dc.Text(banda, lineas.c_str(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
            }
        }
        const CEventoNoticia& e = *m_pEvento;
        switch (TipoImagen(e.m_nTipo)) {
        case 1:
            // A final: the badge of the side with more goals.
            EscudoNoticia(dc, e.m_nTipo == 0 && e.m_nE <= e.m_nF ? e.m_nEquipoB : e.m_nEquipoA, 20, 55);
            break;
        case 2: {
            // A match: the two badges one above the other with a dash between them, left of the
            // body's plate (side by side, the second stood over the plate's edge).
            CEquipo* a = EquipoPorId(e.m_nEquipoA);
            CEquipo* b = EquipoPorId(e.m_nEquipoB);
            if (a && b && a->GetEscudoNano() && b->GetEscudoNano()) {
                EscudoNoticia(dc, e.m_nEquipoA, 20, 55);
                dc.FillRect(CRectangulo(32, 92, 38, 94), CColor(200, 210, 225));
                EscudoNoticia(dc, e.m_nEquipoB, 20, 96);
            }
            break;
        }
        case 3: {
            // In the margin left of the body's plate, which it overlapped from x 22.
            if (m_pFoto && !m_pFoto->IsEmpty())
                dc.DrawBitmap(*m_pFoto, std::max(0, (kIzquierdaPlaca - m_pFoto->Width()) / 2), 55);
            else
                EscudoNoticia(dc, e.m_nEquipoA, 20, 55);
            break;
        }
        default:
            break;
        }
    }
    CTextoEnlaces::PaintWindow(dc);
}

// ---- the screen ----------------------------------------------------------------------------------

int KLBWinNoticias::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    m_Cabecera.Crear(this, equipo);
    CargarOnOffConMascara(m_BarraOn, m_BarraOff, m_BarraAlfa, "Graficos\\Noticias\\barr_not");

    m_Articulo.Create(this, CRectangulo(327, 319, 327 + 317, 319 + 207), "helcb11", 0x800, 0);
    m_Articulo.PonerArea(CRectangulo(60, 60, 290, 190));

    if (!Fondo().IsEmpty() && CContextoJuego::m_pFechaActual) {
        const CNXDate& hoy = *CContextoJuego::m_pFechaActual;
        char fecha[128];
        hoy.FormatearConDia(fecha, sizeof fecha);
        CGFXDrawContext dc(Fondo());
        dc.SetFont("helcb11");
        dc.SetColorFG(CColor(127, 174, 210));
        // As wide as the headlines' column: the longest dates ("Miércoles, 27 de septiembre de
        // 2000") ran past 200 pixels.
        dc.Text(CRectangulo(30, 112 - kAltoBarraArriba, 320, 126 - kAltoBarraArriba), fecha,
                GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    }
    // The selector chooses the club's division at once and tells the screen (command 1).
    m_Selector.Crear(this, 440, 110, kIdSelector, equipo);
    if (!m_aFilas[0].IsCreated())
        OnSelector(nullptr);
    return 1;
}

void KLBWinNoticias::OnSelector(CRORIridow*)
{
    Listar(m_Selector.GetCompeticion(), m_Selector.GetGrupo());
}

void KLBWinNoticias::OnElegirPais(CRORIridow* control)
{
    m_Selector.ElegirPais(control);
}

void KLBWinNoticias::OnElegirDivision(CRORIridow* control)
{
    m_Selector.ElegirDivision(control);
}

void KLBWinNoticias::Listar(uint32_t competicion, int grupo)
{
    for (CBotonNoticia& f : m_aFilas)
        if (f.IsCreated())
            f.Close();
    m_Articulo.Mostrar(nullptr);
    CNoticias* noticias = CContextoJuego::m_pNoticias;
    int n = noticias ? noticias->GetNumEventos(competicion, grupo) : 0;
    if (n > kNumFilas)
        n = kNumFilas;
    const CNXDate* hoy = CContextoJuego::m_pFechaActual;
    int fila = 0;
    auto crear = [this, &fila](const char* texto) {
        CBotonNoticia& f = m_aFilas[fila];
        const int y = 199 + 19 * fila;
        f.SetPantalla(this);
        // A headline too wide for the row's face takes the smallest, as the hub's list does, and is
        // shortened with dots only where even that does not hold it (the rows cut it off).
        const char* cara = FuenteQueCabeOMicro({"helncb10"}, texto, CBotonNoticia::kAnchoTexto);
        const CGFXFontInfo* fuente = GFXGetFontInfo(cara);
        const std::string visible = fuente ? TextoQueCabe(texto, *fuente, CBotonNoticia::kAnchoTexto) : texto;
        f.Create(this, CRectangulo(22, y, 22 + 291, y + 17), visible.c_str(),
                 (fila == 0 ? 0x70000u : 0x60000u) | 0x200820u, kIdPrimeraFila + static_cast<uint32_t>(fila));
        f.SetFont(cara, false);
        // A row made again for another division keeps no headline chosen from the last one: the
        // article is empty until a row is clicked.
        f.SetCheck(0, false);
        return &f;
    };
    for (int i = 0; i < n; ++i) {
        const CEventoNoticia* e = noticias->GetEvento(competicion, grupo, i);
        if (!e)
            continue;
        // Results, injuries, suspensions and heavy defeats are news from the next day on.
        const bool deHoy = e->m_nTipo == 2 || e->m_nTipo == 6 || e->m_nTipo == 7 || e->m_nTipo == 13;
        if (deHoy && hoy && !(e->m_Fecha < *hoy))
            continue;
        char titular[CNoticias::kTamTextoNoticia];
        if (!noticias->TextoTitular(titular, sizeof titular, *e))
            titular[0] = 0;
        crear(titular)->SetEvento(e);
        ++fila;
    }
    while (fila < kNumFilas) {
        CBotonNoticia* f = crear("");
        f->SetEvento(nullptr);
        f->Enable(false, false);
        ++fila;
    }
    Invalidate();
}

void KLBWinNoticias::OnFila(CRORIridow* control)
{
    const int i = static_cast<int>(control->GetId() - kIdPrimeraFila);
    if (i < 0 || i >= kNumFilas)
        return;
    const bool elegir = m_aFilas[i].GetCheck() == 0;
    for (int j = 0; j < kNumFilas; ++j)
        if (m_aFilas[j].IsCreated())
            m_aFilas[j].SetCheck(elegir && j == i);
    m_Articulo.Mostrar(elegir ? m_aFilas[i].Evento() : nullptr);
}
