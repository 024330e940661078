// Notices, the template file and text composition, notice lists and queues.
#include <algorithm>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "club/listaavisos.h"
#include "comun.h"
#include "comun/carpeta_juego_mientras.h"
#include "core/aviso.h"
#include "core/cesion.h"
#include "core/claves.h"
#include "core/empleados.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/negociacion.h"
#include "core/ofertaclub.h"
#include "core/plantillasavisos.h"
#include "core/textodinero.h"
#include "comun/idioma_restaurado.h"
#include "texts/tx_dinero.h"

namespace {

using C = CContextoJuego;

TEST_F(CPruebaClub, AvisoIdaYVueltaConTextosYBanderas)
{
    struct Caso {
        const char* t1;
        const char* t2;
        uint8_t marca, leido;
    };
    const Caso casos[] = {{nullptr, nullptr, 0, 0}, {"uno", nullptr, 1, 0}, {nullptr, "dos", 0, 1}, {"a", "bc", 1, 1}};
    for (const Caso& c : casos) {
        CNXAviso a;
        a.IniciarCompleto(1044, 7, 8, 123456, c.t1, c.t2);
        a.m_nVariante = 2;
        a.m_bMarca = c.marca;
        a.m_bLeido = c.leido;
        CFlujoMemoria f;
        a.Escribir(f);
        const size_t esperado = 20 + 2 + (c.t1 ? std::strlen(c.t1) : 0) + (c.t2 ? std::strlen(c.t2) : 0) + 2;
        ASSERT_EQ(f.Bytes().size(), esperado);
        CLectorPrueba l(f.Bytes());
        CNXAviso b;
        ASSERT_TRUE(b.Leer(l));
        EXPECT_TRUE(a == b);
        EXPECT_EQ(b.m_nVariante, 2u);
        EXPECT_EQ(b.m_bMarca, c.marca);
        EXPECT_EQ(b.m_bLeido, c.leido);
        EXPECT_EQ(b.m_pszTexto1 == nullptr, c.t1 == nullptr);
        // Every cut of the stream fails the read and leaves the notice alone.
        for (size_t n = 0; n < esperado; ++n) {
            std::vector<uint8_t> corto(f.Bytes().begin(), f.Bytes().begin() + static_cast<long>(n));
            CLectorPrueba lc(corto);
            CNXAviso d(9999);
            EXPECT_FALSE(d.Leer(lc));
            EXPECT_EQ(d.m_nTipo, 9999u);
        }
    }
}

TEST_F(CPruebaClub, IgualdadDeAvisos)
{
    CNXAviso a, b;
    a.IniciarCompleto(1044, 1, 2, 3, "x", nullptr);
    b = a;
    b.m_nVariante = 5;
    b.m_bLeido = 1;
    EXPECT_TRUE(a == b);  // variant and flags are not compared
    b.SetTexto1("y");
    EXPECT_FALSE(a == b);
    b.SetTexto1(nullptr);
    EXPECT_FALSE(a == b);  // absent against present
    b = a;
    b.m_nValor = 4;
    EXPECT_FALSE(a == b);
}

// A format-0/1 file: records of types with one text each.
std::vector<uint8_t> ArchivoFormato0(const std::vector<std::pair<uint32_t, std::string>>& registros, uint32_t formato = 0)
{
    CFlujoMemoria f;
    f.Write(formato);
    f.Write(static_cast<uint32_t>(registros.size()));
    uint8_t cola = 0;
    for (const auto& [tipo, texto] : registros) {
        f.Write(tipo);
        f.Write(uint8_t{0});
        for (uint8_t b : {uint8_t{1}, uint8_t{2}, cola++, uint8_t{0}, uint8_t{1}})
            f.Write(b);
        f.Write(uint32_t{1016});
        f.Write(uint32_t{0});
        std::string s = texto;
        AplicarClaveTextos(s.data(), static_cast<int>(s.size()));
        f.Write(static_cast<uint16_t>(s.size()));
        f.Write(s.data(), static_cast<int>(s.size()));
    }
    return f.Bytes();
}

TEST_F(CPruebaClub, PlantillasFormato0AgrupaYOrdena)
{
    const auto bytes = ArchivoFormato0({{1010, "uno"}, {1010, "dos"}, {1009, "tres"}});
    CPlantillasAvisos tabla;
    CLectorPrueba l(bytes);
    ASSERT_TRUE(tabla.Cargar(l));
    ASSERT_EQ(tabla.GetNum(), 2);
    EXPECT_EQ(tabla[0].m_nTipo, 1009u);
    EXPECT_EQ(tabla[1].m_nTipo, 1010u);
    ASSERT_EQ(tabla[1].m_aVariantes.GetNum(), 2);
    EXPECT_STREQ(tabla[1].m_aVariantes[0], "uno");
    EXPECT_STREQ(tabla[1].m_aVariantes[1], "dos");
    EXPECT_EQ(tabla[1].m_nCola, 1);  // the later record's bytes replace the earlier
    ASSERT_EQ(tabla[1].m_aRespuestas.GetNum(), 1);  // B = 0 is not kept
    EXPECT_EQ(tabla.GetNumVariantes(1010), 2);
    EXPECT_EQ(tabla.GetPrioridad(4444), 0);
}

TEST_F(CPruebaClub, PlantillasCortasDejanLaTablaVacia)
{
    const auto bytes = ArchivoFormato0({{1010, "uno"}, {1009, "tres"}});
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + static_cast<long>(n));
        CPlantillasAvisos tabla;
        CLectorPrueba l(corto);
        EXPECT_FALSE(tabla.Cargar(l)) << n;
        EXPECT_EQ(tabla.GetNum(), 0) << n;
    }
    // A text length past the end of the file is refused before anything is read.
    auto danado = bytes;
    danado[8 + 4 + 1 + 5 + 8] = 0xFF;
    danado[8 + 4 + 1 + 5 + 9] = 0xFF;
    CPlantillasAvisos tabla;
    CLectorPrueba l(danado);
    EXPECT_FALSE(tabla.Cargar(l));
    EXPECT_EQ(tabla.GetNum(), 0);
    EXPECT_FALSE(tabla.Cargar("dbdat\\no-existe.022"));
}

TEST_F(CPruebaClub, PlantillasDeMuestraIdaYVueltaEnFormato3)
{
    CFlujoMemoria f;
    EscribirPlantillasAvisos(f, *C::m_pPlantillasAvisos);
    CPlantillasAvisos tabla;
    CLectorPrueba l(f.Bytes());
    ASSERT_TRUE(tabla.Cargar(l));
    ASSERT_EQ(tabla.GetNum(), C::m_pPlantillasAvisos->GetNum());
    for (int i = 0; i < tabla.GetNum(); ++i) {
        const CPlantillaAviso& a = tabla[i];
        const CPlantillaAviso& b = (*C::m_pPlantillasAvisos)[i];
        EXPECT_EQ(a.m_nTipo, b.m_nTipo);
        EXPECT_EQ(a.m_nCola, b.m_nCola);
        EXPECT_EQ(a.m_nNivel, b.m_nNivel);
        ASSERT_EQ(a.m_aVariantes.GetNum(), b.m_aVariantes.GetNum());
        EXPECT_STREQ(a.m_aVariantes[0], b.m_aVariantes[0]);
    }
    // Every type the club model sends has a template.
    for (uint32_t tipo : {1006u, 1007u, 1008u, 1009u, 1010u, 1011u, 1052u, 1054u, 1060u, 1067u, 1086u, 1114u, 1154u,
                          1156u, 1157u, 1159u, 1162u, 1167u, 1200u, 1201u, 1202u, 1513u, 1514u, 1515u, 1516u, 1517u,
                          5000u, 5001u, 6005u})
        EXPECT_NE(tabla.Buscar(tipo), nullptr) << tipo;
}

