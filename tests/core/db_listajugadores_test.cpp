// Tests of the player table (lookups, new ids, insertion, removal, players
// without a team, the best players of a country), the editor override files
// of players, the biography archive, and the transfer and loan lists.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/claves.h"
#include "core/contrato.h"
#include "core/ficheroseditor.h"
#include "core/listajugadores.h"
#include "core/listatransferibles.h"
#include "db_comun.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/flujo.h"

namespace {

CJugador* NuevoJugador(uint32_t id, const char* nombre = "Nadie", int suma = 200, uint8_t pais = 22)
{
    CJugador* j = new CJugador();
    j->m_nId = id;
    j->AsignarNombres(nombre, nombre);
    j->m_nNacionalidad = pais;
    j->m_nVelocidad = j->m_nResistencia = j->m_nAgresividad = static_cast<uint8_t>(suma / 4);
    j->m_nCalidad = static_cast<uint8_t>(suma - 3 * (suma / 4));
    for (uint8_t& p : j->m_aPosiciones)
        p = CJugador::kPosicionVacia;
    return j;
}

// A player archive of the given ids, every player of team 1.
void ArchivoJugadores(const PruebaBD& prueba, std::initializer_list<uint32_t> ids, const std::string& ruta)
{
    CEscritorFDI archivo;
    for (uint32_t id : ids) {
        CJugador j;
        j.m_nId = id;
        const std::string nombre = "J" + std::to_string(id);
        j.AsignarNombres(nombre.c_str(), (nombre + " Completo").c_str());
        archivo.Anadir(id, nombre, bd::Bytes([&](CNXOutputStream& f) { j.Escribir(f); }));
    }
    (void)prueba;
    archivo.Grabar(ruta.c_str());
}

class ListaJugadores : public PruebaBD {};

TEST_F(ListaJugadores, CargaBuscaYDaIdsNuevos)
{
    std::vector<uint32_t> ids;
    for (uint32_t id = 1; id <= 100; ++id)
        if (id != 40)
            ids.push_back(id);
    CEscritorFDI archivo;
    for (uint32_t id : ids) {
        CJugador j;
        j.m_nId = id;
        j.AsignarNombres("A", "B");
        archivo.Anadir(id, "A", bd::Bytes([&](CNXOutputStream& f) { j.Escribir(f); }));
    }
    archivo.Anadir(500, "roto", {1, 2, 3});  // an entry that cannot be read is passed over
    ASSERT_TRUE(archivo.Grabar("dbdat\\jug00022.fdi"));
    CrearCacheArchivos();
    CListaJugadores& t = *CContextoJuego::m_pListaJugadores;
    t.Cargar();
    EXPECT_EQ(t.GetNumJugadores(), 99);
    EXPECT_EQ(t.GetJugador(0), nullptr);
    EXPECT_EQ(t.GetJugador(500), nullptr);
    EXPECT_EQ(t.GetJugador(70000), nullptr);
    ASSERT_NE(t.GetJugador(77), nullptr);
    EXPECT_EQ(t.GetJugador(77)->m_nId, 77u);
    CLista<CJugador*> todos;
    EXPECT_EQ(t.GetTodos(todos), 99);
    // The smallest gap first, then past the loaded ids.
    EXPECT_EQ(t.NuevoId(), 40u);
    EXPECT_EQ(t.NuevoId(), 101u);
    // A removed id stays taken; the player is the caller's again.
    CJugador* quitado = t.GetJugador(77);
    t.Eliminar(77);
    EXPECT_EQ(t.GetJugador(77), nullptr);
    delete quitado;
    EXPECT_EQ(t.NuevoId(), 102u);
    t.Eliminar(0);
    t.Eliminar(9999);
    EXPECT_EQ(t.GetNumJugadores(), 98);
}

TEST_F(ListaJugadores, InsertarYSinEquipo)
{
    CListaJugadores& t = *CContextoJuego::m_pListaJugadores;
    CJugador* a = NuevoJugador(300);
    CParJugador* par = t.Insertar(a);
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->m_nId, 300u);
    EXPECT_EQ(t.m_nSiguienteId, CListaJugadores::kIdInicial);  // 300 is below it
    // Another player with the same id gets the smallest free one.
    CJugador* b = NuevoJugador(300);
    ASSERT_NE(t.Insertar(b), nullptr);
    EXPECT_EQ(b->m_nId, 1u);
    EXPECT_EQ(b->m_nIdTabla, 1);
    EXPECT_EQ(t.GetJugador(1), b);
    EXPECT_EQ(t.GetJugador(300), a);
    EXPECT_STREQ(b->Enlace(), "<J>Nadie|1</>");
    // Id 0 takes a new id; a high id raises the next id.
    CJugador* c = NuevoJugador(0);
    t.Insertar(c);
    EXPECT_EQ(c->m_nId, 2u);
    CJugador* d = NuevoJugador(65534);
    t.Insertar(d);
    EXPECT_EQ(t.m_nSiguienteId, 65535u);
    EXPECT_EQ(t.Insertar(nullptr), nullptr);
    // A player refiled under a new id leaves his old pair.
    t.SetPresencia(900, 0);
    a->m_nId = 900;
    t.Insertar(a);
    EXPECT_EQ(t.GetJugador(300), nullptr);
    EXPECT_EQ(t.GetJugador(900), a);

