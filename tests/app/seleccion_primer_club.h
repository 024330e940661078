// The choice of club of the season tests: the human manager takes the first club of a league.
#pragma once
#include <cstdio>

#include "app/klbgfxdialog.h"
#include "competitions/competicion.h"
#include "competitions/listacompeticiones.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"

// `Eleccion` names the league (`kLiga`), the manager (`kNombre`) and where the club's id is noted
// (`Anotar(id)`). Without such a club the choice goes back.
template <class Eleccion>
class CSeleccionPrimerClub : public CKlbGFXDialog {
public:
    int Init(CRORIridow* padre, CEquipo* equipo, int) override { return CrearDialogo(padre, kPantallaSeleccion, equipo); }
    bool ModalIdle() override
    {
        CCompeticion* liga = CContextoJuego::m_pListaCompeticiones->Buscar(Eleccion::kLiga);
        const uint16_t id = liga ? liga->GetEquipo(0) : 0;
        CEquipo* equipo = CContextoJuego::m_pListaEquipos->GetEquipo(id);
        if (!equipo) {
            EndModal(kResultadoAtras);
            return true;
        }
        CManager* manager = CContextoJuego::m_pListaManagers->Add();
        manager->m_nEquipo = id;
        std::snprintf(manager->m_szNombre, sizeof manager->m_szNombre, "%s", Eleccion::kNombre);
        equipo->AsignarManager(0);
        Eleccion::Anotar(id);
        EndModal(kResultadoContinuar);
        return true;
    }
    static CKlbGFXDialog* Crear() { return new CSeleccionPrimerClub(); }
};
