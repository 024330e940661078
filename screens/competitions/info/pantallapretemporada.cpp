// The pre-season friendlies (937) and the pre-season competition's dialog that runs it.
#include "screens/competitions/info/pantallapretemporada.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "app/fabricapantallas.h"
#include "app/selectorpaises.h"
#include "app/ventanaprincipal.h"
#include "competitions/competicion.h"
#include "competitions/pretemporada.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/formato.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listaestadios.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/win/cadenas.h"
#include "screens/competitions/widgets/trofeocompeticion.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_pantallapretemporada.h"

namespace txp = tx_pantallapretemporada;

namespace {

// Builds and runs a modal screen with five rows, one for each pre-season date.
// MostrarPantallaPretemporada gives the first rows to the tournaments the club plays in and puts
// buttons on the rest; m_nTorneos is the border between the two kinds. A click reaches a handler,
// which finds its row through HuecoDe, changes m_anRivales, m_anEstadios or both, and asks for a
// repaint, so PaintWindow shows the new state. MostrarDialogoPretemporada owns the screen: it
// builds it, hands over the reserved clubs, runs it and copies the choices back before deleting
// it.
constexpr int kFilaAltoPre = 100;
constexpr CColor kColorFechaPre(0xFEFEFE);
constexpr CColor kColorRivalPre(0x0C0F4E);

// Id 0 and a missing team list both give null, so callers need just one check for "no club".
CEquipo* EquipoPre(uint32_t id)
{
    CListaEquipos* e = CContextoJuego::m_pListaEquipos;
    return id && e ? e->GetEquipo(id) : nullptr;
}

// In capitals, accented letters too ("Fútbol" as "FÚTBOL").
std::string MayusculasPre(const char* texto)
{
    return CopiaMayusculasConOrdinales(texto);
}

std::string TextoFechaPre(const CNXDate& f)
{
    int ano = f.GetYear();
    // A year before 2000 is cut to its last two figures: 1998 goes on as 98, while 2004 stays
    // whole. The shortened year lives in a temporary date used for the text, and f keeps its own.
    if (ano < 2000)
        ano %= 100;
    char texto[32];
    return CNXDate(f.GetDay(), f.GetMonth(), ano).FormatearCorto(texto, sizeof texto);
}

// A club's small badge centred on a point.
void PintarEscudoPre(CGFXDrawContext& dc, uint32_t club, int cx, int cy)
{
    CEquipo* e = EquipoPre(club);
    CGFXSurface* escudo = e ? e->GetEscudoMini() : nullptr;
    if (escudo && !escudo->IsEmpty())
        dc.DrawBitmap(*escudo, cx - escudo->Width() / 2, cy - escudo->Height() / 2);
}

// A text centred both ways in its box, at the colour's full strength (the half-strength flag would
// fade it to the look of a disabled control).
void TextoPre(CGFXDrawContext& dc, const CRectangulo& rc, const std::string& texto, CColor color)
{
    dc.SetColorFG(color);
    dc.Text(rc, texto.c_str(), 0);
}

// A line of a friendly's field from its left edge to short of the play button (x 323), at `y`.
void TextoPreJuntoAJugar(CGFXDrawContext& dc, int y, const char* texto)
{
    // The box is 151 pixels wide and ends 4 short of the button. The face is chosen for that width
    // and set before drawing; it stays set on the context, so the caller must put its own font
    // back.
    const CRectangulo rc(168, y, 319, y + 21);
    dc.SetFont(GFXFuenteQueCabe({"helcb11", "helncb11", "helncb10", "helncr10"}, texto, rc.Width()));
    TextoPre(dc, rc, texto, kColorRivalPre);
}

}  // namespace

// A club in several tournaments gets its rows in this order, not by number: one that plays 8001
// and 8002 has 8002 in slot 0 and 8001 in slot 1.
const int32_t CPantallaPretemporada::kOrdenTorneos[12] = {8002, 8001, 8004, 8003, 8005, 8006,
                                                          8007, 8009, 8012, 8008, 8010, 8011};

// The friendly rows share these four ids, so an id tells the action but not the row; the row
// travels in the button's data. The zero entry ends the table.
static const GFXW_MSGMAP_ENTRY kMapaPretemporada[] = {
    GFXW_CLICK(CPantallaPretemporada::kIdJugar, CPantallaPretemporada::OnJugar),
    GFXW_CLICK(CPantallaPretemporada::kIdBorrar, CPantallaPretemporada::OnBorrar),
    GFXW_CLICK(CPantallaPretemporada::kIdEnCasa, CPantallaPretemporada::OnEnCasa),
    GFXW_CLICK(CPantallaPretemporada::kIdFuera, CPantallaPretemporada::OnFuera),
    {0, 0, 0, nullptr},
};