    a->m_nEquipo = 5;
    c->m_nEquipo = 5;
    t.EliminarSinEquipo();
    EXPECT_EQ(t.GetNumJugadores(), 2);
    EXPECT_EQ(t.GetJugador(900), a);
    EXPECT_EQ(t.GetJugador(2), c);
    EXPECT_EQ(t.GetJugador(1), nullptr);
}

// A lookup takes the place where its id was last found only while that place still holds the id:
// after players are filed before it, removed, refiled under another id, or a bucket is rewritten by
// hand, every id of a table of ids answers what a plain scan of its bucket answers.
TEST_F(ListaJugadores, ElSitioVistoSoloSirveMientrasGuardaSuId)
{
    CListaJugadores& t = *CContextoJuego::m_pListaJugadores;
    // Ids sharing bucket 5 and bucket 9, and the edges.
    const std::vector<uint32_t> ids = {5, 261, 517, 773, 1029, 9, 265, 521, 0, 65535, 65536, 70000};
    auto escaneo = [&t](uint32_t id) -> CJugador* {
        if (id == 0 || id >= CListaJugadores::kNumIds)
            return nullptr;
        for (const CParJugador& par : t.m_aCubos[id % CListaJugadores::kNumCubos])
            if (par.m_nId == id)
                return par.m_pJugador;
        return nullptr;
    };
    auto comprobar = [&](const char* paso) {
        for (int vuelta = 0; vuelta < 2; ++vuelta)  // the first asks fill the places, the second reads them
            for (uint32_t id : ids)
                EXPECT_EQ(t.GetJugador(id), escaneo(id)) << paso << ", id " << id << ", pass " << vuelta;
    };
    std::vector<CJugador*> propios;
    for (uint32_t id : {773u, 1029u, 265u, 521u}) {
        propios.push_back(NuevoJugador(id));
        t.Insertar(propios.back());
    }
    comprobar("filed");
    // Filed before them in their buckets: every later place moves up one.
    for (uint32_t id : {5u, 261u, 9u}) {
        propios.push_back(NuevoJugador(id));
        t.Insertar(propios.back());
    }
    comprobar("filed in front");
    t.Eliminar(261);
    comprobar("one taken out");
    // Refiled under another id of the same bucket.
    CJugador* movido = t.GetJugador(773);
    ASSERT_NE(movido, nullptr);
    t.SetPresencia(517, 0);
    movido->m_nId = 517;
    t.Insertar(movido);
    comprobar("refiled");
    // A bucket rewritten by hand: the pair at a remembered place now holds another id.
    CLista<CParJugador>& cubo = t.m_aCubos[9];
    ASSERT_EQ(cubo.GetNum(), 3);
    ASSERT_EQ(cubo[2].m_nId, 521u);
    cubo[2].m_nId = 521 + 256 * 100;  // still in order
    comprobar("rewritten");
    cubo.RemoveAll();
    comprobar("emptied");
    for (CJugador* j : propios)
        if (j->m_nId == 9 || j->m_nId == 265 || j->m_nId == 521 || j->m_nId == 261)
            delete j;
}

