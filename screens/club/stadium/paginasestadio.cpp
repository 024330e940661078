// The stadium window's summary, works and match-day pages, and the level texts of the ground's
// installations.
#include <algorithm>
#include <cstdio>
#include <string>

#include "club/estadioequipoclub.h"
#include "club/humanoequipoclub.h"
#include "club/vallas.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/dinero.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/formateadores.h"
#include "core/formato.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "core/textodinero.h"
#include "platform/lienzo/cadena.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/stadium/klbwinestadioneo.h"
#include "screens/imagenesboton.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinestdiapartido.h"
#include "texts/tx_klbwinestobras.h"
#include "texts/tx_klbwinestresumen.h"

namespace {

// The option is read afresh on every call and kept nowhere. The pages ask it when they are built,
// when they refresh and when they paint, and it picks both the layout and the place a price lives:
// per seat type in the stadium, or one price in the club.
bool ModularPaginas()
{
    return OpcionActiva(OPCION_ESTADIO_MODULAR);
}

// The text of entry `nivel` of a row of levels; a level beyond the row's last text reads as the last.
const char* NivelDeFila(const char* const* const* fila, int niveles, int nivel)
{
    // std::clamp needs its upper bound to be no lower than its lower one, so an empty row has to
    // leave here before niveles - 1 becomes -1.
    if (niveles <= 0)
        return "";
    // The count passed must match the row's length, since nothing else bounds the index. In a row
    // of four, level 7 reads entry 3 and level -1 reads entry 0.
    return *fila[std::clamp(nivel, 0, niveles - 1)];
}

}  // namespace

// ---- level texts ------------------------------------------------------------------------------

const char* TextoNivelEquipamiento(int item, int nivel)
{
    using namespace tx_klbwinestresumen;
    // The rows hold the addresses of the text pointers, not the texts, so these static tables are
    // built once while the text itself is fetched at each call.
    static const char* const* const kFocos[] = {&TX_FOCOS0, &TX_FOCOS1, &TX_FOCOS2, &TX_FOCOS3};
    static const char* const* const kCalefaccion[] = {&TX_CALEFACION0, &TX_CALEFACION1};
    static const char* const* const kVestuarios[] = {&TX_VESTUARIOS0, &TX_VESTUARIOS1, &TX_VESTUARIOS2};
    static const char* const* const kMarcadores[] = {&TX_MARCADORES0, &TX_MARCADORES1, &TX_MARCADORES2};
    static const char* const* const kAccesos[] = {&TX_ACCESOS0, &TX_ACCESOS1, &TX_ACCESOS2};
    static const char* const* const kMinusvalidos[] = {&TX_MINUSV0, &TX_MINUSV1, &TX_MINUSV2, &TX_MINUSV3};
    switch (item) {
    case 0: return NivelDeFila(kFocos, 4, nivel);
    case 1: return NivelDeFila(kCalefaccion, 2, nivel);
    case 2: return NivelDeFila(kVestuarios, 3, nivel);
    case 3: return NivelDeFila(kMarcadores, 3, nivel);
    case 4: return NivelDeFila(kAccesos, 3, nivel);
    case 5: return NivelDeFila(kMinusvalidos, 4, nivel);
    default: return "";
    }
}

// The row numbers here are the ones NivelServicio takes: 0 infirmary, 1 shop, 2 toilets. The
// cafeterias have no row, because the summary shows them as a number of outlets. An unknown row
// gives an empty text, so a caller can print the result without a check.
const char* TextoNivelServicio(int fila, int nivel)
{
    using namespace tx_klbwinestresumen;
    static const char* const* const kEnfermeria[] = {&TX_ENFERMERIA0, &TX_ENFERMERIA1, &TX_ENFERMERIA2};
    static const char* const* const kTienda[] = {&TX_TIENDA0, &TX_TIENDA1, &TX_TIENDA2, &TX_TIENDA3};
    static const char* const* const kLavabos[] = {&TX_LAVABOS0, &TX_LAVABOS1, &TX_LAVABOS2, &TEXTO_LAVABOS3};
    switch (fila) {
    case 0: return NivelDeFila(kEnfermeria, 3, nivel);
    case 1: return NivelDeFila(kTienda, 4, nivel);
    case 2: return NivelDeFila(kLavabos, 4, nivel);
    default: return "";
    }
}

// The number of floors serves directly as the level, so anything above 4 reads as the fifth text.
const char* TextoNivelParking(int plantas)
{
    using namespace tx_klbwinestresumen;
    static const char* const* const kParking[] = {&TX_PARKING0, &TX_PARKING1, &TX_PARKING2, &TX_PARKING3, &TX_PARKING4};
    return NivelDeFila(kParking, 5, plantas);
}

// The item numbers must stay in step with TextoNivelEquipamiento and with the caption order in
// CPaginaResumen::PaintWindow, because the summary passes one index to all three.
int NivelEquipamiento(const CEstadioEquipoClub& e, int item)
{
    // The stadium counts the equipment by kind 0, 5, 2, 3, 4; the heating is a flag.
    switch (item) {
    case 0: return static_cast<int>(e.m_anServicios[0]);
    // The flag becomes 0 or 1, which are the two entries of the heating row.
    case 1: return e.m_bServicios;
    case 2: return static_cast<int>(e.m_anServicios[2]);
    case 3: return static_cast<int>(e.m_anServicios[3]);
    case 4: return static_cast<int>(e.m_anServicios[4]);
    // Item 5, the access for the disabled, sits in counter 1. Item and counter differ here, so the
    // switch can't be replaced by indexing the array with the item.
    case 5: return static_cast<int>(e.m_anServicios[1]);
    default: return 0;
    }
}

