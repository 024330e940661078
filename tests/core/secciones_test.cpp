// Tests of the team and player record sections: whole records that come back
// byte for byte through a second record, the wire forms worked by hand, what
// the readers create and delete, and short or lying input refused.
#include "temporada_comun.h"

#include <algorithm>
#include <cstring>

#include "core/equiposecciones.h"
#include "core/estadio.h"
#include "core/estadioequipo.h"
#include "core/humanoequipo.h"
#include "core/jugadorsecciones.h"
#include "core/negociacion.h"
#include "core/registroflujo.h"

namespace {

class SeccionesRegistro : public PruebaTemporada {
protected:
    void SetUp() override
    {
        PruebaTemporada::SetUp();
        Equipos({10, 11, 12});
        Estadio(10, 30000);
        Estadio(11, 12000);
        Estadio(12, 9000);
    }

    // A team with every part filled: office, modular stadium, negotiations,
    // four tactic blocks, lists, best takers.
    void LlenarEquipo(CEquipo& e)
    {
        CJugador* a = Jugador(e.m_nId, 0, 0, 60);
        CJugador* b = Jugador(e.m_nId, 3, 8, 70);
        CJugador* juvenil = Jugador(0, 2, 9, 40);
        e.m_aJuveniles.Anadir(juvenil);
        e.m_aCedidos.Anadir(b->m_nId + 1000);
        e.m_aFichados.Anadir(0x00050000u | a->m_nId);
        e.m_nCompeticion = 1000;
        e.m_bLiga = 1;
        e.m_aInscripciones.Anadir({1000, 3});
        e.m_aInscripciones.Anadir({1200, 1});
        e.m_nPosicionAnterior = 4;
        e.m_nCompeticionAnterior = 1001;
        e.m_nNivel = 2;
        e.m_nPartidos = 17;
        e.m_Evaluacion.m_aValor[3] = 77;
        e.m_Evaluacion.m_aCuenta[14] = 5;
        e.AsignarManager(0);
        e.m_nTactica = 2;
        e.m_aTacticas[1].SetNombre("Contra");
        e.m_aTacticas[2].m_aEntradas[4].m_nAtaqueX = 321;
        e.m_aTacticas[3].m_nTipo = 4;
        e.m_aEstilo[6] = 9;
        e.m_aMarcaje[10] = 3;
        e.m_nLineaDefensa = 150;
        e.m_nLineaAtaque = 290;
        e.m_aMejores[1][0] = b;
        e.m_aMejores[4][2] = a;
        e.m_pEstadio->m_nAforoExtra = 800;
        e.m_pEstadioEquipo->m_bObrasGradas = 1;
        e.m_pEstadioEquipo->m_anNivelRequisito[4] = 3;
        e.m_pOficina->m_nObjetivosFallados = 2;
        e.m_nPrecioEntrada = 2500;
        e.m_nSegundaPrima = 100000;
        e.m_nPrimaPartido = 50000;
        e.m_fPresupuesto = 1.5e8f;
        e.m_dPresupuesto = 150000123.25;
        CNegociacion* n = e.AbrirNegociacion(b->m_nId, 6);
        ASSERT_NE(n, nullptr);
        e.m_aRolPuesto[5] = 7;
        e.m_nValorClub = 8;
        e.m_nFilial = 0;
    }

    static std::vector<uint8_t> BytesEquipo(const CEquipo& e)
    {
        return bd::Bytes([&](CFlujoMemoria& f) { EscribirEquipoPartida(e, f); });
    }
    static void LeerEquipo(CEquipo& e, const std::vector<uint8_t>& bytes)
    {
        CNXReadBinaryFile lector;
        bd::Abrir(lector, bytes);
        LeerEquipoPartida(e, lector);
        EXPECT_EQ(lector.GetPosition(), static_cast<int32_t>(bytes.size()));
    }
};

}  // namespace

