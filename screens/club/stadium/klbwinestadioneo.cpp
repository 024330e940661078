// The stadium window: its tabs and the page behind each, the information box, the stadium picture,
// the outstanding cost of the works, and the attendance graph page.
#include "screens/club/stadium/klbwinestadioneo.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "app/fabricapantallas.h"
#include "club/balancesemanal.h"
#include "club/cajaequipo.h"
#include "club/estadioequipoclub.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/dinero.h"
#include "core/equipo.h"
#include "core/formateadores.h"
#include "core/formato.h"
#include "core/opciones.h"
#include "core/textodinero.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/cadena.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/stadium/klbwincatering.h"
#include "screens/club/stadium/klbwinverestadio.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinestadioneo.h"
#include "texts/tx_klbwinestvallas.h"

namespace {

// Clicks from the frame and from the controls on its pages arrive here by control id, so a page's
// buttons are handled by the frame, which passes them on to the open page. OnVallas and
// OnRemodelar each collect several separate id ranges. A control added to a page needs its id
// inside one of these ranges to be heard. The all-zero entry ends the table.
const GFXW_MSGMAP_ENTRY kMapaEstadio[] = {
    GFXW_CLICKS(101, 106, KLBWinEstadioNeo::OnPestana),
    GFXW_CLICKS(205, 209, KLBWinEstadioNeo::OnTipoAsiento),
    GFXW_CLICKS(201, 202, KLBWinEstadioNeo::OnPrecioEntrada),
    GFXW_CLICKS(203, 204, KLBWinEstadioNeo::OnPrecioAbono),
    GFXW_CLICKS(650, 655, KLBWinEstadioNeo::OnVallas),
    GFXW_CLICKS(712, 718, KLBWinEstadioNeo::OnVallas),
    GFXW_CLICKS(1004, 1006, KLBWinEstadioNeo::OnVallas),
    GFXW_CLICKS(50, 53, KLBWinEstadioNeo::OnRemodelar),
    GFXW_CLICK(61, KLBWinEstadioNeo::OnRemodelar),
    GFXW_CLICKS(111, 113, KLBWinEstadioNeo::OnRemodelar),
    GFXW_CLICKS(141, 166, KLBWinEstadioNeo::OnRemodelar),
    GFXW_CLICKS(191, 194, KLBWinEstadioNeo::OnRemodelar),
    GFXW_CLICKS(311, 320, KLBWinEstadioNeo::OnRemodelar),
    GFXW_CLICKS(352, 355, KLBWinEstadioNeo::OnRemodelar),
    GFXW_CLICKS(451, 474, KLBWinEstadioNeo::OnRemodelar),
    GFXW_CLICKS(511, 526, KLBWinEstadioNeo::OnRemodelar),
    GFXW_CLICKS(611, 635, KLBWinEstadioNeo::OnRemodelar),
    GFXW_SCROLL(1550, KLBWinEstadioNeo::OnScrollVallas),
    GFXW_CLICK(KLBWinEstadioNeo::kIdVerEstadio, KLBWinEstadioNeo::VerEstadio),
    {GFX_EV_RATON_DENTRO, KLBWinEstadioNeo::kIdVerEstadio, KLBWinEstadioNeo::kIdVerEstadio,
     GFXW_HANDLER(KLBWinEstadioNeo::ResaltarVerEstadio)},
    {GFX_EV_RATON_FUERA, KLBWinEstadioNeo::kIdVerEstadio, KLBWinEstadioNeo::kIdVerEstadio,
     GFXW_HANDLER(KLBWinEstadioNeo::ApagarVerEstadio)},
    {0, 0, 0, nullptr},
};

const CColor kBlancoEstadio(255, 255, 255);
// The works' yellow (the barrier's) and the stands' grey of the generic ground's picture.
const CColor kAmarilloObras(250, 200, 30);
const CColor kGrisGradas(150, 150, 160);
const CColor kNegroEstadio(0, 0, 0);

// The modular stadium option switches several things at once: the view button, the stadium picture
// or the work's icon, the seats a work adds, and two of the page backgrounds.
bool Opcion17Estadio()
{
    return OpcionActiva(OPCION_ESTADIO_MODULAR);
}

// The pictures of the page backgrounds: the upper one at (0,0), the lower one at (0,63).
struct CFondoPaginaEstadio {
    // The key of the table: a page finds its pictures by the id of its tab, so the order of the
    // entries does not matter.
    uint32_t pestana;
    // The size of the surface the two pictures are composed on, not the size of either picture.
    int ancho, alto;
    const char* arriba;
    // Null where one fixed picture will not do: the summary page picks its lower one by the
    // modular option, and the remodelling page composes four bodies of its own.
    const char* abajo;
};
const CFondoPaginaEstadio kFondosPagina[] = {
    {KLBWinEstadioNeo::kIdGrafica, 307, 513, "Graficos\\estadio\\extension\\estadio modular\\estadio grafica_fondo.jpg",
     "Graficos\\estadio\\extension\\estadio modular\\estadio grafica_fondo1.jpg"},
    {KLBWinEstadioNeo::kIdObras, 307, 515, "Graficos\\Estadio\\extension\\estadio modular\\estadio obras_fondo.jpg",
     "Graficos\\Estadio\\extension\\estadio modular\\estadio obras_fondo1.jpg"},
    {KLBWinEstadioNeo::kIdDiaPartido, 307, 515,
     "Graficos\\Estadio\\extension\\estadio modular\\estadio partido_fondo.jpg",
     "Graficos\\Estadio\\extension\\estadio modular\\estadio partido_fondo1.jpg"},
    {KLBWinEstadioNeo::kIdVallas, 307, 515, "Graficos\\Estadio\\extension\\estadio modular\\estadio vallas_fondo.jpg",
     "Graficos\\Estadio\\extension\\estadio modular\\estadio vallas_fondo1.jpg"},
    {KLBWinEstadioNeo::kIdResumen, 307, 515,
     "Graficos\\Estadio\\extension\\estadio modular\\estadio resumen_fondo.jpg", nullptr},
    {KLBWinEstadioNeo::kIdRemodelar, 307, 515,
     "Graficos\\Estadio\\extension\\estadio modular\\estadio remodelacion_fondo.jpg", nullptr},
};

}  // namespace

const GFXW_MSGMAP KLBWinEstadioNeo::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaEstadio};

void InstalarPantallasEstadio()
{
    // The catering screen is registered here together with the stadium window, so one call
    // installs both.
    InstalarPantallas<KLBWinEstadioNeo, KLBWinCatering>();
}

// ---- the model's figures ---------------------------------------------------------------------

