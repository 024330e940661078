// Tests of the match record's stream: the full record at its offsets, the
// online forms, round trips, byte mappings, and the refusal of short or
// damaged input.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "comun/bytes_le.h"
#include "core/contexto.h"
#include "core/flujomemoria.h"
#include "core/partido.h"
#include "flujos_prueba.h"
#include "partido_comun.h"
#include "platform/lienzo/lectorbinario.h"

using partido::Bytes;
using partido::U16;
using partido::U32;

namespace {

// A record with every field set to a value of its own, two events, three
// incidents and statistics on both sides.
CPartido Lleno()
{
    CPartido p;
    p.m_nNumero = 0x1234;
    p.m_nCambiosDia = 0xA1B2C3D4;
    p.m_nDato1 = 0x0102;
    p.m_nDato2 = 0x0304;
    p.m_bVer = 1;
    p.m_anTaquilla[0] = 50;
    p.m_anTaquilla[3] = 77;
    p.m_nContadorLocal = 0x0A0B;
    p.m_nContadorVisitante = 0x0C0D;
    p.m_nSuplentes = 5;
    p.m_anReglas[2] = 9;
    p.m_bCampoNeutral = 1;
    p.m_nIdaLocal = 2;
    p.m_nIdaVisitante = 1;
    p.m_nIdaLocal2 = 254;
    p.m_nIdaVisitante2 = 253;
    p.m_nLocal = 101;
    p.m_nVisitante = 202;
    p.m_nGolesLocal = 3;
    p.m_nGolesVisitante = 2;
    p.m_bJugado = 1;
    p.m_nEstadio = 0x0384;
    p.m_bProrrogaJugada = 1;
    p.m_nGolesProrrogaLocal = 1;
    p.m_nGolesProrrogaVisitante = 0;
    p.m_bPenaltisJugados = 1;
    p.m_nPenaltisLocal = 4;
    p.m_nPenaltisVisitante = 3;
    p.m_bProrroga = 1;
    p.m_bPenaltis = 1;
    p.m_bGolDeOro = 1;
    p.m_bReglaReservada = 1;
    p.m_nReservado = 0x55;
    CEventoPartido e1{10105, 101, 20201, 2, 67, 0};
    CEventoPartido e2{20203, 202, 10101, 1, 12, 1};
    CEventoPartido ev[2] = {e1, e2};
    p.SetEventos(ev, 2);
    p.m_nAforo = 40000;
    p.m_nAsistencia = 80;
    p.m_nPrecio = 2500;
    p.m_nAficionLocal = 90;
    p.m_nAficionVisitante = 10;
    p.m_nTaquilla = 80000000;
    p.m_nNieve = 0;
    p.m_nLluvia = 100;
    p.m_nTemperatura = 12;
    p.m_nNocheForzada = 0;
    p.m_bNoche = 1;
    p.m_nTerreno = 3;
    p.m_nMejorJugador = 10105;
    p.m_nMejorLocal = 10105;
    p.m_nMejorVisitante = 20203;
    p.m_aIncidencias.Anadir({1, 30, 101, 10104});
    p.m_aIncidencias.Anadir({1, 70, 101, 10104});
    p.m_aIncidencias.Anadir({2, 88, 202, 20209});
    CEstadisticasJugador s;
    for (int i = 0; i < CEstadisticasJugador::kNumContadores; ++i)
        s.m_anContador[i] = static_cast<uint32_t>(100 + i);
    p.SetEstadisticasLocal(s, 10105);
    s.m_anContador[4] = 7;
    p.SetEstadisticasVisitante(s, 20203);
    p.SetEstadisticasVisitante(s, 20204);
    return p;
}

// Reads a record back from bytes; false when it was refused.
bool Leer(const std::vector<uint8_t>& bytes, CPartido& p, EFormaPartido forma = EFormaPartido::Completa)
{
    CLectorBytes f(bytes);
    try {
        p.Cargar(f, forma);
    } catch (int) {
        return false;
    }
    return true;
}

// The record cut every `paso` bytes: each cut one is refused, the stream back where it began.
void EsperarRechazoCortado(const std::vector<uint8_t>& b, size_t paso)
{
    for (size_t corte = 0; corte < b.size(); corte += paso) {
        CPartido p;
        CLectorBytes f(b, corte);
        ASSERT_FALSE(p.CargarRegistro(f)) << "cut at " << corte;
        EXPECT_EQ(f.GetPosition(), 0) << "cut at " << corte;
    }
}

TEST(PartidoFlujo, TheFullRecordLiesAtItsOffsets)
{
    const CPartido p = Lleno();
    const std::vector<uint8_t> b = Bytes(p);
    const size_t n = 2, k = 3, h = 1, a = 2;
    ASSERT_EQ(b.size(), 36 + 8 * n + 89 + 6 * k + 6 + 70 * h + 4 + 70 * a);

    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[1], 1);
    EXPECT_EQ(U32(b, 2), 0xA1B2C3D4u);
    EXPECT_EQ(b[6], 2);
    EXPECT_EQ(b[7], 1);
    EXPECT_EQ(b[8], 254);
    EXPECT_EQ(b[9], 253);
    EXPECT_EQ(U16(b, 10), 101);
    EXPECT_EQ(U16(b, 12), 202);
    EXPECT_EQ(b[14], 3);
    EXPECT_EQ(b[15], 2);
    EXPECT_EQ(b[16], 1);
    EXPECT_EQ(U16(b, 17), 0x0102);
    EXPECT_EQ(U16(b, 19), 0x0304);
    EXPECT_EQ(U16(b, 21), 0x0384);
    const uint8_t reglas[] = {1, 1, 1, 1, 0, 1, 1, 0x55, 1, 4, 3};  // offsets 23..33
    for (size_t i = 0; i < sizeof reglas; ++i)
        EXPECT_EQ(b[23 + i], reglas[i]) << "offset " << 23 + i;
    EXPECT_EQ(U16(b, 34), n);
    // Events: scorer, team, goalkeeper, kind with bit 7 for an own goal, minute.
    EXPECT_EQ(U16(b, 36), 10105);
    EXPECT_EQ(U16(b, 38), 101);
    EXPECT_EQ(U16(b, 40), 20201);
    EXPECT_EQ(b[42], 2);
    EXPECT_EQ(b[43], 67);
    EXPECT_EQ(b[44 + 6], 0x81);

