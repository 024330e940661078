// The stadium viewer: the club's modular stadium composed layer by layer on a copy of its record.
#include "screens/club/stadium/klbwinverestadio.h"

#include <algorithm>
#include <cstdio>

#include "app/graficosglobales.h"
#include "app/flujos.h"
#include "core/equipo.h"
#include "core/formateadores.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/stadium/klbwinestadioneo.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_KLBWinVerEstadio.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinestadioneo.h"
#include "texts/tx_klbwingraficaaforo.h"

namespace {

// The side texts and the toggles' captions: white, the side texts inside a dark outline one pixel wide.
constexpr CColor kColorRotulosVisor(255, 255, 255);
// PaintWindow draws the text four times in this colour, shifted by each offset below, and then
// once in white on top. The four shifts cover left, right, up and down but no diagonals.
constexpr CColor kColorContornoVisor(0, 0, 0);
constexpr CPunto kDesplazamientosContornoVisor[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// Ties the three toggles to their handlers. The row of zeros closes the table, so new entries go
// before it.
const GFXW_MSGMAP_ENTRY kMapaVerEstadio[] = {
    GFXW_CLICK(KLBWinVerEstadio::kIdConstruccion, KLBWinVerEstadio::OnConstruccion),
    GFXW_CLICK(KLBWinVerEstadio::kIdTecho, KLBWinVerEstadio::OnTecho),
    GFXW_CLICK(KLBWinVerEstadio::kIdIluminacion, KLBWinVerEstadio::OnIluminacion),
    {0, 0, 0, nullptr},
};

// Folder names end in a backslash because file names are appended to them directly.
const std::string kCarpeta = "Graficos\\ESTADIO\\EXTENSION\\VER ESTADIO\\";
// Built from kCarpeta during start-up. Namespace-scope objects in one source file are initialised
// from top to bottom, so this line and the next must stay below kCarpeta.
const std::string kPiezas = kCarpeta + "PIEZAS ESTADIO\\";
const std::string kLuces = kCarpeta + "ILUMINACION\\";
constexpr int kHuecoEsquinas = 4;

// Where the layers stand on the 576 x 384 canvas: the pitch in the middle, each tier a ring around
// it (22 pixels further out per tier), the sides as strips and the corners as squares, the towers
// at the outer corners.
constexpr int kXCampo = 138, kYCampo = 102, kAnchoCampo = 300, kAltoCampo = 180, kPaso = 22, kGrueso = 20;

CPunto PosicionPieza(int grada, int ladoVista)
{
    // Tier 0 gives d = 22, so its west strip starts at x = 116 and, being 20 thick, ends two
    // pixels short of the pitch at 138. Tier 2 gives d = 66 and x = 72. East and south subtract
    // the thickness because a position is the strip's top left corner: tier 0 east is 138 + 300 +
    // 22 - 20 = 440.
    const int d = kPaso * (grada + 1);
    switch (ladoVista) {
    case 1: return CPunto(kXCampo - d, kYCampo);                               // West
    case 2: return CPunto(kXCampo, kYCampo - d);                               // North
    case 3: return CPunto(kXCampo + kAnchoCampo + d - kGrueso, kYCampo);       // East
    default: return CPunto(kXCampo, kYCampo + kAltoCampo + d - kGrueso);       // South
    }
}

// Corner i (1..4) of a tier: north-west, north-east, south-east, south-west.
CPunto PosicionEsquina(int grada, int i)
{
    // Uses the same distance as PosicionPieza, so a corner lines up with the strips of its tier.
    // For tier 0 the north-west corner is (116, 80) and the south-east one (440, 284).
    const int d = kPaso * (grada + 1);
    const int oeste = kXCampo - d, este = kXCampo + kAnchoCampo + d - kGrueso;
    const int norte = kYCampo - d, sur = kYCampo + kAltoCampo + d - kGrueso;
    switch (i) {
    case 1: return CPunto(oeste, norte);
    case 2: return CPunto(este, norte);
    case 3: return CPunto(este, sur);
    default: return CPunto(oeste, sur);
    }
}

CPunto PosicionTorre(int i)
{
    // Towers are numbered clockwise from the north-west, as the corners are, and i also picks the
    // picture's file number in Componer.
    switch (i) {
    case 1: return CPunto(40, 10);
    case 2: return CPunto(520, 10);
    case 3: return CPunto(520, 300);
    default: return CPunto(40, 300);
    }
}

std::string Formato(const std::string& carpeta, const char* formato, int a, int b, int c = -1)
{
    // The folder fills the leading %s and the numbers follow it. A negative c means the format
    // takes two numbers at most. Some callers have a single %d and pass 0 for b, which printf
    // functions ignore as a surplus argument. A path over 255 characters would be cut short.
    char ruta[256];
    if (c < 0)
        std::snprintf(ruta, sizeof ruta, formato, carpeta.c_str(), a, b);
    else
        std::snprintf(ruta, sizeof ruta, formato, carpeta.c_str(), a, b, c);
    return ruta;
}

}  // namespace

const GFXW_MSGMAP KLBWinVerEstadio::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaVerEstadio};

