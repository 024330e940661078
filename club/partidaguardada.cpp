// The saved game: the whole-game and manager-list bodies and the slot files.
#include "club/partidaguardada.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "club/entrenamientoclub.h"
#include "club/humanoequipoclub.h"
#include "club/noticias.h"
#include "club/vallas.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/cuentaflujo.h"
#include "core/crc32.h"
#include "core/equipo.h"
#include "core/equiposecciones.h"
#include "core/estadisticas.h"
#include "core/fechasconvocatoria.h"
#include "core/flujomemoria.h"
#include "core/humanoequipo.h"
#include "core/identidadfichero.h"
#include "core/jugadorsecciones.h"
#include "core/listaequipos.h"
#include "core/listacompeticiones.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/puntodia.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "platform/win/ficherodatos.h"
#include "platform/win/ficheros.h"
#include "platform/win/rutas.h"

namespace {

constexpr char kMagiaPartida[8] = {'K', 'L', 'B', 'P', 'A', 'R', 'T', 0x1A};
// Where the header keeps its CRC: behind the magic, the version and the body length.
constexpr size_t kPosCrcPartida = sizeof kMagiaPartida + 2 + 4;
constexpr uint32_t kMaxManagersPartida = COpciones::kMaxManagers;
// The options' bytes: the globals, every manager's, current manager, notice
// level, voice volume, the country settings.
constexpr size_t kTamOpcionesPartida = COpciones::kNumGlobales + COpciones::kMaxManagers * COpciones::kNumPorManager +
                                       4 + 4 + 1 + CAjustesPaises::kNumBytes;

using C = CContextoJuego;

int g_nRanuraPendientePartida = -1;
int g_nErrorUltimaGrabacion = 0;  // ErrorUltimaGrabacionPartida

void Exigir(bool bien)
{
    if (!bien)
        throw 1;
}

// ---- Managers ----

// A created coach that only a manager held goes with him.
void QuitarEntrenadorDeManager(CManager& m)
{
    CEntrenador* e = m.m_pEntrenador;
    m.m_pEntrenador = nullptr;
    if (!e || !C::m_pListaEntrenadores)
        return;
    // Taken out by its address: coaches made during the game may share an id.
    CLista<CEntrenador*>& creados = C::m_pListaEntrenadores->m_aCreados;
    for (int i = 0; i < creados.GetNum(); ++i)
        if (creados[i] == e) {
            if (C::m_pListaEquipos)
                for (CEquipo& equipo : C::m_pListaEquipos->m_aEquipos)
                    if (equipo.m_pEntrenador == e)
                        equipo.m_pEntrenador = nullptr;
            creados.RemoveAt(i);
            // Its name is its own.
            e->Limpiar();
            delete e;
            return;
        }
}

void VaciarManagersPartida()
{
    CListaManagers* managers = C::m_pListaManagers;
    if (!managers)
        return;
    for (CManager& m : *managers)
        QuitarEntrenadorDeManager(m);
    managers->RemoveAll();
}

void EscribirManagers(CNXOutputStream& f, bool basica)
{
    for (const CManager& m : *C::m_pListaManagers)
        Exigir(m.Escribir(f, basica));
}

// ---- Options, coaches, lists ----

void EscribirOpcionesPartida(CNXOutputStream& f)
{
    const COpciones& o = *C::m_pOpciones;
    f.WriteOrThrow(o.m_aGlobales, sizeof o.m_aGlobales);
    f.WriteOrThrow(o.m_aManagers, sizeof o.m_aManagers);
    f.WriteOrThrow(o.m_nManagerActual);
    f.WriteOrThrow(o.m_nNivelAvisos);
    f.WriteOrThrow(o.m_nVolumenVoz);
    f.WriteOrThrow(C::m_pAjustesPaises->m_aAjustes, CAjustesPaises::kNumBytes);
}

void LeerOpcionesPartida(CNXInputStream& f)
{
    COpciones o;
    f.ReadOrThrow(o.m_aGlobales, sizeof o.m_aGlobales);
    f.ReadOrThrow(o.m_aManagers, sizeof o.m_aManagers);
    f.ReadOrThrow(o.m_nManagerActual);
    f.ReadOrThrow(o.m_nNivelAvisos);
    f.ReadOrThrow(o.m_nVolumenVoz);
    uint8_t ajustes[CAjustesPaises::kNumBytes];
    f.ReadOrThrow(ajustes, sizeof ajustes);
    *C::m_pOpciones = o;
    std::memcpy(C::m_pAjustesPaises->m_aAjustes, ajustes, sizeof ajustes);
}

void EscribirEntrenadoresPartida(CNXOutputStream& f)
{
    const CListaEntrenadores& lista = *C::m_pListaEntrenadores;
    f.WriteOrThrow(static_cast<int32_t>(lista.m_aEntrenadores.GetNum()));
    for (const CEntrenador& e : lista.m_aEntrenadores)
        Exigir(e.Grabar(f));
}

void LeerEntrenadoresPartida(CNXInputStream& f)
{
    CListaEntrenadores& lista = *C::m_pListaEntrenadores;
    int32_t n = 0;
    f.ReadOrThrow(n);
    // The archive's coaches are the database's: the same count, read in place.
    Exigir(n == lista.m_aEntrenadores.GetNum());
    for (CEntrenador& e : lista.m_aEntrenadores) {
        const uint32_t id = e.m_nId;
        Exigir(e.Cargar(f) && e.m_nId == id);
    }
    lista.ActualizarMercado();
}

void EscribirUltimosFichajes(CNXOutputStream& f)
{
    const CListaUltimosFichajes& lista = *C::m_pUltimosFichajes;
    f.WriteOrThrow(static_cast<int32_t>(lista.GetNum()));
    for (const CFichajeReciente& u : lista) {
        f.WriteOrThrow(u.m_szNombre, sizeof u.m_szNombre);
        f.WriteOrThrow(u.m_nEquipoNuevo);
        f.WriteOrThrow(u.m_nEquipoAnterior);
        u.m_Fecha.Escribir(f);
        f.WriteOrThrow(u.m_fImporte);
        for (uint8_t v : {u.m_nMedia, u.m_nPosicion, u.m_nDemarcacion, u.m_nAnos})
            f.WriteOrThrow(v);
        f.WriteOrThrow(u.m_nCompeticionNueva);
        f.WriteOrThrow(u.m_nCompeticionAnterior);
    }
}

void LeerUltimosFichajes(CNXInputStream& f)
{
    int32_t n = 0;
    f.ReadOrThrow(n);
    constexpr int kBytesFichaje = 32 + 2 + 2 + 4 + 4 + 4 + 4 + 4;
    ComprobarCuentaRestante(f, n, kBytesFichaje);
    CListaUltimosFichajes lista;
    lista.SetSize(n);
    for (CFichajeReciente& u : lista) {
        f.ReadOrThrow(u.m_szNombre, sizeof u.m_szNombre);
        u.m_szNombre[sizeof u.m_szNombre - 1] = 0;
        f.ReadOrThrow(u.m_nEquipoNuevo);
        f.ReadOrThrow(u.m_nEquipoAnterior);
        u.m_Fecha.Leer(f);
        f.ReadOrThrow(u.m_fImporte);
        for (uint8_t* v : {&u.m_nMedia, &u.m_nPosicion, &u.m_nDemarcacion, &u.m_nAnos})
            f.ReadOrThrow(*v);
        f.ReadOrThrow(u.m_nCompeticionNueva);
        f.ReadOrThrow(u.m_nCompeticionAnterior);
    }
    C::m_pUltimosFichajes->Copiar(lista);
}

// The name tables' last draws (a draw avoids repeating them): u32 n, then
// n x {u16 country, i32 first name, i32 surname}.
void EscribirNombresPartida(CNXOutputStream& f)
{
    const CListaPaises* paises = C::m_pListaPaises;
    uint32_t n = 0;
    const int tablas = paises ? std::min(paises->GetNumTablas(), CListaPaises::kMaxPais + 1) : 0;
    for (int p = 0; p < tablas; ++p)
        n += paises->GetTablaCargada(p) ? 1 : 0;
    f.WriteOrThrow(n);
    for (int p = 0; p < tablas; ++p)
        if (const CTablaNombres* t = paises->GetTablaCargada(p)) {
            f.WriteOrThrow(static_cast<uint16_t>(p));
            f.WriteOrThrow(static_cast<int32_t>(t->GetUltimoNombre()));
            f.WriteOrThrow(static_cast<int32_t>(t->GetUltimoApellido()));
        }
}

void LeerNombresPartida(CNXInputStream& f)
{
    uint32_t n = 0;
    f.ReadOrThrow(n);
    ComprobarCuentaRestante(f, n, 10);
    for (uint32_t i = 0; i < n; ++i) {
        uint16_t pais = 0;
        int32_t nombre = 0, apellido = 0;
        f.ReadOrThrow(pais);
        f.ReadOrThrow(nombre);
        f.ReadOrThrow(apellido);
        if (C::m_pListaPaises)
            if (CTablaNombres* t = C::m_pListaPaises->GetTabla(pais))
                t->SetUltimos(nombre, apellido);
    }
}

// ---- Teams and players, each record with its length so that an id the
// table lacks is passed over ----

// A record behind its u32 length, written straight into the body: the length's four bytes are
// kept and filled in once the record is written. A record the stream reports an error in is
// refused.
template <class FnRegistro>
void EscribirConLargo(CFlujoMemoria& f, FnRegistro registro)
{
    const int32_t inicio = f.Posicion();
    f.WriteOrThrow(static_cast<uint32_t>(0));
    registro();
    Exigir(!f.HasError());
    const uint32_t largo = static_cast<uint32_t>(f.Posicion() - inicio - 4);
    uint8_t bytes[4];
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(largo >> (8 * i));
    Exigir(f.Reescribir(inicio, bytes, 4));
}

// A club's tactics lie in a block of their own (1,876 bytes a tactic; a computer club holds one),
// copied whole into its record: the next club's first tactic is asked for while this club is
// written.
[[gnu::always_inline]] inline void AnticiparTacticas(const CEquipo& e)
{
    if (e.m_aTacticas.IsEmpty())
        return;
    const char* p = reinterpret_cast<const char*>(e.m_aTacticas.GetDatos());
#pragma GCC unroll 32
    for (std::size_t o = 0; o < sizeof(CTactica); o += 64)
        __builtin_prefetch(p + o);
}

// A club's record gives its squad's and youth players' ids, each read from the player's own block
// (the players' walk before has let most of them go): the next club's players are asked for, where
// their ids lie, and the lists of the club after it.
[[gnu::always_inline]] inline void AnticiparListasEquipo(const CEquipo& e)
{
    if (const void* p = e.m_aPlantilla.GetDatos())
        __builtin_prefetch(p);
    if (const void* p = e.m_aJuveniles.GetDatos())
        __builtin_prefetch(p);
}
[[gnu::always_inline]] inline void AnticiparJugadoresEquipo(const CEquipo& e)
{
    for (const CJugador* j : e.m_aPlantilla)
        __builtin_prefetch(&j->m_nId);
    for (const CJugador* j : e.m_aJuveniles)
        __builtin_prefetch(&j->m_nId);
}

void EscribirEquiposPartida(CFlujoMemoria& f)
{
    CListaEquipos& equipos = *C::m_pListaEquipos;
    f.WriteOrThrow(static_cast<int32_t>(equipos.GetNum()));
    const CEquipo* clubes = equipos.m_aEquipos.GetDatos();
    const int n = equipos.m_aEquipos.GetNum();
    for (int i = 0; i < n; ++i) {
        const CEquipo& e = clubes[i];
        if (i + 1 < n) {
            AnticiparTacticas(clubes[i + 1]);
            AnticiparJugadoresEquipo(clubes[i + 1]);
        }
        if (i + 2 < n)
            AnticiparListasEquipo(clubes[i + 2]);
        f.WriteOrThrow(static_cast<uint16_t>(e.m_nId));
        EscribirConLargo(f, [&] { EscribirEquipoPartida(e, f); });
        f.WriteOrThrow(e.m_nGrupo);
    }
}

void LeerEquiposPartida(CNXInputStream& f)
{
    int32_t n = 0;
    f.ReadOrThrow(n);
    ComprobarCuentaRestante(f, n, 7);
    for (int32_t i = 0; i < n; ++i) {
        uint16_t id = 0;
        uint32_t largo = 0;
        f.ReadOrThrow(id);
        f.ReadOrThrow(largo);
        ComprobarCuentaRestante(f, largo, 1);
        const int32_t fin = f.GetPosition() + static_cast<int32_t>(largo);
        CEquipo* e = C::m_pListaEquipos->GetEquipo(id);
        if (e) {
            LeerEquipoPartida(*e, f);
            Exigir(f.GetPosition() == fin);
        } else {
            f.SkipOrThrow(static_cast<int>(largo));
        }
        uint8_t grupo = 0;
        f.ReadOrThrow(grupo);
        if (e)
            e->m_nGrupo = grupo;
    }
}

// A bucket's players lie 256 ids apart, each in a block of his own far from the one before: the
// record a few places ahead is asked for while this one is written, so that its lines are on
// their way when its turn comes.
constexpr int kAdelantoJugadores = 8;
constexpr int kAdelantoListas = 4;
// The composed game's room, asked for this far ahead of the players' records as they are written
// (a record is some 250 bytes).
constexpr std::size_t kAdelantoFlujo = 2048;

// The entries of his competition cards and states (where more than two lie in a block), his agreed
// contract and the offers for him (to him and to his club), which lie in blocks of their own; his
// record was asked for earlier, so that reading where they lie does not wait.
[[gnu::always_inline]] inline void AnticiparListas(const CJugador* j)
{
    if (j->m_aTarjetas.EnBloque())
        __builtin_prefetch(j->m_aTarjetas.GetDatos());
    if (j->m_aEstados.EnBloque())
        __builtin_prefetch(j->m_aEstados.GetDatos());
    if (const void* p = j->m_pCesion)
        __builtin_prefetch(p);
    if (const void* p = j->m_aOfertasJugador.GetDatos())
        __builtin_prefetch(p);
    if (const void* p = j->m_aOfertasClub.GetDatos())
        __builtin_prefetch(p);
}

void EscribirJugadoresPartida(CFlujoMemoria& f)
{
    CListaJugadores& tabla = *C::m_pListaJugadores;
    f.WriteOrThrow(tabla.m_nSiguienteId);
    f.WriteOrThrow(tabla.m_aPresencia, CListaJugadores::kNumIds);
    // Bucket by bucket, the order of GetTodos, without gathering the players into a list first.
    f.WriteOrThrow(static_cast<int32_t>(tabla.GetNumJugadores()));
    std::uintptr_t anticipado = 0;
    for (const CLista<CParJugador>& cubo : tabla.m_aCubos) {
        const CParJugador* pares = cubo.GetDatos();
        const int n = cubo.GetNum();
        for (int i = 0; i < n; ++i) {
            f.AnticiparEscritura(kAdelantoFlujo, anticipado);
            if (i + kAdelantoJugadores < n)
                AnticiparJugador(pares[i + kAdelantoJugadores].m_pJugador);
            if (i + kAdelantoListas < n)
                AnticiparListas(pares[i + kAdelantoListas].m_pJugador);
            const CJugador* j = pares[i].m_pJugador;
            f.WriteOrThrow(static_cast<uint16_t>(j->m_nId));
            EscribirConLargo(f, [&] { EscribirJugadorPartida(*j, f); });
        }
    }
}

void LeerJugadoresPartida(CNXInputStream& f)
{
    CListaJugadores& tabla = *C::m_pListaJugadores;
    uint32_t siguiente = 0;
    f.ReadOrThrow(siguiente);
    std::vector<uint8_t> presencia(CListaJugadores::kNumIds);
    f.ReadOrThrow(presencia.data(), CListaJugadores::kNumIds);
    int32_t n = 0;
    f.ReadOrThrow(n);
    ComprobarCuentaRestante(f, n, 6);
    std::vector<uint8_t> guardado(CListaJugadores::kNumIds, 0);
    for (int32_t i = 0; i < n; ++i) {
        uint16_t id = 0;
        uint32_t largo = 0;
        f.ReadOrThrow(id);
        f.ReadOrThrow(largo);
        ComprobarCuentaRestante(f, largo, 1);
        const int32_t fin = f.GetPosition() + static_cast<int32_t>(largo);
        Exigir(id != 0 && !guardado[id]);
        guardado[id] = 1;
        CJugador* j = tabla.GetJugador(id);
        if (j) {
            LeerJugadorPartida(*j, f);
            Exigir(j->m_nId == id);
        } else {
            // A player made during play is made again.
            CJugador* nuevo = new CJugador();
            try {
                LeerJugadorPartida(*nuevo, f);
                Exigir(nuevo->m_nId == id);
            } catch (...) {
                delete nuevo;
                throw;
            }
            Exigir(tabla.Insertar(nuevo) != nullptr && nuevo->m_nId == id);
        }
        Exigir(f.GetPosition() == fin);
    }
    // Players of the database that the game had let go are let go again.
    CLista<CJugador*> todos;
    tabla.GetTodos(todos);
    for (CJugador* j : todos)
        if (!guardado[j->m_nId]) {
            tabla.Eliminar(j->m_nId);
            delete j;
        }
    tabla.m_nSiguienteId = siguiente;
    std::memcpy(tabla.m_aPresencia, presencia.data(), CListaJugadores::kNumIds);
}

// The clubs' past seasons: the number of clubs that have any, then for each its id, its number of
// seasons and the seasons' words.
void EscribirHistorialesPartida(CNXOutputStream& f)
{
    const CListaEquipos& equipos = *C::m_pListaEquipos;
    uint32_t n = 0;
    for (const CEquipo& e : equipos.m_aEquipos)
        n += e.m_aHistorial.empty() ? 0u : 1u;
    f.WriteOrThrow(n);
    for (const CEquipo& e : equipos.m_aEquipos) {
        if (e.m_aHistorial.empty())
            continue;
        f.WriteOrThrow(static_cast<uint16_t>(e.m_nId));
        f.WriteOrThrow(static_cast<uint16_t>(e.m_aHistorial.size()));
        for (uint32_t t : e.m_aHistorial)
            f.WriteOrThrow(t);
    }
}

// Every count is checked against what is left and against the most a club keeps; a club the game
// does not know is passed over.
void LeerHistorialesPartida(CNXInputStream& f)
{
    for (CEquipo& e : C::m_pListaEquipos->m_aEquipos)
        e.m_aHistorial.clear();
    uint32_t n = 0;
    f.ReadOrThrow(n);
    ComprobarCuentaRestante(f, n, 4);
    for (uint32_t i = 0; i < n; ++i) {
        uint16_t id = 0, temporadas = 0;
        f.ReadOrThrow(id);
        f.ReadOrThrow(temporadas);
        Exigir(temporadas > 0 && temporadas <= CEquipo::kMaxHistorial);
        ComprobarCuentaRestante(f, temporadas, 4);
        std::vector<uint32_t> historial(temporadas);
        for (uint32_t& t : historial) {
            f.ReadOrThrow(t);
            Exigir((t >> 24) == 0);
        }
        if (CEquipo* e = C::m_pListaEquipos->GetEquipo(id))
            e->m_aHistorial = std::move(historial);
    }
}

// ---- Where the day stands ----

// The point of the day the game was saved at (sixth format on): u16 n and n times the day's matches
// prepared with their weather drawn and not yet played (i32 competition's list position, u16 home,
// u16 away), then u8 kind (0 between two days, 1 a
// club's pre-match hub, 2 a manager's Sunday turn), i32 competition's list position, i32 its id,
// u16 home, u16 away, u16 the hub's club, u32 the manager's turn, u32 the day's bits, u32 the
// options' current manager; all written whatever the kind.
void EscribirPuntoDia(CNXOutputStream& f, const SPuntoDia& p, const std::vector<STiempoGuardado>& tiempos)
{
    Exigir(tiempos.size() <= 0xFFFF);
    f.WriteOrThrow(static_cast<uint16_t>(tiempos.size()));
    for (const STiempoGuardado& t : tiempos) {
        f.WriteOrThrow(t.m_nPosicion);
        f.WriteOrThrow(t.m_nLocal);
        f.WriteOrThrow(t.m_nVisitante);
    }
    f.WriteOrThrow(static_cast<uint8_t>(p.m_eTipo));
    f.WriteOrThrow(p.m_nPosicion);
    f.WriteOrThrow(p.m_nIdCompeticion);
    f.WriteOrThrow(p.m_nLocal);
    f.WriteOrThrow(p.m_nVisitante);
    f.WriteOrThrow(p.m_nEquipo);
    f.WriteOrThrow(p.m_nTurno);
    f.WriteOrThrow(p.m_nCambiosDia);
    f.WriteOrThrow(p.m_nManagerActual);
}

// What each manager's club office holds beyond its own form (sixth format on): u32 n, then n times
// u16 club, i32 the day the manager first ran it, u8 hoardings present and then u32 the season's
// matches they counted and u32 the matches left that cap a new offer's length, u32 the training's
// idle days, u32 m and m times the training progress of a player (u32 player, 14 i32 counters).
// Without them a loaded game counted the computer clubs' weeks of grace over his players' release
// clauses from the season's start, offered hoardings for ten matches whatever was left of the
// season, and lost the training done since the club's last match (which the next match's build-up
// turns into the players' skills).
void EscribirOficinasPartida(CNXOutputStream& f)
{
    std::vector<const CEquipo*> clubes;
    for (const CManager& m : *C::m_pListaManagers) {
        const CEquipo* e = m.m_nEquipo < 0xFFFF ? C::m_pListaEquipos->GetEquipo(m.m_nEquipo) : nullptr;
        if (e && e->m_pOficina)
            clubes.push_back(e);
    }
    f.WriteOrThrow(static_cast<uint32_t>(clubes.size()));
    for (const CEquipo* e : clubes) {
        f.WriteOrThrow(static_cast<uint16_t>(e->m_nId));
        f.WriteOrThrow(e->m_pOficina->m_nDiaAlMando);
        const auto* club = dynamic_cast<const CHumanoEquipoClub*>(e->m_pOficina);
        const CListaVallas* vallas = club ? club->m_pVallas : nullptr;
        f.WriteOrThrow(static_cast<uint8_t>(vallas ? 1 : 0));
        if (vallas) {
            f.WriteOrThrow(vallas->m_nPartidosJugados);
            f.WriteOrThrow(vallas->m_nPartidosRestantes);
        }
        const auto* plan = dynamic_cast<const CEntrenamientoClub*>(e->m_pOficina->m_pEntrenamiento);
        f.WriteOrThrow(plan ? plan->m_nDiasInactivo : uint32_t{0});
        f.WriteOrThrow(static_cast<uint32_t>(plan ? plan->m_aProgreso.GetNum() : 0));
        if (plan)
            for (const CProgresoEntrenamiento* p : plan->m_aProgreso) {
                f.WriteOrThrow(p->m_nJugador);
                for (int32_t c : p->m_anContadores)
                    f.WriteOrThrow(c);
            }
    }
}

void LeerOficinasPartida(CNXInputStream& f)
{
    constexpr int64_t kTamProgreso = 4 + 4 * CProgresoEntrenamiento::kNumContadores;
    uint32_t n = 0;
    f.ReadOrThrow(n);
    Exigir(n <= static_cast<uint32_t>(C::m_pListaManagers->GetNum()));
    for (uint32_t i = 0; i < n; ++i) {
        uint16_t club = 0;
        int32_t dia = 0;
        uint32_t inactivo = 0, progresos = 0;
        uint8_t hayVallas = 0;
        uint32_t jugados = 0, restantes = 0;
        f.ReadOrThrow(club);
        f.ReadOrThrow(dia);
        f.ReadOrThrow(hayVallas);
        if (hayVallas) {
            f.ReadOrThrow(jugados);
            f.ReadOrThrow(restantes);
        }
        f.ReadOrThrow(inactivo);
        f.ReadOrThrow(progresos);
        CEquipo* e = C::m_pListaEquipos->GetEquipo(club);
        Exigir(e && e->m_pOficina && dia >= CHumanoEquipo::kAlMandoDesconocido && hayVallas <= 1);
        auto* oficinaClub = dynamic_cast<CHumanoEquipoClub*>(e->m_pOficina);
        CListaVallas* vallas = oficinaClub ? oficinaClub->m_pVallas : nullptr;
        Exigir((hayVallas != 0) == (vallas != nullptr));
        if (vallas) {
            vallas->m_nPartidosJugados = jugados;
            vallas->m_nPartidosRestantes = restantes;
        }
        Exigir(static_cast<int64_t>(progresos) * kTamProgreso <= static_cast<int64_t>(f.GetSize()) - f.GetPosition());
        e->m_pOficina->m_nDiaAlMando = dia;
        auto* plan = dynamic_cast<CEntrenamientoClub*>(e->m_pOficina->m_pEntrenamiento);
        Exigir(plan || (progresos == 0 && inactivo == 0));
        if (!plan)
            continue;
        plan->m_nDiasInactivo = inactivo;
        for (CProgresoEntrenamiento* p : plan->m_aProgreso)
            delete p;
        plan->m_aProgreso.RemoveAll();
        for (uint32_t k = 0; k < progresos; ++k) {
            auto progreso = std::make_unique<CProgresoEntrenamiento>();
            f.ReadOrThrow(progreso->m_nJugador);
            for (int32_t& c : progreso->m_anContadores)
                f.ReadOrThrow(c);
            plan->m_aProgreso.Anadir(progreso.release());
        }
    }
}

// A manager's club of the loaded game, by id.
bool EsClubDeManager(uint32_t id)
{
    const CEquipo* e = id < 0xFFFF ? C::m_pListaEquipos->GetEquipo(id) : nullptr;
    return e && e->m_pOficina;
}

// Read after the game it belongs to: a point that names no hub of that game (a competition not at
// its position, a club without a manager, a turn past the managers, a kind unknown) does not load.
void LeerPuntoDia(CNXInputStream& f, SPuntoDia& p, std::vector<STiempoGuardado>& tiempos)
{
    uint16_t n = 0;
    f.ReadOrThrow(n);
    Exigir(static_cast<int64_t>(n) * 8 <= static_cast<int64_t>(f.GetSize()) - f.GetPosition());
    tiempos.resize(n);
    for (STiempoGuardado& t : tiempos) {
        f.ReadOrThrow(t.m_nPosicion);
        f.ReadOrThrow(t.m_nLocal);
        f.ReadOrThrow(t.m_nVisitante);
        Exigir(t.m_nPosicion >= 0 && t.m_nPosicion < C::m_pListaCompeticiones->GetNum());
    }
    uint8_t tipo = 0;
    f.ReadOrThrow(tipo);
    f.ReadOrThrow(p.m_nPosicion);
    f.ReadOrThrow(p.m_nIdCompeticion);
    f.ReadOrThrow(p.m_nLocal);
    f.ReadOrThrow(p.m_nVisitante);
    f.ReadOrThrow(p.m_nEquipo);
    f.ReadOrThrow(p.m_nTurno);
    f.ReadOrThrow(p.m_nCambiosDia);
    f.ReadOrThrow(p.m_nManagerActual);
    Exigir(tipo <= static_cast<uint8_t>(EPuntoDia::kTurno));
    p.m_eTipo = static_cast<EPuntoDia>(tipo);
    if (p.m_eTipo == EPuntoDia::kEntreDias) {
        // Between two days nothing of a day is prepared.
        Exigir(tiempos.empty());
        p = SPuntoDia{};
        return;
    }
    Exigir(p.m_nManagerActual < kMaxManagersPartida);
    Exigir(EsClubDeManager(p.m_nEquipo));
    if (p.m_eTipo == EPuntoDia::kPrevia) {
        const CListaCompeticiones& lista = *C::m_pListaCompeticiones;
        Exigir(p.m_nPosicion >= 0 && p.m_nPosicion < lista.GetNum());
        Exigir(lista.m_aCompeticiones[p.m_nPosicion]->GetId() == p.m_nIdCompeticion);
        Exigir(p.m_nLocal != p.m_nVisitante && (p.m_nEquipo == p.m_nLocal || p.m_nEquipo == p.m_nVisitante));
        Exigir(C::m_pListaEquipos->GetEquipo(p.m_nLocal) && C::m_pListaEquipos->GetEquipo(p.m_nVisitante));
    } else {
        Exigir(p.m_nTurno < static_cast<uint32_t>(C::m_pListaManagers->GetNum()));
        Exigir((*C::m_pListaManagers)[static_cast<int>(p.m_nTurno)].m_nEquipo == p.m_nEquipo);
        Exigir(C::m_pFechaActual->EsDomingo());
    }
}

void EscribirCuerpoCompleto(CFlujoMemoria& f, const SPuntoDia& punto, const std::vector<STiempoGuardado>& tiempos)
{
    EscribirOpcionesPartida(f);
    Exigir(EscribirCuerpoPartida(f));
    EscribirJugadoresPartida(f);
    EscribirEquiposPartida(f);
    EscribirEntrenadoresPartida(f);
    Exigir(C::m_pListaTransferibles->Escribir(f));
    Exigir(C::m_pListaCedibles->Escribir(f));
    EscribirUltimosFichajes(f);
    EscribirNombresPartida(f);
    f.WriteOrThrow(C::m_pListaEquipos->m_bTemporadaEnCurso);
    Exigir(C::m_pEstadisticas->Escribir(f));
    EscribirHistorialesPartida(f);
    // The national-team call-up dates as they stand: the call-ups already made are not made again,
    // and a new cycle's dates stay moved.
    C::m_pFechasConvocatoria->Escribir(f);
    Exigir(EscribirCuerpoListaManagers(f));
    f.WriteOrThrow(klb_rand_estado());
    EscribirOficinasPartida(f);
    EscribirPuntoDia(f, punto, tiempos);
}

void LeerCuerpoCompleto(CNXInputStream& f, uint16_t version, SPuntoDia& punto, std::vector<STiempoGuardado>& tiempos)
{
    LeerOpcionesPartida(f);
    Exigir(LeerCuerpoPartida(f));
    LeerJugadoresPartida(f);
    LeerEquiposPartida(f);
    LeerEntrenadoresPartida(f);
    Exigir(C::m_pListaTransferibles->Leer(f));
    Exigir(C::m_pListaCedibles->Leer(f));
    LeerUltimosFichajes(f);
    LeerNombresPartida(f);
    f.ReadOrThrow(C::m_pListaEquipos->m_bTemporadaEnCurso);
    C::m_pListaEquipos->ReconstruirCache();
    // Files of the first format carry no statistics store: the loaded game starts an empty one.
    if (version >= 2)
        Exigir(C::m_pEstadisticas->Leer(f));
    else
        C::m_pEstadisticas->Iniciar();
    // Files before the third format carry no past seasons: the clubs start without them.
    if (version >= 3)
        LeerHistorialesPartida(f);
    else
        for (CEquipo& e : C::m_pListaEquipos->m_aEquipos)
            e.m_aHistorial.clear();
    // Files before the fourth format carry no call-up dates: the game keeps the ones it loaded.
    if (version >= 4) {
        CFechasConvocatoria fechas;
        Exigir(fechas.Leer(f));
        C::m_pFechasConvocatoria->Intercambiar(fechas);
    }
    Exigir(LeerCuerpoListaManagers(f));
    uint32_t azar = 0;
    f.ReadOrThrow(azar);
    // Files before the sixth format were all written between two days.
    punto = SPuntoDia{};
    if (version >= kVersionFicheroPartidaPuntoDia) {
        LeerOficinasPartida(f);
        LeerPuntoDia(f, punto, tiempos);
    }
    Exigir(f.GetPosition() == f.GetSize());
    klb_srand(azar);
}

bool ContextoCompleto()
{
    return C::m_pOpciones && C::m_pAjustesPaises && C::m_pListaEquipos && C::m_pListaJugadores &&
           C::m_pListaEntrenadores && C::m_pListaManagers && C::m_pEstadisticas && C::m_pMercadoEmpleados &&
           C::m_pListaCompeticiones &&
           C::m_pListaTransferibles && C::m_pListaCedibles && C::m_pUltimosFichajes && C::m_pFechaActual &&
           C::m_pFechasConvocatoria;
}

void CopiarTextoCabecera(char* destino, int tam, const char* origen)
{
    std::memset(destino, 0, static_cast<size_t>(tam));
    if (origen)
        std::strncpy(destino, origen, static_cast<size_t>(tam - 1));
}

void EscribirCabecera(CNXOutputStream& f, const CCabeceraPartida& c)
{
    f.WriteOrThrow(kMagiaPartida, sizeof kMagiaPartida);
    f.WriteOrThrow(c.m_nVersion);
    f.WriteOrThrow(c.m_nLargo);
    f.WriteOrThrow(c.m_nCrc);
    f.WriteOrThrow(c.m_nBaseDatos);
    f.WriteOrThrow(c.m_szManager, kTamNombreManagerPartida);
    f.WriteOrThrow(c.m_szClub, kTamNombreClubPartida);
    f.WriteOrThrow(c.m_nTemporada);
    c.m_Fecha.Escribir(f);
}

}  // namespace