    const size_t B = 36 + 8 * n;
    const uint32_t enteros[] = {40000, 80, 2500, 90, 10, 80000000, 0, 100, 12};
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(U32(b, B + 4 * i), enteros[i]) << "B+" << 4 * i;
    EXPECT_EQ(b[B + 36], 3);
    EXPECT_EQ(b[B + 37], 1);
    EXPECT_EQ(b[B + 38], 0);
    EXPECT_EQ(U16(b, B + 39), 0x0A0B);
    EXPECT_EQ(U16(b, B + 41), 0x0C0D);
    EXPECT_EQ(U32(b, B + 43), 50u);
    EXPECT_EQ(U32(b, B + 47), 0xFFFFFFFFu);
    EXPECT_EQ(U32(b, B + 55), 77u);
    EXPECT_EQ(U16(b, B + 59), 10105);
    EXPECT_EQ(U16(b, B + 61), 10105);
    EXPECT_EQ(U16(b, B + 63), 20203);
    EXPECT_EQ(U32(b, B + 65), 5u);
    EXPECT_EQ(U32(b, B + 69), 3u);
    EXPECT_EQ(U32(b, B + 77), 9u);
    EXPECT_EQ(U32(b, B + 85), k);
    EXPECT_EQ(b[B + 89], 1);
    EXPECT_EQ(b[B + 90], 30);
    EXPECT_EQ(U16(b, B + 91), 101);
    EXPECT_EQ(U16(b, B + 93), 10104);
    EXPECT_EQ(b[B + 89 + 12], 2);

    const size_t G = B + 89 + 6 * k;
    EXPECT_EQ(U16(b, G), 0x1234);
    EXPECT_EQ(U32(b, G + 2), h);
    EXPECT_EQ(U32(b, G + 6), 100u);
    EXPECT_EQ(U32(b, G + 6 + 64), 116u);
    EXPECT_EQ(U16(b, G + 6 + 68), 10105);
    const size_t H = G + 6 + 70 * h;
    EXPECT_EQ(U32(b, H), a);
    EXPECT_EQ(U32(b, H + 4 + 16), 7u);
    EXPECT_EQ(U16(b, H + 4 + 70 + 68), 20204);
}