int KLBWinVerEstadio::ClaseGrado(uint32_t tipo)
{
    // Kind 0 is an empty slot and DibujarPieza leaves before asking for its class, so the 1 given
    // here is a fallback for values outside the table.
    if (tipo < 1 || tipo > 12)
        return 1;
    // Three consecutive kinds share a class. Kind 5 gives (5 - 1) / 3 = 1 and so class 3, while
    // kind 12 gives 3 and so class 1.
    return 4 - static_cast<int>((tipo - 1) / 3);
}

int KLBWinVerEstadio::LadoVista(int posicion)
{
    // Slots follow the order in which the stadium stores its pieces, whereas view sides run
    // clockwise from the west, as the numbers in the picture files do. A slot outside 0..3 falls
    // back to the west side.
    static const int kLados[4] = {1, 3, 4, 2};  // West, East, South, North
    return posicion >= 0 && posicion < 4 ? kLados[posicion] : 1;
}

KLBWinVerEstadio::~KLBWinVerEstadio()
{
    // The controls are closed before the dialog that is their parent. They were given pointers to
    // surfaces of this object, which are declared ahead of them in the class and so are destroyed
    // after them.
    CerrarControles(m_aBotones, m_aIconos);
    Close();
}

bool KLBWinVerEstadio::Crear(CRORIridow* padre, CEquipo* equipo)
{
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return false;
    m_pEquipoVisto = equipo;
    // With no club stadium the copy keeps its default contents, and the rest of the screen is
    // built from those.
    if (const CEstadioEquipoClub* e = EstadioClub(equipo))
        m_Copia = *e;
    const int prof = GFXGetDepth();
    CGFXSurface fondo;
    m_Recorte.Create(kAnchoLienzo, kAltoLienzo, prof);
    m_Lienzo.Create(kAnchoLienzo, kAltoLienzo, prof);
    // The part of the backdrop that lies under the canvas, starting at (76, 134), is cut out once
    // and kept. Componer starts from it each time, so the layers of the previous picture do not
    // show through.
    if (fondo.Create((kCarpeta + "ver estadio_fondo.jpg").c_str(), 0, -1, prof)) {
        CGFXDrawContext dc(m_Recorte);
        dc.DrawBitmap(fondo, CRectangulo(0, 0, kAnchoLienzo, kAltoLienzo), CPunto(kXLienzo, kYLienzo));
    }
    const std::string botones = kCarpeta + "BOT_VER ESTADIO\\";
    m_BotSelec.Create((botones + "BOT_SELEC.BMP").c_str(), 0, -1, prof);
    m_BotSelecAlfa.CreateAlpha((botones + "BOT_SELEC_ALPHA.BMP").c_str());
    m_IconoAlfa.CreateAlpha("Graficos\\estadio\\ico_eq_alpha.bmp");
    // Icon n is stored at index n - 1, which is why the loop further down subtracts one.
    for (int i = 0; i < 3; ++i)
        m_aIconoImg[i].Create(Formato(botones, "%sico_serv3_pas%d.bmp", i + 1, 0).c_str(), 0, -1, prof);

    // The toggles and their icons: construction (icon 3), roof (icon 2), lighting (icon 1).
    const struct {
        uint32_t id;
        const char* texto;
        int x, y, xIcono, icono;
    } botonesVer[3] = {
        {kIdConstruccion, tx_KLBWinVerEstadio::TX_VER_CONST, 151, 109, 125, 3},
        {kIdTecho, tx_KLBWinVerEstadio::TX_VER_TECHO, 173, 130, 145, 2},
        {kIdIluminacion, tx_KLBWinVerEstadio::TX_VER_ILUM, 200, 151, 175, 1},
    };
    int gradaObra = 0, huecoObra = 0;
    uint32_t tipoObra = 0;
    const bool obra = PiezaEnObras(gradaObra, huecoObra, tipoObra);
    // The roof is a variant of the third tier's pictures, so its toggle is enabled when that tier
    // has at least one piece.
    const bool tercera = m_Copia.m_aGradas[2].ContarPiezas() > 0;
    const bool focos = NivelFocos() > 0;
    const bool activos[3] = {obra, tercera, focos};
    // Construction starts off even when work is pending: the copy still holds the stand as built,
    // and OnConstruccion is what swaps the new piece in.
    m_bConstruccion = false;
    m_bTecho = tercera;
    m_bIluminacion = focos;
    const bool marcados[3] = {false, m_bTecho, m_bIluminacion};
    for (int k = 0; k < 3; ++k) {
        const auto& b = botonesVer[k];
        CBotonCasilla& boton = m_aBotones[k];
        boton.Crear(this, CRectangulo(b.x, b.y, b.x + 94, b.y + 17), b.texto, 0x800, b.id, kColorRotulosVisor,
                    CColor(255, 255, 255));
        boton.SetFont("helncb12", false);
        if (!m_BotSelec.IsEmpty())
            boton.SetImage(&m_BotSelec, SiHay(m_BotSelecAlfa), 2);
        boton.SetCheck(marcados[k] ? 1 : 0, false);
        // The icon is a separate control beside the toggle, so it is enabled or disabled with the
        // same flag to match.
        boton.Enable(activos[k], false);
        CGFXButtonControl& icono = m_aIconos[k];
        icono.Create(this, CRectangulo(b.xIcono, b.y, b.xIcono + 19, b.y + 19), "", 0x800, 0);
        if (!m_aIconoImg[b.icono - 1].IsEmpty())
            icono.SetImage(&m_aIconoImg[b.icono - 1], SiHay(m_IconoAlfa), 0);
        icono.Enable(activos[k], false);
    }
    Componer();
    return true;
}

