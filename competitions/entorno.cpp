// The competition framework's access to the game context, the team and player records, the
// generator, number layout and files.
#include "competitions/entorno.h"

#include <cstdio>
#include <cstring>

#include "competitions/fuenteinstalable.h"
#include "competitions/listacompeticiones.h"
#include "core/contexto.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/paises.h"
#include "platform/lienzo/cadena.h"
#include "platform/win/crt.h"
#include "platform/win/ficheros.h"

namespace {

// The team and player records of the game context's tables.
class CFuenteContexto : public CFuenteEquipos {
public:
    // Reads the table pointer from the context on each call, so a replaced or cleared table is
    // noticed at once. Null means no table or no such team, and the queries below turn that into
    // 0, false or an empty name.
    static CEquipo* Equipo(uint32_t id)
    {
        CListaEquipos* pLista = CContextoJuego::m_pListaEquipos;
        return pLista ? pLista->GetEquipo(id) : nullptr;
    }

    bool ExisteEquipo(uint32_t equipo) override { return Equipo(equipo) != nullptr; }
    uint16_t EstadioDeEquipo(uint32_t equipo) override
    {
        const CEquipo* e = Equipo(equipo);
        return e ? static_cast<uint16_t>(e->GetIdEstadio()) : 0;
    }
    int32_t AforoUtilEquipo(uint32_t equipo) override
    {
        const CEquipo* e = Equipo(equipo);
        return e ? static_cast<int32_t>(e->GetAforoUtil()) : 0;
    }
    int PaisDeEquipo(uint32_t equipo) override
    {
        const CEquipo* e = Equipo(equipo);
        return e ? e->m_nPais : 0;
    }
    // The ranking number of the tie-breaks is the team's archive key.
    int32_t RankingDeEquipo(uint32_t equipo) override
    {
        const CEquipo* e = Equipo(equipo);
        return e ? e->m_nClave : 0;
    }
    // The name the standings compare: the short name, or the full one when it has none.
    const char* NombreDeEquipo(uint32_t equipo) override
    {
        const CEquipo* e = Equipo(equipo);
        if (!e)
            return "";
        // Tests the first character, so the short name may be empty but must not be a null
        // pointer.
        return *e->GetNombreCorto() ? e->GetNombreCorto() : e->GetNombre();
    }
    int32_t MediaPlantillaEquipo(uint32_t equipo) override
    {
        const CEquipo* e = Equipo(equipo);
        return e ? e->GetMediaPlantilla() : 0;
    }
    bool SonAfiliados(uint32_t a, uint32_t b) override
    {
        const CListaEquipos* pLista = CContextoJuego::m_pListaEquipos;
        return pLista && pLista->SonAfiliados(a, b);
    }
    // The team's pickers of the ideal eleven are part of the team module; until the team record
    // carries them, a team offers no player for the ideal eleven.
    uint16_t MejorJugadorDelPuesto(uint32_t, int) override { return 0; }
    CJugador* Jugador(uint32_t id) override
    {
        const CListaJugadores* pLista = CContextoJuego::m_pListaJugadores;
        return pLista ? pLista->GetJugador(id) : nullptr;
    }
    // This query and the next two dereference the player untested; the Entorno wrappers filter out
    // null before reaching them.
    int NacionalidadDeJugador(const CJugador* p) override { return p->m_nNacionalidad; }
    uint32_t RendimientoDeJugador(const CJugador* p) override { return p->GetRendimiento(); }
    uint32_t ValorGeneralDeJugador(const CJugador* p) override { return static_cast<uint32_t>(p->GetValorGeneral()); }
};

// Declared ahead of g_fuente, which takes it as its constructor argument; objects in one source
// file are initialised in order of declaration.
CFuenteContexto g_fuenteContexto;
CFuenteInstalable<CFuenteEquipos> g_fuente(g_fuenteContexto);

CFuenteEquipos& Fuente()
{
    return g_fuente.Actual();
}

}  // namespace