bool EscribirCuerpoPartida(CNXOutputStream& f)
{
    return IntentarRegistro(f, [&] {
        Exigir(ContextoCompleto());
        f.WriteOrThrow(kVersionCuerpoPartida);
        const int32_t actual = C::m_pIdCompeticionActual ? C::m_pIdCompeticionActual->m_nValor : CIdCompeticion::kNinguna;
        f.WriteOrThrow(static_cast<uint16_t>(actual));
        f.WriteOrThrow(static_cast<uint8_t>(C::m_nSemana));
        C::m_pFechaActual->Escribir(f);
        Exigir(C::m_pMercadoEmpleados->Escribir(f));
        const int n = C::m_pListaManagers->GetNum();
        Exigir(n <= 255);
        f.WriteOrThrow(static_cast<uint8_t>(n));
        EscribirManagers(f, false);
        f.WriteOrThrow(static_cast<uint8_t>(C::m_pNoticias ? 1 : 0));
        if (C::m_pNoticias)
            Exigir(C::m_pNoticias->Escribir(f));
        Exigir(C::m_pListaCompeticiones->Guardar(f));
    });
}

bool LeerCuerpoPartida(CNXInputStream& f, bool propiasNoticias)
{
    if (!ContextoCompleto())
        return false;
    const bool bien = IntentarRegistro(f, [&] {
        uint32_t version = 0;
        f.ReadOrThrow(version);
        Exigir((version & 0xFFFF) >= kVersionCuerpoPartida);
        uint16_t actual = 0;
        uint8_t semana = 0;
        f.ReadOrThrow(actual);
        f.ReadOrThrow(semana);
        CNXDate fecha;
        fecha.Leer(f);
        Exigir(semana <= 51);
        // Every day of the game is one of the calendar: a body whose date is not is damaged.
        Exigir(fecha.EsValida());
        if (C::m_pIdCompeticionActual)
            C::m_pIdCompeticionActual->m_nValor = actual;
        C::m_nSemana = semana;
        *C::m_pFechaActual = fecha;
        Exigir(C::m_pMercadoEmpleados->Leer(f));
        VaciarManagersPartida();
        uint8_t n = 0;
        f.ReadOrThrow(n);
        ComprobarCuentaRestante(f, n, 16);
        C::m_pListaManagers->SetSize(n);
        for (CManager& m : *C::m_pListaManagers)
            Exigir(m.Leer(f, false));
        uint8_t noticias = 0;
        f.ReadOrThrow(noticias);
        if (noticias && !C::m_pNoticias && propiasNoticias) {
            auto* nuevas = NuevoObjeto<CNoticias>();
            nuevas->Crear();
            C::m_pNoticias = nuevas;
        }
        if (noticias) {
            // A game without a news store reads the news and drops them.
            CNoticias descartadas;
            Exigir((C::m_pNoticias ? C::m_pNoticias : &descartadas)->Leer(f));
        } else if (C::m_pNoticias && propiasNoticias) {
            delete C::m_pNoticias;
            C::m_pNoticias = nullptr;
        } else if (C::m_pNoticias) {
            C::m_pNoticias->Vaciar();
        }
        Exigir(C::m_pListaCompeticiones->Cargar(f));
    });
    VaciarManagersPartida();
    return bien;
}

