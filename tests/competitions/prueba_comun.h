// Shared fixtures of the competition tests: a game context per test, hand-made teams, a simple
// competition with settable answers, a temporary game folder, competitions added to the game's list
// and the clubs a competition promotes and relegates.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "competitions/clasificadosporpais.h"
#include "competitions/competicion.h"
#include "competitions/competicionsinpartidos.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/fabrica.h"
#include "competitions/listacompeticiones.h"
#include "comun/carpeta_juego_mientras.h"
#include "comun/sin_creadores.h"
#include "core/contexto.h"
#include "core/fecha.h"
#include "platform/win/crt.h"
#include "platform/win/rutas.h"

// The clubs a competition promotes, and those it relegates, in its order.
inline std::vector<uint16_t> AscendidosDe(CCompeticion& c)
{
    CListaIdsEquipo l;
    c.GetAscendidos(l);
    return std::vector<uint16_t>(l.begin(), l.end());
}
inline std::vector<uint16_t> DescendidosDe(CCompeticion& c)
{
    CListaIdsEquipo l;
    c.GetDescendidos(l);
    return std::vector<uint16_t>(l.begin(), l.end());
}

// Teams made by hand: stadium, usable capacity, country, ranking number and name per id.
class CFuenteEquiposPrueba : public CFuenteEquipos {
public:
    struct CDatos {
        uint16_t estadio = 0;
        int32_t aforo = 0;
        int pais = 22;
        int32_t ranking = 0;
        std::string nombre;
        int32_t media = 50;
        uint16_t filialDe = 0;
    };

    CFuenteEquiposPrueba() { m_pAnterior = Entorno::InstalarFuenteEquipos(this); }
    ~CFuenteEquiposPrueba() override { Entorno::InstalarFuenteEquipos(m_pAnterior); }

    // A team whose stadium is its own id, as the sample world makes them.
    CDatos& Anadir(uint16_t id, int32_t aforo = 20000, const std::string& nombre = "")
    {
        CDatos& d = m_equipos[id];
        d.estadio = id;
        d.aforo = aforo;
        d.nombre = nombre.empty() ? "EQUIPO " + std::to_string(id) : nombre;
        return d;
    }

    // Only the reserve sides of `filiales` (reserve side -> parent club) have a parent club.
    void PonerFiliales(const std::map<uint16_t, uint16_t>& filiales)
    {
        for (auto& [id, datos] : m_equipos)
            datos.filialDe = 0;
        for (auto [filial, matriz] : filiales)
            m_equipos[filial].filialDe = matriz;
    }

    bool ExisteEquipo(uint32_t e) override { return m_equipos.count(e) != 0; }
    uint16_t EstadioDeEquipo(uint32_t e) override { return Datos(e).estadio; }
    int32_t AforoUtilEquipo(uint32_t e) override { return Datos(e).aforo; }
    int PaisDeEquipo(uint32_t e) override { return ExisteEquipo(e) ? Datos(e).pais : 0; }
    int32_t RankingDeEquipo(uint32_t e) override { return Datos(e).ranking; }
    const char* NombreDeEquipo(uint32_t e) override { return ExisteEquipo(e) ? m_equipos[e].nombre.c_str() : ""; }
    int32_t MediaPlantillaEquipo(uint32_t e) override { return Datos(e).media; }
    bool SonAfiliados(uint32_t a, uint32_t b) override
    {
        return a && b && ((ExisteEquipo(a) && m_equipos[a].filialDe == b) || (ExisteEquipo(b) && m_equipos[b].filialDe == a));
    }
    uint16_t MejorJugadorDelPuesto(uint32_t equipo, int puesto) override
    {
        auto it = m_mejores.find({equipo, puesto});
        return it == m_mejores.end() ? 0 : it->second;
    }
    // Players are plain ids here; a player "record" is the address of its entry.
    CJugador* Jugador(uint32_t id) override
    {
        auto it = m_jugadores.find(id);
        return it == m_jugadores.end() ? nullptr : reinterpret_cast<CJugador*>(&it->second);
    }
    int NacionalidadDeJugador(const CJugador* p) override { return reinterpret_cast<const CJugadorPrueba*>(p)->pais; }
    uint32_t RendimientoDeJugador(const CJugador* p) override { return reinterpret_cast<const CJugadorPrueba*>(p)->rendimiento; }
    uint32_t ValorGeneralDeJugador(const CJugador* p) override { return reinterpret_cast<const CJugadorPrueba*>(p)->valor; }

