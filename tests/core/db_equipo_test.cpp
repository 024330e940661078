// Tests of the team record: the archive entry of every format branch, the
// short entry, country and group rules, names that do not fit, the links to
// coach, stadium and squad, the squad average and the budget and level scales.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/estadio.h"
#include "core/jugador.h"
#include "core/lectorregistro.h"
#include "core/listaentrenadores.h"
#include "core/listaestadios.h"
#include "core/listajugadores.h"
#include "db_comun.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/flujo.h"

namespace {

// A team entry laid out item by item as the archive holds it.
struct EntradaEquipo {
    uint16_t tamNombres = 0;  // 0: exact
    uint16_t version = 700;
    uint8_t corta = 0;
    std::string corto = "VARSENA";
    std::string nombre = "Club Deportivo Varsena";
    uint16_t estadio = 10;
    uint8_t pais = 22;
    uint16_t clave = 17;
    uint8_t valor = 80;
    uint32_t a = 300, b = 450;
    uint16_t filial = 0;
    uint8_t grupo = 2;
    uint8_t extra700 = 3;  // the u8 n of item 20 from format 700
    uint8_t estilo[7] = {11, 12, 13, 14, 15, 16, 17};
    uint8_t k = 2;         // coach reference: 4 (k - 1) bytes, then the id
    uint32_t entrenador = 5;
    std::vector<std::pair<uint8_t, uint32_t>> plantilla = {{0, 1}, {1, 0}, {0, 2}, {0, 999}};

    std::vector<uint8_t> Bytes() const
    {
        return bd::Bytes([&](CNXOutputStream& f) {
            for (int i = 0; i < 36; ++i)
                f.Write(uint8_t{0xAA});
            f.Write(static_cast<uint16_t>(tamNombres ? tamNombres : corto.size() + nombre.size() + 2));
            f.Write(version);
            f.Write(uint8_t{0x55});
            f.Write(corta);
            f.Encode(corto.c_str());
            f.Write(estadio);
            f.Write(pais);
            f.Encode(nombre.c_str());
            f.Write(clave);
            f.Write(valor);
            if (!corta) {
                f.Write(uint32_t{0x01020304});
                f.Write(uint32_t{0xFFFFFFFF});
                f.Write(a);
                f.Write(b);
                f.Write(uint32_t{0xFFFFFFFF});
                f.Write(uint32_t{0xFFFFFFFF});
                f.Write(filial);
                f.Write(grupo);
                f.Write(uint8_t{9});
                for (int i = 0; i < 81; ++i)
                    f.Write(uint8_t{0xBB});
                if (version >= 700) {
                    f.Write(extra700);
                    for (int i = 0; i < 3 * extra700; ++i)
                        f.Write(uint8_t{0xCC});
                } else {
                    const int n = version >= 515 ? 42 : (version >= 505 ? 34 : 0);
                    for (int i = 0; i < n; ++i)
                        f.Write(uint8_t{0xCC});
                }
            }
            if (version >= 700) {
                for (int slot = 0; slot < 11; ++slot) {
                    for (int v = 0; v < 80; ++v)
                        f.Write(static_cast<int16_t>(v));
                    f.Write(static_cast<int16_t>(300 + slot));  // attacking x
                    f.Write(int16_t{100});
                    f.Write(static_cast<int16_t>(50 + slot));   // defending x
                    f.Write(int16_t{120});
                }
            } else {
                for (int i = 0; i < 176; ++i)
                    f.Write(uint8_t{0xDD});
            }
            f.Write(estilo, 7);
            f.Write(k);
            if (k) {
                for (int i = 0; i < 4 * (k - 1); ++i)
                    f.Write(uint8_t{0xEE});
                f.Write(entrenador);
            }
            f.Write(static_cast<uint16_t>(plantilla.size()));
            for (const auto& [ausente, id] : plantilla) {
                f.Write(ausente);
                f.Write(id);
            }
        });
    }
};

// The two readers of a team entry: a stream, and a record in memory.
struct LectorEquipo {
    const char* nombre;
    bool (*leer)(CEquipo&, const std::vector<uint8_t>&);
};
const LectorEquipo kLectoresEquipo[] = {
    {"stream", [](CEquipo& e, const std::vector<uint8_t>& bytes) {
         CNXReadBinaryFile lector;
         bd::Abrir(lector, bytes);
         return e.Leer(lector);
     }},
    {"record in memory", [](CEquipo& e, const std::vector<uint8_t>& bytes) {
         CLectorRegistro lector(bytes.data(), static_cast<uint32_t>(bytes.size()));
         return e.Leer(lector);
     }},
};

class Equipo : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        // Stadium 10, coaches 5 and 6, players 1 and 2.
        CEstadio& s = *CContextoJuego::m_pListaEstadios->Add();
        s.m_nId = 10;
        std::strcpy(s.m_szNombre, "Estadio Diez");
        s.m_nAforo = 20000;
        CLista<CEntrenador>& entrenadores = CContextoJuego::m_pListaEntrenadores->m_aEntrenadores;
        entrenadores.SetSize(2);
        entrenadores[0].m_nId = 5;
        entrenadores[1].m_nId = 6;
        for (uint32_t id : {1u, 2u}) {
            CJugador* j = new CJugador();
            j->m_nId = id;
            j->AsignarNombres("J", "J");
            CContextoJuego::m_pListaJugadores->Insertar(j);
        }
    }

    bool Leer(CEquipo& e, const EntradaEquipo& entrada, uint32_t id = 33)
    {
        const auto bytes = entrada.Bytes();
        CNXReadBinaryFile lector;
        bd::Abrir(lector, bytes);
        e.Iniciar(id);
        return e.Leer(lector);
    }
};