// Both shapes of a team come back byte for byte through a record that had the
// other shape: the reader creates or deletes office, modular stadium and
// negotiation slots so that the receiver ends like the sender.
TEST_F(SeccionesRegistro, EquipoIdaYVuelta)
{
    LlenarEquipo(E(10));
    const struct {
        uint32_t origen, destino;
    } kCasos[] = {{10, 11}, {12, 10}};
    for (const auto& c : kCasos) {
        const std::vector<uint8_t> bytes = BytesEquipo(E(c.origen));
        // The squad ids go with the record; the receiver holds what was sent.
        LeerEquipo(E(c.destino), bytes);
        EXPECT_EQ(BytesEquipo(E(c.destino)), bytes) << "from team " << c.origen;
        EXPECT_EQ(E(c.destino).EsHumano(), E(c.origen).EsHumano());
        EXPECT_EQ(E(c.destino).m_pNegociaciones != nullptr, E(c.origen).m_pNegociaciones != nullptr);
        EXPECT_EQ(E(c.destino).m_pEstadio->m_pEstadioEquipo, E(c.destino).m_pEstadioEquipo);
    }
    // A computer team arriving over a human one: no office, ticket price 1,500.
    EXPECT_FALSE(E(10).EsHumano());
    EXPECT_EQ(E(10).m_nPrecioEntrada, 1500u);
    EXPECT_EQ(E(10).m_nPrimaPartido, 0u);
}

// The squad section is its count and then each player's id in squad order, whatever the squad's
// size (the writer gathers the ids in blocks: sizes at, below and past one block and two); the
// set-piece takers are the tactics section's last 50 bytes, row after row, 0 for none.
TEST_F(SeccionesRegistro, IdsDeLaPlantillaYDeLosLanzadores)
{
    for (int tamano : {0, 1, 63, 64, 65, 129, 130}) {
        CEquipo& e = E(11);
        e.m_aPlantilla.RemoveAll();
        for (int i = 0; i < tamano; ++i)
            Jugador(11, i % 4, 0, 50 + i % 30);
        const std::vector<uint8_t> b = bd::Bytes([&](CFlujoMemoria& f) { EscribirPlantillaOnline(e, f); });
        ASSERT_EQ(b.size(), 2u + 2u * static_cast<size_t>(tamano)) << tamano;
        EXPECT_EQ(b[0] | b[1] << 8, tamano);
        for (int i = 0; i < tamano; ++i)
            ASSERT_EQ(static_cast<uint32_t>(b[2 + 2 * i] | b[3 + 2 * i] << 8), e.m_aPlantilla[i]->m_nId)
                << "player " << i << " of " << tamano;
    }
    LlenarEquipo(E(10));
    CJugador* c = Jugador(10, 1, 2, 55);
    E(10).m_aMejores[0][4] = c;
    E(10).m_aMejores[2][1] = c;
    const std::vector<uint8_t> b = bd::Bytes([&](CFlujoMemoria& f) { EscribirTacticasOnline(E(10), f); });
    ASSERT_GE(b.size(), 50u);
    const uint8_t* ids = b.data() + b.size() - 50;
    for (int fila = 0; fila < CEquipo::kNumListasMejores; ++fila)
        for (int k = 0; k < 5; ++k) {
            const CJugador* j = E(10).m_aMejores[fila][k];
            const int o = 2 * (5 * fila + k);
            EXPECT_EQ(static_cast<uint32_t>(ids[o] | ids[o + 1] << 8), j ? j->m_nId : 0u) << fila << "," << k;
        }
    // The style and marking bytes and the two lines stand just before them.
    EXPECT_EQ(b[b.size() - 50 - 4 - 11 - 7 + 6], 9);
    EXPECT_EQ(b[b.size() - 50 - 4 - 11 + 10], 3);
    EXPECT_EQ(b[b.size() - 50 - 4] | b[b.size() - 50 - 3] << 8, 150);
    EXPECT_EQ(b[b.size() - 50 - 2] | b[b.size() - 50 - 1] << 8, 290);
}

// A human team whose office must not be sent arrives without one.
TEST_F(SeccionesRegistro, OficinaNoEnviada)
{
    LlenarEquipo(E(10));
    E(11).AsignarManager(0);
    const std::vector<uint8_t> bytes =
        bd::Bytes([&](CFlujoMemoria& f) { EscribirOficinaOnline(E(10), f, false); });
    ASSERT_EQ(bytes.size(), 1u + 4 + 8);
    EXPECT_EQ(bytes[0], 0);
    CNXReadBinaryFile lector;
    bd::Abrir(lector, bytes);
    LeerOficinaOnline(E(11), lector);
    EXPECT_FALSE(E(11).EsHumano());
    EXPECT_EQ(E(11).m_nPrecioEntrada, 1500u);
    EXPECT_EQ(E(11).m_dPresupuesto, 150000123.25);
}