bool EscribirCuerpoListaManagers(CNXOutputStream& f, bool basica)
{
    return IntentarRegistro(f, [&] {
        Exigir(ContextoCompleto());
        f.WriteOrThrow(static_cast<uint32_t>(C::m_nSemana));
        Exigir(C::m_pMercadoEmpleados->Escribir(f));
        f.WriteOrThrow(static_cast<uint32_t>(C::m_pListaManagers->GetNum()));
        EscribirManagers(f, basica);
    });
}

bool LeerCuerpoListaManagers(CNXInputStream& f, bool basica, bool temporadaAlAsignar)
{
    if (!ContextoCompleto())
        return false;
    CListaManagers& managers = *C::m_pListaManagers;
    CListaEquipos& equipos = *C::m_pListaEquipos;
    // The clubs the managers held before.
    CLista<CEquipo*> anteriores;
    const bool bien = IntentarRegistro(f, [&] {
        uint32_t semana = 0, n = 0;
        f.ReadOrThrow(semana);
        Exigir(semana <= 51);
        Exigir(C::m_pMercadoEmpleados->Leer(f));
        f.ReadOrThrow(n);
        Exigir(n <= kMaxManagersPartida);
        ComprobarCuentaRestante(f, n, 16);
        C::m_nSemana = semana;
        for (const CManager& m : managers)
            if (CEquipo* e = m.TieneEquipo() ? equipos.GetEquipo(m.m_nEquipo) : nullptr)
                anteriores.Anadir(e);
        while (managers.GetNum() > static_cast<int>(n)) {
            QuitarEntrenadorDeManager(managers[managers.GetNum() - 1]);
            managers.SetSize(managers.GetNum() - 1);
        }
        managers.SetSize(static_cast<int>(n));
        for (uint32_t k = 0; k < n; ++k) {
            CManager& m = managers[static_cast<int>(k)];
            Exigir(m.Leer(f, basica));
            // A club has one manager: a list that gives it a second is refused, the second left
            // without it.
            if (m.TieneEquipo())
                for (uint32_t j = 0; j < k; ++j)
                    if (managers[static_cast<int>(j)].m_nEquipo == m.m_nEquipo) {
                        m.m_nEquipo = CManager::kSinEquipo;
                        Exigir(false);
                    }
            if (CEquipo* e = m.TieneEquipo() ? equipos.GetEquipo(m.m_nEquipo) : nullptr) {
                if (e->m_pOficina) {
                    e->m_pOficina->m_nIndiceManager = k;
                } else if (temporadaAlAsignar) {
                    // The club's season-change step starts its manager's season records over:
                    // the record just read is the sender's and stays as it came.
                    const CManager leido(m);
                    e->AsignarManager(k);
                    e->NuevaTemporada();
                    managers[static_cast<int>(k)] = leido;
                } else {
                    e->AsignarManager(k);
                }
            }
        }
    });
    // Read whole or refused part-way, a club no manager of the list runs any more has none.
    for (CEquipo* e : anteriores) {
        bool tenido = false;
        for (const CManager& m : managers)
            tenido = tenido || (m.TieneEquipo() && m.m_nEquipo == e->m_nId);
        if (!tenido)
            e->AsignarManager(CEquipo::kSinManager);
    }
    return bien;
}