// A row outside the installations reads as level 0 and never touches the array.
int NivelServicio(const CEstadioEquipoClub& e, int fila)
{
    return (fila >= 0 && fila < CEstadioEquipoClub::kNumInstalaciones) ? static_cast<int>(e.m_anInstalaciones[fila])
                                                                        : 0;
}

// ---- summary ----------------------------------------------------------------------------------

bool CPaginaResumen::Crear(KLBWinEstadioNeo& marco, CEquipo* equipo)
{
    return CrearPagina(marco, equipo, CRectangulo(0, 59, 309, 571));
}

// Paints captions from fixed positions and values from the stadium. Without a club only the base
// page is drawn; with a club but no stadium the captions remain and most values are blank, while
// the capacity and the single ticket price come from the club itself. Nothing is cached, so each
// repaint shows the current state.
void CPaginaResumen::PaintWindow(CGFXDrawContext& dc)
{
    using namespace tx_klbwinestresumen;
    CPaginaEstadio::PaintWindow(dc);
    if (!m_pEquipo)
        return;
    const bool modular = ModularPaginas();
    dc.SetFont("helneb10");
    const CColor kTitulo(0, 255, 255), kEtiqueta(255, 255, 255), kValor(208, 255, 222);
    auto titulo = [&](const char* texto, int y) {
        dc.SetColorFG(kTitulo);
        dc.Text(CRectangulo(22, y, 298, y + 12), texto, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    };
    // The value is right-aligned in the same line as its caption unless yValor gives it a line of
    // its own; a negative yValor means "same as the caption". A null caption draws the value
    // alone. The value arrives as a std::string, so the shared buffer texto can be reused by the
    // next row.
    auto fila = [&](const char* etiqueta, int y, const std::string& valor, int yValor = -1) {
        if (etiqueta) {
            dc.SetColorFG(kEtiqueta);
            dc.Text(CRectangulo(22, y, 298, y + 12), etiqueta, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
        }
        const int yv = yValor < 0 ? y : yValor;
        dc.SetColorFG(kValor);
        dc.Text(CRectangulo(22, yv, 294, yv + 12), valor.c_str(), GFX_TXT_LLENO | GFX_TXT_DERECHA);
    };
    char texto[256];
    // May be null, which is why each use below tests it first.
    const CEstadioEquipoClub* e = m_pEstadio;
    // The room a value has right of its caption in a row.
    auto hueco = [&](const char* etiqueta) { return 294 - 22 - 8 - dc.GetFont()->TextWidth(etiqueta); };

    titulo(TX_EQUIPAMIENTO2B, modular ? 78 : 79);
    static const char* const* const kEquipos[6] = {&TX_FOCOS2B,      &TX_CALECESPED,   &TX_VESTUARIOS2B,
                                                   &TX_MARCADORES2B, &TX_ACCESOS2B,    &TX_ACCMINUSVALIDOS};
    for (int i = 0; i < 6; ++i) {
        // The rows stand 13 pixels apart. In the modular layout item 2 has its caption at 93 + 26
        // = 119 and its value three pixels lower, at 122.
        const int y = (modular ? 93 : 95) + 13 * i;
        fila(*kEquipos[i], y, e ? TextoNivelEquipamiento(i, NivelEquipamiento(*e, i)) : "", modular ? y + 3 : y);
    }
    titulo(TX_SERVICIOS2B, modular ? 182 : 183);
    const int yServicios = modular ? 197 : 202;
    fila(TX_ENFERMERIAS2B, yServicios, e ? TextoNivelServicio(0, NivelServicio(*e, 0)) : "");
    fila(TX_TIENDAS2B, yServicios + 13, e ? TextoNivelServicio(1, NivelServicio(*e, 1)) : "");
    fila(TX_CAFETERIAS2B, yServicios + 26, e ? NumeroATexto(texto, static_cast<uint32_t>(e->GetNumPuestos())) : "");
    fila(TX_LAVABOSWC2B, yServicios + 39, e ? TextoNivelServicio(2, NivelServicio(*e, 2)) : "");
    titulo(TX_PARKING2B, modular ? 259 : 263);
    static const char* const* const kParkings[4] = {&TX_SURESTE2B, &TX_SUROESTE2B, &TX_NORESTE2B, &TX_NOROESTE2B};
    for (int i = 0; i < 4; ++i)
        fila(*kParkings[i], (modular ? 275 : 282) + 13 * i,
             e ? TextoNivelParking(static_cast<int>(e->m_anAmpliaciones[i])) : "");
    const int yGradas = modular ? 338 : 348;
    titulo(TX_GRADAS2B, yGradas);
    // The extra seats count towards the total in both cases; the club's own figures stand in when
    // there is no stadium.
    const uint32_t capacidad = e ? e->m_nAforo + e->m_nAforoExtra : m_pEquipo->GetAforo() + m_pEquipo->GetAforoExtra();
    // The heading painted just above is this row's caption, so none is passed, and the value goes
    // one pixel lower.
    fila(nullptr, yGradas, FormatoAsientos(texto, static_cast<int32_t>(capacidad)), yGradas + 1);
    titulo(TX_ENTRADASABONOS, modular ? 363 : 373);
    if (modular) {
        static const char* const* const kTipos[4] = {&TX_ENTRVIP, &TX_ENTRPALCO, &TX_ENTRCALMED, &TX_ENTRCALBAJ};
        for (int i = 0; i < 4; ++i) {
            // The rows run from the dearest-named type down, VIP first, while the stadium numbers
            // the types from the low stand up. Row 0 is therefore type 3 and row 3 is type 0.
            const int tipo = 3 - i;
            std::string par;
            if (e) {
                // A ticket's and a season ticket's price, each in half the row's room.
                char entrada[kTamTexto], abono[kTamTexto];
                // The slash's width comes off before halving, so that both amounts and the slash
                // fit together. With a caption 60 pixels wide and a slash of 4, the room is 264 -
                // 60 = 204 and each amount gets (204 - 4) / 2 = 100.
                const int mitad = (hueco(*kTipos[i]) - dc.GetFont()->TextWidth("/")) / 2;
                // One price table serves both kinds: entries 4 to 7 are the ticket prices and 8 to
                // 11 the season-ticket prices, each by seat type. VIP, type 3, reads entries 7 and
                // 11.
                TextoDinero(entrada, e->GetPrecio(4 + tipo), dc.GetFont(), mitad);
                TextoDinero(abono, e->GetPrecio(8 + tipo), dc.GetFont(), mitad);
                par = std::string(entrada) + "/" + abono;
            }
            fila(*kTipos[i], 378 + 12 * i, par);
        }
    } else {
        fila(TX_PRECIOENTRADA, 391,
             TextoDinero(texto, m_pEquipo->m_nPrecioEntrada, dc.GetFont(), hueco(TX_PRECIOENTRADA)));
    }
    const int yVallas = modular ? 435 : 412;
    titulo(TX_VALLASPUBLICITARIAS2B, yVallas);
    const CHumanoEquipoClub* oficina = OficinaClub(*m_pEquipo);
    // A club without an office, or an office without a hoardings list, shows 0 % on all four
    // sides.
    const CListaVallas* vallas = oficina ? oficina->m_pVallas : nullptr;
    // The rows read north, south, east, west, but the sides are numbered north 0, east 1, south 2,
    // west 3, so each row carries its side number. Using the loop index instead would swap south
    // and east.
    static const struct {
        const char* const* texto;
        int lado;
    } kLados[4] = {{&TX_VALLASNORTE, 0}, {&TX_VALLASSUR, 2}, {&TX_VALLASESTE, 1}, {&TX_VALLASOESTE, 3}};
    for (int i = 0; i < 4; ++i) {
        std::snprintf(texto, sizeof texto, "%d %%", vallas ? vallas->Ocupacion(kLados[i].lado) : 0);
        fila(*kLados[i].texto, (modular ? 450 : 430) + 12 * i, texto);
    }
}

// ---- works ------------------------------------------------------------------------------------

bool CPaginaObras::Crear(KLBWinEstadioNeo& marco, CEquipo* equipo)
{
    if (!CrearPagina(marco, equipo, CRectangulo(0, 52, 309, 571)))
        return false;
    // The icon is optional for painting: the rows test both surfaces and go without the icon, or
    // without its mask, when one is empty.
    CargarConMascara(m_Icono, m_IconoAlfa, "Graficos\\estadio\\ico_construc");
    SetFont("helncb12", false);
    return true;
}

// Gives 0 when the page has no stadium, so the total line can be painted in either case.
double CPaginaObras::CosteSemanal() const
{
    return m_pEstadio ? CosteSemanalObras(*m_pEstadio) : 0.0;
}

// Returns -1 when no outlet is being built, which covers a missing stadium and a slot number
// outside the catering table. A result of 0 or more therefore also tells the caller that
// m_nPuestoEnObras is a valid index.
int CPaginaObras::SemanasPuestoEnObras() const
{
    if (!m_pEstadio)
        return -1;
    const int32_t p = m_pEstadio->m_nPuestoEnObras;
    if (p < 0 || p >= CCateringEstadio::kNumPuestos)
        return -1;
    const uint32_t semanas = m_pEstadio->m_Catering.m_aPuestos[p].m_nSemanas;
    // A count from 0 to 5 passes unchanged and anything larger is reported as 1, so 3 gives 3 and
    // 9 gives 1.
    return semanas <= 5 ? static_cast<int>(semanas) : 1;
}

// Draws the headings and work names first, then a row for each work under way, then the weekly
// total. The captions stay when nothing is being built; only the icon, amount and weeks depend on
// the stadium's flags.
void CPaginaObras::PaintWindow(CGFXDrawContext& dc)
{
    using namespace tx_klbwinestobras;
    CPaginaEstadio::PaintWindow(dc);
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(255, 255, 255));
    // Each block's name heads its line, so that a block with no work under way still says what it is.
    static const struct {
        int y;
        const char* const* titulo;
    } kBloques[] = {{108, &tx_klbwinestresumen::TX_GRADAS2B},
                    {171, &tx_klbwinestresumen::TX_PARKING2B},
                    {234, &tx_klbwinestresumen::TX_EQUIPAMIENTO2B},
                    {391, &tx_klbwinestresumen::TX_SERVICIOS2B}};
    // The weeks' head by the whole word, from a space after the amounts' head to the page's edge (the
    // weeks stand right-aligned under its start), in a smaller face where it needs one ("SETTIMANA").
    const int xSemana = 244, finSemana = std::max(292, Width() - 4);
    // The face is chosen once, before the loop, against the width the heading really has. On a
    // page 309 pixels wide the heading ends at 305 and has 61 pixels.
    const char* fuenteSemana = GFXFuenteQueCabe({"helncb12", "helncb10", "helncb9"}, tx_MIXED::TX_SEMANA, finSemana - xSemana);
    for (const auto& [y, titulo] : kBloques) {
        dc.Text(CRectangulo(20, y, 154, y + 16), *titulo, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
        dc.Text(CRectangulo(158, y, 238, y + 16), TEXTO_PORPAGARMAYUS, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
        dc.SetFont(fuenteSemana);
        dc.Text(CRectangulo(xSemana, y, finSemana, y + 16), tx_MIXED::TX_SEMANA, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
        // The next block's title and amount heading need the usual face back, and so do the work
        // names after the loop.
        dc.SetFont("helncb12");
    }
    dc.SetColorFG(CColor(0, 1, 38));
    static const struct {
        const char* const* texto;
        int y;
    } kEtiquetas[] = {
        {&TEXTO_FOCOSILUMINACION_CORTO, 252}, {&TEXTO_CALEFACCIONCESPED_CORTO, 271}, {&TEXTO_VESTUARIOS_CORTO, 290},
        {&TEXTO_MARCADORES_CORTO, 309},       {&TEXTO_ACCESOSALESTADIO_CORTO, 327},  {&TEXTO_ACCESOSINVALIDOS_CORTO, 347},
        {&TEXTO_ENFERMERIA_CORTO, 410},       {&TEXTO_TIENDADELCLUB_CORTO, 428},     {&TEXTO_CAFETERIAS_CORTO, 448},
        {&TEXTO_WC_CORTO, 467},
    };
    // The works' names in the page's dark blue where their row is light, else in white.
    for (const auto& k : kEtiquetas) {
        // The colour is chosen for each rectangle separately, so neighbouring names can differ.
        const CRectangulo rc(38, k.y, 146, k.y + 15);
        dc.SetColorFG(dc.ColorLegible(rc, CColor(0, 1, 38)));
        dc.Text(rc, *k.texto, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    }
    // The loop may have left white as the current colour. The rows below set no colour of their
    // own, so it has to be put back here.
    dc.SetColorFG(CColor(0, 1, 38));

    char texto[256];
    // Draws the icon at y and the amount and weeks at yImporte, or at y when that is negative. It
    // leaves helncb12 selected, and the seat and place texts painted between rows rely on that.
    auto fila = [&](int y, double importe, const char* semanas, int yImporte = -1) {
        if (!m_Icono.IsEmpty()) {
            if (!m_IconoAlfa.IsEmpty())
                dc.DrawMix(m_Icono, m_IconoAlfa, 16, y);
            else
                dc.DrawBitmap(m_Icono, 16, y);
        }
        const int yi = yImporte < 0 ? y : yImporte;
        // In the column's smaller face: whole where it fits, in millions where it does not.
        dc.SetFont("helncb10");
        char dinero[kTamTexto];
        // The amount is measured with the context's current font, so the smaller face must be
        // selected before this call. The 80 pixels are the width of the rectangle it is drawn in.
        TextoDinero(dinero, importe, dc.GetFont(), 236 - 156);
        dc.Text(CRectangulo(156, yi, 236, yi + 15), dinero, GFX_TXT_LLENO | GFX_TXT_DERECHA);
        dc.SetFont("helncb12");
        dc.Text(CRectangulo(250, yi, 294, yi + 15), semanas, GFX_TXT_LLENO | GFX_TXT_DERECHA);
    };
    // What is still to pay is the weekly instalment times the weeks left: 1500 a week with 4 weeks
    // to go shows 6000. The product is taken in double, so it keeps more digits than float would.
    auto pendiente = [](float cuota, uint32_t semanas) { return static_cast<double>(cuota) * semanas; };
    if (const CEstadioEquipoClub* e = m_pEstadio) {
        char semanas[64];
        if (e->m_bActivo1) {
            uint32_t plazas = 0;
            if (ModularPaginas()) {
                int grada = 0, nivel = 0, posicion = 0;
                bool marca = false;
                // The order number packs the stand piece; this call unpacks it into the four
                // variables. The decoded position only counts when marca is set, otherwise a fixed
                // 4 is passed on.
                DecodificarPiezaGrada(e->m_nOrden1, grada, nivel, marca, posicion);
                plazas = PlazasPiezaGrada(ValorPiezaGrada(nivel, marca, marca ? posicion : 4));
            } else {
                static constexpr uint32_t kAmpliaciones[3] = {4000, 8000, 12000};
                // In the plain layout the order number selects the size directly: 111 gives 4000
                // seats, 112 gives 8000 and 113 gives 12000. Any other number shows 0 seats
                // instead of reading outside the table.
                const int bloque = e->m_nOrden1 - 111;
                plazas = (bloque >= 0 && bloque <= 2) ? kAmpliaciones[bloque] : 0;
            }
            dc.Text(CRectangulo(40, 126, 148, 141), FormatoAsientos(texto, static_cast<int32_t>(plazas)),
                    GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
            // The weeks go into their own buffer, apart from the one the seat text uses. The icon
            // sits at 126 and the figures one pixel higher.
            fila(126, pendiente(e->m_fCoste1, e->m_nSemanas1), NumeroATexto(semanas, e->m_nSemanas1), 125);
        }
        if (e->m_bActivo2) {
            dc.Text(CRectangulo(40, 188, 148, 203), FormatoPlazas(texto, 500), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
            fila(188, pendiente(e->m_fCoste2, e->m_nSemanas2), NumeroATexto(semanas, e->m_nSemanas2));
        }
        // The type picks the line among the six equipment names, 19 pixels apart: type 3 lands on
        // 251 + 57 = 308, beside the name at 309. A type above 5 has no line and is left out.
        if (e->m_bActivo3 && e->m_nTipo3 <= 5)
            fila(251 + 19 * static_cast<int>(e->m_nTipo3), pendiente(e->m_fCoste3, e->m_nSemanas3),
                 NumeroATexto(semanas, e->m_nSemanas3));
        // Works as the equipment row does, with four lines: type 2 gives 408 + 38 = 446, beside
        // the name at 448.
        if (e->m_bActivo4 && e->m_nTipo4 <= 3)
            fila(408 + 19 * static_cast<int>(e->m_nTipo4), pendiente(e->m_fCoste4, e->m_nSemanas4),
                 NumeroATexto(semanas, e->m_nSemanas4));
        // The outlet under construction: its own cost and weeks; the slot itself is left as it is.
        const int semanasPuesto = SemanasPuestoEnObras();
        if (semanasPuesto >= 0) {
            // The index was already checked by SemanasPuestoEnObras, which returns -1 for a slot
            // outside the table. The outlet's cost is shown as stored, not multiplied by weeks as
            // the other works' instalments are.
            const CPuestoCatering& p = e->m_Catering.m_aPuestos[e->m_nPuestoEnObras];
            fila(428, p.m_fCoste, NumeroConSignoATexto(semanas, semanasPuesto));
        }
    }
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(20, 485, 220, 501), TEXTO_TOTALREMODELACIONSEMANAL, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    // Uses the face that is current at this point, helncb12, both to measure and to draw, so the
    // fitted width matches the painted one.
    TextoDinero(texto, CosteSemanal(), dc.GetFont(), 300 - 200);
    dc.Text(CRectangulo(200, 485, 300, 501), texto, GFX_TXT_LLENO | GFX_TXT_DERECHA);
}

// ---- match day --------------------------------------------------------------------------------

void CFlechasEstadio::Cargar()
{
    // Has to run before the arrow buttons are created, because CPaginaDiaPartido::Crear sizes them
    // from these pictures.
    izq.Cargar("Graficos\\botones\\Flechas\\fle_izq");
    der.Cargar("Graficos\\botones\\Flechas\\fle_der");
}

void CFlechasEstadio::Poner(CGFXButtonControl& b, bool derecha)
{
    (derecha ? der : izq).Poner(b, true);
}

// Three looks: disabled is dimmed, checked gets the selector picture and a green text, and the
// rest is light blue. Disabled is tested first, so a type without seats never shows the selector
// even if it is checked.
void CBotonTipoAsiento::PaintWindow(CGFXDrawContext& dc)
{
    dc.SetFont("helneb10");
    CColor color(202, 237, 255);
    if (!IsEnabled()) {
        color = CColor(142, 177, 195);
    } else if (GetCheck()) {
        // The picture goes down before the texts, which are painted over it.
        if (CGFXSurface* imagen = GetImage(0)) {
            if (CGFXSurface* mascara = GetImageMask(0))
                dc.DrawMix(*imagen, *mascara, 0, 0);
            else
                dc.DrawBitmap(*imagen, 0, 0);
        }
        color = CColor(143, 223, 194);
    }
    dc.SetColorFG(color);
    const CRectangulo rc = CliRect();
    dc.Text(CRectangulo(rc.left + 4, rc.top, rc.right, rc.bottom), GetText(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    char texto[256];
    const unsigned plazas = m_pEstadio ? m_pEstadio->GetPlazasTipo(m_nTipo) : 0;
    // Entries 0 to 3 of the same price table are not money: the value for this seat type is
    // printed as a percentage, under the page's heading for season tickets sold.
    const unsigned abonos = m_pEstadio ? m_pEstadio->GetPrecio(m_nTipo) : 0;
    // The seats with the language's thousands separator ("10.000", "10,000").
    CStrBase cifras;
    char numero[kTamTexto];
    // The formatted number is copied into a buffer of this method's own before the separators of
    // the language are applied.
    std::snprintf(numero, sizeof numero, "%s", static_cast<const char*>(cifras.FormatNumber(plazas)));
    std::snprintf(texto, sizeof texto, "%s %s. %u %%", SeparadoresIdioma(numero), tx_klbwinestdiapartido::TEXTO_ASIENTOS,
                  abonos);
    dc.Text(CRectangulo(rc.left, rc.top, rc.right - 4, rc.bottom), texto, GFX_TXT_LLENO | GFX_TXT_DERECHA);
}

// False when there is no current match, so outside a match the ticket arrows are off just as they
// are for an away game.
bool CPaginaDiaPartido::EnCasa(const CEquipo& equipo)
{
    const CPartido* p = CContextoJuego::m_pPartidoActual;
    return p && p->JuegaEnCasa(equipo.m_nId);
}

// The order matters: the arrow pictures come before the arrows, the controls before the first
// Actualizar. The seat-type buttons exist only in the modular layout with a stadium, and the
// season-ticket controls only if tickets are on sale as well, so later code must test the same
// conditions before using them.
bool CPaginaDiaPartido::Crear(KLBWinEstadioNeo& marco, CEquipo* equipo)
{
    if (!CrearPagina(marco, equipo, CRectangulo(0, 52, 309, 571)))
        return false;
    // Season tickets sell while the club has played fewer than four matches of its competition; a
    // club without one sells none.
    CCompeticion* c = CompeticionDelClub(equipo);
    // Three matches played still counts as open and the fourth closes the sale. The flag decides
    // here which controls are created, and Actualizar, CambiarAbono and PaintWindow go by it
    // afterwards.
    m_bTemporada = c && c->GetPartidosJugados(equipo->m_nId) < 4;
    const int prof = GFXGetDepth();
    m_Flechas.Cargar();
    auto flecha = [&](uint32_t id, int x, int y) {
        CBotonImagen& b = Flecha(id);
        b.Crear(this, CRectangulo(x, y, x + m_Flechas.Ancho(), y + m_Flechas.Alto()), "", 0x800, id);
        // The two raising arrows point right and the two lowering ones left. The button must exist
        // before its picture is set.
        m_Flechas.Poner(b, id == kIdSubirEntrada || id == kIdSubirAbono);
    };
    flecha(kIdBajarEntrada, 48, 298);
    flecha(kIdSubirEntrada, 136, 298);
    // Ticket prices can only be changed for a home match. Actualizar is given the same condition
    // and does not switch these arrows on again.
    if (!equipo || !EnCasa(*equipo)) {
        Flecha(kIdBajarEntrada).Enable(false, false);
        Flecha(kIdSubirEntrada).Enable(false, false);
    }
    // Stays 0 in the plain layout, and also when no seat type has seats.
    m_nTipo = 0;
    m_EntradaGrande.Create(this, CRectangulo(133, 252, 133 + 57, 252 + 18), "", 0x800, 0, CColor(255, 255, 255));
    m_Entrada.Create(this, CRectangulo(68, 303, 68 + 78, 303 + 17), "", 0x800, 0, CColor(255, 255, 255));
    if (ModularPaginas() && m_pEstadio) {
        CargarConMascara(m_Barra, m_BarraAlfa, "Graficos\\ESTADIO\\barra_entrada");
        if (m_bTemporada) {
            // The season-ticket price's frame: its two pieces, each as large as its picture.
            static const char* const kPiezasMarco[2][2] = {
                {"Graficos\\caja\\barr_fech_izq.bmp", "Graficos\\caja\\barr_fech_izq_alpha.bmp"},
                {"Graficos\\caja\\barr_fech_der.bmp", "Graficos\\caja\\barr_fech_der_alpha.bmp"}};
            for (int lado = 0; lado < 2; ++lado) {
                m_aMarco[lado].Create(kPiezasMarco[lado][0], 0, -1, prof);
                m_aMarcoAlfa[lado].CreateAlpha(kPiezasMarco[lado][1]);
                CPiezaMarcoAbono& pieza = m_aPiezasMarco[lado];
                // The piece keeps pointers to the page's own surfaces, so those must live as long
                // as the piece does.
                pieza.m_pImagen = &m_aMarco[lado];
                pieza.m_pAlfa = &m_aMarcoAlfa[lado];
                // The rectangle is measured from the picture, which is why the surface is created
                // first.
                const int x = kXPiezaMarco[lado];
                pieza.Create(this, CRectangulo(x, kYPiezaMarco, x + m_aMarco[lado].Width(), kYPiezaMarco + m_aMarco[lado].Height()),
                             "", 0x800, 0);
            }
            flecha(kIdBajarAbono, 48, 346);
            flecha(kIdSubirAbono, 136, 346);
            m_Abono.Create(this, CRectangulo(68, 351, 68 + 78, 351 + 17), "", 0x800, 0, CColor(255, 255, 255));
        }
        CargarConMascara(m_Selector, m_SelectorAlfa, "Graficos\\ESTADIO\\Selec_entra");
        const auto [ancho, alto] = TamanoDe(m_Selector, CTamano(250, 18));
        static const char* const* const kNombres[4] = {
            &tx_klbwinestdiapartido::TEXTO_ASIENTO_BAJA, &tx_klbwinestdiapartido::TEXTO_ASIENTO_MEDIA,
            &tx_klbwinestdiapartido::TEXTO_ASIENTO_PALCO, &tx_klbwinestdiapartido::TEXTO_ASIENTO_VIP};
        for (int tipo = 3; tipo >= 0; --tipo) {
            CBotonTipoAsiento& b = m_aTipos[tipo];
            b.m_nTipo = tipo;
            b.m_pEstadio = m_pEstadio;
            // The buttons run downwards from type 3: it stands at 411, type 2 at 431, type 1 at
            // 451 and type 0 at 471.
            const int y = 411 + 20 * (3 - tipo);
            b.Create(this, CRectangulo(26, y, 26 + ancho, y + alto), *kNombres[tipo], 0x800,
                     kIdTipoAsiento0 + static_cast<uint32_t>(tipo));
            // All four buttons share the one selector surface. It goes into image slot 0, the slot
            // CBotonTipoAsiento::PaintWindow reads.
            if (!m_Selector.IsEmpty())
                b.SetImage(&m_Selector, SiHay(m_SelectorAlfa), 0);
            if (m_pEstadio->GetPlazasTipo(tipo) == 0)
                b.Enable(false, false);
        }
        // Types without seats were disabled just above, so this selects the lowest type that has
        // any. If types 0 and 1 are empty, type 2 starts out checked. Only one button gets the
        // check, because the loop stops there.
        for (int tipo = 0; tipo < 4; ++tipo)
            if (m_aTipos[tipo].IsEnabled()) {
                m_aTipos[tipo].SetCheck(1, false);
                m_nTipo = tipo;
                break;
            }
    }
    // Comes last since it brings the starting prices within their limits, sets the arrows to match
    // and writes the texts into the controls created above.
    Actualizar();
    return true;
}

// Brings the stored prices and the controls into line. It reads the price, forces it into its
// range, stores it back and shows it. The methods that change a price lean on this and do no range
// check themselves, so they must call it after every change.
void CPaginaDiaPartido::Actualizar()
{
    if (!m_pEquipo)
        return;
    const bool casa = EnCasa(*m_pEquipo);
    char texto[256];
    // Clamps p in place and switches off the arrow that would leave the range. When activas is
    // false an arrow can be switched off but never on, which keeps the ticket arrows dead away
    // from home. When p lies strictly between the limits and activas is true, both arrows come on.
    auto limitar = [](uint32_t& p, uint32_t minimo, uint32_t maximo, CBotonImagen& bajar, CBotonImagen& subir,
                      bool activas) {
        if (p >= maximo) {
            p = maximo;
            subir.Enable(false);
        } else if (activas) {
            subir.Enable(true);
        }
        if (p <= minimo) {
            p = minimo;
            bajar.Enable(false);
        } else if (activas) {
            bajar.Enable(true);
        }
    };
    uint32_t precio = 0;
    if (ModularPaginas() && m_pEstadio) {
        // Indexes the limit tables directly, so m_nTipo must stay between 0 and 3; ElegirTipo
        // refuses anything else.
        const int t = m_nTipo;
        precio = m_pEstadio->GetPrecio(4 + t);
        limitar(precio, kMinimoEntrada[t], kMaximoEntrada[t], Flecha(kIdBajarEntrada), Flecha(kIdSubirEntrada), casa);
        // limitar worked on a local copy, so the clamped price has to be written back to the
        // stadium.
        m_pEstadio->SetPrecio(4 + t, precio);
        if (m_bTemporada) {
            uint32_t abono = m_pEstadio->GetPrecio(8 + t);
            // Passes true because season tickets, unlike match tickets, can be repriced whether or
            // not the club plays at home.
            limitar(abono, kMinimoAbono[t], kMaximoAbono[t], Flecha(kIdBajarAbono), Flecha(kIdSubirAbono), true);
            m_pEstadio->SetPrecio(8 + t, abono);
            m_Abono.SetText(TextoDinero(texto, abono, m_Abono));
        }
    } else {
        precio = m_pEquipo->m_nPrecioEntrada;
        limitar(precio, kMinimoUnico, kMaximoUnico, Flecha(kIdBajarEntrada), Flecha(kIdSubirEntrada), casa);
        m_pEquipo->m_nPrecioEntrada = precio;
    }
    // The same price appears twice, on the printed ticket and between the arrows. Each text is
    // fitted to its own control, so the two can be written differently.
    m_EntradaGrande.SetText(TextoDinero(texto, precio, m_EntradaGrande));
    m_Entrada.SetText(TextoDinero(texto, precio, m_Entrada));
}

// Switches the page to another seat type. The price texts follow through Actualizar, and the
// repaint is needed because the page paints the type's short name itself. A number outside 0 to 3
// changes nothing.
void CPaginaDiaPartido::ElegirTipo(int tipo)
{
    if (tipo < 0 || tipo > 3)
        return;
    m_nTipo = tipo;
    // The buttons may not have been created, as in the plain layout, so each is tested before it
    // is touched. Exactly one of those that exist ends up checked.
    for (int t = 0; t < 4; ++t)
        if (m_aTipos[t].IsCreated())
            m_aTipos[t].SetCheck(t == tipo ? 1 : 0, false);
    Actualizar();
    Invalidate();
}

// Moves the ticket price one step, up for a positive sign and down for any other value, zero
// included.
void CPaginaDiaPartido::CambiarEntrada(int signo)
{
    if (!m_pEquipo)
        return;
    if (ModularPaginas() && m_pEstadio) {
        const uint32_t p = m_pEstadio->GetPrecio(4 + m_nTipo);
        // Prices are unsigned, so a step down that would pass zero stops at 0 instead of wrapping
        // to a huge number. With a step of 5, a price of 3 becomes 0, and Actualizar then lifts it
        // to the type's minimum if that is higher.
        m_pEstadio->SetPrecio(4 + m_nTipo, signo > 0 ? p + kPasoEntrada : (p > kPasoEntrada ? p - kPasoEntrada : 0));
    } else {
        // A reference to the club's own field, so the assignment below changes the stored price
        // directly.
        uint32_t& p = m_pEquipo->m_nPrecioEntrada;
        p = signo > 0 ? p + kPasoEntrada : (p > kPasoEntrada ? p - kPasoEntrada : 0);
    }
    Actualizar();
}

void CPaginaDiaPartido::CambiarAbono(int signo)
{
    // Outside the sale period the season-ticket controls don't exist and Actualizar leaves their
    // price alone, so a change made then would go unchecked.
    if (!m_pEstadio || !m_bTemporada)
        return;
    const uint32_t p = m_pEstadio->GetPrecio(8 + m_nTipo);
    m_pEstadio->SetPrecio(8 + m_nTipo, signo > 0 ? p + kPasoAbono : (p > kPasoAbono ? p - kPasoAbono : 0));
    Actualizar();
}

// Paints the match details on the ticket and the headings; the prices, arrows and seat types are
// controls of their own. Each detail depends on its source: without a date, a home match or a
// competition the matching line stays empty.
void CPaginaDiaPartido::PaintWindow(CGFXDrawContext& dc)
{
    using namespace tx_klbwinestdiapartido;
    CPaginaEstadio::PaintWindow(dc);
    if (!m_pEquipo)
        return;
    const CColor blanco(255, 255, 255), granate(93, 34, 32);
    dc.SetFont("helneb11");
    dc.SetColorFG(blanco);
    dc.Text(CRectangulo(18, 102, 250, 115), TEXTO_PRECIODELASENTRADAS, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.SetFont("helneb9");
    char texto[256];
    if (const CNXDate* f = CContextoJuego::m_pFechaActual) {
        dc.Text(CRectangulo(47, 166, 165, 176), f->FormatearCorto(texto, sizeof texto), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    }
    const CPartido* partido = CContextoJuego::m_pPartidoActual;
    if (partido && EnCasa(*m_pEquipo) && CContextoJuego::m_pListaEquipos) {
        // The opponent is whichever of the two sides is not this club, found by comparing ids and
        // then looked up in the list of teams.
        const uint32_t otro = partido->m_nLocal == m_pEquipo->m_nId ? partido->m_nVisitante : partido->m_nLocal;
        if (const CEquipo* rival = CContextoJuego::m_pListaEquipos->GetEquipo(otro))
            dc.Text(CRectangulo(47, 217, 207, 230), rival->GetNombre(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    }
    const bool modular = ModularPaginas() && m_pEstadio;
    // The clamp keeps the index within the four short names whatever the selected type is.
    const char* corto = tx_MIXED::TX_CORTO_ASIENTO[std::clamp(m_nTipo, 0, 3)];
    // The match's details in maroon where the page's picture is light enough for it, else in the
    // colour that reads there.
    auto granateEn = [&](const CRectangulo& rc, const char* t) {
        // Each call sets the colour for its own rectangle and leaves it set, so white has to be
        // chosen again before the headings further down.
        dc.SetColorFG(dc.ColorLegible(rc, granate));
        dc.Text(rc, t, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    };
    granateEn(CRectangulo(20, 146, 220, 158), m_pEquipo->GetNombre());
    std::snprintf(texto, sizeof texto, "%s %s", tx_MIXED::TX_ESTADIO, m_pEquipo->GetNombreEstadio());
    granateEn(CRectangulo(47, 187, 247, 200), texto);
    if (CCompeticion* c = CContextoJuego::m_pCompeticionActual) {
        // Starts out as an empty text, so the line is simply blank if no name is written into it.
        char nombre[129] = "";
        c->GetNombre(nombre, sizeof nombre);
        granateEn(CRectangulo(47, 202, 207, 215), nombre);
    }
    // The large price on the ticket's last line says what it is, left of it as the details above.
    granateEn(CRectangulo(47, 255, 131, 268), tx_klbwinestresumen::TX_PRECIOENTRADA);
    // The seat type on the line under the rival, and large right of the date, above the stadium's line.
    if (modular) {
        granateEn(CRectangulo(47, 232, 207, 245), corto);
        dc.SetFont("helnber16");
        const CRectangulo rcGrande(176, 162, 296, 186);
        dc.SetColorFG(dc.ColorLegible(rcGrande, CColor(219, 0, 42)));
        dc.Text(rcGrande, corto, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    }
    // The large seat type may have left a 16-point face and a red selected, so both font and
    // colour are set again for the headings.
    dc.SetFont("helneb11");
    dc.SetColorFG(blanco);
    dc.Text(CRectangulo(45, 283, 177, 295), TEXTO_PRECIODEENTRADAS, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    if (modular) {
        if (m_bTemporada)
            dc.Text(CRectangulo(25, 333, 197, 345), TEXTO_PRECIODEABONOS, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
        // The bar is drawn before its two captions, which lie on top of it: it starts at 385 and
        // they start at 387. An empty picture is skipped and the captions still appear.
        if (!m_Barra.IsEmpty()) {
            if (!m_BarraAlfa.IsEmpty())
                dc.DrawMix(m_Barra, m_BarraAlfa, 20, 385);
            else
                dc.DrawBitmap(m_Barra, 20, 385);
        }
        dc.Text(CRectangulo(30, 387, 176, 403), TEXTO_TIPODE, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
        dc.Text(CRectangulo(206, 387, 292, 403), TEXTO_ABONOSVENDIDOS, GFX_TXT_LLENO | GFX_TXT_DERECHA);
    }
}
