// The player card screen: the requested player's name and panels under the standard frame.
#include "screens/club/playercard/klbwinfichaj.h"

#include <new>

#include "app/enlacewidgets.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "platform/lienzo/excepcion.h"
#include "screens/competitions/widgets/filaclasificacion.h"

CKlbGFXDialog* CrearPantallaFichaJugador()
{
    auto* p = new (std::nothrow) KLBWinFichaj();
    if (!p)
        CGFXException::SinMemoria();
    return p;
}

KLBWinFichaj::~KLBWinFichaj()
{
    m_Nombre.Close();
    m_Jugador.Close();
    m_Datos.Close();
    Close();
}

int KLBWinFichaj::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    m_pJugador = PeticionFichaJugador().m_pJugador;
    if (!m_pJugador)
        return 0;
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    m_pszAyuda = "ayuda\\ficha_del_jugador.htm";
    Titulo().PonerTexto(m_pJugador->GetNombre());
    m_Cabecera.Crear(this, equipo ? equipo->m_nId : 0);
    CrearCabeceraFecha(&m_Fecha, this);
    CrearTituloCompeticion(m_TituloCompeticion, this, equipo ? equipo->m_nId : 0);
    m_Nombre.Create(this, CRectangulo(40, 66, 400, 86), m_pJugador->GetNombreCompleto(), 0x800, 0,
                    CColor(255, 255, 255));
    m_Nombre.SetFont("helneb14", false);
    m_Jugador.Crear(this, CRectangulo(40, 92, 222, 330), m_pJugador);
    m_Datos.Crear(this, CRectangulo(226, 92, 366, 330), m_pJugador);
    return 1;
}
