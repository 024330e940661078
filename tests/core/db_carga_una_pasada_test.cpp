// The database load reads each archive in one pass from memory: the entry
// table is parsed straight from the archive's bytes and the player and team
// records through CLectorRegistro. These tests hold it to the stream path it
// replaced: the same entry tables (and the same refusals) for whole, cut and
// damaged archives, the same answers from both readers for every record of
// the small world cut at every length, and the same tables after a whole
// load of the small world.
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "comun/bytes_le.h"
#include "core/cargabasedatos.h"
#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/lectorregistro.h"
#include "core/listaentrenadores.h"
#include "core/listaequipos.h"
#include "core/listaestadios.h"
#include "core/listajugadores.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "db_comun.h"
#include "platform/lienzo/flujo.h"
#include "platform/win/cadenas.h"
#include "platform/win/crt.h"

namespace {

// ---- The entry table as the stream reader took it apart ----

struct CEntradaPasada {
    uint32_t id = 0;
    bool conNombre = false;
    std::string nombre;       // upper-cased
    int64_t desplazamiento = -1;  // of the record in the file; -1 when it lies outside
    uint32_t tamano = 0;
    bool conRegistro = false;
    std::vector<uint8_t> registro;  // the record's bytes
};

struct CTablaPasada {
    bool abre = false;
    uint32_t version = 0, palabra1 = 0, palabra2 = 0;
    std::vector<CEntradaPasada> entradas;
};

// The header and entry table read field by field with the engine's memory
// reader, each read checked: how the archive was read before.
CTablaPasada TablaConLector(const std::vector<uint8_t>& bytes)
{
    CTablaPasada t;
    if (bytes.empty() || bytes.size() >= 0x7FFFFFFFu)
        return t;
    CNXReadBinaryFile lector;
    lector.OpenMemory(bytes.data(), static_cast<int32_t>(bytes.size()));
    char magia[4], version[4];
    if (lector.Read(magia, 4) != 4 || std::memcmp(magia, "NXFI", 4) != 0)
        return t;
    if (lector.Read(version, 4) != 4 || std::memcmp(version, "v1.0", 4) != 0)
        return t;
    std::memcpy(&t.version, version, 4);
    uint32_t num = 0;
    lector.Read(t.palabra1);
    lector.Read(t.palabra2);
    lector.Read(num);
    if (lector.HasError() || static_cast<uint64_t>(num) * 13 > bytes.size() - 20)
        return t;
    for (uint32_t i = 0; i < num; ++i) {
        CEntradaPasada e;
        uint8_t largo = 0;
        char nombre[256];
        uint32_t desplazamiento = 0, tamano = 0;
        lector.Read(e.id);
        lector.Read(largo);
        if (largo > 0)
            lector.Read(nombre, largo);
        lector.Read(desplazamiento);
        lector.Read(tamano);
        if (lector.HasError())
            return CTablaPasada{false, t.version, t.palabra1, t.palabra2, {}};
        if (largo > 0) {
            nombre[largo] = '\0';
            CharUpperA(nombre);
            e.conNombre = true;
            e.nombre = nombre;
        }
        if (static_cast<uint64_t>(desplazamiento) + tamano <= bytes.size()) {
            e.desplazamiento = desplazamiento;
            e.tamano = tamano;
            e.conRegistro = true;
            e.registro.assign(bytes.begin() + desplazamiento, bytes.begin() + desplazamiento + tamano);
        }
        t.entradas.push_back(e);
    }
    t.abre = true;
    return t;
}

// What CArchivoFDI made of the same bytes.
CTablaPasada TablaDelArchivo(const CArchivoFDI& a, bool abre)
{
    CTablaPasada t;
    t.abre = abre;
    t.version = a.m_nVersion;
    t.palabra1 = a.m_nPalabra1;
    t.palabra2 = a.m_nPalabra2;
    for (int i = 0; i < a.GetNumEntradas(); ++i) {
        const CEntradaFDI& e = a.GetEntrada(i);
        CEntradaPasada p;
        p.id = e.m_nId;
        const char* nombre = a.GetNombreEntrada(i);
        p.conNombre = nombre != nullptr;
        p.nombre = nombre ? nombre : "";
        p.tamano = e.m_nTamano;
        p.conRegistro = e.m_pDatos != nullptr;
        if (e.m_pDatos)
            p.registro.assign(e.m_pDatos, e.m_pDatos + e.m_nTamano);
        t.entradas.push_back(p);
    }
    return t;
}

void EsperarTablasIguales(const CTablaPasada& esperada, const CTablaPasada& obtenida, const std::string& caso)
{
    ASSERT_EQ(esperada.abre, obtenida.abre) << caso;
    if (!esperada.abre) {
        EXPECT_TRUE(obtenida.entradas.empty()) << caso << ": a refused archive keeps no entries";
        return;
    }
    EXPECT_EQ(esperada.version, obtenida.version) << caso;
    EXPECT_EQ(esperada.palabra1, obtenida.palabra1) << caso;
    EXPECT_EQ(esperada.palabra2, obtenida.palabra2) << caso;
    ASSERT_EQ(esperada.entradas.size(), obtenida.entradas.size()) << caso;
    for (std::size_t i = 0; i < esperada.entradas.size(); ++i) {
        const CEntradaPasada& a = esperada.entradas[i];
        const CEntradaPasada& b = obtenida.entradas[i];
        ASSERT_TRUE(a.id == b.id && a.conNombre == b.conNombre && a.nombre == b.nombre && a.tamano == b.tamano &&
                    a.conRegistro == b.conRegistro && a.registro == b.registro)
            << caso << ", entry " << i;
    }
}

// ---- The sections a loaded record leaves ----

std::vector<uint8_t> SeccionJugador(const CJugador& j)
{
    CFlujoMemoria f;
    j.Escribir(f);
    f.Encode(j.GetNombre());
    f.Encode(j.GetNombreCompleto());
    f.Encode(j.Enlace());
    for (uint32_t v : {static_cast<uint32_t>(j.m_nId), static_cast<uint32_t>(j.m_nIdTabla),
                       static_cast<uint32_t>(j.m_nIdArchivo), static_cast<uint32_t>(j.m_nEquipo),
                       static_cast<uint32_t>(j.m_nAux)})
        f.Write(v);
    for (uint8_t v : {j.m_nTipoPelo, j.m_nTipoBarba, j.m_nAltura, j.m_nPeso, j.m_nNacionalidad2, j.m_nDemarcacion,
                      j.m_nPosicion, j.m_nHueco, j.m_nHuecoGuardado, j.m_nPie})
        f.Write(v);
    j.m_FechaNacimiento.Escribir(f);
    for (uint8_t o : j.m_aOriginales)
        f.Write(o);
    return f.Bytes();
}

std::vector<uint8_t> SeccionEquipo(const CEquipo& e)
{
    CFlujoMemoria f;
    e.Escribir(f);
    f.Encode(e.m_szEnlace);
    f.Encode(e.m_szEnlaceCorto);
    f.Write(e.m_dPresupuesto);
    f.Write(e.m_fPresupuesto);
    for (uint32_t v : {e.m_nId, static_cast<uint32_t>(e.m_nIdEstadio), static_cast<uint32_t>(e.m_nPais),
                       static_cast<uint32_t>(e.m_nPaisLiga), static_cast<uint32_t>(e.m_nFilial),
                       static_cast<uint32_t>(e.m_nGrupo), static_cast<uint32_t>(e.m_nIdEntrenadorArchivo),
                       e.m_pEstadio ? e.m_pEstadio->m_nId : 0u, e.m_pEntrenador ? e.m_pEntrenador->m_nId : 0u,
                       static_cast<uint32_t>(e.m_nTactica)})
        f.Write(v);
    f.Write(static_cast<int32_t>(e.m_aPlantilla.GetNum()));
    for (const CJugador* j : e.m_aPlantilla)
        f.Write(static_cast<uint32_t>(j ? j->m_nId : 0));
    if (e.m_pEntrenador) {
        f.Write(static_cast<int32_t>(e.m_pEntrenador->m_nEquipo));
        f.Write(static_cast<int32_t>(e.m_pEntrenador->m_Contrato.m_nAnos));
        f.Write(e.m_pEntrenador->m_fValoracion);
    }
    return f.Bytes();
}

// Every player's and team's section, and the countries' team lists.
std::map<std::string, std::vector<uint8_t>> SeccionesCargadas()
{
    std::map<std::string, std::vector<uint8_t>> s;
    const CListaJugadores& jugadores = *CContextoJuego::m_pListaJugadores;
    for (int b = 0; b < CListaJugadores::kNumCubos; ++b)
        for (int i = 0; i < jugadores.m_aCubos[b].GetNum(); ++i) {
            const CParJugador& par = jugadores.m_aCubos[b][i];
            s["jugador " + std::to_string(b) + "/" + std::to_string(i) + " id " + std::to_string(par.m_nId)] =
                SeccionJugador(*par.m_pJugador);
        }
    for (const CEquipo& e : CContextoJuego::m_pListaEquipos->m_aEquipos)
        s["equipo " + std::to_string(e.m_nId)] = SeccionEquipo(e);
    for (int pais = 0; pais < CListaEquipos::kNumPaises; ++pais) {
        std::vector<uint8_t> lista;
        for (int i = 0; i < CContextoJuego::m_pListaPaises->GetNumEquipos(pais); ++i) {
            const uint32_t id = CContextoJuego::m_pListaPaises->GetEquipo(pais, i);
            lista.insert(lista.end(), reinterpret_cast<const uint8_t*>(&id), reinterpret_cast<const uint8_t*>(&id) + 4);
        }
        if (!lista.empty())
            s["pais " + std::to_string(pais)] = lista;
    }
    return s;
}

std::vector<uint8_t> BytesDe(const char* ruta)
{
    std::string real;
    if (!ResolverRuta(ruta, real))
        return {};
    std::ifstream f(real, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The player and team tables loaded as before: the entry table read with the
// stream reader and every record read through CNXReadBinaryFile, with the
// same checks in the same order (so the same random draws).
void CargarPorElLectorDeFlujo()
{
    CrearCacheArchivos();
    CContextoJuego::m_pListaEstadios->Cargar();
    CContextoJuego::m_pListaEntrenadores->Cargar();

    CListaJugadores& jugadores = *CContextoJuego::m_pListaJugadores;
    jugadores.Liberar();
    const std::vector<uint8_t> bj = BytesDe(CListaJugadores::kArchivo);
    const CTablaPasada tj = TablaConLector(bj);
    ASSERT_TRUE(tj.abre);
    for (const CEntradaPasada& e : tj.entradas) {
        if (e.id == 0 || e.id >= CListaJugadores::kNumIds)
            continue;
        CNXReadBinaryFile lector;
        auto* jugador = new CJugador();
        const uint8_t* datos = e.desplazamiento >= 0 ? bj.data() + e.desplazamiento : nullptr;
        if (!lector.OpenMemory(datos, static_cast<int32_t>(e.tamano)) || !jugador->Leer(lector)) {
            delete jugador;
            continue;
        }
        if (jugador->m_nId != e.id) {
            jugador->m_nId = e.id;
            jugador->m_nIdTabla = static_cast<uint16_t>(e.id);
            jugador->ConstruirEnlace();
        }
        jugador->m_nIdArchivo = static_cast<uint16_t>(e.id);
        jugadores.m_aCubos[e.id % CListaJugadores::kNumCubos].Anadir(CParJugador{e.id, jugador});
        jugadores.m_aPresencia[e.id] = 1;
    }
    jugadores.AplicarEditor();

    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    const std::vector<uint8_t> be = BytesDe(CListaEquipos::kArchivo);
    const CTablaPasada te = TablaConLector(be);
    ASSERT_TRUE(te.abre);
    const int num = static_cast<int>(te.entradas.size());
    CLista<uint32_t> paises[CListaEquipos::kNumPaises];
    equipos.m_aEquipos.SetSize(num);
    int leidos = 0;
    for (const CEntradaPasada& e : te.entradas) {
        const bool especial = e.id == CEquipo::kIdEspecial1 || e.id == CEquipo::kIdEspecial2;
        if (especial && !(CContextoJuego::m_pOpciones &&
                          CContextoJuego::m_pOpciones->GetOpcion(OPCION_EQUIPOS_ESPECIALES)))
            continue;
        if (e.id > 0xFFFF || (leidos > 0 && e.id <= equipos.m_aEquipos[leidos - 1].m_nId))
            continue;
        CEquipo& equipo = equipos.m_aEquipos[leidos];
        equipo.Iniciar(e.id);
        CNXReadBinaryFile lector;
        lector.OpenMemory(e.desplazamiento >= 0 ? be.data() + e.desplazamiento : nullptr,
                          static_cast<int32_t>(e.tamano));
        if (!equipo.Leer(lector))
            continue;
        if (e.id < CEquipo::kIdFinReales && !especial)
            paises[equipo.m_nPais].Anadir(e.id);
        ++leidos;
    }
    for (int i = leidos; i < num; ++i)
        equipos.m_aEquipos[i].Iniciar(0);
    equipos.m_aEquipos.SetSize(leidos);
    for (CEquipo& equipo : equipos.m_aEquipos)
        if (equipo.m_nFilial != 0 && !equipos.ExisteEquipo(equipo.m_nFilial))
            equipo.m_nFilial = 0;
    for (int pais = CListaEquipos::kNumPaises - 1; pais >= 0; --pais)
        CContextoJuego::m_pListaPaises->SetEquipos(pais, paises[pais]);
    equipos.AplicarEditor();
    DestruirCacheArchivos();
    jugadores.EliminarSinEquipo();
}

class CargaUnaPasada : public PruebaMundoPequeno {};

// The whole load of the small world leaves every player and team (and the
// countries' lists) as the stream path left them, byte for byte.
TEST_F(CargaUnaPasada, MundoPequenoIgualQueElCaminoDeFlujo)
{
    klb_srand(7);
    ASSERT_TRUE(CargarBaseDatos());
    const auto nuevas = SeccionesCargadas();
    ASSERT_GT(CContextoJuego::m_pListaJugadores->GetNumJugadores(), 1000);
    ASSERT_GT(CContextoJuego::m_pListaEquipos->GetNum(), 50);

    DestruirContextoJuego();
    CrearContextoJuego();
    klb_srand(7);
    CargarPorElLectorDeFlujo();
    const auto pasadas = SeccionesCargadas();

    ASSERT_EQ(nuevas.size(), pasadas.size());
    int distintas = 0;
    for (const auto& [nombre, bytes] : pasadas) {
        const auto it = nuevas.find(nombre);
        ASSERT_NE(it, nuevas.end()) << nombre;
        if (it->second != bytes && ++distintas <= 5)
            ADD_FAILURE() << nombre << " differs from the stream path";
    }
    EXPECT_EQ(distintas, 0);
}

// The real archives of the small world and damaged copies of them (cut at
// every length of the header and table, wrong counts, names and records past
// the end) give the same entry table, or the same refusal, as the stream
// reader did.
TEST_F(CargaUnaPasada, TablasDeArchivosEnterosYDanados)
{
    for (const char* ruta : {CListaJugadores::kArchivo, CListaEquipos::kArchivo, CListaEstadios::kArchivo,
                             CListaEntrenadores::kArchivo}) {
        const std::vector<uint8_t> bueno = BytesDe(ruta);
        ASSERT_GT(bueno.size(), 100u) << ruta;
        uint32_t num = 0;
        std::memcpy(&num, bueno.data() + 16, 4);
        ASSERT_GT(num, 40u) << ruta;
        // The end of the first 40 entries of the table; the cut copies count
        // those only, so that cuts inside the table pass the count check.
        std::size_t finTabla = 20;
        for (uint32_t i = 0; i < 40; ++i)
            finTabla += 13 + bueno[finTabla + 4];
        auto de40 = bueno;
        PonerU32(de40, 16, 40);

        struct Caso {
            std::string que;
            std::vector<uint8_t> bytes;
        };
        std::vector<Caso> casos{{"whole", bueno}};
        for (std::size_t n = 0; n <= finTabla; ++n)
            casos.push_back({"40 entries cut at " + std::to_string(n),
                             std::vector<uint8_t>(de40.begin(), de40.begin() + static_cast<std::ptrdiff_t>(n))});
        casos.push_back({"whole cut after the table", std::vector<uint8_t>(bueno.begin(), bueno.begin() + 2000)});
        for (uint32_t cuenta : {0u, 1u, num - 1, num + 1, num * 2, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
            auto b = bueno;
            PonerU32(b, 16, cuenta);
            casos.push_back({"count " + std::to_string(cuenta), b});
        }
        {
            auto b = bueno;
            b[20 + 4] = 255;  // the first name runs over the next entries
            casos.push_back({"long first name", b});
        }
        {
            // Records past the end: an offset at the end with a size, a size
            // beyond the file, and a sum that wraps round 32 bits.
            const std::size_t cola = 20 + 5 + bueno[20 + 4];
            for (auto [desp, tam] : {std::pair<uint32_t, uint32_t>{static_cast<uint32_t>(bueno.size()), 1},
                                     {0, static_cast<uint32_t>(bueno.size()) + 1},
                                     {static_cast<uint32_t>(bueno.size()), 0},
                                     {0xFFFFFFF0u, 0x20u}}) {
                auto b = bueno;
                PonerU32(b, cola, desp);
                PonerU32(b, cola + 4, tam);
                casos.push_back({"record at " + std::to_string(desp) + " size " + std::to_string(tam), b});
            }
        }
        {
            auto b = bueno;
            b[0] = 'n';
            casos.push_back({"magic", b});
            b = bueno;
            b[5] = '2';
            casos.push_back({"version", b});
        }
        for (const Caso& c : casos) {
            EscribirFichero("dbdat/caso.fdi", c.bytes);
            CArchivoFDI a;
            const bool abre = a.Abrir("dbdat\\caso.fdi");
            EsperarTablasIguales(TablaConLector(c.bytes), TablaDelArchivo(a, abre), std::string(ruta) + ", " + c.que);
            EXPECT_EQ(a.EstaAbierto(), abre);
        }
    }
}

// Both readers give a record the same answer, the same fields and the same
// stream state, for every player and team record of the small world whole and
// cut at every length (same random draws: each reading starts from the same seed).
template <class R>
void CompararLectores(const char* ruta, int maxRegistros,
                      std::vector<uint8_t> (*seccion)(const R&), void (*iniciar)(R&, uint32_t))
{
    const std::vector<uint8_t> bytes = BytesDe(ruta);
    const CTablaPasada t = TablaConLector(bytes);
    ASSERT_TRUE(t.abre) << ruta;
    int hechos = 0;
    for (std::size_t k = 0; k < t.entradas.size() && hechos < maxRegistros; k += 7, ++hechos) {
        const CEntradaPasada& e = t.entradas[k];
        ASSERT_GE(e.desplazamiento, 0);
        const uint8_t* datos = bytes.data() + e.desplazamiento;
        for (uint32_t largo = 0; largo <= e.tamano; ++largo) {
            R a, b;
            iniciar(a, e.id);
            iniciar(b, e.id);
            CNXReadBinaryFile flujo;
            flujo.OpenMemory(datos, static_cast<int32_t>(largo));
            CLectorRegistro lector(datos, largo);
            klb_srand(largo + 1);
            const bool okA = a.Leer(flujo);
            klb_srand(largo + 1);
            const bool okB = b.Leer(lector);
            ASSERT_EQ(okA, okB) << ruta << " entry " << k << " cut to " << largo;
            ASSERT_EQ(flujo.GetPosition(), lector.GetPosition()) << ruta << " entry " << k << " cut to " << largo;
            ASSERT_EQ(flujo.HasError(), lector.HasError()) << ruta << " entry " << k << " cut to " << largo;
            if (largo == e.tamano) {
                ASSERT_TRUE(okA) << ruta << " entry " << k << ": the whole record reads";
            }
            ASSERT_TRUE(seccion(a) == seccion(b)) << ruta << " entry " << k << " cut to " << largo;
        }
    }
    EXPECT_EQ(hechos, maxRegistros);
}

TEST_F(CargaUnaPasada, LosDosLectoresDeRegistrosCoinciden)
{
    // Teams look up the stadiums, coaches and players already loaded.
    ASSERT_TRUE(CargarBaseDatos());
    CompararLectores<CJugador>(CListaJugadores::kArchivo, 60, &SeccionJugador, [](CJugador&, uint32_t) {});
    CompararLectores<CEquipo>(CListaEquipos::kArchivo, 6, &SeccionEquipo, [](CEquipo& e, uint32_t id) {
        e.Iniciar(id);
    });
}

// One read of the table below, the same steps for either reader; the
// answer is the count, and what was stored goes to `b`.
constexpr const char* kPasosLector[] = {"u32",  "u16",   "i8",      "block 5",  "block 0",  "block null",
                                        "skip 3", "skip -1", "read()", "decode 8", "decode 3", "decode 0"};

template <class L>
int PasoLector(int paso, L& f, char* b)
{
    switch (paso) {
    case 0: {
        uint32_t v = 77;
        const int n = f.Read(v);
        std::memcpy(b, &v, 4);
        return n;
    }
    case 1: {
        uint16_t v = 77;
        const int n = f.Read(v);
        std::memcpy(b, &v, 2);
        return n;
    }
    case 2: {
        int8_t v = 7;
        const int n = f.Read(v);
        b[0] = static_cast<char>(v);
        return n;
    }
    case 3: return f.Read(b, 5);
    case 4: return f.Read(b, 0);
    case 5: return f.Read(nullptr, 3);
    case 6: return f.Skip(3);
    case 7: return f.Skip(-1);
    case 8: return f.Read();
    case 9: return f.Decode(b, 8);
    case 10: return f.Decode(b, 3);
    default: return f.Decode(b, 0);
    }
}

// CLectorRegistro's own edges against the stream reader: short typed reads,
// skips, the parameterless read and encoded texts refused for each reason.
TEST_F(CargaUnaPasada, LectorRegistroComoElLectorDeFlujo)
{
    const std::vector<uint8_t> texto{4, 0, 'a', 'b', 'c', 0, 3, 0, 'x', 'y', 'z', 9, 9};
    // Every step from every start, over every cut of the bytes.
    for (std::size_t largo = 0; largo <= texto.size(); ++largo)
        for (std::size_t inicio = 0; inicio <= largo; ++inicio)
            for (int paso = 0; paso < static_cast<int>(std::size(kPasosLector)); ++paso) {
                CNXReadBinaryFile f;
                f.OpenMemory(texto.data(), static_cast<int32_t>(largo));
                CLectorRegistro l(texto.data(), static_cast<uint32_t>(largo));
                f.Skip(static_cast<int>(inicio));
                l.Skip(static_cast<int>(inicio));
                char bf[16], bl[16];
                std::memset(bf, '#', sizeof bf);
                std::memset(bl, '#', sizeof bl);
                const int nf = PasoLector(paso, f, bf);
                const int nl = PasoLector(paso, l, bl);
                const std::string caso = std::string(kPasosLector[paso]) + " at " + std::to_string(inicio) + " of " +
                                         std::to_string(largo);
                EXPECT_EQ(nf, nl) << caso;
                EXPECT_EQ(f.GetPosition(), l.GetPosition()) << caso;
                EXPECT_EQ(f.HasError(), l.HasError()) << caso;
                EXPECT_EQ(std::memcmp(bf, bl, sizeof bf), 0) << caso;
            }
    // The in-place steps against the stream reader's copying ones: a block taken where it lies
    // (null when short) and an encoded text checked where it lies, from every start of every cut.
    for (std::size_t largo = 0; largo <= texto.size(); ++largo)
        for (std::size_t inicio = 0; inicio <= largo; ++inicio)
            for (int paso = 0; paso < 6; ++paso) {
                CNXReadBinaryFile f;
                f.OpenMemory(texto.data(), static_cast<int32_t>(largo));
                CLectorRegistro l(texto.data(), static_cast<uint32_t>(largo));
                f.Skip(static_cast<int>(inicio));
                l.Skip(static_cast<int>(inicio));
                const std::string caso = "in place, step " + std::to_string(paso) + " at " + std::to_string(inicio) +
                                         " of " + std::to_string(largo);
                char bf[16];
                std::memset(bf, '#', sizeof bf);
                if (paso < 3) {
                    const int n = paso == 0 ? 0 : (paso == 1 ? 1 : 5);
                    const int nf = f.Read(bf, n);
                    const uint8_t* p = l.Tomar(n);
                    EXPECT_EQ(p != nullptr, nf == n) << caso;
                    if (p) {
                        EXPECT_EQ(p, texto.data() + inicio) << caso;
                        EXPECT_EQ(std::memcmp(p, bf, static_cast<std::size_t>(n)), 0) << caso;
                    }
                } else {
                    const int capacidad = paso == 3 ? 8 : (paso == 4 ? 3 : 0);
                    const int nf = f.Decode(bf, capacidad);
                    const char* t = nullptr;
                    const int nl = l.DecodeEnSitio(t, capacidad);
                    EXPECT_EQ(nf, nl) << caso;
                    EXPECT_EQ(t != nullptr, nl > 0) << caso;
                    if (t) {
                        EXPECT_EQ(std::memcmp(t, bf, static_cast<std::size_t>(nl)), 0) << caso;
                    }
                }
                EXPECT_EQ(f.GetPosition(), l.GetPosition()) << caso;
                EXPECT_EQ(f.HasError(), l.HasError()) << caso;
            }
    CLectorRegistro nulo(nullptr, 5);
    EXPECT_EQ(nulo.GetSize(), 0);
    uint8_t v = 3;
    EXPECT_EQ(nulo.Read(v), 0);
    EXPECT_EQ(v, 3);
    EXPECT_TRUE(nulo.HasError());
}

}  // namespace
