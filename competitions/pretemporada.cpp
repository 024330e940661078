// The pre-season friendlies: arranging them from the dialog, their five dates, the record and the
// update file with its four-digit number.
#include "competitions/pretemporada.h"

#include <cstdio>
#include <new>
#include <utility>

#include "competitions/actualizacion.h"
#include "competitions/entorno.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrocampos.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/registroflujo.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/lectorbinario.h"
#include "texts/tx_comp_mundo.h"

namespace {

// The friendly dates of the season 2000/01; the fifth is the presentation match.
constexpr int kPretFechasBase[CPretemporada::kNumFechas][2] = {{10, 7}, {13, 7}, {17, 7}, {20, 7}, {25, 7}};
// The summer tournaments in the order the dialog shows them on the first slots.
constexpr int32_t kPretOrdenVerano[] = {8002, 8001, 8004, 8003, 8005, 8006, 8007, 8009, 8012, 8008, 8010, 8011};

constexpr int kPretInteresPreparacion = 75;
constexpr int kPretInteresPresentacion = 90;
// ProcesarFecha ORs these into the day's changes: the first for either kind of friendly, together
// with exactly one of the other two.
constexpr uint32_t kPretBitAmistoso = 0x4000;
constexpr uint32_t kPretBitPreparacion = 0x8000;
constexpr uint32_t kPretBitPresentacion = 0x10000;
// Dialog results that Arreglar passes on as a CGFXException instead of going on to the next
// manager.
constexpr int kPretFlujoMenu = 20030;
constexpr int kPretFlujoSalir = 20027;
}  // namespace

// The function-local static is built on the first call and shared from then on, so a dialog
// installed through this reference is the one Arreglar runs.
CEnlacePretemporada& EnlacePretemporada()
{
    static CEnlacePretemporada enlace;
    return enlace;
}

CPretemporada::CPretemporada() : CCompeticionUnGrupo(kId)
{
    for (CNXDate& f : m_aFechas)
        f.Clear();
    Inicializar(0);
}

CPretemporada::~CPretemporada()
{
    ReservarDatos(true);
}

void CPretemporada::Inicializar(uint16_t numeroFichero)
{
    m_nNumeroFichero = numeroFichero;
    ReservarDatos(true);
    m_nClubes = 0;
    PonerFechas();
}

void CPretemporada::PonerFechas()
{
    // The base table is written for the year 2000 and FechaDeTemporada carries each entry over to
    // the season, so the table itself never changes.
    for (int k = 0; k < kNumFechas; ++k)
        m_aFechas[k] = FechaDeTemporada(CNXDate(kPretFechasBase[k][0], kPretFechasBase[k][1], 2000));
    // A season that changes late moves the five dates past the day of the change together.
    AjustarSolapeTemporada(m_aFechas, kNumFechas);
}

// The arrays are emptied before the count is checked, so a refused count (0 or less, or above
// kMaxClubes) also ends with no data. With 3 clubs it makes 3 ids, 15 matches and 15 flags.
bool CPretemporada::ReservarDatos(bool liberar)
{
    m_aClubes.RemoveAll();
    m_aPartidos.RemoveAll();
    m_aArreglados.RemoveAll();
    m_bDatos = false;
    if (liberar)
        return true;
    if (m_nClubes <= 0 || m_nClubes > kMaxClubes)
        return false;
    m_aClubes.SetSize(m_nClubes);
    m_aPartidos.SetSize(m_nClubes * kNumFechas);
    m_aArreglados.SetSize(m_nClubes * kNumFechas);
    for (uint16_t& c : m_aClubes)
        c = 0;
    // A flag of 0 is what makes Arreglado answer false for a slot until Arreglar fills it.
    for (uint8_t& a : m_aArreglados)
        a = 0;
    m_bDatos = true;
    return true;
}

// The range tests come first in the chain, so the array is indexed only with a valid pair: club 2
// on date 3 reads item 2 * 5 + 3 = 13.
bool CPretemporada::Arreglado(int c, int fecha) const
{
    return m_bDatos && c >= 0 && c < m_nClubes && fecha >= 0 && fecha < kNumFechas &&
           m_aArreglados[c * kNumFechas + fecha] != 0;
}