// The players without a team are deleted, and on release every player, walking the ids upwards
// (the order the load made them in) and then whatever a bucket holds past them: buckets filled by
// hand with ids above 16 bits, a repeated id, ids out of order, empty pairs and pairs without a
// player. Each bucket keeps the others in its order, every player is deleted once (the sanitizer
// would see a second delete, and a leak at the end), none twice.
TEST_F(ListaJugadores, SinEquipoYLiberarPasanPorCadaParUnaVez)
{
    CListaJugadores& t = *CContextoJuego::m_pListaJugadores;
    std::vector<std::vector<CParJugador>> esperado(CListaJugadores::kNumCubos);
    auto poner = [&](int cubo, uint32_t id, bool jugador, uint16_t equipo) {
        CParJugador par;
        par.m_nId = id;
        if (jugador) {
            par.m_pJugador = NuevoJugador(id & 0xFFFF);
            par.m_pJugador->m_nEquipo = equipo;
        }
        t.m_aCubos[cubo].Anadir(par);
        if (!jugador || equipo != 0)
            esperado[static_cast<std::size_t>(cubo)].push_back(par);
    };
    // Ordinary buckets, every other player without a team.
    for (uint32_t id = 1; id < 3000; id += 7)
        poner(static_cast<int>(id % 256), id, true, static_cast<uint16_t>(id % 2));
    // Past the 16-bit ids, in their low byte's bucket and elsewhere.
    poner(5, 0x10005, true, 0);
    poner(5, 0x10105, true, 3);
    poner(9, 0x20000, true, 0);
    // The same id twice in a row, and ids going down.
    poner(40, 40 + 256 * 20, true, 0);
    poner(40, 40 + 256 * 20, true, 2);
    poner(41, 41 + 256 * 30, true, 0);
    poner(41, 41 + 256 * 2, true, 0);
    poner(41, 41 + 256 * 1, true, 4);
    // Empty pairs and pairs without a player stay where they are.
    poner(255, CParJugador::kVacio, false, 0);
    poner(100, 100 + 256 * 3, false, 0);
    poner(0, 256 * 50, true, 0);

    t.EliminarSinEquipo();
    int quedan = 0;
    for (int b = 0; b < CListaJugadores::kNumCubos; ++b) {
        const CLista<CParJugador>& cubo = t.m_aCubos[b];
        const auto& e = esperado[static_cast<std::size_t>(b)];
        ASSERT_EQ(cubo.GetNum(), static_cast<int>(e.size())) << "bucket " << b;
        for (int i = 0; i < cubo.GetNum(); ++i) {
            EXPECT_EQ(cubo[i].m_nId, e[static_cast<std::size_t>(i)].m_nId) << "bucket " << b << " place " << i;
            EXPECT_EQ(cubo[i].m_pJugador, e[static_cast<std::size_t>(i)].m_pJugador) << "bucket " << b << " place " << i;
            if (cubo[i].m_pJugador) {
                EXPECT_NE(cubo[i].m_pJugador->m_nEquipo, 0) << "bucket " << b << " place " << i;
                ++quedan;
            }
        }
    }
    EXPECT_EQ(quedan, 215 + 3);
    // Nothing without a team left: a second pass changes nothing.
    t.EliminarSinEquipo();
    EXPECT_EQ(t.GetNumJugadores(), quedan + 2);
    t.Liberar();
    EXPECT_EQ(t.GetNumJugadores(), 0);
}

