// The sponsor offers window: the brand buttons in their ring, the chosen one in the centre, and the
// terms of the offer pointed at or chosen.
#include "screens/club/management/klbwinofertassponsors.h"

#include <cstdio>
#include <new>

#include "club/contratosponsor.h"
#include "club/humanoequipoclub.h"
#include "core/equipo.h"
#include "app/ventanaimagen.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_KLBWinOfertasSponsors.h"

namespace {

// The identifiers 100 to 107 are kIdPrimerBoton plus the button's index, so button 3 reports as
// 103. The ranges are written out as numbers here, and a change to kNumBotones or kIdPrimerBoton
// has to be made in these entries too.
const GFXW_MSGMAP_ENTRY kMapaOfertasSponsors[] = {
    {GFX_EV_RATON_DENTRO, 100, 107, GFXW_HANDLER(KLBWinOfertasSponsors::OnEntrar)},
    {GFX_EV_RATON_FUERA, 100, 107, GFXW_HANDLER(KLBWinOfertasSponsors::OnSalir)},
    GFXW_CLICKS(100, 107, KLBWinOfertasSponsors::OnElegir),
    {0, 0, 0, nullptr},
};

constexpr const char* kCarpetaSponsors = "Graficos\\Sponsors\\";

}  // namespace

const GFXW_MSGMAP KLBWinOfertasSponsors::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaOfertasSponsors};

// Places run clockwise from the top. Each is 116 by 98, the same size as kCentro, so moving a logo
// between ring and centre never resizes it.
const CRectangulo KLBWinOfertasSponsors::kSitios[kNumBotones] = {
    CRectangulo(279, 87, 395, 185),  CRectangulo(457, 130, 573, 228), CRectangulo(545, 259, 661, 357),
    CRectangulo(457, 390, 573, 488), CRectangulo(279, 435, 395, 533), CRectangulo(97, 390, 213, 488),
    CRectangulo(9, 259, 125, 357),   CRectangulo(96, 130, 212, 228),
};
const CRectangulo KLBWinOfertasSponsors::kCentro(280, 205, 396, 303);

// ---- brand button --------------------------------------------------------------------------------

bool CBotonSponsor::CargarImagenes(const CContratoSponsor& contrato)
{
    char ruta[96];
    // Brands count from 0 and picture files from 1: brand 0 loads icono_1.bmp and
    // icono_1_alpha.bmp.
    std::snprintf(ruta, sizeof ruta, "%sicono_%d.bmp", kCarpetaSponsors, static_cast<int>(contrato.m_nMarca) + 1);
    if (!m_Logo.Create(ruta, 0, -1, GFXGetDepth()))
        return false;
    std::snprintf(ruta, sizeof ruta, "%sicono_%d_alpha.bmp", kCarpetaSponsors, static_cast<int>(contrato.m_nMarca) + 1);
    if (!m_Mascara.CreateAlpha(ruta))
        return false;
    // The highlight's result is not checked: without it the button still works, and PaintWindow
    // skips an empty surface.
    m_Resalte.Create("Graficos\\Sponsors\\sobreexponer_seleccionado.bmp", 0, -1, GFXGetDepth());
    // Only the address is kept, so the contract must outlive the button. It is set after logo and
    // mask have loaded, which lets the handlers take a non-null Contrato() as a sign of a usable
    // slot.
    m_pContrato = &contrato;
    return true;
}

void CBotonSponsor::PonerLogo()
{
    SetImage(&m_Logo, &m_Mascara, 0);
}

void CBotonSponsor::SetResaltado(bool resaltado)
{
    if (m_bResaltado == resaltado)
        return;
    m_bResaltado = resaltado;
    if (IsCreated())
        Invalidate();
}

void CBotonSponsor::GFXEvMouseIn(const CPunto& pt, uint32_t teclas)
{
    SetResaltado(true);
    CGFXButtonControl::GFXEvMouseIn(pt, teclas);
}

void CBotonSponsor::GFXEvMouseOut(const CPunto& pt, uint32_t teclas)
{
    SetResaltado(false);
    CGFXButtonControl::GFXEvMouseOut(pt, teclas);
}