int KLBWinVerEstadio::NivelFocos() const
{
    // The floodlight level. Componer needs it above 0 for the towers and their glow, and above 2
    // for the extra light on the third tier.
    return static_cast<int>(m_Copia.m_anServicios[0]);
}

bool KLBWinVerEstadio::PiezaEnObras(int& grada, int& hueco, uint32_t& tipo) const
{
    // Only a stand piece code (0..74) is drawn; the simple extensions (111 to 113) have no piece. The
    // code is read as the club's weekly works read it, so the piece shown is the piece they build.
    if (!m_Copia.m_bActivo1 || m_Copia.m_nOrden1 < 0 || m_Copia.m_nOrden1 >= 75)
        return false;
    // The outputs may already be written when the range check below fails, so callers must not use
    // them after a false result.
    int nivel = 0, posicion = 0;
    bool lado = false;
    DecodificarPiezaGrada(m_Copia.m_nOrden1, grada, nivel, lado, posicion);
    // A corner work has no side of its own. The four corners of a tier share one slot, number 4.
    hueco = lado ? posicion : kHuecoEsquinas;
    if (grada < 0 || grada >= CEstadioEquipoClub::kNumGradas || nivel < 0 || nivel > 3 || hueco < 0 ||
        hueco >= CGrada::kNumPiezas)
        return false;
    tipo = ValorPiezaGrada(nivel, lado, hueco);
    return true;
}

