// The competition factory's table and the creation of a competition from its id.
#include "competitions/fabrica.h"

#include <new>

#include "competitions/alemania/bundes1.h"
#include "competitions/alemania/bundes2.h"
#include "competitions/alemania/bundes3.h"
#include "competitions/alemania/copaalemana.h"
#include "competitions/alemania/supercopaalemana.h"
#include "competitions/argentina/ascensoargentina.h"
#include "competitions/argentina/copalibertadores.h"
#include "competitions/argentina/ligaargentina.h"
#include "competitions/argentina/ligaargentinab.h"
#include "competitions/competicionstub.h"
#include "competitions/entorno.h"
#include "competitions/espana/coparey.h"
#include "competitions/espana/liga1.h"
#include "competitions/espana/liga2.h"
#include "competitions/espana/liga2b.h"
#include "competitions/espana/liga3a.h"
#include "competitions/espana/supercopa.h"
#include "competitions/europa/copaeuropa.h"
#include "competitions/europa/copauefa.h"
#include "competitions/europa/intertoto.h"
#include "competitions/europa/partidounico.h"
#include "competitions/europa/supercopaeuropa.h"
#include "competitions/francia/copafrancia.h"
#include "competitions/francia/france1.h"
#include "competitions/francia/france2.h"
#include "competitions/inglaterra/charity.h"
#include "competitions/inglaterra/copafa.h"
#include "competitions/inglaterra/copaliga.h"
#include "competitions/inglaterra/divisionesing.h"
#include "competitions/inglaterra/premierleague.h"
#include "competitions/italia/coppaitalia.h"
#include "competitions/italia/seriea.h"
#include "competitions/italia/serieb.h"
#include "competitions/italia/seriec1.h"
#include "competitions/mundial/simumundi.h"
#include "competitions/pequenos/copaspequenas.h"
#include "competitions/pequenos/divisionespequenas.h"
#include "competitions/premios.h"
#include "competitions/pretemporada.h"
#include "competitions/verano/torneoverano.h"
#include "platform/lienzo/excepcion.h"