TEST(PartidoFlujo, ARecordWithoutEventsGoesStraightToTheCapacity)
{
    CPartido p;
    p.m_nAforo = 12345;
    const std::vector<uint8_t> b = Bytes(p);
    EXPECT_EQ(U16(b, 34), 0);
    EXPECT_EQ(U32(b, 36), 12345u);
    EXPECT_EQ(b.size(), 36u + 89 + 6 + 4);
}

// Every mix of empty and filled lists (events, incidents, the two sides' statistics): each list
// left empty is its count alone, the record's other bytes where the full record has them, and the
// record reads back as written.
TEST(PartidoFlujo, EachMixOfEmptyListsIsTheFullRecordWithThoseEntriesCut)
{
    const CPartido lleno = Lleno();
    const std::vector<uint8_t> full = Bytes(lleno);
    const size_t n = 2, k = 3, h = 1, a = 2;
    const size_t B = 36 + 8 * n, G = B + 89 + 6 * k, H = G + 6 + 70 * h;
    const auto tramo = [&](std::vector<uint8_t>& b, size_t desde, size_t hasta) {
        b.insert(b.end(), full.begin() + static_cast<long>(desde), full.begin() + static_cast<long>(hasta));
    };
    const auto cuenta = [](std::vector<uint8_t>& b, uint32_t valor, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.push_back(static_cast<uint8_t>(valor >> (8 * i)));
    };
    for (int mezcla = 0; mezcla < 16; ++mezcla) {
        const bool eventos = mezcla & 1, incidencias = mezcla & 2, locales = mezcla & 4, visitantes = mezcla & 8;
        CPartido p = Lleno();
        if (!eventos)
            p.m_aEventos.RemoveAll();
        if (!incidencias)
            p.m_aIncidencias.RemoveAll();
        if (!locales)
            p.m_aEstadisticasLocal.RemoveAll();
        if (!visitantes)
            p.m_aEstadisticasVisitante.RemoveAll();
        std::vector<uint8_t> esperado;
        tramo(esperado, 0, 34);
        cuenta(esperado, eventos ? n : 0, 2);
        if (eventos)
            tramo(esperado, 36, B);
        tramo(esperado, B, B + 85);
        cuenta(esperado, incidencias ? k : 0, 4);
        if (incidencias)
            tramo(esperado, B + 89, G);
        tramo(esperado, G, G + 2);
        cuenta(esperado, locales ? h : 0, 4);
        if (locales)
            tramo(esperado, G + 6, H);
        cuenta(esperado, visitantes ? a : 0, 4);
        if (visitantes)
            tramo(esperado, H + 4, full.size());
        const std::vector<uint8_t> b = Bytes(p);
        EXPECT_EQ(b, esperado) << "lists filled (events, incidents, home, away): " << eventos << incidencias
                               << locales << visitantes;
        CPartido leido;
        ASSERT_TRUE(Leer(b, leido)) << "mix " << mezcla;
        EXPECT_EQ(Bytes(leido), b) << "mix " << mezcla;
        EXPECT_EQ(leido.m_aEventos.GetNum(), eventos ? 2 : 0) << "mix " << mezcla;
        EXPECT_EQ(leido.m_aEstadisticasVisitante.GetNum(), visitantes ? 2 : 0) << "mix " << mezcla;
    }
}

TEST(PartidoFlujo, RoundTripGivesTheSameRecord)
{
    const CPartido original = Lleno();
    const std::vector<uint8_t> b = Bytes(original);
    CPartido leido;
    ASSERT_TRUE(Leer(b, leido));
    EXPECT_EQ(Bytes(leido), b);
    EXPECT_EQ(leido.m_nNumero, original.m_nNumero);
    EXPECT_EQ(leido.GetNumEventos(), 2);
    EXPECT_EQ(leido.GetEvento(1).m_bPropia, 1);
    EXPECT_EQ(leido.GetEvento(1).m_nTipo, 1);
    EXPECT_EQ(leido.m_aIncidencias.GetNum(), 3);
    EXPECT_EQ(leido.m_aEstadisticasVisitante.GetNum(), 2);
    // Reading over a record with more entries shrinks its lists to the counts read.
    CPartido otro = Lleno();
    otro.m_aEstadisticasLocal.SetSize(9);
    ASSERT_TRUE(Leer(b, otro));
    EXPECT_EQ(otro.m_aEstadisticasLocal.GetNum(), 1);
    EXPECT_EQ(Bytes(otro), b);
}

