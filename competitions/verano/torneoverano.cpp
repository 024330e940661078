// The summer tournament family: the member table, the shared answers, the record frame, the update
// files and the season change.
#include "competitions/verano/torneoverano.h"

#include <new>
#include <vector>

#include "competitions/actualizacion.h"
#include "competitions/esquemacolores.h"
#include "competitions/diaslibres.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/miembroscomunes.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_comp_es_t.h"

namespace {
// One row per tournament, found by its id. The labels are all different, but prefixes are shared:
// TORVE serves six rows and TNARA two, so the label is what tells their records apart. Dates are
// day and month; {0, 0} is an unused day and a guest of 0 an unused place, so the one-match rows
// fill only the first of each. Row 8005 puts its first two days on the same date, 25 August, which
// the match loops allow for.
const CMiembroVerano kMiembrosVerano[] = {
    {8001, "TORVEL", "TORVE", 3, &tx_comp_es_t::TEXTO_TORVEL, &tx_comp_es_t::TEXTO_TORVEL_SHORT,
     {"Graficos\\copas\\med\\torvel med.bmp",
      "Graficos\\copas\\mini\\torvel mini.bmp",
      "Graficos\\copas\\big\\torvel big.bmp", "",
      "Graficos\\copas\\calendario\\mini\\torvel calendario.bmp",
      "Graficos\\copas\\calendario\\big\\torvel calendario big.bmp",
      "Graficos\\copas\\resultado_competiciones\\r_torvel.bmp",
      "graficos\\campeon\\torvel_es_fon.jpg"},
     1, {804, 0, 0}, {{22, 8}, {0, 0}, {0, 0}}, false, true},
    {8002, "SOLVANTE", "TORVE", 2, &tx_comp_es_t::TEXTO_SOLVANTE, &tx_comp_es_t::TEXTO_SOLVANTE_SHORT,
     {"Graficos\\copas\\med\\solvante med.bmp",
      "Graficos\\copas\\mini\\solvante mini.bmp",
      "Graficos\\copas\\big\\solvante big.bmp", "",
      "Graficos\\copas\\calendario\\mini\\solvante calendario.bmp",
      "Graficos\\copas\\calendario\\big\\solvante calendario big.bmp",
      "Graficos\\copas\\resultado_competiciones\\r_solvante.bmp",
      "graficos\\campeon\\solvante_es_fon.jpg"},
     4, {2807, 0, 0}, {{5, 9}, {0, 0}, {0, 0}}, true, false},
    {8003, "TNARANJA", "TNARA", 4, &tx_comp_es_t::TEXTO_TNARANJA, &tx_comp_es_t::TEXTO_TNARANJA_SHORT,
     {"Graficos\\copas\\med\\trofeonaranja med.bmp",
      "Graficos\\copas\\mini\\trofeonaranja mini.bmp",
      "Graficos\\copas\\big\\trofeonaranja big.bmp", "",
      "Graficos\\copas\\calendario\\mini\\trofeonaranja calendario.bmp",
      "Graficos\\copas\\calendario\\big\\trofeonaranja calendario big.bmp",
      "Graficos\\copas\\resultado_competiciones\\r_trofeonaranja.bmp",
      "graficos\\campeon\\naranja_es_fon.jpg"},
     7, {205, 2800, 0}, {{28, 8}, {29, 8}, {30, 8}}, false, false},
    {8004, "TMORVELA", "TMORV", 5, &tx_comp_es_t::TEXTO_TMORVELA, &tx_comp_es_t::TEXTO_TMORVELA_SHORT,
     {"Graficos\\copas\\med\\morvela med.bmp",
      "Graficos\\copas\\mini\\morvela mini.bmp",
      "Graficos\\copas\\big\\morvela big.bmp", "",
      "Graficos\\copas\\calendario\\mini\\morvela calendario.bmp",
      "Graficos\\copas\\calendario\\big\\morvela calendario big.bmp",
      "Graficos\\copas\\resultado_competiciones\\r_morvela.bmp",
      "graficos\\campeon\\morvel_es_fon.jpg"},
     2, {204, 5, 401}, {{11, 8}, {12, 8}, {13, 8}}, false, false},
    {8005, "TVALDERNO", "TVALD", 6, &tx_comp_es_t::TEXTO_TVALDERNO, &tx_comp_es_t::TEXTO_TVALDERNO_SHORT,
     {"Graficos\\copas\\med\\valderno med.bmp",
      "Graficos\\copas\\mini\\valderno mini.bmp",
      "Graficos\\copas\\big\\valderno big.bmp", "",
      "Graficos\\copas\\calendario\\mini\\valderno calendario.bmp",
      "Graficos\\copas\\calendario\\big\\valderno calendario big.bmp",
      "Graficos\\copas\\resultado_competiciones\\r_valderno.bmp",
      "graficos\\campeon\\valderno_es_fon.jpg"},
     72, {19, 36, 25}, {{25, 8}, {25, 8}, {26, 8}}, false, false},
    {8006, "TSALINEROS", "TSALI", 8, &tx_comp_es_t::TEXTO_TSALINEROS, &tx_comp_es_t::TEXTO_TSALINEROS_SHORT,
     {"Graficos\\copas\\med\\salineros med.bmp",
      "Graficos\\copas\\mini\\salineros mini.bmp",
      "Graficos\\copas\\big\\salineros big.bmp", "",
      "Graficos\\copas\\calendario\\mini\\salineros calendario.bmp",
      "Graficos\\copas\\calendario\\big\\salineros calendario big.bmp",
      "Graficos\\copas\\resultado_competiciones\\r_salineros.bmp",
      "graficos\\campeon\\salineros_es_fon.jpg"},
     86, {43, 129, 19}, {{18, 8}, {19, 8}, {20, 8}}, false, false},
    {8007, "TCPALMA", "TCPAL", 7, &tx_comp_es_t::TEXTO_TCPALMA, &tx_comp_es_t::TEXTO_TCPALMA_SHORT,
     {"Graficos\\copas\\med\\ciudadmallorca med.bmp",
      "Graficos\\copas\\mini\\ciudadmallorca mini.bmp",
      "Graficos\\copas\\big\\ciudadmallorca big.bmp", "",
      "Graficos\\copas\\calendario\\mini\\ciudadmallorca calendario.bmp",
      "Graficos\\copas\\calendario\\big\\ciudadmallorca calendario big.bmp",
      "Graficos\\copas\\resultado_competiciones\\r_ciudadmallorca.bmp",
      "graficos\\campeon\\mallorca_es_fon.jpg"},
     25, {415, 10, 11}, {{3, 8}, {4, 8}, {5, 8}}, false, false},
    {8008, "LINEA___", "TNARA", 4, &tx_comp_es_t::TEXTO_LINEA, &tx_comp_es_t::TEXTO_LINEA_SHORT,
     {"Graficos\\copas\\med\\lineaconcepcion med.bmp",
      "Graficos\\copas\\mini\\lineaconcepcion mini.bmp",
      "Graficos\\copas\\big\\lineaconcepcion big.bmp", "",
      "Graficos\\copas\\calendario\\mini\\lineaconcepcion.bmp",
      "Graficos\\copas\\calendario\\big\\lineaconcepcion calendario big.bmp",
      "Graficos\\copas\\resultado_competiciones\\r_lineaconcepcion.bmp",
      "graficos\\campeon\\concepcion_es_fon.jpg"},
     181, {4, 313, 0}, {{11, 8}, {12, 8}, {13, 8}}, false, false},
    {8009, "BARCELON", "TORVE", 2, &tx_comp_es_t::TEXTO_BARCELONA, &tx_comp_es_t::TEXTO_BARCELONA_SHORT,
     {"Graficos\\copas\\med\\ciutatbarcelona.bmp",
      "Graficos\\copas\\mini\\ciutatbarcelona.bmp",
      "Graficos\\copas\\big\\ciutatbarcelona.bmp", "",
      "Graficos\\copas\\calendario\\mini\\ciudatbarcelona calendario.bmp",
      "Graficos\\copas\\calendario\\big\\ciudatbarcelona calendario big.bmp",
      "Graficos\\copas\\resultado_competiciones\\ciutatbarcelona.bmp",
      "graficos\\campeon\\barcelona_es_fon.jpg"},
     18, {307, 0, 0}, {{13, 8}, {0, 0}, {0, 0}}, true, false},
    {8010, "VIGO____", "TORVE", 2, &tx_comp_es_t::TEXTO_VIGO, &tx_comp_es_t::TEXTO_VIGO_SHORT,
     {"Graficos\\copas\\med\\ciudadvigo.bmp",
      "Graficos\\copas\\mini\\ciudadvigo.bmp",
      "Graficos\\copas\\big\\ciudadvigo.bmp", "",
      "Graficos\\copas\\calendario\\mini\\ciudadvigo calendario.bmp",
      "Graficos\\copas\\calendario\\big\\ciudadvigo calendario big.bmp",
      "Graficos\\copas\\resultado_competiciones\\ciudadvigo.bmp",
      "graficos\\campeon\\vigo_es_fon.jpg"},
     15, {601, 0, 0}, {{30, 8}, {0, 0}, {0, 0}}, true, false},
    {8011, "VMADRID_", "TORVE", 2, &tx_comp_es_t::TEXTO_VMADRID, &tx_comp_es_t::TEXTO_VMADRID_SHORT,
     {"Graficos\\copas\\med\\villamadrid med.bmp",
      "Graficos\\copas\\mini\\villamadrid mini.bmp",
      "Graficos\\copas\\big\\villamadrid big.bmp", "",
      "Graficos\\copas\\calendario\\mini\\villamadrid calendario.bmp",
      "Graficos\\copas\\calendario\\big\\villamadrid calendario big.bmp",
      "Graficos\\copas\\resultado_competiciones\\r_villamadrid.bmp",
      "graficos\\campeon\\villamadrid_es_fon.jpg"},
     12, {2800, 0, 0}, {{26, 8}, {0, 0}, {0, 0}}, true, false},
    {8012, "GIJON___", "TORVE", 2, &tx_comp_es_t::TEXTO_VGIJON, &tx_comp_es_t::TEXTO_VGIJON_SHORT,
     {"Graficos\\copas\\med\\villagijon med.bmp",
      "Graficos\\copas\\mini\\villagijon mini.bmp",
      "Graficos\\copas\\big\\villagijon big.bmp", "",
      "Graficos\\copas\\calendario\\mini\\villagijon calendario.bmp",
      "Graficos\\copas\\calendario\\big\\villagijon calendario big.bmp",
      "Graficos\\copas\\resultado_competiciones\\r_villagijon.bmp",
      "graficos\\campeon\\villagijon_es_fon.jpg"},
     14, {3, 0, 0}, {{26, 8}, {0, 0}, {0, 0}}, true, false},
};


// Labels differ in length, so it is counted up to the terminator: 6 for TORVEL, 10 for TSALINEROS,
// and 8 for LINEA___, whose underscores count. Saving and loading both use it and so agree.
int TamEtiquetaVerano(const CMiembroVerano& m)
{
    int n = 0;
    while (m.m_szEtiqueta[n])
        ++n;
    return n;
}
}  // namespace

