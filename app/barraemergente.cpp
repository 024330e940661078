// The player button's pop-up menu: shared bar pictures, entries, opening, slide, fade, choice and the painting of the bars.
#include "app/barraemergente.h"

#include <algorithm>
#include <new>
#include <string>

#include "app/botones.h"
#include "app/ventanaprincipal.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"

// Runs a pop-up column of entries as a chain of timed phases. AbrirMenu lays the entries out with
// the last one covering the first; GFXEvTimer then slides that last entry away, fades the middle
// ones in and polls for a marked entry whose command it runs. A pointer that leaves the button and
// its column ends in CerrarMenu, which deletes the entries, so they must be added anew before the
// next opening. Entries paint from the static direction and fade level and from one set of
// pictures that the buttons load and free by a count of users.
uint8_t CBarraEmergente::s_bHaciaArriba = 1;
// Fade level of the middle entries, 0 to 255, shared by the whole class; the slide's end sets it
// to 0 and the fade timer raises it.
uint16_t CBarraEmergente::s_nFundido = 0;

namespace {

// The 24 shared bar pictures, in loading order.
struct CBarrasEmergente {
    CGFXSurface izq[3], der[3], med[3];
    CGFXSurface izqOn, derOn, medOn;
    CGFXSurface topIzq, topIzqAlfa, topMed, topMedAlfa, topDer, topDerAlfa;
    CGFXSurface downIzq, downIzqAlfa, downMed, downMedAlfa, downDer, downDerAlfa;
    // Buttons holding the pictures: the load happens when a button arrives at 0, the release when
    // the count falls back to 0.
    int usuarios = 0;
};

CBarrasEmergente& EmergenteBarras()
{
    static CBarrasEmergente barras;
    return barras;
}

bool EmergenteCargar(CGFXSurface& s, const std::string& nombre, bool alfa)
{
    const std::string ruta = "Graficos\\Emergente\\" + nombre;
    return alfa ? s.CreateAlpha(ruta.c_str()) : s.Create(ruta.c_str(), 0, -1, GFXGetDepth());
}

// Loads the 24 pictures in order, stopping at the first that fails.
bool EmergenteCargarBarras()
{
    // File names count from 1 while the arrays count from 0, so izq[0] is barra_izq_1.bmp. On
    // failure the pictures already loaded stay loaded; the caller has to release them.
    CBarrasEmergente& b = EmergenteBarras();
    for (int v = 0; v < 3; ++v)
        if (!EmergenteCargar(b.izq[v], "barra_izq_" + std::to_string(v + 1) + ".bmp", false))
            return false;
    for (int v = 0; v < 3; ++v)
        if (!EmergenteCargar(b.der[v], "barra_der_" + std::to_string(v + 1) + ".bmp", false))
            return false;
    for (int v = 0; v < 3; ++v)
        if (!EmergenteCargar(b.med[v], "barra_med_" + std::to_string(v + 1) + ".bmp", false))
            return false;
    const struct {
        CGFXSurface* s;
        const char* nombre;
        bool alfa;
    } resto[] = {
        {&b.izqOn, "barra_izq_on.bmp", false},   {&b.derOn, "barra_der_on.bmp", false},
        {&b.medOn, "barra_med_on.bmp", false},   {&b.topIzq, "top_izq.bmp", false},
        {&b.topIzqAlfa, "top_izq_alpha.bmp", true}, {&b.topMed, "top_med.bmp", false},
        {&b.topMedAlfa, "top_med_alpha.bmp", true}, {&b.topDer, "top_der.bmp", false},
        {&b.topDerAlfa, "top_der_alpha.bmp", true}, {&b.downIzq, "down_izq.bmp", false},
        {&b.downIzqAlfa, "down_izq_alpha.bmp", true}, {&b.downMed, "down_med.bmp", false},
        {&b.downMedAlfa, "down_med_alpha.bmp", true}, {&b.downDer, "down_der.bmp", false},
        {&b.downDerAlfa, "down_der_alpha.bmp", true},
    };
    for (const auto& r : resto)
        if (!EmergenteCargar(*r.s, r.nombre, r.alfa))
            return false;
    return true;
}

// Also serves to clear up after a load that stopped halfway, so it goes through the whole set
// whatever was loaded.
void EmergenteLiberarBarras()
{
    CBarrasEmergente& b = EmergenteBarras();
    for (int v = 0; v < 3; ++v) {
        b.izq[v].Destroy();
        b.der[v].Destroy();
        b.med[v].Destroy();
    }
    for (CGFXSurface* s : {&b.izqOn, &b.derOn, &b.medOn, &b.topIzq, &b.topIzqAlfa, &b.topMed, &b.topMedAlfa, &b.topDer,
                           &b.topDerAlfa, &b.downIzq, &b.downIzqAlfa, &b.downMed, &b.downMedAlfa, &b.downDer,
                           &b.downDerAlfa})
        s->Destroy();
}

// A row of three pieces: left end, middle tiles, right end (through masks when given).
void EmergenteFila(CGFXDrawContext& dc, int ancho, const CGFXSurface& izq, const CGFXSurface* izqAlfa,
                   const CGFXSurface& med, const CGFXSurface* medAlfa, const CGFXSurface& der,
                   const CGFXSurface* derAlfa, int nivel)
{
    auto pieza = [&dc, nivel](const CGFXSurface& s, const CGFXSurface* alfa, int x) {
        if (s.IsEmpty())
            return;
        if (alfa && !alfa->IsEmpty())
            dc.DrawMix(s, *alfa, x, 0, nivel);
        else
            dc.DrawBitmapEx(s, x, 0, 0, 0, 0, nivel);
    };
    pieza(izq, izqAlfa, 0);
    // The middle is tiled from the left end up to here, and the last tile may run past it; the
    // right end is painted last and covers the excess. With width 100, ends of 10 and tiles of 12,
    // tiles start at 10, 22 and so on to 82; that last one reaches 94 and the right end covers 90
    // to 100.
    const int finMedio = ancho - der.Width();
    // A middle picture of width 0 would keep x from advancing and the loop from ending.
    if (med.Width() > 0)
        for (int x = izq.Width(); x < finMedio; x += med.Width())
            pieza(med, medAlfa, x);
    pieza(der, derAlfa, finMedio);
}

}  // namespace

