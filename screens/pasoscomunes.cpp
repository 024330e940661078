// Small steps that the screens share.
#include "screens/pasoscomunes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/botones.h"
#include "app/dialogolistas.h"
#include "app/graficosglobales.h"
#include "app/ventanaprincipal.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "platform/lienzo/gfx/barradesplazamiento.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/tx_MIXED.h"

// Small stateless helpers that the screens call for lookups, text fitting, drawing and control
// set-up. The lookups go through the lists held by CContextoJuego and give null where a list is
// not there. For text, FuenteQueCabenOMicro picks one face for a group, TextoQueCabe shortens what
// is still too wide, and the functions returning STextosEnUnaFuente join both steps. Pictures are
// loaded without reporting failure, so the functions that draw them or hand them to controls test
// IsEmpty first.
CCompeticion* CompeticionDelClub(const CEquipo* equipo)
{
    if (!equipo || !CContextoJuego::m_pListaCompeticiones)
        return nullptr;
    return CContextoJuego::m_pListaCompeticiones->Buscar(static_cast<int32_t>(equipo->m_nCompeticion));
}

void SonidoPantalla(int evento)
{
    if (CGestorSonido* s = CGFXKlbMainWnd::ObtenerSonidoJuego())
        s->EncolarEvento(evento);
}

bool JugadorConOfertas(const CJugador& j)
{
    return !j.m_aOfertasJugador.IsEmpty() || j.m_nEquipoProximo != 0;
}

void DibujarIconoOfertas(CGFXDrawContext& dc, const CJugador& j, const CGFXSurface& icono, const CGFXSurface& alfa,
                         int x)
{
    if (JugadorConOfertas(j))
        DibujarConMascara(dc, icono, alfa, x, 1);
}

void DibujarSiHay(CGFXDrawContext& dc, const CGFXSurface* img, const CGFXSurface* mascara, int x, int y)
{
    if (img)
        DibujarConMascara(dc, *img, mascara, x, y);
}

CEquipo* ClubPorId(uint32_t id)
{
    // The condition groups as (id && list) before the ?, so GetEquipo is reached only with a
    // nonzero id and a list.
    return id && CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(id) : nullptr;
}

CCompeticion* CompeticionPorId(int32_t id)
{
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    // Existe is asked first, so an id that is not in the list gives null whatever Buscar would
    // answer for it.
    return l && l->Existe(id) ? l->Buscar(id) : nullptr;
}

void DibujarFondo(CGFXDrawContext& dc, const CGFXSurface& fondo, const CRectangulo& rc, CColor color)
{
    // `rc` bounds only the plain fill; the picture is placed at (0, 0) whatever `rc` says.
    if (!fondo.IsEmpty())
        dc.DrawBitmap(fondo, 0, 0);
    else
        dc.FillRect(rc, color);
}

const char* FuenteQueCabeOMicro(std::initializer_list<const char*> fuentes, const char* texto, int ancho)
{
    return FuenteQueCabenOMicro(fuentes, {texto}, ancho);
}

const char* FuenteQueCabenOMicro(std::initializer_list<const char*> fuentes, const std::vector<const char*>& textos,
                                 int ancho)
{
    // The order of `fuentes` is the preference. With `ancho` 60 and texts 70 and 40 wide in the
    // first face but 58 and 33 in the second, the second is returned.
    for (const char* fuente : fuentes) {
        CGFXFontInfo* f = GFXGetFontInfo(fuente);
        // A face that GFXGetFontInfo does not find counts as not fitting. With no texts, the first
        // face found is taken.
        bool caben = f != nullptr;
        for (size_t i = 0; i < textos.size() && caben; ++i)
            caben = f->TextWidth(textos[i] ? textos[i] : "") <= ancho;
        if (caben)
            return fuente;
    }
    // Returned without measuring, so a text may still be wider than `ancho`; a caller that must
    // stay inside shortens it with TextoQueCabe.
    return "Micro8";
}

std::string TextoQueCabe(const char* texto, const CGFXFontInfo& fuente, int ancho)
{
    std::string base = texto ? texto : "";
    if (fuente.TextWidth(base.c_str()) <= ancho)
        return base;
    // The texts are single-byte: each byte taken off is a whole character.
    while (!base.empty()) {
        // The whole text is already known not to fit, so a character goes before each measurement.
        // "AB CD" is tried as "AB C...", then as "AB...", the space before the cut being dropped
        // too.
        base.pop_back();
        while (!base.empty() && base.back() == ' ')
            base.pop_back();
        const std::string corto = base + "...";
        if (fuente.TextWidth(corto.c_str()) <= ancho)
            return corto;
    }
    // Reached when even "..." alone is too wide, or at once for an empty text with a negative
    // `ancho`.
    return std::string();
}