// The day its manager first ran the club is not in the office's form: a sent office arrives
// without it, so that the grace of his players counts from the season's start, not from a day made up.
TEST_F(SeccionesRegistro, LaOficinaLeidaNoSabeElDiaEnQueSuManagerLlevaElClub)
{
    LlenarEquipo(E(10));
    E(10).AsignarManager(0);
    ASSERT_TRUE(E(10).EsHumano());
    E(10).m_pOficina->m_nDiaAlMando = 4000;
    const std::vector<uint8_t> bytes = bd::Bytes([&](CFlujoMemoria& f) { EscribirOficinaOnline(E(10), f, true); });
    CNXReadBinaryFile lector;
    bd::Abrir(lector, bytes);
    LeerOficinaOnline(E(11), lector);
    ASSERT_TRUE(E(11).EsHumano());
    EXPECT_EQ(E(11).m_pOficina->m_nDiaAlMando, CHumanoEquipo::kAlMandoDesconocido);
    EXPECT_EQ(E(10).m_pOficina->m_nDiaAlMando, 4000) << "the sender's own is left";
}

// Stadium section: a team without a league gets the extra seats added to its
// capacity (20,000 and 500 make 20,500 and none); one with a league keeps both.
TEST_F(SeccionesRegistro, EstadioSinLiga)
{
    const uint8_t bytes[] = {0x20, 0x4E, 0, 0, 0xF4, 0x01, 0, 0, 0};  // 20,000; 500; no modular stadium
    const struct {
        uint8_t liga;
        uint32_t aforo, extra;
    } kCasos[] = {{0, 20500, 0}, {1, 20000, 500}};
    for (const auto& c : kCasos) {
        E(11).m_bLiga = c.liga;
        E(11).m_pEstadioEquipo = new CEstadioEquipo();
        CNXReadBinaryFile lector;
        lector.OpenMemory(bytes, sizeof bytes);
        LeerEstadioOnline(E(11), lector);
        EXPECT_EQ(E(11).m_pEstadio->m_nAforo, c.aforo) << "league " << int(c.liga);
        EXPECT_EQ(E(11).m_pEstadio->m_nAforoExtra, c.extra);
        EXPECT_EQ(E(11).m_pEstadioEquipo, nullptr);
        EXPECT_EQ(E(11).m_pEstadio->m_pEstadioEquipo, nullptr);
    }
}

