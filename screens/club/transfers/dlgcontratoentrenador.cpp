// The coach contract dialog: terms, renegotiation in up to two steps, acceptance and refusal.
#include "screens/club/transfers/dlgcontratoentrenador.h"

#include <cstdio>
#include <new>

#include "core/textodinero.h"
#include "app/ventanamensaje.h"
#include "app/widgetsseleccion.h"
#include "core/contexto.h"
#include "core/formato.h"
#include "core/equipo.h"
#include "core/listaentrenadores.h"
#include "core/opciones.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/crt.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_contrato.h"
#include "texts/tx_entrenad.h"

namespace {

// The clubs whose competition has no national cup row, and those with an
// international cup row.
bool SinCopaNacionalContrato(uint32_t competicion)
{
    return competicion == 1006 || competicion == 1026;
}

bool ConCopaInternacionalContrato(uint32_t competicion)
{
    for (uint32_t c : {1000u, 1003u, 1007u, 1010u, 1012u, 1014u})
        if (c == competicion)
            return true;
    return false;
}

}  // namespace

// The all-zero row ends the table, so a new button's entry goes above it.
const GFXW_MSGMAP_ENTRY kMapaContratoEntrenador[] = {
    GFXW_CLICK(CDlgContratoEntrenador::kIdAceptar, CDlgContratoEntrenador::Aceptar),
    GFXW_CLICK(CDlgContratoEntrenador::kIdCancelar, CDlgContratoEntrenador::Cancelar),
    GFXW_CLICK(CDlgContratoEntrenador::kIdRenegociar, CDlgContratoEntrenador::Renegociar),
    {0, 0, 0, nullptr},
};
// Commands with no entry here pass to the CGFXDialog map it is chained to.
const GFXW_MSGMAP CDlgContratoEntrenador::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaContratoEntrenador};

// Closes the window in the destructor's body, while the member controls and pictures still exist.
CDlgContratoEntrenador::~CDlgContratoEntrenador()
{
    Close();
}

// An id that is neither accept nor cancel gives the renegotiate button, so a wrong id does not
// show up as an error.
CGFXButtonControl& CDlgContratoEntrenador::Boton(uint32_t id)
{
    if (id == kIdAceptar)
        return m_Aceptar;
    if (id == kIdCancelar)
        return m_Cancelar;
    return m_Renegociar;
}

