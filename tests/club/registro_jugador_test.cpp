// The player record as a saved game writes it: its fields gathered in one run whose room is
// asked for part by part, so that lists longer than the run and the parts with writers of their
// own (names, offers, an agreed contract, a call-up) go out at other places in the run than when
// each section is written alone. Either way the bytes must be the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/cesion.h"
#include "core/flujomemoria.h"
#include "core/incidencia.h"
#include "core/jugador.h"
#include "core/jugadorsecciones.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "platform/lienzo/lectorbinario.h"

namespace {

template <class F>
std::vector<uint8_t> Escrito(F escribir)
{
    CFlujoMemoria f;
    escribir(f);
    return f.Bytes();
}

// The record written section by section, each in a run of its own.
std::vector<uint8_t> PorSecciones(const CJugador& j)
{
    return Escrito([&](CFlujoMemoria& f) {
        f.WriteOrThrow(j.m_nIdArchivo);
        for (auto* seccion : {&EscribirBasicos, &EscribirEstadisticas, &EscribirLesion, &EscribirSeguro,
                              &EscribirContrato, &EscribirOfertas, &EscribirCesiones, &EscribirIncidencias,
                              &EscribirConvocatoria, &EscribirParametros, &EscribirRestoJugador})
            seccion(j, f);
    });
}

struct SCasoRegistro {
    const char* nombre;
    bool conNombres;    // a player made in the game: his names travel
    int tarjetas;       // entries of each competition list
    int ofertas;        // offers to him and to his club
    bool cesion;        // an agreed next contract and a loan request
    bool convocatoria;  // a national call-up
};

void Llenar(CJugador& j, const SCasoRegistro& caso)
{
    j.m_nId = 4321;
    j.m_nIdArchivo = caso.conNombres ? 0 : 4321;
    if (caso.conNombres)
        j.AsignarNombres("Perez", "Juan Perez Gomez");
    j.m_nEquipo = 17;
    j.m_nForma = 61;
    j.m_Estadisticas.m_anContador[0] = 3;
    j.m_Estadisticas.m_anContador[1] = 70000;
    j.m_Estadisticas.m_anContador[15] = 9;
    j.m_Lesion.m_nSemanas = 2;
    j.m_Lesion.m_nTotal = 5;
    j.m_Contrato.m_nEquipo = 17;
    j.m_Contrato.m_fSueldo = 1.5e6f;
    j.m_Contrato.m_fPrimaGol = 1000.0f;
    j.m_Contrato.m_nGolesTemporada = 4;
    j.m_Contrato.m_nPartidosRenovacion = 20;
    j.m_Contrato.m_nContadorRenovacion = 7;
    j.m_Contrato.m_nAnos = 3;
    j.m_Contrato.m_nAnosRestantes = 2;
    for (int i = 0; i < caso.tarjetas; ++i) {
        const auto c = static_cast<uint16_t>(1000 + i);
        j.m_aTarjetas.Anadir(CTarjetasCompeticion{c, static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3)});
        j.m_aEstados.Anadir(CEstadoCompeticion{c, 2, static_cast<uint8_t>(i)});
        j.m_aEstadosPendientes.Anadir(CEstadoPendiente{c, 1, 3, static_cast<uint8_t>(i % 7)});
    }
    for (int i = 0; i < caso.ofertas; ++i) {
        COfertaJugador o;
        o.m_nEquipo = static_cast<uint16_t>(30 + i);
        o.m_fSueldo = 2.0e6f + static_cast<float>(i);
        j.m_aOfertasJugador.Anadir(o);
        COfertaClub oc;
        oc.m_nEquipo = static_cast<uint16_t>(60 + i);
        j.m_aOfertasClub.Anadir(oc);
    }
    if (caso.cesion) {
        j.m_nEquipoProximo = 44;
        j.m_nTemporadaProxima = 1;
        j.m_pCesion = new CContratoFirmado();
        j.m_pCesion->m_nEquipo = 44;
        j.m_pCesion->m_fTraspaso = 3.0e7f;
        j.m_PeticionCesion.m_nEquipo = 55;
        j.m_PeticionCesion.m_nDuracion = 8;
    }
    if (caso.convocatoria) {
        j.m_pIncidencia = new CIncidencia();
        j.m_pIncidencia->m_nIndice = 2;
    }
}

}  // namespace