// Gives the slot's record whether or not a friendly is arranged there, so ask Arreglado to tell a
// blank one. The pointer goes into m_aPartidos and must not be kept across ReservarDatos or
// Cargar, which replace that array.
CPartido* CPretemporada::Amistoso(int c, int fecha)
{
    if (!m_bDatos || c < 0 || c >= m_nClubes || fecha < 0 || fecha >= kNumFechas)
        return nullptr;
    return &m_aPartidos[c * kNumFechas + fecha];
}

// Unlike Amistoso this checks nothing: call it only for a slot that Arreglado accepts. The club
// may stand on either side of the match, so the answer is whichever side is not the club.
uint16_t CPretemporada::Rival(int c, int fecha) const
{
    const CPartido& p = m_aPartidos[c * kNumFechas + fecha];
    return p.m_nLocal == m_aClubes[c] ? p.m_nVisitante : p.m_nLocal;
}

int CPretemporada::TorneosVeranoDe(uint16_t equipo)
{
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (!lista || !equipo)
        return 0;
    int n = 0;
    for (int32_t id : kPretOrdenVerano) {
        // Existe is asked first so that GetCompeticion is called only for an id the list holds.
        CCompeticion* torneo = lista->Existe(id) ? lista->GetCompeticion(id) : nullptr;
        if (torneo && torneo->EsParticipante(equipo) && n < kNumFechas)
            ++n;
    }
    return n;
}

int32_t CPretemporada::IdActual() const
{
    return IdEnJuego();
}

// ---- Arranging and playing ----

void CPretemporada::Arreglar()
{
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    // Without managers the count is 0, ReservarDatos refuses it and nothing is arranged. The count
    // then stays 0, so the next preparing call of ProcesarFecha tries again.
    m_nClubes = managers ? managers->GetNum() : 0;
    if (m_nClubes > kMaxClubes)
        m_nClubes = kMaxClubes;
    if (!ReservarDatos(false))
        return;
    for (int i = 0; i < m_nClubes; ++i) {
        const uint32_t club = (*managers)[i].m_nEquipo;
        // Team ids are kept in 16 bits; a larger one is stored as 0, no club, rather than cut down
        // to some other team's id.
        m_aClubes[i] = static_cast<uint16_t>(club <= 0xFFFF ? club : 0);

        CLista<uint16_t> reservados;
        CLista<int32_t> fechasReservadas;
        // The two lists run in parallel: the rival at one index is booked on the date at the same
        // index. The first manager gets both empty.
        for (int j = 0; j < i; ++j)
            for (int k = 0; k < kNumFechas; ++k)
                if (Arreglado(j, k)) {
                    reservados.Anadir(Rival(j, k));
                    fechasReservadas.Anadir(k);
                }

        CDialogoPretemporada dialogo;
        dialogo.m_nEquipo = m_aClubes[i];
        dialogo.m_pReservados = &reservados;
        dialogo.m_pFechasReservadas = &fechasReservadas;
        dialogo.m_nBloqueados = TorneosVeranoDe(m_aClubes[i]);
        // Copied before the dialog runs, because the dialog gets the structure by reference and
        // the loop below must go by the count worked out here.
        const int bloqueados = dialogo.m_nBloqueados;
        // If no dialog is shown the result stays "accepted" and the rivals stay 0, so the loop
        // below arranges nothing, yet the club is still recorded.
        int resultado = 915;
        if (CContextoJuego::m_bMostrarPartidos && EnlacePretemporada().m_pMostrarDialogo)
            resultado = EnlacePretemporada().m_pMostrarDialogo(dialogo);

        for (int k = 0; k < kNumFechas; ++k) {
            const uint16_t rival = dialogo.m_anRival[k];
            // With 2 blocked slots only dates 2 to 4 are looked at, even if the dialog left a
            // rival in the first two.
            if (k < bloqueados || rival == 0)
                continue;
            const uint16_t estadio = dialogo.m_anEstadio[k];
            CPartido& p = m_aPartidos[i * kNumFechas + k];
            p = CPartido();
            // Away at the rival's ground the rival is entered as the home side.
            const bool rivalEnCasa = rival == estadio;
            // The venue is compared with the rival's team id. For club 40 against rival 75, venue
            // 75 enters 75 as home and 40 as away; venue 40 does the reverse.
            p.m_nLocal = rivalEnCasa ? rival : m_aClubes[i];
            p.m_nVisitante = rivalEnCasa ? m_aClubes[i] : rival;
            p.m_bJugado = 0;
            p.m_nEstadio = estadio;
            m_aArreglados[i * kNumFechas + k] = 1;
        }
        // Thrown only after this club's friendlies are stored, so they are kept; the managers
        // after it are not asked in this run.
        if (resultado == kPretFlujoMenu || resultado == kPretFlujoSalir)
            throw CGFXException(resultado, "");
    }
}

