// KLBWinHighlights: building the live-match screen, its state operations (minute, score, possession,
// incidents, play button and team buttons), the incidents list and the message map.
#include "screens/club/squad/klbwinhighlights.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>

#include "app/botones.h"
#include "app/fabricapantallas.h"
#include "app/graficosglobales.h"
#include "app/graficosnavegacion.h"
#include "app/ventanamensaje.h"
#include "app/ventanaprincipal.h"
#include "club/textonoticia.h"
#include "competitions/controlpartido.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/opciones.h"
#include "core/opcionespartido.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "screens/club/coloresclub.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "simulator/cargador.h"
#include "simulator/presentation/aparienciahumana.h"
#include "simulator/simulador.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwingaleriagoles.h"
#include "texts/tx_klbwinhighlights.h"
#include "platform/win/cadenas.h"
#include "screens/pasoscomunes.h"

namespace {

// Where windows go when they are moved out of sight.
const CRectangulo kFueraHighlights(-1000, -1000, -990, -990);

// Effects of an incident on the screen state.
enum : uint8_t {
    kSucesoSinFila = 0x01,      // no row
    kSucesoSinMinuto = 0x02,    // the row shows no minute
    kSucesoQuitaParada = 0x04,  // stoppage pending := false
    kSucesoSinRepeticion = 0x08,
    kSucesoReconstruir = 0x10,  // rebuild the discs at the next incident
    kSucesoGol = 0x20,
};

// What a row prints: the format with player and team, the player alone, the team alone, the fixed text.
enum ETextoSuceso : uint8_t { kConAmbos, kSoloJugador, kSoloEquipo, kFijo };

struct CEfectoSuceso {
    const char* const* texto;  // the text key, null for none
    uint8_t efectos;
    int8_t fase;               // the phase it sets, -1 none
    ETextoSuceso forma;
};

// Incidents -1 .. 33.
const CEfectoSuceso* EfectoSucesoHighlights(int tipo)
{
    using namespace tx_klbwinhighlights;
    static const CEfectoSuceso kTabla[] = {
        {&TX_EVENTOKICKOFF, 0, -1, kFijo},                                              // -1
        {nullptr, kSucesoSinFila | kSucesoQuitaParada, -1, kFijo},                     // 0
        {&TX_FALTA, 0, -1, kConAmbos},                                                  // 1
        {&TX_SAQUEFALTA, kSucesoSinMinuto, -1, kSoloJugador},                           // 2
        {&TX_AMARILLA, 0, -1, kConAmbos},                                               // 3
        {&TX_ROJA, kSucesoSinRepeticion | kSucesoReconstruir, -1, kConAmbos},           // 4
        {&TX_2AMARILLAS, kSucesoSinRepeticion | kSucesoReconstruir, -1, kConAmbos},     // 5
        {&TX_LESION, kSucesoSinRepeticion | kSucesoReconstruir, -1, kConAmbos},         // 6
        {&TX_GOL, kSucesoGol, -1, kConAmbos},                                           // 7
        {&TX_GOLPP, kSucesoGol, -1, kConAmbos},                                         // 8
        {&TX_PENALTY, 0, -1, kConAmbos},                                                // 9
        {&TX_SAQUEPENALTY, kSucesoQuitaParada | kSucesoSinMinuto, -1, kSoloJugador},    // 10
        {&TX_FUERAJUEGO, kSucesoQuitaParada, -1, kConAmbos},                            // 11
        {&TX_CORNER, 0, -1, kSoloEquipo},                                               // 12
        {&TX_SAQUECORNER, kSucesoQuitaParada | kSucesoSinMinuto, -1, kSoloJugador},     // 13
        {&TX_DESPEJE, kSucesoQuitaParada | kSucesoSinMinuto, -1, kConAmbos},            // 14
        {&TX_PARADA, kSucesoQuitaParada | kSucesoSinMinuto, -1, kConAmbos},             // 15
        {&TX_CENTRO, kSucesoQuitaParada, -1, kConAmbos},                                // 16
        {&TX_CARRERA, kSucesoQuitaParada, -1, kConAmbos},                               // 17
        {&TX_REGATE, kSucesoQuitaParada, -1, kConAmbos},                                // 18
        {&TX_ROBO, kSucesoQuitaParada, -1, kConAmbos},                                  // 19
        {&TX_ENTRADA, kSucesoQuitaParada, -1, kConAmbos},                               // 20
        {&TX_DISPARO, kSucesoQuitaParada, -1, kConAmbos},                               // 21
        {&TX_CABEZAZO, kSucesoQuitaParada, -1, kConAmbos},                              // 22
        {&TX_DISPLEJOS, kSucesoSinMinuto, -1, kFijo},                                   // 23
        {&TX_DISPFUERA, kSucesoSinMinuto, -1, kFijo},                                   // 24
        {&TX_DISPALTO, kSucesoSinMinuto, -1, kFijo},                                    // 25
        {&TX_DISPLARGUERO, kSucesoQuitaParada | kSucesoSinMinuto, -1, kFijo},           // 26
        {&TX_DISPPOSTE, kSucesoQuitaParada | kSucesoSinMinuto, -1, kFijo},              // 27
        {&TX_FINMITAD1, kSucesoSinRepeticion, 2, kFijo},                                // 28
        {&TX_FINMITAD2, kSucesoSinRepeticion, 3, kFijo},                                // 29
        {&TX_FINPRORROGA1, kSucesoSinRepeticion, 4, kFijo},                             // 30
        {&TX_FINPRORROGA2, kSucesoSinRepeticion, 5, kFijo},                             // 31
        {&TX_FINPARTIDO, kSucesoSinRepeticion | kSucesoQuitaParada, 6, kFijo},         // 32
        {nullptr, kSucesoSinFila | kSucesoQuitaParada, -1, kFijo},                     // 33
    };
    return tipo >= -1 && tipo <= 33 ? &kTabla[tipo + 1] : nullptr;
}

const char* const* TextosFaseHighlights()
{
    using namespace tx_klbwinhighlights;
    static const char* const* const kFases[KLBWinHighlights::kNumFases] = {
        &TX_INICIO, &TX_MITAD1, &TX_MITAD2, &TX_PRORROGA1, &TX_PRORROGA2, &TX_PENALTIS, &TX_FIN};
    static const char* aTextos[KLBWinHighlights::kNumFases];
    for (int i = 0; i < KLBWinHighlights::kNumFases; ++i)
        aTextos[i] = *kFases[i];
    return aTextos;
}

const CColor kTextoBotonHighlights(200, 220, 240);

void CargarArteHighlights(CGFXSurface& s, const char* ruta)
{
    s.Create(ruta);
}

// The picture by state of a button: normal, highlighted and pressed.
void ArteBotonHighlights(CGFXButtonControl& b, CGFXSurface* off, CGFXSurface* on, CGFXSurface* alfaOff,
                         CGFXSurface* alfaOn)
{
    b.SetImage(off, alfaOff, 0);
    b.SetImage(on, alfaOn, 1);
    b.SetImage(on, alfaOn, 2);
}

int ModoPartidoHighlights(const KLBWinHighlights& p)
{
    return p.m_nModoPartido >= 0 ? p.m_nModoPartido : OpcionesPartidoPrincipal().m_nModo;
}

// A colour mixed with white or black by `parte` tenths.
CColor MezclaPosesion(CColor c, bool haciaBlanco, int parte)
{
    const int fin = haciaBlanco ? 255 : 0;
    auto canal = [&](int v) { return v + (fin - v) * parte / 10; };
    return CColor(canal(c.R()), canal(c.G()), canal(c.B()));
}

double DistanciaPosesion(CColor a, CColor b)
{
    return GFXDistanciaColor(a.Valor() & 0xFFFFFF, b.Valor() & 0xFFFFFF);
}

// A colour to keep a distance from.
struct SLejosPosesion {
    CColor de;
    double lejos;
};

bool LejosDeTodos(CColor c, std::initializer_list<SLejosPosesion> lejos)
{
    return std::all_of(lejos.begin(), lejos.end(),
                       [&](const SLejosPosesion& l) { return DistanciaPosesion(c, l.de) >= l.lejos; });
}

// `c`, or the nearest of its mixtures towards white or black that stands apart from every colour of
// `lejos`; false where even white or black does not.
bool ApartadoPosesion(CColor c, bool haciaBlanco, std::initializer_list<SLejosPosesion> lejos, CColor& r)
{
    for (int parte = 0; parte <= 10; ++parte) {
        const CColor m = MezclaPosesion(c, haciaBlanco, parte);
        if (LejosDeTodos(m, lejos)) {
            r = m;
            return true;
        }
    }
    return false;
}

// The colour a side's shirt mostly shows: its kit picture's fullest colour, read once a path.
bool ColorKitPosesion(const std::string& ruta, std::map<std::string, CGFX3DTexture>& leidas, CColor& color)
{
    auto [it, nueva] = leidas.try_emplace(ruta);
    if (nueva && ArchivosMotor().Existe(ruta.c_str()))
        it->second.Create(ruta.c_str());
    if (it->second.IsEmpty())
        return false;
    const uint32_t rgb = ColorDominanteKit(it->second, 128, 0xFF000000u);
    if (rgb == 0xFF000000u)
        return false;
    color = CColor(rgb & 0xFFFFFFu);
    return true;
}

// The kit each side wears in the match, chosen as the match's window chooses it, then its badge's
// colours.
bool ColoresLadoPosesion(CEquipo* local, CEquipo* visitante, int lado, CColor colores[3], int& n)
{
    n = 0;
    CEquipo* club = lado == 0 ? local : visitante;
    if (!club)
        return false;
    std::map<std::string, CGFX3DTexture> leidas;
    if (local && visitante) {
        const auto existe = [](const char* ruta) { return ArchivosMotor().Existe(ruta); };
        const FnDistanciaKit distancia = [&leidas](const char* x, const char* y) {
            CColor c;
            const std::string rutas[2] = {x, y};
            CGFX3DTexture* t[2] = {nullptr, nullptr};
            for (int i = 0; i < 2; ++i)
                if (ColorKitPosesion(rutas[i], leidas, c))
                    t[i] = &leidas[rutas[i]];
            return t[0] && t[1] ? DistanciaColorKits(*t[0], *t[1]) : -1;
        };
        const int idLocal = static_cast<int>(local->m_nId), idVisitante = static_cast<int>(visitante->m_nId);
        const SKitFigura kit =
            lado == 0 ? KitLocal(idLocal, existe) : KitVisitante(idLocal, idVisitante, existe, distancia);
        if (ColorKitPosesion(kit.sCamiseta, leidas, colores[n]))
            ++n;
    }
    SColoresClub escudo;
    if (ColoresDelClub(*club, escudo)) {
        colores[n++] = escudo.primero;
        colores[n++] = escudo.segundo;
    }
    return n > 0;
}

}  // namespace