    struct CJugadorPrueba {
        int pais = 22;
        uint32_t rendimiento = 0;
        uint32_t valor = 0;
    };
    void AnadirJugador(uint32_t id, uint16_t equipo, int puesto, uint32_t rendimiento, uint32_t valor, int pais = 22)
    {
        m_jugadores[id] = {pais, rendimiento, valor};
        m_mejores[{equipo, puesto}] = static_cast<uint16_t>(id);
    }

    std::map<uint32_t, CDatos> m_equipos;

private:
    const CDatos& Datos(uint32_t e)
    {
        static const CDatos vacio{};
        auto it = m_equipos.find(e);
        return it == m_equipos.end() ? vacio : it->second;
    }
    std::map<std::pair<uint32_t, int>, uint16_t> m_mejores;
    std::map<uint32_t, CJugadorPrueba> m_jugadores;
    CFuenteEquipos* m_pAnterior = nullptr;
};

// A competition whose answers a test sets: id, descriptor, entrants, dates, matchdays, champion.
// Its entrants have a match on any day, one played with two goals for; it finds no match and
// keeps no table of its own.
class CCompeticionPrueba : public CCompeticionSinPartidos {
public:
    explicit CCompeticionPrueba(int32_t id, CDescriptorCompeticion d = {}) : CCompeticionSinPartidos(id), m_descriptor(d) {}

    CDescriptorCompeticion m_descriptor;
    std::vector<uint16_t> m_equipos;
    CNXDate m_primera, m_ultima;
    bool m_bLista = true;
    int m_nLlamadasLista = 0;
    std::vector<std::string>* m_pRegistro = nullptr;  // calls recorded as "<id>:<what>"
    std::vector<CNXDate> m_fechasJornada;                // one date per matchday
    std::vector<std::vector<CPartido*>> m_partidosJornada;
    uint16_t m_nCampeon = 0;
    bool m_bPrimeraPasada = true, m_bSegundaPasada = true;
    std::vector<bool> m_bPasadas;  // answers of successive CambioTemporada calls when not empty
    int m_nPasadas = 0;
    std::string m_nombre = "PRUEBA";

    void Anotar(const std::string& que)
    {
        if (m_pRegistro)
            m_pRegistro->push_back(std::to_string(GetId()) + ":" + que);
    }

    bool CambioTemporada(int32_t, bool primera, void** pp) override
    {
        Anotar(primera ? "cambio1" : "cambio2");
        if (!m_bPasadas.empty())
            return m_bPasadas[static_cast<size_t>(m_nPasadas++) % m_bPasadas.size()];
        if (primera && pp)
            *pp = this;  // a hand-over the second pass can recognise
        if (!primera)
            m_bSegundaVioTraspaso = pp && *pp == this;
        return primera ? m_bPrimeraPasada : m_bSegundaPasada;
    }
    bool m_bSegundaVioTraspaso = false;
    const CDescriptorCompeticion& GetDescriptor() const override { return m_descriptor; }
    const char* GetTextoNombre() override { return m_nombre.c_str(); }
    uint16_t SetNumeroFichero(uint16_t) override { return 0; }
    bool TienePartido(const CNXDate&, uint32_t e) override { return EsParticipante(e); }
    int GetNumEquipos() override { return static_cast<int>(m_equipos.size()); }
    uint16_t GetEquipo(int i) override { return i >= 0 && i < GetNumEquipos() ? m_equipos[static_cast<size_t>(i)] : 0; }
    bool EsParticipante(uint32_t e) override
    {
        for (uint16_t t : m_equipos)
            if (t == e)
                return true;
        return false;
    }
    int GetNumGrupos() override { return 1; }
    int GetNumEquiposGrupo(int g) override { return g == 0 ? GetNumEquipos() : 0; }
    uint16_t GetEquipoGrupo(int g, int i) override { return g == 0 ? GetEquipo(i) : 0; }
    bool EsEquipoDeGrupo(int g, uint32_t e) override { return g == 0 && EsParticipante(e); }
    bool JuegaEnCalendario(uint32_t e) override { return EsParticipante(e); }
    const char* GetTextoNivelObjetivo(int) override { return nullptr; }
    bool EsPaisExtranjero(uint32_t pais) override { return pais != 22; }
    bool EstaLista() override
    {
        ++m_nLlamadasLista;
        return m_bLista;
    }
    uint16_t GetCampeon() override { return m_nCampeon; }
    CNXDate& GetPrimeraFecha(CNXDate& f) override { return f = m_primera; }
    CNXDate& GetUltimaFecha(CNXDate& f) override { return f = m_ultima; }
    bool ProcesarFecha(const CNXDate&, bool preparar) override
    {
        Anotar(preparar ? "preparar" : "jugar");
        return false;
    }
    int GetPartidosJugados(uint32_t) override { return 1; }
    int GetGolesFavor(uint32_t) override { return 2; }
    void AlAmonestacionesPartido(CJugador*, int, int32_t) override {}
    int GetNumJornadas(int) override { return static_cast<int>(m_fechasJornada.size()); }
    CNXDate& GetFechaJornada(int, CNXDate& f, int j) override
    {
        if (j < 0 || j >= GetNumJornadas(0))
            f.Clear();
        else
            f = m_fechasJornada[static_cast<size_t>(j)];
        return f;
    }
    void GetPartidosJornada(int, CListaPunterosPartido& lista, int j) override
    {
        lista.RemoveAll();
        if (j >= 0 && j < static_cast<int>(m_partidosJornada.size()))
            for (CPartido* p : m_partidosJornada[static_cast<size_t>(j)])
                lista.Anadir(p);
    }
};