int CDlgContratoEntrenador::Crear(CRORIridow* padre, CEquipo* equipo, CEntrenador* entrenador, int flags)
{
    const int prof = GFXGetDepth();
    m_Fondo.Create("Graficos\\ofertaentrenador\\contrato_entrenador_fondo.jpg", 0, -1, prof);
    // The second size stands in for the background's own; at 408 by 290 the dialog starts at x
    // (800 - 408) / 2 = 196 and y (600 - 290) / 2 = 155.
    const auto [ancho, alto] = TamanoDe(m_Fondo, CTamano(408, 290));
    const int x = (800 - ancho) / 2, y = (600 - alto) / 2;
    // On failure the club, the coach and the flags are not yet stored, and the caller still owns
    // the dialog.
    if (!Create(padre, CRectangulo(x, y, x + ancho, y + alto), "", 0, 0, CColor::Ninguno()))
        return 0;
    // Both pointers are borrowed: the dialog never deletes them, so they must outlive it.
    m_pEquipo = equipo;
    m_pEntrenador = entrenador;
    m_nFlags = flags;
    // One set of pictures serves the three buttons, which are given pointers to it. It is a member
    // declared before them, so it is destroyed after them.
    m_Boton.m_On.Create("Graficos\\botones\\General\\BOT02_ON.BMP", 0, -1, prof);
    m_Boton.m_Off.Create("Graficos\\botones\\General\\BOT02_OFF.BMP", 0, -1, prof);
    m_Boton.m_OnAlfa.CreateAlpha("Graficos\\botones\\General\\BOT02_ON_ALPHA.BMP");
    m_Boton.m_OffAlfa.CreateAlpha("Graficos\\botones\\General\\BOT02_OFF_ALPHA.BMP");
    const CTamano tam = TamanoDe(m_Boton.m_Off, CTamano(95, 34));
    struct Def {
        CBotonImagen* boton;
        bool crear;
        int x;
        const char* texto;
        uint32_t id;
    } botones[] = {
        {&m_Aceptar, !(flags & kSinAceptar), 304, tx_MIXED::TX_ACEPTAR, kIdAceptar},
        {&m_Renegociar, !(flags & kSinRenegociar), 164, tx_entrenad::TX_RENEGOCIAR, kIdRenegociar},
        {&m_Cancelar, !(flags & kSoloMostrar), 22, tx_MIXED::TX_CANCELAR, kIdCancelar},
    };
    // The flags combine as bits: 6 (kSoloMostrar and kSinRenegociar) leaves the accept button
    // alone. kSoloMostrar by itself does not remove the renegotiate button.
    for (const Def& b : botones) {
        if (!b.crear)
            continue;
        b.boton->Crear(this, CRectangulo(CPunto(b.x, 248), tam), b.texto, 0x800, b.id, CColor(255, 255, 255));
        b.boton->SetImage(&m_Boton.m_Off, SiHay(m_Boton.m_OffAlfa), 0);
        b.boton->SetImage(&m_Boton.m_On, SiHay(m_Boton.m_OnAlfa), 2);
        b.boton->SetImage(&m_Boton.m_On, SiHay(m_Boton.m_OnAlfa), 3);
    }
    // Without a club the competition is 0, which is in neither list: the national cup row appears
    // and the international one does not.
    const uint32_t competicion = equipo ? equipo->m_nCompeticion : 0;
    const char* titulos[kNumFilas] = {tx_entrenad::TX_SALARIO_ANUAL, tx_entrenad::TX_DURACION_CONTRATO,
                                      tx_entrenad::TX_BOBJ, tx_entrenad::TX_BNAC, tx_entrenad::TX_BINTER};
    const bool filas[kNumFilas] = {true, true, true, !SinCopaNacionalContrato(competicion),
                                   ConCopaInternacionalContrato(competicion)};
    // The rows have fixed places 25 pixels apart, so a row left out leaves its gap and the others
    // do not move up.
    const int ys[kNumFilas] = {116, 141, 166, 191, 216};
    for (int i = 0; i < kNumFilas; ++i) {
        // A skipped row's controls stay uncreated, which is what MostrarTerminos and TieneFila
        // test.
        if (!filas[i])
            continue;
        m_aTitulos[i].Create(this, CRectangulo(8, ys[i], 208, ys[i] + 20), titulos[i], 0x800, 0, CColor(165, 203, 247));
        m_aValores[i].Create(this, CRectangulo(216, ys[i], 356, ys[i] + 20), "", 0x800, 0, CColor(255, 255, 255));
    }
    // The dialog works on its own copy of the terms; the coach's record keeps its contract until
    // Aceptar writes the copy back.
    if (entrenador)
        m_Terminos = entrenador->m_Contrato;
    // His own contract is shown only for the club that holds it: another club offers its own terms,
    // drawn for its level, and they are the contract he signs. Copying his present terms there had a
    // coach who moved carry his old club's wage and years to the new one.
    const bool otroClub = equipo && entrenador && entrenador->GetIdEquipo() != equipo->m_nId;
    // Terms are also drawn when the copied salary is zero, when the caller asks for new ones or
    // when the coach has no club. Without a club the level passed is 0.
    if (entrenador &&
        (m_Terminos.m_fSalario == 0.0f || (flags & kTerminosNuevos) || !entrenador->TieneEquipo() || otroClub))
        m_Terminos.Generar(entrenador->m_fValoracion, equipo ? equipo->CalcularNivel() : 0);
    // The contract on offer starts with its whole length ahead, even when it was copied from a
    // running one: 3 years with 1 left becomes 3 left.
    m_Terminos.m_nAnosRestantes = m_Terminos.m_nAnos;
    m_nEtapa = 0;
    MostrarTerminos();
    return 1;
}