bool CPretemporada::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    // This comes before the date test, so the dialogs appear on the first preparing call of the
    // season, whatever its date. A call that does not prepare never arranges anything.
    if (preparar && m_nClubes == 0)
        Arreglar();
    if (!m_bDatos)
        return false;
    bool alguno = false;
    for (int k = 0; k < kNumFechas; ++k) {
        if (!(fecha == m_aFechas[k]))
            continue;
        const bool presentacion = k == kNumFechas - 1;
        for (int c = 0; c < m_nClubes; ++c) {
            if (!Arreglado(c, k))
                continue;
            CPartido& p = m_aPartidos[c * kNumFechas + k];
            // A friendly already marked as played is left alone and does not count towards the
            // answer, so a date whose friendlies are all played gives false.
            if (p.m_bJugado)
                continue;
            if (preparar) {
                // The takings are worked out on the preparing call alone, ahead of
                // JugarConAmbosClubes, with interest 90 for the last date and 75 for the other
                // four.
                p.CalcularTaquilla(presentacion ? kPretInteresPresentacion : kPretInteresPreparacion, -1, -1, -1);
                CContextoJuego::m_nCambiosDia |=
                    kPretBitAmistoso | (presentacion ? kPretBitPresentacion : kPretBitPreparacion);
            }
            JugarConAmbosClubes(p, preparar, false);  // a friendly: no statistics
            alguno = true;
        }
    }
    return alguno;
}

// ---- Season change ----

bool CPretemporada::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    return CambioConMarca(bPrimeraPasada, ppTraspaso, 0, [this] {
        // A count of 0 is what lets ProcesarFecha call Arreglar again in the new season.
        m_nClubes = 0;
        ReservarDatos(true);
        // The next season's friendlies fall on the same weekdays of the new season.
        PonerFechas();
        return true;
    });
}

// ---- Record and update file ----

template <class Paso>
void CPretemporada::CamposRegistro(Paso r, int32_t& clubes, CLista<uint16_t>& ids, CNXDate (&fechas)[kNumFechas],
                                   CLista<CPartido>& partidos, CLista<uint8_t>& arreglados)
{
    constexpr bool kLee = Paso::kLee;
    r.Etiqueta(kEtiqueta, kLetrasEtiqueta);
    r.Campo(clubes);
    // The count read is checked before it sizes any list; the throw makes IntentarRegistro refuse
    // the record. At the limit of 100 clubs there are 500 matches and 500 flags.
    if constexpr (kLee)
        if (clubes < 0 || clubes > kMaxClubes)
            throw 1;
    r.Primeros(ids, clubes);
    for (CNXDate& d : fechas)
        r.Fecha(d);
    const int amistosos = clubes * kNumFechas;
    r.Primeros(partidos, amistosos);
    // The flags go through Bandera one by one instead of Primeros, so on reading the list has to
    // be sized here first.
    if constexpr (kLee)
        arreglados.SetSize(amistosos);
    for (int i = 0; i < amistosos; ++i)
        r.Bandera(arreglados[i]);
}

bool CPretemporada::Guardar(CNXOutputStream& f)
{
    // Not arranged yet: an empty record (no clubs) keeps the saved game whole.
    int32_t clubes = m_bDatos ? m_nClubes : 0;
    return IntentarRegistro(
        f, [&] { CamposRegistro(CEscrituraCompeticion(f), clubes, m_aClubes, m_aFechas, m_aPartidos, m_aArreglados); });
}

