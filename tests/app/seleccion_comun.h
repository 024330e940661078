// The tests of the club choice and of the career offers: the small world copied into the game
// folder, the new game's screens installed, the game prepared with no manager and not in coach
// mode; the screen under test opened by its id and closed, the choice's hooks reset and the game
// torn down at the end.
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "app/fabricapantallas.h"
#include "app/seleccionpro.h"
#include "app/widgetsseleccion.h"
#include "app_entorno.h"
#include "app_mundo.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/opciones.h"

template <class Pantalla, int kIdPantalla>
class PruebaSeleccionClub : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        CopiarMundoPequeno(m_sCarpeta);
        InstalarPantallasNuevaPartida();
        Ventana().Arrancar();
        Ventana().PrepararJuego();
        CContextoJuego::m_pListaManagers->SetSize(0);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    }
    void TearDown() override
    {
        m_pPantalla.reset();
        CContextoJuego::m_bPartidaOnline = 0;
        EnlaceSeleccion() = CEnlaceSeleccion();
        Ventana().TerminarPartida();
        Ventana().Finalizar();
        PruebaApp::TearDown();
    }
    Pantalla& Abrir()
    {
        m_pPantalla.reset(dynamic_cast<Pantalla*>(CrearPantalla(&Ventana(), kIdPantalla, nullptr, 0)));
        EXPECT_NE(m_pPantalla, nullptr);
        return *m_pPantalla;
    }
    CListaManagers& Managers() { return *CContextoJuego::m_pListaManagers; }
    CEquipo* Equipo(uint32_t id) { return CContextoJuego::m_pListaEquipos->GetEquipo(id); }

    std::unique_ptr<Pantalla> m_pPantalla;
};

// Puts the clubs of the career offers' pool into the team table (the small world leaves them out),
// each in the first Spanish division's competition.
inline void PonerPoolOfertas()
{
    CLista<CEquipo>& tabla = CContextoJuego::m_pListaEquipos->m_aEquipos;
    for (uint32_t id : KLBWinSeleccionPro::kPoolOfertas) {
        if (CContextoJuego::m_pListaEquipos->GetEquipo(id))
            continue;
        int i = 0;
        while (i < tabla.GetNum() && tabla[i].m_nId < id)
            ++i;
        tabla.SetSize(tabla.GetNum() + 1);
        for (int k = tabla.GetNum() - 1; k > i; --k)
            tabla[k] = std::move(tabla[k - 1]);
        tabla[i] = CEquipo();
        tabla[i].m_nId = id;
        const std::string nombre = "Club " + std::to_string(id);
        tabla[i].AsignarNombres(nombre.c_str(), nombre.c_str());
        tabla[i].m_nCompeticion = 1001;
        tabla[i].m_nPais = 22;
    }
}