// A tactic name of 30 characters travels whole and is kept cut to 24; a best
// taker the receiver's squad lacks is stored as none.
TEST_F(SeccionesRegistro, TacticaNombreLargoYTomadorDesconocido)
{
    CJugador* j = Jugador(10, 3, 8, 70);
    CTactica& t = E(10).m_aTacticas[0];
    std::memset(t.m_szNombre, 0, sizeof t.m_szNombre);
    std::memcpy(t.m_szNombre, "ABCDEFGHIJKLMNOPQRSTUVWXY", 25);  // 25, as long as a block name gets
    E(10).m_aMejores[0][0] = j;
    const std::vector<uint8_t> bytes = bd::Bytes([&](CFlujoMemoria& f) { EscribirTacticasOnline(E(10), f); });
    // u8 block, u8 count, 1,848 bytes of entries, u8 length 25 and the name.
    ASSERT_GE(bytes.size(), 2u + 1848 + 1);
    EXPECT_EQ(bytes[2 + 1848], 25);
    CNXReadBinaryFile lector;
    bd::Abrir(lector, bytes);
    LeerTacticasOnline(E(11), lector);
    EXPECT_STREQ(E(11).m_aTacticas[0].m_szNombre, "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(E(11).m_aMejores[0][0], nullptr);
}

// Negotiation slots: flag 0 deletes a team's threads and their array.
TEST_F(SeccionesRegistro, NegociacionesAusentesBorran)
{
    CJugador* j = Jugador(10, 3, 8, 70);
    ASSERT_NE(E(11).AbrirNegociacion(j->m_nId, 1), nullptr);
    const uint8_t cero = 0;
    CNXReadBinaryFile lector;
    lector.OpenMemory(&cero, 1);
    LeerNegociacionesOnline(E(11), lector);
    EXPECT_EQ(E(11).m_pNegociaciones, nullptr);
}

// A club whose weekly follow-up found no negotiation under way writes its slots without reading
// them, as a club whose slots are read writes them free; slots read into it afterwards (a game
// loaded, a club replicated) are written as they were read and followed the next week.
TEST_F(SeccionesRegistro, NegociacionesLeidasTrasUnaSemanaSinNinguna)
{
    CJugador* j = Jugador(10, 3, 8, 70);
    auto bytes = [](const CEquipo& e) {
        return bd::Bytes([&](CFlujoMemoria& f) { EscribirNegociacionesOnline(e, f); });
    };
    ASSERT_NE(E(11).AbrirNegociacion(j->m_nId, 1), nullptr);
    const std::vector<uint8_t> conUna = bytes(E(11));
    E(11).CerrarNegociacion(j->m_nId);
    E(11).SeguirNegociaciones();  // every slot free
    ASSERT_NE(E(12).AbrirNegociacion(j->m_nId, 1), nullptr);
    E(12).CerrarNegociacion(j->m_nId);  // free, never followed
    EXPECT_EQ(bytes(E(11)), bytes(E(12)));
    EXPECT_NE(bytes(E(11)), conUna);

    CNXReadBinaryFile lector;
    bd::Abrir(lector, conUna);
    LeerNegociacionesOnline(E(11), lector);
    EXPECT_EQ(E(11).GetNumNegociaciones(), 1);
    EXPECT_EQ(bytes(E(11)), conUna);
    // The player holds no offer of the club: the week's follow-up closes the thread.
    E(11).SeguirNegociaciones();
    EXPECT_EQ(E(11).GetNumNegociaciones(), 0);
    EXPECT_EQ(bytes(E(11)), bytes(E(12)));
}

// Every cut of a whole team body is refused by a record reader, and a count
// larger than the bytes left is refused before any list is sized.
TEST_F(SeccionesRegistro, EquipoCortadoOMentirosoRechazado)
{
    LlenarEquipo(E(10));
    const std::vector<uint8_t> bytes = BytesEquipo(E(10));
    for (size_t n = 0; n < bytes.size(); n += (n < 64 || n + 64 > bytes.size()) ? 1 : 37) {
        std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + static_cast<long>(n));
        CNXReadBinaryFile lector;
        bd::Abrir(lector, corto);
        EXPECT_FALSE(IntentarRegistro(lector, [&] { LeerEquipoPartida(E(11), lector); })) << n << " bytes";
    }
    std::vector<uint8_t> mentira = bytes;
    mentira[0] = 0xFF;  // the squad claims 65,535 + players
    mentira[1] = 0xFF;
    const int antes = E(11).GetNumJugadores();
    CNXReadBinaryFile lector;
    bd::Abrir(lector, mentira);
    EXPECT_FALSE(IntentarRegistro(lector, [&] { LeerEquipoPartida(E(11), lector); }));
    EXPECT_EQ(E(11).GetNumJugadores(), antes);
}

namespace {

// A player with something in every section.
CJugador* LlenarJugador(CJugador* j)
{
    j->m_nIdArchivo = 0;  // made during play: his names travel
    j->AsignarNombres("Ruiz", "Tomas Ruiz Gil");
    j->m_nDorsal = 9;
    j->m_nPenaltis = 80;
    j->m_nFaltaDer = 12;
    j->m_nAux = 10;
    j->m_nNacionalizacion = 0x80;
    for (int i = 0; i < CEstadisticasJugador::kNumContadores; ++i)
        j->m_Estadisticas.m_anContador[i] = static_cast<uint32_t>(i + 3);
    j->m_Estadisticas.m_anContador[1] = 70000;  // more minutes than the section's u16 holds
    j->m_nSemanasLesionado = 4;
    j->m_Lesion.m_nSemanas = 12;
    j->m_Lesion.m_nTotal = 14;
    j->m_nNivelSeguro = 2;
    j->m_Contrato.m_fPrimaGol = 1000.0f;
    j->m_Contrato.m_nGolesTemporada = 3;
    j->m_Contrato.m_nAnos = 255;
    COfertaJugador oferta;
    oferta.m_nEquipo = 11;
    oferta.m_fSueldo = 9e6f;
    j->m_aOfertasJugador.Anadir(oferta);
    COfertaClub club;
    club.m_nEquipo = 11;
    club.m_fImporte = 4e8f;
    j->m_aOfertasClub.Anadir(club);
    j->m_nEquipoProximo = 11;
    j->m_nTemporadaProxima = 2;
    j->m_nDuracionCesion = 6;
    j->m_pCesion = new CContratoFirmado();
    j->m_pCesion->m_nEquipo = 11;
    j->m_pCesion->m_fTraspaso = 2.5e8f;
    j->m_aTarjetas.Anadir({1000, 2, 4});
    j->m_aEstados.Anadir({1000, 3, 1});
    j->m_aEstadosPendientes.Anadir({1200, 1, 2, 3});
    j->m_pIncidencia = new CIncidencia();
    j->m_pIncidencia->m_Fecha = CNXDate(12, 3, 2001);
    j->m_nRegate = 55;
    j->m_nAnimo3 = 41;
    j->m_nFormaAnterior = 61;
    j->m_nAltura = 181;
    j->m_PeticionCesion.m_nEquipo = 11;
    j->m_PeticionCesion.m_nDuracion = 8;
    return j;
}

}  // namespace

