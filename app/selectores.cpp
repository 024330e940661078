// The country and division selector (countries of the game's leagues, their divisions and groups) and the tactic mini-pitch.
#include "app/selectores.h"

#include <cstdio>
#include <string>

#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "core/tactica.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinseleccionpaises.h"

namespace {

// Ties a country id to the stem of its flag picture, which Crear completes with the folder and
// "_on.bmp". An entry's position in the table is also its picture's index in m_aBanderas, so both
// must keep the same order.
struct CBanderaPais {
    int pais;
    const char* nombre;
};
// The ten league countries and their flag pictures, in loading order.
constexpr CBanderaPais kSelectoresBanderas[10] = {
    {22, "espa"}, {36, "ital"}, {30, "ingla"}, {2, "alem"}, {24, "franc"},
    {3, "argen"}, {47, "portu"}, {19, "esco"}, {27, "holan"}, {12, "belgi"},
};

// Gives the position in the flag table, not a country id: 22 gives 0, 27 gives 8 and a country
// that is not listed gives -1. Crear also uses it to test whether a team's country can be the
// opening one.
int SelectoresIndiceBandera(int pais)
{
    for (int i = 0; i < 10; ++i)
        if (kSelectoresBanderas[i].pais == pais)
            return i;
    return -1;
}

// Without an options object this answers false, as if the option were off, and the selector then
// stays on kEspana.
bool SelectoresLigasExtranjeras()
{
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(OPCION_LIGAS_EXTRANJERAS) != 0;
}

// The league competitions of a country (0xFFFF: every country), by division level.
std::vector<int32_t> SelectoresLigas(uint16_t pais)
{
    std::vector<int32_t> r;
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    // No competition list means no leagues: the callers' loops then run zero times and the
    // selector still shows its opening country.
    if (!l)
        return r;
    CFiltroCompeticion patron(0xFFFF, 0xFFFF, pais, 1, 0, 0);
    CLista<int32_t> ids;
    l->GetIdsPorTipo(ids, patron);
    for (int i = 0; i < ids.GetNum(); ++i)
        r.push_back(ids[i]);
    return r;
}

// Never gives null, even without a country list or for a country without a name, so the result can
// go straight into a caption or an option.
const char* SelectoresNombrePais(int pais)
{
    const CListaPaises* p = CContextoJuego::m_pListaPaises;
    const char* n = p ? p->GetNombre(pais) : nullptr;
    return n ? n : "";
}

}  // namespace

// ---- selector ---------------------------------------------------------------------------------

CControlPaisDiv::~CControlPaisDiv()
{
    // Crear makes both drop-downs on the parent window, not on this one, so they are closed here
    // by hand before the selector itself.
    m_BotonPais.Close();
    m_BotonDivision.Close();
    Close();
}

