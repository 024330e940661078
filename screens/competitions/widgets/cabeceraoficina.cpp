// The club pages' shared head.
#include "screens/competitions/widgets/cabeceraoficina.h"

#include "app/klbgfxdialog.h"
#include "core/equipo.h"
#include "screens/competitions/widgets/filaclasificacion.h"

// Builds and closes the head of a screen in small steps that the two structs share.
// CCabeceraOficina adds the badge to the date and caption of its base and reuses the base's steps,
// so both forms make those two controls the same way. The order of the calls is the order in which
// the controls are created on the screen, and the "Antes" variants exist for that order alone.
void CCabeceraFechaTitulo::CrearFecha(CRORIridow* pantalla)
{
    CrearCabeceraFecha(&m_Fecha, pantalla);
}

void CCabeceraFechaTitulo::CrearTitulo(CRORIridow* pantalla, uint32_t club)
{
    // A failed creation ends in Close, so the caption is not left over from an earlier call.
    if (!CrearTituloCompeticion(m_TituloCompeticion, pantalla, club))
        m_TituloCompeticion.Close();
}

void CCabeceraFechaTitulo::Crear(CRORIridow* pantalla, uint32_t club)
{
    CrearFecha(pantalla);
    CrearTitulo(pantalla, club);
}

void CCabeceraFechaTitulo::CrearTituloAntes(CRORIridow* pantalla, uint32_t club)
{
    CrearTitulo(pantalla, club);
    CrearFecha(pantalla);
}

void CCabeceraFechaTitulo::Close()
{
    m_Fecha.Close();
    m_TituloCompeticion.Close();
}

void CCabeceraOficina::Crear(CRORIridow* pantalla, const CEquipo* equipo, bool conEscudo)
{
    const uint32_t club = equipo ? equipo->m_nId : 0;
    if (conEscudo)
        CrearDeClub(pantalla, club);
    else
        CCabeceraFechaTitulo::Crear(pantalla, club);
}

void CCabeceraOficina::CrearDeClub(CRORIridow* pantalla, uint32_t club)
{
    m_Escudo.Crear(pantalla, club);
    CCabeceraFechaTitulo::Crear(pantalla, club);
}

void CCabeceraOficina::CrearTituloAntes(CRORIridow* pantalla, uint32_t club)
{
    // Club 0 gets the date alone here, with neither badge nor caption.
    if (club) {
        m_Escudo.Crear(pantalla, club);
        CrearTitulo(pantalla, club);
    }
    CrearFecha(pantalla);
}

void CCabeceraOficina::Close()
{
    m_Escudo.Close();
    CCabeceraFechaTitulo::Close();
}

int CrearDialogoConCabecera(CKlbGFXDialog& pantalla, CCabeceraOficina& cabecera, CRORIridow* padre, int idPantalla,
                            CEquipo* equipo, const char* ayuda, const char* titulo)
{
    const int creado = pantalla.CrearDialogoConTitulo(padre, idPantalla, equipo, ayuda, titulo);
    // The head goes on only after the layout was built, since its controls are created on that
    // screen.
    if (creado)
        cabecera.CrearTituloAntes(&pantalla, equipo ? equipo->m_nId : 0);
    return creado;
}
