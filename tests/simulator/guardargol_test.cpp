// Saving a goal: the goal file's header offsets and texts, the numbered file written in a
// temporary game folder and read back (header, match and tracks), failing writes and damaged files, the replay tracks stepped through, and the
// video of the recorded stretch read back frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>
#include <sys/stat.h>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "comun/bytes_le.h"
#include "comun/capacidades_delegadas.h"
#include "comun/danos_fichero.h"
#include "comun/mayor_reserva.h"
#include "comun/carpeta_temporal.h"
#include "core/contexto.h"
#include "core/ficherodanado.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "entorno_simulador.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"
#include "platform/lienzo/gl/avi.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/menu3d.h"
#include "simulator/behaviour/arbitrosim.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/presentation/menuspartido.h"
#include "simulator/repeticiongol.h"
#include "texts/tablas.h"

namespace {

int32_t EnteroGolEn(const std::string& s, std::size_t off)
{
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(static_cast<uint8_t>(s[off + i])) << (8 * i);
    return static_cast<int32_t>(u);
}

class GuardarGol : public CarpetaJuegoTemporal {
protected:
    // A live match with texts, a 20-character home name and weather, and a simulator whose away
    // side has ten players on the pitch (the fifth slot sent off).
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        control = simtest::Control();
        control->m_aEquipos[0].SetNombre("ABCDEFGHIJKLMNOPQRST");  // exactly 20
        control->m_aEquipos[1].SetNombre("VISITA");
        control->SetTexto1("Primera Division");
        control->SetTexto2("Jornada 12 de la temporada");
        control->SetTexto3("Liga de Campeones de la Copa");
        control->m_Datos.m_nAforo = 45000;
        control->m_Datos.m_nAsistencia = 80;
        control->m_Datos.m_nTerreno = 3;
        control->m_Datos.m_nEstadio = 0x1234;
        control->m_Datos.m_nBarro = 4;
        control->m_nLluvia = 1;
        control->m_Opciones.m_bNocturno = 1;
        control->m_aEquipos[1].m_aJugadores[4].m_nPiel = 7;
        control->m_aEquipos[1].m_aJugadores[4].m_nAltura = 183;
        control->m_aEquipos[1].m_aJugadores[5].m_nPiel = 9;
        control->m_aEquipos[1].m_aJugadores[5].m_nAltura = 176;
        for (int lado = 0; lado < 2; ++lado) {
            CEquipoSim& e = equipos[lado];
            e.m_nNumJugadores = 11;
            for (int k = 0; k < 11; ++k)
                e.m_aJugadores[k].m_nIndice = k;
        }
        equipos[0].m_nGoles = 2;
        equipos[1].m_nGoles = 1;
        // The away side without its fifth slot: players 0-3 and 5-10 on the pitch.
        equipos[1].m_nNumJugadores = 10;
        for (int k = 4; k < 10; ++k)
            equipos[1].m_aJugadores[k].m_nIndice = k + 1;
    }

    std::unique_ptr<CControlPartido> control;
    CEquipoSim equipos[2];
};

TEST_F(GuardarGol, LaCabeceraGuardaCadaDatoEnSuSitio)
{
    CRepeticionGol r;
    r.RellenarCabecera(*control, equipos, 4);
    r.PonerTexto(CRepeticionGol::kTitulo, "Un golazo por la escuadra tras una pared");  // 40, field 24
    r.PonerTexto(CRepeticionGol::kSubtitulo, "corto");
    r.PonerTexto(CRepeticionGol::kTextoPartido2, control->m_szTexto2);  // 26, field 12
    const uint8_t* c = r.Cabecera();
    EXPECT_EQ(r.Entero(0), 4);
    // Texts cut to their field less the terminator; the next field starts clean. The stadium's
    // (the match's second text) is kept whole besides, for the end of the file.
    EXPECT_STREQ(r.Texto(CRepeticionGol::kTextoPartido2), "Jornada 12 de la temporada");
    EXPECT_STREQ(r.Texto(CRepeticionGol::kTitulo), "Un golazo por la escuad");
    EXPECT_EQ(c[27], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(c + 28), "corto");
    EXPECT_STREQ(reinterpret_cast<const char*>(c + 120), "Jornada 12 ");
    EXPECT_EQ(c[131], 0);

    struct SCaso {
        int offset, tam;
        int32_t valor;
    };
    const SCaso casos[] = {
        {164, 4, 45000}, {168, 1, 80}, {169, 1, 3}, {170, 1, 4}, {172, 4, 0x1234}, {176, 1, 0}, {177, 1, 1},
        {178, 1, 4}, {216, 4, 1},
        // Home block at 220: id 100, goals 2 at +36, the keeper (id 1000) at +40, the last player at +360.
        {220, 4, 100}, {256, 4, 2}, {260, 4, 1000}, {260 + 10 * 32, 4, 1010},
        // Away block at 612: goals 1; its fifth entry is the sixth slot's player (2005), its
        // eleventh is empty.
        {612, 4, 200}, {648, 4, 1}, {652 + 4 * 32, 4, 2005}, {652 + 10 * 32, 4, 0}, {652 + 10 * 32 + 4, 1, 0},
        // The three closing entries are zero.
        {1004, 4, 0}, {1012, 4, 0}, {1020, 4, 0},
    };
    for (const SCaso& k : casos) {
        const int32_t v = k.tam == 4 ? r.Entero(k.offset) : c[k.offset];
        EXPECT_EQ(v, k.valor) << "offset " << k.offset;
    }
    EXPECT_FLOAT_EQ(r.Real(156), 105.0f);
    EXPECT_FLOAT_EQ(r.Real(160), 68.0f);
    // A 20-character name fills its field and ends at the zero byte after it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(c + 224), 20), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(c[244], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(c + 616), "VISITA");
    EXPECT_STREQ(reinterpret_cast<const char*>(c + 652 + 4 + 32), "J2001");
    // The away side's fifth entry carries the sixth slot's appearance, not the sent-off player's.
    EXPECT_EQ(c[652 + 4 * 32 + 26], 9);
    EXPECT_EQ(c[652 + 4 * 32 + 28], 176);
}

// The size of a track in the file: count, first and write indices, then the ring.
std::size_t BytesPista(int registro)
{
    return 12 + static_cast<std::size_t>(CRepeticionGol::kCapacidadFormato2) * registro;
}

TEST_F(GuardarGol, ElFicheroTomaElPrimerNumeroLibreYSeLeeDeVuelta)
{
    CrearFichero("goles/klb00000.rpl", "primero");
    CrearFichero("goles/klb00002.rpl", "tercero");
    CRepeticionGol r;
    r.RellenarCabecera(*control, equipos, 2);
    r.PonerTexto(CRepeticionGol::kTitulo, "Mi gol");
    r.PonerTexto(CRepeticionGol::kTextoPartido2, "Estadio Municipal de Corarcedo");
    CGFXSurface mini;
    ASSERT_TRUE(mini.Create(112, 84, 32));
    mini.SetPixel(5, 7, CColor(200, 100, 50));
    ASSERT_TRUE(r.PonerMiniatura(mini));

    // A clock ring with three samples (the second of them at slot 1), the rest empty.
    std::vector<SRegistroReloj> reloj(CRepeticionGol::kCapacidadFormato2);
    reloj[1].nTiempo = 181;
    reloj[1].nMarcador = 0x0102;
    SPistaRepeticion pr;
    pr.datos = reinterpret_cast<const uint8_t*>(reloj.data());
    pr.tamRegistro = 8;
    pr.capacidad = CRepeticionGol::kCapacidadFormato2;
    pr.cuenta = 3;
    pr.escritura = 3;
    SPistaRepeticion balon;
    balon.tamRegistro = 28;
    balon.capacidad = CRepeticionGol::kCapacidadFormato2;
    SPistaRepeticion cuenta;
    cuenta.bSoloCuenta = true;
    cuenta.cuenta = 1;
    const std::vector<SPistaRepeticion> pistas = {pr, balon, cuenta, balon};

    EXPECT_EQ(CRepeticionGol::SiguienteNumero(), 1);
    ASSERT_EQ(r.Grabar(pistas), "goles\\klb00001.rpl");
    // Nothing else was touched, and no temporary file is left.
    EXPECT_EQ(Leer("goles/klb00000.rpl"), "primero");
    EXPECT_EQ(Leer("goles/klb00002.rpl"), "tercero");
    EXPECT_EQ(NumEntradas("goles"), 3);

    const std::string f = Leer("goles/klb00001.rpl");
    // The engine's picture block: a 28-byte head, then 84 rows of 112 x 3 = 336 bytes (a multiple of 4).
    const std::size_t L = 28 + 336 * 84;
    // After the tracks each side's whole name and its 11 entries' (the away side's fifth entry its
    // sixth slot's man, its eleventh empty), each with its terminator, and the block's length;
    // then the stadium's whole name, its terminator and their length.
    std::string nombres;
    for (int lado = 0; lado < 2; ++lado) {
        nombres += std::string(control->m_aEquipos[lado].m_pszNombre) + '\0';
        for (int k = 0; k < 11; ++k)
            nombres += (k < equipos[lado].m_nNumJugadores
                            ? std::string(control->m_aEquipos[lado].m_aJugadores[equipos[lado].m_aJugadores[k].m_nIndice].m_pszNombre)
                            : std::string()) +
                       '\0';
    }
    const std::string estadio = "Estadio Municipal de Corarcedo";
    const std::size_t finPistas = 4 + L + 1028 + BytesPista(8) + BytesPista(28) + 4 + BytesPista(28);
    const std::size_t finNombres = finPistas + nombres.size() + 4;
    ASSERT_EQ(f.size(), finNombres + estadio.size() + 1 + 4);
    EXPECT_EQ(f.substr(finPistas, nombres.size()), nombres);
    EXPECT_EQ(EnteroGolEn(f, finPistas + nombres.size()), static_cast<int32_t>(nombres.size()));
    EXPECT_EQ(f.substr(finNombres, estadio.size() + 1), estadio + '\0');
    EXPECT_EQ(EnteroGolEn(f, finNombres + estadio.size() + 1), static_cast<int32_t>(estadio.size() + 1));
    EXPECT_EQ(EnteroGolEn(f, 0), static_cast<int32_t>(L));
    EXPECT_EQ(f.substr(4, 4), "-FGP");
    const std::size_t pistasEn = 4 + L + 1028;
    EXPECT_EQ(EnteroGolEn(f, pistasEn), 3);                    // clock: count
    EXPECT_EQ(EnteroGolEn(f, pistasEn + 8), 3);                // write index
    EXPECT_EQ(EnteroGolEn(f, pistasEn + 12 + 8), 181);         // slot 1
    EXPECT_EQ(EnteroGolEn(f, pistasEn + 12 + 12), 0x0102);
    EXPECT_EQ(EnteroGolEn(f, pistasEn + BytesPista(8) + BytesPista(28)), 1);  // the bare count

    CRepeticionGol leida;
    int capacidad = 0;
    ASSERT_TRUE(leida.LeerCabecera("goles\\klb00001.rpl", &capacidad));
    EXPECT_EQ(capacidad, 500);
    EXPECT_EQ(std::memcmp(leida.Cabecera(), r.Cabecera(), CRepeticionGol::kTamCabecera), 0);
    EXPECT_STREQ(leida.Texto(CRepeticionGol::kTitulo), "Mi gol");
    EXPECT_STREQ(leida.Texto(CRepeticionGol::kTextoPartido2), "Estadio Municipal de Corarcedo");
    EXPECT_TRUE(leida.ConPistas());
    CGFXSurface vuelta;
    ASSERT_TRUE(CRepeticionGol::LeerMiniatura(leida.Imagen().data(), leida.Imagen().size(), vuelta));
    EXPECT_EQ(vuelta.Width(), 112);
    EXPECT_EQ(vuelta.Height(), 84);
    EXPECT_EQ(vuelta.GetPixel(5, 7), mini.GetPixel(5, 7));
    EXPECT_NE(vuelta.GetPixel(5, 7), vuelta.GetPixel(6, 7));
}