const CGFXSurface& KLBWinVerEstadio::Imagen(const std::string& ruta, bool mascara)
{
    // Pictures are cached by path for the life of the window. The entry is stored whether or not
    // the file loads, so a missing picture is tried once and not at each redraw. The mask flag is
    // not part of the key: one path must not be requested both as picture and as mask, or the
    // first kind loaded would serve both.
    auto it = m_Imagenes.find(ruta);
    if (it == m_Imagenes.end()) {
        auto s = std::make_unique<CGFXSurface>();
        if (mascara)
            s->CreateAlpha(ruta.c_str());
        else
            s->Create(ruta.c_str(), 0, -1, GFXGetDepth());
        it = m_Imagenes.emplace(ruta, std::move(s)).first;
    }
    return *it->second;
}

void KLBWinVerEstadio::DibujarCapa(CGFXDrawContext& dc, const std::string& imagen, const std::string& mascara, int x,
                                   int y)
{
    // The name is recorded before loading, so the list tells which layers were asked for, even if
    // a file is missing.
    m_aCapas.push_back(imagen);
    // Both references stay valid although the second call may add to the map: the surfaces live
    // behind unique_ptr and inserting does not move them.
    const CGFXSurface& img = Imagen(imagen, false);
    const CGFXSurface& alfa = Imagen(mascara, true);
    DibujarConMascara(dc, img, alfa, x, y);
}

void KLBWinVerEstadio::DibujarPieza(CGFXDrawContext& dc, int grada, int hueco, int ladoVista)
{
    const uint32_t tipo = m_Copia.m_aGradas[grada].m_aPiezas[hueco].m_nTipo;
    if (tipo == 0)
        return;
    // Without the roof the third tier uses the picture set numbered 4, but its place is still
    // worked out from the tier. Kind 5 on the south side of tier 2 with the roof off draws
    // piso4_late4_C3.bmp where tier 2 stands.
    const int capa = grada == 2 && !m_bTecho ? 4 : grada + 1;
    const int clase = ClaseGrado(tipo);
    // The mask names carry no class, since one outline serves the four grades of a piece.
    if (hueco == kHuecoEsquinas) {
        const CPunto p = PosicionEsquina(grada, ladoVista);
        DibujarCapa(dc, Formato(kPiezas, "%spiso%d_esqui%d_C%d.bmp", capa, ladoVista, clase),
                    Formato(kPiezas, "%spiso%d_esqui%d_alpha.bmp", capa, ladoVista), p.x, p.y);
    } else {
        const CPunto p = PosicionPieza(grada, ladoVista);
        DibujarCapa(dc, Formato(kPiezas, "%spiso%d_late%d_C%d.bmp", capa, ladoVista, clase),
                    Formato(kPiezas, "%spiso%d_late%d_alpha.bmp", capa, ladoVista), p.x, p.y);
    }
}

