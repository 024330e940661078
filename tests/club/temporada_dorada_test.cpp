// The golden season: a headless season of every country's competitions on the small sample world
// from a fixed seed, with one human-managed club, and the season change after it. What it leaves
// (every competition's saved record, the standings of every group, every team's and player's
// record, the human club's weekly statements, the transfer, loan and latest-transfer lists) is
// reduced to one digest per section and compared with temporada_dorada.txt beside this file: a
// change of speed must leave every result as it was, so any section that differs is named.
//
// A change that is meant to alter results (a fixed fault) writes the file again in the same commit:
//     KLB_REESCRIBIR_DORADA=1 build/tests/tests/test_club --gtest_filter='TemporadaDorada.*'
// (run from the source folder, or with KLB_SOURCE_DIR pointing at it).
//
// Another seed's season, to compare two builds over many seeds: KLB_SEMILLA_DORADA=<seed> plays from
// that seed and KLB_DORADA_SALIDA=<file> writes its digests to that file instead of comparing
// (docs/testing.md, "Many seeds' seasons").
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "club/balancesemanal.h"
#include "club/humanoequipoclub.h"
#include "competitions/competicion.h"
#include "core/cargabasedatos.h"
#include "core/fechasconvocatoria.h"
#include "core/flujomemoria.h"
#include "core/jugador.h"
#include "core/listajugadores.h"
#include "core/listamanagers.h"
#include "core/listatransferibles.h"
#include "core/listaultimosfichajes.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "platform/win/crt.h"
#include "temporadas_todos_paises.h"
#include "comun/opciones_temporadas.h"