TEST_F(ListaJugadores, MejoresDePais)
{
    CListaJugadores& t = *CContextoJuego::m_pListaJugadores;
    const int sumas[] = {300, 250, 280, 310, 200};
    for (int i = 0; i < 5; ++i)
        t.Insertar(NuevoJugador(static_cast<uint32_t>(10 + i), "X", sumas[i]));
    t.Insertar(NuevoJugador(20, "Extranjero", 390, 30));
    CJugador* lesionado = NuevoJugador(21, "Lesionado", 380);
    lesionado->m_Lesion.m_nSemanas = 2;
    t.Insertar(lesionado);
    CLista<CJugador*> lista;
    lista.Anadir(lesionado);  // old content is discarded
    ASSERT_EQ(t.MejoresDePais(22, lista, 3), 3);
    EXPECT_EQ(lista[0]->SumaBasicas(), 310);
    EXPECT_EQ(lista[1]->SumaBasicas(), 300);
    EXPECT_EQ(lista[2]->SumaBasicas(), 280);
    EXPECT_EQ(t.MejoresDePais(22, lista, 0), 0);
    EXPECT_EQ(t.MejoresDePais(44, lista, 5), 0);
}

// The best players of several nationalities in one walk, against a plain choice for each: the
// uninjured players of the nationality in the table's order (bucket by bucket), the strongest first
// and equals in that order, cut to the maximum. Many equal sums, injured players, a nationality
// asked twice, one nobody has, and maxima of 0, 1, 15, more than some have and more than any has.
TEST_F(ListaJugadores, MejoresDePaisesEnUnaPasada)
{
    CListaJugadores& t = *CContextoJuego::m_pListaJugadores;
    const uint8_t paises[] = {22, 30, 44, 7};
    for (uint32_t id = 3; id < 1500; id += 5) {
        CJugador* j = NuevoJugador(id, "X", 180 + static_cast<int>((id * 7) % 9) * 10, paises[(id / 5) % 4]);
        if (id % 11 == 0)
            j->m_Lesion.m_nSemanas = 1;
        t.Insertar(j);
    }
    auto plano = [&](uint8_t pais, int maximo) {
        std::vector<CJugador*> v;
        for (const CLista<CParJugador>& cubo : t.m_aCubos)
            for (const CParJugador& par : cubo)
                if (par.m_pJugador && par.m_pJugador->m_nNacionalidad == pais && !par.m_pJugador->EstaLesionado())
                    v.push_back(par.m_pJugador);
        std::stable_sort(v.begin(), v.end(),
                         [](const CJugador* a, const CJugador* b) { return a->SumaBasicas() > b->SumaBasicas(); });
        v.resize(std::min(v.size(), static_cast<size_t>(std::max(maximo, 0))));
        return v;
    };
    const std::vector<uint8_t> naciones = {30, 22, 99, 30, 7, 44, 22};
    const int n = static_cast<int>(naciones.size());
    for (int maximo : {0, 1, 15, 70, 1000}) {
        std::vector<CLista<CJugador*>> listas(naciones.size());
        listas[2].Anadir(t.GetJugador(3));  // old content is discarded
        t.MejoresDePaises(naciones.data(), n, listas.data(), maximo);
        for (int i = 0; i < n; ++i) {
            const std::vector<CJugador*> esperada = plano(naciones[static_cast<size_t>(i)], maximo);
            const CLista<CJugador*>& lista = listas[static_cast<size_t>(i)];
            EXPECT_EQ(std::vector<CJugador*>(lista.begin(), lista.end()), esperada)
                << "nationality " << int(naciones[static_cast<size_t>(i)]) << " at " << i << ", at most " << maximo;
            CLista<CJugador*> una;
            EXPECT_EQ(t.MejoresDePais(naciones[static_cast<size_t>(i)], una, maximo), static_cast<int>(esperada.size()));
            EXPECT_EQ(std::vector<CJugador*>(una.begin(), una.end()), esperada) << "one nationality, at most " << maximo;
        }
    }
}

