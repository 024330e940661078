// The live match that match play uses again from match to match: cleared, it is a new one in
// every field; and a table of matches played on it leaves the same records, players and
// generator state as the same table played with a new live match for every match.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "competitions/controlpartido.h"
#include "core/cargabasedatos.h"
#include "core/humanoequipo.h"
#include "core/tactica.h"
#include "partido_comun.h"
#include "platform/win/crtestado.h"
#include "comun/mundo_prueba.h"
#include "comun/prueba_mundo_pequeno.h"

namespace {

// A new field of the live match must be cleared by its Limpiar and listed below.
static_assert(sizeof(CJugadorControl) == 376, "a new field of the slot: clear it in Limpiar and list it here");
static_assert(sizeof(CEquipoControl) == 5440, "a new field of the side: clear it in Limpiar and list it here");
static_assert(sizeof(CDatosPartido) == 112, "a new field of the stadium data: clear it and list it here");
static_assert(sizeof(CControlPartido) == 11744, "a new field of the live match: clear it in Limpiar and list it here");

// Every plain field of a slot, side, stadium block and live match, by name, for a visitor
// f(name, field).
template <class F>
void CamposJugador(CJugadorControl& e, F&& f)
{
    f("id", e.m_nId);
    f("piel", e.m_nPiel);
    f("colorPelo", e.m_nColorPelo);
    for (CPuntoFijo& p : e.m_aInicio) {
        f("inicio.x", p.x);
        f("inicio.y", p.y);
    }
    f("puestoFormacion", e.m_nPuestoFormacion);
    f("marcaje", e.m_nMarcaje);
    f("tipoPelo", e.m_nTipoPelo);
    f("tipoBarba", e.m_nTipoBarba);
    f("nacionalidad", e.m_nNacionalidad);
    f("condicion", e.m_nCondicion);
    for (int32_t& c : e.m_anCualidades)
        f("cualidad", c);
    f("forma", e.m_nForma);
    f("noventaYNueve", e.m_nNoventaYNueve);
    f("media", e.m_nMedia);
    for (int32_t& c : e.m_anExtra)
        f("extra", c);
    f("nacimiento", e.m_nNacimiento);
    f("dorsal", e.m_nDorsal);
    f("altura", e.m_nAltura);
    f("peso", e.m_nPeso);
    f("bytes0", e.m_anBytes[0]);
    f("bytes1", e.m_anBytes[1]);
    f("posicion", e.m_nPosicion);
    f("demarcacion", e.m_nDemarcacion);
    f("amonestado", e.m_bAmonestado);
    f("expulsado", e.m_bExpulsado);
    f("lesionado", e.m_bLesionado);
    f("minutoAmonestacion", e.m_nMinutoAmonestacion);
    f("minutoExpulsion", e.m_nMinutoExpulsion);
    f("minutoLesion", e.m_nMinutoLesion);
    f("avisos", e.m_nAvisos);
    for (uint32_t& c : e.m_Estadisticas.m_anContador)
        f("contador", c);
}

template <class F>
void CamposEquipo(CEquipoControl& b, F&& f)
{
    for (auto& rol : b.m_aTiradores)
        for (int32_t& t : rol)
            f("tirador", t);
    f("enCasa", b.m_bEnCasa);
    f("lineaDefensa", b.m_nLineaDefensa);
    f("lineaAtaque", b.m_nLineaAtaque);
    f("contador", b.m_nContador);
    f("lesiones", b.m_nLesiones);
    f("amonestaciones", b.m_nAmonestaciones);
    for (int32_t& v : b.m_anValores)
        f("valor", v);
    f("id", b.m_nId);
    f("humano", b.m_bHumano);
    f("pais", b.m_nPais);
    f("largoTablas", b.m_nLargoTablas);
    f("anchoTablas", b.m_nAnchoTablas);
}

template <class F>
void CamposDatos(CDatosPartido& d, F&& f)
{
    f("estadioExtranjero", d.m_bEstadioExtranjero);
    f("largo", d.m_nLargo);
    f("ancho", d.m_nAncho);
    f("aforo", d.m_nAforo);
    f("asistencia", d.m_nAsistencia);
    f("aficionLocal", d.m_nAficionLocal);
    f("aficionVisitante", d.m_nAficionVisitante);
    f("tamano", d.m_nTamano);
    f("estadio", d.m_nEstadio);
    f("terreno", d.m_nTerreno);
    f("modelo", d.m_bModelo);
    for (int32_t& t : d.m_anTipoGrada)
        f("tipoGrada", t);
    for (auto& fila : d.m_aEstilos)
        for (uint8_t& v : fila)
            f("estilo", v);
    f("barro", d.m_nBarro);
    for (uint8_t& v : d.m_aVallas)
        f("valla", v);
}

template <class F>
void CamposControl(CControlPartido& c, F&& f)
{
    f("iniciado", c.m_nIniciado);
    f("salir", c.m_bSalir);
    f("enJuego", c.m_bEnJuego);
    f("partidoEspecial", c.m_bPartidoEspecial);
    f("estadioNacional", c.m_bEstadioNacional);
    f("ligaPrincipal", c.m_bLigaPrincipal);
    f("jugado", c.m_bJugado);
    f("prorrogaJugada", c.m_bProrrogaJugada);
    f("penaltisJugados", c.m_bPenaltisJugados);
    f("campoNeutral", c.m_bCampoNeutral);
    f("golesFueraTrasProrroga", c.m_bGolesFueraTrasProrroga);
    for (int32_t& i : c.m_anIda)
        f("ida", i);
    f("nieve", c.m_nNieve);
    f("lluvia", c.m_nLluvia);
    f("temperatura", c.m_nTemperatura);
    f("noche", c.m_bNoche);
    f("prorroga", c.m_bProrroga);
    f("golDeOro", c.m_bGolDeOro);
    f("penaltis", c.m_bPenaltis);
    f("reglaReservada", c.m_bReglaReservada);
    f("reservado", c.m_nReservado);
    for (int32_t& g : c.m_anPlan)
        f("plan", g);
    f("minutoVivo", c.m_nMinutoVivo);
    f("modo", c.m_Opciones.m_nModo);
    f("rol", c.m_Opciones.m_nRol);
    f("maquinas", c.m_Opciones.m_nNumMaquinas);
    f("camara", c.m_Opciones.m_nCamara);
    f("duracion", c.m_Opciones.m_nDuracion);
}

// An owned text: none, in the owner's buffer, or allocated, and what it reads.
std::string Texto(const char* campo, const char* propio)
{
    if (!campo)
        return "none";
    return std::string(campo == propio ? "own:" : "heap:") + campo;
}

// Everything a live match holds, as text.
std::string Describir(CControlPartido& c)
{
    std::ostringstream o;
    auto escribir = [&o](const char* nombre, auto& campo) { o << nombre << '=' << +campo << ';'; };
    CamposControl(c, escribir);
    o << "\ntextos=" << c.m_szTexto1 << '|' << c.m_szTexto2 << '|' << c.m_szTexto3
      << " pantalla=" << (c.m_pPantalla != nullptr) << " claves=" << (c.m_pszClaves != nullptr)
      << " eventos=" << c.m_aEventos.GetNum() << " enUso=" << (CControlPartido::s_pOpcionesEnUso == &c.m_Opciones);
    CFlujoMemoria opciones;
    c.m_Opciones.Guardar(opciones);
    o << "\nopciones=";
    for (uint8_t b : opciones.Bytes())
        o << +b << ',';
    o << "\ndatos:";
    CamposDatos(c.m_Datos, escribir);
    for (CEquipoControl& b : c.m_aEquipos) {
        o << "\nlado:";
        CamposEquipo(b, escribir);
        o << " nombre=" << Texto(b.m_pszNombre, b.m_szNombrePropio)
          << " manager=" << Texto(b.m_pszManager, b.m_szManagerPropio);
        for (const auto& t : b.m_aszTacticas)
            o << " tactica=" << t;
        o << " fuenteTablas=" << b.m_aFuenteTablas.size();
        for (CJugadorControl& e : b.m_aJugadores) {
            o << "\n  hueco:";
            CamposJugador(e, escribir);
            o << " nombre=" << Texto(e.m_pszNombre, e.m_szNombrePropio)
              << " demarcacion=" << Texto(e.m_pszDemarcacion, e.m_szDemarcacionPropia) << " posiciones=";
            for (const CPuntoFijo* tabla : e.m_apPosiciones)
                o << (tabla != nullptr);
            o << " registro=" << (e.m_pJugador != nullptr);
        }
    }
    return o.str();
}

// The listed fields' values.
std::vector<long long> Valores(CControlPartido& c)
{
    std::vector<long long> v;
    auto anotar = [&v](const char*, auto& campo) { v.push_back(static_cast<long long>(campo)); };
    CamposControl(c, anotar);
    CamposDatos(c.m_Datos, anotar);
    for (CEquipoControl& b : c.m_aEquipos) {
        CamposEquipo(b, anotar);
        for (CJugadorControl& e : b.m_aJugadores)
            CamposJugador(e, anotar);
    }
    return v;
}

// Every field of a new live match set away from its value, owned texts and tables allocated.
void Ensuciar(CControlPartido& c)
{
    int valor = 0;
    auto poner = [&valor](const char*, auto& campo) {
        using T = std::remove_reference_t<decltype(campo)>;
        T v;
        do
            v = static_cast<T>(valor++ % 90 + 2);
        while (v == campo);
        campo = v;
    };
    CamposControl(c, poner);
    CamposDatos(c.m_Datos, poner);
    c.SetTexto1("ESPANA");
    c.SetTexto2("JORNADA 3");
    c.SetTexto3("PRIMERA");
    static int pantalla = 0;
    c.m_pPantalla = &pantalla;
    c.m_pszClaves = new char[CControlPartido::kTamClaves]();
    c.m_pszClaves[0] = 'L';
    c.AnadirEvento(CEventoControl::kPrimeraParte, 10, 0, 1, 2, 3);
    c.AnadirEvento(CEventoControl::kPenalti, 0, 0, 1, 2, 0);
    CControlPartido::s_pOpcionesEnUso = &c.m_Opciones;
    for (CEquipoControl& b : c.m_aEquipos) {
        CamposEquipo(b, poner);
        b.SetNombre("A CLUB NAME LONGER THAN THE SIDE'S OWN ROOM OF 32");
        b.SetManager("MANAGER");
        for (auto& t : b.m_aszTacticas)
            std::strcpy(t, "4-4-2");
        b.m_aFuenteTablas.resize(CJugadorControl::kNumTacticas * CTactica::kNumEntradas);
        for (CJugadorControl& e : b.m_aJugadores) {
            CamposJugador(e, poner);
            e.SetNombre("PLAYER");
            e.SetDemarcacion("A DEMARCATION TEXT LONGER THAN THE SLOT'S OWN ROOM");
            e.CrearPosiciones();
        }
    }
}

TEST(PartidoReutilizado, LimpioEsComoNuevo)
{
    const CControlPartido nuevo;
    const std::string comoNuevo = Describir(const_cast<CControlPartido&>(nuevo));
    CControlPartido usado;
    Ensuciar(usado);
    // Every field listed above is away from its new value.
    const std::vector<long long> antes = Valores(const_cast<CControlPartido&>(nuevo)), despues = Valores(usado);
    ASSERT_EQ(antes.size(), despues.size());
    for (size_t i = 0; i < antes.size(); ++i)
        EXPECT_NE(antes[i], despues[i]) << "field " << i;
    EXPECT_NE(Describir(usado), comoNuevo);
    EXPECT_EQ(CControlPartido::s_pOpcionesEnUso, &usado.m_Opciones);
    usado.Limpiar();
    EXPECT_EQ(Describir(usado), comoNuevo);
    EXPECT_EQ(CControlPartido::s_pOpcionesEnUso, nullptr);
    // Cleared twice, and after events again: still new.
    usado.AnadirEvento(CEventoControl::kSegundaParte, 5, 1, 4, 5, 6);
    usado.Limpiar();
    usado.Limpiar();
    EXPECT_EQ(Describir(usado), comoNuevo);
}

// What a match left: its record, the generator, the counters, form and condition of both squads.
struct CHuella {
    std::vector<uint8_t> registro;
    uint32_t estado = 0;
    std::vector<uint32_t> jugadores;
    bool operator==(const CHuella& o) const
    {
        return registro == o.registro && estado == o.estado && jugadores == o.jugadores;
    }
};

class PartidoReutilizadoEnTabla : public PruebaMundoPequeno {
protected:
    void TearDown() override
    {
        CControlPartido::SetReutilizar(true);
        PruebaMundoPequeno::TearDown();
    }