namespace MiembrosVerano {
// Searches the rows in order and gives a pointer into the static table, valid for the whole run,
// or nullptr for an id with no row.
const CMiembroVerano* Buscar(int32_t id)
{
    for (const CMiembroVerano& m : kMiembrosVerano)
        if (m.m_nId == id)
            return &m;
    return nullptr;
}

// An index outside 0 to 2, or a row with day 0, gives a default CNXDate. Otherwise the day and
// month go with a nominal year 2000 to FechaDeTemporada, which places them in the season, so the
// result has to be asked for again when the season changes. Row 8003 with index 1 passes 29
// August.
CNXDate Fecha(const CMiembroVerano& m, int indice)
{
    if (indice < 0 || indice > 2 || !m.m_anFechas[indice][0])
        return CNXDate();
    return FechaDeTemporada(CNXDate(m.m_anFechas[indice][0], m.m_anFechas[indice][1], 2000));
}
}  // namespace MiembrosVerano

CTorneoVerano::CTorneoVerano(const CMiembroVerano& miembro) : CCompeticionUnGrupo(miembro.m_nId), m_miembro(miembro) {}

// The id used for the champion's screen and for the states put on players.
int32_t CTorneoVerano::IdActual() const
{
    return IdEnJuego();
}

// Both passes of the derived ProcesarFecha methods come through here. Nothing is returned, so the
// callers look at m_bJugado afterwards to learn whether there is a result.
void CTorneoVerano::JugarPartido(CPartido& p, bool preparar)
{
    // A match with a missing club then keeps the score it holds.
    JugarConAmbosClubes(p, preparar, false);
}