TEST_F(ListaJugadores, FicherosDelEditor)
{
    ArchivoJugadores(*this, {7, 8, 9}, "dbdat\\jug00022.fdi");
    CrearCacheArchivos();
    CListaJugadores& t = *CContextoJuego::m_pListaJugadores;
    t.Cargar();
    CJugador* j7 = t.GetJugador(7);
    ASSERT_NE(j7, nullptr);
    char ruta[64];
    EXPECT_STREQ(RutaEditorJugador(ruta, sizeof(ruta), 7, false), "dbdat\\editor\\j00007.dbc");
    EXPECT_STREQ(RutaEditorJugador(ruta, sizeof(ruta), 7, true), "dbdat\\editor\\bj00007.dbc");
    EXPECT_STREQ(RutaMiniFoto(ruta, sizeof(ruta), 7), "dbdat\\minifoto\\j9800007.bmp");

    // The backup is written once: a second call keeps the first names.
    ASSERT_TRUE(j7->GrabarEditor(true));
    j7->AsignarNombres("Cambiado", "Nombre Cambiado");
    EXPECT_TRUE(j7->GrabarEditor(true));
    j7->m_nPosicion = 11;
    j7->m_nVelocidad = 91;
    j7->m_nPortero = 12;
    j7->m_nFaltaDer = 66;
    const uint8_t listadas[6] = {j7->m_aPosiciones[0], j7->m_aPosiciones[1], 0, 0, 0, 0};
    ASSERT_TRUE(j7->GrabarEditor(false));
    // The override is applied at load; the backup restores the old names.
    t.Cargar();
    j7 = t.GetJugador(7);
    EXPECT_STREQ(j7->GetNombre(), "Cambiado");
    EXPECT_STREQ(j7->GetNombreCompleto(), "Nombre Cambiado");
    EXPECT_STREQ(j7->Enlace(), "<J>Cambiado|7</>");
    EXPECT_EQ(j7->m_nPosicion, 11);
    EXPECT_EQ(j7->m_aPosiciones[0], listadas[0]) << "the listed positions are not in the file";
    EXPECT_EQ(j7->m_nVelocidad, 91);
    EXPECT_EQ(j7->m_aOriginales[CUALIDAD_VELOCIDAD], 91);
    EXPECT_EQ(j7->m_nPortero, 12);
    EXPECT_EQ(j7->m_nFaltaDer, 66);
    ASSERT_TRUE(j7->LeerEditor(true));
    EXPECT_STREQ(j7->GetNombre(), "J7");
    EXPECT_FALSE(t.GetJugador(8)->LeerEditor(false)) << "no file";
}

// Files of 0 or 1 byte, of unknown ids, with names that do not fit their
// size, cut short, or with names that are not override names are passed over.
TEST_F(ListaJugadores, FicherosDelEditorInvalidosSeIgnoran)
{
    ArchivoJugadores(*this, {7, 8, 9, 10, 11}, "dbdat\\jug00022.fdi");
    auto override = [](uint16_t tam, const char* a, const char* b, int atributos) {
        return bd::Bytes([&](CNXOutputStream& f) {
            f.Write(tam);
            f.Encode(a);
            f.Encode(b);
            for (int i = 0; i < atributos; ++i)
                f.Write(static_cast<uint8_t>(60 + i));
        });
    };
    EscribirFichero("dbdat/editor/j00007.dbc", {});
    EscribirFichero("dbdat/editor/j00008.dbc", {5});
    EscribirFichero("dbdat/editor/j00009.dbc", override(6, "Largo", "Demasiado", 22));
    EscribirFichero("dbdat/editor/j00010.dbc", override(12, "Uno", "Dos", 21));
    EscribirFichero("dbdat/editor/j09999.dbc", override(8, "Uno", "Dos", 22));
    EscribirFichero("dbdat/editor/j00011x.dbc", override(8, "Uno", "Dos", 22));
    EscribirFichero("dbdat/editor/J00011.DBC", override(9, "Once", "Dos", 22));
    CrearCacheArchivos();
    CListaJugadores& t = *CContextoJuego::m_pListaJugadores;
    t.Cargar();
    for (uint32_t id : {7u, 8u, 9u, 10u}) {
        const std::string esperado = "J" + std::to_string(id);
        EXPECT_STREQ(t.GetJugador(id)->GetNombre(), esperado.c_str()) << id;
    }
    EXPECT_EQ(t.GetJugador(9999), nullptr);
    EXPECT_STREQ(t.GetJugador(11)->GetNombre(), "Once") << "names match in any case";
}