// ---- entry ---------------------------------------------------------------------------------------

void COpcionEmergente::PaintWindow(CGFXDrawContext& dc)
{
    const CBarrasEmergente& b = EmergenteBarras();
    const int id = GetIdOpcion();
    const bool arriba = CBarraEmergente::HaciaArriba();
    const bool primera = id == CBarraEmergente::kRivalArriba || id == CBarraEmergente::kPropioArriba;
    const bool ultima = id == CBarraEmergente::kRivalAbajo || id == CBarraEmergente::kPropioAbajo;
    const int w = Width();
    // The fade stops at 255, which is turned into 256, the level the two caps are painted with.
    const int nivel = CBarraEmergente::NivelFundido() >= 255 ? 256 : CBarraEmergente::NivelFundido();
    dc.SetFont("helncb10");
    // The entry order is fixed but the column may grow either way: opening downwards the first
    // entry is the upper cap, opening upwards the last one is.
    if ((primera && !arriba) || (ultima && arriba)) {
        EmergenteFila(dc, w, b.topIzq, &b.topIzqAlfa, b.topMed, &b.topMedAlfa, b.topDer, &b.topDerAlfa, 256);
    } else if (primera || ultima) {
        EmergenteFila(dc, w, b.downIzq, &b.downIzqAlfa, b.downMed, &b.downMedAlfa, b.downDer, &b.downDerAlfa, 256);
    } else if (IsPointerOver()) {
        EmergenteFila(dc, w, b.izqOn, nullptr, b.medOn, nullptr, b.derOn, nullptr, nivel);
    } else {
        int v = 0;
        // Picks one of three bar looks by entry id: kPedirCesion to kMeterCartera and kCedible to
        // kNacionalizar take 2, kTacticas to kEntrenar take 1, and the rest, such as kVerFicha
        // (6618), keep 0.
        if ((id >= 6602 && id <= 6604) || (id >= 6608 && id <= 6612))
            v = 2;
        else if (id >= 6613 && id <= 6615)
            v = 1;
        EmergenteFila(dc, w, b.izq[v], nullptr, b.med[v], nullptr, b.der[v], nullptr, nivel);
    }
    dc.SetColorFG(CColor(0xFFFFFF));
    // The caption turns from medium to full strength once the level reaches 192; in steps of 14
    // that happens at 196, the fourteenth tick.
    dc.Text(CRectangulo(10, 0, w - 10, Height()), GetText(), GFX_TXT_IZQUIERDA | (nivel >= 192 ? GFX_TXT_LLENO : GFX_TXT_MEDIO));
}

// ---- the button ------------------------------------------------------------------------------------

CBarraEmergente::~CBarraEmergente()
{
    CerrarMenu();
    // Only a button that was counted in Crear gives its use back, so one whose creation failed
    // cannot free pictures that others still paint with.
    if (m_bConBarras && --EmergenteBarras().usuarios == 0)
        EmergenteLiberarBarras();
    Close();
}

