// Fuzz entry points of an online game's team, player and competition data: every body reader of the
// team classes (the whole team, its thirteen sections, the staff market), of the player classes (the
// whole player, his sections, the line-up slot's player, the market lists, the news store) and of
// the competition classes (the list, a competition and its six views, the competitions by their
// entrants, the page table, a team's calendar). The inputs run on a thread of the target's own with
// a game context of its own, the sample world's game made once (for the competition classes without
// its leagues); after each input the part of the game its class holds is put back as it was, unless
// it was found so, so that every input meets the same game. The first byte chooses the reader, the
// second the team or competition whose key the body gets.
#include <climits>
#include <cstring>
#include <exception>
#include <optional>

#include "comun.h"
#include "objetivos.h"

#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/equiposecciones.h"
#include "core/jugador.h"
#include "core/jugadorsecciones.h"
#include "core/listatransferibles.h"
#include "club/noticias.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "online/data/clasesdatos.h"
#include "online/juegolocal.h"

namespace fuzzklb {

namespace {

using FnCrear = CVTDABase* (*)(bool);

const FnCrear kClasesEquipo[] = {
    FabricaDe<CVTDAEquipo>(),
    FabricaDe<CVTDACompeticionEquipo>(),
    FabricaDe<CVTDAHumanoEquipo>(),
    FabricaDe<CVTDAEmpleadosHumanoEquipo>(),
    FabricaDe<CVTDAJugadoresEquipo>(),
    FabricaDe<CVTDAJugadoresJuvenilesEquipo>(),
    FabricaDe<CVTDAOfertasJugadoresEquipo>(),
    FabricaDe<CVTDATacticasEquipo>(),
    FabricaDe<CVTDATacticasAttackDefendEquipo>(),
    FabricaDe<CVTDAEstadioEquipo>(),
    FabricaDe<CVTDAEvaluacionManagerEquipo>(),
    FabricaDe<CVTDAFichajesProximaTemporadaEquipo>(),
    FabricaDe<CVTDAFilialesEquipo>(),
    FabricaDe<CVTDAHandleEquipo>(),
    FabricaDe<CVTDAEmpleados>(),
};
constexpr int kNumClasesEquipo = static_cast<int>(sizeof kClasesEquipo / sizeof kClasesEquipo[0]);

const FnCrear kClasesCompeticion[] = {
    FabricaDe<CVTDACompeticion>(),
    FabricaDe<CVTDACompeticionResultados>(),
    FabricaDe<CVTDACompeticionClasificacion>(),
    FabricaDe<CVTDACompeticionProgresoLiga>(),
    FabricaDe<CVTDACompeticionProgresoTemporadas>(),
    FabricaDe<CVTDACompeticionGoleadores>(),
    FabricaDe<CVTDACompeticionPorteros>(),
    FabricaDe<CVTDAListaCompeticiones>(),
    FabricaDe<CVTDACompeticionEquiposSolo>(),
    FabricaDe<CVTDACompeticionDialogos>(),
    FabricaDe<CVTDACalendarioEquipo>(),
};
constexpr int kNumClasesCompeticion = static_cast<int>(sizeof kClasesCompeticion / sizeof kClasesCompeticion[0]);

const FnCrear kClasesJugador[] = {
    FabricaDe<CVTDAJugador>(),
    FabricaDe<CVTDABasicosJugador>(),
    FabricaDe<CVTDAEstadisticasJugador>(),
    FabricaDe<CVTDALesionJugador>(),
    FabricaDe<CVTDASeguroJugador>(),
    FabricaDe<CVTDAContratoJugador>(),
    FabricaDe<CVTDAEquipoContratoJugador>(),
    FabricaDe<CVTDAOfertasJugador>(),
    FabricaDe<CVTDACesionesJugador>(),
    FabricaDe<CVTDAIncidenciasJugador>(),
    FabricaDe<CVTDAConvocatoriasJugador>(),
    FabricaDe<CVTDAParametrosJugador>(),
    FabricaDe<CVTDAJugadorTitular>(),
    FabricaDe<CVTDAListaVentas>(),
    FabricaDe<CVTDAListaCedibles>(),
    FabricaDe<CVTDANoticias>(),
};
constexpr int kNumClasesJugador = static_cast<int>(sizeof kClasesJugador / sizeof kClasesJugador[0]);
constexpr int kPrimeraListaJugador = 13;  // from here on the bodies carry no player key

struct SObjetoFuzz {
    CVTDABase* m_p;
    explicit SObjetoFuzz(FnCrear crear) : m_p(crear(false)) {}
    ~SObjetoFuzz() { m_p->Destruir(); }
    SObjetoFuzz(const SObjetoFuzz&) = delete;
    SObjetoFuzz& operator=(const SObjetoFuzz&) = delete;
};

// The body of a keyed class is the key, then the input; an unkeyed class's is the input.
std::vector<uint8_t> ConClave(bool conClave, uint32_t clave, const uint8_t* datos, size_t tamano)
{
    std::vector<uint8_t> b;
    if (conClave)
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(clave >> (8 * i)));
    b.insert(b.end(), datos, datos + tamano);
    return b;
}

bool LeerObjeto(CVTDABase& o, const std::vector<uint8_t>& b)
{
    return LeerCuerpoExacto(o, b.data(), b.size());
}

std::vector<uint8_t> EscribirObjeto(FnCrear crear, uint32_t clave)
{
    SObjetoFuzz o(crear);
    o.m_p->SetClave(clave);
    return Bytes([&](CFlujoMemoria& f) { o.m_p->EscribirDatos(f); });
}

// The body of a class as the game holds it before an input, read back into the game after it
// (whatever the input did), so that the next input meets the same game.
class CRestaurarClase {
public:
    CRestaurarClase(FnCrear crear, uint32_t clave) : m_fnCrear(crear)
    {
        SObjetoFuzz o(crear);
        o.m_p->SetClave(clave);
        m_aCuerpo = Bytes([&](CFlujoMemoria& f) { m_bEscrito = o.m_p->EscribirDatos(f); });
    }
    ~CRestaurarClase() noexcept(false)
    {
        // A class that writes nothing of this game (the news without a news store) has nothing to
        // put back, nor one whose part of the game was found as it was.
        if (!m_bEscrito || m_bIntacto)
            return;
        SObjetoFuzz o(m_fnCrear);
        const bool ok = LeerObjeto(*o.m_p, m_aCuerpo);
        if (std::uncaught_exceptions() == 0)
            FUZZ_EXIGIR(ok);
    }
    CRestaurarClase(const CRestaurarClase&) = delete;
    CRestaurarClase& operator=(const CRestaurarClase&) = delete;
    // The input left the class's part of the game as it was (its written form checked the same):
    // reading it back would only make it again.
    void Intacto() { m_bIntacto = true; }

private:
    FnCrear m_fnCrear;
    std::vector<uint8_t> m_aCuerpo;
    bool m_bEscrito = false;
    bool m_bIntacto = false;
};

// A body taken is written again, read back whole, and from then on written the same.
void ComprobarReescrituraClase(FnCrear crear, uint32_t clave)
{
    const std::vector<uint8_t> una = EscribirObjeto(crear, clave);
    SObjetoFuzz otro(crear);
    FUZZ_EXIGIR(LeerObjeto(*otro.m_p, una));
    FUZZ_EXIGIR(EscribirObjeto(crear, clave) == una);
}

std::vector<uint8_t> EstadoEquipo(const CEquipo& e)
{
    return Bytes([&](CFlujoMemoria& f) { EscribirEquipoPartida(e, f); });
}

void EquipoFuzz(int seleccion, const uint8_t* datos, size_t tamano)
{
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    if (equipos.m_aEquipos.GetNum() == 0 || tamano == 0)
        return;
    CEquipo& e = equipos.m_aEquipos[datos[0] % equipos.m_aEquipos.GetNum()];
    const FnCrear crear = kClasesEquipo[seleccion];
    const bool conClave = crear != FabricaDe<CVTDAEmpleados>();
    const std::vector<uint8_t> cuerpo = ConClave(conClave, e.m_nId, datos + 1, tamano - 1);
    const std::vector<uint8_t> antes = EstadoEquipo(e);
    const CRestaurarClase restaurar(crear, e.m_nId);
    SObjetoFuzz o(crear);
    const bool ok = LeerObjeto(*o.m_p, cuerpo);
    if (!ok && conClave) {
        // A body that does not read whole leaves the team as it was.
        FUZZ_EXIGIR(EstadoEquipo(e) == antes);
        return;
    }
    if (ok)
        ComprobarReescrituraClase(crear, e.m_nId);
}

// The player as a saved game holds him, with his names (left out there for an archive player).
std::vector<uint8_t> EstadoJugador(const CJugador& j)
{
    std::vector<uint8_t> b = Bytes([&](CFlujoMemoria& f) { EscribirJugadorPartida(j, f); });
    for (const char* s : {j.GetNombre(), j.GetNombreCompleto()})
        b.insert(b.end(), s, s + std::strlen(s) + 1);
    return b;
}

std::vector<uint8_t> EstadoListas()
{
    return Bytes([](CFlujoMemoria& f) {
        CContextoJuego::m_pListaTransferibles->Escribir(f);
        CContextoJuego::m_pListaCedibles->Escribir(f);
        if (CContextoJuego::m_pNoticias)
            CContextoJuego::m_pNoticias->Escribir(f);
    });
}

void JugadorFuzz(int seleccion, const uint8_t* datos, size_t tamano)
{
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    if (equipos.m_aEquipos.GetNum() == 0 || tamano == 0)
        return;
    CEquipo& e = equipos.m_aEquipos[datos[0] % equipos.m_aEquipos.GetNum()];
    if (e.m_aPlantilla.GetNum() == 0)
        return;
    CJugador& j = *e.m_aPlantilla[0];
    const FnCrear crear = kClasesJugador[seleccion];
    const bool conClave = seleccion < kPrimeraListaJugador;
    uint32_t clave = j.m_nId;
    if (crear == FabricaDe<CVTDAJugadorTitular>())
        clave = CVTDAJugadorTitular::ClaveTitular(e.m_nId, j.m_nHueco);
    std::vector<uint8_t> cuerpo = ConClave(conClave, clave, datos + 1, tamano - 1);
    // The line-up slot's body names its player after the key.
    if (crear == FabricaDe<CVTDAJugadorTitular>() && cuerpo.size() >= 8)
        for (int i = 0; i < 4; ++i)
            cuerpo[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(j.m_nId >> (8 * i));
    const std::vector<uint8_t> antes = conClave ? EstadoJugador(j) : EstadoListas();
    // The line-up slot of a player out of the line-up writes no body of his.
    std::optional<CRestaurarClase> restaurar;
    if (crear != FabricaDe<CVTDAJugadorTitular>() || j.m_nHueco >= 1)
        restaurar.emplace(crear, clave);
    SObjetoFuzz o(crear);
    const bool ok = LeerObjeto(*o.m_p, cuerpo);
    if (!ok) {
        // A body that does not read whole leaves the player, or the lists and the news, as they were.
        FUZZ_EXIGIR((conClave ? EstadoJugador(j) : EstadoListas()) == antes);
        return;
    }
    if (crear != FabricaDe<CVTDAJugadorTitular>() || j.m_nHueco >= 1)
        ComprobarReescrituraClase(crear, clave);
}

void CompeticionFuzz(int seleccion, const uint8_t* datos, size_t tamano)
{
    CListaCompeticiones& lista = *CContextoJuego::m_pListaCompeticiones;
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    if (lista.GetNum() == 0 || equipos.m_aEquipos.GetNum() == 0 || tamano == 0)
        return;
    const FnCrear crear = kClasesCompeticion[seleccion];
    uint32_t clave = 0;
    bool conClave = false;
    if (seleccion <= 6) {
        clave = static_cast<uint32_t>(lista.Buscar(datos[0] % lista.GetNum())->GetId());
        conClave = true;
    } else if (crear == FabricaDe<CVTDACalendarioEquipo>()) {
        clave = equipos.m_aEquipos[datos[0] % equipos.m_aEquipos.GetNum()].m_nId;
        conClave = true;
    }
    const std::vector<uint8_t> cuerpo = ConClave(conClave, clave, datos + 1, tamano - 1);
    // What a body may change: the keyed competition for a competition's classes, every competition
    // for the list (the whole list is saved for that one class only: it costs as much as all
    // the others together).
    CCompeticion* competicion = seleccion <= 6 ? lista.Buscar(static_cast<int32_t>(clave)) : nullptr;
    auto estado = [&] {
        CFlujoMemoria f;
        FUZZ_EXIGIR(competicion ? competicion->Guardar(f) : lista.Guardar(f));
        return f.Bytes();
    };
    const std::vector<uint8_t> antes = seleccion <= 7 ? estado() : std::vector<uint8_t>();
    // The competitions and their list are put back; the other classes keep nothing of the game.
    std::optional<CRestaurarClase> restaurar;
    if (seleccion <= 7)
        restaurar.emplace(crear, clave);
    SObjetoFuzz o(crear);
    const bool ok = LeerObjeto(*o.m_p, cuerpo);
    if (!ok && seleccion <= 7) {
        // A competition or list that does not read whole is put back as it was.
        FUZZ_EXIGIR(estado() == antes);
        restaurar->Intacto();
        return;
    }
    if (ok && seleccion <= 7)
        ComprobarReescrituraClase(crear, clave);
}

// The online game as a client's, with every competition or (`menores`) only the smaller ones.
bool PrepararJuegoClases(bool menores)
{
    if (!PrepararJuegoLocalOnline(true) || (menores && !DejarCompeticionesMenores(INT_MAX, 4096)))
        return false;
    CContextoJuego::m_bPartidaOnline = 1;
    CContextoJuego::m_bClienteOnline = 1;
    return true;
}

// The target's game: the sample world's online game as a client holds it, made once.
CHiloJuegoFuzz& HiloClases()
{
    static CHiloJuegoFuzz hilo([] { return PrepararJuegoClases(false); }, [] { LiberarJuegoLocalOnline(true); });
    return hilo;
}

// The competition classes' game: the same with only the competitions whose records take at most
// 4 kB (the cups, the summer tournaments, the small records; no league). A league's body is its
// every fixture, tens of kilobytes to 1.5 MB, and the list's class is every competition's: each
// of their inputs wrote and read the whole list five times over (the state before, the class's
// own copy, its putting back, the check and the target's putting back).
CHiloJuegoFuzz& HiloClasesCompeticion()
{
    static CHiloJuegoFuzz hilo([] { return PrepararJuegoClases(true); }, [] { LiberarJuegoLocalOnline(true); });
    return hilo;
}

template <class F>
void EnHiloClases(F paso)
{
    HiloClases().Ejecutar(paso);
}

template <class F>
void SemillasClases(CSemillas& semillas, int n, F cuerpo)
{
    PrepararEntorno();
    EnHiloClases([&] {
        for (int s = 0; s < n; ++s) {
            std::vector<uint8_t> b = cuerpo(s);
            if (!b.empty())
                semillas.push_back(std::move(b));
        }
    });
}

// A seed: the selector, the chooser byte 0 and the body without its key.
std::vector<uint8_t> Semilla(int seleccion, std::vector<uint8_t> cuerpo, bool conClave)
{
    std::vector<uint8_t> r = {static_cast<uint8_t>(seleccion), 0};
    r.insert(r.end(), cuerpo.begin() + (conClave && cuerpo.size() >= 4 ? 4 : 0), cuerpo.end());
    return r;
}

}  // namespace

// The team classes' readers: a body that does not read whole leaves its team as it was; one taken is
// written again and read back the same.
void ProbarClasesEquipo(const uint8_t* datos, size_t tamano)
{
    PrepararEntorno();
    const int seleccion = Elegir(datos, tamano, kNumClasesEquipo);
    EnHiloClases([&] { EquipoFuzz(seleccion, datos, tamano); });
}

void SemillasClasesEquipo(CSemillas& semillas)
{
    SemillasClases(semillas, kNumClasesEquipo, [](int s) {
        const uint32_t id = CContextoJuego::m_pListaEquipos->m_aEquipos[0].m_nId;
        return Semilla(s, EscribirObjeto(kClasesEquipo[s], id), kClasesEquipo[s] != FabricaDe<CVTDAEmpleados>());
    });
}

// The player classes' readers and the market lists and news: a body that does not read whole leaves
// the player (or the lists) as they were, counts beyond the bytes are refused before a list is
// sized; one taken is written again and read back the same.
void ProbarClasesJugador(const uint8_t* datos, size_t tamano)
{
    PrepararEntorno();
    const int seleccion = Elegir(datos, tamano, kNumClasesJugador);
    EnHiloClases([&] { JugadorFuzz(seleccion, datos, tamano); });
}

void SemillasClasesJugador(CSemillas& semillas)
{
    SemillasClases(semillas, kNumClasesJugador, [](int s) {
        CEquipo& e = CContextoJuego::m_pListaEquipos->m_aEquipos[0];
        if (e.m_aPlantilla.GetNum() == 0)
            return std::vector<uint8_t>();
        const CJugador& j = *e.m_aPlantilla[0];
        const uint32_t clave = kClasesJugador[s] == FabricaDe<CVTDAJugadorTitular>()
                                   ? CVTDAJugadorTitular::ClaveTitular(e.m_nId, j.m_nHueco)
                                   : j.m_nId;
        return Semilla(s, EscribirObjeto(kClasesJugador[s], clave), s < kPrimeraListaJugador);
    });
}

// The competition classes' readers: a competition or list that does not read whole is put back; a
// body taken is written again and read back the same; counts beyond the bytes are refused.
void ProbarClasesCompeticion(const uint8_t* datos, size_t tamano)
{
    PrepararEntorno();
    const int seleccion = Elegir(datos, tamano, kNumClasesCompeticion);
    HiloClasesCompeticion().Ejecutar([&] { CompeticionFuzz(seleccion, datos, tamano); });
}

void SemillasClasesCompeticion(CSemillas& semillas)
{
    // Seeds of the competition and one view for every competition of the game, of the list, the
    // entrants, the page table and the calendar: the other views share the competition's form.
    PrepararEntorno();
    HiloClasesCompeticion().Ejecutar([&] {
        const CListaCompeticiones& lista = *CContextoJuego::m_pListaCompeticiones;
        for (int s = 0; s < kNumClasesCompeticion; ++s) {
            const bool conClave = s <= 6 || kClasesCompeticion[s] == FabricaDe<CVTDACalendarioEquipo>();
            if (s > 6) {
                const uint32_t clave = conClave ? CContextoJuego::m_pListaEquipos->m_aEquipos[0].m_nId : 0;
                semillas.push_back(Semilla(s, EscribirObjeto(kClasesCompeticion[s], clave), conClave));
                continue;
            }
            if (s != 0 && s != 2)
                continue;
            for (int i = 0; i < lista.GetNum() && i < 256; ++i) {
                std::vector<uint8_t> semilla = Semilla(
                    s, EscribirObjeto(kClasesCompeticion[s], static_cast<uint32_t>(lista.Buscar(i)->GetId())), true);
                semilla[1] = static_cast<uint8_t>(i);
                semillas.push_back(std::move(semilla));
            }
        }
    });
}

}  // namespace fuzzklb