// The possession a played match showed is held in memory only: the stored form is the same with it
// or without it, and a whole record read over a match that had one leaves none (the statistics
// read with it are all that is known); a standings update read over it keeps it.
TEST(PartidoFlujo, TheShownPossessionStaysOutOfTheStream)
{
    CPartido con = Lleno();
    con.m_nPosesionLocal = 57;
    const std::vector<uint8_t> b = Bytes(Lleno());
    EXPECT_EQ(Bytes(con), b);
    struct Caso {
        EFormaPartido forma;
        int32_t queda;
    };
    const Caso casos[] = {{EFormaPartido::Completa, -1}, {EFormaPartido::Clasificacion, 57}, {EFormaPartido::Resumen, 57}};
    for (const Caso& c : casos) {
        CPartido leido = con;
        EXPECT_EQ(leido.m_nPosesionLocal, 57) << "a copy keeps it";
        CPartido fuente = Lleno();
        ASSERT_TRUE(Leer(Bytes(fuente, c.forma), leido, c.forma)) << static_cast<int>(c.forma);
        EXPECT_EQ(leido.m_nPosesionLocal, c.queda) << static_cast<int>(c.forma);
    }
}

TEST(PartidoFlujo, ListsOfManyEntriesRoundTripEntryByEntry)
{
    // More entries than a read takes at once, each with values of its own: an entry out of place
    // across a read's end would show in its fields.
    CPartido original = Lleno();
    std::vector<CEventoPartido> eventos;
    for (int i = 0; i < 301; ++i)
        eventos.push_back({static_cast<uint16_t>(1000 + i), static_cast<uint16_t>(i * 3), static_cast<uint16_t>(7 * i + 1),
                           1 + i % 5, static_cast<uint8_t>(i % 121), static_cast<uint8_t>(i % 2)});
    original.SetEventos(eventos.data(), static_cast<int>(eventos.size()));
    for (int i = 0; i < 250; ++i)
        original.m_aIncidencias.Anadir({1 + i % 2, static_cast<uint8_t>(i % 120), static_cast<uint16_t>(i), static_cast<uint16_t>(5 * i)});
    CEstadisticasJugador s;
    for (int j = 0; j < 37; ++j) {
        for (int i = 0; i < CEstadisticasJugador::kNumContadores; ++i)
            s.m_anContador[i] = static_cast<uint32_t>(j * 100 + i);
        original.SetEstadisticasLocal(s, static_cast<uint16_t>(30000 + j));
        original.SetEstadisticasVisitante(s, static_cast<uint16_t>(40000 + j));
    }
    const std::vector<uint8_t> b = Bytes(original);
    CPartido leido;
    ASSERT_TRUE(Leer(b, leido));
    EXPECT_EQ(Bytes(leido), b);
    ASSERT_EQ(leido.GetNumEventos(), 301);
    EXPECT_EQ(leido.GetEvento(300).m_nGoleador, 1300);
    EXPECT_EQ(leido.GetEvento(300).m_nPortero, 7 * 300 + 1);
    EXPECT_EQ(leido.GetEvento(299).m_bPropia, 1);
    ASSERT_EQ(leido.m_aIncidencias.GetNum(), 253);
    EXPECT_EQ(leido.m_aIncidencias[252].m_nJugador, 5 * 249);
    ASSERT_EQ(leido.m_aEstadisticasLocal.GetNum(), 38);
    EXPECT_EQ(leido.m_aEstadisticasLocal[37].m_nIdJugador, 30036);
    EXPECT_EQ(leido.m_aEstadisticasVisitante[38].m_Estadisticas.m_anContador[16], 3616u);
    // Cut anywhere, the record is refused and the stream is back at its start.
    EsperarRechazoCortado(b, 97);
}