// Gathers the clubs that play on fecha, asks how many days away their first common free day is,
// and moves that date and the later ones by that number. With days 11, 12 and 13, fecha the 12th
// and an answer of 2, the dates become 11, 14 and 15. It is const, yet it changes the caller's
// dates through the pointer. True means that the day was moved.
bool CTorneoVerano::AplazarDia(const CNXDate& fecha, const CPartido* const* partidos, int n, CNXDate* fechas,
                               int numFechas) const
{
    std::vector<uint16_t> clubes;
    // Null entries are matches of other days. A match already played, or one still without a club,
    // cannot hold the day back and is left out.
    for (int i = 0; i < n; ++i)
        if (partidos[i] && partidos[i]->m_nLocal && partidos[i]->m_nVisitante && !partidos[i]->m_bJugado)
            clubes.insert(clubes.end(), {partidos[i]->m_nLocal, partidos[i]->m_nVisitante});
    // With no clubs to ask about, the answer is 0 without a search, and 0 days means that the date
    // stays.
    const int dias = clubes.empty() ? 0 : DiasHastaDiaLibre(fecha, clubes.data(), static_cast<int>(clubes.size()), this);
    if (dias == 0)
        return false;
    // Not earlier than fecha means that day or later. Adding the same number to each keeps their
    // order and gaps, so two matches on one day stay together: 25, 25 and 26 moved by one become
    // 26, 26 and 27.
    for (int e = 0; e < numFechas; ++e)
        if (!(fechas[e] < fecha))
            fechas[e].SumarDias(dias);
    return true;
}