// Builds the selector and gives 0 if its window can't be created, else 1. GetData() is read during
// the build to tell the kSoloPaises mode, and the parent is already notified before this returns,
// so it must be ready for that call.
int CControlPaisDiv::Crear(CRORIridow* padre, int x, int y, uint32_t id, CEquipo* equipo)
{
    const int prof = GFXGetDepth();
    m_Fondo.Create("graficos\\CtlPaisDiv\\fondo.bmp", 0, -1, prof);
    m_FondoAlfa.CreateAlpha("graficos\\CtlPaisDiv\\fondo_alpha.bmp");
    // The window takes its size from the background picture, which is why that is loaded first.
    if (!Create(padre, CRectangulo(x, y, x + m_Fondo.Width(), y + m_Fondo.Height()), "", 0, id & 0xFFFF,
                CColor::Ninguno()))
        return 0;
    for (int i = 0; i < 10; ++i)
        m_aBanderas[i].Create(
            (std::string("graficos\\seleccioneuro\\") + kSelectoresBanderas[i].nombre + "_on.bmp").c_str(), 0, -1,
            prof);
    m_BanderaAlfa.CreateAlpha("graficos\\seleccioneuro\\bandera_alpha.bmp");
    m_BarraOff.Create("Graficos\\botones\\Barras\\bar00_Off.bmp", 0, -1, prof);
    m_BarraOn.Create("Graficos\\botones\\Barras\\bar00_On.bmp", 0, -1, prof);
    m_BarraAlfa.CreateAlpha("Graficos\\botones\\Barras\\bar00_alpha.bmp");
    // The captions and names light on the selector's dark panel.
    const CColor claro(220, 235, 255);
    m_TituloDivision.Create(this, CRectangulo(4, 155, 119, 172), tx_MIXED::TX_DIVISION, 2048, 0, claro);
    m_TituloPais.Create(this, CRectangulo(4, 115, 119, 132), tx_klbwinseleccionpaises::TX_PAIS, 2048, 0, claro);
    m_Bandera.Create(this, CRectangulo(26, 31, 112, 114), "", 2048, 0);
    m_NombreDivision.Create(this, CRectangulo(4, 171, 129, 188), "", 2048, 0, claro);
    m_NombrePais.Create(this, CRectangulo(4, 131, 129, 148), "", 2048, 0, claro);
    for (CGFXStaticControl* t : {&m_TituloDivision, &m_TituloPais, &m_NombreDivision, &m_NombrePais})
        t->SetFont("HELNEB10", false);
    const int bw = m_BarraOff.Width(), bh = m_BarraOff.Height();
    // The drop-downs belong to the parent, so x and y are added to their rectangles, while the
    // captions above use the selector's own coordinates. With the selector at (100, 50) the
    // country button starts at (216, 163). The second rectangle lies over the country's name.
    m_BotonPais.CrearConArea(padre, CRectangulo(x + 116, y + 113, x + 116 + bw, y + 113 + bh), "",
                             CRectangulo(x + 10, y + 129, x + 112, y + 145));
    m_BotonDivision.CrearConArea(padre, CRectangulo(x + 116, y + 154, x + 116 + bw, y + 154 + bh), "",
                                 CRectangulo(x + 10, y + 170, x + 112, y + 183));
    for (CBotonKlb* b : {&m_BotonPais, &m_BotonDivision}) {
        if (!m_BarraOff.IsEmpty())
            b->SetImage(&m_BarraOff, m_BarraAlfa.IsEmpty() ? nullptr : &m_BarraAlfa, 0);
        if (!m_BarraOn.IsEmpty())
            b->SetImage(&m_BarraOn, m_BarraAlfa.IsEmpty() ? nullptr : &m_BarraAlfa, 1);
    }
    // The opening country is the team's league country if it has a flag (foreign leagues on) or is
    // kEspana (off). Otherwise it is kEspana and the team is dropped, so that the later step
    // doesn't show a division of a country that isn't selected.
    const bool extranjeras = SelectoresLigasExtranjeras();
    int primero = kEspana;
    if (equipo && (extranjeras ? SelectoresIndiceBandera(equipo->m_nPaisLiga) >= 0 : equipo->m_nPaisLiga == kEspana))
        primero = equipo->m_nPaisLiga;
    else
        equipo = nullptr;

    const std::vector<int32_t> ligas = SelectoresLigas(0xFFFF);
    m_BotonPais.BorrarOpciones();
    // The opening country goes in first and seeds the list of those already added, so the loop
    // can't add it again when it meets one of its leagues.
    std::vector<int> listados = {primero};
    m_BotonPais.AnadirOpcion(kPrimeraOpcionPais, SelectoresNombrePais(primero), static_cast<uintptr_t>(primero), 0);
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    for (size_t k = 0; k < ligas.size() && lista; ++k) {
        CCompeticion* c = lista->Buscar(ligas[k]);
        if (!c)
            continue;
        const int pais = c->GetDescriptor().m_nPais;
        if (!extranjeras && pais != kEspana)
            continue;
        bool ya = false;
        for (int l : listados)
            ya = ya || l == pais;
        if (ya)
            continue;
        listados.push_back(pais);
        // The option's id follows the league's position, not the country's, so ids have gaps:
        // leagues of countries 22, 22 and 36, opening on 22, give offsets 0 and 3. ElegirPais
        // reads the country from the option's data, so the gaps do no harm.
        m_BotonPais.AnadirOpcion(kPrimeraOpcionPais + 1 + static_cast<int>(k), SelectoresNombrePais(pais),
                                 static_cast<uintptr_t>(pais), 0);
    }
    m_aPaises = listados;
    if (!extranjeras)
        m_BotonPais.Enable(false, false);
    // This must come before the team's division is set: filling the divisions selects the first
    // group and would overwrite it.
    SeleccionarPais(primero);
    if (equipo && lista) {
        if (CCompeticion* c = lista->Buscar(static_cast<int32_t>(equipo->m_nCompeticion))) {
            m_nCompeticion = static_cast<uint16_t>(equipo->m_nCompeticion);
            m_nGrupo = c->GetGrupoDeEquipo(equipo->m_nId);
            char nombre[256] = "";
            c->GetNombreGrupo(m_nGrupo, nombre, sizeof nombre);
            m_NombreDivision.SetText(nombre);
        }
    }
    Avisar();
    // Comes last because the team's block above may have written a division name, which a selector
    // of countries alone must not show.
    if (GetData() == kSoloPaises)
        Vaciar();
    return 1;
}

