// The manager records screen: the season or global records block of the club's manager.
#include "screens/club/management/klbwinrecordmanager.h"

#include <cstdio>
#include <new>
#include <string>

#include "app/graficosglobales.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/dinero.h"
#include "core/equipo.h"
#include "core/estadisticasmanager.h"
#include "core/listacompeticiones.h"
#include "core/manager.h"
#include "core/paises.h"
#include "core/textodinero.h"
#include "platform/lienzo/cadena.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinrecordmanager.h"

namespace {

// The two buttons choose the block shown and the scroll bar moves the table. The ids come from the
// class constants that Init gives to the same controls, so both sides stay in step.
const GFXW_MSGMAP_ENTRY kMapaRecordManager[] = {
    GFXW_CLICK(KLBWinRecordManager::kIdTemporada, KLBWinRecordManager::VerTemporada),
    GFXW_CLICK(KLBWinRecordManager::kIdGlobal, KLBWinRecordManager::VerGlobal),
    GFXW_SCROLL(KLBWinRecordManager::kIdScroll, KLBWinRecordManager::DesplazarTabla),
    {0, 0, 0, nullptr},
};

const CColor kNegroRecords(0, 0, 0);
const CColor kColorFilaParRecords(0x00, 0x24, 0x43);  // a dark blue beside the black odd rows
const CColor kColorTemporadaRecords(13, 20, 54);
const CColor kColorRivalRecords(31, 48, 131);

// How record r of the table reads its value from a block.
enum ETipoRecord { kAsistencia, kResultado, kDinero, kTemporada };

// One table row: which field of the block holds the record, as a pointer to member. Just one of
// the three pointers is set in an entry, because the fields have different value types; tipo says
// how the value is written. kAsistencia and kTemporada both use entero and differ only in their
// format.
struct SRecordTabla {
    ETipoRecord tipo;
    CRecordManager<uint32_t> CEstadisticasManager::* entero;
    CRecordManager<CMarcador> CEstadisticasManager::* resultado;
    CRecordManager<float> CEstadisticasManager::* dinero;
};

// The twenty rows, in the table's order, over the block's fields: the season rows 14, 15 and 19
// (most and fewest points, matchdays as leader) are the block's further values.
const SRecordTabla kRecordsTabla[KLBWinRecordManager::kNumRecords] = {
    {kAsistencia, &CEstadisticasManager::m_AsistenciaMaxima, nullptr, nullptr},
    {kAsistencia, &CEstadisticasManager::m_AsistenciaMinima, nullptr, nullptr},
    {kAsistencia, &CEstadisticasManager::m_AsistenciaMedia, nullptr, nullptr},
    {kResultado, nullptr, &CEstadisticasManager::m_VictoriaLocal, nullptr},
    {kResultado, nullptr, &CEstadisticasManager::m_DerrotaLocal, nullptr},
    {kResultado, nullptr, &CEstadisticasManager::m_VictoriaVisitante, nullptr},
    {kResultado, nullptr, &CEstadisticasManager::m_DerrotaVisitante, nullptr},
    {kDinero, nullptr, nullptr, &CEstadisticasManager::m_FichajeMasCaro},
    {kDinero, nullptr, nullptr, &CEstadisticasManager::m_VentaMasCara},
    {kDinero, nullptr, nullptr, &CEstadisticasManager::m_Ingresos},
    {kDinero, nullptr, nullptr, &CEstadisticasManager::m_Gastos},
    {kDinero, nullptr, nullptr, &CEstadisticasManager::m_Saldo},
    {kTemporada, &CEstadisticasManager::m_GolesFavorLiga, nullptr, nullptr},
    {kTemporada, &CEstadisticasManager::m_GolesContraLiga, nullptr, nullptr},
    {kTemporada, &CEstadisticasManager::m_Valor1, nullptr, nullptr},
    {kTemporada, &CEstadisticasManager::m_Valor2, nullptr, nullptr},
    {kTemporada, &CEstadisticasManager::m_VictoriasLiga, nullptr, nullptr},
    {kTemporada, &CEstadisticasManager::m_DerrotasLiga, nullptr, nullptr},
    {kTemporada, &CEstadisticasManager::m_EmpatesLiga, nullptr, nullptr},
    {kTemporada, &CEstadisticasManager::m_Valor3, nullptr, nullptr},
};

// Picks the mark (clubs and season) by whichever member pointer is set, without looking at tipo.
// There is no range check here: r must be 0 to kNumRecords - 1, which the callers ensure before
// they ask.
const CMarcaManager& MarcaRecord(const CEstadisticasManager& b, int r)
{
    const SRecordTabla& t = kRecordsTabla[r];
    if (t.resultado)
        return (b.*t.resultado).m_Marca;
    if (t.dinero)
        return (b.*t.dinero).m_Marca;
    return (b.*t.entero).m_Marca;
}

// A record counts as set once its mark names a club. DibujarContextoRecord relies on this when it
// reads m_pEquipo without a test.
bool RecordFijado(const CEstadisticasManager& b, int r) { return MarcaRecord(b, r).m_pEquipo != nullptr; }

// The season rows hide their value and context in the season view.
bool OcultoPorTemporada(int r, bool vistaTemporada)
{
    // Rows 12 to 19 are hidden in the season view; rows 0 to 11 show in both views.
    return vistaTemporada && r >= KLBWinRecordManager::kPrimerRecordTemporada;
}

// Draws the club and season columns of one row at height y. Pass visible as true only for a record
// that is set, since m_pEquipo is then dereferenced. The caller must have selected helncb12, the
// font in which the dashes, the separator and the season are written.
void DibujarContextoRecord(CGFXDrawContext& dc, const CMarcaManager& m, int y, bool visible)
{
    if (!visible) {
        dc.SetColorFG(kNegroRecords);
        dc.Text(CRectangulo(353, y, 528, y + 15), "--", GFX_TXT_LLENO);
        dc.SetColorFG(kColorTemporadaRecords);
        dc.Text(CRectangulo(528, y, 586, y + 15), "--", GFX_TXT_LLENO);
        return;
    }
    dc.SetColorFG(kNegroRecords);
    // A second club means the record comes from a match and both names share the column; otherwise
    // the club's name has the whole width, 353 to 528.
    if (m.m_pOtro) {
        // Each club's name in the table's face where it fits its 80 pixels, else in a narrower one:
        // a long name ran into the season beside it.
        const auto nombre = [&dc, y](const char* texto, int x, uint32_t alineacion) {
            // The narrower face is chosen for this name alone. The table's font goes back right
            // after it, or the separator, the season and the value column would take the narrow
            // one.
            dc.SetFont(FuenteQueCabeOMicro({"helncb12", "helncb11", "helncb10", "helncr10"}, texto, 80));
            dc.Text(CRectangulo(x, y, x + 80, y + 15), texto, GFX_TXT_LLENO | alineacion);
            dc.SetFont("helncb12");
        };
        // The first name is pushed right against the separator and the second starts just after
        // it: 353 + 80 = 433, 15 pixels of dash to 448, then 80 more to 528, where the season
        // begins.
        nombre(m.m_pEquipo->GetNombreCorto(), 353, GFX_TXT_DERECHA);
        dc.Text(CRectangulo(433, y, 448, y + 15), " - ", GFX_TXT_LLENO);
        dc.SetColorFG(kColorRivalRecords);
        nombre(m.m_pOtro->GetNombreCorto(), 448, 0);
    } else {
        dc.Text(CRectangulo(353, y, 528, y + 15), m.m_pEquipo->GetNombreCorto(), GFX_TXT_LLENO);
    }
    char temporada[32];
    // The year is the season's first: 2009 gives "2009/10". The remainder and the two padded
    // digits make 1999 give "1999/00".
    std::snprintf(temporada, sizeof temporada, "%u/%02u", static_cast<unsigned>(m.m_nAno),
                  static_cast<unsigned>((m.m_nAno + 1) % 100));
    dc.SetColorFG(kColorTemporadaRecords);
    dc.Text(CRectangulo(528, y, 586, y + 15), temporada, GFX_TXT_LLENO);
}

}  // namespace

