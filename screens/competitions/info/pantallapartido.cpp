// The match information screen: its event columns from the match record, the match facts and the
// score board, and its commands.
#include "screens/competitions/info/pantallapartido.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <iterator>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "app/fabricapantallas.h"
#include "core/contexto.h"
#include "core/textodinero.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listaestadios.h"
#include "core/listajugadores.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "core/partido.h"
#include "platform/lienzo/cadena.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_pantallafinaljornada.h"
#include "texts/tx_pantallapartido.h"

namespace {

constexpr int kTamNombrePartido = 256;

CJugador* JugadorPartido(uint32_t id)
{
    CListaJugadores* l = CContextoJuego::m_pListaJugadores;
    return id && l ? l->GetJugador(id) : nullptr;
}

// A name in capitals, read bounded.
std::string MayusculasPartido(const char* texto)
{
    std::vector<char> b(texto ? texto : "", (texto ? texto : "") + (texto ? strnlen(texto, kTamNombrePartido - 1) : 0));
    b.push_back('\0');
    MayusculasConOrdinales(b.data());
    return std::string(b.data());
}

const char* TextoTituloEstado(int estado)
{
    switch (estado) {
    case 1: return tx_pantallapartido::TEXT_FINALPARTE1;
    case 2: return tx_pantallapartido::TEXT_FINALPARTE2;
    case 3: return tx_pantallapartido::TEXT_FINALPRORROGA1;
    case 4: return tx_pantallapartido::TEXT_FINALPRORROGA2;
    case 5: return tx_pantallapartido::TEXT_FINALPENALTIES;
    case 6: return tx_pantallapartido::TEXT_FINALPARTIDO;
    default: return "";
    }
}

const char* TextoTerreno(int32_t terreno)
{
    switch (terreno) {
    case 0: return tx_pantallapartido::TEXT_SECO;
    case 2: return tx_pantallapartido::TEXT_ENCHARCADO;
    case 3: return tx_pantallapartido::TEXT_EMBARRADO;
    case 4: return tx_pantallapartido::TEXT_NEVADO;
    default: return tx_pantallapartido::TEXT_NORMAL;
    }
}

// The event kinds that are goals of the match (a shoot-out kick is none).
bool EsGolDelPartido(const CEventoPartido& e)
{
    return e.m_nTipo != CEventoPartido::kPenalti && e.m_nTipo != 0;
}

// The clear pixels a club button's caption keeps at either end of its plate.
constexpr int kMargenRotulo = 6;
// The width of the clubs' buttons and of the overall results button, and their height.
constexpr int kAnchoBotonClub = 95;
constexpr int kAltoBotonClub = 34;

// Makes a button's plate (or its mask) `alto` pixels tall where it is shorter, repeating its middle
// row between its upper and lower halves, so that both its edges, borders and all, stand at the
// button's top and bottom. False, the picture left as it was, where it is empty or tall enough.
bool EstirarPlaca(CGFXSurface& imagen, int alto)
{
    const int ancho = imagen.Width(), antes = imagen.Height();
    if (imagen.IsEmpty() || antes < 2 || alto <= antes)
        return false;
    CGFXSurface alta;
    if (!alta.Create(ancho, alto, imagen.Depth()))
        return false;
    if (imagen.HasPalette()) {
        std::vector<CColor> paleta(256);
        for (int i = 0; i < 256; ++i)
            paleta[static_cast<size_t>(i)] = imagen.GetPaletteEntry(i);
        alta.SetPalette(paleta.data(), 256);
        alta.SetColorKeyIndex(imagen.GetColorKeyIndex());
    }
    const size_t bytes = static_cast<size_t>(ancho) * (imagen.Depth() == 8 ? 1u : 4u);
    const int arriba = antes / 2, abajo = antes - arriba;
    int paso = 0;
    uint8_t* destino = alta.Lock(&paso);
    const uint8_t* origen = imagen.Bits();
    for (int y = 0; y < alto; ++y) {
        const int desde = y < arriba ? y : y >= alto - abajo ? y - (alto - antes) : arriba;
        std::memcpy(destino + static_cast<size_t>(y) * static_cast<size_t>(paso),
                    origen + static_cast<size_t>(desde) * static_cast<size_t>(imagen.Pitch()), bytes);
    }
    alta.Unlock();
    alta.RevisarAlfa();
    imagen = std::move(alta);
    return true;
}
// The small faces a long caption takes on a button, from the largest.
const char* const kCarasRotulo[] = {"helneb9", "helncb9", "helncr9", "helncr8"};

}  // namespace

