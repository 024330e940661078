// What the scripted client processes of the server's process tests share: the club sections they
// copy, the wait for a marker while the session runs, a data group asked for and waited on, the
// read group of a stop's copies, the line-up change they write back, the screens they pass without
// looking, the whole client game from the world's loading to the game's end, and a client's own
// state with the steps its scripts take (`SClienteProceso`).
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <functional>
#include <utility>
#include <vector>

#include "club/instalarclub.h"
#include "competitions/competicion.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listacompeticiones.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "core/plantillasavisos.h"
#include "online/bd/grupos.h"
#include "online/bd/vtdadb.h"
#include "online/client/entrada.h"
#include "online/client/registro.h"
#include "online/data/clasesdatos.h"
#include "online/partida.h"
#include "online/red/directorio.h"
#include "platform/lienzo/excepcion.h"
#include "proceso_comun.h"

namespace proceso {

// The club sections a client copies of every human club (a club's office goes to its own manager
// only: the club whole is read for the client's own).
inline std::vector<FabricaVTDA> SeccionesClub()
{
    return {FabricaDe<CVTDACompeticionEquipo>(), FabricaDe<CVTDAJugadoresEquipo>(),
            FabricaDe<CVTDAJugadoresJuvenilesEquipo>(), FabricaDe<CVTDAOfertasJugadoresEquipo>(),
            FabricaDe<CVTDATacticasEquipo>(), FabricaDe<CVTDATacticasAttackDefendEquipo>(),
            FabricaDe<CVTDAEstadioEquipo>(), FabricaDe<CVTDAEvaluacionManagerEquipo>(),
            FabricaDe<CVTDAFichajesProximaTemporadaEquipo>()};
}

// Pumps the client's session until the marker file exists; false after `ms`.
inline bool EsperarMarcaSesion(const fs::path& ruta, uint32_t ms)
{
    const uint32_t inicio = timeGetTime();
    while (!fs::exists(ruta)) {
        if (timeGetTime() - inicio >= ms)
            return false;
        if (CPartidaOnline* p = GetPartidaOnlineActual())
            p->Procesar();
        Sleep(10);
    }
    return true;
}

// Asks the server for a data group and waits for it; false when it did not come.
inline bool PedirGrupo(CPartidaOnline& p, const std::vector<CClaveGrupo>& items)
{
    CVTDADataGroup g;
    for (const CClaveGrupo& it : items)
        g.AnadirItem(it.m_pClase, it.m_nClave, it.m_bEscritura != 0);
    return p.BD()->PedirGrupoDatos(g) && p.BD()->EsperarDatos() && p.BD()->m_aPeticionesPendientes.empty();
}

// The read group of a stop's copies: the manager list first (a club read links its office to its
// manager's place in the client's list, which is then the server's), the own club whole, each of
// `clubes` by the sections any client may read, and every competition.
inline std::vector<CClaveGrupo> ItemsCopias(uint32_t propio, const std::vector<uint32_t>& clubes)
{
    std::vector<CClaveGrupo> items = {{FabricaDe<CVTDAListaPlayer>(), 0, 0}, {FabricaDe<CVTDAEquipo>(), propio, 0}};
    for (uint32_t equipo : clubes)
        for (FabricaVTDA clase : SeccionesClub())
            items.push_back({clase, equipo, 0});
    const CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    for (int i = 0; l && i < l->GetNum(); ++i)
        items.push_back({FabricaDe<CVTDACompeticion>(), static_cast<uint32_t>(l->GetCompeticion(i)->GetId()), 0});
    return items;
}

// The line-up and tactic change a client writes back: the first and the last of the squad change
// places, the next tactic, a deeper defensive line. False, nothing changed, for a squad under 12.
inline bool CambiarAlineacion(CEquipo& e)
{
    if (e.m_aPlantilla.GetNum() < 12)
        return false;
    std::swap(e.m_aPlantilla[0], e.m_aPlantilla[e.m_aPlantilla.GetNum() - 1]);
    if (e.m_aTacticas.GetNum() > 1)
        e.m_nTactica = (e.m_nTactica + 1) % static_cast<uint32_t>(e.m_aTacticas.GetNum());
    e.m_nLineaDefensa += 7;
    return true;
}

// The screens a scripted client passes without looking, as a user who goes straight on: the match
// screens, draws, competition events and champions (a test may put its own over them).
inline void OperacionesQueSiguen(SOperacionesClienteOnline& o)
{
    o.m_pPantallasPartido = [](CControlPartido&, int) { return 0; };
    o.m_pPantallaSorteo = [](const CVTDASorteoCompeticion&, bool& construida) {
        construida = false;
        return 915;
    };
    o.m_pPantallaCampeon = [](int32_t, uint32_t) { return 915; };
    o.m_pPantallaEvento = [](const CEventoOnline&, bool& construida) {
        construida = false;
        return 915;
    };
}

// The first of a client's empty day-loop cycles (`ciclos` counts them): its link id written into
// `marcaId` for the test, and the season entered.
inline void PrimerCicloCliente(int& ciclos, const fs::path& marcaId)
{
    CPartidaOnline* p = GetPartidaOnlineActual();
    if (ciclos++ == 0 && p) {
        Marcar(marcaId, std::to_string(p->Red()->GetIdPropio()));
        p->PedirEntrarEnTemporada();
    }
}

// A client process's online game in the world of the current folder: the world loaded (with
// `comoElPrograma` the country table and notice templates first, as the windowed program loads them
// at its start), the account logged in at the stand-in directory on `puertoDirectorio`, `instalar`
// run, then the game with guid `guid` joined on 127.0.0.1:`puertoServidor` and played until it ends.
// 0 once played, 3 when the world did not load, 4 when the directory refused the account.
inline int JugarClienteOnline(bool comoElPrograma, uint16_t puertoDirectorio, const char* cuenta, const char* clave,
                              const char* guid, int puertoServidor, const std::function<void()>& instalar)
{
    CrearContextoJuego();
    InstalarClub();
    if (comoElPrograma) {
        CContextoJuego::m_pListaPaises->Cargar();
        CContextoJuego::m_pPlantillasAvisos->Cargar();
    }
    if (!CargarBaseDatos())
        return 3;
    uint8_t billete[kBytesBillete] = {};
    CClienteServidorIPs directorio;  // its login lasts while the client plays, as the game's does
    if (!LoginDirectorio(directorio, puertoDirectorio, cuenta, clave, billete))
        return 4;
    PonerBilleteOnline(billete);
    uint8_t id[16] = {};
    LeerGuidTexto(guid, std::strlen(guid), id);
    instalar();
    PonerCuentaOnline(cuenta);
    CContextoJuego::m_pOpciones->SetOpcion(4, 0);
    IniciarPartidaOnline(nullptr, "127.0.0.1", id, puertoServidor);
    OperacionesClienteOnline() = SOperacionesClienteOnline();
    return 0;
}

// The manager the new-game screen of a scripted client adds for its club; the screen's answer.
inline int ManagerDelCliente(uint32_t equipo, const char* nombre)
{
    CManager* m = CContextoJuego::m_pListaManagers->Add();
    m->m_nEquipo = equipo;
    std::snprintf(m->m_szNombre, sizeof m->m_szNombre, "%s", nombre);
    return 915;
}

// A scripted client process: its folder, where it and the test leave their marker files, its club,
// its empty cycles and whether all went well; a failure is said on the error output under the
// client's name and fails the process.
struct SClienteProceso {
    fs::path m_Carpeta;
    uint32_t m_nEquipo = 0;
    int m_nCiclos = 0;
    bool m_bBien = true;