// Each case puts the run's flushes elsewhere: none (a plain record), before the names, inside
// lists of every length up to the longest a record holds (255, several times the run), around
// the offers' and the agreed contract's own writers.
TEST(RegistroJugador, EnUnTramoComoSeccionPorSeccion)
{
    const SCasoRegistro casos[] = {
        {"plain", false, 0, 0, false, false},
        {"names", true, 0, 0, false, false},
        {"short lists", false, 3, 2, true, true},
        {"lists filling the run", true, 40, 1, false, true},
        {"lists past the run", false, 120, 4, true, false},
        {"longest lists", true, 255, 12, true, true},
    };
    for (const SCasoRegistro& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        CJugador j;
        Llenar(j, caso);
        const std::vector<uint8_t> entero = Escrito([&](CFlujoMemoria& f) { EscribirJugadorPartida(j, f); });
        EXPECT_EQ(entero, PorSecciones(j));
        // The online record is the same sections without the rest.
        const std::vector<uint8_t> rest = Escrito([&](CFlujoMemoria& f) { EscribirRestoJugador(j, f); });
        const std::vector<uint8_t> online = Escrito([&](CFlujoMemoria& f) { EscribirJugadorOnline(j, f); });
        ASSERT_EQ(entero.size(), 2 + online.size() + rest.size());
        EXPECT_TRUE(std::equal(online.begin(), online.end(), entero.begin() + 2));
        // Every list entry is on the stream: cards 4 bytes, states 4, deferred states 5.
        EXPECT_GE(entero.size(), static_cast<size_t>(13 * caso.tarjetas));
    }
}

namespace {

// The record read from its written form (every byte of it) and written again.
std::vector<uint8_t> ReescritoTrasLeer(const std::vector<uint8_t>& bytes)
{
    CNXReadBinaryFile f;
    EXPECT_TRUE(f.OpenMemory(bytes.data(), static_cast<int32_t>(bytes.size())));
    CJugador leido;
    LeerJugadorPartida(leido, f);
    EXPECT_EQ(f.GetPosition(), static_cast<int32_t>(bytes.size()));
    return Escrito([&](CFlujoMemoria& f2) { EscribirJugadorPartida(leido, f2); });
}

}  // namespace

// The competition lists' counts follow one another where the lists before them are empty: the
// card list of every length up to the longest, after loan sections of several lengths (so that its
// last entry ends at every place in the run, its last byte among them), with the lists after it
// empty or not. Each record is written whole, as section by section, and is read back the same.
TEST(RegistroJugador, CuentasDeListasVaciasTrasUnaListaQueLlenaElTramo)
{
    const struct {
        const char* nombre;
        uint16_t proximo;  // a next season's move: two bytes more in the loan section
        bool cesion;       // an agreed contract: its stream in the loan section
        int estados;
        int pendientes;
    } casos[] = {
        {"states and deferred empty", 0, false, 0, 0},
        {"states and deferred empty after a move", 47, false, 0, 0},
        {"states and deferred empty after an agreed contract", 47, true, 0, 0},
        {"one deferred state", 47, false, 0, 1},
        {"one state", 0, true, 1, 0},
    };
    for (const auto& caso : casos) {
        for (int tarjetas = 0; tarjetas <= 255; ++tarjetas) {
            SCOPED_TRACE(::testing::Message() << caso.nombre << ", " << tarjetas << " cards");
            CJugador j;
            Llenar(j, {caso.nombre, false, 0, 1, false, false});
            j.m_nEquipoProximo = caso.proximo;
            if (caso.cesion) {
                j.m_pCesion = new CContratoFirmado();
                j.m_pCesion->m_nEquipo = caso.proximo;
            }
            for (int i = 0; i < tarjetas; ++i)
                j.m_aTarjetas.Anadir(CTarjetasCompeticion{static_cast<uint16_t>(1000 + i), 1, 2});
            for (int i = 0; i < caso.estados; ++i)
                j.m_aEstados.Anadir(CEstadoCompeticion{static_cast<uint16_t>(2000 + i), 2, 1});
            for (int i = 0; i < caso.pendientes; ++i)
                j.m_aEstadosPendientes.Anadir(CEstadoPendiente{static_cast<uint16_t>(3000 + i), 1, 3, 2});
            std::vector<uint8_t> entero;
            ASSERT_NO_THROW(entero = Escrito([&](CFlujoMemoria& f) { EscribirJugadorPartida(j, f); }));
            ASSERT_EQ(entero, PorSecciones(j));
            ASSERT_EQ(ReescritoTrasLeer(entero), entero);
        }
    }
}