SRotuloEnBoton RotuloQueCabe(const char* texto, int ancho, int alto)
{
    const auto& kFuentes = kCarasRotulo;
    const std::string entero = texto ? texto : "";
    auto cabe = [&](const char* f, const std::string& t) {
        const CGFXFontInfo* fuente = GFXGetFontInfo(f);
        return fuente && fuente->TextWidth(t.c_str()) + 1 <= ancho && fuente->TextHeight(t.c_str()) <= alto;
    };
    if (cabe(kFuentes[0], entero))
        return {entero, kFuentes[0]};
    // Two lines, broken at the space nearest the middle: in the buttons' own face where they fit
    // there, before a narrower face on one line ("RÉSULTATS GLOBAUX" shrank to the smallest).
    std::string partido = entero;
    size_t mejor = std::string::npos;
    for (size_t i = 0; i < entero.size(); ++i)
        if (entero[i] == ' ' && (mejor == std::string::npos ||
                                 (i > entero.size() / 2 ? i - entero.size() / 2 : entero.size() / 2 - i) <
                                     (mejor > entero.size() / 2 ? mejor - entero.size() / 2 : entero.size() / 2 - mejor)))
            mejor = i;
    if (mejor != std::string::npos)
        partido[mejor] = '\n';
    if (mejor != std::string::npos && cabe(kFuentes[0], partido))
        return {partido, kFuentes[0]};
    for (const char* f : kFuentes)
        if (cabe(f, entero))
            return {entero, f};
    if (mejor != std::string::npos)
        for (const char* f : kFuentes)
            if (cabe(f, partido))
                return {partido, f};
    return {entero, kFuentes[std::size(kFuentes) - 1]};
}

SRotuloEnBoton RotuloEstadisticasDe(const char* club, int ancho, int alto, int margen)
{
    const std::string titulo = tx_MIXED::TX_ESTADISTICAS;
    const std::string nombre = MayusculasPartido(club);
    if (nombre.empty())
        return RotuloQueCabe(titulo.c_str(), ancho, alto);
    // The two lines fit where both are narrow enough and their ink, the pair centred on the button as
    // it draws them, keeps `margen` clear above and below (an accent over the first line, a tail
    // under the second).
    auto cabe = [&](const CGFXFontInfo& f, const std::string& primera) {
        if (f.TextWidth(primera.c_str()) + 1 > ancho || f.TextWidth(titulo.c_str()) + 1 > ancho)
            return false;
        const int caja = f.TextHeight((primera + "\n" + titulo).c_str());
        const int y0 = (alto - caja) / 2;
        const int arriba = f.FilasDeTinta(primera.c_str()).first, abajo = f.FilasDeTinta(titulo.c_str()).second;
        if (arriba < 0 || abajo < 0)
            return caja <= alto;
        return y0 + arriba >= margen && y0 + f.GetLineSkip() + abajo <= alto - margen;
    };
    for (const char* cara : kCarasRotulo)
        if (const CGFXFontInfo* f = GFXGetFontInfo(cara); f && cabe(*f, nombre))
            return {nombre + "\n" + titulo, cara};
    // A name too long even for the smallest face keeps its start, with dots after it.
    const char* menor = kCarasRotulo[std::size(kCarasRotulo) - 1];
    const CGFXFontInfo* f = GFXGetFontInfo(menor);
    return {f ? TextoQueCabe(nombre.c_str(), *f, ancho - 1) + "\n" + titulo : titulo, menor};
}

// ---- event lines ----

int CLineaSuceso::Crear(CRORIridow* padre, const CRectangulo& rc)
{
    const int r = Create(padre, rc, "", 0x820, 0, CColor(255, 255, 255));
    if (r)
        SetFont("helneb11", false);
    return r;
}

void CLineaSuceso::PonerTarjetas(const CGFXSurface* amarilla, const CGFXSurface* roja, const CGFXSurface* mascara,
                                 const CGFXSurface* segunda, const CGFXSurface* mascaraSegunda)
{
    m_pAmarilla = amarilla;
    m_pRoja = roja;
    m_pMascara = mascara;
    m_pSegunda = segunda;
    m_pMascaraSegunda = mascaraSegunda;
}

void CLineaSuceso::Poner(uint32_t jugador, uint32_t minuto, uint32_t tipo, uint8_t propia)
{
    m_nJugador = jugador;
    m_nMinuto = minuto;
    m_nTipo = tipo;
    m_bPropia = propia;
    if (IsCreated())
        Invalidate();
}

