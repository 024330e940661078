// The offers screen: another club's squad chosen on the world map, its rows leading to the cards.
#include "screens/club/transfers/pantallaofertas.h"

#include <algorithm>
#include <new>

#include "app/enlacewidgets.h"
#include "app/selectorpaises.h"
#include "app/ventanamensaje.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/transfers/verfichajugador.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"

namespace {

// A click is routed by control id: 100 to 120 covers the squad rows, so the ids handed out in Init
// from kIdFila upwards have to stay inside that range. Id 900 has its own entry because the
// navigation range starts at 920. The all-zero entry ends the table.
const GFXW_MSGMAP_ENTRY kMapaOfertas[] = {
    GFXW_CLICKS(100, 120, CPantallaOfertas::OnFila),
    GFXW_CLICK(1000, CPantallaOfertas::OnBuscarEquipo),
    GFXW_CLICKS(501, 502, CPantallaOfertas::OnVistaFilas),
    GFXW_CLICK(900, CPantallaOfertas::OnNavegar),
    GFXW_CLICKS(920, 999, CPantallaOfertas::OnNavegar),
    GFXW_SCROLL(1550, CPantallaOfertas::OnScroll),
    {0, 0, 0, nullptr},
};

// Frames: up on/off, centre on/off, down on/off, then the up and down masks.
const char* const kMarcosOfertas[8] = {
    "Graficos\\FicharOf\\linea_up_a_On.bmp",     "Graficos\\FicharOf\\linea_up_a_Off.bmp",
    "Graficos\\FicharOf\\linea_center_a_On.bmp", "Graficos\\FicharOf\\linea_center_a_Off.bmp",
    "Graficos\\FicharOf\\linea_down_a_On.bmp",   "Graficos\\FicharOf\\linea_down_a_Off.bmp",
    "Graficos\\FicharOf\\linea_up_a_Alpha.bmp",  "Graficos\\FicharOf\\linea_down_a_Alpha.bmp",
};

}  // namespace

const GFXW_MSGMAP CPantallaOfertas::gfxwMsgMap = {&CKlbGFXDialogListas::gfxwMsgMap, kMapaOfertas};

// Id of the club on show, 0 for none. Being static it outlives the screen: opening a player's card
// leaves it set, so the next Init shows the same squad again, while OnNavegar clears it.
uint32_t CPantallaOfertas::s_nEquipo = 0;
// When set, it is called in place of the country selector, and its result is read in the same way:
// a flow code, a club id, or nothing chosen.
int (*CPantallaOfertas::s_pElegirEquipo)(CPantallaOfertas*, const CLista<uint32_t>&) = nullptr;

CPantallaOfertas::~CPantallaOfertas()
{
    CerrarControles(m_Scroll, m_aFilas, m_Buscar, m_Vista.m_Parametros, m_Vista.m_Calificacion, m_Leyenda, m_Nombre,
                    m_Escudo, m_CabeceraClub);
    Close();
}

int CPantallaOfertas::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    const int creado = CrearDialogoConCabecera(*this, m_CabeceraClub, padre, kIdPantalla, equipo, "ayuda\\ofertas.htm", tx_MIXED::TX_OFERTAS);
    if (!creado)
        return 0;

    CargarMarcosFila(m_aMarcos, kMarcosOfertas);
    m_Boton.Cargar("Graficos\\botones\\General\\bot03");

    AnadirPestanas(210, 135);
    AnadirLista(72, 146, 0, 3, 0);  // the 378-pixel player columns of the rows
    AnadirListaAPestanas(0, 0);

    const auto [anchoBoton, altoBoton] = TamanoDe(m_Boton.m_Off, CTamano(122, 34));
    m_Buscar.Crear(this, CRectangulo(496, 140, 496 + anchoBoton, 140 + altoBoton), tx_MIXED::TX_BUSCAREQUIPO, 0x800,
                   kIdBuscarEquipo, CColor(200, 220, 240));
    m_Buscar.SetFont("helncb12", false);
    m_Boton.PonerOVaciar(m_Buscar);
    m_Vista.Crear(this, CRectangulo(488, 481, 488 + 95, 481 + 34), CRectangulo(488, 515, 488 + 95, 515 + 34),
                  kIdParametros, kIdCalificacion);

    // A row that fails to be created is skipped and never joins the list; the others are still set
    // up.
    for (int i = 0; i < kFilas; ++i) {
        CGFXButtonJugador& f = m_aFilas[i];
        if (!CrearFilaLista(f, this, 73, 168, 382, i, kIdFila + static_cast<uint32_t>(i)))
            continue;
        PonerMarcoFila(f, i, kFilas, m_aMarcos, SiHay(m_aMarcos[6]), SiHay(m_aMarcos[7]), false);
        f.m_bColores = 1;
        // Rows draw from list 0, the one MostrarPlantilla empties and refills.
        f.PonerLista(GetLista(0));
        AnadirColumna(&f, 0);
    }
    m_Leyenda.Crear(this, CPunto(73, 546));

    m_Nombre.Create(this, CRectangulo(75, 100, 75 + 220, 100 + 20), "", 0x800, 0, CColor(255, 255, 255));
    m_Nombre.SetFont("helneb15", false);
    // Only a one-pixel placeholder at (46, 114); MostrarPlantilla centres the real crest on that
    // point.
    m_Escudo.Create(this, CRectangulo(46, 114, 47, 115), "", 0x800, 0);
    // Comes last because MostrarPlantilla needs the list, the name label and the crest control
    // already in place.
    if (s_nEquipo != 0)
        MostrarPlantilla(s_nEquipo);
    return creado;
}