bool (*KLBWinHighlights::s_pColoresLado)(CEquipo*, CEquipo*, int, CColor[3], int&) = &ColoresLadoPosesion;

SColoresPosesion ColoresBarraPosesion(const CColor* local, int nLocal, const CColor* visitante, int nVisitante,
                                      CColor fondo, CColor cesped)
{
    SColoresPosesion r;
    // The home part: lighter on a dark board, darker on a light one (the other way where that one
    // runs into the pitch's lightness).
    const bool fondoOscuro = GFXLuminancia(fondo) < 0.18;
    const CColor propio = local && nLocal > 0 ? local[0] : r.local;
    const std::initializer_list<SLejosPosesion> fondos = {{fondo, kDistanciaFondoPosesion},
                                                          {cesped, kDistanciaCespedPosesion}};
    if (!ApartadoPosesion(propio, fondoOscuro, fondos, r.local) &&
        !ApartadoPosesion(propio, !fondoOscuro, fondos, r.local))
        r.local = propio;
    const std::initializer_list<SLejosPosesion> lejos = {{r.local, kDistanciaPartesPosesion},
                                                         {fondo, kDistanciaFondoPosesion},
                                                         {cesped, kDistanciaCespedPosesion}};
    for (int i = 0; visitante && i < nVisitante; ++i)
        if (LejosDeTodos(visitante[i], lejos)) {
            r.visitante = visitante[i];
            return r;
        }
    // Lighter against a dark home part, darker against a light one; where that way runs into the
    // board's or the pitch's own lightness, the other way.
    const CColor primero = visitante && nVisitante > 0 ? visitante[0] : r.visitante;
    const bool localOscuro = GFXLuminancia(r.local) < 0.18;
    for (bool haciaBlanco : {localOscuro, !localOscuro})
        if (ApartadoPosesion(primero, haciaBlanco, lejos, r.visitante))
            return r;
    r.visitante = localOscuro ? CColor(255, 255, 255) : CColor(0, 0, 0);
    return r;
}

CColor ColorMarcaDiscos(CColor propia, const SColoresPosesion& lados, CColor cesped, CColor balon)
{
    const auto cercania = [&](CColor c) {
        return std::min(DistanciaPosesion(c, lados.local), DistanciaPosesion(c, lados.visitante));
    };
    const auto vale = [&](CColor c) {
        return cercania(c) >= kDistanciaPartesPosesion && DistanciaPosesion(c, balon) >= kDistanciaPartesPosesion &&
               DistanciaPosesion(c, cesped) >= kDistanciaCespedPosesion;
    };
    if (vale(propia))
        return propia;
    const CColor otras[] = {CColor(255, 200, 60), CColor(60, 220, 255), CColor(240, 70, 240), CColor(0, 0, 0)};
    for (CColor c : otras)
        if (vale(c))
            return c;
    return *std::max_element(std::begin(otras), std::end(otras),
                             [&](CColor a, CColor b) { return cercania(a) < cercania(b); });
}

CColor ColorNumeroDisco(CColor disco)
{
    const CColor blanco(255, 255, 255), negro(0, 0, 0);
    return GFXContraste(blanco, disco) >= GFXContraste(negro, disco) ? blanco : negro;
}

namespace {

// A pixel's lightness, 0..255.
int LuzArte(uint32_t rgb)
{
    return static_cast<int>((299 * ((rgb >> 16) & 0xFF) + 587 * ((rgb >> 8) & 0xFF) + 114 * (rgb & 0xFF)) / 1000);
}

bool VisibleArte(const CGFXSurface& mascara, int x, int y)
{
    return mascara.IsEmpty() || (mascara.GetPixel(x, y) & 0xFF) >= 128;
}

}  // namespace

