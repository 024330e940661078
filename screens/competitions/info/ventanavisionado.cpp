// The watched-match window: its build from the match record and its painting.
#include "screens/competitions/info/ventanavisionado.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "app/ventanaimagen.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/formato.h"
#include "core/listaequipos.h"
#include "core/listaestadios.h"
#include "core/paises.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/fichero.h"
#include "platform/win/cadenas.h"
#include "screens/competitions/widgets/trofeocompeticion.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_pantallavisionadopartidos.h"

namespace {

// Copies at most `tam` bytes, stopping earlier at a terminator, so a full field without one is not
// read past its end; a null text gives an empty string. The upper-casing works in place on a bare
// pointer, hence the writable copy with its own terminator.
std::string MayusculasVisionado(const char* texto, size_t tam)
{
    std::string s(texto ? texto : "", texto ? strnlen(texto, tam) : 0);
    std::vector<char> b(s.begin(), s.end());
    b.push_back('\0');
    MayusculasConOrdinales(b.data());
    return std::string(b.data());
}

// A picture centred on a point, through its mask when it has one.
void CentradoVisionado(CGFXDrawContext& dc, CGFXSurface* img, CGFXSurface* mascara, int cx, int cy)
{
    if (!img || img->Width() <= 0)
        return;
    // Halves are integer divisions: a picture 41 wide centred on 39 starts at 39 - 20 = 19.
    const int x = cx - img->Width() / 2;
    const int y = cy - img->Height() / 2;
    // The mask is used only when its size equals the picture's, so a crest whose mask was not
    // built is drawn plain.
    if (mascara && mascara->Width() == img->Width() && mascara->Height() == img->Height())
        dc.DrawMix(*img, *mascara, x, y);
    else
        dc.DrawBitmap(*img, x, y);
}

}  // namespace

// The club and number passed in are ignored: the match comes from the game context, and without
// one it returns 0 before any window is created.
int CVentanaVisionadoPartido::Init(CRORIridow* padre, CEquipo*, int)
{
    CPartido* partido = CContextoJuego::m_pPartidoActual;
    if (!partido)
        return 0;
    return Crear(padre, partido) ? 1 : 0;
}

// The window keeps the match pointer without owning it and PaintWindow reads it on every paint, so
// the match must outlive the window. A null match still opens it, with just the text and the
// trophy.
bool CVentanaVisionadoPartido::Crear(CRORIridow* padre, CPartido* partido)
{
    if (!CrearDialogo(padre, kIdPantalla, nullptr))
        return false;
    SetFont("helneb10", false);
    SetColorFG(CColor(255, 255, 255), false);
    // The text is a child of this window, so it can be created only once the dialog exists.
    m_Texto.Create(this, CRectangulo(254, 278, 485, 406), "", 0x800, 0, CColor(255, 255, 255));
    m_Texto.SetMargin(0);
    m_Texto.SetFont("helneb11", false);
    PonerTextoAjustado(&m_Texto, tx_pantallavisionadopartidos::TEXT_VENTANAVISIONADOPARTIDO);

    m_pPartido = partido;
    CEquipo* local = partido ? ClubPorId(partido->m_nLocal) : nullptr;
    CEquipo* visitante = partido ? ClubPorId(partido->m_nVisitante) : nullptr;
    m_pEscudoLocal = local ? local->GetEscudoMini() : nullptr;
    m_pEscudoVisitante = visitante ? visitante->GetEscudoMini() : nullptr;
    // Masks are built once here and kept as members, so that painting only has to draw them.
    if (m_pEscudoLocal && m_pEscudoLocal->Width() > 0)
        m_MascaraLocal.CreateMask(*m_pEscudoLocal, 256);
    if (m_pEscudoVisitante && m_pEscudoVisitante->Width() > 0)
        m_MascaraVisitante.CreateMask(*m_pEscudoVisitante, 256);

    // The trophy goes into picture slot 0, which PaintWindow reads back; with no current
    // competition or no path the slot is left as it was.
    if (CCompeticion* c = CContextoJuego::m_pCompeticionActual) {
        if (const char* ruta = RutaTrofeo(c, ETamanoTrofeo::kGrande))
            SetImage(ruta, 0);
    }
    return true;
}

void CVentanaVisionadoPartido::PaintWindow(CGFXDrawContext& dc)
{
    // The trophy is this window's own picture: the base screen paints its background, the trophy goes
    // where the layout wants it.
    CGFXSurface* trofeo = GetImage(0);
    CGFXSurface* mascaraTrofeo = GetImageMask(0);
    CKlbGFXDialog::PaintWindow(dc);
    CentradoVisionado(dc, trofeo, mascaraTrofeo, 162, 353);
    if (!m_pPartido)
        return;
    // The clubs are looked up again on each paint, unlike the crests kept by Crear. A club that is
    // not found loses only its own name and flag.
    CEquipo* local = ClubPorId(m_pPartido->m_nLocal);
    CEquipo* visitante = ClubPorId(m_pPartido->m_nVisitante);
    dc.SetFont(GetFont());
    dc.SetColorFG(CColor(255, 255, 255));
    if (local)
        dc.Text(CRectangulo(61, 154, 270, 171), MayusculasVisionado(local->GetNombre(), 256).c_str(), GFX_TXT_DERECHA);
    if (visitante)
        dc.Text(CRectangulo(376, 154, 583, 171), MayusculasVisionado(visitante->GetNombre(), 256).c_str(),
                GFX_TXT_IZQUIERDA);
    dc.SetFont("helneb11");
    // The two sides mirror each other around x = 323: crests centred on 39 and 606, name boxes
    // ending at 270 and starting at 376. A null crest is skipped by the helper.
    CentradoVisionado(dc, m_pEscudoLocal, &m_MascaraLocal, 39, 162);
    CentradoVisionado(dc, m_pEscudoVisitante, &m_MascaraVisitante, 606, 162);
    if (CListaPaises* paises = CContextoJuego::m_pListaPaises) {
        if (local)
            if (CGFXSurface* b = paises->GetBandera(local->m_nPais))
                dc.DrawBitmap(*b, 137, 128);
        if (visitante)
            if (CGFXSurface* b = paises->GetBandera(visitante->m_nPais))
                dc.DrawBitmap(*b, 470, 128);
    }
    if (CListaEstadios* estadios = CContextoJuego::m_pListaEstadios)
        dc.Text(CRectangulo(192, 181, 439, 196), estadios->GetNombre(m_pPartido->m_nEstadio));
    CCompeticion* c = CContextoJuego::m_pCompeticionActual;
    // The round is searched by the home club's id, so without that club neither the round nor the
    // competition's name is drawn.
    if (c && local) {
        char ronda[256] = {};
        CPartido* encontrado = nullptr;
        static const CNXDate kSinFecha;
        const CNXDate& hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : kSinFecha;
        // Only the round's text is taken from this search. The buffer starts zeroed, so if nothing
        // is written an empty text is drawn.
        c->BuscarPartido(encontrado, hoy, local->m_nId, ronda, static_cast<int>(sizeof ronda) - 1);
        // The call is told 255 of the 256 bytes and the last is then zeroed, so the text ends
        // inside the buffer however it was filled.
        ronda[sizeof ronda - 1] = '\0';
        dc.Text(CRectangulo(192, 127, 439, 143), ronda);
        char corto[256] = {};
        c->GetNombreCorto(corto, static_cast<int>(sizeof corto) - 1);
        corto[sizeof corto - 1] = '\0';
        dc.Text(CRectangulo(192, 107, 439, 123), MayusculasVisionado(corto, sizeof corto).c_str());
    }
}