void CLineaSuceso::PaintWindow(CGFXDrawContext& dc)
{
    if (m_nTipo == kVacia)
        return;
    const CJugador* jugador = JugadorPartido(m_nJugador);
    if (m_nJugador && !jugador)
        return;
    auto tarjeta = [&](const CGFXSurface* img, const CGFXSurface* mascara) {
        if (!img || img->Width() <= 0)
            return;
        if (mascara && mascara->Width() == img->Width() && mascara->Height() == img->Height())
            dc.DrawMix(*img, *mascara, 0, 0);
        else
            dc.DrawBitmap(*img, 0, 0);
    };
    if (m_nTipo == kAmarilla)
        tarjeta(m_pAmarilla, m_pMascara);
    else if (m_nTipo == kSegundaAmarilla)
        tarjeta(m_pSegunda, m_pMascaraSegunda);
    else if (m_nTipo == kRoja)
        tarjeta(m_pRoja, m_pMascara);
    if (!jugador)
        return;
    dc.SetFont(GetFont());
    dc.SetColorFG(CColor(255, 255, 255));
    const int ancho = GetClientRect().Width();
    std::string nombre = jugador->GetNombre();
    if (m_nTipo == kGol && m_bPropia)
        nombre += tx_pantallapartido::TEXT_PROPIAPUERTA;
    dc.Text(CRectangulo(60, 4, std::max(60, ancho - 24), 18), nombre.c_str(), GFX_TXT_IZQUIERDA);
    char minuto[kTamTexto];
    FormatoMinuto(minuto, m_nMinuto);
    dc.Text(CRectangulo(25, 4, 60, 18), minuto, GFX_TXT_IZQUIERDA);
}

// ---- the columns' contents ----

void CPantallaPartido::GolesPorLado(const CPartido& partido, std::vector<CGolPartido>& local,
                                    std::vector<CGolPartido>& visitante)
{
    local.clear();
    visitante.clear();
    for (int i = 0; i < partido.GetNumEventos(); ++i) {
        const CEventoPartido e = partido.GetEvento(i);
        if (!EsGolDelPartido(e))
            continue;
        const CGolPartido g{e.m_nGoleador, e.m_nEquipo, e.m_nTipo, e.m_nMinuto, e.m_bPropia};
        const bool deLocal = e.m_nEquipo == partido.m_nLocal;
        const bool deVisitante = e.m_nEquipo == partido.m_nVisitante;
        if ((deLocal && !e.m_bPropia) || (deVisitante && e.m_bPropia))
            local.push_back(g);
        else if ((deVisitante && !e.m_bPropia) || (deLocal && e.m_bPropia))
            visitante.push_back(g);
    }
    auto porMinuto = [](const CGolPartido& a, const CGolPartido& b) { return a.m_nMinuto < b.m_nMinuto; };
    std::stable_sort(local.begin(), local.end(), porMinuto);
    std::stable_sort(visitante.begin(), visitante.end(), porMinuto);
}

std::vector<CTarjetaPartido> CPantallaPartido::TarjetasDe(const CPartido& partido, uint16_t equipo)
{
    // The record keeps one card entry per card a player saw: a second card sends him off. Two cards
    // in the same minute are a straight sending-off (one red line); a second booking later is one
    // line of its own, the second yellow's card that sends him off, as the match's report tells it.
    std::vector<CTarjetaPartido> tarjetas;
    std::map<uint16_t, size_t> primera;  // player -> his booking's entry
    std::map<uint16_t, int> cuenta;
    for (const CIncidenciaPartido& inc : partido.m_aIncidencias) {
        if (inc.m_nTipo != CIncidenciaPartido::kTarjeta || inc.m_nEquipo != equipo || !equipo)
            continue;
        const int n = ++cuenta[inc.m_nJugador];
        if (n == 1) {
            primera[inc.m_nJugador] = tarjetas.size();
            tarjetas.push_back({CTarjetaPartido::kAmarilla, inc.m_nMinuto, inc.m_nEquipo, inc.m_nJugador});
        } else if (n == 2) {
            CTarjetaPartido& antes = tarjetas[primera[inc.m_nJugador]];
            if (antes.m_nMinuto == inc.m_nMinuto) {
                antes.m_nTipo = CTarjetaPartido::kExpulsion;
            } else {
                tarjetas.push_back({CTarjetaPartido::kSegundaAmarilla, inc.m_nMinuto, inc.m_nEquipo, inc.m_nJugador});
            }
        }
    }
    std::stable_sort(tarjetas.begin(), tarjetas.end(),
                     [](const CTarjetaPartido& a, const CTarjetaPartido& b) { return a.m_nMinuto < b.m_nMinuto; });
    return tarjetas;
}