CColor ColorPrincipalArte(const CGFXSurface& arte, const CGFXSurface& mascara, CColor otro)
{
    std::map<uint32_t, int> cuenta;
    for (int y = 0; y < arte.Height(); ++y)
        for (int x = 0; x < arte.Width(); ++x)
            if (VisibleArte(mascara, x, y))
                ++cuenta[arte.GetPixel(x, y) & 0xFFFFFFu];
    if (cuenta.empty())
        return otro;
    const auto mayor = std::max_element(cuenta.begin(), cuenta.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
    return CColor(mayor->first);
}

bool TenirArteHighlights(const CGFXSurface& arte, const CGFXSurface& mascara, CColor color, CGFXSurface& r)
{
    r.Destroy();
    if (arte.IsEmpty() || !r.Create(arte.Width(), arte.Height(), 32))
        return false;
    const int principal = LuzArte(ColorPrincipalArte(arte, mascara, color).Valor());
    for (int y = 0; y < arte.Height(); ++y)
        for (int x = 0; x < arte.Width(); ++x) {
            const int luz = LuzArte(arte.GetPixel(x, y));
            // Darker than the main colour: the colour darkened as much; lighter: mixed with white.
            auto canal = [&](int v) {
                if (luz <= principal)
                    return principal > 0 ? v * luz / principal : v;
                return v + (255 - v) * (luz - principal) / (255 - principal);
            };
            r.SetPixel(x, y, CColor(canal(color.R()), canal(color.G()), canal(color.B())));
        }
    return true;
}

// ---- CListaSucesos ----

static const GFXW_MSGMAP_ENTRY kMapaListaSucesos[] = {
    GFXW_SCROLL(CListaSucesos::kIdBarra, CListaSucesos::OnBarra),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CListaSucesos::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaListaSucesos};

int CListaSucesos::Crear(CRORIridow* padre, const CRectangulo& rc)
{
    if (!Create(padre, rc, "", 0, 0))
        return 0;
    SetFont("helncb12");
    m_Barra.Crear(this, CRectangulo(392, 0, 408, 81), kIdBarra);
    AjustarBarra();
    return 1;
}

void CListaSucesos::AjustarBarra()
{
    if (!m_Barra.IsCreated())
        return;
    m_Barra.SetRangeStep(GetNum(), kFilasVisibles, 1, kFilasVisibles, false);
    m_Barra.SetPos(GetNum(), false);
}

int CListaSucesos::GetPosicion() const
{
    return m_Barra.IsCreated() ? m_Barra.GetPos() : 0;
}

void CListaSucesos::Anadir(const CFilaSuceso& fila)
{
    m_aFilas.Anadir(fila);
    if (IsCreated() && GetParent() && GetParent()->IsCreated()) {
        AjustarBarra();
        Invalidate();
    }
}

void CListaSucesos::OnBarra(CRORIridow*)
{
    Invalidate();
}

std::string CListaSucesos::TextoFila(const CFilaSuceso& fila, const CEquipo* local, const CEquipo* visitante,
                                     bool nombreCorto)
{
    const CEfectoSuceso tanda = {&tx_klbwinhighlights::TX_GOLTANDA, kSucesoGol, -1, kConAmbos};
    const CEfectoSuceso* e = fila.m_bTanda ? &tanda : EfectoSucesoHighlights(fila.m_nTipo);
    if (!e || !e->texto)
        return std::string();
    const char* jugador = "";
    const char* equipo = "";
    if (fila.m_nJugador != 0) {
        const CJugador* j = CContextoJuego::m_pListaJugadores
                                ? CContextoJuego::m_pListaJugadores->GetJugador(static_cast<uint32_t>(fila.m_nJugador))
                                : nullptr;
        if (j)
            jugador = j->GetNombre();
        const CEquipo* club = fila.m_nLado == 0 ? local : visitante;
        if (club)
            equipo = nombreCorto && *club->GetNombreCorto() ? club->GetNombreCorto() : club->GetNombre();
    }
    // The language's articles and prepositions are joined to the names ("Tir d'Aubert", "Corner
    // pour l'Olympique").
    char buffer[256];
    switch (e->forma) {
    case kConAmbos: {
        const CArgTexto args[] = {jugador, equipo};
        ComponerTexto(buffer, sizeof buffer, *e->texto, args);
        break;
    }
    case kSoloJugador: {
        const CArgTexto args[] = {jugador};
        ComponerTexto(buffer, sizeof buffer, *e->texto, args);
        break;
    }
    case kSoloEquipo: {
        const CArgTexto args[] = {equipo};
        ComponerTexto(buffer, sizeof buffer, *e->texto, args);
        break;
    }
    case kFijo:
        std::snprintf(buffer, sizeof buffer, "%s", *e->texto);
        break;
    }
    return buffer;
}

std::string CListaSucesos::TextoFilaQueCabe(const CFilaSuceso& fila, const CEquipo* local, const CEquipo* visitante,
                                            const CGFXFontInfo& fuente, int ancho)
{
    std::string texto = TextoFila(fila, local, visitante);
    if (fuente.TextWidth(texto.c_str()) <= ancho)
        return texto;
    texto = TextoFila(fila, local, visitante, true);
    return fuente.TextWidth(texto.c_str()) <= ancho ? texto : TextoQueCabe(texto.c_str(), fuente, ancho);
}

void CListaSucesos::PaintWindow(CGFXDrawContext& dc)
{
    CGFXDialog::PaintWindow(dc);
    // The screen's own background under the rows: the list stands over the pitch view's marks (a
    // ball or a man beyond the near touchline reaches down here), which it covers as its box does.
    if (auto* pantalla = dynamic_cast<CKlbGFXDialog*>(GetParent()); pantalla && !pantalla->Fondo().IsEmpty()) {
        const int dy = pantalla->TieneMarco() ? CKlbGFXDialog::kAltoBarraArriba : 0;
        dc.DrawBitmap(pantalla->Fondo(), -GetRect().left, dy - GetRect().top);
    }
    const int desde = GetPosicion() > GetNum() - kFilasVisibles ? GetNum() - kFilasVisibles : GetPosicion();
    dc.SetFont(GetFont());
    dc.SetColorFG(CColor(0, 0, 0));
    for (int i = 0; i < kFilasVisibles; ++i) {
        const int k = (desde < 0 ? 0 : desde) + i;
        if (k >= GetNum())
            break;
        const CFilaSuceso& f = m_aFilas[k];
        // Rows as tall as the list's font, so that no line is cut; the four fill the 81-point list.
        const int y = 1 + kAltoFilaSucesos * i;
        if (f.m_nMinuto != 0) {
            char m[16];
            std::snprintf(m, sizeof m, "%d", f.m_nMinuto);
            dc.Text(CRectangulo(2, y, 38, y + kAltoFilaSucesos), m, GFX_TXT_DERECHA);
        }
        const std::string texto = dc.GetFont() ? TextoFilaQueCabe(f, m_pLocal, m_pVisitante, *dc.GetFont(), kAnchoTextoFila)
                                               : TextoFila(f, m_pLocal, m_pVisitante);
        dc.Text(CRectangulo(48, y, 48 + kAnchoTextoFila, y + kAltoFilaSucesos), texto.c_str(), GFX_TXT_IZQUIERDA);
    }
}

// ---- KLBWinHighlights: life ----

KLBWinHighlights::KLBWinHighlights() = default;

KLBWinHighlights::~KLBWinHighlights()
{
    Close();
}

void KLBWinHighlights::BuscarEquipos()
{
    const CPartido* p = CContextoJuego::m_pPartidoActual;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    m_apEquipos[0] = p && equipos ? equipos->GetEquipo(p->m_nLocal) : nullptr;
    m_apEquipos[1] = p && equipos ? equipos->GetEquipo(p->m_nVisitante) : nullptr;
}

bool KLBWinHighlights::Humano(int lado) const
{
    return m_apEquipos[lado] && m_apEquipos[lado]->EsHumano();
}

int KLBWinHighlights::Init(CRORIridow* padre, CEquipo*, int)
{
    BuscarEquipos();
    if (!CrearDialogo(padre, kIdPantalla, m_apEquipos[0]))
        return 0;
    m_FechaTitulo.Crear(this, m_apEquipos[0] ? m_apEquipos[0]->m_nId : 0);

    // Labels and the possession bar.
    m_Velocidad.Create(this, CRectangulo(318, 557, 353, 572), "", 0, 0, CColor(255, 255, 255));
    m_Velocidad.SetFont("helneb11");
    m_Fase.Create(this, CRectangulo(225, 162, 400, 177), "", 0, 0, CColor(255, 255, 255));
    m_Fase.SetFont("helneb11");
    m_Minuto.Create(this, CRectangulo(281, 176, 338, 188), "", 0, 0, CColor(255, 255, 255));
    m_Minuto.SetFont("helneb11");
    // The score in white: the scoreboard beneath it is dark blue.
    m_aGoles[0].Create(this, CRectangulo(279, 107, 310, 138), "", 0, 0, CColor(255, 255, 255));
    m_aGoles[1].Create(this, CRectangulo(315, 107, 346, 138), "", 0, 0, CColor(255, 255, 255));
    m_aPosesion[0].Create(this, CRectangulo(108, 143, 159, 156), "", 0, 0, CColor(255, 255, 255));
    m_aPosesion[1].Create(this, CRectangulo(465, 143, 516, 156), "", 0, 0, CColor(255, 255, 255));
    for (int i = 0; i < 2; ++i) {
        m_aGoles[i].SetFont("helneb15");
        m_aPosesion[i].SetFont("helneb11");
    }
    ElegirColoresPosesion();
    m_aBarra[0].Create(this, kFueraHighlights, "", 0, 0, CColor::Ninguno(), m_ColoresPosesion.local);
    m_aBarra[1].Create(this, kFueraHighlights, "", 0, 0, CColor::Ninguno(), m_ColoresPosesion.visitante);
    m_aBarra[2].Create(this, kFueraHighlights, "", 0, 0, CColor::Ninguno(), CColor(255, 255, 255));

    // Buttons along the bottom.
    static const char* const kArte[4] = {"bot13", "bot10", "bot11", "bot12"};  // 100..103
    for (int k = 0; k < 4; ++k) {
        char ruta[96];
        std::snprintf(ruta, sizeof ruta, "Graficos\\botones\\General\\%s_off.bmp", kArte[k]);
        CargarArteHighlights(m_aArte[3 * k], ruta);
        std::snprintf(ruta, sizeof ruta, "Graficos\\botones\\General\\%s_on.bmp", kArte[k]);
        CargarArteHighlights(m_aArte[3 * k + 1], ruta);
        std::snprintf(ruta, sizeof ruta, "Graficos\\botones\\General\\%s_alpha.bmp", kArte[k]);
        CargarArteHighlights(m_aArte[3 * k + 2], ruta);
    }
    m_Repeticion.Crear(this, CRectangulo(234, 556, 262, 573), "", 0, 100);
    m_Pausa.Crear(this, CRectangulo(255, 556, 283, 573), "", 0, 101);
    m_Lento.Crear(this, CRectangulo(293, 556, 318, 573), "", 0, 102);
    m_Rapido.Crear(this, CRectangulo(353, 556, 378, 573), "", 0, 103);
    CGFXButtonControl* abajo[4] = {&m_Repeticion, &m_Pausa, &m_Lento, &m_Rapido};
    for (int k = 0; k < 4; ++k)
        ArteBotonHighlights(*abajo[k], &m_aArte[3 * k], &m_aArte[3 * k + 1], &m_aArte[3 * k + 2], &m_aArte[3 * k + 2]);
    m_Pausa.SetCheck(m_bPausa ? 1 : 0, false);
    m_Lento.Enable(!m_bPausa, false);
    m_Rapido.Enable(!m_bPausa, false);

    // The team buttons of the human-managed sides.
    CargarArteHighlights(m_BotOff, "Graficos\\botones\\General\\bot_off.bmp");
    CargarArteHighlights(m_BotOn, "Graficos\\botones\\General\\bot_on.bmp");
    CargarArteHighlights(m_BotOffAlfa, "Graficos\\botones\\General\\bot_off_alpha.bmp");
    CargarArteHighlights(m_BotOnAlfa, "Graficos\\botones\\General\\bot_on_alpha.bmp");
    static const uint32_t kIdsEquipo[4] = {923, 924, 967, 940};
    static const int kYEquipo[4] = {159, 192, 225, 258};
    const char* textos[4] = {tx_MIXED::TX_ALINEACION, tx_MIXED::TX_TACTICAS, tx_klbwinhighlights::TX_AVANZADAS,
                             tx_klbwinhighlights::TX_MARCAJES};
    for (int lado = 0; lado < 2; ++lado) {
        if (!Humano(lado))
            continue;
        const int x = lado == 0 ? 0 : 528;
        for (int k = 0; k < 4; ++k) {
            CBotonOpcion& b = m_aBotonesEquipo[lado][k];
            b.Crear(this, EnImagen(CRectangulo(x, kYEquipo[k], x + 95, kYEquipo[k] + 34), m_BotOff), textos[k], 0,
                    kIdsEquipo[k], kTextoBotonHighlights);
            ArteBotonHighlights(b, &m_BotOff, &m_BotOn, &m_BotOffAlfa, &m_BotOnAlfa);
            b.SetData(static_cast<uintptr_t>(lado));
        }
    }

    // Names toggles, incidents list, pitch view.
    CargarArteHighlights(m_Crunom, "graficos\\highlights\\crunom.bmp");
    m_aNombres[0].Crear(this, CRectangulo(110, 112, 130, 131), "", 0, 208);
    m_aNombres[1].Crear(this, CRectangulo(492, 112, 512, 131), "", 0, 209);
    for (int lado = 0; lado < 2; ++lado) {
        m_aNombres[lado].SetImage(&m_Crunom, 0);
        m_aNombres[lado].SetImage(&m_Crunom, 2);
        m_aNombres[lado].SetCheck(m_abNombres[lado] ? 1 : 0, false);
    }
    m_Sucesos.m_pLocal = m_apEquipos[0];
    m_Sucesos.m_pVisitante = m_apEquipos[1];
    m_Sucesos.Crear(this, CRectangulo(120, 470, 527, 551));

    // The stored state.
    m_aGoles[0].SetText("", false);
    m_aGoles[1].SetText("", false);
    const int minuto = m_nMinuto, parte = m_nMinutoParte;
    m_Minuto.SetText("", false);
    PonerMinuto(minuto, parte, false);
    const int goles[2] = {m_anGoles[0], m_anGoles[1]};
    PonerMarcador(goles[0], goles[1], true);
    m_aPosesion[0].SetText("", false);
    PonerPosesion(m_nPosesion, false);
    RefrescarFaseYReloj(false);

    // The pitch view's pictures and the ball.
    CargarArteHighlights(m_DiscoLocal[0], "graficos\\highlights\\bola2_off.bmp");
    CargarArteHighlights(m_DiscoLocal[1], "graficos\\highlights\\bola2_on.bmp");
    CargarArteHighlights(m_DiscoVisitante[0], "graficos\\highlights\\bola_off.bmp");
    CargarArteHighlights(m_DiscoVisitante[1], "graficos\\highlights\\bola_on.bmp");
    CargarArteHighlights(m_DiscoAlfa, "graficos\\highlights\\bola_alpha.bmp");
    CargarArteHighlights(m_EstelaLocal, "graficos\\highlights\\bola_estela.bmp");
    CargarArteHighlights(m_EstelaVisitante, "graficos\\highlights\\bola_estela_azul.bmp");
    TenirDiscos();
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < 3; ++k) {
            static const char* const kSufijo[3] = {"off", "on", "alpha"};
            char ruta[96];
            std::snprintf(ruta, sizeof ruta, "Graficos\\botones\\General\\bot%02d_%s.bmp", lado == 0 ? 8 : 9, kSufijo[k]);
            CargarArteHighlights(m_ListaArte[lado][k], ruta);
        }
    m_Balon.Create(this, kFueraHighlights, "", 0, 0);
    m_Balon.SetData(static_cast<uintptr_t>(-1));
    m_Balon.CargarFrames();
    // White on the scoreboard's dark blue.
    m_Ayuda.Create(this, kFueraHighlights, "", 0, 0, CColor(255, 255, 255), CColor(20, 40, 80));
    m_Ayuda.SetFont("helneb11");

    ActualizarEstado(m_bMostrarJugar);

    const int modo = ModoPartidoHighlights(*this);
    const COpciones* opciones = CContextoJuego::m_pOpciones;
    if (modo == COpcionesPartido::kModo3D)
        m_pszAyuda = "ayuda\\como_usar_el_simulador.htm";
    else if (modo == COpcionesPartido::kModoResumen || modo == COpcionesPartido::kModoRapido)
        m_pszAyuda = "ayuda\\tipo_de_partido_resumen.htm";
    else if (modo == COpcionesPartido::kModoVer3D)
        m_pszAyuda = "ayuda\\tipo_de_partido_visionado.htm";
    else if (opciones && opciones->GetOpcion(OPCION_AMISTOSO))
        m_pszAyuda = "ayuda\\comienzo_de_partido.competicion.virtual.htm";
    else
        m_pszAyuda = "ayuda\\comienzo_de_partido.htm";
    PintarFondo();
    MostrarAlineaciones();
    // Both sides' players to their starting spots, only while the match has not begun: the screen
    // opens again at every stop of a match under way (after the simulator's window, a team screen),
    // and from then on the players stand where the match put them (moving them would put both
    // sides on the same spots, and the match would go on from there).
    if (m_pSimulador && !m_bIniciado) {
        m_pSimulador->m_aEquipos[0].ReiniciarJugadores();
        m_pSimulador->m_aEquipos[1].ReiniciarJugadores();
    }
    return 1;
}