    static void Squad(const CEquipo& club, std::vector<uint32_t>& salida)
    {
        for (const CJugador* j : club.m_aPlantilla) {
            salida.push_back(j->m_nId);
            for (uint32_t c : j->m_Estadisticas.m_anContador)
                salida.push_back(c);
            salida.push_back(j->m_nForma);
            salida.push_back(j->m_nForma2);
        }
    }

    // The world loaded afresh, then the table of matches played from one seed, every match on a
    // new live match or on the thread's reused one. Counts what the table went through.
    std::vector<CHuella> JugarTabla(bool reutilizar)
    {
        DestruirContextoJuego();
        CrearContextoJuego();
        CContextoJuego::m_bMostrarPartidos = 0;
        EXPECT_TRUE(CargarBaseDatos());
        const std::vector<CEquipo*> clubes = partido::ClubesQueJuegan();
        EXPECT_GE(clubes.size(), 8u);
        CControlPartido::SetReutilizar(reutilizar);
        m_nPenaltis = m_nGolDeOro = m_nProrroga = m_nExpulsiones = m_nLesiones = m_nHumanos = 0;
        klb_srand(20243);
        std::vector<CHuella> huellas;
        m_nUltimoLocal = 0;
        for (int i = 0; i < kPartidos; ++i) {
            const auto [local, visitante] = partido::ParejaTabla(clubes, i, 7, 3);
            CPartido p = partido::PartidoEnCasa(*local, *visitante);
            switch (i % 6) {
            case 0:  // a tie to be decided, at the next club's ground now and then (a final's)
                p.m_bProrroga = p.m_bPenaltis = 1;
                if (i % 12 == 0)
                    p.m_nEstadio = static_cast<uint16_t>(visitante->GetIdEstadio());
                break;
            case 1: p.m_bProrroga = p.m_bPenaltis = p.m_bGolDeOro = 1; break;       // golden goal
            case 2: p.m_bVer = 1; break;                                            // weather drawn
            case 3:                                                                 // a second leg
                p.m_bProrroga = p.m_bPenaltis = 1;
                p.m_nIdaLocal = 1;
                p.m_nIdaVisitante = 1;
                break;
            default: break;
            }
            // Now and then a human-managed home club: that match has a live match of its own.
            const bool humano = i % 17 == 5;
            if (humano) {
                local->m_pOficina = new CHumanoEquipo();
                ++m_nHumanos;
            }
            std::vector<uint32_t> antes;
            Squad(*local, antes);
            Squad(*visitante, antes);
            if (m_bLimpiarAntes && !humano)
                CControlPartido::Reutilizado().Limpiar();
            p.Jugar(true, false);
            // The record keeps no block of its per-match lists once the match is over.
            EXPECT_EQ(p.m_aIncidencias.GetDatos(), nullptr) << "match " << i;
            EXPECT_EQ(p.m_aEstadisticasLocal.GetDatos(), nullptr) << "match " << i;
            EXPECT_EQ(p.m_aEstadisticasVisitante.GetDatos(), nullptr) << "match " << i;
            CHuella h;
            h.registro = partido::Bytes(p);
            h.estado = klb_rand_estado();
            Squad(*local, h.jugadores);
            Squad(*visitante, h.jugadores);
            if (humano) {
                delete local->m_pOficina;
                local->m_pOficina = nullptr;
            }
            huellas.push_back(h);
            m_nUltimoLocal = humano ? 0 : p.m_nLocal;
            if (m_bDescribir && reutilizar && !humano)
                m_aDescripciones.push_back(Describir(CControlPartido::Reutilizado()));
            // The reused live match after its match, given the short clearing, is a new one.
            if (m_bLimpiezaCorta && reutilizar && !humano) {
                CControlPartido& vivo = CControlPartido::Reutilizado();
                EXPECT_EQ(vivo.m_aEquipos[0].m_nId, p.m_nLocal) << "match " << i;
                // Its players were loaded as the simulation reads them: no name.
                for (const CEquipoControl& b : vivo.m_aEquipos)
                    for (const CJugadorControl& e : b.m_aJugadores)
                        m_nSinNombre += e.Presente() && !e.m_pszNombre;
                vivo.LimpiarTrasRapido();
                EXPECT_EQ(Describir(vivo), m_sNuevo) << "match " << i;
                ++m_nLimpiezasCortas;
            }

            m_nPenaltis += p.m_bPenaltisJugados;
            m_nProrroga += p.m_bProrrogaJugada && !p.m_bGolDeOro;
            m_nGolDeOro += p.m_bProrrogaJugada && p.m_bGolDeOro;
            // Per player: id, 17 counters, form, condition. Counter 12 is the cards, 13 the injury.
            constexpr size_t kPorJugador = 20;
            for (size_t k = 0; k + kPorJugador <= antes.size() && k + kPorJugador <= h.jugadores.size(); k += kPorJugador) {
                m_nExpulsiones += h.jugadores[k + 1 + 12] - antes[k + 1 + 12] >= 2;
                m_nLesiones += h.jugadores[k + 1 + 13] != antes[k + 1 + 13];
            }
        }
        CControlPartido::SetReutilizar(true);
        return huellas;
    }