namespace {

// This thread's last checksum of the database and the files it was summed from, each taken before
// it was read (a file changed while it was read is then summed again next time). Kept only when no
// file had changed in the last seconds.
struct SChecksumBaseDatos {
    bool hecho = false;
    std::vector<SIdentidadFichero> huellas;
    uint32_t crc = 0;
};
thread_local SChecksumBaseDatos t_ChecksumBaseDatos;

int64_t (*g_pRelojChecksum)() = nullptr;

}  // namespace

void SetRelojChecksumBaseDatos(int64_t (*reloj)())
{
    g_pRelojChecksum = reloj;
}

uint32_t ChecksumBaseDatos()
{
    // Every save asks for it, and the archives (some 7 MB) do not change while a game is played:
    // the files are known first by where they lie and their times, and read and summed only when
    // one of them is not as it was at the last sum. An archive that cannot be found is summed by
    // its name alone.
    static const char* const kArchivos[] = {"dbdat\\est00022.fdi", "dbdat\\ent00022.fdi", "dbdat\\jug00022.fdi",
                                            "dbdat\\eq00022.fdi"};
    const int64_t ahora = g_pRelojChecksum ? g_pRelojChecksum() : AhoraNanosegundos();
    std::vector<SIdentidadFichero> huellas;
    for (const char* archivo : kArchivos)
        huellas.push_back(IdentidadFichero(archivo));
    std::vector<std::string> nombres;
    std::string carpeta;
    if (ResolverRuta("dbdat\\editor", carpeta)) {
        std::error_code ec;
        for (const auto& entrada : std::filesystem::directory_iterator(carpeta, ec))
            if (entrada.is_regular_file(ec))
                nombres.push_back(entrada.path().filename().string());
        std::sort(nombres.begin(), nombres.end());
        for (const std::string& nombre : nombres)
            huellas.push_back(IdentidadFicheroReal(carpeta + "/" + nombre));
    }
    SChecksumBaseDatos& guardado = t_ChecksumBaseDatos;
    if (guardado.hecho && guardado.huellas == huellas)
        return guardado.crc;

    uint32_t crc = 0;
    std::vector<uint8_t> bytes;
    for (std::size_t i = 0; i < std::size(kArchivos); ++i) {
        crc = Crc32(kArchivos[i], std::strlen(kArchivos[i]), crc);
        if (!huellas[i].real.empty() && LeerFicheroRealEntero(huellas[i].real, bytes))
            crc = Crc32(bytes.data(), bytes.size(), crc);
    }
    for (std::size_t k = 0; k < nombres.size(); ++k) {
        crc = Crc32(nombres[k].data(), nombres[k].size(), crc);
        if (!LeerFicheroRealEntero(huellas[std::size(kArchivos) + k].real, bytes))
            bytes.clear();
        crc = Crc32(bytes.data(), bytes.size(), crc);
    }
    guardado.hecho = !AlgunoReciente(huellas, ahora);
    guardado.huellas = std::move(huellas);
    guardado.crc = crc;
    return crc;
}