// A player made during play and a database player both come back byte for byte
// into a new record; the values the sections narrow come back whole.
TEST_F(SeccionesRegistro, JugadorIdaYVuelta)
{
    CJugador* nuevo = LlenarJugador(Jugador(10, 3, 8, 70));
    CJugador* base = Jugador(10, 1, 2, 65);
    base->m_nIdArchivo = static_cast<uint16_t>(base->m_nId);
    for (CJugador* j : {nuevo, base}) {
        const std::vector<uint8_t> bytes = bd::Bytes([&](CFlujoMemoria& f) { EscribirJugadorPartida(*j, f); });
        CJugador copia;
        CNXReadBinaryFile lector;
        bd::Abrir(lector, bytes);
        LeerJugadorPartida(copia, lector);
        EXPECT_EQ(lector.GetPosition(), static_cast<int32_t>(bytes.size()));
        EXPECT_EQ(bd::Bytes([&](CFlujoMemoria& f) { EscribirJugadorPartida(copia, f); }), bytes) << j->m_nId;
        EXPECT_EQ(copia.m_nId, j->m_nId);
        EXPECT_STREQ(copia.GetNombreCompleto(), j->GetNombreCompleto());
    }
    CJugador copia;
    const std::vector<uint8_t> bytes = bd::Bytes([&](CFlujoMemoria& f) { EscribirJugadorPartida(*nuevo, f); });
    CNXReadBinaryFile lector;
    bd::Abrir(lector, bytes);
    LeerJugadorPartida(copia, lector);
    EXPECT_EQ(copia.m_Estadisticas.m_anContador[1], 70000u);
    EXPECT_EQ(copia.m_Contrato.m_nAnos, 255);
    EXPECT_EQ(copia.m_nFormaAnterior, 61);
    EXPECT_EQ(copia.m_PeticionCesion.m_nDuracion, 8);
    ASSERT_NE(copia.m_pIncidencia, nullptr);
    EXPECT_EQ(copia.m_pIncidencia->m_Fecha.GetMonth(), 3);
}