TEST_F(Equipo, LeeEntradaYEnlaza)
{
    CEquipo e;
    ASSERT_TRUE(Leer(e, EntradaEquipo()));
    EXPECT_STREQ(e.GetNombreCorto(), "VARSENA");
    EXPECT_STREQ(e.GetNombre(), "Club Deportivo Varsena");
    EXPECT_STREQ(e.m_szEnlace, "<E>Club Deportivo Varsena|33</>");
    EXPECT_STREQ(e.m_szEnlaceCorto, "<E>VARSENA|33</>");
    EXPECT_EQ(e.GetIdEstadio(), 10u);
    EXPECT_STREQ(e.GetNombreEstadio(), "Estadio Diez");
    EXPECT_EQ(e.m_nPais, 22);
    EXPECT_EQ(e.m_nPaisLiga, 22);
    EXPECT_EQ(e.m_nClave, 17);
    EXPECT_EQ(e.m_nValorClub, 80);
    EXPECT_DOUBLE_EQ(e.m_dPresupuesto, 450e6);
    EXPECT_FLOAT_EQ(e.m_fPresupuesto, 450e6f);
    EXPECT_EQ(e.m_nGrupo, 2);
    EXPECT_EQ(e.m_aEstilo[3], 14);
    ASSERT_EQ(e.m_aTacticas.GetNum(), 1);
    EXPECT_EQ(e.m_nTactica, 0u);
    EXPECT_STREQ(e.m_aTacticas[0].m_szNombre, "NORMAL");
    EXPECT_EQ(e.m_aTacticas[0].m_aEntradas[10].m_nAtaqueX, 310);
    EXPECT_EQ(e.m_aTacticas[0].m_aEntradas[10].m_nDefensaX, 60);
    EXPECT_EQ(e.m_aTacticas[0].m_aEntradas[0].m_aValores[79], 79);
    // The coach takes the team: contract of 1..5 years, ratings from the
    // team's standing, 0 matches, starting position 10.
    ASSERT_NE(e.m_pEntrenador, nullptr);
    EXPECT_EQ(e.m_pEntrenador->m_nId, 5u);
    EXPECT_EQ(e.m_pEntrenador->GetIdEquipo(), 33u);
    EXPECT_GE(e.m_pEntrenador->m_Contrato.m_nAnos, 1u);
    EXPECT_LE(e.m_pEntrenador->m_Contrato.m_nAnos, 5u);
    EXPECT_EQ(e.m_pEntrenador->m_nPuestoInicial, 10u);
    // The ratings are the standing before the squad is linked: (3 x 80 + 5 x band 52) / 15.
    EXPECT_FLOAT_EQ(e.m_pEntrenador->m_fValoracion, 33.0f);
    EXPECT_FLOAT_EQ(e.m_pEntrenador->m_fPuntuacion, 33.0f);
    // The squad: entry 2 is absent, player 999 is not in the table.
    ASSERT_EQ(e.GetNumJugadores(), 2);
    EXPECT_EQ(e.GetJugador(0)->m_nId, 1u);
    EXPECT_EQ(e.GetJugador(1)->m_nId, 2u);
    EXPECT_EQ(e.GetJugador(1)->m_nEquipo, 33);
    EXPECT_EQ(e.GetJugador(1)->m_nAux, 33);
    EXPECT_EQ(e.GetTamanoNombres(), 8 + 23);

    EntradaEquipo sinEntrenador;
    sinEntrenador.k = 0;
    ASSERT_TRUE(Leer(e, sinEntrenador));
    EXPECT_EQ(e.m_pEntrenador, nullptr);
    EntradaEquipo otroEstadio;
    otroEstadio.estadio = 11;
    otroEstadio.entrenador = 77;
    ASSERT_TRUE(Leer(e, otroEstadio));
    EXPECT_EQ(e.m_pEstadio, nullptr);
    EXPECT_EQ(e.m_pEntrenador, nullptr);
}

