// CGFXKlbMainWnd: running one screen, the start-menu loop and the navigation loop with its back
// history.
#include <string>

#include "app/enlacejuego.h"
#include "app/enlacewidgets.h"
#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "app/galeriagoles.h"
#include "app/klbgfxdialog.h"
#include "app/ventanamensaje.h"
#include "app/ventanaprincipal.h"
#include "core/contexto.h"
#include "core/opciones.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "texts/tx_klbwingaleriagoles.h"

namespace {

// Runs a screen modally and deletes it, also when its run throws.
int EjecutarYBorrar(CKlbGFXDialog* pantalla, int* traspaso = nullptr)
{
    int resultado = 0;
    try {
        resultado = pantalla->RunModal();
        if (traspaso)
            *traspaso = static_cast<int>(pantalla->GetData());
    } catch (...) {
        delete pantalla;
        throw;
    }
    delete pantalla;
    return resultado;
}

bool EsFlujoDeSalida(int codigo)
{
    return codigo == kFlujoMenuInicio || codigo == kFlujoSalir;
}

// The navigation loop's back history: at most five screen ids, the oldest
// dropped when a sixth comes.
class CHistoria {
public:
    static constexpr int kMax = 5;
    bool Vacia() const { return m_nNum == 0; }
    int Cima() const { return m_aIds[m_nNum - 1]; }
    void Quitar() { --m_nNum; }
    void Poner(int id)
    {
        if (m_nNum == kMax) {
            for (int i = 1; i < kMax; ++i)
                m_aIds[i - 1] = m_aIds[i];
            --m_nNum;
        }
        m_aIds[m_nNum++] = id;
    }

private:
    int m_aIds[kMax] = {};
    int m_nNum = 0;
};

// The player card and the match options are never recorded.
bool SeRegistra(int id)
{
    return id != kPantallaFichaJugador && id != kResultadoOpcionesPartido;
}

}  // namespace

int CGFXKlbMainWnd::EjecutarPantalla(int id, int valor)
{
    CKlbGFXDialog* pantalla = CrearPantalla(this, id, nullptr, valor);
    if (!pantalla)
        return 0;
    const int resultado = EjecutarYBorrar(pantalla);
    if (EsFlujoDeSalida(resultado))
        throw CGFXException(resultado, "");
    return resultado;
}

int CGFXKlbMainWnd::MenuInicio()
{
    int resultado = kFlujoSalir;
    for (;;) {
        if (CKlbGFXDialog* menu = CrearPantalla(this, kPantallaMenuInicio, nullptr, 0)) {
            resultado = EjecutarYBorrar(menu);
        } else if (resultado == kMenuCreditos || resultado == kMenuGaleriaGoles) {
            // A start menu that cannot be made again after the credits or the
            // gallery would repeat them for ever: that ends the program.
            resultado = kFlujoSalir;
        }
        switch (resultado) {
        case kFlujoMenuInicio:
        case kFlujoSalir:
            throw CGFXException(resultado, "");
        case kMenuJugar:
        case kMenuJugar + 1:
        case kMenuJugar + 2:
        case kMenuJugar + 3:
            return resultado;
        case kMenuCreditos:
            EjecutarPantalla(kPantallaCreditos);
            break;
        case kMenuGaleriaGoles:
            CContextoJuego::m_pPartidoActual = nullptr;
            GaleriaGoles();
            break;
        default:
            return resultado;
        }
    }
}

void CGFXKlbMainWnd::GaleriaGoles()
{
    CKlbGFXDialog* pantalla = CrearPantalla(this, KLBWinGaleriaGoles::kIdPantalla, nullptr, 0);
    if (!pantalla)
        return;
    // The chosen goal is taken before the screen goes, then played.
    std::string elegida;
    int resultado = 0;
    try {
        resultado = pantalla->RunModal();
        if (auto* galeria = dynamic_cast<KLBWinGaleriaGoles*>(pantalla); galeria && resultado == 0)
            elegida = galeria->RutaElegida();
    } catch (...) {
        delete pantalla;
        throw;
    }
    delete pantalla;
    if (EsFlujoDeSalida(resultado))
        throw CGFXException(resultado, "");
    if (elegida.empty() || !KLBWinGaleriaGoles::s_pReproducirGol)
        return;
    // A goal that could not be played is not passed over in silence: the user is told why.
    const int pasos = KLBWinGaleriaGoles::s_pReproducirGol(elegida.c_str());
    if (pasos < 0) {
        // A notice, answered with OK (a lone YES asked nothing).
        const std::string texto = KLBWinGaleriaGoles::MensajeFalloReproduccion(pasos, elegida.c_str());
        const int r = MensajePersonaje(tx_klbwingaleriagoles::TX_GALERIA, texto.c_str(), GFXBitTipoMensaje(GFX_MB_ACEPTAR), 0, 0);
        if (EsFlujoDeSalida(r))
            throw CGFXException(r, "");
    }
}