std::string RutaPartidaGuardada(int ranura)
{
    char ruta[32];
    std::snprintf(ruta, sizeof ruta, "save\\partida%02u.sav", static_cast<unsigned>(ranura));
    return ruta;
}

namespace {

// The game as it stands: its body and the header's facts of that moment. The length, the database's
// checksum and the CRC are given when the file is made from it.
struct SPartidaCompuesta {
    CFlujoMemoria cuerpo;
    CCabeceraPartida cabecera;
    bool hecha = false;
};

bool ComponerCuerpo(SPartidaCompuesta& p)
{
    p.hecha = false;
    p.cuerpo.Vaciar();
    if (!ContextoCompleto())
        return false;
    // In a hub, the point of the day it stands at; a hub whose point cannot be named gives no
    // file (one would play its day otherwise).
    bool nombrable = false;
    std::vector<STiempoGuardado> tiempos;
    const SPuntoDia punto = PuntoDiaParaGrabar(nombrable, &tiempos);
    if (!nombrable)
        return false;
    // (A match prepared outside the competitions' passes is no match of a competition's day.)
    std::erase_if(tiempos, [](const STiempoGuardado& t) { return t.m_nPosicion < 0; });
    if (!IntentarRegistro(p.cuerpo, [&] { EscribirCuerpoCompleto(p.cuerpo, punto, tiempos); }))
        return false;
    CCabeceraPartida& c = p.cabecera;
    c = CCabeceraPartida{};
    c.m_nVersion = kVersionFicheroPartida;
    c.m_Fecha = *C::m_pFechaActual;
    c.m_nTemporada = static_cast<uint16_t>(2000 + C::m_pListaCompeticiones->GetTemporada());
    const CEquipo* club = GetEquipoUsuario();
    const CManager* manager = club ? club->GetManager() : nullptr;
    CopiarTextoCabecera(c.m_szManager, kTamNombreManagerPartida, manager ? manager->m_szNombre : "");
    CopiarTextoCabecera(c.m_szClub, kTamNombreClubPartida, club ? club->GetNombreCorto() : "");
    p.hecha = true;
    return true;
}

bool ComponerFichero(const SPartidaCompuesta& p, std::vector<uint8_t>& bytes)
{
    if (!p.hecha)
        return false;
    CCabeceraPartida c = p.cabecera;
    const std::size_t largo = static_cast<std::size_t>(p.cuerpo.GetSize());
    c.m_nLargo = static_cast<uint32_t>(largo);
    c.m_nBaseDatos = ChecksumBaseDatos();
    CFlujoMemoria cabecera;
    if (!IntentarRegistro(cabecera, [&] { EscribirCabecera(cabecera, c); }))
        return false;
    // The file is the header and the body, put together once in a block of its size: the body is
    // some 12 MB, which a stream grown for it would zero and copy again.
    const std::size_t tamCabecera = static_cast<std::size_t>(cabecera.GetSize());
    bytes.clear();
    bytes.reserve(tamCabecera + largo);
    bytes.insert(bytes.end(), cabecera.Datos(), cabecera.Datos() + tamCabecera);
    bytes.insert(bytes.end(), p.cuerpo.Datos(), p.cuerpo.Datos() + largo);
    const uint32_t crc = CrcPartidaGuardada(bytes.data(), bytes.size(), c.m_nVersion);
    std::memcpy(bytes.data() + kPosCrcPartida, &crc, sizeof crc);
    return true;
}

}  // namespace