uint32_t CPantallaPartido::TipoLineaTarjeta(const std::vector<CTarjetaPartido>& tarjetas, size_t i)
{
    if (i >= tarjetas.size())
        return CLineaSuceso::kVacia;
    if (tarjetas[i].m_nTipo == CTarjetaPartido::kExpulsion)
        return CLineaSuceso::kRoja;
    if (tarjetas[i].m_nTipo == CTarjetaPartido::kSegundaAmarilla)
        return CLineaSuceso::kSegundaAmarilla;
    for (size_t k = 0; k < i; ++k)
        if (tarjetas[k].m_nTipo == CTarjetaPartido::kAmarilla && tarjetas[k].m_nJugador == tarjetas[i].m_nJugador)
            return CLineaSuceso::kSegundaAmarilla;
    return CLineaSuceso::kAmarilla;
}

// ---- the screen ----

static const GFXW_MSGMAP_ENTRY kMapaPantallaPartido[] = {
    GFXW_CLICKS(1, 6, CPantallaPartido::OnBotonClub),
    GFXW_CLICK(915, CPantallaPartido::OnSeguir),
    GFXW_CLICK(CPantallaPartido::kIdResultadosGlobales, CPantallaPartido::OnResultadosGlobales),
    GFXW_SCROLL(CPantallaPartido::kIdScroll, CPantallaPartido::OnScroll),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPantallaPartido::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaPantallaPartido};

CLineaSuceso& CPantallaPartido::Linea(int columna, int fila)
{
    switch (columna) {
    case kTarjetasLocal: return m_aTarjetasLocal_[std::clamp(fila, 0, kFilasTarjetas - 1)];
    case kTarjetasVisitante: return m_aTarjetasVisitante_[std::clamp(fila, 0, kFilasTarjetas - 1)];
    case kGolesVisitante: return m_aGolesVisitante_[std::clamp(fila, 0, kFilasGoles - 1)];
    default: return m_aGolesLocal_[std::clamp(fila, 0, kFilasGoles - 1)];
    }
}

void CPantallaPartido::CrearBotonClub(int indice, const char* texto, const CRectangulo& rc)
{
    CBotonImagen& b = m_aBotones[indice];
    b.Crear(this, EnImagen(rc, m_BotonOff), texto, 0x800, kIdsBotones[indice], CColor(200, 220, 240));
    // A caption that would run up to the plate's ends (ESTADÍSTIQUES) takes a narrower face, so
    // that it keeps a margin at both ends as the others do.
    if (const CGFXFontInfo* fuente = b.GetFont(); fuente && fuente->TextWidth(texto) + 2 * kMargenRotulo > b.Width())
        b.SetFont(GFXFuenteQueCabe({"helncb11", "helncb10", "helncr10"}, texto, b.Width() - 2 * kMargenRotulo), false);
    b.SetImage(&m_BotonOff, &m_BotonOffAlfa, 0);
    b.SetImage(&m_BotonOn, &m_BotonOnAlfa, 2);
}

void CPantallaPartido::CrearBotonEstadisticas(int indice, const CEquipo* club, const CRectangulo& rc)
{
    CrearBotonClub(indice, tx_MIXED::TX_ESTADISTICAS, rc);
    CBotonImagen& b = m_aBotones[indice];
    if (!b.IsCreated())
        return;
    const SRotuloEnBoton rotulo = RotuloEstadisticasDe(club ? club->GetNombreCorto() : "",
                                                       b.Width() - 2 * kMargenRotulo, b.Height(), 3);
    b.SetText(rotulo.sTexto.c_str(), false);
    b.SetFont(rotulo.szFuente, false);
}

void CPantallaPartido::CrearDato(CGFXStaticControl& s, const CRectangulo& rc, const char* texto, CColor color)
{
    s.Create(this, rc, texto, 0x800, 0, color);
    s.SetMargin(0);
    s.SetFont("helncb12", false);
}

