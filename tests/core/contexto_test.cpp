// Tests of the game context: creation and release, creation that fails
// half-way, release of filled tables, and the per-thread blocks.
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/contexto.h"
#include "platform/lienzo/excepcion.h"

namespace {
using C = CContextoJuego;

// The owning members in their order of creation, each read as an address.
struct CMiembro {
    // The label goes only into failure messages, so a failed null check says which member it was
    // about.
    const char* nombre;
    // A function rather than a stored address: the fields change with each creation and release,
    // and every thread has its own, so the value must be read when and where it is checked.
    std::function<const void*()> leer;
};

// The order is part of the tests: entry i stands for creation step i + 1, and the
// interrupted-creation test takes the number of steps from the size of this list. A new owning
// member has to be inserted here at the place where the context creates it, or that test expects
// the wrong members to be null.
const std::vector<CMiembro>& MiembrosEnOrden()
{
    // Built once and shared by all threads. The lambdas capture nothing, so each call reads the
    // fields of the calling thread.
    static const std::vector<CMiembro> miembros = {
        {"team table", [] { return static_cast<const void*>(C::m_pListaEquipos); }},
        {"competition list", [] { return static_cast<const void*>(C::m_pListaCompeticiones); }},
        {"competition reference", [] { return static_cast<const void*>(C::m_pIdCompeticion); }},
        {"current date", [] { return static_cast<const void*>(C::m_pFechaActual); }},
        {"player table", [] { return static_cast<const void*>(C::m_pListaJugadores); }},
        {"transfer list", [] { return static_cast<const void*>(C::m_pListaTransferibles); }},
        {"loan list", [] { return static_cast<const void*>(C::m_pListaCedibles); }},
        {"staff market", [] { return static_cast<const void*>(C::m_pMercadoEmpleados); }},
        {"call-up dates", [] { return static_cast<const void*>(C::m_pFechasConvocatoria); }},
        {"human managers", [] { return static_cast<const void*>(C::m_pListaManagers); }},
        {"coach table", [] { return static_cast<const void*>(C::m_pListaEntrenadores); }},
        {"stadium table", [] { return static_cast<const void*>(C::m_pListaEstadios); }},
        {"notice templates", [] { return static_cast<const void*>(C::m_pPlantillasAvisos); }},
        {"latest transfers", [] { return static_cast<const void*>(C::m_pUltimosFichajes); }},
        {"statistics store", [] { return static_cast<const void*>(C::m_pEstadisticas); }},
        {"day results", [] { return static_cast<const void*>(C::m_pPartidosDia); }},
        {"online competitions", [] { return static_cast<const void*>(C::m_pCompeticionesOnline); }},
        {"online competition data", [] { return static_cast<const void*>(C::m_pDatosCompeticionesOnline); }},
        {"scratch player offer", [] { return static_cast<const void*>(C::m_pOfertaContratoOnline); }},
        {"scratch club offer", [] { return static_cast<const void*>(C::m_pOfertaJugadorOnline); }},
        {"options", [] { return static_cast<const void*>(C::m_pOpciones); }},
        {"country table", [] { return static_cast<const void*>(C::m_pListaPaises); }},
        {"per-country settings", [] { return static_cast<const void*>(C::m_pAjustesPaises); }},
    };
    return miembros;
}

// Every table field of this thread, owning or not.
std::vector<const void*> TodosLosPunteros()
{
    // Owning members first, then six fields that the list above leaves out; the thread test checks
    // the total as the list's size plus 6, so a field added here changes that number too.
    std::vector<const void*> p;
    for (const CMiembro& m : MiembrosEnOrden())
        p.push_back(m.leer());
    p.push_back(C::m_pCompeticiones);
    p.push_back(C::m_pIdCompeticionActual);
    p.push_back(C::m_pNoticias);
    p.push_back(C::m_pCacheArchivos);
    p.push_back(C::m_pCompeticionActual);
    p.push_back(C::m_pPartidoActual);
    return p;
}

// Uses EXPECT, so one call reports every field that is still set. The news store and the archive
// cache are not looked at here.
void EsperarTodoNulo(const char* cuando)
{
    for (const CMiembro& m : MiembrosEnOrden())
        EXPECT_EQ(m.leer(), nullptr) << m.nombre << " " << cuando;
    EXPECT_EQ(C::m_pCompeticiones, nullptr) << cuando;
    EXPECT_EQ(C::m_pIdCompeticionActual, nullptr) << cuando;
    EXPECT_EQ(C::m_pCompeticionActual, nullptr) << cuando;
    EXPECT_EQ(C::m_pPartidoActual, nullptr) << cuando;
}

// The release runs after each case, also when an assertion has ended it early. Most cases have
// already released the context by then, so this relies on a second release doing nothing.
class Contexto : public ::testing::Test {
protected:
    void TearDown() override { DestruirContextoJuego(); }
};

TEST_F(Contexto, CreadoVacioYLiberadoSinPartida)
{
    CrearContextoJuego();
    for (const CMiembro& m : MiembrosEnOrden())
        EXPECT_NE(m.leer(), nullptr) << m.nombre;

    // The two competition-list fields and the two reference fields are one object.
    EXPECT_EQ(C::m_pCompeticiones, C::m_pListaCompeticiones);
    EXPECT_EQ(C::m_pIdCompeticionActual, C::m_pIdCompeticion);
    EXPECT_EQ(C::m_pIdCompeticion->m_nValor, 0xFFFF);
    EXPECT_EQ(C::m_pListaCompeticiones->m_aCompeticiones.GetNum(), 0);
    EXPECT_EQ(C::m_pListaCompeticiones->m_aCargadas.GetNum(), 0);

    // Not built here: the news store and the archive cache.
    EXPECT_EQ(C::m_pNoticias, nullptr);
    EXPECT_EQ(C::m_pCacheArchivos, nullptr);

    EXPECT_EQ(*C::m_pFechaActual, CNXDate(1, 1, 2000));
    EXPECT_EQ(C::m_pListaEquipos->m_aEquipos.GetNum(), 0);
    EXPECT_EQ(C::m_pListaEquipos->m_bTemporadaEnCurso, 0);
    EXPECT_EQ(C::m_pListaEquipos->m_nTurnoManager, 0xFFFFu);
    EXPECT_EQ(C::m_pListaEquipos->m_aCache.GetNum(), 0);
    EXPECT_EQ(C::m_pListaJugadores->m_nSiguienteId, 0xFFFEu);
    for (const auto& cubo : C::m_pListaJugadores->m_aCubos)
        EXPECT_EQ(cubo.GetNum(), 0);
    EXPECT_EQ(C::m_pListaTransferibles->m_nNum, 0u);
    EXPECT_EQ(C::m_pListaCedibles->m_nNum, 0u);
    // Unlike the paired fields above, these two must be separate objects, or a player put up for
    // loan would also be listed for transfer.
    EXPECT_NE(C::m_pListaTransferibles, C::m_pListaCedibles);
    EXPECT_EQ(C::m_pMercadoEmpleados->GetNum(), 0);
    EXPECT_EQ(C::m_pFechasConvocatoria->m_nNumNombres, 0);
    EXPECT_EQ(C::m_pFechasConvocatoria->m_pPrimera, nullptr);
    EXPECT_EQ(C::m_pListaManagers->GetNum(), 0);
    EXPECT_EQ(C::m_pListaEntrenadores->m_aEntrenadores.GetNum(), 0);
    EXPECT_EQ(C::m_pListaEntrenadores->m_nReservado, 0u);
    EXPECT_EQ(C::m_pListaEstadios->GetNum(), 0);
    EXPECT_EQ(C::m_pPlantillasAvisos->GetNum(), 0);
    EXPECT_EQ(C::m_pUltimosFichajes->GetNum(), 0);
    EXPECT_EQ(C::m_pEstadisticas->m_nNum, 0u);
    EXPECT_EQ(C::m_pPartidosDia->GetNum(), 0);
    EXPECT_EQ(C::m_pCompeticionesOnline->GetNum(), 0);
    EXPECT_EQ(C::m_pDatosCompeticionesOnline->GetNum(), 0);

    // The scratch offers, cleared.
    EXPECT_EQ(C::m_pOfertaContratoOnline->m_nEquipo, 0);
    EXPECT_EQ(C::m_pOfertaContratoOnline->m_fSueldo, 0.0f);
    EXPECT_EQ(C::m_pOfertaContratoOnline->m_nAnos, 0);
    EXPECT_EQ(C::m_pOfertaContratoOnline->m_nClausulas, 0);
    EXPECT_EQ(C::m_pOfertaContratoOnline->m_nEstado, 9);
    EXPECT_EQ(C::m_pOfertaContratoOnline->m_nEstado2, 0);
    EXPECT_EQ(C::m_pOfertaJugadorOnline->m_nEquipo, 0u);
    EXPECT_EQ(C::m_pOfertaJugadorOnline->m_fImporte, 0.0f);
    EXPECT_EQ(C::m_pOfertaJugadorOnline->m_nJugador1, 0u);
    EXPECT_EQ(C::m_pOfertaJugadorOnline->m_nJugador2, 0u);
    EXPECT_EQ(C::m_pOfertaJugadorOnline->m_nFlags, 1);
    EXPECT_EQ(C::m_pOfertaJugadorOnline->m_nComprobaciones, 0);

    // Options at their defaults; per-country settings all zero.
    EXPECT_EQ(C::m_pOpciones->GetOpcion(OPCION_CARRERA), 1);
    EXPECT_EQ(C::m_pOpciones->GetOpcion(OPCION_FILIAL), 0);
    EXPECT_EQ(C::m_pOpciones->m_nNivelAvisos, 4u);
    for (uint8_t b : C::m_pAjustesPaises->m_aAjustes)
        EXPECT_EQ(b, 0);

    // Released here and not left to TearDown, so that the nulled fields can still be checked
    // inside the case.
    DestruirContextoJuego();
    EsperarTodoNulo("after the release");
}

// An allocation that fails at step n leaves exactly the members before it;
// the release then frees them (the sanitizer build reports any leak).
TEST_F(Contexto, CreacionInterrumpidaEnCadaPaso)
{
    const int pasos = static_cast<int>(MiembrosEnOrden().size());
    for (int n = 1; n <= pasos; ++n) {
        // Steps count from 1: with n = 1 nothing gets built, and with n equal to the list's size
        // only the last member is missing.
        FallarAsignacionContexto(n);
        try {
            CrearContextoJuego();
            ADD_FAILURE() << "creation did not fail at step " << n;
        } catch (const CGFXException& e) {
            EXPECT_EQ(e.GetCode(), -65534) << n;
            EXPECT_STREQ(e.GetText(), "") << n;
        }
        // For n = 3 the entries 0 and 1 (team table and competition list) must exist, while entry
        // 2 (the competition reference) and all later ones must be null.
        for (int i = 0; i < pasos; ++i) {
            const CMiembro& m = MiembrosEnOrden()[static_cast<std::size_t>(i)];
            if (i < n - 1)
                EXPECT_NE(m.leer(), nullptr) << m.nombre << " when step " << n << " failed";
            else
                EXPECT_EQ(m.leer(), nullptr) << m.nombre << " when step " << n << " failed";
        }
        // The second field of each pair must follow its owner in a half-built context as well:
        // both null while the owner is not built, both the same address afterwards.
        EXPECT_EQ(C::m_pCompeticiones, C::m_pListaCompeticiones) << n;
        EXPECT_EQ(C::m_pIdCompeticionActual, C::m_pIdCompeticion) << n;
        // Needed before the next round, because creation keeps the members it finds: with
        // leftovers from this round, the members after the next failing step would not all be
        // null.
        DestruirContextoJuego();
        EsperarTodoNulo(("after failing at step " + std::to_string(n)).c_str());
    }
    // The injected failure is used once: the next creation is whole.
    CrearContextoJuego();
    for (const CMiembro& m : MiembrosEnOrden())
        EXPECT_NE(m.leer(), nullptr) << m.nombre;
}

TEST_F(Contexto, CrearTrasUnFalloCompletaLoQueFalta)
{
    // Step 10 is the human managers' list, so the nine members before it stay built when the
    // exception leaves the creation.
    FallarAsignacionContexto(10);
    EXPECT_THROW(CrearContextoJuego(), CGFXException);
    // Remembered before the second creation, to tell a member that was kept from one that was
    // built again.
    const void* equipos = C::m_pListaEquipos;
    CrearContextoJuego();
    EXPECT_EQ(C::m_pListaEquipos, equipos);  // kept, not built twice
    for (const CMiembro& m : MiembrosEnOrden())
        EXPECT_NE(m.leer(), nullptr) << m.nombre;
}

TEST_F(Contexto, LiberarDosVecesOSinCrearEsInofensivo)
{
    // No creation has run in this case, so the release starts from null fields.
    DestruirContextoJuego();
    EsperarTodoNulo("with no context");
    CrearContextoJuego();
    DestruirContextoJuego();
    DestruirContextoJuego();
    EsperarTodoNulo("after two releases");
}

// The release frees the texts its entries own, so they cannot be literals. Each call gives a new
// array, one char longer than the text for its terminator, and whoever stores the pointer takes it
// over.
char* Copia(const char* texto)
{
    char* p = new char[std::strlen(texto) + 1];
    std::strcpy(p, texto);
    return p;
}

// Tables filled as a game fills them are released whole, with everything
// their entries own.
TEST_F(Contexto, LiberaLasTablasLlenas)
{
    CrearContextoJuego();
    C::m_pListaEquipos->m_aEquipos.SetSize(3);
    C::m_pListaEquipos->m_aCache.SetSize(2);
    C::m_pListaEquipos->m_bTemporadaEnCurso = 1;

    // The bucket is the id modulo 256: 5 and 261 both fall in bucket 5, and 70000 in bucket 112,
    // so the release meets a bucket with two players as well as buckets with one or none.
    for (uint32_t id : {5u, 261u, 70000u}) {
        auto* jugador = new CJugador;
        jugador->m_nId = id;
        CParJugador* par = C::m_pListaJugadores->m_aCubos[id % 256].Add();
        par->m_nId = id;
        par->m_pJugador = jugador;
    }
    // The array's size and the count of entries in use are separate: here 64 places with one used,
    // and in the loan list 64 with none.
    C::m_pListaTransferibles->m_aPares.SetSize(64);
    C::m_pListaTransferibles->m_nNum = 1;
    C::m_pListaCedibles->m_aPares.SetSize(64);

    C::m_pMercadoEmpleados->SetSize(CEmpleados::kNumTipos);
    (*C::m_pMercadoEmpleados)[4].SetSize(2);
    (*C::m_pMercadoEmpleados)[4][0].m_pszNombre = Copia("Doctor");

    // The array and each of its texts are separate allocations, so the count set next has to match
    // the two texts.
    C::m_pFechasConvocatoria->m_ppszNombres = new char*[2]{Copia("Selección A"), Copia("Selección B")};
    C::m_pFechasConvocatoria->m_nNumNombres = 2;
    auto* entrada = new CFechaConvocatoria;
    entrada->m_aSelecciones.SetSize(2);
    entrada->m_pSiguiente = new CFechaConvocatoria;
    C::m_pFechasConvocatoria->m_pPrimera = entrada;
    // The current entry is the same object as the first one. Only the chain from the first entry
    // owns it, so following both pointers when freeing would delete it twice.
    C::m_pFechasConvocatoria->m_pActual = entrada;

    C::m_pListaManagers->SetSize(2);
    C::m_pListaEntrenadores->m_aEntrenadores.SetSize(2);
    C::m_pListaEntrenadores->m_aEntrenadores[1].m_pszNombre = Copia("Entrenador");
    auto* creado = new CEntrenador;
    creado->m_pszNombre = Copia("Manager");
    C::m_pListaEntrenadores->m_aCreados.Anadir(creado);
    // The market borrows the address of a coach inside the table, whereas the created list above
    // receives an object of its own. The address is taken after the table has its size, since
    // resizing could move the coaches.
    C::m_pListaEntrenadores->m_aMercado.Anadir(&C::m_pListaEntrenadores->m_aEntrenadores[0]);
    C::m_pListaEstadios->SetSize(4);

    C::m_pPlantillasAvisos->SetSize(1);
    (*C::m_pPlantillasAvisos)[0].m_aVariantes.Anadir(Copia("Aviso"));
    (*C::m_pPlantillasAvisos)[0].m_aRespuestas.Anadir(1016);

    C::m_pUltimosFichajes->SetSize(3);
    C::m_pEstadisticas->m_aEntradas.SetSize(5);

    C::m_pPartidosDia->SetSize(2);
    (*C::m_pPartidosDia)[1].m_aEventos.SetSize(3);
    (*C::m_pPartidosDia)[1].m_aEstadisticasLocal.SetSize(11);
    EXPECT_EQ((*C::m_pPartidosDia)[0].m_nSuplentes, 7);  // new records in their default state
    EXPECT_EQ((*C::m_pPartidosDia)[0].m_nIdaLocal, 255);

    C::m_pCompeticionesOnline->SetSize(2);
    EXPECT_EQ((*C::m_pCompeticionesOnline)[0].m_nId, 0xFFFFu);
    (*C::m_pCompeticionesOnline)[0].m_aEquipos.SetSize(20);
    (*C::m_pCompeticionesOnline)[0].m_aGrupos.SetSize(20);
    C::m_pDatosCompeticionesOnline->SetSize(3);

    C::m_pListaCompeticiones->m_aCargadas.SetSize(4);
    // Both current pointers are set but own nothing: one holds the address of the competition
    // list, the other points into the day's results. The release may only null them, as deleting
    // through either would free memory that belongs to another member.
    C::m_pCompeticionActual = reinterpret_cast<CCompeticion*>(C::m_pListaCompeticiones);
    C::m_pPartidoActual = &(*C::m_pPartidosDia)[0];

    DestruirContextoJuego();
    EsperarTodoNulo("after releasing filled tables");
}

TEST_F(Contexto, OtroHiloVeSuPropioContextoVacio)
{
    CrearContextoJuego();
    // Values different from those a new thread is expected to start with (1 and 0), so a field
    // shared between threads would show up below.
    C::m_bMostrarPartidos = 0;
    C::m_nSemana = 12;

    std::vector<const void*> punteros;
    // The starting values 0 and 99 are not the expected ones, so the checks pass only if the
    // thread really wrote its own.
    uint8_t mostrar = 0;
    uint32_t semana = 99;
    // The thread only copies what it sees; the comparisons wait until the join, after which its
    // writes can be read here.
    std::thread hilo([&] {
        punteros = TodosLosPunteros();
        mostrar = C::m_bMostrarPartidos;
        semana = C::m_nSemana;
        // A context built and released on that thread leaves this one alone.
        CrearContextoJuego();
        DestruirContextoJuego();
    });
    hilo.join();

    for (const void* p : punteros)
        EXPECT_EQ(p, nullptr);
    // Without this, an empty vector would let the loop above pass with nothing checked.
    EXPECT_EQ(punteros.size(), MiembrosEnOrden().size() + 6);
    EXPECT_EQ(mostrar, 1);
    EXPECT_EQ(semana, 0u);
    for (const CMiembro& m : MiembrosEnOrden())
        EXPECT_NE(m.leer(), nullptr) << m.nombre;
    EXPECT_EQ(C::m_nSemana, 12u);
    // Put back by hand for the cases that run later on this thread.
    C::m_bMostrarPartidos = 1;
    C::m_nSemana = 0;
}

}  // namespace