TEST_F(ListaJugadores, Biografias)
{
    // A biography archive: the text scrambled with the key, lines ending in
    // carriage returns, at an offset.
    const std::string texto = "Nacio en un pueblo.\rJugo en tres clubes.";
    std::vector<uint8_t> bytes(10, 0);
    bytes.push_back(static_cast<uint8_t>(texto.size()));
    bytes.push_back(0);
    for (char c : texto)
        bytes.push_back(static_cast<uint8_t>(static_cast<uint8_t>(c) ^ kClaveTextosArchivo));
    EscribirFichero("dbdat/jug99022.fdi", bytes);
    CJugador j;
    char buffer[256];
    std::strcpy(buffer, "basura");
    j.LeerBiografia(0, buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "");
    j.LeerBiografia(10, buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "Nacio en un pueblo.\nJugo en tres clubes.");
    // Cut to the caller's buffer.
    char corto[6];
    j.LeerBiografia(10, corto, sizeof(corto));
    EXPECT_STREQ(corto, "Nacio");
    // A text running past the file, an offset past it: the empty text.
    j.LeerBiografia(9, buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "");
    j.LeerBiografia(5000, buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "");
}

TEST_F(ListaJugadores, ListasDeTransferiblesYCedibles)
{
    CListaJugadores& t = *CContextoJuego::m_pListaJugadores;
    CListaTransferibles& lista = *CContextoJuego::m_pListaTransferibles;
    std::vector<CJugador*> js;
    for (uint32_t id : {40u, 12u, 99u, 5u}) {
        js.push_back(NuevoJugador(id));
        t.Insertar(js.back());
    }
    js[0]->m_Contrato.m_nEquipo = 3;
    js[2]->m_Contrato.m_nEquipo = 3;
    // Every change gives the list a new stamp, never one another list has had.
    std::vector<uint64_t> sellos{lista.GetSello()};
    auto selloNuevo = [&sellos](const CListaTransferibles& l) {
        const bool nuevo = std::find(sellos.begin(), sellos.end(), l.GetSello()) == sellos.end();
        sellos.push_back(l.GetSello());
        return nuevo;
    };
    for (CJugador* j : js) {
        lista.Anadir(j);
        EXPECT_TRUE(selloNuevo(lista));
    }
    lista.Anadir(js[0]);  // once only
    ASSERT_EQ(lista.GetNum(), 4);
    EXPECT_EQ(lista.m_aPares.GetNum(), CListaTransferibles::kPasoCapacidad);
    EXPECT_EQ(lista.GetJugador(0)->m_nId, 5u);
    EXPECT_EQ(lista.GetJugador(3)->m_nId, 99u);
    EXPECT_EQ(lista.m_aPares[4].m_nId, CParJugador::kVacio);
    EXPECT_TRUE(lista.Contiene(12));
    EXPECT_EQ(lista.GetJugadorDeEquipo(0, 3)->m_nId, 40u);
    EXPECT_EQ(lista.GetJugadorDeEquipo(1, 3)->m_nId, 99u);
    EXPECT_EQ(lista.GetJugadorDeEquipo(2, 3), nullptr);
    EXPECT_EQ(lista.ContarDeEquipo(3), 2);
    EXPECT_EQ(lista.ContarDeEquipo(0), 2);
    EXPECT_EQ(lista.ContarDeEquipo(7), 0);
    lista.Quitar(js[1]);
    EXPECT_TRUE(selloNuevo(lista));
    EXPECT_FALSE(lista.Contiene(12));
    EXPECT_EQ(lista.GetNum(), 3);
    EXPECT_EQ(lista.m_aPares[3].m_nId, CParJugador::kVacio);

    // Saved form round trip, and the reading of an empty pair.
    const auto guardado = bd::Bytes([&](CNXOutputStream& f) { EXPECT_TRUE(lista.Escribir(f)); });
    CListaTransferibles otra;
    EXPECT_TRUE(selloNuevo(otra));
    CNXReadBinaryFile lector;
    bd::Abrir(lector, guardado);
    ASSERT_TRUE(otra.Leer(lector));
    EXPECT_TRUE(selloNuevo(otra));
    ASSERT_EQ(otra.GetNum(), 3);
    EXPECT_EQ(otra.GetJugador(1), js[0]);
    const auto conHueco = bd::Bytes([](CNXOutputStream& f) {
        f.Write(uint16_t{3});
        f.Write(uint16_t{12});
        f.Write(uint16_t{65535});
        f.Write(uint16_t{40});
    });
    bd::Abrir(lector, conHueco);
    ASSERT_TRUE(otra.Leer(lector));
    EXPECT_EQ(otra.GetNum(), 3);
    EXPECT_EQ(otra.m_aPares[1].m_nId, CParJugador::kVacio);
    EXPECT_EQ(otra.m_aPares[1].m_pJugador, nullptr);
    EXPECT_EQ(otra.m_aPares[0].m_pJugador, js[1]);
    // A short list leaves the list as it was.
    auto corto = conHueco;
    corto.pop_back();
    bd::Abrir(lector, corto);
    EXPECT_FALSE(otra.Leer(lector));
    EXPECT_EQ(otra.GetNum(), 3);
    const auto vacio = bd::Bytes([](CNXOutputStream& f) { f.Write(uint16_t{0}); });
    bd::Abrir(lector, vacio);
    ASSERT_TRUE(otra.Leer(lector));
    EXPECT_EQ(otra.GetNum(), 0);
    EXPECT_EQ(otra.m_aPares.GetNum(), 0);
    lista.Vaciar();
    EXPECT_TRUE(selloNuevo(lista));
    EXPECT_EQ(lista.GetNum(), 0);
}