void CBotonSponsor::PaintWindow(CGFXDrawContext& dc)
{
    // Painted before the base class draws, so that the logo lies over the glow.
    if (m_bResaltado && !m_Resalte.IsEmpty())
        dc.DrawBitmapEx(m_Resalte, 0, 0, 0, 0, 0, 128);
    CGFXButtonControl::PaintWindow(dc);
}

// ---- the window ----------------------------------------------------------------------------------

KLBWinOfertasSponsors::~KLBWinOfertasSponsors()
{
    // The office is set late in Init, so a window whose Init failed before that leaves the club's
    // stored choice as it was.
    if (!m_pOficina)
        return;
    m_pOficina->m_nSponsorElegido = m_nElegido;
    if (m_nElegido != -1)
        m_pOficina->ComponerCamisetas();
}

std::string KLBWinOfertasSponsors::TextoContrato(const CContratoSponsor& contrato) const
{
    char texto[1024];
    contrato.Texto(texto, sizeof texto, m_pEquipo ? m_pEquipo->m_nPaisLiga : 0);
    return texto;
}

void KLBWinOfertasSponsors::MostrarDescripcion(const std::string& texto)
{
    m_sMostrada = texto;
    // The terms are wrapped into the window's width.
    if (texto.empty())
        m_Descripcion.SetText("");
    else
        PonerTextoAjustado(&m_Descripcion, texto.c_str());
}

void KLBWinOfertasSponsors::CrearBoton(int i, const CContratoSponsor& contrato)
{
    CBotonSponsor& b = m_aBotones[i];
    // A slot whose pictures fail stays empty and the others keep their places, because the
    // button's index is also the offer's index in the office's list.
    if (!b.CargarImagenes(contrato))
        return;
    if (b.Create(this, kSitios[i], "", 0x800, kIdPrimerBoton + static_cast<uint32_t>(i)))
        b.PonerLogo();
}

int KLBWinOfertasSponsors::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kIdPantalla, equipo) || !equipo)
        return 0;
    // Elegir works as a toggle, so the choice must start at -1 for the call further down to select
    // the stored offer instead of withdrawing it.
    m_nElegido = -1;
    Titulo().PonerTexto(tx_KLBWinOfertasSponsors::TX_SPONSOR);
    SetFont("helncb12", false);
    m_Descripcion.Create(this, CRectangulo(205, 355, 205 + 260, 355 + 75), "", 0x800, 0, CColor(255, 255, 255));
    m_Descripcion.SetFont("helner10", false);
    // Inside the ring, clear of every logo and beneath the one in the centre (made before the
    // logos, shown only while it has something to say): with nothing in the centre the screen was
    // a ring of logos with no word of what to do with them, or nothing at all before the first offers.
    m_Aviso.Create(this, CRectangulo(222, 210, 454, 300), "", 0x800, 0, CColor(255, 255, 255));
    m_Aviso.SetFont("helncb12", false);
    CGFXSurface fondo;
    if (!fondo.Create("Graficos\\Sponsors\\fondo_sponsors.jpg", 0, -1, GFXGetDepth()))
        return 0;

    m_pOficina = OficinaClub(*equipo);
    if (m_pOficina && m_pOficina->m_pSponsor) {
        // A contract in force: its logo alone, in the centre, with its terms.
        CrearBoton(0, *m_pOficina->m_pSponsor);
        // CrearBoton places button 0 at the top of the ring, hence the move.
        if (m_aBotones[0].IsCreated())
            m_aBotones[0].Move(kCentro);
        MostrarDescripcion(TextoContrato(*m_pOficina->m_pSponsor));
    } else if (m_pOficina) {
        // Offers beyond the eighth get no button, and a null entry leaves a gap in the ring.
        const int n = m_pOficina->m_aSponsors.GetNum() < kNumBotones ? m_pOficina->m_aSponsors.GetNum() : kNumBotones;
        for (int i = 0; i < n; ++i)
            if (const CContratoSponsor* oferta = m_pOficina->m_aSponsors[i])
                CrearBoton(i, *oferta);
        // The office's choice is taken up only when it names a logo on show.
        const int k = m_pOficina->m_nSponsorElegido;
        if (k >= 0 && k < kNumBotones && m_aBotones[k].IsCreated())
            Elegir(k);
    }
    // The picture is drawn once into the dialog's own background surface, not on each paint.
    if (!Fondo().IsEmpty()) {
        CGFXDrawContext dc(Fondo());
        dc.DrawBitmap(fondo, 0, 0);
    }
    m_Cabecera.Crear(this, equipo);
    // Comes after the buttons and any restored choice, since the notice depends on both.
    MostrarAviso();
    return 1;
}