void KLBWinHighlights::ElegirColoresPosesion()
{
    if (m_bColoresPosesion)
        return;
    m_bColoresPosesion = true;
    CColor colores[2][3];
    int n[2] = {0, 0};
    for (int lado = 0; lado < 2; ++lado)
        if (!s_pColoresLado || !s_pColoresLado(m_apEquipos[0], m_apEquipos[1], lado, colores[lado], n[lado]))
            n[lado] = 0;
    // The board the bar stands on, by the background's point in the middle of the bar's strip.
    CColor fondo(20, 40, 80);
    const CGFXSurface& f = Fondo();
    const int dy = TieneMarco() ? kAltoBarraArriba : 0;
    if (!f.IsEmpty() && 312 < f.Width() && 150 - dy >= 0 && 150 - dy < f.Height())
        fondo = CColor(f.GetPixel(312, 150 - dy) & 0xFFFFFFu);
    m_ColoresPosesion = ColoresBarraPosesion(colores[0], n[0], colores[1], n[1], fondo);
}

void KLBWinHighlights::TenirDiscos()
{
    const CGFXSurface sinMascara;
    m_ColorMarca = ColorMarcaDiscos(ColorPrincipalArte(m_DiscoLocal[1], m_DiscoAlfa, CColor(255, 200, 60)),
                                    m_ColoresPosesion);
    const CColor colores[2] = {m_ColoresPosesion.local, m_ColoresPosesion.visitante};
    CGFXSurface* discos[2] = {m_DiscoLocal, m_DiscoVisitante};
    CGFXSurface* estelas[2] = {&m_EstelaLocal, &m_EstelaVisitante};
    for (int lado = 0; lado < 2; ++lado) {
        for (int estado = 0; estado < 2; ++estado) {
            CGFXSurface tenido;
            if (TenirArteHighlights(discos[lado][estado], m_DiscoAlfa, estado ? m_ColorMarca : colores[lado], tenido))
                discos[lado][estado] = std::move(tenido);
        }
        CGFXSurface tenida;
        if (TenirArteHighlights(*estelas[lado], sinMascara, colores[lado], tenida))
            *estelas[lado] = std::move(tenida);
    }
}