// ---- Season change ----

bool CTorneoVerano::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    // The work is handed over as a callback for CambioConMarca to run. Within it the matches must
    // be renewed before NuevaTemporada, which in the one-match trophy writes the host into the new
    // match; the other order would wipe it. The guests are kept.
    return CambioConMarca(bPrimeraPasada, ppTraspaso, 0, [this] {
        RenovarPartidos(false);
        NuevaTemporada();
        return true;
    });
}

// ---- Record and update file ----

bool CTorneoVerano::Guardar(CNXOutputStream& f)
{
    // With no matches there is nothing to record, and it returns before writing to the stream.
    if (!TienePartidos())
        return false;
    return IntentarRegistro(f, [&] {
        // The label goes before the body, and Cargar reads them in that same order. The body is
        // left to the derived class, whose fields depend on the number of matches.
        EscribirEtiqueta(f, m_miembro.m_szEtiqueta, TamEtiquetaVerano(m_miembro));
        GuardarCuerpo(f);
    });
}

// The mirror of Guardar: the label is read with this member's own text and length, and only then
// the body. The derived bodies read into locals first, so an exception there leaves their members
// unchanged.
bool CTorneoVerano::Cargar(CNXInputStream& f)
{
    if (!TienePartidos())
        return false;
    return IntentarRegistro(f, [&] {
        LeerEtiqueta(f, m_miembro.m_szEtiqueta, TamEtiquetaVerano(m_miembro));
        CargarCuerpo(f);
    });
}

// The prefix, the file number and the label are handed to the shared reader, together with a
// callback that gives it blank matches. The cast in the callback is valid only for a
// CTorneoVerano, which holds because the object passed is this one.
bool CTorneoVerano::LeerActualizacion()
{
    // Several members share a prefix: a file holding another member's record stays for it.
    return LeerActualizacionEtiquetada(*this, m_miembro.m_szEtiqueta, m_miembro.m_szPrefijo, m_nNumeroFichero,
                                       [](CCompeticion& c) { static_cast<CTorneoVerano&>(c).RenovarPartidos(false); });
}

bool CTorneoVerano::EscribirActualizacion()
{
    // The leading :: is needed: inside the class, the method of the same name hides the free
    // function.
    return ::EscribirActualizacion(*this, m_miembro.m_szPrefijo, m_nNumeroFichero);
}