int CPantallaPartido::Init(CRORIridow* padre, CEquipo*, int estado)
{
    CPartido* partido = CContextoJuego::m_pPartidoActual;
    if (!partido || !partido->m_nLocal || !partido->m_nVisitante)
        return 0;
    if (!CrearDialogo(padre, kIdPantalla, nullptr))
        return 0;
    m_pPartido = partido;
    Titulo().ShowWindow(false);
    SetFont("helneb11", false);

    // Title, date and competition.
    m_TituloEstado.Create(this, CRectangulo(205, 151, 421, 168), TextoTituloEstado(estado), 0x800, 0, CColor(255, 255, 255));
    m_TituloEstado.SetMargin(0);
    m_TituloEstado.SetFont("helneb11", false);
    m_FechaTitulo.Crear(this, partido->m_nLocal);

    // The clubs' buttons: line-up and tactics for a human-managed club while the match goes on,
    // statistics always.
    const int profundidad = GFXGetDepth();
    CargarImagenesBoton("Graficos\\botones\\General\\bot", m_BotonOn, m_BotonOff, m_BotonOnAlfa, m_BotonOffAlfa);
    // The general plate is wider than the buttons laid out here: narrowed to their width, so that its
    // right border shows instead of being cut at the button's edge.
    EstrecharPlacas({&m_BotonOn, &m_BotonOff, &m_BotonOnAlfa, &m_BotonOffAlfa}, kAnchoBotonClub);
    // And made as tall as the buttons: a statistics button's two lines (its club over the caption)
    // keep their margins there in the buttons' usual face, where a shorter plate sent a caption
    // with a tail below it (STATISTIQUES, ESTADÍSTIQUES) down to the smallest face.
    for (CGFXSurface* placa : {&m_BotonOn, &m_BotonOff, &m_BotonOnAlfa, &m_BotonOffAlfa})
        EstirarPlaca(*placa, kAltoBotonClub);
    const bool enJuego = estado < 5 || estado == 7;
    const CEquipo* local = ClubPorId(partido->m_nLocal);
    const CEquipo* visitante = ClubPorId(partido->m_nVisitante);
    if (enJuego && local && local->EsHumano()) {
        CrearBotonClub(0, tx_pantallapartido::TEXT_ALINEACION, CRectangulo(8, 443, 103, 477));
        CrearBotonClub(1, tx_pantallapartido::TEXT_TACTICAS, CRectangulo(111, 443, 206, 477));
    }
    if (enJuego && visitante && visitante->EsHumano()) {
        CrearBotonClub(3, tx_pantallapartido::TEXT_ALINEACION, CRectangulo(314, 443, 409, 477));
        CrearBotonClub(4, tx_pantallapartido::TEXT_TACTICAS, CRectangulo(417, 443, 512, 477));
    }
    // Both statistics buttons would read the same: each names its club above the caption.
    CrearBotonEstadisticas(2, local, CRectangulo(214, 443, 309, 477));
    CrearBotonEstadisticas(5, visitante, CRectangulo(520, 443, 615, 477));
    // The results of the other competitions, where they are played.
    const COpciones* opciones = CContextoJuego::m_pOpciones;
    if (opciones && opciones->GetOpcion(OPCION_LIGAS_EXTRANJERAS) && FabricaPantallas::PuedeCrear(988)) {
        m_BotonResultados.Crear(this, EnImagen(CRectangulo(520, 479, 615, 513), m_BotonOff),
                                tx_pantallafinaljornada::TEXT_RESULTADOS2, 0x800, kIdResultadosGlobales,
                                CColor(200, 220, 240));
        m_BotonResultados.SetImage(&m_BotonOff, &m_BotonOffAlfa, 0);
        m_BotonResultados.SetImage(&m_BotonOn, &m_BotonOnAlfa, 2);
        // The caption runs longer than the button in most languages ("RESULTADOS GLOBALES"): a
        // narrower face where the usual one does not fit, and on two lines where none does.
        const SRotuloEnBoton rotulo =
            RotuloQueCabe(tx_pantallafinaljornada::TEXT_RESULTADOS2, m_BotonResultados.Width() - 8,
                          m_BotonResultados.Height() - 2);
        m_BotonResultados.SetText(rotulo.sTexto.c_str(), false);
        m_BotonResultados.SetFont(rotulo.szFuente, false);
    }

    // Card pictures and the event columns.
    m_Amarilla.Create("Graficos\\FinalPartido\\amarilla.bmp", 0, -1, profundidad);
    m_Roja.Create("Graficos\\FinalPartido\\roja.bmp", 0, -1, profundidad);
    m_MascaraTarjeta.CreateAlpha("Graficos\\FinalPartido\\tarjeta_alpha.bmp");
    CargarConMascara(m_Segunda, m_MascaraSegunda, "Graficos\\FinalPartido\\targ2");
    for (int r = 0; r < kFilasGoles; ++r) {
        m_aGolesLocal_[r].Crear(this, CRectangulo(42, 177 + 20 * r, 267, 206 + 20 * r));
        m_aGolesVisitante_[r].Crear(this, CRectangulo(358, 177 + 20 * r, 583, 206 + 20 * r));
    }
    for (int r = 0; r < kFilasTarjetas; ++r) {
        m_aTarjetasLocal_[r].Crear(this, CRectangulo(52, 355 + 25 * r, 276, 384 + 25 * r));
        m_aTarjetasVisitante_[r].Crear(this, CRectangulo(349, 355 + 25 * r, 573, 384 + 25 * r));
    }
    for (int c = 0; c < kColumnas; ++c) {
        const int filas = (c == kGolesLocal || c == kGolesVisitante) ? kFilasGoles : kFilasTarjetas;
        for (int r = 0; r < filas; ++r)
            Linea(c, r).PonerTarjetas(&m_Amarilla, &m_Roja, &m_MascaraTarjeta, &m_Segunda, &m_MascaraSegunda);
    }
    m_aTarjetasLocal = TarjetasDe(*partido, partido->m_nLocal);
    m_aTarjetasVisitante = TarjetasDe(*partido, partido->m_nVisitante);
    GolesPorLado(*partido, m_aGolesLocal, m_aGolesVisitante);

    // A scroll bar for a column longer than its windows.
    auto barra = [this](int columna, size_t n, int visibles, const CRectangulo& rc) {
        if (static_cast<int>(n) <= visibles)
            return;
        m_aBarras[columna].Crear(this, rc, kIdScroll);
        m_aBarras[columna].SetRangeStep(static_cast<int>(n), visibles, 1, visibles, false);
        m_aBarras[columna].SetData(static_cast<uintptr_t>(columna));
        // As wide as its arrows, which would otherwise leave a strip of the bar's ground beside them.
        BarraAlAnchoDeSusFlechas(m_aBarras[columna]);
    };
    // Each bar on the right of its own column: the away side's are not put in the gap between the
    // sides, where they would read as the home column's.
    barra(kTarjetasLocal, m_aTarjetasLocal.size(), kFilasTarjetas, CRectangulo(286, 345, 303, 438));
    barra(kGolesLocal, m_aGolesLocal.size(), kFilasGoles, CRectangulo(278, 175, 295, 344));
    barra(kTarjetasVisitante, m_aTarjetasVisitante.size(), kFilasTarjetas, CRectangulo(583, 345, 600, 438));
    barra(kGolesVisitante, m_aGolesVisitante.size(), kFilasGoles, CRectangulo(593, 175, 610, 344));
    for (int c = 0; c < kColumnas; ++c)
        MostrarColumna(c, 0);

    // The match facts.
    const CColor claro(176, 242, 255);
    const char* estadio = CContextoJuego::m_pListaEstadios ? CContextoJuego::m_pListaEstadios->GetNombre(partido->m_nEstadio) : "";
    CrearDato(m_aDatos[0], CRectangulo(15, 491, 243, 506), estadio, CColor(255, 255, 255));
    CStrBase numero;
    const int64_t espectadores = static_cast<int64_t>(partido->m_nAforo) * partido->m_nAsistencia / 100;
    // The crowd is counted with the language's thousands separator.
    char cifra[kTamTexto];
    std::snprintf(cifra, sizeof cifra, "%s", static_cast<const char*>(numero.FormatNumber(espectadores)));
    std::string texto = std::string(SeparadoresIdioma(cifra)) + " " + tx_pantallapartido::TEXT_ESPECTADORES;
    CrearDato(m_aDatos[1], CRectangulo(15, 509, 243, 524), texto.c_str(), claro);
    texto = std::to_string(partido->m_nAsistencia) + "% " + tx_pantallapartido::TEXT_ASISTENCIA;
    CrearDato(m_aDatos[2], CRectangulo(15, 523, 243, 538), texto.c_str(), claro);
    const char* clima = partido->m_nNieve > 0   ? tx_pantallapartido::TEXT_CLIMANIEVE
                        : partido->m_nLluvia > 0 ? tx_pantallapartido::TEXT_CLIMALLUVIA
                                                 : tx_pantallapartido::TEXT_CLIMANORMAL;
    texto = std::to_string(partido->m_nTemperatura) + "\xB0" + "C " + clima;
    CrearDato(m_aDatos[3], CRectangulo(15, 537, 243, 552), texto.c_str(), claro);
    texto = std::string(tx_pantallapartido::TEXT_TERRENOJUEGO) + " " + TextoTerreno(partido->m_nTerreno);
    CrearDato(m_aDatos[4], CRectangulo(15, 551, 243, 566), texto.c_str(), claro);

    // The managers.
    auto etiqueta = [this](CGFXStaticControl& s, const CRectangulo& rc, const char* t, uint32_t estilo, CColor color) {
        s.Create(this, rc, t, estilo, 0, color);
        s.SetMargin(0);
        s.SetFont("helneb11", false);
        AjustarFuenteNombre(s);
    };
    // "Player 1" and "Player 2" tell the managers apart only where both clubs are played by people.
    const bool dosJugadores = local && local->EsHumano() && visitante && visitante->EsHumano();
    if (dosJugadores)
        etiqueta(m_Jug1, CRectangulo(105, 114, 160, 127), tx_pantallapartido::TEXT_JUG1, 0x20, CColor(255, 255, 255));
    etiqueta(m_Manager1, CRectangulo(150, 114, 278, 127), local ? local->GetNombreManager() : "", 0x20,
             CColor(155, 212, 255));
    if (dosJugadores)
        etiqueta(m_Jug2, CRectangulo(456, 114, 510, 127), tx_pantallapartido::TEXT_JUG2, 0x40, CColor(255, 255, 255));
    etiqueta(m_Manager2, CRectangulo(347, 114, 466, 127), visitante ? visitante->GetNombreManager() : "", 0x40,
             CColor(155, 212, 255));

    // The man of the match.
    if (const CJugador* mejor = JugadorPartido(partido->m_nMejorJugador)) {
        etiqueta(m_MejorTitulo, CRectangulo(329, 515, 584, 529), tx_pantallapartido::TEXT_JUG_PARTIDO, 0x800,
                 CColor(146, 234, 255));
        m_MejorNombre.Create(this, CRectangulo(333, 529, 454, 546), mejor->GetNombre(), 0x820, 0, CColor(255, 255, 255));
        m_MejorNombre.SetMargin(0);
        m_MejorNombre.SetFont("helneb10", false);
        AjustarFuenteNombre(m_MejorNombre);
        const CEquipo* suyo = mejor->m_nEquipo == partido->m_nLocal ? local : visitante;
        m_MejorClub.Create(this, CRectangulo(443, 529, 580, 546), suyo ? suyo->GetNombre() : "", 0x840, 0,
                           CColor(255, 255, 255));
        m_MejorClub.SetMargin(0);
        m_MejorClub.SetFont("helneb10", false);
        AjustarFuenteNombre(m_MejorClub);
    }

    // The shoot-out's winner, at the end of the match.
    const int ganador = partido->Ganador();
    if (estado == 6 && partido->m_bPenaltisJugados && ganador) {
        const CEquipo* g = ganador == 1 ? local : visitante;
        if (g) {
            const std::string nombre = MayusculasPartido(g->GetNombre());
            // The kicks scored follow, the winner's first: the screen gave no figure of the shoot-out.
            const unsigned suyos = ganador == 1 ? partido->m_nPenaltisLocal : partido->m_nPenaltisVisitante;
            const unsigned otros = ganador == 1 ? partido->m_nPenaltisVisitante : partido->m_nPenaltisLocal;
            const std::string penaltis = std::string(tx_pantallapartido::TEXT_GANAPEN) + " " + std::to_string(suyos) +
                                         "-" + std::to_string(otros);
            texto = nombre + "\n" + tx_pantallapartido::TEXT_GANAPENGAN + "\n" + penaltis;
            // Between the statistics buttons and the man of the match's title, whose left end it
            // reached down into.
            const CRectangulo rc(245, 478, 389, 514);
            m_Ganador.Create(this, rc, texto.c_str(), 0x800, 0, CColor(170, 210, 255));
            m_Ganador.SetMargin(0);
            m_Ganador.SetFont("helneb10", false);
            // A long club name takes a narrower face, so that its line is not cut at the box's
            // edges (the two lines under it are short in every language).
            CGFXFontInfo* fuente = m_Ganador.GetFont();
            for (const char* linea : {nombre.c_str(), tx_pantallapartido::TEXT_GANAPENGAN, penaltis.c_str()})
                fuente = FuenteNombreAjustado(fuente, linea, rc.Width());
            if (fuente && fuente != m_Ganador.GetFont())
                m_Ganador.SetFont(fuente, false);
        }
    }
    SetData(0);
    return 1;
}