size_t LargoFinSextoFormato()
{
    CFlujoMemoria f;
    if (!ContextoCompleto() || !IntentarRegistro(f, [&] {
            EscribirOficinasPartida(f);
            EscribirPuntoDia(f, SPuntoDia{}, {});
        }))
        return 0;
    return static_cast<size_t>(f.GetSize());
}

bool ComponerPartidaGuardada(std::vector<uint8_t>& bytes)
{
    SPartidaCompuesta p;
    return ComponerCuerpo(p) && ComponerFichero(p, bytes);
}

namespace {
std::unique_ptr<SPartidaCompuesta> g_pInicioDiaPartida;
constexpr std::size_t kReservaInicioDia = std::size_t{16} << 20;
}  // namespace

bool FijarInicioDia()
{
    if (!g_pInicioDiaPartida) {
        // The room the kept game needs, given in one block before the first one is composed (a
        // full world's body is some 12 to 14 MB, which a room grown from nothing would copy at
        // every doubling); room never reached takes no memory.
        g_pInicioDiaPartida = std::make_unique<SPartidaCompuesta>();
        g_pInicioDiaPartida->cuerpo.Reservar(kReservaInicioDia);
    }
    return ComponerCuerpo(*g_pInicioDiaPartida);
}

void OlvidarInicioDia()
{
    g_pInicioDiaPartida.reset();
}