const GFXW_MSGMAP CPantallaPretemporada::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaPretemporada};

uint32_t (*CPantallaPretemporada::s_pElegirRival)(CPantallaPretemporada*, const CLista<uint32_t>&) = nullptr;

CPantallaPretemporada::~CPantallaPretemporada() = default;

int CPantallaPretemporada::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    const uint32_t id = equipo ? equipo->m_nId : 0;
    // The screen keeps the club in 16 bits. An id that does not fit becomes 0, no club, since a
    // plain cast would turn 65537 into club 1.
    return MostrarPantallaPretemporada(padre, static_cast<uint16_t>(id <= 0xFFFF ? id : 0)) ? 1 : 0;
}

bool CPantallaPretemporada::MostrarPantallaPretemporada(CRORIridow* padre, uint16_t club)
{
    // The competition and its five dates first: without them nothing is built.
    CCompeticion* pretemporada = CompeticionPorId(kIdPretemporada);
    // The count must be exactly five because each slot's arrays have kHuecos entries and slot k is
    // played on date k.
    if (!pretemporada || pretemporada->GetNumFechas() != kHuecos)
        return false;
    for (int k = 0; k < kHuecos; ++k) {
        const CNXDate* f = pretemporada->GetFecha(k);
        m_aFechas[k] = f ? *f : CNXDate();
    }
    CEquipo* equipo = EquipoPre(club);
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return false;
    m_nClub = club;
    m_pszAyuda = "ayuda\\pretemporada.htm";
    const int prof = GFXGetDepth();
    if (Fondo().IsEmpty())
        Fondo().Create("Graficos\\comps\\pretemporada\\fondo_pretemporada.jpg", 0, -1, prof);
    m_JugarOff.Create("Graficos\\botones\\otros\\bot_ne_play.bmp", 0, -1, prof);
    m_JugarOn.Create("Graficos\\botones\\otros\\bot_ne_play_on.bmp", 0, -1, prof);
    m_JugarAlfa.CreateAlpha("Graficos\\botones\\otros\\bot_ne_alpha.bmp");
    CargarImagenesBoton("Graficos\\botones\\general\\bot", m_BotonOn, m_BotonOff, m_BotonOnAlfa, m_BotonOffAlfa);

    if (Titulo().IsCreated()) {
        const std::string titulo = MayusculasPre(txp::TEXT_PRETEMPPARA) + "\n" + MayusculasPre(equipo ? equipo->GetNombre() : "");
        Titulo().PonerTexto(titulo.c_str());
    }

    // Counting starts again from zero on each build. The check against kHuecos comes before the
    // slot is written, so a club in more than five tournaments keeps the first five and
    // m_anTorneos is not overrun.
    m_nTorneos = 0;
    for (int32_t id : kOrdenTorneos) {
        CCompeticion* torneo = CompeticionPorId(id);
        if (torneo && m_nTorneos < kHuecos && torneo->EsParticipante(club))
            m_anTorneos[m_nTorneos++] = static_cast<uint32_t>(id);
    }
    for (int k = m_nTorneos; k < kHuecos; ++k)
        m_anTorneos[k] = kSinTorneo;

    auto *mascaraOff = SiHay(m_BotonOffAlfa);
    auto *mascaraOn = SiHay(m_BotonOnAlfa);
    // Without the picture the buttons still get a size of 80 by 24, so they can be clicked.
    const int bw = m_BotonOff.IsEmpty() ? 80 : m_BotonOff.Width();
    const int bh = m_BotonOff.IsEmpty() ? 24 : m_BotonOff.Height();
    for (int k = 0; k < kHuecos; ++k) {
        const int b = kFilaAltoPre * k;
        const bool torneo = k < m_nTorneos;
        const char* trofeo = nullptr;
        if (torneo) {
            if (CCompeticion* c = CompeticionPorId(static_cast<int32_t>(m_anTorneos[k])))
                trofeo = RutaTrofeo(c, ETamanoTrofeo::kMini);
        } else {
            // Only friendly rows create buttons. The row offset is added to the top, so slot 2's
            // play button stands at y 311.
            m_aJugar[k].Crear(this, CRectangulo(CPunto(323, 111 + b), CTamano(17, 17)), "", 0x800, kIdJugar);
            auto* ma = SiHay(m_JugarAlfa);
            if (!m_JugarOff.IsEmpty())
                m_aJugar[k].SetImage(&m_JugarOff, ma, 0);
            // Image 0 is the resting picture; images 1 to 3 share the lit one.
            if (!m_JugarOn.IsEmpty())
                for (int e = 1; e <= 3; ++e)
                    m_aJugar[k].SetImage(&m_JugarOn, ma, e);
            // HuecoDe reads this number back to learn which row was clicked; a button without it
            // could not be told from those of the other rows.
            m_aJugar[k].SetData(static_cast<uintptr_t>(k));
            // The heights are those of row 0. In row 1 the three buttons stand at 168, 198 and
            // 228.
            const struct {
                CBotonOpcion* boton;
                int y;
                const char* texto;
                uint32_t id;
            } botones[] = {{&m_aEnCasa[k], 68, txp::TEXTO_PRE_ENCASA, kIdEnCasa},
                           {&m_aFuera[k], 98, txp::TEXTO_PRE_FUERA, kIdFuera},
                           {&m_aBorrar[k], 128, txp::TEXT_BORRAR, kIdBorrar}};
            for (const auto& d : botones) {
                d.boton->Crear(this, CRectangulo(CPunto(450, d.y + b), CTamano(bw, bh)), d.texto ? d.texto : "", 0x800,
                               d.id, CColor(200, 220, 240));
                d.boton->SetFont("helcb11", false);
                PonerImagenesBoton(*d.boton, m_BotonOff, mascaraOff, m_BotonOn, mascaraOn);
                d.boton->SetData(static_cast<uintptr_t>(k));
                // Venue and delete mean nothing without an opponent, so they start disabled and
                // OnJugar enables them.
                d.boton->Enable(false, false);
            }
            // A friendly has no trophy of its own and shows that of the pre-season competition.
            trofeo = RutaTrofeo(pretemporada, ETamanoTrofeo::kMini);
        }
        m_aRectTrofeo[k] = CRectangulo();
        if (trofeo && *trofeo) {
            m_aTrofeos[k].Create(trofeo, 0, -1, prof);
            if (!m_aTrofeos[k].IsEmpty()) {
                const int w = m_aTrofeos[k].Width(), h = m_aTrofeos[k].Height();
                // The picture is centred on x 393 and stands on a base line at 149 in its row,
                // whatever its height. One of 40 by 50 in row 1 takes 373 to 413 across and 199 to
                // 249 down. The right edge is counted from the left one, so an odd width loses no
                // pixel.
                m_aRectTrofeo[k] = CRectangulo(393 - w / 2, 149 + b - h, 393 - w / 2 + w, 149 + b);
            }
        }
        m_anRivales[k] = 0;
        m_anEstadios[k] = 0;
    }
    return true;
}