void KLBWinHighlights::PintarFondo()
{
    CGFXSurface& fondo = Fondo();
    if (fondo.IsEmpty())
        return;
    // The background picture starts below the top bar: screen points move up by its height.
    const int dy = TieneMarco() ? kAltoBarraArriba : 0;
    auto R = [dy](int x0, int y0, int x1, int y1) { return CRectangulo(x0, y0 - dy, x1, y1 - dy); };
    // The pitch: 426 by 257 pixels around the centre spot (312, 329).
    const CRectangulo campo = RectCampo();
    fondo.FillRect(R(campo.left, campo.top, campo.right, campo.bottom), kColorCespedHighlights);
    const CColor linea(230, 240, 230);
    fondo.FillRect(R(99, 201, 525, 202), linea);
    fondo.FillRect(R(99, 457, 525, 458), linea);
    fondo.FillRect(R(99, 201, 100, 458), linea);
    fondo.FillRect(R(524, 201, 525, 458), linea);
    fondo.FillRect(R(311, 201, 313, 458), linea);
    fondo.FillRect(R(99, 282, 150, 283), linea);
    fondo.FillRect(R(99, 376, 150, 377), linea);
    fondo.FillRect(R(149, 282, 150, 377), linea);
    fondo.FillRect(R(474, 282, 525, 283), linea);
    fondo.FillRect(R(474, 376, 525, 377), linea);
    fondo.FillRect(R(474, 282, 475, 377), linea);

    // The score board, the toggles' captions and the boards are placed in the background's own
    // points: it starts below the top bar, so they stand beside the widgets made for them.
    for (int lado = 0; lado < 2; ++lado) {
        CEquipo* e = m_apEquipos[lado];
        if (!e)
            continue;
        if (CGFXSurface* escudo = e->GetEscudoMini(); escudo && !escudo->IsEmpty()) {
            const int cx = lado == 0 ? 49 : 570;
            fondo.DrawBitmap(*escudo, cx - escudo->Width() / 2, 50 - escudo->Height() / 2);
        }
        const CRectangulo caja = lado == 0 ? CRectangulo(79, 35, 312, 52) : CRectangulo(313, 35, 539, 52);
        const SNombreMarcadorHighlights nombre =
            NombreMarcadorHighlights(MayusculasAnsi(e->GetNombre()), caja.Width() - kHuecoNombreHighlights);
        fondo.Text(nombre.szFuente, caja, nombre.sTexto.c_str(), CColor(255, 255, 255), lado == 0 ? 0x20 : 0x40);
    }
    fondo.Text("helncb12", CRectangulo(135, 60, 240, 79), tx_MIXED::TX_MOSTRARNOMBRES, CColor(255, 255, 255));
    fondo.Text("helncb12", CRectangulo(381, 60, 486, 79), tx_MIXED::TX_MOSTRARNOMBRES, CColor(255, 255, 255));
    if (ModoPartidoHighlights(*this) == COpcionesPartido::kModoRapido)
        fondo.Text("helcb11", CRectangulo(10, 509, 200, 520), tx_klbwinhighlights::TX_CAMBIOF1, CColor(255, 255, 255));
    CargarArteHighlights(m_Cartel, "graficos\\highlights\\cartel.bmp");
    CargarArteHighlights(m_CartelAlfa, "graficos\\highlights\\cartel_alpha.bmp");
    for (int lado = 0; lado < 2; ++lado) {
        if (!Humano(lado))
            continue;
        // Clear of the first tactic button, which covered the sign's foot.
        const CRectangulo cartel = RectCartelTacticas(lado);
        const int y = cartel.top - dy;
        if (!m_Cartel.IsEmpty() && !m_CartelAlfa.IsEmpty())
            fondo.DrawMix(m_Cartel, m_CartelAlfa, cartel.left, y);
        else if (!m_Cartel.IsEmpty())
            fondo.DrawBitmap(m_Cartel, cartel.left, y);
        fondo.Text("helneb11", CRectangulo(cartel.left, y, cartel.right, y + cartel.Height()), tx_MIXED::TX_TACTICAS,
                   CColor(0, 0, 0));
    }
}

// ---- state operations ----

namespace {

// "PENALTIES 4 - 3", in the language of the game.
std::string LineaTandaHighlights(int local, int visitante)
{
    char texto[96];
    std::snprintf(texto, sizeof texto, "%s %d - %d", tx_klbwinhighlights::TX_PENALTIS, local, visitante);
    return texto;
}

// Where the minute stands, and the wider line the shoot-out's result takes under the phase.
const CRectangulo kRectMinutoHighlights(281, 176, 338, 188);
const CRectangulo kRectTandaHighlights(225, 176, 400, 189);

}  // namespace

bool KLBWinHighlights::MarcadorTanda(int& local, int& visitante) const
{
    local = visitante = 0;
    if (!m_pControl || m_nFase < 5 || (m_nFase > 5 && !m_pControl->m_bPenaltisJugados))
        return false;
    local = m_pControl->PenaltisLocal();
    visitante = m_pControl->PenaltisVisitante();
    return true;
}

std::string KLBWinHighlights::TextoFase() const
{
    if (m_bEntrePartes && (m_nFase == 2 || m_nFase == 4))
        return tx_klbwinhighlights::TX_DESCANSO;
    if (m_bEntrePartes && m_nFase == 3)
        return tx_klbwinhighlights::TX_FINTIEMPO;
    int local = 0, visitante = 0;
    if (m_nFase == 5 && MarcadorTanda(local, visitante))
        return LineaTandaHighlights(local, visitante);
    return m_nFase >= 0 && m_nFase < kNumFases ? TextosFaseHighlights()[m_nFase] : "";
}