// Reports a change to the parent as a click on this control. Crear, ElegirPais and ElegirDivision
// call it after updating the state; SeleccionarPais and PonerDivision do not, so a change made
// through them is silent.
void CControlPaisDiv::Avisar()
{
    if (CRORIridow* padre = GetParent())
        padre->Notify(GFX_EV_CLICK, this);
}

void CControlPaisDiv::SeleccionarPais(int pais)
{
    m_nPais = pais;
    const int i = SelectoresIndiceBandera(pais);
    // The old flag is released first, so a country without a picture shows no flag instead of the
    // previous country's.
    m_Bandera.FreeImage();
    if (i >= 0 && !m_aBanderas[i].IsEmpty())
        m_Bandera.SetImage(&m_aBanderas[i], m_BanderaAlfa.IsEmpty() ? nullptr : &m_BanderaAlfa, 0);
    m_Bandera.Invalidate();
    m_NombrePais.SetText(SelectoresNombrePais(pais));
    // LlenarDivisiones writes the division caption again, which would undo Vaciar in a selector of
    // countries alone.
    if (GetData() != kSoloPaises)
        LlenarDivisiones();
}

// Rebuilds the division drop-down for m_nPais with one option per group of each league, and makes
// the first group found the current selection.
void CControlPaisDiv::LlenarDivisiones()
{
    m_aDivisiones = SelectoresLigas(static_cast<uint16_t>(m_nPais));
    m_BotonDivision.CerrarLista();
    m_BotonDivision.BorrarOpciones();
    m_TituloDivision.SetText(tx_MIXED::TX_DIVISION);
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    bool primera = true;
    for (int32_t id : m_aDivisiones) {
        CCompeticion* c = lista ? lista->Buscar(id) : nullptr;
        if (!c)
            continue;
        for (int j = 0; j < c->GetNumGrupos(); ++j) {
            char nombre[256] = "";
            c->GetNombreGrupo(j, nombre, sizeof nombre);
            // The option ids start again at each competition, so two leagues can share one. The
            // choice is told apart by the packed competition and group in the option's data.
            m_BotonDivision.AnadirOpcion(kPrimeraOpcionDivision + j, nombre,
                                         ValorDivision(static_cast<uint16_t>(id), j), 0);
            if (primera) {
                m_nCompeticion = static_cast<uint16_t>(id);
                m_nGrupo = j;
                m_NombreDivision.SetText(nombre);
                primera = false;
            }
        }
    }
}

void CControlPaisDiv::ElegirPais(CRORIridow* opcion)
{
    if (!opcion)
        return;
    // Selecting first means that the parent, when notified, already finds the new country and its
    // first division.
    SeleccionarPais(static_cast<int>(opcion->GetData()));
    Avisar();
}