// Chained to the base dialog's map, so messages that this screen has no entry for can still be
// looked up there.
const GFXW_MSGMAP KLBWinRecordManager::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaRecordManager};

// ---- the values --------------------------------------------------------------------------------

const char* KLBWinRecordManager::TextoValor(char* buffer, size_t tam, const CEstadisticasManager& b, int r,
                                            bool vistaTemporada)
{
    // The range test has to stay first, as RecordFijado indexes the table with r. The remaining
    // tests mirror ContextoVisible, so a row shows dashes in its value exactly when it shows them
    // in its context.
    if (r < 0 || r >= kNumRecords || !RecordFijado(b, r) || OcultoPorTemporada(r, vistaTemporada)) {
        std::snprintf(buffer, tam, "--");
        return buffer;
    }
    const SRecordTabla& t = kRecordsTabla[r];
    switch (t.tipo) {
    case kAsistencia: {
        // The spectators grouped as the language groups thousands ("45.210", "45,210").
        CStrBase numero;
        char cifras[kTamTexto];
        std::snprintf(cifras, sizeof cifras, "%s", numero.FormatNumber((b.*t.entero).m_Valor));
        std::snprintf(buffer, tam, "%s", SeparadoresIdioma(cifras));
        break;
    }
    case kResultado: {
        // The score is written local side first, whichever side the manager's club was on.
        const CMarcador& m = (b.*t.resultado).m_Valor;
        std::snprintf(buffer, tam, "%u - %u", static_cast<unsigned>(m.m_nLocal), static_cast<unsigned>(m.m_nVisitante));
        break;
    }
    case kDinero: {
        // The money records written one way, the longest in which every one shown fits the table's
        // value column: the losses whole over the balance in millions read as two units.
        CColumnaDinero columna(GFXGetFontInfo("helncb12"));
        // Only set and visible amounts take part, so an unset record can't force a shorter form on
        // the others. The width 353 - 271 = 82 is the value box that CVentanaRecords::PaintWindow
        // draws into; change both together. The column is built again for each money row asked
        // for, and since it always gathers the same amounts, the rows agree.
        for (int k = 0; k < kNumRecords; ++k)
            if (kRecordsTabla[k].tipo == kDinero && ContextoVisible(b, k, vistaTemporada))
                columna.Anadir((b.*kRecordsTabla[k].dinero).m_Valor, 353 - 271);
        char dinero[kTamTexto];
        std::snprintf(buffer, tam, "%s", columna.Texto(dinero, (b.*t.dinero).m_Valor));
        break;
    }
    case kTemporada:
        // The field is unsigned but is printed as signed, so a stored 0xFFFFFFFF shows as -1 and
        // not as 4294967295.
        std::snprintf(buffer, tam, "%d", static_cast<int32_t>((b.*t.entero).m_Valor));
        break;
    }
    return buffer;
}

