// The installed operations of the parts above the application.
#include "app/enlacejuego.h"

#include "app/flujos.h"
#include "core/contexto.h"
#include "platform/lienzo/excepcion.h"

// Holds the program's single CEnlaceJuego and wraps its online operations, testing each pointer
// before the call so that one not installed is skipped.
CEnlaceJuego& EnlaceJuego()
{
    static CEnlaceJuego enlace;
    return enlace;
}

bool ConexionOnlineViva()
{
    const CEnlaceJuego& enlace = EnlaceJuego();
    return CContextoJuego::m_bPartidaOnline && enlace.m_pConexionViva && enlace.m_pConexionViva();
}

int PasoOnlineTrasPantalla(int resultado)
{
    const CEnlaceJuego& enlace = EnlaceJuego();
    try {
        // The groups go back before the wait; a flow code thrown here skips the wait as well.
        if (enlace.m_pLiberarGruposDatos)
            enlace.m_pLiberarGruposDatos();
        if (enlace.m_pEsperarEstadoBD)
            enlace.m_pEsperarEstadoBD();
    } catch (const CGFXException& e) {
        return CodigoCapturado(e.GetCode());
    }
    return resultado;
}