namespace FabricaCompeticiones {
namespace {

// Turns a competition id into a new object through a table that pairs each id with a country, a
// kind and a creator function. CrearCompeticion looks up the entry, checks the country and calls
// the creator; a league that cannot be built that way falls back to a stub. Creators allocate
// without throwing and answer null on failure, which CrearCompeticion turns into the game's own
// exception. The table is shared and writable: a creator replaced through SetCreador serves every
// later creation of that id.
CCompeticion* CrearPremios()
{
    return new (std::nothrow) CPremios();
}

// Creators take no arguments and return the base pointer because the table stores them all as
// FnCrear; a constructor's address cannot be taken, hence a function for each class.
CCompeticion* CrearPretemporada()
{
    return new (std::nothrow) CPretemporada();
}

CCompeticion* CrearSimuMundiLiga()
{
    return new (std::nothrow) CSimuMundiLiga();
}

CCompeticion* CrearSimuMundiRondas()
{
    return new (std::nothrow) CSimuMundiRondas();
}

CCompeticion* CrearLiga1()
{
    return new (std::nothrow) CLiga1();
}

CCompeticion* CrearLiga2()
{
    return new (std::nothrow) CLiga2();
}

// An English division: its second construction step takes the entrants and the fixed calendar.
template <class T>
CCompeticion* CrearDivisionIng()
{
    // Held as T*, not as the base pointer, so that Iniciar can be called on the concrete division.
    T* division = new (std::nothrow) T();
    // A failed allocation skips the second step and goes back as null, leaving CrearCompeticion to
    // raise the error. A division created without Iniciar would lack its entrants and calendar.
    if (division)
        division->Iniciar();
    return division;
}

CCompeticion* CrearCopaLigaInglesa()
{
    return new (std::nothrow) CCopaLigaInglesa();
}

CCompeticion* CrearCopaInglesa()
{
    return new (std::nothrow) CCopaInglesa();
}

CCompeticion* CrearCharity()
{
    return new (std::nothrow) CSupercopaInglesa();
}

CCompeticion* CrearLiga2B()
{
    return new (std::nothrow) CLiga2B();
}

CCompeticion* CrearLiga3A()
{
    return new (std::nothrow) CLiga3A();
}

CCompeticion* CrearCopaRey()
{
    return new (std::nothrow) CCopaRey();
}

CCompeticion* CrearFrance1()
{
    return new (std::nothrow) CFrance1();
}

CCompeticion* CrearFrance2()
{
    return new (std::nothrow) CFrance2();
}

CCompeticion* CrearCopaFrancia()
{
    return new (std::nothrow) CCopaFrancia();
}

// A Portuguese, Scottish, Dutch or Belgian division or cup.
template <class T>
CCompeticion* CrearDivisionPequena()
{
    return new (std::nothrow) T();
}

CCompeticion* CrearSerieA()
{
    return new (std::nothrow) CSerieA();
}

CCompeticion* CrearSerieB()
{
    return new (std::nothrow) CSerieB();
}

CCompeticion* CrearSerieC1()
{
    return new (std::nothrow) CSerieC1();
}

CCompeticion* CrearCoppaItalia()
{
    return new (std::nothrow) CCoppaItalia();
}

CCompeticion* CrearSupercopaEspana()
{
    return new (std::nothrow) CSupercopaEspana();
}

CCompeticion* CrearLigaArgentina()
{
    return new (std::nothrow) CLigaArgentina();
}

CCompeticion* CrearLigaArgentinaB()
{
    return new (std::nothrow) CLigaArgentinaB();
}

CCompeticion* CrearAscensoArgentina()
{
    return new (std::nothrow) CAscensoArgentina();
}

CCompeticion* CrearCopaEuropa()
{
    return new (std::nothrow) CCopaEuropa();
}

template <class T>
CCompeticion* CrearCopaContinental()
{
    // The implicit conversion to CCompeticion* makes the compiler refuse a T that does not derive
    // from it.
    return new (std::nothrow) T();
}

template <class T>
CCompeticion* CrearPartidoUnico()
{
    return new (std::nothrow) T();
}

// A German competition: the divisions, the cup and the super cup are built whole by their constructors.
template <class T>
CCompeticion* CrearAlemana()
{
    return new (std::nothrow) T();
}

// A summer tournament of that id.
template <int32_t kIdVerano>
CCompeticion* CrearVerano()
{
    // The id is a template argument because FnCrear has no parameters: CrearVerano<8001> and
    // CrearVerano<8002> are separate functions, each with its id built in.
    return CrearTorneoVerano(kIdVerano);
}

using T = Tipo;
// Every id the game knows. The classes of the countries, the cups and the other competitions are
// added to this table as they become part of the game; until then a league is played as its
// stub and the others are not created.
CEntrada g_aTabla[] = {
    {1000, 22, T::kLiga, "LIGA1", &CrearLiga1},
    {1001, 22, T::kLiga, "LIGA2", &CrearLiga2},
    {1002, 22, T::kLiga, "LIGA2B", &CrearLiga2B},
    {1026, 22, T::kLiga, "LIGA3A", &CrearLiga3A},
    {1003, 30, T::kLiga, "PREMIERLEAGUE", &CrearDivisionIng<CPremierLeague>},
    {1004, 30, T::kLiga, "FIRSTDIVISION", &CrearDivisionIng<CFirstDivision>},
    {1005, 30, T::kLiga, "SECONDDIVISION", &CrearDivisionIng<CSecondDivision>},
    {1006, 30, T::kLiga, "THIRDDIVISION", &CrearDivisionIng<CThirdDivision>},
    {1007, 36, T::kLiga, "SERIEA", &CrearSerieA},
    {1008, 36, T::kLiga, "SERIEB", &CrearSerieB},
    {1009, 36, T::kLiga, "SERIEC1X", &CrearSerieC1},
    {1010, 24, T::kLiga, "FRANCE1", &CrearFrance1},
    {1011, 24, T::kLiga, "FRANCE2", &CrearFrance2},
    {1012, 2, T::kLiga, "BUNDES1", &CrearAlemana<CBundes1>},
    {1013, 2, T::kLiga, "BUNDES2", &CrearAlemana<CBundes2>},
    {1016, 2, T::kLiga, "BUNDES3A", &CrearAlemana<CBundes3A>},
    {1017, 2, T::kLiga, "BUNDES3B", &CrearAlemana<CBundes3B>},
    {1014, 3, T::kLiga, "LIGA1A", &CrearLigaArgentina},
    {1015, 3, T::kLiga, "LIGAARG_1B", &CrearLigaArgentinaB},
    {1018, 47, T::kLiga, "PORTUG1", &CrearDivisionPequena<CPortug1>},
    {1019, 47, T::kLiga, "PORTUG2", &CrearDivisionPequena<CPortug2>},
    {1020, 19, T::kLiga, "ESCOCI1", &CrearDivisionPequena<CEscoci1>},
    {1021, 19, T::kLiga, "ESCOCI2", &CrearDivisionPequena<CEscoci2>},
    {1022, 27, T::kLiga, "HOLAND1", &CrearDivisionPequena<CHoland1>},
    {1023, 27, T::kLiga, "HOLAND2", &CrearDivisionPequena<CHoland2>},
    {1024, 12, T::kLiga, "BELGIC1", &CrearDivisionPequena<CBelgic1>},
    {1025, 12, T::kLiga, "BELGIC2", &CrearDivisionPequena<CBelgic2>},
    {3000, 0, T::kSinPais, "CREY", &CrearCopaRey},
    {3001, 30, T::kCopaDePais, "FACUP", &CrearCopaInglesa},
    {3002, 30, T::kCopaDePais, "CCCUP", &CrearCopaLigaInglesa},
    {3003, 36, T::kCopaDePais, "CITALIA", &CrearCoppaItalia},
    {3004, 24, T::kCopaDePais, "CFRANCE", &CrearCopaFrancia},
    {3005, 2, T::kCopaDePais, "CBUNDES", &CrearAlemana<CCopaAlemana>},
    {3006, 3, T::kCopaDePais, "CASC", &CrearAscensoArgentina},
    {3007, 47, T::kCopaDePais, "CPORTUG", &CrearDivisionPequena<CCopaPortug>},
    {3008, 19, T::kCopaDePais, "CESCOCI", &CrearDivisionPequena<CCopaEscoci>},
    {3009, 27, T::kCopaDePais, "CHOLAND", &CrearDivisionPequena<CCopaHoland>},
    {3010, 12, T::kCopaDePais, "CBELGIC", &CrearDivisionPequena<CCopaBelgic>},
    {4000, 0, T::kSinPais, "SCESP", &CrearSupercopaEspana},
    {4001, 30, T::kCopaDePais, "CHARITY", &CrearCharity},
    {4002, 36, T::kCopaDePais, "SCITA", &CrearPartidoUnico<CSupercopaItalia>},
    {4003, 24, T::kCopaDePais, "TFRAN", &CrearPartidoUnico<CSupercopaFrancia>},
    {4004, 2, T::kCopaDePais, "CLIGA", &CrearAlemana<CSupercopaAlemana>},
    {5000, 0, T::kSinPais, "CUEFA", &CrearCopaContinental<CCopaUEFA>},
    {5001, 0, T::kSinPais, "CITOT", &CrearCopaContinental<CCopaIntertoto>},
    {5002, 0, T::kSinPais, "CEUROPA", &CrearCopaEuropa},
    {5003, 0, T::kSinPais, "SCEUR", &CrearPartidoUnico<CSupercopaEuropa>},
    {5004, 0, T::kSinPais, "CLIBERTADORES", &CrearCopaContinental<CCopaLibertadores>},
    {6001, 0, T::kSinPais, "INTER", &CrearPartidoUnico<CCopaIntercontinental>},
    {6004, 0, T::kSinPais, "SIMUMUNDILIGA", &CrearSimuMundiLiga},
    {6005, 0, T::kSinPais, "SIMUMUNDIRONDAS", &CrearSimuMundiRondas},
    {7000, 0, T::kSinPais, "PREMIOS", &CrearPremios},
    {8000, 0, T::kSinPais, "PRET", &CrearPretemporada},
    {8001, 0, T::kSinPais, "TORVEL", &CrearVerano<8001>},
    {8002, 0, T::kSinPais, "SOLVANTE", &CrearVerano<8002>},
    {8003, 0, T::kSinPais, "TNARANJA", &CrearVerano<8003>},
    {8004, 0, T::kSinPais, "TMORVELA", &CrearVerano<8004>},
    {8005, 0, T::kSinPais, "TVALDERNO", &CrearVerano<8005>},
    {8006, 0, T::kSinPais, "TSALINEROS", &CrearVerano<8006>},
    {8007, 0, T::kSinPais, "TCPALMA", &CrearVerano<8007>},
    {8008, 0, T::kSinPais, "LINEA___", &CrearVerano<8008>},
    {8009, 0, T::kSinPais, "BARCELON", &CrearVerano<8009>},
    {8010, 0, T::kSinPais, "VIGO____", &CrearVerano<8010>},
    {8011, 0, T::kSinPais, "VMADRID_", &CrearVerano<8011>},
    {8012, 0, T::kSinPais, "GIJON___", &CrearVerano<8012>},
};

// Linear search, since the rows are not sorted by id: 1026 follows 1002, and 1014 comes after
// 1017, so a binary search would miss entries. Ids are unique in the table; were one repeated, the
// first row would win. Returns a writable entry, which SetCreador needs.
CEntrada* BuscarEntrada(int32_t id)
{
    for (CEntrada& e : g_aTabla)
        if (e.m_nId == id)
            return &e;
    return nullptr;
}

// Never hands null to its caller as an ordinary answer: a stub that could not be made is reported
// as lack of memory, just as for a full class.
CCompeticion* CrearStub(int32_t id)
{
    CCompeticion* p = CCompeticionStub::Crear(id);
    if (!p)
        CGFXException::SinMemoria();
    return p;
}

}  // namespace

// Hands out the live table, not a copy, with its row count in cuenta. The pointer stays valid for
// the whole run, and creators replaced later show through it.
const CEntrada* Tabla(int& cuenta)
{
    // Computed from the array itself, so adding a row needs no other change here.
    cuenta = static_cast<int>(sizeof g_aTabla / sizeof g_aTabla[0]);
    return g_aTabla;
}

// Read-only view of the same entry that SetCreador changes; null for an unknown id.
const CEntrada* Buscar(int32_t id)
{
    return BuscarEntrada(id);
}

// Passing the answer back in a second call restores the earlier creator. Null is ambiguous: it
// means either an unknown id, with nothing changed, or an entry that had no creator.
FnCrear SetCreador(int32_t id, FnCrear fn)
{
    CEntrada* e = BuscarEntrada(id);
    if (!e)
        return nullptr;
    const FnCrear anterior = e->m_pfnCrear;
    // Nothing checks that fn builds the right class. A creator that returns null is taken as out
    // of memory by CrearCompeticion, while a null fn makes a league a stub and any other id
    // uncreatable.
    e->m_pfnCrear = fn;
    return anterior;
}

}  // namespace FabricaCompeticiones

