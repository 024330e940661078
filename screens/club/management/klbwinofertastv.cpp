// The TV-rights offers screen: one row per pending offer, one of them checked at most.
#include "screens/club/management/klbwinofertastv.h"

#include <cstdio>
#include <new>

#include "club/contratotv.h"
#include "club/humanoequipoclub.h"
#include "core/equipo.h"
#include "platform/lienzo/excepcion.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"

namespace {

// Ids 100 to 105 are the six rows that Init numbers from kIdPrimeraFila, so this range has to
// change together with kNumFilas.
const GFXW_MSGMAP_ENTRY kMapaOfertasTV[] = {
    GFXW_CLICKS(100, 105, KLBWinOfertasTV::OnFila),
    {0, 0, 0, nullptr},
};

}  // namespace

const GFXW_MSGMAP KLBWinOfertasTV::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaOfertasTV};

int KLBWinOfertasTV::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    m_pszAyuda = "ayuda\\ofertas_tv.htm";
    Titulo().PonerTexto(tx_MIXED::TX_OFERTASTV);
    // Without a club there is no office, n stays 0 and no row is made, which is why the loop can
    // use equipo without a test of its own.
    m_pOficina = equipo ? OficinaClub(*equipo) : nullptr;
    const int n = m_pOficina ? m_pOficina->m_aOfertasTV.GetNum() : 0;
    for (int k = 1; k <= n && k <= kNumFilas; ++k) {
        const CContratoTV* oferta = m_pOficina->m_aOfertasTV[k - 1];
        if (!oferta)
            continue;
        char texto[1024];
        oferta->Texto(texto, sizeof texto, equipo->m_nPaisLiga);
        CBotonInfo& fila = m_aFilas[k - 1];
        const int y = 65 + 85 * (k - 1);
        // The rows end 4 pixels left of the sections' panel (x 670): the last one ran over the panel's
        // round menu button.
        if (!fila.Crear(this, CRectangulo(4, y, kDerechaFilas, y + 79), kIdPrimeraFila + static_cast<uint32_t>(k - 1),
                        texto, "helncb12"))
            continue;
        char fondo[64], marcado[64], icono[64];
        std::snprintf(fondo, sizeof fondo, "Graficos\\OfertasTV\\%u_off.bmp", static_cast<unsigned>(k));
        std::snprintf(marcado, sizeof marcado, "Graficos\\OfertasTV\\%u_on.bmp", static_cast<unsigned>(k));
        // The icon follows the offer and not the row: an m_nSorteo of 0 picks icotv_01.bmp, while
        // the two backgrounds go by the row's number.
        std::snprintf(icono, sizeof icono, "Graficos\\OfertasTV\\icotv_0%u.bmp",
                      static_cast<unsigned>(oferta->m_nSorteo) + 1);
        fila.Imagenes(fondo, marcado, icono);
        fila.SetCheck(k - 1 == m_pOficina->m_nOfertaTV, false);
    }
    m_Cabecera.Crear(this, equipo);
    return 1;
}

void KLBWinOfertasTV::OnFila(CRORIridow* control)
{
    // The subtraction is unsigned; the cast turns an id just below the first row's into a negative
    // index, which the next test rejects.
    const int i = static_cast<int>(control->GetId() - kIdPrimeraFila);
    if (i < 0 || i >= kNumFilas || !m_pOficina)
        return;
    // Read before the loop rewrites the checks. With row 0 chosen, a click on row 2 stores 2 in
    // m_nOfertaTV; a second click on row 2 stores -1. Rows that Init skipped are passed over by
    // IsCreated.
    const bool marcar = m_aFilas[i].GetCheck() == 0;
    for (int j = 0; j < kNumFilas; ++j)
        if (m_aFilas[j].IsCreated())
            m_aFilas[j].SetCheck(marcar && j == i);
    m_pOficina->m_nOfertaTV = marcar ? i : -1;
}