TEST_F(CPruebaClub, ExpansionDeMarcadores)
{
    CEquipo& e = Equipo();
    e.AsignarNombres("Club Deportivo Prueba", "Prueba");
    CJugador* j = AnadirJugador(77, 1000.0f);
    j->AsignarNombres("Pérez", "Juan Pérez");
    CNXAviso aviso;
    aviso.IniciarCompleto(1, 77, kIdEquipo, 1234567, "texto uno", nullptr);
    struct Caso {
        const char* plantilla;
        std::string esperado;
    };
    const std::string articuloDe = ArticuloEquipo(kIdEquipo, false, true);
    const std::string articuloDeMayus = ArticuloEquipo(kIdEquipo, true, true);
    const std::string articulo = ArticuloEquipo(kIdEquipo, false, false);
    const Caso casos[] = {
        {"{D1} y {F1}", "1234567 y 1.234.567"},
        {"[{S2}][{S3}]", "[texto uno][]"},
        {"{NJ} de {NE}", "Pérez de Club Deportivo Prueba"},
        {"{DE}", articuloDeMayus + "Club Deportivo Prueba"},
        {"x {DE}", "x " + articuloDe + "Club Deportivo Prueba"},
        {"x {LE}", "x " + articulo + "Club Deportivo Prueba"},
        {"{XY} {D1", "{XY} {D1"},
        {"{{S2}}", "{texto uno}"},
    };
    for (const Caso& c : casos) {
        char salida[256];
        ExpandirAviso(salida, sizeof salida, c.plantilla, aviso);
        EXPECT_EQ(std::string(salida), c.esperado) << c.plantilla;
    }
    // Absent team and player: their placeholders vanish.
    CNXAviso sinNada;
    sinNada.IniciarValores(1, 999, 4242);
    char salida[64];
    EXPECT_STREQ(ExpandirAviso(salida, sizeof salida, "a{NJ}b{DE}c{NE}d", sinNada), "abcd");
    // The output is bounded by its buffer.
    char pequeno[8];
    EXPECT_STREQ(ExpandirAviso(pequeno, sizeof pequeno, "{F1} pesetas", aviso), "1.234.5");
    EXPECT_STREQ(ExpandirAviso(pequeno, 1, "{F1}", aviso), "");
    // {F1} groups the thousands as the game's language does.
    {
        CIdiomaRestaurado idioma(true);
        const struct {
            int32_t idioma;
            const char* cifra;
        } idiomas[] = {{textos::kIdiomaIngles, "1,234,567"}, {textos::kIdiomaFrances, "1 234 567"},
                       {textos::kIdiomaAleman, "1.234.567"}};
        for (const auto& i : idiomas) {
            textos::principal::AplicarIdiomaJuego(i.idioma);
            EXPECT_STREQ(ExpandirAviso(salida, sizeof salida, "{F1}", aviso), i.cifra) << "language " << i.idioma;
        }
    }
}

// A notice's article before its club follows the club's name as the language's rules ask: Catalan,
// Italian and French elide before a vowel ("Le Olympique a fait" read before), Catalan and Italian
// before an h too, and a preposition before the article contracts with it where the language does.
// Italian names most clubs with "il", as its news do ("La Bergheim ha fatto", "Il Bergheim batte").
TEST_F(CPruebaClub, ElArticuloDelAvisoSegunElNombreDelClub)
{
    CEquipo& e = Equipo();
    CJugador* j = AnadirJugador(77, 1000.0f);
    j->AsignarNombres("Pérez", "Juan Pérez");
    ASSERT_EQ(GrupoArticuloEquipo(kIdEquipo), 2);
    CNXAviso aviso;
    aviso.IniciarCompleto(1, 77, kIdEquipo, 3, "uno", nullptr);
    struct Caso {
        int32_t idioma;
        const char* plantilla;
        const char* vocal;  // Olympique
        const char* hache;  // Hertha
        const char* consonante;  // Bergheim
    };
    const Caso casos[] = {
        {textos::kIdiomaCatalan, "{LE} ha fet una oferta.", "L'Olympique ha fet una oferta.",
         "L'Hertha ha fet una oferta.", "El Bergheim ha fet una oferta."},
        {textos::kIdiomaCatalan, "Novetats sobre {NJ} {DE}.", "Novetats sobre Pérez de l'Olympique.",
         "Novetats sobre Pérez de l'Hertha.", "Novetats sobre Pérez del Bergheim."},
        {textos::kIdiomaCatalan, "Negociem per {LE}.", "Negociem per l'Olympique.", "Negociem per l'Hertha.",
         "Negociem pel Bergheim."},
        {textos::kIdiomaItaliano, "{LE} ha fatto un'offerta.", "L'Olympique ha fatto un'offerta.",
         "L'Hertha ha fatto un'offerta.", "Il Bergheim ha fatto un'offerta."},
        {textos::kIdiomaItaliano, "Novità su {NJ} {DE}.", "Novità su Pérez dell'Olympique.",
         "Novità su Pérez dell'Hertha.", "Novità su Pérez del Bergheim."},
        {textos::kIdiomaItaliano, "Trattiamo con {NJ} di {LE}.", "Trattiamo con Pérez dell'Olympique.",
         "Trattiamo con Pérez dell'Hertha.", "Trattiamo con Pérez del Bergheim."},
        {textos::kIdiomaItaliano, "Ha giocato il {NE}.", "Ha giocato l'Olympique.", "Ha giocato l'Hertha.",
         "Ha giocato il Bergheim."},
        {textos::kIdiomaFrances, "{LE} a fait une offre.", "L'Olympique a fait une offre.",
         "Le Hertha a fait une offre.", "Le Bergheim a fait une offre."},
        {textos::kIdiomaFrances, "Du nouveau pour {NJ} {DE}.", "Du nouveau pour Pérez de l'Olympique.",
         "Du nouveau pour Pérez du Hertha.", "Du nouveau pour Pérez du Bergheim."},
        {textos::kIdiomaFrances, "Il joue \xE0 {LE}.", "Il joue \xE0 l'Olympique.", "Il joue au Hertha.",
         "Il joue au Bergheim."},
        {textos::kIdiomaEspanol, "{LE} ha hecho una oferta.", "El Olympique ha hecho una oferta.",
         "El Hertha ha hecho una oferta.", "El Bergheim ha hecho una oferta."},
    };
    CIdiomaRestaurado idiomaAntes(true);
    for (const Caso& c : casos) {
        textos::principal::AplicarIdiomaJuego(c.idioma);
        textos::principal::g_nIdioma = c.idioma;
        const std::pair<const char*, const char*> nombres[] = {
            {"Olympique", c.vocal}, {"Hertha", c.hache}, {"Bergheim", c.consonante}};
        for (const auto& [nombre, esperado] : nombres) {
            e.AsignarNombres(nombre, nombre);
            char salida[256];
            EXPECT_STREQ(ExpandirAviso(salida, sizeof salida, c.plantilla, aviso), esperado)
                << "language " << c.idioma << ", " << c.plantilla;
        }
    }
}

TEST_F(CPruebaClub, VarianteDeLaPlantilla)
{
    CPlantillaAviso p;
    p.m_nTipo = 5;
    p.m_aVariantes.Anadir(DuplicarTexto("primera"));
    p.m_aVariantes.Anadir(DuplicarTexto("segunda"));
    CNXAviso a(5);
    char salida[32];
    for (uint32_t v : {0u, 1u, 3u, 99u}) {
        a.m_nVariante = v;
        EXPECT_STREQ(p.ComponerTexto(salida, sizeof salida, a), "primera") << v;
    }
    a.m_nVariante = 2;
    EXPECT_STREQ(p.ComponerTexto(salida, sizeof salida, a), "segunda");
    p.Liberar();
    EXPECT_STREQ(p.ComponerTexto(salida, sizeof salida, a), "");
    EXPECT_STREQ(C::m_pPlantillasAvisos->GetTexto(salida, sizeof salida, CNXAviso(4444)), "");
}

TEST_F(CPruebaClub, ListaDeAvisosOrdenYDuplicados)
{
    CListaAvisos lista;
    CNXAviso a;
    a.IniciarValores(1010, 1, 0);
    lista.Anadir(a);
    a.m_nVariante = 3;
    lista.Anadir(a);  // equal whatever the variant
    EXPECT_EQ(lista.GetNum(), 1);
    EXPECT_GE(lista[0].m_nVariante, 1u);
    CNXAviso b;
    b.IniciarValores(1010, 2, 0);
    lista.Anadir(b);
    CNXAviso c(1007);
    lista.Anadir(c);
    ASSERT_EQ(lista.GetNum(), 3);
    EXPECT_EQ(lista[0].m_nTipo, 1007u);
    EXPECT_EQ(lista[1].m_nJugador, 2u);  // the later of a type stands first
    EXPECT_EQ(lista.BuscarPrimero(1010), 1);
    EXPECT_EQ(lista.BuscarPrimero(1008), -1);
    lista.QuitarJugador(2);
    EXPECT_EQ(lista.GetNum(), 2);
    lista.BorrarTipo(1007);
    EXPECT_EQ(lista.GetNum(), 1);
    // Category counts by the sample templates: 1010 counts in its own category's ranges only.
    const int categoria = C::m_pPlantillasAvisos->Buscar(1010)->m_nCategoria;
    ASSERT_GE(categoria, 1);
    EXPECT_EQ(lista.Contar(categoria, categoria), 1);
    EXPECT_EQ(lista.Contar(0, 255), 1);
    EXPECT_EQ(lista.Contar(0, categoria - 1), 0);
    EXPECT_EQ(lista.Contar(categoria + 1, 255), 0);
}

TEST_F(CPruebaClub, ListaLeidaExigeTiposCrecientes)
{
    auto escribir = [](std::initializer_list<uint32_t> tipos) {
        CFlujoMemoria f;
        f.Write(static_cast<uint32_t>(tipos.size()));
        for (uint32_t t : tipos)
            CNXAviso(t).Escribir(f);
        return f.Bytes();
    };
    CListaAvisos lista;
    CLectorPrueba mal(escribir({1010, 1007}));
    EXPECT_FALSE(lista.Leer(mal));
    EXPECT_EQ(lista.GetNum(), 0);
    CLectorPrueba bien(escribir({1007, 1010, 1010}));
    EXPECT_TRUE(lista.Leer(bien));
    EXPECT_EQ(lista.GetNum(), 3);
    // A count beyond the data is refused before anything is allocated.
    CFlujoMemoria enorme;
    enorme.Write(uint32_t{0x7FFFFFFF});
    CLectorPrueba l(enorme.Bytes());
    EXPECT_FALSE(lista.Leer(l));
    EXPECT_EQ(lista.GetNum(), 0);
}