// For example, with country 30 inactive, id 1003 is a league and gives a stub, while 3001 is a cup
// and gives null. Id 5000 has country 0, so its creator runs whichever countries are active.
CCompeticion* CrearCompeticion(const int32_t* pId)
{
    using namespace FabricaCompeticiones;
    if (!pId)
        return nullptr;
    const CEntrada* e = BuscarEntrada(*pId);
    if (!e)
        return nullptr;
    // Country 0 short-circuits the test, so PaisActivo is never asked about it. The Spanish cups
    // 3000 and 4000 carry 0 and are thus created even when country 22, that of the Spanish
    // leagues, is inactive.
    const bool activo = e->m_nPais == 0 || Entorno::PaisActivo(e->m_nPais);
    if (activo && e->m_pfnCrear) {
        CCompeticion* p = e->m_pfnCrear();
        // Null here can only come from the creator itself, so it is treated as an error and not as
        // a competition that does not exist.
        if (!p)
            CGFXException::SinMemoria();
        return p;
    }
    // A league without its class (inactive country, or a class not yet part of the game) is
    // played as its stub; anything else does not exist in this game.
    if (e->m_tipo == Tipo::kLiga)
        return CrearStub(e->m_nId);
    // Reached by both remaining kinds, with an inactive country or a null creator.
    return nullptr;
}