void CPantallaPartido::MostrarColumna(int columna, int primera)
{
    if (columna < 0 || columna >= kColumnas)
        return;
    primera = std::max(primera, 0);
    if (columna == kGolesLocal || columna == kGolesVisitante) {
        const std::vector<CGolPartido>& goles = columna == kGolesLocal ? m_aGolesLocal : m_aGolesVisitante;
        for (int r = 0; r < kFilasGoles; ++r) {
            const size_t k = static_cast<size_t>(primera + r);
            if (k < goles.size())
                Linea(columna, r).Poner(goles[k].m_nJugador, goles[k].m_nMinuto, CLineaSuceso::kGol, goles[k].m_bPropia);
            else
                Linea(columna, r).Vaciar();
        }
        return;
    }
    const std::vector<CTarjetaPartido>& tarjetas = columna == kTarjetasLocal ? m_aTarjetasLocal : m_aTarjetasVisitante;
    for (int r = 0; r < kFilasTarjetas; ++r) {
        const size_t k = static_cast<size_t>(primera + r);
        if (k < tarjetas.size())
            Linea(columna, r).Poner(tarjetas[k].m_nJugador, tarjetas[k].m_nMinuto, TipoLineaTarjeta(tarjetas, k), 0);
        else
            Linea(columna, r).Vaciar();
    }
}