TEST_F(GuardarGol, FicherosQueNoSePuedenEscribirOLeer)
{
    CRepeticionGol r;
    // "goles" is a file of the user's: nothing can go below it, and it stays as it was.
    CrearFichero("goles", "mio");
    EXPECT_EQ(r.Grabar({}), "");
    EXPECT_EQ(Leer("goles"), "mio");
    EXPECT_EQ(NumEntradas(), 1);

    std::filesystem::remove(Real("goles"));
    const std::string cabecera(1028, '\0');
    auto entero = [](int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    struct SCaso {
        const char* nombre;
        std::string contenido;
        bool bien;
        int capacidad;
    };
    std::string formato1 = cabecera;
    formato1[0] = 1;
    std::string formato2 = cabecera;
    formato2[0] = 2;
    const SCaso casos[] = {
        {"formato1", entero(0) + formato1, true, 1000},
        {"formato2", entero(3) + "abc" + formato2, true, 500},
        {"corto", entero(0) + cabecera.substr(0, 1000), false, 0},
        {"imagen_enorme", entero(0x7FFFFFFF) + formato2, false, 0},
        {"imagen_negativa", entero(-4) + formato2, false, 0},
        {"vacio", "", false, 0},
    };
    for (const SCaso& c : casos) {
        CrearFichero(std::string("goles/") + c.nombre + ".rpl", c.contenido);
        CRepeticionGol l;
        int capacidad = 0;
        EXPECT_EQ(l.LeerCabecera((std::string("goles\\") + c.nombre + ".rpl").c_str(), &capacidad), c.bien) << c.nombre;
        if (c.bien) {
            EXPECT_EQ(capacidad, c.capacidad) << c.nombre;
        }
    }
    CRepeticionGol l;
    EXPECT_FALSE(l.LeerCabecera("goles\\ninguno.rpl"));
    // A picture block shorter than its size says.
    CGFXSurface s;
    const uint8_t corta[] = {'-', 'F', 'G', 'P', 2, 0, 0, 0, 2, 0, 0, 0, 24, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3};
    EXPECT_FALSE(CRepeticionGol::LeerMiniatura(corta, sizeof corta, s));
}

// A goal file the gallery lists may be anything a user put in the goals folder: each bad one is
// refused without waiting (a pipe once kept the reader waiting for a writer), with the reason, and
// said naming the file; a missing one is no damage and is not said.
TEST_F(GuardarGol, UnFicheroMaloSeRechazaConSuMotivoYSuNombre)
{
    static std::vector<std::pair<std::string, std::string>> dichos;
    dichos.clear();
    InstalarAvisoFicheroDanado([](const char* ruta, const std::string& texto) { dichos.emplace_back(ruta, texto); });
    std::string cabecera(1028, '\0');
    cabecera[0] = 3;
    auto entero = [](int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    CrearCarpeta("goles/carpeta.rpl");
    CrearCarpeta("goles");
    ASSERT_EQ(::mkfifo(Real("goles/tubo.rpl").c_str(), 0600), 0);
    struct SCaso {
        const char* nombre;
        const char* contenido;  // null: made above (or nothing there)
        std::string bytes;
        EMotivoIlegible motivo;
    };
    const SCaso casos[] = {
        {"bueno", "", entero(0) + cabecera, EMotivoIlegible::kNinguno},
        {"ninguno", nullptr, "", EMotivoIlegible::kFalta},
        {"vacio", "", "", EMotivoIlegible::kVacio},
        {"corto", "", entero(0) + cabecera.substr(0, 1027), EMotivoIlegible::kCorto},
        {"imagen_cortada", "", entero(100) + std::string(60, 'x') + cabecera, EMotivoIlegible::kCorto},
        {"imagen_negativa", "", entero(-4) + cabecera, EMotivoIlegible::kDanado},
        {"imagen_enorme", "", entero(0x7FFFFFFF) + cabecera, EMotivoIlegible::kDanado},
        {"carpeta", nullptr, "", EMotivoIlegible::kCarpeta},
        {"tubo", nullptr, "", EMotivoIlegible::kNoRegular},
    };
    for (const SCaso& c : casos) {
        const std::string ruta = std::string("goles\\") + c.nombre + ".rpl";
        if (c.contenido)
            CrearFichero(std::string("goles/") + c.nombre + ".rpl", c.bytes);
        OlvidarFicherosDanados();
        dichos.clear();
        CRepeticionGol r;
        EXPECT_EQ(r.LeerCabecera(ruta.c_str()), c.motivo == EMotivoIlegible::kNinguno) << c.nombre;
        EXPECT_EQ(r.Motivo(), c.motivo) << c.nombre;
        if (c.motivo == EMotivoIlegible::kNinguno || c.motivo == EMotivoIlegible::kFalta) {
            EXPECT_TRUE(dichos.empty()) << c.nombre;
            continue;
        }
        ASSERT_EQ(dichos.size(), 1u) << c.nombre;
        EXPECT_EQ(dichos[0].first, ruta);
        EXPECT_NE(dichos[0].second.find(std::string("goles/") + c.nombre + ".rpl"), std::string::npos)
            << c.nombre << ": " << dichos[0].second;
        EXPECT_EQ(dichos[0].second, TextoFicheroIlegible(ruta.c_str(), c.motivo)) << c.nombre;
        // The tracks' reader refuses it for the same reason.
        std::vector<SPistaLeida> pistas;
        CRepeticionGol h;
        EXPECT_FALSE(h.CargarPistas(ruta.c_str(), {}, pistas)) << c.nombre;
        EXPECT_EQ(h.Motivo(), c.motivo) << c.nombre;
    }
    // Left as they were.
    EXPECT_TRUE(std::filesystem::is_fifo(Real("goles/tubo.rpl")));
    EXPECT_TRUE(std::filesystem::is_directory(Real("goles/carpeta.rpl")));
    InstalarAvisoFicheroDanado(nullptr);
    OlvidarFicherosDanados();
}

// A file of the third format ends with the stadium's whole name (its text and terminator, then
// their length); one cut short or damaged there keeps the header's first characters of it.
TEST_F(GuardarGol, ElNombreEnteroDelEstadioAlFinalDelFichero)
{
    std::string cabecera(1028, '\0');
    cabecera[0] = 3;
    const std::string corto = "Estadio Mun";
    cabecera.replace(120, corto.size(), corto);
    auto entero = [](int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    const std::string nombre = "Estadio Municipal de Corarcedo";
    struct SCaso {
        const char* que;
        std::string final;
        const char* estadio;
    };
    const SCaso casos[] = {
        {"the whole name", nombre + '\0' + entero(static_cast<int32_t>(nombre.size() + 1)), "Estadio Municipal de Corarcedo"},
        {"a length of 0", nombre + '\0' + entero(0), "Estadio Mun"},
        {"a length beyond the limit", std::string(200, 'a') + '\0' + entero(201), "Estadio Mun"},
        {"no terminator", nombre + entero(static_cast<int32_t>(nombre.size())), "Estadio Mun"},
        {"longer than the file", nombre + '\0' + entero(5000), "Estadio Mun"},
        {"nothing after the header", "", "Estadio Mun"},
    };
    for (const SCaso& c : casos) {
        CrearFichero("goles/estadio.rpl", entero(0) + cabecera + c.final);
        CRepeticionGol l;
        ASSERT_TRUE(l.LeerCabecera("goles\\estadio.rpl")) << c.que;
        EXPECT_STREQ(l.Texto(CRepeticionGol::kTextoPartido2), c.estadio) << c.que;
    }
}

// A played stretch saved as a goal file and read back into a second match of the same teams:
// the clock, ball, net and pose rings come back slot for slot with their counters, and stepping
// the replay gives the same ball path and the same players and officials; a file that does not fit is refused with the rings untouched.
class LeerGol : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        fuente = std::make_unique<simtest::CPartidoPrueba>();
        for (int i = 0; i < 150; ++i)
            fuente->sim->PasoLocal();
        CSimulador& s = *fuente->sim;
        ASSERT_GT(s.m_PistaBalon.GetNum(), 100);
        CRepeticionGol r;
        r.RellenarCabecera(*fuente->control, s.m_aEquipos, 1);
        ruta = r.Grabar(s.PistasRepeticion());
        ASSERT_EQ(ruta, "goles\\klb00000.rpl");
        bytes = Leer("goles/klb00000.rpl");
    }
    // A second match of the same teams that has recorded a few steps of its own.
    static std::unique_ptr<simtest::CPartidoPrueba> Destino()
    {
        auto d = std::make_unique<simtest::CPartidoPrueba>(COpcionesPartido::kModoVer3D, 0, 99);
        for (int i = 0; i < 5; ++i)
            d->sim->PasoLocal();
        return d;
    }
    // The saved goal's tracks read into match `b`; `capacidad`, the ring size its header names.
    void CargarGuardado(CSimulador& b, int& capacidad) const
    {
        CRepeticionGol r;
        ASSERT_TRUE(r.LeerCabecera(ruta.c_str(), &capacidad));
        ASSERT_TRUE(b.CargarPistasGol(r, ruta.c_str(), capacidad));
    }
    template <class T>
    static bool MismoAnillo(const CAnillo<T>& a, const CAnillo<T>& b)
    {
        if (a.Capacidad() != b.Capacidad() || a.GetNum() != b.GetNum() || a.GetPrimero() != b.GetPrimero() ||
            a.GetEscritura() != b.GetEscritura())
            return false;
        for (int i = 0; i < a.Capacidad(); ++i)
            if (std::memcmp(&a.Slot(i), &b.Slot(i), sizeof(T)) != 0)
                return false;
        return true;
    }
    std::unique_ptr<simtest::CPartidoPrueba> fuente;
    std::string ruta, bytes;
};

TEST_F(LeerGol, LasPistasVuelvenComoSeGrabaron)
{
    CSimulador& a = *fuente->sim;
    auto d = Destino();
    CSimulador& b = *d->sim;
    int capacidad = 0;
    ASSERT_NO_FATAL_FAILURE(CargarGuardado(b, capacidad));
    ASSERT_EQ(capacidad, 500);
    EXPECT_TRUE(MismoAnillo(a.m_PistaReloj, b.m_PistaReloj));
    EXPECT_TRUE(MismoAnillo(a.m_PistaBalon, b.m_PistaBalon));
    EXPECT_TRUE(MismoAnillo(a.m_aPistasJugador[1][9], b.m_aPistasJugador[1][9]));
    EXPECT_TRUE(MismoAnillo(a.m_aPistasOficial[2], b.m_aPistasOficial[2]));
    for (int i = 0; i < 2; ++i) {
        const SPistaRepeticion pa = a.m_aPorterias[i].Pista(), pb = b.m_aPorterias[i].Pista();
        EXPECT_EQ(pa.cuenta, pb.cuenta);
        EXPECT_EQ(pa.primero, pb.primero);
        EXPECT_EQ(pa.escritura, pb.escritura);
        EXPECT_EQ(std::memcmp(pa.datos, pb.datos, static_cast<std::size_t>(pa.capacidad * pa.tamRegistro)), 0);
    }
    // The replay of both walks the same ball path.
    a.m_bRepeticion = b.m_bRepeticion = 1;
    a.IrAlInicio();
    b.IrAlInicio();
    for (int paso = 0; paso < 120; ++paso) {
        ASSERT_EQ(a.m_Balon.m_vPos, b.m_Balon.m_vPos) << paso;
        for (int lado = 0; lado < 2; ++lado)
            for (int k = 0; k < 11; ++k) {
                ASSERT_EQ(a.m_aEquipos[lado].m_aJugadores[k].Posicion(), b.m_aEquipos[lado].m_aJugadores[k].Posicion())
                    << paso << " " << lado << " " << k;
                ASSERT_EQ(a.m_aEquipos[lado].m_aJugadores[k].m_fRumbo, b.m_aEquipos[lado].m_aJugadores[k].m_fRumbo);
                // The figure posed as recorded: the same record, frame and play on both.
                const SEstadoEsqueleto* ga = a.PoseRepeticion(a.m_aPistasJugador[lado][k]);
                const SEstadoEsqueleto* gb = b.PoseRepeticion(b.m_aPistasJugador[lado][k]);
                ASSERT_TRUE(ga && gb) << paso << " " << lado << " " << k;
                ASSERT_EQ(ga->nAnimacion, gb->nAnimacion) << paso << " " << lado << " " << k;
                ASSERT_EQ(ga->nFrame, gb->nFrame) << paso << " " << lado << " " << k;
                ASSERT_EQ(ga->nAnimObjetivo, gb->nAnimObjetivo) << paso << " " << lado << " " << k;
            }
        ASSERT_EQ(a.m_Arbitro.m_vPos, b.m_Arbitro.m_vPos) << paso;
        a.PasoAdelante();
        b.PasoAdelante();
    }
}

// Each recorded step keeps every player's figure as it stood (its record and frame) and the play it
// showed, and each official's record and frame: a replay poses the figures as they moved.
TEST(GrabarGol, CadaPasoGuardaElRegistroYElFotogramaDeCadaFigura)
{
    simtest::CPartidoPrueba p;
    CSimulador& s = *p.sim;
    int conRegistro = 0, cambiosFrame = 0;
    int frameAntes = -2;
    for (int paso = 0; paso < 200; ++paso) {
        s.PasoLocal();
        for (int lado = 0; lado < 2; ++lado)
            for (int k = 0; k < s.m_aEquipos[lado].m_nNumJugadores; ++k) {
                const CJugadorSim& j = s.m_aEquipos[lado].m_aJugadores[k];
                const CFiguraJugador* f = j.Figura();
                ASSERT_GT(s.m_aPistasJugador[lado][k].GetNum(), 0);
                const SEstadoEsqueleto& e = *s.m_aPistasJugador[lado][k].Ultima();
                ASSERT_EQ(e.nAnimacion, f ? f->RegistroActual() : -1) << paso << " " << lado << " " << k;
                if (e.nAnimacion >= 0) {
                    ASSERT_EQ(e.nFrame, f->m_Esq.GetFrameCnt()) << paso << " " << lado << " " << k;
                }
                int tipo = 0, frame = -1;
                j.JugadaVisible(tipo, frame);
                ASSERT_EQ(e.nAnimObjetivo, tipo);
                ASSERT_EQ(e.nFrameObjetivo, frame);
                conRegistro += e.nAnimacion >= 0;
            }
        const SEstadoEsqueleto& arbitro = *s.m_aPistasOficial[0].Ultima();
        EXPECT_EQ(arbitro.nAnimacion, s.m_Arbitro.RegistroPose());
        const int frame = s.m_aPistasJugador[0][5].Ultima()->nFrame;
        cambiosFrame += frame != frameAntes;
        frameAntes = frame;
    }
    EXPECT_GT(conRegistro, 0) << "the players move as their figures";
    EXPECT_GT(cambiosFrame, 20) << "the frames recorded move on";
}

TEST_F(LeerGol, UnFicheroQueNoEncajaSeRechazaSinTocarNada)
{
    const std::size_t pistas = 4 + 0 + 1028;  // no thumbnail
    auto ponerEntero = [](std::string& f, std::size_t off, int32_t v) {
        for (int i = 0; i < 4; ++i)
            f[off + static_cast<std::size_t>(i)] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    };
    const std::size_t reloj = 12 + 500 * 8, balon = 12 + 500 * 28, red = 12 + 500 * 80, figura = 12 + 500 * 92;
    const std::size_t cuentaLocal = pistas + reloj + balon + 2 * red + 3 * figura;
    struct Caso {
        const char* que;
        std::string fichero;
    };
    std::vector<Caso> casos;
    casos.push_back({"short by a byte", bytes.substr(0, bytes.size() - 1)});
    casos.push_back({"a byte too many", bytes + "x"});
    casos.push_back({"no tracks", bytes.substr(0, pistas)});
    std::string f = bytes;
    ponerEntero(f, pistas, 501);
    casos.push_back({"clock count above the ring", f});
    f = bytes;
    ponerEntero(f, pistas + reloj + 4, 3);
    casos.push_back({"ball first index off its count", f});
    f = bytes;
    ponerEntero(f, pistas + reloj + balon + 8, -1);
    casos.push_back({"net write index negative", f});
    f = bytes;
    ponerEntero(f, cuentaLocal, 10);
    casos.push_back({"home players not the loaded eleven", f});
    f = bytes;
    ponerEntero(f, 0, 1 << 30);
    casos.push_back({"thumbnail longer than allowed", f});
    for (const Caso& c : casos) {
        CrearFichero("goles/malo.rpl", c.fichero);
        auto d = Destino();
        CSimulador& b = *d->sim;
        const CAnillo<SMuestraBalon> antes = b.m_PistaBalon;
        const SPistaRepeticion redAntes = b.m_aPorterias[0].Pista();
        CRepeticionGol r;
        EXPECT_FALSE(b.CargarPistasGol(r, "goles\\malo.rpl", 500)) << c.que;
        EXPECT_TRUE(MismoAnillo(antes, b.m_PistaBalon)) << c.que;
        EXPECT_EQ(b.m_aPorterias[0].Pista().cuenta, redAntes.cuenta) << c.que;
    }
    // The same file read against a format-1 capacity of 1,000 does not fit either.
    auto d = Destino();
    CRepeticionGol r;
    EXPECT_FALSE(d->sim->CargarPistasGol(r, ruta.c_str(), 1000));
    EXPECT_FALSE(d->sim->CargarPistasGol(r, "goles\\ninguno.rpl", 500));
}

// A huge value over the header's fields, each track's head (its count, first and write indices)
// and places spread over the samples: the header and the tracks are read or refused (the rings then
// untouched), never with an allocation or a read sized by the value.
TEST_F(LeerGol, UnValorEnormeSeLeeOSeRechazaSinReservarPorEl)
{
    const std::size_t pistas = 4 + 0 + 1028;
    const std::size_t reloj = 12 + 500 * 8, balon = 12 + 500 * 28, red = 12 + 500 * 80;
    std::vector<SValorEnorme> casos = ValoresEnormes(bytes, 48, 32);
    for (std::size_t cabeza : {pistas, pistas + reloj, pistas + reloj + balon, pistas + reloj + balon + red})
        for (std::size_t k = 0; k < 12; k += 4)
            for (uint32_t v : {0x7FFFFFFFu, 0xFFFFFFFFu, 0x80000000u}) {
                std::string f = bytes;
                PonerU32(f, cabeza + k, v);
                casos.push_back({"track head at " + std::to_string(cabeza + k) + " = " + std::to_string(v), f});
            }
    auto d = Destino();
    CSimulador& b = *d->sim;
    for (const SValorEnorme& c : casos) {
        SCOPED_TRACE(c.nombre);
        CrearFichero("goles/enorme.rpl", c.bytes);
        const CAnillo<SMuestraBalon> antes = b.m_PistaBalon;
        const int redAntes = b.m_aPorterias[0].Pista().cuenta;
        OlvidarFicherosDanados();
        CMayorReserva reserva;
        CRepeticionGol r;
        int capacidad = 500;
        const bool cabecera = r.LeerCabecera("goles\\enorme.rpl", &capacidad);
        const bool cargado = cabecera && b.CargarPistasGol(r, "goles\\enorme.rpl", capacidad);
        EXPECT_LT(reserva.Bytes(), std::size_t{256} << 20) << "an allocation sized by the value";
        if (!cabecera)
            EXPECT_NE(r.Motivo(), EMotivoIlegible::kNinguno) << "a refused header gives why";
        if (!cargado) {
            EXPECT_TRUE(MismoAnillo(antes, b.m_PistaBalon));
            EXPECT_EQ(b.m_aPorterias[0].Pista().cuenta, redAntes);
        }
        EXPECT_EQ(Leer("goles/enorme.rpl"), c.bytes) << "the file is left as it was";
    }
    OlvidarFicherosDanados();
}

// The machine of a test: the platform's answers, with or without 3D.
class CMaquinaRepeticion : public CCapacidadesDelegadas {
public:
    using CCapacidadesDelegadas::CCapacidadesDelegadas;
    bool b3D = true;
    bool Hay3D() override { return b3D; }
};

// A saved goal played from its file, as the goal gallery asks: the match set up again from the
// header, its tracks loaded and shown from the oldest step to the newest; a damaged file, or a
// machine without 3D, plays nothing.
TEST_F(LeerGol, UnGolGuardadoSeReproduceEnteroDesdeSuFichero)
{
    CMaquinaRepeticion maquina(CapacidadesPartido());
    CCapacidadesPartido* antes = InstalarCapacidadesPartido(&maquina);
    CSimuladorRef::s_pPrepararRepeticion = [](CSimulador& s) {
        s.m_bSinVentana = 1;
        s.m_pReloj = &simtest::Reloj;
    };
    const int n = fuente->sim->m_PistaBalon.GetNum();
    EXPECT_EQ(CSimuladorRef::ReproducirGol(ruta.c_str()), n - 1) << "every step after the first shown once";
    EXPECT_EQ(CSimuladorRef::Simulador(), nullptr) << "the replay's simulator is gone";
    // What plays nothing answers why, for the gallery to tell the user.
    const std::size_t pistas = 4 + 0 + 1028;  // no thumbnail: the tracks start after the header
    struct Caso {
        const char* que;
        bool hay;              // goles/malo.rpl exists
        std::string fichero;   // and holds this
        int fallo;
    };
    const Caso casos[] = {
        {"tracks short by a byte", true, bytes.substr(0, bytes.size() - 1), CSimuladorRef::kGolSinPistas},
        {"a header and no tracks", true, bytes.substr(0, pistas), CSimuladorRef::kGolSinPistas},
        {"cut inside the header", true, bytes.substr(0, pistas - 1), CSimuladorRef::kGolIlegible},
        {"no file", false, "", CSimuladorRef::kGolIlegible},
    };
    // The player says nothing itself: the gallery's one message names the file (a file gone bad
    // since the gallery listed it was said twice, by the damaged-file notice and by the gallery).
    static int s_dichos = 0;
    InstalarAvisoFicheroDanado([](const char*, const std::string&) { ++s_dichos; });
    for (const Caso& c : casos) {
        std::filesystem::remove(Real("goles/malo.rpl"));
        if (c.hay)
            CrearFichero("goles/malo.rpl", c.fichero);
        OlvidarFicherosDanados();
        s_dichos = 0;
        EXPECT_EQ(CSimuladorRef::ReproducirGol("goles\\malo.rpl"), c.fallo) << c.que;
        EXPECT_EQ(CSimuladorRef::Simulador(), nullptr) << c.que;
        EXPECT_EQ(s_dichos, 0) << c.que;
    }
    InstalarAvisoFicheroDanado(nullptr);
    maquina.b3D = false;
    EXPECT_EQ(CSimuladorRef::ReproducirGol(ruta.c_str()), CSimuladorRef::kGolSin3D);
    CSimuladorRef::s_pPrepararRepeticion = nullptr;
    InstalarCapacidadesPartido(antes);
}

// A saved goal read back into another match plays under the replay controls exactly as the match
// that recorded it: each key of the strip moves both to the same ball, players and officials; the
// end is the newest step, the start the oldest.
TEST_F(LeerGol, UnGolLeidoSeMueveConLosControlesComoElPartidoQueLoGrabo)
{
    CSimulador& a = *fuente->sim;
    auto d = Destino();
    CSimulador& b = *d->sim;
    int capacidad = 0;
    ASSERT_NO_FATAL_FAILURE(CargarGuardado(b, capacidad));
    const int n = a.m_PistaBalon.GetNum();
    const SMuestraBalon primera = a.m_PistaBalon.Slot(a.m_PistaBalon.GetPrimero());
    const SMuestraBalon ultima = a.m_PistaBalon.Slot((a.m_PistaBalon.GetEscritura() + a.m_PistaBalon.Capacidad() - 1) %
                                                     a.m_PistaBalon.Capacidad());
    for (CSimulador* s : {&a, &b}) {
        s->m_bRepeticion = 1;
        s->m_bRepeticionControlada = 1;
        s->IrAlInicio();
    }
    enum : int { kCtrl = 0x1D, kEspacio = 0x39, kArriba = 0x148, kIzquierda = 0x14B, kDerecha = 0x14D, kAbajo = 0x150 };
    struct Caso {
        const char* que;
        std::vector<int> teclas;
    };
    const Caso casos[] = {
        {"on a step", {kDerecha}},    {"on again", {kDerecha}},          {"back a step", {kIzquierda}},
        {"the end", {kAbajo}},        {"the start", {kArriba}},          {"playing on", {kCtrl, kDerecha}},
        {"still playing", {}},        {"playing back", {kCtrl, kIzquierda}}, {"stopped", {kEspacio}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        for (CSimulador* s : {&a, &b}) {
            std::memset(CRORIridow::keyboardMap, 0, sizeof CRORIridow::keyboardMap);
            for (int t : c.teclas)
                CRORIridow::keyboardMap[t] = 1;
            s->ControlesReplay();
        }
        EXPECT_EQ(a.m_nPosicionRepeticion, b.m_nPosicionRepeticion);
        EXPECT_EQ(a.m_Balon.m_vPos, b.m_Balon.m_vPos);
        for (int lado = 0; lado < 2; ++lado)
            for (int k = 0; k < 11; ++k)
                EXPECT_EQ(a.m_aEquipos[lado].m_aJugadores[k].Posicion(), b.m_aEquipos[lado].m_aJugadores[k].Posicion())
                    << lado << " " << k;
        EXPECT_EQ(a.m_Arbitro.m_vPos, b.m_Arbitro.m_vPos);
        if (std::string(c.que) == "the end") {
            EXPECT_EQ(b.m_Balon.m_vPos, ultima.vPos) << "the newest of " << n << " steps";
        }
        if (std::string(c.que) == "the start") {
            EXPECT_EQ(b.m_Balon.m_vPos, primera.vPos);
        }
    }
    std::memset(CRORIridow::keyboardMap, 0, sizeof CRORIridow::keyboardMap);
}

// A header of the first format says its tracks hold 1,000 records; a file written with rings of
// 1,000 reads back with them.
TEST_F(LeerGol, ElPrimerFormatoLeeAnillosDeMil)
{
    CSimulador& a = *fuente->sim;
    a.m_PistaReloj.Redimensionar(1000);
    a.m_PistaBalon.Redimensionar(1000);
    for (auto& equipo : a.m_aPistasJugador)
        for (CAnillo<SEstadoEsqueleto>& t : equipo)
            t.Redimensionar(1000);
    for (CAnillo<SEstadoEsqueleto>& t : a.m_aPistasOficial)
        t.Redimensionar(1000);
    for (CPorteriaSim& p : a.m_aPorterias)
        p.DimensionarAnillo(1000);
    for (int i = 0; i < 30; ++i)
        a.PasoLocal();
    CRepeticionGol w;
    w.RellenarCabecera(*fuente->control, a.m_aEquipos, 1);
    std::memset(w.Cabecera(), 0, 4);
    w.Cabecera()[0] = 1;
    const std::string r1 = w.Grabar(a.PistasRepeticion());
    ASSERT_EQ(r1, "goles\\klb00001.rpl");
    CRepeticionGol r;
    int capacidad = 0;
    ASSERT_TRUE(r.LeerCabecera(r1.c_str(), &capacidad));
    EXPECT_EQ(capacidad, 1000);
    auto d = Destino();
    ASSERT_TRUE(d->sim->CargarPistasGol(r, r1.c_str(), capacidad));
    EXPECT_EQ(d->sim->m_PistaBalon.Capacidad(), 1000);
    EXPECT_TRUE(MismoAnillo(a.m_PistaBalon, d->sim->m_PistaBalon));
    EXPECT_FALSE(d->sim->CargarPistasGol(r, r1.c_str(), 500));
}

// The header written back into a live match object for the replay: mode 5 (4 without 3D), the
// crowd-size class by capacity, the pitch, the stadium, both teams and their players.
TEST_F(GuardarGol, LaCabeceraVuelveAlPartido)
{
    CRepeticionGol r;
    r.RellenarCabecera(*control, equipos, 2);
    auto destino = simtest::Control();
    r.RestaurarPartido(*destino, true);
    EXPECT_EQ(destino->m_Opciones.m_nModo, COpcionesPartido::kModoRepeticion);
    EXPECT_EQ(destino->m_Datos.m_nAforo, 45000);
    EXPECT_EQ(destino->m_Datos.m_nTamano, 2);
    EXPECT_EQ(destino->m_Datos.m_nAsistencia, 80);
    EXPECT_EQ(destino->m_Datos.m_nTerreno, 3);
    EXPECT_EQ(destino->m_Datos.m_nEstadio, 0x1234);
    EXPECT_EQ(destino->m_Datos.m_nBarro, 4);
    EXPECT_EQ(destino->m_nLluvia, 100);
    EXPECT_EQ(destino->m_nNieve, 0);
    EXPECT_STREQ(destino->m_aEquipos[0].m_pszNombre, "ABCDEFGHIJKLMNOPQRST") << "20 characters, terminated";
    EXPECT_STREQ(destino->m_aEquipos[1].m_pszNombre, "VISITA");
    EXPECT_EQ(destino->m_aEquipos[1].m_nId, control->m_aEquipos[1].m_nId);
    // The away side's fifth entry is the sixth slot's player; the eleventh entry is empty.
    EXPECT_EQ(destino->m_aEquipos[1].m_aJugadores[4].m_nId, control->m_aEquipos[1].m_aJugadores[5].m_nId);
    EXPECT_STREQ(destino->m_aEquipos[1].m_aJugadores[4].m_pszNombre, control->m_aEquipos[1].m_aJugadores[5].m_pszNombre);
    EXPECT_EQ(destino->m_aEquipos[1].m_aJugadores[4].m_nPiel, 9);
    EXPECT_EQ(destino->m_aEquipos[1].m_aJugadores[4].m_nAltura, 176);
    EXPECT_EQ(destino->m_aEquipos[1].m_aJugadores[10].m_nId, 0);
    r.RestaurarPartido(*destino, false);
    EXPECT_EQ(destino->m_Opciones.m_nModo, COpcionesPartido::kModoSinSimulador);
    struct Clase {
        int aforo, clase;
    };
    for (const Clase c : {Clase{7999, 0}, Clase{8000, 1}, Clase{34999, 1}, Clase{35000, 2}})
        EXPECT_EQ(CRepeticionGol::ClaseAforo(c.aforo), c.clase) << c.aforo;
}

// A file of the formats before the whole names keeps 20 characters of a club's name; a goal played
// back takes the whole name from the loaded world's club of the same id when it begins with them,
// and keeps the file's otherwise.
TEST_F(GuardarGol, UnNombreCortadoVuelveEnteroDelMundoCargado)
{
    CListaEquipos* antes = CContextoJuego::m_pListaEquipos;
    CListaEquipos mundo;
    CContextoJuego::m_pListaEquipos = &mundo;
    const uint16_t id = control->m_aEquipos[0].m_nId;
    struct SCaso {
        const char* enFichero;  // the name the match had when the goal was saved
        const char* enMundo;    // the club of that id in the loaded world (null: none)
        const char* vuelve;
    };
    const SCaso casos[] = {
        {"Club Atletico Toroguera", "Club Atletico Toroguera", "Club Atletico Toroguera"},
        {"Club Atletico Toroguera", "Club Atletico Torogxxx", "Club Atletico Torogu"},  // another club now
        {"Club Atletico Toroguera", nullptr, "Club Atletico Torogu"},
        {"Corto", "Corto del todo distinto", "Corto"},  // not cut: the file's name
    };
    for (const SCaso& c : casos) {
        mundo.m_aEquipos.SetSize(0);
        if (c.enMundo) {
            CEquipo* e = mundo.m_aEquipos.Add();
            e->m_nId = id;
            e->SetNombre(c.enMundo);
        }
        control->m_aEquipos[0].SetNombre(c.enFichero);
        CRepeticionGol r;
        r.RellenarCabecera(*control, equipos, 2);
        CRepeticionGol antiguo;  // its header alone
        std::memcpy(antiguo.Cabecera(), r.Cabecera(), CRepeticionGol::kTamCabecera);
        auto destino = simtest::Control();
        antiguo.RestaurarPartido(*destino, true);
        EXPECT_STREQ(destino->m_aEquipos[0].m_pszNombre, c.vuelve) << c.enFichero << " / " << (c.enMundo ? c.enMundo : "-");
    }
    mundo.m_aEquipos.SetSize(0);
    CContextoJuego::m_pListaEquipos = antes;
}

// A player's entry keeps 20 characters of his name: a goal of the formats before the whole names,
// played back, names its scorer and the men of its captions by the loaded world's player of the
// entry's id when his name begins with them, and by the file's characters otherwise.
TEST_F(GuardarGol, UnJugadorDeNombreCortadoVuelveEnteroDelMundoCargado)
{
    CListaJugadores* antes = CContextoJuego::m_pListaJugadores;
    // The away side's fifth entry is its sixth slot's man.
    CJugadorControl& j = control->m_aEquipos[1].m_aJugadores[5];
    j.m_nId = 4321;
    struct SCaso {
        const char* enFichero;  // his name when the goal was saved
        const char* enMundo;    // the loaded world's player of that id (null: none)
        const char* vuelve;
    };
    const SCaso casos[] = {
        {"Bartolome Hernandez-Villalobos", "Bartolome Hernandez-Villalobos", "Bartolome Hernandez-Villalobos"},
        {"Bartolome Hernandez-Villalobos", "Bartolome Fernandez-Villalobos", "Bartolome Hernandez-"},  // another man
        {"Bartolome Hernandez-Villalobos", nullptr, "Bartolome Hernandez-"},
        {"Exactamente veinte c", "Exactamente veinte c", "Exactamente veinte c"},
        {"Corto", "Corto pero otro distinto", "Corto"},  // not cut: the file's name
    };
    for (const SCaso& c : casos) {
        auto mundo = std::make_unique<CListaJugadores>();
        CContextoJuego::m_pListaJugadores = mundo.get();
        if (c.enMundo) {
            auto* jugador = new CJugador();
            jugador->m_nId = j.m_nId;
            jugador->AsignarNombres(c.enMundo, c.enMundo);
            ASSERT_NE(mundo->Insertar(jugador), nullptr);
        }
        j.SetNombre(c.enFichero);
        CRepeticionGol r;
        r.RellenarCabecera(*control, equipos, 2);
        EXPECT_EQ(CRepeticionGol::NombreJugador(r.Cabecera(), 1, 4), c.vuelve);
        CRepeticionGol antiguo;  // its header alone
        std::memcpy(antiguo.Cabecera(), r.Cabecera(), CRepeticionGol::kTamCabecera);
        auto destino = simtest::Control();
        antiguo.RestaurarPartido(*destino, true);
        EXPECT_STREQ(destino->m_aEquipos[1].m_aJugadores[4].m_pszNombre, c.vuelve)
            << c.enFichero << " / " << (c.enMundo ? c.enMundo : "-");
        CContextoJuego::m_pListaJugadores = antes;
    }
}

// A goal saved now keeps the sides' and the players' whole names after its tracks: played back in
// a later start of the game with no world loaded (the gallery from the start menu), they come back
// whole. A file of the format before, or one whose names block is damaged, reads as before with
// the header's 20 characters of each.
TEST_F(GuardarGol, LosNombresEnterosVuelvenSinElMundoCargado)
{
    CListaEquipos* equiposAntes = CContextoJuego::m_pListaEquipos;
    CListaJugadores* jugadoresAntes = CContextoJuego::m_pListaJugadores;
    CContextoJuego::m_pListaEquipos = nullptr;
    CContextoJuego::m_pListaJugadores = nullptr;
    const char* club = "Real Sociedad Deportiva de Villanueva del Arzobispo";
    const char* jugador = "Bartolome Hernandez-Villalobos";
    control->m_aEquipos[0].SetNombre(club);
    control->m_aEquipos[1].m_aJugadores[5].SetNombre(jugador);  // the away side's fifth entry
    control->m_aEquipos[1].m_aJugadores[5].m_nId = 4321;
    enum { kEntero, kFormato3, kBloqueDanado };
    for (const int caso : {kEntero, kFormato3, kBloqueDanado}) {
        SCOPED_TRACE(caso);
        CRepeticionGol r;
        r.RellenarCabecera(*control, equipos, 2);
        r.PonerTexto(CRepeticionGol::kTextoPartido2, "Estadio Municipal");
        if (caso == kFormato3)
            r.Cabecera()[0] = 3;
        const std::string ruta = r.Grabar({});
        ASSERT_FALSE(ruta.empty());
        const std::string real = "goles/" + ruta.substr(6);
        if (caso == kBloqueDanado) {
            // The block's length word (just before the stadium's 18 bytes and their length) made
            // larger than the file.
            std::string f = Leer(real);
            const std::size_t pos = f.size() - 4 - 18 - 4;
            const int32_t largo = 0x7FFFFFF0;
            f.replace(pos, 4, std::string(reinterpret_cast<const char*>(&largo), 4));
            CrearFichero(real, f);
        }
        CRepeticionGol leida;
        ASSERT_TRUE(leida.LeerCabecera(ruta.c_str()));
        EXPECT_STREQ(leida.Texto(CRepeticionGol::kTextoPartido2), "Estadio Municipal");
        auto destino = simtest::Control();
        leida.RestaurarPartido(*destino, true);
        const bool entero = caso == kEntero;
        EXPECT_EQ(leida.Equipo(0), entero ? club : std::string(club, 20));
        EXPECT_STREQ(destino->m_aEquipos[0].m_pszNombre, entero ? club : std::string(club, 20).c_str());
        EXPECT_STREQ(destino->m_aEquipos[1].m_aJugadores[4].m_pszNombre, entero ? jugador : std::string(jugador, 20).c_str());
        EXPECT_STREQ(destino->m_aEquipos[1].m_pszNombre, "VISITA");
    }
    CContextoJuego::m_pListaEquipos = equiposAntes;
    CContextoJuego::m_pListaJugadores = jugadoresAntes;
}

// The instant replay shows the last min(n, 120) recorded steps four times, each pass from the
// same start, and then ends its run.
TEST(RepeticionGol, CuatroPasadasDeLosUltimosCientoVeintePasos)
{
    for (const int n : {300, 50}) {
        simtest::CPartidoPrueba p;
        CSimulador& s = *p.sim;
        s.BorrarGrabacion();
        for (int i = 0; i < n; ++i) {
            s.m_Balon.m_vPos = C3DPoint(static_cast<float>(i), 0.0f, 0.0f);
            s.m_aEquipos[0].m_aJugadores[3].PonerPosicion(C3DPoint(0.0f, static_cast<float>(i), 0.0f));
            s.GrabarPaso();
        }
        const int largo = std::min(n, 120), inicio = n - largo;
        s.m_bRepeticion = 1;
        s.m_bRepeticionCorriendo = 1;
        s.m_nPasadaRepeticion = 0;
        std::vector<float> vistos;
        for (int llamadas = 0; s.m_bRepeticionCorriendo && llamadas < 2000; ++llamadas) {
            s.PasoRepeticionGol();
            vistos.push_back(s.m_Balon.m_vPos.x);
            EXPECT_EQ(s.m_aEquipos[0].m_aJugadores[3].m_fY, s.m_Balon.m_vPos.x) << "the players step with the ball";
        }
        ASSERT_EQ(static_cast<int>(vistos.size()), 1 + 4 * largo) << n;
        EXPECT_EQ(s.m_nPasadaRepeticion, 5);
        // Each pass: the start, then the steps after it up to the newest; then back to the start.
        std::vector<float> pasada;
        for (int k = 1; k < largo; ++k)
            pasada.push_back(static_cast<float>(inicio + k));
        pasada.push_back(static_cast<float>(inicio));
        EXPECT_EQ(vistos[0], static_cast<float>(inicio));
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(std::vector<float>(vistos.begin() + 1 + v * largo, vistos.begin() + 1 + (v + 1) * largo), pasada)
                << n << " pass " << v;
    }
}

// The instant replay's indicator: "R" shown on 10 of every 21 steps, from the first step; after the
// replay it is hidden, or gives the waiting substitution request's letter back, in every language a
// letter apart from the replay's (French asked for its substitution with the same "R").
TEST(RepeticionGol, LaLetraRParpadeaYSeQuitaAlTerminar)
{
    for (const int idioma : {textos::kIdiomaEspanol, textos::kIdiomaArgentino, textos::kIdiomaIngles,
                             textos::kIdiomaItaliano, textos::kIdiomaFrances, textos::kIdiomaCatalan,
                             textos::kIdiomaAleman}) {
        SCOPED_TRACE(idioma);
        textos::principal::AplicarIdioma(idioma);
        for (const bool cambioPedido : {false, true}) {
            SCOPED_TRACE(cambioPedido ? "a substitution asked for" : "nothing asked for");
            simtest::CPartidoPrueba p;
            CSimulador& s = *p.sim;
            auto* f = new CMenuIndicador("f");
            ListaMenus.AniadeMenu(f);
            s.BorrarGrabacion();
            for (int i = 0; i < 30; ++i) {
                s.m_Balon.m_vPos = C3DPoint(static_cast<float>(i), 0.0f, 0.0f);
                s.GrabarPaso();
            }
            std::string visto;
            s.m_bRepeticion = 1;
            s.m_bRepeticionCorriendo = 1;
            s.m_nPasadaRepeticion = 0;
            s.m_nParpadeoRepeticion = 0;
            for (int i = 0; i < 42 && s.m_bRepeticionCorriendo; ++i) {
                s.PasoRepeticionGol();
                visto += f->Visible() ? 'R' : '.';
            }
            EXPECT_EQ(visto, std::string(10, 'R') + std::string(11, '.') + std::string(10, 'R') + std::string(11, '.'));
            // A whole replay, as the match runs it.
            s.m_bRepeticion = 0;
            s.m_bRepeticionCorriendo = 0;
            if (cambioPedido)
                s.MostrarMenuCambio(true);
            s.RepeticionInmediata();
            EXPECT_EQ(s.m_bRepeticion, 0);
            EXPECT_FALSE(f->Activado());
            EXPECT_EQ(f->Visible(), cambioPedido);
            const bool letraR = strcasecmp(f->Texto().Texto(), "R") == 0;
            EXPECT_EQ(letraR, !cambioPedido) << f->Texto().Texto();
            ListaMenus.DestruyeTodosMenus();
        }
    }
    textos::principal::AplicarIdioma(textos::kIdiomaEspanol);
}

// A match with instant replays after its goals plays as the same match without them.
TEST(RepeticionGol, ConRepeticionesElPartidoEsElMismo)
{
    int goles = 0, conGoles = 0;
    // The first two seeds from 21 whose short match between the uneven sides has goals (21 and 23 in
    // today's play).
    for (uint32_t semilla = 21; semilla <= 80 && conGoles < 2; ++semilla) {
        std::string registros[2];
        int repeticiones[2] = {}, golesPartido = 0;
        for (int con = 0; con < 2; ++con) {
            simtest::CPartidoPrueba p(simtest::ControlDesigual(), semilla);
            p.control->m_Opciones.m_bRepeticiones = con ? 1 : 0;
            simtest::JugarHastaElFinal(*p.sim);
            registros[con] = simtest::Registro(*p.control);
            repeticiones[con] = p.sim->m_nRepeticionesVistas;
            golesPartido = p.sim->m_aEquipos[0].m_nGoles + p.sim->m_aEquipos[1].m_nGoles;
        }
        goles += golesPartido;
        conGoles += golesPartido > 0;
        EXPECT_EQ(registros[0], registros[1]) << semilla;
        EXPECT_EQ(repeticiones[0], 0);
        EXPECT_EQ(repeticiones[1], golesPartido) << semilla << ": one replay a goal";
    }
    EXPECT_GT(goles, 0) << "the seeds must give goals to replay";
}

TEST(NombreGol, NumerosYNombresDeVideo)
{
    EXPECT_EQ(CRepeticionGol::NombreFichero(0), "goles\\klb00000.rpl");
    EXPECT_EQ(CRepeticionGol::NombreFichero(99999), "goles\\klb99999.rpl");
    struct SCaso {
        int eleccion, ancho, alto;
    };
    for (const SCaso& c : {SCaso{0, 160, 120}, SCaso{1, 176, 144}, SCaso{2, 320, 200}, SCaso{3, 352, 288},
                           SCaso{4, 640, 480}, SCaso{5, 720, 576}, SCaso{6, 320, 240}, SCaso{-1, 320, 240}}) {
        int w = 0, h = 0;
        CSimulador::TamanoVideoGol(c.eleccion, w, h);
        EXPECT_EQ(w, c.ancho) << c.eleccion;
        EXPECT_EQ(h, c.alto) << c.eleccion;
    }
    for (const char* malo : {"", "../fuera", "a/b", "a\\b", "c:gol", ".."})
        EXPECT_EQ(CSimulador::RutaVideoGol(malo), "") << malo;
}

// A drawn match whose first ticks were recorded.
class VideoGol : public CarpetaJuegoTemporal {
protected:
    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        ASSERT_TRUE(d.Create(160, 120)) << "no OpenGL context: " << d.Error();
        control = simtest::Control();
        control->m_Opciones.m_nRenderizador = 2;
        simtest::g_nReloj = 0;
        sim = std::make_unique<CSimulador>(control.get());
        sim->m_pReloj = &simtest::Reloj;
        sim->m_bSinVentana = 1;
        sim->m_nSemillaPartido = 7;
        sim->m_pDispositivoSinVentana = &d;
        sim->Cargar();
    }
    CGFX3DDevice d;
    std::unique_ptr<CControlPartido> control;
    std::unique_ptr<CSimulador> sim;
};

TEST_F(VideoGol, LasPistasSeRecorrenDesdeLaMuestraMasAntiguaYDanLaVuelta)
{
    CSimulador& s = *sim;
    s.BorrarGrabacion();
    // 503 samples in rings of 500: the first three were overwritten.
    for (int i = 0; i < 503; ++i) {
        s.m_Balon.m_vPos = C3DPoint(static_cast<float>(i), 0.0f, 0.0f);
        s.GrabarPaso();
    }
    ASSERT_EQ(s.m_PistaBalon.GetNum(), 500);
    s.IrAlInicio();
    EXPECT_FLOAT_EQ(s.m_Balon.m_vPos.x, 3.0f);
    struct SCaso {
        int pasos;
        float x;
    };
    // From the oldest: 1 on is sample 4, 496 on the newest (502), one more wraps to the oldest.
    for (const SCaso& c : {SCaso{1, 4.0f}, SCaso{495, 499.0f}, SCaso{3, 502.0f}, SCaso{1, 3.0f}}) {
        for (int i = 0; i < c.pasos; ++i)
            s.PasoAdelante();
        EXPECT_FLOAT_EQ(s.m_Balon.m_vPos.x, c.x) << c.pasos;
    }
    s.IrAlFinal();
    EXPECT_FLOAT_EQ(s.m_Balon.m_vPos.x, 502.0f);
}

TEST_F(VideoGol, ElVideoTieneUnFotogramaCadaDosPasosYNoPisaNada)
{
    CSimulador& s = *sim;
    s.BorrarGrabacion();
    for (int i = 0; i < 21; ++i)
        s.PasoLocal();
    // The first call only places the kick-off; every later one records a step.
    const int n = s.m_PistaBalon.GetNum();
    ASSERT_EQ(n, 20);
    const C3DPoint balon = s.m_Balon.m_vPos;
    const uint32_t semilla = s.m_nSemillaPartido;

    CrearFichero("goles/gol.avi", "el video de antes");
    SGuardarGol g;
    g.nEleccion = 1;
    g.nTamano = 0;
    g.pszNombre = "gol";
    ASSERT_EQ(s.GrabarVideoGol(g), "goles\\gol_2.avi");
    EXPECT_EQ(Leer("goles/gol.avi"), "el video de antes");
    CAviLectura l;
    ASSERT_TRUE(l.Abre("goles\\gol_2.avi"));
    EXPECT_EQ(l.Frames(), n / 2);
    EXPECT_EQ(l.Ancho(), 160);
    EXPECT_EQ(l.Alto(), 120);
    EXPECT_EQ(l.MicrosegundosFrame(), 1000000u / 15);
    std::vector<uint32_t> frame;
    ASSERT_TRUE(l.Frame(9, frame));
    EXPECT_TRUE(std::any_of(frame.begin(), frame.end(), [&](uint32_t p) { return p != frame[0]; }))
        << "the last frame is a picture of the scene";
    // The match is where it was.
    EXPECT_FLOAT_EQ(s.m_Balon.m_vPos.x, balon.x);
    EXPECT_FLOAT_EQ(s.m_Balon.m_vPos.y, balon.y);
    EXPECT_EQ(s.m_nSemillaPartido, semilla);

    // A name that climbs out of the folder writes nothing.
    g.pszNombre = "..\\fuera";
    EXPECT_EQ(s.GrabarVideoGol(g), "");
    EXPECT_EQ(NumEntradas("goles"), 2);

    // The goal file of the same stretch, with the live match's texts and a thumbnail.
    control->SetTexto1("Liga");
    g.nEleccion = 0;
    g.pszTitulo = "Golazo";
    ASSERT_EQ(s.GrabarVideoGol(g), "goles\\klb00000.rpl");
    CRepeticionGol r;
    ASSERT_TRUE(r.LeerCabecera("goles\\klb00000.rpl"));
    EXPECT_STREQ(r.Texto(CRepeticionGol::kTitulo), "Golazo");
    EXPECT_STREQ(r.Texto(CRepeticionGol::kTextoPartido1), "Liga");
    CGFXSurface mini;
    ASSERT_TRUE(CRepeticionGol::LeerMiniatura(r.Imagen().data(), r.Imagen().size(), mini));
    EXPECT_EQ(mini.Width(), 112);
    // Clock and ball tracks hold the recorded samples.
    const std::string f = Leer("goles/klb00000.rpl");
    const std::size_t pistas = 4 + r.Imagen().size() + 1028;
    EXPECT_EQ(EnteroGolEn(f, pistas), n);
    EXPECT_EQ(EnteroGolEn(f, pistas + BytesPista(8)), n);
}

// A replay shows the clock and the score recorded with the step it stands on, not the live ones:
// before the goal it plays again the score as it was, from the step the ball is in the new one; a
// follower and live play show the live clock and score.
TEST_F(VideoGol, LaRepeticionMuestraElRelojYElMarcadorGrabados)
{
    CSimulador& s = *sim;
    s.BorrarGrabacion();
    // Ten steps from the start of the second half (45:00), the score 1 - 2 from the fifth.
    s.m_nPeriodo = 1;
    s.m_nTicksMitad = 180;
    for (int i = 0; i < 10; ++i) {
        s.m_nTicksPeriodo = i;
        s.m_aEquipos[0].m_nGoles = i >= 4 ? 1 : 0;
        s.m_aEquipos[1].m_nGoles = i >= 4 ? 2 : 0;
        s.GrabarPaso();
    }
    // The live match stands elsewhere (a goal played back from its file starts at 0:00).
    s.m_nPeriodo = 0;
    s.m_nTicksPeriodo = 0;
    s.m_aEquipos[0].m_nGoles = s.m_aEquipos[1].m_nGoles = 0;
    s.m_nTiempoMenu = 0;
    s.m_bRepeticion = 1;
    s.IrAlInicio();
    struct SCaso {
        int pasos;  // steps on before the frame
        const char* reloj;
        const char* marcador;
    };
    const SCaso casos[] = {
        {0, "45:00", " 0 - 0 "}, {1, "45:15", " 0 - 0 "}, {2, "45:45", " 0 - 0 "}, {1, "46:00", " 1 - 2 "},
        {4, "47:00", " 1 - 2 "}, {1, "47:15", " 1 - 2 "}, {1, "45:00", " 0 - 0 "},  // past the newest: the oldest again
    };
    for (const SCaso& c : casos) {
        for (int i = 0; i < c.pasos; ++i)
            s.PasoAdelante();
        ASSERT_TRUE(s.DibujarFrame(d));
        EXPECT_STREQ(s.m_szTextoReloj, c.reloj) << c.pasos;
        EXPECT_NE(std::string(s.m_szTextoMarcador).find(c.marcador), std::string::npos) << s.m_szTextoMarcador;
    }
    // A follower's replay and live play keep the live clock.
    s.m_nRolRed = 2;
    ASSERT_TRUE(s.DibujarFrame(d));
    EXPECT_STREQ(s.m_szTextoReloj, "0:00");
    s.m_nRolRed = 0;
    s.m_bRepeticion = 0;
    ASSERT_TRUE(s.DibujarFrame(d));
    EXPECT_STREQ(s.m_szTextoReloj, "0:00");
    EXPECT_NE(std::string(s.m_szTextoMarcador).find(" 0 - 0 "), std::string::npos);
}

// A goal saved with the dialog's boxes left as they opened is named from the match's last goal (its
// scorer and the match minute, 34 into the second half being 79, in the chosen language) and
// described by its two teams, by their short names where the whole ones run past the file's field
// (a longer scorer's name drops the words, then the minute); typed texts are kept as typed. Before any goal the name stays empty rather than a prompt.
TEST_F(VideoGol, UnGolSinNombreTomaElDelGoleadorYElMinuto)
{
    CSimulador& s = *sim;
    s.BorrarGrabacion();
    for (int i = 0; i < 11; ++i)
        s.PasoLocal();
    // The world's clubs of the two sides, with their short names.
    CListaEquipos* antes = CContextoJuego::m_pListaEquipos;
    CListaEquipos mundo;
    CContextoJuego::m_pListaEquipos = &mundo;
    const char* const cortos[2] = {"Casarmarca", "Torollano"};
    for (int lado = 0; lado < 2; ++lado) {
        CEquipo* e = mundo.m_aEquipos.Add();
        e->m_nId = control->m_aEquipos[lado].m_nId;
        e->SetNombreCorto(cortos[lado]);
    }
    CJugadorSim& goleador = s.m_aEquipos[1].m_aJugadores[9];
    const char* const norte = "Sporting Norte";
    const char* const sur = "Real Sur";
    struct SCaso {
        int idioma;
        const char *local, *visitante, *goleador;
        const char *titulo, *subtitulo;  // as typed ("" left as it opened)
        bool gol;
        const char *nombre, *descripcion;
    };
    const SCaso casos[] = {
        {textos::kIdiomaEspanol, norte, sur, "Pedrosa", "", "", true, "Pedrosa, MINUTO 79", "Sporting Norte - Real Sur"},
        {textos::kIdiomaIngles, norte, sur, "Pedrosa", "", "", true, "Pedrosa, MINUTE 79", "Sporting Norte - Real Sur"},
        {textos::kIdiomaIngles, norte, sur, "Pedrosa", "Golazo", "de volea", true, "Golazo", "de volea"},
        {textos::kIdiomaEspanol, norte, sur, "Pedrosa", "", "", false, "", "Sporting Norte - Real Sur"},
        // 43 characters of whole names: the field keeps 39 ("... - Sporting Torol").
        {textos::kIdiomaFrances, "Racing Club Casarmarca", "Sporting Torollano", "Pedrosa", "", "", true,
         "Pedrosa, 79e MINUTE", "Casarmarca - Torollano"},
        // 39 characters fit whole.
        {textos::kIdiomaEspanol, "Racing Club Casarmarca", "Sporting Torol", "Pedrosa", "", "", true,
         "Pedrosa, MINUTO 79", "Racing Club Casarmarca - Sporting Torol"},
        // The name's field keeps 23: the words go for a longer scorer, then the minute.
        {textos::kIdiomaFrances, norte, sur, "van der Berghuis", "", "", true, "van der Berghuis 79'",
         "Sporting Norte - Real Sur"},
        {textos::kIdiomaEspanol, norte, sur, "Ibarrola Echeverrias", "", "", true, "Ibarrola Echeverrias",
         "Sporting Norte - Real Sur"},
        {textos::kIdiomaEspanol, norte, sur, "Goikoetxea", "", "", true, "Goikoetxea, MINUTO 79",
         "Sporting Norte - Real Sur"},
    };
    int n = 0;
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        textos::principal::AplicarIdioma(c.idioma);
        control->m_aEquipos[0].SetNombre(c.local);
        control->m_aEquipos[1].SetNombre(c.visitante);
        std::strcpy(goleador.m_Entrada.m_szNombre, c.goleador);
        control->m_aEventos.RemoveAll();
        s.m_pGoleador = nullptr;
        if (c.gol) {
            control->AnadirEvento(CEventoControl::kPrimeraParte, 12, 0, control->m_aEquipos[1].m_nId, 4, 1);
            control->AnadirEvento(CEventoControl::kSegundaParte, 34, 0, control->m_aEquipos[1].m_nId,
                                  static_cast<uint16_t>(goleador.m_Entrada.m_nId), 1);
            s.m_pGoleador = &goleador;
        }
        SGuardarGol g;
        g.pszTitulo = c.titulo;
        g.pszSubtitulo = c.subtitulo;
        const std::string ruta = s.GrabarVideoGol(g);
        ASSERT_EQ(ruta, CRepeticionGol::NombreFichero(n++));
        CRepeticionGol r;
        ASSERT_TRUE(r.LeerCabecera(ruta.c_str()));
        EXPECT_STREQ(r.Texto(CRepeticionGol::kTitulo), c.nombre);
        EXPECT_STREQ(r.Texto(CRepeticionGol::kSubtitulo), c.descripcion);
    }
    textos::principal::AplicarIdioma(textos::kIdiomaEspanol);
    mundo.m_aEquipos.SetSize(0);
    CContextoJuego::m_pListaEquipos = antes;
}