// Ids the team selector is given to leave out: the user's own club and, when OPCION_FILIAL is on
// and one exists, its m_nFilial. Without a club the list is empty. The result is in ascending
// order, so club 40 with filial 12 gives 12, 40.
CLista<uint32_t> CPantallaOfertas::Excluidos() const
{
    CLista<uint32_t> lista;
    if (!GetEquipo())
        return lista;
    lista.Anadir(GetEquipo()->m_nId);
    const COpciones* op = CContextoJuego::m_pOpciones;
    if (op && op->GetOpcion(OPCION_FILIAL) != 0 && GetEquipo()->m_nFilial != 0)
        lista.Anadir(GetEquipo()->m_nFilial);
    std::sort(lista.begin(), lista.end());
    return lista;
}

void CPantallaOfertas::MostrarPlantilla(uint32_t id)
{
    CEquipo* equipo = CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(id) : nullptr;
    if (!equipo) {
        if (m_Scroll.IsCreated())
            m_Scroll.Close();
        return;
    }
    VaciarLista(0);
    for (int i = 0; i < equipo->GetNumJugadores(); ++i)
        if (CJugador* j = equipo->GetJugador(i))
            AnadirFila(j, 0);
    // A full page of rows already takes the bar.
    MostrarListaConBarra(m_Scroll, CRectangulo(456, 164, 470, 550), kIdScroll, kFilas, kFilas - 1);
    m_Nombre.SetText(equipo->GetNombre());
    // The old image goes first, so a club without a crest does not keep the previous club's.
    m_Escudo.FreeImage();
    if (CGFXSurface* escudo = equipo->GetEscudoNano(); escudo && !escudo->IsEmpty()) {
        const int w = escudo->Width(), h = escudo->Height();
        // The right and bottom edges add the full size to the left and top, which keeps odd sizes
        // exact: a 25 by 31 crest runs from 34 to 59 across and from 99 to 130 down.
        m_Escudo.Move(CRectangulo(46 - w / 2, 114 - h / 2, 46 - w / 2 + w, 114 - h / 2 + h), false);
        m_Escudo.SetImage(escudo, 0);
    }
    // Recorded only once the club has been found, so an unknown id never replaces the remembered
    // one.
    s_nEquipo = id;
    Invalidate();
}

void CPantallaOfertas::OnBuscarEquipo(CRORIridow*)
{
    const CLista<uint32_t> excluidos = Excluidos();
    const int r = s_pElegirEquipo ? s_pElegirEquipo(this, excluidos) : CSelectorPaises::Ejecutar(this, excluidos);
    // Flow codes share the return value with club ids, so they must be tested before the number is
    // taken as a club.
    if (r == 915 || (r >= 5001 && r <= 5003)) {
        // The popup's run ends the screen with the flow code as well.
        EndModal(r);
        return;
    }
    // The sign is checked before the cast, since a negative result would turn into a huge unsigned
    // id. Picking the club already on show does nothing.
    if (r > 0 && static_cast<uint32_t>(r) != s_nEquipo)
        MostrarPlantilla(static_cast<uint32_t>(r));
}

void CPantallaOfertas::OnFila(CRORIridow* control)
{
    // A control that is not a player row gives null here, and the request is then made with no
    // player.
    auto* fila = dynamic_cast<CGFXButtonJugador*>(control);
    if (PedirFichaDeMercado(fila ? fila->GetJugador() : nullptr, GetEquipo(), false))
        EndModal(955);
}

void CPantallaOfertas::OnVistaFilas(CRORIridow* control)
{
    m_Vista.Elegir(control, m_aFilas);
}

void CPantallaOfertas::OnNavegar(CRORIridow* control)
{
    // Leaving through navigation forgets the club, so the screen next opens without a squad.
    s_nEquipo = 0;
    if (control && control->GetId() == 900)
        TerminarConId(control);
    else
        IrAPantalla(control);
}

void CPantallaOfertas::OnScroll(CRORIridow*)
{
    SeguirBarraLista(*this, m_Scroll);
}