std::string KLBWinHighlights::TextoLineaReloj() const
{
    int local = 0, visitante = 0;
    if (m_nFase > 5 && MarcadorTanda(local, visitante))
        return LineaTandaHighlights(local, visitante);
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02u:00", static_cast<unsigned>(std::max(m_nMinuto, 0)));
    return texto;
}

void KLBWinHighlights::RefrescarFaseYReloj(bool repintar)
{
    // The shoot-out's lines are the longest (German's title with "10 - 10" runs past the face the
    // other captions take): each label takes the largest face its text fits.
    const auto fuente = [](const std::string& texto, int ancho) {
        return FuenteQueCabeOMicro({"helneb11", "helncb12", "helncb10"}, texto.c_str(), ancho);
    };
    const std::string fase = TextoFase();
    m_Fase.SetFont(fuente(fase, m_Fase.GetRect().Width()));
    if (fase != m_Fase.GetText())
        m_Fase.SetText(fase.c_str(), repintar);
    const std::string linea = TextoLineaReloj();
    int local = 0, visitante = 0;
    const bool tanda = m_nFase > 5 && MarcadorTanda(local, visitante);
    // A three-figure minute keeps to the right of its box; the shoot-out's line is centred under
    // the phase.
    const uint32_t estilo = m_Minuto.GetStyle();
    m_Minuto.SetStyle(!tanda && m_nMinuto >= 100 ? estilo | 0x40u : estilo & ~0x40u);
    const CRectangulo rc = tanda ? kRectTandaHighlights : kRectMinutoHighlights;
    if (m_Minuto.GetRect() != rc) {
        if (repintar)
            Invalidate(m_Minuto.GetRect());
        m_Minuto.Move(rc, false);
        m_Minuto.SetText("", false);
    }
    m_Minuto.SetFont(fuente(linea, rc.Width()));
    if (linea != m_Minuto.GetText())
        m_Minuto.SetText(linea.c_str(), repintar);
}

void KLBWinHighlights::PonerPartido(CSimulador* simulador)
{
    m_pSimulador = simulador;
    if (!m_pSimulador)
        return;
    if (m_pControl) {
        m_nLargo = m_pControl->m_Datos.m_nLargo > 0 ? m_pControl->m_Datos.m_nLargo : 105;
        m_nAncho = m_pControl->m_Datos.m_nAncho > 0 ? m_pControl->m_Datos.m_nAncho : 70;
    } else {
        m_nLargo = 105;
        m_nAncho = 70;
    }
    MostrarAlineaciones();
    CrearMarcadores();
}

void KLBWinHighlights::PonerVelocidad()
{
    if (!m_pSimulador)
        return;
    char texto[16];
    std::snprintf(texto, sizeof texto, "x%u", static_cast<unsigned>(m_nVelocidad));
    m_Velocidad.SetText(texto);
    m_pSimulador->m_nVelocidadFondo = static_cast<uint32_t>(4 * m_nVelocidad);
}

void KLBWinHighlights::PonerMinuto(int minuto, int minutoParte, bool repintar)
{
    if (minuto == m_nMinuto && *m_Minuto.GetText())
        return;
    m_nMinuto = minuto;
    m_nMinutoParte = minutoParte;
    RefrescarFaseYReloj(repintar);
}

void KLBWinHighlights::PonerMarcador(int local, int visitante, bool repintar)
{
    const int goles[2] = {local, visitante};
    for (int lado = 0; lado < 2; ++lado) {
        if (goles[lado] == m_anGoles[lado] && *m_aGoles[lado].GetText())
            continue;
        char texto[16];
        std::snprintf(texto, sizeof texto, "%d", goles[lado]);
        m_aGoles[lado].SetText(texto, repintar);
        m_anGoles[lado] = goles[lado];
    }
    // The score comes with every report of the clock: a kick scored in the shoot-out shows with it.
    if (m_nFase >= 5)
        RefrescarFaseYReloj(repintar);
}

void KLBWinHighlights::PonerPosesion(int p, bool repintar)
{
    if (p == m_nPosesion && *m_aPosesion[0].GetText())
        return;
    const int w = static_cast<int>(306u * static_cast<unsigned>(p) / 100u);
    m_aBarra[0].Move(CRectangulo(159, 144, 158 + w, 155), false);
    m_aBarra[1].Move(CRectangulo(160 + w, 144, 465, 155), false);
    m_aBarra[2].Move(CRectangulo(158 + w, 144, 161 + w, 155), false);
    if (repintar)
        Invalidate(CRectangulo(159, 144, 465, 155));
    char texto[16];
    std::snprintf(texto, sizeof texto, "%u %%", static_cast<unsigned>(p));
    m_aPosesion[0].SetText(texto, repintar);
    std::snprintf(texto, sizeof texto, "%u %%", static_cast<unsigned>(100 - p));
    m_aPosesion[1].SetText(texto, repintar);
    m_nPosesion = p;
}

CRectangulo KLBWinHighlights::RectCartelTacticas(int lado) const
{
    const CTamano tam = TamanoDe(m_Cartel, CTamano(85, 23));
    const int x = (lado == 0 ? 0 : 528) + 6;
    const int abajo = kYPrimeraTactica - 4;
    return CRectangulo(x, abajo - tam.cy, x + tam.cx, abajo);
}

CRectangulo KLBWinHighlights::RectRepeticionEnCampo() const
{
    // On the pitch's foot, left of the halfway line; its picture's size, as in the bar below.
    const CTamano tam = TamanoDe(m_aArte[0], CTamano(28, 17));
    return CRectangulo(255, 451, 255 + tam.cx, 451 + tam.cy);
}

void KLBWinHighlights::CrearBotonesTacticas(int lado)
{
    CEquipo* e = m_apEquipos[lado];
    const int x = lado == 0 ? 0 : 528;
    for (int n = 0; n < 4; ++n) {
        CBotonOpcion& b = m_aTacticas[lado][n];
        char nombre[64] = {};
        if (e && n < e->m_aTacticas.GetNum())
            std::snprintf(nombre, sizeof nombre, "%s", e->m_aTacticas[n].m_szNombre);
        const int y = kYPrimeraTactica + 33 * n;
        b.Crear(this, EnImagen(CRectangulo(x, y, x + 95, y + 34), m_BotOff), nombre, 0, static_cast<uint32_t>(104 + n),
                kTextoBotonHighlights);
        ArteBotonHighlights(b, &m_BotOff, &m_BotOn, &m_BotOffAlfa, &m_BotOnAlfa);
        b.SetData(static_cast<uintptr_t>(lado));
        b.SetCheck(e && static_cast<int>(e->m_nTactica) == n ? 1 : 0, false);
    }
}