namespace {

constexpr uint32_t kSemillaDorada = 2001;

// FNV-1a over the bytes a writer produced.
uint64_t ResumenDorado(const std::vector<uint8_t>& bytes)
{
    uint64_t h = 14695981039346656037ull;
    for (uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

// Section name -> digest, in name order (the file's order).
using CSeccionesDoradas = std::map<std::string, uint64_t>;

// One stream per section, created on first use.
class CRecogidaDorada {
public:
    CFlujoMemoria& operator[](const std::string& seccion) { return m_aFlujos[seccion]; }
    CSeccionesDoradas Resumenes() const
    {
        CSeccionesDoradas r;
        for (const auto& [nombre, flujo] : m_aFlujos)
            r[nombre] = ResumenDorado(flujo.Bytes());
        return r;
    }

private:
    std::map<std::string, CFlujoMemoria> m_aFlujos;
};

std::string NumeradoDorado(const char* prefijo, int n)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, "%s %05d", prefijo, n);
    return texto;
}

// Every field of a player that the season changes, beyond his archive entry.
void EscribirJugadorDorado(const CJugador& j, CNXOutputStream& f)
{
    j.Escribir(f);
    f.Write(static_cast<uint32_t>(j.m_nId));
    f.Write(j.m_nEquipo);
    for (uint8_t v : {j.m_nPosicion, j.m_nHueco, j.m_nHuecoGuardado, j.m_nSemanasLesionado, j.m_nPaisLiga,
                      j.m_nNacionalizacion, j.m_nDuracionCesion, j.m_nTemporadaProxima, j.m_nFlagsProximo,
                      j.m_nForma, j.m_nForma2, j.m_bRecuperacion, j.m_nFormaAnterior, j.m_nAnimo1, j.m_nAnimo2,
                      j.m_nAnimo3, j.m_nAnimo4, j.m_nNivelSeguro, j.m_nEstado, j.m_nValorEstado, j.m_nFlags})
        f.Write(v);
    f.Write(j.m_nPartidos);
    f.Write(j.m_nEquipoProximo);
    for (uint32_t c : j.m_Estadisticas.m_anContador)
        f.Write(c);
    for (uint8_t o : j.m_aOriginales)
        f.Write(o);
    j.m_Lesion.Escribir(f);
    j.m_Contrato.Escribir(f);
    j.m_PeticionCesion.Escribir(f);
    f.Write(static_cast<uint8_t>(j.m_pCesion != nullptr));
    if (j.m_pCesion)
        j.m_pCesion->Escribir(f);
    f.Write(static_cast<uint8_t>(j.m_pIncidencia != nullptr));
    if (j.m_pIncidencia)
        j.m_pIncidencia->Escribir(f);
    f.Write(static_cast<int32_t>(j.m_aOfertasJugador.GetNum()));
    for (const COfertaJugador& o : j.m_aOfertasJugador)
        o.Escribir(f);
    f.Write(static_cast<int32_t>(j.m_aOfertasClub.GetNum()));
    for (const COfertaClub& o : j.m_aOfertasClub)
        o.Escribir(f);
    f.Write(static_cast<int32_t>(j.m_aTarjetas.GetNum()));
    for (const CTarjetasCompeticion& t : j.m_aTarjetas) {
        f.Write(t.m_nCompeticion);
        f.Write(t.m_nAmarillas);
        f.Write(t.m_nPuntos);
    }
    f.Write(static_cast<int32_t>(j.m_aEstados.GetNum()));
    for (const CEstadoCompeticion& e : j.m_aEstados) {
        f.Write(e.m_nCompeticion);
        f.Write(e.m_nEstado);
        f.Write(e.m_nValor);
    }
    f.Write(static_cast<int32_t>(j.m_aEstadosPendientes.GetNum()));
    for (const CEstadoPendiente& e : j.m_aEstadosPendientes) {
        f.Write(e.m_nCompeticion);
        f.Write(e.m_nEstado);
        f.Write(e.m_nValor);
        f.Write(e.m_nSemanas);
    }
}

// Every field of a team that the season changes, beyond its archive entry (which holds the
// squad's order, the tactics and the budget).
void EscribirEquipoDorado(const CEquipo& e, CNXOutputStream& f)
{
    e.Escribir(f);
    f.Write(e.m_dPresupuesto);
    e.m_Evaluacion.Escribir(f);
    for (uint32_t v : {e.m_nId, e.m_nCompeticion, e.m_nPosicionAnterior, e.m_nCompeticionAnterior, e.m_nNivel,
                       e.m_nTactica, e.m_nPrecioEntrada, e.m_nSegundaPrima, e.m_nPrimaPartido, e.m_nLineaDefensa,
                       e.m_nLineaAtaque, e.m_nPartidos})
        f.Write(v);
    f.Write(e.m_nPosicionFinal);
    for (uint8_t v : {e.m_bLiga, e.m_bContinental, e.m_nPaisLiga, e.m_bComputador, e.m_nSustituciones})
        f.Write(v);
    for (uint8_t v : e.m_aRolPuesto)
        f.Write(v);
    for (uint8_t v : e.m_aMarcaje)
        f.Write(v);
    for (const CLista<uint32_t>* ids : {&e.m_aCedidos, &e.m_aFichados}) {
        f.Write(static_cast<int32_t>(ids->GetNum()));
        for (uint32_t id : *ids)
            f.Write(id);
    }
    f.Write(static_cast<int32_t>(e.m_aJuveniles.GetNum()));
    for (const CJugador* j : e.m_aJuveniles)
        f.Write(static_cast<uint32_t>(j ? j->m_nId : 0));
    for (const auto& lista : e.m_aMejores)
        for (const CJugador* j : lista)
            f.Write(static_cast<uint32_t>(j ? j->m_nId : 0));
    f.Write(static_cast<int32_t>(e.m_aInscripciones.GetNum()));
    for (const CInscripcionEquipo& i : e.m_aInscripciones) {
        f.Write(i.m_nCompeticion);
        f.Write(i.m_nValor);
    }
}

// The competitions' saved records and standings (every group's clubs with their places).
void RecogerCompeticionesDoradas(CRecogidaDorada& r, const char* prefijo)
{
    for (CCompeticion* c : CContextoJuego::m_pCompeticiones->m_aCompeticiones) {
        const int id = static_cast<int>(c->GetId());
        CFlujoMemoria& registro = r[NumeradoDorado((std::string(prefijo) + "competicion").c_str(), id)];
        EXPECT_TRUE(c->Guardar(registro)) << "competition " << id << " saves its record";
        CFlujoMemoria& tabla = r[NumeradoDorado((std::string(prefijo) + "clasificacion").c_str(), id)];
        for (int g = 0; g < c->GetNumGrupos(); ++g)
            for (int i = 0; i < c->GetNumEquiposGrupo(g); ++i) {
                const uint16_t equipo = c->GetEquipoGrupo(g, i);
                tabla.Write(equipo);
                tabla.Write(static_cast<int32_t>(c->GetPosicion(equipo)));
                tabla.Write(static_cast<int32_t>(c->GetPuestoActual(equipo)));
            }
    }
}

// Teams and players by country, the human club's statements and the game's lists.
void RecogerEquiposDorados(CRecogidaDorada& r, const char* prefijo)
{
    const std::string p(prefijo);
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    for (const CEquipo& e : equipos.m_aEquipos) {
        EscribirEquipoDorado(e, r[NumeradoDorado((p + "equipos pais").c_str(), e.m_nPais)]);
        if (const CHumanoEquipoClub* oficina = OficinaClub(e)) {
            CFlujoMemoria& balances = r[NumeradoDorado((p + "balances equipo").c_str(), static_cast<int>(e.m_nId))];
            for (const CBalanceSemanal& b : oficina->m_aBalances)
                b.Escribir(balances);
        }
    }
    CLista<CJugador*> jugadores;
    CContextoJuego::m_pListaJugadores->GetTodos(jugadores);
    for (const CJugador* j : jugadores)
        EscribirJugadorDorado(*j, r[NumeradoDorado((p + "jugadores pais").c_str(), j->m_nPaisLiga)]);
    CContextoJuego::m_pListaTransferibles->Escribir(r[p + "lista transferibles"]);
    CContextoJuego::m_pListaCedibles->Escribir(r[p + "lista cedibles"]);
    CFlujoMemoria& ultimos = r[p + "lista ultimos fichajes"];
    for (const CFichajeReciente& u : *CContextoJuego::m_pUltimosFichajes) {
        ultimos.Write(u.m_szNombre, sizeof u.m_szNombre);
        ultimos.Write(u.m_nEquipoNuevo);
        ultimos.Write(u.m_nEquipoAnterior);
        u.m_Fecha.Escribir(ultimos);
        ultimos.Write(u.m_fImporte);
        ultimos.Write(u.m_nCompeticionNueva);
        ultimos.Write(u.m_nCompeticionAnterior);
    }
}

std::filesystem::path FicheroDorado()
{
    const char* raiz = std::getenv("KLB_SOURCE_DIR");
    return std::filesystem::path(raiz ? raiz : ".") / "tests" / "club" / "temporada_dorada.txt";
}

CSeccionesDoradas LeerDorado(const std::filesystem::path& ruta)
{
    CSeccionesDoradas s;
    std::ifstream f(ruta);
    std::string linea;
    while (std::getline(f, linea)) {
        if (linea.empty() || linea[0] == '#')
            continue;
        const size_t espacio = linea.rfind(' ');
        if (espacio == std::string::npos)
            continue;
        s[linea.substr(0, espacio)] = std::stoull(linea.substr(espacio + 1), nullptr, 16);
    }
    return s;
}

void EscribirDorado(const std::filesystem::path& ruta, const CSeccionesDoradas& s)
{
    std::ofstream f(ruta, std::ios::trunc);
    f << "# The golden season's digests (tests/club/temporada_dorada_test.cpp); written again with\n"
         "# KLB_REESCRIBIR_DORADA=1 only by a change that is meant to alter results.\n";
    for (const auto& [nombre, resumen] : s) {
        char hex[24];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(resumen));
        f << nombre << ' ' << hex << '\n';
    }
}

