// Fuzz entry points of an online game's two game bodies: the whole game a client loads over a
// freshly reset game, and the human managers' list (full or reduced records). The inputs run on a
// thread of the target's own with a game context of its own, where the game the body's reader would
// make from the database is made once and put back after every input (what an input changes of
// it is kept aside), so that every input meets the same game.
#include <cstdio>
#include <map>
#include <utility>
#include <thread>

#include "comun.h"
#include "objetivos.h"

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "online/data/clasespartida.h"
#include "online/juegolocal.h"
#include "club/noticias.h"
#include "club/partidaguardada.h"
#include "core/equiposecciones.h"
#include "core/jugador.h"
#include "core/jugadorsecciones.h"
#include "core/listacompeticiones.h"
#include "core/nombres.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "core/empleados.h"
#include "core/entrenador.h"
#include "core/listaentrenadores.h"
#include "core/estadisticas.h"
#include "core/fecha.h"
#include "core/idcompeticion.h"
#include "platform/win/crt.h"

namespace fuzzklb {

namespace {

enum ESeleccionPartidaOnline { kPoPartida, kPoLista, kPoListaBasica, kNumPartidaOnline };

// The body over exact copies of the bytes: true when the reader took it.
template <class T>
bool LeerCuerpoOnline(const uint8_t* datos, size_t tamano)
{
    T objeto;
    return LeerCuerpoExacto(objeto, datos, tamano);
}

template <class T>
std::vector<uint8_t> EscribirCuerpoOnline()
{
    T objeto;
    return Bytes([&](CFlujoMemoria& f) { objeto.EscribirDatos(f); });
}

// Every manager whose club is in the game runs its office, and no office points past the list.
void ComprobarManagersOnline()
{
    const CListaManagers& managers = *CContextoJuego::m_pListaManagers;
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    for (int k = 0; k < managers.GetNum(); ++k)
        if (CEquipo* e = managers[k].TieneEquipo() ? equipos.GetEquipo(managers[k].m_nEquipo) : nullptr)
            FUZZ_EXIGIR(e->GetIndiceManager() == static_cast<uint32_t>(k));
    for (const CEquipo& e : equipos.m_aEquipos) {
        const uint32_t i = e.GetIndiceManager();
        FUZZ_EXIGIR(i == CEquipo::kSinManager || i < static_cast<uint32_t>(managers.GetNum()));
    }
}

// A body the reader took is written again and read back whole, and from then on its written form
// is stable.
template <class T>
void ComprobarReescritura()
{
    const std::vector<uint8_t> una = EscribirCuerpoOnline<T>();
    FUZZ_EXIGIR(LeerCuerpoOnline<T>(una.data(), una.size()));
    const std::vector<uint8_t> otra = EscribirCuerpoOnline<T>();
    FUZZ_EXIGIR(otra == una);
}

// The generator's seed of every input: a reader that draws (a value it finds missing) draws alike
// whatever ran before.
constexpr uint32_t kSemillaOnline = 0x5EED0127u;

// The game that PrepararJuegoLocalOnline makes, made once on the target's thread, and kept: a
// body's reader would make it anew from the database (the four tables and every competition, some
// 15 ms an input). Kept besides it is what an input changes of it, to be put back after the input:
// the date, week and current competition, the staff market, the options (they outlive a game),
// every team's and player's saved record (a manager list runs the season step of each club it
// gives a manager) and, while a body's competitions are in the list, the game's own.
struct SJuegoOnlineBase {
    bool m_bHecho = false;
    CListaCompeticiones m_Apartadas;
    int m_nTemporada = 0;
    CNXDate m_Fecha;
    uint32_t m_nSemana = 0;
    int32_t m_nIdActual = 0;
    std::vector<uint8_t> m_Mercado, m_ListaManagers, m_Estadisticas;
    COpciones m_Opciones;
    std::map<uint32_t, std::vector<uint8_t>> m_Equipos, m_Jugadores;
    std::vector<const CEntrenador*> m_Entrenadores;  // every team's coach, in the table's order
    std::vector<std::pair<int, std::pair<int, int>>> m_Nombres;  // the name tables' last draws
    std::vector<uint8_t> m_Forma;  // the game's whole written form, made for the replay test alone
};
SJuegoOnlineBase g_Base;

bool HacerJuegoOnlineBase()
{
    LiberarJuegoLocalOnline(true);
    if (!PrepararJuegoLocalOnline(true))
        return false;
    using C = CContextoJuego;
    SJuegoOnlineBase& b = g_Base;
    b.m_nTemporada = C::m_pListaCompeticiones->GetTemporada();
    b.m_Fecha = *C::m_pFechaActual;
    b.m_nSemana = C::m_nSemana;
    b.m_nIdActual = C::m_pIdCompeticionActual ? C::m_pIdCompeticionActual->m_nValor : 0;
    b.m_Mercado = Bytes([](CFlujoMemoria& f) { C::m_pMercadoEmpleados->Escribir(f); });
    b.m_ListaManagers = EscribirCuerpoOnline<CVTDAListaPlayer>();
    b.m_Estadisticas = Bytes([](CFlujoMemoria& f) { C::m_pEstadisticas->Escribir(f); });
    b.m_Opciones = *C::m_pOpciones;
    b.m_Equipos.clear();
    b.m_Jugadores.clear();
    b.m_Entrenadores.clear();
    for (const CEquipo& e : C::m_pListaEquipos->m_aEquipos) {
        b.m_Equipos[e.m_nId] = Bytes([&](CFlujoMemoria& f) { EscribirEquipoPartida(e, f); });
        b.m_Entrenadores.push_back(e.m_pEntrenador);
        for (const CJugador* j : e.m_aPlantilla)
            b.m_Jugadores[j->m_nId] = Bytes([&](CFlujoMemoria& f) { EscribirJugadorPartida(*j, f); });
    }
    b.m_Nombres.clear();
    if (const CListaPaises* paises = C::m_pListaPaises)
        for (int p = 0; p < paises->GetNumTablas(); ++p)
            if (const CTablaNombres* t = paises->GetTablaCargada(p))
                b.m_Nombres.push_back({p, {t->GetUltimoNombre(), t->GetUltimoApellido()}});
    b.m_Forma.clear();
    b.m_bHecho = C::m_pListaManagers->GetNum() == 0 && !C::m_pNoticias;
    return b.m_bHecho;
}

// Puts a team and its squad back as the kept game has them.
void DevolverEquipoOnline(CEquipo& e)
{
    auto registro = g_Base.m_Equipos.find(e.m_nId);
    FUZZ_EXIGIR(registro != g_Base.m_Equipos.end());
    CLectorExacto lector(registro->second.data(), registro->second.size());
    LeerEquipoPartida(e, lector.Flujo());
    for (CJugador* j : e.m_aPlantilla) {
        auto jugador = g_Base.m_Jugadores.find(j->m_nId);
        FUZZ_EXIGIR(jugador != g_Base.m_Jugadores.end());
        CLectorExacto lj(jugador->second.data(), jugador->second.size());
        LeerJugadorPartida(*j, lj.Flujo());
    }
}

// A manager read with a coach of his own makes him his club's coach, and the club is left without
// one when the managers go: every club whose coach is not the kept game's is put back.
void DevolverEntrenadores()
{
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    FUZZ_EXIGIR(equipos.m_aEquipos.GetNum() == static_cast<int>(g_Base.m_Entrenadores.size()));
    int i = 0;
    for (CEquipo& e : equipos.m_aEquipos)
        if (e.m_pEntrenador != g_Base.m_Entrenadores[static_cast<size_t>(i++)])
            DevolverEquipoOnline(e);
}

// The game back as the kept one after a body's read: the body's competitions go and the game's come
// back, with what the read set besides them.
void DevolverTrasPartida()
{
    using C = CContextoJuego;
    SJuegoOnlineBase& b = g_Base;
    CListaCompeticiones& lista = *C::m_pListaCompeticiones;
    lista.BorrarTodas();
    std::swap(lista.m_aCompeticiones, b.m_Apartadas.m_aCompeticiones);
    std::swap(lista.m_aCargadas, b.m_Apartadas.m_aCargadas);
    lista.SetTemporada(b.m_nTemporada);
    lista.Cambiado();
    delete C::m_pNoticias;
    C::m_pNoticias = nullptr;
    DevolverEntrenadores();
}

// The name tables outlive a game: a club given a manager draws names from them.
void DevolverNombres()
{
    if (CListaPaises* paises = CContextoJuego::m_pListaPaises)
        for (const auto& n : g_Base.m_Nombres)
            if (CTablaNombres* t = paises->GetTablaCargada(n.first))
                t->SetUltimos(n.second.first, n.second.second);
}

void DevolverComun()
{
    using C = CContextoJuego;
    SJuegoOnlineBase& b = g_Base;
    *C::m_pFechaActual = b.m_Fecha;
    C::m_nSemana = b.m_nSemana;
    if (C::m_pIdCompeticionActual)
        C::m_pIdCompeticionActual->m_nValor = b.m_nIdActual;
    CLectorExacto mercado(b.m_Mercado.data(), b.m_Mercado.size());
    FUZZ_EXIGIR(C::m_pMercadoEmpleados->Leer(mercado.Flujo()));
    *C::m_pOpciones = b.m_Opciones;
    C::m_pCompeticionActual = nullptr;
    DevolverNombres();
}

// A whole-game body read over the kept game as the body's reader reads it over the one it makes.
bool LeerPartidaSobreBase(const uint8_t* datos, size_t tamano)
{
    CListaCompeticiones& lista = *CContextoJuego::m_pListaCompeticiones;
    std::swap(lista.m_aCompeticiones, g_Base.m_Apartadas.m_aCompeticiones);
    std::swap(lista.m_aCargadas, g_Base.m_Apartadas.m_aCargadas);
    lista.Cambiado();
    klb_srand(kSemillaOnline);
    CVTDAPartida partida;
    return LeerDentro(datos, tamano, [&](CNXReadBinaryFile& f) { return partida.LeerSobreJuegoNuevo(f); });
}

// A manager list read over the kept game; the teams it gave a manager are put back after.
template <class T>
bool LeerListaSobreBase(const uint8_t* datos, size_t tamano)
{
    klb_srand(kSemillaOnline);
    return LeerCuerpoOnline<T>(datos, tamano);
}

void DevolverTrasLista()
{
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    std::vector<CEquipo*> tocados;
    for (const CManager& m : *CContextoJuego::m_pListaManagers)
        if (CEquipo* e = m.TieneEquipo() ? equipos.GetEquipo(m.m_nEquipo) : nullptr)
            tocados.push_back(e);
    FUZZ_EXIGIR(LeerCuerpoOnline<CVTDAListaPlayer>(g_Base.m_ListaManagers.data(), g_Base.m_ListaManagers.size()));
    for (CEquipo* e : tocados)
        DevolverEquipoOnline(*e);
    DevolverEntrenadores();
    // The season step closes the records of the players it lets go.
    if (!tocados.empty()) {
        CLectorExacto lector(g_Base.m_Estadisticas.data(), g_Base.m_Estadisticas.size());
        FUZZ_EXIGIR(CContextoJuego::m_pEstadisticas->Leer(lector.Flujo()));
    }
}

// The input over the kept game; what it answers, the stream's place and (taken) the game's whole
// written form, for the replay test, when `forma` is given.
bool PartidaOnlineSobreBase(int seleccion, const uint8_t* datos, size_t tamano, std::vector<uint8_t>* forma)
{
    bool ok = false;
    switch (seleccion) {
    case kPoPartida: {
        // A manager before the body: the read leaves none, whatever the body holds.
        CContextoJuego::m_pListaManagers->Add()->m_nEquipo = 1;
        ok = LeerPartidaSobreBase(datos, tamano);
        FUZZ_EXIGIR(CContextoJuego::m_pListaManagers->GetNum() == 0);
        if (ok) {
            // Written again and read back (over the kept game, as the reader would over a new one)
            // the same, and from then on stable.
            const std::vector<uint8_t> una = EscribirCuerpoOnline<CVTDAPartida>();
            if (forma)
                *forma = una;
            DevolverTrasPartida();
            DevolverComun();
            FUZZ_EXIGIR(LeerPartidaSobreBase(una.data(), una.size()));
            FUZZ_EXIGIR(EscribirCuerpoOnline<CVTDAPartida>() == una);
        }
        DevolverTrasPartida();
        break;
    }
    case kPoLista:
    case kPoListaBasica: {
        const bool basica = seleccion == kPoListaBasica;
        ok = basica ? LeerListaSobreBase<CVTDABasicListaPlayer>(datos, tamano)
                    : LeerListaSobreBase<CVTDAListaPlayer>(datos, tamano);
        if (forma)
            *forma = EscribirCuerpoOnline<CVTDAListaPlayer>();
        ComprobarManagersOnline();
        if (ok) {
            if (basica)
                ComprobarReescritura<CVTDABasicListaPlayer>();
            else
                ComprobarReescritura<CVTDAListaPlayer>();
            ComprobarManagersOnline();
        }
        DevolverTrasLista();
        break;
    }
    default: break;
    }
    DevolverComun();
    return ok;
}

// The same over a game made anew for the input, as the body's own reader makes it.
bool PartidaOnlineNueva(int seleccion, const uint8_t* datos, size_t tamano, std::vector<uint8_t>& forma)
{
    if (!g_Base.m_bHecho)
        FUZZ_EXIGIR(HacerJuegoOnlineBase());
    LiberarJuegoLocalOnline(true);
    g_Base.m_bHecho = false;
    FUZZ_EXIGIR(PrepararJuegoLocalOnline(true));
    *CContextoJuego::m_pOpciones = g_Base.m_Opciones;
    DevolverNombres();
    bool ok = false;
    klb_srand(kSemillaOnline);
    if (seleccion == kPoPartida) {
        CVTDAPartida partida;
        CLectorExacto lector(datos, tamano);
        ok = partida.LeerSobreJuegoNuevo(lector.Flujo());
    } else if (seleccion == kPoLista) {
        ok = LeerCuerpoOnline<CVTDAListaPlayer>(datos, tamano);
    } else if (seleccion == kPoListaBasica) {
        ok = LeerCuerpoOnline<CVTDABasicListaPlayer>(datos, tamano);
    }
    if (seleccion != kPoPartida)
        forma = EscribirCuerpoOnline<CVTDAListaPlayer>();
    else if (ok)
        forma = EscribirCuerpoOnline<CVTDAPartida>();
    *CContextoJuego::m_pOpciones = g_Base.m_Opciones;
    return ok;
}

void PartidaOnlineFuzz(int seleccion, const uint8_t* datos, size_t tamano)
{
    if (!g_Base.m_bHecho)
        FUZZ_EXIGIR(HacerJuegoOnlineBase());
    PartidaOnlineSobreBase(seleccion, datos, tamano, nullptr);
}

CHiloJuegoFuzz& HiloPartidaOnline()
{
    static CHiloJuegoFuzz hilo([] { return HacerJuegoOnlineBase(); },
                               [] {
                                   LiberarJuegoLocalOnline(true);
                                   g_Base.m_Apartadas.BorrarTodas();
                               });
    return hilo;
}

// The target's game, made once on a thread of its own, so that the process's game stays as it was.
void EnHiloPartidaOnline(int seleccion, const uint8_t* datos, size_t tamano)
{
    HiloPartidaOnline().Ejecutar([&] { PartidaOnlineFuzz(seleccion, datos, tamano); });
}

std::vector<uint8_t> ConSelectorOnline(int selector, const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> r(1, static_cast<uint8_t>(selector));
    r.insert(r.end(), bytes.begin(), bytes.end());
    return r;
}

}  // namespace

std::vector<uint8_t> LecturaPartidaOnlineFuzz(const uint8_t* datos, size_t tamano, bool nueva)
{
    PrepararEntorno();
    if (tamano == 0)
        return {};
    const int seleccion = Elegir(datos, tamano, kNumPartidaOnline);
    std::vector<uint8_t> r(1, 0);
    HiloPartidaOnline().Ejecutar([&] {
        std::vector<uint8_t> forma;
        if (nueva) {
            r[0] = PartidaOnlineNueva(seleccion, datos, tamano, forma) ? 1 : 0;
        } else {
            if (!g_Base.m_bHecho)
                FUZZ_EXIGIR(HacerJuegoOnlineBase());
            if (g_Base.m_Forma.empty()) {
                klb_srand(kSemillaOnline);
                FUZZ_EXIGIR(ComponerPartidaGuardada(g_Base.m_Forma));
            }
            r[0] = PartidaOnlineSobreBase(seleccion, datos, tamano, &forma) ? 1 : 0;
            // And the kept game is put back whole.
            std::vector<uint8_t> despues;
            klb_srand(kSemillaOnline);
            FUZZ_EXIGIR(ComponerPartidaGuardada(despues));
            FUZZ_EXIGIR(despues == g_Base.m_Forma);
        }
        r.insert(r.end(), forma.begin(), forma.end());
    });
    return r;
}

void PrepararProcesoPartidaOnline()
{
    PrepararEntorno();
    CederContextoProceso();
}

// The whole-game body (the first byte chooses it or a manager list): a refused body leaves no
// manager; a taken one is written and read back the same; a manager list leaves every manager's
// club run by that manager and no office past the list.
void ProbarPartidaOnline(const uint8_t* datos, size_t tamano)
{
    PrepararEntorno();
    const int seleccion = Elegir(datos, tamano, kNumPartidaOnline);
    EnHiloPartidaOnline(seleccion, datos, tamano);
}

void SemillasPartidaOnline(CSemillas& semillas)
{
    PrepararEntorno();
    std::thread hilo([&] {
        CrearContextoJuego();
        // The whole-game seed over the four competitions whose records are smallest: the sample
        // world's every league would make it megabytes, and every input that grows from it as slow.
        if (PrepararJuegoLocalOnline(true) && DejarCompeticionesMenores(4)) {
            // Two managers with clubs, one without.
            const CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
            for (int i = 0; i < 3; ++i) {
                CManager* m = CContextoJuego::m_pListaManagers->Add();
                std::snprintf(m->m_szNombre, sizeof m->m_szNombre, "Manager %u", static_cast<unsigned>(i) % 10u);
                m->m_nEquipo = i < 2 ? equipos.m_aEquipos[i].m_nId : CManager::kSinEquipo;
            }
            // The first with a coach of his own, made during the game: a body's reader makes him
            // again and lets him go with the managers.
            auto* propio = new CEntrenador();
            propio->SetNombre("Entrenador 0");
            CContextoJuego::m_pListaEntrenadores->AnadirCreado(propio);
            (*CContextoJuego::m_pListaManagers)[0].m_pEntrenador = propio;
            semillas.push_back(ConSelectorOnline(kPoLista, EscribirCuerpoOnline<CVTDAListaPlayer>()));
            semillas.push_back(ConSelectorOnline(kPoListaBasica, EscribirCuerpoOnline<CVTDABasicListaPlayer>()));
            semillas.push_back(ConSelectorOnline(kPoPartida, EscribirCuerpoOnline<CVTDAPartida>()));
            LiberarJuegoLocalOnline(true);
        }
        DestruirContextoJuego();
    });
    hilo.join();
}

}  // namespace fuzzklb
