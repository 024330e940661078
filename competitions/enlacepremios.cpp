// The installed award screens and online sends, and their neutral answers.
#include "competitions/enlacepremios.h"

#include "competitions/enlacepantallascomp.h"

// Gives the award steps one shared table of optional callbacks, built on first use, with wrappers
// that test each pointer before calling it.
CEnlacePremios& EnlacePremios()
{
    static CEnlacePremios enlace;
    return enlace;
}

namespace PantallasPremios {

int MostrarPaso(EPasoPremios paso, int mes, int ano)
{
    if (EnlacePremios().m_pMostrarPaso)
        return EnlacePremios().m_pMostrarPaso(paso, mes, ano);
    return PantallasComp::kResultadoSinPantalla;
}

bool HayEnvio()
{
    return EnlacePremios().m_pEnviarPaso != nullptr;
}

void Enviar(const CEnvioPremios& envio)
{
    // The lists are passed on as pointers, not copied here, so they must stay alive through the
    // call.
    if (EnlacePremios().m_pEnviarPaso)
        EnlacePremios().m_pEnviarPaso(envio);
}

int MostrarRecibido(const CEnvioPremios& recibido)
{
    if (EnlacePremios().m_pMostrarRecibido)
        return EnlacePremios().m_pMostrarRecibido(recibido);
    return PantallasComp::kResultadoSinPantalla;
}

}  // namespace PantallasPremios