// The four layouts of item 20 and the two of item 21 change exactly at the
// format numbers 505, 515 and 700.
TEST_F(Equipo, RamasDeFormato)
{
    // A predefined tactic for the formats below 700: team 33 takes number (33 + 1) mod 10 = 4.
    std::filesystem::create_directories(Real("tactics"));
    {
        CNXWriteBinaryFile f;
        ASSERT_TRUE(f.Open("tactics\\predef.005"));
        for (int slot = 0; slot < 11; ++slot) {
            CEntradaTactica e{};
            e.m_nAtaqueX = static_cast<int16_t>(200 + slot);
            e.Escribir(f);
        }
        ASSERT_TRUE(f.Close());
    }
    for (uint16_t version : {500, 504, 505, 514, 515, 699, 700, 800}) {
        EntradaEquipo entrada;
        entrada.version = version;
        CEquipo e;
        ASSERT_TRUE(Leer(e, entrada)) << version;
        EXPECT_EQ(e.m_aEstilo[6], 17) << version;
        EXPECT_EQ(e.GetNumJugadores(), 2) << version;
        EXPECT_EQ(e.m_pEntrenador ? e.m_pEntrenador->m_nId : 0u, 5u) << version;
        EXPECT_EQ(e.m_aTacticas[0].m_aEntradas[3].m_nAtaqueX, version >= 700 ? 303 : 203) << version;
        EXPECT_STREQ(e.m_aTacticas[0].m_szNombre, "NORMAL");
    }
}

TEST_F(Equipo, EntradaCortaPaisYGrupo)
{
    EntradaEquipo corta;
    corta.corta = 1;
    corta.filial = 7;
    CEquipo e;
    ASSERT_TRUE(Leer(e, corta));
    EXPECT_DOUBLE_EQ(e.m_dPresupuesto, 1e8);
    EXPECT_EQ(e.m_nFilial, 0);
    EXPECT_EQ(e.m_nGrupo, 0);
    EXPECT_EQ(e.GetNumJugadores(), 2);

    EntradaEquipo gales;
    gales.pais = 45;
    ASSERT_TRUE(Leer(e, gales));
    EXPECT_EQ(e.m_nPais, 45);
    EXPECT_EQ(e.m_nPaisLiga, 30);

    for (uint8_t grupo : {0, 5, 200}) {
        EntradaEquipo espanol;
        espanol.grupo = grupo;
        ASSERT_TRUE(Leer(e, espanol));
        EXPECT_GE(e.m_nGrupo, 1) << int(grupo);
        EXPECT_LE(e.m_nGrupo, 4) << int(grupo);
        EntradaEquipo ingles = espanol;
        ingles.pais = 30;
        ASSERT_TRUE(Leer(e, ingles));
        EXPECT_EQ(e.m_nGrupo, grupo);
    }
    for (uint16_t filial : {9899, 9900, 9955}) {
        EntradaEquipo f;
        f.filial = filial;
        ASSERT_TRUE(Leer(e, f));
        EXPECT_EQ(e.m_nFilial, filial >= 9900 ? 0 : filial);
    }
}