    static constexpr int kPartidos = 240;
    bool m_bLimpiezaCorta = false;  // check the short clearing after each match on the reused live match
    bool m_bLimpiarAntes = false;   // the reused live match cleared whole before each of its matches
    bool m_bDescribir = false;      // the reused live match described after each of its matches
    std::vector<std::string> m_aDescripciones;
    std::string m_sNuevo;           // a new live match, described
    int m_nLimpiezasCortas = 0;
    int m_nSinNombre = 0;           // players of those matches loaded without their names
    uint16_t m_nUltimoLocal = 0;  // the home club of the last match, when it was a computer club's
    int m_nPenaltis = 0, m_nGolDeOro = 0, m_nProrroga = 0, m_nExpulsiones = 0, m_nLesiones = 0, m_nHumanos = 0;
};

TEST_F(PartidoReutilizadoEnTabla, DejaLoMismoQueUnoNuevoCadaVez)
{
    const std::vector<CHuella> nuevos = JugarTabla(false);
    const std::vector<CHuella> reutilizado = JugarTabla(true);
    // The table went through shoot-outs, both kinds of extra time, sendings-off, injuries and
    // human-managed clubs.
    EXPECT_GE(m_nPenaltis, 3);
    EXPECT_GT(m_nProrroga, 5);
    EXPECT_GE(m_nGolDeOro, 3);
    EXPECT_GT(m_nExpulsiones, 0);
    EXPECT_GT(m_nLesiones, 0);
    EXPECT_GT(m_nHumanos, 5);
    ASSERT_EQ(nuevos.size(), reutilizado.size());
    for (size_t i = 0; i < nuevos.size(); ++i) {
        EXPECT_EQ(nuevos[i].registro, reutilizado[i].registro) << "match " << i;
        EXPECT_EQ(nuevos[i].estado, reutilizado[i].estado) << "match " << i;
        EXPECT_EQ(nuevos[i].jugadores, reutilizado[i].jugadores) << "match " << i;
    }
    // The last match, between computer clubs, was played on the reused live match.
    ASSERT_NE(m_nUltimoLocal, 0);
    const CControlPartido& vivo = CControlPartido::Reutilizado();
    EXPECT_EQ(vivo.m_aEquipos[0].m_nId, m_nUltimoLocal);
    EXPECT_TRUE(vivo.m_bJugado);
}

// A quick match without screens on the reused live match loads only what the simulation reads and
// its clearing resets only what such a match writes: after every match of the table (extra time,
// golden goal, shoot-outs, cards, injuries, emptied slots) the short clearing leaves a new live
// match, field by field and text by text.
TEST_F(PartidoReutilizadoEnTabla, LaLimpiezaCortaDejaUnoNuevo)
{
    const CControlPartido nuevo;
    m_sNuevo = Describir(const_cast<CControlPartido&>(nuevo));
    m_bLimpiezaCorta = true;
    JugarTabla(true);
    EXPECT_GT(m_nLimpiezasCortas, kPartidos / 2);
    EXPECT_GT(m_nSinNombre, 11 * m_nLimpiezasCortas);
    EXPECT_GE(m_nPenaltis, 3);
    EXPECT_GE(m_nGolDeOro, 3);
    EXPECT_GT(m_nExpulsiones, 0);
    EXPECT_GT(m_nLesiones, 0);
}

// A quick match without screens set up over what the last one left on the reused live match
// leaves it as the same match set up on a cleared one: field by field and text by text after every
// match of the table, with the same records, players and generator.
TEST_F(PartidoReutilizadoEnTabla, SinLimpiarAntesQuedaComoLimpiandolo)
{
    m_bDescribir = true;
    const std::vector<CHuella> sinLimpiar = JugarTabla(true);
    const std::vector<std::string> dejados = m_aDescripciones;
    m_aDescripciones.clear();
    m_bLimpiarAntes = true;
    const std::vector<CHuella> limpiando = JugarTabla(true);
    EXPECT_GE(m_nGolDeOro, 3);
    EXPECT_GT(m_nExpulsiones, 0);
    EXPECT_GT(m_nLesiones, 0);
    ASSERT_EQ(dejados.size(), m_aDescripciones.size());
    EXPECT_GT(dejados.size(), static_cast<size_t>(kPartidos) / 2);
    for (size_t i = 0; i < dejados.size(); ++i)
        EXPECT_EQ(dejados[i], m_aDescripciones[i]) << "match " << i;
    ASSERT_EQ(sinLimpiar.size(), limpiando.size());
    for (size_t i = 0; i < sinLimpiar.size(); ++i)
        EXPECT_EQ(sinLimpiar[i], limpiando[i]) << "match " << i;
}

}  // namespace