TEST_F(CPruebaClub, FiltrosYMasImportantesDeLasColas)
{
    // Templates of our own: type, category, priority, kind.
    CPlantillasAvisos& t = *C::m_pPlantillasAvisos;
    t.Vaciar();
    t.SetSize(4);
    const uint32_t datos[4][4] = {{1, 1, 3, 7}, {2, 1, 5, 7}, {3, 2, 5, 7}, {4, 1, 5, 8}};
    for (int i = 0; i < 4; ++i) {
        t[i].m_nTipo = datos[i][0];
        t[i].m_nCategoria = static_cast<uint8_t>(datos[i][1]);
        t[i].m_nPrioridad = static_cast<uint8_t>(datos[i][2]);
        t[i].m_nClase = static_cast<uint8_t>(datos[i][3]);
    }
    CColasAvisos colas;
    colas[2].Anadir(CNXAviso(1));  // priority 3
    colas[4].Anadir(CNXAviso(2));  // priority 5
    colas[8].Anadir(CNXAviso(3));  // priority 5
    colas[4].Anadir(CNXAviso(4));  // another kind
    CListaPunterosAviso salida;
    colas.MasImportantesColas(7, salida);
    ASSERT_EQ(salida.GetNum(), 2);
    EXPECT_EQ(salida[0]->m_nTipo, 2u);  // queue 4's first
    EXPECT_EQ(salida[1]->m_nTipo, 3u);
    CListaAvisos lista;
    for (uint32_t tipo : {1u, 2u, 3u, 4u})
        lista.Anadir(CNXAviso(tipo));
    CListaRefAvisos refs;
    lista.Filtrar(1, 1, refs);
    ASSERT_EQ(refs.GetNum(), 3);
    EXPECT_EQ(refs[0].m_nPrioridad, 5u);
    EXPECT_EQ(refs[2].m_pAviso->m_nTipo, 1u);
    EXPECT_EQ(lista.Contar(1, 1), 3);
}

TEST_F(CPruebaClub, HiloDeNegociacionIdaYVuelta)
{
    struct Caso {
        uint32_t jugador;
        int avisos;
        uint8_t marca;
    };
    // A free slot, one notice, the full history of eight.
    const Caso casos[] = {{0, 0, 0}, {4711, 1, 1}, {90001, CNegociacion::kMaxAvisos, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.jugador);
        CNegociacion hilo;
        hilo.m_nJugador = c.jugador;
        hilo.m_nMarca = c.marca;
        for (int i = 0; i < c.avisos; ++i) {
            Fecha(1 + i, 9, 2000);
            CNXAviso a;
            a.IniciarCompleto(1100 + static_cast<uint32_t>(i), c.jugador, 30 + static_cast<uint32_t>(i), 1000u * i,
                              i % 2 ? "oferta" : nullptr, nullptr);
            hilo.AnadirAviso(a);
        }
        CFlujoMemoria f;
        ASSERT_TRUE(hilo.Escribir(f));
        CLectorPrueba l(f.Bytes());
        CNegociacion leido;
        ASSERT_TRUE(leido.Leer(l));
        EXPECT_EQ(l.GetPosition(), static_cast<int32_t>(f.Bytes().size()));
        EXPECT_EQ(leido.m_nJugador, c.jugador);
        EXPECT_EQ(leido.m_nMarca, c.marca);
        ASSERT_EQ(leido.m_aAvisos.GetNum(), c.avisos);
        for (int i = 0; i < c.avisos; ++i) {
            EXPECT_TRUE(leido.m_aAvisos[i].m_Aviso == hilo.m_aAvisos[i].m_Aviso) << i;
            EXPECT_EQ(leido.m_aAvisos[i].m_Fecha, CNXDate(1 + i, 9, 2000)) << i;
        }
        // The same bytes again.
        CFlujoMemoria g;
        ASSERT_TRUE(leido.Escribir(g));
        EXPECT_EQ(g.Bytes(), f.Bytes());

        // Every cut of the stream is refused: the thread read into keeps what
        // it held and the stream goes back to where the thread began.
        for (size_t n = 0; n < f.Bytes().size(); ++n) {
            std::vector<uint8_t> corto(f.Bytes().begin(), f.Bytes().begin() + static_cast<long>(n));
            CLectorPrueba lc(corto);
            CNegociacion otro;
            otro.m_nJugador = 5;
            otro.m_nMarca = 9;
            ASSERT_FALSE(otro.Leer(lc)) << n;
            EXPECT_EQ(otro.m_nJugador, 5u);
            EXPECT_EQ(otro.m_nMarca, 9);
            EXPECT_TRUE(otro.m_aAvisos.IsEmpty());
            EXPECT_EQ(lc.GetPosition(), 0);
        }
    }
}

TEST_F(CPruebaClub, HiloDeNegociacionFormatoYTamano)
{
    CNegociacion hilo;
    hilo.m_nJugador = 0x01020304;
    hilo.m_nMarca = 7;
    Fecha(15, 3, 2001);
    hilo.AnadirAviso(CNXAviso(1044));
    CFlujoMemoria f;
    ASSERT_TRUE(hilo.Escribir(f));
    // u32 player, u8 count, the notice (24 bytes without texts) and its date (4), u8 flag.
    const std::vector<uint8_t>& b = f.Bytes();
    ASSERT_EQ(b.size(), 4u + 1 + 24 + 4 + 1);
    EXPECT_EQ(b[0], 0x04);
    EXPECT_EQ(b[3], 0x01);
    EXPECT_EQ(b[4], 1);
    EXPECT_EQ(b[5], 1044 & 0xFF);
    EXPECT_EQ(b[29], 15);   // day
    EXPECT_EQ(b[30], 3);    // month
    EXPECT_EQ(b[31] | (b[32] << 8), 2001);
    EXPECT_EQ(b.back(), 7);

    // SetNumero cuts the newest notices or adds cleared ones.
    hilo.SetNumero(3);
    ASSERT_EQ(hilo.m_aAvisos.GetNum(), 3);
    EXPECT_EQ(hilo.m_aAvisos[0].m_Aviso.m_nTipo, 1044u);
    EXPECT_EQ(hilo.m_aAvisos[2].m_Aviso.m_nTipo, 0u);
    hilo.SetNumero(0);
    EXPECT_TRUE(hilo.m_aAvisos.IsEmpty());
}

TEST(Dificultad, TablaDeOpciones)
{
    struct Caso {
        bool o0, o18, o10, o5;
        int esperado;
    };
    const Caso casos[] = {{true, true, true, false, 4}, {false, false, false, true, 10}, {true, false, false, true, 8},
                          {false, true, false, false, 8}, {true, false, true, true, 6}};
    for (const Caso& c : casos)
        EXPECT_EQ(CalcularNivelDificultad(c.o0, c.o18, c.o10, c.o5), c.esperado);
}

}  // namespace

#include <filesystem>

#include <fstream>

#include "core/ficherodanado.h"
#include "platform/win/rutas.h"
#include "texts/tablas.h"
#include "tools/notices/avisosmuestra.h"