void KLBWinOfertasSponsors::MostrarAviso()
{
    if (!m_Aviso.IsCreated())
        return;
    const bool contrato = m_pOficina && m_pOficina->m_pSponsor;
    bool ofertas = false;
    // Counts logos actually made, not offers held: if no offer's pictures load, the text is the
    // one for no offers.
    for (const CBotonSponsor& b : m_aBotones)
        ofertas = ofertas || b.IsCreated();
    const char* aviso = "";
    if (!contrato && m_nElegido == -1)
        aviso = ofertas ? tx_KLBWinOfertasSponsors::TX_ELEGIR_OFERTA : tx_KLBWinOfertasSponsors::TX_SIN_OFERTAS;
    m_pAviso = aviso;
    if (*aviso)
        PonerTextoAjustado(&m_Aviso, aviso);
    else
        m_Aviso.SetText("");
    m_Aviso.ShowWindow(*aviso != '\0');
    m_Aviso.Invalidate();
}

void KLBWinOfertasSponsors::OnEntrar(CRORIridow* control)
{
    const int i = static_cast<int>(control->GetId() - kIdPrimerBoton);
    if (i >= 0 && i < kNumBotones && m_aBotones[i].Contrato())
        MostrarDescripcion(TextoContrato(*m_aBotones[i].Contrato()));
}

void KLBWinOfertasSponsors::OnSalir(CRORIridow*)
{
    // Goes back to the chosen offer's terms, or to an empty description when m_sElegido is empty.
    MostrarDescripcion(m_sElegido);
}

void KLBWinOfertasSponsors::OnElegir(CRORIridow* control)
{
    const int i = static_cast<int>(control->GetId() - kIdPrimerBoton);
    if (i >= 0 && i < kNumBotones && m_aBotones[i].Contrato())
        Elegir(i);
}

void KLBWinOfertasSponsors::Elegir(int i)
{
    // A second click on the chosen logo withdraws it; the loop below then finds no index equal to
    // -1 and sends every logo back to the ring.
    if (i == m_nElegido) {
        m_nElegido = -1;
        m_sElegido.clear();
        // Written here because the loop below stores an index only for a chosen button.
        if (m_pOficina)
            m_pOficina->m_nSponsorElegido = -1;
    } else {
        m_nElegido = i;
        // The contract is not tested here: callers must pass a button whose images have loaded,
        // which OnElegir checks through Contrato() and Init through IsCreated().
        m_sElegido = TextoContrato(*m_aBotones[i].Contrato());
    }
    MostrarDescripcion(m_sElegido);
    MostrarAviso();
    // Every logo is placed again, so the previous choice needs no special case: with 2 in the
    // centre and 5 clicked, 2 returns to kSitios[2] and 5 takes the centre.
    for (int j = 0; j < kNumBotones; ++j) {
        CBotonSponsor& b = m_aBotones[j];
        if (!b.IsCreated())
            continue;
        if (j == m_nElegido) {
            b.Move(kCentro);
            // The click came with the pointer over the logo, which left it lit; in the centre it
            // stands unlit until the pointer enters it again.
            b.SetResaltado(false);
            if (m_pOficina)
                m_pOficina->m_nSponsorElegido = j;
        } else {
            b.Move(kSitios[j]);
        }
    }
}