void CControlPaisDiv::ElegirDivision(CRORIridow* opcion)
{
    if (!opcion)
        return;
    // Undoes the packing of the option's value, with the competition in the high 16 bits and the
    // group in the low 16: 327682 is 5 * 65536 + 2, so competition 5, group 2.
    const uint32_t v = static_cast<uint32_t>(opcion->GetData());
    m_nCompeticion = static_cast<uint16_t>(v / 65536u);
    m_nGrupo = static_cast<int>(v % 65536u);
    // A drop-down option carries its own text; for another kind of control the window text is
    // used.
    const auto* eleccion = dynamic_cast<const COpcionBoton*>(opcion);
    m_NombreDivision.SetText(eleccion ? eleccion->GetTexto() : opcion->GetText());
    Avisar();
}

// Sets the shown division from outside. It neither checks that the division belongs to the
// selected country nor notifies the parent; a null name is accepted.
void CControlPaisDiv::PonerDivision(uint16_t competicion, int grupo, const char* nombre)
{
    m_nCompeticion = competicion;
    m_nGrupo = grupo;
    m_NombreDivision.SetText(nombre ? nombre : "");
}

void CControlPaisDiv::Vaciar()
{
    // A selector of countries alone shows no division: its drop-down goes with its caption, not left
    // as an arrow that names nothing and opens nothing.
    m_BotonDivision.Enable(false);
    m_BotonDivision.ShowWindow(false);
    m_NombreDivision.SetText("");
    m_TituloDivision.SetText("");
}

void CControlPaisDiv::PaintWindow(CGFXDrawContext& dc)
{
    // Without the background picture nothing is drawn; without its mask the picture is drawn
    // opaque.
    if (m_Fondo.IsEmpty())
        return;
    if (!m_FondoAlfa.IsEmpty())
        dc.DrawMix(m_Fondo, m_FondoAlfa, CliRect());
    else
        dc.DrawBitmap(m_Fondo, 0, 0);
}

// ---- mini-pitch ---------------------------------------------------------------------------------

void CMarcadorTactico::PaintWindow(CGFXDrawContext& dc)
{
    // A checked marker stays lit even when disabled, while the pointer lights it only when it is
    // enabled. Images 2 and 0 are the lit and resting pictures that CCampoTactico::Crear sets.
    const bool encendido = GetCheck() || (IsEnabled() && IsPointerOver());
    const int i = encendido ? 2 : 0;
    if (const CGFXSurface* img = GetImage(i)) {
        if (const CGFXSurface* m = GetImageMask(i))
            dc.DrawMix(*img, *m, 0, 0);
        else
            dc.DrawBitmapEx(*img, 0, 0, 16, 0, 0, 256);
    }
    // The remembered player's number keeps its highlight after the selection is cleared, because
    // SeleccionarJugador leaves m_pRecordado as it was. The lit state is tested first, so this
    // colour shows only on a resting marker.
    const auto* campo = dynamic_cast<const CCampoTactico*>(GetParent());
    const bool resaltado = campo && campo->GetRecordado() && GetDataPtr<CJugador>() == campo->GetRecordado();
    // A lit marker is light: its number goes dark to stay legible.
    if (encendido)
        dc.SetColorFG(CColor(10, 20, 40));
    else if (resaltado)
        dc.SetColorFG(CColor(0xFFDF00));
    // Balls and arrows need different margins for the number. They are told apart by id, so the
    // ball ids must stay below kPrimeraFlecha.
    const CRectangulo rc = GetId() < CCampoTactico::kPrimeraFlecha ? CRectangulo(0, 0, Width() - 2, Height() - 3)
                                                                   : CRectangulo(0, 0, Width() - 3, Height() - 1);
    dc.Text(rc, GetText(), GFX_TXT_LLENO);
}