bool CPretemporada::Cargar(CNXInputStream& f)
{
    // Everything is read aside first: a refused record leaves the competition as it was.
    int32_t clubes = 0;
    CLista<uint16_t> ids;
    CNXDate fechas[kNumFechas];
    CLista<CPartido> partidos;
    CLista<uint8_t> arreglados;
    const bool leido = IntentarRegistro(
        f, [&] { CamposRegistro(CLecturaCompeticion(f), clubes, ids, fechas, partidos, arreglados); });
    if (!leido)
        return false;
    // From here on nothing can be refused, so the members are replaced together. The dates are
    // taken even from a record without clubs.
    m_nClubes = clubes;
    for (int k = 0; k < kNumFechas; ++k)
        m_aFechas[k] = fechas[k];
    if (clubes == 0) {
        // Saved before the friendlies were arranged: they are arranged on the next day.
        ReservarDatos(true);
        return true;
    }
    m_aClubes = std::move(ids);
    m_aPartidos = std::move(partidos);
    m_aArreglados = std::move(arreglados);
    m_bDatos = true;
    return true;
}

bool CPretemporada::RutaFichero(char* ruta, int tam) const
{
    // The record's tag also serves as the start of the file name; the last argument asks for the
    // number in four digits.
    return RutaActualizacion(kEtiqueta, m_nNumeroFichero, ruta, tam, 4);
}

bool CPretemporada::LeerActualizacion()
{
    char ruta[260];
    if (!RutaFichero(ruta, sizeof ruta))
        return true;
    return LeerFicheroActualizacion(ruta, [this](CNXReadBinaryFile& f) { return Cargar(f); }, [] { return true; });
}

bool CPretemporada::EscribirActualizacion()
{
    char ruta[260];
    if (!RutaFichero(ruta, sizeof ruta) || !EscribirFicheroActualizacion(*this, ruta))
        return false;
    // Once the file is written the competition goes back to "not arranged"; a failed write returns
    // earlier and keeps the friendlies in memory.
    m_nClubes = 0;
    ReservarDatos(true);
    return true;
}

// ---- Answers ----

const CDescriptorCompeticion& CPretemporada::GetDescriptor() const
{
    static constexpr CDescriptorCompeticion kDescriptorPret(0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0);
    return kDescriptorPret;
}

const char* CPretemporada::GetTextoNombre() { return tx_comp_mundo::TEXTO_PRETEMP; }
const char* CPretemporada::GetTextoNombreCorto() { return tx_comp_mundo::TEXTO_PRETEMP_SHORT; }

char* CPretemporada::DescribirFecha(int32_t sub, const CNXDate& fecha, char* buffer, int tam)
{
    // The five dates are set even before anything is arranged, so the data flag is what keeps them
    // from being described too early.
    if (!m_bDatos || sub != 0)
        return nullptr;
    for (int k = 0; k < kNumFechas; ++k)
        if (fecha == m_aFechas[k])
            return CopiarNombre(k == kNumFechas - 1 ? tx_comp_mundo::TEXTO_PRESENTACION : tx_comp_mundo::TEXTO_PREPARACION,
                                buffer, tam);
    return nullptr;
}

bool CPretemporada::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    if (!m_bDatos || !equipo)
        return false;
    for (int k = 0; k < kNumFechas; ++k) {
        if (!(fecha == m_aFechas[k]))
            continue;
        for (int c = 0; c < m_nClubes; ++c) {
            CPartido& p = m_aPartidos[c * kNumFechas + k];
            // Either side matches, so a rival's id finds the friendly too. With several on one
            // date the first in club order wins, and without a match pPartido is left untouched.
            if (Arreglado(c, k) && (p.m_nLocal == equipo || p.m_nVisitante == equipo)) {
                DescribirFecha(0, fecha, texto, tam);
                pPartido = &p;
                return true;
            }
        }
    }
    return false;
}

int CPretemporada::GetNumEquipos()
{
    if (!m_bDatos)
        return 0;
    // Counts places, not distinct teams: two clubs with 3 and 1 friendlies give 2 + 4 = 6, and a
    // rival met twice counts twice.
    int n = m_nClubes;
    for (int i = 0; i < m_nClubes * kNumFechas; ++i)
        n += m_aArreglados[i] ? 1 : 0;
    return n;
}