TEST_F(Equipo, RechazaNombresQueNoCabenYEntradasCortas)
{
    CEquipo e;
    ASSERT_TRUE(Leer(e, EntradaEquipo()));
    EntradaEquipo larga;
    larga.tamNombres = 12;  // the short name fits, the full name does not
    EXPECT_FALSE(Leer(e, larga));
    EXPECT_EQ(e.m_pNombres, nullptr) << "the slot is reset for the next entry";
    larga.tamNombres = 5;
    EXPECT_FALSE(Leer(e, larga));
    larga.tamNombres = 200;  // room to spare: cut to the names
    ASSERT_TRUE(Leer(e, larga));
    EXPECT_EQ(e.GetTamanoNombres(), 31);
    auto bytes = EntradaEquipo().Bytes();
    bytes.resize(bytes.size() - 2);
    CNXReadBinaryFile lector;
    bd::Abrir(lector, bytes);
    e.Iniciar(33);
    EXPECT_FALSE(e.Leer(lector));
}

TEST_F(Equipo, LaTacticaEnteraOUnaEntradaCortadaEnEllaConAmbosLectores)
{
    // The tactic's eleven entries go whole into the club's tactic from either reader; an entry cut
    // anywhere inside them, or just after them, is refused with the club's tactic as it was.
    const std::vector<uint8_t> entera = EntradaEquipo().Bytes();
    constexpr size_t kTrasTactica = 7 + 1 + 8 + 2 + 5 * 4;  // styles, coach, squad of four
    constexpr size_t kBytesTactica = 11 * CEntradaTactica::kTamStream;
    const size_t inicioTactica = entera.size() - kTrasTactica - kBytesTactica;
    const size_t cortes[] = {1, 100, 167, 168, 900, kBytesTactica - 1, kBytesTactica};
    for (const LectorEquipo& l : kLectoresEquipo) {
        SCOPED_TRACE(l.nombre);
        CEquipo e;
        e.Iniciar(33);
        ASSERT_TRUE(l.leer(e, entera));
        ASSERT_EQ(e.m_aTacticas.GetNum(), 1);
        const CTactica& t = e.m_aTacticas[0];
        EXPECT_STREQ(t.m_szNombre, "NORMAL");
        EXPECT_EQ(t.m_nTipo, CTactica::kTipoNormal);
        for (int slot = 0; slot < CTactica::kNumEntradas; ++slot) {
            const CEntradaTactica& entrada = t.m_aEntradas[slot];
            for (int v = 0; v < CEntradaTactica::kNumValores; ++v)
                ASSERT_EQ(entrada.m_aValores[v], v) << slot;
            EXPECT_EQ(entrada.m_nAtaqueX, 300 + slot);
            EXPECT_EQ(entrada.m_nAtaqueY, 100);
            EXPECT_EQ(entrada.m_nDefensaX, 50 + slot);
            EXPECT_EQ(entrada.m_nDefensaY, 120);
        }
        e.m_aTacticas[0].m_aEntradas[4].m_nAtaqueX = 777;
        for (const size_t corte : cortes) {
            SCOPED_TRACE(corte);
            const std::vector<uint8_t> cortada(entera.begin(), entera.begin() + static_cast<long>(inicioTactica + corte));
            EXPECT_FALSE(l.leer(e, cortada));
            EXPECT_EQ(e.m_aTacticas[0].m_aEntradas[4].m_nAtaqueX, 777);
            EXPECT_STREQ(e.GetNombre(), "Club Deportivo Varsena");
        }
    }
}

// A tactic read from an entry is the same to the last byte whatever the club held before: a fresh
// club, one whose tactic had a long name, its spare byte set and other entries, one with three such
// tactics. Every byte of it is the entry's or zero (the name's room past its end, the spare byte).
TEST_F(Equipo, LaTacticaLeidaNoGuardaNadaDeLaQueHabia)
{
    const std::vector<uint8_t> bytes = EntradaEquipo().Bytes();
    constexpr size_t kTrasTactica = 7 + 1 + 8 + 2 + 5 * 4;  // styles, coach, squad of four
    constexpr size_t kBytesTactica = 11 * CEntradaTactica::kTamStream;
    const size_t inicioTactica = bytes.size() - kTrasTactica - kBytesTactica;
    CTactica esperada;
    std::memset(&esperada, 0, sizeof(esperada));
    std::strcpy(esperada.m_szNombre, "NORMAL");
    std::memcpy(static_cast<void*>(esperada.m_aEntradas), bytes.data() + inicioTactica, kBytesTactica);
    esperada.m_nTipo = CTactica::kTipoNormal;

    auto ensuciar = [](CEquipo& e, int tacticas) {
        e.m_aTacticas.SetSize(tacticas);
        for (CTactica& t : e.m_aTacticas) {
            std::memset(&t, 0x5A, sizeof(t));
            std::strcpy(t.m_szNombre, "a name of twenty-five ch.");
        }
    };
    for (const LectorEquipo& l : kLectoresEquipo)
    for (const int tacticasAntes : {0, 1, 3}) {  // 0: a fresh club
        SCOPED_TRACE(::testing::Message() << l.nombre << ", " << tacticasAntes << " tactics held");
        CEquipo e;
        e.Iniciar(33);
        if (tacticasAntes > 0)
            ensuciar(e, tacticasAntes);
        ASSERT_TRUE(l.leer(e, bytes));
        ASSERT_EQ(e.m_aTacticas.GetNum(), 1);
        const auto* dada = reinterpret_cast<const uint8_t*>(&e.m_aTacticas[0]);
        const auto* debida = reinterpret_cast<const uint8_t*>(&esperada);
        for (size_t i = 0; i < sizeof(CTactica); ++i)
            ASSERT_EQ(dada[i], debida[i]) << "byte " << i;
    }
}