TEST(PartidoFlujo, BytesMapAsTheFormatSays)
{
    // The pitch: 0, 2, 3, 4 as they are, anything else as 1.
    const struct {
        int32_t terreno;
        uint8_t byte;
    } terrenos[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}, {-1, 1}, {300, 1}};
    for (const auto& t : terrenos) {
        CPartido p;
        p.m_nTerreno = t.terreno;
        EXPECT_EQ(Bytes(p)[36 + 36], t.byte) << t.terreno;
    }
    // An incident kind beyond 2 goes out as 3 and comes back as 0; an event
    // kind byte whose low bits pass 5 comes back as 0 (the own-goal bit kept).
    CPartido p;
    p.m_aIncidencias.Anadir({7, 10, 101, 5});
    std::vector<uint8_t> b = Bytes(p);
    EXPECT_EQ(b[36 + 89], 3);
    CPartido q;
    ASSERT_TRUE(Leer(b, q));
    EXPECT_EQ(q.m_aIncidencias[0].m_nTipo, 0);

    CEventoPartido e{1, 2, 3, 1, 4, 0};
    p.SetEventos(&e, 1);
    b = Bytes(p);
    b[36 + 6] = 0x8E;
    ASSERT_TRUE(Leer(b, q));
    EXPECT_EQ(q.GetEvento(0).m_nTipo, 0);
    EXPECT_EQ(q.GetEvento(0).m_bPropia, 1);

    // Flags are set by the byte 1 only; the golden goal and the night by any non-zero byte.
    b = Bytes(CPartido());
    b[23] = 2;  // extra time allowed
    b[24] = 2;  // golden goal
    b[36 + 37] = 7;  // night
    ASSERT_TRUE(Leer(b, q));
    EXPECT_EQ(q.m_bProrroga, 0);
    EXPECT_EQ(q.m_bGolDeOro, 1);
    EXPECT_EQ(q.m_bNoche, 1);
}

// Each event and incident goes out as its bytes, field by field at its offset whatever the
// values: ids and minutes at their widest, kinds beyond the range (sent as 0, or 3 for an
// incident) and any non-zero own-goal flag as bit 7, none of them spilling into a neighbour.
TEST(PartidoFlujo, EachEventAndIncidentIsItsBytes)
{
    const struct {
        CEventoPartido e;
        uint8_t tipo;  // the kind byte written
    } eventos[] = {
        {{0xFFFF, 0xFFFF, 0xFFFF, 5, 0xFF, 1}, 0x85},
        {{0x8001, 0x7FFE, 0x0100, -1, 0x80, 0}, 0x00},
        {{1, 2, 3, 6, 120, 2}, 0x80},
        {{0x1234, 0x5678, 0x9ABC, 4, 0, 0}, 0x04},
        {{0, 0, 0, 0x7FFFFFFF, 1, 0}, 0x00},
    };
    const struct {
        CIncidenciaPartido i;
        uint8_t tipo;
    } incidencias[] = {
        {{2, 0xFF, 0xFFFF, 0xFFFF}, 2},
        {{-5, 0x80, 0x8001, 0x7FFE}, 3},
        {{0, 1, 0x1234, 0x5678}, 0},
        {{1, 120, 0, 0}, 1},
    };
    CPartido p;
    std::vector<CEventoPartido> lista;
    for (const auto& c : eventos)
        lista.push_back(c.e);
    p.SetEventos(lista.data(), static_cast<int>(lista.size()));
    for (const auto& c : incidencias)
        p.m_aIncidencias.Anadir(c.i);
    const std::vector<uint8_t> b = Bytes(p);
    const size_t n = std::size(eventos), k = std::size(incidencias);
    ASSERT_EQ(b.size(), 36 + 8 * n + 89 + 6 * k + 6 + 4);
    ASSERT_EQ(U16(b, 34), n);
    for (size_t i = 0; i < n; ++i) {
        const CEventoPartido& e = eventos[i].e;
        const size_t o = 36 + 8 * i;
        EXPECT_EQ(U16(b, o), e.m_nGoleador) << "event " << i;
        EXPECT_EQ(U16(b, o + 2), e.m_nEquipo) << "event " << i;
        EXPECT_EQ(U16(b, o + 4), e.m_nPortero) << "event " << i;
        EXPECT_EQ(b[o + 6], eventos[i].tipo) << "event " << i;
        EXPECT_EQ(b[o + 7], e.m_nMinuto) << "event " << i;
    }
    const size_t B = 36 + 8 * n;
    ASSERT_EQ(U32(b, B + 85), k);
    for (size_t i = 0; i < k; ++i) {
        const CIncidenciaPartido& x = incidencias[i].i;
        const size_t o = B + 89 + 6 * i;
        EXPECT_EQ(b[o], incidencias[i].tipo) << "incident " << i;
        EXPECT_EQ(b[o + 1], x.m_nMinuto) << "incident " << i;
        EXPECT_EQ(U16(b, o + 2), x.m_nEquipo) << "incident " << i;
        EXPECT_EQ(U16(b, o + 4), x.m_nJugador) << "incident " << i;
    }
    // The record after the incidents is where it belongs: the carried number follows them.
    p.m_nNumero = 0xBEEF;
    EXPECT_EQ(U16(Bytes(p), B + 89 + 6 * k), 0xBEEF);
}