int CGFXKlbMainWnd::NavegarPantallas(CEquipo* equipo, int primera, int valor)
{
    const CEnlaceJuego& enlace = EnlaceJuego();
    // The rest of a day played out to save and leave shows no screen.
    if (m_bSalirTrasGrabar)
        return kResultadoContinuar;
    s_bBucleNavegacion = true;
    // The screens' memories start afresh: the lists' remembered views and the player card's player.
    if (enlace.m_pReiniciarMemoriasPantallas)
        enlace.m_pReiniciarMemoriasPantallas();
    PeticionFichaJugador().m_pJugador = nullptr;
    CHistoria historia;
    int actual = primera;
    int traspaso = valor;
    for (;;) {
        // Online: the server's state and the requested data before the
        // screen. A flow code met on the way ends the loop at once, but
        // "repeat" (5001) runs the same screen.
        bool saltar = false;
        if (ConexionOnlineViva()) {
            try {
                if (enlace.m_pEsperarEstadoBD)
                    enlace.m_pEsperarEstadoBD();
                if (enlace.m_pEsperarDatos)
                    enlace.m_pEsperarDatos();
            } catch (const CGFXException& e) {
                const int codigo = CodigoCapturado(e.GetCode());
                if (codigo != kFlujoOnlineRepetir) {
                    actual = codigo;
                    saltar = true;
                }
            }
        }

        if (!saltar) {
            int resultado;
            if (actual == kPantallaGaleriaGoles) {
                resultado = kResultadoAtras;
            } else if (actual == kResultadoOpcionesPartido) {
                resultado = kResultadoAtras;
                if (m_pOpcionesPartido && enlace.m_pOpcionesPartido) {
                    try {
                        const int r = enlace.m_pOpcionesPartido(this, m_pOpcionesPartido);
                        if (r == kResultadoContinuar)
                            s_bConfigPartidoCambiada = true;
                        else
                            resultado = r;
                    } catch (const CGFXException& e) {
                        resultado = CodigoCapturado(e.GetCode());
                    }
                }
            } else {
                try {
                    CKlbGFXDialog* pantalla = CrearPantalla(this, actual, equipo, traspaso);
                    if (!pantalla) {
                        resultado = kResultadoContinuar;
                    } else {
                        resultado = 0;
                        if (equipo && equipo->m_pOficina) {
                            resultado = EjecutarYBorrar(pantalla, &traspaso);
                        } else {
                            delete pantalla;
                        }
                        if (!equipo || !equipo->m_pOficina) {
                            const COpciones* opciones = CContextoJuego::m_pOpciones;
                            const bool carrera = opciones && opciones->GetOpcion(OPCION_CARRERA);
                            const bool managers = CContextoJuego::m_pListaEquipos &&
                                                  CContextoJuego::m_pListaEquipos->GetNumManagersActivos() != 0;
                            resultado = (carrera || managers) ? kResultadoContinuar : kFlujoMenuInicio;
                        }
                    }
                } catch (const CGFXException& e) {
                    resultado = CodigoCapturado(e.GetCode());
                }
            }

            if (resultado == kFlujoMenuInicio || resultado == kResultadoContinuar || resultado == kFlujoSalir) {
                actual = resultado;
            } else if (resultado == kFlujoOnlineRepetir) {
                // The same screen runs again.
            } else if (resultado == kFlujoOnlineDesconexion) {
                actual = resultado;
            } else if (historia.Vacia()) {
                if (SeRegistra(actual))
                    historia.Poner(actual);
                actual = resultado;
            } else if (resultado == kResultadoAtras) {
                actual = historia.Cima();
                historia.Quitar();
            } else if (resultado == historia.Cima()) {
                actual = resultado;
                historia.Quitar();
            } else {
                if (SeRegistra(actual))
                    historia.Poner(actual);
                actual = resultado;
            }

            if (ConexionOnlineViva()) {
                actual = PasoOnlineTrasPantalla(actual);
                if (!historia.Vacia() && enlace.m_pEventoVuelveAPantalla)
                    enlace.m_pEventoVuelveAPantalla(historia.Cima());
            }
        }

        if (actual == kFlujoMenuInicio || actual == kResultadoContinuar || actual == kFlujoSalir ||
            actual == kFlujoOnlineEvento || actual == kFlujoOnlineDesconexion) {
            s_bBucleNavegacion = false;
            if (EsFlujoDeSalida(actual))
                throw CGFXException(actual, "");
            return actual;
        }
    }
}