// ---- Shared answers ----

const CDescriptorCompeticion& CTorneoVerano::GetDescriptor() const
{
    // The rows differ only in their last value, which equals their index. The array is static, so
    // the reference returned stays valid after the call.
    static const CDescriptorCompeticion kDescriptoresVerano[] = {
        {8, 16, 22, 0, 0, 0}, {8, 16, 22, 0, 0, 1}, {8, 16, 22, 0, 0, 2}, {8, 16, 22, 0, 0, 3},
        {8, 16, 22, 0, 0, 4}, {8, 16, 22, 0, 0, 5}, {8, 16, 22, 0, 0, 6}, {8, 16, 22, 0, 0, 7},
        {8, 16, 22, 0, 0, 8}};
    // A level above 8 has no row and takes row 0, which keeps the index inside the array. A level
    // added later needs its own row and a higher limit here.
    return kDescriptoresVerano[m_miembro.m_nNivel <= 8 ? m_miembro.m_nNivel : 0];
}

// The table holds the address of the text pointer, not the text, so each call reads whatever that
// pointer holds at the time.
const char* CTorneoVerano::GetTextoNombre() { return *m_miembro.m_ppNombre; }
const char* CTorneoVerano::GetTextoNombreCorto() { return *m_miembro.m_ppNombreCorto; }

bool CTorneoVerano::EsPaisExtranjero(uint32_t) { return false; }

// This handler and the two after it work alike: a null player is ignored, and otherwise the state
// is put on the player under the id in play. They differ only in the state they pass.
void CTorneoVerano::AlAmonestar(CJugador* j)
{
    if (j)
        j->PonerEstadoCompeticion(MiembrosComunes::kEstadoAmonestado, 1, static_cast<uint32_t>(IdActual()));
}

void CTorneoVerano::AlExpulsar(CJugador* j)
{
    if (j)
        j->PonerEstadoCompeticion(MiembrosComunes::kEstadoExpulsado, 1, static_cast<uint32_t>(IdActual()));
}

void CTorneoVerano::AlLesionar(CJugador* j)
{
    if (j)
        j->PonerEstadoCompeticion(MiembrosComunes::kEstadoLesion, 1, static_cast<uint32_t>(IdActual()));
}

// Fills the caller's object and returns that same object, so no reference to a temporary is given
// out.
CEsquemaColores& CTorneoVerano::GetEsquemaColores(CEsquemaColores& esquema)
{
    esquema = EsquemasColores::Plata();
    return esquema;
}

// Turns an id into an object of its class. An unknown id gives nullptr, and so does a failed
// allocation because of std::nothrow, so callers must test the result; an exception thrown by a
// constructor would still come through. The object is created with new and handed over as a plain
// pointer, which leaves its release to the caller. A tournament added to the member table needs a
// case here as well, or its id gives nullptr.
CCompeticion* CrearTorneoVerano(int32_t id)
{
    switch (id) {
    case CTrofeoTorvel::kId: return new (std::nothrow) CTrofeoTorvel();
    case CTrofeoSolvante::kId: return new (std::nothrow) CTrofeoSolvante();
    case CTrofeoBarcelona::kId: return new (std::nothrow) CTrofeoBarcelona();
    case CTrofeoVigo::kId: return new (std::nothrow) CTrofeoVigo();
    case CTrofeoVillaMadrid::kId: return new (std::nothrow) CTrofeoVillaMadrid();
    case CTrofeoGijon::kId: return new (std::nothrow) CTrofeoGijon();
    case CTrofeoMorvela::kId: return new (std::nothrow) CTrofeoMorvela();
    case CTrofeoValderno::kId: return new (std::nothrow) CTrofeoValderno();
    case CTrofeoSalineros::kId: return new (std::nothrow) CTrofeoSalineros();
    case CTrofeoPalma::kId: return new (std::nothrow) CTrofeoPalma();
    case CTrofeoNaranja::kId: return new (std::nothrow) CTrofeoNaranja();
    case CTrofeoLinea::kId: return new (std::nothrow) CTrofeoLinea();
    default: return nullptr;
    }
}