TEST_F(Equipo, EscritorYLectorCoinciden)
{
    CEquipo e;
    ASSERT_TRUE(Leer(e, EntradaEquipo()));
    for (uint16_t version : {504, 515, 700}) {
        const auto bytes = bd::Bytes([&](CNXOutputStream& f) { EXPECT_TRUE(e.Escribir(f, version, false)); });
        CNXReadBinaryFile lector;
        bd::Abrir(lector, bytes);
        CEquipo k;
        k.Iniciar(33);
        ASSERT_TRUE(k.Leer(lector)) << version;
        EXPECT_STREQ(k.GetNombre(), e.GetNombre());
        EXPECT_EQ(k.GetIdEstadio(), 10u);
        EXPECT_DOUBLE_EQ(k.m_dPresupuesto, 450e6);
        EXPECT_EQ(k.m_nClave, 17);
        EXPECT_EQ(k.GetNumJugadores(), 2);
        EXPECT_EQ(std::memcmp(k.m_aEstilo, e.m_aEstilo, 7), 0);
    }
}

TEST_F(Equipo, MediaDePlantillaYEscalas)
{
    CEquipo e;
    e.Iniciar(1);
    EXPECT_EQ(e.GetMediaPlantilla(), 0);
    std::vector<std::unique_ptr<CJugador>> jugadores;
    // 22 players with four-skill sums 200, 204, ..., 284.
    for (int i = 0; i < 22; ++i) {
        auto j = std::make_unique<CJugador>();
        j->m_nVelocidad = j->m_nResistencia = j->m_nAgresividad = static_cast<uint8_t>(50 + i);
        j->m_nCalidad = static_cast<uint8_t>(50 + i);
        e.m_aPlantilla.Anadir(j.get());
        jugadores.push_back(std::move(j));
    }
    // Everyone counts: (sum of 200 + 4i) / 88.
    int total = 0;
    for (int i = 0; i < 22; ++i)
        total += 200 + 4 * i;
    EXPECT_EQ(e.GetMediaPlantilla(), total / 88);
    // An English club counts its best 17 (four fifths of 22, rounded down).
    e.m_nPaisLiga = 30;
    int mejores = 0;
    for (int i = 5; i < 22; ++i)
        mejores += 200 + 4 * i;
    EXPECT_EQ(e.GetMediaPlantilla(), mejores / (4 * 17));

    struct Nivel {
        int media, nivel;
    } niveles[] = {{80, 0}, {79, 1}, {76, 1}, {75, 2}, {72, 2}, {71, 3}, {68, 3}, {67, 4}, {64, 4}, {63, 5},
                   {60, 5}, {59, 6}, {56, 6}, {55, 7}, {54, 7}, {53, 8}, {52, 8}, {51, 9}, {0, 9}, {99, 0}};
    for (const Nivel& n : niveles)
        EXPECT_EQ(NivelPorMedia(n.media), n.nivel) << n.media;

    struct Banda {
        double presupuesto;
        int banda;
    } bandas[] = {{13e9, 100},    {12.5e9, 98},  {10e9, 96},    {5e9 + 1, 90},  {5e9, 88},    {250e6 + 1, 52},
                  {250e6, 50},    {225e6, 48},   {-240e6, 12},  {-250e6, 10},   {-300e6, 10}, {0, 30}};
    for (const Banda& b : bandas) {
        e.SetPresupuesto(b.presupuesto);
        EXPECT_EQ(e.GetBandaPresupuesto(), b.banda) << b.presupuesto;
    }
    // On, just above and just below every row's floor, far beyond them and not a number: the band
    // of the first row whose floor the budget is above, the rows read one by one.
    auto suelo = [](int fila) {
        const double primeras[5] = {12.5e9, 10e9, 8.75e9, 7.5e9, 6.25e9};
        return fila < 5 ? primeras[fila] : (fila < 25 ? 5e9 - 250e6 * (fila - 5) : 225e6 - 25e6 * (fila - 25));
    };
    auto porFilas = [&](double p) {
        for (int fila = 0; fila < 45; ++fila)
            if (p > suelo(fila))
                return 100 - 2 * fila;
        return 10;
    };
    std::vector<double> sondeos = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(), 1e12, -1e12, 0.0};
    for (int fila = 0; fila < 45; ++fila) {
        const double t = suelo(fila);
        for (double p : {t, std::nextafter(t, 1e300), std::nextafter(t, -1e300), t + 1.0, t - 1.0})
            sondeos.push_back(p);
    }
    for (double p : sondeos) {
        e.SetPresupuesto(p);
        EXPECT_EQ(e.GetBandaPresupuesto(), porFilas(p)) << p;
    }
    const double presupuestos[] = {1e10, 7e9, 4e9, 2e9, 1.5e9, 8e8, 5e8, 3e8, 2e8, 1e8, 1e8, 1e8, 1e8};
    for (uint32_t nivel = 0; nivel <= 12; ++nivel) {
        e.m_nNivel = nivel;
        EXPECT_DOUBLE_EQ(e.GetPresupuestoDivision(), presupuestos[nivel]) << nivel;
    }
    // The standing: (3 rating + 5 band + 7 mean value) / (15 + computer).
    e.m_aPlantilla.RemoveAll();
    e.m_nValorClub = 60;
    e.SetPresupuesto(5e9);  // band 88
    EXPECT_EQ(e.CalcularNivel(), (180 + 440) / 15);
    e.m_bComputador = 1;
    EXPECT_EQ(e.CalcularNivel(), (180 + 440) / 16);
}

}  // namespace