bool HayInicioDia()
{
    return g_pInicioDiaPartida && g_pInicioDiaPartida->hecha;
}

EResultadoPartida GuardarInicioDia(int ranura)
{
    std::vector<uint8_t> bytes;
    g_nErrorUltimaGrabacion = 0;
    if (!HayInicioDia() || !ComponerFichero(*g_pInicioDiaPartida, bytes))
        return kPartidaNoEscrita;
    return EscribirRanura(ranura, bytes);
}

namespace {

constexpr uint16_t kPrimeraTemporadaPartida = 2000;

// Whether a date's year falls in a season (its first or second year).
bool FechaEnTemporada(const CNXDate& fecha, uint16_t temporada)
{
    const int ano = fecha.GetYear();
    return ano == temporada || ano == temporada + 1;
}

}  // namespace

bool CCabeceraPartida::TemporadaLegible() const
{
    if (m_nTemporada < kPrimeraTemporadaPartida)
        return false;
    return !m_Fecha.EsValida() || FechaEnTemporada(m_Fecha, m_nTemporada);
}

bool CCabeceraPartida::FechaLegible() const
{
    if (!m_Fecha.EsValida())
        return false;
    return m_nTemporada < kPrimeraTemporadaPartida || FechaEnTemporada(m_Fecha, m_nTemporada);
}

uint32_t CrcPartidaGuardada(const uint8_t* datos, size_t bytes, uint16_t version)
{
    if (bytes < static_cast<size_t>(kTamCabeceraPartida))
        return 0;
    if (version < kVersionFicheroPartidaCrcEntero)
        return Crc32(datos + kTamCabeceraPartida, bytes - kTamCabeceraPartida);
    const uint32_t crc = Crc32(datos, kPosCrcPartida);
    return Crc32(datos + kPosCrcPartida + 4, bytes - kPosCrcPartida - 4, crc);
}

EResultadoPartida GuardarPartida(int ranura)
{
    g_nErrorUltimaGrabacion = 0;
    if (ranura < 0 || ranura >= kNumRanurasPartida)
        return kPartidaNoEscrita;
    std::vector<uint8_t> bytes;
    if (!ComponerPartidaGuardada(bytes))
        return kPartidaNoEscrita;
    return EscribirRanura(ranura, bytes);
}

EResultadoPartida EscribirRanura(int ranura, const std::vector<uint8_t>& bytes)
{
    g_nErrorUltimaGrabacion = 0;
    if (ranura < 0 || ranura >= kNumRanurasPartida || bytes.empty())
        return kPartidaNoEscrita;
    // The writer fills a temporary file and renames it over the slot only
    // when every byte went out, so a failed save leaves the old file.
    CNXWriteBinaryFile f;
    if (!f.Open(RutaPartidaGuardada(ranura).c_str())) {
        g_nErrorUltimaGrabacion = f.ErrorSistema();
        return kPartidaNoEscrita;
    }
    if (f.Write(bytes.data(), static_cast<int>(bytes.size())) != static_cast<int>(bytes.size()))
        return kPartidaNoEscrita;  // the writer's error is set: closing leaves the slot as it was
    const bool escrita = f.Close();
    g_nErrorUltimaGrabacion = f.ErrorSistema();
    return escrita ? kPartidaBien : kPartidaNoEscrita;
}

int ErrorUltimaGrabacionPartida()
{
    return g_nErrorUltimaGrabacion;
}