void CPantallaPartido::OnScroll(CRORIridow* control)
{
    auto* barra = dynamic_cast<CGFXScrollBarControl*>(control);
    if (!barra)
        return;
    MostrarColumna(static_cast<int>(barra->GetData()), barra->GetPos());
}

void CPantallaPartido::OnBotonClub(CRORIridow* control)
{
    static constexpr int kDestinos[6] = {923, 924, 943, 923, 924, 943};
    const uint32_t id = control->GetId();
    if (id < 1 || id > 6)
        return;
    SetData(id <= 3 ? 1 : 2);
    EndModal(kDestinos[id - 1]);
}

void CPantallaPartido::OnSeguir(CRORIridow*)
{
    SetData(0);
    EndModal(915);
}

void CPantallaPartido::OnResultadosGlobales(CRORIridow*)
{
    CKlbGFXDialog* pantalla = CrearPantalla(this, 988, nullptr, 0);
    if (pantalla)
        CKlbGFXPopup::EjecutarPopup(pantalla, this);
}

void CPantallaPartido::DibujarEscudo(CGFXDrawContext& dc, uint16_t id, int cx, int cy)
{
    CEquipo* equipo = ClubPorId(id);
    if (!equipo)
        return;
    CGFXSurface* img = nullptr;
    if (id >= 10000) {
        if (CContextoJuego::m_pListaPaises)
            img = CContextoJuego::m_pListaPaises->GetBandera(equipo->m_nPais);
    } else {
        img = equipo->GetEscudoMini();
    }
    if (!img || img->Width() <= 0)
        return;
    CGFXSurface& mascara = id == m_pPartido->m_nLocal ? m_MascaraLocal : m_MascaraVisitante;
    if (mascara.Width() != img->Width() || mascara.Height() != img->Height())
        mascara.CreateMask(*img, 256);
    const int x = cx - img->Width() / 2;
    const int y = cy - img->Height() / 2;
    if (mascara.Width() == img->Width() && mascara.Height() == img->Height())
        dc.DrawMix(*img, mascara, x, y);
    else
        dc.DrawBitmap(*img, x, y);
}