TEST(PartidoFlujo, TheTieRulesShareTheFirstByte)
{
    // Neutral venue in the first bit, away goals only after extra time in the second; a record
    // saved before the second rule existed holds 0 or 1 and reads as it was written.
    const struct {
        uint8_t byte, neutral, fueraTrasProrroga;
    } casos[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 1, 1}, {4, 0, 0}, {0xFF, 0, 0}};
    for (const auto& c : casos) {
        std::vector<uint8_t> b = Bytes(CPartido());
        b[0] = c.byte;
        CPartido q = Lleno();
        ASSERT_TRUE(Leer(b, q)) << int(c.byte);
        EXPECT_EQ(q.m_bCampoNeutral, c.neutral) << int(c.byte);
        EXPECT_EQ(q.m_bGolesFueraTrasProrroga, c.fueraTrasProrroga) << int(c.byte);
        if (c.byte <= 3) {
            EXPECT_EQ(Bytes(q)[0], c.byte) << "written back as read";
        }
    }
    // The rule travels with the record in the online forms too, and is copied with it.
    CPartido p;
    p.m_bGolesFueraTrasProrroga = 1;
    EXPECT_EQ(Bytes(p)[0], 2);
    EXPECT_EQ(Bytes(p, EFormaPartido::Clasificacion)[0], 2);
    const CPartido copia(p);
    EXPECT_EQ(copia.m_bGolesFueraTrasProrroga, 1);
}

TEST(PartidoFlujo, OnlineFormsCarryTheirGroupsOnly)
{
    const CPartido p = Lleno();
    EXPECT_TRUE(Bytes(p, EFormaPartido::Ninguna).empty());

    const std::vector<uint8_t> c = Bytes(p, EFormaPartido::Clasificacion);
    ASSERT_EQ(c.size(), 8u);  // a standings transfer moves 8 bytes per record
    EXPECT_EQ(c[0], 1);
    EXPECT_EQ(U16(c, 1), 101);
    EXPECT_EQ(U16(c, 3), 202);
    EXPECT_EQ(c[5], 3);
    EXPECT_EQ(c[6], 2);
    EXPECT_EQ(c[7], 1);

    const std::vector<uint8_t> r = Bytes(p, EFormaPartido::Resumen);
    ASSERT_EQ(r.size(), 25u);
    EXPECT_EQ(r[1], 2);  // first legs follow the neutral flag
    EXPECT_EQ(U16(r, 5), 101);
    EXPECT_EQ(U16(r, 12), 0x0384);  // the venue follows the played flag
    EXPECT_EQ(r[24], 3);            // shoot-out goals of the away side last

    const std::vector<uint8_t> g = Bytes(p, EFormaPartido::Goleadores);
    ASSERT_EQ(g.size(), 25u + 2 + 16);
    EXPECT_EQ(U16(g, 25), 2);
    EXPECT_EQ(U16(g, 27), 10105);

    // Each form reads back what it carries.
    for (EFormaPartido forma : {EFormaPartido::Clasificacion, EFormaPartido::Resumen, EFormaPartido::Goleadores}) {
        const std::vector<uint8_t> bytes = Bytes(p, forma);
        CPartido q;
        ASSERT_TRUE(Leer(bytes, q, forma));
        EXPECT_EQ(Bytes(q, forma), bytes);
        EXPECT_EQ(q.m_nGolesLocal, 3);
    }
}