STextosEnUnaFuente TextosQueCabenOMicro(std::initializer_list<const char*> fuentes,
                                        const std::vector<const char*>& textos, int ancho)
{
    STextosEnUnaFuente r;
    r.fuente = FuenteQueCabenOMicro(fuentes, textos, ancho);
    // The face is one the pick has just found or Micro8, so Micro8 must be available by the time
    // this runs.
    const CGFXFontInfo& f = *GFXGetFontInfo(r.fuente);
    for (const char* t : textos)
        r.textos.push_back(TextoQueCabe(t, f, ancho));
    return r;
}

STextosEnUnaFuente TextosQueCabenOCortados(std::initializer_list<const char*> fuentes,
                                           const std::vector<const char*>& textos, int ancho)
{
    STextosEnUnaFuente r;
    r.fuente = FuenteQueCabenOMicro(fuentes, textos, ancho);
    // Names are compared by content, since equal literals need not share an address. The size test
    // keeps end() - 1 valid; with an empty list Micro8 stays.
    if (std::strcmp(r.fuente, "Micro8") == 0 && fuentes.size() > 0)
        r.fuente = *(fuentes.end() - 1);
    const CGFXFontInfo& f = *GFXGetFontInfo(r.fuente);
    for (const char* t : textos)
        r.textos.push_back(TextoQueCabe(t, f, ancho));
    return r;
}