CCampoTactico::~CCampoTactico()
{
    for (int i = 0; i < 11; ++i) {
        m_aBolas[i].Close();
        m_aFlechas[i].Close();
        m_aBolasRival[i].Close();
        m_aFlechasRival[i].Close();
    }
    Close();
}

// Scales a tactic position to the marker's top left corner. The marker's size is taken off the
// pitch first, so a position at the board's far edge still leaves the whole marker inside. With
// 200 free pixels and a board 100 wide, x = 50 gives 100.
CPunto CCampoTactico::APantalla(int x, int y) const
{
    return CPunto(x * (Width() - kAnchoMarcador) / CTactica::kAnchoTablero,
                  y * (Height() - kAltoMarcador) / CTactica::kAltoTablero);
}

// The inverse of APantalla: negative coordinates become 0, and a pitch with no free space gives 0
// instead of dividing by zero. Both directions truncate, so a round trip can lose a unit: with 150
// free pixels and a board of 100, 33 goes to 49 and comes back as 32.
CPunto CCampoTactico::ATactica(const CPunto& pt) const
{
    const unsigned w = static_cast<unsigned>(Width() - kAnchoMarcador);
    const unsigned h = static_cast<unsigned>(Height() - kAltoMarcador);
    const unsigned x = pt.x > 0 ? static_cast<unsigned>(pt.x) : 0u;
    const unsigned y = pt.y > 0 ? static_cast<unsigned>(pt.y) : 0u;
    return CPunto(w ? static_cast<int>(x * CTactica::kAnchoTablero / w) : 0,
                  h ? static_cast<int>(y * CTactica::kAltoTablero / h) : 0);
}