int CBarraEmergente::Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
                           CColor color, CColor color2)
{
    const int r = Create(padre, rc, texto, estilo | 0x800, id, color, color2);
    if (!r)
        return 0;
    m_bAbierto = m_bDeslizando = m_bFundiendo = m_bEligiendo = 0;
    m_nAncho = 0;
    m_nIzquierda = m_nAnclaY = m_nDesplazamiento = 0;
    // The flag outlives a second Crear on the same button, so that button is counted once. When
    // the load fails, the count stays 0 and the next Crear tries again from the start.
    if (!m_bConBarras) {
        CBarrasEmergente& b = EmergenteBarras();
        if (b.usuarios == 0 && !EmergenteCargarBarras()) {
            EmergenteLiberarBarras();
            return 0;
        }
        ++b.usuarios;
        m_bConBarras = true;
    }
    return r;
}

std::vector<int> CBarraEmergente::IdsOpciones() const
{
    std::vector<int> ids;
    for (const COpcionEmergente* o : m_aOpciones)
        ids.push_back(o->GetIdOpcion());
    return ids;
}

// The column owns the entry until CerrarMenu deletes it, and m_nAncho keeps the widest caption
// plus 8. The entry gets its window only in AbrirMenu, so add the entries before opening.
void CBarraEmergente::AnadirOpcion(int id, const char* texto, uint8_t marca, uint8_t)
{
    auto* o = NuevoObjeto<COpcionEmergente>(id, texto, 0, marca);
    try {
        m_aOpciones.push_back(o);
    } catch (const std::bad_alloc&) {
        delete o;
        CGFXException::SinMemoria();
    }
    const uint32_t w = static_cast<uint32_t>(GFXGetFontInfo("Micro8")->TextWidth(o->GetTexto())) + 8;
    if (w > m_nAncho)
        m_nAncho = w;
}

void CBarraEmergente::AbrirMenu(const CPunto& raton)
{
    if (m_bDeslizando)
        return;
    const int n = NumOpciones();
    // Opens upwards when the whole column fits above the pointer: with 10 entries of 16 and the
    // pointer at y 200, 40 pixels remain and it goes up; at y 160 nothing remains and it goes
    // down.
    s_bHaciaArriba = raton.y - kAltoOpcion * n > 0 ? 1 : 0;
    const int anterior = static_cast<int>(m_nAncho);
    m_nAncho += 4;
    const int anchoColumna = static_cast<int>(m_nAncho) + 30;
    const CRectangulo& rb = GetRect();
    // Centres the column on the pointer, then keeps it within the button's sides, the right side
    // being tested first. With a widest caption of 100 the column is 134 wide; for a button from
    // 50 to 250 and the pointer at 220, 220 + 67 passes 250, so the left edge becomes 116.
    m_nIzquierda = raton.x - (anterior + 34) / 2;
    if (raton.x + (anterior + 34) / 2 > rb.right)
        m_nIzquierda = rb.right - anterior - 34;
    else if (m_nIzquierda < rb.left)
        m_nIzquierda = rb.left;
    m_nAnclaY = raton.y;
    m_nDesplazamiento = 0;
    for (int i = 0; i < n; ++i) {
        int top;
        if (i == n - 1 && n > 1)
            top = s_bHaciaArriba ? m_nAnclaY - kAltoOpcion : m_nAnclaY;  // the far cap starts over the first
        else
            top = s_bHaciaArriba ? m_nAnclaY - kAltoOpcion * (i + 1) : m_nAnclaY + kAltoOpcion * i;
        COpcionEmergente* o = m_aOpciones[static_cast<size_t>(i)];
        o->Crear(GetParent(), CRectangulo(m_nIzquierda, top, m_nIzquierda + anchoColumna, top + kAltoOpcion));
        // Entries take no clicks while the column slides; the end of the slide enables them.
        // Raising each in turn leaves the last entry on top, so it can slide over the others.
        o->Enable(false, false);
        o->MoveToTop(false);
    }
    SetTimer(kTimerDeslizar, 5);
    m_bAbierto = 1;
    m_bDeslizando = 1;
}

void CBarraEmergente::CerrarMenu()
{
    // Both tests are needed: entries that were added but never opened must still be freed, while a
    // repeated call finds nothing left to do.
    if (!m_bAbierto && m_aOpciones.empty())
        return;
    // AnadirOpcion only ever raises the width, so without this reset the next menu would keep the
    // width of this one.
    m_nAncho = 0;
    m_nIzquierda = m_nAnclaY = m_nDesplazamiento = 0;
    for (COpcionEmergente* o : m_aOpciones) {
        o->Close();
        delete o;
    }
    m_aOpciones.clear();
    SetCheck(0);
    m_bAbierto = m_bDeslizando = m_bFundiendo = m_bEligiendo = 0;
    KillTimer(kTimerDeslizar);
    KillTimer(kTimerFundido);
    KillTimer(kTimerEleccion);
}