    virtual ~SClienteProceso() = default;
    // The client's name in its messages and files ("a", "b2", ...).
    virtual std::string Nombre() const = 0;
    virtual void Fallo(const std::string& texto)
    {
        m_bBien = false;
        std::fprintf(stderr, "cliente %s: %s\n", Nombre().c_str(), texto.c_str());
    }

    fs::path Ruta(const std::string& nombre) const { return m_Carpeta / nombre; }
    bool EsperarMarca(const std::string& nombre, uint32_t ms) const { return EsperarMarcaSesion(Ruta(nombre), ms); }

    bool Pedir(CPartidaOnline& p, const std::vector<CClaveGrupo>& items)
    {
        if (PedirGrupo(p, items))
            return true;
        Fallo("un grupo de datos no llego");
        return false;
    }

    // This client's copy of a record, written by the record's own writer.
    bool Guardar(CPartidaOnline& p, FabricaVTDA clase, uint32_t clave, const fs::path& ruta)
    {
        std::vector<uint8_t> bytes;
        CCanalMensajes* canal = p.Canal();
        if (!CuerpoRegistro(canal, p.BD(), canal ? canal->GetIdServidor() : 0, clase, clave, bytes)) {
            Fallo("sin cuerpo de " + NombreClase(clase) + " " + std::to_string(clave));
            return false;
        }
        return EscribirFichero(ruta, bytes);
    }

    // b: the squad and tactics of the club `otro` (a's) through a read group, written as
    // b_visto_jugadores and b_visto_tacticas; the marker visto_b says it is done.
    void LeerAlineacion(CPartidaOnline& p, uint32_t otro)
    {
        const FabricaVTDA jugadores = FabricaDe<CVTDAJugadoresEquipo>();
        const FabricaVTDA tacticas = FabricaDe<CVTDATacticasEquipo>();
        if (!Pedir(p, {{jugadores, otro, 0}, {tacticas, otro, 0}}))
            return;
        Guardar(p, jugadores, otro, Ruta("b_visto_jugadores"));
        Guardar(p, tacticas, otro, Ruta("b_visto_tacticas"));
        p.BD()->LiberarGruposDatos();
        Marcar(Ruta("visto_b"));
    }

    // Past `tope` empty cycles the run ends: the user leaves to the start menu.
    void LimitarCiclos(int tope)
    {
        if (m_nCiclos > tope) {
            Fallo("demasiados ciclos sin eventos");
            throw CGFXException(20030, "");
        }
    }

    // The process's answer once its game `jugado` (JugarClienteOnline's answer) is over: `hecho`
    // says whether the copies were taken; the game's context is given back.
    int Acabar(int jugado, bool hecho)
    {
        if (jugado == 4)
            Fallo("el directorio no admitio la cuenta");
        if (jugado != 0)
            return jugado;
        if (!hecho)
            Fallo("la partida termino antes de las copias");
        DestruirContextoJuego();
        return m_bBien ? 0 : 1;
    }
};

}  // namespace proceso