void DibujarNombreFila(CGFXDrawContext& dc, const char* nombre, int x0, int x1,
                       std::initializer_list<const char*> caras)
{
    // A null name becomes one empty text, so textos[0] below always exists.
    const STextosEnUnaFuente ajustado = TextosQueCabenOMicro(caras, {nombre ? nombre : ""}, x1 - x0);
    dc.SetFont(ajustado.fuente);
    dc.Text(CRectangulo(x0, 1, x1, 17), ajustado.textos[0].c_str(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

void SeguirBarraLista(CKlbGFXDialogListas& pantalla, CScrollBarKlb& barra)
{
    if (barra.IsCreated())
        pantalla.SeleccionarFila(barra.GetPos(), 0, false);
}

void BarraAlAnchoDeSusFlechas(CGFXScrollBarControl& barra)
{
    // A bar wider than it is high is taken as horizontal and left alone.
    if (!barra.IsCreated() || barra.Height() < barra.Width())
        return;
    int ancho = 0;
    // Both arrows are measured in images 0 and 5 and the widest picture counts, so none is cut.
    for (CGFXButtonControl* flecha : {barra.GetArrowUp(), barra.GetArrowDown()})
        for (int estado : {0, 5})
            if (const CGFXSurface* imagen = flecha->GetImage(estado); imagen && !imagen->IsEmpty())
                ancho = std::max(ancho, imagen->Width());
    const CRectangulo rc = barra.GetRect();
    // The bar is only ever narrowed. From x 300 to 320 with 14-pixel arrows, it becomes 306 to
    // 320.
    if (ancho > 0 && ancho < rc.Width())
        barra.Move(CRectangulo(rc.right - ancho, rc.top, rc.right, rc.bottom), false);
}

CLista<uint32_t> IdsSinRepetir(std::vector<uint32_t> ids)
{
    // std::unique drops only neighbouring repeats, so the sort must come first: 7, 3, 7 becomes 3,
    // 7, 7 and then 3, 7.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    CLista<uint32_t> lista;
    for (uint32_t id : ids)
        lista.Anadir(id);
    return lista;
}

void DibujarNumero(CGFXDrawContext& dc, int valor, CColor color, const CRectangulo& rc)
{
    // Sixteen bytes hold the longest 32-bit value, "-2147483648", and its terminator.
    char texto[16];
    std::snprintf(texto, sizeof texto, "%d", valor);
    dc.SetColorFG(color);
    dc.Text(rc, texto, GFX_TXT_LLENO);
}

void MarcarVista(CBotonKlb& selector, int idPrimera, int anterior, int vista)
{
    // Unmarking comes first, so when `anterior` equals `vista` the option still ends up marked.
    if (anterior >= 0)
        selector.PonerValorOpcion(idPrimera + anterior, 0, 0);
    selector.PonerValorOpcion(idPrimera + vista, 0, 1);
}

void CargarMarcosFila(CGFXSurface* marcos, const char* const* rutas, int factorMascaras)
{
    const int prof = GFXGetDepth();
    // `marcos` and `rutas` must each hold eight entries: 0 to 5 are pictures, 6 and 7 masks.
    for (int i = 0; i < 6; ++i)
        marcos[i].Create(rutas[i], 0, -1, prof);
    // The factor is applied only to a mask that loaded; 0 leaves the masks as they come from the
    // file.
    for (int i = 6; i < 8; ++i)
        if (marcos[i].CreateAlpha(rutas[i]) && factorMascaras > 0)
            marcos[i].DoFactor(factorMascaras);
}

CGFXSurface* SiHay(CGFXSurface& imagen)
{
    // The result points at the caller's own surface, so it is valid only while that surface lives.
    return imagen.IsEmpty() ? nullptr : &imagen;
}

void CargarImagenesBoton(const char* raiz, CGFXSurface& on, CGFXSurface& off, CGFXSurface& onAlfa, CGFXSurface& offAlfa)
{
    const int prof = GFXGetDepth();
    // `raiz` must not be null, as a std::string is built from it.
    const std::string r = raiz;
    on.Create((r + "_on.bmp").c_str(), 0, -1, prof);
    off.Create((r + "_off.bmp").c_str(), 0, -1, prof);
    onAlfa.CreateAlpha((r + "_on_alpha.bmp").c_str());
    offAlfa.CreateAlpha((r + "_off_alpha.bmp").c_str());
}

void PonerImagenesBoton(CRORIridow& boton, CGFXSurface& off, CGFXSurface* offAlfa, CGFXSurface& on, CGFXSurface* onAlfa,
                        bool tambienImagen3)
{
    if (!off.IsEmpty())
        boton.SetImage(&off, offAlfa, 0);
    if (!on.IsEmpty()) {
        boton.SetImage(&on, onAlfa, 2);
        if (tambienImagen3)
            boton.SetImage(&on, onAlfa, 3);
    }
}

void PonerMarcoFila(CRORIridow& fila, int i, int filas, CGFXSurface* marcos, CGFXSurface* mascaraArriba,
                    CGFXSurface* mascaraAbajo, bool tambienInactiva)
{
    // With five rows, row 0 takes pair 0, rows 1 to 3 pair 2 and row 4 pair 4. The first-row test
    // wins, so a single row gets the top pair and mask.
    const int base = i == 0 ? 0 : (i == filas - 1 ? 4 : 2);
    CGFXSurface* alfa = i == 0 ? mascaraArriba : (i == filas - 1 ? mascaraAbajo : nullptr);
    if (!marcos[base].IsEmpty())
        fila.SetImage(&marcos[base], alfa, 2);
    if (!marcos[base + 1].IsEmpty()) {
        fila.SetImage(&marcos[base + 1], alfa, 0);
        if (tambienInactiva)
            fila.SetImage(&marcos[base + 1], alfa, 4);
    }
}

// The array reference fixes the table at eleven pairs, matching the loop below.
void DibujarCabecerasAtributos(CGFXDrawContext& dc, const int (&columnas)[11][2])
{
    // Read at each call: the language can change while the program runs.
    const char* const textos[11] = {
        tx_MIXED::TX_NOMBRE, tx_MIXED::TX_EN, tx_MIXED::TX_VE, tx_MIXED::TX_RE,  tx_MIXED::TX_AG,  tx_MIXED::TX_CA,
        tx_MIXED::TX_MO,     tx_MIXED::TX_EF, tx_MIXED::TX_ME, tx_MIXED::TX_ROL, tx_MIXED::TX_DEM,
    };
    dc.SetFont("helneb9");
    dc.SetColorFG(CColor(255, 255, 255));
    for (int k = 0; k < 11; ++k) {
        const int x0 = columnas[k][0], x1 = columnas[k][1];
        // The face is chosen head by head, so one long head does not condense the others.
        dc.SetFont(GFXFuenteQueCabe({"helneb9", "helncb9", "helncr9"}, textos[k], x1 - x0));
        dc.Text(CRectangulo(x0, 75, x1, 88), textos[k],
                GFX_TXT_LLENO | (k == 0 ? static_cast<uint32_t>(GFX_TXT_IZQUIERDA) : 0u));
    }
}