CEstadioEquipoClub* EstadioClub(CEquipo* equipo)
{
    // Gives null for a null team, for a team without a stadium object and for a stadium object of
    // another type. Callers test for it and fall back to the team's own capacity figures or to
    // zero.
    return equipo ? dynamic_cast<CEstadioEquipoClub*>(equipo->m_pEstadioEquipo) : nullptr;
}

uint32_t NumeroImagenEstadio(uint32_t asientos)
{
    // Integer division picks the picture: 50,000 seats give 550,000 / 130,000 = 4, and 130,000
    // seats give 11, the last one, where larger grounds stay. The product fits 32 bits up to
    // 390,451,572 seats. TiraAforo places its notches by the same steps, so the two must change
    // together.
    return std::min<uint32_t>(asientos * 11u / 130000u, 11u);
}

// What is still to be paid: for each of the four work slots its weeks times its weekly cost, plus
// what is pending for the outlet being built. A slot with no weeks adds nothing.
double TotalObrasEstadio(const CEstadioEquipoClub& e)
{
    const struct {
        uint32_t semanas;
        float coste;
    } ranuras[NUM_TIPOS_OBRA] = {
        {e.m_nSemanas1, e.m_fCoste1}, {e.m_nSemanas2, e.m_fCoste2}, {e.m_nSemanas3, e.m_fCoste3},
        {e.m_nSemanas4, e.m_fCoste4}};
    double total = 0.0;
    for (const auto& r : ranuras)
        total += static_cast<double>(static_cast<int64_t>(static_cast<double>(r.semanas) * r.coste));
    return total + static_cast<double>(static_cast<int64_t>(e.PendientePuestoEnObras()));
}

double CosteSemanalObras(const CEstadioEquipoClub& e)
{
    // One week's charge, so the weeks left play no part and nothing is truncated here, unlike in
    // TotalObrasEstadio. The sum is carried in long double and narrowed once at the end.
    return static_cast<double>(static_cast<long double>(e.m_fCoste1) + e.m_fCoste2 + e.m_fCoste3 + e.m_fCoste4 +
                               e.CuotaPuestoEnObras());
}

// ---- pages ------------------------------------------------------------------------------------

bool CPaginaEstadio::CrearPagina(KLBWinEstadioNeo& marco, CEquipo* equipo, const CRectangulo& rc)
{
    // The team and its stadium are set before the window is created, so a paint that follows
    // creation finds them. The stadium may be null, and the pages have to allow for that.
    m_pEquipo = equipo;
    m_pEstadio = EstadioClub(equipo);
    return Create(&marco, rc, "", 0x800, 0) != 0;
}

