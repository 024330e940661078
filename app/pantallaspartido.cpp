// The match-day screens: the pre-match panel loop and the screen loop at the end of a period.
#include "app/pantallaspartido.h"

#include "app/enlacejuego.h"
#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "app/klbgfxdialog.h"
#include "app/ventanaopciones.h"
#include "app/ventanaprincipal.h"
#include "competitions/controlpartido.h"
#include "competitions/enlacepartido.h"
#include "core/contexto.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/excepcion.h"

namespace {

constexpr int kPantallaPanelPartido = 991;
constexpr int kPantallaPartidoDia = 942;
constexpr int kPantallaEstadisticasPartido = 943;

bool EsPantallaDeClub(int r)
{
    return r == 923 || r == 924 || r == 925 || r == 943 || r == 955 || r == 967 || r == 979;
}

// Runs a made screen modally and deletes it; a CGFXException ends it with
// its code. The screen's selection value is read from its data word.
int EjecutarPantallaPartido(CKlbGFXDialog* pantalla, int& seleccion)
{
    int resultado = 0;
    try {
        resultado = pantalla->RunModal();
    } catch (const CGFXException& e) {
        resultado = e.GetCode();
    }
    seleccion = static_cast<int>(pantalla->GetData());
    delete pantalla;
    return resultado;
}

}  // namespace

CPartidoEnJuego::CPartidoEnJuego()
    : m_bEnJuegoAntes(CKlbGFXDialog::s_bPartidoEnJuego), m_nEnCursoAntes(PartidoEnCurso)
{
    CKlbGFXDialog::s_bPartidoEnJuego = true;
    PartidoEnCurso = 1;
}

CPartidoEnJuego::~CPartidoEnJuego()
{
    CKlbGFXDialog::s_bPartidoEnJuego = m_bEnJuegoAntes;
    PartidoEnCurso = m_nEnCursoAntes;
}

// Before the kick-off: the match is not in play yet, and its options may still change its type.
void PanelPrevioPartido(CControlPartido&)
{
    CGFXKlbMainWnd* principal = CGFXKlbMainWnd::Principal();
    for (;;) {
        CKlbGFXDialog* panel = CrearPantalla(principal, kPantallaPanelPartido, nullptr, 0);
        if (!panel)
            return;
        int seleccion = 0;
        const int r = EjecutarPantallaPartido(panel, seleccion);
        if (r == kResultadoOpcionesPartido) {
            // The match options return to the panel whatever they answer.
            if (principal && EnlaceJuego().m_pOpcionesPartido)
                EnlaceJuego().m_pOpcionesPartido(principal, principal->GetOpcionesPartido());
            continue;
        }
        if (r == kResultadoContinuar)
            return;
        if (r == kFlujoSalir || r == kFlujoMenuInicio)
            throw CGFXException(r, "");
    }
}

int EjecutarPantallasPartido(CControlPartido& control, int tipo)
{
    CPartidoEnJuego enJuego;
    CGFXKlbMainWnd* principal = CGFXKlbMainWnd::Principal();
    const bool online = CContextoJuego::m_bPartidaOnline != 0;
    int r = kPantallaPartidoDia;
    CEquipo* club = nullptr;
    int argumento = tipo;
    for (;;) {
        int id = 0;
        CEquipo* equipo = nullptr;
        if (r == kResultadoAtras || r == kPantallaPartidoDia) {
            id = kPantallaPartidoDia;
            argumento = tipo;
        } else if (EsPantallaDeClub(r)) {
            id = r;
            equipo = club;
        } else {
            return kResultadoContinuar;
        }
        CKlbGFXDialog* pantalla = CrearPantalla(principal, id, equipo, argumento);
        if (!pantalla)
            return kResultadoContinuar;
        int seleccion = 0;
        r = EjecutarPantallaPartido(pantalla, seleccion);
        if (id == kPantallaPartidoDia) {
            if (seleccion == 1)
                club = control.Club(0);
            else if (seleccion == 2)
                club = control.Club(1);
            else if (seleccion == 0)
                club = nullptr;
            // The statistics screen shows the match of the side chosen (its value 1 or 2); the line-up
            // and tactics screens keep the period type, which tells them whether the match goes on.
            argumento = r == kPantallaEstadisticasPartido && (seleccion == 1 || seleccion == 2) ? seleccion : tipo;
        } else {
            argumento = seleccion;
        }
        const CEnlaceJuego& enlace = EnlaceJuego();
        if (online && enlace.m_pConexionViva && enlace.m_pConexionViva()) {
            if (r == kFlujoOnlineRepetir)
                r = id;
            if (enlace.m_pLiberarGruposDatos)
                enlace.m_pLiberarGruposDatos();
            if (enlace.m_pEsperarEstadoBD)
                enlace.m_pEsperarEstadoBD();
        }
        if (r == kResultadoContinuar || r == kFlujoOnlineEvento || r == kFlujoOnlineDesconexion)
            return r;
        if (r == kFlujoSalir || r == kFlujoMenuInicio)
            throw CGFXException(r, "");
    }
}

void InstalarPantallasPartido()
{
    EnlacePartido().m_pPanelPrevio = &PanelPrevioPartido;
    EnlacePartido().m_pEjecutarPantallas = &EjecutarPantallasPartido;
}