// Replaces the earlier reservations with copies of the ids and slots, so the caller's lists are
// not needed afterwards. If either list is null, nothing is reserved.
void CPantallaPretemporada::PonerReservados(const CLista<uint16_t>* clubes, const CLista<int32_t>* fechas)
{
    m_aReservados.RemoveAll();
    m_aFechasReservadas.RemoveAll();
    if (!clubes || !fechas)
        return;
    // The two lists go in pairs: a club without its date is left out.
    const int n = std::min(clubes->GetNum(), fechas->GetNum());
    for (int i = 0; i < n; ++i) {
        m_aReservados.Anadir((*clubes)[i]);
        m_aFechasReservadas.Anadir((*fechas)[i]);
    }
}

// A reservation counts only for its own slot. With own club 12 and clubs 30 and 41 reserved for
// slots 2 and 3, slot 2 excludes 12 and 30 and leaves 41 free. Opponents picked on this screen for
// other slots are not looked at.
CLista<uint32_t> CPantallaPretemporada::Excluidos(int hueco) const
{
    std::vector<uint32_t> ids;
    if (m_nClub)
        ids.push_back(m_nClub);
    for (int i = 0; i < m_aReservados.GetNum(); ++i)
        if (m_aFechasReservadas[i] == hueco && m_aReservados[i] != 0)
            ids.push_back(m_aReservados[i]);
    return IdsSinRepetir(std::move(ids));
}

