// CPantallaClasificacion: the standings screen (921), the standings page of any league division chosen
// in the country and division selector, or the virtual league's at once when it exists.
#pragma once
#include <cstdint>

#include "screens/competitions/info/pantallaselector.h"
#include "screens/competitions/widgets/paginaspantalla.h"
#include "screens/mapamensajes.h"

class CPantallaClasificacion : public CPantallaCompSelector {
public:
    static constexpr int kIdPantalla = 921;

    ~CPantallaClasificacion() override;
    // Builds the screen for the team (which must not be null); the handed-on value is not read. The
    // team's own standings open with the screen. Non-zero on success.
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    // Opens the standings page of a competition's entry: in an online game after the server's data
    // came. The page shown so far is replaced only when the new one was built; the result value
    // then names the entry (competition << 16 | index).
    bool AbrirPagina(uint16_t competicion, int indice);

    // Commands: the selector's own notice and the leaving ones.
    void OnSelector(CRORIridow* control);
    void OnPasarCompeticion(CRORIridow* control);

    CPaginaClasificacionMostrada& Pagina() { return m_Pagina; }

    GFXW_MAPA_MENSAJES();

private:
    CPaginaClasificacionMostrada m_Pagina;
    uint16_t m_nCompeticion = 0;  // the competition of the page shown
};