// Every one-byte field of the record and both ids, each given a value of its own, come back into
// their own fields when the record is written and read again: the writer copies runs of fields
// that lie together in the record, so a field moved in the record or a run taken from the wrong
// place shows here as two values exchanged or shifted.
TEST(RegistroJugador, CadaCampoVuelveASuCampo)
{
    using Byte = uint8_t CJugador::*;
    const struct {
        const char* nombre;
        Byte campo;
    } bytes[] = {
        {"penalties", &CJugador::m_nPenaltis},     {"left corner", &CJugador::m_nCornerIzq},
        {"right corner", &CJugador::m_nCornerDer}, {"left free kick", &CJugador::m_nFaltaIzq},
        {"right free kick", &CJugador::m_nFaltaDer}, {"shirt", &CJugador::m_nDorsal},
        {"position", &CJugador::m_nPosicion},      {"stored slot", &CJugador::m_nHuecoGuardado},
        {"slot", &CJugador::m_nHueco},             {"nationality", &CJugador::m_nNacionalidad},
        {"line", &CJugador::m_nDemarcacion},       {"foot", &CJugador::m_nPie},
        {"speed", &CJugador::m_nVelocidad},        {"stamina", &CJugador::m_nResistencia},
        {"aggression", &CJugador::m_nAgresividad}, {"quality", &CJugador::m_nCalidad},
        {"goalkeeping", &CJugador::m_nPortero},    {"tackling", &CJugador::m_nEntrada},
        {"passing", &CJugador::m_nPase},           {"dribbling", &CJugador::m_nRegate},
        {"finishing", &CJugador::m_nRemate},       {"shooting", &CJugador::m_nTiro},
        {"form", &CJugador::m_nForma},             {"second form", &CJugador::m_nForma2},
        {"contentment 1", &CJugador::m_nAnimo1},   {"contentment 2", &CJugador::m_nAnimo2},
        {"contentment 3", &CJugador::m_nAnimo3},   {"contentment 4", &CJugador::m_nAnimo4},
        {"skin", &CJugador::m_nPiel},              {"hair colour", &CJugador::m_nColorPelo},
        {"hair style", &CJugador::m_nTipoPelo},    {"beard", &CJugador::m_nTipoBarba},
        {"league country", &CJugador::m_nPaisLiga}, {"height", &CJugador::m_nAltura},
        {"weight", &CJugador::m_nPeso},            {"second nationality", &CJugador::m_nNacionalidad2},
        {"list flags", &CJugador::m_nFlags},       {"recovery", &CJugador::m_bRecuperacion},
        {"previous form", &CJugador::m_nFormaAnterior}, {"state", &CJugador::m_nEstado},
        {"state value", &CJugador::m_nValorEstado}, {"youth training", &CJugador::m_nReservado},
    };
    CJugador j;
    Llenar(j, {"every field", false, 0, 0, false, false});
    j.m_nIdTabla = 0x1234;
    uint8_t valor = 1;
    for (const auto& b : bytes)
        j.*b.campo = valor++;
    std::vector<uint8_t> escrito;
    ASSERT_NO_THROW(escrito = Escrito([&](CFlujoMemoria& f) { EscribirJugadorPartida(j, f); }));
    CNXReadBinaryFile f;
    ASSERT_TRUE(f.OpenMemory(escrito.data(), static_cast<int32_t>(escrito.size())));
    CJugador leido;
    LeerJugadorPartida(leido, f);
    EXPECT_EQ(f.GetPosition(), static_cast<int32_t>(escrito.size()));
    for (const auto& b : bytes)
        EXPECT_EQ(leido.*b.campo, j.*b.campo) << b.nombre;
    EXPECT_EQ(leido.m_nIdTabla, 0x1234);
    EXPECT_EQ(leido.m_nIdArchivo, j.m_nIdArchivo);
    EXPECT_EQ(leido.m_nId, j.m_nId);
}