namespace {

TEST_F(CPruebaClub, ArchivoDePlantillasDeMuestra)
{
    const std::filesystem::path carpeta =
        std::filesystem::temp_directory_path() / ("klb_avisos_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(carpeta);
    ASSERT_TRUE(GrabarPlantillasMuestra(carpeta.string().c_str()));
    CPlantillasAvisos tabla;
    bool cargada = false;
    {
        const CCarpetaJuegoMientras juego(carpeta.string());
        cargada = tabla.Cargar();
    }
    std::filesystem::remove_all(carpeta);
    ASSERT_TRUE(cargada);
    EXPECT_EQ(tabla.GetNum(), C::m_pPlantillasAvisos->GetNum());
    // The composed text of a sample notice.
    CNXAviso aviso;
    aviso.IniciarTextos(1011, 3, nullptr, nullptr);
    char texto[256];
    EXPECT_STREQ(tabla.GetTexto(texto, sizeof texto, aviso), "Llevamos 3 semanas con la caja en números rojos.");
}

// The sample world's templates written into a folder of the test's own, read as the game reads
// them in a language.
class PlantillasEnIdiomas : public CPruebaClub {
protected:
    void SetUp() override
    {
        CPruebaClub::SetUp();
        m_Carpeta = std::filesystem::temp_directory_path() /
                    ("klb_avisos_idiomas_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(m_Carpeta);
        std::string error;
        ASSERT_TRUE(GrabarPlantillasMuestra(m_Carpeta.string().c_str(), &error)) << error;
        m_CarpetaJuego.emplace(m_Carpeta.string());
        ASSERT_TRUE(m_Espanol.Cargar());
    }
    void TearDown() override
    {
        m_CarpetaJuego.reset();
        std::filesystem::remove_all(m_Carpeta);
        CPruebaClub::TearDown();
    }
    std::filesystem::path Fichero(int32_t idioma) const
    {
        std::string ruta = CPlantillasAvisos::ArchivoIdioma(idioma);
        ruta.replace(ruta.find('\\'), 1, "/");
        return m_Carpeta / ruta;
    }
    static std::string Texto(const CPlantillasAvisos& t, uint32_t tipo, uint32_t valor = 0)
    {
        CNXAviso aviso;
        aviso.IniciarTextos(tipo, valor, nullptr, nullptr);
        char texto[512];
        return t.GetTexto(texto, sizeof texto, aviso);
    }
    // The placeholders of a text, in their order.
    static std::string Marcadores(const char* t)
    {
        std::string r;
        for (const char* p = std::strchr(t, '{'); p; p = std::strchr(p + 1, '{'))
            r.append(p, std::min<size_t>(4, std::strlen(p)));
        return r;
    }

    std::filesystem::path m_Carpeta;
    std::optional<CCarpetaJuegoMientras> m_CarpetaJuego;  // the game folder while the case runs
    CPlantillasAvisos m_Espanol;
};

TEST_F(PlantillasEnIdiomas, CadaIdiomaDaSusTextosOElEspanol)
{
    std::filesystem::remove(Fichero(textos::kIdiomaAleman));
    {
        std::ofstream cortado(Fichero(textos::kIdiomaItaliano), std::ios::binary | std::ios::trunc);
        cortado << "NX\3\0";
    }
    struct Caso {
        int32_t idioma;
        bool enVigor;           // the language's file is taken
        const char* jugada;     // notice 10008, an answer
        const char* cuenta;     // notice 1011 with 3 weeks
    };
    const Caso casos[] = {
        {textos::kIdiomaIngles, true, "Let's go to the squad.", "We have been in the red for 3 weeks."},
        {textos::kIdiomaFrances, true, "Allons à l'effectif.", "Nous sommes dans le rouge depuis 3 semaines."},
        // Argentine Spanish gives only the texts that read otherwise; the rest stay Spanish.
        {textos::kIdiomaArgentino, true, "Vamos al plantel.", "Llevamos 3 semanas con la caja en números rojos."},
        // No German file: Spanish.
        {textos::kIdiomaAleman, false, "Vamos a la plantilla.", "Llevamos 3 semanas con la caja en números rojos."},
        // A damaged Italian file: named, and Spanish.
        {textos::kIdiomaItaliano, false, "Vamos a la plantilla.", "Llevamos 3 semanas con la caja en números rojos."},
        {textos::kIdiomaEspanol, false, "Vamos a la plantilla.", "Llevamos 3 semanas con la caja en números rojos."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        CPlantillasAvisos tabla;
        ASSERT_TRUE(tabla.Cargar());
        OlvidarFicherosDanados();
        testing::internal::CaptureStderr();
        EXPECT_EQ(tabla.CargarIdioma(c.idioma), c.enVigor);
        const std::string dicho = testing::internal::GetCapturedStderr();
        if (c.idioma == textos::kIdiomaItaliano)
            EXPECT_NE(dicho.find("dbdat/aviso022.it"), std::string::npos) << dicho;
        else
            EXPECT_EQ(dicho, "");
        EXPECT_EQ(Texto(tabla, 10008), c.jugada);
        EXPECT_EQ(Texto(tabla, 1011, 3), c.cuenta);
        // Whatever the language, a notice is filed and answered as the Spanish one.
        ASSERT_EQ(tabla.GetNum(), m_Espanol.GetNum());
        for (int i = 0; i < tabla.GetNum(); ++i) {
            EXPECT_EQ(tabla[i].m_nTipo, m_Espanol[i].m_nTipo);
            EXPECT_EQ(tabla[i].m_nCola, m_Espanol[i].m_nCola);
            EXPECT_EQ(tabla[i].m_aRespuestas.GetNum(), m_Espanol[i].m_aRespuestas.GetNum());
        }
    }
}

// Every template has its texts in each language that writes them all, with the Spanish text's
// placeholders in their order (a notice fills them in that order).
TEST_F(PlantillasEnIdiomas, LasTraduccionesGuardanLosMarcadores)
{
    for (int32_t idioma : {textos::kIdiomaIngles, textos::kIdiomaItaliano, textos::kIdiomaFrances,
                           textos::kIdiomaCatalan, textos::kIdiomaAleman, textos::kIdiomaArgentino}) {
        SCOPED_TRACE(idioma);
        CPlantillasAvisos propias;
        ASSERT_TRUE(propias.Cargar(CPlantillasAvisos::ArchivoIdioma(idioma)));
        if (idioma != textos::kIdiomaArgentino) {
            EXPECT_EQ(propias.GetNum(), m_Espanol.GetNum()) << "a template left in Spanish";
        }
        int cambiados = 0;
        for (const CPlantillaAviso& p : propias) {
            const CPlantillaAviso* e = m_Espanol.Buscar(p.m_nTipo);
            ASSERT_NE(e, nullptr) << p.m_nTipo;
            ASSERT_EQ(p.m_aVariantes.GetNum(), e->m_aVariantes.GetNum()) << p.m_nTipo;
            for (int v = 0; v < p.m_aVariantes.GetNum(); ++v) {
                EXPECT_EQ(Marcadores(p.m_aVariantes[v]), Marcadores(e->m_aVariantes[v])) << p.m_aVariantes[v];
                cambiados += std::strcmp(p.m_aVariantes[v], e->m_aVariantes[v]) != 0;
            }
        }
        EXPECT_GT(cambiados, propias.GetNum() / 2) << "texts copied from the Spanish";
    }
}

// The notice of the terms put to a player (a renewal of one of the user's own, or another club's
// man), and the one of a player's contract found out, read as a whole sentence in every language:
// each ends with the terms, which end with no full stop of their own, so the template gives it.
TEST_F(PlantillasEnIdiomas, ElAvisoDeLasCondicionesTerminaComoUnaFrase)
{
    for (uint32_t kCondiciones : {1128u, 1105u})
    for (int32_t idioma : {textos::kIdiomaEspanol, textos::kIdiomaArgentino, textos::kIdiomaIngles,
                           textos::kIdiomaItaliano, textos::kIdiomaFrances, textos::kIdiomaCatalan,
                           textos::kIdiomaAleman}) {
        SCOPED_TRACE(testing::Message() << "notice " << kCondiciones << ", language " << idioma);
        CPlantillasAvisos tabla;
        ASSERT_TRUE(tabla.Cargar());
        if (idioma != textos::kIdiomaEspanol)
            ASSERT_TRUE(tabla.CargarIdioma(idioma));
        CNXAviso aviso;
        aviso.IniciarTextos(kCondiciones, 0, "3 a\xF1os con una ficha anual de 10 millones", nullptr);
        char texto[512];
        const std::string dicho = tabla.GetTexto(texto, sizeof texto, aviso);
        ASSERT_FALSE(dicho.empty());
        EXPECT_EQ(dicho.back(), '.') << dicho;
        EXPECT_EQ(dicho.find(".."), std::string::npos) << dicho;
    }
}

// The notices an office files with their type alone (no club, player or text to name) read as whole
// sentences in every language: no placeholder left a gap before the full stop ("Several brands
// want to sponsor the shirt .": the sponsors' notice named a club it was never given).
TEST_F(PlantillasEnIdiomas, LosAvisosSinNombresSeLeenEnteros)
{
    // The sponsors' and the television's offers, filed by the office's own step.
    DarOficina(2, 30000);
    Oficina().IngresosTelevisionSponsor(Equipo(), 1, 1, 3, true);
    std::vector<CNXAviso> archivados;
    for (uint32_t tipo : {1527u, 1076u}) {
        const int i = Oficina().m_Colas[3].BuscarPrimero(tipo);
        ASSERT_GE(i, 0) << "notice " << tipo << " not filed";
        archivados.push_back(Oficina().m_Colas[3][i]);
    }
    // The rest of the notices the office files with their type alone.
    for (uint32_t tipo : {1006u, 1052u, 1054u, 1060u, 1067u, 1086u, 1087u, 1088u, 1089u, 1090u, 1114u, 1154u, 1157u,
                          1159u, 1162u, 1514u, 1515u, 5000u, 5001u})
        archivados.emplace_back(tipo);
    for (int32_t idioma : {textos::kIdiomaEspanol, textos::kIdiomaArgentino, textos::kIdiomaIngles,
                           textos::kIdiomaItaliano, textos::kIdiomaFrances, textos::kIdiomaCatalan,
                           textos::kIdiomaAleman}) {
        CPlantillasAvisos tabla;
        ASSERT_TRUE(tabla.Cargar());
        if (idioma != textos::kIdiomaEspanol)
            ASSERT_TRUE(tabla.CargarIdioma(idioma));
        for (const CNXAviso& aviso : archivados) {
            const CPlantillaAviso* p = tabla.Buscar(aviso.m_nTipo);
            ASSERT_NE(p, nullptr) << aviso.m_nTipo;
            for (const char* variante : p->m_aVariantes) {
                char salida[512];
                const std::string texto = ExpandirAviso(salida, sizeof salida, variante, aviso);
                SCOPED_TRACE(testing::Message() << "language " << idioma << ", notice " << aviso.m_nTipo << ": " << texto);
                ASSERT_FALSE(texto.empty());
                EXPECT_EQ(texto.back(), '.');
                for (const char* mal : {" .", " ,", "  ", "{"})
                    EXPECT_EQ(texto.find(mal), std::string::npos) << "reads \"" << mal << "\"";
            }
        }
    }
}

// Every figure of thousands in a language's notices and answers is grouped with that language's
// separator ("Order 10.000 units." in English, "10000" with none).
TEST_F(PlantillasEnIdiomas, LasCifrasSeAgrupanComoEnElIdioma)
{
    const std::regex sinAgrupar("[0-9]{4,}");
    const std::regex agrupada("[0-9]{1,3}([., ])[0-9]{3}(?![0-9])");
    int cifras = 0;
    for (int32_t idioma : {textos::kIdiomaEspanol, textos::kIdiomaArgentino, textos::kIdiomaIngles,
                           textos::kIdiomaItaliano, textos::kIdiomaFrances, textos::kIdiomaCatalan,
                           textos::kIdiomaAleman}) {
        const char* separador = textos::principal::TextoEnIdioma(tx_dinero::TX_SEPARADOR_MILES, idioma);
        ASSERT_NE(separador, nullptr);
        CPlantillasAvisos tabla;
        if (idioma == textos::kIdiomaEspanol) {
            ASSERT_TRUE(tabla.Cargar());
        } else {
            ASSERT_TRUE(tabla.Cargar(CPlantillasAvisos::ArchivoIdioma(idioma)));
        }
        for (const CPlantillaAviso& p : tabla)
            for (const char* variante : p.m_aVariantes) {
                const std::string texto = variante;
                SCOPED_TRACE(testing::Message() << "language " << idioma << ", template " << p.m_nTipo << ": " << texto);
                EXPECT_FALSE(std::regex_search(texto, sinAgrupar)) << "a figure without its thousands separator";
                for (std::sregex_iterator m(texto.begin(), texto.end(), agrupada), fin; m != fin; ++m) {
                    ++cifras;
                    EXPECT_EQ((*m)[1].str(), separador) << "in " << (*m)[0].str();
                }
            }
    }
    EXPECT_GT(cifras, 0) << "no template quotes a figure of thousands";
}

// A notice that names a club reads right whatever the club's article (feminine, none, or the
// masculine most clubs take) in every language: a preposition before the club's article and name
// must not be one that the language contracts with that article ("se marcha a el União" for "al",
// "andare a la" for "alla", "à le" for "au"), no text gets a doubled or leading space, and the
// "of" form has its word for a club without an article too.
TEST_F(PlantillasEnIdiomas, UnClubSeNombraBienConCualquierArticulo)
{
    // 100 takes the masculine article, 108 none, 109 the feminine.
    const uint32_t clubes[] = {kIdEquipo, 108, 109};
    Equipo().AsignarNombres("União Casorães", "Casorães");
    for (uint32_t id : {108u, 109u}) {
        CEquipo* e = C::m_pListaEquipos->m_aEquipos.Add();
        e->m_nId = static_cast<uint16_t>(id);
        e->AsignarNombres("Vila Franca", "Vila");
    }
    m_pEquipo = C::m_pListaEquipos->GetEquipo(kIdEquipo);
    ASSERT_EQ(GrupoArticuloEquipo(clubes[0]), 2);
    ASSERT_EQ(GrupoArticuloEquipo(clubes[1]), 1);
    ASSERT_EQ(GrupoArticuloEquipo(clubes[2]), 0);
    AnadirJugador(77, 1000.0f)->AsignarNombres("Pérez", "Juan Pérez");
    struct Idioma {
        int32_t idioma;
        std::vector<const char*> mal;  // what the language never writes before a club
    };
    const std::vector<const char*> castellano = {" a el ", " de el ", "A el ", "De el "};
    const Idioma idiomas[] = {
        {textos::kIdiomaEspanol, castellano},
        {textos::kIdiomaCatalan, {" a el ", " de el ", " per el ", "A el ", "De el ", "Per el "}},
        {textos::kIdiomaItaliano,
         {" a il ", " a la ", " a l'", " di il ", " di la ", " di l'", " da il ", " da la ", " da l'", " in il ",
          " in la ", " su il ", " su la "}},
        {textos::kIdiomaFrances, {" à le ", " de le ", "À le ", "De le "}},
        {textos::kIdiomaIngles, {}},
        {textos::kIdiomaAleman, {}},
    };
    CIdiomaRestaurado idiomaAntes(true);
    for (const Idioma& i : idiomas) {
        SCOPED_TRACE(i.idioma);
        textos::principal::AplicarIdiomaJuego(i.idioma);
        // Every language has a word for "of" before any club ("the shirt of ...").
        for (uint32_t club : clubes)
            EXPECT_NE(*ArticuloEquipo(club, false, true), '\0') << "club " << club;
        CPlantillasAvisos tabla;
        if (i.idioma == textos::kIdiomaEspanol) {
            ASSERT_TRUE(tabla.Cargar());
        } else {
            ASSERT_TRUE(tabla.Cargar(CPlantillasAvisos::ArchivoIdioma(i.idioma)));
        }
        int nombrados = 0;
        for (const CPlantillaAviso& p : tabla)
            for (const char* variante : p.m_aVariantes) {
                if (!std::strstr(variante, "{LE}") && !std::strstr(variante, "{DE}"))
                    continue;
                ++nombrados;
                for (uint32_t club : clubes) {
                    CNXAviso aviso;
                    aviso.IniciarCompleto(p.m_nTipo, 77, club, 3, "Uno", "Otro");
                    char salida[512];
                    const std::string texto = ExpandirAviso(salida, sizeof salida, variante, aviso);
                    SCOPED_TRACE(testing::Message() << "notice " << p.m_nTipo << ", club " << club << ": " << texto);
                    EXPECT_NE(texto.find(club == kIdEquipo ? "União Casorães" : "Vila Franca"), std::string::npos);
                    EXPECT_EQ(texto.find("  "), std::string::npos) << "a doubled space";
                    EXPECT_NE(texto.front(), ' ') << "a leading space";
                    for (const char* mal : i.mal)
                        EXPECT_EQ((" " + texto).find(mal), std::string::npos) << "reads \"" << mal << "\"";
                }
            }
        EXPECT_GT(nombrados, 20) << "the language's notices that name a club";
    }
}

}  // namespace

namespace {

// The board's notices that the hub shows as it opens (a dismissal, never filed) or posts every
// third week (a warning), and the career mode's warning after matchdays short of the objective: a
// game whose templates lack one showed an empty message box before the manager's game ended, or
// dropped the warning unseen.
TEST_F(CPruebaClub, LasPlantillasDeMuestraTienenLosAvisosDeLaDirectiva)
{
    struct Caso {
        uint32_t tipo;
        bool despido;
    };
    const Caso casos[] = {{1012, true}, {1013, false}, {1014, true}, {1015, true}, {1521, false}, {1522, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        const CPlantillaAviso* p = C::m_pPlantillasAvisos->Buscar(c.tipo);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_nCola, 3);  // the board speaks
        CNXAviso aviso;
        aviso.Iniciar(c.tipo);
        char texto[1024] = "";
        C::m_pPlantillasAvisos->GetTexto(texto, sizeof texto, aviso);
        EXPECT_GT(std::strlen(texto), 20u);
        // A dismissal says so; a warning does not.
        EXPECT_EQ(std::strstr(texto, "despedido") != nullptr, c.despido) << texto;
        // A warning is filed in the board's queue, whose tab lists categories 0 to 2 only: one of
        // category 3 was filed and never seen, and the manager was dismissed unwarned.
        if (!c.despido) {
            EXPECT_LE(p->m_nCategoria, 2) << "the board's tab would not list it";
            // It comes before a dismissal: filed whatever notice level the options ask for.
            EXPECT_EQ(p->m_nNivel, 0);
        }
    }
}

// An injury is told by the doctor (or by the assistant, with no doctor) through the game's own
// step, serious or not: the notice of an injury that is not serious had no template and was
// dropped unfiled, so most injuries were never told. The stadium's fines before a home match are
// told with their amount and competition: they had no template either, and the money went unsaid.
TEST_F(CPruebaClub, LasLesionesYLasMultasSeDicen)
{
    DarOficina();
    CHumanoEquipoClub& oficina = Oficina();
    CJugador* j = AnadirJugador(7001, 1000000.0f);
    j->AsignarNombres("Ruiz", "Ruiz");
    int leves = 0;
    for (int i = 0; i < 40; ++i) {
        oficina.VaciarColasAvisos();
        j->Lesionar();
        SCOPED_TRACE(j->m_Lesion.GetNombre());
        leves += !j->m_Lesion.EsGrave();
        int listados = 0;
        for (const CListaAvisos& cola : oficina.m_Colas.m_aColas)
            listados += cola.Contar(kCategoriaListadaMinima, kCategoriaListadaMaxima);
        ASSERT_EQ(listados, 1) << (j->m_Lesion.EsGrave() ? "serious" : "not serious");
        const CListaAvisos& cola = oficina.m_Colas[CColasAvisos::kColaAsistente];
        ASSERT_EQ(cola.GetNum(), 1);
        char texto[512];
        C::m_pPlantillasAvisos->GetTexto(texto, sizeof texto, cola[0]);
        EXPECT_NE(std::strstr(texto, "Ruiz"), nullptr) << texto;
        EXPECT_NE(std::strstr(texto, j->m_Lesion.GetNombre()), nullptr) << texto;
    }
    EXPECT_GT(leves, 0);  // the draws gave injuries that are not serious
    {
        // The notice keeps the injury's name by its key: read after the player changed the
        // language, it names the injury in the new one (it once kept the Spanish words).
        CIdiomaRestaurado idioma(true);
        textos::principal::AplicarIdiomaJuego(textos::kIdiomaEspanol);
        oficina.VaciarColasAvisos();
        j->Lesionar();
        const CListaAvisos& cola = oficina.m_Colas[CColasAvisos::kColaAsistente];
        ASSERT_EQ(cola.GetNum(), 1);
        const std::string espanol = j->m_Lesion.GetNombre();
        textos::principal::AplicarIdiomaJuego(textos::kIdiomaIngles);
        const std::string ingles = j->m_Lesion.GetNombre();
        ASSERT_NE(ingles, espanol);
        char texto[512];
        C::m_pPlantillasAvisos->GetTexto(texto, sizeof texto, cola[0]);
        EXPECT_NE(std::strstr(texto, ingles.c_str()), nullptr) << texto;
        EXPECT_EQ(std::strstr(texto, espanol.c_str()), nullptr) << texto;
    }
    for (uint32_t tipo = 1068; tipo <= 1072; ++tipo) {
        SCOPED_TRACE(tipo);
        const CPlantillaAviso* p = C::m_pPlantillasAvisos->Buscar(tipo);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_nCola, 3);
        EXPECT_LE(p->m_nCategoria, kCategoriaListadaMaxima);
        CNXAviso multa;
        multa.IniciarCompleto(tipo, 0, 0, 0, "10 millones", "Copa de la UEFA");
        char texto[512];
        C::m_pPlantillasAvisos->GetTexto(texto, sizeof texto, multa);
        EXPECT_NE(std::strstr(texto, "10 millones"), nullptr) << texto;
        EXPECT_NE(std::strstr(texto, "Copa de la UEFA"), nullptr) << texto;
    }
}

// Every notice the game files is one a screen lists: the hub's staff tabs and the staff messages
// dialog show only the listed categories of a queue, and the sample templates of the stand works
// done, the weeks in the red, the debt, the loans, the shop and the catering, the training week,
// the season's start and the staff the club lacks were filed in categories 3 to 6 and never seen.
// Each template is filed here by the club office's own rule (every sender absent, so the assistant
// takes what has no sender, and the other way round) and must land where a tab lists it. The answers'
// texts (category 9) are never filed; the hub's dismissals are shown as it opens, never filed.
TEST_F(CPruebaClub, CadaAvisoQueSeArchivaLoListaUnaPantalla)
{
    DarOficina();
    CHumanoEquipoClub& oficina = Oficina();
    Opcion(OPCION_FINANZAS_AUTOMATICAS, false);
    C::m_pOpciones->m_nNivelAvisos = 4;  // every notice level
    const uint32_t sinArchivar[] = {1012, 1014, 1015};
    for (const CPlantillaAviso& p : *C::m_pPlantillasAvisos) {
        if (p.m_nCategoria == 9 || std::find(std::begin(sinArchivar), std::end(sinArchivar), p.m_nTipo) !=
                                        std::end(sinArchivar))
            continue;
        SCOPED_TRACE(p.m_nTipo);
        for (bool remitentes : {false, true}) {
            oficina.VaciarColasAvisos();
            for (int k = 0; k < CHumanoEquipoClub::kNumEmpleados; ++k)
                if (remitentes != (oficina.GetEmpleado(k) != nullptr)) {
                    auto* e = remitentes ? new CEmpleado() : nullptr;
                    if (e)
                        e->m_nTipo = static_cast<uint8_t>(k);
                    oficina.SetEmpleado(k, e);
                }
            CNXAviso aviso;
            aviso.IniciarValores(p.m_nTipo, 0, 0);
            oficina.RecibirAviso(aviso);
            ASSERT_EQ(oficina.m_Colas.ContarAvisos(), 1) << "not filed";
            int listados = 0;
            for (const CListaAvisos& cola : oficina.m_Colas.m_aColas)
                listados += cola.Contar(kCategoriaListadaMinima, kCategoriaListadaMaxima);
            EXPECT_EQ(listados, 1) << "category " << int(p.m_nCategoria) << ": no screen lists it";
        }
    }
}

// The notices of a transfer's road, from the offer to its end: the offer's own (the terms, 1128, and
// the fee with no, one or two exchange players, 1129 to 1131), the holding club's answer, an offer
// that cannot go on, the player's answer to the terms (for another club and for his own), the
// exchange players, the transfer settled for both clubs and a contract ended by a clause. A thread
// whose notices had no template showed the state of offers' row and its details empty.
TEST_F(CPruebaClub, LasPlantillasDeMuestraTienenLosAvisosDeUnTraspaso)
{
    struct Caso {
        uint32_t tipo;
        const char* texto1;  // a text the notice carries, which its text shows (null: none)
        const char* texto2;
    };
    const Caso casos[] = {
        {1128, "2 años", nullptr}, {1129, "3 millones", nullptr}, {1130, "3 millones", nullptr},
        {1131, "3 millones", "Otro"}, {1098, nullptr, nullptr}, {1119, nullptr, nullptr},
        {1120, nullptr, nullptr}, {1121, nullptr, nullptr}, {1099, nullptr, nullptr},
        {1168, nullptr, nullptr}, {1169, nullptr, nullptr}, {1197, nullptr, nullptr},
        {1102, nullptr, nullptr}, {1450, nullptr, nullptr}, {1451, "9 millones", nullptr},
        {1452, "9 millones", nullptr}, {1453, "9 millones", nullptr}, {1454, nullptr, nullptr},
        {1457, nullptr, nullptr}, {1460, nullptr, nullptr}, {1463, nullptr, nullptr},
        {1464, "9 millones", nullptr}, {1465, "9 millones", nullptr}, {1466, "9 millones", nullptr},
        {1467, nullptr, nullptr}, {1468, nullptr, nullptr}, {1469, nullptr, nullptr},
        {1022, nullptr, nullptr}, {6001, "Primera División", nullptr}, {6014, nullptr, nullptr},
        {6015, nullptr, nullptr}, {6017, nullptr, nullptr}, {1132, "Uno", nullptr},
        {1178, "Uno", nullptr}, {1179, "Uno", nullptr}, {1133, "Uno", nullptr},
        {1134, "Uno", "Otro"}, {1027, nullptr, nullptr}, {1028, nullptr, nullptr},
        {1029, nullptr, nullptr}, {1030, nullptr, nullptr}, {1033, nullptr, nullptr},
        {1031, nullptr, nullptr}, {1032, nullptr, nullptr}, {1038, nullptr, nullptr},
        {1170, nullptr, nullptr}, {1020, nullptr, nullptr}, {1035, nullptr, nullptr},
        {1504, nullptr, nullptr}, {1505, nullptr, nullptr}, {1127, nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        ASSERT_NE(C::m_pPlantillasAvisos->Buscar(c.tipo), nullptr);
        CNXAviso aviso;
        aviso.IniciarTextos(c.tipo, 3, c.texto1, c.texto2);
        char texto[1024] = "";
        C::m_pPlantillasAvisos->GetTexto(texto, sizeof texto, aviso);
        EXPECT_GT(std::strlen(texto), 12u) << texto;
        for (const char* t : {c.texto1, c.texto2})
            if (t)
                EXPECT_NE(std::strstr(texto, t), nullptr) << texto;
    }
}

// The other notices a season files: a player's retirement, the loans (lapsed, refused, agreed, a
// player joining on loan, a loan run out told to both clubs, a player on loan sold by his club), a renewal by matches played, the secretary's notes on a shortlisted
// player, a new league season, a stadium too small after promotion, a player out of form with no
// training plan, a squad grown past 24, another club's job offer, the club's first match in a
// competition, a knock-out tie decided today, new TV offers, the league table's top and last three
// places and a contract in its last year not yet renewed (the last fourteen had no template, and
// were dropped unfiled).
TEST_F(CPruebaClub, LasPlantillasDeMuestraTienenLosAvisosDeLaTemporada)
{
    struct Caso {
        uint32_t tipo;
        const char* texto1;
    };
    const Caso casos[] = {{1005, nullptr}, {1023, nullptr}, {1024, nullptr}, {1490, nullptr}, {1034, "20º"},
                          {1105, "2 años"}, {1106, nullptr},  {1107, "semanas"}, {1108, nullptr}, {1111, nullptr},
                          {1112, nullptr}, {1113, nullptr},  {1161, nullptr},   {9003, nullptr}, {2001, nullptr},
                          {1037, nullptr}, {1488, nullptr}, {1494, nullptr}, {1503, nullptr}, {1053, nullptr},  {1524, nullptr},   {1137, "Copa del Rey"},
                          {1061, "Copa del Rey"}, {1495, "Trofeo Naranja"}, {1138, nullptr}, {1076, nullptr},
                          {1135, nullptr}, {1146, nullptr},  {1147, nullptr},   {1148, nullptr}, {1065, nullptr},
                          {6007, nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        ASSERT_NE(C::m_pPlantillasAvisos->Buscar(c.tipo), nullptr);
        CNXAviso aviso;
        aviso.IniciarTextos(c.tipo, 3, c.texto1, nullptr);
        char texto[1024] = "";
        C::m_pPlantillasAvisos->GetTexto(texto, sizeof texto, aviso);
        EXPECT_GT(std::strlen(texto), 12u) << texto;
        if (c.texto1)
            EXPECT_NE(std::strstr(texto, c.texto1), nullptr) << texto;
    }
}

// The notices the season sends about a player, another club or the board that had no template, and
// were dropped unfiled: each one built as its sender fills it (the player, the club it names, the
// texts and the number it carries) says who and what, from the staff member who tells it, and asks
// for nothing its sender leaves empty (a placeholder with nothing behind it reads as a gap in the
// sentence). With them the doctor's injury notices, whose number of weeks the short one's text left
// out ("estará semanas de baja").
TEST_F(CPruebaClub, LosAvisosDeLaTemporadaDicenLoQueLlevan)
{
    constexpr uint32_t kOtroClub = 200;
    CEquipo* otro = C::m_pListaEquipos->m_aEquipos.Add();
    otro->m_nId = kOtroClub;
    otro->AsignarNombres("Atlético Rival", "Rival");
    m_pEquipo = C::m_pListaEquipos->GetEquipo(kIdEquipo);  // the array may have moved
    Equipo().AsignarNombres("Club Deportivo Prueba", "Prueba");
    CJugador* j = AnadirJugador(7001, 1000000.0f);
    j->AsignarNombres("Ruiz", "Ruiz");
    enum Club { kNinguno, kPropio, kOtro };  // the club the sender puts in the notice
    struct Caso {
        uint32_t tipo;
        bool jugador;        // the sender names a player
        Club club;
        const char* texto1;  // the texts it carries (null: none)
        const char* texto2;
        uint32_t valor;      // the number it carries (0: none)
        uint8_t cola;        // who tells it
    };
    const Caso casos[] = {
        // Offers for our player, a loan request and its end, better terms offered to him.
        {1101, true, kOtro, nullptr, nullptr, 0, 4}, {1016, true, kOtro, nullptr, nullptr, 0, 4},
        {1418, true, kOtro, nullptr, nullptr, 0, 4}, {1100, true, kOtro, nullptr, nullptr, 0, 4},
        {1171, true, kOtro, nullptr, nullptr, 0, 4}, {1489, true, kOtro, nullptr, nullptr, 0, 4},
        {1491, true, kOtro, nullptr, nullptr, 0, 4},
        // A loan run out, told to both clubs, and a player on loan sold to another club by his own.
        {1488, true, kOtro, nullptr, nullptr, 0, 4}, {1494, true, kOtro, nullptr, nullptr, 0, 4},
        {1503, true, kOtro, nullptr, nullptr, 0, 4},
        {CJugador::kAvisoClausulaPagada, true, kOtro, "8 millones", nullptr, 0, 4},
        // The week's notices about a player (the affiliate's player goes to the parent club).
        {1417, true, kNinguno, nullptr, nullptr, 0, 4}, {1374, true, kNinguno, nullptr, nullptr, 0, 0},
        {1375, true, kNinguno, nullptr, nullptr, 0, 0}, {2002, true, kNinguno, nullptr, nullptr, 0, 0},
        {3003, true, kNinguno, nullptr, nullptr, 0, 1}, {3001, true, kNinguno, nullptr, nullptr, 0, 0},
        {4003, true, kNinguno, "Benítez", nullptr, 0, 2},
        // An injury or an illness: the weeks, their word and the injury's name.
        {1036, true, kNinguno, "semanas", "esguince de tobillo", 3, 1},
        {3002, true, kNinguno, "semanas", "rotura de ligamentos", 12, 1},
        {3005, true, kNinguno, "semanas", "rotura fibrilar", 4, 1},
        // The naturalisation's answers name the player and his own club.
        {1508, true, kPropio, nullptr, nullptr, 0, 4}, {1509, true, kPropio, nullptr, nullptr, 0, 4},
        {1510, true, kPropio, nullptr, nullptr, 0, 4}, {1511, true, kPropio, nullptr, nullptr, 0, 4},
        {1512, true, kPropio, nullptr, nullptr, 0, 4},
        // The board every fourth match, and the week before the European Cup final.
        {4001, false, kNinguno, nullptr, nullptr, 0, 3}, {4008, false, kNinguno, nullptr, nullptr, 0, 3},
        {1063, false, kNinguno, nullptr, nullptr, 0, 8},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        const CPlantillaAviso* p = C::m_pPlantillasAvisos->Buscar(c.tipo);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_nCola, c.cola);
        EXPECT_GE(p->m_nCategoria, kCategoriaListadaMinima);
        EXPECT_LE(p->m_nCategoria, kCategoriaListadaMaxima);
        const uint32_t club = c.club == kOtro ? kOtroClub : c.club == kPropio ? kIdEquipo : 0;
        CNXAviso aviso;
        aviso.IniciarCompleto(c.tipo, c.jugador ? j->m_nId : 0, club, c.valor, c.texto1, c.texto2);
        char texto[1024] = "";
        C::m_pPlantillasAvisos->GetTexto(texto, sizeof texto, aviso);
        EXPECT_GT(std::strlen(texto), 20u) << texto;
        std::vector<std::string> dichos;  // what the text must show
        if (c.jugador)
            dichos.emplace_back("Ruiz");
        if (c.club == kOtro)
            dichos.emplace_back("Atlético Rival");
        for (const char* t : {c.texto1, c.texto2})
            if (t)
                dichos.emplace_back(t);
        if (c.valor != 0)
            dichos.push_back(std::to_string(c.valor) + " " + (c.texto1 ? c.texto1 : ""));
        for (const std::string& d : dichos)
            EXPECT_NE(std::strstr(texto, d.c_str()), nullptr) << "\"" << d << "\" not in: " << texto;
        for (const char* variante : p->m_aVariantes)
            for (const char* m = std::strchr(variante, '{'); m; m = std::strchr(m + 1, '{')) {
                const std::string marcador(m, std::min<size_t>(4, std::strlen(m)));
                const bool lleno = (marcador == "{NJ}" && c.jugador) || (marcador == "{S2}" && c.texto1) ||
                                   (marcador == "{S3}" && c.texto2) ||
                                   ((marcador == "{D1}" || marcador == "{F1}") && c.valor != 0) ||
                                   ((marcador == "{LE}" || marcador == "{DE}" || marcador == "{NE}") && club != 0);
                EXPECT_TRUE(lleno) << marcador << " in \"" << variante << "\": its sender leaves it empty";
            }
    }
}

// A knock-out cup's round is told for the cup and the round it is: the European Cup, the UEFA Cup and
// the Spanish cup by their own templates, the Intertoto's way through by its own, any other cup by
// the generic ones with the cup's name the sender puts in text 1. None of them had a template, and
// a club knocked out, through or into a final was never told.
TEST_F(CPruebaClub, LosAvisosDeLasCopasDicenLaCopaYLaRonda)
{
    struct Caso {
        uint32_t tipo;
        const char* nombre;  // the cup's name the sender carries (null: none)
        const char* copa;    // the cup the text names
        const char* ronda;   // the round's word
    };
    const Caso casos[] = {
        {1183, nullptr, "Copa de Europa", "eliminados"}, {1190, nullptr, "Copa de Europa", "siguiente ronda"},
        {1194, nullptr, "Copa de Europa", "final"},      {1185, nullptr, "Copa de la UEFA", "eliminados"},
        {1192, nullptr, "Copa de la UEFA", "siguiente ronda"}, {1196, nullptr, "Copa de la UEFA", "final"},
        {1181, nullptr, "Copa del Rey", "eliminados"},   {1189, nullptr, "Copa del Rey", "siguiente ronda"},
        {1193, nullptr, "Copa del Rey", "final"},        {1520, nullptr, "Copa Intertoto", "adelante"},
        {1081, "Coppa Italia", "Coppa Italia", "eliminados"}, {1082, "Coppa Italia", "Coppa Italia", "siguiente ronda"},
        {1083, "Coppa Italia", "Coppa Italia", "final"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        const CPlantillaAviso* p = C::m_pPlantillasAvisos->Buscar(c.tipo);
        ASSERT_NE(p, nullptr);
        EXPECT_LE(p->m_nCategoria, kCategoriaListadaMaxima);
        CNXAviso aviso;
        if (c.nombre)
            aviso.IniciarTextos(c.tipo, 0, c.nombre, nullptr);
        else
            aviso.Iniciar(c.tipo);
        char texto[512] = "";
        C::m_pPlantillasAvisos->GetTexto(texto, sizeof texto, aviso);
        EXPECT_NE(std::strstr(texto, c.copa), nullptr) << texto;
        EXPECT_NE(std::strstr(texto, c.ronda), nullptr) << texto;
        EXPECT_EQ(std::strchr(texto, '{'), nullptr) << texto;
    }
}

// A naturalisation offered to a player is answered in his week's step, and the answer is filed with
// the staff and names him: refused for a star (he keeps his country), a player on loan from another
// club, a contract with less than two years left, a player near his retirement (told on its own, and
// with any other refusal as well; not when the players age), or done, for 10 million. None of the
// answers had a template: the offer was made and the manager never learnt what came of it.
TEST_F(CPruebaClub, LaNacionalizacionSeContesta)
{
    DarOficina();
    struct Caso {
        const char* nombre;
        uint8_t calidad;
        int edad;
        bool cedido;  // on loan from another club
        uint8_t anos;  // contract years left
        bool envejecer;  // option 11: the retirement's refusal stands only without it
        std::vector<uint32_t> avisos;
    };
    const Caso casos[] = {
        {"granted", 70, 25, false, 3, false, {1511}},
        {"a star", 90, 25, false, 3, false, {1508}},
        {"on loan", 70, 25, true, 3, false, {1509}},
        {"a contract ending", 70, 25, false, 1, false, {1510}},
        {"near his retirement", 70, 31, false, 3, false, {1512}},
        {"near his retirement and a star", 90, 32, false, 3, false, {1512, 1508}},
        {"near his retirement, the players ageing", 70, 32, false, 3, true, {1511}},
    };
    uint32_t id = 7200;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Opcion(OPCION_ENVEJECER, c.envejecer);
        Oficina().VaciarColasAvisos();
        CJugador* j = AnadirJugador(++id, 1000000.0f);
        j->AsignarNombres("Ruiz", "Ruiz");
        j->m_nDemarcacion = 2;  // retires at 33
        j->m_FechaNacimiento = CNXDate(1, 1, 2000 - c.edad);
        j->m_nCalidad = c.calidad;
        j->m_Contrato.m_nEquipo = kIdEquipo;
        j->m_Contrato.m_nAnosRestantes = c.anos;
        if (c.cedido) {
            j->m_pCesion = NuevoObjeto<CCesion>();
            j->m_pCesion->m_nEquipo = 300;
        }
        j->m_nNacionalidad = 3;
        j->m_nPaisLiga = 22;
        j->m_nNacionalizacion = 0x80 | 3;
        const double presupuesto = Equipo().m_dPresupuesto;
        j->PasoSemanal();
        std::vector<uint32_t> archivados;
        for (const CListaAvisos& cola : Oficina().m_Colas.m_aColas)
            for (const CNXAviso& a : cola) {
                archivados.push_back(a.m_nTipo);
                EXPECT_EQ(cola.Contar(kCategoriaListadaMinima, kCategoriaListadaMaxima), cola.GetNum());
                char texto[512];
                C::m_pPlantillasAvisos->GetTexto(texto, sizeof texto, a);
                EXPECT_NE(std::strstr(texto, "Ruiz"), nullptr) << texto;
            }
        std::sort(archivados.begin(), archivados.end());
        std::vector<uint32_t> esperados = c.avisos;
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(archivados, esperados);
        EXPECT_EQ(j->m_nNacionalizacion & 0x80, 0) << "the offer is answered";
        const bool hecha = c.avisos.front() == 1511;
        EXPECT_EQ(j->m_nNacionalidad, hecha ? 22 : 3);
        EXPECT_DOUBLE_EQ(presupuesto - Equipo().m_dPresupuesto, hecha ? 10000000.0 : 0.0);
    }
}

// Another club's offer for one of our players is filed, by the player's own step that records it, as
// the kind of offer it is: an ordinary fee, one with no fee (1418 with him on the transfer list, else
// 1016), or one that pays his binding release clause, which his club cannot refuse: its notice says
// so with the fee and offers only his offers to see (it was filed as a fee-less offer, saying he was
// wanted "although he is not on our transfer list", and never that the clause was paid). The
// others answer with the offer's own buttons.
TEST_F(CPruebaClub, LasOfertasPorNuestrosJugadoresSeArchivan)
{
    constexpr uint32_t kOtroClub = 200;
    CEquipo* otro = C::m_pListaEquipos->m_aEquipos.Add();
    otro->m_nId = kOtroClub;
    otro->AsignarNombres("Atlético Rival", "Rival");
    m_pEquipo = C::m_pListaEquipos->GetEquipo(kIdEquipo);  // the array may have moved
    DarOficina();
    struct Caso {
        const char* nombre;
        float importe;
        float clausula;  // binding release clause, 0 none
        bool transferible;
        uint32_t tipo;
    };
    const Caso casos[] = {
        {"an ordinary fee", 5000000.0f, 0.0f, false, 1101},
        {"a fee below the clause", 7000000.0f, 8000000.0f, true, 1101},
        {"no fee", 0.0f, 0.0f, false, 1016},
        {"no fee, transfer-listed", 0.0f, 0.0f, true, 1418},
        {"the clause reached", 8000000.0f, 8000000.0f, false, CJugador::kAvisoClausulaPagada},
        {"the clause passed, transfer-listed", 9000000.0f, 8000000.0f, true, CJugador::kAvisoClausulaPagada},
    };
    uint32_t id = 7100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Oficina().VaciarColasAvisos();
        CJugador* j = AnadirJugador(++id, 1000000.0f);
        j->AsignarNombres("Ruiz", "Ruiz");
        j->m_Contrato.m_nEquipo = kIdEquipo;
        if (c.clausula > 0.0f) {
            j->m_Contrato.m_nFlags |= CContrato::kClausulaFijada;
            j->m_Contrato.m_fClausula = c.clausula;
        }
        j->SetTransferible(c.transferible);
        COfertaClub oferta;
        oferta.m_nEquipo = kOtroClub;
        oferta.m_fImporte = c.importe;
        j->AnadirOfertaClub(oferta);
        ASSERT_EQ(Oficina().m_Colas.ContarAvisos(), 1) << "not filed";
        const CNXAviso* filed = nullptr;
        for (const CListaAvisos& cola : Oficina().m_Colas.m_aColas)
            if (cola.Contar(kCategoriaListadaMinima, kCategoriaListadaMaxima) == 1)
                filed = &cola[0];
        ASSERT_NE(filed, nullptr) << "no screen lists it";
        EXPECT_EQ(filed->m_nTipo, c.tipo);
        char texto[512];
        C::m_pPlantillasAvisos->GetTexto(texto, sizeof texto, *filed);
        EXPECT_NE(std::strstr(texto, "Ruiz"), nullptr) << texto;
        EXPECT_NE(std::strstr(texto, "Atlético Rival"), nullptr) << texto;
        const CPlantillaAviso* p = C::m_pPlantillasAvisos->Buscar(c.tipo);
        ASSERT_NE(p, nullptr);
        if (c.tipo == CJugador::kAvisoClausulaPagada) {
            char importe[kTamTexto];
            TextoDineroFrase(importe, c.importe);
            EXPECT_NE(std::strstr(texto, importe), nullptr) << "no fee in: " << texto;
            EXPECT_NE(std::strstr(texto, "cláusula"), nullptr) << texto;
            EXPECT_NE(std::strstr(texto, "no podemos"), nullptr) << texto;
            ASSERT_EQ(p->m_aRespuestas.GetNum(), 1);
            EXPECT_EQ(p->m_aRespuestas[0], 1219u);  // his offers, nothing to accept or refuse
        } else {
            ASSERT_GE(p->m_aRespuestas.GetNum(), 3);
            EXPECT_EQ(p->m_aRespuestas[0], 1217u);  // accept
            EXPECT_EQ(p->m_aRespuestas[1], 1218u);  // refuse
        }
        j->SetTransferible(false);
    }
}

// The searches' ends and a youth player ready for the first team are told by the staff member who
// did the work, and the scout's and the youth coach's notices answer with the youth players screen.
TEST_F(CPruebaClub, LasPlantillasDeMuestraTienenLosAvisosDeLasBusquedasYLaCantera)
{
    struct Caso {
        uint32_t tipo;
        uint8_t cola;         // 4 the technical secretary, 5 the youth coach, 6 the scout
        uint32_t respuesta;   // 0: none asked
    };
    const Caso casos[] = {{1039, 4, 0}, {1041, 4, 0}, {1040, 6, 10018}, {1042, 6, 10018}, {1025, 5, 10018}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        const CPlantillaAviso* p = C::m_pPlantillasAvisos->Buscar(c.tipo);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_nCola, c.cola);
        if (c.respuesta != 0) {
            ASSERT_GE(p->m_aRespuestas.GetNum(), 1);
            EXPECT_EQ(p->m_aRespuestas[0], c.respuesta);
        }
        CNXAviso aviso;
        aviso.IniciarTextos(c.tipo, 3, nullptr, nullptr);
        char texto[1024] = "";
        C::m_pPlantillasAvisos->GetTexto(texto, sizeof texto, aviso);
        EXPECT_GT(std::strlen(texto), 12u) << texto;
    }
}

}  // namespace
