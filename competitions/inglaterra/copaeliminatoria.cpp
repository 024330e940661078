// The English knock-out cups' shared answers: a new edition and the season change, the update
// file, the file number, the player hooks, the status text, the answers over the rounds and the
// record's head and rounds.
#include "competitions/inglaterra/copaeliminatoria.h"

#include <new>

#include "competitions/actualizacion.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/inglaterra/copasing.h"
#include "competitions/inglaterra/premierbase.h"
#include "competitions/miembroscomunes.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/flujo.h"

namespace {
// The season change's record: the next edition's pool lists.
struct CCambioCopaIng {
    // Has room for the largest number of pools; the second pass reads only the first m_nNumBombos
    // lists.
    CLista<uint16_t> m_aListas[CCopaEliminatoriaIng::kMaxBombos];
};
}  // namespace

// The pool count is clamped to 0..kMaxBombos because it bounds loops over arrays of that size. The
// pool sizes are kept by pointer, so the caller's array must outlive the cup and hold an entry for
// each pool.
CCopaEliminatoriaIng::CCopaEliminatoriaIng(int32_t id, const char* prefijo, int32_t faseNueva,
                                           int32_t ultimaRondaEstado, const int* tamBombos, int numBombos)
    : CCompeticionUnGrupo(id),
      m_nFase(faseNueva),
      m_szPrefijo(prefijo),
      m_nFaseNueva(faseNueva),
      m_nUltimaRondaEstado(ultimaRondaEstado),
      m_pTamBombos(tamBombos),
      m_nNumBombos(numBombos < 0 ? 0 : (numBombos > kMaxBombos ? kMaxBombos : numBombos))
{
}

CCopaEliminatoriaIng::~CCopaEliminatoriaIng() = default;

void CCopaEliminatoriaIng::LimpiarResultado()
{
    m_nFase = m_nFaseNueva;
    m_nCampeon = m_nSubcampeon = 0;
}

void CCopaEliminatoriaIng::MontarEdicion(const uint16_t* const* listas)
{
    PonerBombos(listas);
    // Without rounds the build stops here, so PonerFechas and LlenarPrimeraRonda run only on
    // rounds that were prepared.
    if (!PrepararRondas(false))
        return;
    PonerFechas();
    LlenarPrimeraRonda();
}

void CCopaEliminatoriaIng::EmpezarEdicion(uint16_t numeroFichero, const uint16_t* const* listas)
{
    m_nNumeroFichero = numeroFichero;
    // Cleared before the build, so that a true left by an earlier edition cannot stand for this
    // one.
    m_bEquiposValidos = false;
    LimpiarResultado();
    MontarEdicion(listas);
}

bool CCopaEliminatoriaIng::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    if (!ppTraspaso)
        return false;
    if (bPrimeraPasada) {
        *ppTraspaso = nullptr;
        CLista<uint16_t> tablas[4];
        // When the tables cannot be had, *ppTraspaso stays null and a second pass with it answers
        // false before touching the edition.
        if (!CopasIng::TablasFinales(tablas))
            return false;
        auto* r = NuevoObjeto<CCambioCopaIng>();
        ListasDeBombos(tablas, r->m_aListas);
        *ppTraspaso = r;
        return true;
    }
    auto* r = static_cast<CCambioCopaIng*>(*ppTraspaso);
    if (!r)
        return false;
    // Done only once the record is known to exist, so a missing hand-over keeps the old phase and
    // champion.
    LimpiarResultado();
    // A list of another size than its pool's leaves that pool empty.
    const uint16_t* bombos[kMaxBombos] = {};
    for (int b = 0; b < m_nNumBombos; ++b)
        bombos[b] = r->m_aListas[b].GetNum() == m_pTamBombos[b] ? r->m_aListas[b].GetDatos() : nullptr;
    MontarEdicion(bombos);
    // Deleted only after MontarEdicion, because the entries of bombos point into this record's
    // lists.
    delete r;
    *ppTraspaso = nullptr;
    return m_bEquiposValidos;
}

bool CCopaEliminatoriaIng::LeerActualizacion()
{
    // Without a file the cup keeps its reset; a file that does not load is kept and answers false.
    if (!::LeerActualizacion(*this, m_szPrefijo, m_nNumeroFichero))
        return false;
    // Loading the file is not enough for true: the teams must also be marked valid.
    return m_bEquiposValidos;
}

bool CCopaEliminatoriaIng::EscribirActualizacion()
{
    // The leading :: is required, since the member of the same name hides the free function.
    if (!::EscribirActualizacion(*this, m_szPrefijo, m_nNumeroFichero))
        return false;
    // Reached only after a successful write, so a failed one leaves the rounds untouched.
    PrepararRondas(true);
    return true;
}