void CPantallaPartido::PaintWindow(CGFXDrawContext& dc)
{
    CKlbGFXDialog::PaintWindow(dc);
    if (!m_pPartido)
        return;
    // The score board, in the background's place under the top bar.
    const int y0 = kAltoBarraArriba;
    DibujarEscudo(dc, m_pPartido->m_nLocal, 49, y0 + 50);
    DibujarEscudo(dc, m_pPartido->m_nVisitante, 570, y0 + 50);
    dc.SetFont("helneb15");
    dc.SetColorFG(CColor(255, 255, 255));
    // A long name takes a narrower face rather than running out of its half; the halves keep a gap
    // over the score between them, so that two long names do not read as one.
    if (const CEquipo* local = ClubPorId(m_pPartido->m_nLocal))
        DibujarNombreAjustado(dc, CRectangulo(79, y0 + 35, kFinNombreLocal, y0 + 52),
                              MayusculasPartido(local->GetNombre()).c_str(), 0);
    if (const CEquipo* visitante = ClubPorId(m_pPartido->m_nVisitante))
        DibujarNombreAjustado(dc, CRectangulo(kInicioNombreVisitante, y0 + 35, 539, y0 + 52),
                              MayusculasPartido(visitante->GetNombre()).c_str(), 0);
    // The goals stand on a light plate (the stand-in background has none of its own).
    dc.SetFont("helneb15");
    for (const CRectangulo& rc : {CRectangulo(279, y0 + 55, 310, y0 + 86), CRectangulo(315, y0 + 55, 346, y0 + 86)})
        dc.FillRect(rc, CColor(220, 228, 240));
    dc.SetColorFG(CColor(0, 0, 0));
    char goles[16];
    std::snprintf(goles, sizeof goles, "%u", static_cast<unsigned>(m_pPartido->m_nGolesLocal));
    dc.Text(CRectangulo(279, y0 + 55, 310, y0 + 86), goles, 0);
    std::snprintf(goles, sizeof goles, "%u", static_cast<unsigned>(m_pPartido->m_nGolesVisitante));
    dc.Text(CRectangulo(315, y0 + 55, 346, y0 + 86), goles, 0);
}