void KLBWinHighlights::ActualizarEstado(bool mostrarJugar)
{
    // Kept also while the window is closed (the 3D run closes it): Init lays the screen out with it.
    m_bMostrarJugar = mostrarJugar;
    if (!IsCreated())
        return;
    if (m_pSimulador)
        CrearMarcadores();
    bool continuar = false, jugar = false;
    if (mostrarJugar) {
        // Also at the stop a substitution asked for in the match's window made: the manager makes it
        // here, whatever the last incident was.
        m_bSustituciones =
            m_bParadaPendiente || (m_pSimulador && (m_pSimulador->m_bParado || m_pSimulador->m_bCambioPedido));
        if (m_nFase == 6) {
            ClearAccelerators();
            continuar = true;
        } else {
            jugar = true;
        }
    } else {
        m_bSustituciones = false;
    }

    if (mostrarJugar && m_pSimulador && m_pSimulador->m_pRepeticionGol && m_pSimulador->m_pRepeticionGol->m_nGrabaciones &&
        m_bRepeticion && ModoPartidoHighlights(*this) == COpcionesPartido::kModoResumen)
        m_Repeticion.Move(RectRepeticionEnCampo());
    else
        m_Repeticion.Move(kFueraHighlights);

    const uint32_t id = continuar ? 915u : (jugar ? 910u : 0u);
    if (!id) {
        m_Jugar.Close();
    } else if (!m_Jugar.IsCreated() || m_Jugar.GetId() != id) {
        // The frame's round continue button stands at the same place: the play button takes its
        // pictures (their surround is transparent), so that one round play button shows, not the
        // bar's small one over it. Without them (no frame loaded) the bar's play picture. Either way
        // the button is its picture's size, as the frame's own is.
        CGraficosNavegacion& g = GraficosNavegacion();
        const bool redondo = !g.avanzar[0].IsEmpty() && !g.avanzar[1].IsEmpty();
        m_Jugar.Crear(this, EnImagen(CRectangulo(735, 536, 774, 577), redondo ? g.avanzar[0] : m_aArte[3]), "", 0, id);
        if (redondo)
            ArteBotonHighlights(m_Jugar, &g.avanzar[0], &g.avanzar[1], nullptr, nullptr);
        else
            ArteBotonHighlights(m_Jugar, &m_aArte[3], &m_aArte[4], &m_aArte[5], &m_aArte[5]);
        m_Jugar.SetToolTipText(continuar || !m_bParadaPendiente ? tx_MIXED::TX_SEGUIR : tx_klbwinhighlights::TX_KICKOFF);
    }

    for (int lado = 0; lado < 2; ++lado) {
        if (Humano(lado)) {
            // No line-up during the shoot-out nor once the match has ended.
            m_aBotonesEquipo[lado][0].Enable(m_bSustituciones && m_nFase < 5);
            CrearBotonesTacticas(lado);
        }
        const int x = lado == 0 ? 0 : 528;
        const bool abierta = m_aListas[lado].EstaAbierta();
        if (abierta)
            m_aListas[lado].CerrarLista();
        m_aListas[lado].Crear(this, CRectangulo(x + 10, 460, x + 87, 477), tx_klbwingaleriagoles::TX_LISTA, 0, 0,
                              CColor(255, 255, 255));
        ArteBotonHighlights(m_aListas[lado], &m_ListaArte[lado][0], &m_ListaArte[lado][1], &m_ListaArte[lado][2],
                            &m_ListaArte[lado][2]);
    }
    if (m_pSimulador)
        for (int lado = 0; lado < 2; ++lado)
            if (Humano(lado))
                for (int n = 0; n < 4; ++n)
                    m_aTacticas[lado][n].SetCheck(m_pSimulador->m_aEquipos[lado].m_nTactica == n ? 1 : 0);
    for (auto& puntos : m_aPuntos)
        for (CPunto& p : puntos)
            p = CPunto(0, 0);
    PonerAyuda();
    RefrescarMarcadores();
}

void KLBWinHighlights::PonerAyuda()
{
    if (!IsCreated() || !m_Ayuda.IsCreated())
        return;
    using namespace tx_klbwinhighlights;
    const char* texto = nullptr;
    if (m_bMostrarJugar)
        texto = m_nFase == 6 ? TX_AYUDA_FINAL : (m_nFase == 0 ? TX_AYUDA_SAQUE : TX_AYUDA_SEGUIR);
    else if (m_bPausa)
        texto = TX_AYUDA_PAUSA;
    const CRectangulo antes = m_Ayuda.GetRect();
    if (!texto) {
        if (antes != kFueraHighlights) {
            m_Ayuda.Move(kFueraHighlights, false);
            Invalidate(antes);
        }
        return;
    }
    // Beside the pitch, never over it: the band along the pitch's foot hid the men near the
    // touchline. The text in lines of the column's width, the hint as tall as they are.
    const SAyudaEnLineas lineas = AyudaEnLineas(texto);
    const CRectangulo columna = ColumnaAyuda();
    const CRectangulo rc(columna.left, columna.bottom - lineas.alto, columna.right, columna.bottom);
    m_Ayuda.SetFont(lineas.fuente);
    m_Ayuda.SetText(lineas.texto.c_str(), false);
    m_Ayuda.Move(rc, false);
    m_Ayuda.MoveToTop(false);
    if (antes != kFueraHighlights && antes != rc)
        Invalidate(antes);
    Invalidate(rc);
}

KLBWinHighlights::SAyudaEnLineas KLBWinHighlights::AyudaEnLineas(const char* texto)
{
    // A margin of 4 points on each side and above and below the lines.
    const CRectangulo columna = ColumnaAyuda();
    const int ancho = columna.Width() - 8, alto = columna.Height() - 8;
    SAyudaEnLineas r;
    for (const char* fuente : {"helneb11", "helncb12", "helncb10", "Micro8"}) {
        const CGFXFontInfo& f = *GFXGetFontInfo(fuente);
        std::string lineas = GFXTextoEnLineas(texto ? texto : "", f, ancho);
        // The width of its widest line: a word wider than the column stands on a line alone.
        const bool caben = f.TextWidth(lineas.c_str()) <= ancho && f.TextHeight(lineas.c_str()) <= alto;
        r.alto = f.TextHeight(lineas.c_str()) + 8;
        r.texto = std::move(lineas);
        r.fuente = fuente;
        if (caben)
            break;
    }
    return r;
}

void KLBWinHighlights::PonerControlesEncima()
{
    m_Sucesos.MoveToTop(false);
    for (CBotonListaJugadores& l : m_aListas)
        if (l.IsCreated())
            l.MoveToTop(false);
    // The team and tactic buttons beside the goal lines (a goalkeeper on his line reaches them).
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < 4; ++k) {
            if (m_aBotonesEquipo[lado][k].IsCreated())
                m_aBotonesEquipo[lado][k].MoveToTop(false);
            if (m_aTacticas[lado][k].IsCreated())
                m_aTacticas[lado][k].MoveToTop(false);
        }
    // The clock and the score above the far touchline: a ball in the air in the strip beyond it
    // reaches up to the clock, which stays readable over it.
    for (CGFXStaticControl* etiqueta : {&m_Fase, &m_Minuto, &m_aGoles[0], &m_aGoles[1]})
        if (etiqueta->IsCreated())
            etiqueta->MoveToTop(false);
    if (m_Ayuda.IsCreated())
        m_Ayuda.MoveToTop(false);
}

void KLBWinHighlights::AnadirEvento(int tipo, int lado, int jugador, int minuto)
{
    m_bParadaPendiente = true;
    m_bGol = false;
    m_bRepeticion = true;
    if (m_bReconstruir) {
        m_bReconstruir = false;
        CrearMarcadores();
    }
    // A match that comes back for its shoot-out alone heard no report of extra time's end: the
    // simulator's period says the kicks are under way.
    if (m_pSimulador && m_pSimulador->m_nPeriodo == 4 && m_nFase < 5) {
        m_nFase = 5;
        RefrescarFaseYReloj(true);
    }
    const CEfectoSuceso* e = EfectoSucesoHighlights(tipo);
    const uint8_t efectos = e ? e->efectos : 0;
    if (efectos & kSucesoQuitaParada)
        m_bParadaPendiente = false;
    if (efectos & kSucesoSinRepeticion)
        m_bRepeticion = false;
    if (efectos & kSucesoReconstruir)
        m_bReconstruir = true;
    if (efectos & kSucesoGol)
        m_bGol = true;
    // A period's end opens a break that lasts until play goes on: the next kick-off, or an
    // incident of play that comes without it. The reports without a row (a restart noted, 0; the
    // stop's own, 33) come at the whistle too and leave the break as it is.
    const bool finDeParte = tipo >= 28 && tipo <= 31;
    const bool deJuego = tipo >= 1 && tipo <= 27;
    const bool entrePartes = finDeParte || (m_bEntrePartes && !deJuego && tipo != 32);
    if (e && ((e->fase >= 0 && e->fase != m_nFase) || entrePartes != m_bEntrePartes)) {
        if (e->fase >= 0)
            m_nFase = e->fase;
        m_bEntrePartes = entrePartes;
        RefrescarFaseYReloj(true);
    }
    // A match that goes from its 90 minutes straight to the shoot-out reports extra time's end all
    // the same, for the phase: it has no row (it listed "End of the second half of extra time" at 90).
    const bool sinProrroga = tipo == 31 && (m_pControl ? !m_pControl->m_bProrrogaJugada : m_nFase < 4);
    if (!(efectos & kSucesoSinFila) && !sinProrroga) {
        CFilaSuceso fila;
        // In the shoot-out a goal is a kick scored: the score stays the match's, and the minute
        // (the last of extra time) would be the same on every kick.
        fila.m_bTanda = m_nFase == 5 && (efectos & kSucesoGol);
        fila.m_nMinuto = (efectos & kSucesoSinMinuto) || fila.m_bTanda ? 0 : (minuto >= 0 ? minuto : m_nMinuto);
        fila.m_nTipo = tipo;
        fila.m_nLado = lado;
        fila.m_nJugador = jugador;
        m_Sucesos.Anadir(fila);
    }
    if (m_nFase >= 5)
        RefrescarFaseYReloj(true);
    for (int l = 0; l < 2; ++l)
        if (m_anSeguido[l]) {
            VaciarEstela(l);
            EsconderEstela(l);
        }
}