// A game context for the test's thread, and a temporary game folder. Each test starts as the
// first of its program would, whatever ran before it: the generator seeded as a new thread's, the
// matches shown, and the screens' hooks put back as they were when it ends.
class PruebaConContexto : public ::testing::Test {
protected:
    void SetUp() override
    {
        klb_srand(1);
        m_enlacePantallas = EnlacePantallasComp();
        m_bMostrarPartidos = CContextoJuego::m_bMostrarPartidos;
        CContextoJuego::m_bMostrarPartidos = 1;
        CrearContextoJuego();
        // A parameterised test's name holds a '/', which would make the folder a subfolder of one
        // left behind: one level, named with '_' in its place.
        std::string nombre = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(nombre.begin(), nombre.end(), '/', '_');
        m_carpeta = std::filesystem::temp_directory_path() / ("klb_comp_" + std::to_string(::getpid()) + "_" + nombre);
        std::filesystem::remove_all(m_carpeta);
        std::filesystem::create_directories(m_carpeta / "actliga");
        m_CarpetaJuego.emplace(m_carpeta.string());
    }
    void TearDown() override
    {
        if (CContextoJuego::m_pCompeticiones)
            CContextoJuego::m_pCompeticiones->BorrarTodas();
        DestruirContextoJuego();
        m_CarpetaJuego.reset();
        std::filesystem::remove_all(m_carpeta);
        EnlacePantallasComp() = m_enlacePantallas;
        CContextoJuego::m_bMostrarPartidos = m_bMostrarPartidos;
    }
    CListaCompeticiones& Lista() { return *CContextoJuego::m_pCompeticiones; }
    void SetOpcion(int n, bool valor) { CContextoJuego::m_pOpciones->SetOpcion(n, valor ? 1 : 0); }

    // The competitions `ids` added to the game's list in that order; false from the first one refused.
    bool AnadirPorIds(const std::vector<int32_t>& ids)
    {
        for (int32_t id : ids)
            if (!Lista().AnadirPorId(id)) {
                ADD_FAILURE() << "competition " << id << " was not added";
                return false;
            }
        return true;
    }

    // The competitions `ids` added to the game's list, those among `stubs` made as their stubs (the
    // factory's makers put back after), then prepared and loaded.
    void AnadirCompeticiones(const std::vector<int32_t>& ids, const std::vector<int32_t>& stubs = {})
    {
        bool anadidas = false;
        {
            const CSinCreadores sin(stubs);
            anadidas = AnadirPorIds(ids);
        }
        ASSERT_TRUE(anadidas);
        Lista().Inicializar();
        Lista().CargarTodas();
    }

    std::filesystem::path m_carpeta;
    std::optional<CCarpetaJuegoMientras> m_CarpetaJuego;  // the game folder while the case runs
    CEnlacePantallasComp m_enlacePantallas;
    uint8_t m_bMostrarPartidos = 1;
};

// A continental cup as a league's season change sees it: the clubs it is handed (lists 0 and 1)
// and, for the champions' cup, the country's qualifier list; an edition over on any date.
class CCopaEuropeaPrueba : public CCompeticionPrueba, public CConEntrantesEuropa, public CConClasificados {
public:
    explicit CCopaEuropeaPrueba(int32_t id) : CCompeticionPrueba(id) {}
    void AnadirEntrante(int lista, uint16_t equipo) override { m_entrantes[lista == 1 ? 1 : 0].push_back(equipo); }
    bool TerminadaEn(const CNXDate&) override { return true; }
    CClasificadosPorPais* GetClasificadosPorPais() override { return &m_clasificados; }
    std::vector<uint16_t> m_entrantes[2];
    CClasificadosPorPais m_clasificados;
};
// A maker of the factory for a test's competition of class TCompeticion under the id kId.
template <class TCompeticion, int32_t kId>
CCompeticion* CrearCompeticionPrueba()
{
    return new TCompeticion(kId);
}