// In a played match, the step the ball crosses the goal line on is recorded with the new score:
// the replay of the goal shows the score before it while the ball is still in play and the new
// one from the frame the ball lies over the line.
TEST_F(VideoGol, LaRepeticionMuestraElGolDesdeElPasoQueEntra)
{
    // A seed whose short match scores (12 is the first today; the search goes on from it should
    // the football change), played as the match day plays it and left on the tick after its first
    // goal.
    for (uint32_t semilla = 12; semilla <= 60; ++semilla) {
        control = simtest::Control();
        control->m_Opciones.m_nRenderizador = 2;
        simtest::g_nReloj = 0;
        sim = std::make_unique<CSimulador>(control.get());
        sim->m_pReloj = &simtest::Reloj;
        sim->m_bSinVentana = 1;
        sim->m_nSemillaPartido = semilla;
        sim->Cargar();
        sim->m_pDatosTrasTick = sim.get();
        sim->m_pTrasTick = [](const CSimulador& v, void* datos) {
            if (v.m_aEquipos[0].m_nGoles + v.m_aEquipos[1].m_nGoles > 0)
                static_cast<CSimulador*>(datos)->m_nCodigoFin = CSimulador::kCodigoSalir;
        };
        simtest::JugarHastaElFinal(*sim);
        sim->m_pTrasTick = nullptr;
        if (sim->m_aEquipos[0].m_nGoles + sim->m_aEquipos[1].m_nGoles > 0)
            break;
    }
    CSimulador& s = *sim;
    ASSERT_EQ(s.m_aEquipos[0].m_nGoles + s.m_aEquipos[1].m_nGoles, 1) << "a seed's match must score";
    s.m_pDispositivoSinVentana = &d;
    const int32_t nuevo = s.m_aEquipos[0].m_nGoles + s.m_aEquipos[1].m_nGoles * 256;
    // Replay the stretch on record, frame by frame, and read the board each frame shows.
    s.m_nTiempoMenu = 0;
    s.m_bRepeticion = 1;
    s.IrAlInicio();
    const int n = s.m_PistaBalon.GetNum();
    ASSERT_GT(n, 10);
    int primeroNuevo = -1;
    std::string antes, despues;
    for (int k = 0; k < n; ++k) {
        if (k > 0)
            s.PasoAdelante();
        ASSERT_TRUE(s.DibujarFrame(d));
        const SRegistroReloj* r = s.RelojRepeticion();
        ASSERT_NE(r, nullptr);
        if (r->nMarcador == nuevo && primeroNuevo < 0) {
            primeroNuevo = k;
            despues = s.m_szTextoMarcador;
        } else if (primeroNuevo < 0) {
            EXPECT_EQ(r->nMarcador, 0) << k;
            antes = s.m_szTextoMarcador;
        } else {
            EXPECT_EQ(r->nMarcador, nuevo) << "a later step went back to the old score: " << k;
        }
        // Until the goal's frame the ball is short of the line (or wide of the goal).
        const C3DPoint& b = s.m_Balon.m_vPos;
        const bool dentro = std::fabs(b.x) > s.m_fMitadLargo && std::fabs(b.y) < 3.7f && b.z < 2.28f;
        if (primeroNuevo < 0 || k == primeroNuevo) {
            EXPECT_EQ(dentro, k == primeroNuevo) << "step " << k << " ball " << b.x << "," << b.y << "," << b.z;
        }
    }
    ASSERT_GT(primeroNuevo, 0) << "the recording holds the play before the goal";
    EXPECT_NE(antes.find(" 0 - 0 "), std::string::npos) << antes;
    EXPECT_NE(despues.find(nuevo == 1 ? " 1 - 0 " : " 0 - 1 "), std::string::npos) << despues;
}