bool KLBWinRecordManager::ContextoVisible(const CEstadisticasManager& b, int r, bool vistaTemporada)
{
    return r >= 0 && r < kNumRecords && RecordFijado(b, r) && !OcultoPorTemporada(r, vistaTemporada);
}

bool KLBWinRecordManager::BloqueVacio(const CEstadisticasManager& b)
{
    // One set record or one named player is enough to make the block non-empty. An empty first
    // character in the name marks a free place in the eleven, the same test PaintWindow uses to
    // skip it.
    for (int r = 0; r < kNumRecords; ++r)
        if (RecordFijado(b, r))
            return false;
    for (const COnceManager& e : b.m_aOnce)
        if (e.m_szNombre[0])
            return false;
    return true;
}

// ---- the table ---------------------------------------------------------------------------------

void CVentanaRecords::PaintWindow(CGFXDrawContext& dc)
{
    // The table keeps no data of its own: block, view and position are read from the screen at
    // every paint, so an Invalidate is enough to show a change. With no block it draws nothing.
    const CEstadisticasManager* bloque = m_Pantalla.GetBloqueMostrado();
    if (!bloque)
        return;
    const bool temporada = m_Pantalla.MuestraTemporada();
    const int p = m_Pantalla.GetPosicion();
    dc.SetFont("helncb12");
    for (int i = 0; i < KLBWinRecordManager::kFilasVisibles; ++i) {
        const int r = p + i;
        // GetPosicion stops at 20 - 16 = 4, so the last row reaches record 4 + 15 = 19. The test
        // keeps the table lookups in range if the constants change.
        if (r >= KLBWinRecordManager::kNumRecords)
            break;
        const int y = 16 * i;
        // The colour follows the place on screen and not the record, so the stripes stay still
        // while the table scrolls.
        dc.SetColorFG(i % 2 == 0 ? kColorFilaParRecords : kNegroRecords);
        // As high as the row's pitch, so that descenders stay whole.
        dc.Text(CRectangulo(4, y, 269, y + 15), tx_klbwinrecordmanager::TX_RECORD[r], GFX_TXT_LLENO);
        DibujarContextoRecord(dc, MarcaRecord(*bloque, r), y, KLBWinRecordManager::ContextoVisible(*bloque, r, temporada));
        char valor[256];
        dc.SetColorFG(kNegroRecords);
        dc.Text(CRectangulo(271, y, 353, y + 15), KLBWinRecordManager::TextoValor(valor, sizeof valor, *bloque, r, temporada),
                GFX_TXT_LLENO);
    }
}

// ---- the screen --------------------------------------------------------------------------------

KLBWinRecordManager::~KLBWinRecordManager()
{
    // The scroll bar and the table are closed while the screen is still whole: the table paints
    // through a reference to it and asks the scroll bar for its position.
    CerrarControles(m_Scroll, m_Tabla);
    Close();
}