void KLBWinVerEstadio::Componer()
{
    // Cleared ahead of the canvas test, so that a picture that cannot be drawn leaves an empty
    // list and not the names of the last one.
    m_aCapas.clear();
    if (m_Lienzo.IsEmpty())
        return;
    {
        CGFXDrawContext dc(m_Lienzo);
        if (!m_Recorte.IsEmpty())
            dc.DrawBitmap(m_Recorte, 0, 0);
        // The pitch by its condition.
        const int cesped = m_Copia.GetEstadoCesped();
        // Condition 4 or more takes the first picture, 2 and 3 the second, and anything lower the
        // third.
        const char* campo = cesped >= 4 ? "CAMPO.BMP" : cesped >= 2 ? "CAMPO2.BMP" : "CAMPO3.BMP";
        DibujarCapa(dc, kPiezas + campo, kPiezas + "CAMPO_ALPHA.BMP", kXCampo, kYCampo);
        // The toggle alone is not enough: a stadium with no floodlights shows neither towers nor
        // glow.
        const bool luz = NivelFocos() > 0 && m_bIluminacion;
        if (luz)
            for (int i = 1; i <= 4; ++i) {
                // The towers go in before the stands, so pieces drawn later may cover them.
                const CPunto p = PosicionTorre(i);
                DibujarCapa(dc, Formato(kLuces, "%storre0%d.bmp", i, 0), Formato(kLuces, "%storre0%d_alpha.bmp", i, 0),
                            p.x, p.y);
            }
        // The back of each tier (its corner at view side 1, West, South), then the front (corners at 4
        // and 2, East, North, the corner at 3).
        for (int g = 0; g < CEstadioEquipoClub::kNumGradas; ++g) {
            // One stored kind stands for the tier's four corners, so they appear together and in
            // the same grade.
            const bool esquinas = m_Copia.m_aGradas[g].m_aPiezas[kHuecoEsquinas].m_nTipo != 0;
            if (esquinas)
                DibujarPieza(dc, g, kHuecoEsquinas, 1);
            DibujarPieza(dc, g, 0, LadoVista(0));
            DibujarPieza(dc, g, 2, LadoVista(2));
        }
        // A second pass, begun once the back of the three tiers is down. With both halves in one
        // loop, the back of an outer tier would be painted over the front of an inner one.
        for (int g = 0; g < CEstadioEquipoClub::kNumGradas; ++g) {
            const bool esquinas = m_Copia.m_aGradas[g].m_aPiezas[kHuecoEsquinas].m_nTipo != 0;
            if (esquinas) {
                DibujarPieza(dc, g, kHuecoEsquinas, 4);
                DibujarPieza(dc, g, kHuecoEsquinas, 2);
            }
            DibujarPieza(dc, g, 1, LadoVista(1));
            DibujarPieza(dc, g, 3, LadoVista(3));
            if (esquinas)
                DibujarPieza(dc, g, kHuecoEsquinas, 3);
        }
        // Light is laid over the finished stands. The glow is a mask painted in white, unlike the
        // other layers, which pair a picture with a mask.
        if (luz) {
            m_aCapas.push_back(kLuces + "luz_torres.bmp");
            const CGFXSurface& torres = Imagen(kLuces + "luz_torres.bmp", true);
            if (!torres.IsEmpty())
                dc.DrawMask(torres, 0, 0, CColor(255, 255, 255));
            // From level 3 the same light picture is laid over the canvas through one mask per
            // side, for the sides of the third tier that have a piece.
            if (NivelFocos() > 2)
                for (int posicion = 0; posicion < 4; ++posicion)
                    if (m_Copia.m_aGradas[2].m_aPiezas[posicion].m_nTipo != 0)
                        DibujarCapa(dc, kLuces + "iluminacion.bmp",
                                    Formato(kLuces, "%sluz_foco0%d_alpha.bmp", LadoVista(posicion), 0), 0, 0);
        }
    }
    // The finished canvas is copied into the dialog's background. Its vertical position is reduced
    // by the height of the top bar.
    if (!Fondo().IsEmpty()) {
        CGFXDrawContext dc(Fondo());
        dc.DrawBitmap(m_Lienzo, kXLienzo, kYLienzo - kAltoBarraArriba);
    }
    Invalidate();
}

void KLBWinVerEstadio::OnConstruccion(CRORIridow*)
{
    CBotonCasilla& b = Boton(kIdConstruccion);
    b.SetCheck(b.GetCheck() ? 0 : 1);
    m_bConstruccion = b.GetCheck() != 0;
    int grada = 0, hueco = 0;
    uint32_t tipo = 0;
    // The pending piece is read from the order in the copy, which the swap below leaves alone, so
    // switching on and off finds the same slot.
    if (PiezaEnObras(grada, hueco, tipo)) {
        CPiezaGrada& pieza = m_Copia.m_aGradas[grada].m_aPiezas[hueco];
        if (m_bConstruccion) {
            m_nGradaCambiada = grada;
            m_nHuecoCambiado = hueco;
            // The old kind must be saved before it is overwritten, as it is what switching off
            // puts back. An empty slot saves 0 and so vanishes again from the picture.
            m_nTipoAnterior = pieza.m_nTipo;
            pieza.m_nTipo = tipo;
        } else if (m_nGradaCambiada >= 0) {
            m_Copia.m_aGradas[m_nGradaCambiada].m_aPiezas[m_nHuecoCambiado].m_nTipo = m_nTipoAnterior;
            // Back to -1, which marks that no swap is outstanding and keeps the restore from
            // running twice.
            m_nGradaCambiada = m_nHuecoCambiado = -1;
        }
    }
    Componer();
}