// The loan section carries the agreed contract as the contract's own stream, after the next
// season's move and the loan's length: with and without a move, with the largest agreed contract
// (goal bonus and renewal count both sent) and with the smallest, and with none.
TEST_F(SeccionesRegistro, LaCesionLlevaElContratoAcordadoComoSuFlujo)
{
    CContratoFirmado mayor;
    mayor.m_nEquipo = 11;
    mayor.m_fPrimaGol = 500.0f;
    mayor.m_nGolesTemporada = 0x1234;
    mayor.m_nPartidosRenovacion = 20;
    mayor.m_nContadorRenovacion = 7;
    mayor.m_fTraspaso = 2.5e8f;
    mayor.m_nJugador1 = 0xBEEF;
    mayor.m_nJugador2 = 0x0102;
    mayor.m_bFlag1 = 1;
    mayor.m_nAnos = 200;  // held at 15 in its nibble
    CContratoFirmado menor;
    menor.m_nEquipo = 12;
    const struct {
        uint16_t proximo;
        const CContratoFirmado* acordado;
    } casos[] = {{0, &mayor}, {11, &mayor}, {12, &menor}, {0, nullptr}, {12, nullptr}};
    for (const auto& c : casos) {
        CJugador* j = Jugador(10, 1, 2, 60);
        j->m_nEquipoProximo = c.proximo;
        j->m_nTemporadaProxima = 3;
        j->m_nFlagsProximo = 2;
        j->m_nDuracionCesion = 9;
        if (c.acordado)
            j->m_pCesion = new CContratoFirmado(*c.acordado);
        const std::vector<uint8_t> b = bd::Bytes([&](CFlujoMemoria& f) { EscribirCesiones(*j, f); });
        std::vector<uint8_t> esperado = {static_cast<uint8_t>(c.proximo), static_cast<uint8_t>(c.proximo >> 8)};
        if (c.proximo != 0)
            esperado.insert(esperado.end(), {3, 2});
        esperado.insert(esperado.end(), {9, static_cast<uint8_t>(c.acordado ? 1 : 0)});
        if (c.acordado) {
            // The contract's stream, then the fee, the two exchange players and the flags' byte.
            const CContratoFirmado& a = *c.acordado;
            const std::vector<uint8_t> contrato = bd::Bytes([&](CFlujoMemoria& f) {
                a.CContrato::Escribir(f);
                f.WriteOrThrow(a.m_fTraspaso);
                f.WriteOrThrow(static_cast<uint16_t>(a.m_nJugador1));
                f.WriteOrThrow(static_cast<uint16_t>(a.m_nJugador2));
                f.WriteOrThrow(static_cast<uint8_t>((a.m_bFlag1 ? 1 : 0) | (a.m_bFlag2 ? 0x10 : 0)));
            });
            esperado.insert(esperado.end(), contrato.begin(), contrato.end());
        }
        EXPECT_EQ(b, esperado) << c.proximo << " " << (c.acordado == &mayor);
    }
    // The largest agreed contract fills the room its writer keeps for it.
    EXPECT_EQ(bd::Bytes([&](CFlujoMemoria& f) { mayor.Escribir(f); }).size(),
              static_cast<size_t>(CContratoFirmado::kTamMaximoStream));
}

// Wire forms worked by hand: a database player's basic data carry no names;
// statistics with counter 1 at 0 are two bytes; absent loan and call-up
// records delete the receiver's.
TEST_F(SeccionesRegistro, FormasDeSeccion)
{
    CJugador* j = Jugador(10, 1, 2, 65);
    j->m_nIdArchivo = static_cast<uint16_t>(j->m_nId);
    j->m_nHueco = 4;
    j->m_nPie = 1;
    const std::vector<uint8_t> basicos = bd::Bytes([&](CFlujoMemoria& f) { EscribirBasicos(*j, f); });
    const uint8_t id0 = static_cast<uint8_t>(j->m_nId), id1 = static_cast<uint8_t>(j->m_nId >> 8);
    // id; 1975 = 0x07B7, day 1, month 1; five set-piece ratings; shirt; position 2,
    // stored slot 0, slot 4, nationality 22, line 1, foot 1; team 10; word 0; byte 0.
    const std::vector<uint8_t> esperado = {id0, id1, 0xB7, 0x07, 1, 1, 0, 0, 0, 0, 0, 0, 2, 0, 4, 22, 1, 1,
                                           10,  0,   0,    0,    0};
    EXPECT_EQ(basicos, esperado);

    j->m_Estadisticas.Limpiar();
    j->m_Estadisticas.m_anContador[15] = 6;
    j->m_Estadisticas.m_anContador[16] = 9;  // dropped with counter 1 at 0
    const std::vector<uint8_t> estadisticas = bd::Bytes([&](CFlujoMemoria& f) { EscribirEstadisticas(*j, f); });
    EXPECT_EQ(estadisticas, (std::vector<uint8_t>{0, 6}));
    CJugador otro;
    otro.m_Estadisticas.m_anContador[16] = 5;
    CNXReadBinaryFile lector;
    bd::Abrir(lector, estadisticas);
    LeerEstadisticas(otro, lector);
    EXPECT_EQ(otro.m_Estadisticas.m_anContador[15], 6u);
    EXPECT_EQ(otro.m_Estadisticas.m_anContador[16], 0u);

    otro.m_pCesion = new CContratoFirmado();
    otro.m_pIncidencia = new CIncidencia();
    const uint8_t sinCesion[] = {0, 0, 3, 0, 0};  // no next team, length 3, no agreed contract; no call-up
    CNXReadBinaryFile l2;
    l2.OpenMemory(sinCesion, sizeof sinCesion);
    LeerCesiones(otro, l2);
    LeerConvocatoria(otro, l2);
    EXPECT_EQ(otro.m_pCesion, nullptr);
    EXPECT_EQ(otro.m_pIncidencia, nullptr);
    EXPECT_EQ(otro.m_nDuracionCesion, 3);
}