// Writes the terms into the rows that exist. Crear and Renegociar call it after changing
// m_Terminos, since the controls hold text and do not follow the numbers by themselves.
void CDlgContratoEntrenador::MostrarTerminos()
{
    char texto[kTamTexto];
    // Money as the club's finances write it, in millions when the whole amount is wider than its box.
    auto dinero = [&](CGFXStaticControl& valor, float pesetas) {
        // The amount is measured in the font of the control that will show it, or in the default
        // font when it has none, so that the fit to the box is judged correctly.
        const CGFXFontInfo* cifras = valor.GetFont() ? valor.GetFont() : GFXGetFontInfo(nullptr);
        valor.SetText(TextoDinero(texto, pesetas, cifras, valor.Width()));
    };
    if (m_aValores[0].IsCreated())
        dinero(m_aValores[0], m_Terminos.m_fSalario);
    if (m_aValores[1].IsCreated()) {
        // One year is told in the singular ("1 year", not "1 YEARS"), as a player's contract is.
        const int anos = static_cast<int>(m_Terminos.m_nAnos);
        std::snprintf(texto, sizeof texto, "%d%s", anos, anos == 1 ? tx_contrato::TX_YEAR : tx_contrato::TX_YEARS);
        m_aValores[1].SetText(texto);
    }
    // The order must match rows 2, 3 and 4 of Crear: objective, national cup, international cup.
    const float primas[3] = {m_Terminos.m_fPrimaObjetivo, m_Terminos.m_fPrimaNacional, m_Terminos.m_fPrimaInternacional};
    for (int k = 0; k < 3; ++k)
        if (m_aValores[2 + k].IsCreated())
            dinero(m_aValores[2 + k], primas[k]);
}

// The stage allows two requests at most. From 0 it goes to 1 (raised) or 2 (refused); from 1 it
// goes to 4 (raised again), 5 (unchanged) or 6 (lowered). At the other stages the terms stay as
// they are.
void CDlgContratoEntrenador::Renegociar(CRORIridow*)
{
    if (m_nEtapa == 0) {
        // Of the 50 remainders 25 are odd, so the first request succeeds about half the time. A
        // salary of 100,000 becomes 105,000 and the button stays enabled for a second try.
        if ((klb_rand() % 50) % 2 == 1) {
            m_Terminos.m_fSalario *= 1.05f;
            m_nEtapa = 1;
        } else {
            m_nEtapa = 2;
            m_Renegociar.Enable(false);
        }
    } else if (m_nEtapa == 1) {
        switch (klb_rand() % 3) {
        case 0:
            m_Terminos.m_fSalario *= 1.05f;
            m_nEtapa = 4;
            break;
        case 1:
            m_nEtapa = 5;
            break;
        default:
            // The cut applies to the salary already raised: 100,000 went to 105,000 and now falls
            // to 97,650, below the first offer. A second raise would have given 110,250.
            m_Terminos.m_fSalario -= m_Terminos.m_fSalario * 0.07f;
            m_nEtapa = 6;
            break;
        }
        // Whatever the second draw gave, the negotiation ends here.
        m_Renegociar.Enable(false);
    }
    MostrarTerminos();
    Invalidate();
}