int CPantallaPretemporada::HuecoDe(CRORIridow* control) const
{
    // A null control gives kHuecos, which fails the range test below and ends as -1. The
    // comparison is made unsigned, before the cast, so a huge value cannot slip through as a
    // negative slot. With two tournaments, 1 gives -1 and 3 gives 3.
    const uintptr_t k = control ? control->GetData() : kHuecos;
    // Only a friendly slot has buttons.
    return k < static_cast<uintptr_t>(kHuecos) && static_cast<int>(k) >= m_nTorneos ? static_cast<int>(k) : -1;
}

uint32_t CPantallaPretemporada::ElegirEnMapa(const CLista<uint32_t>& excluidos)
{
    if (s_pElegirRival)
        return s_pElegirRival(this, excluidos);
    // Zero or a negative answer from the selector means that no club was chosen, and both become
    // 0.
    const int r = CSelectorPaises::Ejecutar(this, excluidos);
    return r > 0 ? static_cast<uint32_t>(r) : 0;
}

void CPantallaPretemporada::OnJugar(CRORIridow* control)
{
    const int k = HuecoDe(control);
    if (k < 0)
        return;
    const CLista<uint32_t> excluidos = Excluidos(k);
    const uint32_t rival = ElegirEnMapa(excluidos);
    // The opponent must fit the 16 bits of m_anRivales and exist in the team list. Every early
    // return here leaves the slot as it was, with any opponent chosen before.
    if (rival == 0 || rival > 0xFFFF || !EquipoPre(rival))
        return;
    // The answer is checked against the exclusions again, whichever picker gave it.
    for (uint32_t e : excluidos)
        if (e == rival)
            return;
    // From here on the slot counts as filled. Calling OnEnCasa directly then sets the ground, the
    // two check marks and the repaint in one place, and also resets the venue when an opponent is
    // replaced.
    m_anRivales[k] = static_cast<uint16_t>(rival);
    m_aEnCasa[k].Enable(true);
    m_aFuera[k].Enable(true);
    m_aBorrar[k].Enable(true);
    // A new opponent is met at home until the user says otherwise.
    OnEnCasa(&m_aEnCasa[k]);
}

void CPantallaPretemporada::OnBorrar(CRORIridow* control)
{
    const int k = HuecoDe(control);
    if (k < 0)
        return;
    // Rival 0 is what marks a slot as empty: PaintWindow then shows the invitation to pick a team.
    // The play button stays enabled, so the slot can be filled again.
    m_anRivales[k] = 0;
    m_aBorrar[k].Enable(false);
    for (CBotonOpcion* b : {&m_aEnCasa[k], &m_aFuera[k]}) {
        b->SetCheck(0, false);
        b->Enable(false);
    }
    Invalidate();
}

void CPantallaPretemporada::OnEnCasa(CRORIridow* control)
{
    const int k = HuecoDe(control);
    if (k < 0)
        return;
    CEquipo* propio = EquipoPre(m_nClub);
    // At home the match is played on the own club's ground; 0 stands for no ground known. The two
    // check marks are set by hand as a pair, here and in OnFuera, so that one excludes the other.
    m_anEstadios[k] = static_cast<uint16_t>(propio ? propio->GetIdEstadio() : 0);
    m_aFuera[k].SetCheck(0);
    m_aEnCasa[k].SetCheck(1);
    Invalidate();
}

void CPantallaPretemporada::OnFuera(CRORIridow* control)
{
    const int k = HuecoDe(control);
    if (k < 0)
        return;
    // The ground comes from the opponent stored by OnJugar, so that must be in place first;
    // without one the ground is 0.
    CEquipo* rival = EquipoPre(m_anRivales[k]);
    m_anEstadios[k] = static_cast<uint16_t>(rival ? rival->GetIdEstadio() : 0);
    m_aEnCasa[k].SetCheck(0);
    m_aFuera[k].SetCheck(1);
    Invalidate();
}