class TemporadaDorada : public PruebaTemporadasTodosLosPaises {};

TEST_F(TemporadaDorada, LaTemporadaDeTodosLosPaisesDejaLoMismo)
{
    const char* semilla = std::getenv("KLB_SEMILLA_DORADA");
    const char* salida = std::getenv("KLB_DORADA_SALIDA");
    klb_srand(semilla && *semilla ? static_cast<uint32_t>(std::strtoul(semilla, nullptr, 10)) : kSemillaDorada);
    ASSERT_TRUE(CargarBaseDatos());
    ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
    OpcionesTemporadasSinVer();
    Lista().CrearCompeticionesPartida();

    // The human manager takes the Spanish first division's first club.
    CEquipo* club = nullptr;
    ASSERT_NO_FATAL_FAILURE(ManagerEnLaPrimeraDivision("DORADO", club));

    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    equipos.IniciarTemporada();
    CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    Lista().PrimeraFecha(fecha);
    const int dias = JugarTemporada(fecha);
    std::string pendientes;
    for (CCompeticion* c : Lista().m_aCompeticiones)
        if (!c->TerminadaEn(fecha))
            pendientes += " " + std::to_string(c->GetId());
    EXPECT_LT(dias, 400) << "the season did not end; unfinished:" << pendientes;

    CRecogidaDorada recogida;
    CFlujoMemoria& cierre = recogida["fin de temporada"];
    cierre.Write(static_cast<int32_t>(dias));
    fecha.Escribir(cierre);
    RecogerCompeticionesDoradas(recogida, "");
    RecogerEquiposDorados(recogida, "");
    ASSERT_TRUE(Lista().CambioTemporada(fecha));
    RecogerCompeticionesDoradas(recogida, "cambio ");
    RecogerEquiposDorados(recogida, "cambio ");
    const CSeccionesDoradas obtenidas = recogida.Resumenes();

    if (salida && *salida) {
        EscribirDorado(salida, obtenidas);
        return;
    }
    const std::filesystem::path ruta = FicheroDorado();
    if (const char* r = std::getenv("KLB_REESCRIBIR_DORADA"); r && *r && *r != '0') {
        EscribirDorado(ruta, obtenidas);
        std::printf("golden season written to %s (%zu sections)\n", ruta.string().c_str(), obtenidas.size());
        return;
    }
    const CSeccionesDoradas esperadas = LeerDorado(ruta);
    ASSERT_FALSE(esperadas.empty()) << "no golden season at " << ruta;
    for (const auto& [nombre, resumen] : esperadas) {
        auto it = obtenidas.find(nombre);
        if (it == obtenidas.end())
            ADD_FAILURE() << "section missing: " << nombre;
        else
            EXPECT_EQ(it->second, resumen) << "section differs: " << nombre;
    }
    for (const auto& [nombre, resumen] : obtenidas)
        EXPECT_TRUE(esperadas.count(nombre)) << "section not in the golden file: " << nombre;
}

}  // namespace