void CDlgContratoEntrenador::Aceptar(CRORIridow*)
{
    // In show-only mode the result is 1 as for an acceptance, but neither the club nor the
    // contract is touched.
    if (m_nFlags & kSoloMostrar) {
        EndModal(1);
        return;
    }
    // A coach who already belongs to this club skips the move and just has his contract replaced.
    if (m_pEntrenador && m_pEquipo && m_pEntrenador->GetIdEquipo() != m_pEquipo->m_nId) {
        // The club he leaves takes a coach from the market first; when the
        // market has none the offer cannot be taken (the two clubs would
        // share one manager) and nothing changes.
        CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
        // With no former club there is nobody to replace, and the market is not asked.
        CEquipo* antes = m_pEntrenador->TieneEquipo() && equipos ? equipos->GetEquipo(m_pEntrenador->GetIdEquipo())
                                                                 : nullptr;
        CListaEntrenadores* mercado = CContextoJuego::m_pListaEntrenadores;
        if (antes && (!mercado || !mercado->ContratarAleatorio(antes))) {
            // Returning without EndModal keeps the dialog open with its terms, so the user can
            // still refuse.
            MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_entrenad::TX_SIN_SUSTITUTO, 1, 0, 0);
            return;
        }
        // The club's present coach leaves before the new one joins; the second test keeps the
        // coach from being dismissed from the post he is taking.
        if (m_pEquipo->m_pEntrenador && m_pEquipo->m_pEntrenador != m_pEntrenador)
            m_pEquipo->m_pEntrenador->Dejar();
        const uint32_t indice = CContextoJuego::m_pOpciones ? CContextoJuego::m_pOpciones->m_nManagerActual : 0;
        m_pEntrenador->IncorporarManager(m_pEquipo, indice);
    }
    // The agreed terms go in after IncorporarManager, so that nothing it does to the contract can
    // replace them.
    if (m_pEntrenador)
        m_pEntrenador->m_Contrato.Copiar(m_Terminos);
    EndModal(1);
}

bool CDlgContratoEntrenador::CancelarDejaElClub() const
{
    // Either flag rules it out, while kTerminosNuevos has no effect: flags 8 can give true, flags
    // 12 cannot. The club's coach must be this very object, since pointers are compared.
    return !(m_nFlags & (kSinRenegociar | kSoloMostrar)) && m_pEquipo && m_pEntrenador &&
           m_pEquipo->m_pEntrenador == m_pEntrenador;
}

const char* CDlgContratoEntrenador::Titulo() const
{
    // Uses the same test as Cancelar, so a renewal title goes with a refusal that costs the club.
    return CancelarDejaElClub() ? tx_entrenad::TX_RENOVACIONMANAGER : tx_entrenad::TX_CONTRATOMANAGER;
}

void CDlgContratoEntrenador::Cancelar(CRORIridow*)
{
    if (CancelarDejaElClub()) {
        // Turning his own club's new contract down costs him the club: he is asked first, and a
        // NO leaves the terms before him.
        if (MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_entrenad::TX_RECHAZAR_RENOVACION,
                             GFXBitTipoMensaje(GFX_MB_SI) | GFXBitTipoMensaje(GFX_MB_NO), 0, 0) != GFX_MB_SI)
            return;
        if (CContextoJuego::m_pListaEntrenadores)
            CContextoJuego::m_pListaEntrenadores->ContratarAleatorio(m_pEquipo);
    }
    // Outside a renewal, refusing does no more than this.
    EndModal(0);
}

// Paints the background, title, badge and club name; the rows and buttons are controls of their
// own. Without a club it stops after the title.
void CDlgContratoEntrenador::PaintWindow(CGFXDrawContext& dc)
{
    DibujarFondo(dc, m_Fondo, CliRect(), CColor(30, 50, 90));
    dc.SetFont("helneb15");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(55, 13, 353, 27), Titulo());
    if (!m_pEquipo)
        return;
    if (CGFXSurface* escudo = m_pEquipo->GetEscudoMini())
        dc.DrawBitmap(*escudo, 29, 43);
    dc.SetColorFG(CColor(13033414));
    dc.Text(CRectangulo(104, 82, 376, 98), m_pEquipo->GetNombre(), GFX_TXT_IZQUIERDA);
}

void InstalarContratoEntrenador()
{
    // The new-game screens reach the dialog through this pointer, so it must be set before they
    // open it. The mode is handed on unchanged as the flags of Crear.
    EnlaceSeleccion().m_pContratoEntrenador = [](CKlbGFXPopup* padre, CEquipo* equipo, CEntrenador* entrenador,
                                                 int modo) {
        auto* dlg = NuevoObjeto<CDlgContratoEntrenador>();
        // The popup runner has not received the dialog yet, so it is deleted here. The 0 returned
        // is the same result as a refusal.
        if (!dlg->Crear(padre, equipo, entrenador, modo)) {
            delete dlg;
            return 0;
        }
        // The popup runner deletes the dialog and gives its result.
        return CKlbGFXPopup::EjecutarPopup(dlg, padre);
    };
}