int CCampoTactico::Crear(CRORIridow* padre, const CPunto& pt, CEquipo* equipo, CEquipo* rival, int cuenta)
{
    // Grass under the markers, wherever the pitch stands (the screens' backgrounds leave its
    // place plain).
    const int r = Create(padre, CRectangulo(pt.x, pt.y, pt.x + kAncho, pt.y + kAlto), "", 0, 0, CColor::Ninguno(),
                         CColor(40, 120, 50));
    if (!r)
        return r;
    m_pEquipo = equipo;
    const int prof = GFXGetDepth();
    const std::string dir = "Graficos\\botones\\Flechas2\\";
    m_FlechaOn.Create((dir + "flecha_med_on.bmp").c_str(), 0, -1, prof);
    m_FlechaOff.Create((dir + "flecha_med_off.bmp").c_str(), 0, -1, prof);
    m_FlechaAlfa.CreateAlpha((dir + "flecha_med_alpha.bmp").c_str());
    m_BolaOn.Create((dir + "bola_med2_on.bmp").c_str(), 0, -1, prof);
    m_BolaOff.Create((dir + "bola_med2_off.bmp").c_str(), 0, -1, prof);
    m_BolaAlfa.CreateAlpha((dir + "bola_med_alpha.bmp").c_str());
    // The rival's arrows are flipped copies of the team's, so the team's pictures must be loaded
    // before this.
    if (rival) {
        m_BolaRival.Create((dir + "bola_med1_off.bmp").c_str(), 0, -1, prof);
        if (m_FlechaRival.Create(m_FlechaOff))
            m_FlechaRival.Flip(true);
        if (m_FlechaRivalAlfa.Create(m_FlechaAlfa))
            m_FlechaRivalAlfa.Flip(true);
    }
    m_pRecordado = nullptr;
    m_nSeleccionado = -1;
    // With a rival on the pitch the arrows stay hidden until a player is selected; without one
    // they are all visible.
    m_bAtaqueAlSeleccionar = rival != nullptr;
    // With a count of 4 or less the pitch is left without markers, which is still a success.
    if (cuenta <= 4)
        return r;
    auto masc = [](CGFXSurface& s) { return s.IsEmpty() ? nullptr : &s; };
    // One buffer shared by the lambdas below: paraCadaTitular writes the number and the marker
    // lambdas read it while creating the control, so they must run inside its step.
    char numero[16];
    const auto rect = [](const CPunto& p) { return CRectangulo(p, CTamano(kAnchoMarcador, kAltoMarcador)); };
    // A rival's marker: his number on the picture, not a button.
    auto marcaRival = [&](CGFXStaticControl& m, const CPunto& p, CGFXSurface& imagen, CGFXSurface& alfa) {
        m.Create(this, rect(p), numero, 2048, 0, CColor(255, 255, 255));
        m.SetFont("Micro8", false);
        if (!imagen.IsEmpty())
            m.SetImage(&imagen, masc(alfa), 0);
    };
    // One of the team's markers: a button with its pressed and resting pictures.
    auto marca = [&](CMarcadorTactico& m, const CPunto& p, uint32_t id, CGFXSurface& on, CGFXSurface& off,
                     CGFXSurface& alfa) {
        m.Create(this, rect(p), numero, 0x200C00, id, CColor(255, 255, 255));
        if (!on.IsEmpty())
            m.SetImage(&on, masc(alfa), 2);
        if (!off.IsEmpty())
            m.SetImage(&off, masc(alfa), 0);
    };
    // Each of a team's players in the slots 1..11 of its tactic, with his slot's entry, his number
    // written in `numero` first.
    auto paraCadaTitular = [&numero](CEquipo* e, auto paso) {
        const CTactica* t = e ? e->GetTactica(static_cast<int>(e->m_nTactica)) : nullptr;
        // Slots count from 1 but entries and marker arrays from 0: slot 7 uses entry 6 and
        // m_aBolas[6]. A slot without a player gets no marker, hence the IsCreated checks
        // elsewhere; a team without a tactic gets none at all.
        for (int hueco = 1; hueco <= 11 && t; ++hueco)
            if (CJugador* j = e->BuscarJugadorPorDorsal(hueco)) {
                std::snprintf(numero, sizeof numero, "%u", static_cast<unsigned>(j->m_nDorsal));
                paso(static_cast<uint32_t>(hueco - 1), j, t->m_aEntradas[hueco - 1]);
            }
    };
    paraCadaTitular(rival, [&](uint32_t i, CJugador*, const CEntradaTactica& e) {
        const CPunto a = APantalla(e.m_nAtaqueX, e.m_nAtaqueY);
        const CPunto b = APantalla(e.m_nDefensaX, e.m_nDefensaY);
        // The rival is mirrored on both axes so that he faces the team: with 200 free pixels
        // across, a marker at 30 goes to 170.
        const CPunto fa(Width() - kAnchoMarcador - a.x, Height() - kAltoMarcador - a.y);
        const CPunto fb(Width() - kAnchoMarcador - b.x, Height() - kAltoMarcador - b.y);
        marcaRival(m_aFlechasRival[i], fa, m_FlechaRival, m_FlechaRivalAlfa);
        marcaRival(m_aBolasRival[i], fb, m_BolaRival, m_BolaAlfa);
    });
    paraCadaTitular(equipo, [&](uint32_t i, CJugador* j, const CEntradaTactica& e) {
        CMarcadorTactico& bo = m_aBolas[i];
        marca(bo, APantalla(e.m_nDefensaX, e.m_nDefensaY), kPrimeraBola + i, m_BolaOn, m_BolaOff, m_BolaAlfa);
        CMarcadorTactico& fl = m_aFlechas[i];
        marca(fl, APantalla(e.m_nAtaqueX, e.m_nAtaqueY), kPrimeraFlecha + i, m_FlechaOn, m_FlechaOff, m_FlechaAlfa);
        for (CMarcadorTactico* m : {&bo, &fl}) {
            m->SetFont("Micro8", false);
            // PaintWindow compares this pointer with the remembered player, so ball and arrow both
            // carry it.
            m->SetDataPtr(j);
        }
    });
    if (m_bAtaqueAlSeleccionar)
        for (int i = 0; i < 11; ++i) {
            if (m_aFlechas[i].IsCreated())
                m_aFlechas[i].ShowWindow(false);
            if (m_aFlechasRival[i].IsCreated())
                m_aFlechasRival[i].ShowWindow(false);
        }
    return r;
}