EResultadoPartida ComprobarPartidaGuardada(const uint8_t* datos, size_t bytes, CCabeceraPartida& c)
{
    // A file that opens as a saved game does, as far as it goes, and ends before its header does is
    // a saved game cut short (an empty one among them), not some other file.
    if (bytes > 0 && (!datos || std::memcmp(datos, kMagiaPartida, std::min(bytes, sizeof kMagiaPartida)) != 0))
        return kPartidaNoEsPartida;
    if (bytes < static_cast<size_t>(kTamCabeceraPartida))
        return kPartidaSinCabecera;
    CNXReadBinaryFile f;
    f.OpenMemory(datos, kTamCabeceraPartida);
    f.Skip(sizeof kMagiaPartida);
    f.Read(c.m_nVersion);
    f.Read(c.m_nLargo);
    f.Read(c.m_nCrc);
    f.Read(c.m_nBaseDatos);
    f.Read(c.m_szManager, kTamNombreManagerPartida);
    f.Read(c.m_szClub, kTamNombreClubPartida);
    f.Read(c.m_nTemporada);
    try {
        c.m_Fecha.Leer(f);
    } catch (int) {
        // Another format may lay its header out otherwise; in ours the date is damaged.
        return c.m_nVersion < kVersionFicheroPartidaMinima || c.m_nVersion > kVersionFicheroPartida ? kPartidaVersion
                                                                                                       : kPartidaSinCabecera;
    }
    c.m_szManager[kTamNombreManagerPartida - 1] = 0;
    c.m_szClub[kTamNombreClubPartida - 1] = 0;
    if (c.m_nVersion < kVersionFicheroPartidaMinima || c.m_nVersion > kVersionFicheroPartida)
        return kPartidaVersion;
    if (c.m_nLargo != bytes - kTamCabeceraPartida || CrcPartidaGuardada(datos, bytes, c.m_nVersion) != c.m_nCrc)
        return kPartidaDanada;
    // The whole-game body's version word follows the options, whose size is fixed.
    if (c.m_nLargo < kTamOpcionesPartida + 4)
        return kPartidaDanada;
    const uint8_t* v = datos + kTamCabeceraPartida + kTamOpcionesPartida;
    const uint32_t versionCuerpo = v[0] | (v[1] << 8) | (static_cast<uint32_t>(v[2]) << 16) | (static_cast<uint32_t>(v[3]) << 24);
    if (versionCuerpo != kVersionCuerpoPartida)
        return kPartidaVersion;
    if (c.m_nBaseDatos != ChecksumBaseDatos())
        return kPartidaBaseDatos;
    return kPartidaBien;
}

namespace {

// A slot's bytes; a name that is there and does not read is no empty slot, which a save would
// write over without asking. A file far larger than any saved game under a slot's name (a whole
// world's game is some 12 MB) has its header's bytes alone read: its length cannot be the header's,
// so it is said damaged (or no saved game, by its magic) without the window taking its gigabytes
// into memory for each slot's row.
EResultadoPartida LeerRanura(int ranura, std::vector<uint8_t>& bytes)
{
    constexpr uint64_t kMaxBytesPartida = uint64_t{512} << 20;
    bytes.clear();
    if (ranura < 0 || ranura >= kNumRanurasPartida)
        return kPartidaNoExiste;
    const std::string ruta = RutaPartidaGuardada(ranura);
    std::string real;
    CFicheroDatosAbierto f;
    if (ResolverRuta(ruta.c_str(), real) && f.Abrir(real, 0, UINT64_MAX)) {
        if (f.Tamano() <= kMaxBytesPartida)
            return f.LeerTodo(bytes) ? kPartidaBien : kPartidaIlegible;
        bytes.resize(kTamCabeceraPartida);
        if (::pread(f.Descriptor(), bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
            bytes.clear();
            return kPartidaIlegible;
        }
        return kPartidaBien;
    }
    return ExisteRuta(ruta.c_str()) ? kPartidaIlegible : kPartidaNoExiste;
}

}  // namespace

EResultadoPartida LeerCabeceraRanura(int ranura, CCabeceraPartida& cabecera)
{
    std::vector<uint8_t> bytes;
    if (const EResultadoPartida leida = LeerRanura(ranura, bytes); leida != kPartidaBien)
        return leida;
    return ComprobarPartidaGuardada(bytes.data(), bytes.size(), cabecera);
}

EResultadoPartida CargarPartidaGuardada(const uint8_t* datos, size_t bytes)
{
    CCabeceraPartida c;
    const EResultadoPartida r = ComprobarPartidaGuardada(datos, bytes, c);
    if (r != kPartidaBien)
        return r;
    if (!ContextoCompleto() || c.m_nLargo > 0x7FFFFFFFu)
        return kPartidaDanada;
    // What outlives a game: put back when the body fails part-way.
    const COpciones opciones = *C::m_pOpciones;
    uint8_t ajustes[CAjustesPaises::kNumBytes];
    std::memcpy(ajustes, C::m_pAjustesPaises->m_aAjustes, sizeof ajustes);
    const uint32_t azar = klb_rand_estado();
    CNXReadBinaryFile f;
    f.OpenMemory(datos + kTamCabeceraPartida, static_cast<int32_t>(c.m_nLargo));
    bool leido = false;
    SPuntoDia punto;
    std::vector<STiempoGuardado> tiempos;
    try {
        leido = IntentarRegistro(f, [&] { LeerCuerpoCompleto(f, c.m_nVersion, punto, tiempos); });
    } catch (const CGFXException&) {
        leido = false;
    }
    if (leido) {
        // The season under way is the header's: the competitions' reader takes it from the date
        // and the week counter, which between the season's end and the change (a competition
        // still playing in July) gives the next season's (an older file has only that).
        // A header whose season does not agree with the body's date (one changed by hand behind a CRC
        // made for it) is not followed: the competitions keep the season they read.
        if (c.m_nVersion >= kVersionFicheroPartidaPuntoDia && c.m_nTemporada >= kPrimeraTemporadaPartida &&
            FechaEnTemporada(*C::m_pFechaActual, c.m_nTemporada))
            C::m_pListaCompeticiones->SetTemporada(c.m_nTemporada - kPrimeraTemporadaPartida);
        // The game goes on at its point of the day (between two days: from the next one).
        OlvidarPuntoDia();
        PuntoReanudar() = punto;
        // Both the loaded matches' weathers and the day's list of them: a save asked for again at
        // the hub reopened holds them as the first one did.
        MarcaDia().m_aTiempos = tiempos;
        TiemposReanudar() = std::move(tiempos);
        return kPartidaBien;
    }
    *C::m_pOpciones = opciones;
    std::memcpy(C::m_pAjustesPaises->m_aAjustes, ajustes, sizeof ajustes);
    klb_srand(azar);
    return kPartidaDanada;
}

EResultadoPartida CargarPartida(int ranura)
{
    std::vector<uint8_t> bytes;
    if (const EResultadoPartida leida = LeerRanura(ranura, bytes); leida != kPartidaBien)
        return leida;
    return CargarPartidaGuardada(bytes.data(), bytes.size());
}

void PedirGrabacion(int ranura)
{
    g_nRanuraPendientePartida = ranura >= 0 && ranura < kNumRanurasPartida ? ranura : -1;
}

int GrabacionPendiente()
{
    return g_nRanuraPendientePartida;
}

bool GrabacionInmediata()
{
    bool nombrable = false;
    PuntoDiaParaGrabar(nombrable);
    return nombrable;
}