int KLBWinRecordManager::GetPosicion() const
{
    // Before the bar exists the table is at the top. Afterwards the position is held to 0 to 4, so
    // that the sixteen visible rows are always filled.
    if (!m_Scroll.IsCreated())
        return 0;
    const int p = m_Scroll.GetPos();
    return p < 0 ? 0 : p > kNumRecords - kFilasVisibles ? kNumRecords - kFilasVisibles : p;
}

int KLBWinRecordManager::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    m_pszAyuda = "ayuda\\estadisticas_del_manager.htm";
    // Without a club or a manager both blocks stay null; the screen still opens, but with no
    // records, and PaintWindow stops after the headings.
    const CManager* manager = equipo ? equipo->GetManager() : nullptr;
    if (manager) {
        m_pTemporada = manager->GetRecordsTemporada();
        m_pGlobal = manager->GetRecordsTotales();
    }
    Titulo().PonerTexto(tx_klbwinrecordmanager::TX_ESTADISTICASMANAGER);
    // The screen opens in the season view, which is why the season button is the one checked
    // further down.
    m_pMostrado = m_pTemporada;

    // Loaded before the buttons are made, because their size is taken from m_Off and Poner hands
    // them these pictures.
    m_Bot.Cargar("Graficos\\botones\\General\\bot");
    struct SBotonRecords {
        CBotonCasilla* boton;
        const char* texto;
        uint32_t id;
        int y;
    };
    const SBotonRecords botones[2] = {{&m_BotonTemporada, tx_MIXED::TX_TEMPORADA, kIdTemporada, 371},
                                      {&m_BotonGlobal, tx_MIXED::TX_GLOBAL, kIdGlobal, 401}};
    // Each button as big as its picture, so that its caption stands in the middle of what is drawn.
    const CTamano tam = TamanoDe(m_Bot.m_Off, CTamano(95, 24));
    for (const SBotonRecords& b : botones) {
        b.boton->Crear(this, CRectangulo(CPunto(555, b.y), tam), b.texto, 0x20800, b.id, CColor(255, 255, 255));
        b.boton->SetFont("helncb12", false);
        m_Bot.Poner(*b.boton);
    }
    m_BotonTemporada.SetCheck(1, false);

    m_Cabeceras.Crear(this, equipo);
    m_Scroll.Crear(this, CRectangulo(600, 87, 616, 327), kIdScroll);
    // Twenty records with a page of sixteen leave the positions 0 to 4 that GetPosicion allows.
    m_Scroll.SetRangeStep(kNumRecords, kFilasVisibles, 1, kFilasVisibles, true);
    // The height of 255 holds the sixteen rows: the last one starts at 16 * 15 = 240 and is 15
    // high. Coordinates inside the table are relative to this corner.
    m_Tabla.Create(this, CRectangulo(5, 74, 5 + 589, 74 + 255), "", 0x800, 0);
    return 1;
}

void KLBWinRecordManager::Mostrar(const CEstadisticasManager* bloque, bool temporada)
{
    // bloque may be null when there is no manager. The flag temporada only sets the two checks;
    // the painting code tells the views apart through MuestraTemporada, which compares this
    // pointer with m_pTemporada.
    m_pMostrado = bloque;
    m_BotonTemporada.SetCheck(temporada ? 1 : 0);
    m_BotonGlobal.SetCheck(temporada ? 0 : 1);
    Invalidate();
}

void KLBWinRecordManager::VerTemporada(CRORIridow*) { Mostrar(m_pTemporada, true); }

void KLBWinRecordManager::VerGlobal(CRORIridow*) { Mostrar(m_pGlobal, false); }

// The new position isn't stored: the table asks GetPosicion for it when it repaints. The eleven
// below doesn't depend on it, so only the table is invalidated.
void KLBWinRecordManager::DesplazarTabla(CRORIridow*) { m_Tabla.Invalidate(); }