bool CBarraEmergente::PunteroDentro() const
{
    // The window under the pointer tells whether it is on the button or on the column.
    return EncimaDeVentanaOOpciones(*this, m_aOpciones);
}

void CBarraEmergente::GFXEvMouseRUp(const CPunto& pt, uint32_t teclas)
{
    CVentanaFila::GFXEvMouseRUp(pt, teclas);
    RClicked(pt);
}

// Each phase has its own timer and flag; a phase that ends kills its timer, drops its flag and
// starts the next. The flag test at the head of each case discards a tick that arrives after its
// phase is over.
void CBarraEmergente::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    const int n = NumOpciones();
    switch (id) {
    case kTimerDeslizar: {
        if (!m_bDeslizando)
            return;
        m_nDesplazamiento += s_bHaciaArriba ? -8 : 8;
        // With 4 entries the limit is 32: offsets 8 to 32 move the cap and the fifth tick, at 40,
        // ends the slide. The cap is then set at its exact place, 48 from where it began, since
        // the steps stop short of it.
        if (std::abs(m_nDesplazamiento) > kAltoOpcion * n - 32) {
            m_nDesplazamiento = 0;
            m_bDeslizando = 0;
            m_bFundiendo = 1;
            KillTimer(kTimerDeslizar);
            for (int i = 0; i < n; ++i)
                m_aOpciones[static_cast<size_t>(i)]->Enable(true, false);
            if (n > 1) {
                // The far cap ends at its place.
                COpcionEmergente* ultima = m_aOpciones.back();
                const int top = s_bHaciaArriba ? m_nAnclaY - kAltoOpcion * n : m_nAnclaY + kAltoOpcion * (n - 1);
                ultima->Move(CRectangulo(ultima->GetRect().left, top, ultima->GetRect().right, top + kAltoOpcion));
            }
            s_nFundido = 0;
            SetTimer(kTimerFundido, 5);
        } else if (n > 1) {
            COpcionEmergente* ultima = m_aOpciones.back();
            const int top = s_bHaciaArriba ? m_nAnclaY - kAltoOpcion + m_nDesplazamiento : m_nAnclaY + m_nDesplazamiento;
            ultima->Move(CRectangulo(ultima->GetRect().left, top, ultima->GetRect().right, top + kAltoOpcion));
        }
        // Comes last because CerrarMenu deletes the entries that the code above has been using.
        if (!PunteroDentro())
            CerrarMenu();
        return;
    }
    case kTimerFundido: {
        if (!m_bFundiendo)
            return;
        if (s_nFundido < 255)
            s_nFundido = static_cast<uint16_t>(s_nFundido + 14);
        // Steps of 14 reach 252 after 18 ticks; the nineteenth gives 266, which is cut to 255 and
        // starts the choice phase.
        if (s_nFundido >= 255) {
            s_nFundido = 255;
            m_bFundiendo = 0;
            m_bEligiendo = 1;
            KillTimer(kTimerFundido);
            SetTimer(kTimerEleccion, 50);
        }
        // Leaves out the first and last entries, whose bars are painted at full level whatever the
        // fade.
        for (int i = 1; i + 1 < n; ++i)
            m_aOpciones[static_cast<size_t>(i)]->Invalidate();
        if (!PunteroDentro())
            CerrarMenu();
        return;
    }
    case kTimerEleccion: {
        if (!m_bEligiendo)
            return;
        const COpcionEmergente* elegida = nullptr;
        for (const COpcionEmergente* o : m_aOpciones)
            if (o->GetState() & GFX_BOTON_MARCADO) {
                elegida = o;
                break;
            }
        // Id and flag are copied out here because CerrarMenu deletes the entry before the command
        // runs.
        const int idElegida = elegida ? elegida->GetIdOpcion() : 0;
        const uint8_t marca = elegida ? elegida->GetExtra() : 0;
        // A marked entry counts even if the pointer has already left the column.
        if (!PunteroDentro() && !elegida)
            CerrarMenu();
        if (elegida && m_bAbierto) {
            // The menu is closed before the command runs, except for the two caps of the
            // other-player menu, which leave it open until afterwards. The second CerrarMenu then
            // has nothing to do if the column is already gone.
            if (idElegida != kRivalArriba && idElegida != kRivalAbajo)
                CerrarMenu();
            EjecutarComando(idElegida, marca);
            CerrarMenu();
        }
        return;
    }
    default: CVentanaFila::GFXEvTimer(id, cuenta); return;
    }
}