void KLBWinVerEstadio::OnTecho(CRORIridow*)
{
    CBotonCasilla& b = Boton(kIdTecho);
    b.SetCheck(b.GetCheck() ? 0 : 1);
    // The copy is untouched here. The flag changes which picture set DibujarPieza picks for the
    // third tier.
    m_bTecho = b.GetCheck() != 0;
    Componer();
}

void KLBWinVerEstadio::OnIluminacion(CRORIridow*)
{
    CBotonCasilla& b = Boton(kIdIluminacion);
    b.SetCheck(b.GetCheck() ? 0 : 1);
    m_bIluminacion = b.GetCheck() != 0;
    Componer();
}

void KLBWinVerEstadio::PaintWindow(CGFXDrawContext& dc)
{
    CKlbGFXDialog::PaintWindow(dc);
    if (!m_pEquipoVisto)
        return;
    // The captions stand partly on the screen's dark background and partly on the light sky of the
    // picture: each is written in white inside a dark outline, readable on either.
    auto legible = [&dc](const CRectangulo& rc, const char* texto) {
        // The outline goes first, so the white text ends on top of it.
        dc.SetColorFG(kColorContornoVisor);
        for (const CPunto& d : kDesplazamientosContornoVisor)
            dc.Text(rc.Desplazado(d.x, d.y), texto, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
        dc.SetColorFG(kColorRotulosVisor);
        dc.Text(rc, texto, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    };
    dc.SetFont("helnber12");
    legible(CRectangulo(370, 63, 570, 81), m_pEquipoVisto->GetNombreEstadio());
    dc.SetFont("helncb12");
    char texto[256];
    const int filas[3] = {97, 122, 147};
    auto fila = [&](int f, const char* rotulo, const char* valor) {
        legible(CRectangulo(330, filas[f], 428, filas[f] + 18), rotulo);
        legible(CRectangulo(430, filas[f], 630, filas[f] + 18), valor);
    };
    // Capacity is the sum of two stored figures. It is read from the copy, whose totals do not
    // change when the construction toggle swaps a piece.
    const uint32_t aforo = m_Copia.m_nAforo + m_Copia.m_nAforoExtra;
    fila(0, tx_klbwingraficaaforo::TX_AFLUENCIA, FormatoAsientos(texto, static_cast<int32_t>(aforo)));
    char plazas[256];
    fila(1, tx_MIXED::TX_PARKING, FormatoPlazas(plazas, static_cast<int32_t>(m_Copia.GetPlazasExtra())));
    static const char* const* const kCesped[5] = {
        &tx_klbwinestadioneo::TEXTO_IMPRACTICABLE, &tx_klbwinestadioneo::TEXTO_MALO,
        &tx_klbwinestadioneo::TEXTO_REGULAR, &tx_klbwinestadioneo::TEXTO_BUENO, &tx_klbwinestadioneo::TEXTO_OPTIMO};
    // Clamped because the condition indexes a table of five texts, from worst to best. The extra
    // indirection in the table reads the text variable at the time of painting.
    fila(2, tx_klbwinestadioneo::TEXTO_CESPED, *kCesped[std::clamp(m_Copia.GetEstadoCesped(), 0, 4)]);
}

int EjecutarVerEstadio(CKlbGFXPopup* dueno, CRORIridow* padre, CEquipo* equipo)
{
    auto* v = NuevoObjeto<KLBWinVerEstadio>();
    // A viewer that could not be created was not handed to the popup runner, so it is deleted
    // here.
    if (!v->Crear(padre, equipo)) {
        delete v;
        return 0;
    }
    // The stadium window cannot take online data in place: the repeat is passed on like the other
    // flow codes, which also end the window under the viewer.
    const int r = CKlbGFXPopup::EjecutarPopup(v, dueno);
    // The result is returned to the caller as well, and a null owner just skips the hand-over.
    if ((r == 20027 || r == kFlujoMenuInicio) && dueno)
        dueno->EndModal(r);
    return r;
}