void CPantallaPretemporada::PaintWindow(CGFXDrawContext& dc)
{
    // The base dialog paints first, since the rows are drawn over it.
    CKlbGFXDialog::PaintWindow(dc);
    dc.SetFont("helcb11");
    const char* const partidos[kHuecos] = {txp::TEXT_PARTIDO1, txp::TEXT_PARTIDO2, txp::TEXT_PARTIDO3, txp::TEXT_PARTIDO4,
                                           txp::TEXT_PARTIDO5};
    const CColor blanco(255, 255, 255);
    for (int k = 0; k < kHuecos; ++k) {
        const int b = kFilaAltoPre * k;
        if (!m_aTrofeos[k].IsEmpty() && !m_aRectTrofeo[k].IsEmpty())
            dc.DrawBitmap(m_aTrofeos[k], m_aRectTrofeo[k].left, m_aRectTrofeo[k].top);
        if (k < m_nTorneos) {
            CCompeticion* torneo = CompeticionPorId(static_cast<int32_t>(m_anTorneos[k]));
            if (!torneo)
                continue;
            CNXDate primera;
            // A tournament row shows the tournament's own first date, while a friendly row shows
            // the slot's date from m_aFechas.
            torneo->GetPrimeraFecha(primera);
            TextoPre(dc, CRectangulo(150, 81 + b, 213, 103 + b), TextoFechaPre(primera), kColorFechaPre);
            char nombre[256] = "";
            torneo->GetNombre(nombre, sizeof nombre);
            TextoPre(dc, CRectangulo(185, 81 + b, 377, 103 + b), MayusculasPre(nombre), blanco);
            PintarEscudoPre(dc, m_nClub, 123, 109 + b);
            CEquipo* propio = EquipoPre(m_nClub);
            TextoPre(dc, CRectangulo(168, 100 + b, 416, 121 + b), propio ? propio->GetNombre() : "", CColor(0, 0, 0));
        } else if (m_anRivales[k] != 0) {
            TextoPre(dc, CRectangulo(150, 81 + b, 213, 103 + b), TextoFechaPre(m_aFechas[k]), kColorFechaPre);
            TextoPre(dc, CRectangulo(185, 81 + b, 377, 103 + b), partidos[k] ? partidos[k] : "", blanco);
            PintarEscudoPre(dc, m_anRivales[k], 123, 109 + b);
            // The opponent and the ground stand left of the slot's play button, which stays over
            // the middle of the field to change the opponent: a narrower face for a long name.
            CEquipo* rival = EquipoPre(m_anRivales[k]);
            TextoPreJuntoAJugar(dc, 100 + b, rival ? rival->GetNombre() : "");
            if (m_anEstadios[k] != 0 && CContextoJuego::m_pListaEstadios) {
                const char* estadio = CContextoJuego::m_pListaEstadios->GetNombre(m_anEstadios[k]);
                TextoPreJuntoAJugar(dc, 120 + b, estadio ? estadio : "");
            }
            // The opponent and ground lines may have left another face on the context, and the
            // next row counts on this one.
            dc.SetFont("helcb11");
        } else {
            TextoPre(dc, CRectangulo(208, 81 + b, 456, 102 + b), tx_MIXED::TX_SELEQUIPO ? tx_MIXED::TX_SELEQUIPO : "",
                  blanco);
        }
    }
}

int MostrarDialogoPretemporada(CDialogoPretemporada& dialogo)
{
    auto* pantalla = NuevoObjeto<CPantallaPretemporada>();
    // This answer stands when the screen cannot be built; in that case the dialog's opponents and
    // grounds are left untouched.
    int resultado = 915;
    try {
        if (pantalla->MostrarPantallaPretemporada(CGFXKlbMainWnd::Principal(), dialogo.m_nEquipo)) {
            // The reservations must be in before the modal loop starts, because OnJugar reads them
            // on each click.
            pantalla->PonerReservados(dialogo.m_pReservados, dialogo.m_pFechasReservadas);
            pantalla->Show();
            resultado = pantalla->RunModal();
            // The slots the club's tournaments hold are the competition's to skip; the friendlies go back.
            for (int k = 0; k < CDialogoPretemporada::kNumFechas; ++k) {
                // With two tournaments, entries 0 and 1 go back as 0 and entries 2 onwards carry
                // the user's choice. The values are read while the screen still exists.
                dialogo.m_anRival[k] = k < pantalla->GetNumTorneos() ? 0 : pantalla->GetRival(k);
                dialogo.m_anEstadio[k] = k < pantalla->GetNumTorneos() ? 0 : pantalla->GetEstadio(k);
            }
        }
    } catch (...) {
        // The screen is closed and deleted on the failing path too, and the exception goes on to
        // the caller.
        pantalla->Close();
        delete pantalla;
        throw;
    }
    pantalla->Close();
    delete pantalla;
    return resultado;
}