namespace Entorno {

// Affects the team and player queries that go through Fuente(). The date, week, options and
// competition list are read straight from the game context, whatever source is installed.
CFuenteEquipos* InstalarFuenteEquipos(CFuenteEquipos* pFuente)
{
    return g_fuente.Instalar(pFuente);
}

CListaCompeticiones* Competiciones()
{
    return CContextoJuego::m_pCompeticiones;
}

CCompeticion* Competicion(int32_t id)
{
    CListaCompeticiones* lista = Competiciones();
    return lista ? lista->Buscar(id) : nullptr;
}

// Hands out the context's own pointer, not a copy: it can be null, and writing through it changes
// the game's date.
CNXDate* FechaActual()
{
    return CContextoJuego::m_pFechaActual;
}

uint32_t SemanaActual()
{
    return CContextoJuego::m_nSemana;
}

void SetCompeticionEnCurso(CCompeticion* pCompeticion)
{
    CContextoJuego::m_pCompeticionActual = pCompeticion;
}

void SetReferenciaActual(int32_t valor)
{
    // Without a holder in the context the value is dropped silently.
    if (CContextoJuego::m_pIdCompeticionActual)
        CContextoJuego::m_pIdCompeticionActual->m_nValor = valor;
}

bool ExisteEquipo(uint32_t equipo)
{
    return Fuente().ExisteEquipo(equipo);
}

uint16_t EstadioDeEquipo(uint32_t equipo)
{
    return Fuente().EstadioDeEquipo(equipo);
}

int32_t AforoUtilEquipo(uint32_t equipo)
{
    return Fuente().AforoUtilEquipo(equipo);
}

int PaisDeEquipo(uint32_t equipo)
{
    return Fuente().PaisDeEquipo(equipo);
}

int32_t RankingDeEquipo(uint32_t equipo)
{
    return Fuente().RankingDeEquipo(equipo);
}

const char* NombreDeEquipo(uint32_t equipo)
{
    const char* nombre = Fuente().NombreDeEquipo(equipo);
    // An installed source may answer null; callers still get a string they can compare or print.
    return nombre ? nombre : "";
}

int32_t MediaPlantillaEquipo(uint32_t equipo)
{
    return Fuente().MediaPlantillaEquipo(equipo);
}

bool SonAfiliados(uint32_t equipoA, uint32_t equipoB)
{
    return Fuente().SonAfiliados(equipoA, equipoB);
}

uint16_t MejorJugadorDelPuesto(uint32_t equipo, int puesto)
{
    return Fuente().MejorJugadorDelPuesto(equipo, puesto);
}

CJugador* Jugador(uint32_t idJugador)
{
    return Fuente().Jugador(idJugador);
}

int NacionalidadDeJugador(const CJugador* pJugador)
{
    // The null test lets a caller pass on the result of a failed Jugador() lookup directly; it
    // reads as nationality 0.
    return pJugador ? Fuente().NacionalidadDeJugador(pJugador) : 0;
}

uint32_t RendimientoDeJugador(const CJugador* pJugador)
{
    return pJugador ? Fuente().RendimientoDeJugador(pJugador) : 0;
}

uint32_t ValorGeneralDeJugador(const CJugador* pJugador)
{
    return pJugador ? Fuente().ValorGeneralDeJugador(pJugador) : 0;
}

bool EsPaisComunitario(int pais)
{
    // The leading :: selects the global function; without it the name would resolve to this one
    // and recurse without end.
    return ::EsPaisComunitario(pais);
}

bool GetOpcion(int numero)
{
    // With no options object every option reads as off.
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(numero) != 0;
}

namespace {
// The ten league countries, in the order of their flag bytes (1..10) in the per-country settings.
constexpr int kPaisesLiga[10] = {22, 36, 24, 2, 30, 3, 47, 19, 27, 12};
// While this option is off, PaisActivo accepts country 22 alone.
constexpr int kOpcionVariosPaises = 8;
}  // namespace

// With the option on, a country outside kPaisesLiga is inactive. The ten listed ones are all
// active when there are no settings, when settings byte 0 is zero or when there are no managers;
// otherwise each follows its own byte. Country 24, for example, has index 2 and reads
// m_aAjustes[3].
bool PaisActivo(int pais)
{
    if (!GetOpcion(kOpcionVariosPaises))
        return pais == 22;
    int indice = -1;
    // The loop runs to the end without a break; the entries are distinct, so at most one matches.
    // The order of the table decides which settings byte is read, so reordering it would switch
    // the wrong countries.
    for (int i = 0; i < 10; ++i)
        if (kPaisesLiga[i] == pais)
            indice = i;
    if (indice < 0)
        return false;
    const CAjustesPaises* pAjustes = CContextoJuego::m_pAjustesPaises;
    const bool sinManagers = !CContextoJuego::m_pListaManagers || CContextoJuego::m_pListaManagers->GetNum() == 0;
    // The null test must stay first, since the next condition reads the settings.
    if (!pAjustes || pAjustes->m_aAjustes[0] == 0 || sinManagers)
        return true;
    // The 1 skips the general byte: index 0 (country 22) reads byte 1 and index 9 (country 12)
    // reads byte 10.
    return pAjustes->m_aAjustes[1 + indice] != 0;
}

int Rand()
{
    return klb_rand();
}

int Azar(int n)
{
    // Zero and negative limits answer 0 without drawing a number. The test has to precede the
    // cast, which would turn -1 into 4294967295.
    return n <= 0 ? 0 : static_cast<int>(::Azar(static_cast<uint32_t>(n)));
}

void FormatearNumero(int numero, char* buffer, int tam)
{
    // On this early return the buffer is left untouched, not even terminated.
    if (!buffer || tam <= 0)
        return;
    CStrBase texto;
    // Copies the text while texto still exists and cuts it to fit: with tam 4, three characters
    // and the terminator are written.
    std::snprintf(buffer, static_cast<std::size_t>(tam), "%s", texto.FormatNumber(numero));
}

char UnidadActual()
{
    return 'C';
}

bool BorrarFichero(const char* ruta)
{
    // False covers every failure, including a file that does not exist.
    return DeleteFileA(ruta);
}

}  // namespace Entorno