void CPaginaEstadio::PaintWindow(CGFXDrawContext& dc)
{
    // The picture is a pointer to a surface the frame owns. A missing or empty one leaves the
    // ground unpainted but does not stop the title.
    if (m_pImagen && !m_pImagen->IsEmpty())
        dc.DrawBitmap(*m_pImagen, 0, 0);
    // A page that was given no title stops here; the remodelling page is such a one.
    if (!m_pszTitulo || !*m_pszTitulo)
        return;
    // The title in the head strip's frame, in a face that fits it, light on its dark ground.
    const CRectangulo rc(12, 0, kDerechaPanel - 8, kAltoCabecera);
    dc.SetFont(GFXFuenteQueCabe({"helncb18", "helncb14", "helncb12"}, m_pszTitulo, rc.Width()));
    // The colour is chosen against what already lies under the rectangle, so the background must
    // have been drawn first.
    dc.SetColorFG(dc.ColorLegible(rc, CColor(200, 220, 240)));
    dc.Text(rc, m_pszTitulo, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

bool CPaginaGrafica::Crear(KLBWinEstadioNeo& marco, CEquipo* equipo)
{
    if (!CrearPagina(marco, equipo, CRectangulo(0, 59, 309, 571)))
        return false;
    // The result is not checked: without the bitmap the bars are drawn as plain rectangles.
    m_Bloque.Create("Graficos\\estadio\\butGraff.bmp", 0, -1, GFXGetDepth());
    return true;
}

// Seats and standing places together, from the club's stadium if there is one, else from the team.
// Zero without a team, which Barras takes as nothing to draw.
uint32_t CPaginaGrafica::Capacidad() const
{
    if (m_pEstadio)
        return m_pEstadio->m_nAforo + m_pEstadio->m_nAforoExtra;
    return m_pEquipo ? m_pEquipo->GetAforo() + m_pEquipo->GetAforoExtra() : 0;
}

// One bar per week played, as a left edge and a number of blocks. PaintWindow asks for the list
// again at each paint, so the graph follows the balance without any stored state.
std::vector<CPaginaGrafica::CBarra> CPaginaGrafica::Barras() const
{
    std::vector<CBarra> barras;
    const uint32_t w = Capacidad();
    // A ground without capacity has nothing to scale by.
    if (!m_pEquipo || !m_pEquipo->m_pOficina || w == 0)
        return barras;
    CCajaEquipo caja(*m_pEquipo);
    // The cap of 52 keeps the bars on the page: the last one starts at 42 + 5 x 51 = 297, on a
    // page 309 wide. In week 0 the list is empty.
    const int semanas = static_cast<int>(std::min<uint32_t>(CContextoJuego::m_nSemana, 52u));
    for (int i = 0; i < semanas; ++i) {
        const CBalanceSemanal* b = caja.GetBalanceSemana(i);
        // A week without a balance counts as no attendance and keeps its place, so later bars do
        // not shift to the left.
        const uint32_t a = b ? b->m_nAsistencia : 0;
        // Two home matches in a week can pass the capacity: the bar stays inside the page.
        const uint32_t h = std::min<uint32_t>(static_cast<uint32_t>(static_cast<uint64_t>(a) * 29u / w), 29u);
        // The added block makes a week with no attendance still show one, so a bar has from 1 to
        // 30 blocks.
        barras.push_back({42 + 5 * i, static_cast<int>(h) + 1});
    }
    return barras;
}

void CPaginaGrafica::PaintWindow(CGFXDrawContext& dc)
{
    // The base draws the background and title first; the texts and bars below go on top, and their
    // legible colours depend on it.
    CPaginaEstadio::PaintWindow(dc);
    dc.SetFont("helneb11");
    dc.SetColorFG(kBlancoEstadio);
    dc.Text(CRectangulo(12, 93, 252, 108), tx_klbwinestadioneo::TEXTO_AFORO, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(54, 298, 302, 313), tx_MIXED::TX_SEMANAS_A, GFX_TXT_LLENO | GFX_TXT_DERECHA);
    dc.SetFont("helncb12");
    dc.SetColorFG(kNegroEstadio);
    static const int kSemanas[] = {1, 10, 20, 30, 40, 50};
    char texto[64];
    // Fifty pixels between figures are ten weeks at five pixels a bar: the 10 starts at x 82, just
    // left of that week's bar at 87. Changing the bars' spacing in Barras means changing this one
    // too.
    for (int k = 0; k < 6; ++k) {
        NumeroConSignoATexto(texto, kSemanas[k]);
        // The axis' figures in the page's black where the graph's ground is light, else in white.
        const CRectangulo rc(32 + 50 * k, 273, 47 + 50 * k, 283);
        dc.SetColorFG(dc.ColorLegible(rc, kNegroEstadio));
        dc.Text(rc, texto, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    }
    const uint32_t w = Capacidad();
    // Three marks on the vertical scale: full, two thirds and one third. Dividing before doubling
    // keeps them in step with each other: a capacity of 50,000 shows 50,000, 33,332 and 16,666.
    const struct {
        uint32_t valor;
        int y;
    } marcas[] = {{w, 120}, {(w / 3) * 2, 169}, {w / 3, 219}};
    // The capacity with the language's thousands separator, in a smaller face, narrower still where
    // the figure is wider than the room beside the bars.
    for (const auto& m : marcas) {
        CStrBase cifras;
        char numero[kTamTexto];
        std::snprintf(numero, sizeof numero, "%s", static_cast<const char*>(cifras.FormatNumber(m.valor)));
        std::snprintf(texto, sizeof texto, "%s", SeparadoresIdioma(numero));
        // The figure stops a few pixels short of the graph's light ground, which starts at x 40.
        const CRectangulo rc(2, m.y, 37, m.y + 12);
        dc.SetFont(GFXFuenteQueCabe({"helncb10", "helncr10", "helncr9", "helncr8"}, texto, rc.Width()));
        dc.SetColorFG(dc.ColorLegible(rc, kNegroEstadio));
        dc.Text(rc, texto, GFX_TXT_LLENO | GFX_TXT_DERECHA);
    }
    for (const CBarra& b : Barras())
        for (int k = 0; k < b.bloques; ++k) {
            // The blocks are laid from the top of the bar down, and the last one always lands at y
            // 267. A bar of one block is just that bottom block, and taller bars grow upwards from
            // the same line.
            const int y = 267 - kAltoBloque * (b.bloques - 1) + kAltoBloque * k;
            if (!m_Bloque.IsEmpty())
                dc.DrawBitmap(m_Bloque, b.x, y);
            else
                dc.FillRect(CRectangulo(b.x, y, b.x + 4, y + 4), CColor(60, 160, 230));
        }
}

// ---- the information box ---------------------------------------------------------------------

void CVentanaInfoEstadio::PaintWindow(CGFXDrawContext& dc)
{
    // The window's own ground is painted even without a team; the texts need one.
    CRORIridow::PaintWindow(dc);
    if (!m_pEquipo)
        return;
    const CEstadioEquipoClub* e = EstadioClub(m_pEquipo);
    dc.SetFont("helneb11");
    dc.SetColorFG(kBlancoEstadio);
    dc.Text(CRectangulo(0, 0, 314, 21), m_pEquipo->GetNombreEstadio(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.SetFont("helncb12");
    // Light on the window's dark blue, as its title.
    dc.SetColorFG(kBlancoEstadio);
    dc.Text(CRectangulo(32, 30, 130, 48), tx_klbwinestadioneo::TEXTO_AFORO, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(32, 56, 130, 74), tx_MIXED::TX_PARKING, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(32, 82, 130, 100), tx_klbwinestadioneo::TEXTO_CESPED, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    // The club's stadium has precedence over the team's figures here as in
    // CPaginaGrafica::Capacidad, so both places show the same capacity.
    const uint32_t asientos = e ? e->m_nAforo : m_pEquipo->GetAforo();
    const uint32_t dePie = e ? e->m_nAforoExtra : m_pEquipo->GetAforoExtra();
    char texto[256];
    // The longer wording with both figures is used only where there are standing places; otherwise
    // the line names the seats alone.
    if (dePie != 0)
        FormatoSentadosDePie(texto, static_cast<int32_t>(asientos), static_cast<int32_t>(dePie));
    else
        FormatoAsientos(texto, static_cast<int32_t>(asientos));
    dc.Text(CRectangulo(132, 30, 312, 48), texto, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    FormatoPlazas(texto, static_cast<int32_t>(e ? e->GetPlazasExtra() : 0));
    dc.Text(CRectangulo(132, 56, 312, 74), texto, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    // The array holds the addresses of the text variables, not the texts. It is set up once, so a
    // text assigned to its variable later, as for another language, is still read correctly at the
    // next paint.
    static const char* const* const kCesped[5] = {
        &tx_klbwinestadioneo::TEXTO_IMPRACTICABLE, &tx_klbwinestadioneo::TEXTO_MALO,
        &tx_klbwinestadioneo::TEXTO_REGULAR, &tx_klbwinestadioneo::TEXTO_BUENO, &tx_klbwinestadioneo::TEXTO_OPTIMO};
    // The clamp keeps the index inside the five texts whatever state the model returns. A team
    // without a club stadium is shown with state 3, the second best.
    const int cesped = std::clamp(e ? e->GetEstadoCesped() : 3, 0, 4);
    dc.Text(CRectangulo(132, 82, 312, 100), *kCesped[cesped], GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

// ---- the window -------------------------------------------------------------------------------

KLBWinEstadioNeo::~KLBWinEstadioNeo()
{
    // Choices of this visit never confirmed are forgotten; confirmed ones and works under way stay.
    if (m_pEstadio) {
        // Each slot is judged on its own, so one visit can keep a confirmed order and drop
        // another. An order is reset only when it is neither confirmed in this visit nor already
        // running.
        CEstadioEquipoClub& e = *m_pEstadio;
        if (!m_abConfirmada[OBRA_GRADAS] && !e.m_bActivo1)
            e.m_nOrden1 = CEstadioEquipoClub::kSinOrden;
        if (!m_abConfirmada[OBRA_PARKING] && !e.m_bActivo2)
            e.m_nOrden2 = CEstadioEquipoClub::kSinOrden;
        if (!m_abConfirmada[OBRA_EQUIPAMIENTO] && !e.m_bActivo3)
            e.m_nOrden3 = CEstadioEquipoClub::kSinOrden;
        if (!m_abConfirmada[OBRA_SERVICIOS] && !e.m_bActivo4)
            e.m_nOrden4 = CEstadioEquipoClub::kSinOrden;
    }
    // The page is a child window allocated with new, so it is closed and deleted while the frame
    // still exists, before the frame itself closes.
    CerrarPagina();
    Close();
}

int KLBWinEstadioNeo::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    // The destructor reads these marks to decide which orders to forget, so a visit has to start
    // with none confirmed.
    for (uint8_t& c : m_abConfirmada)
        c = 0;
    m_pszAyuda = "ayuda\\estadio.htm";
    m_pEquipo = equipo;
    m_pEstadio = EstadioClub(equipo);
    const int prof = GFXGetDepth();
    // The four surfaces are shared by the six tabs and have to live as long as the tabs do; that
    // is why they are members.
    m_Bot.m_On.Create("Graficos\\botones\\General\\BOT02_ON.BMP", 0, -1, prof);
    m_Bot.m_Off.Create("Graficos\\botones\\General\\BOT02_OFF.BMP", 0, -1, prof);
    m_Bot.m_OnAlfa.CreateAlpha("Graficos\\botones\\General\\BOT02_ON_ALPHA.BMP");
    m_Bot.m_OffAlfa.CreateAlpha("Graficos\\botones\\General\\BOT02_OFF_ALPHA.BMP");
    Titulo().PonerTexto(tx_MIXED::TX_ESTADIO);
    // AbrirPagina below starts by closing the current page, and CerrarPagina would delete whatever
    // a non-null pointer held.
    m_pPagina = nullptr;
    m_Cabecera.Crear(this, equipo);
    // The team is set before the box is created, since the box paints no texts without one.
    m_Info.m_pEquipo = equipo;
    m_Info.Create(this, CRectangulo(308, 64, 308 + 314, 64 + 100), "", 0x800, 0, kBlancoEstadio);

    const struct {
        uint32_t id;
        const char* const* texto;
        int x, y;
    } pestanas[6] = {
        {kIdRemodelar, &tx_klbwinestadioneo::TEXTO_REMODELAR, 414, 466},
        {kIdObras, &tx_klbwinestadioneo::TEXTO_OBRAS, 512, 466},
        {kIdGrafica, &tx_klbwinestadioneo::TEXTO_GRAFICA, 462, 506},
        {kIdVallas, &tx_MIXED::TX_VALLAS, 358, 506},
        {kIdDiaPartido, &tx_klbwinestadioneo::TEXTO_DIAPARTIDO, 308, 466},
        {kIdResumen, &tx_klbwinestadioneo::TEXTO_RESUMEN, 409, 546},
    };
    // One size, taken from the picture, serves all six tabs.
    const auto [ancho, alto] = TamanoDe(m_Bot.m_On, CTamano(103, 34));
    for (const auto& p : pestanas) {
        CBotonCasilla& b = Pestana(p.id);
        b.Crear(this, CRectangulo(p.x, p.y, p.x + ancho, p.y + alto), *p.texto, 0x800, p.id, CColor(200, 220, 240));
        // Four pixels are kept free on each side, which is where the ancho - 8 of the font choice
        // comes from: a tab 103 wide leaves 95 for its caption. The two have to change together.
        b.SetInnerRect(CRectangulo(4, 4, ancho - 4, alto - 4));
        // A caption that runs longer in a language takes a narrower face inside the tab's inner frame.
        b.SetFont(GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10", "helncr10"}, *p.texto, ancho - 8), false);
        m_Bot.Poner(b);
    }
    if (Opcion17Estadio()) {
        const char* botones = "Graficos\\ESTADIO\\EXTENSION\\ESTADIO MODULAR\\BOT_ESTADIO MODULAR\\";
        m_VerOn.Create((std::string(botones) + "BOT_VER_ON.BMP").c_str(), 0, -1, prof);
        m_VerOff.Create((std::string(botones) + "BOT_VER_OFF.BMP").c_str(), 0, -1, prof);
        m_VerEstadio.Crear(this, CRectangulo(349, 208, 349 + 48, 208 + 51), "", 0x800, kIdVerEstadio);
        // A picture that did not load is not set, so the button never points at an empty surface.
        if (!m_VerOn.IsEmpty())
            m_VerEstadio.SetImage(&m_VerOn, nullptr, 1);
        if (!m_VerOff.IsEmpty())
            m_VerEstadio.SetImage(&m_VerOff, nullptr, 0);
        // The caption centred under the button, not half over its picture.
        m_RotuloVer.Create(this, CRectangulo(373 - 65 / 2, 262, 373 - 65 / 2 + 65, 262 + 11), tx_klbwinestadioneo::TX_VERESTADIO,
                           0x800, 0, kBlancoEstadio);
        m_RotuloVer.SetFont(GFXFuenteQueCabe({"helncb10", "helncr10", "helncb9", "helncr9"}, tx_klbwinestadioneo::TX_VERESTADIO, 65), false);
    } else {
        CGFXSurface fondo;
        // Drawn into the dialog's background once, not at each paint. DibujarEstadio draws the
        // ground on the same surface, so this has to come before it or it would cover the stadium.
        if (fondo.Create("Graficos\\ESTADIO\\EXTENSION\\estadio modular\\estadio modular_fondo2.jpg", 0, -1, prof) &&
            !Fondo().IsEmpty()) {
            CGFXDrawContext dc(Fondo());
            dc.DrawBitmap(fondo, 0, 0);
        }
    }
    // The match-day page depends on a current match, so without one its tab is disabled.
    if (!CContextoJuego::m_pPartidoActual)
        DesactivarPestana(kIdDiaPartido);
    // This needs the tabs to exist already: it takes the page's title from the tab's caption and
    // checks the tab.
    AbrirPagina(kIdResumen);
    DibujarEstadio();
    return 1;
}

void KLBWinEstadioNeo::DesactivarPestana(uint32_t id)
{
    // The caption keeps its colour: drawn at half intensity, as every disabled button's, it still reads
    // on the dark tab.
    Pestana(id).Enable(false, false);
}

double KLBWinEstadioNeo::TotalObras() const
{
    // A team without a club stadium has no works, so the amount shown is zero.
    return m_pEstadio ? TotalObrasEstadio(*m_pEstadio) : 0.0;
}

void KLBWinEstadioNeo::PaintWindow(CGFXDrawContext& dc)
{
    CKlbGFXDialog::PaintWindow(dc);
    if (!m_pEquipo)
        return;
    dc.SetFont("helncb12");
    dc.SetColorFG(kBlancoEstadio);
    // Right of the pages (309 wide at the left edge), which would hide its first letter.
    dc.Text(CRectangulo(kIzquierdaTotalObras, 412, 482, 430), tx_klbwinestadioneo::TX_T_REMODELACINO,
            GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    // The amount keeps clear of the caption, however long the language writes it (a long caption
    // and a large total ran into each other): it takes the room left after the caption and a gap,
    // written shorter where it needs to be.
    const int finCaption = kIzquierdaTotalObras + dc.GetFont()->TextWidth(tx_klbwinestadioneo::TX_T_REMODELACINO);
    // The left edge is 422 unless the caption reaches further. The width is measured with the font
    // set on the context, so helncb12 must still be selected here.
    const int izquierdaTotal = std::max(422, finCaption + kHuecoTotalObras);
    char texto[256];
    // The room passed is exactly the width of the rectangle the amount is then drawn in, so a
    // figure shortened to it stays clear of the caption.
    TextoDinero(texto, TotalObras(), dc.GetFont(), kDerechaTotalObras - izquierdaTotal);
    dc.Text(CRectangulo(izquierdaTotal, 412, kDerechaTotalObras, 430), texto, GFX_TXT_LLENO | GFX_TXT_DERECHA);
    DibujarTiraAforo(dc);
    DibujarLadosPlano(dc);
}

// The seats the running work on the stands will add, or zero when none is running. TiraAforo uses
// it for the striped part of the bar and for the caption beside it.
uint32_t KLBWinEstadioNeo::AsientosEnObras() const
{
    if (!m_pEstadio || !m_pEstadio->m_bActivo1)
        return 0;
    const CEstadioEquipoClub& e = *m_pEstadio;
    // What the week that ends the work will add, as the works' weekly step adds it.
    if (!Opcion17Estadio()) {
        // The three simple extensions are orders 111 to 113 and add 4,000, 8,000 and 12,000 seats.
        // Another order gives an index outside 0 to 2 and counts as none.
        const int bloque = e.m_nOrden1 - 111;
        return bloque >= 0 && bloque <= 2 ? 4000u * static_cast<uint32_t>(bloque + 1) : 0;
    }
    int grada = 0, nivel = 0, posicion = 0;
    bool marca = false;
    if (!DecodificarPiezaGrada(e.m_nOrden1, grada, nivel, marca, posicion))
        return 0;
    // Without the mark the work is on the corners, which DibujarIconoObra draws as four pieces but
    // the stand keeps as one piece in place 4. Places 0 to 3 are its sides.
    if (!marca)
        posicion = 4;
    const uint32_t antes = e.m_aGradas[grada].GetPlazasPieza(posicion);
    const uint32_t despues = PlazasPiezaGrada(ValorPiezaGrada(nivel, marca, posicion));
    // A work replaces a piece, so only the gain counts: from 3,000 to 5,000 places it is 2,000.
    // The comparison keeps the unsigned subtraction from wrapping when the new piece has no more
    // places than the old.
    return despues > antes ? despues - antes : 0;
}

// Works out the strip's positions and texts without drawing; DibujarTiraAforo paints from the
// result.
KLBWinEstadioNeo::STiraAforo KLBWinEstadioNeo::TiraAforo() const
{
    STiraAforo t;
    constexpr uint32_t kMayor = 130000;  // the seats from which the last picture is shown
    constexpr int kX = 312, kAncho = 306;  // under the picture, as wide
    const int y = kYTiraAforo + kAltoRotuloAforo;
    t.barra = CRectangulo(kX, y, kX + kAncho, y + kAltoBarraAforo);
    // Turns seats into a position on the bar: 50,000 x 306 / 130,000 gives 117, so x 429, and
    // 4,000 more reach 439. Larger grounds stop at the right edge, 618. The multiplication is done
    // in 64 bits.
    auto x = [&](uint64_t asientos) {
        return kX + static_cast<int>(std::min<uint64_t>(asientos, kMayor) * kAncho / kMayor);
    };
    const uint32_t asientos = m_pEstadio ? m_pEstadio->m_nAforo : (m_pEquipo ? m_pEquipo->GetAforo() : 0);
    const uint32_t obra = AsientosEnObras();
    t.finAsientos = x(asientos);
    t.finObra = x(static_cast<uint64_t>(asientos) + obra);
    // Picture k is shown from the seats k x 130,000 / 11 reach, rounded up.
    for (uint32_t k = 1; k <= 11; ++k)
        t.marcas.push_back(x((static_cast<uint64_t>(k) * kMayor + 10) / 11));
    char texto[256];
    t.asientos = FormatoAsientos(texto, static_cast<int32_t>(asientos));
    // A figure other than zero also proves that m_pEstadio is not null, which the weeks below rely
    // on.
    if (obra != 0) {
        t.obra = "+";
        t.obra += FormatoAsientos(texto, static_cast<int32_t>(obra));
        t.obra += ", ";
        t.obra += FormatoSemanas(texto, static_cast<int32_t>(m_pEstadio->m_nSemanas1));
    }
    return t;
}

void KLBWinEstadioNeo::DibujarTiraAforo(CGFXDrawContext& dc) const
{
    if (!m_pEquipo)
        return;
    const STiraAforo t = TiraAforo();
    const CRectangulo& b = t.barra;
    const CRectangulo rotulo(b.left, kYTiraAforo, b.right, kYTiraAforo + kAltoRotuloAforo);
    // The work's caption at the right, the seats' at the left in what it leaves.
    int finRotulo = rotulo.right;
    if (!t.obra.empty()) {
        // The work's caption may take two thirds of the strip, 204 of its 306 pixels, so that the
        // seats' caption keeps a usable width.
        const char* fuente = GFXFuenteQueCabe({"helncb10", "helncr10", "helncr9"}, t.obra.c_str(), rotulo.Width() * 2 / 3);
        dc.SetFont(fuente);
        dc.SetColorFG(dc.ColorLegible(rotulo, kAmarilloObras));
        dc.Text(rotulo, t.obra.c_str(), GFX_TXT_LLENO | GFX_TXT_DERECHA);
        // Measured with the font just set for this caption, plus a gap of eight pixels.
        finRotulo = rotulo.right - dc.GetFont()->TextWidth(t.obra.c_str()) - 8;
    }
    // The maximum keeps the rectangle from turning inside out if even the narrowest face leaves
    // the work's caption too wide.
    const CRectangulo izquierda(rotulo.left, rotulo.top, std::max(rotulo.left, finRotulo), rotulo.bottom);
    dc.SetFont(GFXFuenteQueCabe({"helncb10", "helncr10", "helncr9"}, t.asientos.c_str(), izquierda.Width()));
    dc.SetColorFG(dc.ColorLegible(izquierda, CColor(200, 220, 240)));
    dc.Text(izquierda, t.asientos.c_str(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    // The bar: its ground, the seats in the stands' grey, the work striped in the works' colours, the
    // pictures' steps as light notches along its top.
    dc.FillRect(b, CColor(15, 25, 45));
    if (t.finAsientos > b.left)
        dc.FillRect(CRectangulo(b.left, b.top, t.finAsientos, b.bottom), kGrisGradas);
    // One column at a time, in stripes three pixels wide counted from the screen's edge: columns
    // 429 to 431 are yellow and 432 to 434 dark. A work too small to cover a pixel draws nothing.
    for (int xo = t.finAsientos; xo < t.finObra; ++xo)
        dc.FillRect(CRectangulo(xo, b.top, xo + 1, b.bottom), (xo / 3) % 2 ? kAmarilloObras : CColor(30, 30, 30));
    // Each notch is the column left of its mark, so the last mark, on the bar's right edge at 618,
    // still falls inside the bar.
    for (int m : t.marcas)
        dc.FillRect(CRectangulo(m - 1, b.top, m, b.top + 3), CColor(230, 240, 255));
    // The frame comes last so that the fills and the notches do not cover it.
    dc.Frame(b, CColor(120, 150, 200));
}

std::vector<std::pair<CRectangulo, const char*>> KLBWinEstadioNeo::LadosPlano() const
{
    std::vector<std::pair<CRectangulo, const char*>> lados;
    // Only the generic ground seen from above (a club's photo and the modular stadium show their own).
    if (m_nImagenEstadio < 0 || m_Estadio.IsEmpty())
        return lados;
    // The picture stands at (312, 116); its top rows lie under the information box. Its sides as the
    // hoardings' plan turns them: north on the right, south on the left, west above, east below.
    const int x0 = 312, y0 = 116 + kFilasBajoInfo, x1 = 312 + m_Estadio.Width(), y1 = 116 + m_Estadio.Height();
    const int cy = (y0 + y1) / 2;
    lados.push_back({CRectangulo(x1 - 64, cy - 7, x1 - 4, cy + 7), tx_klbwinestvallas::TX_NORTEM});
    lados.push_back({CRectangulo(x0 + 4, cy - 7, x0 + 64, cy + 7), tx_klbwinestvallas::TX_SURM});
    // The upper and lower names leave 64 pixels free at each end, clear of the columns where the
    // names of the right and left sides stand.
    lados.push_back({CRectangulo(x0 + 64, y0 + 2, x1 - 64, y0 + 16), tx_klbwinestvallas::TX_OESTEM});
    lados.push_back({CRectangulo(x0 + 64, y1 - 16, x1 - 64, y1 - 2), tx_klbwinestvallas::TX_ESTEM});
    return lados;
}

void KLBWinEstadioNeo::DibujarLadosPlano(CGFXDrawContext& dc)
{
    for (const auto& [rc, nombre] : LadosPlano()) {
        // The names at the left and right sides are told by their rectangles, exactly 60 wide. The
        // upper and lower ones are the picture's width less 128, so the test holds for pictures
        // more than 188 pixels wide.
        const bool lado = rc.Width() <= 60;
        dc.SetFont(GFXFuenteQueCabe({"helncb10", "helncr10", "helncr9"}, nombre, rc.Width()));
        dc.SetColorFG(dc.ColorLegible(rc, CColor(255, 255, 255)));
        // Side names are pushed to the outer edge: one starting beyond x 412 belongs to the right
        // side and is aligned right, the other left. The upper and lower names are centred.
        dc.Text(rc, nombre, GFX_TXT_LLENO | (lado ? (rc.left > 312 + 100 ? GFX_TXT_DERECHA : GFX_TXT_IZQUIERDA) : GFX_TXT_MEDIO));
    }
}

void KLBWinEstadioNeo::DibujarEstadio()
{
    // Minus one means that no generic picture is shown. It stays so for a photo and for the
    // modular stadium, and LadosPlano then returns no names.
    m_nImagenEstadio = -1;
    if (!m_pEquipo)
        return;
    if (Opcion17Estadio()) {
        DibujarIconoObra();
        return;
    }
    const int prof = GFXGetDepth();
    char ruta[128];
    // ObraIniciada calls this method again during the visit, so the former picture is released
    // before another is loaded.
    m_Estadio.Destroy();
    bool foto = false;
    if (m_pEquipo->m_bLiga) {
        // The photo is named by the team's number padded to four digits: team 87 looks for
        // 0087.jpg. A team with m_bLiga unset skips this and takes the generic picture, as does
        // one whose file is absent or does not load.
        std::snprintf(ruta, sizeof ruta, "dbdat\\estadios\\%04u.jpg", static_cast<unsigned>(m_pEquipo->m_nId));
        foto = CNXFile::ExisteFichero(ruta) && m_Estadio.Create(ruta, 0, -1, prof);
    }
    if (!foto) {
        // Only the seats choose the picture; standing places are not counted.
        const uint32_t asientos = m_pEstadio ? m_pEstadio->m_nAforo : m_pEquipo->GetAforo();
        m_nImagenEstadio = static_cast<int>(NumeroImagenEstadio(asientos));
        std::snprintf(ruta, sizeof ruta, "graficos\\estadio\\estadio%u.bmp", static_cast<unsigned>(m_nImagenEstadio));
        m_Estadio.Create(ruta, 0, -1, prof);
    }
    // The background starts below the top bar.
    if (!m_Estadio.IsEmpty() && !Fondo().IsEmpty()) {
        CGFXDrawContext dc(Fondo());
        // The window's y of 116 becomes 116 less the bar's height on this surface. LadosPlano
        // works in window coordinates and uses 116 itself.
        dc.DrawBitmap(m_Estadio, 312, 116 - kAltoBarraArriba);
    }
}

void KLBWinEstadioNeo::DibujarIconoObra()
{
    // Cleared first, so the name stays empty whenever no icon is drawn.
    m_sIconoObra.clear();
    // Only a stand piece code (0..74) has a picture; the simple extensions (111 to 113) have none.
    if (!m_pEstadio || !Opcion17Estadio() || !m_pEstadio->m_bActivo1 || m_pEstadio->m_nOrden1 < 0 ||
        m_pEstadio->m_nOrden1 >= 75)
        return;
    // The code is read as the club's weekly works read it: the icon shows the piece they build.
    int grada = 0, nivel = 0, posicion = 0;
    bool lado = false;
    DecodificarPiezaGrada(m_pEstadio->m_nOrden1, grada, nivel, lado, posicion);
    // The decoded values become file numbers and an index into a table of four, so they are
    // checked first. Place 4 is accepted for corners but not for a side.
    if (grada < 0 || grada > 2 || nivel < 0 || nivel > 3 || posicion < 0 || posicion > 4 || (lado && posicion > 3))
        return;
    const int prof = GFXGetDepth();
    const int y = 126 - kAltoBarraArriba;
    CGFXSurface icono;
    if (!icono.Create(224, 192, prof))
        return;
    const char* carpeta = "Graficos\\ESTADIO\\EXTENSION\\ESTADIO MODULAR\\ICONO ESTADIO\\";
    char ruta[256], alfa[256];
    const bool fondo = !Fondo().IsEmpty();
    CGFXDrawContext dc(icono);
    // The icon's surface starts as a copy of the background it will cover, so that the pieces'
    // masks blend with it and the whole can be put back as one rectangle.
    if (fondo)
        dc.DrawBitmap(Fondo(), CRectangulo(0, 0, 224, 192), CPunto(431, y));
    // Builds both file names from the same parts. Stand 0, level 2 and piece 1 in the corner
    // format give piso1_esqui1_C3.bmp; the mask's name leaves out the level, so the levels of a
    // piece share one mask.
    auto pieza = [&](const char* formato, const char* formatoAlfa, int s) {
        std::snprintf(ruta, sizeof ruta, formato, carpeta, grada + 1, s, nivel + 1);
        std::snprintf(alfa, sizeof alfa, formatoAlfa, carpeta, grada + 1, s);
        CGFXSurface img, mascara;
        // Keeps the path of the first piece tried, noted before loading, so it is set even if the
        // picture does not load.
        if (m_sIconoObra.empty())
            m_sIconoObra = ruta;
        if (!img.Create(ruta, 0, -1, prof))
            return;
        // Without its mask a piece is drawn whole and opaque.
        if (mascara.CreateAlpha(alfa))
            dc.DrawMix(img, mascara, 0, 0);
        else
            dc.DrawBitmap(img, 0, 0);
    };
    // A corner work shows the four corners together, a side work just its own side.
    if (!lado) {
        for (int i = 1; i <= 4; ++i)
            pieza("%spiso%d_esqui%d_C%d.bmp", "%spiso%d_esqui%d_alpha.bmp", i);
    } else {
        // The icon's sides: West 0, North 1, East 2, South 3.
        static const int kLadoIcono[4] = {0, 2, 3, 1};
        // The table turns the club's place into the icon's side: place 1 gives 2, the east, and
        // the files count from 1, so the piece is late3.
        pieza("%spiso%d_late%d_C%d.bmp", "%spiso%d_late%d_alpha.bmp", kLadoIcono[posicion] + 1);
    }
    if (fondo) {
        CGFXDrawContext dcFondo(Fondo());
        dcFondo.DrawBitmap(icono, 431, y);
    }
}

void KLBWinEstadioNeo::VerEstadio(CRORIridow*)
{
    EjecutarVerEstadio(this, GetParent(), m_pEquipo);
}

// The view button's caption turns yellow while the mouse is over the button; ApagarVerEstadio
// gives it back the white it was created with.
void KLBWinEstadioNeo::ResaltarVerEstadio(CRORIridow*)
{
    m_RotuloVer.SetColorFG(CColor(255, 255, 0), true);
}

void KLBWinEstadioNeo::ApagarVerEstadio(CRORIridow*)
{
    m_RotuloVer.SetColorFG(kBlancoEstadio, true);
}

void KLBWinEstadioNeo::CerrarPagina()
{
    if (!m_pPagina)
        return;
    // A page whose creation failed has no window to close but still has to be deleted.
    if (m_pPagina->IsCreated())
        m_pPagina->Close();
    delete m_pPagina;
    // Set to null so that the next AbrirPagina or the destructor does not delete the page twice,
    // and so that the typed accessors return null.
    m_pPagina = nullptr;
}

void KLBWinEstadioNeo::ComponerFondoPagina(uint32_t pestana)
{
    const CFondoPaginaEstadio* f = nullptr;
    for (const CFondoPaginaEstadio& k : kFondosPagina)
        if (k.pestana == pestana)
            f = &k;
    // A tab without an entry leaves the surfaces as they were.
    if (!f)
        return;
    const int prof = GFXGetDepth();
    const char* abajo = f->abajo;
    if (pestana == kIdResumen)
        abajo = Opcion17Estadio() ? "Graficos\\Estadio\\extension\\estadio modular\\estadio resumen_fondo1.jpg"
                                  : "Graficos\\Estadio\\extension\\estadio modular\\estadio resumen_fondo2.jpg";
    if (pestana == kIdRemodelar) {
        // One background per remodelling tab: the page's head over the tab's body.
        static const char* const kCuerpos[4] = {"estadio gradas_fondo.jpg", "estadio park_fondo.jpg",
                                                "estadio equi_fondo.jpg", "estadio serv_fondo.jpg"};
        const std::string carpeta = "Graficos\\Estadio\\extension\\estadio modular\\";
        CGFXSurface cabeza;
        cabeza.Create(f->arriba, 0, -1, prof);
        for (int t = 0; t < 4; ++t) {
            CGFXSurface& s = m_aFondosRemodelar[t];
            // The surfaces are composed anew each time the page is opened, so the former ones are
            // released first.
            s.Destroy();
            s.Create(f->ancho, f->alto, prof);
            CGFXDrawContext dc(s);
            if (!cabeza.IsEmpty())
                dc.DrawBitmap(cabeza, 0, 0);
            // The first tab, the stands, has another body when the modular option is off; the
            // other three are the same in both cases.
            const std::string cuerpo = carpeta + (t == 0 && !Opcion17Estadio() ? "estadio remo_fondo.jpg" : kCuerpos[t]);
            CGFXSurface img;
            if (img.Create(cuerpo.c_str(), 0, -1, prof))
                dc.DrawBitmap(img, 0, 121);
        }
        // m_FondoPagina is left untouched on this path: the remodelling page gets its four
        // surfaces through PonerFondos instead.
        return;
    }
    // The page keeps the address of this member, so it is rebuilt in place, after the former page
    // has been closed.
    m_FondoPagina.Destroy();
    m_FondoPagina.Create(f->ancho, f->alto, prof);
    m_ImagenArriba.Destroy();
    m_ImagenAbajo.Destroy();
    CGFXDrawContext dc(m_FondoPagina);
    if (m_ImagenArriba.Create(f->arriba, 0, -1, prof))
        dc.DrawBitmap(m_ImagenArriba, 0, 0);
    // The lower picture is drawn second and covers the upper one from y 63 down.
    if (abajo && m_ImagenAbajo.Create(abajo, 0, -1, prof))
        dc.DrawBitmap(m_ImagenAbajo, 0, 63);
}

void KLBWinEstadioNeo::AbrirPagina(uint32_t pestana)
{
    // The old page goes before the new one is made, so at most one exists. An id that is not a
    // tab's then leaves the window without a page, and the handlers do nothing.
    CerrarPagina();
    CPaginaEstadio* p = nullptr;
    switch (pestana) {
    case kIdGrafica: p = new (std::nothrow) CPaginaGrafica(); break;
    case kIdObras: p = new (std::nothrow) CPaginaObras(); break;
    case kIdDiaPartido: p = new (std::nothrow) CPaginaDiaPartido(); break;
    case kIdResumen: p = new (std::nothrow) CPaginaResumen(); break;
    case kIdVallas: p = new (std::nothrow) CPaginaVallas(); break;
    case kIdRemodelar: p = new (std::nothrow) CPaginaRemodelar(); break;
    default: return;
    }
    // The nothrow form of new returns null when memory runs out; that is turned here into the
    // library's own exception.
    if (!p)
        CGFXException::SinMemoria();
    m_pPagina = p;
    // Set together with m_pPagina, because the tab's id is what tells the accessors the real type
    // of the page behind the base pointer.
    m_nPestana = pestana;
    ComponerFondoPagina(pestana);
    // The background is composed and handed over before Crear, so it is in place when the page is
    // first painted.
    p->PonerImagen(&m_FondoPagina);
    // The remodelling page's head holds its own tabs; the others name themselves there.
    if (pestana != kIdRemodelar)
        p->PonerTitulo(Pestana(pestana).GetText());
    // Crear is called on the page's real type, so the casts must match the classes made in the
    // first switch. The default is the summary page, the one id not listed here that gets this
    // far.
    switch (pestana) {
    case kIdGrafica: static_cast<CPaginaGrafica*>(p)->Crear(*this, m_pEquipo); break;
    case kIdObras: static_cast<CPaginaObras*>(p)->Crear(*this, m_pEquipo); break;
    case kIdDiaPartido: static_cast<CPaginaDiaPartido*>(p)->Crear(*this, m_pEquipo); break;
    case kIdVallas: static_cast<CPaginaVallas*>(p)->Crear(*this, m_pEquipo); break;
    case kIdRemodelar:
        // The backgrounds are handed over before Crear, so the page has them when it is built.
        static_cast<CPaginaRemodelar*>(p)->PonerFondos(m_aFondosRemodelar);
        static_cast<CPaginaRemodelar*>(p)->Crear(*this, m_pEquipo);
        break;
    default: static_cast<CPaginaResumen*>(p)->Crear(*this, m_pEquipo); break;
    }
    // The tabs behave as a group: the open page's tab is checked and the others are cleared.
    for (CBotonCasilla& b : m_aPestanas)
        if (b.IsCreated())
            b.SetCheck(b.GetId() == pestana ? 1 : 0, false);
    Invalidate();
}

void KLBWinEstadioNeo::OnPestana(CRORIridow* control)
{
    // A tab's id is also its page's id. Clicking the tab of the open page closes that page and
    // builds it again.
    AbrirPagina(control->GetId());
}

CPaginaDiaPartido* KLBWinEstadioNeo::PaginaDiaPartido() const
{
    // The cast is valid because m_nPestana names the type of the page. With another page open the
    // result is null, and the handlers that call this ignore the event.
    return m_nPestana == kIdDiaPartido ? static_cast<CPaginaDiaPartido*>(m_pPagina) : nullptr;
}

void KLBWinEstadioNeo::OnTipoAsiento(CRORIridow* control)
{
    // The five seat buttons have consecutive ids, so the distance from the first is the seat type.
    if (CPaginaDiaPartido* p = PaginaDiaPartido())
        p->ElegirTipo(static_cast<int>(control->GetId() - CPaginaDiaPartido::kIdTipoAsiento0));
}

void KLBWinEstadioNeo::OnPrecioEntrada(CRORIridow* control)
{
    // The map sends only the two buttons' ids here, so whatever is not the raise button is the
    // lower one.
    if (CPaginaDiaPartido* p = PaginaDiaPartido())
        p->CambiarEntrada(control->GetId() == CPaginaDiaPartido::kIdSubirEntrada ? 1 : -1);
}

void KLBWinEstadioNeo::OnPrecioAbono(CRORIridow* control)
{
    if (CPaginaDiaPartido* p = PaginaDiaPartido())
        p->CambiarAbono(control->GetId() == CPaginaDiaPartido::kIdSubirAbono ? 1 : -1);
}

CPaginaVallas* KLBWinEstadioNeo::PaginaVallas() const
{
    return m_nPestana == kIdVallas ? static_cast<CPaginaVallas*>(m_pPagina) : nullptr;
}

void KLBWinEstadioNeo::OnVallas(CRORIridow* control)
{
    CPaginaVallas* p = PaginaVallas();
    if (!p)
        return;
    const uint32_t id = control->GetId();
    // A click during a fill finishes it first.
    if (p->Rellenando())
        p->TerminarRelleno();
    // The map joins several id ranges on this handler, and they are told apart here. The sides and
    // rows become an index counted from their first id; an id that matches no case does nothing
    // beyond ending a running fill.
    if (id == CPaginaVallas::kIdAceptar)
        p->Aceptar();
    else if (id >= CPaginaVallas::kIdLado0 && id < CPaginaVallas::kIdLado0 + 4)
        p->ElegirLado(static_cast<int>(id - CPaginaVallas::kIdLado0));
    else if (id >= CPaginaVallas::kIdFila0 && id < CPaginaVallas::kIdFila0 + CPaginaVallas::kFilas)
        p->ElegirFila(static_cast<int>(id - CPaginaVallas::kIdFila0));
    else if (id == CPaginaVallas::kIdAutomatico)
        p->CambiarModo();
    else if (id == CPaginaVallas::kIdRellenar)
        p->Rellenar();
    else if (id == CPaginaVallas::kIdVista)
        p->CambiarVista();
}

void KLBWinEstadioNeo::OnScrollVallas(CRORIridow*)
{
    if (CPaginaVallas* p = PaginaVallas()) {
        // As with a click, a running fill is completed first, so the list is scrolled in its final
        // state.
        if (p->Rellenando())
            p->TerminarRelleno();
        p->Desplazar();
    }
}

CPaginaRemodelar* KLBWinEstadioNeo::PaginaRemodelar() const
{
    return m_nPestana == kIdRemodelar ? static_cast<CPaginaRemodelar*>(m_pPagina) : nullptr;
}

void KLBWinEstadioNeo::OnRemodelar(CRORIridow* control)
{
    if (CPaginaRemodelar* p = PaginaRemodelar())
        p->Comando(control->GetId());
}

void KLBWinEstadioNeo::ObraIniciada(int tipo)
{
    ConfirmarObra(tipo);
    // A started work changes the icon of the modular stadium, which is part of the background and
    // has to be drawn again. The repaint then brings the cost and the seats under work up to date,
    // as both are computed while painting.
    DibujarEstadio();
    Invalidate();
}