void KLBWinHighlights::Mostrar()
{
    Init(CGFXKlbMainWnd::Principal(), nullptr, 0);
    SetOpenMode(2);
    SetOpenMode(13);
    Invalidate();
    for (auto& puntos : m_aPuntos)
        for (CPunto& p : puntos)
            p = CPunto(0, 0);
}

void KLBWinHighlights::Cerrar()
{
    SetOpenMode(2);
    Close();
}

int KLBWinHighlights::Ejecutar(bool sinEspera)
{
    m_bSinEspera = sinEspera;
    int r = 0;
    try {
        r = RunModal();
    } catch (...) {
        m_bSinEspera = false;
        throw;
    }
    m_bSinEspera = false;
    return r;
}

bool KLBWinHighlights::ModalIdle()
{
    if (m_bSinEspera && IsRunningModal()) {
        // Nothing waits: the run ends here, before anything else is taken in.
        EndModal(kResultadoJugar);
        return true;
    }
    return false;
}

// ---- message map ----

static const GFXW_MSGMAP_ENTRY kMapaHighlights[] = {
    GFXW_CLICK(910, KLBWinHighlights::OnJugar),
    GFXW_CLICK(915, KLBWinHighlights::OnContinuar),
    GFXW_CLICK(923, KLBWinHighlights::OnAbrirAlineacion),
    GFXW_CLICK(924, KLBWinHighlights::OnAbrirPantallaEquipo),
    GFXW_CLICK(967, KLBWinHighlights::OnAbrirPantallaEquipo),
    GFXW_CLICK(940, KLBWinHighlights::OnAbrirPantallaEquipo),
    GFXW_CLICK(943, KLBWinHighlights::OnAbrirPantallaEquipo),
    GFXW_CLICK(100, KLBWinHighlights::OnRepeticion),
    GFXW_CLICK(101, KLBWinHighlights::OnPausa),
    GFXW_CLICK(102, KLBWinHighlights::OnMasLento),
    GFXW_CLICK(103, KLBWinHighlights::OnMasRapido),
    GFXW_CLICKS(104, 107, KLBWinHighlights::OnElegirTactica),
    GFXW_CLICKS(208, 209, KLBWinHighlights::OnMostrarNombres),
    GFXW_CLICKS(300, 301, KLBWinHighlights::OnSeguirJugador),
    GFXW_CLICK(20030, KLBWinHighlights::OnAbandonar),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP KLBWinHighlights::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaHighlights};

void KLBWinHighlights::OnJugar(CRORIridow*)
{
    for (int lado = 0; lado < 2; ++lado) {
        const CJugador* portero = m_apEquipos[lado] ? m_apEquipos[lado]->BuscarJugadorPorDorsal(1) : nullptr;
        const int estado = portero ? portero->GetEstado() : -1;
        if (!portero || (estado != 0 && estado != 6)) {
            MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_MIXED::TX_NECESITASPORTERO, 1, 0, 0);
            return;
        }
    }
    m_bGol = false;
    if (m_bEntrePartes) {
        m_bEntrePartes = false;
        RefrescarFaseYReloj(true);
    }
    if (m_nFase == 0) {
        m_nFase = 1;
        RefrescarFaseYReloj(true);
        CFilaSuceso saque;
        saque.m_nTipo = -1;
        m_Sucesos.Anadir(saque);
    }
    ActualizarEstado(false);
    m_bRepeticion = true;
    m_bParadaPendiente = false;
    Invalidate();
    EndModal(kResultadoJugar);
    LlenarListasJugadores();
    m_bIniciado = true;
    MostrarAlineaciones();
}

void KLBWinHighlights::OnContinuar(CRORIridow*)
{
    m_bGol = false;
    EndModal(915);
}

void KLBWinHighlights::OnAbrirAlineacion(CRORIridow* control)
{
    SetData(control ? control->GetData() : 0);
    EndModal(923);
}

void KLBWinHighlights::OnAbrirPantallaEquipo(CRORIridow* control)
{
    ActualizarEstado(true);
    SetData(control ? control->GetData() : 0);
    EndModal(control ? static_cast<int>(control->GetId()) : 0);
}

void KLBWinHighlights::OnRepeticion(CRORIridow*)
{
    EndModal(kResultadoRepeticion);
}

void KLBWinHighlights::OnPausa(CRORIridow*)
{
    if (!m_pSimulador)
        return;
    m_Pausa.SetCheck(m_Pausa.GetCheck() ? 0 : 1);
    if (m_Pausa.GetCheck()) {
        m_pSimulador->m_nVelocidadFondo = 0;
        m_Lento.Enable(false);
        m_Rapido.Enable(false);
    } else {
        m_pSimulador->m_nVelocidadFondo = static_cast<uint32_t>(4 * m_nVelocidad);
        m_Lento.Enable(true);
        m_Rapido.Enable(true);
    }
    m_bPausa = !m_bPausa;
    PonerAyuda();
}

void KLBWinHighlights::OnMasLento(CRORIridow*)
{
    if (!m_pSimulador)
        return;
    if (m_nVelocidad > 1)
        --m_nVelocidad;
    PonerVelocidad();
}

void KLBWinHighlights::OnMasRapido(CRORIridow*)
{
    if (!m_pSimulador)
        return;
    if (m_nVelocidad < 16)
        ++m_nVelocidad;
    PonerVelocidad();
}

void KLBWinHighlights::OnElegirTactica(CRORIridow* control)
{
    if (!m_pSimulador || !control)
        return;
    const int lado = static_cast<int>(control->GetData());
    if (lado < 0 || lado > 1)
        return;
    const int n = static_cast<int>(control->GetId()) - 104;
    m_pSimulador->m_aEquipos[lado].SeleccionarTactica(n);
    if (m_apEquipos[lado])
        m_apEquipos[lado]->m_nTactica = static_cast<uint32_t>(n);
    for (int k = 0; k < 4; ++k)
        m_aTacticas[lado][k].SetCheck(k == n ? 1 : 0);
}

void KLBWinHighlights::OnAbandonar(CRORIridow*)
{
    if (MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_MIXED::TX_ABANDONAR_LIGA, 6, 0, 0) == 2)
        EndModal(20030);
}

CGFXButtonControl& KLBWinHighlights::Boton(uint32_t id)
{
    switch (id) {
    case 100:
        return m_Repeticion;
    case 101:
        return m_Pausa;
    case 102:
        return m_Lento;
    case 103:
        return m_Rapido;
    default:
        return m_Jugar;
    }
}

// ---- factory ----

SNombreMarcadorHighlights NombreMarcadorHighlights(const std::string& nombre, int ancho)
{
    SNombreMarcadorHighlights r;
    r.sTexto = nombre;
    static const char* const kFuentes[] = {"helneb15", "helneb14", "helneb11"};
    for (const char* f : kFuentes) {
        r.szFuente = f;
        if (GFXGetFontInfo(f)->TextWidth(r.sTexto.c_str()) <= ancho)
            return r;
    }
    // The smallest size: the name shortened with its dots.
    r.sTexto = TextoQueCabe(nombre.c_str(), *GFXGetFontInfo(r.szFuente), ancho);
    return r;
}

void InstalarPantallaHighlights()
{
    InstalarPantallas<KLBWinHighlights>();
}
