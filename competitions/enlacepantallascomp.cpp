// The installed screen operations of the competitions and their neutral answers.
#include "competitions/enlacepantallascomp.h"

#include <cstdio>

#include "competitions/entorno.h"
#include "core/contexto.h"
#include "core/listamanagers.h"
#include "platform/lienzo/excepcion.h"
#include "platform/win/cadenas.h"

// Routes requests from the competitions to operations held in two tables of function pointers, one
// for screens and one for cup notices. Each table is a function-local static, built on first use
// with null pointers and handed out by reference, so installing an operation means assigning a
// member. The wrappers read the pointer at each call and fall back to a neutral result, so an
// operation takes effect from the next call after it is set. PresentarSorteo builds on the two
// draw wrappers, while page creation tries the page factory before the table.
CEnlacePantallasComp& EnlacePantallasComp()
{
    static CEnlacePantallasComp enlace;
    return enlace;
}

CEnlaceAvisosCopa& EnlaceAvisosCopa()
{
    static CEnlaceAvisosCopa enlace;
    return enlace;
}

namespace AvisosCopa {

void EnviarAvisoEliminacion(CCompeticion* competicion, uint16_t equipo)
{
    if (EnlaceAvisosCopa().m_pEliminacion && equipo)
        EnlaceAvisosCopa().m_pEliminacion(competicion, equipo);
}

void EnviarAvisoPaseRonda(CCompeticion* competicion, uint16_t equipo)
{
    if (EnlaceAvisosCopa().m_pPaseRonda && equipo)
        EnlaceAvisosCopa().m_pPaseRonda(competicion, equipo);
}

void EnviarAvisoFinal(CCompeticion* competicion, uint16_t equipo)
{
    if (EnlaceAvisosCopa().m_pFinal && equipo)
        EnlaceAvisosCopa().m_pFinal(competicion, equipo);
}

}  // namespace AvisosCopa

namespace PantallasComp {

void MostrarPantallaCompeticion(int32_t competicion, uint32_t equipo)
{
    // The online send is asked first: true means the champion went to the clients and no screen
    // opens here, while false falls through to the local screen.
    if (EnlacePantallasComp().m_pEnviarCampeonOnline &&
        EnlacePantallasComp().m_pEnviarCampeonOnline(competicion, equipo))
        return;
    if (EnlacePantallasComp().m_pMostrarPantallaCompeticion)
        EnlacePantallasComp().m_pMostrarPantallaCompeticion(competicion, equipo);
}

int MostrarSorteo(const CDatosSorteo& sorteo)
{
    // Preset so that an operation answering true without writing a result still yields 915; when
    // it answers false, anything it wrote is discarded.
    int resultado = kResultadoSinPantalla;
    if (EnlacePantallasComp().m_pMostrarSorteo && EnlacePantallasComp().m_pMostrarSorteo(sorteo, resultado))
        return resultado;
    return kResultadoSinPantalla;
}

void EnviarSorteoOnline(const CNXDate& fecha, const CDatosSorteo& sorteo)
{
    if (EnlacePantallasComp().m_pEnviarSorteoOnline)
        EnlacePantallasComp().m_pEnviarSorteoOnline(fecha, sorteo);
}

void PresentarSorteo(CDatosSorteo& datos, const char* nombre, const char* subtitulo)
{
    constexpr int kFlujoMenuSorteo = 20030, kFlujoSalirSorteo = 20027;
    char titulo[256], sub[256];
    // Copies are needed because CharUpperA changes the text in place. Each keeps at most 255
    // characters plus the terminator, and a null text becomes an empty one.
    std::snprintf(titulo, sizeof titulo, "%s", nombre ? nombre : "");
    std::snprintf(sub, sizeof sub, "%s", subtitulo ? subtitulo : "");
    CharUpperA(titulo);
    CharUpperA(sub);
    // The texts live only as long as this call: the record gets its own pointers back when it ends
    // (by an exception too), so that none points at them after.
    struct CRestaurarTextos {
        CDatosSorteo& d;
        const char* titulo;
        const char* subtitulo;
        ~CRestaurarTextos()
        {
            d.m_szTitulo = titulo;
            d.m_szSubtitulo = subtitulo;
        }
    } restaurar{datos, datos.m_szTitulo, datos.m_szSubtitulo};
    // Must follow the construction of restaurar, which has by then saved the pointers the record
    // came with.
    datos.m_szTitulo = titulo;
    datos.m_szSubtitulo = sub;
    if (CContextoJuego::m_bPartidaOnline) {
        const CNXDate* hoy = Entorno::FechaActual();
        // With no current date the draw goes out with a default-constructed one. The titles point
        // at this call's local buffers, so a receiver that keeps them longer must copy the text.
        EnviarSorteoOnline(hoy ? *hoy : CNXDate(), datos);
        return;
    }
    const int resultado = MostrarSorteo(datos);
    // Any other result, 915 included, returns normally and the day goes on.
    if (resultado == kFlujoMenuSorteo || resultado == kFlujoSalirSorteo)
        throw CGFXException(resultado, "");
}

void MensajePersonaje(const char* nombre, const char* texto)
{
    if (EnlacePantallasComp().m_pMensajePersonaje)
        EnlacePantallasComp().m_pMensajePersonaje(nombre, texto);
}

CPaginaBase* CrearPagina(CCompeticion* competicion, ETipoPaginaComp tipo, int grupo)
{
    // The null test comes before the factory call, which dereferences the competition.
    if (!competicion || tipo == ETipoPaginaComp::kJornada)
        return nullptr;
    if (CPaginaBase* p = FabricaPaginas::CrearBase(*competicion, tipo, grupo))
        return p;
    return EnlacePantallasComp().m_pCrearPagina ? EnlacePantallasComp().m_pCrearPagina(competicion, tipo, grupo)
                                                : nullptr;
}

CPaginaCompeticion* CrearPaginaResultados(CCompeticion* competicion, int grupo)
{
    // Unlike CrearPagina, this has no fallback to an installed operation.
    return competicion ? FabricaPaginas::CrearResultados(*competicion, grupo) : nullptr;
}

void DespedirManager(int indice)
{
    // The installed operation replaces the removal; the two never both run for one call.
    if (EnlacePantallasComp().m_pDespedirManager) {
        EnlacePantallasComp().m_pDespedirManager(indice);
        return;
    }
    if (CListaManagers* managers = CContextoJuego::m_pListaManagers)
        managers->Eliminar(indice);
}

}  // namespace PantallasComp