EFormaPartido ClasificadorPrueba(const void* clase)
{
    return *static_cast<const EFormaPartido*>(clase);
}

TEST(PartidoFlujo, TheGameContextChoosesTheForm)
{
    CContextoJuego::m_bPartidaOnline = 0;
    EXPECT_EQ(FormaPartidoActual(), EFormaPartido::Completa);
    CContextoJuego::m_bPartidaOnline = 1;
    CContextoJuego::m_pClaseOnlineActual = nullptr;
    EXPECT_EQ(FormaPartidoActual(), EFormaPartido::Completa);
    const EFormaPartido clasificacion = EFormaPartido::Clasificacion;
    CContextoJuego::m_pClaseOnlineActual = &clasificacion;
    EXPECT_EQ(FormaPartidoActual(), EFormaPartido::Resumen);  // no classifier: any other class
    InstalarClasificadorFormaPartido(&ClasificadorPrueba);
    EXPECT_EQ(FormaPartidoActual(), EFormaPartido::Clasificacion);
    CFlujoMemoria f;
    Lleno().Guardar(f);
    EXPECT_EQ(f.Bytes().size(), 8u);
    InstalarClasificadorFormaPartido(nullptr);
    CContextoJuego::m_pClaseOnlineActual = nullptr;
    CContextoJuego::m_bPartidaOnline = 0;
}

TEST(PartidoFlujo, EveryShortReadIsRefused)
{
    EsperarRechazoCortado(Bytes(Lleno()), 1);
}

TEST(PartidoFlujo, CountsOutOfRangeAreRefusedBeforeAnythingIsAllocated)
{
    const CPartido lleno = Lleno();
    const std::vector<uint8_t> b = Bytes(lleno);
    const size_t B = 36 + 16, G = B + 89 + 18, H = G + 6 + 70;
    struct Caso {
        const char* que;
        size_t offset;
        int ancho;
        uint32_t valor;
    };
    const Caso casos[] = {
        {"events beyond the data", 34, 2, 65535},
        {"negative incidents", B + 85, 4, 0xFFFFFFFF},
        {"incidents beyond the data", B + 85, 4, 1000},
        {"incidents beyond the limit", B + 85, 4, 0x7FFFFFFF},
        {"negative home statistics", G + 2, 4, 0x80000000},
        {"home statistics beyond the data", G + 2, 4, 50},
        {"away statistics beyond the data", H, 4, 3},
    };
    for (const Caso& c : casos) {
        std::vector<uint8_t> malo = b;
        PonerLE(malo, c.offset, c.valor, c.ancho);
        CPartido p;
        p.m_aEstadisticasVisitante.SetSize(1);
        EXPECT_FALSE(Leer(malo, p)) << c.que;
        EXPECT_LE(p.m_aIncidencias.GetNum(), 3) << c.que;
        EXPECT_LE(p.m_aEstadisticasLocal.GetNum(), 1) << c.que;
        EXPECT_EQ(p.m_aEstadisticasVisitante.GetNum(), 1) << c.que;  // the damaged list never replaced the old one
    }
}

TEST(PartidoFlujo, AShortWriteFailsAndMovesBack)
{
    const CPartido p = Lleno();
    const int total = static_cast<int>(Bytes(p).size());
    for (int capacidad : {0, 1, 35, total / 2, total - 1}) {
        CFlujoLimitado f(capacidad);
        EXPECT_THROW(p.Guardar(f, EFormaPartido::Completa), int) << capacidad;
        CFlujoLimitado g(capacidad);
        EXPECT_FALSE(p.GuardarRegistro(g)) << capacidad;
        EXPECT_EQ(g.GetPosition(), 0) << capacidad;
    }
    CFlujoLimitado justo(total);
    EXPECT_TRUE(p.GuardarRegistro(justo));
}

}  // namespace