// A team's count of listed players after every kind of change to the list or to a listed
// player's contract, each against a count made by hand from the list's players.
TEST_F(ListaJugadores, LaCuentaDeUnEquipoSigueCadaCambio)
{
    CListaJugadores& t = *CContextoJuego::m_pListaJugadores;
    CListaTransferibles& lista = *CContextoJuego::m_pListaTransferibles;
    std::vector<CJugador*> js;
    for (uint32_t id = 1; id <= 70; ++id) {
        js.push_back(NuevoJugador(id));
        t.Insertar(js.back());
        js.back()->m_Contrato.m_nEquipo = static_cast<uint16_t>(3 + id % 3);  // teams 3, 4, 5
    }
    for (int i = 0; i < 4; ++i)
        lista.Anadir(js[static_cast<size_t>(i)]);
    const struct {
        const char* cambio;
        std::function<void()> hacer;
    } pasos[] = {
        {"nothing", [] {}},
        {"a team assigned", [&] { js[0]->m_Contrato.m_nEquipo = 7; }},
        {"the same team assigned", [&] { js[1]->m_Contrato.m_nEquipo = js[1]->m_Contrato.m_nEquipo; }},
        {"a whole contract assigned",
         [&] {
             CContrato otro;
             otro.m_nEquipo = 4;
             js[2]->m_Contrato = otro;
         }},
        {"a contract cleared", [&] { js[3]->m_Contrato.Limpiar(); }},
        {"a team read from a stream",
         [&] {
             const auto bytes = bd::Bytes([](CNXOutputStream& f) { f.Write(uint16_t{5}); });
             CNXReadBinaryFile lector;
             bd::Abrir(lector, bytes);
             js[0]->m_Contrato.LeerEquipo(lector);
         }},
        {"a player taken off", [&] { lista.Quitar(js[1]); }},
        {"a player added", [&] { lista.Anadir(js[10]); }},
        {"a team changed after an addition", [&] { js[10]->m_Contrato.m_nEquipo = 7; }},
        {"the pair array grown",
         [&] {
             for (size_t i = 11; i < js.size(); ++i)
                 lista.Anadir(js[i]);
         }},
        {"a contract copied in", [&] { js[40]->m_Contrato = js[0]->m_Contrato; }},
        {"a team of one listed player", [&] { js[20]->m_Contrato.m_nEquipo = 9; }},
        {"its player taken off and put back, more times than there are teams",
         [&] {
             for (int i = 0; i < 300; ++i) {
                 lista.Quitar(js[20]);
                 lista.Anadir(js[20]);
             }
             lista.Quitar(js[20]);
         }},
        {"then a recount", [&] { js[21]->m_Contrato.m_nEquipo = 8; }},
        {"the highest team id", [&] { js[22]->m_Contrato.m_nEquipo = 65535; }},
        {"its player taken off and put back", [&] {
             lista.Quitar(js[22]);
             lista.Anadir(js[22]);
         }},
        {"teams changed, then a player added before a count",
         [&] {
             js[25]->m_Contrato.m_nEquipo = 8;
             js[30]->m_Contrato.m_nEquipo = 8;
             lista.Anadir(js[5]);
         }},
        {"a team changed, then that player taken off before a count",
         [&] {
             js[13]->m_Contrato.m_nEquipo = 9;
             lista.Quitar(js[13]);
         }},
        {"teams of many listed players changed, back and forth",
         [&] {
             for (size_t i = 11; i < 40; ++i)
                 js[i]->m_Contrato.m_nEquipo = static_cast<uint16_t>(3 + i % 4);
             js[12]->m_Contrato.m_nEquipo = 4;
         }},
        {"the length cut by hand", [&] { lista.m_nNum = 5; }},
        {"emptied", [&] { lista.Vaciar(); }},
        {"added again", [&] { lista.Anadir(js[0]); }},
    };
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.cambio);
        paso.hacer();
        for (uint32_t equipo : {0u, 3u, 4u, 5u, 7u, 8u, 9u, 65535u, 70000u}) {
            int esperado = 0;
            for (int i = 0; i < lista.GetNum(); ++i)
                esperado += lista.GetJugador(i) && lista.GetJugador(i)->m_Contrato.m_nEquipo == equipo;
            EXPECT_EQ(lista.ContarDeEquipo(equipo), esperado) << equipo;
        }
    }
}

// A contract's team counts its changes: an equal value is no change.
TEST(EquipoContrato, CuentaSusCambios)
{
    CContrato c;
    const struct {
        uint16_t equipo;
        uint64_t cambios;
    } casos[] = {{0, 0}, {7, 1}, {7, 0}, {9, 1}, {0, 1}, {0, 0}};
    for (const auto& caso : casos) {
        const uint64_t antes = CEquipoContrato::Cambios();
        c.m_nEquipo = caso.equipo;
        EXPECT_EQ(CEquipoContrato::Cambios() - antes, caso.cambios) << caso.equipo;
        EXPECT_EQ(c.m_nEquipo, caso.equipo);
    }
    CContrato otro;
    otro.m_nEquipo = 12;
    const uint64_t antes = CEquipoContrato::Cambios();
    c = otro;
    EXPECT_EQ(CEquipoContrato::Cambios() - antes, 1u);
    EXPECT_EQ(c.m_nEquipo, 12);
}

}  // namespace
