// The launcher hand-over on the platform's named events and processes.
#include "app/lanzador.h"

#include <cstdio>
#include <string>

#include "platform/win/cadenas.h"
#include "platform/win/eventos.h"
#include "platform/win/procesos.h"

namespace {

// Adapter that keeps two named events and one process behind the launcher interface. AbrirLanzador
// opens both events, EntregarAlLanzador works with the first one and the process, and
// CerrarLanzador settles the second at the very end. What EventoAbierto answers decides whether
// the two later steps do anything.
class CSistemaLanzadorPlataforma : public CSistemaLanzador {
public:
    bool AbrirEvento(int evento, const char* nombre) override { return Valido(evento) && m_aEventos[evento].Abrir(nombre); }
    bool EventoAbierto(int evento) const override { return Valido(evento) && m_aEventos[evento].EstaAbierto(); }
    void SenalarEvento(int evento) override
    {
        if (Valido(evento))
            m_aEventos[evento].Set();
    }
    void ReiniciarEvento(int evento) override
    {
        if (Valido(evento))
            m_aEventos[evento].Reset();
    }
    void CerrarEvento(int evento) override
    {
        if (Valido(evento))
            m_aEventos[evento].Cerrar();
    }
    void EsperarEvento(int evento) override
    {
        // The wait has no time limit, so it is entered only for an event that is open; otherwise
        // the call returns at once.
        if (EventoAbierto(evento))
            m_aEventos[evento].Esperar(CEventoNombrado::kInfinito);
    }
    bool IniciarProceso(const char*, const char* programa, const char* argumento) override
    {
        // The path came from the command line, where a path with blanks is
        // quoted; the quotes are no part of the file's name.
        std::string ruta;
        for (const char* p = programa; *p; ++p)
            if (*p != '"')
                ruta += *p;
        // The program and its argument are handed over as separate parts, so the composed command
        // line is not used here.
        return m_Proceso.Crear(ruta, {argumento});
    }
    void CerrarProceso() override { m_Proceso.Cerrar(); }

private:
    // The event numbers are also the indexes into m_aEventos, 0 and 1; any other number makes the
    // calls do nothing or answer false.
    static bool Valido(int evento) { return evento == kEvento1 || evento == kEvento2; }
    CEventoNombrado m_aEventos[2];
    CProceso m_Proceso;
};

CSistemaLanzador* g_pSistema = nullptr;

}  // namespace

CSistemaLanzador& SistemaLanzador()
{
    static CSistemaLanzadorPlataforma plataforma;
    // An installed object goes first and is not owned here, so it must stay alive until another
    // one, or null, is installed.
    return g_pSistema ? *g_pSistema : plataforma;
}

CSistemaLanzador* InstalarSistemaLanzador(CSistemaLanzador* sistema)
{
    CSistemaLanzador* anterior = g_pSistema;
    g_pSistema = sistema;
    return anterior;
}

CEstadoLanzador& EstadoLanzador()
{
    static CEstadoLanzador estado;
    return estado;
}

char* ComponerLineaLanzador(char* buffer, int tam, const char* ruta, uint32_t codigo)
{
    // With a size of 0 or less nothing is written and the buffer comes back untouched. A null path
    // counts as empty; code 26 after the path "x.exe" gives "x.exe KLB51A".
    if (tam > 0)
        std::snprintf(buffer, static_cast<size_t>(tam), "%.*s KLB5%X", CEstadoLanzador::kTamRuta - 1, ruta ? ruta : "", static_cast<unsigned>(codigo));
    return buffer;
}

void AbrirLanzador()
{
    CEstadoLanzador& estado = EstadoLanzador();
    const uint32_t n = estado.m_Linea.GetNumArgumentos();
    if (n >= 1)
        lstrcpynA(estado.m_szRutaLanzador, estado.m_Linea.GetArgumento(n), CEstadoLanzador::kTamRuta);
    CSistemaLanzador& sistema = SistemaLanzador();
    sistema.AbrirEvento(CSistemaLanzador::kEvento1, kEventoLanzador1);
    sistema.AbrirEvento(CSistemaLanzador::kEvento2, kEventoLanzador2);
    if (sistema.EventoAbierto(CSistemaLanzador::kEvento1))
        sistema.SenalarEvento(CSistemaLanzador::kEvento1);
}

void EntregarAlLanzador()
{
    CSistemaLanzador& sistema = SistemaLanzador();
    if (!sistema.EventoAbierto(CSistemaLanzador::kEvento1))
        return;
    const CEstadoLanzador& estado = EstadoLanzador();
    // The code is read as signed, so 0xFFFFFFFF counts as -1 and takes this branch.
    if (static_cast<int32_t>(estado.m_nCodigoSalida) < 2) {
        sistema.CerrarEvento(CSistemaLanzador::kEvento1);
        return;
    }
    // Room for the longest case: 259 path characters, a blank, "KLB5", eight hexadecimal digits
    // and the final zero make 273 of 276 bytes.
    char linea[CEstadoLanzador::kTamRuta + 16];
    ComponerLineaLanzador(linea, sizeof linea, estado.m_szRutaLanzador, estado.m_nCodigoSalida);
    char argumento[16];
    std::snprintf(argumento, sizeof argumento, "KLB5%X", static_cast<unsigned>(estado.m_nCodigoSalida));
    // AbrirLanzador signalled this event, and a signal still standing would end the wait below at
    // once. The reset must come before the start, or it could wipe out the launcher's own answer.
    sistema.ReiniciarEvento(CSistemaLanzador::kEvento1);
    if (sistema.IniciarProceso(linea, estado.m_szRutaLanzador, argumento)) {
        sistema.EsperarEvento(CSistemaLanzador::kEvento1);
        sistema.ReiniciarEvento(CSistemaLanzador::kEvento1);
        sistema.CerrarProceso();
    }
}

void CerrarLanzador()
{
    CSistemaLanzador& sistema = SistemaLanzador();
    if (!sistema.EventoAbierto(CSistemaLanzador::kEvento2))
        return;
    if (EstadoLanzador().m_nCodigoSalida >= 2)
        sistema.SenalarEvento(CSistemaLanzador::kEvento2);
    else
        sistema.CerrarEvento(CSistemaLanzador::kEvento2);
}