// A squad list of any length (within and past the reader's room on the stack): the squad holds the
// present entries' known players in the list's order; a list cut short refuses the entry and
// keeps the squad already there. Both readers.
TEST_F(Equipo, PlantillasDeCualquierLargo)
{
    for (uint32_t id = 3; id <= 200; ++id) {
        CJugador* j = new CJugador();
        j->m_nId = id;
        j->AsignarNombres("J", "J");
        CContextoJuego::m_pListaJugadores->Insertar(j);
    }
    for (const LectorEquipo& l : kLectoresEquipo)
    for (int largo : {0, 1, 11, 63, 64, 65, 100, 190}) {
        SCOPED_TRACE(::testing::Message() << l.nombre << ", " << largo << " entries");
        EntradaEquipo entrada;
        entrada.plantilla.clear();
        std::vector<uint32_t> esperados;
        for (int i = 0; i < largo; ++i) {
            const uint8_t ausente = i % 7 == 3 ? 1 : 0;
            const uint32_t id = i % 11 == 5 ? 5000u + static_cast<uint32_t>(i) : 200u - static_cast<uint32_t>(i);
            entrada.plantilla.push_back({ausente, id});
            if (ausente == 0 && id <= 200)
                esperados.push_back(id);
        }
        CEquipo e;
        e.Iniciar(33);
        ASSERT_TRUE(l.leer(e, entrada.Bytes()));
        ASSERT_EQ(e.GetNumJugadores(), static_cast<int>(esperados.size()));
        for (int i = 0; i < e.GetNumJugadores(); ++i)
            EXPECT_EQ(e.GetJugador(i)->m_nId, esperados[static_cast<size_t>(i)]) << "player " << i;
        // The same list cut in its last entry, and in its first: refused, the squad stays.
        for (size_t corte : {size_t{1}, 5 * static_cast<size_t>(largo)}) {
            if (largo == 0)
                break;
            auto bytes = entrada.Bytes();
            bytes.resize(bytes.size() - corte);
            EXPECT_FALSE(l.leer(e, bytes)) << corte;
            EXPECT_EQ(e.GetNumJugadores(), static_cast<int>(esperados.size()));
        }
    }
}