// Moves the selection to a player's ball and arrow. Null, or a player whose slot is outside 1 to
// 11, only clears it. The previous pair is unlit first, so selecting the same player again leaves
// him lit.
void CCampoTactico::SeleccionarJugador(CJugador* jugador)
{
    if (m_nSeleccionado >= 0 && m_nSeleccionado < 11) {
        m_aBolas[m_nSeleccionado].SetCheck(0);
        m_aFlechas[m_nSeleccionado].SetCheck(0);
        if (m_bAtaqueAlSeleccionar && m_aFlechas[m_nSeleccionado].IsCreated())
            m_aFlechas[m_nSeleccionado].ShowWindow(false);
    }
    if (jugador && jugador->m_nHueco >= 1 && jugador->m_nHueco <= 11) {
        m_pRecordado = jugador;
        const int i = jugador->m_nHueco - 1;
        if (m_bAtaqueAlSeleccionar && m_aFlechas[i].IsCreated())
            m_aFlechas[i].ShowWindow(true);
        // The pair is raised above markers that may overlap it; the arrow is raised last and so
        // ends above its own ball.
        for (CMarcadorTactico* m : {&m_aBolas[i], &m_aFlechas[i]}) {
            m->MoveToTop();
            m->SetCheck(1);
        }
        m_nSeleccionado = i;
    } else {
        m_nSeleccionado = -1;
    }
}

// Puts a player's two markers where the entry says, without touching the tactic. The slot counts
// from 0 here, unlike in ActivarMarcadores, and one outside 0 to 10 is ignored.
void CCampoTactico::ColocarMarcadores(int hueco, const CEntradaTactica& entrada)
{
    if (hueco < 0 || hueco >= 11)
        return;
    m_aBolas[hueco].Move(CRectangulo(APantalla(entrada.m_nDefensaX, entrada.m_nDefensaY),
                                     CTamano(kAnchoMarcador, kAltoMarcador)),
                         false);
    m_aFlechas[hueco].Move(CRectangulo(APantalla(entrada.m_nAtaqueX, entrada.m_nAtaqueY),
                                       CTamano(kAnchoMarcador, kAltoMarcador)),
                           false);
}

// Writes a marker's new position, given in pitch pixels, into the team's current tactic. The id
// decides what changes: an arrow shifts the attacking position, a ball the defending one. The
// marker windows are not moved here; ColocarMarcadores does that.
void CCampoTactico::MoverJugador(uint32_t id, const CPunto& pt)
{
    CTactica* t = m_pEquipo ? m_pEquipo->GetTactica(static_cast<int>(m_pEquipo->m_nTactica)) : nullptr;
    if (!t)
        return;
    const CPunto p = ATactica(pt);
    if (id >= kPrimeraFlecha && id < kPrimeraFlecha + 11)
        t->DesplazarAtaque(static_cast<int>(id - kPrimeraFlecha), p.x, p.y);
    else if (id >= kPrimeraBola && id < kPrimeraBola + 11)
        t->DesplazarDefensa(static_cast<int>(id - kPrimeraBola), p.x, p.y);
    Invalidate();
}

// Disables the markers of all slots but one, counted from 1: 7 spares index 6, and 0 disables all
// eleven. It doesn't enable the spared pair.
void CCampoTactico::ActivarMarcadores(int hueco)
{
    for (int i = 0; i < 11; ++i) {
        if (i + 1 == hueco)
            continue;
        m_aBolas[i].Enable(false);
        m_aFlechas[i].Enable(false);
    }
}

void CCampoTactico::GFXEvMouseRDown(const CPunto& pt, uint32_t teclas)
{
    // The parent expects the point in its own coordinates, so the pitch's corner is added: a click
    // at (10, 20) on a pitch placed at (300, 80) arrives as (310, 100).
    if (CRORIridow* padre = GetParent())
        padre->GFXEvMouseRDown(pt + GetRect().TopLeft(), teclas);
}