// The goal file's thumbnail is of the match: the menus over it when it is saved (the dialog, the
// strip, the pause menu) are left out of it and stay shown.
TEST_F(VideoGol, LaMiniaturaDelGolNoLlevaLosMenus)
{
    CSimulador& s = *sim;
    s.BorrarGrabacion();
    for (int i = 0; i < 11; ++i)
        s.PasoLocal();
    auto* menu = new CGFX3DMenu();
    menu->PonNombre("prueba");
    menu->PonPosicion(0, 0);
    menu->PonTamanio(160, 120);
    menu->PonColorFondo(0xFF00FF);
    menu->PonVisible(true);
    ListaMenus.AniadeMenu(menu);
    auto magentas = [](const CGFXSurface& m) {
        int n = 0;
        for (int y = 0; y < m.Height(); ++y)
            for (int x = 0; x < m.Width(); ++x) {
                const uint32_t c = m.GetPixel(x, y);
                const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
                n += r > g + 60 && b > g + 60;
            }
        return n;
    };
    // The menu covers the screen as drawn.
    ASSERT_TRUE(s.DibujarFrame(d));
    d.Finish();
    CGFXSurface pantalla;
    ASSERT_TRUE(d.GetThumbNail(pantalla, CRepeticionGol::kAnchoMiniatura, CRepeticionGol::kAltoMiniatura));
    ASSERT_GT(magentas(pantalla), 112 * 84 / 2);

    SGuardarGol g;
    g.nEleccion = 0;
    g.pszTitulo = "Golazo";
    ASSERT_EQ(s.GrabarVideoGol(g), "goles\\klb00000.rpl");
    EXPECT_TRUE(menu->Visible()) << "the menu is shown again";
    CRepeticionGol r;
    ASSERT_TRUE(r.LeerCabecera("goles\\klb00000.rpl"));
    CGFXSurface mini;
    ASSERT_TRUE(CRepeticionGol::LeerMiniatura(r.Imagen().data(), r.Imagen().size(), mini));
    EXPECT_EQ(magentas(mini), 0);
    const uint32_t primero = mini.GetPixel(0, 0);
    bool distinto = false;
    for (int y = 0; y < mini.Height() && !distinto; ++y)
        for (int x = 0; x < mini.Width() && !distinto; ++x)
            distinto = mini.GetPixel(x, y) != primero;
    EXPECT_TRUE(distinto) << "a picture of the scene";
    ListaMenus.EliminarMenu(menu);
}

}  // namespace