void KLBWinRecordManager::PaintWindow(CGFXDrawContext& dc)
{
    // The base dialog paints first, so that the headings and the eleven land on top of what it
    // draws.
    CKlbGFXDialog::PaintWindow(dc);
    dc.SetFont("helneb9");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(kXNumero, 357, kXFinNumero + 4, 370), tx_MIXED::TX_NUMERO, GFX_TXT_LLENO);
    dc.Text(CRectangulo(101, 357, 161, 370), tx_MIXED::TX_NOMBRE, GFX_TXT_LLENO);
    // The average's column is narrow: its head takes the room the name's and the position's heads leave
    // on each side of it, so that a three-letter word ("MOY", "AVG") stands whole in the heads' face.
    dc.SetFont(FuenteQueCabeOMicro({"helneb9", "helncb9"}, tx_MIXED::TX_ME, 204 - 174));
    dc.Text(CRectangulo(174, 357, 204, 370), tx_MIXED::TX_ME, GFX_TXT_LLENO);
    dc.SetFont("helneb9");
    dc.Text(CRectangulo(204, 357, 235, 370), tx_MIXED::TX_DEM, GFX_TXT_LLENO);
    dc.Text(CRectangulo(306, 374, 466, 387), tx_klbwinrecordmanager::TX_ONCEIDEAL, GFX_TXT_LLENO);
    if (!m_pMostrado)
        return;
    // Only the global view gets this message. An empty season block goes on to the loop below,
    // which skips its unnamed places, while the table shows dashes.
    if (!MuestraTemporada() && BloqueVacio(*m_pMostrado)) {
        // Nothing kept yet, as in the first season: say why the table and the eleven are empty.
        dc.SetFont("helncb12");
        dc.SetColorFG(kNegroRecords);
        // Wrapped at 190 pixels to stay inside the 194 of the box, which has room for four lines
        // of 16.
        const std::string lineas = GFXTextoEnLineas(tx_klbwinrecordmanager::TX_SINRECORDS, *GFXGetFontInfo("helncb12"), 190);
        dc.Text(CRectangulo(44, 375, 238, 375 + 16 * 4), lineas.c_str(), GFX_TXT_LLENO);
        return;
    }
    CCompeticion* competicion = CompeticionDelClub(GetEquipo());
    // Height and shirt number both come from k, so an empty place leaves a gap and the players
    // after it keep their rows.
    for (int k = 0; k < CEstadisticasManager::kNumOnce; ++k) {
        const COnceManager& e = m_pMostrado->m_aOnce[k];
        if (!e.m_szNombre[0])
            continue;
        const int y = 373 + 17 * k;
        // The block keeps 1 for a left foot; the pictures are left, right and both.
        const int pie = e.m_nExtendido == 0 ? 1 : e.m_nExtendido == 1 ? 0 : e.m_nExtendido == 2 ? 2 : -1;
        // The number, then the foot and the flag after it, each in a place of its own.
        if (pie >= 0)
            DibujarConMascara(dc, g_aPie[pie], g_aPieAlpha[pie], kXPie, y + 1);
        // Only players who are foreign by the rules of the club's competition get a flag. Without
        // a competition, a country list or a loaded picture the place stays blank.
        if (competicion && competicion->EsPaisExtranjero(e.m_nNacionalidad) && CContextoJuego::m_pListaPaises)
            if (CGFXSurface* bandera = CContextoJuego::m_pListaPaises->GetBanderaMini(static_cast<int>(e.m_nNacionalidad)))
                if (!bandera->IsEmpty())
                    dc.DrawBitmap(*bandera, kXBandera, y + 3);
        char texto[64];
        std::snprintf(texto, sizeof texto, "%u", static_cast<unsigned>(k + 1));
        dc.SetFont("helneb10");
        dc.SetColorFG(CColor(0, 52, 112));
        dc.Text(CRectangulo(kXNumero, y, kXFinNumero, y + 16), texto, GFX_TXT_LLENO | GFX_TXT_DERECHA);
        char nombre[COnceManager::kTamNombre + 1] = {};
        // The precision stops the read after kTamNombre characters, so a name that fills its field
        // without a final zero is still copied whole; the buffer has one more byte for the
        // terminator.
        std::snprintf(nombre, sizeof nombre, "%.*s", COnceManager::kTamNombre, e.m_szNombre);
        dc.SetFont("helncb12");
        dc.SetColorFG(kNegroRecords);
        dc.Text(CRectangulo(89, y, 89 + 94, y + 16), nombre, GFX_TXT_LLENO);
        std::snprintf(texto, sizeof texto, "%u", static_cast<unsigned>(e.m_nValoracion));
        dc.SetColorFG(CColor(0, 27, 132));
        dc.Text(CRectangulo(181, y, 201, y + 16), texto, GFX_TXT_LLENO);
        // Guards the lookup in TX_DEMARC1: a position of 4 or more leaves the column blank.
        if (e.m_nDemarcacion < 4) {
            dc.SetColorFG(kNegroRecords);
            dc.Text(CRectangulo(204, y, 238, y + 16), tx_MIXED::TX_DEMARC1[e.m_nDemarcacion], GFX_TXT_LLENO);
        }
    }
}