uint16_t CPretemporada::GetEquipo(int indice)
{
    if (!m_bDatos || indice < 0)
        return 0;
    int i = 0;
    // Walks in the order GetNumEquipos counts: a club, then its rivals by date. With 3 and 1
    // friendlies, index 0 is the first club, 1 to 3 its rivals, 4 the second club and 5 its rival.
    // Empty slots use up no index, because i++ runs only after Arreglado holds.
    for (int c = 0; c < m_nClubes; ++c) {
        if (i++ == indice)
            return m_aClubes[c];
        for (int k = 0; k < kNumFechas; ++k)
            if (Arreglado(c, k) && i++ == indice)
                return Rival(c, k);
    }
    return 0;
}

bool CPretemporada::EsParticipante(uint32_t equipo)
{
    if (!m_bDatos || !equipo)
        return false;
    const int n = GetNumEquipos();
    // Rivals count as participants as well as the managed clubs, since GetEquipo lists both.
    for (int i = 0; i < n; ++i)
        if (GetEquipo(i) == equipo)
            return true;
    return false;
}

const CNXDate* CPretemporada::GetFecha(int indice)
{
    return indice >= 0 && indice < kNumFechas ? &m_aFechas[indice] : nullptr;
}

const char* CPretemporada::GetTextoNivel(int nivel)
{
    return nivel == 0 ? tx_comp_mundo::TEXTO_ND : nullptr;
}

int CPretemporada::Estadistica(uint32_t equipo, int tipo)
{
    if (!m_bDatos || !equipo)
        return 0;
    int n = 0;
    for (int i = 0; i < m_nClubes * kNumFechas; ++i) {
        const CPartido& p = m_aPartidos[i];
        if (!m_aArreglados[i] || !p.m_bJugado || (p.m_nLocal != equipo && p.m_nVisitante != equipo))
            continue;
        // Goals are turned to the team's own view: an away side in a 3-1 match has 1 for and 3
        // against, which adds 1 to the lost, 1 to the goals for and 3 to the goals against.
        const bool local = p.m_nLocal == equipo;
        const int favor = local ? p.m_nGolesLocal : p.m_nGolesVisitante;
        const int contra = local ? p.m_nGolesVisitante : p.m_nGolesLocal;
        switch (tipo) {
        case 0: ++n; break;
        case 1: n += favor > contra ? 1 : 0; break;
        case 2: n += favor == contra ? 1 : 0; break;
        case 3: n += favor < contra ? 1 : 0; break;
        case 4: n += favor; break;
        default: n += contra; break;
        }
    }
    return n;
}


void CPretemporada::AlAmonestar(CJugador* j)
{
    // Filed under the id that IdActual answers, not under kId directly; the two handlers below do
    // the same.
    if (j)
        j->PonerEstadoCompeticion(MiembrosComunes::kEstadoAmonestado, 1, static_cast<uint32_t>(IdActual()));
}

void CPretemporada::AlExpulsar(CJugador* j)
{
    if (j)
        j->PonerEstadoCompeticion(MiembrosComunes::kEstadoExpulsado, 1, static_cast<uint32_t>(IdActual()));
}

void CPretemporada::AlLesionar(CJugador* j)
{
    if (j)
        j->PonerEstadoCompeticion(MiembrosComunes::kEstadoLesion, 1, static_cast<uint32_t>(IdActual()));
}

const char* CPretemporada::GetImagenCalendarioIndice(int)
{
    return "Graficos\\copas\\calendario\\mini\\pretemporada calendario.bmp";
}

CEsquemaColores& CPretemporada::GetEsquemaColores(CEsquemaColores& esquema)
{
    // The array's size is fixed by kNumColores: a longer list would not compile, while a shorter
    // one would silently be filled up with 0.
    static constexpr uint32_t kColoresPret[CEsquemaColores::kNumColores] = {
        0xD4BF00, 0, 0x874916, 0xFFFFFF, 0xD4BF00, 0, 0xD47F00, 0x66320C, 0xD49F00, 0x874916, 0xFFFFFF, 0xFFFFFF,
        0xD47F00, 0x66320C};
    return esquema.Asignar(kColoresPret);
}
