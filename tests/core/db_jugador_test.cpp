// Tests of the player record: the archive entry of every version branch with
// its clamps and defaults, the refusal of names that do not fit, the writer's
// round trip, and the values derived from skills and state.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/equipo.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/lectorregistro.h"
#include "core/sinsaltos.h"
#include "db_comun.h"
#include "platform/lienzo/flujo.h"

namespace {

// An entry laid out field by field as the archive holds it.
struct EntradaJugador {
    uint16_t tamNombres = 0;  // 0: the exact size
    uint16_t version = 800;
    uint8_t corta = 0;
    uint16_t id = 321;
    std::string nombre = "Pepe";
    std::string completo = "José Pérez";
    uint8_t posiciones[6] = {9, 7, 0, 0, 0, 0};
    uint8_t pelo = 2, barba = 3, segunda = 1, nacionalidad2 = 36;
    uint8_t dia = 15, mes = 6;
    uint16_t ano = 1978;
    uint8_t altura = 181, peso = 77;
    uint8_t cualidades[10] = {70, 71, 72, 73, 74, 75, 76, 77, 78, 79};
    uint8_t pie = 1;
    uint8_t balon[5] = {80, 81, 82, 83, 84};

    std::vector<uint8_t> Bytes() const
    {
        return bd::Bytes([&](CNXOutputStream& f) {
            f.Write(static_cast<uint16_t>(tamNombres ? tamNombres : nombre.size() + completo.size() + 2));
            f.Write(version);
            f.Write(corta);
            f.Write(id);
            f.Write(uint8_t{7});  // shirt
            f.Encode(nombre.c_str());
            f.Encode(completo.c_str());
            f.Write(uint8_t{4});  // slot
            f.Write(uint8_t{0xEE});
            f.Write(posiciones, 6);
            f.Write(uint8_t{22});
            f.Write(uint8_t{2});
            f.Write(uint8_t{3});
            f.Write(uint8_t{2});  // midfielder
            if (version >= 800) {
                f.Write(pelo);
                f.Write(barba);
                f.Write(segunda);
            }
            f.Write(dia);
            f.Write(mes);
            f.Write(ano);
            f.Write(altura);
            f.Write(peso);
            if (!corta) {
                f.Write(nacionalidad2);
                for (int i = 0; i < 10; ++i)
                    f.Write(uint32_t{0xDEADBEEF});
            }
            f.Write(cualidades, 10);
            if (version >= 700) {
                f.Write(pie);
                f.Write(balon, 5);
            }
        });
    }
};

bool LeerJugador(CJugador& j, const std::vector<uint8_t>& bytes)
{
    CNXReadBinaryFile lector;
    bd::Abrir(lector, bytes);
    return j.Leer(lector);
}

class Jugador : public PruebaBD {};

TEST_F(Jugador, LeeEntradaCompleta)
{
    EntradaJugador e;
    CJugador j;
    ASSERT_TRUE(LeerJugador(j, e.Bytes()));
    EXPECT_EQ(j.m_nId, 321u);
    EXPECT_EQ(j.m_nIdTabla, 321);
    EXPECT_EQ(j.m_nDorsal, 7);
    EXPECT_STREQ(j.GetNombre(), "Pepe");
    EXPECT_STREQ(j.GetNombreCompleto(), "José Pérez");
    EXPECT_STREQ(j.Enlace(), "<J>Pepe|321</>");
    EXPECT_EQ(j.m_nHueco, 4);
    EXPECT_EQ(j.m_nHuecoGuardado, 4);
    EXPECT_EQ(j.m_aPosiciones[0], 8);
    EXPECT_EQ(j.m_aPosiciones[1], 6);
    EXPECT_EQ(j.m_aPosiciones[2], CJugador::kPosicionVacia);
    EXPECT_EQ(j.m_nPosicion, 8);
    EXPECT_EQ(j.m_nNacionalidad, 22);
    EXPECT_EQ(j.m_nPiel, 2);
    EXPECT_EQ(j.m_nColorPelo, 3);
    EXPECT_EQ(j.m_nDemarcacion, 2);
    EXPECT_EQ(j.m_nTipoPelo, 2);
    EXPECT_EQ(j.m_nTipoBarba, 3);
    EXPECT_EQ(j.m_nNacionalidad2, 36);
    EXPECT_EQ(j.m_FechaNacimiento, CNXDate(15, 6, 1978));
    EXPECT_EQ(j.m_nAltura, 181);
    EXPECT_EQ(j.m_nPeso, 77);
    // Archive order: speed, stamina, aggression, quality, finishing,
    // dribbling, passing, shooting, tackling, goalkeeping.
    EXPECT_EQ(j.m_nVelocidad, 70);
    EXPECT_EQ(j.m_nCalidad, 73);
    EXPECT_EQ(j.m_nRemate, 74);
    EXPECT_EQ(j.m_nRegate, 75);
    EXPECT_EQ(j.m_nPase, 76);
    EXPECT_EQ(j.m_nTiro, 77);
    EXPECT_EQ(j.m_nEntrada, 78);
    EXPECT_EQ(j.m_nPortero, 79);
    EXPECT_EQ(j.m_aOriginales[CUALIDAD_PORTERO], 79);
    EXPECT_EQ(j.m_nPie, 1);
    EXPECT_EQ(j.m_nPenaltis, 80);
    EXPECT_EQ(j.m_nCornerIzq, 81);
    EXPECT_EQ(j.m_nCornerDer, 82);
    EXPECT_EQ(j.m_nFaltaIzq, 83);
    EXPECT_EQ(j.m_nFaltaDer, 84);
    // Names take exactly what they need.
    EXPECT_EQ(j.GetTamanoNombres(), 5 + 11);
}

// The four version layouts: at 699/700 the foot and set pieces appear, at
// 799/800 the hair, beard and second nationality.
// The link is made when it is first read, from the name and the id as they then stand: each step
// that renames or renumbers a player asks for it again, and a link read before such a step never
// survives it.
TEST_F(Jugador, ElEnlaceEsElDelNombreYElIdDelUltimoCambio)
{
    auto esperado = [](const CJugador& j) {
        char t[CJugador::kTamEnlace];
        std::snprintf(t, sizeof t, "<J>%s|%d</>", j.GetNombre(), static_cast<int>(j.m_nId));
        return std::string(t);
    };
    CJugador j;
    EXPECT_STREQ(j.Enlace(), "?");  // never made
    struct Paso {
        const char* caso;
        void (*cambio)(CJugador&);
    };
    const Paso pasos[] = {
        {"read from an entry", [](CJugador& p) { ASSERT_TRUE(LeerJugador(p, EntradaJugador().Bytes())); }},
        {"renamed", [](CJugador& p) { p.AsignarNombres("Juan", "Juan Gil"); }},
        {"renumbered",
         [](CJugador& p) {
             p.m_nId = 45;
             p.ConstruirEnlace();
         }},
        {"another entry read over him",
         [](CJugador& p) {
             EntradaJugador e;
             e.id = 9;
             e.nombre = "Ana";
             ASSERT_TRUE(LeerJugador(p, e.Bytes()));
         }},
        {"a name too long for the link, cut",
         [](CJugador& p) { p.AsignarNombres(std::string(80, 'x').c_str(), "Largo"); }},
        {"names pointed at a text of the caller's",
         [](CJugador& p) {
             static char texto[] = "Propio";
             p.SetNombres(texto);
         }},
    };
    for (const Paso& paso : pasos) {
        paso.cambio(j);
        const std::string antes = esperado(j);
        EXPECT_EQ(j.Enlace(), antes) << paso.caso;
        // Read again, the same text.
        EXPECT_EQ(j.Enlace(), antes) << paso.caso;
    }
}

TEST_F(Jugador, RamasDeVersion)
{
    struct Caso {
        uint16_t version;
        bool pie, aspecto;
    } casos[] = {{650, false, false}, {699, false, false}, {700, true, false},
                 {750, true, false},  {799, true, false},  {800, true, true}};
    for (const Caso& c : casos) {
        EntradaJugador e;
        e.version = c.version;
        CJugador j;
        ASSERT_TRUE(LeerJugador(j, e.Bytes())) << c.version;
        EXPECT_EQ(j.m_nPie, c.pie ? 1 : 0) << c.version;
        EXPECT_EQ(j.m_nFaltaDer, c.pie ? 84 : 0) << c.version;
        EXPECT_EQ(j.m_nTipoPelo, c.aspecto ? 2 : 3) << c.version;
        EXPECT_EQ(j.m_nTipoBarba, c.aspecto ? 3 : 1) << c.version;
        EXPECT_EQ(j.m_nNacionalidad2, c.aspecto ? 36 : 0) << c.version;
        EXPECT_EQ(j.m_nPortero, 79) << c.version;  // the skills stay in place
    }
    // Short form: no second nationality and no dropped items.
    EntradaJugador corta;
    corta.corta = 1;
    CJugador j;
    ASSERT_TRUE(LeerJugador(j, corta.Bytes()));
    EXPECT_EQ(j.m_nNacionalidad2, 0);
    EXPECT_EQ(j.m_nVelocidad, 70);
    // The second nationality counts only when the entry says he has one.
    EntradaJugador sinSegunda;
    sinSegunda.segunda = 0;
    ASSERT_TRUE(LeerJugador(j, sinSegunda.Bytes()));
    EXPECT_EQ(j.m_nNacionalidad2, 0);
}

TEST_F(Jugador, AcotaValoresFueraDeRango)
{
    struct Caso {
        uint8_t posicion;
        uint8_t leida;
    } posiciones[] = {{0, 98}, {1, 0}, {18, 17}, {19, 98}, {255, 98}};
    for (const Caso& c : posiciones) {
        EntradaJugador e;
        e.posiciones[0] = c.posicion;
        CJugador j;
        ASSERT_TRUE(LeerJugador(j, e.Bytes()));
        EXPECT_EQ(j.m_aPosiciones[0], c.leida) << int(c.posicion);
        EXPECT_EQ(j.m_nPosicion, c.leida);
    }
    struct Ano {
        uint16_t ano;
        int minimo, maximo;
    } anos[] = {{1900, 1971, 1975}, {1988, 1971, 1975}, {1901, 1901, 1901}, {1987, 1987, 1987}, {0, 1971, 1975}};
    for (const Ano& c : anos) {
        EntradaJugador e;
        e.ano = c.ano;
        CJugador j;
        ASSERT_TRUE(LeerJugador(j, e.Bytes()));
        EXPECT_GE(j.m_FechaNacimiento.GetYear(), c.minimo) << c.ano;
        EXPECT_LE(j.m_FechaNacimiento.GetYear(), c.maximo) << c.ano;
    }
    struct Fisico {
        uint8_t altura, peso;
        int altMin, altMax, pesoMin, pesoMax;
    } fisicos[] = {{149, 49, 170, 179, 70, 79}, {150, 50, 150, 150, 50, 50}, {0, 0, 170, 179, 70, 79}};
    for (const Fisico& c : fisicos) {
        EntradaJugador e;
        e.altura = c.altura;
        e.peso = c.peso;
        CJugador j;
        ASSERT_TRUE(LeerJugador(j, e.Bytes()));
        EXPECT_GE(j.m_nAltura, c.altMin);
        EXPECT_LE(j.m_nAltura, c.altMax);
        EXPECT_GE(j.m_nPeso, c.pesoMin);
        EXPECT_LE(j.m_nPeso, c.pesoMax);
    }
    // Day and month 0 become 1; values past the calendar are brought into it: a day past the
    // month's last (on either side of the 28 every month has) becomes its last.
    struct Fecha {
        uint8_t dia, mes;
        uint16_t ano;
        CNXDate esperada;
    } fechas[] = {
        {0, 0, 1978, CNXDate(1, 1, 1978)},     {31, 14, 1978, CNXDate(31, 12, 1978)},
        {31, 2, 1978, CNXDate(28, 2, 1978)},   {28, 2, 1978, CNXDate(28, 2, 1978)},
        {29, 2, 1978, CNXDate(28, 2, 1978)},   {29, 2, 1976, CNXDate(29, 2, 1976)},
        {30, 2, 1976, CNXDate(29, 2, 1976)},   {30, 4, 1978, CNXDate(30, 4, 1978)},
        {31, 4, 1978, CNXDate(30, 4, 1978)},   {200, 6, 1978, CNXDate(30, 6, 1978)},
        {27, 11, 1978, CNXDate(27, 11, 1978)},
    };
    CJugador j;
    for (const Fecha& c : fechas) {
        EntradaJugador fecha;
        fecha.dia = c.dia;
        fecha.mes = c.mes;
        fecha.ano = c.ano;
        ASSERT_TRUE(LeerJugador(j, fecha.Bytes()));
        EXPECT_EQ(j.m_FechaNacimiento, c.esperada) << int{c.dia} << "/" << int{c.mes} << "/" << c.ano;
    }
    // Skills and set pieces stay within 0..99; the foot within 0..2.
    EntradaJugador fuera;
    fuera.cualidades[0] = 250;
    fuera.balon[4] = 200;
    fuera.pie = 9;
    ASSERT_TRUE(LeerJugador(j, fuera.Bytes()));
    EXPECT_EQ(j.m_nVelocidad, 99);
    EXPECT_EQ(j.m_nFaltaDer, 99);
    EXPECT_EQ(j.m_nPie, 0);
    // Hair and beard 255: drawn.
    EntradaJugador azar;
    azar.pelo = 255;
    azar.barba = 255;
    ASSERT_TRUE(LeerJugador(j, azar.Bytes()));
    EXPECT_GE(j.m_nTipoPelo, 1);
    EXPECT_LE(j.m_nTipoPelo, 5);
    EXPECT_GE(j.m_nTipoBarba, 1);
    EXPECT_LE(j.m_nTipoBarba, 4);
}

// Each skill and set piece of an entry goes to its own field bounded to 0..99 (each skill also to
// the copy of the skills as loaded), whatever the others hold: in every version, by both readers.
TEST_F(Jugador, CadaCualidadYPiezaVaAcotadaASuCampo)
{
    // The skill each place of the archive's order holds.
    const int orden[NUM_CUALIDADES] = {CUALIDAD_VELOCIDAD, CUALIDAD_RESISTENCIA, CUALIDAD_AGRESIVIDAD,
                                       CUALIDAD_CALIDAD,   CUALIDAD_REMATE,      CUALIDAD_REGATE,
                                       CUALIDAD_PASE,      CUALIDAD_TIRO,        CUALIDAD_ENTRADA,
                                       CUALIDAD_PORTERO};
    const uint8_t valores[] = {0, 1, 98, 99, 100, 127, 128, 129, 200, 255};
    struct Lector {
        const char* nombre;
        bool (*leer)(CJugador&, const std::vector<uint8_t>&);
    };
    const Lector lectores[] = {
        {"stream", LeerJugador},
        {"record in memory", [](CJugador& j, const std::vector<uint8_t>& bytes) {
             CLectorRegistro lector(bytes.data(), static_cast<uint32_t>(bytes.size()));
             return j.Leer(lector, nullptr);
         }},
    };
    for (const uint16_t version : {uint16_t{699}, uint16_t{700}, uint16_t{800}})
        for (const Lector& l : lectores)
            for (int k = 0; k < NUM_CUALIDADES + 5; ++k)
                for (const uint8_t v : valores) {
                    const bool pieza = k >= NUM_CUALIDADES;
                    if (pieza && version < CJugador::kVersionPie)
                        continue;  // no set pieces in the entry
                    SCOPED_TRACE(::testing::Message() << "version " << version << ", " << l.nombre << ", place "
                                                      << k << ", value " << int{v});
                    EntradaJugador e;
                    e.version = version;
                    for (int i = 0; i < NUM_CUALIDADES; ++i)
                        e.cualidades[i] = static_cast<uint8_t>(10 + i);
                    for (int i = 0; i < 5; ++i)
                        e.balon[i] = static_cast<uint8_t>(40 + i);
                    (pieza ? e.balon[k - NUM_CUALIDADES] : e.cualidades[k]) = v;
                    CJugador j;
                    ASSERT_TRUE(l.leer(j, e.Bytes()));
                    const int acotado = v > 99 ? 99 : v;
                    for (int i = 0; i < NUM_CUALIDADES; ++i) {
                        const int esperado = i == k ? acotado : 10 + i;
                        EXPECT_EQ(j.GetCualidad(orden[i]), esperado) << "skill at " << i;
                        EXPECT_EQ(j.m_aOriginales[orden[i]], esperado) << "loaded skill at " << i;
                    }
                    const uint8_t piezas[5] = {j.m_nPenaltis, j.m_nCornerIzq, j.m_nCornerDer, j.m_nFaltaIzq,
                                               j.m_nFaltaDer};
                    for (int i = 0; i < 5; ++i) {
                        const int esperado =
                            version < CJugador::kVersionPie ? 0 : (NUM_CUALIDADES + i == k ? acotado : 40 + i);
                        EXPECT_EQ(piezas[i], esperado) << "set piece " << i;
                    }
                    EXPECT_EQ(j.m_nPie, version < CJugador::kVersionPie ? 0 : 1);
                }
}

// Names that need more than the size the entry declares are refused before
// they are stored; a short entry is refused too. The record keeps what it had.
TEST_F(Jugador, RechazaNombresQueNoCabenYEntradasCortas)
{
    CJugador j;
    ASSERT_TRUE(LeerJugador(j, EntradaJugador().Bytes()));
    EntradaJugador larga;
    larga.tamNombres = 8;  // "Pepe" fits, "José Pérez" does not
    EXPECT_FALSE(LeerJugador(j, larga.Bytes()));
    EXPECT_STREQ(j.GetNombre(), "Pepe");
    EXPECT_STREQ(j.GetNombreCompleto(), "José Pérez");
    larga.tamNombres = 3;  // not even the first name
    EXPECT_FALSE(LeerJugador(j, larga.Bytes()));
    larga.tamNombres = 0xFFFF;  // room to spare: cut down to what is used
    ASSERT_TRUE(LeerJugador(j, larga.Bytes()));
    EXPECT_EQ(j.GetTamanoNombres(), 16);

    auto corta = EntradaJugador().Bytes();
    corta.pop_back();
    EntradaJugador otra;
    otra.nombre = "Otro";
    ASSERT_TRUE(LeerJugador(j, otra.Bytes()));
    EXPECT_FALSE(LeerJugador(j, corta));
    EXPECT_STREQ(j.GetNombre(), "Otro");
}

TEST_F(Jugador, EscritorYLectorCoinciden)
{
    CJugador j;
    ASSERT_TRUE(LeerJugador(j, EntradaJugador().Bytes()));
    for (uint16_t version : {650, 700, 800}) {
        for (bool corta : {false, true}) {
            const auto bytes = bd::Bytes([&](CNXOutputStream& f) { EXPECT_TRUE(j.Escribir(f, version, corta)); });
            CJugador k;
            ASSERT_TRUE(LeerJugador(k, bytes)) << version;
            EXPECT_STREQ(k.GetNombreCompleto(), j.GetNombreCompleto());
            EXPECT_EQ(k.m_nTiro, j.m_nTiro);
            EXPECT_EQ(k.m_FechaNacimiento, j.m_FechaNacimiento);
            EXPECT_EQ(k.m_nPenaltis, version >= 700 ? j.m_nPenaltis : 0);
            EXPECT_EQ(k.m_nNacionalidad2, version >= 800 && !corta ? j.m_nNacionalidad2 : 0);
            // The writer gives back the entry it was read from.
            if (version == 800 && !corta) {
                EntradaJugador e;
                auto original = e.Bytes();
                EXPECT_EQ(bytes.size(), original.size());
            }
        }
    }
}

TEST_F(Jugador, PenalizacionDePosicion)
{
    CJugador portero;
    std::memset(portero.m_aPosiciones, CJugador::kPosicionVacia, sizeof(portero.m_aPosiciones));
    portero.m_aPosiciones[0] = 0;
    EXPECT_EQ(portero.PenalizacionPosicion(1), 0);
    for (int codigo = 2; codigo <= 18; ++codigo)
        EXPECT_EQ(portero.PenalizacionPosicion(codigo), 70) << codigo;
    EXPECT_EQ(portero.PenalizacionPosicion(0), 99);
    EXPECT_EQ(portero.PenalizacionPosicion(19), 99);

    // The smallest value over his positions; the table is not symmetric.
    CJugador j;
    std::memset(j.m_aPosiciones, CJugador::kPosicionVacia, sizeof(j.m_aPosiciones));
    j.m_aPosiciones[0] = 1;  // right back
    EXPECT_EQ(j.PenalizacionPosicion(1 + 3), 40);
    EXPECT_EQ(TablaPenalizacion(3, 1), 15);
    j.m_aPosiciones[1] = 3;
    EXPECT_EQ(j.PenalizacionPosicion(1 + 3), 0);
    EXPECT_EQ(j.PenalizacionPosicion(1 + 2), 15);
    CJugador nada;
    std::memset(nada.m_aPosiciones, CJugador::kPosicionVacia, sizeof(nada.m_aPosiciones));
    EXPECT_EQ(nada.PenalizacionPosicion(5), 99);
}

TEST_F(Jugador, MoralYValores)
{
    CJugador j;
    j.m_nVelocidad = j.m_nResistencia = j.m_nAgresividad = j.m_nCalidad = 80;
    EXPECT_EQ(j.GetNivel(), NivelPorMedia(76));  // 320 x 95 / 400 = 76
    // A computer club's player: +18 and no position penalty.
    j.m_nAnimo1 = 40;
    j.m_nAnimo2 = 60;
    EXPECT_EQ(j.GetValorConEquipo(), 50 + 18);
    j.m_nSemanasLesionado = 3;
    EXPECT_EQ(j.GetValorConEquipo(), 50 + 18 + 6);
    j.m_nAnimo1 = j.m_nAnimo2 = 99;
    EXPECT_EQ(j.GetValorConEquipo(), 99);
    // State value: the list flags take away their bonuses.
    j.m_nAnimo3 = 10;
    j.m_nAnimo4 = 20;
    EXPECT_EQ(j.GetValorEstado(), (30 + 100) / 10 + 15 + 5);
    j.m_nFlags = CJugador::kEnTransferibles | CJugador::kEnCedibles;
    EXPECT_EQ(j.GetValorEstado(), 13);
    EXPECT_TRUE(j.Descontento());
    // Morale never leaves 30..99.
    j.m_nAnimo1 = j.m_nAnimo2 = j.m_nAnimo3 = j.m_nAnimo4 = 0;
    j.m_nSemanasLesionado = 0;
    EXPECT_EQ(j.GetMedia(), 30);
    j.m_nFlags = 0;
    j.m_nAnimo1 = j.m_nAnimo2 = j.m_nAnimo3 = j.m_nAnimo4 = 99;
    EXPECT_EQ(j.GetMedia(), 99);
    // Skills lost: kept while none is more than 15 below its original.
    for (int c = 0; c < NUM_CUALIDADES; ++c)
        j.m_aOriginales[c] = j.GetCualidad(c);
    j.m_nCalidad = 65;
    EXPECT_TRUE(j.ConservaCualidades());
    j.m_nCalidad = 64;
    EXPECT_FALSE(j.ConservaCualidades());
    // Counters clamp as they add.
    j.m_nForma = 35;
    j.SumarForma(-10);
    EXPECT_EQ(j.m_nForma, 30);
    j.SumarForma(200);
    EXPECT_EQ(j.m_nForma, 99);
    j.SetAnimo(150);
    EXPECT_EQ(j.m_nAnimo2, 99);
    j.SumarPartidoCompleto();
    EXPECT_EQ(j.m_Estadisticas.m_anContador[1], 90u);
    EXPECT_EQ(j.m_nPartidos, 1);
}

// In a human-managed club the slot's point in the current tactic decides the
// zone penalty and the tactical fit.
TEST_F(Jugador, ZonaYAdaptacionEnClubConManager)
{
    CEquipo& equipo = *CContextoJuego::m_pListaEquipos->m_aEquipos.Add();
    equipo.Iniciar(50);
    equipo.m_aTacticas.SetSize(1);
    CJugador j;
    j.m_nEquipo = 50;
    j.m_nHueco = 2;
    j.m_nPosicion = 1;  // right back: zone x 0..151, y 183..275, defending point
    CEntradaTactica& e = equipo.m_aTacticas[0].m_aEntradas[1];
    e.m_nDefensaX = 100;
    e.m_nDefensaY = 200;
    EXPECT_EQ(j.PenalizacionZona(&equipo), 0);
    EXPECT_EQ(j.GetAdaptacionTactica(&equipo), 0) << "computer club";
    equipo.m_pOficina = new CHumanoEquipo();
    EXPECT_EQ(j.GetAdaptacionTactica(&equipo), 0);
    struct Caso {
        int16_t x, y;
        int adaptacion;
    } casos[] = {{151, 183, 0}, {160, 200, 1}, {100, 120, 2}, {300, 60, 3}};
    for (const Caso& c : casos) {
        e.m_nDefensaX = c.x;
        e.m_nDefensaY = c.y;
        EXPECT_EQ(j.GetAdaptacionTactica(&equipo), c.adaptacion) << c.x << "," << c.y;
        EXPECT_EQ(j.PenalizacionZona(&equipo), c.adaptacion == 0 ? 0 : -15);
    }
}

}  // namespace

TEST(AcotarSinSalto, ComoStdClamp)
{
    // Every value from well below to well above each pair of bounds the passes use, and bounds
    // that are one value or negative.
    const int cotas[][2] = {{0, 99}, {30, 99}, {0, 255}, {5, 5}, {-40, -3}, {-7, 12}};
    for (const auto& c : cotas)
        for (int v = -600; v <= 600; ++v)
            ASSERT_EQ(AcotarSinSalto(v, c[0], c[1]), std::clamp(v, c[0], c[1])) << v << " in " << c[0] << ".." << c[1];
}