// Every cut of a whole player body is refused, and an offer count beyond the
// bytes left sizes no list.
TEST_F(SeccionesRegistro, JugadorCortadoRechazado)
{
    CJugador* j = LlenarJugador(Jugador(10, 3, 8, 70));
    const std::vector<uint8_t> bytes = bd::Bytes([&](CFlujoMemoria& f) { EscribirJugadorPartida(*j, f); });
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + static_cast<long>(n));
        CJugador copia;
        CNXReadBinaryFile lector;
        bd::Abrir(lector, corto);
        EXPECT_FALSE(IntentarRegistro(lector, [&] { LeerJugadorPartida(copia, lector); })) << n << " bytes";
    }
    const uint8_t mentira[] = {200, 0};  // 200 offers announced, none there
    CJugador copia;
    CNXReadBinaryFile lector;
    lector.OpenMemory(mentira, sizeof mentira);
    EXPECT_FALSE(IntentarRegistro(lector, [&] { LeerOfertas(copia, lector); }));
    EXPECT_EQ(copia.m_aOfertasJugador.GetNum(), 0);
}

// Records the reader must refuse because, once read, they would be written
// back in a form it refuses or reads otherwise: the archive id that leads the
// record (it says whether the names travel) against the one in the rest, and
// a name with a zero byte inside.
TEST_F(SeccionesRegistro, JugadorIncoherenteRechazado)
{
    CJugador* nuevo = LlenarJugador(Jugador(10, 3, 8, 70));
    CJugador* base = Jugador(10, 1, 2, 65);
    base->m_nIdArchivo = static_cast<uint16_t>(base->m_nId);
    auto bytesDe = [](const CJugador& j) { return bd::Bytes([&](CFlujoMemoria& f) { EscribirJugadorPartida(j, f); }); };
    // Where the rest's archive id sits: after the rest's first field.
    auto idDelResto = [&](const CJugador& j) {
        const size_t resto = bd::Bytes([&](CFlujoMemoria& f) { EscribirRestoJugador(j, f); }).size();
        return bytesDe(j).size() - resto + 2;
    };
    struct Caso {
        const char* nombre;
        std::vector<uint8_t> bytes;
    };
    std::vector<Caso> casos;
    // A database player whose rest says "made during play": read, he would
    // be written with names he never had (the fuzzers' find).
    std::vector<uint8_t> b = bytesDe(*base);
    b[idDelResto(*base)] = 0;
    b[idDelResto(*base) + 1] = 0;
    casos.push_back({"base con id 0 en el resto", b});
    // A player made during play whose rest gives his own id as archive id:
    // his names would be dropped when written back.
    b = bytesDe(*nuevo);
    b[idDelResto(*nuevo)] = static_cast<uint8_t>(nuevo->m_nId);
    b[idDelResto(*nuevo) + 1] = static_cast<uint8_t>(nuevo->m_nId >> 8);
    casos.push_back({"nuevo con su id en el resto", b});
    // "Ruiz" sent as "Ru", zero, "z", zero.
    b = bytesDe(*nuevo);
    const char ruiz[] = "Ruiz";
    auto it = std::search(b.begin(), b.end(), ruiz, ruiz + 5);
    ASSERT_NE(it, b.end());
    it[2] = 0;
    casos.push_back({"cero dentro del nombre", b});
    for (const Caso& c : casos) {
        CJugador copia;
        CNXReadBinaryFile lector;
        bd::Abrir(lector, c.bytes);
        EXPECT_FALSE(IntentarRegistro(lector, [&] { LeerJugadorPartida(copia, lector); })) << c.nombre;
        EXPECT_EQ(lector.GetPosition(), 0) << c.nombre;
    }
    // The records as written are read.
    for (const CJugador* j : {nuevo, base}) {
        const std::vector<uint8_t> bien = bytesDe(*j);
        CJugador copia;
        CNXReadBinaryFile lector;
        bd::Abrir(lector, bien);
        EXPECT_TRUE(IntentarRegistro(lector, [&] { LeerJugadorPartida(copia, lector); })) << j->m_nId;
    }
}