int CCopaEliminatoriaIng::GetPuestoActual(uint32_t equipo) { return GetNivelObjetivo(equipo); }

int CCopaEliminatoriaIng::GetNivelObjetivo(uint32_t equipo)
{
    // A club outside the cup gets -1, which keeps it apart from level 0.
    if (!EsParticipante(equipo))
        return -1;
    const CRondas r = Rondas();
    return CopasIng::NivelObjetivo(r.equipos, r.numRondas, m_nFase, m_nFaseNueva, r.faseTerminada, m_nCampeon,
                                   equipo);
}

int CCopaEliminatoriaIng::Estadistica(uint32_t equipo, int tipo)
{
    if (!EsParticipante(equipo))
        return 0;
    const CRondas r = Rondas();
    return CopasIng::Estadistica(r.primeros, r.segundos, r.numRondas, equipo, tipo);
}

int CCopaEliminatoriaIng::GetRondasSuperadas(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return 0;
    const CRondas r = Rondas();
    return CopasIng::RondasSuperadas(r.equipos, r.numRondas, equipo);
}

const char* CCopaEliminatoriaIng::TextoNivel(const char* const* const* textos, int n, int nivel)
{
    // With n 6, level 9 uses entry 5 and level -1 uses entry 0. n must be at least 1, or there is
    // no entry to fall back on.
    nivel = nivel < 0 ? 0 : (nivel >= n ? n - 1 : nivel);
    return *textos[nivel];
}

void CCopaEliminatoriaIng::EscribirCabecera(CNXOutputStream& f, const char* etiqueta) const
{
    EscribirEtiqueta(f, etiqueta, 5);
    // With m_nFaseNueva 7, phase 7 is written as 0 and phase 2 as 3; LeerCabecera turns them back
    // into 7 and 2.
    f.WriteOrThrow(static_cast<uint8_t>(m_nFase == m_nFaseNueva ? 0 : m_nFase + 1));
    f.WriteOrThrow(static_cast<uint8_t>(m_bEquiposValidos ? 1 : 0));
}

void CCopaEliminatoriaIng::LeerCabecera(CNXInputStream& f, const char* etiqueta)
{
    LeerEtiqueta(f, etiqueta, 5);
    uint8_t fase = 0, validos = 0;
    f.ReadOrThrow(fase);
    // The largest byte accepted, m_nFaseNueva, decodes to the phase just below the new-edition
    // one. Both bytes are read before either field is assigned, so a bad or short head throws with
    // phase and validity unchanged.
    if (fase > m_nFaseNueva)
        throw 1;
    f.ReadOrThrow(validos);
    m_nFase = fase == 0 ? m_nFaseNueva : fase - 1;
    // Only the byte 1 counts as valid; any other value reads as false.
    m_bEquiposValidos = validos == 1;
}

void CCopaEliminatoriaIng::AlAmonestar(CJugador* pJugador) { JugadoresIng::Amonestado(pJugador, GetId()); }
void CCopaEliminatoriaIng::AlExpulsar(CJugador* pJugador) { JugadoresIng::Expulsado(pJugador, GetId()); }

void CCopaEliminatoriaIng::AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t rojas)
{
    JugadoresIng::Tarjetas(pJugador, amonestaciones, rojas, GetId());
}

void CCopaEliminatoriaIng::AnadirEstado(char* texto, int32_t, int32_t)
{
    // Phases count from 0 and the text from 1, so phase 0 shows round 1. Outside
    // 0..m_nUltimaRondaEstado the text is left as it was.
    if (texto && m_nFase >= 0 && m_nFase <= m_nUltimaRondaEstado)
        AnadirValorTexto(texto, "RONDA", m_nFase + 1);
}

void CCopaEliminatoriaIng::PresentarSorteoRonda(const char* textoTitulo, const CNXDate& fecha, int n,
                                                CPartido* primeros, CPartido* segundos, bool soloIda, bool mayusculas)
{
    char titulo[256], subtitulo[256];
    // The buffers start uninitialised, so a name or date that cannot be produced is replaced by an
    // empty text before anything reads it.
    if (!CopiarNombre(textoTitulo, titulo, sizeof titulo))
        titulo[0] = '\0';
    if (!DescribirFecha(0, fecha, subtitulo, sizeof subtitulo))
        subtitulo[0] = '\0';
    CDatosSorteo datos;
    datos.m_nCompeticion = GetId();
    // Both texts are locals of this method, so their addresses hold only until it returns.
    datos.m_szTitulo = titulo;
    datos.m_szSubtitulo = subtitulo;
    datos.m_nEquipos = n;
    datos.m_pIda = primeros;
    datos.m_pVuelta = segundos;
    datos.m_bSoloIda = soloIda;
    CopasIng::PresentarSorteo(datos, subtitulo, fecha, mayusculas);
}
